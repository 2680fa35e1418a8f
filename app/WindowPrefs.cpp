/*
 * Sizes pass the same range check when read and when written, so one out of range neither reaches
 * the options nor replaces a stored one.
 */
#include "WindowPrefs.h"

#include "engine/backend/Window.h"
#include "engine/prefs/Prefs.h"

namespace WindowPrefs {
namespace {
constexpr int kSmallest = 16, kLargest = 16384;  // points, as --width and --height take
bool Fits(int points) { return points >= kSmallest && points <= kLargest; }
}  // namespace

void Restore(engine::WindowOptions& options, bool sizeGiven) {
    using engine::Prefs;
    const int width = Prefs::GetInt(kWidthKey), height = Prefs::GetInt(kHeightKey);
    // Both sides must fit or neither is taken: a stored 1280 by 8 leaves the options' size alone.
    if (!sizeGiven && Fits(width) && Fits(height)) {
        options.width = width;
        options.height = height;
    }
    // Applies even when a size was given.
    options.fullScreen = Prefs::GetInt(kFullScreenKey) == 1;
}

void Store(const engine::Window& window) {
    int width = 0, height = 0;
    window.WindowedSize(width, height);
    using engine::Prefs;
    if (Fits(width) && Fits(height)) {
        Prefs::SetInt(kWidthKey, width);
        Prefs::SetInt(kHeightKey, height);
    }
    Prefs::SetInt(kFullScreenKey, window.fullScreen() ? 1 : 0);
}

}  // namespace WindowPrefs
