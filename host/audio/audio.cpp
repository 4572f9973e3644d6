/*
 * Plays Ogg Vorbis clips through OpenAL, or keeps their time on the monotonic clock when there is
 * no output. A clip loads without its samples, which come from one background thread or, if needed
 * sooner, from the thread that asks. A voice holds a clip and a position, and `Play` gives it an
 * OpenAL source and the clip a buffer that its voices share. Output and voices share one recursive
 * lock; decoding has locks of its own. A generation number tells OpenAL objects of the present
 * output from those of a closed one.
 */
#include "host/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "host/clock/clock.h"

namespace host::audio {

namespace {

struct Output_ {
  Output kind = Output::kSilent;
  // What the last `Open` asked for, which `Reset` asks for again.
  Output requested = Output::kSilent;
  int requestedRate = 44100;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  int generation = 0;  // bumped at every open: buffers of an older output are gone
  bool paused = false;
  std::vector<std::weak_ptr<Voice>> voices;
  // Voices to start again on resume. The pointers are raw, so `Stop` and the voice's destructor
  // must take the voice out.
  std::vector<Voice*> pausedByUs;
  LPALCRENDERSAMPLESSOFT render = nullptr;
};

Output_& Out() {
  static auto* out = new Output_();
  return *out;
}

// Recursive because locked functions call each other: `Reset` calls `Open`, which calls `Close`,
// which calls `Voice::Stop`, and each takes the lock.
std::recursive_mutex& Lock() {
  static auto* lock = new std::recursive_mutex();
  return *lock;
}

struct MemoryFile {
  std::span<const uint8_t> data;
  size_t pos = 0;
};

// Has the contract of `fread`: the request is cut to what is left, and whole items are counted.
// With 30 bytes left, 10 items of 4 bytes copy 30 bytes and return 7.
size_t ReadMem(void* ptr, size_t size, size_t count, void* source) {
  auto* f = static_cast<MemoryFile*>(source);
  const size_t bytes = std::min(size * count, f->data.size() - f->pos);
  if (bytes > 0) std::memcpy(ptr, f->data.data() + f->pos, bytes);
  f->pos += bytes;
  return size == 0 ? 0 : bytes / size;
}

int SeekMem(void* source, ogg_int64_t offset, int whence) {
  auto* f = static_cast<MemoryFile*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->pos : f->data.size();
  const ogg_int64_t target = base + offset;
  // The end itself is a valid position. A refused seek leaves `pos` alone, so `pos` never passes
  // the size and the subtraction in `ReadMem` cannot wrap.
  if (target < 0 || target > static_cast<ogg_int64_t>(f->data.size())) return -1;
  f->pos = static_cast<size_t>(target);
  return 0;
}

long TellMem(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

double SecondsSince(int64_t nanos) { return (MonotonicNanos() - nanos) / 1e9; }

}  // namespace

void Open(Output output, int loopbackRate) {
  std::lock_guard lock(Lock());
  // Must come before the fields are set, because `Close` resets `kind` and `requested` to silent.
  Close();
  Output_& o = Out();
  o.kind = output;
  o.requested = output;
  o.requestedRate = loopbackRate;
  ++o.generation;
  if (output == Output::kSilent) return;
  // Under the virtual clock a device would play in real time: stay on the clock.
  if (output == Output::kDevice && IsVirtualClock()) {
    // `requested` still says device, so a later `Reset` tries the device again.
    o.kind = Output::kSilent;
    return;
  }
  if (output == Output::kLoopback) {
    // The loopback calls are an OpenAL Soft extension, so they are looked up at run time.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    o.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open == nullptr || o.render == nullptr) throw AudioError("no loopback device");
    o.device = open(nullptr);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 loopbackRate,
                                 0};
    if (o.device != nullptr) o.context = alcCreateContext(o.device, attributes);
    o.loopback = true;
  } else {
    o.device = alcOpenDevice(nullptr);
    if (o.device != nullptr) o.context = alcCreateContext(o.device, nullptr);
  }
  // Catches a missing device as well as a failed context, since a context is only created on a
  // device. A loopback caller needs the samples and gets an error; a game without a sound device
  // goes on silently.
  if (o.context == nullptr) {
    if (o.device != nullptr) alcCloseDevice(o.device);
    o.device = nullptr;
    o.loopback = false;
    if (output == Output::kLoopback) throw AudioError("the loopback device does not open");
    std::fprintf(stderr, "host: no sound device; the game runs silently\n");
    o.kind = Output::kSilent;
    return;
  }
  alcMakeContextCurrent(o.context);
}

void Reset() {
  std::lock_guard lock(Lock());
  const Output_& o = Out();
  // The arguments are passed by value, so they survive the `Close` inside `Open` that clears
  // `requested`.
  Open(o.requested, o.requestedRate);
}

void Close() {
  std::lock_guard lock(Lock());
  Output_& o = Out();
  // Voices stop while the context still exists. After that the order is fixed: the context is
  // released, then destroyed, and only then can its device close.
  for (auto& weak : o.voices) {
    if (auto voice = weak.lock()) voice->Stop();
  }
  if (o.context != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(o.context);
  }
  if (o.device != nullptr) alcCloseDevice(o.device);
  o.context = nullptr;
  o.device = nullptr;
  o.loopback = false;
  o.kind = Output::kSilent;
  o.requested = Output::kSilent;
  ++o.generation;
}

bool IsAudible() { return Out().context != nullptr; }

// Returns interleaved stereo, two floats a frame. A loopback device advances only by what is
// rendered: at 44100 Hz, 441 frames move the playing sources on by 10 ms.
std::vector<float> RenderLoopback(int frames) {
  std::lock_guard lock(Lock());
  Output_& o = Out();
  if (!o.loopback || o.device == nullptr) throw AudioError("the loopback device is not open");
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  o.render(o.device, samples.data(), frames);
  return samples;
}

// The decode of one clip: the bytes it owns, and the samples once a worker (or the first user,
// if it comes first) has decoded them.
struct Clip::Decoding {
  std::vector<uint8_t> bytes;  // the stream, until it is decoded
  std::string name;
  int64_t frames = -1;  // the length that the stream's head gives, if any
  std::atomic<bool> claimed{false};
  std::mutex lock;
  std::condition_variable finished;
  bool done = false;
  std::vector<int16_t> samples;  // interleaved, at most two channels

