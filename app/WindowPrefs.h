#pragma once
// The window's size and full-screen state, kept in the preference store between runs: stored
// when the program ends with a window, restored when the next one opens. A size given on the
// command line wins over the stored one; a stored size out of range is ignored.
namespace engine {
class Window;
struct WindowOptions;
}

namespace WindowPrefs {

inline constexpr const char* kWidthKey = "Window.width";    // points
inline constexpr const char* kHeightKey = "Window.height";  // points
inline constexpr const char* kFullScreenKey = "Window.fullScreen";

// sizeGiven: --width or --height was on the command line.
void Restore(engine::WindowOptions& options, bool sizeGiven);
void Store(const engine::Window& window);

}  // namespace WindowPrefs
