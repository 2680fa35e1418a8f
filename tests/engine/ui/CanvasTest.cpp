/*
 * Checks the numbers a canvas produces: its scale for a window, the pixel rectangles and colours
 * in its batch, and how graphics are grouped into draw commands. Tests change graphics, call Frame
 * or the canvas's own Rebuild, and then read the batch, since it is not brought up to date before
 * that. In the fixture's 540 x 960 window a canvas is 1080 x 1920 units at a scale of 0.5. A
 * centred graphic at x with width w therefore starts at pixel (540 + x - w / 2) / 2, which is
 * where the expected rectangles come from.
 */
#include "UiFixture.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/SpriteAtlas.h"

using namespace uitest;

namespace {

// The pixel bounds of vertices [first, first + count) of a batch.
Rect Bounds(const QuadBatch& b, std::size_t first, std::size_t count) {
    // Starts with inverted limits so that the first vertex sets both. The range must hold at least
    // one vertex and lie inside the batch, because the index is unchecked and an empty range would
    // leave the limits inverted.
    Vec2 lo(1e30f), hi(-1e30f);
    for (std::size_t i = first; i < first + count; ++i) {
        lo = glm::min(lo, Vec2(b.vertices[i].position));
        hi = glm::max(hi, Vec2(b.vertices[i].position));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ExpectRect(const Rect& a, const Rect& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3) << what;
}

}  // namespace

TEST(CanvasScaler, ReferencePortraitFitsAnyWindow) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1},     {{540, 960}, 0, 0.5f},  {{540, 960}, 1, 0.5f},
        {{1920, 1080}, 0, 1.7778f}, {{1920, 1080}, 1, 0.5625f},
        {{2160, 960}, 0.5f, 1},  // twice as wide, half as high: the logarithmic middle is 1
    };
    CanvasScaler scaler;
    // Match 0 takes the width ratio, 1920 / 1080 = 1.7778, and match 1 the height ratio, 1080 /
    // 1920 = 0.5625. For 2160 x 960 the ratios are 2 and 0.5, and halfway between their logarithms
    // lies 1, where a plain average would give 1.25.
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-3) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // Expand takes the smaller of the two ratios and Shrink the larger. The match value is still
    // 0.5 from the last case and would give 1 for this window, so the results also show that it is
    // ignored.
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    EXPECT_NEAR(scaler.ScaleFor({1920, 1080}), 0.5625f, 1e-4);
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink;
    EXPECT_NEAR(scaler.ScaleFor({1920, 1080}), 1.7778f, 1e-3);
}

TEST_F(UiTest, RootCanvasCoversTheScreenAndFollowsResizes) {
    Canvas* canvas = MakeCanvas("ui");
    RectTransform& rt = canvas->rectTransform();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(rt.rect().width, 1080);
    EXPECT_EQ(rt.rect().height, 1920);
    // Corner 0 is the lower left and corner 2 the upper right. For this canvas the world corners
    // are screen pixels, so they span the window and not 1080 x 1920.
    auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[2].x, 540, 1e-3);
    EXPECT_NEAR(corners[2].y, 960, 1e-3);

    // A landscape window: the width still spans 1080 units, a bottom-anchored bar stays at the bottom.
    Image* bar = MakeImage("bar", rt, {0, 0}, {0, 100});
    auto& barRect = bar->rectTransform();
    // The anchors span the parent's full width, so a size of 0 in x means exactly as wide as the
    // canvas. The pivot at the bottom puts the lower edge, not the middle, on the anchor.
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5f, 0});
    barRect.SetAnchoredPosition({0, 0});
    Screen::width = 1920;
    Screen::height = 1080;
    Frame();
    EXPECT_NEAR(canvas->scaleFactor(), 1.7778f, 1e-3);
    // The height in units follows from the scale: 1080 / 1.7778 is about 607.5. The bar's 100
    // units come to about 177.8 pixels.
    EXPECT_NEAR(rt.rect().height, 1080 / 1.7778f, 0.1);
    ExpectRect(Bounds(canvas->batch(), 0, 6), {0, 0, 1920, 1920 * 100 / 1080.0f}, "bar");
}

