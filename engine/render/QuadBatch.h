#pragma once
// Textured, coloured triangles drawn after the 3D scene: UI canvases and world-space texts and
// icons fill batches, the backend draws every batch submitted this frame. Screen-space batches
// are in pixels (origin bottom-left, z ignored); world-space batches go through their camera.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Camera;
class Material;
class Texture;

struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct QuadBatch {
    enum class Space { Screen, World };
    struct Command {
        const Texture* texture = nullptr;  // null: plain colour
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;     // a multiple of 3
        Rect clip{0, 0, 0, 0};             // screen pixels; zero size: no clipping
        // Null: the built-in "UI" shader. Otherwise the material's shader and properties draw
        // these triangles, with `texture` as its "_MainTex" unless the material sets one.
        const Material* material = nullptr;
    };

    Space space = Space::Screen;
    const Camera* camera = nullptr;  // world space: required; screen space: ignored
    int sortingLayer = 0;            // batches draw in ascending (layer, order)
    int sortingOrder = 0;
    std::vector<QuadVertex> vertices;
    std::vector<Command> commands;

    void Clear() { vertices.clear(); commands.clear(); }
};

// The batches of the current frame, in submission order; the backend sorts and draws them and
// clears the list at the end of the frame. Batches must stay alive until then.
class QuadQueue {
public:
    static void Submit(const QuadBatch* batch) { batches().push_back(batch); }
    static std::vector<const QuadBatch*>& batches() {
        static std::vector<const QuadBatch*> list;
        return list;
    }
    static void Clear() { batches().clear(); }
};

}  // namespace engine
