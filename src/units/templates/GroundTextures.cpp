#include "units/templates/GroundTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace GroundTextures {
namespace {

constexpr int kGrassWidth = 128, kGrassHeight = 256;  // the field is about twice as deep as wide
constexpr int kBands = 10;                            // mown bands across the field's depth
constexpr float kBandShade = 0.06f;                   // how much darker every other band is
constexpr float kPatchShade = 0.07f;                  // the slow variation of patches
constexpr float kSpeckle = 0.05f;                     // per-pixel grain
constexpr int kShadowSize = 32;
constexpr float kShadowAlpha = 0.55f;                 // darkness at the centre

// A pixel's own value in 0..1.
float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth noise over cells of `cell` pixels, tiling with the texture's width.
float Patches(int x, int y, int cell) {
    const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
    const int cx = static_cast<int>(fx), cy = static_cast<int>(fy), columns = kGrassWidth / cell;
    const float tx = fx - cx, ty = fy - cy;
    auto at = [&](int i, int j) { return Hash(i % columns, j); };
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float top = at(cx, cy) + (at(cx + 1, cy) - at(cx, cy)) * sx;
    const float bottom = at(cx, cy + 1) + (at(cx + 1, cy + 1) - at(cx, cy + 1)) * sx;
    return top + (bottom - top) * sy;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

std::unique_ptr<engine::Texture2D> MakeGrass() {
    auto texture = std::make_unique<engine::Texture2D>(kGrassWidth, kGrassHeight);
    engine::Texture2D& t = *texture;
    t.name = "Grass";
    for (int y = 0; y < kGrassHeight; ++y)
        for (int x = 0; x < kGrassWidth; ++x) {
            const bool darkBand = (y * kBands / kGrassHeight) % 2 == 1;
            const float patch = Patches(x, y, 16) - 0.5f;
            float v = 1 - kPatchShade - kSpeckle - (darkBand ? kBandShade : 0) + patch * kPatchShade * 2 + Hash(x + 977, y) * kSpeckle;
            // Dry patches lean yellow, lush ones blue-green: the red and blue move against each other.
            const float hue = (Patches(x + 5, y + 300, 32) - 0.5f) * 0.08f;
            t.SetPixel(x, y, {Byte(v + hue), Byte(v), Byte(v - hue), 255});
        }
    t.Apply();
    return texture;
}

std::unique_ptr<engine::Texture2D> MakeShadow() {
    auto texture = std::make_unique<engine::Texture2D>(kShadowSize, kShadowSize);
    engine::Texture2D& t = *texture;
    t.name = "Shadow";
    const float half = kShadowSize / 2.0f;
    for (int y = 0; y < kShadowSize; ++y)
        for (int x = 0; x < kShadowSize; ++x) {
            const float r = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float edge = std::clamp((1 - r) / 0.45f, 0.0f, 1.0f);  // soft over the outer 45 %
            t.SetPixel(x, y, {0, 0, 0, Byte(kShadowAlpha * edge * edge * (3 - 2 * edge))});
        }
    t.Apply();
    return texture;
}

}  // namespace

const engine::Texture2D& Grass() {
    static const std::unique_ptr<engine::Texture2D> texture = MakeGrass();
    return *texture;
}

const engine::Texture2D& Shadow() {
    static const std::unique_ptr<engine::Texture2D> texture = MakeShadow();
    return *texture;
}

}  // namespace GroundTextures
