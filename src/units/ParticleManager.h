#pragma once
// Keyed particle systems placed in the scene ("blood1", "blood2"): played or burst at a point,
// optionally recoloured. All requests for one key share its one system; a burst stays where it
// was emitted (particles live in world space). A key that set-up did not register is an error
// thrown to the caller, an index outside the list an out-of-range error.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/render/ParticleSystem.h"

namespace Internal::Managers::Particle {

class ParticleManager : public Internal::Core::Singleton<ParticleManager> {
public:
    struct ParticleData {
        std::string key = "key";
        engine::ParticleSystem* particleSystem = nullptr;
        bool exposeMainModule = false;
        engine::ParticleSystem::MainModule* mainModule = nullptr;  // set at set-up when exposed
        bool exposeTextureSheetModule = false;
        engine::ParticleSystem::TextureSheetAnimationModule* textureSheetAnimationModule = nullptr;
        bool exposeSubEmitterModule = false;
        engine::ParticleSystem::SubEmittersModule* subEmittersModule = nullptr;
        std::int32_t index = 0;  // position in particleDatum, written at set-up
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::int32_t, KeyHash, std::equal_to<>> particleDic;  // key -> index
    std::vector<ParticleData> particleDatum;  // authored

    std::int32_t Key2Int(std::string_view key) const;
    ParticleData& GetParticleData(std::string_view key) { return GetParticleData(Key2Int(key)); }
    ParticleData& GetParticleData(std::int32_t index);
    engine::ParticleSystem& GetParticleSystem(std::string_view key) { return GetParticleSystem(Key2Int(key)); }
    engine::ParticleSystem& GetParticleSystem(std::int32_t index);
    // Null when the entry's main module is not exposed.
    engine::ParticleSystem::MainModule* GetParticleSystemMain(std::string_view key) { return GetParticleSystemMain(Key2Int(key)); }
    engine::ParticleSystem::MainModule* GetParticleSystemMain(std::int32_t index) { return GetParticleData(index).mainModule; }

    void Play(std::string_view key);
    void Play(std::string_view key, engine::Color color);
    void Play(std::string_view key, engine::Vec3 position);
    void Emit(std::string_view key, int count, engine::Vec3 position, engine::Color color);
    void Emit(std::string_view key, int count, engine::Vec3 position, engine::Vec3 forward);

protected:
    void Awake() override;

private:
    // The colour forms need the exposed main module; a missing one is an authoring fault.
    engine::ParticleSystem::MainModule& ExposedMain(ParticleData& data);
};

}  // namespace Internal::Managers::Particle
