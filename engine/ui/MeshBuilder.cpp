/*
 * Turns rectangles and triangles into batch vertices. Begin sets the matrix, alpha and material
 * that the following shapes use; a shape first makes sure a matching draw command is last in the
 * batch, then appends vertices that this command counts.
 */
#include "engine/ui/MeshBuilder.h"

namespace engine {

void MeshBuilder::Begin(const Mat4& localToBatch, float alpha, const Material* material) {
    matrix_ = localToBatch;
    alpha_ = alpha;
    material_ = material;
}

void MeshBuilder::Command(const Texture* texture) {
    auto& commands = batch_.commands;
    // Just the last command is compared, because a command covers one unbroken run of vertices:
    // textures A, B, A give three commands and keep the drawing order.
    if (commands.empty() || commands.back().texture != texture || commands.back().material != material_) {
        QuadBatch::Command c;
        c.texture = texture;
        c.material = material_;
        c.firstVertex = static_cast<std::uint32_t>(batch_.vertices.size());
        commands.push_back(c);
    }
}

void MeshBuilder::Vertex(Vec2 p, Vec2 uv, Color c) {
    c.a *= alpha_;
    batch_.vertices.push_back({Vec3(matrix_ * Vec4(p, 0, 1)), uv, c});
    ++batch_.commands.back().vertexCount;
}

void MeshBuilder::Quad(const Texture* texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
    // An empty or inverted rectangle adds neither a command nor vertices.
    if (max.x <= min.x || max.y <= min.y) return;
    Command(texture);
    Vec2 p[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
    Vec2 uv[4] = {uvMin, {uvMin.x, uvMax.y}, uvMax, {uvMax.x, uvMin.y}};
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(p[i], uv[i], color);
}

void MeshBuilder::Triangle(const Texture* texture, const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color color) {
    Command(texture);
    for (int i = 0; i < 3; ++i) Vertex(points[i], uvs[i], color);
}

}  // namespace engine
