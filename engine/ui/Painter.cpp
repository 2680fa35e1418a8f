/*
 * Rasterises shapes pixel by pixel: a shape supplies a function that gives the coverage at a
 * point, Shade calls it for the pixels around the shape's bounding box, and Blend mixes the colour
 * into the texture by that coverage. Circles, rounded boxes and lines get their coverage from a
 * signed distance to the edge, polygons from counted samples. Clear bypasses this path and writes
 * the pixels directly.
 */
#include "engine/ui/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Half on the edge itself, full from half a pixel inside, nothing from half a pixel outside; a
// distance of -0.25 gives 0.75.
float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

// Distance from p to a rounded box; negative inside.
float RoundedBoxDistance(Vec2 p, const Rect& r, float radius) {
    // A 40 by 20 box takes a radius of at most 10; a larger one would make the inner box below
    // negative in size.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    Vec2 half(r.width * 0.5f, r.height * 0.5f);
    Vec2 q = glm::abs(p - r.center()) - (half - Vec2(radius));
    // At most one of the first two terms is non-zero: the length for points outside the inner box,
    // the negative minimum for points within it.
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

Painter::Painter(Texture2D& texture, PixelRect area) : texture_(texture), area_(area) {}
Painter::Painter(Texture2D& texture) : Painter(texture, {0, 0, texture.width(), texture.height()}) {}

void Painter::Blend(int x, int y, Color c, float coverage) {
    float a = c.a * coverage;
    if (a <= 0) return;
    int tx = area_.x + x, ty = area_.y + y;
    Color32 d = texture_.GetPixel(tx, ty);
    float da = d.a / 255.0f;
    // Colours are stored without their alpha multiplied in, so the mix is divided by the resulting
    // alpha. Half-transparent white over opaque black gives alpha 1 and channels of 0.5, stored as
    // 128. The early return above keeps a zero source alpha from reaching this division.
    float outA = a + da * (1 - a);
    auto channel = [&](float s, std::uint8_t dst) { return (s * a + dst / 255.0f * da * (1 - a)) / outA; };
    texture_.SetPixel(tx, ty, {Byte(channel(c.r, d.r)), Byte(channel(c.g, d.g)), Byte(channel(c.b, d.b)), Byte(outA)});
}

template <class CoverageAt>
void Painter::Shade(Vec2 min, Vec2 max, Color color, CoverageAt coverage) {
    // The box grows by a pixel so the soft edge is not cut off, then is clipped to the area; x1
    // and y1 are exclusive. Coverage is taken at pixel centres, hence the 0.5.
    int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
    int x1 = std::min(area_.width, static_cast<int>(std::ceil(max.x)) + 1);
    int y1 = std::min(area_.height, static_cast<int>(std::ceil(max.y)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Blend(x, y, color, coverage(Vec2(x + 0.5f, y + 0.5f)));
}

// Replaces alpha as well, so a transparent colour erases; through Blend it would change nothing.
void Painter::Clear(Color color) {
    Color32 c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    for (int y = 0; y < area_.height; ++y)
        for (int x = 0; x < area_.width; ++x) texture_.SetPixel(area_.x + x, area_.y + y, c);
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    Shade(centre - Vec2(radius), centre + Vec2(radius), color,
          [&](Vec2 p) { return Coverage(glm::distance(p, centre) - radius); });
}

void Painter::StrokeCircle(Vec2 centre, float radius, float thickness, Color color) {
    // The stroke lies inside the radius: radius 10 and thickness 4 put the middle at 8 and cover
    // distances from 6 to 10.
    float mid = radius - thickness * 0.5f;
    Shade(centre - Vec2(radius), centre + Vec2(radius), color,
          [&](Vec2 p) { return Coverage(std::abs(glm::distance(p, centre) - mid) - thickness * 0.5f); });
}

void Painter::FillRoundedRect(Rect r, float radius, Color color) {
    Shade(r.min(), r.max(), color, [&](Vec2 p) { return Coverage(RoundedBoxDistance(p, r, radius)); });
}

void Painter::StrokeRoundedRect(Rect r, float radius, float thickness, Color color) {
    Shade(r.min(), r.max(), color, [&](Vec2 p) {
        float d = RoundedBoxDistance(p, r, radius);
        // Distances are negative inside, so the band runs from -thickness to 0 and the stroke
        // stays within the rectangle.
        return Coverage(std::abs(d + thickness * 0.5f) - thickness * 0.5f);
    });
}

void Painter::Line(Vec2 a, Vec2 b, float thickness, Color color) {
    float h = thickness * 0.5f;
    Vec2 ba = b - a;
    float len2 = glm::dot(ba, ba);
    Shade(glm::min(a, b) - Vec2(h), glm::max(a, b) + Vec2(h), color, [&](Vec2 p) {
        Vec2 pa = p - a;
        // Clamping to the segment makes the round ends. A line of zero length keeps t at 0, which
        // avoids dividing by zero and draws a dot.
        float t = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
        return Coverage(glm::length(pa - ba * t) - h);
    });
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    Vec2 min = points[0], max = points[0];
    for (Vec2 p : points) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    auto inside = [&](Vec2 q) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vec2 a = points[i], b = points[j];
            // Counts the edges to the right of q. Comparing with > on both ends counts a shared
            // corner once and skips horizontal edges, so the division never meets a zero height.
            if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    // Four by four samples per pixel smooth the edges.
    Shade(min, max, color, [&](Vec2 p) {
        // The samples sit at -0.375, -0.125, 0.125 and 0.375 from the pixel centre on both axes; 8
        // hits of 16 give a coverage of 0.5.
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
            for (int sx = 0; sx < 4; ++sx) hits += inside(p + Vec2((sx - 1.5f) * 0.25f, (sy - 1.5f) * 0.25f)) ? 1 : 0;
        return hits / 16.0f;
    });
}

}  // namespace engine
