// What is heard, recorded through SDL's disk driver: the device's own count of mixed frames
// marks each scripted moment in the recording.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/audio/Audio.h"
#include "engine/backend/AudioDevice.h"
#include "sound/GameSounds.h"
#include "sound/MusicTracks.h"
#include "tests/engine/Support.h"

namespace {

using engine::AudioDevice;
using engine::AudioGroup;
using engine::Mixer;

// Each test plays in real time, notes positions with Mark, then calls Recording and compares Peak
// over the spans between marks. Recording closes the device, so Mark and Frames' live checks on
// device_ have to come before it.
class SoundRecordingTest : public testing::Test {
protected:
    void SetUp() override {
        // Both variables must be set before AudioDevice::Open, since SDL picks its driver and
        // output file when audio is opened.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
        Mixer& mixer = engine::Audio::mixer();
        GameSounds::Load(mixer);
        // The mixer outlives each test, so music, pause and switches are put back here; the switch
        // test, for one, ends with music off.
        mixer.StopMusic();
        mixer.SetPaused(false);
        mixer.SetSoundOn(true);
        mixer.SetMusicOn(true);
        std::string error;
        device_ = AudioDevice::Open(error);
        ASSERT_TRUE(device_) << error;
        ASSERT_EQ(device_->driver(), "disk");
    }
    void TearDown() override {
        engine::Audio::mixer().StopMusic();
        device_.reset();
    }

