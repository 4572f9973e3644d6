#pragma once

// Sound: ogg clips played by voices through OpenAL.
//
// A voice plays one clip with a volume, pitch and loop flag and can be moved to any position.
// Without a sound card the voices still run on the host's clock, silently: a clip ends when its
// time is up, so the game's music logic, which waits for that, goes on as it would with sound.
// `SetPaused` stops every voice where it is and resumes them; the loop calls it when the game is
// paused.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace host::audio {

class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Output {
  kDevice,    // the default device, or silence on the clock when none opens
  kSilent,    // no device: voices run on the clock
  kLoopback,  // mixed in memory and read with `RenderLoopback`; for tests
};

// Opens the output; called by the loop at start, or by a test. Opening again closes the old one
// and stops every voice.
void Open(Output output, int loopbackRate = 44100);
void Close();
// Opens the output last asked for again with its own settings, as a phone does to get its sound
// back after an interruption: every voice stops, and the game starts what it wants heard again.
void Reset();
// Whether voices are heard (or, with the loopback device, mixed).
bool IsAudible();

// Mixes `frames` stereo frames from the loopback device as float samples, left then right.
std::vector<float> RenderLoopback(int frames);

// While held, the background thread leaves the clips alone: a clip is decoded when it is first
// played, and the rest wait for the release, which hands them to the thread in the order they were
// loaded. A game holds it while it launches, so that the decoding does not take the processor
// from the load and the first frames.
void HoldBackgroundDecoding(bool hold);

class Clip {
 public:
  // Reads the head of Ogg Vorbis bytes; the rest is decoded when the clip is first played, or
  // before that by a background thread while the output is audible, so that the caller goes on
  // at once and a silent run decodes nothing. Throws AudioError for data that is not a readable
  // stream. A stream damaged further in keeps what was decoded before the damage, and says so on
  // the error stream.
  static std::shared_ptr<Clip> LoadOgg(std::span<const uint8_t> data, std::string name = {});
  ~Clip();
  const std::string& Name() const { return name_; }
  double LengthSeconds() const;
  int Channels() const { return channels_; }
  int SampleRate() const { return rate_; }
  // Whether the samples have been decoded yet.
  bool IsDecoded() const;
  // Hands the clip to the background thread ahead of the clips waiting there, also while their
  // decoding is held, so that a clip wanted soon is ready by its first play. Nothing while the
  // output is silent, or for a clip decoded already.
  void DecodeAhead();

  struct Decoding;

 private:
  friend class Voice;
  Clip() = default;
  // The interleaved samples, decoded by then.
  const std::vector<int16_t>& Samples() const;
  std::string name_;
  std::shared_ptr<Decoding> decoding_;
  int64_t frames_ = -1;  // from the stream's head; -1 when it does not say
  int channels_ = 1;
  int rate_ = 44100;
  uint32_t buffer_ = 0;  // OpenAL buffer, when audible
  int generation_ = 0;   // the output the buffer was made for
};

class Voice {
 public:
  static std::shared_ptr<Voice> Create();
  ~Voice();

  void SetClip(std::shared_ptr<Clip> clip);  // stops the voice
  const std::shared_ptr<Clip>& GetClip() const { return clip_; }
  void Play();  // from the current position
  void Stop();  // and back to the start
  bool IsPlaying() const;
  void SetVolume(float volume);  // 0 to 1
  float Volume() const { return volume_; }
  void SetPitch(float pitch);  // playback speed, above 0
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }
  double Time() const;  // seconds into the clip
  void SetTime(double seconds);

 private:
  friend void SetPaused(bool paused);
  Voice() = default;
  void Sync() const;  // brings the clock-kept position up to date
  std::shared_ptr<Clip> clip_;
  float volume_ = 1, pitch_ = 1;
  bool loop_ = false;
  mutable bool playing_ = false;
  mutable double position_ = 0;      // seconds, when the voice was last synced
  mutable int64_t syncedNanos_ = 0;  // host monotonic time of that sync
  uint32_t source_ = 0;
  int generation_ = 0;  // the output the source was made for
};

// Pauses every playing voice where it is, or resumes the voices it paused.
void SetPaused(bool paused);
bool IsPaused();

}  // namespace host::audio
