/*
 * Checks how an ObjectPool builds, hands out, takes back and loses copies. The fixture's builder
 * counts the objects it makes in built, and the component it adds counts activations in enabled,
 * so a test can tell a reused copy from a new one. Waiting copies sit under the pool's inactive
 * holder, and a capacity limits how many copies exist at once.
 */
#include <gtest/gtest.h>

#include "engine/ObjectPool.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

struct Awakenings : Component {
    int* count;
    explicit Awakenings(int* c) : count(c) {}
    // OnEnable runs on each activation, where Awake would count a reused copy only once.
    void OnEnable() override { ++*count; }
};

struct PoolTest : ::testing::Test {
    // Must stay first: parent below is initialised from it, and members are built in the order
    // they are declared.
    Scene scene;
    int built = 0;
    int enabled = 0;
    Transform& parent = scene.Create("parent")->transform();
    Builder builder = [this](Scene& s, Transform* under) {
        ++built;
        GameObject* go = s.Create("copy", under);
        go->transform().SetLocalPosition({0, 1, 0});
        go->AddComponent<Awakenings>(&enabled);
        return go;
    };
};

}  // namespace

TEST_F(PoolTest, DespawnedCopySitsInactiveUnderTheHolderAndIsReused) {
    ObjectPool pool(scene, builder, "bullet");
    GameObject* copy = pool.Spawn(&parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().parent(), &parent);
    EXPECT_EQ(copy->transform().localPosition(), Vec3(0, 1, 0)) << "starts with the template's local placement";
    EXPECT_EQ(enabled, 1);

    EXPECT_TRUE(pool.Despawn(copy));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &pool.holder());
    EXPECT_EQ(parent.childCount(), 0) << "the spawn parent no longer lists it";
    EXPECT_FALSE(pool.Despawn(copy)) << "a second despawn is ignored";
    EXPECT_EQ(pool.countInactive(), 1);

    // The same pointer comes back: built stays at 1 while enabled goes to 2.
    EXPECT_EQ(pool.Spawn(&parent), copy);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(enabled, 2);
    EXPECT_EQ(pool.countActive(), 1);

    GameObject* stranger = scene.Create("stranger");
    EXPECT_FALSE(pool.Despawn(stranger));
    EXPECT_TRUE(stranger->activeSelf());

    ObjectPool other(scene, builder, "shell", 1);
    EXPECT_FALSE(other.Despawn(copy)) << "another pool's copy stays where it is";
    EXPECT_EQ(copy->transform().parent(), &parent);
    // The preload of 1 left one copy, so the holder's first child is that copy.
    GameObject& waiting = other.holder().children()[0]->gameObject();
    EXPECT_FALSE(other.Despawn(&waiting)) << "a preloaded copy already waits";
    EXPECT_EQ(other.countInactive(), 1);
}

TEST_F(PoolTest, CapacityLimitsTheCopies) {
    // The last two arguments are the preload count and the capacity.
    ObjectPool pool(scene, builder, "coin", 0, 2);
    GameObject* a = pool.Spawn(&parent);
    GameObject* b = pool.Spawn(nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_EQ(pool.Spawn(&parent), nullptr);
    pool.Despawn(a);
    EXPECT_EQ(pool.Spawn(&parent), a);
    EXPECT_EQ(built, 2);
}

TEST_F(PoolTest, PreloadMakesInactiveCopiesAtOnce) {
    ObjectPool pool(scene, builder, "marker", 3);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool.countAll(), 3);
    EXPECT_EQ(pool.countInactive(), 3);
    EXPECT_EQ(pool.holder().childCount(), 3);
    // The holder itself is inactive, which keeps copies under it asleep from the moment they are
    // built.
    EXPECT_FALSE(pool.holder().gameObject().activeInHierarchy());
    for (Transform* c : pool.holder().children()) EXPECT_FALSE(c->gameObject().activeInHierarchy());
    EXPECT_EQ(enabled, 0) << "no copy wakes before it is spawned";
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool.Spawn(&parent), nullptr);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(parent.childCount(), 3);

    ObjectPool capped(scene, builder, "capped", 5, 2);
    EXPECT_EQ(capped.countAll(), 2) << "preload stops at the capacity";
}

TEST_F(PoolTest, CopiesDestroyedFromOutsideAreForgotten) {
    // With room for one copy, Spawn would return null below if the destroyed one still counted.
    ObjectPool pool(scene, builder, "unit", 0, 1);
    GameObject* out = pool.Spawn(&parent);
    scene.Destroy(out);
    scene.Step(0.1f);
    EXPECT_EQ(pool.countAll(), 0);
    GameObject* fresh = pool.Spawn(&parent);
    ASSERT_NE(fresh, nullptr) << "a destroyed copy no longer takes a place under the capacity";
    EXPECT_TRUE(fresh->activeInHierarchy());

    // The same loss again, this time for a copy that waits in the pool.
    pool.Despawn(fresh);
    scene.Destroy(fresh);
    scene.Step(0.1f);
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_NE(pool.Spawn(&parent), nullptr);
}

TEST_F(PoolTest, PoolOutlivesAnUnloadOfItsHolder) {
    ObjectPool pool(scene, builder, "bullet", 2);
    pool.Spawn(&parent);
    scene.Unload();
    EXPECT_EQ(pool.countAll(), 0);
    // Goes to the root, because the fixture's parent was part of what the unload destroyed.
    GameObject* copy = pool.Spawn(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    pool.Despawn(copy);
    // The first holder went with the unload, so the pool must have a new one by now.
    EXPECT_EQ(copy->transform().parent(), &pool.holder());
    EXPECT_FALSE(copy->activeInHierarchy());
}
