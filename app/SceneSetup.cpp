#include "SceneSetup.h"

#include "battle/BattleScene.h"

engine::GameObject* BuildScene(engine::Scene& scene, GameAssets& assets) { return BattleScene::Build(scene, assets); }
