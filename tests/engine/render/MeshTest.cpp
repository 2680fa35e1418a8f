/*
 * Checks the built-in mesh shapes and the joining of meshes. The parameterised test holds each
 * shape to the same rules: matching arrays, valid indices, one facing for its triangles, unit
 * normals, texture coordinates from 0 to 1 and the expected bounds. The other test appends
 * transformed cubes and follows how their vertices and index ranges end up in one mesh.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Mesh.h"

using namespace engine;

namespace {
struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    Vec3 min, max;
};
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }
class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};
}  // namespace

TEST_P(Primitives, WellFormedWithTheUsualSizes) {
    const PrimitiveCase& c = GetParam();
    std::shared_ptr<Mesh> m = Mesh::Primitive(c.type);
    ASSERT_FALSE(m->vertices.empty());
    EXPECT_EQ(m->normals.size(), m->vertices.size());
    EXPECT_EQ(m->uv.size(), m->vertices.size());
    ASSERT_EQ(m->indices.size() % 3, 0u);
    // The assert ends the test at the first bad index, as the loops below use the indices
    // unchecked.
    for (std::uint32_t i : m->indices) ASSERT_LT(i, m->vertices.size());
    // Every triangle has area (a pole's would cost the driver and draw nothing) and winds
    // clockwise seen from its front (our world is left-handed): the outside of a closed shape,
    // the top of the plane, -Z of the quad. Culling back faces relies on it.
    for (std::size_t t = 0; t < m->indices.size(); t += 3) {
        const Vec3 a = m->vertices[m->indices[t]], b = m->vertices[m->indices[t + 1]], d = m->vertices[m->indices[t + 2]];
        // The length of this cross product is twice the triangle's area, and its direction shows
        // the winding.
        const Vec3 face = glm::cross(b - a, d - a);
        ASSERT_GT(glm::length(face), 1e-6f) << c.name << " triangle " << t / 3;
        // A closed shape here surrounds the origin, so a triangle's midpoint also points outwards.
        // For the flat shapes that fails: their midpoints lie in the plane itself, so the front is
        // given.
        const Vec3 front = c.type == PrimitiveType::Plane ? Vec3(0, 1, 0)
                           : c.type == PrimitiveType::Quad ? Vec3(0, 0, -1)
                                                           : (a + b + d) / 3.0f;
        ASSERT_LT(glm::dot(face, front), 0) << c.name << " triangle " << t / 3;
    }
    for (const Vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    for (const Vec2& uv : m->uv) {
        ASSERT_GE(uv.x, 0.0f);
        ASSERT_LE(uv.x, 1.0f);
        ASSERT_GE(uv.y, 0.0f);
        ASSERT_LE(uv.y, 1.0f);
    }
    Bounds b = m->bounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.min[k], c.min[k], 1e-4f) << c.name << " axis " << k;
        EXPECT_NEAR(b.max[k], c.max[k], 1e-4f) << c.name << " axis " << k;
    }
    // Normals point away from the centre (no inside-out faces on closed shapes).
    if (c.type != PrimitiveType::Plane && c.type != PrimitiveType::Quad) {
        // The plane and the quad are left out because their normals are at right angles to every
        // vertex, which gives 0 whichever way they face.
        for (std::size_t i = 0; i < m->vertices.size(); ++i)
            ASSERT_GE(glm::dot(m->normals[i], m->vertices[i]), -1e-4f) << c.name << " vertex " << i;
    }
    EXPECT_EQ(m->subMeshCount(), 1);
    EXPECT_EQ(m->GetSubMesh(0).indexCount, m->indices.size());
}

INSTANTIATE_TEST_SUITE_P(
    Mesh, Primitives,
    ::testing::Values(PrimitiveCase{PrimitiveType::Plane, "Plane", {-5, 0, -5}, {5, 0, 5}},
                      PrimitiveCase{PrimitiveType::Cube, "Cube", Vec3(-0.5f), Vec3(0.5f)},
                      PrimitiveCase{PrimitiveType::Sphere, "Sphere", Vec3(-0.5f), Vec3(0.5f)},
                      PrimitiveCase{PrimitiveType::Capsule, "Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      PrimitiveCase{PrimitiveType::Cylinder, "Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                      PrimitiveCase{PrimitiveType::Quad, "Quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mesh, AppendBuildsOneSubmeshPerSlot) {
    Mesh body;
    std::shared_ptr<Mesh> cube = Mesh::Cube();
    // The cube spans -0.5 to 0.5, so the three copies cover y from 0.5 to 1.5, -1 to 1 and 2.5 to
    // 3.5. Hence the bounds -1 and 3.5 below, and x up to 1 from the doubled one.
    body.Append(*cube, glm::translate(Mat4(1), {0, 1, 0}), 0);
    body.Append(*cube, glm::scale(Mat4(1), {2, 2, 2}), 0);
    body.Append(*cube, glm::translate(Mat4(1), {0, 3, 0}), 2);
    ASSERT_EQ(body.subMeshCount(), 3);
    const auto n = static_cast<std::uint32_t>(cube->indices.size());
    EXPECT_EQ(body.GetSubMesh(0).indexCount, 2 * n);
    EXPECT_EQ(body.GetSubMesh(1).indexCount, 0u) << "a skipped slot is an empty submesh";
    EXPECT_EQ(body.GetSubMesh(2).firstIndex, 2 * n);
    EXPECT_EQ(body.GetSubMesh(2).indexCount, n);
    Bounds b = body.bounds();
    EXPECT_NEAR(b.min.y, -1, 1e-5f);
    EXPECT_NEAR(b.max.y, 3.5f, 1e-5f);
    EXPECT_NEAR(b.max.x, 1, 1e-5f);
    // The third cube's indices point at its own vertices.
    for (std::uint32_t i = 2 * n; i < 3 * n; ++i) EXPECT_GE(body.vertices[body.indices[i]].y, 2.5f - 1e-5f);
    // Slot 2 is already in use, so going back to 1 is refused: the index ranges lie one after
    // another in slot order. Appending again to the last slot, as with 0 above, is allowed.
    EXPECT_THROW(body.Append(*cube, Mat4(1), 1), std::invalid_argument);
    EXPECT_THROW(body.GetSubMesh(3), std::out_of_range);
}
