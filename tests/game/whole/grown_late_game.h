#pragma once
// The late game as the whole-game tests grow it: the save kept at the campaign's end, continued by
// touch, and grown on the field as the late game's benchmark grows it, from fixed seeds, so that
// two runs tick the same game.

#include <cstdint>
#include <string>

#include "bench/game/support/late_game.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "library/io/property.h"

namespace whole_test {

// "Start", then "Continue" on the manual save of the first slot.
inline const char* const CONTINUE_BY_TOUCH =
    "screen TitleForm 2000\n"
    "wait 5000\n"
    "tap-on touch DLGSEL SELMENU:0\n"
    "frames 10\n"
    "tap-on touch DLGSEL SAVE_SLOT:1\n"
    "until player some\n";

// One reading of a scenario value that grows the late game with `figures` crew members: it closes
// what opens over the continued field ("closing"), waits while the field is not on top or fades
// ("waiting"), then seeds both of the game's generators with `seed`, grows the game at the game's
// first speed and says "grown", or what the growing could not do.
inline std::string GrowTheLateGameOnTheField(int figures, int64_t seed) {
  using marrowtide::form::FormManager;
  using marrowtide::form::GameForm;
  using marrowtide::form::SubForm;
  using marrowtide::main::AppData;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<FormManager> forms = FormManager::GetInstance();
  Ptr<GameForm> field = app->frmGame_;
  if (field == nullptr || app->player_ == nullptr) return "waiting";
  Ptr<selka::tessel::form::FormBase> top = forms->GetTopForm();
  if (forms->GetDownForm() == field && Is<SubForm>(top)) {
    Cast<SubForm>(top)->Pop();
    return "closing";
  }
  if (top != field || field->fadeType_ != GameForm::FADE_NONE) return "waiting";
  marrowtide::ext::util::Lib::random().SetSeed(seed);
  AppData::Randomize(seed);
  const std::string problem = bench_game::GrowLateGame(figures);
  if (!problem.empty()) return problem;
  app->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
  return "grown";
}

}  // namespace whole_test
