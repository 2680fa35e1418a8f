#include <gtest/gtest.h>

#include "engine/Scene.h"

// A local jump moves in the parent's space: a scaled, moved parent must not bend the path.
TEST(TweenLocalJump, EndsAtTheLocalPointUnderAMovedParent) {
    engine::Scene scene;
    engine::GameObject* parent = scene.Create("parent");
    parent->transform().SetPosition({10, 5, 0});
    parent->transform().SetLocalScale(engine::Vec3(4));
    engine::GameObject* child = scene.Create("child", &parent->transform());

    scene.tweens.LocalJump(child->transform(), {1, -1.5f, 0}, 1.5f, 1, 1.0f);
    scene.Step(0.5f * 0.5f);
    scene.Step(0.5f * 0.5f);
    // Half way: the straight line's midpoint lifted by the full power.
    EXPECT_NEAR(child->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(child->transform().localPosition().y, -0.75f + 1.5f, 1e-4f);
    scene.Step(0.3f);
    scene.Step(0.3f);
    EXPECT_EQ(child->transform().localPosition(), engine::Vec3(1, -1.5f, 0));
}
