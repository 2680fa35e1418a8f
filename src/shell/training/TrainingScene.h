#pragma once
// The "Training" scene: the yard, the virtual joystick over it, the UI events, a line at the
// top that counts the wallet's coins, and the move hint until the first move. The hooks say how the yard's end reaches the game's flow.
#include "shell/training/TrainingYard.h"

namespace TrainingScene {

inline constexpr const char* kName = "Training";
inline constexpr const char* kCanvasName = "Training Canvas";
inline constexpr const char* kWalletLineName = "Wallet Line";

TrainingYard Build(engine::Scene& scene, const TrainingValues& values, TrainingHooks hooks);

}  // namespace TrainingScene
