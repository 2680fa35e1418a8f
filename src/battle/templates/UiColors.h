#pragma once
// The game's UI palette, shared by the battle's, the shell's and the tutorial's templates.
#include "engine/Math.h"

struct UiColors {
    static constexpr engine::Color kInk{0.96f, 0.97f, 1.0f, 1};  // text on dark panels
    static constexpr engine::Color kGold{1.0f, 0.80f, 0.22f, 1};
    static constexpr engine::Color kGreen{0.27f, 0.72f, 0.36f, 1};
    static constexpr engine::Color kOrange{0.96f, 0.58f, 0.16f, 1};
    static constexpr engine::Color kSlate{0.25f, 0.30f, 0.42f, 1};
};
