#pragma once
// Fronts the battle's own UI beside the hand: the level label, the reward screen and the upgrade
// screen with the control that opens and closes it. The label steps aside while either screen
// is open: its pill would show through the screen's backdrop beside the screen's own title.
#include <cstdint>
#include <functional>

#include "data/DeckReward.h"
#include "core/Singleton.h"
#include "data/UnitType.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Internal::OptionCard {
class OptionCard;
}

class UIManager : public Internal::Core::Singleton<UIManager> {
public:
    static constexpr float kUnavailableAlpha = 0.25f;  // the toggle control while it cannot be used

    engine::CanvasGroup* upgradeScreenToggleCanvasGroup = nullptr;  // scene-set
    engine::Text* levelText = nullptr;                              // scene-set
    engine::CanvasGroup* levelLabelGroup = nullptr;                 // the label's pill (scene-set)

    // The label reads "LEVEL " and the number.
    static constexpr const char* kBossMark = " BOSS";  // after the number of a boss level
    void SetLevelInfo(std::int64_t level, bool boss = false);
    // The level number, stars and coins of the win that the next reward screen presents.
    void ShowVictory(std::int64_t level, std::int32_t stars, std::int64_t coins);
    // Shows the deck's card that took the reward, with what the reward did ("NEW CARD!", "+1",
    // "RIFLEMAN +1 LEVEL"); taking it there runs OnGet.
    void ShowRewardScreen(const DeckReward& reward, std::function<void()> OnGet);
    // Opens the upgrade screen on the saved deck's first card and pauses the game, or closes it
    // and resumes. Closing counts from the tap, not from the end of the fade.
    void ToggleUpgradeScreen();
    void SetUpgradeScreenToggleAvailable(bool available);

    // Fills a card view from a card's type and amount: the amount, and the type's icon and info.
    static void ShowCard(Internal::OptionCard::OptionCard& view, UnitType unitType, int spawnAmount);

protected:
    void LateUpdate() override;
};
