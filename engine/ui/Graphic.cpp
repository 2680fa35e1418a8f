/*
 * Keeps a graphic's triangles in two stages, local and placed, and hands them to its canvas.
 * Setters only mark them stale and notify the canvas; Place later repopulates and transforms what
 * is out of date, and AppendTo copies the placed result, so Place has to run first. Changes that
 * affect rays or which graphics are enabled are reported without marking the triangles stale.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// rectTransform() casts without a check, so the type is verified here and a wrong setup fails with
// the object's name.
void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(&transform()))
        throw std::logic_error("UI graphic on '" + gameObject().name + "' needs a RectTransform (create it with Create<RectTransform>)");
}

void Graphic::OnEnable() { transform().Changed(TransformChange::Hierarchy); }
void Graphic::OnDisable() { transform().Changed(TransformChange::Hierarchy); }

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

void Graphic::SetColor(Color color) { Set(color_, color); }

void Graphic::SetAlpha(float alpha) {
    Color c = color_;
    c.a = alpha;
    SetColor(c);
}

void Graphic::SetRaycastTarget(bool target) {
    if (target == raycastTarget_) return;
    raycastTarget_ = target;
    Canvas::MarkChanged(transform(), TransformChange::Rectangle);  // the rays change with it
}
void Graphic::SetMaterial(const Material* material) { Set(material_, material); }

// shape_ receives a copy of the commands and placed_ holds one vertex for each local one, so both
// need the same room as local_.
void Graphic::ReserveTriangles(std::size_t vertices, std::size_t commands) {
    local_.vertices.reserve(vertices);
    local_.commands.reserve(commands);
    shape_.reserve(commands);
    placed_.reserve(vertices);
}

void Graphic::SetVerticesDirty() {
    stale_ = true;
    Canvas::MarkRedraw(transform());
}

namespace {
// Vertex contents are not compared: new positions, uvs or colours under equal commands count as
// Moved, not Reshaped.
bool SameShape(const std::vector<QuadBatch::Command>& a, const std::vector<QuadBatch::Command>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const QuadBatch::Command& x, const QuadBatch::Command& y) {
        return x.texture == y.texture && x.material == y.material && x.firstVertex == y.firstVertex && x.vertexCount == y.vertexCount;
    });
}
}  // namespace

// Populating uses the identity matrix and alpha 1, so a move or fade repeats only the second step.
// When the alpha goes from 1 to 0.5, the first block is skipped, the vertices are rebuilt from
// local_ and the result is Moved.
Graphic::Placement Graphic::Place(const Mat4& localToBatch, float alpha) {
    Placement result = Placement::Same;
    Rect area = rectTransform().rect();
    // The rectangle is compared too, because a resize does not pass through the setters here.
    if (stale_ || area != populatedIn_) {
        // Copied, not swapped: each list keeps the room it grew, so a graphic allocates only
        // the first time it reaches a size.
        shape_.assign(local_.commands.begin(), local_.commands.end());
        local_.Clear();
        MeshBuilder mesh(local_);
        mesh.Begin(Mat4(1), 1, material_);
        Populate(mesh);
        // The list before must take the next population's commands without growing.
        shape_.reserve(local_.commands.capacity());
        stale_ = false;
        populatedIn_ = area;
        // New local triangles must be transformed even when the matrix and alpha are unchanged.
        placedValid_ = false;
        result = SameShape(shape_, local_.commands) ? Placement::Moved : Placement::Reshaped;
    }
    if (!placedValid_ || alpha != placedAlpha_ || localToBatch != placedWith_) {
        placed_.resize(local_.vertices.size());
        for (std::size_t i = 0; i < placed_.size(); ++i) {
            const QuadVertex& v = local_.vertices[i];
            // The alpha is applied to the untouched local colour, so repeated fades do not build
            // up. The local z is dropped.
            placed_[i] = {Vec3(localToBatch * Vec4(Vec2(v.position), 0, 1)), v.uv, {v.color.r, v.color.g, v.color.b, v.color.a * alpha}};
        }
        placedWith_ = localToBatch;
        placedAlpha_ = alpha;
        placedValid_ = true;
        if (result == Placement::Same) result = Placement::Moved;
    }
    return result;
}

void Graphic::AppendTo(QuadBatch& batch) const {
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), placed_.begin(), placed_.end());
    auto& commands = batch.commands;
    for (const QuadBatch::Command& c : local_.commands) {
        // Commands join when texture and material match and their vertices are adjacent. If the
        // batch's last command ends at vertex 12, a matching one of 6 vertices extends it by 6;
        // otherwise a new command starts at 12.
        if (!commands.empty() && commands.back().texture == c.texture && commands.back().material == c.material &&
            commands.back().firstVertex + commands.back().vertexCount == base + c.firstVertex) {
            commands.back().vertexCount += c.vertexCount;
            continue;
        }
        QuadBatch::Command moved = c;
        moved.firstVertex += base;
        commands.push_back(moved);
    }
}

}  // namespace engine
