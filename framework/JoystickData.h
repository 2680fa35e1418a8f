#pragma once
// The virtual joystick's shared state: the stick deflection in screen axes (x to the right,
// y up the screen), of length 0 at rest and up to 1 at the rim.
#include "engine/Math.h"
#include "framework/SharedValue.h"

namespace framework {

struct JoystickInput {
    engine::Vec2 joystick{0};
    bool operator==(const JoystickInput&) const = default;
};

using JoystickData = SharedValue<JoystickInput>;

}  // namespace framework