TEST_F(UiTest, BatchHoldsTheGraphicsAtTheirPixelRectanglesInHierarchyOrder) {
    Canvas* canvas = MakeCanvas("ui");
    Transform& root = canvas->transform();
    Image* back = MakeImage("back", root, {100, 200}, {200, 100});
    back->SetColor(Color(1, 0, 0, 1));
    // Placed relative to its parent: the centre of back is at (640, 1160) units, so this one is
    // centred at (540, 1160). Its lower-left corner (520, 1140) is pixel (260, 570).
    MakeImage("front", back->transform(), {-100, 0}, {40, 40});
    GameObject* groupObject = scene.Create<RectTransform>("group", &root);
    auto* group = groupObject->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    // A second group on the same object. Both count, so the image's 0.8 becomes 0.8 * 0.5 * 0.5 =
    // 0.2.
    auto* inner = groupObject->AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    Image* faded = MakeImage("faded", groupObject->transform(), {0, 0}, {10, 10});
    faded->SetColor(Color(1, 1, 1, 0.8f));
    Image* hidden = MakeImage("hidden", root, {0, 0}, {10, 10});
    hidden->gameObject().SetActive(false);
    Frame();

    const QuadBatch& b = canvas->batch();
    EXPECT_EQ(b.space, QuadBatch::Space::Screen);
    ASSERT_EQ(b.vertices.size(), 18u) << "three visible images";
    ExpectRect(Bounds(b, 0, 6), {270, 555, 100, 50}, "back");
    ExpectRect(Bounds(b, 6, 6), {260, 570, 20, 20}, "front: child of back, drawn after it");
    ExpectRect(Bounds(b, 12, 6), {267.5f, 477.5f, 5, 5}, "faded");
    EXPECT_EQ(b.vertices[0].color, back->color());
    EXPECT_NEAR(b.vertices[12].color.a, 0.8f * 0.25f, 1e-5) << "groups multiply";
    ASSERT_EQ(b.commands.size(), 1u) << "plain colours share one command";
    EXPECT_EQ(b.commands[0].texture, nullptr);
    EXPECT_EQ(b.commands[0].vertexCount, 18u);

    const auto& queued = QuadQueue::batches();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), &b), 1) << "submitted once";
    canvas->SetEnabled(false);
    // Counted again with no frame in between, so the batch has to leave the queue as part of
    // disabling the canvas.
    EXPECT_EQ(std::count(queued.begin(), queued.end(), &b), 0) << "a disabled canvas leaves the queue";
}

TEST_F(UiTest, NestedCanvasesDrawWithTheirParentUnlessTheyOverrideSorting) {
    Canvas* canvas = MakeCanvas("ui");
    canvas->sortingOrder = 3;
    GameObject* nestedObject = scene.Create<RectTransform>("nested", &canvas->transform());
    auto* nested = nestedObject->AddComponent<Canvas>();
    MakeImage("inside", nestedObject->transform(), {0, 0}, {10, 10});
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 6u);
    // Without an override the nested canvas reports the order of its parent, 3, and its image sits
    // in the parent's batch.
    EXPECT_EQ(nested->effectiveSortingOrder(), 3);
    EXPECT_FALSE(nested->isRootCanvas());

    nested->SetOverrideSorting(true);
    nested->sortingOrder = 9;
    nested->SetSortingLayerName("Overlay");
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 0u);
    EXPECT_EQ(nested->batch().vertices.size(), 6u);
    EXPECT_EQ(nested->batch().sortingOrder, 9);
    // The batch carries the numeric value of the layer, looked up from the name. An unknown name
    // throws instead of falling back to some layer.
    EXPECT_EQ(nested->batch().sortingLayer, *SortingLayers::ValueOf("Overlay"));
    EXPECT_THROW(nested->SetSortingLayerName("Nowhere"), std::invalid_argument);
}

