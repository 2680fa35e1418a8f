/*
 * Packs pictures drawn in code into one texture and hands out sprites that refer to it. Add
 * reserves a rectangle, clears it, lets the callback draw there, spreads colour into the
 * transparent rim, uploads, and then registers the sprite under its name. Find and Get read that
 * register, which points into the sprite deque, so a returned sprite lasts as long as its atlas.
 */
#include "engine/ui/SpriteAtlas.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/ui/BuiltinIcons.h"
#include "engine/ui/Painter.h"

namespace engine {

namespace {

// Transparent white: filtering at a picture's edge then blends towards white, which tinted
// shapes take on, never towards black.
constexpr Color32 kEmpty{255, 255, 255, 0};

// Gives every fully transparent pixel next to a drawn one that pixel's colour, so bilinear
// filtering across an anti-aliased rim does not darken it.
void BleedEdges(Texture2D& tex, const PixelRect& area) {
    std::vector<Color32> source;  // the area as drawn, so bled pixels do not bleed further
    source.reserve(static_cast<std::size_t>(area.width) * area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) source.push_back(tex.GetPixel(area.x + x, area.y + y));
    auto at = [&](int x, int y) { return source[static_cast<std::size_t>(y) * area.width + x]; };
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) {
            // Only fully transparent pixels change, and their alpha stays 0, so the visible shape
            // is the same as drawn.
            if (at(x, y).a != 0) continue;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                // Neighbours outside the area are skipped: source holds this picture alone, and an
                // x of -1 would index the row before.
                if (nx < 0 || ny < 0 || nx >= area.width || ny >= area.height) continue;
                // The first drawn neighbour wins, tried right, left, then along y. A clear pixel
                // beside a red one (255, 0, 0, 128) becomes (255, 0, 0, 0).
                if (Color32 n = at(nx, ny); n.a != 0) {
                    tex.SetPixel(area.x + x, area.y + y, {n.r, n.g, n.b, 0});
                    break;
                }
            }
        }
}

}  // namespace

SpriteAtlas::SpriteAtlas(int size, std::string name) : texture_(std::make_unique<Texture2D>(size, size)), packer_(size, size) {
    texture_->name = std::move(name);
    for (Color32& p : texture_->pixels()) p = kEmpty;
}

SpriteAtlas& SpriteAtlas::Default() {
    // Built on the first call, so the built-in icons are drawn once, when something first asks for
    // them.
    static std::unique_ptr<SpriteAtlas> atlas = [] {
        auto a = std::make_unique<SpriteAtlas>();
        AddBuiltinIcons(*a);
        return a;
    }();
    return *atlas;
}

const Sprite& SpriteAtlas::Add(std::string name, int width, int height, const Draw& draw, Vec4 border, float pixelsPerUnit) {
    // Checked before Place, so a duplicate name uses up no room in the atlas.
    if (byName_.count(name)) throw std::invalid_argument("SpriteAtlas '" + texture_->name + "': a sprite named \"" + name + "\" exists already");
    std::optional<PixelRect> place = packer_.Place(width, height);
    if (!place)
        throw std::length_error("SpriteAtlas '" + texture_->name + "' is full: no room for \"" + name + "\" (" +
                                std::to_string(width) + " x " + std::to_string(height) + ")");
    Painter painter(*texture_, *place);
    painter.Clear(Color(1, 1, 1, 0));
    if (draw) draw(painter);
    BleedEdges(*texture_, *place);
    texture_->Apply();
    Sprite& s = sprites_.emplace_back();
    s.name = name;
    s.texture = texture_.get();
    s.rect = {static_cast<float>(place->x), static_cast<float>(place->y), static_cast<float>(width), static_cast<float>(height)};
    s.border = border;
    s.pixelsPerUnit = pixelsPerUnit;
    // The name is moved last, after the sprite took its copy. The stored pointer stays valid
    // because a deque does not move its elements when it grows at the end.
    byName_.emplace(std::move(name), &s);
    return s;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const Sprite& SpriteAtlas::Get(std::string_view name) const {
    if (const Sprite* s = Find(name)) return *s;
    throw std::out_of_range("SpriteAtlas '" + texture_->name + "': no sprite named \"" + std::string(name) + "\"");
}

}  // namespace engine
