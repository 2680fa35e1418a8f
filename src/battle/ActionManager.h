#pragma once
// Turns cards into soldiers. It fills the player's hand from a private clone of the deck, keeps
// a small flag on the ground under the pointer while a card is held outside the card area (and,
// while the card is dragged, a motionless preview soldier, the halo, on it), and places the
// card's soldiers when a dragged card is dropped on the ground, or, for a card picked by a tap,
// when the ground is tapped or painted over. It also places the enemy waves' soldiers.
//
// Placement: Idle (no flag) -> Flagging (ground ray running, flag under the pointer once it hits
// ground) -> Flagging with halo (the pointer left the card area while dragging); a drop, the
// pointer entering the card area, the card running out or Deconstruct return it to Idle.
#include <cstdint>
#include <memory>

#include "data/Card.h"
#include "data/Deck.h"
#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "hand/EnvironmentRaycast.h"
#include "data/Team.h"

namespace engine {
class Camera;
class GameObject;
class Material;
}  // namespace engine

namespace Internal::OptionCard {
class DeckManager;
}
namespace Internal::Raycast {
class ScreenRaycast;
}

class Unit;

class ActionManager : public Internal::Core::Singleton<ActionManager> {
public:
    static constexpr float kSoldierHeight = 0.083f;  // world units a soldier stands above the ground point
    static constexpr float kFlagScale = 0.25f;       // of unit size
    static constexpr float kScatter = 1.0f;          // world units: half the square that soldiers placed at once spread over

    // Scene wiring.
    Internal::Raycast::ScreenRaycast* screenRaycast_CardArea = nullptr;
    Internal::OptionCard::DeckManager* deckManager = nullptr;
    std::uint32_t environmentLayerMask = 0;  // the walkable ground the pointer ray may hit
    Internal::Raycast::EnvironmentRaycast* environmentRaycast = nullptr;
    float minimumDistanceToPlace = 1.0f;  // world units of ground travel between painted placements
    engine::Transform* soldierParent = nullptr;
    engine::Weak<engine::GameObject> placeableTint;  // shown over the placeable ground while a card is held; optional

    engine::Weak<engine::GameObject> flag;
    engine::Weak<Unit> haloUnit;
    engine::Vec3 lastEnvironmentPosition{0};  // world point of the last tap placement
    engine::Vec3 drag{0};                     // from the flag to lastEnvironmentPosition at the last check

    // Fills the hand from a clone: the hand spends the clone, never the saved deck. Every card's
    // type must have visuals (a missing-key error otherwise, with the hand left empty).
    void GenerateDeck(const Deck::Data& referenceDeckData);
    // One soldier of the card for teamTag at position, facing world backward, worth a coin when
    // it falls; forward does not affect placement.
    // A raider goes for the opposing base and shoots nothing else.
    void PlaceSoldier(Team teamTag, const Card& data, engine::Vec3 position, engine::Vec3 forward, bool raider = false);
    // The ground ray's report: the flag (and halo) move to the point.
    void OnPositionFound(engine::Vec3 position, engine::GameObject* hit);
    // Bound to the card area's enter and exit events.
    void Event_UserEnterCardLocation();
    void Event_UserExitedLocation();
    // Where a soldier placed at this ground point stands: on the walkable mesh, where its agent
    // puts it, or just above the point off the mesh.
    engine::Vec3 StandingPoint(engine::Vec3 ground) const;
    // Ends the level's hand and placement.
    void Deconstruct();

    // The level's hand records, or none between levels.
    const Deck::Data* handDeck() const { return handDeck_.get(); }

protected:
    void Start() override;
    // Tap placement runs after every Update of the frame, so a touch that lands on the field has
    // already been seen leaving the card area (and made the flag) whatever the update order.
    void LateUpdate() override;

private:
    void OnPick();
    void OnCardDropped();
    void StartGroundRay();
    const engine::Camera* GameCamera() const;
    // The ground ray's report, moving the flag.
    Internal::Raycast::OnPositionFound FlagFollower();
    void PlaceUnitViaUser();
    void SetFlagPosition(engine::Vec3 position);
    void CreateHalo();
    void DestroyHalo();
    void DestroyFlag();
    void StopFlagging();
    // Whether the pointer is over placeable ground now: inside the window, over no UI, and the
    // ray meets the placement layer (the flag moves there).
    bool PointerOnField();
    void ShowPlaceableGround(bool shown);
    // The current card's record, or null when no card is current.
    Card::Data* CurrentCardData() const;

    std::unique_ptr<Deck::Data> handDeck_;
    std::shared_ptr<engine::Material> flagMaterial_;
};
