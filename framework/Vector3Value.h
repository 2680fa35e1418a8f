#pragma once
// A shared position or direction in world units.
#include "engine/Math.h"
#include "framework/SharedValue.h"

namespace framework {

using Vector3Value = SharedValue<engine::Vec3>;

}  // namespace framework
