#pragma once
// The visual rig of a unit: names the parts that the unit code drives. Every field is wired by
// the skin's template (soldier skins come from the keyed pools under their unit type's name;
// a building's skin is part of the building).
#include <cstdint>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

class Skin : public engine::Component {
public:
    static constexpr const char* kClassName = "Skin";

    engine::Animator* animator = nullptr;           // takes "speed" and the state cross-fades
    engine::Renderer* rend = nullptr;               // takes the team colour and the hit flash
    std::int32_t skinIndex = 0;                     // material slot of rend that takes the team colour
    std::vector<std::int32_t> highlightIndexes;     // material slots of rend that flash on a hit
    engine::Transform* shootLocation = nullptr;     // muzzle point: where bullets start
    engine::ParticleSystem* particleOnShoot = nullptr;  // muzzle flash
    engine::Transform* headTarget = nullptr;        // what the rifle view looks at

    // The animator's "speed", set by every walking soldier every frame: its float is found once.
    void SetSpeed(float speed) {
        if (!animator) return;
        if (speedFloat_ < 0) speedFloat_ = animator->FloatId("speed");
        animator->SetFloat(speedFloat_, speed);
    }

private:
    int speedFloat_ = -1;
};
