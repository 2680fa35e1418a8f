/*
 * Decides which clips sound, on which voice and how loud. Play only queues a request; Flush
 * advances the mixer's own clock and turns the queue into voices through Start. Whether a voice is
 * busy is judged from its stored end time, never asked of the output, so the logic runs the same
 * without one. Music has its own voice and remembers the wanted track in music_, so it can start
 * again after a switch, a pause or a new output.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

namespace {
// Minus infinity makes the time since the last start infinite, so a clip's first request passes
// the restart interval.
constexpr double kNever = -std::numeric_limits<double>::infinity();
// Each doubling of a frame's requests adds this much gain: a thousand shots are louder than
// one, not a thousand times louder.
constexpr float kMergeGainPerDoubling = 0.15f;
}  // namespace

Mixer::Mixer() : voices_(kVoiceCount) {}
Mixer::~Mixer() = default;

// A known name keeps its id, so ids held elsewhere stay valid. An id is also the index into clips_
// and lastStart_, which must grow together.
int Mixer::AddClip(AudioClip clip) {
    auto found = clipIds_.find(clip.name());
    int id = found != clipIds_.end() ? found->second : clipCount();
    if (id == clipCount()) {
        clipIds_.emplace(clip.name(), id);
        clips_.push_back(std::move(clip));
        lastStart_.push_back(kNever);
        // A frame's requests merge per clip and group: room for every pair, so none grows the queue.
        pending_.reserve(clips_.size() * kAudioGroupCount);
    } else {
        // The gain and end time of these voices were worked out from the old clip's peak and
        // length.
        for (int v = 0; v < kVoiceCount; ++v)
            if (voices_[static_cast<std::size_t>(v)].clip == id) StopVoice(v);
        clips_[static_cast<std::size_t>(id)] = std::move(clip);
    }
    if (output_) output_->Load(id, clips_[static_cast<std::size_t>(id)]);
    return id;
}

int Mixer::ClipId(std::string_view name) const {
    auto found = clipIds_.find(name);
    return found == clipIds_.end() ? -1 : found->second;
}

void Mixer::Play(std::string_view clipName, AudioGroup group, float volume) {
    int id = ClipId(clipName);
    if (id < 0) {
        Log::Error("no sound named " + std::string(clipName));
        return;
    }
    Play(id, group, volume);
}

void Mixer::Play(int id, AudioGroup group, float volume) {
    if (id < 0 || id >= clipCount()) return;
    // Requests made while sound is off or paused are dropped, not kept for later. Music goes
    // through PlayMusic instead.
    if (!soundOn_ || paused_ || group == AudioGroup::Music || volume <= 0) return;
    for (Request& r : pending_)
        if (r.clip == id && r.group == group) {
            // Requests of 0.4, 0.7 and 0.5 for one clip and group become a single one of volume
            // 0.7 and count 3.
            r.volume = std::max(r.volume, volume);
            ++r.count;
            return;
        }
    pending_.push_back({id, group, std::min(volume, 1.0f), 1});
}

void Mixer::Flush(float realDelta) {
    now_ += realDelta;
    for (const Request& r : pending_) Start(r);
    pending_.clear();
}

void Mixer::Start(const Request& request) {
    double& last = lastStart_[static_cast<std::size_t>(request.clip)];
    // The interval is per clip, across groups.
    if (now_ - last < kMinRestartInterval) return;
    int index = FreeVoice(request.group);
    if (index < 0) return;
    const AudioClip& clip = Clip(request.clip);
    // One request gives 1, eight give 1 + 0.15 * 3 = 1.45, before the cap.
    float merged = 1 + kMergeGainPerDoubling * std::log2(static_cast<float>(request.count));
    float gain = std::min(1.0f, request.volume * std::min(merged, kMaxMergeGain) * groupVolume(request.group));
    // Stopped before the headroom is summed, so the share of an effect that gives way counts as
    // free.
    StopVoice(index);
    float room = kHeadroom - UsedHeadroom();
    // With 0.2 of room left, a clip of peak 0.5 gets a gain of at most 0.4.
    if (clip.peak() > 0) gain = std::min(gain, room / clip.peak());
    if (gain < kMinGain) return;
    // Stamped only here, so a refused request does not hold back the next one.
    last = now_;
    voices_[static_cast<std::size_t>(index)] = {request.clip, request.group, gain, now_ + clip.duration()};
    if (output_) output_->Start(index, request.clip, gain, false);
}

// Returns the first idle voice. When none is idle, an interface sound gets the effect with the
// earliest end time; others get -1 and are dropped.
int Mixer::FreeVoice(AudioGroup group) const {
    int oldestEffect = -1;
    for (int v = 0; v < kVoiceCap; ++v) {
        const Voice& voice = voices_[static_cast<std::size_t>(v)];
        if (!Sounding(voice)) return v;
        // The interface is never drowned out: a click takes the voice of the oldest effect.
        if (voice.group == AudioGroup::Effects &&
            (oldestEffect < 0 || voice.end < voices_[static_cast<std::size_t>(oldestEffect)].end))
            oldestEffect = v;
    }
    return group == AudioGroup::Interface ? oldestEffect : -1;
}

void Mixer::PlayMusic(std::string_view clipName) {
    if (ClipId(clipName) < 0) {
        Log::Error("no music named " + std::string(clipName));
        return;
    }
    // Asking again for the track that is sounding lets it run on.
    if (music_ == clipName && Sounding(voices_[kMusicVoice])) return;
    music_ = clipName;
    StartMusic();
}

void Mixer::StopMusic() {
    music_.clear();
    StopVoice(kMusicVoice);
}

void Mixer::StartMusic() {
    StopVoice(kMusicVoice);
    // music_ stays set, so SetMusicOn or SetPaused can start the track later.
    if (!musicOn_ || paused_ || music_.empty()) return;
    int id = ClipId(music_);
    const AudioClip& clip = Clip(id);
    float gain = groupVolume(AudioGroup::Music);
    if (clip.peak() > 0) gain = std::min(gain, kHeadroom / clip.peak());
    // Music starts first and is never made softer by effects: they fit in what it leaves.
    for (int v = 0; v < kVoiceCap && gain * clip.peak() + UsedHeadroom() > kHeadroom; ++v) StopVoice(v);
    // The infinite end keeps the looping voice busy until it is stopped.
    voices_[kMusicVoice] = {id, AudioGroup::Music, gain, std::numeric_limits<double>::infinity()};
    if (output_) output_->Start(kMusicVoice, id, gain, true);
}

void Mixer::StopVoice(int index) {
    Voice& v = voices_[static_cast<std::size_t>(index)];
    // A voice that ran out still has its clip until it is stopped or reused, so the output may get
    // a Stop for it.
    if (v.clip >= 0 && output_) output_->Stop(index);
    v = Voice{};
}

void Mixer::StopEffects() {
    for (int v = 0; v < kVoiceCap; ++v) StopVoice(v);
    pending_.clear();
}

void Mixer::SetSoundOn(bool on) {
    soundOn_ = on;
    if (!on) StopEffects();
}

void Mixer::SetMusicOn(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    if (on) StartMusic();
    else StopVoice(kMusicVoice);
}

void Mixer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) StopEffects();
    Voice& music = voices_[kMusicVoice];
    // Held music resumes where it was. If the voice is empty on resuming, a track requested during
    // the pause starts now.
    if (music.clip >= 0 && output_) output_->Hold(kMusicVoice, paused);
    else if (!paused) StartMusic();
}

void Mixer::SetGroupVolume(AudioGroup group, float volume) {
    groupVolume_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    // AudioOutput cannot change a running gain, so music starts over at the new one; sounding
    // effects keep theirs.
    if (group == AudioGroup::Music && voices_[kMusicVoice].clip >= 0) StartMusic();
}

void Mixer::Attach(AudioOutput* output) {
    // Runs before the swap so that the old output gets the stops. The clips are then loaded into
    // the new one before music starts, as Load must precede Start.
    for (int v = 0; v < kVoiceCount; ++v) StopVoice(v);
    output_ = output;
    if (output_)
        for (int id = 0; id < clipCount(); ++id) output_->Load(id, Clip(id));
    StartMusic();
}

int Mixer::SoundingVoices() const {
    int n = 0;
    for (int v = 0; v < kVoiceCap; ++v) n += Sounding(voices_[static_cast<std::size_t>(v)]) ? 1 : 0;
    return n;
}

// Worst case, as if all peaks coincided: two voices of gain 0.5 and peak 0.8 use 0.8. Music counts
// too.
float Mixer::UsedHeadroom() const {
    float used = 0;
    for (const Voice& v : voices_)
        if (Sounding(v)) used += v.gain * Clip(v.clip).peak();
    return used;
}

}  // namespace engine
