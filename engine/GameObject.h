#pragma once
// A scene object: a name, a layer, a tag, active state, one transform and its components.
// Objects are made and destroyed through their Scene; destruction takes effect at the end of
// the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class ObjectPool;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    int layer = 0;  // 0..31; cameras and rays filter by masks of these
    std::string tag;
    bool hideInHierarchy = false;
    bool dontDestroyOnLoad = false;  // survives Scene::Unload

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }

    // The first component of class T (derived classes included), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        for (Transform* c : transform_->children()) c->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_.get(); t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class ObjectPool;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasRoot);
    void RefreshActive(bool parentActive);

    Scene* scene_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool doomed_ = false;         // in the teardown under way: freed at its end
    bool sweptChildren_ = false;  // a teardown's mark on a parent that stays
    // The pool that made this copy and whether it waits there, so that giving a copy back
    // is not a search of the pool.
    const ObjectPool* pool_ = nullptr;
    bool waitsInPool_ = false;
};

}  // namespace engine
