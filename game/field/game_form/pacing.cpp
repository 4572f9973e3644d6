// Tick pacing and the game clock. Each frame runs one or more logic ticks; when the device draws
// fewer than about 20 frames a second, the tick list gives the frames extra ticks so that the
// game keeps its pace. The measurement works in whole-second windows averaged over five.

#include <utility>

#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/io/property.h"
#include "library/platform/selka_plugin.h"

namespace marrowtide::form {

using ext::util::Lib;
using java::lang::JSystem;
using main::AppData;
using selka::tessel::native::SelkaPlugin;

namespace {

// A month of the game's clock, drawn as one day.
constexpr int32_t MONTH_UNITS = 86'400;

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

}  // namespace marrowtide::form
