#pragma once
// The full-screen dimming of the tutorial. At most one exists; every class-wide operation goes
// through THIS, which makes it from the template "Menu/Blackout" when there is none (so Hide
// with no blackout makes one and fades it out). Show fades the image in from alpha 0 after a
// delay (0.25 s, sine out) and makes it catch pointer input aimed at the UI beneath; Hide lets
// input through at once and fades out after 0.1 s, then destroys the overlay and only then
// runs its callback. A new Show or Hide kills the running fade without its callback. All
// fades run on unscaled real time, so they work at time scale 0. While it blocks, a hole may
// let input through over one UI rectangle (the element a step asks the player to press); every
// Show closes it.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class HoleImage;

class Blackout : public engine::Component {
public:
    static constexpr const char* kPath = "Menu/Blackout";
    static constexpr float kShowDuration = 0.25f;  // seconds of real time
    static constexpr float kHideDelay = 0.1f;      // seconds of real time

    // Template wiring.
    engine::Canvas* canvas = nullptr;
    HoleImage* image = nullptr;  // covers the screen; its alpha fades
    engine::Tween fadeTween;

    static Blackout* THIS();
    static void SetTHIS(Blackout* blackout);
    // Whether one exists now (never creates one).
    static Blackout* Current();

    static void Show(engine::Camera* sceneUICamera, float delay, std::function<void()> onShowComplete);
    static void Hide(float duration, std::function<void()> onHideComplete = nullptr);
    static void DestroySelf();

    // Whether the image catches pointer input aimed at the UI beneath.
    void SetBlock(bool block);
    // An object with a RectTransform over which input passes even while the image blocks; none
    // closes the hole.
    void SetHole(engine::GameObject* hole);

private:
    void ShowSelf(engine::Camera* uiCamera, float delay, std::function<void()> onShowComplete);
    void HideSelf(float duration, std::function<void()> onHideComplete);
};

}  // namespace Internal::Visuals::Tutorial
