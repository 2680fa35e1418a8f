/*
 * Ties one window, its GL renderer and its event pump into a frame cycle: PollEvents feeds the
 * scene's input, then Present draws and swaps. Open builds the three in order of dependence and
 * publishes the renderer as Graphics::device, which doubles as the mark that a backend exists. A
 * screenshot request is only a stored path until the next Present takes it up.
 */
#include "engine/backend/Backend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <ctime>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/EventPump.h"
#include "engine/backend/GlRenderer.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
std::string TimestampedName() {
    std::time_t now = std::time(nullptr);
    char buf[64];
    // The name takes 29 characters with a four-digit year, so it fits buf with its terminator.
    std::strftime(buf, sizeof buf, "deckfront-%Y%m%d-%H%M%S.png", std::localtime(&now));
    return buf;
}
}  // namespace

std::unique_ptr<Backend> Backend::Open(const WindowOptions& options, std::string& error) {
    if (Graphics::device) {
        error = "a graphics backend is open already";
        return nullptr;
    }
    std::unique_ptr<Backend> b(new Backend);
    b->window_ = Window::Open(options, error);
    if (!b->window_) return nullptr;
    try {
        // The renderer reports failure by throwing; here that becomes the error text and a null
        // result.
        b->renderer_ = std::make_unique<GlRenderer>(b->window_->isGles());
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    b->events_ = std::make_unique<EventPump>(*b->window_);
    // Starts the wish from the window's real state, so the first FollowFullScreen has no stale
    // value to follow.
    Screen::fullScreen = b->window_->fullScreen();
    b->events_->RefreshScreen();
    Graphics::device = b->renderer_.get();
    Log::Info(b->window_->description());
    return b;
}

Backend::~Backend() {
    if (Graphics::device == renderer_.get()) Graphics::device = nullptr;
    renderer_.reset();  // GL objects go while the context still lives
}

bool Backend::paused() const { return events_->paused(); }

bool Backend::PollEvents(Scene& scene) {
    scene.input.BeginFrame();
    SDL_Event e;
    bool running = true;
    // Quitting does not break the loop: the events queued behind it are still handled.
    while (SDL_PollEvent(&e))
        if (!events_->Handle(e, scene)) running = false;
    // In the background nothing is drawn: wait for the next event instead of spinning.
    if (running && events_->paused() && SDL_WaitEventTimeout(&e, 100))
        if (!events_->Handle(e, scene)) running = false;
    if (events_->TakeScreenshotRequest()) RequestScreenshot(TimestampedName());
    events_->FollowFullScreen();
    return running;
}

void Backend::Draw(const Scene& scene) { renderer_->DrawFrame(scene); }

std::unique_ptr<Texture2D> Backend::ReadScreen() { return renderer_->ReadScreen(); }

void Backend::Finish() { glFinish(); }

const DrawStats& Backend::stats() const { return renderer_->stats(); }

void Backend::Present(const Scene& scene) {
    Draw(scene);
    if (!screenshotPath_.empty()) {
        // Read before Swap, since the back buffer's content is undefined afterwards.
        if (Png::Write(*ReadScreen(), screenshotPath_)) Log::Info("screenshot " + screenshotPath_);
        else ++failedScreenshots_;
        // Cleared after a failed write too, so a failure counts once and is not retried every
        // frame.
        screenshotPath_.clear();
    }
    window_->Swap();
}

// A second request before the next Present replaces the first.
void Backend::RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }

void Backend::PauseForExit(Scene& scene) { events_->SetPaused(scene, true); }

}  // namespace engine
