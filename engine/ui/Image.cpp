/*
 * Turns a sprite and a rectangle into quads or triangles according to the image type. Populate
 * works out the texture range and the fitted rectangle, then draws one quad or passes both on to
 * the sliced and tiled path or to the filled path. The sliced path treats each axis as a list of
 * spans and draws their grid; the filled path cuts the rectangle and derives the uvs from
 * position, so the picture stays still while the fill changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A stretch of one axis: from a to b in local units, showing u0..u1 of the texture.
struct Span {
    // Keeping position and texture range together lets the two axes be cut separately and then
    // combined into cells.
    float a, b, u0, u1;
};

// The three slices of one axis (border, middle, border), borders shrunk to fit.
std::array<Span, 3> Slices(float start, float size, float border0, float border1, float u0, float u1, float ub0, float ub1) {
    float total = border0 + border1;
    if (total > size && total > 0) {
        // Both borders shrink by one factor and keep their full uv range, so they are squashed,
        // not cropped. Borders of 20 and 40 in a size of 30 become 10 and 20, leaving an empty
        // middle.
        float k = size / total;
        border0 *= k;
        border1 *= k;
    }
    return {{{start, start + border0, u0, ub0}, {start + border0, start + size - border1, ub0, ub1}, {start + size - border1, start + size, ub1, u1}}};
}

// Splits a span into tiles of the given length, the last one cut short (with its uv).
void Tile(const Span& s, float tile, std::vector<Span>& out) {
    // A span that cannot be divided is passed on whole, which also keeps the loop below from
    // running with a step of zero.
    if (tile <= 0 || s.b <= s.a) {
        out.push_back(s);
        return;
    }
    // The small margin keeps rounding from adding a sliver at the end. A span from 0 to 25 with
    // tiles of 10 gives 0-10, 10-20 and 20-25, the last showing half the uv range.
    for (float x = s.a; x < s.b - 1e-4f; x += tile) {
        float x1 = std::min(x + tile, s.b);
        out.push_back({x, x1, s.u0, s.u0 + (s.u1 - s.u0) * (x1 - x) / tile});
    }
}

constexpr int kMaxTiles = 10000;  // a tiny tile on a huge rectangle must not flood the batch

// The point where a ray from the centre at angle (radians) leaves the rectangle.
Vec2 EdgePoint(const Rect& r, float angle) {
    Vec2 c = r.center(), d(std::cos(angle), std::sin(angle));
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // The ray leaves through whichever side it meets first. An axis it hardly moves along gets a
    // huge distance, so the other one decides: at angle 0 in a 200 by 100 rectangle the result is
    // 100 right of the centre.
    float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
    float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
}

}  // namespace

// Scales sprite borders and tiles to local units. With a reference of 100, a sprite of 100 pixels
// per unit and a multiplier of 2 give 0.5; without a usable sprite the factor is 1.
float Image::unitsPerPixel() const {
    float reference = 100;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    float ppu = sprite_ ? sprite_->pixelsPerUnit * pixelsPerUnitMultiplier_ : 0;
    return ppu > 0 ? reference / ppu : 1;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    float reference = 100;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    float k = sprite_->pixelsPerUnit > 0 ? reference / sprite_->pixelsPerUnit : 1;
    RectTransform& rt = rectTransform();
    // The anchors are brought together before the size is set. The multiplier plays no part here:
    // 64 by 32 pixels at 50 per unit and a reference of 100 give 128 by 64.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta(Vec2(sprite_->rect.width, sprite_->rect.height) * k);
}

Rect Image::FittedRect(Rect r) const {
    if (!preserveAspect_ || !sprite_ || sprite_->rect.height <= 0 || r.height <= 0) return r;
    if (type_ != Type::Simple && type_ != Type::Filled) return r;
    float spriteRatio = sprite_->rect.width / sprite_->rect.height;
    Vec2 pivot = rectTransform().pivot();
    // The longer side is cut and the spare room is shared out by the pivot: a square sprite in a
    // 200 by 100 rectangle with pivot 0.5 becomes 100 wide and moves 50 to the right.
    if (r.width / r.height > spriteRatio) {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

void Image::Populate(MeshBuilder& mesh) const {
    Picture pic;
    if (sprite_ && sprite_->texture) {
        pic.texture = sprite_->texture;
        pic.texSize = Vec2(pic.texture->width(), pic.texture->height());
        pic.uvMin = sprite_->rect.min() / pic.texSize;
        pic.uvMax = sprite_->rect.max() / pic.texSize;
    }
    Rect r = FittedRect(rectTransform().rect());
    // PopulateSliced reads sprite_ unchecked, so it is reached only with a texture. Tiled goes
    // there even without borders; Sliced without borders falls through to the plain quad.
    bool bordered = pic.texture && (sprite_->border != Vec4(0) || type_ == Type::Tiled);
    switch (type_) {
        case Type::Sliced:
        case Type::Tiled:
            if (bordered) {
                PopulateSliced(mesh, pic, r);
                return;
            }
            break;
        case Type::Filled:
            PopulateFilled(mesh, pic, r);
            return;
        case Type::Simple: break;
    }
    mesh.Quad(pic.texture, r.min(), r.max(), pic.uvMin, pic.uvMax, color());
}

void Image::PopulateSliced(MeshBuilder& mesh, const Picture& pic, const Rect& r) const {
    float k = unitsPerPixel();
    const Vec4& b = sprite_->border;  // left, bottom, right, top (pixels)
    Vec2 ub0 = (sprite_->rect.min() + Vec2(b.x, b.y)) / pic.texSize;
    Vec2 ub1 = (sprite_->rect.max() - Vec2(b.z, b.w)) / pic.texSize;
    const std::array<Span, 3> sx = Slices(r.x, r.width, b.x * k, b.z * k, pic.uvMin.x, pic.uvMax.x, ub0.x, ub1.x);
    const std::array<Span, 3> sy = Slices(r.y, r.height, b.y * k, b.w * k, pic.uvMin.y, pic.uvMax.y, ub0.y, ub1.y);
    // Canvases rebuild every frame on the one main loop: the spans reuse their storage.
    static std::vector<Span> xs, ys;
    xs.assign(sx.begin(), sx.end());
    ys.assign(sy.begin(), sy.end());
    if (type_ == Type::Tiled) {
        // The middle (and the edges along it) repeat at the sprite's size.
        float tileW = (sprite_->rect.width - b.x - b.z) * k, tileH = (sprite_->rect.height - b.y - b.w) * k;
        float midW = xs[1].b - xs[1].a, midH = ys[1].b - ys[1].a;
        if (tileW > 0 && tileH > 0) {
            float tiles = std::ceil(midW / tileW) * std::ceil(midH / tileH);
            if (tiles > kMaxTiles) {
                // Both sides grow by the square root of the excess, so the count falls to about
                // the limit: 40000 tiles double each side and leave a quarter. Each tile still
                // shows the whole middle, stretched.
                float grow = std::sqrt(tiles / kMaxTiles);
                tileW *= grow;
                tileH *= grow;
            }
        }
        // Only the first border is kept, then the tiles and the last border follow in order,
        // because the test for the middle below goes by index.
        xs.resize(1);
        ys.resize(1);
        Tile(sx[1], tileW, xs);
        Tile(sy[1], tileH, ys);
        xs.push_back(sx[2]);
        ys.push_back(sy[2]);
    }
    // Every cell but the outer ring belongs to the middle.
    for (std::size_t j = 0; j < ys.size(); ++j)
        for (std::size_t i = 0; i < xs.size(); ++i) {
            bool middle = i > 0 && i + 1 < xs.size() && j > 0 && j + 1 < ys.size();
            if (middle && !fillCenter_) continue;
            mesh.Quad(pic.texture, {xs[i].a, ys[j].a}, {xs[i].b, ys[j].b}, {xs[i].u0, ys[j].u0}, {xs[i].u1, ys[j].u1}, color());
        }
}

void Image::PopulateFilled(MeshBuilder& mesh, const Picture& pic, const Rect& r) const {
    float amount = std::clamp(fillAmount_, 0.0f, 1.0f);
    if (amount <= 0) return;
    // Maps a point of the rectangle to its place in the sprite; the tiny minimum avoids dividing
    // by zero when a side is empty.
    auto uvAt = [&](Vec2 p) {
        Vec2 t((p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f));
        return pic.uvMin + (pic.uvMax - pic.uvMin) * t;
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vec2 min = r.min(), max = r.max();
        int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        float size = (axis == 0 ? r.width : r.height) * amount;
        // Origin 1 fills from the right or top, any other value from the left or bottom. A width
        // of 200 at 0.25 from the right keeps the last 50 units and the last quarter of the
        // picture.
        if (fillOrigin_ == 1) min[axis] = max[axis] - size;
        else max[axis] = min[axis] + size;
        mesh.Quad(pic.texture, min, max, uvAt(min), uvAt(max), color());
        return;
    }

    // Radial: a fan from the centre through the swept corners to the edge at the end angle.
    constexpr float pi = std::numbers::pi_v<float>;
    const float startAngles[4] = {-pi / 2, 0, pi / 2, pi};  // bottom, right, top, left
    float start = startAngles[std::clamp(fillOrigin_, 0, 3)];
    float dir = fillClockwise_ ? -1.0f : 1.0f;
    float sweep = amount * 2 * pi;
    struct Stop {
        float along;
        Vec2 p;
    };
    std::vector<Stop> stops{{0, EdgePoint(r, start)}};
    const Vec2 c = r.center();
    for (Vec2 k : {r.min(), Vec2(r.x, r.y + r.height), r.max(), Vec2(r.x + r.width, r.y)}) {
        // The corner's angle is measured from the start in the fill direction; adding 4 pi keeps
        // the value positive, so fmod yields 0 up to 2 pi. Going clockwise from the bottom of a
        // square, the lower-left corner lies at pi / 4.
        float along = std::fmod((std::atan2(k.y - c.y, k.x - c.x) - start) * dir + 4 * pi, 2 * pi);
        if (along > 0 && along < sweep) stops.push_back({along, k});
    }
    stops.push_back({sweep, EdgePoint(r, start + dir * sweep)});
    // Corners were added in a fixed order, but the fan needs them along the sweep. Half a square
    // from the bottom gives two edge points and two corners, so three triangles.
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.along < b.along; });
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        Vec2 p[3] = {c, stops[i].p, stops[i + 1].p};
        Vec2 uv[3] = {uvAt(p[0]), uvAt(p[1]), uvAt(p[2])};
        mesh.Triangle(pic.texture, p, uv, color());
    }
}

}  // namespace engine
