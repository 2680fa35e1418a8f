/*
 * Checks the battle every frame until the hint has been shown or the save says it is done. Due
 * gathers the conditions, and Show records the step, stops the clock and highlights a card, whose
 * success callback starts the clock again.
 */
#include "tutorial/PlaceMoreHint.h"

#include "battle/ActionManager.h"
#include "battle/SaveManager.h"
#include "battle/SaveManagerExtenstions.h"
#include "engine/Object.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "tutorial/BattleWatch.h"
#include "tutorial/Blackout.h"
#include "tutorial/HighlightFinger.h"
#include "tutorial/Highlighter2D.h"
#include "tutorial/Highlighter3D.h"
#include "units/Building.h"
#include "units/UnitManager.h"

using namespace Internal::Visuals::Tutorial;

namespace {

constexpr float kTextAbove = 330;  // canvas units above the card

// Asks through Current, which makes no overlay, so the check can run every frame.
bool OverlayUp() { return Blackout::Current() || Highlighter2D::Current() || Highlighter3D::Current() || HighlightFinger::Current(); }

Internal::OptionCard::OptionCard* FirstCardWithSoldiers(const Internal::OptionCard::DeckManager& hand) {
    for (Internal::OptionCard::OptionCard* card : hand.Cards())
        if (card->GenericData && card->GenericData->CanAct()) return card;
    return nullptr;
}

}  // namespace

bool PlaceMoreHint::Due() const {
    const UnitManager* units = UnitManager::THIS();
    const Unit* base = units ? units->playerBuilding : nullptr;
    const ActionManager* actions = ActionManager::THIS();
    // The base must be damaged but standing: with a maximum of 100, health of 99 qualifies, 100
    // and 0 don't.
    if (!base || base->currentHealth >= base->maxHealth || base->currentHealth <= 0 || !actions || !actions->deckManager) return false;
    const Internal::OptionCard::DeckManager& hand = *actions->deckManager;
    return BattleWatch::HandSoldiers() > 0 && !hand.DraggingCard && !hand.CardSelected() && !OverlayUp() &&
           BattleWatch::PlayRunning(scene(), playAllowed);
}

void PlaceMoreHint::Update() {
    if (settled_) return;
    if (!SaveManagerExtenstions::IsNotComplete(OnboardingStep::PLACE_MORE)) {
        settled_ = true;
        return;
    }
    if (Due()) Show();
}

void PlaceMoreHint::Show() {
    Internal::OptionCard::OptionCard* card = FirstCardWithSoldiers(*ActionManager::THIS()->deckManager);
    // With no card able to act nothing is settled yet, so Update tries again next frame.
    if (!card) return;
    shown_ = settled_ = true;
    // The step is saved before the card is pressed, so quitting during the hint doesn't bring it
    // back.
    SaveManagerExtenstions::SetComplete(OnboardingStep::PLACE_MORE);
    SaveManager::THIS()->Save();
    BattleWatch::HoldClock(true);
    // The callback captures nothing, so it can release the clock even if this component is gone by
    // then.
    Highlighter2D* h = Highlighter2D::Highlight(BattleWatch::UiCamera(), card->backgroundImage, kBlackoutDelay,
                                                [] { BattleWatch::HoldClock(false); }, 0.2f, kText,
                                                BattleWatch::CentredOffset(*card->backgroundImage, kTextAbove));
    // Has to follow Highlight, which switches the flag off.
    h->PressThrough(true);
}
