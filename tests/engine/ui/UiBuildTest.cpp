/*
 * Checks the rectangles and images that UiBuild makes for common pieces of UI. Each test works
 * under a parent of known size in a scene of its own, so the expected numbers follow from that
 * size alone.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiBuild.h"

using namespace engine;

namespace {

// A 400 x 200 parent centred on its pivot.
struct Fixture {
    Scene scene;
    // Must stay declared after the scene: members are initialised in order, and this one is
    // created inside the scene.
    RectTransform& parent = UiBuild::Place(scene, "parent", scene.Create<RectTransform>("root")->transform(), Vec2(0.5f),
                                           Vec2(0), {400, 200});
};

}  // namespace

TEST(UiBuild, StretchCoversTheParentGrownOrInsetByItsMargin) {
    struct Case {
        float margin;
        Rect rect;
    };
    // The parent's pivot is its centre, so its rectangle runs from -200 to 200 and from -100 to
    // 100. A margin moves every side outward: 9 gives x = -200 - 9 = -209 and width = 400 + 2 * 9
    // = 418, while -20 gives -180 and 360.
    const Case cases[] = {{0, {-200, -100, 400, 200}}, {9, {-209, -109, 418, 218}}, {-20, {-180, -80, 360, 160}}};
    for (const Case& c : cases) {
        Fixture f;
        Rect r = UiBuild::Stretch(f.scene, "child", f.parent, c.margin).rect();
        EXPECT_FLOAT_EQ(r.x, c.rect.x) << "margin " << c.margin;
        EXPECT_FLOAT_EQ(r.y, c.rect.y) << "margin " << c.margin;
        EXPECT_FLOAT_EQ(r.width, c.rect.width) << "margin " << c.margin;
        EXPECT_FLOAT_EQ(r.height, c.rect.height) << "margin " << c.margin;
    }
}

TEST(UiBuild, APanelIsSlicedOnlyWhereItsSpriteHasABorder) {
    Fixture f;
    // With no sprite named, the panel takes "rounded".
    Image& rounded = UiBuild::Panel(f.parent.gameObject(), Color::White(), true);
    EXPECT_EQ(rounded.sprite(), &SpriteAtlas::Default().Get("rounded"));
    EXPECT_EQ(rounded.type(), Image::Type::Sliced);
    EXPECT_TRUE(rounded.raycastTarget());

    Image& circle = UiBuild::Panel(UiBuild::Stretch(f.scene, "circle", f.parent).gameObject(), Color::White(), false, "circle");
    EXPECT_EQ(circle.type(), Image::Type::Simple);
    EXPECT_FALSE(circle.raycastTarget());

    // An explicit null means no sprite at all, unlike leaving the argument out.
    Image& plain = UiBuild::Panel(UiBuild::Stretch(f.scene, "plain", f.parent).gameObject(), Color::White(), false, nullptr);
    EXPECT_EQ(plain.sprite(), nullptr);
    EXPECT_EQ(plain.type(), Image::Type::Simple);
}
