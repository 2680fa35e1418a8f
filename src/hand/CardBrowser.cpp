/*
 * Steps through a borrowed deck and redraws the whole view after each move. Open, Browse,
 * Previous, Next and Refresh all end in UpdateAll, which first makes the index valid and then
 * fills the texts, card face and arrows from Current. The deck must outlive its use here, since
 * only a pointer to it is kept.
 */
#include "hand/CardBrowser.h"

#include <string>

#include "data/UpgradeStats.h"
#include "data/Upgrader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "hand/CardFace.h"
#include "hand/OptionCard.h"

namespace Internal::OptionCard {

namespace {

constexpr float kBounce = 0.15f;          // scale added on each axis at the punch's peak
constexpr float kBounceDuration = 0.25f;  // seconds
constexpr int kBounceVibrato = 10;

void Light(engine::Button* button, bool lit) {
    if (!button) return;
    button->interactable = lit;
    if (auto* group = button->gameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(lit ? 1.0f : CardBrowser::kUnlitAlpha);
}

}  // namespace

void CardBrowser::Open() {
    open_ = true;
    gameObject().SetActive(true);
    // Asks for the deck at each opening, so a deck replaced while the browser was closed is picked
    // up.
    Browse(deckSource ? deckSource() : nullptr);
}

void CardBrowser::Close() {
    open_ = false;
    gameObject().SetActive(false);
}

void CardBrowser::Browse(Deck::Data* deck) {
    deckData = deck;
    currentIndex = 0;
    UpdateAll();
}

void CardBrowser::Previous() {
    if (CardCount() == 0) return;
    // With 5 cards, index 0 goes to 4; Next takes 4 back to 0.
    currentIndex = currentIndex <= 0 ? CardCount() - 1 : currentIndex - 1;
    UpdateAll();
}

void CardBrowser::Next() {
    if (CardCount() == 0) return;
    currentIndex = currentIndex + 1 >= CardCount() ? 0 : currentIndex + 1;
    UpdateAll();
}

void CardBrowser::Refresh() { UpdateAll(); }

// A missing deck and a deck without a card list both count as empty, which lets Current reach into
// deckData once the index has passed its range check.
int CardBrowser::CardCount() const { return deckData && deckData->_Cards ? static_cast<int>(deckData->_Cards->size()) : 0; }

Card::Data* CardBrowser::Current() const {
    if (currentIndex < 0 || currentIndex >= CardCount()) return nullptr;
    return (*deckData->_Cards)[static_cast<std::size_t>(currentIndex)].get();
}

void CardBrowser::UpdateAll() {
    // A deck that shrank since it was last shown starts again from its first card.
    if (!Current()) currentIndex = 0;
    DisplayIndex();
    DisplayCard();
    DisplayStats();
    LightArrows();
    BounceCard();
    // Comes last, so listeners find the new card already on display. A listener must not call
    // Refresh or Browse, which would lead straight back here.
    if (OnShown) OnShown();
}

void CardBrowser::DisplayIndex() {
    // An empty deck reads 0/0 rather than pointing at a card that is not there.
    const int shown = CardCount() == 0 ? 0 : currentIndex + 1;
    if (cardIndexText) cardIndexText->SetText(std::to_string(shown) + "/" + std::to_string(CardCount()));
}

void CardBrowser::DisplayCard() {
    const Card::Data* card = Current();
    optionCard->gameObject().SetActive(card != nullptr);
    if (cardLevelText) cardLevelText->SetText(card ? "LEVEL " + std::to_string(card->level) : "");
    if (card && constants) CardFace::Show(*optionCard, *constants, card->unitType, card->spawnAmount);
}

void CardBrowser::DisplayStats() {
    // The names text stands for all three columns: where it is wired, the other two must be as
    // well.
    if (!statNamesText) return;
    UpgradeStats stats;
    if (const Card::Data* card = Current()) {
        // The raise is tried on a copy, so the deck's own card keeps its level. At the cap Raise
        // changes nothing, and null is passed on to leave the changes blank.
        Card::Data next = *card;
        static const CardGrowth kOldSteps;
        const CardGrowth& growth = constants ? constants->growth : kOldSteps;
        Upgrader::Raise(next, growth);
        stats = UpgradeStats::Of(*card, Upgrader::AtCap(*card) ? nullptr : &next);
    }
    statNamesText->SetText(stats.names);
    statValuesText->SetText(stats.values);
    statChangesText->SetText(stats.changes);
}

void CardBrowser::LightArrows() {
    const bool elsewhere = CardCount() > 1;
    Light(previousButton, elsewhere);
    Light(nextButton, elsewhere);
}

void CardBrowser::BounceCard() {
    if (!Current()) return;
    engine::Transform& card = optionCard->transform();
    engine::Tweens& tweens = scene().tweens;
    // A punch cut short leaves the card at an odd scale, and the next would swing around that.
    // Ending the old one and returning to 1 first keeps quick browsing from distorting the card.
    tweens.Kill(&card);
    card.SetLocalScale(engine::Vec3(1));
    tweens.PunchScale(card, engine::Vec3(kBounce), kBounceDuration, kBounceVibrato, 1).SetUpdate(engine::TweenClock::Realtime);
}

}  // namespace Internal::OptionCard
