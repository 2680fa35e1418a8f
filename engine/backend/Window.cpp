/*
 * Opens an SDL window with a current GL context, swaps its buffers and moves it in and out of full
 * screen. Open takes a share in SDL's video subsystem, tries one or two context kinds through
 * TryOpen, and hands the window and context to a Window whose destructor releases all three. The
 * count of shares is a plain global int, so windows must be opened and destroyed without
 * overlapping calls from several threads. The windowed size is remembered separately, because SDL
 * reports the display's size while the window fills it.
 */
#include "engine/backend/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/Log.h"

namespace engine {
namespace {
int g_videoUsers = 0;  // SDL's video subsystem stays up while any window lives

// Appends to error instead of replacing it, so when both attempts fail the caller sees both
// reasons. On failure window and context are both null and nothing is left to free.
bool TryOpen(const WindowOptions& o, bool gles, SDL_Window*& window, SDL_GLContext& context, std::string& error) {
    // GL attributes persist between calls, so a second attempt would otherwise start from the
    // first one's settings.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | (o.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window) {
        error += std::string(gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " window: " + SDL_GetError() + "; ";
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error += std::string(gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context: " + SDL_GetError() + "; ";
        // The attributes shape the window as well as the context, so the next attempt needs a new
        // window.
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    error.clear();
    if (g_videoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Counted before the Window exists, since its destructor takes one off on every early return
    // below.
    ++g_videoUsers;
    std::unique_ptr<Window> w(new Window);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none";
    if (options.needsScreen && (driver == "offscreen" || driver == "dummy")) {
        error = "no display to open a window on (SDL fell back to its " + driver + " video driver)";
        return nullptr;
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = options.api == GlApi::Es;
    bool ok = TryOpen(options, gles, window, context, error);
    // The assignment inside the call also leaves gles true for w->gles_ below.
    if (!ok && options.api == GlApi::Auto) ok = TryOpen(options, gles = true, window, context, error);
    if (!ok) {
        error = "no OpenGL context (video driver " + driver + "): " + error;
        return nullptr;  // the destructor gives the video subsystem back
    }
    w->window_ = window;
    w->context_ = context;
    w->gles_ = gles;
    w->windowedWidth_ = options.width;
    w->windowedHeight_ = options.height;
    SDL_GL_SetSwapInterval(1);
    // glGetString needs a current context; SDL_GL_CreateContext made this one current.
    w->description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))) +
                      " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (video driver " +
                      SDL_GetCurrentVideoDriver() + ")";
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (--g_videoUsers == 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
void Window::PointSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers both
// modes.
bool Window::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

bool Window::SetFullScreen(bool on) {
    // Also keeps a repeated request from overwriting the saved windowed size with the display's.
    if (on == fullScreen()) return true;
    // Must be read before the switch: a 540 x 960 window would afterwards report the display's
    // size.
    if (on) PointSize(windowedWidth_, windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("the window cannot ") + (on ? "fill the display" : "leave full screen") + ": " + SDL_GetError());
        return false;
    }
    if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    return true;
}

void Window::WindowedSize(int& width, int& height) const {
    if (fullScreen()) {
        width = windowedWidth_;
        height = windowedHeight_;
    } else {
        PointSize(width, height);
    }
}

}  // namespace engine
