#pragma once
// The behaviour base. The scene calls, in this order over an object's life: Awake (once, when
// the object is first active), OnEnable, Start (once, before the first Update), then every frame
// FixedUpdate (per physics step), Update, LateUpdate; OnDisable when switched off or before
// destruction; OnDestroy (only if Awake ran). OnApplicationPause when the app goes to the
// background or quits. OnSceneLeft when another scene is about to be built in its place (before
// that scene's Awake calls, so what is handed over there is in place when it reads it).
// OnTriggerEnter / OnTriggerExit when a trigger collider starts or stops
// overlapping another collider (on both objects, once per crossing).
#include <cstdint>

#include "engine/Object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && !destroyPending_ && objectActive_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults tell the scene they were not overridden, so it stops calling them.
    virtual void FixedUpdate() { idlePhases_ |= kIdleFixedUpdate; }
    virtual void Update() { idlePhases_ |= kIdleUpdate; }
    virtual void LateUpdate() { idlePhases_ |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnSceneLeft() {}
    // The other collider of the pair; it is alive for the duration of the call.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    GameObject* gameObject_ = nullptr;
    unsigned char idlePhases_ = 0;  // the frame phases this class leaves to the defaults
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyPending_ = false;
    // The object's activeInHierarchy, kept here by the object: the frame reads it for every
    // component in every phase, and the object itself is a cache miss away.
    bool objectActive_ = false;
    // Times the object went inactive: a routine started before the last of them has ended,
    // which spares a search of every routine at each switch-off.
    std::uint32_t deactivations_ = 0;
};

}  // namespace engine
