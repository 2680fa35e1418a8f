/*
 * Each late update turns the pointer's screen position into a world point for the hand, then
 * starts a press or release motion when the pointer goes down or up. Until the canvas has a live
 * camera, the update does nothing.
 */
#include "tutorial/CreativeFinger.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "tutorial/FingerMotion.h"

namespace Internal::Visuals::Tutorial {

void CreativeFinger::Init(engine::Camera* cam, std::string_view layer, int sortOrder) {
    canvas->worldCamera = cam;
    canvas->SetSortingLayerName(layer);
    canvas->sortingOrder = sortOrder;
}

void CreativeFinger::LateUpdate() {
    const engine::Camera* cam = canvas ? canvas->worldCamera.get() : nullptr;
    if (!cam) return;
    const engine::Input& input = scene().input;
    // On the canvas's plane: a point at the camera itself would lie before its near plane.
    fingerScalePivot->SetPosition(cam->ScreenToWorldPoint(engine::Vec3(input.pointerPosition, canvas->planeDistance)));
    // The scale pivot is also the one placed above. The two do not clash, because the motion
    // changes only its scale.
    const FingerPivots pivots{fingerScalePivot, fingerLocalPivot, fingerRotationPivot};
    if (input.pointerWentDown) FingerMotion::Press(scene().tweens, pivots);
    else if (input.pointerWentUp) FingerMotion::Release(scene().tweens, pivots);
}

}  // namespace Internal::Visuals::Tutorial
