/*
 * Passes requests from the battle to the reward and upgrade screens and keeps the level label and
 * the upgrade control in step with them. Screens and managers are looked up at each call; methods
 * that need one throw when it is missing, whereas the per-frame label check tolerates absent
 * screens.
 */
#include "battle/UIManager.h"

#include <string>
#include <utility>

#include "battle/EarnScreen.h"
#include "battle/GameManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"
#include "battle/UpgradeScreen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hand/CardFace.h"
#include "hand/OptionCard.h"
#include "data/UnitType.h"

namespace {

// A title longer than its rectangle is set smaller rather than spilling over the screen's edge.
void SetFitted(engine::Text& text, const std::string& value, float fontSize) {
    // The full size is restored before measuring, so an earlier shrink does not carry over. A text
    // 500 wide in a room of 400, asked for at size 50, ends at 40.
    text.SetFontSize(fontSize);
    text.SetText(value);
    const float room = text.rectTransform().rect().width, width = text.renderedWidth();
    if (width > room) text.SetFontSize(fontSize * room / width);
}

}  // namespace

void UIManager::SetLevelInfo(std::int64_t level, bool boss) {
    levelText->SetText("LEVEL " + std::to_string(level) + (boss ? kBossMark : ""));
}

// The reward must point to a card, which is dereferenced unchecked, while the screen's text is
// optional. The callback is stored before the screen is shown.
void UIManager::ShowRewardScreen(const DeckReward& reward, std::function<void()> OnGet) {
    EarnScreen& screen = RequireManager<EarnScreen>("EarnScreen");
    const Card::Data& card = *reward.card;
    ShowCard(*screen.optionCard, card.unitType, card.spawnAmount);
    const auto& visual = RequireManager<GameManager>("GameManager").constants().GetUnitVisualData(card.unitType);
    if (screen.cardText) SetFitted(*screen.cardText, reward.Text(visual.unitInfo), EarnScreen::kCardTextFontSize);
    screen.OnGet = std::move(OnGet);
    screen.Show(true);
}

void UIManager::ShowVictory(std::int64_t level, std::int32_t stars, std::int64_t coins) {
    RequireManager<EarnScreen>("EarnScreen").ShowResult(level, stars, coins);
}

void UIManager::ToggleUpgradeScreen() {
    UpgradeScreen& screen = RequireManager<UpgradeScreen>("UpgradeScreen");
    // Read once before anything changes, so that the pause and the screen get matching states. The
    // screen receives the current deck before it is shown, also when closing.
    bool opened = screen.Opened();
    RequireManager<GameManager>("GameManager").SetPaused(!opened);
    screen.Cache(RequireManager<SaveManager>("SaveManager").saveData._PlayerDeck.get());
    screen.Show(!opened);
}

void UIManager::SetUpgradeScreenToggleAvailable(bool available) {
    upgradeScreenToggleCanvasGroup->SetAlpha(available ? 1.0f : kUnavailableAlpha);
    upgradeScreenToggleCanvasGroup->SetInteractable(available);
}

void UIManager::ShowCard(Internal::OptionCard::OptionCard& view, UnitType unitType, int spawnAmount) {
    Internal::OptionCard::CardFace::Show(view, RequireManager<GameManager>("GameManager").constants(), unitType, spawnAmount);
}

// Checking every frame lets the label follow the screens however they are opened or closed. Only
// its alpha changes, so the object stays active.
void UIManager::LateUpdate() {
    if (!levelLabelGroup) return;
    const EarnScreen* earn = EarnScreen::THIS();
    const UpgradeScreen* upgrade = UpgradeScreen::THIS();
    const bool covered = (earn && earn->Opened()) || (upgrade && upgrade->Opened());
    levelLabelGroup->SetAlpha(covered ? 0.0f : 1.0f);
}
