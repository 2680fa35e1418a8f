/*
 * Picks between silence and an opened audio device; one that fails to open is logged and yields
 * null, so the run goes on.
 */
#include "SoundSetup.h"

#include <cstdlib>

#include "engine/Log.h"

std::unique_ptr<engine::AudioDevice> OpenSound(const Options& options) {
    if (options.headless && !std::getenv("SDL_AUDIODRIVER")) return nullptr;
    std::string error;
    std::unique_ptr<engine::AudioDevice> device = engine::AudioDevice::Open(error);
    if (device) engine::Log::Info("sound on " + device->driver());
    else engine::Log::Info("deckfront: " + error);
    return device;
}