TEST_F(UiTest, ImageTypesShapeTheirTriangles) {
    Canvas* canvas = MakeCanvas("ui");
    const Sprite& panel = SpriteAtlas::Default().Get("rounded");  // 64 px, 24 px borders
    Image* img = MakeImage("img", canvas->transform(), {0, 0}, {400, 200});
    img->SetSprite(&panel);

    struct Case {
        const char* name;
        Image::Type type;
        std::size_t vertices;
    };
    // One quad takes 6 vertices, and slicing makes a 3 x 3 grid of them, 9 * 6 = 54. Both must
    // fill the same outer rectangle.
    const Case cases[] = {{"simple", Image::Type::Simple, 6}, {"sliced", Image::Type::Sliced, 54}};
    for (const Case& c : cases) {
        img->SetType(c.type);
        canvas->Rebuild();
        EXPECT_EQ(canvas->batch().vertices.size(), c.vertices) << c.name;
        ExpectRect(Bounds(canvas->batch(), 0, canvas->batch().vertices.size()), {170, 430, 200, 100}, c.name);
    }
    // Sliced corners keep their 24 sprite pixels (24 canvas units, 12 screen pixels).
    img->SetType(Image::Type::Sliced);
    canvas->Rebuild();
    ExpectRect(Bounds(canvas->batch(), 0, 6), {170, 430, 12, 12}, "sliced corner");
    img->SetFillCenter(false);
    canvas->Rebuild();
    // Leaving out the centre drops one of the nine quads: 8 * 6 = 48.
    EXPECT_EQ(canvas->batch().vertices.size(), 48u) << "no middle";
    // Switched back on because the tiled count below includes the middle.
    img->SetFillCenter(true);

    // Tiled: the 16-unit middle repeats across 352 x 152 units: 22 x 10 tiles (the last row cut).
    img->SetType(Image::Type::Tiled);
    canvas->Rebuild();
    // 352 / 16 = 22 columns and 152 / 16 = 9.5, rounded up to 10 rows. The borders add one on each
    // side, giving 24 * 12 quads of 6 vertices.
    EXPECT_EQ(canvas->batch().vertices.size(), 6u * (22 + 2) * (10 + 2));

    img->SetType(Image::Type::Filled);
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    img->SetFillOrigin(1);
    canvas->Rebuild();
    // A quarter of 200 pixels is 50, and origin 1 fills from the right edge, so the piece starts
    // at 170 + 150 = 320.
    ExpectRect(Bounds(canvas->batch(), 0, 6), {320, 430, 50, 100}, "a quarter from the right");

    img->SetFillMethod(Image::FillMethod::Radial360);
    img->SetFillOrigin(0);  // from the bottom, clockwise: the left half first
    img->SetFillAmount(0.5f);
    canvas->Rebuild();
    // Takes the bounds over the whole batch, since this test does not fix how many triangles a
    // radial fill is cut into.
    Rect half = Bounds(canvas->batch(), 0, canvas->batch().vertices.size());
    ExpectRect(half, {170, 430, 100, 100}, "left half");

    img->SetPreserveAspect(true);  // a square sprite in a 2:1 rectangle
    img->SetType(Image::Type::Simple);
    canvas->Rebuild();
    // The square is limited by the height of 100 pixels, and the 100 left over in width are split
    // evenly: 170 + 50 = 220.
    ExpectRect(Bounds(canvas->batch(), 0, 6), {220, 430, 100, 100}, "fitted and centred");
}

TEST_F(UiTest, RawImageShowsItsUvRect) {
    Canvas* canvas = MakeCanvas("ui");
    GameObject* go = scene.Create<RectTransform>("raw", &canvas->transform());
    auto* raw = go->AddComponent<RawImage>();
    Texture2D tex(64, 32);
    raw->SetTexture(&tex);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    raw->SetNativeSize();
    // The native size counts just the part shown: 64 * 0.5 by 32 * 1.
    EXPECT_EQ(raw->rectTransform().sizeDelta(), Vec2(32, 32));
    canvas->Rebuild();
    // A reference to the canvas's batch, so the checks after the next Rebuild read the new
    // commands through it.
    const QuadBatch& b = canvas->batch();
    ASSERT_EQ(b.commands.size(), 1u);
    EXPECT_EQ(b.commands[0].texture, &tex);
    EXPECT_EQ(b.vertices[0].uv, Vec2(0.5f, 0));
    EXPECT_EQ(b.vertices[2].uv, Vec2(1, 1));
    EXPECT_EQ(b.commands[0].material, nullptr);

    // A graphic with a material draws in a command of its own.
    Material mask("UI");
    raw->SetMaterial(&mask);
    GameObject* after = scene.Create<RectTransform>("after", &canvas->transform());
    // Uses the same texture as the first image, so the material is the one thing that can split
    // the two into separate commands.
    after->AddComponent<RawImage>()->SetTexture(&tex);
    canvas->Rebuild();
    ASSERT_EQ(b.commands.size(), 2u);
    EXPECT_EQ(b.commands[0].material, &mask);
    EXPECT_EQ(b.commands[1].material, nullptr);
    EXPECT_EQ(b.commands[1].texture, &tex);
}

TEST_F(UiTest, ScreenCameraCanvasDrawsThroughItsCamera) {
    GameObject* camObject = scene.Create("camera");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform().SetPosition({0, 0, -10});
    Canvas* canvas = MakeCanvas("ui");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    // Matches the camera's distance from z = 0, so the canvas plane lies 10 units in front of it.
    canvas->planeDistance = 10;
    Image* img = MakeImage("img", canvas->transform(), {100, 200}, {200, 100});
    Frame();
    // The vertices are now in world space, so the batch must also name the camera that projects
    // them.
    EXPECT_EQ(canvas->batch().space, QuadBatch::Space::World);
    EXPECT_EQ(canvas->batch().camera, cam);
    // Its corners project onto the same pixels as on an overlay.
    auto corners = img->rectTransform().GetWorldCorners();
    // The corners are world positions and go through the camera to become pixels. The image has
    // the placement of back in the batch test, so the same 270, 555 and a size of 100 x 50 must
    // come out.
    Vec3 bl = cam->WorldToScreenPoint(corners[0]), tr = cam->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bl.x, 270, 0.01);
    EXPECT_NEAR(bl.y, 555, 0.01);
    EXPECT_NEAR(tr.x, 370, 0.01);
    EXPECT_NEAR(tr.y, 605, 0.01);
}
