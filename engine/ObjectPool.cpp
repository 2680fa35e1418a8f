#include "engine/ObjectPool.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool Gone(const Weak<GameObject>& copy) { return !copy || copy->destroyPending(); }

// Children a spawned copy may be given besides its own (a skin, a shot from another pool).
constexpr std::size_t kAdoptedChildren = 4;

std::size_t RenderersIn(const GameObject& copy) {
    std::size_t n = 0;
    for (const auto& c : copy.components()) n += dynamic_cast<const Renderer*>(c.get()) ? 1 : 0;
    for (const Transform* child : copy.transform().children()) n += RenderersIn(child->gameObject());
    return n;
}

}  // namespace

ObjectPool::ObjectPool(Scene& scene, Builder builder, std::string name, int preload, int capacity)
    : scene_(scene), builder_(std::move(builder)), name_(std::move(name)), capacity_(std::max(0, capacity)) {
    holder();
    all_.reserve(static_cast<std::size_t>(std::max(preload, capacity_)));
    free_.reserve(all_.capacity());
    for (int i = 0; i < preload && (capacity_ == 0 || i < capacity_); ++i) Free(Make());
}

ObjectPool::~ObjectPool() {
    // Copies that outlive the pool belong to none: a later pool at this address must not take them.
    for (const Weak<GameObject>& copy : all_)
        if (copy) copy->pool_ = nullptr;
}

void ObjectPool::Free(GameObject* copy) {
    copy->waitsInPool_ = true;
    free_.emplace_back(copy);
}

Transform& ObjectPool::holder() const {
    if (!holder_ || holder_->destroyPending()) {
        GameObject* h = scene_.Create(name_ + " (pool)");
        h->SetActive(false);
        holder_ = h;
    }
    return holder_->transform();
}

int ObjectPool::countAll() const {
    return static_cast<int>(std::count_if(all_.begin(), all_.end(), [](const Weak<GameObject>& c) { return !Gone(c); }));
}

int ObjectPool::countInactive() const {
    return static_cast<int>(std::count_if(free_.begin(), free_.end(), [](const Weak<GameObject>& c) { return !Gone(c); }));
}

void ObjectPool::Forget() {
    std::erase_if(all_, Gone);
    std::erase_if(free_, Gone);
}

GameObject* ObjectPool::Make() {
    GameObject* copy = builder_(scene_, &holder());
    copy->transform().SetParent(&holder(), false);
    copy->pool_ = this;
    all_.emplace_back(copy);
    // Every copy may come back at once: room for them all now, so a despawn never grows the
    // lists. The copy's first use does not grow its own child list either.
    if (free_.capacity() < all_.capacity()) free_.reserve(all_.capacity());
    holder().ReserveChildren(all_.capacity());
    copy->transform().ReserveChildren(copy->transform().children().size() + kAdoptedChildren);
    return copy;
}

GameObject* ObjectPool::Spawn(Transform* parent) {
    // Copies destroyed from outside drop off the free list as they come up: a spawn does not
    // visit the whole pool.
    while (!free_.empty() && Gone(free_.back())) free_.pop_back();
    GameObject* copy = nullptr;
    if (!free_.empty()) {
        copy = free_.back().get();
        free_.pop_back();
        copy->waitsInPool_ = false;
    } else {
        Forget();
        if (capacity_ > 0 && countAll() >= capacity_) return nullptr;
        copy = Make();
    }
    // Re-parent while the copy is inactive, then activate it where it belongs.
    copy->SetActive(false);
    // A parent that fills up with copies (a container of shots) makes room for the whole pool at once.
    if (parent && parent->children().size() == parent->children().capacity())
        parent->ReserveChildren(parent->children().size() + all_.size());
    copy->transform().SetParent(parent, false);
    copy->SetActive(true);
    return copy;
}

void ObjectPool::Reserve(int copies, Transform* spawnParent) {
    Forget();
    if (capacity_ > 0) copies = std::min(copies, capacity_);
    if (static_cast<int>(all_.size()) < copies) {
        const std::size_t before = all_.size();
        all_.reserve(static_cast<std::size_t>(copies));
        while (static_cast<int>(all_.size()) < copies) Free(Make());
        // The copies' renderers join the scene's list when they are spawned: room for them now.
        if (const GameObject* made = all_.back().get()) RenderWorld::Of(scene_).MakeRoom((all_.size() - before) * RenderersIn(*made));
    }
    if (spawnParent) spawnParent->ReserveChildren(spawnParent->children().size() + all_.size());
}

bool ObjectPool::Owns(const GameObject* copy) const { return copy && copy->pool_ == this; }

bool ObjectPool::Despawn(GameObject* copy) {
    if (!Owns(copy) || copy->destroyPending() || copy->waitsInPool_) return false;
    copy->SetActive(false);
    copy->transform().SetParent(&holder(), false);
    Free(copy);
    return true;
}

}  // namespace engine
