/*
 * Lays a rectangle out by its anchors against a cached copy of the parent's rectangle. The
 * anchored position is not stored: it is the local position minus the anchor reference, so it has
 * to be read before anchors, pivot or the cached rectangle change, and placed again afterwards.
 * Setters of anchors, pivot, size and offsets do this through Edit, a change of the parent's
 * rectangle through ParentRectChanged. When the resulting rectangle differs, the change is
 * reported and handed on to the child rectangles, which repeat the same steps.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect RectOfParent(const Transform* parent) {
    // The cast also gives null for a null parent, so a root gets the zero rectangle too.
    if (auto* r = dynamic_cast<const RectTransform*>(parent)) return r->rect();
    return {0, 0, 0, 0};
}
}  // namespace

// The pivot picks the point between the anchors: in a parent from -100 to 100, anchors 0 and 1
// with pivot 0.25 give -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + Vec2(parent.width, parent.height) * anchor;
}

Vec2 RectTransform::anchoredPosition() const { return Vec2(localPosition()) - AnchorReference(parentRect_); }

void RectTransform::Place(Vec2 anchored) {
    Vec2 p = AnchorReference(parentRect_) + anchored;
    Vec3 local = localPosition();
    // Skips the write when nothing moved, and leaves z alone because the layout governs just x and
    // y.
    if (local.x != p.x || local.y != p.y) SetLocalPosition(Vec3(p, local.z));
}

Rect RectTransform::rect() const {
    // The size delta adds to the span between the anchors: anchors 0 and 1 in a parent 200 wide
    // with a delta of -20 give 180, and pivot 0.5 puts the left edge at -90.
    Vec2 size = Vec2(parentRect_.width, parentRect_.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The change receives the old anchored position by reference and may adjust it, as the offset
// setters do. The rectangle is relative to the pivot, so a mere move leaves it equal and the
// children are not visited.
template <class Change>
void RectTransform::Edit(Change change) {
    Vec2 anchored = anchoredPosition();
    Rect before = rect();
    change(anchored);
    Place(anchored);
    if (rect() != before) RectChanged();
}

void RectTransform::RectChanged() {
    Changed(TransformChange::Rectangle);
    ReanchorChildren();
}

void RectTransform::ReanchorChildren() {
    Rect now = rect();
    for (std::size_t i = 0; i < children().size(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(children()[i])) child->ParentRectChanged(now);
}

void RectTransform::ParentRectChanged(Rect newParentRect) {
    // Must come before the new parent rectangle is stored, or the old position would be measured
    // from the new reference.
    Vec2 anchored = anchoredPosition();
    Rect before = rect();
    parentRect_ = newParentRect;
    Place(anchored);
    if (rect() != before) RectChanged();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    Rect parent = RectOfParent(this->parent());
    if (!worldPositionStays) {
        ParentRectChanged(parent);
        return;
    }
    // The world position was kept: the anchored position follows from it.
    Rect before = rect();
    // There is no Place here, since it would move the transform away from the pose that was kept.
    parentRect_ = parent;
    if (rect() != before) ReanchorChildren();
}

void RectTransform::SetAnchorMin(Vec2 v) { Edit([&](Vec2&) { anchorMin_ = v; }); }
void RectTransform::SetAnchorMax(Vec2 v) { Edit([&](Vec2&) { anchorMax_ = v; }); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Edit([&](Vec2&) {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(Vec2 v) { Edit([&](Vec2&) { pivot_ = v; }); }
void RectTransform::SetSizeDelta(Vec2 v) { Edit([&](Vec2&) { sizeDelta_ = v; }); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Place(v); }

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1) - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower-left corner and leaves the upper-right one: with pivot 0.25, a change of 10
    // takes 10 off the size and moves the pivot by 7.5, so offsetMax stays the same.
    Vec2 change = v - offsetMin();
    Edit([&](Vec2& anchored) {
        sizeDelta_ -= change;
        anchored += change * (Vec2(1) - pivot_);
    });
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 change = v - offsetMax();
    Edit([&](Vec2& anchored) {
        sizeDelta_ += change;
        anchored += change * pivot_;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = i == 0 ? parentRect_.width : parentRect_.height;
    // Takes off what the anchors already span: size 150 in a parent 200 wide with anchors 0.25 and
    // 0.75 needs a delta of 50.
    Edit([&](Vec2&) { sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]); });
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
            Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vec3, 4> corners = GetLocalCorners();
    const Mat4& m = localToWorldMatrix();
    for (Vec3& c : corners) c = Vec3(m * Vec4(c, 1));
    return corners;
}

}  // namespace engine