  // Runs the decode unless another thread has claimed it.
  void Run() {
    // `exchange` returns the old value, so exactly one thread goes on, and it alone touches
    // `bytes` from here. The others wait on `finished`.
    if (claimed.exchange(true)) return;
    std::vector<int16_t> decoded = Decode();
    // Swapping with an empty vector frees the memory; `clear` would keep the capacity.
    std::vector<uint8_t>().swap(bytes);
    {
      // The lock is not held while decoding, so `IsDecoded` answers at once. `done` changes under
      // it so that a waiter cannot miss the notification.
      std::lock_guard guard(lock);
      samples = std::move(decoded);
      done = true;
    }
    finished.notify_all();
  }

  // Decodes on the calling thread if nobody has begun, else waits for the one that has. The
  // reference stays valid after the lock is released, because `samples` is not written again once
  // `done` is set.
  const std::vector<int16_t>& Wait() {
    Run();
    std::unique_lock guard(lock);
    finished.wait(guard, [this] { return done; });
    return samples;
  }

 private:
  std::vector<int16_t> Decode() {
    MemoryFile file{bytes, 0};
    OggVorbis_File vf;
    const ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
    std::vector<int16_t> all;
    // A stream that does not open gives no samples, but `Run` still sets `done`, so no waiter
    // hangs.
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return all;
    const int sourceChannels = std::max(1, ov_info(&vf, -1)->channels);
    if (frames > 0) all.reserve(static_cast<size_t>(frames) * static_cast<size_t>(sourceChannels));
    char buffer[16384];
    int section = 0;
    for (;;) {
      // Asks for little-endian, 16-bit, signed samples. The result counts bytes, hence the halving
      // below; 0 is the end and a negative value an error, after which the samples so far are
      // kept.
      const long got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
      if (got == 0) break;
      if (got < 0) {
        std::fprintf(stderr, "host: damaged Ogg Vorbis stream: %s\n", name.c_str());
        break;
      }
      const auto* s = reinterpret_cast<const int16_t*>(buffer);
      all.insert(all.end(), s, s + got / 2);
    }
    ov_clear(&vf);
    if (sourceChannels <= 2) return all;
    // Keep the first two channels of a surround clip.
    std::vector<int16_t> stereo;
    // The bound drops an incomplete last frame. With 6 channels and 20 samples, three frames pass
    // and samples 0, 1, 6, 7, 12 and 13 are kept.
    for (size_t frame = 0; (frame + 1) * sourceChannels <= all.size(); ++frame) {
      stereo.push_back(all[frame * sourceChannels]);
      stereo.push_back(all[frame * sourceChannels + 1]);
    }
    return stereo;
  }
};

namespace {

// A thread that decodes clips in the order they were loaded, while the output is audible. It
// lives as long as the process; everything it touches is held by the jobs themselves. One is
// enough: a clip that is played before the thread reaches it is decoded by the player itself.
class DecodeWorkers {
 public:
  static DecodeWorkers& Get() {
    static auto* workers = new DecodeWorkers();
    return *workers;
  }

