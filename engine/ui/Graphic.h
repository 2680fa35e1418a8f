#pragma once
// Base of everything a canvas draws: a colour, whether it catches pointer rays, and the
// triangles it adds to its canvas's batch. It must sit on a RectTransform. A material (shared,
// not owned) draws it with another shader, such as a mask cut out of an overlay.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class MeshBuilder;
class RectTransform;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    const Material* material = nullptr;  // null: the plain UI shader

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object; null when there is none.
    Canvas* canvas() const;

    // Adds this graphic's triangles in its local space.
    virtual void Populate(MeshBuilder& mesh) const = 0;
    // Whether the screen point hits this graphic (its rectangle, lower edges included).
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

protected:
    void Awake() override;
};

}  // namespace engine