    // Game frames of 1/60 s, on the wall clock as the device plays.
    void Frames(int count, const std::function<void()>& each = nullptr) {
        for (int i = 0; i < count; ++i) {
            if (each) each();
            engine::Audio::mixer().Flush(testsupport::kDisplayFrame);
            // The device mixes on its own clock, so without this wait the marks would hardly move
            // apart. Twenty frames last at least a third of a second.
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
    }
    std::int64_t Mark() const { return device_->framesMixed(); }

    // Closes the device and reads what it wrote, one value per frame: the larger channel.
    std::vector<int> Recording() {
        // Closed first, so that the file is complete before its size is taken.
        device_.reset();
        std::vector<std::int16_t> samples(std::filesystem::file_size(path_) / sizeof(std::int16_t));
        std::ifstream in(path_, std::ios::binary);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
        // Two 16-bit samples make one frame: 8 samples give 4 frames, and frame 3 reads samples 6
        // and 7.
        std::vector<int> frames(samples.size() / 2);
        // Widening to int before abs keeps -32768 representable, as 32768. A pair of -1200 and 900
        // gives 1200.
        for (std::size_t f = 0; f < frames.size(); ++f)
            frames[f] = std::max(std::abs(static_cast<int>(samples[2 * f])), std::abs(static_cast<int>(samples[2 * f + 1])));
        return frames;
    }
    // The span is half open and clamped to the recording. An empty span gives 0, the same as
    // silence.
    static int Peak(const std::vector<int>& frames, std::int64_t from, std::int64_t to) {
        int peak = 0;
        for (std::int64_t f = std::max<std::int64_t>(from, 0); f < std::min<std::int64_t>(to, static_cast<std::int64_t>(frames.size())); ++f)
            peak = std::max(peak, frames[static_cast<std::size_t>(f)]);
        return peak;
    }
    static void Shoot() { engine::Audio::Play(GameSounds::kRifleShot, AudioGroup::Effects); }

    // The order matters: path_ is built from dir_, and device_, declared last, is destroyed before
    // the folder.
    testsupport::TempDir dir_{"deckfront-sound"};
    std::filesystem::path path_ = dir_ / "recording.raw";
    std::unique_ptr<AudioDevice> device_;
};

TEST_F(SoundRecordingTest, AShotIsHeardInTheNextMixingBuffer) {
    Frames(10);
    std::int64_t asked = Mark();
    // The flag lives in the one stored callable, so exchange yields true on the first frame only
    // and a single shot is played.
    Frames(20, [first = true]() mutable {
        if (std::exchange(first, false)) Shoot();
    });
    std::vector<int> frames = Recording();
    // Without this length the clamped span below could end before the shot was due.
    ASSERT_GT(frames.size(), static_cast<std::size_t>(asked + 2 * AudioDevice::kBufferFrames));
    EXPECT_EQ(Peak(frames, 0, asked), 0);
    // The buffer being mixed when it was asked for may still go out without it; the next has it.
    EXPECT_GT(Peak(frames, asked, asked + 2 * AudioDevice::kBufferFrames), 1000);
}

TEST_F(SoundRecordingTest, EachSwitchSilencesItsOwnGroupOnly) {
    Mixer& mixer = engine::Audio::mixer();
    mixer.PlayMusic(MusicTracks::kBattle);
    mixer.SetSoundOn(false);
    std::int64_t musicOnly = Mark();
    Frames(20, Shoot);
    EXPECT_EQ(device_->channelsPlaying(), 1);  // the music's

    mixer.SetMusicOn(false);
    // One buffer is skipped because the one being mixed at the switch may still carry music.
    std::int64_t nothing = Mark() + AudioDevice::kBufferFrames;
    Frames(20, Shoot);
    std::int64_t nothingEnd = Mark();

    mixer.SetSoundOn(true);
    std::int64_t shotsOnly = Mark() + AudioDevice::kBufferFrames;
    Frames(20, Shoot);
    // An empty music voice shows that the peak measured for this span comes from the shots.
    EXPECT_EQ(mixer.voice(Mixer::kMusicVoice).clip, -1);
    std::int64_t shotsEnd = Mark();

    std::vector<int> frames = Recording();
    // Subtracting the buffer added to nothing above gives back the mark at the switch, so the span
    // ends while music is still on.
    EXPECT_GT(Peak(frames, musicOnly + AudioDevice::kBufferFrames, nothing - AudioDevice::kBufferFrames), 1000);
    EXPECT_EQ(Peak(frames, nothing, nothingEnd), 0);
    EXPECT_GT(Peak(frames, shotsOnly, shotsEnd), 1000);
}

TEST_F(SoundRecordingTest, AThousandShotsAFrameNeitherClipNorExceedTheCap) {
    engine::Audio::PlayMusic(MusicTracks::kBattle);
    int mostChannels = 0;
    Frames(40, [&] {
        // Eight clips a thousand times over make 8000 requests a frame, 320000 in the whole test.
        for (int i = 0; i < 1000; ++i)
            for (const char* clip : {GameSounds::kRifleShot, GameSounds::kHeavyBurst, GameSounds::kSniperCrack, GameSounds::kBazookaShot,
                                     GameSounds::kTankShot, GameSounds::kHit, GameSounds::kSoldierFall, GameSounds::kCoinBurst})
                engine::Audio::Play(clip, AudioGroup::Effects);
        mostChannels = std::max(mostChannels, device_->channelsPlaying());
    });
    EXPECT_LE(mostChannels, Mixer::kVoiceCount);
    std::vector<int> frames = Recording();
    int peak = Peak(frames, 0, static_cast<std::int64_t>(frames.size()));
    EXPECT_GT(peak, 8000);   // a battle, loud
    // 32767 is the largest 16-bit sample, so a single frame at full scale in either direction
    // fails.
    EXPECT_LT(peak, 32767);  // and never at full scale
}

TEST_F(SoundRecordingTest, PausingTheApplicationSilencesEverythingUntilItResumes) {
    engine::Scene scene;
    engine::Audio::PlayMusic(MusicTracks::kBattle);
    Frames(10, Shoot);
    scene.ApplicationPause(true);
    std::int64_t paused = Mark() + AudioDevice::kBufferFrames;
    Frames(20, Shoot);
    // Marked before the resume, so no resumed sound can fall inside the silent span.
    std::int64_t resumed = Mark();
    scene.ApplicationPause(false);
    // No new shots are requested here, so the sound expected after the resume does not depend on
    // them.
    Frames(20);
    std::int64_t end = Mark();
    std::vector<int> frames = Recording();
    EXPECT_EQ(Peak(frames, paused, resumed), 0);
    EXPECT_GT(Peak(frames, resumed + AudioDevice::kBufferFrames, end), 1000);
}

}  // namespace
