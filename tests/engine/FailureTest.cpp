/*
 * Checks that an exception thrown from a component's Update, a routine or a tween's setter is
 * caught by the scene, logged as an error and kept from the rest of the frame. LogCapture is
 * declared before the scene in each test and collects the error lines for the checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {

struct Thrower : Component {
    void Update() override { throw std::runtime_error("bad data"); }
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

struct Owner : Component {};

// The first step runs inside Start and the throw comes on the next frame. Only a reference to
// steps is kept, so the caller's int must outlive the routine.
Routine FailAfterOneFrame(int& steps) {
    ++steps;
    co_await NextFrame{};
    ++steps;
    throw std::runtime_error("routine broke");
}


}  // namespace

TEST(Failure, AThrowingComponentEndsOnlyItsOwnCallAndTheFrameGoesOn) {
    testsupport::LogCapture log;
    Scene scene;
    scene.Create("broken")->AddComponent<Thrower>();
    auto* counter = scene.Create("fine")->AddComponent<Counter>();
    int rendered = 0;
    scene.onRender = [&] { ++rendered; };
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_EQ(rendered, 2);
    // One error per frame: the thrower stays in the scene and is called again in the second Step.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "Update of broken failed: bad data");
}

TEST(Failure, AThrowingRoutineEndsAloneWithOneLine) {
    testsupport::LogCapture log;
    Scene scene;
    auto* owner = scene.Create("waves")->AddComponent<Owner>();
    int steps = 0;
    RoutineHandle h = scene.routines.Start(*owner, FailAfterOneFrame(steps));
    EXPECT_TRUE(scene.routines.IsRunning(h));
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(scene.routines.IsRunning(h));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "routine of waves failed: routine broke");
}

TEST(Failure, AThrowingTweenCallbackKillsThatTweenOnly) {
    testsupport::LogCapture log;
    Scene scene;
    float other = 0;
    bool completed = false;
    Tween bad = scene.tweens.Float(0, 1, 1, [](float) { throw std::runtime_error("setter broke"); });
    bad.OnComplete([&] { completed = true; });
    scene.tweens.Float(0, 1, 0.5f, [&](float v) { other = v; });
    scene.Step(0.25f);
    EXPECT_FALSE(bad.IsActive());
    // At 0.55 s in total the 0.5 s tween is over, and the failed one adds no second error.
    scene.Step(0.3f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(log.errors.size(), 1u);
}
