#pragma once
// Named sprites whose pictures are drawn in code, packed into one texture. The default atlas
// holds the engine's built-in icons ("coin": a gold disc with a rim; "circle", "white" and
// "rounded": plain shapes for panels and dots); a game adds its own icons the same way.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/AtlasPacker.h"

namespace engine {

class Painter;

class SpriteAtlas {
public:
    using Draw = std::function<void(Painter&)>;

    explicit SpriteAtlas(int size = 1024, std::string name = "sprites");

    static SpriteAtlas& Default();

    // Draws a width x height picture into the atlas and registers it under name. Throws
    // std::invalid_argument for a name already taken and std::length_error when the atlas is full.
    const Sprite& Add(std::string name, int width, int height, const Draw& draw, Vec4 border = Vec4(0),
                      float pixelsPerUnit = 100);
    const Sprite* Find(std::string_view name) const;
    // Throws std::out_of_range naming the sprite when there is none of that name.
    const Sprite& Get(std::string_view name) const;
    Texture2D& texture() { return *texture_; }
    const Texture2D& texture() const { return *texture_; }

private:
    std::unique_ptr<Texture2D> texture_;
    AtlasPacker packer_;
    std::deque<Sprite> sprites_;  // stable addresses
    std::unordered_map<std::string, const Sprite*> byName_;
};

}  // namespace engine
