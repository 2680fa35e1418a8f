/*
 * Finds levels by object identity, not by name, and builds the step to the next level on that
 * search.
 */
#include "framework/LevelCollection.h"

namespace framework {

bool LevelCollection::GetLevelIndex(const LevelInfo* level, int& levelIndex) const {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (level && levels[i].get() == level) {
            levelIndex = static_cast<int>(i);
            return true;
        }
    return false;
}

bool LevelCollection::GetNextLevel(const LevelInfo* currentLevel, bool returnFirstLevelIfEndReached,
                                   std::shared_ptr<LevelInfo>& nextLevel) const {
    nextLevel = nullptr;
    int index = 0;
    // A null or unlisted level has no successor, even with wrap-around asked for.
    if (!GetLevelIndex(currentLevel, index)) return false;
    std::size_t next = static_cast<std::size_t>(index) + 1;
    if (next >= levels.size()) {
        if (!returnFirstLevelIfEndReached) return false;
        // With three levels, index 2 gives next = 3, which wraps to 0.
        next = 0;
    }
    nextLevel = levels[next];
    return nextLevel != nullptr;
}

}  // namespace framework
