/*
 * Pushes made-up SDL events into the queue and checks what a poll of the backend makes of them in
 * the scene's input, the screen size and the pause calls. Each poll stands for one frame: flags
 * such as pointerWentDown last until the next one, while held keys and buttons stay. Several tests
 * poll once before they start, so that events from the window's creation do not mix with theirs.
 * Screenshots are only asked for at first and get written when the backend presents.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GlFixture.h"
#include "engine/KeyCode.h"
#include "engine/render/Texture.h"
#include "tests/engine/Support.h"

using namespace engine;
using namespace engine::test;

namespace {

// Keeps the value of every call in order, so a pause reported twice would show.
struct PauseLog : Component {
    std::vector<bool>* log;
    explicit PauseLog(std::vector<bool>* l) : log(l) {}
    void OnApplicationPause(bool paused) override { log->push_back(paused); }
};

class Events : public GlFixture {
protected:
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events lay out their fields differently, so
        // the branch must match the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Positions are fractions of the window, 0 to 1 from its top left, as SDL reports touches.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(backend->window().sdl());
        Push(e);
    }
    void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        Push(e);
    }
    // One frame: SDL collects the system's events into its queue and the backend then works
    // through them. Answers false once a quit event has come.
    bool Poll() {
        SDL_PumpEvents();
        return backend->PollEvents(scene);
    }
};

}  // namespace

TEST_P(Events, MouseInPixelsFromTheBottomLeftAndTouchMiceDropped) {
    ASSERT_TRUE(Poll());  // drain what the window said at start
    Input& in = scene.input;
    Mouse(SDL_MOUSEMOTION, 10, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 12, 20);
    ASSERT_TRUE(Poll());
    // Input counts y from the bottom of the 128-pixel window: 128 - 20 = 108. The press carries
    // its own position, which replaces the motion's x of 10.
    EXPECT_EQ(in.pointerPosition, Vec2(12, 108));
    EXPECT_TRUE(in.pointerWentDown);
    EXPECT_TRUE(in.pointerHeld);
    Mouse(SDL_MOUSEBUTTONUP, 50, 60, SDL_TOUCH_MOUSEID);
    ASSERT_TRUE(Poll());
    EXPECT_FALSE(in.pointerWentDown) << "a new frame";
    EXPECT_TRUE(in.pointerHeld) << "the mouse made up from a touch is ignored";
    Mouse(SDL_MOUSEBUTTONUP, 50, 60);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(in.pointerWentUp);
    EXPECT_EQ(in.pointerPosition, Vec2(50, 68));
}

TEST_P(Events, TouchesFillTheListAndTheFirstFingerDrivesThePointer) {
    ASSERT_TRUE(Poll());
    Input& in = scene.input;
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.75f);
    Finger(SDL_FINGERDOWN, 1002, 0.5f, 0.5f);
    ASSERT_TRUE(Poll());
    ASSERT_EQ(in.touches.size(), 2u);
    // SDL's ids 1001 and 1002 become the small numbers 0 and 1. The first position is 0.25 * 128 =
    // 32 across and (1 - 0.75) * 128 = 32 up.
    EXPECT_EQ(in.touches[0].fingerId, 0);
    EXPECT_EQ(in.touches[0].position, Vec2(32, 32));
    EXPECT_EQ(in.touches[0].phase, Touch::Phase::Began);
    EXPECT_EQ(in.touches[1].fingerId, 1);
    EXPECT_TRUE(in.pointerWentDown);
    EXPECT_EQ(in.pointerPosition, Vec2(32, 32));

    Finger(SDL_FINGERMOTION, 1002, 1, 0);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(in.touches[0].phase, Touch::Phase::Stationary);
    EXPECT_EQ(in.touches[1].phase, Touch::Phase::Moved);
    EXPECT_EQ(in.pointerPosition, Vec2(32, 32)) << "a second finger does not move the pointer";

    Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(in.pointerWentUp);
    EXPECT_FALSE(in.pointerHeld);
    EXPECT_EQ(in.pointerPosition, Vec2(64, 96));
    EXPECT_EQ(in.touches[0].phase, Touch::Phase::Ended);
    ASSERT_TRUE(Poll());
    ASSERT_EQ(in.touches.size(), 1u) << "ended touches leave the next frame";
    // Finger 1002 is still down with id 1, so the new finger gets the 0 that 1001 gave back.
    // Though not alone, it takes over the pointer, which was released with 1001.
    Finger(SDL_FINGERDOWN, 1003, 0.1f, 0.1f);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(in.touches.back().fingerId, 0) << "the freed id is reused";
    EXPECT_TRUE(in.pointerWentDown) << "the next finger down drives the pointer";
}

TEST_P(Events, KeysGoDownOnceAndUp) {
    ASSERT_TRUE(Poll());
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_a, true);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(scene.input.GetKeyDown('a'));
    EXPECT_TRUE(scene.input.GetKeyDown(KeyCode::Escape));
    // Two, not three: the repeated keydown for a adds nothing.
    EXPECT_EQ(scene.input.keysDown.size(), 2u);
    Key(SDL_KEYUP, SDLK_a);
    ASSERT_TRUE(Poll());
    EXPECT_FALSE(scene.input.GetKey('a'));
    EXPECT_TRUE(scene.input.GetKey(KeyCode::Escape));
}

TEST_P(Events, BackgroundMinimiseAndQuitPauseOnceRestoreResumes) {
    std::vector<bool> log;
    scene.Create("listener")->AddComponent<PauseLog>(&log);
    ASSERT_TRUE(Poll());
    // Drops whatever the window's first events caused.
    log.clear();
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Already paused by the minimise, so hiding adds no second true.
    WindowEvent(SDL_WINDOWEVENT_HIDDEN);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(backend->paused());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(Poll());
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Push(bg);
    ASSERT_TRUE(Poll());
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Push(bg);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(log, (std::vector<bool>{true, false, true, false}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Poll());
    // The log is compared after both the quit event and this call, so only one of the two may
    // report the pause.
    backend->PauseForExit(scene);
    EXPECT_EQ(log, (std::vector<bool>{true, false, true, false, true})) << "quitting pauses once";
}

TEST_P(Events, ResizeUpdatesTheScreenAndScreenshotsAreWrittenOnPresent) {
    SDL_SetWindowSize(backend->window().sdl(), 200, 100);
    // The event carries no size of its own, so 200 x 100 has to come from the window.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    ASSERT_TRUE(Poll());
    EXPECT_EQ(Screen::width, 200);
    EXPECT_EQ(Screen::height, 100);

    testsupport::TempDir dir("deckfront-shot");
    const auto path = dir / "shot.png";
    backend->RequestScreenshot(path.string());
    backend->Present(scene);
    ASSERT_TRUE(std::filesystem::exists(path));
    // Removing the file makes a second write visible, should the request outlive its Present.
    std::filesystem::remove(path);
    backend->Present(scene);
    EXPECT_FALSE(std::filesystem::exists(path)) << "one request, one file";
}

TEST_P(Events, F11AndTheScreenSwitchFullScreenAndBackToTheWindowedSize) {
    ASSERT_TRUE(Poll());
    ASSERT_FALSE(Screen::fullScreen);
    Key(SDL_KEYDOWN, SDLK_F11);
    ASSERT_TRUE(Poll());
    EXPECT_TRUE(Screen::fullScreen);
    EXPECT_TRUE(backend->window().fullScreen());
    int w = 0, h = 0;
    // Asked while full screen, this must give the size from before the switch.
    backend->window().WindowedSize(w, h);
    EXPECT_EQ(w, 128) << "the size to come back to";
    EXPECT_EQ(h, 128);

    Screen::fullScreen = false;  // as the options window does
    ASSERT_TRUE(Poll());
    EXPECT_FALSE(backend->window().fullScreen());
    backend->window().PointSize(w, h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 128);
    EXPECT_EQ(Screen::width, 128);
}

TEST_P(Events, F12WritesATimestampedScreenshotIntoTheWorkingFolder) {
    testsupport::TempDir dir("deckfront-f12");
    auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Key(SDL_KEYDOWN, SDLK_F12);
    ASSERT_TRUE(Poll());
    backend->Present(scene);
    // The working directory belongs to the whole process. Go back only after Present, which writes
    // the file, and before dir is destroyed.
    std::filesystem::current_path(previous);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename().string().rfind("deckfront-", 0), 0u);
        EXPECT_EQ(entry.path().extension(), ".png");
    }
    EXPECT_EQ(files, 1);
}

INSTANTIATE_TEST_SUITE_P(Gl, Events, ::testing::Values(GlApi::Desktop), ApiName);
