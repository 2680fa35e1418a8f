#include "battle/UpgradeScreen.h"

#include <string>

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/RequireManager.h"
#include "battle/SaveManager.h"
#include "battle/UIManager.h"
#include "data/UpgradeStats.h"
#include "data/Upgrader.h"
#include "engine/Scene.h"
#include "hand/OptionCard.h"
#include "meta/SavedMeta.h"
#include "meta/SavedMetaDisplay.h"

namespace {

constexpr float kBounce = 0.15f;          // scale added on each axis at the punch's peak
constexpr float kBounceDuration = 0.25f;  // seconds
constexpr int kBounceVibrato = 10;

}  // namespace

void UpgradeScreen::Show(bool state) {
    Screen::Show(state);
    SetCatchesPointer(*closeButton, state);
}

void UpgradeScreen::Input_OnClose() {
    Show(false);
    if (OnClose) OnClose();
}

void UpgradeScreen::Cache(Deck::Data* data) {
    deckData = data;
    currentIndex = 0;
    UpdateAll();
}

void UpgradeScreen::OnClick_Previous() {
    if (CardCount() == 0) return;
    currentIndex -= 1;
    if (currentIndex < 0) currentIndex = CardCount() - 1;
    UpdateAll();
}

void UpgradeScreen::OnClick_Next() {
    if (CardCount() == 0) return;
    currentIndex += 1;
    if (currentIndex >= CardCount()) currentIndex = 0;
    UpdateAll();
}

void UpgradeScreen::OnUpgrade() {
    if (CardCount() == 0) return;
    Card::Data& card = Current();
    if (Upgrader::AtCap(card)) return;
    if (!RequireManager<Internal::SavedMeta::SavedMeta>("SavedMeta").Transaction("coin", -Upgrader::Price(card, Growth()))) return;
    Upgrader::Raise(card, Growth());
    // Paid for: kept even if the process ends before the next pause.
    RequireManager<SaveManager>("SaveManager").Save();
    UpdateAll();
}

const CardGrowth& UpgradeScreen::Growth() const { return RequireManager<GameManager>("GameManager").constants().growth; }

Deck::Data::CardList* UpgradeScreen::Cards() const {
    return deckData && deckData->_Cards ? &*deckData->_Cards : nullptr;
}

int UpgradeScreen::CardCount() const { return Cards() ? static_cast<int>(Cards()->size()) : 0; }

Card::Data& UpgradeScreen::Current() const { return *(*Cards())[static_cast<std::size_t>(currentIndex)]; }

void UpgradeScreen::UpdateAll() {
    DisplayCurrentIndex();
    DisplayCurrentCard();
    UpgradePrice();
    DisplayStats();
    DisplayAvailability();
    BounceCard();
}

void UpgradeScreen::DisplayStats() {
    if (!statNamesText) return;
    UpgradeStats stats;
    if (CardCount() > 0) {
        Card::Data next = Current();
        Upgrader::Raise(next, Growth());
        stats = UpgradeStats::Of(Current(), Upgrader::AtCap(Current()) ? nullptr : &next);
    }
    statNamesText->SetText(stats.names);
    statValuesText->SetText(stats.values);
    statChangesText->SetText(stats.changes);
}

void UpgradeScreen::DisplayAvailability() {
    if (nextBattleText) {
        const LevelManager* level = LevelManager::THIS();
        nextBattleText->SetText(level && level->PLAYING_LEVEL ? kNextBattleNote : "");
    }
    if (!upgradeButtonImage) return;
    const auto* meta = Internal::SavedMeta::SavedMeta::THIS();
    const bool affordable = CardCount() > 0 && !Upgrader::AtCap(Current()) && meta && meta->Has("coin") &&
                            meta->GetMeta("coin").Amount() >= Upgrader::Price(Current(), Growth());
    upgradeButtonImage->SetColor(affordable ? kAffordable : kUnaffordable);
    upgradeText->SetAlpha(affordable ? 1.0f : 0.6f);
}

void UpgradeScreen::DisplayCurrentIndex() {
    // An empty deck reads 0/0 rather than pointing at a card that is not there.
    int shown = CardCount() == 0 ? 0 : currentIndex + 1;
    cardIndexText->SetText(std::to_string(shown) + "/" + std::to_string(CardCount()));
}

void UpgradeScreen::DisplayCurrentCard() {
    bool any = CardCount() > 0;
    optionCard->gameObject().SetActive(any);
    if (!any) {
        cardLevelText->SetText("");
        return;
    }
    const Card::Data& card = Current();
    UIManager::ShowCard(*optionCard, card.unitType, card.spawnAmount);
    cardLevelText->SetText("LEVEL " + std::to_string(card.level));
}

void UpgradeScreen::UpgradePrice() {
    if (CardCount() == 0) {
        upgradeText->SetText("");
        return;
    }
    const Card::Data& card = Current();
    upgradeText->SetText(Upgrader::AtCap(card) ? "MAX" : "UPGRADE\n" + std::to_string(Upgrader::Price(card, Growth())) + " <sprite name=\"coin\">");
}

void UpgradeScreen::BounceCard() {
    engine::Transform& card = optionCard->transform();
    engine::Tweens& tweens = scene().tweens;
    tweens.Kill(&card);
    card.SetLocalScale(engine::Vec3(1));
    tweens.PunchScale(card, engine::Vec3(kBounce), kBounceDuration, kBounceVibrato, 1).SetUpdate(engine::TweenClock::Realtime);
}
