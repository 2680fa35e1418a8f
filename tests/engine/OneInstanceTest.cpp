/*
 * Checks the holder of a single live instance. Live returns the held component only while it still
 * counts, Get runs its finder when nothing is held, and Claim and Release take and give up the
 * place. Whether an instance counts depends on its destruction mark and on which scene is current,
 * so the order in which scenes are made matters here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/OneInstance.h"

using namespace engine;

namespace {

struct Manager : Component {};

Manager* Make(Scene& scene, const char* name, Transform* parent = nullptr) {
    return scene.Create(name, parent)->AddComponent<Manager>();
}

}  // namespace

TEST(OneInstance, AHeldInstanceCountsOnlyWhileAliveUnmarkedAndInTheSceneBeingStepped) {
    auto first = std::make_unique<Scene>();
    OneInstance<Manager> one;
    Manager* held = Make(*first, "held");
    Manager* survivor = Make(*first, "survivor child", &first->Create("survivor")->transform());
    // The flag sits on the root while the held component is on a child, so the check has to climb
    // to the root.
    survivor->transform().root()->gameObject().dontDestroyOnLoad = true;
    one.Hold(held);
    EXPECT_EQ(one.Live(), held);

    auto next = std::make_unique<Scene>();  // the next scene is the current one from now on
    EXPECT_EQ(one.Live(), nullptr) << "of another scene";
    one.Hold(survivor);
    EXPECT_EQ(one.Live(), survivor) << "on its way to the next scene";

    first->Destroy(&survivor->gameObject());
    EXPECT_EQ(one.Live(), nullptr) << "marked for destruction";

    Manager* fresh = Make(*next, "fresh");
    int finds = 0;
    EXPECT_EQ(one.Get([&] { ++finds; return fresh; }), fresh);
    // This finder would return null; getting the earlier instance back, with the count still at 1,
    // shows that it was not called.
    EXPECT_EQ(one.Get([&] { ++finds; return nullptr; }), fresh) << "held from then on";
    EXPECT_EQ(finds, 1);

    next.reset();
    EXPECT_EQ(one.Live(), nullptr) << "gone with its scene";
}

TEST(OneInstance, AClaimIsRefusedOnlyWhileAnotherInstanceCounts) {
    Scene scene;
    OneInstance<Manager> one;
    Manager* a = Make(scene, "a");
    Manager* b = Make(scene, "b");
    EXPECT_TRUE(one.Claim(a));
    EXPECT_TRUE(one.Claim(a)) << "the holder may claim again";
    EXPECT_FALSE(one.Claim(b));
    EXPECT_EQ(one.Live(), a);
    // Releasing an instance that is not held changes nothing, so a refused one can release without
    // driving out the holder.
    one.Release(b);
    EXPECT_EQ(one.Live(), a) << "only the held one is let go";
    scene.Destroy(&a->gameObject());
    EXPECT_TRUE(one.Claim(b)) << "a marked one no longer holds the place";
    one.Release(b);
    EXPECT_EQ(one.Live(), nullptr);
}
