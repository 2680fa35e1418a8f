#include "engine/Scene.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Guard.h"
#include "engine/audio/SceneAudio.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
// Physics steps one frame may run to catch up; a slower frame drops the rest of its backlog
// rather than spiral into ever longer frames.
constexpr int kMaxFixedStepsPerFrame = 8;
}

Scene::Scene() : audio_(std::make_unique<SceneAudio>()) {
    g_current = this;
    OwnSystem(std::make_unique<RenderWorld>());
    AddSystem(audio_.get());
}

Scene::~Scene() {
    // Teardown callbacks that look for "the current scene" find this one, never a successor.
    Scene* previous = g_current;
    g_current = this;
    tweens.KillAll();
    // Teardown callbacks may make new roots (a marker, a despawned copy); they go too.
    while (!roots_.empty()) TearDown(roots_);
    objects_.clear();
    // The systems go last: the objects left them as they went.
    while (!owned_.empty()) owned_.pop_back();
    g_current = previous == this ? nullptr : previous;
}

Scene* Scene::Current() { return g_current; }

GameObject* Scene::Adopt(std::unique_ptr<GameObject> go, Transform* parent) {
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    roots_.push_back(raw);
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

namespace {

constexpr std::size_t kPrefetchAhead = 4;

// The frame phases each class was seen to leave to the defaults. Idleness belongs to the class,
// so once one instance has shown it, the others (pooled copies that have never run among them)
// stay off that phase's list instead of being visited every frame.
struct IdleClass {
    const std::type_info* type;
    unsigned char phases;
};

std::vector<IdleClass>& IdleClasses() {
    static std::vector<IdleClass> classes;
    return classes;
}

IdleClass* FindIdleClass(const std::type_info& type) {
    for (IdleClass& k : IdleClasses())
        if (*k.type == type) return &k;
    return nullptr;
}

unsigned char KnownIdlePhases(const std::type_info& type) {
    const IdleClass* k = FindIdleClass(type);
    return k ? k->phases : 0;
}

// True when the class was not yet known to leave this phase to the default.
bool LearnIdlePhase(const std::type_info& type, unsigned char phase) {
    IdleClass* k = FindIdleClass(type);
    if (!k) {
        IdleClasses().push_back({&type, phase});
        return true;
    }
    if (k->phases & phase) return false;
    k->phases |= phase;
    return true;
}

}  // namespace

void Scene::Register(Component* c) {
    c->idlePhases_ |= KnownIdlePhases(typeid(*c));
    behaviours_.push_back(c);
    if (!(c->idlePhases_ & Component::kIdleFixedUpdate)) fixedUpdaters_.push_back(c);
    if (!(c->idlePhases_ & Component::kIdleUpdate)) updaters_.push_back(c);
    if (!(c->idlePhases_ & Component::kIdleLateUpdate)) lateUpdaters_.push_back(c);
}

void Scene::Destroy(GameObject* go) {
    if (!go || go->destroyPending_) return;
    go->destroyPending_ = true;
    go->transform().Changed(TransformChange::Hierarchy);
    destroyQueue_.push_back(go);
    for (Transform* child : go->transform().children()) Destroy(&child->gameObject());
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    component->transform().Changed(TransformChange::Hierarchy);
    componentDestroyQueue_.push_back(component);
}

void Scene::AddSystem(System* system) { systems_.push_back(system); }
void Scene::RemoveSystem(System* system) { std::erase(systems_, system); }

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& go : objects_)
        if (go->activeInHierarchy() && go->name == name) return go.get();
    return nullptr;
}

void Scene::RunStarts() {
    // Start may add components; those start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded("Start", c->gameObject().name, [c] { c->Start(); });
    }
    // Components not yet active keep their place until they are.
    std::erase_if(pendingStart_, [](Component* c) { return c->started_ || c->destroyPending_; });
}

