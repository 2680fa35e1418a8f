#pragma once
// Local and world pose of a scene object, and its place in the hierarchy. World values are
// computed on demand and cached until the object or one of its parents moves.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

// What changed about a transform, for those that keep work derived from it.
enum class TransformChange { Pose, Rectangle, Hierarchy };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays: keep the world pose (local values change) or keep the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Room for this many children, so adopting up to that many never grows the list.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* Find(std::string_view childName) const;  // a direct child by name
    bool IsChildOf(const Transform* ancestor) const;     // true for itself too
    Transform* root();

    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return holdsWorldRotation_ ? HeldLocalRotation() : localRotation_; }
    void SetLocalRotation(Quat q);
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation()); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World pose.
    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    Vec3 lossyScale() const;
    void SetPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    // Turns the object so that its forward points along direction (zero: no change).
    void SetForward(Vec3 direction, Vec3 worldUp = {0, 1, 0});
    void LookAt(Vec3 worldPoint, Vec3 worldUp = {0, 1, 0});

    // A transform that holds its world rotation keeps the one last set while its parents turn;
    // its position and scale still follow them (the scale along its own axes). Turning its
    // parent then costs it nothing but a dirty flag, which suits billboards. Switching keeps
    // the current world rotation.
    bool holdsWorldRotation() const { return holdsWorldRotation_; }
    void SetHoldsWorldRotation(bool holds);

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
    Vec3 InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

    // Changes with every change of this object's world pose (its own or a parent's); compare
    // for equality only. The newest local change along the parent chain.
    std::uint64_t changeStamp() const;

    // Watched transforms report their changes (pose, rectangle, parent, sibling order, their
    // object's destruction) to the one change hook; the UI canvas installs it and watches what
    // it draws, so it redraws only on change. Others pay one flag test per change.
    using ChangeHook = void (*)(const Transform&, TransformChange);
    static void SetChangeHook(ChangeHook hook) { hook_ = hook; }
    void Watch() { watched_ = true; }
    // Marks an object whose component keeps such work for everything below it (a canvas), so
    // that a change is carried up to it without looking at the objects in between.
    bool collectsChanges() const { return collectsChanges_; }
    void SetCollectsChanges(bool collects) { collectsChanges_ = collects; }
    void Changed(TransformChange change) const {
        if (watched_ && hook_) hook_(*this, change);
    }

protected:
    // Told after the parent changed (with SetParent's worldPositionStays); rectangle
    // transforms re-anchor here.
    virtual void OnParentChanged(bool /*worldPositionStays*/) {}
    void MarkDirty();

private:
    friend class Scene;
    void Validate() const;
    void Recompute() const;
    Quat HeldLocalRotation() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};  // unused while the world rotation is held
    Vec3 localScale_{1};

    // The world pose is checked when it is read, not pushed down when a parent moves: moving an
    // object costs the same whatever hangs below it. A read compares the stamp the pose was made
    // from with the newest change along the parent chain; a transform checked since the last
    // change anywhere answers at once, so a frame's reads check each transform once.
    mutable Mat4 world_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};  // the held value itself while it is held
    mutable std::uint64_t worldStamp_ = 0;    // the changeStamp the world pose was made for
    mutable std::uint64_t checkedAt_ = 0;     // changes_ when the pose was last checked
    std::uint64_t changeStamp_ = 0;  // when the local pose or the parent last changed
    bool holdsWorldRotation_ = false;
    bool watched_ = false;
    bool collectsChanges_ = false;
    static inline ChangeHook hook_ = nullptr;
    // Process-wide, so stamps of objects that change scenes stay comparable. Starts above the
    // stamps of a new transform, so its first read makes its pose.
    static inline std::uint64_t changes_ = 1;
};

}  // namespace engine
