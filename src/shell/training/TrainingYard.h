#pragma once
// The training ground: a small walled yard on the water, built in code. The player's soldier
// starts at the near end and runs with the virtual joystick past a few obstacles, picks up coins
// (each tells its hook coinValue, with a burst) and reaches the goal flag at the far end. A gap
// in the right wall opens onto the water: falling in is the way to lose. The goal and the water
// each tell their hook once; either stops the character. What a coin pays is the hook's to say.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "framework/IntValue.h"
#include "framework/JoystickData.h"
#include "framework/TransformValue.h"
#include "framework/Vector3Value.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine
class FollowCamera;
class ParticleSpawner;
class PlayerController;
class TriggerHelper;

struct TrainingValues {
    std::shared_ptr<framework::JoystickData> joystick = std::make_shared<framework::JoystickData>();
    std::shared_ptr<framework::Vector3Value> playerPosition = std::make_shared<framework::Vector3Value>();
    std::shared_ptr<framework::TransformValue> playerTransform = std::make_shared<framework::TransformValue>();
    std::shared_ptr<framework::IntValue> wallet;  // the coins the top line shows; none: no line
    std::string moveHint;  // shown over the lower screen until the first move; empty: none
};

struct TrainingHooks {
    std::function<void()> goalReached;
    std::function<void()> fellInWater;
    std::function<void(int coins)> coinPicked;  // once per coin
};

struct TrainingYard {
    static constexpr const char* kPlayerTag = "Player";
    static constexpr int coinValue = 1;  // coins per pickup
    // The coins a run through every pickup collects.
    static int CoinsOnOffer();

    PlayerController* player = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::GameObject*> coins;  // deactivated once picked up
    TriggerHelper* goal = nullptr;
    TriggerHelper* water = nullptr;
    ParticleSpawner* bursts = nullptr;
    static constexpr const char* kBurstPath = "Training/Sparkle Burst";
    engine::Vec3 start{0};
    engine::Vec3 goalPosition{0};
    engine::Vec3 waterGap{0};  // the middle of the gap in the wall, on the yard's edge

    static TrainingYard Build(engine::Scene& scene, const TrainingValues& values, TrainingHooks hooks);
};