void Scene::Step(float realDelta) {
    g_current = this;
    realDelta = std::clamp(realDelta, 0.0f, time.maximumDeltaTime);
    time.unscaledDeltaTime = realDelta;
    time.deltaTime = realDelta * time.timeScale;
    time.unscaledTime += realDelta;
    time.time += time.deltaTime;
    ++time.frameCount;
    for (System* s : systems_) Guarded("FrameStart", "an engine system", [s, this] { s->FrameStart(time); });

    RunStarts();

    // Fixed physics steps catch up with scaled time.
    int steps = 0;
    while (time.fixedTime + time.fixedDeltaTime <= time.time && steps < kMaxFixedStepsPerFrame) {
        time.fixedTime += time.fixedDeltaTime;
        ++steps;
        RunPhase(fixedUpdaters_, "FixedUpdate", &Component::FixedUpdate, Component::kIdleFixedUpdate);
        for (System* s : systems_) Guarded("FixedStep", "an engine system", [s, this] { s->FixedStep(time.fixedDeltaTime); });
    }
    if (steps == kMaxFixedStepsPerFrame) time.fixedTime = time.time;  // too far behind: drop the backlog

    RunStarts();
    // Components added during this pass get their first Update next frame.
    RunPhase(updaters_, "Update", &Component::Update, Component::kIdleUpdate);

    // Engine systems read what Update set (navigation destinations, for one).
    for (System* s : systems_) Guarded("AfterUpdate", "an engine system", [s, this] { s->AfterUpdate(time); });

    routines.Update(time.time, time.unscaledTime, time.frameCount);
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    for (System* s : systems_) Guarded("BeforeLateUpdate", "an engine system", [s, this] { s->BeforeLateUpdate(time); });

    RunPhase(lateUpdaters_, "LateUpdate", &Component::LateUpdate, Component::kIdleLateUpdate);

    if (onRender) onRender();
    FlushDestroyed();
}

void Scene::RunPhase(std::vector<Component*>& list, const char* phase, void (Component::*call)(), unsigned char idle) {
    // Components added during this pass join it next frame.
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        // Components lie all over the heap: the ones a few places ahead are fetched while this one runs.
        if (i + kPrefetchAhead < n) __builtin_prefetch(list[i + kPrefetchAhead]);
        Component* c = list[i];
        if (!c || !c->started_ || !c->isActiveAndEnabled()) continue;
        Guarded(phase, [c]() -> std::string_view { return c->gameObject().name; }, [c, call] { (c->*call)(); });
        if (c->idlePhases_ & idle) {
            list[i] = nullptr;
            holesInLists_ = true;
            if (LearnIdlePhase(typeid(*c), idle)) UnlistClass(list, typeid(*c), idle);
        }
    }
}

void Scene::UnlistClass(std::vector<Component*>& list, const std::type_info& type, unsigned char idle) {
    for (Component*& other : list)
        if (other && typeid(*other) == type) {
            other->idlePhases_ |= idle;
            other = nullptr;
        }
}

