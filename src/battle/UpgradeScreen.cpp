/*
 * Drives a card browser and keeps the price label and button colour in step with it. Cache hands
 * the browser its constants, a callback and the deck; the callback reworks the label and the
 * colour when the browser reports a shown card. OnUpgrade charges coins, raises the card, saves,
 * then refreshes the browser.
 */
#include "battle/UpgradeScreen.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"
#include "data/Upgrader.h"
#include "meta/SavedMeta.h"

void UpgradeScreen::Show(bool state) {
    Screen::Show(state);
    SetCatchesPointer(*closeButton, state);
}

void UpgradeScreen::Input_OnClose() {
    Show(false);
    // An empty std::function throws when called, so a screen without a listener skips this.
    if (OnClose) OnClose();
}

void UpgradeScreen::Cache(Deck::Data* data) {
    browser->constants = &RequireManager<GameManager>("GameManager").constants();
    browser->OnShown = [this] {
        UpgradePrice();
        DisplayAvailability();
    };
    // Comes last, so the constants and the callback are in place before the first card is browsed.
    browser->Browse(data);
}

void UpgradeScreen::OnClick_Previous() { browser->Previous(); }

void UpgradeScreen::OnClick_Next() { browser->Next(); }

void UpgradeScreen::OnUpgrade() {
    Card::Data* card = browser->Current();
    if (!card || Upgrader::AtCap(*card)) return;
    // The price is read from the card as it stands, before Raise changes it. A refused payment
    // returns here with the card unchanged.
    if (!RequireManager<Internal::SavedMeta::SavedMeta>("SavedMeta").Transaction("coin", -Upgrader::Price(*card, Growth()))) return;
    Upgrader::Raise(*card, Growth());
    // Paid for: kept even if the process ends before the next pause.
    RequireManager<SaveManager>("SaveManager").Save();
    browser->Refresh();
}

const CardGrowth& UpgradeScreen::Growth() const { return RequireManager<GameManager>("GameManager").constants().growth; }

void UpgradeScreen::DisplayAvailability() {
    if (nextBattleText) {
        const LevelManager* level = LevelManager::THIS();
        nextBattleText->SetText(level && level->PLAYING_LEVEL ? kNextBattleNote : "");
    }
    if (!upgradeButtonImage) return;
    const Card::Data* card = browser->Current();
    const auto* meta = Internal::SavedMeta::SavedMeta::THIS();
    // The order of the tests matters: the card and the registry are checked for null before use,
    // and Has comes before GetMeta. Having exactly the price is enough: 50 coins cover a price of
    // 50.
    const bool affordable = card && !Upgrader::AtCap(*card) && meta && meta->Has("coin") &&
                            meta->GetMeta("coin").Amount() >= Upgrader::Price(*card, Growth());
    upgradeButtonImage->SetColor(affordable ? kAffordable : kUnaffordable);
    upgradeText->SetAlpha(affordable ? 1.0f : 0.6f);
}

void UpgradeScreen::UpgradePrice() {
    const Card::Data* card = browser->Current();
    if (!card) {
        upgradeText->SetText("");
        return;
    }
    upgradeText->SetText(Upgrader::AtCap(*card) ? "MAX" : "UPGRADE\n" + std::to_string(Upgrader::Price(*card, Growth())) + " <sprite name=\"coin\">");
}
