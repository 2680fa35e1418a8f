/*
 * Checks how anchors, pivot and size turn into a local position and back, and how the layout
 * survives changes to the parent. The pivot sits at the anchor point in the parent plus the
 * anchored position, and the size is the part of the parent that the anchors span plus sizeDelta.
 * Most tests hang a child under a 400 x 200 parent whose pivot is its lower-left corner, so
 * coordinates in the parent start at that corner. The last test maps screen points onto a
 * rectangle, with and without a camera.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace {

// The cast holds because Create is asked for an object whose transform is a RectTransform.
RectTransform& MakeRect(Scene& scene, const char* name, Transform* parent = nullptr) {
    return static_cast<RectTransform&>(scene.Create<RectTransform>(name, parent)->transform());
}

void ExpectVec(Vec2 a, Vec2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
}

// A 400 x 200 parent with its pivot at its lower-left corner.
struct Fixture {
    // Must be declared before parent, whose initialiser already creates an object in it.
    Scene scene;
    RectTransform& parent = MakeRect(scene, "parent");
    Fixture() {
        parent.SetPivot({0, 0});
        parent.SetSizeDelta({400, 200});
    }
};

}  // namespace

TEST(RectTransform, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vec2 localPosition;  // the pivot in the parent's space
        Rect rect;
    };
    // In the first row the anchor point is half of 400 x 200, or (200, 100), and adding (10, 20)
    // gives (210, 120). The stretched row spans the whole parent: 400 - 20 = 380 and 200 - 10 =
    // 190. The rect is measured from the child's own pivot, so with a centred pivot it starts at
    // (-190, -95).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {210, 120}, {-50, -25, 100, 50}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {5, 5}, {0, 0, 100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {200, 100}, {-190, -95, 380, 190}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 4}, {200, 4}, {-200, 0, 400, 30}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {60, 60}, {-8, -8}, {392, 192}, {-60, -60, 60, 60}},
    };
    for (const Case& c : cases) {
        Fixture f;
        RectTransform& r = MakeRect(f.scene, "child", &f.parent);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchored);
        ExpectVec(Vec2(r.localPosition()), c.localPosition, c.name);
        EXPECT_EQ(r.rect(), c.rect) << c.name;
        ExpectVec(r.anchoredPosition(), c.anchored, c.name);
    }
}

TEST(RectTransform, OffsetsAndSizeWithCurrentAnchors) {
    Fixture f;
    RectTransform& r = MakeRect(f.scene, "child", &f.parent);
    r.SetAnchors({0, 0}, {1, 1});
    // Offsets run from the anchors to the matching corners: the rectangle goes from (10, 20) to
    // (400 - 30, 200 - 40) = (370, 160), which makes it 360 x 140.
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    EXPECT_EQ(r.rect().width, 360);
    EXPECT_EQ(r.rect().height, 140);
    ExpectVec(r.offsetMin(), {10, 20}, "offsetMin");
    ExpectVec(r.offsetMax(), {-30, -40}, "offsetMax");
    auto corners = r.GetWorldCorners();
    ExpectVec(Vec2(corners[0]), {10, 20}, "bottom-left");
    ExpectVec(Vec2(corners[1]), {10, 160}, "top-left");
    ExpectVec(Vec2(corners[2]), {370, 160}, "top-right");
    ExpectVec(Vec2(corners[3]), {370, 20}, "bottom-right");

    // Only the lower-left corner moves: the upper-right stays where it was.
    r.SetOffsetMin({0, 20});
    ExpectVec(r.offsetMax(), {-30, -40}, "offsetMax kept");
    EXPECT_EQ(r.rect().width, 370);

    // The anchors stay as they are and still span 400, so sizeDelta has to make up the difference:
    // 100 - 400 = -300.
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_EQ(r.rect().width, 100);
    EXPECT_EQ(r.sizeDelta().x, -300);
    EXPECT_EQ(r.anchorMin(), Vec2(0));
}

TEST(RectTransform, ChildrenReanchorWhenTheParentChanges) {
    Fixture f;
    RectTransform& stretched = MakeRect(f.scene, "stretched", &f.parent);
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({0, 0});
    RectTransform& corner = MakeRect(f.scene, "corner", &stretched);
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-10, -10});

    // Only the root is resized, and both levels below must follow. The stretched pivot lands at
    // half of 800 x 600; the corner's anchor is (400, 300) from that pivot, less 10 on each axis.
    f.parent.SetSizeDelta({800, 600});
    EXPECT_EQ(stretched.rect().width, 800) << "stretched child follows the size";
    ExpectVec(Vec2(stretched.localPosition()), {400, 300}, "stretched pivot");
    // The grandchild keeps its offset from the upper-right corner.
    ExpectVec(Vec2(corner.localPosition()), {390, 290}, "corner");
    ExpectVec(corner.anchoredPosition(), {-10, -10}, "corner anchored");

    // The stretched child's pivot is centred too, so it now coincides with its parent's.
    f.parent.SetPivot({0.5f, 0.5f});
    ExpectVec(Vec2(stretched.localPosition()), {0, 0}, "parent pivot moved to its centre");
}

TEST(RectTransform, LocalMovesAndReparentingStayConsistent) {
    Fixture f;
    RectTransform& r = MakeRect(f.scene, "child", &f.parent);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetLocalPosition({50, 60, 7});  // as a position tween writes it
    ExpectVec(r.anchoredPosition(), {50, 60}, "anchored from local");

    // A template built elsewhere keeps its anchored layout under its new parent.
    RectTransform& other = MakeRect(f.scene, "other");
    other.SetSizeDelta({1000, 1000});  // pivot centred: lower-left at (-500, -500)
    // Passing false keeps the anchored position and works out the local one anew: -500 + 50 = -450
    // and -500 + 60 = -440. Passing true, as below, holds the world position instead.
    r.SetParent(&other, false);
    ExpectVec(r.anchoredPosition(), {50, 60}, "anchored kept");
    ExpectVec(Vec2(r.localPosition()), {-450, -440}, "placed by the new anchors");
    EXPECT_EQ(r.localPosition().z, 7);

    Vec3 world = r.position();
    r.SetParent(&f.parent, true);
    EXPECT_NEAR(glm::distance(r.position(), world), 0, 1e-3) << "world pose kept";
}

TEST(RectTransform, ScreenPointToLocalPoint) {
    Scene scene;
    RectTransform& r = MakeRect(scene, "r");
    r.SetSizeDelta({200, 100});
    // With a centred pivot this covers x from 200 to 400 and y from 350 to 450. Without a camera,
    // screen pixels are taken as world coordinates, so (310, 420) is (10, 20) from the pivot.
    r.SetLocalPosition({300, 400, 0});
    Vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {310, 420}, nullptr, local));
    ExpectVec(local, {10, 20}, "overlay");
    // Lower edges count as inside, upper edges do not.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(r, {200, 350}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {400, 420}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(r, {300, 450}, nullptr));

    // Through a camera at the origin looking along +Z at a rectangle 10 units ahead.
    GameObject* camObject = scene.Create("camera");
    auto* cam = camObject->AddComponent<Camera>();
    r.SetLocalPosition({0, 0, 10});
    r.SetLocalScale(Vec3(0.01f));
    Vec2 centre(Screen::width * 0.5f, Screen::height * 0.5f);
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, centre, cam, local));
    ExpectVec(local, {0, 0}, "camera centre");

    // A marker value that shows whether a failed call wrote to its output.
    Vec2 untouched(-1, -1);
    local = untouched;
    camObject->transform().SetEulerAngles({0, 180, 0});  // the plane is behind the camera
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, centre, cam, local));
    camObject->transform().SetEulerAngles({0, 90, 0});  // looking along the plane
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, centre, cam, local));
    EXPECT_EQ(local, untouched) << "a failed mapping leaves the point alone";
}
