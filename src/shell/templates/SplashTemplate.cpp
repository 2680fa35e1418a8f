/*
 * Builds the splash scene in code and hands back its controller and loading screen. Build lays out
 * the visible splash canvas at sorting order 0, then calls BuildLoadingScreen, which puts a mask
 * and its covers on a separate root canvas that sorts above it. The controller comes last because
 * it is given the finished loading screen.
 */
#include "shell/templates/SplashTemplate.h"

#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "shell/DefaultLoadingScreen.h"
#include "shell/MaskFrame.h"
#include "shell/SplashScreenController.h"

using engine::UiBuild;

namespace {

constexpr engine::Color kBackground{0.10f, 0.14f, 0.24f, 1};
constexpr engine::Color kCover{0.04f, 0.05f, 0.09f, 1};
// Canvas units: at the full scale of 5 the opening reaches past the 1080 x 1920 canvas.
constexpr float kMaskSize = 400;

engine::Canvas& ScreenCanvas(engine::Scene& scene, const char* name, int order) {
    engine::GameObject* go = scene.Create<engine::RectTransform>(name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // Comes after the scaler's mode is set, so the root's layout is worked out with it before
    // callers add children.
    canvas->UpdateRootLayout();
    return *canvas;
}

}  // namespace

DefaultLoadingScreen& SplashTemplate::BuildLoadingScreen(engine::Scene& scene, const ShellData& data) {
    engine::Canvas& canvas = ScreenCanvas(scene, "Loading Screen", kLoadingScreenOrder);
    engine::GameObject& root = canvas.gameObject();
    auto* screen = root.AddComponent<DefaultLoadingScreen>();
    screen->animationTime = data.loadingFadeSeconds;
    screen->maxScale = data.loadingMaxScale;
    auto* frame = root.AddComponent<MaskFrame>();
    screen->mask = &UiBuild::Place(scene, "Mask", canvas.transform(), {0.5f, 0.5f}, engine::Vec2(0), engine::Vec2(kMaskSize));
    // Starts at its widest: with a maxScale of 5 the 400-unit opening spans 2000 units, more than
    // the layout's 1920 height.
    screen->mask->SetLocalScale(engine::Vec3(screen->maxScale));
    // Screen and frame must point at the same RectTransform, since both work on one opening.
    frame->mask = screen->mask;
    for (std::size_t i = 0; i < frame->panels.size(); ++i) {
        // Covers start with no size; the loop follows panels.size(), so no slot is left null.
        frame->panels[i] = &UiBuild::Place(scene, "Cover", canvas.transform(), {0.5f, 0.5f}, engine::Vec2(0), engine::Vec2(0));
        UiBuild::Panel(frame->panels[i]->gameObject(), kCover, true, nullptr);
    }
    // Only the root is switched off, so switching it on again brings the mask and covers back too.
    root.SetActive(false);
    return *screen;
}

SplashParts SplashTemplate::Build(engine::Scene& scene, const ShellData& data) {
    SplashParts parts;
    engine::Canvas& canvas = ScreenCanvas(scene, "Splash Canvas", 0);
    engine::RectTransform& background = UiBuild::Stretch(scene, "Background", canvas.transform());
    UiBuild::Panel(background.gameObject(), kBackground, true, nullptr);
    engine::RectTransform& title = UiBuild::Place(scene, "Title", background, {0.5f, 0.55f}, engine::Vec2(0), {1000, 240});
    UiBuild::Label(title.gameObject(), data.Text("Splash", "title"), 170, true, UiColors::kGold);
    // Shares the title's anchor and sits 170 units lower; move both anchors together to keep the
    // pair in place.
    engine::RectTransform& subtitle = UiBuild::Place(scene, "Subtitle", background, {0.5f, 0.55f}, {0, -170}, {1000, 120});
    UiBuild::Label(subtitle.gameObject(), data.Text("Splash", "subtitle"), 64, false, UiColors::kInk);

    parts.loadingScreen = &BuildLoadingScreen(scene, data);
    parts.controller = scene.Create("Splash")->AddComponent<SplashScreenController>();
    parts.controller->m_levelCollection = data.levels;
    parts.controller->m_splashLoadingScreen = parts.loadingScreen;
    return parts;
}
