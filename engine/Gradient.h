#pragma once
// A colour gradient: colour keys and alpha keys at places 0..1, blended linearly between keys.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Gradient {
    struct ColorKey { Color color; float time; };
    struct AlphaKey { float alpha; float time; };
    std::vector<ColorKey> colorKeys;  // in ascending time
    std::vector<AlphaKey> alphaKeys;  // in ascending time; none: opaque

    Color Evaluate(float time) const;
};

}  // namespace engine
