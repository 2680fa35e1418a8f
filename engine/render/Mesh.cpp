/*
 * Builds indexed triangle geometry on the CPU and merges meshes into one. The procedural shapes
 * push vertices, normals and uvs in step, then index them through shared quad, disc and revolution
 * helpers. Triangles are wound one way throughout: for corners a, b, c the cross product (b - a) x
 * (c - a) points against the surface normal, so new shapes must keep that order or back-face
 * culling hides the wrong side. Shapes asked for by type come from a cache that lasts as long as
 * the process, unless a segment count calls for a new round one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/GraphicsDevice.h"

namespace engine {

Mesh::~Mesh() {
    // The backend may hold data for this mesh, so it is told before the arrays go. With no device
    // set there is nobody to tell, which can happen to cached primitives destroyed at exit.
    if (Graphics::device) Graphics::device->Forget(*this);
}

SubMesh Mesh::GetSubMesh(int index) const {
    // An empty table stands for one submesh of all indices, so index 0 works and index 1 throws.
    // Past the range check below the table has entries.
    if (subMeshes.empty() && index == 0) return {0, static_cast<std::uint32_t>(indices.size())};
    if (index < 0 || index >= subMeshCount())
        throw std::out_of_range("mesh " + name + " has no submesh " + std::to_string(index));
    return subMeshes[static_cast<std::size_t>(index)];
}

// Walks every vertex on each call, including those no triangle uses. An empty mesh gives a zero
// box at the origin.
Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a vertex instead of zero keeps the origin out of the box of a mesh that lies
    // away from it.
    Bounds b{vertices[0], vertices[0]};
    for (const Vec3& v : vertices) {
        b.min = glm::min(b.min, v);
        b.max = glm::max(b.max, v);
    }
    return b;
}

// All of the other mesh's indices land in one submesh; its own submesh split is ignored.
void Mesh::Append(const Mesh& other, const Mat4& matrix, int subMesh) {
    // Turns the implicit single submesh into a real entry first. Without it, appending submesh 1
    // to a mesh of 36 indices would leave those 36 in no range; with it the table becomes {0, 36},
    // {36, n}.
    if (subMeshes.empty() && !indices.empty()) subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
    // A submesh is one contiguous index range, so only the last can grow.
    if (subMesh < static_cast<int>(subMeshes.size()) - 1)
        throw std::invalid_argument("mesh " + name + ": submesh " + std::to_string(subMesh) + " appended out of order");
    auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, (1, 1,
    // 0) becomes (0.5, 1, 0) before normalising, where the matrix itself would give (2, 1, 0).
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(Vec3(matrix * Vec4(other.vertices[i], 1)));
        Vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : Vec3(0, 1, 0);
        // A zero normal stays zero, since normalising it would divide by zero.
        normals.push_back(glm::length(n) > 0 ? glm::normalize(n) : n);
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vec2(0));
    }
    // Skipped submesh numbers become empty ranges, so material slots keep their numbers.
    while (static_cast<int>(subMeshes.size()) <= subMesh)
        subMeshes.push_back({static_cast<std::uint32_t>(indices.size()), 0});
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
    subMeshes.back().indexCount += static_cast<std::uint32_t>(other.indices.size());
    MarkChanged();
}

namespace {

// Corners go around the quad in order; it is split along the diagonal a-c.
void AddQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A lat-long surface of revolution about Y: ring r sits at height y(r) with radius rad(r).
template <class Profile>
void AddRevolution(Mesh& m, int segments, int rings, Profile profile) {
    auto base = static_cast<std::uint32_t>(m.vertices.size());
    // Marks the rings that shrink to a point. The threshold is needed because the sine of a float
    // pi is not exactly zero.
    std::vector<bool> pole(static_cast<std::size_t>(rings) + 1);
    for (int r = 0; r <= rings; ++r) {
        auto [y, radius, normalY, normalR, v] = profile(r);
        pole[static_cast<std::size_t>(r)] = radius < 1e-6f;
        // The last column repeats the first position with u = 1 instead of 0, so the texture does
        // not run backwards across the seam: 24 segments make 25 vertices a ring.
        for (int s = 0; s <= segments; ++s) {
            float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            float cx = std::sin(a), cz = std::cos(a);
            m.vertices.emplace_back(cx * radius, y, cz * radius);
            m.normals.push_back(glm::normalize(Vec3(cx * normalR, normalY, cz * normalR)));
            m.uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), v);
        }
    }
    auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // Ring r + 1 must lie below ring r, or the winding turns inside out.
            std::uint32_t a = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            // At a pole one triangle of the quad has no area: it would only cost the driver.
            if (!pole[static_cast<std::size_t>(r)]) m.indices.insert(m.indices.end(), {a, a + 1, a + stride + 1});
            if (!pole[static_cast<std::size_t>(r) + 1]) m.indices.insert(m.indices.end(), {a, a + stride + 1, a + stride});
        }
}

// Unpacked by position in AddRevolution, so the field order matters. normalY and normalR are the
// normal's parts along the axis and away from it.
struct RingPoint {
    float y, radius, normalY, normalR, v;
};

// The rim gets its own vertices, even where a side wall has some at the same place, because a flat
// normal and a sharp edge need them.
void AddDisc(Mesh& m, int segments, float y, float radius, float normalY) {
    auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.emplace_back(0, y, 0);
    m.normals.emplace_back(0, normalY, 0);
    m.uv.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= segments; ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        m.vertices.emplace_back(std::sin(a) * radius, y, std::cos(a) * radius);
        m.normals.emplace_back(0, normalY, 0);
        m.uv.emplace_back(0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f);
    }
    for (int s = 0; s < segments; ++s) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(s);
        // Angles run the same way for both discs, so the one facing down needs the opposite order.
        if (normalY > 0) m.indices.insert(m.indices.end(), {centre, a + 1, a});
        else m.indices.insert(m.indices.end(), {centre, a, a + 1});
    }
}

std::shared_ptr<Mesh> Named(const char* name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    return m;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Plane(int subdivisions) {
    auto m = Named("Plane");
    // Zero or negative subdivisions give a single quad; the default 10 gives 121 vertices and 200
    // triangles.
    int n = std::max(1, subdivisions);
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(n), v = static_cast<float>(z) / static_cast<float>(n);
            m->vertices.emplace_back(u * 10 - 5, 0, v * 10 - 5);
            m->normals.emplace_back(0, 1, 0);
            m->uv.emplace_back(u, v);
        }
    auto stride = static_cast<std::uint32_t>(n + 1);
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            std::uint32_t a = static_cast<std::uint32_t>(z) * stride + static_cast<std::uint32_t>(x);
            AddQuad(*m, a, a + 1, a + stride + 1, a + stride);
        }
    return m;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto m = Named("Cube");
    // One face per axis direction: normal, and two edge directions spanning it.
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& f : faces) {
        auto base = static_cast<std::uint32_t>(m->vertices.size());
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (Vec2 c : corners) {
            // Corner (0, 0) of the +X face lands at (0.5, -0.5, -0.5). Faces share no vertices, 24
            // in all, so each keeps a flat normal.
            m->vertices.push_back(f[0] * 0.5f + f[1] * (c.x - 0.5f) + f[2] * (c.y - 0.5f));
            m->normals.push_back(f[0]);
            m->uv.push_back(c);
        }
        AddQuad(*m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments, int rings) {
    auto m = Named("Sphere");
    // With one ring both ends would be poles and no triangle would be left.
    rings = std::max(2, rings);
    AddRevolution(*m, std::max(3, segments), rings, [rings](int r) {
        // Runs from the top pole to the bottom one; the unit circle point doubles as the normal.
        float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        float y = std::cos(phi), rad = std::sin(phi);
        return RingPoint{y * 0.5f, rad * 0.5f, y, rad, 1 - static_cast<float>(r) / static_cast<float>(rings)};
    });
    return m;
}

std::shared_ptr<Mesh> Mesh::Capsule(int segments, int ringsPerCap) {
    auto m = Named("Capsule");
    int cap = std::max(1, ringsPerCap);
    // Rings 0..cap: the top half sphere around y = +0.5; cap+1..2cap+1: the bottom one around -0.5.
    int rings = 2 * cap + 1;
    AddRevolution(*m, std::max(3, segments), rings, [cap, rings](int r) {
        bool top = r <= cap;
        // The equator is used twice: with cap = 8, rings 8 and 9 both take k = 8, at y = 0.5 and
        // -0.5, and the band between them is the straight wall.
        int k = top ? r : r - 1;
        float phi = glm::pi<float>() * static_cast<float>(k) / static_cast<float>(2 * cap);
        float y = std::cos(phi), rad = std::sin(phi);
        float centre = top ? 0.5f : -0.5f;
        return RingPoint{centre + y * 0.5f, rad * 0.5f, y, rad, 1 - static_cast<float>(r) / static_cast<float>(rings)};
    });
    return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    auto m = Named("Cylinder");
    // Clamped here because the side and both discs must have equal segments for their rims to
    // meet.
    segments = std::max(3, segments);
    AddRevolution(*m, segments, 1, [](int r) {
        float y = r == 0 ? 1.0f : -1.0f;
        return RingPoint{y, 0.5f, 0, 1, r == 0 ? 1.0f : 0.0f};
    });
    AddDisc(*m, segments, 1, 0.5f, 1);
    AddDisc(*m, segments, -1, 0.5f, -1);
    return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto m = Named("Quad");
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->normals.assign(4, Vec3(0, 0, -1));
    m->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type, int segments) {
    segments = std::max(segments, 3);
    switch (type) {
        // These ratios match the default shapes: 24 segments give 16 rings here and 8 per cap for
        // the capsule, 12 give 8 and 4.
        case PrimitiveType::Sphere: return Sphere(segments, std::max(2, segments * 2 / 3));
        case PrimitiveType::Capsule: return Capsule(segments, std::max(1, segments / 3));
        case PrimitiveType::Cylinder: return Cylinder(segments);
        // Flat shapes ignore the segment count and come from the cache, so a caller must not edit
        // the result as if it were its own.
        default: return Primitive(type);
    }
}

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::shared_ptr<Mesh> cache[6];
    // Indexed by enum value: a new primitive type needs a larger array and its own case.
    auto& slot = cache[static_cast<int>(type)];
    if (!slot) {
        switch (type) {
            case PrimitiveType::Plane: slot = Plane(); break;
            case PrimitiveType::Cube: slot = Cube(); break;
            case PrimitiveType::Sphere: slot = Sphere(); break;
            case PrimitiveType::Capsule: slot = Capsule(); break;
            case PrimitiveType::Cylinder: slot = Cylinder(); break;
            case PrimitiveType::Quad: slot = Quad(); break;
        }
    }
    return slot;
}

}  // namespace engine
