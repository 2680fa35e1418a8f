#pragma once
// The option-card template: a 200 x 270 card for a portrait 1080 x 1920 canvas. The root holds
// the card's slot; under it shiftPivot (pushed aside), pivot (lifted and scaled) and scalePivot
// (squeezed on removal) nest, and the frame, face, icon, info and amount hang from scalePivot.
// Only the face catches the pointer; its events reach the card through an event trigger.
#include "engine/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Internal::OptionCard {

struct OptionCardTemplate {
    static constexpr engine::Vec2 kSize{200, 270};  // UI units

    static engine::GameObject* Build(engine::Scene& scene, engine::Transform* parent);
};

}  // namespace Internal::OptionCard
