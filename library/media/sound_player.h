#pragma once

// The library-wide sound player: ports, volumes, mutes and jingles.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "library/core/core.h"
#include "library/core/java/util/vector.h"
#include "library/media/sound_base.h"

namespace selka::tessel::ui {

// The player owns a small fixed set of ports (audio voices) and decides which sound gets one:
// a free port first, else the port of the lowest-priority sound up to the new one's priority.
// It keeps the volume, mute and master switch of music and effects; only looping sounds, which
// it keeps in its playing list, follow later volume changes. A jingle is a short tune over muted
// music, after which the music comes back where it was.
class SoundPlayer : public Object {
 public:
  static constexpr int32_t MAX_VOLUME = 255;
  static constexpr int32_t MAX_PRIO = 255;
  static constexpr int32_t TYPE_BGM = 0;
  static constexpr int32_t TYPE_SE = 1;
  static constexpr int32_t TYPE_MAX = 2;
  static constexpr int32_t LOOP_NONE = 0;
  static constexpr int32_t LOOP_INFINITY = -1;
  static constexpr int32_t LOOP_MAX = 255;
  static constexpr int32_t DEFAULT_VOLUME = 127;
  static constexpr int32_t PORT_COUNT = 4;
  static constexpr int32_t DEFAULT_JINGLE_AFTER_WAIT = 1000;

  enum class JingleState : int32_t { None = 0, Play = 1, End = 2 };

  // An audio voice and the sound that holds it.
  struct Port {
    std::shared_ptr<host::audio::Voice> component;
    Ref<SoundBase> sound;
  };

  static Ptr<SoundPlayer> GetInstance();
  SoundPlayer();
  void Init();
  // Replaces the singleton by a new player.
  static void Init(bool usePort);
  static void Dispose();

  void Play(Ptr<SoundBase> s);
  void Stop(Ptr<SoundBase> s) { s->Stop(); }
  void StopAll();
  void SetVolume(int32_t type, int32_t volume);
  void SetMute(int32_t type, bool mute);
  void ReflectVolumeAndMute();
  int32_t GetVolume(int32_t type) const { return volume_[type]; }
  bool IsMute(int32_t type) const { return mute_[type]; }
  void SetMasterVolume(int32_t type, int32_t vol);
  // The volume a sound of the type plays at: its volume times its master switch.
  int32_t EffectiveVolume(int32_t type) const { return volume_[type] * masterVolume_[type]; }

  std::shared_ptr<host::audio::Voice> GetAudioSource(Ptr<SoundBase> sound);
  int32_t GetPort(int32_t priority);
  void SetPort(int32_t port, Ptr<SoundBase> sound);
  void RemovePort(int32_t port);
  void RemovePort(Ptr<SoundBase> sound);
  void SetPortMax(int32_t max);
  int32_t GetPortMax() const { return static_cast<int32_t>(port_.size()); }
  Ptr<SoundBase> GetPortSound(int32_t port) const { return port_[port].sound; }

  void AddPlayingList(Ptr<SoundBase> sb);
  void RemovePlayingList(Ptr<SoundBase> sb);
  Ptr<java::util::Vector<SoundBase>> GetPlayingList() const { return playingList_; }

  void PlayJingle(Ptr<SoundBase> sound, int32_t afterWait = DEFAULT_JINGLE_AFTER_WAIT);
  // A music that starts drops the music a jingle paused, when that is another sound.
  void DropJinglePausedBgm(Ptr<SoundBase> starting);
  void UpdateJingle();
  // Resets the audio output with its current configuration.
  void ResetAudio();
  JingleState GetJingleState() const { return jingleState_; }

  void Suspend() { suspend2_ = true; }
  void Resume() { suspend2_ = false; }
  bool IsSuspended() const { return suspend2_; }
  bool IsSilentMode() const { return false; }
  bool IsOtherAudioPlay() const { return isOtherAudioPlay_; }
  void UpdateOtherAudioPlay() {}
  void OnReceive(Ptr<Object> /*context*/, Ptr<Object> /*intent*/) {}

  static bool viaUpdateOtherAudioPlay_;

 private:
  void FreeFinishedPorts();
  void RestoreAfterJingle();
  void ApplyToPlaying(int32_t type);

  static Ref<SoundPlayer>& instance_();

  std::array<int32_t, TYPE_MAX> volume_ = {DEFAULT_VOLUME, DEFAULT_VOLUME};
  std::array<bool, TYPE_MAX> mute_ = {false, false};
  Ref<java::util::Vector<SoundBase>> playingList_;
  std::vector<Port> port_;
  [[maybe_unused]] bool suspend_ = false;
  Array<Ref<SoundBase>> suspendSoundList_;
  bool suspend2_ = false;
  bool isSilentMode_ = false;
  bool isOtherAudioPlay_ = false;
  std::array<int32_t, TYPE_MAX> masterVolume_ = {1, 1};
  JingleState jingleState_ = JingleState::None;
  Ref<SoundBase> jingle_;
  int64_t jingleEndTime_ = 0;
  int32_t jingleBgmVolume_ = -1;
  Ref<SoundBase> jinglePauseBgm_;
  int32_t jingleAfterWait_ = 20;
  bool playJingleNow_ = false;
};

}  // namespace selka::tessel::ui
