#pragma once
// Appends a graphic's triangles to a quad batch: points in the graphic's local space go through
// its matrix into the batch's space, colours get the canvas-group alpha. Consecutive triangles
// with the same texture and material share one draw command.
#include <cstddef>

#include "engine/Math.h"
#include "engine/render/QuadBatch.h"

namespace engine {

class Material;
class Texture;

class MeshBuilder {
public:
    static constexpr std::size_t kCornersPerQuad = 6;  // two triangles

    explicit MeshBuilder(QuadBatch& batch) : batch_(batch) {}

    // The matrix, alpha and material (null: the plain UI shader) of the graphic about to be added.
    void Begin(const Mat4& localToBatch, float alpha, const Material* material = nullptr);

    // An axis-aligned local rectangle; uv corners in texture units (0..1).
    void Quad(const Texture* texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color);
    void Triangle(const Texture* texture, const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color color);

private:
    void Vertex(Vec2 p, Vec2 uv, Color c);
    void Command(const Texture* texture);

    QuadBatch& batch_;
    Mat4 matrix_{1};
    float alpha_ = 1;
    const Material* material_ = nullptr;
};

}  // namespace engine
