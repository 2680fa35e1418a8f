#pragma once
// A shared integer (a level index, an amount of money).
#include "framework/SharedValue.h"

namespace framework {

class IntValue : public SharedValue<int> {
public:
    using SharedValue::SharedValue;
    void Add(int amount) { SetValue(Value() + amount); }
};

}  // namespace framework
