#pragma once
// Draws shapes into an area of a Texture2D, for pictures the project makes in code (icons,
// panels). Coordinates are pixels from the area's lower-left corner; drawing is clipped to the
// area. Edges are anti-aliased over one pixel and colours blend over what is there.
#include <span>

#include "engine/Math.h"

namespace engine {

class Texture2D;

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Painter {
public:
    Painter(Texture2D& texture, PixelRect area);
    explicit Painter(Texture2D& texture);

    int width() const { return area_.width; }
    int height() const { return area_.height; }

    void Clear(Color color = Color::Clear());
    void FillCircle(Vec2 centre, float radius, Color color);
    // A ring whose outer edge is at radius.
    void StrokeCircle(Vec2 centre, float radius, float thickness, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);
    void StrokeRoundedRect(Rect rect, float radius, float thickness, Color color);
    // A stroke with round ends.
    void Line(Vec2 a, Vec2 b, float thickness, Color color);
    // Any simple polygon (even-odd rule).
    void FillPolygon(std::span<const Vec2> points, Color color);

private:
    // Blends color into every pixel of the box with the coverage the function gives (0..1).
    template <class Coverage>
    void Shade(Vec2 min, Vec2 max, Color color, Coverage coverage);
    void Blend(int x, int y, Color color, float coverage);

    Texture2D& texture_;
    PixelRect area_;
};

}  // namespace engine
