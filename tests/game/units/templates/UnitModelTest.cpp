/*
 * Builds one mesh from four hand-made parts, with and without the fine one, and reads each submesh
 * back through its index range to see which shade and leg pairs its vertices carry.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "units/templates/UnitModel.h"

namespace {

using engine::PrimitiveType;
using UnitModel::Part;

// Every vertex carries its own part's shade and leg, whatever order the parts are listed in; a
// slot's parts land in that slot's submesh; the fine parts go when asked.
TEST(UnitModelTest, EveryVertexCarriesItsPartsShadeAndLegInItsSlot) {
    // The slots come in the order 2, 0, 1, 0, so parts merely appended as listed would land in the
    // wrong submeshes; a part that gives no leg is expected to carry 0.
    const std::vector<Part> parts = {
        {PrimitiveType::Cube, {0, 1, 0}, engine::Vec3(1), 2, 1.0f},
        {PrimitiveType::Cube, {0.5f, 0.4f, 0}, engine::Vec3(0.3f), 0, 0.7f, 1},
        {PrimitiveType::Sphere, {0, 2, 0}, engine::Vec3(0.5f), 1, 0.9f},
        {PrimitiveType::Cube, {-0.5f, 0.4f, 0}, engine::Vec3(0.3f), 0, 0.3f, -1, engine::Vec3(0), true},
    };
    for (bool withFine : {true, false}) {
        SCOPED_TRACE(withFine ? "with the fine parts" : "without them");
        auto mesh = UnitModel::Build(parts, 3, 8, withFine);
        ASSERT_EQ(mesh->subMeshCount(), 3);
        // Only slot 0 differs between the passes: its 0.3 part is the fine one, so {0.3, -1} goes
        // and {0.7, 1} stays.
        const std::vector<std::set<std::pair<float, float>>> expected = {
            withFine ? std::set<std::pair<float, float>>{{0.7f, 1}, {0.3f, -1}} : std::set<std::pair<float, float>>{{0.7f, 1}},
            {{0.9f, 0}},
            {{1.0f, 0}}};
        for (int slot = 0; slot < 3; ++slot) {
            const engine::SubMesh sub = mesh->GetSubMesh(slot);
            std::set<std::pair<float, float>> seen;
            for (std::uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount; ++i) {
                const engine::Vec2 uv = mesh->uv[mesh->indices[i]];
                // The set folds repeated vertices but compares floats exactly, so a blended shade
                // would show up as an extra pair.
                seen.insert({uv.x, uv.y});
            }
            EXPECT_EQ(seen, expected[static_cast<std::size_t>(slot)]) << "slot " << slot;
        }
    }
}

}  // namespace
