#include "SoundSetup.h"

#include <cstdlib>

#include "engine/Log.h"

std::unique_ptr<engine::AudioDevice> OpenSound(const Options& options) {
    if (options.headless && !std::getenv("SDL_AUDIODRIVER")) return nullptr;
    std::string error;
    std::unique_ptr<engine::AudioDevice> device = engine::AudioDevice::Open(error);
    // Said once, with the reason, so a silent game is not taken for a broken one.
    if (!device) engine::Log::Info("deckfront: the game is silent: " + error);
    else if (!device->silentBecause().empty()) engine::Log::Info("deckfront: the game is silent: no sound card (" + device->silentBecause() + ")");
    else engine::Log::Info("sound on " + device->driver());
    return device;
}
