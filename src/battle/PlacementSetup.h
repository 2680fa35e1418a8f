#pragma once
// The player's side of placement in a battle scene: a canvas drawn by the UI camera and scaled
// for a portrait 1080 x 1920 layout, holding the card area and the hand at its bottom; the
// scene's event system; the ground ray; and the ActionManager wired to all of them, the card
// area's enter and exit events included. The ground itself (a collider on a layer of
// groundLayerMask) belongs to the battlefield.
#include <cstdint>

namespace engine {
class Camera;
class Canvas;
class EventSystem;
class Scene;
class Transform;
}  // namespace engine

namespace Internal::OptionCard {
class DeckManager;
}
namespace Internal::Raycast {
class EnvironmentRaycast;
class ScreenRaycast;
}  // namespace Internal::Raycast

class ActionManager;

struct PlacementParts {
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    Internal::OptionCard::DeckManager* deckManager = nullptr;
    Internal::Raycast::ScreenRaycast* cardArea = nullptr;
    Internal::Raycast::EnvironmentRaycast* environmentRaycast = nullptr;
};

// uiCamera null: the hand draws as a screen overlay.
PlacementParts BuildPlacement(engine::Scene& scene, engine::Transform* parent, ActionManager& actions, engine::Camera* uiCamera,
                              std::uint32_t groundLayerMask);