void Scene::Unlist() {
    if (leaving_.empty()) return;
    // Compares addresses only: the listed components are not visited.
    std::sort(leaving_.begin(), leaving_.end());
    for (std::vector<Component*>* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        for (Component*& c : *list)
            if (c && std::binary_search(leaving_.begin(), leaving_.end(), c)) c = nullptr;
    leaving_.clear();
    holesInLists_ = true;
}

void Scene::CompactLists() {
    if (!holesInLists_) return;
    for (std::vector<Component*>* list : {&behaviours_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase(*list, nullptr);
    holesInLists_ = false;
}

void Scene::FlushDestroyed() {
    // Destruction callbacks may destroy more; loop until nothing is queued.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            GameObject& go = c->gameObject();
            if (go.destroyPending_) continue;  // goes with its object
            if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
            if (c->awoken_) c->OnDestroy();
            routines.StopAll(*c);
            leaving_.push_back(c);
            Unlist();
            std::erase(pendingStart_, c);
            std::erase_if(go.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        // A child goes with its top-most doomed ancestor. TearDown takes every object it frees
        // out of the queue, so no entry is left pointing at a freed child.
        std::vector<GameObject*> tops;
        for (GameObject* go : destroyQueue_) {
            for (Transform* p = go->transform().parent(); p && p->gameObject().destroyPending_; p = p->parent())
                go = &p->gameObject();
            if (std::find(tops.begin(), tops.end(), go) == tops.end()) tops.push_back(go);
        }
        if (!tops.empty()) TearDown(tops);
    }
    CompactLists();
}

void Scene::Doom(GameObject* go, std::vector<GameObject*>& doomed) {
    for (Transform* child : go->transform().children()) Doom(&child->gameObject(), doomed);
    go->destroyPending_ = true;
    go->doomed_ = true;
    doomed.push_back(go);
}

void Scene::TearDown(std::vector<GameObject*> tops) {
    // Every callback of the teardown runs before anything is freed, so a callback that reaches a
    // neighbour in the same teardown (a pointer-up sent from a disabled event system to a card
    // whose drop reaches the placement) finds it disabled but whole. Children before parents.
    std::vector<GameObject*> doomed;
    for (GameObject* top : tops) Doom(top, doomed);
    for (std::size_t begin = 0; begin < doomed.size();) {
        const std::size_t end = doomed.size();
        for (std::size_t i = begin; i < end; ++i)
            for (auto& c : doomed[i]->components_)
                if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
        for (std::size_t i = begin; i < end; ++i)
            for (auto& c : doomed[i]->components_)
                if (c->awoken_) c->OnDestroy();
        // Children that those callbacks put under a doomed object go with it.
        for (std::size_t i = begin; i < end; ++i)
            for (Transform* child : doomed[i]->transform().children())
                if (!child->gameObject().destroyPending_) Doom(&child->gameObject(), doomed);
        begin = end;
    }
    // Each list is swept once for the doomed, whatever their number: leaving a big battle stays
    // linear in its size.
    const auto doomedComponent = [](const Component* c) { return c->gameObject().doomed_; };
    routines.StopAllWhere(doomedComponent);
    std::erase_if(pendingStart_, doomedComponent);
    std::erase_if(componentDestroyQueue_, doomedComponent);
    std::erase_if(destroyQueue_, [](const GameObject* go) { return go->doomed_; });
    std::erase_if(roots_, [](const GameObject* go) { return go->doomed_; });
    for (GameObject* go : doomed)
        for (auto& c : go->components_) leaving_.push_back(c.get());
    Unlist();
    // Cut every link first: the objects are freed in any order. A parent that stays loses all
    // its doomed children in one sweep.
    std::vector<Transform*> keptParents;
    for (GameObject* go : doomed) {
        Transform* parent = go->transform().parent_;
        if (parent && !parent->gameObject().doomed_ && !parent->gameObject().sweptChildren_) {
            parent->gameObject().sweptChildren_ = true;
            keptParents.push_back(parent);
        }
        go->transform().parent_ = nullptr;
    }
    for (Transform* parent : keptParents) {
        std::erase_if(parent->children_, [](const Transform* child) { return child->gameObject().doomed_; });
        parent->gameObject().sweptChildren_ = false;
    }
    std::vector<std::unique_ptr<GameObject>> freed;
    freed.reserve(doomed.size());
    for (auto& owned : objects_)
        if (owned->doomed_) freed.push_back(std::move(owned));
    std::erase(objects_, nullptr);
}

void Scene::Unload() {
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots_)
        if (!root->dontDestroyOnLoad) doomed.push_back(root);
    TearDown(doomed);
    CompactLists();
}

void Scene::MoveSurvivorsTo(Scene& other) {
    std::vector<GameObject*> moving;
    for (GameObject* root : roots_)
        if (root->dontDestroyOnLoad && !root->destroyPending_) moving.push_back(root);
    for (GameObject* root : moving) {
        std::vector<GameObject*> hierarchy{root};
        for (std::size_t i = 0; i < hierarchy.size(); ++i)
            for (Transform* child : hierarchy[i]->transform().children()) hierarchy.push_back(&child->gameObject());
        std::vector<Component*> enabled;
        std::vector<const Component*> components;
        for (GameObject* go : hierarchy)
            for (auto& c : go->components_) {
                components.push_back(c.get());
                if (!c->enabledCalled_) continue;
                enabled.push_back(c.get());
                c->enabledCalled_ = false;
                Guarded("OnDisable", go->name, [&c] { c->OnDisable(); });
            }
        routines.MoveTo(other.routines, components);
        for (GameObject* go : hierarchy) {
            tweens.Forget(go->transform());
            go->scene_ = &other;
            auto it = std::find_if(objects_.begin(), objects_.end(), [go](const auto& p) { return p.get() == go; });
            other.objects_.push_back(std::move(*it));
            objects_.erase(it);
            for (auto& c : go->components_) {
                leaving_.push_back(c.get());
                other.behaviours_.push_back(c.get());
                // A phase its class keeps as the default stays off the lists there too.
                if (!(c->idlePhases_ & Component::kIdleFixedUpdate)) other.fixedUpdaters_.push_back(c.get());
                if (!(c->idlePhases_ & Component::kIdleUpdate)) other.updaters_.push_back(c.get());
                if (!(c->idlePhases_ & Component::kIdleLateUpdate)) other.lateUpdaters_.push_back(c.get());
                if (std::erase(pendingStart_, c.get())) other.pendingStart_.push_back(c.get());
            }
        }
        Unlist();
        std::erase(roots_, root);
        other.roots_.push_back(root);
        for (Component* c : enabled)
            if (c->isActiveAndEnabled()) {
                c->enabledCalled_ = true;
                Guarded("OnEnable", c->gameObject().name, [c] { c->OnEnable(); });
            }
    }
    CompactLists();
}

void Scene::Leaving() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Component* c = behaviours_[i]; c && c->isActiveAndEnabled())
            Guarded("OnSceneLeft", c->gameObject().name, [c] { c->OnSceneLeft(); });
}

void Scene::ApplicationPause(bool paused) {
    audio_->ApplicationPause(paused);
    for (std::size_t i = 0; i < behaviours_.size(); ++i)
        if (Component* c = behaviours_[i]; c && c->isActiveAndEnabled())
            Guarded("OnApplicationPause", c->gameObject().name, [c, paused] { c->OnApplicationPause(paused); });
}

}  // namespace engine
