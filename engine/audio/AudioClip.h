#pragma once
// A sound held in memory: mono samples in -1..1 at the mixer's sample rate. The peak is kept
// so the mixer can promise headroom without looking at the samples again.
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;  // samples per second of every clip and the output

    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    float peak() const { return peak_; }  // largest magnitude of a sample
    float duration() const { return static_cast<float>(samples_.size()) / kSampleRate; }  // seconds

private:
    std::string name_;
    std::vector<float> samples_;
    float peak_ = 0;
};

}  // namespace engine
