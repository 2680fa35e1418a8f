#pragma once
// A payment seen arriving: coin icons fly from where it was earned to a counter line, which
// counts up as each one lands and punches, while "+N" rises from the source and fades. It runs on
// real time, so it plays while the game is frozen behind a window. The icons are made once and
// reused; a payment while one is still flying first settles the one before.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

class PayoutFeedback : public engine::Component {
public:
    static constexpr float kFlightSeconds = 0.6f;
    static constexpr float kStaggerSeconds = 0.08f;  // between two icons' starts
    static constexpr float kRiseSeconds = 1.2f;      // of "+N"
    static constexpr float kRise = 140;              // canvas units "+N" climbs

    engine::Text* counter = nullptr;         // the line: iconTag, a space, the amount (scene-set)
    engine::Text* plus = nullptr;            // "+N", hidden at rest (scene-set)
    std::vector<engine::Transform*> icons;   // the flying coins, hidden at rest (scene-set)
    std::string iconTag = "<sprite name=\"coin\">";

    // The line at rest, showing amount.
    void Show(int amount);
    // From shown amount `before` to before + gain, the icons leaving from the world point from.
    void Play(int before, int gain, engine::Vec3 from);
    int shown() const { return shown_; }
    bool playing() const { return landed_ < flying_; }

private:
    void SetLine(int amount);
    void Land(int icon);
    void Settle();

    int shown_ = 0;
    int target_ = 0;
    int gain_ = 0;
    int flying_ = 0;  // icons of the payment playing
    int landed_ = 0;
};
