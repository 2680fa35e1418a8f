#include "battle/UIManager.h"

#include <string>
#include <utility>

#include "battle/EarnScreen.h"
#include "battle/GameManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"
#include "battle/UpgradeScreen.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "hand/OptionCard.h"
#include "data/UnitType.h"

void UIManager::SetLevelInfo(std::int64_t level) { levelText->SetText("LEVEL " + std::to_string(level)); }

// The reward is already in the deck: another card of its type means the player had one.
bool UIManager::HeldBefore(const Card& card) {
    const SaveManager* saves = SaveManager::THIS();
    if (!saves || !saves->saveData._PlayerDeck || !saves->saveData._PlayerDeck->_Cards) return false;
    int same = 0;
    for (const auto& held : *saves->saveData._PlayerDeck->_Cards) same += held->unitType == card.unitType ? 1 : 0;
    return same > 1;
}

void UIManager::ShowRewardScreen(const Card& card, std::function<void()> OnGet) {
    EarnScreen& screen = RequireManager<EarnScreen>("EarnScreen");
    ShowCard(*screen.optionCard, card.unitType, card.spawnAmount);
    if (screen.cardText) screen.cardText->SetText(HeldBefore(card) ? EarnScreen::kOneMore : EarnScreen::kNewCard);
    screen.OnGet = std::move(OnGet);
    screen.Show(true);
}

void UIManager::ShowVictory(std::int32_t stars, std::int64_t coins) { RequireManager<EarnScreen>("EarnScreen").ShowResult(stars, coins); }

void UIManager::ToggleUpgradeScreen() {
    UpgradeScreen& screen = RequireManager<UpgradeScreen>("UpgradeScreen");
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
    const auto& visual = RequireManager<GameManager>("GameManager").constants().GetUnitVisualData(unitType);
    const engine::Sprite* icon = engine::SpriteAtlas::Default().Find(visual.unitIcon);
    if (!icon)
        engine::Log::Error("UIManager: no sprite named \"" + visual.unitIcon + "\" for the icon of " +
                           std::string(UnitTypeName(unitType)) + " cards; the card shows none");
    view.SetAmount(spawnAmount).SetIcon(icon).SetInfo(visual.unitInfo);
}
