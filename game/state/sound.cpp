// The music and the frame's sound effects. During a frame the game only asks for effects; at the
// end of the frame pass the form manager plays the two asked for last (one on a weak device) and
// drops the rest, and no effect starts again within a short gap, so that a burst of requests
// never stacks one sound on itself.

#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/io/resource_manager.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"
#include "library/platform/selka_plugin.h"

namespace marrowtide::main {

using selka::tessel::native::SelkaPlugin;
using selka::tessel::ui::SoundBase;
using selka::tessel::ui::SoundPlayer;

namespace {

// The least time between two starts of one effect, in milliseconds.
constexpr int64_t SE_GAP = 150;
constexpr int64_t SE_GAP_WEAK = 300;
// Effects started in one frame.
constexpr int32_t SE_PER_FRAME = 2;
constexpr int32_t SE_PER_FRAME_WEAK = 1;

bool IsPlaying(Ptr<SoundBase> sound) {
  return sound != nullptr && sound->GetState() == SoundBase::PLAYING;
}

}  // namespace

Ptr<SoundBase> AppData::GetSound(int32_t id) {
  if (resSound_ == nullptr || resSound_->sound.IsNull()) return nullptr;
  if (id < 0 || id >= resSound_->sound.Length()) return nullptr;
  return resSound_->sound[id];
}

void AppData::StopAllBgm() {
  for (const int32_t bgm : BGM) {
    Ptr<SoundBase> sound = GetSound(bgm);
    if (IsPlaying(sound)) SoundPlayer::GetInstance()->Stop(sound);
  }
}

void AppData::PlayBgm(int32_t bgm) {
  oldBgmId_ = bgm;
  if (bgm == -1) {
    StopAllBgm();
    return;
  }
  Ptr<SoundBase> sound = GetSound(bgm);
  if (IsPlaying(sound)) return;
  StopAllBgm();
  if (sound != nullptr) SoundPlayer::GetInstance()->Play(sound);
}

// Only an endless music is taken up again: an intro or an effect that ended stays ended.
void AppData::ResumeBgm() {
  Ptr<SoundBase> sound = GetSound(oldBgmId_);
  if (sound != nullptr && sound->GetLoop() != SoundPlayer::LOOP_INFINITY) return;
  PlayBgm(oldBgmId_);
}

void AppData::PlaySe(int32_t se) {
  ++playSeCount_;
  playSeTable_[se] = playSeCount_;
}

void AppData::PlaySeFinal() {
  if (playSeFinal_table.IsNull()) playSeFinal_table = Array<int32_t>(playSeTable_.Length());
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  const bool weak = SelkaPlugin::IsWeakDrawDevice();
  const int64_t gap = weak ? SE_GAP_WEAK : SE_GAP;

  int32_t count = 0;
  for (int32_t id = 0; id < playSeTable_.Length(); ++id) {
    if (playSeTable_[id] == 0) continue;
    if (now - playSeTime_[id] > gap) {
      playSeFinal_table[count++] = id;
    } else {
      playSeTable_[id] = 0;
    }
  }
  if (count == 0) return;

  // Oldest request first, so that the newest come last.
  for (int32_t i = 0; i < count - 1; ++i) {
    for (int32_t j = count - 1; j > i; --j) {
      if (playSeTable_[playSeFinal_table[j - 1]] > playSeTable_[playSeFinal_table[j]]) {
        std::swap(playSeFinal_table[j - 1], playSeFinal_table[j]);
      }
    }
  }

  const int32_t played = weak ? SE_PER_FRAME_WEAK : SE_PER_FRAME;
  for (int32_t i = std::max(0, count - played); i < count; ++i) {
    const int32_t id = playSeFinal_table[i];
    playSeTime_[id] = now;
    Ptr<SoundBase> sound = GetSound(id);
    if (sound != nullptr) SoundPlayer::GetInstance()->Play(sound);
  }

  playSeCount_ = 0;
  for (int32_t id = 0; id < playSeTable_.Length(); ++id) playSeTable_[id] = 0;
}

}  // namespace marrowtide::main
