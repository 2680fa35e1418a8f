#pragma once
// Base of everything a canvas draws: a colour, whether it catches pointer rays, and the
// triangles it adds to its canvas's batch. It must sit on a RectTransform. A material (shared,
// not owned) draws it with another shader, such as a mask cut out of an overlay.
//
// A graphic keeps its triangles between frames: every change to what it draws goes through a
// setter that marks it dirty and tells its canvas, so an unchanged graphic is never populated
// again. A subclass with state of its own calls SetVerticesDirty whenever that state changes.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/QuadBatch.h"

namespace engine {

class Camera;
class Canvas;
class Material;
class MeshBuilder;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color color);
    // Only the alpha of the colour: fades are the common case.
    void SetAlpha(float alpha);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);
    const Material* material() const { return material_; }  // null: the plain UI shader
    void SetMaterial(const Material* material);

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object; null when there is none.
    Canvas* canvas() const;

    // Adds this graphic's triangles in its local space.
    virtual void Populate(MeshBuilder& mesh) const = 0;
    // Whether the screen point hits this graphic (its rectangle, lower edges included).
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

    // Marks the triangles stale and tells the canvas.
    void SetVerticesDirty();

    // What Place did to the triangles the canvas holds of this graphic.
    enum class Placement { Same, Moved, Reshaped };  // Reshaped: other counts or textures
    // Brings the triangles up to date in the canvas batch's space, through localToBatch and
    // with the canvas-group alpha: repopulates only when stale, re-transforms only when moved.
    Placement Place(const Mat4& localToBatch, float alpha);
    const std::vector<QuadVertex>& placedVertices() const { return placed_; }
    // Appends the placed triangles to a canvas batch.
    void AppendTo(QuadBatch& batch) const;

protected:
    // Sets a field that changes what is drawn.
    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    // Room for this many triangle corners and draw commands in the kept triangles, so a graphic
    // whose size is bounded (a pooled text) fills them for the first time without allocating.
    void ReserveTriangles(std::size_t vertices, std::size_t commands);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    const Material* material_ = nullptr;

    // The triangles in local space, as Populate made them, and in batch space, as last appended.
    QuadBatch local_;
    std::vector<QuadBatch::Command> shape_;  // the commands of the population before
    std::vector<QuadVertex> placed_;
    bool stale_ = true;
    bool placedValid_ = false;
    Rect populatedIn_{0, 0, 0, 0};
    Mat4 placedWith_{1};
    float placedAlpha_ = 1;
};

}  // namespace engine
