#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneHost.h"
#include "engine/SceneLibrary.h"
#include "framework/ISceneInitializator.h"
#include "framework/LoadingManager.h"
#include "framework/LoadingScreen.h"
#include "tests/engine/Support.h"

namespace {

using framework::LoadingManager;

// What the parts of a loading run did, in order; it outlives the scenes they live in.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class JournalScreen : public framework::LoadingScreen {
public:
    engine::Routine FadeIn() override {
        Journal().push_back("fade in");
        co_await engine::NextFrame{};
        Journal().push_back("covered");
    }
    engine::Routine FadeOut() override {
        Journal().push_back("fade out");
        co_await engine::NextFrame{};
        Journal().push_back("uncovered");
    }
};

class JournalInitialiser : public engine::Component, public framework::ISceneInitializator {
public:
    engine::Routine InitializeBeforeLoadingEnds(framework::LoadingProgress& progress, framework::LoadingSettings&,
                                                framework::LevelInfo& level) override {
        Journal().push_back("initialise " + level.name() + (progress.sceneLoaded ? " in the loaded scene" : " too early"));
        co_await engine::NextFrame{};
        Journal().push_back("initialised");
    }
    engine::GameObject& GetGameObject() override { return gameObject(); }
};

// Runs what it is given in its next Update: the game asks for loads from inside a frame.
class InAFrame : public engine::Component {
public:
    std::function<void()> call;

protected:
    void Update() override {
        if (call) std::exchange(call, nullptr)();
    }
};

// A scene host on "Start" (the loading manager, a screen, a caller) that loads "Next" (one
// initialiser); every frame of real time 1/64 s.
class LoadingManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        LoadingManager::SetCurrentLevel(nullptr);
        engine::SceneLibrary::Register("Start", [this](engine::Scene& s) {
            manager = s.Create(LoadingManager::kObjectName)->AddComponent<LoadingManager>();
            screen = s.Create("Screen")->AddComponent<JournalScreen>();
            screen->gameObject().SetActive(false);
            caller = s.Create("Caller")->AddComponent<InAFrame>();
            caller->gameObject().dontDestroyOnLoad = true;
        });
        engine::SceneLibrary::Register("Next", [](engine::Scene& s) { s.Create("Initialiser")->AddComponent<JournalInitialiser>(); });
        host.Load("Start");
    }
    void TearDown() override {
        engine::SceneLibrary::Clear();
        LoadingManager::SetCurrentLevel(nullptr);
    }
    bool Start(std::shared_ptr<framework::LevelInfo> level, framework::LoadingSettings settings,
               framework::LoadingProgress*& progress) {
        bool started = false;
        caller->call = [&] { started = manager->StartLoading(std::move(level), std::move(settings), progress); };
        host.Step(testsupport::kExactFrame);
        return started;
    }
    // Steps until the run is over; false when it is not within a second.
    bool RunOut(const framework::LoadingProgress& progress) {
        for (int i = 0; i < 64 && !progress.done; ++i) host.Step(testsupport::kExactFrame);
        return progress.done;
    }
    static std::shared_ptr<framework::LevelInfo> Level(const std::string& name) {
        return std::make_shared<framework::LevelInfo>(name, "Next");
    }

    testsupport::LogCapture log;
    engine::SceneHost host;
    LoadingManager* manager = nullptr;
    JournalScreen* screen = nullptr;
    InAFrame* caller = nullptr;
};

// The screen covers the old scene, then the hook runs, then the new scene loads and is
// initialised, and only then does the screen open the view again; manager and screen go along.
TEST_F(LoadingManagerTest, ARunCoversTheLoadAndOpensTheViewOnceTheNewSceneIsReady) {
    framework::LoadingSettings settings;
    settings.loadingScreen = screen;
    settings.loadingStarted = [](framework::LoadingSettings&, framework::LoadingProgress& progress, framework::LevelInfo& level) -> engine::Routine {
        Journal().push_back("hook for " + level.name() + (progress.sceneLoaded ? " after the load" : ""));
        co_return;
    };
    framework::LoadingProgress* progress = nullptr;
    ASSERT_TRUE(Start(Level("Second"), settings, progress));
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(manager->IsLoading());
    ASSERT_TRUE(RunOut(*progress));

    EXPECT_EQ(Journal(), (std::vector<std::string>{"fade in", "covered", "hook for Second", "initialise Second in the loaded scene",
                                                   "initialised", "fade out", "uncovered"}));
    EXPECT_EQ(host.loadCount(), 2);
    EXPECT_EQ(LoadingManager::CurrentLevel()->name(), "Second");
    EXPECT_EQ(&manager->scene(), &host.scene());
    EXPECT_EQ(&screen->scene(), &host.scene());
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_FLOAT_EQ(progress->progress, 1);
    EXPECT_TRUE(log.errors.empty());
}

// A run that names no screen is covered by the last one used; skipFadeIn leaves the old scene
// uncovered but the view still opens at the end.
TEST_F(LoadingManagerTest, TheLastScreenServesARunThatNamesNone) {
    framework::LoadingSettings first;
    first.loadingScreen = screen;
    first.skipFadeIn = true;
    framework::LoadingProgress* progress = nullptr;
    ASSERT_TRUE(Start(Level("Second"), first, progress));
    ASSERT_TRUE(RunOut(*progress));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"initialise Second in the loaded scene", "initialised", "fade out", "uncovered"}));

    Journal().clear();
    ASSERT_TRUE(Start(Level("Third"), {}, progress));
    ASSERT_TRUE(RunOut(*progress));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"fade in", "covered", "initialise Third in the loaded scene", "initialised",
                                                   "fade out", "uncovered"}));
}

// One run at a time, and only of a level: a refusal says why in one error line and leaves
// the running load alone.
TEST_F(LoadingManagerTest, RequestsWithoutALevelOrDuringARunAreRefused) {
    framework::LoadingProgress* progress = nullptr;
    EXPECT_FALSE(manager->StartLoading(nullptr, progress));
    EXPECT_EQ(progress, nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("names no level"), std::string::npos) << log.errors[0];

    framework::LoadingSettings covered;
    covered.loadingScreen = screen;
    ASSERT_TRUE(Start(Level("Second"), covered, progress));
    framework::LoadingProgress* refused = nullptr;
    EXPECT_FALSE(manager->StartLoading(Level("Intruder"), refused));
    EXPECT_EQ(refused, nullptr);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[1].find("\"Intruder\" is refused while another level loads"), std::string::npos) << log.errors[1];
    ASSERT_TRUE(RunOut(*progress));
    EXPECT_EQ(LoadingManager::CurrentLevel()->name(), "Second");
}

}  // namespace
