/*
 * Draws QuadBatch geometry through the real backend and reads pixels back to check placement,
 * order, clipping, texturing and camera projection. A test fills batches with AddQuad, submits
 * their addresses to QuadQueue, then draws one frame, which uses up the queue. The batches
 * therefore have to outlive the draw and be submitted again for a further frame. The tests run on
 * both desktop GL and GLES, and pixel coordinates count from the bottom left.
 */
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/Camera.h"
#include "engine/render/QuadBatch.h"

using namespace engine;
using namespace engine::test;

namespace {

class QuadBatches : public GlFixture {};

// Adds a rectangle as two triangles, along with a command of its own, so a test can clip or
// texture it separately. The first vertex index is taken before the insert, when the size still
// marks the start of the new vertices.
void AddQuad(QuadBatch& b, const Texture* texture, Vec2 min, Vec2 max, Color c, float z = 0) {
    auto first = static_cast<std::uint32_t>(b.vertices.size());
    const QuadVertex v[6] = {{{min.x, min.y, z}, {0, 0}, c}, {{max.x, min.y, z}, {1, 0}, c}, {{max.x, max.y, z}, {1, 1}, c},
                             {{min.x, min.y, z}, {0, 0}, c}, {{max.x, max.y, z}, {1, 1}, c}, {{min.x, max.y, z}, {0, 1}, c}};
    b.vertices.insert(b.vertices.end(), v, v + 6);
    QuadBatch::Command cmd;
    cmd.texture = texture;
    cmd.firstVertex = first;
    cmd.vertexCount = 6;
    b.commands.push_back(cmd);
}

}  // namespace

TEST_P(QuadBatches, ScreenQuadsAppearAtTheirPixelsInSortingOrder) {
    QuadBatch top, bottom, clipped;
    top.sortingOrder = 5;
    AddQuad(top, nullptr, {20, 30}, {40, 50}, Color{1, 0, 0});
    AddQuad(bottom, nullptr, {10, 20}, {30, 40}, Color{0, 1, 0});
    clipped.sortingLayer = 1;
    AddQuad(clipped, nullptr, {80, 80}, {120, 120}, Color{0, 0, 1});
    // The quad covers 80 to 120 but the clip keeps only 90 to 100, so (95, 95) is drawn and (85,
    // 85), though inside the quad, stays black.
    clipped.commands[0].clip = {90, 90, 10, 10};
    QuadQueue::Submit(&top);  // submitted first, drawn last
    QuadQueue::Submit(&bottom);
    QuadQueue::Submit(&clipped);

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(px->GetPixel(15, 25), {0, 255, 0}));
    // The quads overlap from (20, 30) to (30, 40). The red one was submitted first, so it can only
    // win here through its sorting order.
    EXPECT_TRUE(Near(px->GetPixel(25, 35), {255, 0, 0})) << "the higher order covers the overlap";
    // Red ends at (40, 50), so this pixel lies just inside the corner and the next one just
    // outside.
    EXPECT_TRUE(Near(px->GetPixel(39, 49), {255, 0, 0}));
    EXPECT_TRUE(Near(px->GetPixel(41, 51), {0, 0, 0}));
    EXPECT_TRUE(Near(px->GetPixel(9, 25), {0, 0, 0}));
    EXPECT_TRUE(Near(px->GetPixel(95, 95), {0, 0, 255}));
    EXPECT_TRUE(Near(px->GetPixel(85, 85), {0, 0, 0})) << "outside the clip rectangle";
    EXPECT_TRUE(QuadQueue::batches().empty()) << "the frame clears the queue";
}

TEST_P(QuadBatches, TexturedAndWorldSpaceQuads) {
    Texture2D checker(2, 2);
    // Point filtering keeps the texels as solid blocks of 32 by 32 pixels on the 64 pixel quad;
    // blending between neighbours would blur the colours.
    checker.filterMode = FilterMode::Point;
    checker.SetPixel(0, 0, {255, 0, 0, 255});
    checker.SetPixel(1, 0, {0, 255, 0, 255});
    checker.SetPixel(0, 1, {0, 0, 255, 255});
    checker.SetPixel(1, 1, {255, 255, 255, 128});
    QuadBatch screen;
    AddQuad(screen, &checker, {0, 0}, {64, 64}, Color::White());

    auto* cam = scene.Create("cam")->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    cam->orthographic = true;
    // A half height of 4 units over 128 pixels makes 16 pixels per unit. The world quad from 1 to
    // 3 then covers pixels 80 to 112, clear of the screen quad that ends at 64.
    cam->orthographicSize = 4;
    cam->backgroundColor = Color::Black();
    QuadBatch world;
    world.space = QuadBatch::Space::World;
    world.camera = cam;
    AddQuad(world, nullptr, {1, 1}, {3, 3}, Color{1, 1, 0});
    QuadQueue::Submit(&screen);
    QuadQueue::Submit(&world);

    std::unique_ptr<Texture2D> px = DrawAndRead(scene);
    EXPECT_TRUE(Near(px->GetPixel(16, 16), {255, 0, 0})) << "texture row 0 is the bottom";
    EXPECT_TRUE(Near(px->GetPixel(48, 16), {0, 255, 0}));
    EXPECT_TRUE(Near(px->GetPixel(16, 48), {0, 0, 255}));
    // An alpha of 128 out of 255 leaves 255 * 128 / 255 = 128 of the white over black.
    EXPECT_TRUE(Near(px->GetPixel(48, 48), {128, 128, 128})) << "half-transparent white over black";
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({2, 2, 0})), {255, 255, 0})) << "world quad through its camera";
    EXPECT_TRUE(Near(At(*px, cam->WorldToScreenPoint({0.5f, 2, 0})), {0, 0, 0}));

    // Changed pixels reach the screen once applied.
    checker.SetPixel(0, 0, {255, 0, 255, 255});
    checker.Apply();
    // The previous frame emptied the queue, so the batch goes in again; the world quad is left out
    // of this frame.
    QuadQueue::Submit(&screen);
    px = DrawAndRead(scene);
    EXPECT_TRUE(Near(px->GetPixel(16, 16), {255, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Gl, QuadBatches, BothApis(), ApiName);
