#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

ObjectPool::ObjectPool(Scene& scene, Builder builder, std::string name, int preload, int capacity)
    : scene_(scene), builder_(std::move(builder)), capacity_(std::max(0, capacity)) {
    GameObject* h = scene_.Create(std::move(name) + " (pool)");
    h->SetActive(false);
    holder_ = h;
    all_.reserve(static_cast<std::size_t>(std::max(preload, capacity_)));
    free_.reserve(all_.capacity());
    for (int i = 0; i < preload && (capacity_ == 0 || i < capacity_); ++i) {
        GameObject* copy = Make();
        free_.push_back(copy);
    }
}

ObjectPool::~ObjectPool() = default;

Transform& ObjectPool::holder() const { return holder_->transform(); }

GameObject* ObjectPool::Make() {
    GameObject* copy = builder_(scene_, &holder());
    copy->transform().SetParent(&holder(), false);
    all_.push_back(copy);
    return copy;
}

GameObject* ObjectPool::Spawn(Transform* parent) {
    GameObject* copy = nullptr;
    // Copies destroyed from outside are forgotten here.
    while (!free_.empty() && !copy) {
        copy = free_.back();
        free_.pop_back();
        if (copy->destroyPending()) {
            std::erase(all_, copy);
            copy = nullptr;
        }
    }
    if (!copy) {
        if (capacity_ > 0 && countAll() >= capacity_) return nullptr;
        copy = Make();
    }
    // Re-parent while the copy is inactive, then activate it where it belongs.
    copy->SetActive(false);
    copy->transform().SetParent(parent, false);
    copy->SetActive(true);
    return copy;
}

bool ObjectPool::Owns(const GameObject* copy) const { return std::find(all_.begin(), all_.end(), copy) != all_.end(); }

bool ObjectPool::Despawn(GameObject* copy) {
    if (!copy || !Owns(copy)) return false;
    if (std::find(free_.begin(), free_.end(), copy) != free_.end()) return false;
    copy->SetActive(false);
    copy->transform().SetParent(&holder(), false);
    free_.push_back(copy);
    return true;
}

}  // namespace engine
