/*
 * Each frame compares the level number and star total with those last written and touches the
 * texts only when one differs; the initial -1 values stand for nothing written yet.
 */
#include "MenuProgress.h"

#include <string>

#include "battle/LevelManager.h"
#include "battle/SaveManager.h"
#include "engine/ui/Text.h"

void MenuProgress::LateUpdate() {
    const LevelManager* level = LevelManager::THIS();
    const SaveManager* save = SaveManager::THIS();
    // Returning before the cached values change means the lines are still written once everything
    // exists.
    if (!text || !level || !level->plan() || !save) return;
    const std::int64_t shown = level->plan()->shownNumber;
    const std::int64_t stars = save->saveData.TotalStars();
    if (shown == level_ && stars == stars_) return;
    level_ = shown;
    stars_ = stars;
    const std::string label = "LEVEL " + std::to_string(shown);
    text->SetText(label + "   \u2605 " + std::to_string(stars));
    for (engine::Text* line : levelLines) line->SetText(label);
}
