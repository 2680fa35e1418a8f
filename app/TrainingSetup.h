#pragma once
// Builds the "Training" scene for the program and keeps what the bot needs of the yard last
// built: with the bot on, a pilot runs through the coins to the flag.
#include <memory>
#include <optional>

#include "TrainingPilot.h"
#include "shell/training/TrainingScene.h"

namespace engine {
class Scene;
}

class TrainingSetup {
public:
    // wallet: the coins' one number, shared with the rest of the game.
    TrainingSetup(bool autoplay, std::shared_ptr<framework::IntValue> wallet);

    // The yard into scene; hooks: where its end leads (logged besides).
    // moveHint: the line shown until the first move (empty: none).
    void Build(engine::Scene& scene, TrainingHooks hooks, std::string moveHint = "");
    const std::shared_ptr<framework::IntValue>& wallet() const { return values_.wallet; }
    void BeforeFrame(engine::Scene& scene);
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:

    bool autoplay_;
    TrainingValues values_;
    std::optional<TrainingPilot> pilot_;
    bool won_ = false;
    bool lost_ = false;
};
