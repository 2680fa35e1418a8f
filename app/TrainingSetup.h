#pragma once
// Builds the "Training" scene for the program and keeps what the bot needs of the yard last
// built: with the bot on, a pilot runs through the coins to the flag. The yard keeps the player's
// record in a save manager of its own, which its pay writes at once.
#include <optional>
#include <string>

#include "TrainingPilot.h"
#include "data/Earnings.h"
#include "shell/training/TrainingScene.h"

namespace engine {
class Scene;
}
class YardPay;

class TrainingSetup {
public:
    // earnings must outlive the setup.
    TrainingSetup(bool autoplay, const Earnings& earnings);

    // The yard into scene; hooks: where its end leads (logged besides).
    // moveHint: the line shown until the first move (empty: none).
    void Build(engine::Scene& scene, TrainingHooks hooks, std::string moveHint = "");
    void BeforeFrame(engine::Scene& scene);
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    // The win window's reward line for the last clear: what it paid, or that today's has paid.
    std::string ClearLine() const;

private:
    bool autoplay_;
    const Earnings& earnings_;
    TrainingValues values_;
    std::optional<TrainingPilot> pilot_;
    std::optional<int> paid_;  // by the last clear
    bool won_ = false;
    bool lost_ = false;
};
