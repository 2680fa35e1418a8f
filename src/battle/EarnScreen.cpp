/*
 * Fills the reward screen's wired texts, and on a tap closes the screen before running the
 * callback, which may therefore open it again.
 */
#include "battle/EarnScreen.h"

#include <string>
#include <utility>

void EarnScreen::ShowResult(std::int64_t level, std::int32_t stars, std::int64_t coins) {
    if (levelText) levelText->SetText("LEVEL " + std::to_string(level));
    // With 2 stars, indexes 0 and 1 are lit and 2 is dark.
    for (std::size_t i = 0; i < starTexts.size(); ++i)
        if (starTexts[i]) starTexts[i]->SetColor(static_cast<std::int32_t>(i) < stars ? kStarWon : kStarMissed);
    if (coinsText) coinsText->SetText("+" + std::to_string(coins) + " <sprite name=\"coin\">");
}

void EarnScreen::Show(bool state) {
    Screen::Show(state);
    SetCatchesPointer(*getButton, state);
}

void EarnScreen::Input_OnClick() {
    Show(false);
    std::function<void()> onGet = std::exchange(OnGet, nullptr);
    if (onGet) onGet();
}
