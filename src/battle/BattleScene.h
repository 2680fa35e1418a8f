#pragma once
// The battle as the program plays it: every manager wired (BuildBattleManagers) on the
// battlefield of the layout, and the scenery around them: the sun, the obstacles' models and
// colliders, and the darker meadow beyond the field's edge, which the pointer's ground ray
// passes by, so nothing is placed off the field.
#include "battle/BattleLayout.h"
#include "data/GameAssets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

class BattleScene {
public:
    BattleScene() = delete;

    // Returns the managers' root; assets must outlive the scene.
    static engine::GameObject* Build(engine::Scene& scene, GameAssets& assets, const BattleLayout& layout = BattleLayout::Game());
    // The scenery alone, under one object.
    static engine::GameObject* BuildScenery(engine::Scene& scene, const BattleLayout& layout);
};
