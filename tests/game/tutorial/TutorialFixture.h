#pragma once
// A portrait 1080 x 1920 screen seen by an orthographic UI camera the way the battle's UI is
// (a screen canvas 10 units in front of it), the tutorial's templates registered, and a clock
// of 1/64 s steps (exact in binary), so overlay timings can be checked frame by frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/templates/TutorialTemplates.h"
#include "tests/engine/Support.h"

namespace tutorial_test {

constexpr float kStep = testsupport::kExactFrame;

struct TutorialFixture : ::testing::Test {
    engine::Scene scene;
    engine::Camera* uiCamera = nullptr;
    engine::Canvas* canvas = nullptr;

    TutorialFixture() {
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        Internal::Visuals::Tutorial::TutorialTemplates::Register();
        uiCamera = scene.Create("UI Camera")->AddComponent<engine::Camera>();
        uiCamera->orthographic = true;
        uiCamera->cullingMask = 0;
        engine::GameObject* root = scene.Create<engine::RectTransform>("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = uiCamera;
        canvas->planeDistance = 10;
        auto* scaler = root->AddComponent<engine::CanvasScaler>();
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
        canvas->UpdateRootLayout();
    }

    // An image of size (canvas units) centred at position (canvas units from the centre).
    engine::Image& MakeImage(engine::Vec2 position, engine::Vec2 size) {
        engine::GameObject* go = scene.Create<engine::RectTransform>("Card", &canvas->transform());
        auto& rect = static_cast<engine::RectTransform&>(go->transform());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return *go->AddComponent<engine::Image>();
    }

    // One frame; with `down`, the pointer goes down there in it (and up again at the start of
    // the next frame, so that every tap is a fresh press).
    void Step(std::optional<engine::Vec2> down = std::nullopt) {
        scene.input.BeginFrame();
        if (scene.input.pointerHeld) scene.input.PointerUp(scene.input.pointerPosition);
        if (down) scene.input.PointerDown(*down);
        scene.Step(kStep);
    }
    // Frames until `seconds` of real time have passed in all.
    void StepUntil(float seconds, const std::function<void()>& eachFrame = nullptr) {
        while (scene.time.unscaledTime + kStep * 0.5f < seconds) {
            Step();
            if (eachFrame) eachFrame();
        }
    }
    // Where a point of the canvas lies on the screen.
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        engine::Vec3 s = uiCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

}  // namespace tutorial_test
