#include "TrainingSetup.h"

#include <utility>
#include <vector>

#include "CoinWallet.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/LoadingManager.h"
#include "shell/PlayerController.h"

TrainingSetup::TrainingSetup(bool autoplay, std::shared_ptr<framework::IntValue> wallet) : autoplay_(autoplay) {
    values_.wallet = std::move(wallet);
}

void TrainingSetup::Build(engine::Scene& scene, TrainingHooks hooks, std::string moveHint) {
    won_ = lost_ = false;
    values_.moveHint = std::move(moveHint);
    TrainingHooks logged{[this, won = std::move(hooks.goalReached)] {
                             won_ = true;
                             engine::Log::Info("Training Win");
                             if (won) won();
                         },
                         [this, lost = std::move(hooks.fellInWater)] {
                             lost_ = true;
                             engine::Log::Info("Training Lost");
                             if (lost) lost();
                         }};
    TrainingYard yard = TrainingScene::Build(scene, values_, std::move(logged));
    scene.Create("Coin Wallet")->AddComponent<CoinWalletStore>()->wallet = values_.wallet;
    pilot_.reset();
    if (!autoplay_) return;
    std::vector<engine::Vec3> waypoints;
    for (engine::GameObject* coin : yard.coins) waypoints.push_back(coin->transform().position());
    waypoints.push_back(yard.goalPosition);
    pilot_.emplace(std::move(waypoints), yard.player->transform(), *yard.camera);
}

void TrainingSetup::BeforeFrame(engine::Scene& scene) {
    // The loading screen catches the pointer until it has gone.
    const framework::LoadingManager* loading = framework::LoadingManager::Existing();
    if (loading && loading->IsLoading()) return;
    if (!pilot_) return;
    if (won_ || lost_) pilot_->LetGo(scene);
    else pilot_->BeforeFrame(scene);
}
