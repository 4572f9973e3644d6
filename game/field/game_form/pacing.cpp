// Tick pacing, the game clock and the field music. Each frame runs one or more logic ticks; when
// the device draws fewer than about 20 frames a second, the tick list gives the frames extra
// ticks so that the game keeps its pace. The measurement works in whole-second windows averaged
// over five.

#include <regex>
#include <utility>
#include <vector>

#include "game/ext/lib.h"
#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/state/jingle.h"
#include "library/core/java/lang/j_system.h"
#include "library/io/property.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"
#include "library/platform/notify_manager.h"
#include "library/platform/selka_plugin.h"

namespace marrowtide::form {

using ext::util::Lib;
using java::lang::JSystem;
using main::AppData;
using selka::tessel::native::NotifyManager;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::ui::SoundBase;
using selka::tessel::ui::SoundPlayer;

namespace {

// A month of the game's clock, drawn as one day.
constexpr int32_t MONTH_UNITS = 86'400;

// A notification value that carries a medal gift: "medal_" and digits, nothing more.
bool IsMedalGift(const String& value) {
  static const std::regex pattern("^medal_[0-9]+$");
  return !value.IsNull() && std::regex_match(value.ToUtf8(), pattern);
}

bool IsPlaying(Ptr<SoundBase> sound) { return sound && sound->GetState() == SoundBase::PLAYING; }

// The tick list for an average of `average` frames a second.
Array<int32_t> TickListFor(int32_t average) {
  if (average <= 5) return Array<int32_t>::Of({4});
  if (average <= 8) return Array<int32_t>::Of({3});
  if (average <= 12) return Array<int32_t>::Of({2});
  if (average >= 18) return Array<int32_t>::Of({1});
  // 13 to 17 frames: as many entries as frames, enough of them 2 to make up about 20 ticks,
  // spread by a shuffle.
  Array<int32_t> list(average);
  const int32_t doubles = (20 - average) / 2;
  for (int32_t i = 0; i < average; i++) list[i] = i < doubles ? 2 : 1;
  for (int32_t i = 0; i < average; i++) {
    const int32_t j = Lib::Random(average);
    std::swap(list[i], list[j]);
  }
  return list;
}

}  // namespace

bool GameForm::CheckFpsBoost() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (nextTime_ >= now) {
    fpsCount_++;
    return frameSkip_;
  }
  nextTime_ = now + 1000;
  skipFps_ = fpsCount_;
  fpsAve_[fpsAveFocus_] = fpsCount_;
  fpsAveFocus_ = (fpsAveFocus_ + 1) % FPS_AVERAGE_FRAMES;
  fpsCount_ = 1;

  // The sum starts at 1, so an average just under a whole number rounds up.
  int32_t sum = 1;
  int32_t windows = 0;
  for (int32_t i = 0; i < fpsAve_.Length(); i++) {
    if (fpsAve_[i] >= 1) {
      sum += fpsAve_[i];
      windows++;
    }
  }
  if (windows == 0) {
    frameSkip_ = false;
    return frameSkip_;
  }
  aveFps_ = sum / windows;
  frameSkip_ = aveFps_ < 15;
  frameSkipList_ = TickListFor(aveFps_);
  if (aveFps_ >= 13) frameSkipCount_ = 0;
  return frameSkip_;
}

int32_t GameForm::GetFpsSkipNum() {
  frameSkipCount_ = (frameSkipCount_ + 1) % frameSkipList_.Length();
  const int32_t ticks = frameSkipList_[frameSkipCount_];
  return ticks > 1 && SelkaPlugin::IsWeakDrawDevice() ? 2 : ticks;
}

bool GameForm::ProgressTime(int32_t add, int32_t /*frameCount*/) {
  Array<int32_t> ints = AppData::GetInstance()->save_->ints;
  ints[AppData::SAVEI_SEC] += add;
  while (ints[AppData::SAVEI_SEC] >= MONTH_UNITS) {
    ints[AppData::SAVEI_MONTH]++;
    ints[AppData::SAVEI_SEC] -= MONTH_UNITS;
    if (ints[AppData::SAVEI_MONTH] % 13 == 0) {
      ints[AppData::SAVEI_YEAR]++;
      ints[AppData::SAVEI_MONTH] = 1;
    }
  }
  return false;
}

