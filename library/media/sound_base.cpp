// The abstract sound's own state and the operations that every kind shares.

#include "library/media/sound_base.h"

#include <cmath>

#include "host/audio/audio.h"
#include "library/app/i_application.h"
#include "library/media/sound_player.h"

namespace selka::tessel::ui {

// Keeps what a sound wants to play with and passes changes on to the voice it holds at that
// moment. The voice is looked up through track_() because the player can give the port to another
// sound; without one, loop count and pitch wait in the fields for the next Play. The constructor
// enters each sound in the shared list and Dispose takes it out.
Ptr<java::util::Vector<SoundBase>> SoundBase::soundList_() {
  static Ref<java::util::Vector<SoundBase>>* list =
      new Ref<java::util::Vector<SoundBase>>(New<java::util::Vector<SoundBase>>());
  return *list;
}

SoundBase::SoundBase(Clip data, int32_t type, int32_t loop)
    : data_(std::move(data)), type_(type), loop_(loop) {
  soundList_()->AddElement(this);
}

String SoundBase::ToString() const { return String(u"[") + name_ + u"] " + Object::ToString(); }

std::shared_ptr<host::audio::Voice> SoundBase::track_() {
  return SoundPlayer::GetInstance()->GetAudioSource(this);
}

int32_t SoundBase::state_() {
  if (!data_) return NO_DATA;
  if (!track_()) return PAUSED;
  return IApplication::RunOnUiThread(
      [&] {
        // Looked up again, as the port may have changed hands before this runs. A finished voice
        // counts as PAUSED, which is how UpdateJingle sees a jingle end.
        std::shared_ptr<host::audio::Voice> voice = track_();
        return voice && voice->IsPlaying() ? PLAYING : PAUSED;
      },
      true);
}

void SoundBase::Dispose() {
  if (data_) {
    // Dropping the last reference destroys the clip, so that happens on the UI thread.
    IApplication::RunOnUiThread([&] { data_.reset(); }, true);
  }
  data_.reset();
  type_ = 0;
  soundList_()->RemoveElement(this);
}

void SoundBase::SetLoop(int32_t loop) {
  loop_ = loop;
  if (std::shared_ptr<host::audio::Voice> voice = track_()) voice->SetLoop(loop == -1);
}

void SoundBase::SetPitch(float pitch) {
  pitch_ = pitch;
  IApplication::RunOnUiThread(
      [&] {
        if (std::shared_ptr<host::audio::Voice> voice = track_()) voice->SetPitch(pitch);
      },
      true);
}

void SoundBase::SetBaseVolume(int32_t volume) {
  baseVolume_ = volume;
  Ptr<SoundPlayer> player = SoundPlayer::GetInstance();
  SetVolume(player->GetVolume(type_), player->IsMute(type_));
}

float SoundBase::GetTime() {
  std::shared_ptr<host::audio::Voice> voice = track_();
  return voice ? static_cast<float>(voice->Time()) : std::nanf("");
}

void SoundBase::SetTime(float time) {
  std::shared_ptr<host::audio::Voice> voice = track_();
  // Without a voice, or while a jingle plays, the place is kept for a later Play or for
  // RestoreAfterJingle.
  if (!voice || SoundPlayer::GetInstance()->GetJingleState() == SoundPlayer::JingleState::Play) {
    playTimeReserve_ = time;
    return;
  }
  voice->SetTime(time);
}

}  // namespace selka::tessel::ui
