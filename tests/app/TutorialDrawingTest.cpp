// The dimming drawn by OpenGL: an armed 2D highlighter keeps its card at full brightness while
// the field around it darkens towards the blackout's colour.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "tutorial/Highlighter2D.h"
#include "tutorial/templates/TutorialTemplates.h"
#include "tests/engine/Support.h"

namespace {

using Internal::Visuals::Tutorial::Highlighter2D;

// Averages red, green and blue on the 0 to 255 scale and ignores alpha. The cast of the first term
// makes the whole sum a float, so the division keeps its fraction. The meadow colour (0.45, 0.75,
// 0.40) comes out near 136.
float Brightness(engine::Color32 c) { return (static_cast<float>(c.r) + c.g + c.b) / 3.0f; }

TEST(TutorialDrawing, AHighlightedCardStaysBrightWhileTheFieldDarkens) {
    // The last argument 0 keeps a driver already set in the environment. The variable has to be in
    // place before the backend opens its window, because SDL reads it when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions window;
    window.width = 270;
    window.height = 480;
    window.hidden = true;
    std::string error;
    std::unique_ptr<engine::Backend> backend = engine::Backend::Open(window, error);
    ASSERT_TRUE(backend) << "cannot make an OpenGL context: " << error;

    engine::Scene scene;
    Internal::Visuals::Tutorial::TutorialTemplates::Register();
    auto* field = scene.Create("Game Camera")->AddComponent<engine::Camera>();
    field->backgroundColor = engine::Color(0.45f, 0.75f, 0.40f, 1);  // a bright meadow
    auto* ui = scene.Create("UI Camera")->AddComponent<engine::Camera>();
    ui->orthographic = true;
    ui->cullingMask = 0;
    // The UI camera keeps the colour already on the screen; clearing it would wipe the meadow that
    // the field pixel is compared against.
    ui->clearColor = false;
    ui->depth = 1;
    engine::GameObject* root = scene.Create<engine::RectTransform>("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    // The sample points below take 500 canvas units as 125 pixels, a quarter scale. The 400 by 520
    // card then covers 100 by 130 pixels around (135, 115), and the inside point (170, 160) lies
    // near its upper right corner.
    canvas->worldCamera = ui;
    canvas->planeDistance = 10;
    root->AddComponent<engine::CanvasScaler>()->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    engine::GameObject* cardObject = scene.Create<engine::RectTransform>("Card", &root->transform());
    auto& rect = static_cast<engine::RectTransform&>(cardObject->transform());
    rect.SetSizeDelta({400, 520});
    rect.SetAnchoredPosition({0, -500});
    auto* card = cardObject->AddComponent<engine::Image>();
    card->SetSprite(&engine::SpriteAtlas::Default().Get("white"));
    card->SetColor(engine::Color(0.95f, 0.92f, 0.80f, 1));

    // Screen pixels (bottom-left origin): inside the card away from the hand, and on the field.
    const int insideX = engine::Screen::width / 2 + 35, insideY = engine::Screen::height / 2 - 125 + 45;
    // At (135, 360) this point is far above the card's top edge, which is near y = 180.
    const int fieldX = engine::Screen::width / 2, fieldY = engine::Screen::height * 3 / 4;
    auto frame = [&] {
        scene.input.BeginFrame();
        scene.Step(testsupport::kDisplayFrame);
        backend->Draw(scene);
        return backend->ReadScreen();
    };
    // Taken before the highlighter is armed, so it holds the undimmed picture that both later
    // ratios are measured from.
    std::unique_ptr<engine::Texture2D> before = frame();
    Highlighter2D::Highlight(ui, card, 0, nullptr);
    std::unique_ptr<engine::Texture2D> after;
    // Each pass replaces the previous texture, so only the fortieth picture is compared.
    for (int i = 0; i < 40; ++i) after = frame();  // past the blackout's fade in
    ASSERT_TRUE(Highlighter2D::THIS()->canCheck);

    const float cardBefore = Brightness(before->GetPixel(insideX, insideY));
    const float cardAfter = Brightness(after->GetPixel(insideX, insideY));
    const float fieldBefore = Brightness(before->GetPixel(fieldX, fieldY));
    const float fieldAfter = Brightness(after->GetPixel(fieldX, fieldY));
    // An absolute floor for the ratio below: a card that was never drawn would be black in both
    // pictures and would still pass 0.9 times zero.
    EXPECT_GT(cardBefore, 150);
    EXPECT_GE(cardAfter, 0.9f * cardBefore);
    EXPECT_LT(fieldAfter, 0.5f * fieldBefore) << "the field is dimmed";
    const engine::Color32 dimmed = after->GetPixel(fieldX, fieldY);
    // Green is the meadow's strongest channel, about 191 before dimming, so it shows the change of
    // hue best.
    EXPECT_LT(dimmed.g, 90) << "towards the blackout's dark blue";
}

}  // namespace
