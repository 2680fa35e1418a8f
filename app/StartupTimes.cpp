/*
 * Measures the wait from the process's start to two moments, the first frame and the settled menu.
 * The constructor moves a steady clock's start back by the time already run, and AfterPresent,
 * called after each frame, prints each figure once.
 */
#include "StartupTimes.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "framework/GameUI.h"
#include "framework/LoadingManager.h"
#include "framework/UINode.h"
#include "engine/Scene.h"

namespace {

// Seconds the process has been running, from /proc/self/stat (field 22: start in clock ticks
// since boot) and the boot clock; none when the system does not tell.
std::optional<double> SecondsRunning() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The program's name (field 2) may hold blanks: the fields are counted after its ")".
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // The first field after the bracket is number 3, so this drops fields 3 to 21 and leaves 22 as
    // the next read.
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    timespec now{};
    if (!(fields >> ticks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    // At 100 ticks a second, 12345 ticks mean a start 123.45 s after boot.
    const double started = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

bool MenuSettled(engine::Scene& scene) {
    const framework::LoadingManager* loading = framework::LoadingManager::Existing();
    // No loading manager counts as nothing loading.
    if (loading && loading->IsLoading()) return false;
    auto* ui = scene.FindObjectOfType<framework::GameUI>();
    framework::UINode* area = nullptr;
    return ui && ui->GetNode("MenuTouchArea", area) && area->IsVisible();
}

}  // namespace

StartupTimes::StartupTimes() : start_(std::chrono::steady_clock::now()) {
    // When the running time is unknown, the figures count from this construction instead.
    if (std::optional<double> running = SecondsRunning())
        start_ -= std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(*running));
}

double StartupTimes::MillisecondsSinceStart() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

bool StartupTimes::AfterPresent(engine::Scene& scene) {
    if (!first_) {
        first_ = true;
        std::printf("first frame %.1f ms\n", MillisecondsSinceStart());
    }
    // Once settled, the scene is not searched again; both lines may come from the same frame.
    if (!settled_ && MenuSettled(scene)) {
        settled_ = true;
        std::printf("menu settled %.1f ms\n", MillisecondsSinceStart());
    }
    // Flushed so the lines reach a pipe at once.
    std::fflush(stdout);
    return settled_;
}
