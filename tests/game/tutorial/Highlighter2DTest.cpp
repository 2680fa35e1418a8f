#include "tutorial/Highlighter2D.h"

#include "TutorialFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/EventSystem.h"
#include "tutorial/HoleImage.h"
#include "tutorial/Blackout.h"
#include "tutorial/Finger.h"

using Internal::Visuals::Tutorial::Blackout;
using Internal::Visuals::Tutorial::Finger;
using Internal::Visuals::Tutorial::Highlighter2D;
using tutorial_test::TutorialFixture;

namespace {

// The canvas maps one unit to one pixel on this screen: a 200 x 100 image at the centre spans
// x 440..640 and y 910..1010.
struct Highlighter2DTest : TutorialFixture {
    // Initialised after the base fixture's constructor, so the canvas that MakeImage parents to
    // already exists.
    engine::Image* card = &MakeImage({0, 0}, {200, 100});
    int successes = 0;

    Highlighter2D* Arm(float armedBy = 0.5f) {
        Highlighter2D* h = Highlighter2D::Highlight(uiCamera, card, 0, [this] { ++successes; });
        // StepUntil takes total elapsed time, not a duration, hence the added current time. The
        // default 0.5 s is 32 frames.
        StepUntil(scene.time.unscaledTime + armedBy);
        return h;
    }
};

TEST_F(Highlighter2DTest, TheMaskIsTheScreenTimesTheResolutionAndKeepsItsSize) {
    struct Case {
        float resolution;
        int width, height;
    } cases[] = {{1, 1080, 1920}, {0.5f, 540, 960}};
    for (const Case& c : cases) {
        // Set before the first Highlight, which sizes the mask: 1080 x 0.5 gives 540.
        Highlighter2D::THIS()->renderResolution = c.resolution;
        Highlighter2D* h = Highlighter2D::Highlight(uiCamera, card, 0, nullptr);
        engine::Screen::width = 540;  // a later resize does not remake it
        h = Highlighter2D::Highlight(uiCamera, card, 0, nullptr);
        EXPECT_EQ(h->renderTexture->width(), c.width);
        EXPECT_EQ(h->renderTexture->height(), c.height);
        EXPECT_EQ(h->material->GetTexture("_Mask2D"), h->renderTexture.get());
        // Restored so that the next case's mask is again measured from a 1080-wide screen.
        engine::Screen::width = 1080;
        Highlighter2D::Close();
        EXPECT_FALSE(h->material->HasProperty("_Mask2D")) << "closing takes the mask off the material";
        Step();
    }
}

// Left and bottom edges are inside, right and top edges outside.
TEST_F(Highlighter2DTest, ATapEndsTheStepOnlyInsideTheImage) {
    struct Case {
        engine::Vec2 at;
        bool inside;
    } cases[] = {{{440, 960}, true}, {{540, 910}, true}, {{639, 1009}, true},
                 {{640, 960}, false}, {{540, 1010}, false}, {{300, 300}, false}};
    for (const Case& c : cases) {
        // The callback adds to one shared counter, so each case starts from zero.
        successes = 0;
        Arm();
        Step(c.at);
        EXPECT_EQ(successes, c.inside ? 1 : 0) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(Finger::Current() == nullptr, c.inside);
        Highlighter2D::Close();
        Blackout::DestroySelf();
        // A tap inside has already hidden the finger; only a miss leaves one to hide.
        if (Finger::Current()) Finger::Hide();
        Step();
    }
}

TEST_F(Highlighter2DTest, ATapBeforeTheBlackoutHasFadedInIsIgnored) {
    Highlighter2D::Highlight(uiCamera, card, 0, [this] { ++successes; });
    Step(engine::Vec2(540, 960));
    EXPECT_EQ(successes, 0);
    StepUntil(0.5f);
    Step(engine::Vec2(540, 960));
    EXPECT_EQ(successes, 1);
}

// Success: in the tap's frame the finger is gone and the blackout lets input through; the
// highlighter follows 0.35 s later.
TEST_F(Highlighter2DTest, SuccessHidesTheFingerAtOnceAndClosesShortlyAfter) {
    Arm();
    ASSERT_NE(Finger::Current(), nullptr);
    bool fingerGoneOnSuccess = false, blackoutPassing = false;
    Highlighter2D::THIS()->OnSuccess = [&] {
        fingerGoneOnSuccess = Finger::Current() == nullptr;
        blackoutPassing = !Blackout::Current()->image->raycastTarget();
    };
    // Taken before the tap's frame, so closing falls near tap + 0.37 s, between the two checks.
    const float tap = scene.time.unscaledTime;
    Step(engine::Vec2(540, 960));
    EXPECT_TRUE(fingerGoneOnSuccess);
    EXPECT_TRUE(blackoutPassing);
    StepUntil(tap + 0.3f);
    EXPECT_NE(Highlighter2D::Current(), nullptr);
    StepUntil(tap + 0.5f);
    EXPECT_EQ(Highlighter2D::Current(), nullptr);
    EXPECT_EQ(Blackout::Current(), nullptr);
}

// The top-most graphic under the point, as the event system would press it.
const engine::GameObject* TopHit(engine::Scene& scene, engine::Vec2 at) {
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::Current(scene)->RaycastAll(at, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Let through, the armed step's press lands on the card itself (and can begin its drag); the
// rest of the screen stays blocked, and a step without it blocks the card too.
TEST_F(Highlighter2DTest, AnArmedPressThroughLetsOnlyTheImageTakeThePress) {
    scene.Create("Event System")->AddComponent<engine::EventSystem>();
    const engine::Vec2 onCard{540, 960}, onField{300, 300};
    Highlighter2D* h = Highlighter2D::Highlight(uiCamera, card, 0, nullptr);
    h->PressThrough(true);
    Step();
    const engine::GameObject* dim = &Blackout::Current()->image->gameObject();
    EXPECT_EQ(TopHit(scene, onCard), dim) << "not before the step is armed";
    StepUntil(0.5f);
    EXPECT_EQ(TopHit(scene, onCard), &card->gameObject());
    EXPECT_EQ(TopHit(scene, onField), dim);
    Highlighter2D::Highlight(uiCamera, card, 0, nullptr);
    StepUntil(1.5f);
    ASSERT_TRUE(Highlighter2D::THIS()->canCheck);
    EXPECT_EQ(TopHit(scene, onCard), dim) << "a new highlight blocks the image again";
}

// A new highlight from OnSuccess keeps the highlighter, its mask and the blackout.
TEST_F(Highlighter2DTest, ChainingFromOnSuccessKeepsHighlighterAndBlackout) {
    engine::Image* next = &MakeImage({0, -600}, {200, 100});
    Highlighter2D* first = Arm();
    const engine::RenderTexture* mask = first->renderTexture.get();
    Blackout* blackout = Blackout::Current();
    // Replaces the counting callback from Arm, so the first tap adds nothing to successes.
    first->OnSuccess = [&] { Highlighter2D::Highlight(uiCamera, next, 0, [this] { ++successes; }); };
    Step(engine::Vec2(540, 960));
    // One second outlasts the 0.35 s closing delay, so a close left pending would show here.
    StepUntil(scene.time.unscaledTime + 1);
    ASSERT_EQ(Highlighter2D::Current(), first);
    EXPECT_EQ(first->renderTexture.get(), mask);
    EXPECT_EQ(Blackout::Current(), blackout);
    EXPECT_TRUE(first->canCheck);
    // The second image is centred at y 960 - 600 = 360.
    Step(engine::Vec2(540, 360));
    EXPECT_EQ(successes, 1);
}

}  // namespace
