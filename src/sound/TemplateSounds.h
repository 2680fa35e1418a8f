#pragma once
// The sounds the templates give their copies: a skin sounds its unit type's shot when it begins
// to shoot and a fall when it dies, the blood spray a hit, a coin its throw when it is spawned.
// Each template calls one of these after building its object.
#include "data/UnitType.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
}  // namespace engine

class TemplateSounds {
public:
    static constexpr float kFieldNearDistance = 50;  // world units: the camera's end of the field is heard in full

    static void OnSkin(engine::GameObject& skin, engine::Animator& animator, UnitType type);
    static void OnBloodSpray(engine::ParticleSystem& spray);
    static void OnCoin(engine::GameObject& coin);
};
