#pragma once
// Where the mixer's decisions become sound: a device with one channel per voice. The mixer
// decides what plays, how loud and for how long; an output only carries it out, so the whole
// audio model runs and is tested without one.
namespace engine {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Makes the clip playable under its id; called once per clip, before any Start of it.
    virtual void Load(int clipId, const AudioClip& clip) = 0;
    // Plays the clip on the voice from its start at gain 0..1, replacing what the voice played.
    virtual void Start(int voice, int clipId, float gain, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    // Holds (true) or resumes the voice where it was.
    virtual void Hold(int voice, bool held) = 0;
};

}  // namespace engine
