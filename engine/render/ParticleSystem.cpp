#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;  // world units per second squared

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(Vec3 axis, Vec3& u, Vec3& v) {
    Vec3 helper = std::abs(axis.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    u = glm::normalize(glm::cross(helper, axis));
    v = glm::cross(axis, u);
}

Vec3 RandomUnitVector() {
    float z = Random::Range(-1.0f, 1.0f);
    float phi = Random::Range(0.0f, glm::two_pi<float>());
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// What every particle of one emission shares of the cone: its axes and its widest angle.
struct Cone {
    Vec3 u{0}, v{0};
    float cosMax = 1;
};

Cone ConeAround(const ParticleSystem::ShapeModule& shape, Vec3 forward) {
    Cone cone;
    if (!shape.enabled || shape.shapeType != ParticleSystem::ShapeType::Cone) return cone;
    Basis(forward, cone.u, cone.v);
    cone.cosMax = std::cos(glm::radians(std::clamp(shape.angle, 0.0f, 180.0f)));
    return cone;
}

Vec3 StartDirection(const ParticleSystem::ShapeModule& shape, Vec3 forward, const Cone& cone) {
    if (!shape.enabled) return forward;
    switch (shape.shapeType) {
        case ParticleSystem::ShapeType::Sphere: return RandomUnitVector();
        case ParticleSystem::ShapeType::Hemisphere: {
            Vec3 d = RandomUnitVector();
            return glm::dot(d, forward) < 0 ? -d : d;
        }
        case ParticleSystem::ShapeType::Point: return forward;
        case ParticleSystem::ShapeType::Cone: break;
    }
    // Uniform over the cone's solid angle: cos(theta) uniform in [cos(angle), 1].
    float cosTheta = Random::Range(cone.cosMax, 1.0f);
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = Random::Range(0.0f, glm::two_pi<float>());
    return forward * cosTheta + (cone.u * std::cos(phi) + cone.v * std::sin(phi)) * sinTheta;
}

std::shared_ptr<Material> DefaultMaterial() {
    static std::shared_ptr<Material> m = [] {
        auto mat = Material::Make("Particle", Color::White());
        mat->blend = BlendMode::Alpha;
        mat->renderQueue = 3000;
        return mat;
    }();
    return m;
}
}  // namespace

float MinMax::Pick() const { return max > min ? Random::Range(min, max) : min; }

void ParticleSystem::Awake() {
    if (sharedMaterials.empty()) SetSharedMaterial(DefaultMaterial());
    // A small system (a muzzle flash on every soldier) takes its whole storage now, so that its
    // first bursts in the middle of a battle allocate nothing; large ones grow as they fill.
    if (main.maxParticles <= kReservedAtWake) particles_.reserve(static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    if (main.playOnAwake) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    emitRemainder_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    EmitAt(count, t.position(), t.forward());
    if (onEmit) onEmit(*this, count);
}

void ParticleSystem::EmitAt(int count, Vec3 position, Vec3 forward) {
    if (glm::length(forward) < 1e-6f) forward = Vec3(0, 0, 1);
    forward = glm::normalize(forward);
    const Cone cone = ConeAround(shape, forward);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) {
        Particle p;
        Vec3 dir = StartDirection(shape, forward, cone);
        p.position = position;
        if (shape.enabled && shape.radius > 0) {
            if (shape.shapeType == ShapeType::Cone) {
                float r = shape.radius * std::sqrt(Random::Value());
                float a = Random::Range(0.0f, glm::two_pi<float>());
                p.position += (cone.u * std::cos(a) + cone.v * std::sin(a)) * r;
            } else if (shape.shapeType != ShapeType::Point) {
                p.position += dir * (shape.radius * Random::Value());
            }
        }
        p.velocity = dir * main.startSpeed.Pick();
        p.startColor = p.color = main.startColor;
        p.startSize = p.size = main.startSize.Pick();
        p.rotation = main.startRotation.Pick();
        p.lifetime = std::max(1e-4f, main.startLifetime.Pick());
        particles_.push_back(p);
        if (subEmitters.enabled)
            for (const SubEmitter& s : subEmitters.subEmitters)
                if (s.type == SubEmitterType::Birth && s.system && s.system.get() != this)
                    s.system->EmitAt(s.emitCount, p.position, dir);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Age(dt);

    if (playing_) {
        cycleTime_ += dt;
        if (emission.enabled) {
            while (nextBurst_ < emission.bursts.size() && emission.bursts[nextBurst_].time <= cycleTime_)
                Emit(emission.bursts[nextBurst_++].count);
            emitRemainder_ += emission.rateOverTime * dt;
            int n = static_cast<int>(emitRemainder_);
            emitRemainder_ -= static_cast<float>(n);
            if (n > 0) Emit(n);
        }
    }
    if (playing_ && cycleTime_ >= main.duration) {
        if (main.loop && main.duration > 0) {
            cycleTime_ = std::fmod(cycleTime_, main.duration);
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Age(float dt) {
    // The modules hold still through the pass (sub-emitters emit without calling onEmit), so
    // what every particle reads of them is read once. Particles are changed where they lie: the
    // blood of a big battle is thousands of them a frame.
    const bool deathEmitters = subEmitters.enabled && !subEmitters.subEmitters.empty();
    const bool colorOverLife = colorOverLifetime.enabled;
    const bool sizeOverLife = sizeOverLifetime.enabled;
    const float fall = kGravity * main.gravityModifier * dt;
    const float sizeFrom = sizeOverLifetime.startMultiplier;
    const float sizeSpan = sizeOverLifetime.endMultiplier - sizeOverLifetime.startMultiplier;
    std::size_t kept = 0;
    // A sub-emitter may emit back into this system (its birth emitter is this one), so the list
    // is reread after every death; what it adds is aged in this pass.
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            if (deathEmitters) EmitAtDeath(p.position, p.velocity);
            continue;
        }
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.color = colorOverLife ? Multiply(p.startColor, colorOverLifetime.color.Evaluate(t)) : p.startColor;
        p.size = sizeOverLife ? p.startSize * (sizeFrom + sizeSpan * t) : p.startSize;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

void ParticleSystem::EmitAtDeath(Vec3 position, Vec3 velocity) {
    for (const SubEmitter& s : subEmitters.subEmitters)
        if (s.type == SubEmitterType::Death && s.system && s.system.get() != this) s.system->EmitAt(s.emitCount, position, velocity);
}

int ParticleSystem::TileOf(const Particle& p) const {
    if (!textureSheetAnimation.enabled) return 0;
    int tiles = std::max(1, textureSheetAnimation.numTilesX) * std::max(1, textureSheetAnimation.numTilesY);
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    int frame = static_cast<int>(t * textureSheetAnimation.cycleCount * static_cast<float>(tiles));
    return ((frame % tiles) + tiles) % tiles;
}

void ParticleSystem::Update() {
    // A step would change nothing: not even the scene's clock is read.
    if (!IsAlive()) return;
    const Time& time = scene().time;
    Simulate(main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace engine
