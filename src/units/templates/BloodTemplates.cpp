/*
 * Both builders start from Burst, which makes a silent, non-looping particle system with a shared
 * alpha-blended material, and then set the look of their own effect. Neither system emits by
 * itself: whoever holds it has to ask for particles at each hit.
 */
#include "units/templates/BloodTemplates.h"

#include <memory>

#include "engine/render/Material.h"
#include "sound/TemplateSounds.h"

namespace {

engine::ParticleSystem* Burst(engine::Scene& scene, engine::Transform* parent, const char* name) {
    auto* system = scene.Create(name, parent)->AddComponent<engine::ParticleSystem>();
    // One white material serves both effects, so a hit's colour has to come from the particles and
    // not from the material.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = engine::Material::Make("Particle", engine::Color::White());
        m->blend = engine::BlendMode::Alpha;
        m->renderQueue = 3000;
        return m;
    }();
    system->SetSharedMaterial(material);
    system->main.loop = false;
    system->main.playOnAwake = false;
    // With no rate, no loop and no play on awake, a new system stays empty until it is told to
    // emit.
    system->emission.rateOverTime = 0;
    return system;
}

}  // namespace

engine::ParticleSystem* BloodTemplates::BuildSpray(engine::Scene& scene, engine::Transform* parent) {
    engine::ParticleSystem* system = Burst(scene, parent, "blood1");
    system->main.startLifetime = {0.35f, 0.6f};
    system->main.startSpeed = {1.5f, 3.5f};
    system->main.startSize = {0.06f, 0.14f};
    system->main.gravityModifier = 0.8f;
    system->main.maxParticles = 4000;
    // Takes no count of its own, so maxParticles has to be set before it.
    system->ReserveFull();
    system->shape.shapeType = engine::ParticleSystem::ShapeType::Sphere;
    system->shape.radius = 0.05f;
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.endMultiplier = 0.3f;
    TemplateSounds::OnBloodSpray(*system);
    return system;
}

engine::ParticleSystem* BloodTemplates::BuildSplat(engine::Scene& scene, engine::Transform* parent) {
    engine::ParticleSystem* system = Burst(scene, parent, "blood2");
    system->main.startLifetime = 0.6f;
    // No speed and a point shape keep the splat where it was emitted.
    system->main.startSpeed = 0;
    system->main.startSize = {0.35f, 0.5f};
    system->main.startRotation = {0, 360};
    system->main.maxParticles = 500;
    system->ReserveFull();
    system->shape.shapeType = engine::ParticleSystem::ShapeType::Point;
    system->sizeOverLifetime.enabled = true;
    // The splat grows over its life: one of size 0.4 starts at 0.2 and ends at 0.48.
    system->sizeOverLifetime.startMultiplier = 0.5f;
    system->sizeOverLifetime.endMultiplier = 1.2f;
    return system;
}
