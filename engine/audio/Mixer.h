#pragma once
// Decides what is heard. Requests of a frame are queued and merged at Flush: the same clip
// asked for many times in one frame plays once, louder the more it was asked for (up to
// kMaxMergeGain), and a clip never restarts sooner than kMinRestartInterval after its last
// start. At most kVoiceCap effect and interface voices sound at once, plus one music voice.
// Headroom is promised, not hoped for: the peaks of all sounding voices, each times its gain,
// never add up to more than kHeadroom, so the sum of the voices cannot reach full scale. A new
// voice that would cross it is played softer, or not at all when too little room is left.
//
// Real time only: the clock is what Flush is given, so a paused game still clicks its buttons.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class AudioOutput;

class Mixer {
public:
    static constexpr int kVoiceCap = 24;                 // effect and interface voices at once
    static constexpr int kMusicVoice = kVoiceCap;        // the one music voice comes after them
    static constexpr int kVoiceCount = kVoiceCap + 1;
    static constexpr float kMinRestartInterval = 0.06f;  // seconds between two starts of one clip
    static constexpr float kMaxMergeGain = 1.8f;         // loudest boost of a clip asked for often
    static constexpr float kHeadroom = 0.9f;             // largest sum of voice peaks times gains
    static constexpr float kMinGain = 0.02f;             // a softer voice is not worth starting

    struct Voice {
        int clip = -1;  // -1: free
        AudioGroup group = AudioGroup::Effects;
        float gain = 0;
        double end = 0;  // mixer time when it falls silent (music: never while it plays)
    };

    Mixer();
    ~Mixer();

    // Adds or replaces the clip of that name; answers its id.
    int AddClip(AudioClip clip);
    // The id of the named clip, -1 when there is none.
    int ClipId(std::string_view name) const;
    const AudioClip& Clip(int id) const { return clips_[static_cast<std::size_t>(id)]; }
    int clipCount() const { return static_cast<int>(clips_.size()); }

    // Queues the clip for the next Flush at volume 0..1 (before the group's volume). An unknown
    // clip is an error on the log, and nothing plays.
    void Play(std::string_view clipName, AudioGroup group, float volume = 1);
    // The same by id, for callers that play often and looked the id up once.
    void Play(int clipId, AudioGroup group, float volume = 1);
    // Loops the clip as the music from its start (nothing when it is the music already).
    void PlayMusic(std::string_view clipName);
    void StopMusic();

    void SetSoundOn(bool on);  // off: effects and interface fall silent at once, requests are dropped
    void SetMusicOn(bool on);  // off: the music stops; on: the last music starts again
    // The application went to the background (true) or came back: everything is silent meanwhile.
    void SetPaused(bool paused);
    void SetGroupVolume(AudioGroup group, float volume);
    bool soundOn() const { return soundOn_; }
    bool musicOn() const { return musicOn_; }
    bool paused() const { return paused_; }
    float groupVolume(AudioGroup group) const { return groupVolume_[static_cast<int>(group)]; }

    // Starts the merged requests of the frame; realDelta is the real seconds since the last Flush.
    void Flush(float realDelta);

    // Sends every clip to the output and plays through it from now on; null: silent again.
    void Attach(AudioOutput* output);
    AudioOutput* output() const { return output_; }

    const Voice& voice(int index) const { return voices_[static_cast<std::size_t>(index)]; }
    int SoundingVoices() const;  // effect and interface voices still sounding
    float UsedHeadroom() const;  // sum of peak times gain of every sounding voice
    const std::string& music() const { return music_; }
    double now() const { return now_; }

private:
    struct Request {
        int clip;
        AudioGroup group;
        float volume;  // loudest of the frame's requests
        int count;
    };
    void Start(const Request& request);
    void StartMusic();
    void StopVoice(int index);
    void StopEffects();
    int FreeVoice(AudioGroup group) const;
    bool Sounding(const Voice& v) const { return v.clip >= 0 && v.end > now_; }

    std::vector<AudioClip> clips_;
    // Looked up by view: a sound asked for by name makes no string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> clipIds_;
    std::vector<Request> pending_;
    std::vector<double> lastStart_;  // per clip
    std::vector<Voice> voices_;
    std::string music_;
    AudioOutput* output_ = nullptr;
    double now_ = 0;
    bool soundOn_ = true;
    bool musicOn_ = true;
    bool paused_ = false;
    float groupVolume_[kAudioGroupCount] = {0.3f, 0.35f, 0.5f};  // effects, music, interface
};

}  // namespace engine
