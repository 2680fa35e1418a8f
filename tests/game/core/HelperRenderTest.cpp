/*
 * Checks the rendering helpers: colour tweens and property writes on renderers, render textures
 * for a camera, and writing PNG files. The renderer tests go through one MaterialPropertyBlock
 * that the helpers use as scratch space, then read the result from the renderer's slot blocks or
 * from its renderer-wide block. Tweens advance only when the scene steps, so a test starts one and
 * then runs the scene past its duration.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "core/Helper.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/Support.h"

using namespace engine;
using Internal::Core::Helper;

namespace {

const Color kWhite = Color::White();
const Color kRed(1, 0, 0, 1);

// A slot without a block gives the clear colour, which differs from the colours tested here, so a
// missing write cannot pass as a correct one.
Color SlotColor(const Renderer& r, int slot, const char* key = "_BaseColor") {
    const MaterialPropertyBlock* block = r.slotBlock(slot);
    return block ? block->GetColor(key) : Color::Clear();
}

// A renderer with three material slots, enough to see whether a write strays into a neighbouring
// slot. The scene is declared first because the renderer's initialiser creates its object in it.
struct Fixture {
    Scene scene;
    MeshRenderer* renderer = scene.Create("unit")->AddComponent<MeshRenderer>();
    MaterialPropertyBlock mpb;
    Fixture() {
        for (int i = 0; i < 3; ++i) renderer->sharedMaterials.push_back(Material::Make("Lit", kWhite));
    }
    // Steps whole frames, so the time run may pass the one asked for by up to a frame; the callers
    // leave room around the tween's end.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += testsupport::kFixedFrame) scene.Step(testsupport::kFixedFrame);
    }
};

}  // namespace

TEST(HelperRender, AnimateShaderColorEndsOnItsColourInItsSlots) {
    {
        Fixture f;
        // The slot starts with an unrelated value. The tween writes a whole block back in each
        // step, and _Fill must survive that.
        f.renderer->SetPropertyBlock([] {
            MaterialPropertyBlock b;
            b.SetFloat("_Fill", 0.5f);
            return b;
        }(), 0);
        Helper::AnimateShaderColor(*f.renderer, f.mpb, "_BaseColor", kWhite, kRed, 0.2f, Ease::Linear);
        f.Run(0.1f);
        Color mid = SlotColor(*f.renderer, 0);
        // Halfway from white to red the green channel is near 0.5; the wide bounds allow for a
        // frame more or less.
        EXPECT_GT(mid.g, 0.05f);
        EXPECT_LT(mid.g, 0.95f);
        f.Run(0.2f);
        EXPECT_EQ(SlotColor(*f.renderer, 0), kRed);
        EXPECT_EQ(f.renderer->slotBlock(0)->GetFloat("_Fill"), 0.5f) << "the block was read back before each write";
        EXPECT_EQ(f.renderer->slotBlock(1), nullptr);
    }
    {
        Fixture f;
        std::uint64_t materials = Material::createdCount();
        // With slots named, the default slot 0 must be left alone. The material counter shows that
        // the colour goes through blocks and not through copied materials.
        Helper::AnimateShaderColor(*f.renderer, f.mpb, "_BaseColor", kWhite, kRed, 0.2f, Ease::Linear, {1, 2});
        f.Run(0.3f);
        EXPECT_EQ(SlotColor(*f.renderer, 1), kRed);
        EXPECT_EQ(SlotColor(*f.renderer, 2), kRed);
        EXPECT_EQ(f.renderer->slotBlock(0), nullptr) << "slot 0 untouched";
        EXPECT_EQ(Material::createdCount(), materials) << "no material copied";
    }
    {
        // An overshooting curve stays between the two colours.
        Fixture f;
        Color blue(0, 0, 1, 1);
        Helper::AnimateShaderColor(*f.renderer, f.mpb, "_BaseColor", blue, kRed, 0.5f, Ease::OutBack);
        // OutBack passes 1 before it settles. Without a clamp red would rise above 1 and blue fall
        // below 0 on some frame, so the colour is checked after every step.
        for (int i = 0; i < 30; ++i) {
            f.scene.Step(testsupport::kFixedFrame);
            Color c = SlotColor(*f.renderer, 0);
            EXPECT_LE(c.r, 1.0f);
            EXPECT_GE(c.b, 0.0f);
        }
        // On scaled time: a paused game holds it; a destroyed renderer is left alone.
        Tween t = Helper::AnimateShaderColor(*f.renderer, f.mpb, "_BaseColor", kRed, blue, 0.2f, Ease::Linear);
        f.scene.time.timeScale = 0;
        f.Run(0.5f);
        // Half a second has been stepped for a 0.2 second tween, yet it must still be active
        // because no scaled time went by.
        EXPECT_TRUE(t.IsActive());
        f.scene.time.timeScale = 1;
        // The tween is still unfinished when its renderer goes; the steps after this must not
        // write to it.
        f.scene.Destroy(&f.renderer->gameObject());
        f.Run(0.5f);
    }
}

TEST(HelperRender, PropertyWritesGoToTheirBlocks) {
    Fixture f;
    Helper::SetColor(*f.renderer, f.mpb, "_BaseColor", kRed, 2);
    EXPECT_EQ(SlotColor(*f.renderer, 2), kRed);
    EXPECT_EQ(f.renderer->slotBlock(0), nullptr);
    EXPECT_FALSE(f.renderer->rendererBlock().Has("_BaseColor"));

    Helper::SetFloat(*f.renderer, f.mpb, "_Fill", 0.25f);
    Helper::SetVector(*f.renderer, f.mpb, "_Position", {3, 4});
    Helper::SetColor(*f.renderer, f.mpb, "_FillColor", kRed);
    Texture2D tex(2, 2);
    Helper::SetTexture(*f.renderer, f.mpb, "_MainTex", &tex);
    const MaterialPropertyBlock& slot0 = *f.renderer->slotBlock(0);
    EXPECT_EQ(slot0.GetFloat("_Fill"), 0.25f);
    // Two components are given; the other two of the stored vector are filled with zero.
    EXPECT_EQ(slot0.GetVector("_Position"), Vec4(3, 4, 0, 0));
    EXPECT_EQ(slot0.GetColor("_FillColor"), kRed);
    EXPECT_EQ(slot0.GetTexture("_MainTex"), &tex);

    auto* sprite = f.scene.Create("flag")->AddComponent<SpriteRenderer>();
    Helper::SetColor(*sprite, f.mpb, "_BaseColor", kRed);
    EXPECT_EQ(sprite->rendererBlock().GetColor("_BaseColor"), kRed);
    EXPECT_EQ(sprite->slotBlock(0), nullptr) << "the sprite form writes the whole renderer";
}

TEST(HelperRender, RenderTexturesAndPngFiles) {
    Scene scene;
    auto* cam = scene.Create("mask camera")->AddComponent<Camera>();
    std::unique_ptr<RenderTexture> rt;
    RenderTexture* made = Helper::CreateRenderTexture(*cam, rt, {64, 32}, RenderTextureFormat::ARGB32, FilterMode::Point);
    // The caller's unique_ptr owns the texture, while the return value and the camera's target are
    // plain pointers to the same object.
    ASSERT_EQ(made, rt.get());
    EXPECT_EQ(cam->targetTexture, made);
    EXPECT_EQ(made->width(), 64);
    EXPECT_EQ(made->height(), 32);
    EXPECT_EQ(made->depth(), 0);
    EXPECT_EQ(made->filterMode, FilterMode::Point);

    std::unique_ptr<Texture2D> copy = Helper::ToTexture2D(*made);
    EXPECT_EQ(copy->width(), 64);
    // Reading the pixels back leaves the source as the active render texture.
    EXPECT_EQ(RenderTexture::active, made);

    std::string path = ::testing::TempDir() + "helper_write.png";
    { std::ofstream(path) << "an older, longer file that the PNG replaces entirely"; }
    Texture2D picture(3, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});
    ASSERT_TRUE(Helper::WriteToFile(picture, path));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 8u);
    // A PNG file begins with one non-text byte followed by the letters PNG, so the comparison
    // starts at index 1. The size check above keeps substr within the string.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes.find("older"), std::string::npos);
    EXPECT_TRUE(Helper::WriteToFile(*made, path));
    std::remove(path.c_str());
    // A path that cannot be opened is reported by the return value, not by an exception.
    EXPECT_FALSE(Helper::WriteToFile(picture, "/nonexistent-dir/x.png"));
}
