#include "ShellFixture.h"
#include "engine/ui/RectTransform.h"
#include "shell/DefaultLoadingScreen.h"
#include "shell/SplashScreenController.h"
#include "shell/templates/SplashTemplate.h"

namespace {

class SplashTest : public ShellFixture {
protected:
    DefaultLoadingScreen& MakeLoadingScreen() {
        engine::GameObject* root = scene->Create<engine::RectTransform>("Loading Screen");
        auto* screen = root->AddComponent<DefaultLoadingScreen>();
        screen->mask = static_cast<engine::RectTransform*>(&scene->Create<engine::RectTransform>("Mask", &root->transform())->transform());
        return *screen;
    }
    float MaskScale(const DefaultLoadingScreen& screen) const { return screen.mask->localScale().x; }
};

// The splash hands only the first level of its collection to the loading manager, behind its
// own loading screen; with an empty collection nothing loads and the splash stays.
TEST_F(SplashTest, LoadsOnlyTheFirstLevel) {
    for (int levels : {3, 0}) {
        SCOPED_TRACE(levels);
        Build(std::vector<int>(static_cast<std::size_t>(levels), 100));
        framework::LoadingManager::SetCurrentLevel(nullptr);
        DefaultLoadingScreen& screen = MakeLoadingScreen();
        auto* splash = scene->Create("Splash")->AddComponent<SplashScreenController>();
        splash->m_levelCollection = data.levels;
        splash->m_splashLoadingScreen = &screen;
        std::vector<std::string> requested;
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            if (!scene->pendingLoad().empty()) {
                requested.push_back(scene->pendingLoad());
                scene->LoadScene("");
            }
        }
        if (levels == 0) {
            EXPECT_TRUE(requested.empty());
            EXPECT_EQ(framework::LoadingManager::CurrentLevel(), nullptr);
            EXPECT_EQ(framework::LoadingManager::Existing(), nullptr);
        } else {
            EXPECT_EQ(requested, std::vector<std::string>{"Scene0"});
            EXPECT_EQ(framework::LoadingManager::CurrentLevel(), Level(0));
            EXPECT_FALSE(framework::LoadingManager::Existing()->IsLoading());
            EXPECT_EQ(MaskScale(screen), screen.maxScale);  // the view is open again
        }
        scene.reset();
    }
}

// With the defaults the mask is at 2.5 halfway through the fade in and at 1.25 a quarter
// into the fade out; each fade ends at its end value, on real time, so also under a pause.
TEST_F(SplashTest, MaskScalesOverEachFade) {
    MakeScene();
    DefaultLoadingScreen& screen = MakeLoadingScreen();
    Frame();
    const int fadeFrames = static_cast<int>(screen.animationTime / kFrame);  // 32
    struct Case {
        bool fadeIn;
        int frames;
        float scale;
    };
    for (const Case& c : {Case{true, fadeFrames / 2, 2.5f}, Case{true, fadeFrames, 0}, Case{false, fadeFrames / 4, 1.25f},
                          Case{false, fadeFrames, 5}}) {
        SCOPED_TRACE(std::string(c.fadeIn ? "in " : "out ") + std::to_string(c.frames));
        engine::RoutineHandle fade = scene->routines.Start(screen, c.fadeIn ? screen.FadeIn() : screen.FadeOut());
        Frame(c.frames);
        EXPECT_FLOAT_EQ(MaskScale(screen), c.scale);
        Frame(fadeFrames + 2);
        EXPECT_FALSE(scene->routines.IsRunning(fade));
        EXPECT_FLOAT_EQ(MaskScale(screen), c.fadeIn ? 0.0f : screen.maxScale);
    }
    scene->time.timeScale = 0;
    engine::RoutineHandle fade = scene->routines.Start(screen, screen.FadeIn());
    Frame(fadeFrames + 2);
    EXPECT_FALSE(scene->routines.IsRunning(fade));
}

// The built splash takes its fades from the shell's data, and its view starts fully open.
TEST_F(SplashTest, TheBuiltLoadingScreenFadesAsAuthored) {
    Build();
    data.loadingFadeSeconds = 0.125f;
    data.loadingMaxScale = 3;
    DefaultLoadingScreen& screen = *SplashTemplate::Build(*scene, data).loadingScreen;
    EXPECT_FLOAT_EQ(screen.animationTime, 0.125f);
    EXPECT_FLOAT_EQ(screen.maxScale, 3);
    EXPECT_FLOAT_EQ(MaskScale(screen), 3);
    engine::RoutineHandle fade = scene->routines.Start(screen, screen.FadeIn());
    Frame(static_cast<int>(0.125f / kFrame) + 2);
    EXPECT_FALSE(scene->routines.IsRunning(fade));
    EXPECT_FLOAT_EQ(MaskScale(screen), 0);
}

}  // namespace