  void Add(std::weak_ptr<Clip::Decoding> job) {
    {
      std::lock_guard guard(lock_);
      // Held weakly: a clip dropped before its turn is not decoded at all.
      jobs_.push_back(std::move(job));
      // A held job only queues; `Hold(false)` starts or wakes the thread for it.
      if (held_) return;
      Start();
    }
    more_.notify_one();
  }

  // Taken before every job of `Add`, held or not.
  void Ahead(std::weak_ptr<Clip::Decoding> job) {
    {
      std::lock_guard guard(lock_);
      ahead_.push_back(std::move(job));
      Start();
    }
    more_.notify_one();
  }

  // Holds back the jobs of `Add` only: those of `Ahead` still run, and a decode under way is
  // finished.
  void Hold(bool hold) {
    {
      std::lock_guard guard(lock_);
      held_ = hold;
      if (hold || jobs_.empty()) return;
      Start();
    }
    more_.notify_one();
  }

 private:
  // With the lock held.
  void Start() {
    if (started_) return;
    started_ = true;
    // Detaching is possible because the object is never deleted, so `this` outlives the thread.
    std::thread([this] { Work(); }).detach();
  }

  void Work() {
    for (;;) {
      std::shared_ptr<Clip::Decoding> job;
      {
        std::unique_lock guard(lock_);
        more_.wait(guard, [this] { return !ahead_.empty() || (!jobs_.empty() && !held_); });
        std::deque<std::weak_ptr<Clip::Decoding>>& from = ahead_.empty() ? jobs_ : ahead_;
        // The strong reference keeps the decode's data alive even if its clip is dropped
        // meanwhile. The job runs after `lock_` is released, so adding clips never waits for a
        // decode.
        job = from.front().lock();
        from.pop_front();
      }
      if (job) job->Run();
    }
  }

  std::mutex lock_;
  std::condition_variable more_;
  std::deque<std::weak_ptr<Clip::Decoding>> jobs_;
  std::deque<std::weak_ptr<Clip::Decoding>> ahead_;
  bool started_ = false;
  bool held_ = false;
};

}  // namespace

void HoldBackgroundDecoding(bool hold) { DecodeWorkers::Get().Hold(hold); }

// Reads the format and length now and leaves the samples for later. The bytes are copied, so the
// caller's buffer need not outlive the call.
std::shared_ptr<Clip> Clip::LoadOgg(std::span<const uint8_t> data, std::string name) {
  MemoryFile file{data, 0};
  OggVorbis_File vf;
  const ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) {
    throw AudioError("not an Ogg Vorbis stream: " + name);
  }
  std::shared_ptr<Clip> clip(new Clip());
  clip->name_ = std::move(name);
  const vorbis_info* info = ov_info(&vf, -1);
  // Matches `Decode`, which cuts a clip of more than two channels to two.
  clip->channels_ = std::clamp(info->channels, 1, 2);
  clip->rate_ = static_cast<int>(info->rate);
  const ogg_int64_t frames = ov_pcm_total(&vf, -1);
  clip->frames_ = frames >= 0 ? static_cast<int64_t>(frames) : -1;
  ov_clear(&vf);
  auto decoding = std::make_shared<Decoding>();
  decoding->bytes.assign(data.begin(), data.end());
  decoding->name = clip->name_;
  decoding->frames = clip->frames_;
  clip->decoding_ = decoding;
  // Silent voices keep time by the clip's length alone: their samples are never needed.
  if (IsAudible()) DecodeWorkers::Get().Add(decoding);
  return clip;
}

