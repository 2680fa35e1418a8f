#pragma once
// How far one loading run has come; the loading manager writes it, anyone may read it.
namespace framework {

struct LoadingProgress {
    float progress = 0;  // 0..1
    bool sceneLoaded = false;
    bool done = false;
};

}  // namespace framework
