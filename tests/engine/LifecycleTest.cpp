#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"

using namespace engine;

namespace {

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
    scene.time.fixedDeltaTime = 1.0f / 60.0f;
    std::vector<std::string> log;
    GameObject* go = scene.Create("a");
    go->AddComponent<Recorder>(&log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    log.clear();
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    log.clear();
    scene.Destroy(go);
    EXPECT_TRUE(log.empty()) << "destruction is deferred to the end of the frame";
    scene.Step(1.0f / 60.0f);
    EXPECT_EQ(log.back(), "a:OnDestroy");
    EXPECT_EQ(log[log.size() - 2], "a:OnDisable");
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
    Scene scene;
    std::vector<std::string> log;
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
    Weak<Recorder> weakComponent(go->AddComponent<Recorder>(&log, "a"));
    scene.Destroy(go);
    EXPECT_TRUE(weak) << "still there until the end of the frame";
    scene.Step(0.1f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weakComponent);
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButKeepsStartPending) {
    Scene scene;
    std::vector<std::string> log;
    GameObject* go = scene.Create("a");
    auto* r = go->AddComponent<Recorder>(&log, "a");
    r->SetEnabled(false);
    log.clear();
    scene.Step(0.1f);
    EXPECT_TRUE(log.empty());
    r->SetEnabled(true);
    scene.Step(0.1f);
    EXPECT_EQ(log.front(), "a:OnEnable");
    EXPECT_EQ(log[1], "a:Start");
}

TEST(Lifecycle, FindObjectOfTypeSkipsInactiveAndFindsDerived) {
    Scene scene;
    std::vector<std::string> log;
    GameObject* a = scene.Create("a");
    a->AddComponent<Recorder>(&log, "a");
    a->SetActive(false);
    GameObject* b = scene.Create("b");
    auto* rb = b->AddComponent<Recorder>(&log, "b");
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), rb);
    EXPECT_EQ(scene.FindObjectOfType<Component>(), rb);
}
