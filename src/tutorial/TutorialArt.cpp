#include "tutorial/TutorialArt.h"

#include <array>
#include <functional>

#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"

namespace Internal::Visuals::Tutorial {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

const Color kOutline{0.16f, 0.12f, 0.12f, 1};
const Color kSkin{0.99f, 0.93f, 0.84f, 1};
const Color kShade{0.90f, 0.80f, 0.70f, 1};
const Color kCuff{0.22f, 0.52f, 0.92f, 1};
constexpr float kLine = 3.5f;  // sprite pixels of the outline

// Every part twice: first grown by the outline in the dark colour, then its own fill, so the
// parts merge into one silhouette with one outline around it.
void DrawHand(engine::Painter& p) {
    struct Part {
        Rect rect;
        float radius;
    };
    const std::array<Part, 5> parts{{
        {{44, 66, 24, 80}, 12},   // index finger, pointing up
        {{64, 44, 22, 42}, 10},   // middle finger, folded
        {{84, 38, 19, 38}, 9},    // ring finger, folded
        {{22, 10, 80, 72}, 22},   // palm
        {{30, 0, 64, 18}, 6},     // cuff
    }};
    const Vec2 thumbFrom{34, 44}, thumbTo{12, 74};
    auto grow = [](Rect r) { return Rect{r.x - kLine, r.y - kLine, r.width + 2 * kLine, r.height + 2 * kLine}; };
    for (const Part& part : parts) p.FillRoundedRect(grow(part.rect), part.radius + kLine, kOutline);
    p.Line(thumbFrom, thumbTo, 18 + 2 * kLine, kOutline);
    p.Line(thumbFrom, thumbTo, 18, kSkin);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) p.FillRoundedRect(parts[i].rect, parts[i].radius, kSkin);
    p.FillRoundedRect(parts.back().rect, parts.back().radius, kCuff);
    // Creases between the folded fingers and a nail on the pointing one.
    p.Line({64, 52}, {64, 80}, 2, kShade);
    p.Line({84, 46}, {84, 74}, 2, kShade);
    p.FillRoundedRect({49, 126, 14, 14}, 6, kShade);
}

const engine::Sprite& Drawn(const char* name, int width, int height, const std::function<void(engine::Painter&)>& draw) {
    engine::SpriteAtlas& atlas = engine::SpriteAtlas::Default();
    if (const engine::Sprite* sprite = atlas.Find(name)) return *sprite;
    return atlas.Add(name, width, height, draw);
}

}  // namespace

const engine::Sprite& TutorialArt::Hand() { return Drawn("tutorial_hand", kHandWidth, kHandHeight, DrawHand); }

const engine::Sprite& TutorialArt::Ring() {
    return Drawn("tutorial_ring", 64, 64, [](engine::Painter& p) { p.StrokeCircle({32, 32}, 30, 5, Color::White()); });
}

}  // namespace Internal::Visuals::Tutorial
