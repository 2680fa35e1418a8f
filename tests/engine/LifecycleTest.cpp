/*
 * Checks when a scene calls a component's callbacks and when destroyed things really go. Most
 * tests attach a component that writes each call into a shared log, drive the scene with Step, and
 * compare the log with the expected order. Adding, enabling and activating call back at once,
 * Start waits for the next Step, and Destroy only marks its target until the end of a Step. Many
 * tests clear the log between actions so that each comparison covers one action alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "tests/engine/Support.h"

using namespace engine;

namespace {

// Writes "id:Callback" for each lifecycle call it receives. The log is borrowed and is written to
// even during teardown, so the vector must live at least as long as the component.
struct Recorder : Component {
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>* l, std::string i) : log(l), id(std::move(i)) {}
    void Awake() override { log->push_back(id + ":Awake"); }
    void OnEnable() override { log->push_back(id + ":OnEnable"); }
    void Start() override { log->push_back(id + ":Start"); }
    void FixedUpdate() override { log->push_back(id + ":FixedUpdate"); }
    void Update() override { log->push_back(id + ":Update"); }
    void LateUpdate() override { log->push_back(id + ":LateUpdate"); }
    void OnDisable() override { log->push_back(id + ":OnDisable"); }
    void OnDestroy() override { log->push_back(id + ":OnDestroy"); }
};

}  // namespace

TEST(Lifecycle, CallsRunInFrameOrder) {
    Scene scene;
    // A fixed step as long as the frame gives exactly one FixedUpdate in the Step below.
    scene.time.fixedDeltaTime = testsupport::kDisplayFrame;
    std::vector<std::string> log;
    GameObject* go = scene.Create("a");
    go->AddComponent<Recorder>(&log, "a");
    // Awake and OnEnable have already run inside AddComponent; Start is held back for the first
    // Step.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    log.clear();
    scene.Step(testsupport::kDisplayFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    log.clear();
    scene.Destroy(go);
    EXPECT_TRUE(log.empty()) << "destruction is deferred to the end of the frame";
    scene.Step(testsupport::kDisplayFrame);
    // Only the last two entries are checked, because a marked object still gets its ordinary
    // phases in this frame before it is torn down.
    EXPECT_EQ(log.back(), "a:OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "a:OnDisable");
    EXPECT_EQ(scene.objectCount(), 0u);
}

// Inactivity is inherited: the child is itself never switched off, yet its component gets no call,
// not even Awake, until the parent becomes active.
TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* parent = scene.Create("p");
    parent->SetActive(false);
    GameObject* child = scene.Create("c", &parent->transform());
    child->AddComponent<Recorder>(&log, "c");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    scene.Step(0.1f);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "c:OnDisable");
}

TEST(Lifecycle, WeakHandleAnswersGoneAfterDestruction) {
    Scene scene;
    GameObject* go = scene.Create("a");
    Weak<GameObject> weak(go);
    std::vector<std::string> log;
    // The component is never destroyed directly; its handle must empty because its object goes.
    Weak<Recorder> weakComponent(go->AddComponent<Recorder>(&log, "a"));
    scene.Destroy(go);
    EXPECT_TRUE(weak) << "still there until the end of the frame";
    scene.Step(0.1f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weakComponent);
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButKeepsStartPending) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* go = scene.Create("a");
    auto* r = go->AddComponent<Recorder>(&log, "a");
    r->SetEnabled(false);
    // Drops the Awake, OnEnable and OnDisable entries, so the next check sees only what the Step
    // adds.
    log.clear();
    scene.Step(0.1f);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    scene.Step(0.1f);
    // OnEnable is logged by SetEnabled itself and Start by the Step after it: the frame spent
    // disabled did not use up the pending Start.
    EXPECT_EQ(log.front(), "a:OnEnable");
    EXPECT_EQ(log[1], "a:Start");
}

TEST(Lifecycle, FindObjectOfTypeSkipsInactiveAndFindsDerived) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* a = scene.Create("a");
    a->AddComponent<Recorder>(&log, "a");
    a->SetActive(false);
    GameObject* b = scene.Create("b");
    auto* rb = b->AddComponent<Recorder>(&log, "b");
    // The inactive object was created first, so a search that ignored activity would return its
    // component instead.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), rb);
    // Asking for the base class must also match a component of a derived class.
    EXPECT_EQ(scene.FindObjectOfType<Component>(), rb);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameOnce) {
    // Adds a Recorder to its own object from inside Update, so the component list grows while the
    // phase is running. The flag limits this to the first Update.
    struct Adder : Component {
        std::vector<std::string>* log;
        explicit Adder(std::vector<std::string>* l) : log(l) {}
        void Update() override {
            if (!added) gameObject().AddComponent<Recorder>(log, "late");
            added = true;
        }
        bool added = false;
    };
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    scene.time.fixedDeltaTime = 1.0f;  // no fixed steps in these short frames
    GameObject* go = scene.Create("a");
    go->AddComponent<Adder>(&log);
    scene.Step(0.1f);
    // Awake and OnEnable run within the AddComponent call, but the newcomer gets neither Update
    // nor LateUpdate until the next frame, after its Start.
    EXPECT_EQ(log, (std::vector<std::string>{"late:Awake", "late:OnEnable"})) << "no Update in the frame it was added";
    log.clear();
    scene.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"late:Start", "late:Update", "late:LateUpdate"}));
    log.clear();
    go->SetActive(false);
    go->SetActive(true);
    scene.Step(0.1f);
    // The first two entries come from the two SetActive calls. Switching back on repeats OnEnable
    // but neither Awake nor Start.
    EXPECT_EQ(log, (std::vector<std::string>{"late:OnDisable", "late:OnEnable", "late:Update", "late:LateUpdate"}))
        << "Start runs once in a component's life";
}

TEST(Lifecycle, DestroyingAParentDestroysItsChildrenAtTheEndOfTheFrame) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* parent = scene.Create("p");
    GameObject* child = scene.Create("c", &parent->transform());
    GameObject* grandchild = scene.Create("g", &child->transform());
    GameObject* sibling = scene.Create("s");
    grandchild->AddComponent<Recorder>(&log, "g");
    Weak<GameObject> weakChild(child), weakGrandchild(grandchild);
    scene.time.fixedDeltaTime = 1.0f;
    // This frame gets Start out of the way, so that the log of the destruction frame opens with
    // Update.
    scene.Step(0.1f);
    scene.Destroy(parent);
    // The mark reaches all descendants at once, while the objects themselves stay reachable
    // through their handles until the next Step ends.
    EXPECT_TRUE(child->destroyPending());
    EXPECT_TRUE(grandchild->destroyPending());
    EXPECT_TRUE(weakGrandchild);
    log.clear();
    scene.Step(0.1f);
    EXPECT_FALSE(weakChild);
    EXPECT_FALSE(weakGrandchild);
    // Marking a whole object does not silence it: the grandchild runs Update and LateUpdate once
    // more, and only then is it disabled and destroyed.
    EXPECT_EQ(log, (std::vector<std::string>{"g:Update", "g:LateUpdate", "g:OnDisable", "g:OnDestroy"}));
    EXPECT_EQ(scene.objectCount(), 1u);
    EXPECT_EQ(scene.roots(), std::vector<GameObject*>{sibling});
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* go = scene.Create("a");
    Weak<Recorder> weak(go->AddComponent<Recorder>(&log, "a"));
    scene.Destroy(weak.get());
    // The search hides the component as soon as it is marked, although the weak handle empties
    // only at the end of the Step.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a component marked for destruction is no longer found";
    scene.Step(0.1f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(log.back(), "a:OnDestroy");
    EXPECT_TRUE(go->components().empty());
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST(Lifecycle, ComponentDestroyedFromATeardownCallbackGoesWithItsObject) {
    // A child's OnDestroy marks a component of its parent, which is freed in the same flush.
    struct DestroysParentPart : Component {
        Component* part;
        explicit DestroysParentPart(Component* p) : part(p) {}
        void OnDestroy() override { scene().Destroy(part); }
    };
    std::vector<std::string> log;
    Scene scene;
    GameObject* parent = scene.Create("p");
    Weak<Recorder> part(parent->AddComponent<Recorder>(&log, "p"));
    // The child's component holds a plain pointer to the parent's. It is still valid when
    // OnDestroy uses it only if nothing is freed before the callbacks of the whole pass have run.
    scene.Create("c", &parent->transform())->AddComponent<DestroysParentPart>(part.get());
    scene.Destroy(parent);
    scene.Step(0.1f);
    EXPECT_FALSE(part);
    EXPECT_EQ(scene.objectCount(), 0u);
    // A mark left over from the first Step would be handled here and would refer to a component
    // already freed.
    scene.Step(0.1f);
}

TEST(Lifecycle, TeardownCallbacksFindTheirNeighboursWhole) {
    // Each component's OnDisable and OnDestroy reach the other's object, torn down in the same
    // pass; both must still be there, whichever goes first, and in the scene's destruction too.
    struct Neighbour : Component {
        Weak<GameObject> other;
        std::string* seen;
        explicit Neighbour(std::string* s) : seen(s) {}
        // Appends the neighbour's name, or "?" once the handle is empty, so an object freed too
        // early shows up in the string.
        void Reach() { *seen += other ? other->name : "?"; }
        void OnDisable() override { Reach(); }
        void OnDestroy() override { Reach(); }
    };
    for (bool sceneEnds : {false, true}) {
        // Declared before the scene so that it outlives it: when the loop body ends without a
        // reset, the sibling's component still writes here.
        std::string seen;
        auto scene = std::make_unique<Scene>();
        GameObject* parent = scene->Create("p");
        GameObject* child = scene->Create("c", &parent->transform());
        GameObject* sibling = scene->Create("s");
        auto* up = child->AddComponent<Neighbour>(&seen);
        auto* down = parent->AddComponent<Neighbour>(&seen);
        auto* across = sibling->AddComponent<Neighbour>(&seen);
        up->other = parent;
        down->other = child;
        across->other = child;
        scene->Step(0.1f);
        if (sceneEnds) {
            scene.reset();
            // The child's component writes "p", the parent's and the sibling's write "c". One
            // round of disables gives "pcc" and one round of destroys repeats it.
            EXPECT_EQ(seen, "pccpcc") << "every disable, then every destroy";
        } else {
            scene->Destroy(parent);
            scene->Step(0.1f);
            // The sibling is not destroyed and adds nothing. Finishing one component before the
            // next would give "ppcc" instead.
            EXPECT_EQ(seen, "pcpc");
            EXPECT_EQ(scene->objectCount(), 1u);
        }
    }
}
