/*
 * Samples the pointing hand, its mask textures, its background fade and the values given to its
 * shader at chosen times. Create reuses the current highlighter, so a button and scene objects can
 * be highlighted by one instance, each kind with a mask and camera of its own. The tests step the
 * scene between calls because the hand's rhythm, the fade and the finger's position advance with
 * frames.
 */
#include "tutorial/HighlightFinger.h"

#include "TutorialFixture.h"
#include "engine/render/Material.h"

using Internal::Visuals::Tutorial::HighlightFinger;
using tutorial_test::TutorialFixture;

namespace {

struct HighlightFingerTest : TutorialFixture {
    // The offset is from the screen's centre, so on the 1080 x 1920 screen the button's centre is
    // at pixel (140, 1760). Initialisers run after the base fixture is built, which is why they
    // can use its scene.
    engine::Image* button = &MakeImage({-400, 800}, {200, 200});
    engine::Camera* sceneCamera = scene.Create("Game Camera")->AddComponent<engine::Camera>();
};

// Delay 1 s: hidden until then, pressed at 1.0, released at 1.25, pressed at 2.75, released at
// 3.0 s: a period of 1.75 s, on real time while the game's clock stands still.
TEST_F(HighlightFingerTest, TheHandPressesOnItsOwnRhythmAfterTheDelay) {
    scene.time.timeScale = 0;
    HighlightFinger::Create(uiCamera, *button, 1);
    HighlightFinger* h = HighlightFinger::Current();
    ASSERT_NE(h, nullptr);
    // Samples lie just before a change or 0.16 s after it, when the scale has settled. The third
    // press starts at 1 + 2 x 1.75 = 4.5 s and is sampled at 4.66.
    struct Sample {
        float at;
        bool shown;
        float scale;
    } samples[] = {{0.98f, false, 1},   {1.16f, true, 0.75f}, {1.24f, true, 0.75f}, {1.41f, true, 1},
                   {2.73f, true, 1}, {2.91f, true, 0.75f},  {3.16f, true, 1},     {4.66f, true, 0.75f}};
    for (const Sample& s : samples) {
        StepUntil(s.at);
        EXPECT_EQ(h->fingerImage->enabled(), s.shown) << s.at;
        EXPECT_NEAR(h->fingerScalePivot->localScale().x, s.scale, 1e-4f) << s.at;
    }
}

TEST_F(HighlightFingerTest, MasksAreATenthAndAQuarterOfTheScreenAndCamerasFollowThem) {
    HighlightFinger::Create(uiCamera, *button, 0);
    HighlightFinger* h = HighlightFinger::Current();
    // A tenth of 1080 x 1920. A button alone needs no 3D mask, so that texture is not made and its
    // camera stays off.
    EXPECT_EQ(h->renderTextureUI->width(), 108);
    EXPECT_EQ(h->renderTextureUI->height(), 192);
    EXPECT_FALSE(h->renderTexture3D);
    EXPECT_FALSE(h->tdCamera->enabled());
    EXPECT_EQ(h->material->GetTexture("_Mask2D"), h->renderTextureUI.get());

    engine::GameObject* a = scene.Create("A");
    engine::GameObject* b = scene.Create("B");
    HighlightFinger::Create(uiCamera, sceneCamera, *a, 0);
    // The second object joins the first in the list instead of replacing it, and the 3D mask is a
    // quarter of the screen, 270 x 480.
    HighlightFinger::Create(uiCamera, sceneCamera, *b, 0);
    EXPECT_EQ(HighlightFinger::Current(), h);
    EXPECT_EQ(h->renderTexture3D->width(), 270);
    EXPECT_EQ(h->renderTexture3D->height(), 480);
    EXPECT_TRUE(h->uiCamera->enabled()) << "it has its mask from the UI initialisation";
    ASSERT_EQ(h->highlightObjects.size(), 2u) << "both objects are drawn into the 3D mask";
    EXPECT_EQ(h->highlightObjects[1].go.get(), b);
}

TEST_F(HighlightFingerTest, FadeRunsTheBackgroundAlongTheGradientOnRealTime) {
    scene.time.timeScale = 0;
    HighlightFinger::Create(uiCamera, *button, 0);
    HighlightFinger* h = HighlightFinger::Current();
    EXPECT_EQ(h->material->GetColor("_BackgroundColor"), h->gradient.Evaluate(0));
    bool ended = false;
    h->Fade(1, 0.5f, 0, [&] { ended = true; });
    // Halfway through the 0.5 s fade; the step only has to be clearly under way, so easing may
    // shift it between 0.2 and 0.8.
    StepUntil(0.25f);
    EXPECT_GT(h->currentStep, 0.2f);
    EXPECT_LT(h->currentStep, 0.8f);
    EXPECT_FALSE(ended);
    StepUntil(0.55f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(h->material->GetColor("_BackgroundColor"), h->gradient.Evaluate(1));
}

// The finger stands on the button; the shader is told where, in viewport units.
TEST_F(HighlightFingerTest, TheFingerFollowsTheButtonAndTellsTheShader) {
    HighlightFinger::Create(uiCamera, *button, 0);
    HighlightFinger* h = HighlightFinger::Current();
    Step();
    Step();  // the hand's canvas takes its camera's place in its first frame
    EXPECT_LT(glm::distance(h->positionPivot->position(), button->transform().position()), 1e-3f);
    engine::Vec4 p = h->material->GetVector("_Position");
    // Viewport units count from the lower left corner: x is 140 / 1080, about 0.13, and y is 1760
    // / 1920, about 0.917.
    EXPECT_NEAR(p.x, (540.0f - 400) / 1080, 1e-3f);
    EXPECT_NEAR(p.y, (960.0f + 800) / 1920, 1e-3f);
}

TEST_F(HighlightFingerTest, WithoutAHighlightFingerAddAndCloseDoNothing) {
    engine::GameObject* a = scene.Create("A");
    // With no instance both calls must return quietly and must not create one.
    HighlightFinger::AddHighlightObject(*a);
    HighlightFinger::CloseStatic();
    EXPECT_EQ(HighlightFinger::Current(), nullptr);
    HighlightFinger::Create(uiCamera, *button, 0);
    HighlightFinger::CloseStatic();
    // Closing clears the current instance at once, with no frame stepped in between.
    EXPECT_EQ(HighlightFinger::Current(), nullptr);
}

}  // namespace
