/*
 * Handle takes one SDL event at a time and routes it to the scene's input, the pause state or the
 * screen values. Mouse and finger positions go through separate converters, and both rely on the
 * Screen size that RefreshScreen last stored, so a resize must reach it before later positions
 * come out right. Key presses for full screen and screenshots only set flags here;
 * FollowFullScreen and TakeScreenshotRequest act on them when called.
 */
#include "engine/backend/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/KeyCode.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/Window.h"

namespace engine {

// Key symbols go to the input unconverted, so these values must equal SDL's; a mismatch stops the
// build.
static_assert(KeyCode::Escape == SDLK_ESCAPE && KeyCode::Return == SDLK_RETURN && KeyCode::Space == SDLK_SPACE &&
              KeyCode::Backspace == SDLK_BACKSPACE && KeyCode::F12 == SDLK_F12 && KeyCode::F11 == SDLK_F11 && KeyCode::F1 == SDLK_F1 &&
              KeyCode::Left == SDLK_LEFT && KeyCode::Up == SDLK_UP && KeyCode::LeftShift == SDLK_LSHIFT &&
              KeyCode::Delete == SDLK_DELETE && KeyCode::Tab == SDLK_TAB);

void EventPump::RefreshScreen() {
    int w = 0, h = 0, pw = 0, ph = 0;
    window_.DrawableSize(w, h);
    window_.PointSize(pw, ph);
    // A window without a drawable area keeps the last usable size, so nothing later scales by
    // zero.
    if (w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_.sdl());
    // The display's diagonal DPI wins. Failing that, 96 is scaled by pixels per point: 2880 pixels
    // over 1440 points gives 192.
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::dpi = ddpi;
    else if (pw > 0) Screen::dpi = 96.0f * static_cast<float>(w) / static_cast<float>(pw);
}

// SDL counts mouse positions in window points from the top-left. With 800x600 points on 1600x1200
// pixels, (100, 50) becomes (200, 1100).
Vec2 EventPump::WindowToPixels(float x, float y) const {
    int pw = 0, ph = 0;
    window_.PointSize(pw, ph);
    float sx = pw > 0 ? static_cast<float>(Screen::width) / static_cast<float>(pw) : 1;
    float sy = ph > 0 ? static_cast<float>(Screen::height) / static_cast<float>(ph) : 1;
    return {x * sx, static_cast<float>(Screen::height) - y * sy};
}

// Finger positions arrive as fractions of the window with y downwards: (0.25, 0.25) on 1600x1200
// becomes (400, 900).
Vec2 EventPump::FingerToPixels(float x, float y) const {
    return {x * static_cast<float>(Screen::width), (1 - y) * static_cast<float>(Screen::height)};
}

// Only a finger going down assigns an id; motion and lift pass false and get -1 for an unknown
// finger.
int EventPump::FingerIndex(long long sdlFinger, bool assign) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!assign) return -1;
    int id = 0;  // the smallest id not held by a finger that is down
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void EventPump::FollowFullScreen() {
    if (Screen::fullScreen == window_.fullScreen()) return;
    // A refused switch puts the flag back to the window's real state, or every later call would
    // try again.
    if (!window_.SetFullScreen(Screen::fullScreen)) Screen::fullScreen = window_.fullScreen();
    RefreshScreen();
}

void EventPump::SetPaused(Scene& scene, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    scene.ApplicationPause(paused);
}

// Reading clears the flag, so several presses between two calls count as one request.
bool EventPump::TakeScreenshotRequest() { return std::exchange(screenshotRequested_, false); }

bool EventPump::Handle(const SDL_Event& e, Scene& scene) {
    Input& in = scene.input;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            SetPaused(scene, true);
            return false;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(scene, true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(scene, false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: SetPaused(scene, true); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(scene, false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: RefreshScreen(); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                in.PointerMove(WindowToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerDown(WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerUp(WindowToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_FINGERDOWN: {
            int id = FingerIndex(e.tfinger.fingerId, true);
            Vec2 p = FingerToPixels(e.tfinger.x, e.tfinger.y);
            // Ids are reused as soon as a finger lifts, so an Ended touch with this id may still
            // be listed. Removing it keeps one entry per id.
            std::erase_if(in.touches, [id](const Touch& t) { return t.fingerId == id; });
            in.touches.push_back({id, p, Touch::Phase::Began});
            // The role is held until that finger lifts. Other fingers already down don't inherit
            // it; the next new one does.
            if (primaryFinger_ < 0) {
                primaryFinger_ = id;
                in.PointerDown(p);
            }
            break;
        }
        case SDL_FINGERMOTION: {
            int id = FingerIndex(e.tfinger.fingerId, false);
            if (id < 0) break;
            Vec2 p = FingerToPixels(e.tfinger.x, e.tfinger.y);
            for (Touch& t : in.touches)
                if (t.fingerId == id) {
                    t.position = p;
                    // A touch still marked Began keeps that phase, so a quick move doesn't hide
                    // the press.
                    if (t.phase != Touch::Phase::Began) t.phase = Touch::Phase::Moved;
                }
            if (id == primaryFinger_) in.PointerMove(p);
            break;
        }
        case SDL_FINGERUP: {
            int id = FingerIndex(e.tfinger.fingerId, false);
            if (id < 0) break;
            fingers_.erase(e.tfinger.fingerId);
            Vec2 p = FingerToPixels(e.tfinger.x, e.tfinger.y);
            for (Touch& t : in.touches)
                if (t.fingerId == id) {
                    t.position = p;
                    // The entry stays in the list so that the scene can see the end of the touch.
                    t.phase = Touch::Phase::Ended;
                }
            if (id == primaryFinger_) {
                primaryFinger_ = -1;
                in.PointerUp(p);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            in.KeyDown(e.key.keysym.sym);
            if (e.key.keysym.sym == SDLK_F12) screenshotRequested_ = true;
            if (e.key.keysym.sym == SDLK_F11) Screen::fullScreen = !Screen::fullScreen;
            break;
        case SDL_KEYUP: in.KeyUp(e.key.keysym.sym); break;
        default: break;
    }
    return true;
}

}  // namespace engine
