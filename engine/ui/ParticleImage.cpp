/*
 * Steps a particle system from a UI graphic and draws its particles as quads. Update requests new
 * vertices while the system exists and simulates it if it is not running; Populate reads the
 * particles as they stand and changes nothing in the system.
 */
#include "engine/ui/ParticleImage.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ParticleImage::Awake() {
    Graphic::Awake();
    // Keeps the effect from taking pointer hits meant for the controls beneath it.
    SetRaycastTarget(false);
}

void ParticleImage::Update() {
    ParticleSystem* s = system.get();
    if (!s) return;
    SetVerticesDirty();  // its particles move
    // Simulating here too would advance it twice in a frame.
    if (s->isActiveAndEnabled()) return;  // a running system steps itself
    const Time& time = scene().time;
    s->Simulate(s->main.useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void ParticleImage::Populate(MeshBuilder& mesh) const {
    const ParticleSystem* s = system.get();
    if (!s) return;
    const Mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    const Texture* texture = sprite_ ? sprite_->texture : nullptr;
    Vec2 uvMin(0), uvMax(1);
    if (texture) {
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // Sprite pixels become texture fractions: a sprite 64 wide at x 128 in a texture 256 wide
        // spans 0.5 to 0.75.
        uvMin = Vec2(sprite_->rect.x / tw, sprite_->rect.y / th);
        uvMax = Vec2((sprite_->rect.x + sprite_->rect.width) / tw, (sprite_->rect.y + sprite_->rect.height) / th);
    }
    for (const Particle& p : s->particles()) {
        const Vec2 centre(toLocal * Vec4(p.position, 1));
        const Vec2 half(p.size * 0.5f);
        const Color tint{color().r * p.color.r, color().g * p.color.g, color().b * p.color.b, color().a * p.color.a};
        // Only the centre goes through toLocal, so the quads stay aligned to this graphic's axes;
        // Quad drops particles whose size is zero or less.
        mesh.Quad(texture, centre - half, centre + half, uvMin, uvMax, tint);
    }
}

}  // namespace engine
