#include <vector>

#include "HandFixture.h"
#include "engine/Camera.h"

namespace hand_test {
namespace {

// The card area is the bottom strip of the screen: x 0..1080, y 0..440 pixels.
struct ScreenRaycastTest : HandFixture {
    int enters = 0, exits = 0;
    ScreenRaycastTest() {
        cardArea->OnPointerEnter.AddListener([this] { ++enters; });
        cardArea->OnPointerExit.AddListener([this] { ++exits; });
    }
};

TEST_F(ScreenRaycastTest, LowerAndLeftEdgesAreInsideUpperAndRightOnesAreNot) {
    struct Case {
        engine::Vec2 at;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, true},          {{0, 200}, true},      {{540, 0}, true},      {{1079.5f, 439.5f}, true},
        {{1080, 200}, false},    {{540, 440}, false},   {{1080, 440}, false},  {{-0.5f, 200}, false},
        {{540, -0.5f}, false},
    };
    for (const Case& c : cases) {
        MoveTo({540, 1000});
        ASSERT_FALSE(cardArea->Inside);
        MoveTo(c.at);
        EXPECT_EQ(cardArea->Inside, c.inside) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(ScreenRaycastTest, EachCrossingRaisesOneEventAndNeverTwoEntersInARow) {
    MoveTo({540, 100});  // inside on the first frame: entered at once
    EXPECT_EQ(enters, 1);
    MoveTo({600, 120});
    MoveTo({640, 300});
    EXPECT_EQ(enters, 1);
    std::vector<int> seen;  // +1 enter, -1 exit, frame by frame
    cardArea->OnPointerEnter.AddListener([&] { seen.push_back(1); });
    cardArea->OnPointerExit.AddListener([&] { seen.push_back(-1); });
    for (int i = 0; i < 6; ++i) MoveTo(i % 2 == 0 ? engine::Vec2(540, 900) : engine::Vec2(540, 50));
    EXPECT_EQ(seen, (std::vector<int>{-1, 1, -1, 1, -1, 1}));
    EXPECT_EQ(exits, 3);
    EXPECT_EQ(enters, 4);
}

TEST_F(ScreenRaycastTest, ATouchIsReadWhereTheLatestFingerIs) {
    touch = true;
    Press({540, 1200});
    EXPECT_FALSE(cardArea->Inside);
    MoveTo({540, 200});
    EXPECT_TRUE(cardArea->Inside);
    Release({540, 200});
    Frame();
    EXPECT_TRUE(cardArea->Inside);  // the last touch stays where it lifted
    EXPECT_EQ(enters, 1);
}

// Through a canvas drawn by an orthographic camera the pointer is mapped by that camera.
TEST_F(ScreenRaycastTest, ACameraCanvasMapsThePointerThroughItsCamera) {
    engine::GameObject* camObject = scene.Create("UI Camera");
    camObject->transform().SetPosition(engine::Vec3(0, 0, -10));
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 9.6f;
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 5;
    canvas->UpdateRootLayout();
    MoveTo({540, 439});
    EXPECT_TRUE(cardArea->Inside);
    MoveTo({540, 441});
    EXPECT_FALSE(cardArea->Inside);
}

}  // namespace
}  // namespace hand_test
