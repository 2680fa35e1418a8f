#pragma once
// The reward screen: the level's number, VICTORY, the stars and the coins the level earned, and the card won; its
// get button takes the reward and continues. The reward is taken once per showing: the button
// stops catching the pointer at the first tap, and OnGet is let go before it runs, so no second
// tap or call starts the next level twice.
#include <array>
#include <cstdint>
#include <functional>

#include "battle/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Internal::OptionCard {
class OptionCard;
}

class EarnScreen : public Screen<EarnScreen> {
public:
    static constexpr const char* kVictory = "VICTORY";
    static constexpr const char* kStar = "\u2605";
    static constexpr engine::Color kStarWon{1.0f, 0.80f, 0.22f, 1};
    static constexpr engine::Color kStarMissed{0.25f, 0.30f, 0.42f, 1};

    engine::Button* getButton = nullptr;                       // takes the reward (scene-set)
    Internal::OptionCard::OptionCard* optionCard = nullptr;  // shows the reward (scene-set)
    std::function<void()> OnGet;                               // run when the reward is taken
    engine::Text* levelText = nullptr;                         // "LEVEL 11" (scene-set)
    engine::Text* victoryText = nullptr;                       // kVictory (scene-set)
    std::array<engine::Text*, 3> starTexts{};                  // one star each, lit for each star won (scene-set)
    engine::Text* coinsText = nullptr;                         // "+18" and the coin (scene-set)
    engine::Text* cardText = nullptr;                          // what the reward did (DeckReward::Text)

    static constexpr float kCardTextFontSize = 72;  // UI units; a longer line is set smaller to fit

    // The level number, stars (0 to three) and coins of the win the screen presents.
    void ShowResult(std::int64_t level, std::int32_t stars, std::int64_t coins);
    // The get button catches the pointer exactly while the screen is shown.
    void Show(bool state) override;
    // Bound to the get button.
    void Input_OnClick();
};
