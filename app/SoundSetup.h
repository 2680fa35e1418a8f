#pragma once
// Opens the program's sound. A window gets the system's sound (or SDL's dummy driver where there
// is none); a headless run stays silent and costs nothing, unless SDL_AUDIODRIVER names a driver
// (SDL_AUDIODRIVER=disk records what would be heard).
#include <memory>

#include "Options.h"
#include "engine/backend/AudioDevice.h"

// Null when the run is silent; the mixer then plays to nowhere.
std::unique_ptr<engine::AudioDevice> OpenSound(const Options& options);
