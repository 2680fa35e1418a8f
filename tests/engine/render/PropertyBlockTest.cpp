/*
 * Pins down how per-renderer property overrides are stored and looked up. A caller fills a
 * MaterialPropertyBlock and hands it to a renderer, either for one material slot or for the whole
 * renderer; GetPropertyBlock reads back one such level, while ResolveProperty searches slot,
 * renderer and material in turn. The tests rely on the renderer keeping its own copy, so a single
 * scratch block can serve many writes. The last test covers PropertySet by itself, without a
 * renderer or scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// What the game's helpers do for one key: read the renderer's overrides into the caller's
// block, set the key, write the block back.
void WriteColor(Renderer& r, MaterialPropertyBlock& mpb, const char* key, Color c, int slot) {
    // The read has to come first: SetPropertyBlock replaces the slot's whole block, so writing a
    // block with just this key would lose the others.
    r.GetPropertyBlock(mpb, slot);
    mpb.SetColor(key, c);
    r.SetPropertyBlock(mpb, slot);
}
void WriteFloat(Renderer& r, MaterialPropertyBlock& mpb, const char* key, float v) {
    r.GetPropertyBlock(mpb, 0);
    mpb.SetFloat(key, v);
    r.SetPropertyBlock(mpb, 0);
}

// The renderers point at one shared material, so a write that leaked into it would show up on the
// other units.
struct PropertyBlocks : ::testing::Test {
    Scene scene;
    std::shared_ptr<Material> shared = Material::Make("Lit", Color::White());

    MeshRenderer* MakeRenderer(int slots) {
        auto* r = scene.Create("unit")->AddComponent<MeshRenderer>();
        r->mesh = Mesh::Primitive(PrimitiveType::Cube);
        for (int i = 0; i < slots; ++i) r->sharedMaterials.push_back(shared);
        return r;
    }
};

}  // namespace

TEST_F(PropertyBlocks, EarlierWritesSurviveTheNextReadModifyWrite) {
    MeshRenderer* r = MakeRenderer(1);
    MaterialPropertyBlock mpb;
    WriteColor(*r, mpb, "_BaseColor", Color{0, 0, 1}, 0);
    WriteFloat(*r, mpb, "_Fill", 0.25f);
    mpb.Clear();  // the block is scratch: the renderer keeps its own copy
    r->GetPropertyBlock(mpb, 0);
    EXPECT_EQ(mpb.GetColor("_BaseColor"), (Color{0, 0, 1}));
    EXPECT_FLOAT_EQ(mpb.GetFloat("_Fill"), 0.25f);
    WriteColor(*r, mpb, "_BaseColor", Color{1, 0, 0}, 0);
    r->GetPropertyBlock(mpb, 0);
    EXPECT_EQ(mpb.GetColor("_BaseColor"), (Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(mpb.GetFloat("_Fill"), 0.25f);
    // Both keys have been written, _BaseColor twice, and the block still holds 2 entries.
    EXPECT_EQ(mpb.properties().size(), 2u) << "a key written twice is one entry";
}

TEST_F(PropertyBlocks, SlotWritesLeaveOtherSlotsAndTheRendererBlockAlone) {
    MeshRenderer* r = MakeRenderer(3);
    MaterialPropertyBlock mpb;
    WriteColor(*r, mpb, "_BaseColor", Color{0, 1, 0}, 0);
    // The scratch block still holds slot 0's green at this point; without Clear it would be
    // written to the whole renderer along with _Tint.
    mpb.Clear();
    mpb.SetColor("_Tint", Color{0.5f, 0.5f, 0.5f});
    r->SetPropertyBlock(mpb);  // whole-renderer
    WriteColor(*r, mpb, "_BaseColor", Color{1, 0, 0}, 2);

    MaterialPropertyBlock read;
    r->GetPropertyBlock(read, 0);
    EXPECT_EQ(read.GetColor("_BaseColor"), (Color{0, 1, 0}));
    // The same block still carries slot 0's colour from the read above, so this also shows that
    // reading an unwritten slot empties it.
    r->GetPropertyBlock(read, 1);
    EXPECT_TRUE(read.isEmpty()) << "slot 1 was never written";
    // Writing slot 2 makes the storage reach past slot 1, yet slotBlock reports an empty block as
    // null.
    EXPECT_EQ(r->slotBlock(1), nullptr) << "room made for it is no override";
    r->GetPropertyBlock(read, 2);
    EXPECT_EQ(read.GetColor("_BaseColor"), (Color{1, 0, 0}));
    EXPECT_FALSE(read.Has("_Tint")) << "a slot read returns only that slot's overrides";
    r->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(read.Has("_BaseColor"));
}

TEST_F(PropertyBlocks, SharedBlockAcrossRenderersNeverCopiesAMaterial) {
    std::vector<MeshRenderer*> units;
    for (int i = 0; i < 20; ++i) units.push_back(MakeRenderer(2));
    const auto madeBefore = Material::createdCount();
    MaterialPropertyBlock mpb;
    // One scratch block passes through 20 renderers, and the read in WriteColor replaces what the
    // previous unit left in it. Unit 7, for instance, gets red 0.35 in slot 1, while its slot 0
    // goes on showing the material's 1.0.
    for (int i = 0; i < 20; ++i) WriteColor(*units[i], mpb, "_BaseColor", Color{i / 20.0f, 0, 0}, i % 2);
    EXPECT_EQ(Material::createdCount(), madeBefore);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(units[i]->sharedMaterials[0], shared) << "renderers keep the one shared material";
        const ShaderProperty* p = units[i]->ResolveProperty(i % 2, "_BaseColor");
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->value.x, i / 20.0f) << "each renderer keeps its own value";
        EXPECT_FLOAT_EQ(units[i]->ResolveProperty(1 - i % 2, "_BaseColor")->value.x, 1.0f) << "the other slot shows the material";
    }
    EXPECT_EQ(shared->color(), Color::White()) << "the material itself is untouched";
}

TEST_F(PropertyBlocks, ResolveOrderIsSlotThenRendererThenMaterial) {
    MeshRenderer* r = MakeRenderer(2);
    shared->SetFloat("_A", 1);
    shared->SetFloat("_B", 1);
    shared->SetFloat("_C", 1);
    MaterialPropertyBlock b;
    b.SetFloat("_B", 2);
    b.SetFloat("_C", 2);
    r->SetPropertyBlock(b);
    // Without Clear the block would still carry _B into slot 1, and the lookup of _B could no
    // longer tell the renderer level from the slot level.
    b.Clear();
    b.SetFloat("_C", 3);
    r->SetPropertyBlock(b, 1);
    struct Case { int slot; const char* key; float expected; };
    // _A exists on the material only, _B also on the renderer, _C on all three levels. Slot 0 has
    // no block of its own, so its _C comes from the renderer as 2, not from slot 1's 3.
    const Case cases[] = {{1, "_A", 1}, {1, "_B", 2}, {1, "_C", 3}, {0, "_C", 2}, {0, "_A", 1}};
    for (const Case& c : cases) {
        const ShaderProperty* p = r->ResolveProperty(c.slot, c.key);
        ASSERT_NE(p, nullptr) << c.key;
        EXPECT_FLOAT_EQ(p->value.x, c.expected) << "slot " << c.slot << " " << c.key;
    }
    EXPECT_EQ(r->ResolveProperty(0, "_Missing"), nullptr);
    // With slot 1 cleared, _C falls back one level to the renderer's 2 rather than to the
    // material's 1.
    r->SetPropertyBlock(MaterialPropertyBlock{}, 1);
    EXPECT_FLOAT_EQ(r->ResolveProperty(1, "_C")->value.x, 2) << "an empty block clears the slot's overrides";
}

TEST_F(PropertyBlocks, GetReplacesTheCallersBlockAndBadSlotsThrow) {
    MeshRenderer* r = MakeRenderer(1);
    MaterialPropertyBlock mpb;
    mpb.SetFloat("_Stale", 9);
    r->GetPropertyBlock(mpb, 0);
    EXPECT_TRUE(mpb.isEmpty()) << "nothing left from the caller's last use";
    // Only a negative slot is an error; a slot number past the end of the materials is accepted,
    // as the lines below show.
    EXPECT_THROW(r->GetPropertyBlock(mpb, -1), std::out_of_range);
    EXPECT_THROW(r->SetPropertyBlock(mpb, -1), std::out_of_range);
    // A slot beyond the materials is kept (the material may come later) and harms no one.
    mpb.SetFloat("_X", 1);
    r->SetPropertyBlock(mpb, 5);
    r->GetPropertyBlock(mpb, 5);
    EXPECT_FLOAT_EQ(mpb.GetFloat("_X"), 1);
}

TEST_F(PropertyBlocks, SpriteColourGoesToTheWholeRendererBlock) {
    auto* sprite = scene.Create("icon")->AddComponent<SpriteRenderer>();
    MaterialPropertyBlock mpb;
    sprite->GetPropertyBlock(mpb);
    mpb.SetColor("_BaseColor", Color{0, 0, 1});
    sprite->SetPropertyBlock(mpb);
    // Color{0, 0, 1} leaves alpha out, and it comes back as 1 in the fourth component.
    EXPECT_EQ(sprite->ResolveProperty(0, "_BaseColor")->value, Vec4(0, 0, 1, 1));
    EXPECT_EQ(sprite->slotBlock(0), nullptr);
}

TEST(PropertySet, TypesAndOverwrites) {
    PropertySet s;
    s.SetFloat("_K", 2);
    EXPECT_FLOAT_EQ(s.GetFloat("_K"), 2);
    // A key holds one value of one type, so this write replaces the float instead of standing
    // beside it.
    s.SetColor("_K", Color{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(s.Find("_K")->type, PropertyType::Color);
    EXPECT_EQ(s.GetVector("_K"), Vec4(0.1f, 0.2f, 0.3f, 0.4f)) << "colours read as vectors too";
    Texture2D texture(1, 1);
    const Texture* tex = &texture;
    s.SetTexture("_K", tex);
    EXPECT_EQ(s.GetTexture("_K"), tex);
    // Reading a key as the wrong type does not throw; it yields zeros, as reading an absent key as
    // a float does below.
    EXPECT_EQ(s.GetColor("_K"), (Color{0, 0, 0, 0})) << "a texture is not a colour";
    // A null texture stays an entry with a value of none, whereas Remove takes the key away.
    s.SetTexture("_K", nullptr);
    EXPECT_TRUE(s.Has("_K")) << "an explicit none still overrides";
    s.Remove("_K");
    EXPECT_TRUE(s.empty());
    EXPECT_FLOAT_EQ(s.GetFloat("_Absent"), 0);
}
