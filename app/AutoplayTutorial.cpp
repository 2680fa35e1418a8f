/*
 * Reads whichever tutorial overlay is current and turns it into one gesture for the bot. The
 * checks run in order: an armed 2D highlight, a drop point, the pointing finger. An overlay that
 * is up but not ready falls through to Wait, so none is returned only when no overlay stands.
 */
#include "AutoplayTutorial.h"

#include <array>

#include "battle/ActionManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/DeckManager.h"
#include "hand/OptionCard.h"
#include "tutorial/Blackout.h"
#include "tutorial/HighlightFinger.h"
#include "tutorial/Highlighter2D.h"
#include "tutorial/Highlighter3D.h"

using namespace Internal::Visuals::Tutorial;

namespace {

engine::Vec2 ScreenCentre(const engine::GameObject& go) {
    const auto& rect = static_cast<const engine::RectTransform&>(go.transform());
    std::array<engine::Vec3, 4> c = rect.GetWorldCorners();
    const engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
    return engine::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, (c[0] + c[2]) * 0.5f);
}

// Gives none while the camera, the marker or a card is still lacking, and the caller goes on to
// its later checks. The drop point is projected with the highlighter's own camera.
std::optional<TutorialGesture> DropGesture(const Highlighter3D& h) {
    const engine::Camera* camera = h.copyCamera.get();
    const engine::GameObject* marker = h.highlightObjects.empty() ? nullptr : h.highlightObjects.front().go.get();
    const ActionManager* actions = ActionManager::THIS();
    if (!camera || !marker || !actions || !actions->deckManager || actions->deckManager->Cards().empty()) return std::nullopt;
    const engine::Vec3 drop = camera->WorldToScreenPoint(marker->transform().position());
    const auto& card = *actions->deckManager->Cards().front();
    return TutorialGesture{TutorialGesture::Kind::Drag, ScreenCentre(card.backgroundImage->gameObject()), {drop.x, drop.y}};
}

}  // namespace

std::optional<TutorialGesture> PlanTutorialGesture(engine::Scene&) {
    if (const Highlighter2D* h = Highlighter2D::Current(); h && h->canCheck && h->copyImage)
        return TutorialGesture{TutorialGesture::Kind::Press, ScreenCentre(h->copyImage->gameObject())};
    if (const Highlighter3D* h = Highlighter3D::Current(); h && h->canCheck && !h->autoClose)
        if (std::optional<TutorialGesture> drag = DropGesture(*h)) return drag;
    // The finger must be visible and its target still alive.
    if (const HighlightFinger* h = HighlightFinger::Current(); h && h->fingerImage->enabled())
        if (const engine::GameObject* button = h->followTransform.get()) return TutorialGesture{TutorialGesture::Kind::Tap, ScreenCentre(*button)};
    // A default gesture is Wait. Returning none here would let the bot play on under the overlay.
    if (Blackout::Current() || HighlightFinger::Current()) return TutorialGesture{};
    return std::nullopt;
}
