#pragma once
// Size of the window's drawable area in pixels; the backend keeps it current.
namespace engine {

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 96;
    // Whether the window fills the display. Anyone may set it (F11, an options window); the
    // backend makes the window follow before the next frame, and sets it back if it cannot.
    static inline bool fullScreen = false;
};

}  // namespace engine
