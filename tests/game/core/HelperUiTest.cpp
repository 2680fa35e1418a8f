/*
 * Checks the UI and hierarchy helpers: screen rectangles, fades, image sizing, switching objects
 * on and off, and clearing children. The fixture fixes a screen size and a scaled canvas, so
 * canvas units turn into known pixel values. Tweens and destruction advance only through scene
 * steps, so tests step past the time a tween would need before checking that it stayed quiet. The
 * last case joins the child clean-up to an object pool through a callback.
 */
#include <gtest/gtest.h>

#include "core/Helper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectPool.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/Support.h"

using namespace engine;
using Internal::Core::Helper;

namespace {

void ExpectRect(const Rect& a, const Rect& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3) << what;
    EXPECT_NEAR(a.width, b.width, 1e-3) << what;
    EXPECT_NEAR(a.height, b.height, 1e-3) << what;
}

// A 540 x 960 screen and a canvas scaled from 1080 x 1920 (a canvas unit is half a pixel).
class HelperUi : public ::testing::Test {
protected:
    // The screen size is global, so the old one is saved here. The new size must be set before the
    // layout runs, because the canvas scale is derived from it.
    void SetUp() override {
        savedW_ = Screen::width;
        savedH_ = Screen::height;
        Screen::width = 540;
        Screen::height = 960;
        GameObject* go = scene.Create<RectTransform>("canvas");
        canvas = go->AddComponent<Canvas>();
        go->AddComponent<CanvasScaler>();
        // Lays the canvas out by hand, so rectangles are right without a frame having been
        // stepped.
        canvas->UpdateRootLayout();
    }
    // Runs even when a test stops early, so the global screen size does not leak into other tests.
    void TearDown() override {
        Screen::width = savedW_;
        Screen::height = savedH_;
    }
    // Without a parent the element goes under the canvas. The cast holds because the object was
    // created with a RectTransform as its transform.
    RectTransform& Element(const char* name, Vec2 pos, Vec2 size, Transform* parent = nullptr) {
        GameObject* go = scene.Create<RectTransform>(name, parent ? parent : &canvas->transform());
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return rt;
    }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }

    Scene scene;
    Canvas* canvas = nullptr;

private:
    int savedW_ = 0, savedH_ = 0;
};

}  // namespace

TEST_F(HelperUi, RectanglesOfAnElement) {
    // At half a pixel per unit, the centre is (270 + 50, 480 + 100) = (320, 580) and the size 100
    // x 50, so the lower left corner is (270, 555).
    RectTransform& rt = Element("card", {100, 200}, {200, 100});
    // 200 x 100 canvas units centred 50, 100 pixels right of and above the screen centre.
    ExpectRect(Helper::GetWorldRect(rt), {270, 555, 100, 50}, "world");
    ExpectRect(Helper::ScreenPosition(rt), {270, 555, 100, 50}, "centred on the position");
    // Measured from the top: the upper edge is at 580 + 25 = 605, which is 355 below the top of
    // the screen.
    ExpectRect(Helper::GetScreenPositionFromRect(rt, nullptr), {270, 960 - 605, 100, 50}, "from the top edge");

    // A pivot off-centre moves the world position, so ScreenPosition no longer covers the element.
    rt.SetPivot({0, 0});
    // With the pivot in the corner, (320, 580) is now the lower left corner of the element and no
    // longer its centre.
    ExpectRect(Helper::GetWorldRect(rt), {320, 580, 100, 50}, "world, pivot at the corner");
    ExpectRect(Helper::ScreenPosition(rt), {270, 555, 100, 50}, "still centred on the pivot");

    // Through the camera of a screen-camera canvas the pixels are the same.
    rt.SetPivot({0.5f, 0.5f});
    GameObject* camObject = scene.Create("camera");
    auto* cam = camObject->AddComponent<Camera>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 20;
    // The render mode, camera and plane distance take effect on the canvas only through a new
    // layout.
    canvas->UpdateRootLayout();
    Rect r = Helper::GetScreenPositionFromRect(rt, cam);
    EXPECT_NEAR(r.x, 270, 0.01);
    EXPECT_NEAR(r.y, 355, 0.01);
    EXPECT_NEAR(r.width, 100, 0.01);
    EXPECT_NEAR(r.height, 50, 0.01);
}

