#pragma once
// What the tutorial reads of the battle, as a player reads the screen: how much the hand still
// holds, whether a screen is up, whether play is running, and where a hint's text goes.
#include <functional>

#include "engine/Math.h"

namespace engine {
class Camera;
class Image;
class Scene;
}  // namespace engine

namespace BattleWatch {

// Soldiers the hand still holds, over all its cards.
int HandSoldiers();
// The reward or the upgrade screen is up.
bool ScreenOpen();
// A level is playing with a dealt hand, the game clock runs and no screen is up; playAllowed,
// when set, must answer true too.
bool PlayRunning(const engine::Scene& scene, const std::function<bool()>& playAllowed);
// Holds the game clock, or lets it run.
void HoldClock(bool hold);
engine::Camera* UiCamera();
// An offset from the image that puts a hint's text at the middle of the screen, above (or,
// negative, below) it: a card at the screen's edge would push a text centred on it off screen.
engine::Vec3 CentredOffset(const engine::Image& image, float above);

}  // namespace BattleWatch
