/*
 * Keeps poses in a tree and derives world values when they are read. Setters store the new value
 * and stamp the object through MarkDirty without visiting its children. World reads go through
 * Validate, which climbs to the root, compares stamps and recomputes only what is stale. World
 * setters convert into the parent's space first, so they read the parent's pose. An object's
 * parent and that parent's child list have to agree, so SetParent changes both together.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/GameObject.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    Vec3 worldPos;
    Quat worldRot;
    Vec3 worldScale;
    // Read before the link is cut: these values come from the old parent chain.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    Changed(TransformChange::Hierarchy);  // to what drew it under the old parent
    const bool wasRoot = !parent_;
    if (parent_) {
        // From the back: a pool's holder gives back the copy it took in last.
        std::vector<Transform*>& siblings = parent_->children_;
        // A reverse iterator's base() lies one past its element, so std::next(it).base() is the
        // element itself.
        if (auto it = std::find(siblings.rbegin(), siblings.rend(), this); it != siblings.rend()) siblings.erase(std::next(it).base());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkDirty();
    Changed(TransformChange::Hierarchy);
    if (worldPositionStays) {
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
        // World scale 2 under a parent scale of 4 gives local 0.5. An axis the parent flattens to
        // 0 can't be divided out, so it takes the world value as it is.
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
        SetPositionAndRotation(worldPos, worldRot);
    }
    gameObject().OnParentChanged(wasRoot);
    OnParentChanged(worldPositionStays);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    const int before = GetSiblingIndex();
    std::erase(c, this);
    // Clamped after the removal, so index counts the other siblings: in [a, b, c], moving a to 2
    // inserts it behind c.
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    if (index != before) Changed(TransformChange::Hierarchy);
}

// Far above a practical child count; the clamp turns it into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name == childName) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    if (holdsWorldRotation_) {
        // The held value is a world rotation, so q is turned by the parent first; localRotation()
        // then gives q back until the parent turns.
        SetRotation(parent_ ? parent_->rotation() * q : q);
        return;
    }
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

Quat Transform::HeldLocalRotation() const {
    return parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRotation_) : worldRotation_;
}

void Transform::SetHoldsWorldRotation(bool holds) {
    if (holds == holdsWorldRotation_) return;
    if (holds) {
        // Captured before the flag flips, as rotation() stops validating once it is set.
        worldRotation_ = rotation();
    } else {
        localRotation_ = HeldLocalRotation();
    }
    holdsWorldRotation_ = holds;
    MarkDirty();  // under a turned parent the scale's axes change
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // The counter is shared, so a new stamp differs from the earlier ones and ends the shortcut in
    // Validate for all transforms.
    changeStamp_ = ++changes_;
    Changed(TransformChange::Pose);
}

void Transform::Validate() const {
    if (checkedAt_ == changes_) return;
    std::uint64_t stamp = changeStamp_;
    if (parent_) {
        // The parent goes first, so its worldStamp_ already covers its ancestors. With own stamp
        // 4, parent 5 and grandparent 7, this yields 7; a pose made for 5 is then rebuilt.
        parent_->Validate();
        stamp = std::max(stamp, parent_->worldStamp_);
    }
    if (stamp != worldStamp_) {
        Recompute();
        worldStamp_ = stamp;
    }
    checkedAt_ = changes_;
}

std::uint64_t Transform::changeStamp() const {
    Validate();
    return worldStamp_;
}

void Transform::Recompute() const {
    if (holdsWorldRotation_) {
        Mat4 world = glm::mat4_cast(worldRotation_);
        const Vec3 scale = lossyScale();
        for (int i = 0; i < 3; ++i) world[i] *= scale[i];
        world[3] = Vec4(parent_ ? parent_->TransformPoint(localPosition_) : localPosition_, 1);
        world_ = world;
        return;
    }
    // Translation * rotation * scale, written out: the same values as the three products.
    Mat4 local = glm::mat4_cast(localRotation_);
    for (int i = 0; i < 3; ++i) local[i] *= localScale_[i];
    local[3] = Vec4(localPosition_, 1);
    if (parent_) {
        world_ = parent_->localToWorldMatrix() * local;
        // Composed from the rotations alone, since world_ also holds scale and perhaps shear, and
        // its axes can't be used as a rotation directly.
        worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
    }
}

const Mat4& Transform::localToWorldMatrix() const {
    Validate();
    return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(Vec3 p) {
    if (parent_) {
        // Objects mostly hang under a holder that stands at the origin unturned: the inverse of
        // its matrix is the matrix itself, and the product the same point, so it is skipped.
        const Mat4& parentWorld = parent_->localToWorldMatrix();
        localPosition_ = parentWorld == Mat4(1) ? p : Vec3(glm::inverse(parentWorld) * Vec4(p, 1));
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

Quat Transform::rotation() const {
    // A held rotation depends on no parent, so reading it skips the walk up.
    if (!holdsWorldRotation_) Validate();
    return worldRotation_;
}

void Transform::SetRotation(Quat q) {
    if (holdsWorldRotation_) {
        worldRotation_ = glm::normalize(q);
    } else {
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
    }
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    SetRotation(q);
    SetPosition(p);
}

// Multiplies the local scales and ignores rotations: exact unless a turned object sits under an
// uneven scale.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::SetForward(Vec3 direction, Vec3 worldUp) {
    if (std::optional<Quat> rotation = LookRotation(direction, worldUp)) SetRotation(*rotation);
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) { SetForward(worldPoint - position(), worldUp); }

}  // namespace engine
