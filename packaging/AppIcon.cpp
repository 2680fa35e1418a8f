/*
 * Builds one large picture, then shrinks it to the size asked for. Master fills nested rounded
 * rectangles from back to front and lays two atlas sprites on them through Paste, which blends
 * bilinear samples over the pixels already there. Draw keeps that master for later calls and
 * averages blocks of it. Textures hold straight alpha, while sampling and averaging work on colour
 * multiplied by alpha, so Paste and Draw divide the alpha out before writing.
 */
#include "AppIcon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"
#include "hand/templates/UnitIcons.h"

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Texture2D;

namespace AppIcon {
namespace {

const Color kRim{0.13f, 0.17f, 0.22f};
const Color kField{0.36f, 0.62f, 0.33f};
const Color kEnemyCard{0.80f, 0.27f, 0.22f};
const Color kPlayerCard{0.22f, 0.47f, 0.85f};
const Color kCardFace{0.98f, 0.95f, 0.86f};

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color32 ToColor32(Color c) {
    // The clamp keeps the cast from wrapping round; 0.5 becomes 127.5 and rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Bilinear sample of a sprite's pixels at (u, v) from 0 to 1, premultiplied by alpha.
Color Sample(const engine::Sprite& sprite, const Texture2D& texture, float u, float v) {
    // Pixel centres lie half a pixel in, hence the 0.5: across a sprite 64 wide at x 0, u = 0.5
    // gives 31.5, an equal mix of pixels 31 and 32.
    const float x = sprite.rect.x + u * sprite.rect.width - 0.5f, y = sprite.rect.y + v * sprite.rect.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) {
        // Held inside the sprite's own rectangle, or its edges would pick up the neighbouring
        // sprites of the atlas.
        px = std::clamp(px, static_cast<int>(sprite.rect.x), static_cast<int>(sprite.rect.x + sprite.rect.width) - 1);
        py = std::clamp(py, static_cast<int>(sprite.rect.y), static_cast<int>(sprite.rect.y + sprite.rect.height) - 1);
        Color c = ToColor(texture.GetPixel(px, py));
        return Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    };
    Color bottom = Color::Lerp(at(x0, y0), at(x0 + 1, y0), fx);
    Color top = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
    return Color::Lerp(bottom, top, fy);
}

// Lays a sprite of the atlas over `area` of the picture, scaled to fit it.
void Paste(Texture2D& picture, const engine::SpriteAtlas& atlas, const char* name, Rect area) {
    const engine::Sprite& sprite = atlas.Get(name);
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const float u = (static_cast<float>(x) + 0.5f - area.x) / area.width;
            const float v = (static_cast<float>(y) + 0.5f - area.y) / area.height;
            const Color src = Sample(sprite, atlas.texture(), u, v);
            const Color dst = ToColor(picture.GetPixel(x, y));
            // Source-over blending: 0.5 over 0.5 gives 0.75. A fully clear result is skipped, as
            // mix divides by this alpha.
            const float a = src.a + dst.a * (1 - src.a);
            if (a <= 0) continue;
            // s already carries its alpha, d does not, so only d is multiplied here.
            auto mix = [&](float s, float d) { return (s + d * dst.a * (1 - src.a)) / a; };
            picture.SetPixel(x, y, ToColor32({mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a}));
        }
}

std::unique_ptr<Texture2D> Master() {
    // Needed only while the master is drawn: Paste copies the pixels out.
    engine::SpriteAtlas atlas(512, "app icon");
    Internal::OptionCard::AddUnitIcons(atlas);
    auto picture = std::make_unique<Texture2D>(kMasterSize, kMasterSize);
    engine::Painter p(*picture);
    p.Clear();
    // Each shape is inset in the one before it, so the rim shows as a border: 10 pixels round the
    // field, 6 round each card.
    p.FillRoundedRect(Rect{4, 4, 248, 248}, 52, kRim);
    p.FillRoundedRect(Rect{14, 14, 228, 228}, 44, kField);
    // The enemy's card peeks out behind the player's.
    p.FillRoundedRect(Rect{104, 62, 118, 164}, 18, kRim);
    p.FillRoundedRect(Rect{110, 68, 106, 152}, 14, kEnemyCard);
    p.FillRoundedRect(Rect{40, 30, 132, 184}, 20, kRim);
    p.FillRoundedRect(Rect{46, 36, 120, 172}, 16, kPlayerCard);
    p.FillRoundedRect(Rect{56, 46, 100, 152}, 10, kCardFace);
    Paste(*picture, atlas, "icon_basic", Rect{46, 60, 120, 120});
    Paste(*picture, engine::SpriteAtlas::Default(), "coin", Rect{170, 24, 64, 64});
    return picture;
}

}  // namespace

std::unique_ptr<Texture2D> Draw(int size) {
    // Above kMasterSize some pixels would cover no master pixel, and the mean below would divide
    // by zero.
    if (size < 1 || size > kMasterSize) throw std::invalid_argument("icon size " + std::to_string(size) + " is not from 1 to 256");
    static const std::unique_ptr<Texture2D> master = Master();
    auto icon = std::make_unique<Texture2D>(size, size);
    // Each pixel is the premultiplied mean of the master's pixels it covers.
    const float scale = static_cast<float>(kMasterSize) / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Block edges are cut to whole pixels: at size 48 the scale is 5.33, so column 0 takes
            // master columns 0 to 4 and column 1 takes 5 to 9.
            const int x0 = static_cast<int>(static_cast<float>(x) * scale), x1 = static_cast<int>(static_cast<float>(x + 1) * scale);
            const int y0 = static_cast<int>(static_cast<float>(y) * scale), y1 = static_cast<int>(static_cast<float>(y + 1) * scale);
            Color sum = Color::Clear();
            for (int my = y0; my < y1; ++my)
                for (int mx = x0; mx < x1; ++mx) {
                    Color c = ToColor(master->GetPixel(mx, my));
                    sum = sum + Color(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
                }
            const float n = static_cast<float>((x1 - x0) * (y1 - y0));
            const float a = sum.a / n;
            // Dividing by sum.a rather than n undoes the premultiplication: two opaque red pixels
            // and two clear ones give full red at alpha 0.5, not a darkened red.
            icon->SetPixel(x, y, a > 0 ? ToColor32({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a}) : Color32{0, 0, 0, 0});
        }
    return icon;
}

}  // namespace AppIcon
