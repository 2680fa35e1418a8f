#pragma once
// The SDL window and its OpenGL context: desktop 3.3 core first, OpenGL ES 3.0 when that
// cannot be made (or when asked for). Functions come through libepoxy, which works over GLX
// and EGL alike, so the offscreen video driver (EGL, no X server) draws for real.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

enum class GlApi { Auto, Desktop, Es };

struct WindowOptions {
    std::string title = "Deckfront";
    int width = 540;   // window points; portrait by default
    int height = 960;
    bool hidden = false;  // tests and headless screenshots draw without showing a window
    bool fullScreen = false;  // filling the display; width and height are then the windowed size
    // A window a person looks at: SDL falling back to its offscreen or dummy driver means no display.
    bool needsScreen = false;
    GlApi api = GlApi::Auto;
};

class Window {
public:
    // Null with a reason in `error` when no window or context could be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    bool isGles() const { return gles_; }
    // "OpenGL 4.5 (Core Profile) Mesa ..." and the like, for the log.
    const std::string& description() const { return description_; }
    void Swap();
    // Drawable pixels (larger than the window's points on high-density screens).
    void DrawableSize(int& width, int& height) const;
    void PointSize(int& width, int& height) const;
    bool fullScreen() const;
    // Fills the display (at its own resolution) or goes back to the windowed size. False with
    // SDL's reason in the log when the system refuses.
    bool SetFullScreen(bool on);
    // The size in points the window has, or had last, out of full screen.
    void WindowedSize(int& width, int& height) const;

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    std::string description_;
};

}  // namespace engine
