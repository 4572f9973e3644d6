// The sound player: ports, volumes and mutes by type, and jingles.

#include "library/media/sound_player.h"

#include <cmath>

#include "host/audio/audio.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_system.h"

namespace selka::tessel::ui {

// Shares a few voices among the sounds and holds the volume and mute of each type. Play hands a
// sound its effective volume; the sound then asks back for a port, fills it and, if it loops,
// enters itself in the playing list, through which later volume changes reach it. A jingle saves
// the music's volume and place, sets the music to 0, and runs through the states Play, End and
// None, one step per UpdateJingle at most, so that method must be called regularly.
bool SoundPlayer::viaUpdateOtherAudioPlay_ = false;

Ref<SoundPlayer>& SoundPlayer::instance_() {
  // The holder is never freed, so it stays usable while other statics are destroyed at exit.
  static auto* instance = new Ref<SoundPlayer>();
  return *instance;
}

Ptr<SoundPlayer> SoundPlayer::GetInstance() {
  Ref<SoundPlayer>& instance = instance_();
  if (!instance) instance = New<SoundPlayer>();
  return instance;
}

SoundPlayer::SoundPlayer() { Init(); }

void SoundPlayer::Init() {
  playingList_ = New<java::util::Vector<SoundBase>>();
  volume_ = {DEFAULT_VOLUME, DEFAULT_VOLUME};
  mute_ = {false, false};
  masterVolume_ = {1, 1};
  port_.clear();
  for (int32_t i = 0; i < PORT_COUNT; ++i) port_.push_back({host::audio::Voice::Create(), nullptr});
  isSilentMode_ = false;
}

// The argument has no effect. Volumes, mutes and master switches return to their defaults with the
// new player.
void SoundPlayer::Init(bool) {
  if (instance_()) Dispose();
  instance_() = New<SoundPlayer>();
}

void SoundPlayer::Dispose() {
  Ref<SoundPlayer>& instance = instance_();
  if (!instance) return;
  // Must run while the instance is still set: Stop goes through GetInstance, which would otherwise
  // create a new player whose ports don't know these sounds.
  instance->StopAll();
  instance = nullptr;
}

void SoundPlayer::Play(Ptr<SoundBase> s) {
  if (isSilentMode_) return;
  const int32_t type = s->GetSoundType();
  // The type indexes two-element arrays, so it must be TYPE_BGM or TYPE_SE.
  s->Play(EffectiveVolume(type), mute_[type]);
}

void SoundPlayer::StopAll() {
  // Stopping takes a looping sound out of the list, so walk a copy.
  std::vector<Ref<SoundBase>> playing;
  for (Ptr<SoundBase> s : *playingList_) playing.emplace_back(s);
  for (const Ref<SoundBase>& s : playing) s->Stop();
  playingList_->RemoveAllElements();
}

void SoundPlayer::ApplyToPlaying(int32_t type) {
  // Works on a copy because a sound whose SetVolume fails stops itself and leaves the playing
  // list.
  std::vector<Ref<SoundBase>> playing;
  for (Ptr<SoundBase> s : *playingList_) {
    if (s->GetSoundType() == type) playing.emplace_back(s);
  }
  for (const Ref<SoundBase>& s : playing) s->SetVolume(EffectiveVolume(type), mute_[type]);
}

void SoundPlayer::SetVolume(int32_t type, int32_t volume) {
  // A music volume set from outside replaces the one saved for the end of a jingle; -1 means none
  // is saved. playJingleNow_ marks the player's own changes, which must not discard it.
  if (type == TYPE_BGM && !playJingleNow_ && !viaUpdateOtherAudioPlay_) jingleBgmVolume_ = -1;
  volume_[type] = volume;
  ApplyToPlaying(type);
}

void SoundPlayer::SetMute(int32_t type, bool mute) {
  mute_[type] = mute;
  ApplyToPlaying(type);
}

void SoundPlayer::ReflectVolumeAndMute() {
  for (int32_t type : {TYPE_BGM, TYPE_SE}) {
    SetVolume(type, volume_[type]);
    SetMute(type, mute_[type]);
  }
}

void SoundPlayer::SetMasterVolume(int32_t type, int32_t vol) {
  // Folds any number into 0 or 1, negatives too: 3 gives 1, and -1 gives (-1 + 2) % 2 = 1. The
  // volume itself acts only as an on/off switch.
  const int32_t t = ((type % TYPE_MAX) + TYPE_MAX) % TYPE_MAX;
  masterVolume_[t] = vol > 0 ? 1 : 0;
  SetVolume(t, volume_[t]);
}

// ---- Ports --------------------------------------------------------------------------------------

std::shared_ptr<host::audio::Voice> SoundPlayer::GetAudioSource(Ptr<SoundBase> sound) {
  for (const Port& port : port_) {
    if (port.sound && port.sound == sound) return port.component;
  }
  return nullptr;
}

// Ports are not freed when a sound ends but here, when the next one is wanted. A voice that isn't
// playing counts as finished.
void SoundPlayer::FreeFinishedPorts() {
  for (int32_t i = 0; i < GetPortMax(); ++i) {
    if (port_[i].sound && !port_[i].component->IsPlaying()) RemovePort(i);
  }
}

// Only picks a port; the caller must empty and fill it. With held priorities 2, 1, 1, 2, a request
// of priority 1 gets port 1, the first of equal rank, while priority 0 gets -1.
int32_t SoundPlayer::GetPort(int32_t priority) {
  FreeFinishedPorts();
  for (int32_t i = 0; i < GetPortMax(); ++i) {
    if (!port_[i].sound) return i;
  }
  for (int32_t p = SoundBase::MIN_PRIORITY; p <= priority; ++p) {
    for (int32_t i = 0; i < GetPortMax(); ++i) {
      // Each port holds a sound here, or the loop above would have returned.
      if (port_[i].sound->GetPriority() == p) return i;
    }
  }
  return -1;
}

void SoundPlayer::RemovePort(int32_t port) {
  port_[port].component->SetClip(nullptr);
  port_[port].sound = nullptr;
}

void SoundPlayer::RemovePort(Ptr<SoundBase> sound) {
  for (int32_t i = 0; i < GetPortMax(); ++i) {
    if (port_[i].sound && port_[i].sound == sound) RemovePort(i);
  }
}

void SoundPlayer::SetPort(int32_t port, Ptr<SoundBase> sound) {
  if (port_[port].sound) RemovePort(port);
  port_[port].component->SetClip(sound->GetData());
  port_[port].sound = sound;
}

void SoundPlayer::SetPortMax(int32_t max) {
  if (GetPortMax() == max) return;
  // Going from 4 to 2 ports empties ports 2 and 3 before they are cut off.
  for (int32_t i = max; i < GetPortMax(); ++i) RemovePort(i);
  port_.resize(static_cast<size_t>(std::max(max, 0)));
  // Entries added by resize have no voice yet.
  for (Port& port : port_) {
    if (!port.component) port.component = host::audio::Voice::Create();
  }
}

void SoundPlayer::AddPlayingList(Ptr<SoundBase> sb) {
  // One entry per sound, so a volume change reaches it once.
  if (!playingList_->Contains(sb)) playingList_->AddElement(sb);
}

void SoundPlayer::RemovePlayingList(Ptr<SoundBase> sb) { playingList_->RemoveElement(sb); }

// ---- Jingles ------------------------------------------------------------------------------------

void SoundPlayer::DropJinglePausedBgm(Ptr<SoundBase> starting) {
  // The same music starting again keeps its reserved place and goes on from there.
  if (!jinglePauseBgm_ || jinglePauseBgm_ == starting) return;
  jinglePauseBgm_->playTimeReserve_ = std::nanf("");
  jinglePauseBgm_ = nullptr;
}

void SoundPlayer::PlayJingle(Ptr<SoundBase> sound, int32_t afterWait) {
  // Null means "end the jingle"; UpdateJingle uses this once the wait is over.
  if (!sound) {
    RestoreAfterJingle();
    return;
  }
  playJingleNow_ = true;
  ScopeGuard done([&] { playJingleNow_ = false; });
  // A second jingle during the first finds the music at 0 and must not save that as the volume to
  // restore.
  if (jingleBgmVolume_ == -1) jingleBgmVolume_ = volume_[TYPE_BGM];
  jingleAfterWait_ = afterWait;
  for (Ptr<SoundBase> s : *playingList_) {
    if (s->GetSoundType() != TYPE_BGM) continue;
    // The music isn't stopped, only set to 0, so its place is noted: noted at 12.5 s, it is put
    // back there after the jingle.
    s->playTimeReserve_ = s->GetTime();
    jinglePauseBgm_ = s;
  }
  jingleState_ = JingleState::Play;
  jingle_ = sound;
  SetVolume(TYPE_BGM, 0);
  Play(sound);
}

void SoundPlayer::RestoreAfterJingle() {
  // Must precede the SetTime calls below, which would only reserve the place while the state is
  // Play.
  jingleState_ = JingleState::None;
  if (jingle_) {
    Ref<SoundBase> jingle = jingle_;
    jingle_ = nullptr;
    jingle->Stop();
  }
  if (jingleBgmVolume_ == -1) return;
  std::vector<Ref<SoundBase>> music;
  for (Ptr<SoundBase> s : *playingList_) {
    // Music without a noted place, such as one started during the jingle, is not moved.
    if (s->GetSoundType() == TYPE_BGM && !std::isnan(s->playTimeReserve_)) music.emplace_back(s);
  }
  for (const Ref<SoundBase>& s : music) {
    const float at = s->playTimeReserve_;
    // Cleared before SetTime, which stores the place again if the sound has no voice; clearing
    // afterwards would lose it.
    s->playTimeReserve_ = std::nanf("");
    s->SetTime(at);
    jinglePauseBgm_ = nullptr;
  }
  playJingleNow_ = true;
  ScopeGuard done([&] { playJingleNow_ = false; });
  // Comes after the seeking, so the music is heard only from its restored place.
  SetVolume(TYPE_BGM, jingleBgmVolume_);
  jingleBgmVolume_ = -1;
}

void SoundPlayer::UpdateJingle() {
  switch (jingleState_) {
    case JingleState::Play: {
      const int32_t state = jingle_ ? jingle_->GetState() : SoundBase::NO_DATA;
      // A jingle that got no port, for example a muted effect, also reads as PAUSED and ends at
      // the next update.
      if (state == SoundBase::PAUSED || state == SoundBase::NO_DATA) {
        jingleState_ = JingleState::End;
        jingle_ = nullptr;
        jingleEndTime_ = java::lang::JSystem::CurrentTimeMillis();
      }
      break;
    }
    case JingleState::End: {
      const int64_t since = java::lang::JSystem::CurrentTimeMillis() - jingleEndTime_;
      // With a wait of 1000 ms, an end at 5000 restores the music at the first update from 6000
      // on. A negative difference means the clock was set back, and then the wait is cut short.
      if (since >= jingleAfterWait_ || since < 0) PlayJingle(nullptr, DEFAULT_JINGLE_AFTER_WAIT);
      break;
    }
    case JingleState::None:
      break;
  }
}

// Some phones lose their sound across a pause; reopening the output brings it back. What played
// has stopped, and the screens start their music again at their next update.
void SoundPlayer::ResetAudio() {
  IApplication::RunOnUiThread([] { host::audio::Reset(); }, true);
}

}  // namespace selka::tessel::ui
