/*
 * Clamps the samples, then measures the peak, so a stray -1.5 becomes -1 and gives a peak of 1.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {
    for (float& s : samples_) {
        s = std::clamp(s, -1.0f, 1.0f);
        peak_ = std::max(peak_, std::fabs(s));
    }
}

}  // namespace engine
