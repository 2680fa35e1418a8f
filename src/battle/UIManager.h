#pragma once
// Fronts the battle's own UI beside the hand: the level label and the reward screen. The reward
// is held here until the player takes it; taking it runs its callback once.
#include <functional>
#include <string>

#include "battle/Card.h"
#include "core/Singleton.h"

class UIManager : public Internal::Core::Singleton<UIManager> {
public:
    // The label reads "LEVEL " and the number.
    void SetLevelInfo(int level);
    const std::string& levelLabel() const { return levelLabel_; }

    void ShowRewardScreen(const Card& card, std::function<void()> OnGet);
    // The card on the reward screen, or none when it is not shown.
    const Card* shownReward() const { return shownReward_; }
    // The reward screen's get button: hides the screen, then runs OnGet. A second tap does nothing.
    void TakeReward();

private:
    std::string levelLabel_;
    const Card* shownReward_ = nullptr;
    std::function<void()> onGet_;
};
