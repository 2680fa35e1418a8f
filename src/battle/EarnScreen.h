#pragma once
// The reward screen: shows the card won at the end of a level; its get button takes the reward
// and continues. The reward is taken once per showing: the button stops catching the pointer at
// the first tap, and OnGet is let go before it runs, so no second tap or call starts the next
// level twice.
#include <functional>

#include "battle/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Internal::OptionCard {
class OptionCard;
}

class EarnScreen : public Screen<EarnScreen> {
public:
    engine::Button* getButton = nullptr;                       // takes the reward (scene-set)
    Internal::OptionCard::OptionCard* optionCard = nullptr;  // shows the reward (scene-set)
    std::function<void()> OnGet;                               // run when the reward is taken
    engine::Text* titleText = nullptr;                         // what the reward did (DeckReward::Text)

    static constexpr float kTitleFontSize = 110;  // UI units; a longer title is set smaller to fit

    // The get button catches the pointer exactly while the screen is shown.
    void Show(bool state) override;
    // Bound to the get button.
    void Input_OnClick();
};
