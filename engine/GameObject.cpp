#include "engine/GameObject.h"

#include <algorithm>
#include <iterator>

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), scene_(&scene) {}

GameObject::~GameObject() {
    scene_->tweens.Forget(*transform_);
    // Components go first: their destructors may still read the transform.
    components_.clear();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->objectActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    scene_->Register(c);
    if (activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && !c->destroyPending_ && activeInHierarchy_ && !c->enabledCalled_) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
        scene_->pendingStart_.push_back(c);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnParentChanged(bool wasRoot) {
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
    // Pooled copies move between parents all battle long: the roots are searched only when
    // this object was one of them.
    auto& roots = scene_->roots_;
    if (wasRoot)
        if (auto it = std::find(roots.rbegin(), roots.rend(), this); it != roots.rend()) roots.erase(std::next(it).base());
    if (!p) roots.push_back(this);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (auto& c : components_) {
        c->objectActive_ = now;
        if (!now) ++c->deactivations_;
    }
    if (now) {
        // Awake for all first, then OnEnable, object by object as they switch on.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyPending_) continue;
            if (!c->awoken_) { c->awoken_ = true; c->Awake(); }
            if (!activeInHierarchy_) return;  // Awake switched us off again
            if (c->enabled_ && !c->enabledCalled_) {
                c->enabledCalled_ = true;
                c->OnEnable();
                if (!c->started_) scene_->pendingStart_.push_back(c);
            }
        }
    } else {
        for (auto& c : components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
    // By index: a child's OnEnable may re-parent its siblings.
    for (std::size_t i = 0; i < transform_->children().size(); ++i)
        transform_->children()[i]->gameObject().RefreshActive(activeInHierarchy_);
}

}  // namespace engine
