#pragma once
// An ordered list of levels, the order in which a player meets them.
#include <memory>
#include <vector>

#include "framework/LevelInfo.h"

namespace framework {

class LevelCollection {
public:
    std::vector<std::shared_ptr<LevelInfo>> levels;

    // Answers whether level is in the collection, and gives its position from 0.
    bool GetLevelIndex(const LevelInfo* level, int& levelIndex) const;
    // Answers whether a level follows currentLevel (the first one after the last, when asked).
    bool GetNextLevel(const LevelInfo* currentLevel, bool returnFirstLevelIfEndReached,
                      std::shared_ptr<LevelInfo>& nextLevel) const;
};

}  // namespace framework
