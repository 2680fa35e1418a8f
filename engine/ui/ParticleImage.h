#pragma once
// Draws the particles of a particle system inside a canvas, so that a burst shows on top of
// the UI (cameras draw their particles beneath every canvas). The system is switched off, so
// no camera draws it and it does not step itself; this graphic steps it every frame on the
// clock its main module names. Particle positions are world points, mapped into this
// graphic's space; sizes are read in this graphic's local (canvas) units. It is redrawn every
// frame its system lives.
#include "engine/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem;
struct Sprite;

class ParticleImage : public Graphic {
public:
    Weak<ParticleSystem> system;
    const Sprite* sprite() const { return sprite_; }  // null: plain colour squares
    void SetSprite(const Sprite* sprite) { Set(sprite_, sprite); }

    void Populate(MeshBuilder& mesh) const override;

protected:
    void Awake() override;
    void Update() override;

private:
    const Sprite* sprite_ = nullptr;
};

}  // namespace engine
