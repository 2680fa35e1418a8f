/*
 * Checks which clips the mixer starts, how loud and on which voice, by attaching an output that
 * records calls instead of making sound. Effect and interface requests wait until Flush, which
 * advances the mixer's time by the given seconds and turns them into starts, so tests flush before
 * they look. The sound, music and pause switches take effect without a flush.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioOutput.h"
#include "tests/engine/Support.h"

namespace engine {
namespace {

struct Call {
    std::string what;
    int voice;
    float gain;
};

// Calls are kept in order, so tests can count one kind or read the latest as the last entry. Stop
// and Hold carry no gain and record 0.
class RecordingOutput : public AudioOutput {
public:
    void Load(int, const AudioClip&) override { ++loaded; }
    void Start(int voice, int, float gain, bool) override { calls.push_back({"start", voice, gain}); }
    void Stop(int voice) override { calls.push_back({"stop", voice, 0}); }
    void Hold(int voice, bool held) override { calls.push_back({held ? "hold" : "release", voice, 0}); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Call& c : calls) n += c.what == what ? 1 : 0;
        return n;
    }
    std::vector<Call> calls;
    int loaded = 0;
};

// Each sample has the same value, so the clip's peak is exactly the number passed in and gains can
// be worked out by hand.
AudioClip Tone(std::string name, float peak, float seconds = 0.5f) {
    return AudioClip(std::move(name), std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), peak));
}

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mixer.AddClip(Tone("shot", 0.5f));
        mixer.AddClip(Tone("click", 0.5f));
        mixer.AddClip(Tone("song", 0.4f, 2));
        mixer.Attach(&output);
    }
    Mixer mixer;
    RecordingOutput output;
};

TEST_F(MixerTest, ManyRequestsOfOneFramePlayOnceAndLouder) {
    mixer.Play("shot", AudioGroup::Effects);
    mixer.Flush(0.016f);
    float single = output.calls.back().gain;
    // A whole second outlasts the 0.5 s clip and the minimum interval between starts, so the next
    // request is neither merged with this one nor dropped as too soon.
    mixer.Flush(1);
    for (int i = 0; i < 1000; ++i) mixer.Play("shot", AudioGroup::Effects);
    mixer.Flush(0.016f);
    ASSERT_EQ(output.Count("start"), 2);
    EXPECT_GT(output.calls.back().gain, single * 1.5f);
    EXPECT_LE(output.calls.back().gain, single * Mixer::kMaxMergeGain);
}

TEST_F(MixerTest, AClipDoesNotRestartWithinTheMinimumInterval) {
    // Each flush adds its step before deciding, so the requests fall at 0, 0.02, 0.04 and 0.07 s.
    for (float step : {0.0f, 0.02f, 0.02f, 0.03f}) {
        mixer.Play("shot", AudioGroup::Effects);
        mixer.Flush(step);
    }
    // Starts at 0 and at 0.07 s; the requests at 0.02 and 0.04 s came too soon.
    EXPECT_EQ(output.Count("start"), 2);
}

TEST_F(MixerTest, ManyClipsAtOnceKeepToTheCapAndTheHeadroom) {
    // The names differ, so merging equal requests cannot thin them out. Ten frames last 0.16 s,
    // less than a clip, so voices from earlier frames still count against both limits.
    for (int i = 0; i < 200; ++i) mixer.AddClip(Tone("loud" + std::to_string(i), 0.9f));
    for (int frame = 0; frame < 10; ++frame) {
        for (int i = 0; i < 200; ++i) mixer.Play("loud" + std::to_string(i), AudioGroup::Effects);
        mixer.Flush(0.016f);
        EXPECT_LE(mixer.SoundingVoices(), Mixer::kVoiceCap);
        EXPECT_LE(mixer.UsedHeadroom(), Mixer::kHeadroom + 1e-5f);
    }
    EXPECT_GT(mixer.SoundingVoices(), 0);
}

TEST_F(MixerTest, AClickTakesAnEffectsVoiceWhenAllAreBusy) {
    // At a peak of 0.01 the clips fill the voices before loudness becomes the limit. The next
    // effect then finds no voice, while the interface click takes one from an effect, leaving the
    // total unchanged.
    for (int i = 0; i < Mixer::kVoiceCap; ++i) mixer.AddClip(Tone("quiet" + std::to_string(i), 0.01f));
    for (int i = 0; i < Mixer::kVoiceCap; ++i) mixer.Play("quiet" + std::to_string(i), AudioGroup::Effects);
    mixer.Flush(0.016f);
    ASSERT_EQ(mixer.SoundingVoices(), Mixer::kVoiceCap);
    mixer.Play("shot", AudioGroup::Effects);
    mixer.Play("click", AudioGroup::Interface);
    mixer.Flush(0.016f);
    EXPECT_EQ(mixer.SoundingVoices(), Mixer::kVoiceCap);
    int clickVoices = 0, shotVoices = 0;
    for (int v = 0; v < Mixer::kVoiceCap; ++v) {
        clickVoices += mixer.voice(v).clip == mixer.ClipId("click");
        shotVoices += mixer.voice(v).clip == mixer.ClipId("shot");
    }
    EXPECT_EQ(clickVoices, 1);
    EXPECT_EQ(shotVoices, 0);
}

TEST_F(MixerTest, TheSwitchesSilenceTheirOwnGroupsOnly) {
    mixer.PlayMusic("song");
    mixer.Play("shot", AudioGroup::Effects);
    mixer.Flush(0.016f);
    mixer.SetSoundOn(false);
    // The music still holds its own voice here, so this count covers only the other voices.
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    EXPECT_EQ(mixer.voice(Mixer::kMusicVoice).clip, mixer.ClipId("song"));
    mixer.Play("click", AudioGroup::Interface);
    mixer.Flush(1);
    EXPECT_EQ(mixer.SoundingVoices(), 0);

    mixer.SetSoundOn(true);
    mixer.SetMusicOn(false);
    EXPECT_EQ(mixer.voice(Mixer::kMusicVoice).clip, -1);
    mixer.Play("click", AudioGroup::Interface);
    mixer.Flush(0.016f);
    EXPECT_EQ(mixer.SoundingVoices(), 1);
    mixer.SetMusicOn(true);
    // The song asked for earlier comes back without another PlayMusic, as a new start rather than
    // a release.
    EXPECT_EQ(mixer.voice(Mixer::kMusicVoice).clip, mixer.ClipId("song"));
    EXPECT_EQ(output.calls.back().what, "start");
}

TEST_F(MixerTest, PausingSilencesEverythingAndResumesTheMusic) {
    mixer.PlayMusic("song");
    mixer.Play("shot", AudioGroup::Effects);
    mixer.Flush(0.016f);
    mixer.SetPaused(true);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    // Music is held rather than stopped, which lets the release below continue it; the effect's
    // voice is given up.
    EXPECT_EQ(output.Count("hold"), 1);
    mixer.Play("click", AudioGroup::Interface);
    mixer.Flush(1);
    EXPECT_EQ(mixer.SoundingVoices(), 0);
    mixer.SetPaused(false);
    EXPECT_EQ(output.Count("release"), 1);
}

TEST_F(MixerTest, MusicLeavesEffectsOnlyTheRoomItDoesNotUse) {
    mixer.SetGroupVolume(AudioGroup::Music, 1);
    mixer.SetGroupVolume(AudioGroup::Effects, 1);
    mixer.PlayMusic("song");
    mixer.Play("shot", AudioGroup::Effects);
    mixer.Flush(0.016f);
    EXPECT_NEAR(mixer.UsedHeadroom(), Mixer::kHeadroom, 1e-5f);
    // Gain multiplies the clip's peak. The song uses 0.4, so the shot, with a peak of 0.5, gets
    // the gain at which 0.5 * gain fills exactly what is left.
    EXPECT_NEAR(output.calls.back().gain, (Mixer::kHeadroom - 0.4f) / 0.5f, 1e-5f);
}

TEST_F(MixerTest, AnUnknownClipIsAnErrorAndPlaysNothing) {
    testsupport::LogCapture log;
    mixer.Play("missing", AudioGroup::Effects);
    mixer.PlayMusic("missing too");
    mixer.Flush(0.016f);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(output.Count("start"), 0);
}

TEST_F(MixerTest, ClipsReachAnOutputAttachedLater) {
    Mixer late;
    late.AddClip(Tone("a", 0.1f));
    // No output exists yet, so the request has to be remembered. Attach first needs the clip
    // loaded, then starts the music without a flush.
    late.PlayMusic("a");
    RecordingOutput device;
    late.Attach(&device);
    EXPECT_EQ(device.loaded, 1);
    EXPECT_EQ(device.Count("start"), 1);
}

}  // namespace
}  // namespace engine
