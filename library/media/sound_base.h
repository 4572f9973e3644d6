#pragma once

// The abstract sound: one clip with its type, loop count, priority, pitch and own volume.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "library/core/core.h"
#include "library/core/java/util/vector.h"

namespace host::audio {
class Clip;
class Voice;
}  // namespace host::audio

namespace selka::tessel::ui {

// Music and effects are sounds of a resource set. A sound holds its clip and what it wants of a
// port (an audio voice of the player) when it plays; the player decides which port it gets and
// at what volume. Every touch of a voice or a clip runs on the UI thread.
class SoundBase : public Object {
 public:
  static constexpr int32_t MAX_VOLUME_SPF = 127;
  static constexpr int32_t EVENT_END = -1;
  static constexpr int32_t EVENT_LOOP = -2;
  static constexpr int32_t EVENT_PAUSE = -3;
  static constexpr int32_t NO_DATA = 0;
  static constexpr int32_t READY = 1;
  static constexpr int32_t PLAYING = 2;
  static constexpr int32_t PAUSED = 3;
  static constexpr int32_t MIN_PRIORITY = 0;
  static constexpr int32_t NORM_PRIORITY = 1;
  static constexpr int32_t MAX_PRIORITY = 2;

  using Clip = std::shared_ptr<host::audio::Clip>;

  SoundBase(Clip data, int32_t type, int32_t loop);

  String ToString() const override;

  // `volume` is the player's volume of the sound's type times its master switch, 0 to 255.
  virtual void Play(int32_t volume, bool mute) = 0;
  virtual void SetVolume(int32_t volume, bool mute) = 0;
  virtual void Stop() = 0;
  // Unloads the clip; the sound then has no data.
  virtual void Dispose();
  virtual int32_t GetState() = 0;

  // The voice of the port that holds this sound, or none.
  std::shared_ptr<host::audio::Voice> track_();
  int32_t state_();

  void SetLoop(int32_t loop);
  void SetPitch(float pitch);
  void SetBaseVolume(int32_t volume);
  // Seconds into the clip; not a number without a voice.
  float GetTime();
  void SetTime(float time);

  void SetName(const String& name) { name_ = name; }
  String GetName() const { return name_; }
  int32_t GetSoundType() const { return type_; }
  void SetSoundType(int32_t type) { type_ = type; }
  int32_t GetLoop() const { return loop_; }
  float GetPitch() const { return pitch_; }
  Clip GetData() const { return data_; }
  int32_t GetPriority() const { return priority_; }
  int32_t GetBaseVolume() const { return baseVolume_; }
  float GetPlayTimeReserve() const { return playTimeReserve_; }

  // Every sound made and not yet disposed.
  static Ptr<java::util::Vector<SoundBase>> soundList_();

 protected:
  friend class SoundPlayer;
  String name_ = u"";
  Clip data_;
  int32_t type_ = 0;
  int32_t loop_ = 0;
  int32_t priority_ = NORM_PRIORITY;
  float pitch_ = 1;
  int32_t baseVolume_ = 255;
  float playTimeReserve_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace selka::tessel::ui
