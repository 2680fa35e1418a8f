/*
 * Tests the on-screen stick at two levels. The static functions Deflection and KeyDeflection are
 * checked as plain arithmetic, without a scene. The fixture then runs a whole stick: each Frame
 * feeds pointer or key events into the scene's input and steps the scene, after which the result
 * is read from the JoystickData shared with the stick. Positions are in pixels with y growing
 * upwards, and a deflection never exceeds length 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/KeyCode.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/VirtualJoystick.h"
#include "tests/engine/Support.h"

using engine::Vec2;
using framework::VirtualJoystick;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << name;
}

class VirtualJoystickTest : public ::testing::Test {
protected:
    VirtualJoystickTest() {
        // The screen size is static and outlives a test, so every fixture sets it anew. The empty
        // frame lets the stick run once before a test feeds it input.
        engine::Screen::width = 500;
        engine::Screen::height = 1000;
        stick = VirtualJoystick::Create(scene, data);
        Frame([](engine::Input&) {});
    }

    template <class Feed>
    void Frame(Feed feed) {
        // Events go in between BeginFrame and Step, so they belong to the frame that the stick
        // then handles.
        scene.input.BeginFrame();
        feed(scene.input);
        scene.Step(testsupport::kDisplayFrame);
    }

    Vec2 value() const { return data->Value().joystick; }

    engine::Scene scene;
    std::shared_ptr<framework::JoystickData> data = std::make_shared<framework::JoystickData>();
    VirtualJoystick* stick = nullptr;
};

}  // namespace

TEST(VirtualJoystickDeflection, FollowsThePointerClampedToTheRing) {
    struct Case {
        const char* name;
        Vec2 pointer;
        Vec2 expected;
    };
    const Vec2 centre{200, 300};
    const float radius = 50;
    // The offset from the centre is divided by the radius, then shortened to length 1 if longer.
    // The last pointer is (300, 400) away, 500 pixels or ten radii, and still gives (0.6, 0.8).
    const Case cases[] = {
        {"at the centre", {200, 300}, {0, 0}},
        {"halfway up", {200, 325}, {0, 0.5f}},
        {"on the rim to the right", {250, 300}, {1, 0}},
        {"on the rim down and left", {200 - 30, 300 - 40}, {-0.6f, -0.8f}},
        {"beyond the ring keeps the direction", {200 + 300, 300 + 400}, {0.6f, 0.8f}},
    };
    for (const Case& c : cases) ExpectNear(VirtualJoystick::Deflection(centre, c.pointer, radius), c.expected, c.name);
}

TEST(VirtualJoystickDeflection, KeysPushFullyAndDiagonalsAreUnitLength) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        Vec2 expected;
    };
    const float d = 0.70710678f;
    const Case cases[] = {
        {"none", {}, {0, 0}},
        {"up arrow", {engine::KeyCode::Up}, {0, 1}},
        {"a", {'a'}, {-1, 0}},
        {"w and d", {'w', 'd'}, {d, d}},
        {"down arrow and s count once", {engine::KeyCode::Down, 's'}, {0, -1}},
        {"left and right cancel", {engine::KeyCode::Left, engine::KeyCode::Right}, {0, 0}},
    };
    for (const Case& c : cases) {
        engine::Input input;
        // Keys are fed to a fresh Input, so none stays down from the case before.
        for (int key : c.keys) input.KeyDown(key);
        ExpectNear(VirtualJoystick::KeyDeflection(input), c.expected, c.name);
    }
}

TEST_F(VirtualJoystickTest, PressPlacesTheRingDragDeflectsReleaseReturnsToRest) {
    const float r = stick->radiusPixels();
    // The later drags are multiples of r, so a wrong radius ends the test here. It is 65 pixels.
    ASSERT_FLOAT_EQ(r, 0.13f * 500);
    const Vec2 press{250, 200};
    Frame([&](engine::Input& in) { in.PointerDown(press); });
    EXPECT_TRUE(stick->held());
    ExpectNear(value(), {0, 0}, "pressed, not moved");
    EXPECT_TRUE(stick->ring->gameObject().activeSelf());

    // The offset counts from the press point, where the ring now sits: 32.5 of 65 pixels is 0.5.
    Frame([&](engine::Input& in) { in.PointerMove(press + Vec2(r * 0.5f, 0)); });
    ExpectNear(value(), {0.5f, 0}, "half to the right");

    Frame([&](engine::Input& in) { in.PointerMove(press + Vec2(0, r * 3)); });
    ExpectNear(value(), {0, 1}, "dragged far up");
    // The drawn knob is clamped like the value: dragged 195 pixels, it stops 65 above the ring's
    // centre.
    EXPECT_NEAR(stick->knob->anchoredPosition().y - stick->ring->anchoredPosition().y, r, 1e-3f) << "knob on the rim";

    Frame([&](engine::Input& in) { in.PointerUp(press + Vec2(0, r * 3)); });
    EXPECT_FALSE(stick->held());
    ExpectNear(value(), {0, 0}, "released");
    EXPECT_FALSE(stick->knob->gameObject().activeSelf());
}

TEST_F(VirtualJoystickTest, PressHighOnTheScreenIsNotTheStick) {
    Frame([](engine::Input& in) { in.PointerDown({250, 800}); });
    // Moving on with the pointer still down must not grab the stick either.
    Frame([](engine::Input& in) { in.PointerMove({400, 900}); });
    EXPECT_FALSE(stick->held());
    ExpectNear(value(), {0, 0}, "upper screen");
}

TEST_F(VirtualJoystickTest, KeysFeedTheSameValueWhileNoPressIsHeld) {
    Frame([](engine::Input& in) { in.KeyDown(engine::KeyCode::Right); });
    ExpectNear(value(), {1, 0}, "right arrow");
    // Without a key down the value falls back to zero instead of keeping the last push.
    Frame([](engine::Input& in) { in.KeyUp(engine::KeyCode::Right); });
    ExpectNear(value(), {0, 0}, "let go");
}
