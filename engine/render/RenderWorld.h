#pragma once
// What the backend draws for a scene: the enabled renderers, cameras, lights and volumes on
// active objects (kept current by their enable and disable calls, so nothing is searched per
// frame), and the quad batches of the frame in drawing order.
#include <vector>

#include "engine/Scene.h"

namespace engine {

class Camera;
class Light;
class PostProcessVolume;
class Renderer;
struct QuadBatch;

class RenderWorld : public System {
public:
    // The world of `scene`; every scene owns one.
    static RenderWorld& Of(const Scene& scene);

    // In no particular order: a removal moves the last renderer into the gap.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // Enabled cameras, ascending depth; equal depths keep their enable order.
    std::vector<Camera*> CamerasInDepthOrder() const;
    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    // The first enabled light, or null.
    const Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }
    // Ascending priority.
    std::vector<PostProcessVolume*> Volumes() const;

    // The quad batches submitted this frame, stable-sorted by (sortingLayer, sortingOrder).
    static std::vector<const QuadBatch*> SortedBatches();

    void Add(Renderer* r);
    void Remove(Renderer* r);
    // Room for that many more renderers beside those there may be now, made ahead (a pool's
    // copies, made in advance), so that enabling them in a frame allocates nothing.
    void MakeRoom(std::size_t more);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(Light* l);
    void Remove(Light* l);
    void Add(PostProcessVolume* v);
    void Remove(PostProcessVolume* v);

private:
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<PostProcessVolume*> volumes_;
};

}  // namespace engine