TEST_F(HelperUi, GoFadeWaitsAtItsStartAlphaThenFadesOnRealTime) {
    RectTransform& rt = Element("panel", {0, 0}, {10, 10});
    auto* img = rt.gameObject().AddComponent<Image>();
    img->SetColor(Color(0.2f, 0.4f, 0.6f, 0.7f));
    int ends = 0;
    scene.time.timeScale = 0;  // the game is paused; the fade runs on real time
    // Fades to alpha 1 over 0.5 s on real time, after a delay of 1 s, with 0 as the start alpha.
    Helper::GoFade(*img, 1, 0.5f, Ease::Linear, true, 1, 0.0f, [&] { ++ends; });
    EXPECT_EQ(img->color().a, 0) << "start alpha at once";
    Steps(9, 0.1f);
    EXPECT_EQ(img->color().a, 0) << "during the delay";
    // Thirteen frames make 1.3 s, so the fade is 0.3 s into its 0.5 s and alpha is near 0.6.
    Steps(4, 0.1f);
    EXPECT_GT(img->color().a, 0.2f);
    EXPECT_LT(img->color().a, 1);
    EXPECT_EQ(img->color().r, 0.2f);
    EXPECT_EQ(img->color().b, 0.6f);
    Steps(5, 0.1f);
    EXPECT_EQ(img->color().a, 1);
    EXPECT_EQ(ends, 1);

    // On scaled time a paused game holds the fade; a killed fade never calls back.
    Tween held = Helper::GoFade(*img, 0, 0.5f, Ease::Linear, false, 0, std::nullopt, [&] { ++ends; });
    Steps(10, 0.1f);
    // No start alpha was passed, so the image keeps the one it had until the fade moves it.
    EXPECT_EQ(img->color().a, 1);
    // Killed before time runs again; the following second would otherwise finish the fade and
    // raise the count to 2.
    held.Kill();
    scene.time.timeScale = 1;
    Steps(10, 0.1f);
    EXPECT_EQ(ends, 1);

    // A graphic destroyed during its fade is left alone.
    Helper::GoFade(*img, 0, 0.5f, Ease::Linear, false, 0);
    scene.Destroy(&img->gameObject());
    Steps(10, 0.1f);
}

TEST_F(HelperUi, SetImageSizeKeepsTheWidth) {
    RectTransform& rt = Element("icon", {0, 0}, {200, 30});
    auto* img = rt.gameObject().AddComponent<Image>();
    // Without a sprite there is no aspect ratio to work from.
    EXPECT_THROW(Helper::SetImageSize(*img), std::invalid_argument);
    Sprite sprite;
    sprite.rect = {0, 0, 100, 50};
    img->SetSprite(&sprite);
    // The height follows from the kept width: 200 * 50 / 100 = 100. For the raw image below it is
    // 90 * 60 / 30 = 180.
    Helper::SetImageSize(*img);
    EXPECT_EQ(rt.rect().width, 200);
    EXPECT_EQ(rt.rect().height, 100);

    RectTransform& rawRect = Element("raw", {0, 0}, {90, 10});
    auto* raw = rawRect.gameObject().AddComponent<RawImage>();
    Texture2D tex(30, 60);
    raw->SetTexture(&tex);
    Helper::SetImageSize(*raw);
    EXPECT_EQ(rawRect.sizeDelta(), Vec2(90, 180));
}

