#pragma once
// --time-to-menu: how long a player in a window waits, measured by the program itself. It prints
// the milliseconds from the process's start (as the kernel recorded it, so loading the shared
// libraries counts too) to the end of the first presented frame, and to the end of the first
// presented frame of the settled menu: the loading screen gone and the menu's touch area up.
// The kernel keeps the start in ticks of 10 ms, cut down, so a figure is at most 10 ms long.
#include <chrono>
#include <optional>

namespace engine {
class Scene;
}

class StartupTimes {
public:
    StartupTimes();
    // After a frame was presented: prints what that frame reached. Answers whether the menu has settled.
    bool AfterPresent(engine::Scene& scene);
    bool settled() const { return settled_; }

private:
    double MillisecondsSinceStart() const;

    std::chrono::steady_clock::time_point start_;
    bool first_ = false;
    bool settled_ = false;
};
