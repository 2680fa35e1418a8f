#pragma once
// A transform with a rectangle: anchors in the parent's rectangle, a pivot and a size. The
// anchors, pivot and size delta are the truth; the local position follows them. The x and y of
// the local position are the pivot's place: the anchor reference point plus the anchored
// position, so position tweens and anchored-position writes stay consistent with each other.
// When a parent's rectangle changes, its rectangle children re-anchor (their anchored positions
// and size deltas are kept). Re-parenting without keeping the world pose keeps the anchored
// position too, so a template built anywhere lays out by its anchors under its new parent;
// keeping the world pose keeps the world position instead. A parent that is no rectangle
// counts as a zero-size rectangle at its origin.
#include <array>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // Watched from the start: what a canvas draws sits on rectangles.
    explicit RectTransform(GameObject& owner) : Transform(owner) { Watch(); }

    Vec2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 v);
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 v);  // keeps the anchored position: the rectangle moves around it
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v);
    // The pivot relative to the anchor reference point, in the parent's units.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 v);

    // The local rectangle, relative to the pivot.
    Rect rect() const;
    // Sets the size along one axis without moving the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    std::array<Vec3, 4> GetLocalCorners() const;

    // The parent's rectangle as this transform last laid out against it.
    Rect parentRect() const { return parentRect_; }

protected:
    void OnParentChanged(bool worldPositionStays) override;

private:
    Vec2 AnchorReference(const Rect& parentRect) const;
    // Puts the local position where the anchored position says, against parentRect_.
    void Place(Vec2 anchored);
    // Applies a change of anchors, pivot or size and re-anchors the children.
    template <class Change>
    void Edit(Change change);
    void RectChanged();
    void ReanchorChildren();
    void ParentRectChanged(Rect newParentRect);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    Rect parentRect_{0, 0, 0, 0};
};

}  // namespace engine
