#pragma once
// Turns cards into soldiers: fills the level's hand from a private clone of the player's deck
// and places soldiers for any team. Placement is written to the log, one line per soldier, so a
// headless run shows the schedule.
#include <memory>

#include "battle/Card.h"
#include "battle/Deck.h"
#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "units/Team.h"

class ActionManager : public Internal::Core::Singleton<ActionManager> {
public:
    static constexpr float kSoldierHeight = 0.083f;  // world units a soldier stands above the ground point

    engine::Transform* soldierParent = nullptr;  // placed soldiers are spawned under it (scene-set)

    // Fills the hand from a clone: the hand spends the clone, never the saved deck. Every card's
    // type must have visuals (a missing-key error otherwise, with the hand left empty).
    void GenerateDeck(const Deck::Data& referenceDeckData);
    // One soldier of the card for teamTag at position; forward does not affect placement.
    void PlaceSoldier(Team teamTag, const Card& data, engine::Vec3 position, engine::Vec3 forward);
    // Ends the level's hand and placement.
    void Deconstruct();

    // The level's hand, or none between levels.
    const Deck::Data* handDeck() const { return handDeck_.get(); }

private:
    std::unique_ptr<Deck::Data> handDeck_;
};
