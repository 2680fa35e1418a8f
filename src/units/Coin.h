#pragma once
// The reward of a fallen enemy: a small disc thrown up by physics that, 0.8 s of real time
// later, leaves the field and flies as an icon to the coin counter, whose value grows only when
// the icon lands (0.25 s of game time later).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Rigidbody.h"

class Coin : public engine::Component {
public:
    static constexpr const char* kClassName = "Coin";
    static constexpr float kFlightDelay = 0.8f;      // seconds of real time from the throw to the flight
    static constexpr float kFlightDuration = 0.25f;  // seconds of game time from the field to the counter
    static constexpr float kThrowUp = 6;             // world units per second upwards, times speed
    static constexpr float kThrowSide = 3;           // world units per second at most sideways, times speed
    static constexpr float kSpin = 360;              // angular velocity scale of the throw

    engine::Rigidbody* rb = nullptr;

    void Ignite(engine::Vec3 position, float speed = 1.0f, int value = 1);

private:
    void FlyToWallet();
    int value_ = 1;  // of the throw in progress
};
