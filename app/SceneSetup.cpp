#include "SceneSetup.h"

#include "battle/BattleScene.h"

engine::GameObject* BuildScene(engine::Scene& scene, GameAssets& assets, const TutorialSettings& tutorial) {
    engine::GameObject* root = BattleScene::Build(scene, assets);
    TutorialWiring::Add(scene, root->transform(), tutorial);
    return root;
}
