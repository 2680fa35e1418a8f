#include "battle/UIManager.h"

#include <utility>

void UIManager::SetLevelInfo(int level) { levelLabel_ = "LEVEL " + std::to_string(level); }

void UIManager::ShowRewardScreen(const Card& card, std::function<void()> OnGet) {
    shownReward_ = &card;
    onGet_ = std::move(OnGet);
}

void UIManager::TakeReward() {
    if (!shownReward_) return;
    shownReward_ = nullptr;
    // Moved out first: OnGet loads the next level, which may show another reward later.
    std::function<void()> onGet = std::move(onGet_);
    onGet_ = nullptr;
    if (onGet) onGet();
}
