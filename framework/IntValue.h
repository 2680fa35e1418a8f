#pragma once
// A shared integer (a level index, an amount of money). Add stops at the ends of the int range
// instead of wrapping round.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/SharedValue.h"

namespace framework {

class IntValue : public SharedValue<int> {
public:
    using SharedValue::SharedValue;
    void Add(int amount) {
        const std::int64_t sum = std::int64_t{Value()} + amount;
        SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
};

}  // namespace framework
