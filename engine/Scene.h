#pragma once
// The world of one running game: every scene object, the clocks, the input state, the routines,
// the tweens and the engine systems (render world, physics, navigation), stepped one frame at a
// time by Step. The scene owns its systems and is their only way in (GetSystem). Loading
// another scene is asked of the scene (LoadScene) and done between frames by its SceneHost.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {

class SceneAudio;

// An engine service stepped by the scene at its fixed place in the frame.
class System {
public:
    virtual ~System() = default;
    virtual void FrameStart(const Time& /*time*/) {}      // before anything else of a frame
    virtual void FixedStep(float /*fixedDeltaTime*/) {}  // after the components' FixedUpdate
    virtual void AfterUpdate(const Time& /*time*/) {}     // after the components' Update
    virtual void BeforeLateUpdate(const Time& /*time*/) {}  // after routines and tweens
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene being stepped (the last one made when none is).
    static Scene* Current();

    Time time;
    Input input;
    RoutineScheduler routines{*this};
    Tweens tweens;
    // Called between the after-update calls and the end-of-frame destruction.
    std::function<void()> onRender;
    // The application is asked to end (a back button in a menu); the program's loop ends.
    bool quitRequested = false;

    // A new active object at the root, or under parent (local pose identity).
    template <class TransformT = Transform>
    GameObject* Create(std::string name, Transform* parent = nullptr) {
        auto go = std::make_unique<GameObject>(*this, std::move(name));
        go->transform_ = std::make_unique<TransformT>(*go);
        return Adopt(std::move(go), parent);
    }
    // Marks the object (and its children) or the component for destruction at the end of the frame.
    void Destroy(GameObject* go);
    void Destroy(Component* component);

    // One frame: fixed steps, Update, systems, routines, tweens, systems, LateUpdate, render,
    // destruction.
    // realDelta is the real seconds since the last frame (clamped to time.maximumDeltaTime).
    void Step(float realDelta);

    // A system joins the frame; it stays owned by whoever made it.
    void AddSystem(System* system);
    void RemoveSystem(System* system);
    // The scene takes the system over: it lives until the scene's objects are gone.
    template <class T>
    T& OwnSystem(std::unique_ptr<T> system) {
        T& raw = *system;
        owned_.push_back(std::move(system));
        return raw;
    }
    // The scene's system of class T (derived included), or null.
    template <class T>
    T* GetSystem() const {
        for (const auto& s : owned_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        for (System* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // Asks for the scene registered under name to replace this one after the frame (the last
    // request wins); the objects marked dontDestroyOnLoad go over to it.
    void LoadScene(std::string name) { pendingLoad_ = std::move(name); }
    const std::string& pendingLoad() const { return pendingLoad_; }
    const std::string& name() const { return name_; }
    // Moves every root object marked dontDestroyOnLoad, with its children, components and
    // routines, into other. The components see the move as a disable here and an enable
    // there, so they leave this scene's systems and join other's; the objects' tweens end.
    void MoveSurvivorsTo(Scene& other);

    // The first component of class T (derived included) on an object active in the hierarchy.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : behaviours_)
            if (c && !c->destroyPending_ && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : behaviours_)
            if (c && !c->destroyPending_ && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    GameObject* Find(std::string_view name) const;  // first active root-or-child object by name

    // Destroys every object not marked dontDestroyOnLoad, at once (call between frames).
    void Unload();
    // The application went to the background (true) or came back (false); quitting sends true.
    void ApplicationPause(bool paused);
    // Another scene is about to replace this one (SceneHost calls it before building that one).
    void Leaving();

    // Where this scene's sounds are heard from; it hands the frame's requests to the mixer.
    SceneAudio& audio() { return *audio_; }

    std::size_t objectCount() const { return objects_.size(); }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneHost;
    GameObject* Adopt(std::unique_ptr<GameObject> go, Transform* parent);
    void Register(Component* c);
    void RunStarts();
    // Calls one phase on every started, active and enabled component of list that was listed
    // when the pass began; a component whose class keeps the default leaves the list.
    void RunPhase(std::vector<Component*>& list, const char* phase, void (Component::*call)(), unsigned char idle);
    // Takes every component in leaving_ out of the scene's lists (their places become null).
    void Unlist();
    // Takes every component of the class out of one phase's list, marked idle in that phase.
    static void UnlistClass(std::vector<Component*>& list, const std::type_info& type, unsigned char idle);
    void CompactLists();
    void FlushDestroyed();
    // Marks the object's tree, children first, and lists it in doomed.
    static void Doom(GameObject* go, std::vector<GameObject*>& doomed);
    // Disables, then destroys, then frees the trees under tops, at once.
    void TearDown(std::vector<GameObject*> tops);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;  // in the order they were added; null once destroyed
    // The components that may override each frame phase, in the order they were added: a frame
    // touches only these, not every component of the scene. Null once gone.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> leaving_;  // scratch of Unlist, sorted
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<System*> systems_;
    std::vector<std::unique_ptr<System>> owned_;
    std::string name_;
    std::string pendingLoad_;
    bool holesInLists_ = false;
    std::unique_ptr<SceneAudio> audio_;
};

}  // namespace engine
