#pragma once
// Simple simulated particles drawn as camera-facing billboards. Particles live in world
// space: a burst stays where it was emitted when the system moves on (the battle moves one
// system from hit to hit). Emit places particles at the transform's position, shot along its
// forward inside the shape's cone (or in every direction for a sphere), with the main
// module's start values. The modules are plain members, so a "module handle" is a pointer to
// one of them.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

// A constant, or uniform in [min, max].
struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads naturally
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};    // world units per second
    Color startColor = Color::White();
    Color color = Color::White();  // start colour times colour over lifetime
    float startSize = 1;  // world units
    float size = 1;
    float rotation = 0;   // degrees about the view axis
    float age = 0;        // seconds
    float lifetime = 1;   // seconds
};

class ParticleSystem : public Renderer {
    // What a frame reads of a system with nothing to do comes first, right after the renderer's
    // fields: a battle holds a muzzle flash per soldier, nearly all of them idle.
    std::vector<Particle> particles_;
    bool playing_ = false;

public:
    ParticleSystem() : Renderer(Kind::Particles) {}
    struct MainModule {
        float duration = 5;          // seconds of one emission cycle
        bool loop = true;
        bool playOnAwake = true;
        MinMax startLifetime = 1;    // seconds
        MinMax startSpeed = 5;       // world units per second
        MinMax startSize = 0.2f;     // world units
        MinMax startRotation = 0;    // degrees
        Color startColor = Color::White();
        float gravityModifier = 0;   // times 9.81 world units per second squared, downwards
        int maxParticles = 1000;
        bool useUnscaledTime = false;  // true: runs on while the game is paused
    };
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 1;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second while playing
        std::vector<Burst> bursts;  // in ascending time
    };
    enum class ShapeType { Cone, Sphere, Hemisphere, Point };
    struct ShapeModule {
        bool enabled = true;
        ShapeType shapeType = ShapeType::Cone;
        float angle = 25;   // degrees from the forward axis (cone)
        float radius = 0;   // world units: particles start this far out from the centre at most
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float startMultiplier = 1;
        float endMultiplier = 0;
    };
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        float cycleCount = 1;  // passes through all tiles over one particle's life
    };
    enum class SubEmitterType { Birth, Death };
    struct SubEmitter {
        Weak<ParticleSystem> system;
        SubEmitterType type = SubEmitterType::Death;
        int emitCount = 1;
    };
    struct SubEmittersModule {
        bool enabled = false;
        std::vector<SubEmitter> subEmitters;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    SubEmittersModule subEmitters;

    void Play();
    // Stops emitting; living particles finish their lives (or vanish with clear).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Room for main.maxParticles now, so that a large system bursting for the first time in
    // the middle of a battle does not grow its list there.
    void ReserveFull() { particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0))); }
    // Emits `count` particles now, whether playing or not.
    void Emit(int count);
    // A burst was asked for with Emit, from where the system stands: where a burst's sound is attached.
    std::function<void(const ParticleSystem&, int count)> onEmit;
    // Advances the simulation by `dt` seconds (Update does this with the scene's clock).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // The sheet tile a particle shows (0 without the texture-sheet module).
    int TileOf(const Particle& p) const;

    // Systems of at most this many particles reserve them all when they wake.
    static constexpr int kReservedAtWake = 64;

protected:
    void Awake() override;
    void Update() override;

private:
    void EmitAt(int count, Vec3 position, Vec3 forward);
    // Ages and moves the living; the dead leave (and may spawn their death sub-emitters).
    void Age(float dt);
    void EmitAtDeath(Vec3 position, Vec3 velocity);

    float cycleTime_ = 0;       // seconds into the current cycle
    float emitRemainder_ = 0;   // fractional particles owed by rateOverTime
    std::size_t nextBurst_ = 0;
};

}  // namespace engine
