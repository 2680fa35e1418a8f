#pragma once
// Copies of one template, reused. Spawn activates a copy under the given parent (making one when
// none is free); Despawn deactivates it and moves it under the pool's own holder, so the spawn
// parent no longer lists it. Copies are made by the template's builder: a spawned copy starts
// with the template's local placement.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

class ObjectPool {
public:
    // capacity 0: unbounded. preload copies are made at once, inactive.
    ObjectPool(Scene& scene, Builder builder, std::string name, int preload = 0, int capacity = 0);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // Null when the pool is at capacity and every copy is out.
    GameObject* Spawn(Transform* parent);
    // Returns a copy of this pool; copies of other pools and despawned copies are ignored.
    bool Despawn(GameObject* copy);

    Transform& holder() const;
    int countAll() const { return static_cast<int>(all_.size()); }
    int countInactive() const { return static_cast<int>(free_.size()); }
    int countActive() const { return countAll() - countInactive(); }
    int capacity() const { return capacity_; }
    bool Owns(const GameObject* copy) const;

private:
    GameObject* Make();
    Scene& scene_;
    Builder builder_;
    Weak<GameObject> holder_;
    std::vector<GameObject*> all_;
    std::vector<GameObject*> free_;
    int capacity_;
};

}  // namespace engine
