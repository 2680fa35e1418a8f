/*
 * Builds the one mixer on the first call, whoever makes it.
 */
#include "engine/audio/Audio.h"

namespace engine::Audio {

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

}  // namespace engine::Audio
