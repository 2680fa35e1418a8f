#pragma once
// Size of the window's drawable area in pixels; the backend keeps it current.
namespace engine {

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 96;
};

}  // namespace engine
