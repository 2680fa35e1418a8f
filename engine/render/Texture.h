#pragma once
// A texture: its size, filtering and, for readable textures, its RGBA8 pixels (row 0 at the
// bottom). The backend uploads pixels when `version` changes and keeps the GPU object itself,
// told by the destructor when the texture goes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Trilinear also samples smaller copies of the picture, for text and icons drawn well below
// the size they were made at.
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

protected:
    int width_;
    int height_;
};

// A texture whose pixels live in memory.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height) : Texture(width, height), pixels_(static_cast<std::size_t>(width) * height) {}

    Color32 GetPixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void SetPixel(int x, int y, Color32 c) { pixels_[static_cast<std::size_t>(y) * width_ + x] = c; }
    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    // Marks the pixels changed so the backend uploads them again.
    void Apply() { ++version; }
    unsigned version = 1;

private:
    std::vector<Color32> pixels_;
};

}  // namespace engine
