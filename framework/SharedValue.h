#pragma once
// A value that several components share through the scene's wiring instead of knowing each
// other: one writes it, any reads it, and every change that alters it raises Changed.
#include <utility>

#include "framework/Event.h"

namespace framework {

template <class T>
class SharedValue {
public:
    SharedValue() = default;
    explicit SharedValue(T initial) : value_(std::move(initial)) {}

    const T& Value() const { return value_; }
    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        Changed.Invoke(value_);
    }

    Event<const T&> Changed;

private:
    T value_{};
};

}  // namespace framework
