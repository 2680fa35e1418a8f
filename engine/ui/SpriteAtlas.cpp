#include "engine/ui/SpriteAtlas.h"

#include <stdexcept>

#include "engine/ui/BuiltinIcons.h"
#include "engine/ui/Painter.h"

namespace engine {

SpriteAtlas::SpriteAtlas(int size, std::string name) : texture_(std::make_unique<Texture2D>(size, size)), packer_(size, size) {
    texture_->name = std::move(name);
}

SpriteAtlas& SpriteAtlas::Default() {
    static std::unique_ptr<SpriteAtlas> atlas = [] {
        auto a = std::make_unique<SpriteAtlas>();
        AddBuiltinIcons(*a);
        return a;
    }();
    return *atlas;
}

const Sprite& SpriteAtlas::Add(std::string name, int width, int height, const Draw& draw, Vec4 border, float pixelsPerUnit) {
    if (byName_.count(name)) throw std::invalid_argument("SpriteAtlas '" + texture_->name + "': a sprite named \"" + name + "\" exists already");
    std::optional<PixelRect> place = packer_.Place(width, height);
    if (!place)
        throw std::length_error("SpriteAtlas '" + texture_->name + "' is full: no room for \"" + name + "\" (" +
                                std::to_string(width) + " x " + std::to_string(height) + ")");
    Painter painter(*texture_, *place);
    painter.Clear();
    if (draw) draw(painter);
    texture_->Apply();
    Sprite& s = sprites_.emplace_back();
    s.name = name;
    s.texture = texture_.get();
    s.rect = {static_cast<float>(place->x), static_cast<float>(place->y), static_cast<float>(width), static_cast<float>(height)};
    s.border = border;
    s.pixelsPerUnit = pixelsPerUnit;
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