const std::vector<int16_t>& Clip::Samples() const { return decoding_->Wait(); }

bool Clip::IsDecoded() const {
  std::lock_guard guard(decoding_->lock);
  return decoding_->done;
}

void Clip::DecodeAhead() {
  if (!IsAudible() || IsDecoded()) return;
  // The clip may be in the ordinary queue as well; whichever entry comes second finds it claimed
  // and does nothing.
  DecodeWorkers::Get().Ahead(decoding_);
}

Clip::~Clip() {
  // A buffer dies with its context, and a newer context may give the same number to another
  // buffer, so only one of the present generation is deleted.
  if (buffer_ != 0 && IsAudible() && generation_ == Out().generation) alDeleteBuffers(1, &buffer_);
}

// 88200 frames at 44100 Hz give 2 seconds. When the stream gave no length, the samples are
// counted, which waits for the decode.
double Clip::LengthSeconds() const {
  const double frames = frames_ >= 0 ? static_cast<double>(frames_)
                                     : static_cast<double>(Samples().size()) / channels_;
  return frames / rate_;
}

std::shared_ptr<Voice> Voice::Create() {
  std::lock_guard lock(Lock());
  std::shared_ptr<Voice> voice(new Voice());
  auto& voices = Out().voices;
  // The list holds voices weakly, so entries of destroyed ones are swept out here.
  std::erase_if(voices, [](const std::weak_ptr<Voice>& w) { return w.expired(); });
  voices.push_back(voice);
  return voice;
}

Voice::~Voice() {
  std::lock_guard lock(Lock());
  std::erase(Out().pausedByUs, this);
  if (source_ != 0 && IsAudible() && generation_ == Out().generation) alDeleteSources(1, &source_);
}

void Voice::SetClip(std::shared_ptr<Clip> clip) {
  std::lock_guard lock(Lock());
  // OpenAL refuses to change the buffer of a playing or paused source, so the voice stops first.
  Stop();
  clip_ = std::move(clip);
  if (source_ != 0 && IsAudible()) alSourcei(source_, AL_BUFFER, 0);
}

// Brings `playing_` and `position_` up to date; nothing else notices that a clip has ended. With a
// live source OpenAL is asked, otherwise the time since the last sync is added.
void Voice::Sync() const {
  if (!playing_ || !clip_) return;
  const double length = clip_->LengthSeconds();
  if (IsAudible() && source_ != 0 && generation_ == Out().generation) {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    ALfloat offset = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &offset);
    position_ = offset;
    // A paused source has another state, so a voice still counts as playing through a pause.
    if (state == AL_STOPPED) {
      playing_ = false;
      position_ = 0;
    }
    return;
  }
  if (Out().paused) return;
  // Half a second at pitch 2 moves the position by one second.
  position_ += SecondsSince(syncedNanos_) * pitch_;
  syncedNanos_ = MonotonicNanos();
  if (position_ >= length) {
    // A late sync may have passed several rounds: in a 3 second loop, 7.5 becomes 1.5. The length
    // test keeps `fmod` from dividing by zero.
    if (loop_ && length > 0) {
      position_ = std::fmod(position_, length);
    } else {
      playing_ = false;
      position_ = 0;
    }
  }
}

