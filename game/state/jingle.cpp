// The jingle that holds the music down, and the game object's request to play one.

#include "game/state/jingle.h"

#include "game/state/app_data.h"
#include "library/io/property.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"

namespace marrowtide::main {

using selka::tessel::ui::SoundBase;
using selka::tessel::ui::SoundPlayer;

int32_t Jingle::wait_ = 0;

Ref<SoundBase>& Jingle::Sound() {
  static Ref<SoundBase> sound;
  return sound;
}

void Jingle::Set(Ptr<SoundBase> sound, int32_t wait) {
  Sound() = sound;
  wait_ = wait;
  int32_t volume = 0;
  if (!sound)
    volume = AppData::GetInstance()->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL] * VOLUME_PER_LEVEL;
  Ptr<SoundPlayer> player = SoundPlayer::GetInstance();
  player->SetVolume(BGM_CHANNEL, volume);
  player->ReflectVolumeAndMute();
}

Ptr<SoundBase> Jingle::Get() { return Sound(); }

// The music comes back a little after the jingle has ended, not the moment it stops.
void Jingle::Advance() {
  if (!Sound()) return;
  const int32_t state = Sound()->GetState();
  if (state != SoundBase::PAUSED && state != SoundBase::NO_DATA) return;
  if (wait_-- <= 0) Set(nullptr, WAIT);
}

void AppData::PlayJingle(int32_t jingle) {
  Jingle::Set(GetSound(jingle), Jingle::WAIT);
  PlaySe(jingle);
}

}  // namespace marrowtide::main
