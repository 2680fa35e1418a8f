#pragma once
// Copies of one template, reused. Spawn activates a copy under the given parent (making one when
// none is free); Despawn deactivates it and moves it under the pool's own holder, so the spawn
// parent no longer lists it. Copies are made by the template's builder: a spawned copy starts
// with the template's local placement. Copies destroyed from outside (or unloaded with the
// scene, holder and all) are forgotten: they no longer count against the capacity.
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
    // Makes inactive copies until the pool holds at least this many (within its capacity), so
    // that many can be out at once without a copy being made in the middle of a frame.
    void Reserve(int copies);

    // The inactive parent of the despawned copies (made again if it was destroyed).
    Transform& holder() const;
    int countAll() const;
    int countInactive() const;
    int countActive() const { return countAll() - countInactive(); }
    int capacity() const { return capacity_; }
    bool Owns(const GameObject* copy) const;

private:
    GameObject* Make();
    void Free(GameObject* copy);  // lists a copy as waiting
    void Forget();  // drops the copies that are gone or going
    Scene& scene_;
    Builder builder_;
    std::string name_;
    mutable Weak<GameObject> holder_;
    std::vector<Weak<GameObject>> all_;
    std::vector<Weak<GameObject>> free_;
    int capacity_;
};

}  // namespace engine
