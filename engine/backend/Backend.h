#pragma once
// The window, OpenGL and input backend of the engine: one window with its context, the
// renderer that draws the scene's rendering model, and the event pump that fills the scene's
// input. While a backend lives it is the engine's graphics device, so hand-driven camera
// renders and render-texture reads work; the program makes at most one at a time.
#include <memory>
#include <string>

#include "engine/backend/Window.h"

namespace engine {

class EventPump;
class GlRenderer;
struct DrawStats;
class Scene;
class Texture2D;

class Backend {
public:
    // Null with the reason in `error` when no window or OpenGL context can be made.
    static std::unique_ptr<Backend> Open(const WindowOptions& options, std::string& error);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Starts the scene's input frame and feeds it every pending event; while the application
    // is paused it waits up to 0.1 s for one; then the window follows Screen::fullScreen. False
    // once quitting was asked (the scene has been paused by then).
    bool PollEvents(Scene& scene);
    // Draws the frame (cameras, volumes, quad batches), writes a screenshot asked for with F12
    // or RequestScreenshot, and shows the frame.
    void Present(const Scene& scene);
    // Draws the frame without showing it; tests read the pixels with ReadScreen.
    void Draw(const Scene& scene);
    std::unique_ptr<Texture2D> ReadScreen();
    // Waits until the driver has finished every command so far (benchmarks time whole frames).
    void Finish();
    // Draw calls, program switches and triangles of the last drawn frame.
    const DrawStats& stats() const;

    // The next presented frame is also written to `path` as PNG.
    void RequestScreenshot(std::string path);
    // Screenshots that could not be written (each said so in the log).
    int failedScreenshots() const { return failedScreenshots_; }
    // Pauses the scene if it is not paused yet: the program calls this before it ends.
    void PauseForExit(Scene& scene);

    const Window& window() const { return *window_; }
    bool paused() const;

private:
    Backend() = default;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<EventPump> events_;
    std::string screenshotPath_;
    int failedScreenshots_ = 0;
};

}  // namespace engine
