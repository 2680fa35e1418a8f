/*
 * Build puts a save manager and the yard's pay into the scene, wraps the caller's hooks so that
 * the outcome is recorded before they run, and with autoplay gives a new pilot the coins, then the
 * goal, as waypoints. BeforeFrame drives that pilot until a wrapped hook reports the end.
 * ClearLine words what the last clear paid.
 */
#include "TrainingSetup.h"

#include <memory>
#include <utility>
#include <vector>

#include "YardPay.h"
#include "battle/SaveManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/LoadingManager.h"
#include "shell/GameLevelInfo.h"
#include "shell/PlayerController.h"

TrainingSetup::TrainingSetup(bool autoplay, const Earnings& earnings) : autoplay_(autoplay), earnings_(earnings) {}

std::string TrainingSetup::ClearLine() const { return paid_ ? "+" + std::to_string(*paid_) : earnings_.yardTomorrowLine; }

void TrainingSetup::Build(engine::Scene& scene, TrainingHooks hooks, std::string moveHint) {
    won_ = lost_ = false;
    paid_.reset();
    values_.moveHint = std::move(moveHint);
    auto* save = scene.Create("SaveManager")->AddComponent<SaveManager>();
    auto* pay = scene.Create("Yard Pay")->AddComponent<YardPay>();
    pay->save = save;
    pay->oncePerDay = earnings_.yardOncePerDay;
    pay->reward = GameLevelInfo::LoadedReward();
    // One value is shared by the scene and the pay, so a payment shows on the coin line; it starts
    // at the record's coins.
    values_.wallet = std::make_shared<framework::IntValue>(save->saveData.coinCount);
    pay->shown = values_.wallet;

    // The hooks skip the pay once it is gone, but they capture this raw: the setup must outlive
    // their use.
    engine::Weak<YardPay> weakPay(pay);
    TrainingHooks logged{[this, weakPay, won = std::move(hooks.goalReached)] {
                             won_ = true;
                             // Settled before the caller's hook, so that ClearLine already answers
                             // for this clear when it runs.
                             if (YardPay* p = weakPay.get()) paid_ = p->Cleared();
                             engine::Log::Info(paid_ ? "Training Win" : "Training Win, paid already today");
                             if (won) won();
                         },
                         [this, lost = std::move(hooks.fellInWater)] {
                             lost_ = true;
                             engine::Log::Info("Training Lost");
                             if (lost) lost();
                         },
                         [weakPay](int coins) {
                             if (YardPay* p = weakPay.get()) p->Picked(coins);
                         }};
    TrainingYard yard = TrainingScene::Build(scene, values_, std::move(logged));
    // The old pilot points at the previous yard's character and camera, so it goes even when
    // autoplay is off.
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
    // After the end this runs every frame, so LetGo must bear repeated calls.
    if (won_ || lost_) pilot_->LetGo(scene);
    else pilot_->BeforeFrame(scene);
}