void Voice::Play() {
  std::lock_guard lock(Lock());
  if (!clip_) return;
  // The position is written back to the source below, so it must be current, or a playing voice
  // would jump back.
  Sync();
  playing_ = true;
  syncedNanos_ = MonotonicNanos();
  if (!IsAudible()) return;
  Output_& o = Out();
  if (generation_ != o.generation) source_ = 0;  // made for an output that is gone
  if (clip_->generation_ != o.generation) clip_->buffer_ = 0;
  if (source_ == 0) {
    alGenSources(1, &source_);
    generation_ = o.generation;
  }
  if (clip_->buffer_ == 0) {
    clip_->generation_ = o.generation;
    alGenBuffers(1, &clip_->buffer_);
    // Waits for the samples, or decodes them here if the background thread has not begun.
    const std::vector<int16_t>& samples = clip_->Samples();
    alBufferData(clip_->buffer_, clip_->channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 clip_->rate_);
  }
  // The buffer is attached only when it differs, and the source is stopped first, as OpenAL
  // requires.
  ALint current = 0;
  alGetSourcei(source_, AL_BUFFER, &current);
  if (static_cast<ALuint>(current) != clip_->buffer_) {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->buffer_));
  }
  alSourcef(source_, AL_GAIN, volume_);
  alSourcef(source_, AL_PITCH, pitch_);
  alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcef(source_, AL_SEC_OFFSET, static_cast<ALfloat>(position_));
  if (o.paused) {
    // `SetPaused(false)` will start it.
    o.pausedByUs.push_back(this);
  } else {
    alSourcePlay(source_);
  }
}

void Voice::Stop() {
  std::lock_guard lock(Lock());
  playing_ = false;
  position_ = 0;
  // Otherwise resuming would start a voice that was stopped during the pause.
  std::erase(Out().pausedByUs, this);
  if (source_ != 0 && IsAudible()) alSourceStop(source_);
}

bool Voice::IsPlaying() const {
  std::lock_guard lock(Lock());
  Sync();
  return playing_;
}

void Voice::SetVolume(float volume) {
  std::lock_guard lock(Lock());
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (source_ != 0 && IsAudible()) alSourcef(source_, AL_GAIN, volume_);
}

void Voice::SetPitch(float pitch) {
  std::lock_guard lock(Lock());
  // Time already passed must count at the old pitch. On the clock, 2 seconds at pitch 1 and then 1
  // second at pitch 2 give 4; without the sync all 3 would count double, giving 6.
  Sync();
  pitch_ = std::max(pitch, 0.01f);
  if (source_ != 0 && IsAudible()) alSourcef(source_, AL_PITCH, pitch_);
}

void Voice::SetLoop(bool loop) {
  std::lock_guard lock(Lock());
  // Settles an end already reached under the old setting before the new one applies.
  Sync();
  loop_ = loop;
  if (source_ != 0 && IsAudible()) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

double Voice::Time() const {
  std::lock_guard lock(Lock());
  Sync();
  return position_;
}

void Voice::SetTime(double seconds) {
  std::lock_guard lock(Lock());
  Sync();
  const double length = clip_ ? clip_->LengthSeconds() : 0;
  // Without a clip the length is 0, so the position becomes 0.
  position_ = std::clamp(seconds, 0.0, std::max(0.0, length));
  syncedNanos_ = MonotonicNanos();
  if (source_ != 0 && IsAudible())
    alSourcef(source_, AL_SEC_OFFSET, static_cast<ALfloat>(position_));
}

void SetPaused(bool paused) {
  std::lock_guard lock(Lock());
  Output_& o = Out();
  // Pausing twice would list the voices twice in `pausedByUs`.
  if (o.paused == paused) return;
  for (auto& weak : o.voices) {
    auto voice = weak.lock();
    if (!voice) continue;
    // Must run before `o.paused` is set, because a silent voice does not advance in `Sync` while
    // paused.
    voice->Sync();  // the time up to the pause counts; none after it
  }
  o.paused = paused;
  if (paused) {
    for (auto& weak : o.voices) {
      auto voice = weak.lock();
      // Only voices playing now are listed, so resuming leaves stopped ones alone.
      if (!voice || !voice->playing_) continue;
      if (voice->source_ != 0 && IsAudible()) alSourcePause(voice->source_);
      o.pausedByUs.push_back(voice.get());
    }
    return;
  }
  const int64_t now = MonotonicNanos();
  for (auto& weak : o.voices) {
    // Restarts the silent clock at the resume; otherwise a 10 second pause would be added to the
    // position.
    if (auto voice = weak.lock()) voice->syncedNanos_ = now;
  }
  for (Voice* voice : o.pausedByUs) {
    if (voice->source_ != 0 && IsAudible()) alSourcePlay(voice->source_);
  }
  o.pausedByUs.clear();
}

bool IsPaused() { return Out().paused; }

}  // namespace host::audio