void GameForm::UpdateNotifyValue() {
  Ptr<NotifyManager> notify = NotifyManager::GetInstance();
  if (!notify) return;
  Ptr<AppData> app = AppData::GetInstance();
  bool added = false;
  std::vector<int32_t> taken;
  for (int32_t i = notify->GetValuesNum() - 1; i >= 0; i--) {
    const String value = notify->GetValue(i);
    taken.push_back(i);
    if (!IsMedalGift(value)) continue;
    if (!FieldLinks::Need(FieldLinks::Get().addGiftTask, "addGiftTask")(value)) continue;
    Array<String> texts = app->save_->strs;
    const String before = texts[AppData::SAVES_NOTIFY_BONUS];
    texts[AppData::SAVES_NOTIFY_BONUS] =
        before.IsNull() || before.IsEmpty() ? value : before + u"," + value;
    added = true;
  }
  notify->RemoveValues(taken);
  if (added) {
    app->SaveGame(false, true);
    FieldLinks::Need(FieldLinks::Get().runGiftTasks, "runGiftTasks")();
  }
}

void GameForm::PlayBGM(bool forceBattle) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  if (!player) return;
  const bool battle = (player->searchCourse_ && player->searchCourse_->battle_) ||
                      (player->surveyCourse_ && player->surveyCourse_->battle_) ||
                      player->crewState_ == game::Player::CREW_STATE_BATTLE || forceBattle;
  if (!battle) {
    bgmBattleModeStep_ = 0;
    if (!firstIntro_) {
      app->PlayBgm(AppData::RESSND_BGM_MAIN_INTRO);
      firstIntro_ = true;
    }
    // The field's own track waits until the intro has played through once.
    if (!bgmIntro_) {
      if (IsPlaying(app->GetSound(AppData::RESSND_BGM_MAIN_INTRO))) return;
      bgmIntro_ = true;
    }
    Ptr<game::WorldVehicle> vehicle =
        player->currentShip_ ? player->currentShip_->parent_.Get() : nullptr;
    int32_t track = AppData::RESSND_BGM_MAIN;
    if (vehicle && vehicle->IsAutoSail()) track = AppData::RESSND_BGM_UKIUKI;
    if (player->surveyCourse_ ||
        (vehicle && (vehicle->IsPirateBattle() ||
                     vehicle->GetFirstScriptID() == game::WorldVehicle::SCR_PIRATE_BATTLE_START))) {
      track = AppData::RESSND_BGM_BATTLE_NORMAL;
    }
    if (!IsPlaying(app->GetSound(track))) app->PlayBgm(track);
    return;
  }
  switch (bgmBattleModeStep_) {
    case 0: {
      Ptr<SoundPlayer> sound = SoundPlayer::GetInstance();
      const int32_t music = app->sysSave_->ints[AppData::SYSSAVEI_BGM_LEVEL];
      const int32_t effects = app->sysSave_->ints[AppData::SYSSAVEI_SE_LEVEL];
      sound->SetVolume(SoundPlayer::TYPE_BGM, music * main::Jingle::VOLUME_PER_LEVEL);
      sound->SetMute(SoundPlayer::TYPE_BGM, music == 0);
      sound->SetVolume(SoundPlayer::TYPE_SE, effects * main::Jingle::VOLUME_PER_LEVEL);
      sound->SetMute(SoundPlayer::TYPE_SE, effects == 0);
      sound->ReflectVolumeAndMute();
      app->PlayBgm(sound_[BGM_INTORO]);
      bgmBattleModeStep_ = 1;
      break;
    }
    case 1:
      if (!IsPlaying(app->GetSound(sound_[BGM_INTORO]))) bgmBattleModeStep_ = 2;
      break;
    default:
      if (!IsPlaying(app->GetSound(sound_[BGM_MAIN]))) app->PlayBgm(sound_[BGM_MAIN]);
      break;
  }
}

}  // namespace marrowtide::form
