#pragma once
// Base of everything drawn in 3D: material slots and the renderer's property overrides.
// Overrides live in one whole-renderer block and one block per material slot; the backend
// resolves a property as slot block, then renderer block, then material. Get/SetPropertyBlock
// copy whole blocks, so callers read, change one key and write back, and no material is ever
// copied. Enabled renderers on active objects are listed in the scene's RenderWorld.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
public:
    // Which kind of renderer this is, so that drawing needs no type test per renderer.
    enum class Kind { Mesh, Sprite, Particles };
    Kind kind() const { return kind_; }

    std::vector<std::shared_ptr<Material>> sharedMaterials;  // one per material slot
    int sortingLayer = 0;  // transparent renderers draw in ascending (layer, order)
    int sortingOrder = 0;

    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    int materialCount() const { return static_cast<int>(sharedMaterials.size()); }

    // Replace `block` with the renderer's overrides (whole-renderer, or of one slot).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialSlot) const;
    // Replace the renderer's overrides with a copy of `block`; an empty block clears them.
    // Slots need not have a material yet. A negative slot throws std::out_of_range. The first
    // override of a slot makes a block for every material slot, so that a renderer set up once
    // (a team colour) takes its later overrides (a hit flash on other slots) without allocating.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialSlot);
    bool HasPropertyBlock() const;

    // The value the backend draws slot `materialSlot` with: slot, renderer, then material.
    const ShaderProperty* ResolveProperty(int materialSlot, std::string_view name) const;
    const MaterialPropertyBlock& rendererBlock() const { return rendererBlock_; }
    // Null when the slot has no overrides.
    const MaterialPropertyBlock* slotBlock(int materialSlot) const;

protected:
    explicit Renderer(Kind kind) : kind_(kind) {}
    // Subclasses that override these call the base, which keeps the RenderWorld lists.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;
    int worldIndex_ = -1;  // place in the RenderWorld's list, -1 when not listed
    Kind kind_;
    MaterialPropertyBlock rendererBlock_;
    std::vector<MaterialPropertyBlock> slotBlocks_;
};

}  // namespace engine
