#include "tutorial/Highlighter3D.h"

#include "TutorialFixture.h"
#include "engine/render/Material.h"
#include "tutorial/HoleImage.h"
#include "tutorial/Blackout.h"
#include "tutorial/Finger.h"

using Internal::Visuals::Tutorial::Blackout;
using Internal::Visuals::Tutorial::Finger;
using Internal::Visuals::Tutorial::Highlighter3D;
using tutorial_test::TutorialFixture;

namespace {

// A scene camera looking down +Z at a marker 10 units ahead: the marker's pivot projects to
// the centre of the 1080 x 1920 screen.
struct Highlighter3DTest : TutorialFixture {
    engine::Camera* sceneCamera = scene.Create("Game Camera")->AddComponent<engine::Camera>();
    engine::GameObject* marker = scene.Create("Marker");
    int successes = 0;

    Highlighter3DTest() {
        sceneCamera->transform().SetPosition({0, 0, -10});
        marker->layer = 8;
    }

    Highlighter3D* Arm() {
        Highlighter3D* h = Highlighter3D::Highlight(sceneCamera, *marker, uiCamera, 0, [this] { ++successes; });
        StepUntil(scene.time.unscaledTime + 0.5f);
        return h;
    }
};

// The radius is a tenth of the screen's width: 108 pixels here, exclusive.
TEST_F(Highlighter3DTest, ATapCloserThanATenthOfTheScreenWidthCompletes) {
    struct Case {
        float dx;
        bool completes;
    } cases[] = {{0, true}, {107, true}, {-107, true}, {108, false}, {300, false}};
    for (const Case& c : cases) {
        successes = 0;
        Arm();
        Step(engine::Vec2(540 + c.dx, 960));
        EXPECT_EQ(successes, c.completes ? 1 : 0) << c.dx;
        Highlighter3D::Close();
        Blackout::DestroySelf();
        if (Finger::Current()) Finger::Hide();
        Step();
    }
}

TEST_F(Highlighter3DTest, TheMaskIsAQuarterOfTheScreenOnTheSharedMaterial) {
    Highlighter3D* h = Highlighter3D::Highlight(sceneCamera, *marker, uiCamera, 0, nullptr);
    EXPECT_EQ(h->renderTexture->width(), 270);
    EXPECT_EQ(h->renderTexture->height(), 480);
    EXPECT_EQ(h->material->GetTexture("_Mask3D"), h->renderTexture.get());
    EXPECT_EQ(h->renderCamera->targetTexture, h->renderTexture.get());
    EXPECT_FALSE(h->renderCamera->enabled()) << "it renders only when asked";
}

// Each frame the listed objects go to layer 1 for the mask's render and back afterwards; a
// layer the game set in between is undone to the one recorded when the object was added.
TEST_F(Highlighter3DTest, LayersAreRestoredAfterEveryRender) {
    Highlighter3D* h = Highlighter3D::Highlight(sceneCamera, *marker, uiCamera, 0, nullptr);
    engine::GameObject* second = scene.Create("Second");
    second->layer = 3;
    Highlighter3D::Add(*second);
    const std::uint64_t renders = h->renderCamera->renderRequests();
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(h->renderCamera->renderRequests(), renders + 5);
    EXPECT_EQ(marker->layer, 8);
    EXPECT_EQ(second->layer, 3);
    marker->layer = 4;
    Step();
    EXPECT_EQ(marker->layer, 8);
}

// Manual mode: a tap near the object only lets UI input through the dimming; Complete ends it.
TEST_F(Highlighter3DTest, ManualModeUnblocksTheBlackoutAndWaitsForComplete) {
    Highlighter3D* h = Arm();
    h->AutoClose(false);
    ASSERT_TRUE(Blackout::Current()->image->raycastTarget());
    Step(engine::Vec2(540, 960));
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(Blackout::Current()->image->raycastTarget());
    EXPECT_NE(Finger::Current(), nullptr);
    h->Complete();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Finger::Current(), nullptr);
    StepUntil(scene.time.unscaledTime + 0.5f);
    EXPECT_EQ(Highlighter3D::Current(), nullptr);
}

// The finger stands over the object's place on screen.
TEST_F(Highlighter3DTest, TheFingerTargetsTheObjectsScreenPoint) {
    Highlighter3D* h = Arm();
    std::optional<engine::Vec3> target = h->GetTargetPosition();
    ASSERT_TRUE(target);
    engine::Vec2 s = ScreenOf(*target);
    EXPECT_NEAR(s.x, 540, 0.01f);
    EXPECT_NEAR(s.y, 960, 0.01f);
    sceneCamera->gameObject().SetActive(false);
    scene.Destroy(&sceneCamera->gameObject());
    Step();
    EXPECT_FALSE(h->GetTargetPosition());
    EXPECT_NE(Highlighter3D::Current(), nullptr) << "without its camera it stays open";
}

}  // namespace
