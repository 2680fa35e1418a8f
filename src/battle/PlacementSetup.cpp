/*
 * Assembles the hand's canvas, the event system and the ground ray in a scene, then connects an
 * ActionManager to them. The canvas is configured first because the hand is built on it, and the
 * card area and deck manager that the hand yields are then assigned to the ActionManager. The
 * returned pointers refer to objects created in the scene.
 */
#include "battle/PlacementSetup.h"

#include "battle/ActionManager.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "hand/DeckManager.h"
#include "hand/EnvironmentRaycast.h"
#include "hand/ScreenRaycast.h"
#include "hand/templates/HandTemplate.h"

namespace {

constexpr float kCanvasDistance = 10;  // world units in front of the UI camera

}  // namespace

PlacementParts BuildPlacement(engine::Scene& scene, engine::Transform* parent, ActionManager& actions, engine::Camera* uiCamera,
                              std::uint32_t groundLayerMask) {
    PlacementParts parts;
    engine::GameObject* canvasObject = scene.Create<engine::RectTransform>("Hand Canvas", parent);
    parts.canvas = canvasObject->AddComponent<engine::Canvas>();
    // A null camera leaves the canvas at its default render mode, with no plane distance set.
    if (uiCamera) {
        parts.canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        parts.canvas->worldCamera = uiCamera;
        parts.canvas->planeDistance = kCanvasDistance;
    }
    // The scaler is set up before the root layout is updated, and both come before the hand is
    // built on this canvas.
    Internal::OptionCard::HandTemplate::SetUpScaler(*canvasObject->AddComponent<engine::CanvasScaler>());
    parts.canvas->UpdateRootLayout();

    parts.eventSystem = scene.Create("Event System", parent)->AddComponent<engine::EventSystem>();

    Internal::OptionCard::HandParts hand = Internal::OptionCard::HandTemplate::Build(scene, *parts.canvas);
    parts.deckManager = hand.deckManager;
    parts.cardArea = hand.cardArea;
    parts.environmentRaycast = scene.Create("Ground Ray", parent)->AddComponent<Internal::Raycast::EnvironmentRaycast>();

    actions.deckManager = parts.deckManager;
    actions.screenRaycast_CardArea = parts.cardArea;
    actions.environmentRaycast = parts.environmentRaycast;
    actions.environmentLayerMask = groundLayerMask;
    // The listeners hold a plain pointer, so the ActionManager must live as long as the card area
    // can raise these events.
    ActionManager* a = &actions;
    parts.cardArea->OnPointerEnter.AddListener([a] { a->Event_UserEnterCardLocation(); });
    parts.cardArea->OnPointerExit.AddListener([a] { a->Event_UserExitedLocation(); });
    return parts;
}
