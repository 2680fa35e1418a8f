#pragma once
// The battle's sounds that no template carries: the hand's pick and drop, each soldier placed
// from it, a base's hits and fall, coins landing on the counter, the lose sting, the reward
// screen's fanfare, and the music (the battle's while it is fought, the calm one over the
// screens). It listens to the hand's callbacks, chaining after the placement code's own, and
// watches the bases, the coin counter and the screens once a frame, after the updates.
#include <cstddef>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class BattleSounds : public engine::Component {
public:
    // The battle's sound wiring under `battle`; the camera becomes the scene's listener.
    static void Build(engine::Scene& scene, engine::GameObject& battle, engine::GameObject& gameCamera);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void WatchBases();
    void WatchCoins();
    void WatchScreens();
    void WatchPlacements();

    int playerBaseHealth_ = 0;
    int enemyBaseHealth_ = 0;
    int coins_ = -1;
    std::size_t blueUnits_ = 0;
    bool screenOpen_ = false;
};
