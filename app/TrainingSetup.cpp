#include "TrainingSetup.h"

#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "shell/PlayerController.h"

TrainingSetup::TrainingSetup(bool autoplay, std::shared_ptr<framework::IntValue> wallet) : autoplay_(autoplay) {
    values_.wallet = std::move(wallet);
}

void TrainingSetup::Build(engine::Scene& scene) {
    won_ = lost_ = false;
    TrainingHooks hooks{[this] {
                            won_ = true;
                            engine::Log::Info("Training Win");
                        },
                        [this] {
                            lost_ = true;
                            engine::Log::Info("Training Lost");
                        }};
    TrainingYard yard = TrainingScene::Build(scene, values_, std::move(hooks));
    pilot_.reset();
    if (!autoplay_) return;
    std::vector<engine::Vec3> waypoints;
    for (engine::GameObject* coin : yard.coins) waypoints.push_back(coin->transform().position());
    waypoints.push_back(yard.goalPosition);
    pilot_.emplace(std::move(waypoints), yard.player->transform(), *yard.camera);
}

void TrainingSetup::BeforeFrame(engine::Scene& scene) {
    if (pilot_) pilot_->BeforeFrame(scene);
}
