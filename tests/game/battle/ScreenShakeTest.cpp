#include <gtest/gtest.h>

#include "battle/ScreenShake.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "units/Unit.h"

namespace {

class ScreenShakeTest : public ::testing::Test {
protected:
    ScreenShakeTest() {
        engine::GameObject* cameraObject = scene.Create("camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        shake = cameraObject->AddComponent<ScreenShake>();
        base = scene.Create("base")->AddComponent<Unit>();
        base->maxHealth = base->currentHealth = 100;
        shake->target = camera;
        shake->bases = {base};
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(1.0f / 60);
    }
    float Offset() const { return glm::length(camera->drawOffset); }
    // Frames until the view is still again, up to a limit.
    int FramesShaking(int limit) {
        int frames = 0;
        while (frames < limit && Offset() > 0) {
            Step(1);
            ++frames;
        }
        return frames;
    }

    engine::Scene scene;
    engine::Camera* camera;
    ScreenShake* shake;
    Unit* base;
};

// A graze leaves the view still; a hard hit shakes it briefly, a fall longer; only the drawn
// view moves, never the rays a pointer casts.
TEST_F(ScreenShakeTest, HardHitsAndFallsShakeTheDrawnViewOnly) {
    base->currentHealth -= 5;
    Step(2);
    EXPECT_EQ(Offset(), 0);

    const engine::Ray still = camera->ScreenPointToRay({10, 20});
    base->currentHealth -= 20;
    Step(2);
    EXPECT_GT(Offset(), 0);
    const engine::Ray shaken = camera->ScreenPointToRay({10, 20});
    EXPECT_EQ(shaken.origin, still.origin);
    EXPECT_EQ(shaken.direction, still.direction);
    const int hitFrames = FramesShaking(600);
    EXPECT_LE(hitFrames, 60 * shake->hitDuration + 1);

    base->Killed = true;
    Step(1);
    EXPECT_GT(FramesShaking(600), hitFrames);
    base->currentHealth = 100;  // re-armed for the next level: healing never shakes
    base->Killed = false;
    Step(2);
    EXPECT_EQ(Offset(), 0);
}

TEST(ScreenShakeOffset, DiesAwayAndStopsAtTheEnd) {
    EXPECT_GT(glm::length(ScreenShake::OffsetAt(1, 1, 0.02f)), glm::length(ScreenShake::OffsetAt(1, 1, 0.8f)));
    for (float t : {-0.1f, 1.0f, 2.0f}) EXPECT_EQ(ScreenShake::OffsetAt(1, 1, t), engine::Vec2(0)) << t;
    EXPECT_EQ(ScreenShake::OffsetAt(1, 0, 0), engine::Vec2(0));
}

}  // namespace
