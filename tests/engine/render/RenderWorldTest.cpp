/*
 * Checks what is gathered for drawing: renderers, cameras, the main light, volumes and quad
 * batches, then a camera rendering without a device and the materials of built models. The world
 * is looked up once in most tests and read again after each change, so its lists have to follow
 * the scene by themselves. Renderers come in no promised order and are compared sorted, while
 * cameras, volumes and batches are compared in the order they are drawn or applied.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {
// Takes the list by value and orders the copy by address, so two lists with the same members
// compare equal. A renderer listed twice still shows, as duplicates are kept.
std::vector<Renderer*> Sorted(std::vector<Renderer*> list) {
    std::sort(list.begin(), list.end());
    return list;
}
}  // namespace

TEST(RenderWorld, ListsOnlyEnabledRenderersOnActiveObjects) {
    Scene scene;
    GameObject* parent = scene.Create("parent");
    auto* a = scene.Create("a", &parent->transform())->AddComponent<MeshRenderer>();
    auto* b = scene.Create("b")->AddComponent<MeshRenderer>();
    const RenderWorld& world = RenderWorld::Of(scene);
    EXPECT_EQ(Sorted(world.renderers()), Sorted({a, b}));
    // The two leave by different routes: a through its inactive parent, b through its own switch.
    parent->SetActive(false);
    b->SetEnabled(false);
    EXPECT_TRUE(world.renderers().empty());
    parent->SetActive(true);
    EXPECT_EQ(world.renderers(), (std::vector<Renderer*>{a}));
    scene.Destroy(&a->gameObject());
    scene.Step(testsupport::kDisplayFrame);
    EXPECT_TRUE(world.renderers().empty()) << "destroyed renderers leave the list";
}

TEST(RenderWorld, RenderersLeavingInAnyOrderLeaveTheOthersListed) {
    Scene scene;
    std::vector<Renderer*> all;
    for (int i = 0; i < 6; ++i) all.push_back(scene.Create("r")->AddComponent<MeshRenderer>());
    const RenderWorld& world = RenderWorld::Of(scene);
    // Last, first, a middle one, then one back on and off twice.
    for (int i : {5, 0, 2}) all[static_cast<std::size_t>(i)]->SetEnabled(false);
    EXPECT_EQ(Sorted(world.renderers()), Sorted({all[1], all[3], all[4]}));
    // Enabling twice must list the renderer once, and switching the object off twice below must
    // not take out another one in its stead.
    all[0]->SetEnabled(true);
    all[0]->SetEnabled(true);
    all[3]->gameObject().SetActive(false);
    all[3]->gameObject().SetActive(false);
    EXPECT_EQ(Sorted(world.renderers()), Sorted({all[0], all[1], all[4]}));
    for (Renderer* r : all) r->SetEnabled(false);
    EXPECT_TRUE(world.renderers().empty());
    // This also enables all[3], whose object is still inactive. Being enabled is not enough to be
    // listed.
    for (Renderer* r : all) r->SetEnabled(true);
    EXPECT_EQ(Sorted(world.renderers()), Sorted({all[0], all[1], all[2], all[4], all[5]}))
        << "the renderer on the switched-off object stays out";
}

TEST(RenderWorld, CamerasInDepthOrderAndTheFirstLight) {
    Scene scene;
    auto* ui = scene.Create("ui")->AddComponent<Camera>();
    ui->depth = 5;
    auto* game = scene.Create("game")->AddComponent<Camera>();
    game->depth = -1;
    auto* mask = scene.Create("mask")->AddComponent<Camera>();
    mask->depth = 5;
    mask->SetEnabled(false);
    auto* second = scene.Create("second")->AddComponent<Camera>();
    // Created last with the same depth as ui, so it shows that ties fall back to the order of
    // creation.
    second->depth = 5;
    const RenderWorld& world = RenderWorld::Of(scene);
    EXPECT_EQ(world.CamerasInDepthOrder(), (std::vector<Camera*>{game, ui, second}))
        << "a switched-off camera is not drawn by the frame; equal depths keep their order";
    EXPECT_EQ(world.mainLight(), nullptr);
    auto* sun = scene.Create("sun")->AddComponent<Light>();
    // A second light must not displace the first one as the main light.
    scene.Create("moon")->AddComponent<Light>();
    EXPECT_EQ(world.mainLight(), sun);
}

TEST(RenderWorld, VolumesByPriorityAndBatchesBySortingLayerThenOrder) {
    Scene scene;
    // The higher priority is created first, so plain creation order would give the wrong result.
    auto* high = scene.Create("high")->AddComponent<PostProcessVolume>();
    high->priority = 2;
    auto* low = scene.Create("low")->AddComponent<PostProcessVolume>();
    EXPECT_EQ(RenderWorld::Of(scene).Volumes(), (std::vector<PostProcessVolume*>{low, high}));

    QuadBatch b[4];
    b[0].sortingLayer = 1;
    b[1].sortingOrder = 7;
    b[2].sortingOrder = -3;
    b[3].sortingOrder = 7;
    for (const QuadBatch& x : b) QuadQueue::Submit(&x);
    // The layer decides before the order: b[0] is last because of its layer 1 alone. On the lower
    // layer -3 comes before 7, and the two batches with 7 keep the order they were submitted in.
    EXPECT_EQ(RenderWorld::SortedBatches(), (std::vector<const QuadBatch*>{&b[2], &b[1], &b[3], &b[0]}));
    // The queue is shared by the whole process and holds pointers into the local array, so it has
    // to be emptied before the array goes away.
    QuadQueue::Clear();
}

TEST(RenderWorld, HeadlessRenderDrawsNothingAndReadsTransparentBlack) {
    // The rest holds only without a graphics device, so the test stops here if one is set.
    ASSERT_EQ(Graphics::device, nullptr);
    Scene scene;
    auto* cam = scene.Create("mask camera")->AddComponent<Camera>();
    // A disabled camera is skipped by the frame but can still be rendered by an explicit call, and
    // each call counts as a request.
    cam->SetEnabled(false);
    RenderTexture rt(8, 4);
    cam->targetTexture = &rt;
    cam->Render();
    cam->Render();
    EXPECT_EQ(cam->renderRequests(), 2u);
    std::unique_ptr<Texture2D> pixels = rt.ToTexture2D();
    EXPECT_EQ(RenderTexture::active, &rt);
    ASSERT_EQ(pixels->width(), 8);
    ASSERT_EQ(pixels->height(), 4);
    for (Color32 c : pixels->pixels()) EXPECT_EQ(c, (Color32{0, 0, 0, 0}));
}

TEST(ModelBuilder, PartsShareOneMaterialPerColour) {
    Scene scene;
    ModelBuilder b(scene, "Soldier");
    const Color blue{0.2f, 0.3f, 0.9f};
    GameObject* body = b.Part(PrimitiveType::Capsule, {0, 1, 0}, {0.6f, 0.8f, 0.6f}, blue);
    GameObject* head = b.Part(PrimitiveType::Sphere, {0, 1.9f, 0}, Vec3(0.5f), Color{1, 0.8f, 0.6f});
    // Passing a transform hangs the part below it; the other two parts go directly under the root.
    // That is why the root has 2 children for 3 parts.
    GameObject* pack = b.Part(PrimitiveType::Cube, {0, 0.2f, -0.4f}, Vec3(0.3f), blue, {}, &body->transform());
    EXPECT_EQ(&body->transform().parent()->gameObject(), b.root());
    EXPECT_EQ(&pack->transform().parent()->gameObject(), body);
    auto* rb = body->GetComponent<MeshRenderer>();
    auto* rp = pack->GetComponent<MeshRenderer>();
    ASSERT_TRUE(rb && rp && head->GetComponent<MeshRenderer>());
    // The parts differ in shape and share only the colour, so the colour is what selects the
    // material.
    EXPECT_EQ(rb->sharedMaterials[0], rp->sharedMaterials[0]);
    EXPECT_NE(rb->sharedMaterials[0], head->GetComponent<MeshRenderer>()->sharedMaterials[0]);
    EXPECT_EQ(rb->sharedMaterial()->color(), blue);
    EXPECT_EQ(rb->mesh, Mesh::Primitive(PrimitiveType::Capsule));
    EXPECT_EQ(b.root()->transform().childCount(), 2);
}
