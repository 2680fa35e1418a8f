// The pointer with two fingers down: position and phase always come from the same finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hand/Pointer.h"

namespace {

using engine::Touch;
using Internal::Raycast::Pointer;
using Phase = Touch::Phase;

// One frame of input with the answers expected from Pointer.
struct Case {
    std::string name;
    std::vector<Touch> touches;
    engine::Vec2 position;
    bool wentDown;
    bool held;
};

// The last entry of touches decides alone. When the first finger ends while the second rests, the
// answer is position b and still held; when the second ends, held is false even though the first
// still moves.
TEST(Pointer, TwoFingersAreReadAsTheLatestOneAlone) {
    const engine::Vec2 a{100, 200}, b{700, 900};
    const Case cases[] = {
        {"second finger lands while the first rests", {{1, a, Phase::Stationary}, {2, b, Phase::Began}}, b, true, true},
        {"first finger lifts while the second rests", {{1, a, Phase::Ended}, {2, b, Phase::Stationary}}, b, false, true},
        {"second finger lifts while the first moves", {{1, a, Phase::Moved}, {2, b, Phase::Ended}}, b, false, false},
        {"both fingers rest", {{1, a, Phase::Stationary}, {2, b, Phase::Stationary}}, b, false, true},
    };
    for (const Case& c : cases) {
        engine::Input input;
        input.pointerPosition = {5, 5};  // the mouse is not read while fingers touch
        // The mouse flag is set to the opposite of the expected answer, so reading it by mistake
        // fails in each case.
        input.pointerWentDown = !c.wentDown;
        input.touches = c.touches;
        EXPECT_EQ(Pointer::Position(input), c.position) << c.name;
        EXPECT_EQ(Pointer::WentDown(input), c.wentDown) << c.name;
        EXPECT_EQ(Pointer::Held(input), c.held) << c.name;
    }
}

TEST(Pointer, WithoutTouchesItIsTheMouse) {
    engine::Input input;
    input.PointerDown({30, 40});
    EXPECT_EQ(Pointer::Position(input), engine::Vec2(30, 40));
    EXPECT_TRUE(Pointer::WentDown(input));
    EXPECT_TRUE(Pointer::Held(input));
    // A new frame starts before the release, so the press of the frame before no longer counts as
    // going down.
    input.BeginFrame();
    input.PointerUp({35, 45});
    EXPECT_FALSE(Pointer::WentDown(input));
    EXPECT_FALSE(Pointer::Held(input));
}

}  // namespace