TEST_F(HelperUi, SetAllActive) {
    GameObject* a = scene.Create("a");
    GameObject* b = scene.Create("b");
    GameObject* c = scene.Create("c");
    GameObject* gone = scene.Create("gone");
    // Gives a handle whose object is gone after the step, as opposed to one that was never set.
    Weak<GameObject> goneHandle(gone);
    scene.Destroy(gone);
    scene.Step(0.01f);

    // The nested form skips both empty and expired handles and carries on to c.
    Helper::SetAllActive({{a, b}, {Weak<GameObject>(), goneHandle, c}}, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(c->activeSelf());
    // The middle list wins over the groups: b belongs to a group being switched on, yet ends up
    // off.
    Helper::SetAllActive({{a, b}, {c}}, {b}, true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf()) << "always off";
    EXPECT_TRUE(c->activeSelf());

    using Flat = std::vector<Weak<GameObject>>;
    Helper::SetAllActive(Flat{a, b}, true);
    EXPECT_TRUE(b->activeSelf());
    // The flat form is stricter and throws on a missing element. It works in order and undoes
    // nothing, so a stays switched off.
    EXPECT_THROW(Helper::SetAllActive(Flat{a, goneHandle, c}, false), std::invalid_argument);
    EXPECT_FALSE(a->activeSelf()) << "switched before the missing element";
}

TEST_F(HelperUi, ChildrenCleanUps) {
    GameObject* parent = scene.Create("parent");
    Transform& p = parent->transform();
    int completed = 0;
    std::vector<GameObject*> kids;
    for (const char* name : {"k0", "k1", "k2"}) {
        GameObject* k = scene.Create(name, &p);
        // Each child gets a tween of 1 s whose completion is counted, so a kill that jumped to the
        // end would show in the count.
        scene.tweens.Move(k->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completed; });
        kids.push_back(k);
    }
    GameObject* grandchild = scene.Create("g", &kids[0]->transform());
    Tween deep = scene.tweens.Move(grandchild->transform(), {1, 0, 0}, 1);

    Helper::KillChildTweens(p);
    // 1.5 s outlasts the tweens, so one that survived would have completed by now.
    Steps(15, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(kids[1]->transform().position(), Vec3(0)) << "stopped where it was";
    EXPECT_FALSE(deep.IsActive()) << "the grandchild's ran to its end: only direct children are touched";
    EXPECT_EQ(grandchild->transform().localPosition(), Vec3(1, 0, 0));

    std::vector<std::string> seen;
    // The predicate picks the child to destroy and the action is told which it was. Nothing
    // matches here, so neither a call nor a destruction follows.
    Helper::DestoryChildsBreak(p, [](Transform*) { return false; }, [&](Transform* t) { seen.push_back(t->gameObject().name); });
    Helper::DestoryChildsBreak(
        p, [](Transform* t) { return t->gameObject().name != "k0"; }, [&](Transform* t) { seen.push_back(t->gameObject().name); });
    scene.Step(0.01f);
    // Both k1 and k2 match the second predicate, but the search ends at the first match, leaving
    // k0 and k2.
    EXPECT_EQ(seen, std::vector<std::string>{"k1"});
    EXPECT_EQ(p.childCount(), 2);

    // The earlier tweens were killed, so k0 needs a new one for the combined call to stop.
    scene.tweens.Move(kids[0]->transform(), {5, 0, 0}, 1).OnComplete([&] { ++completed; });
    Helper::KillChildTweensAndDestroy(p);
    EXPECT_EQ(p.childCount(), 2) << "destroyed at the end of the frame";
    scene.Step(0.01f);
    EXPECT_EQ(p.childCount(), 0);
    EXPECT_EQ(completed, 0);

    scene.Create("x", &p);
    scene.Create("y", &p);
    Helper::DestroyAllChildren(p);
    scene.Step(0.01f);
    EXPECT_EQ(p.childCount(), 0);
}

TEST_F(HelperUi, KillChildTweensAndDespawnEmptiesIntoThePool) {
    ObjectPool pool(scene, [](Scene& s, Transform* parent) { return s.Create("bullet", parent); }, "bullets");
    GameObject* holder = scene.Create("flying");
    int completed = 0;
    for (int i = 0; i < 3; ++i) {
        GameObject* b = pool.Spawn(&holder->transform());
        scene.tweens.Move(b->transform(), {9, 0, 0}, 1).OnComplete([&] { ++completed; });
    }
    int calls = 0;
    // The helper leaves it to this action to take the child out of its parent; here the pool does
    // so. The second argument is a delay, and 0 is expected.
    Helper::DespawnAction despawn = [&](GameObject* go, float t) {
        ++calls;
        EXPECT_EQ(t, 0);
        pool.Despawn(go);
    };
    Helper::KillChildTweensAndDespawn(holder->transform(), despawn);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(holder->transform().childCount(), 0);
    EXPECT_EQ(pool.countInactive(), 3);
    // Pooled objects live on, so a tween that was not killed would go on moving them and complete
    // here.
    Steps(15, 0.1f);
    EXPECT_EQ(completed, 0);

    Helper::KillChildTweensAndDespawn(holder->transform(), despawn);
    EXPECT_EQ(calls, 3) << "no children, no calls";

    // An action that leaves the child where it is must not spin for ever.
    scene.Create("stuck", &holder->transform());
    // Capturing starts here so that only the lines from the call below are counted.
    testsupport::LogCapture log;
    Helper::KillChildTweensAndDespawn(holder->transform(), [](GameObject*, float) {});
    // The helper gives up on the child that stays and names it in a single line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("stuck"), std::string::npos);
}
