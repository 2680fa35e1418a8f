/*
 * Keeps the lists of what a scene draws and hands out sorted copies of them. A renderer carries
 * its own list index, so adding or removing one needs no search; cameras, lights and volumes are
 * found by a linear search and stay in the order they were added. The lists hold plain pointers,
 * so whatever is listed must be removed before it is destroyed.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

RenderWorld& RenderWorld::Of(const Scene& scene) { return *scene.GetSystem<RenderWorld>(); }

std::vector<Camera*> RenderWorld::CamerasInDepthOrder() const {
    // Sorts a copy, because cameras_ itself must keep the enable order that cameras() promises.
    std::vector<Camera*> out = cameras_;
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

std::vector<PostProcessVolume*> RenderWorld::Volumes() const {
    std::vector<PostProcessVolume*> out = volumes_;
    std::stable_sort(out.begin(), out.end(),
                     [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority < b->priority; });
    return out;
}

std::vector<const QuadBatch*> RenderWorld::SortedBatches() {
    std::vector<const QuadBatch*> out = QuadQueue::batches();
    std::stable_sort(out.begin(), out.end(), [](const QuadBatch* a, const QuadBatch* b) {
        // The order counts only within a layer: (0, 5) draws before (1, 0).
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

void RenderWorld::Add(Renderer* r) {
    if (r->worldIndex_ >= 0) return;
    r->worldIndex_ = static_cast<int>(renderers_.size());
    renderers_.push_back(r);
}

// The last renderer takes the leaver's place: a battle switches thousands of renderers on
// and off, and drawing sorts what it collects, so the list's order is free.
void RenderWorld::MakeRoom(std::size_t more) { renderers_.reserve(renderers_.capacity() + more); }

void RenderWorld::Remove(Renderer* r) {
    if (r->worldIndex_ < 0) return;
    Renderer* last = renderers_.back();
    renderers_[static_cast<std::size_t>(r->worldIndex_)] = last;
    last->worldIndex_ = r->worldIndex_;
    renderers_.pop_back();
    // Must come last: when r is itself the last renderer, the lines above write its old index back
    // into it. Otherwise, removing index 1 of 4 moves the renderer at 3 to 1.
    r->worldIndex_ = -1;
}
void RenderWorld::Add(Camera* c) { AddOnce(cameras_, c); }
void RenderWorld::Remove(Camera* c) { std::erase(cameras_, c); }
void RenderWorld::Add(Light* l) { AddOnce(lights_, l); }
void RenderWorld::Remove(Light* l) { std::erase(lights_, l); }
void RenderWorld::Add(PostProcessVolume* v) { AddOnce(volumes_, v); }
void RenderWorld::Remove(PostProcessVolume* v) { std::erase(volumes_, v); }

}  // namespace engine
