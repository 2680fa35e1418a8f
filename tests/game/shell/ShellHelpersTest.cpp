#include "ShellFixture.h"
#include "engine/physics/BoxCollider.h"
#include "shell/LevelHelper.h"
#include "shell/TriggerHelper.h"

namespace {

class ShellHelpersTest : public ShellFixture {};

// The pause has one owner: later pause requests and unpauses by anyone else are ignored, and
// an unpause while unpaused leaves the clock alone (the battle may have set it itself).
TEST_F(ShellHelpersTest, PauseHasASingleOwner) {
    MakeScene();
    const int a = 0, b = 0;
    struct Step {
        bool pause;
        const void* source;
        bool paused;
        const void* owner;
        float timeScale;
    };
    const Step steps[] = {
        {true, &a, true, &a, 0}, {true, &b, true, &a, 0}, {false, &b, true, &a, 0}, {false, &a, false, nullptr, 1},
        {false, &a, false, nullptr, 1}, {true, &b, true, &b, 0}, {false, &b, false, nullptr, 1},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        PauseGameHelper::PauseGame(s.pause, s.source);
        EXPECT_EQ(PauseGameHelper::IsPaused(), s.paused) << "step " << i;
        EXPECT_EQ(PauseGameHelper::PauseSource(), s.owner) << "step " << i;
        EXPECT_EQ(scene->time.timeScale, s.timeScale) << "step " << i;
    }
    scene->time.timeScale = 0.5f;
    PauseGameHelper::PauseGame(false, &a);
    EXPECT_EQ(scene->time.timeScale, 0.5f);
    PauseGameHelper::PauseGame(true, &a);
    PauseGameHelper::ForceUnpauseGame();
    EXPECT_FALSE(PauseGameHelper::IsPaused());
    EXPECT_EQ(PauseGameHelper::PauseSource(), nullptr);
    EXPECT_EQ(scene->time.timeScale, 1);
}

// Reloading and advancing need a loaded level; the next level wraps to the first, and a
// level the collection does not hold yields none, which the loading manager refuses.
TEST_F(ShellHelpersTest, LevelHelperLoadsThroughTheLoadingManager) {
    Build();
    auto* helper = scene->Create("Level Helper")->AddComponent<LevelHelper>();
    helper->ReloadLevel();
    helper->LoadNextLevel(*data.levels);
    Frame(3);
    EXPECT_EQ(framework::LoadingManager::CurrentLevel(), nullptr);
    EXPECT_EQ(scene->pendingLoad(), "");
    EXPECT_TRUE(log.errors.empty());

    struct Case {
        const char* what;
        std::shared_ptr<framework::LevelInfo> loaded;
        void (*act)(LevelHelper&, const framework::LevelCollection&);
        const char* scene;  // "" when refused
    };
    auto other = std::make_shared<GameLevelInfo>("Elsewhere", "SceneX");
    const Case cases[] = {
        {"reload", Level(1), [](LevelHelper& h, const framework::LevelCollection&) { h.ReloadLevel(); }, "Scene1"},
        {"next", Level(0), [](LevelHelper& h, const framework::LevelCollection& c) { h.LoadNextLevel(c); }, "Scene1"},
        {"next after the last", Level(2), [](LevelHelper& h, const framework::LevelCollection& c) { h.LoadNextLevel(c); }, "Scene0"},
        {"next of a stranger", other, [](LevelHelper& h, const framework::LevelCollection& c) { h.LoadNextLevel(c); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        framework::LoadingManager::SetCurrentLevel(c.loaded);
        log.errors.clear();
        c.act(*helper, *data.levels);
        Frame(3);
        EXPECT_EQ(scene->pendingLoad(), c.scene);
        EXPECT_EQ(log.errors.size(), std::string(c.scene).empty() ? 1u : 0u);
        scene->LoadScene("");
        Frame(kWindowFrames);
    }
}

// Only a collider carrying exactly the filter's tag raises the event; an empty filter
// matches no tagged collider.
TEST_F(ShellHelpersTest, TriggerRelaysOnlyTheFilteredTag) {
    MakeScene();
    auto* trigger = scene->Create("Trigger")->AddComponent<TriggerHelper>();
    int raised = 0;
    trigger->onTrigger.AddListener([&raised] { ++raised; });
    struct Case {
        const char* filter;
        const char* tag;
        int raises;
    };
    for (const Case& c : {Case{"Player", "Player", 1}, Case{"Player", "Enemy", 0}, Case{"Player", "player", 0},
                          Case{"", "Player", 0}, Case{"Player", "", 0}}) {
        engine::GameObject* other = scene->Create("Other");
        other->tag = c.tag;
        auto* collider = other->AddComponent<engine::BoxCollider>();
        trigger->tagFilter = c.filter;
        raised = 0;
        trigger->OnTriggerEnter(*collider);
        EXPECT_EQ(raised, c.raises) << "filter \"" << c.filter << "\" tag \"" << c.tag << "\"";
    }
}

}  // namespace
