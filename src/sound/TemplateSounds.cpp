/*
 * Each hook loads the game's sounds into the shared mixer, then adds a sound component to the
 * object it is given and sets it up with a clip name from GameSounds. The hooks share one near
 * distance and differ in the trigger: an animator, a particle system, or the object being enabled.
 */
#include "sound/TemplateSounds.h"

#include "engine/GameObject.h"
#include "engine/audio/AnimatorSound.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ParticleSound.h"
#include "engine/render/ParticleSystem.h"
#include "sound/GameSounds.h"

namespace {

const char* ShotOf(UnitType type) {
    switch (type) {
        case UnitType::SOLDIER_HEAVY: return GameSounds::kHeavyBurst;
        case UnitType::SOLDIER_BAZOOKA: return GameSounds::kBazookaShot;
        case UnitType::SOLDIER_SNIPER: return GameSounds::kSniperCrack;
        case UnitType::SOLDIER_TANK: return GameSounds::kTankShot;
        // A unit type without a case of its own gets the rifle shot, so it still has a clip to
        // attach.
        default: return GameSounds::kRifleShot;
    }
}

}  // namespace

void TemplateSounds::OnSkin(engine::GameObject& skin, engine::Animator& animator, UnitType type) {
    // Every hook makes this call itself, so the templates can be built in any order.
    GameSounds::Load(engine::Audio::mixer());
    auto* sound = skin.AddComponent<engine::AnimatorSound>();
    sound->nearDistance = kFieldNearDistance;
    sound->Attach(animator, "Shoot", ShotOf(type));
    sound->Attach(animator, "Death", GameSounds::kSoldierFall);
}

void TemplateSounds::OnBloodSpray(engine::ParticleSystem& spray) {
    GameSounds::Load(engine::Audio::mixer());
    auto* sound = spray.gameObject().AddComponent<engine::ParticleSound>();
    sound->nearDistance = kFieldNearDistance;
    sound->volume = 0.8f;
    sound->Attach(spray, GameSounds::kHit);
}

void TemplateSounds::OnCoin(engine::GameObject& coin) {
    GameSounds::Load(engine::Audio::mixer());
    auto* sound = coin.AddComponent<engine::AudioSource>();
    sound->clip = GameSounds::kCoinBurst;
    sound->nearDistance = kFieldNearDistance;
    sound->playOnEnable = true;
}
