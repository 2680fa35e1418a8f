#pragma once
// Triangle meshes with normals and uvs, split into submeshes: material slot i of a renderer
// draws submesh i. The procedural primitives and their sizes: a 10 x 10 plane on XZ
// facing +Y, a unit cube, a sphere of diameter 1, a capsule and a cylinder 2 high and 1 wide
// (along Y), and a unit quad on XY facing -Z (towards a camera that looks along +Z).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class PrimitiveType { Plane, Cube, Sphere, Capsule, Cylinder, Quad };

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;  // a multiple of 3
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty: one submesh of all indices

    // Call after changing the arrays, so the backend uploads them again.
    void MarkChanged() { ++version; }
    unsigned version = 1;

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    Bounds bounds() const;

    // Appends another mesh, moved by `matrix`, as new triangles of submesh `subMesh`.
    // Submeshes must be appended in ascending order.
    void Append(const Mesh& other, const Mat4& matrix, int subMesh);

    static std::shared_ptr<Mesh> Plane(int subdivisions = 10);
    static std::shared_ptr<Mesh> Cube();
    static std::shared_ptr<Mesh> Sphere(int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Capsule(int segments = 24, int ringsPerCap = 8);
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    static std::shared_ptr<Mesh> Quad();
    // One shared mesh per primitive type, made on first use.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    // A new primitive with `segments` around its round sides (the shared ones have 24), for
    // coarser stand-ins of far models; flat primitives are the shared ones.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type, int segments);
};

}  // namespace engine
