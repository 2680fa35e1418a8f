/*
 * Bakes a list of parts into one mesh: each slot's parts are transformed and appended to that
 * slot's submesh, then their vertices' uv is overwritten with shade and leg.
 */
#include "units/templates/UnitModel.h"

namespace UnitModel {

std::shared_ptr<engine::Mesh> Build(std::span<const Part> parts, int slotCount, int segments, bool withFine) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Submeshes must be appended in slot order.
    for (int slot = 0; slot < slotCount; ++slot)
        for (const Part& part : parts) {
            if (part.slot != slot || (part.fine && !withFine)) continue;
            engine::Mat4 m = glm::translate(engine::Mat4(1), part.position) * glm::mat4_cast(engine::QuatFromEuler(part.euler)) *
                             glm::scale(engine::Mat4(1), part.scale);
            // The count before the append marks where the new part starts, so the uv loop leaves
            // earlier parts' values alone.
            const std::size_t first = mesh->vertices.size();
            mesh->Append(segments ? *engine::Mesh::Primitive(part.type, segments) : *engine::Mesh::Primitive(part.type), m, slot);
            for (std::size_t i = first; i < mesh->uv.size(); ++i) mesh->uv[i] = {part.shade, part.leg};
        }
    return mesh;
}

}  // namespace UnitModel
