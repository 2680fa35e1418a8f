/*
 * Stores a renderer's materials and property overrides and resolves a shader property through
 * them. Blocks are copied in and out whole, so a caller's block stays independent of the renderer.
 * Slot blocks are made on demand, and slotBlock hides the empty ones, so readers see an override
 * only where one is set.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {
void CheckSlot(int slot) {
    if (slot < 0) throw std::out_of_range("material slot " + std::to_string(slot) + " is negative");
}
}  // namespace

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Touches slot 0 alone; the materials of further slots stay.
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(material));
    else sharedMaterials[0] = std::move(material);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = rendererBlock_; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialSlot) const {
    CheckSlot(materialSlot);
    const MaterialPropertyBlock* b = slotBlock(materialSlot);
    if (b) block = *b;
    else block.Clear();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { rendererBlock_ = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialSlot) {
    CheckSlot(materialSlot);
    auto slot = static_cast<std::size_t>(materialSlot);
    // Every material slot's block at once: the other slots' first overrides then allocate nothing.
    std::size_t slots = std::max(slot + 1, sharedMaterials.size());
    // With 3 materials, a first override of slot 1 makes 3 blocks and one of slot 4 makes 5. The
    // list grows but does not shrink.
    if (slotBlocks_.size() < slots) slotBlocks_.resize(slots);
    slotBlocks_[slot] = block;
}

// Looks into the blocks because those made by a resize, or set to an empty block, hold no
// overrides.
bool Renderer::HasPropertyBlock() const {
    if (!rendererBlock_.isEmpty()) return true;
    for (const MaterialPropertyBlock& b : slotBlocks_)
        if (!b.isEmpty()) return true;
    return false;
}

const MaterialPropertyBlock* Renderer::slotBlock(int materialSlot) const {
    // The sign is tested first, as a negative slot would turn into a huge index in the cast.
    if (materialSlot < 0 || static_cast<std::size_t>(materialSlot) >= slotBlocks_.size()) return nullptr;
    const MaterialPropertyBlock& b = slotBlocks_[static_cast<std::size_t>(materialSlot)];
    return b.isEmpty() ? nullptr : &b;
}

const ShaderProperty* Renderer::ResolveProperty(int materialSlot, std::string_view name) const {
    // A slot block that lacks the name falls through to the renderer block. An entry with a null
    // texture still counts as found and ends the search.
    if (const MaterialPropertyBlock* b = slotBlock(materialSlot))
        if (const ShaderProperty* p = b->Find(name)) return p;
    if (const ShaderProperty* p = rendererBlock_.Find(name)) return p;
    // Overrides may exist for slots that have no material, so both the range and the pointer are
    // checked.
    if (materialSlot >= 0 && materialSlot < materialCount())
        if (const Material* m = sharedMaterials[static_cast<std::size_t>(materialSlot)].get())
            return m->properties.Find(name);
    return nullptr;
}

void Renderer::OnEnable() { RenderWorld::Of(scene()).Add(this); }
void Renderer::OnDisable() { RenderWorld::Of(scene()).Remove(this); }

}  // namespace engine
