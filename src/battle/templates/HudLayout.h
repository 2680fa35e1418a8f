#pragma once
// The battle's heads-up display, in canvas units of the 1080 x 1920 portrait reference (the
// canvas grows past it on a wider or taller window, never below it, so these hold at any
// size): the upgrade toggle in the top-left corner, the pause button in the top-right one, the
// level label centred between them, and the coin counter under the pause button, right
// aligned, so that it grows to the left as the coins grow without reaching the label. The
// menu's title sits below the enemy's base, above TAP TO PLAY.
#include "engine/Math.h"

namespace HudLayout {

constexpr float kMargin = 40;  // from the canvas's edges
constexpr float kGap = 20;     // between two controls of the bar

constexpr engine::Vec2 kUpgradeSize{210, 210};
constexpr engine::Vec2 kUpgradeCentre{kMargin + kUpgradeSize.x / 2, -kMargin - kUpgradeSize.y / 2};  // from the top-left

constexpr engine::Vec2 kPauseSize{130, 130};
constexpr engine::Vec2 kPauseCentre{-kMargin - kPauseSize.x / 2, -kMargin - kPauseSize.y / 2};  // from the top-right

constexpr engine::Vec2 kLevelSize{340, 110};
constexpr engine::Vec2 kLevelCentre{0, -kMargin - kLevelSize.y / 2};  // from the top middle

constexpr float kCoinsHeight = 100;
// The counter's right middle, from the top-right corner: under the pause button.
constexpr engine::Vec2 kCoinsAnchor{-kMargin, -kMargin - kPauseSize.y - kGap - kCoinsHeight / 2};

// How far down from the top the bar reaches: damage numbers stay below it.
constexpr float kBarBottom = -kCoinsAnchor.y + kCoinsHeight / 2;

constexpr engine::Vec2 kMenuTitleCentre{0, 320};  // from the canvas's centre
constexpr engine::Vec2 kMenuTitleSize{1000, 200};

}  // namespace HudLayout
