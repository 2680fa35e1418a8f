/*
 * Looks up particle systems by key and plays or bursts them after writing the position, colour or
 * direction into the one shared system. Awake validates the authored list and builds the key
 * index, so it has to run before any keyed call. Keyed requests go through Key2Int to a position
 * in particleDatum, which means that reordering the list afterwards would make keys point at the
 * wrong entries.
 */
#include "units/ParticleManager.h"

#include <stdexcept>

#include "engine/Transform.h"

namespace Internal::Managers::Particle {

void ParticleManager::Awake() {
    particleDic.clear();
    for (std::size_t i = 0; i < particleDatum.size(); ++i) {
        ParticleData& data = particleDatum[i];
        if (data.key.empty()) throw std::invalid_argument("ParticleManager: entry " + std::to_string(i) + " has no key");
        // emplace leaves an existing key alone and reports false, which is how a duplicate is
        // detected.
        if (!particleDic.emplace(data.key, static_cast<std::int32_t>(i)).second)
            throw std::invalid_argument("ParticleManager: duplicate key \"" + data.key + "\"");
        data.index = static_cast<std::int32_t>(i);
        // Has to precede the module lines below, which dereference the system.
        if (!data.particleSystem) throw std::invalid_argument("ParticleManager: entry \"" + data.key + "\" has no particle system");
        if (data.exposeMainModule) data.mainModule = &data.particleSystem->main;
        if (data.exposeTextureSheetModule) data.textureSheetAnimationModule = &data.particleSystem->textureSheetAnimation;
        if (data.exposeSubEmitterModule) data.subEmittersModule = &data.particleSystem->subEmitters;
    }
}

std::int32_t ParticleManager::Key2Int(std::string_view key) const {
    // The transparent hash lets the view be looked up directly; a string is built only for the
    // error text.
    auto it = particleDic.find(key);
    if (it == particleDic.end()) throw std::out_of_range("ParticleManager: no particle system under key \"" + std::string(key) + "\"");
    return it->second;
}

ParticleManager::ParticleData& ParticleManager::GetParticleData(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= particleDatum.size())
        throw std::out_of_range("ParticleManager: no particle system at index " + std::to_string(index));
    return particleDatum[static_cast<std::size_t>(index)];
}

engine::ParticleSystem& ParticleManager::GetParticleSystem(std::int32_t index) { return *GetParticleData(index).particleSystem; }

engine::ParticleSystem::MainModule& ParticleManager::ExposedMain(ParticleData& data) {
    if (!data.mainModule) throw std::logic_error("ParticleManager: \"" + data.key + "\" does not expose its main module");
    return *data.mainModule;
}

void ParticleManager::Play(std::string_view key) { GetParticleSystem(key).Play(); }

void ParticleManager::Play(std::string_view key, engine::Color color) {
    ParticleData& data = GetParticleData(key);
    // The colour stays on the system, so a later Play without a colour uses it again.
    ExposedMain(data).startColor = color;
    data.particleSystem->Play();
}

void ParticleManager::Play(std::string_view key, engine::Vec3 position) {
    engine::ParticleSystem& system = GetParticleSystem(key);
    system.transform().SetPosition(position);
    system.Play();
}

void ParticleManager::Emit(std::string_view key, int count, engine::Vec3 position, engine::Color color) {
    ParticleData& data = GetParticleData(key);
    // Fetched before anything is written, so an entry without an exposed main module throws with
    // its system still unmoved.
    engine::ParticleSystem::MainModule& main = ExposedMain(data);
    data.particleSystem->transform().SetPosition(position);
    main.startColor = color;
    data.particleSystem->Emit(count);
}

// Needs no exposed main module, and emits in whatever start colour the system last had.
void ParticleManager::Emit(std::string_view key, int count, engine::Vec3 position, engine::Vec3 forward) {
    engine::ParticleSystem& system = GetParticleSystem(key);
    system.transform().SetPosition(position);
    system.transform().SetForward(forward);
    system.Emit(count);
}

}  // namespace Internal::Managers::Particle
