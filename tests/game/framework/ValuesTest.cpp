#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/TransformValue.h"
#include "framework/ValueInterpolation.h"
#include "framework/Vector3Value.h"
#include "tests/engine/Support.h"

namespace {

// Only a change is heard: listeners that redraw on Changed must not redraw for a value that
// was set again.
TEST(SharedValue, RaisesChangedOnlyWhenTheValueChanges) {
    framework::Vector3Value value;
    std::vector<engine::Vec3> heard;
    value.Changed.AddListener([&](const engine::Vec3& v) { heard.push_back(v); });
    value.SetValue({0, 0, 0});
    value.SetValue({1, 2, 3});
    value.SetValue({1, 2, 3});
    value.SetValue({0, 0, 0});
    EXPECT_EQ(heard, (std::vector<engine::Vec3>{{1, 2, 3}, {0, 0, 0}}));
}

// A transform shared by reference reads as none once its object is gone, and setting none
// then is no change.
TEST(TransformValue, ReadsAsNoneOnceItsObjectIsGone) {
    engine::Scene scene;
    engine::GameObject* go = scene.Create("Target");
    framework::TransformValue value;
    int changes = 0;
    value.Changed.AddListener([&](engine::Transform*) { ++changes; });
    value.SetValue(&go->transform());
    EXPECT_EQ(value.Value(), &go->transform());
    scene.Destroy(go);
    scene.Step(testsupport::kExactFrame);
    EXPECT_EQ(value.Value(), nullptr);
    value.SetValue(nullptr);
    EXPECT_EQ(changes, 1);
}

// The setter hears the start value at once, then one value a frame on the clock asked for,
// the last one the end value exactly; a duration of 0 gives the end value alone.
TEST(Interpolate, RunsOnItsClockAndEndsOnTheEndValueExactly) {
    const struct {
        const char* what;
        bool useTimeScale;
        float timeScale;
        float duration;
        std::vector<float> heard;
    } cases[] = {
        {"scaled, at half speed", true, 0.5f, 4 * testsupport::kExactFrame, {10, 11.25f, 12.5f, 13.75f, 15, 16.25f, 17.5f, 18.75f, 20}},
        {"real time while paused", false, 0, 2 * testsupport::kExactFrame, {10, 15, 20}},
        {"no duration", true, 1, 0, {20}},
        {"a last frame past the end", false, 1, 1.5f * testsupport::kExactFrame, {10, 10 + 10 / 1.5f, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Scene scene;
        scene.time.timeScale = c.timeScale;
        engine::GameObject* owner = scene.Create("Owner");
        auto* clock = owner->AddComponent<engine::Component>();
        std::vector<float> heard;
        scene.routines.Start(*clock, framework::Interpolate(*clock, 10, 20, c.duration, framework::ClampedLerp,
                                                             [&](float v) { heard.push_back(v); }, c.useTimeScale));
        for (int i = 0; i < 12; ++i) scene.Step(testsupport::kExactFrame);
        ASSERT_EQ(heard.size(), c.heard.size());
        for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], c.heard[i], 1e-4f) << "value " << i;
        EXPECT_EQ(heard.back(), 20);
    }
}

}  // namespace
