#pragma once

// The stage of the crew screens' tests: the voyage stage's booted game and play-through, with a
// small crew aboard, made as soon as the title shows.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/shot_check.h"

namespace crew_test {

using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::game::Monster;
using marrowtide::main::AppData;

// A person of job `job` at level `lv` aboard, in battle team `force` (−1 for none).
inline Ref<Human> AddPerson(const std::string& name, int32_t lv, int32_t job, int32_t force) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<Character> c = New<Character>();
  c->name_ = String::FromUtf8(name);
  c->lv_ = lv;
  c->jobID_ = job;
  c->birthJobID_ = job;
  c->equip_ = Array<int32_t>::Of({-1, -1, -1, -1, -1});
  c->param_ = Array<int32_t>(AppData::PARAM_END);
  Ref<Human> h = New<Human>(c);
  c->human_ = h;
  c->battleHP_ = c->GetParam(AppData::PARAM_HP);
  c->battleSP_ = c->GetParam(AppData::PARAM_SP);
  h->forceID_ = force;
  h->new_ = 1;
  app->humans_[0]->AddElement(h);
  return h;
}

// A monster of the enemy model `model` at level `lv` aboard.
inline Ref<Human> AddMonster(int32_t model, int32_t lv) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<Monster> m = New<Monster>(app->enemyModelList_[model], lv);
  Ref<Human> h = New<Human>(m);
  m->human_ = h;
  m->battleHP_ = m->GetParam(AppData::PARAM_HP);
  m->battleSP_ = m->GetParam(AppData::PARAM_SP);
  h->new_ = 1;
  app->humans_[0]->AddElement(h);
  return h;
}

// The one-shot tutorials of the crew screens count as seen, so that keys reach the screens.
inline void SkipTutorials() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->eventList_.Length(); ++i) {
    if (app->eventList_[i] != nullptr && app->eventList_[i]->OneLimit() == 0) {
      app->eventList_[i]->SetExeNum(1);
    }
  }
}

// The crew of the scenarios, in place of the one the stage starts with: two in the first team,
// three free.
inline void MakeCrew() {
  Ptr<AppData> app = AppData::GetInstance();
  app->humans_[0]->RemoveAllElements();
  Ptr<java::util::Vector<java::util::Vector<Human>>> forces = app->player_->force_;
  for (int32_t i = 0; forces != nullptr && i < forces->Size(); ++i) {
    forces->ElementAt(i)->RemoveAllElements();
  }
  AddPerson("Anne", 5, 0, 0);
  AddPerson("Mary", 12, 1, 1);
  AddPerson("Jack", 9, 2, -1);
  AddPerson("Bart", 9, 0, -1);
  AddPerson("Ned", 3, 1, -1);
  SkipTutorials();
}

// The bar of the home port, where the port opens it.
inline Ptr<marrowtide::data::WharfArea> BarArea() {
  const auto& areas = AppData::GetInstance()->wharfAreaList_;
  for (int32_t i = 0; i < areas.Length(); ++i) {
    Ptr<marrowtide::data::WharfBlock> block = areas[i]->GetBlock();
    if (block != nullptr && block->type_ == marrowtide::data::WharfBlock::TYPE_SHOP &&
        block->shopType_ == marrowtide::data::WharfBlock::SHOP_TYPE_BAR) {
      return areas[i];
    }
  }
  return nullptr;
}

// Saves the game in progress into the current slot's manual record and loads it back, so that a
// scenario can read what a load brings back.
inline std::string SaveAndLoad() {
  Ptr<AppData> app = AppData::GetInstance();
  app->SaveGame(false, true);
  app->LoadGame(AppData::currentSaveSlot_, Array<int8_t>(), false);
  return "reloaded";
}

// A screenshot of a run, read back: its pixels from the top left, four bytes each.
struct Shot {
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;

  bool Read(const std::filesystem::path& file) {
    return test_support::ReadShot(file, rgba, width, height);
  }
  // Whether the shot has the size at which the tests measure their places.
  bool Small() const { return width == 240 && height == 280; }
  // How many pixels of the rectangle (x, y, w, h) `match(r, g, b)`.
  template <typename Match>
  int Count(int x, int y, int w, int h, Match match) const {
    int n = 0;
    for (int py = y; py < y + h; ++py) {
      for (int px = x; px < x + w; ++px) {
        const uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
        if (match(p[0], p[1], p[2])) ++n;
      }
    }
    return n;
  }
};

// Plays a scenario with its screenshots kept, so that a test can read them; they are removed
// afterwards by `Done` unless they were asked for (MT_KEEP_SCREENSHOTS) or the test failed.
class KeptShots {
 public:
  explicit KeptShots(voyage_test::Stage& stage) : stage_(stage) {
    keep_ = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
    setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  }
  scenario::Result Play(const std::string& file,
                        voyage_test::Start start = voyage_test::Start::Title) {
    scenario::Result result = stage_.Play(file, start);
    if (!keep_) unsetenv("MT_KEEP_SCREENSHOTS");
    return result;
  }
  std::filesystem::path Folder() const { return stage_.Output(); }
  Shot Read(const char* name) const {
    Shot shot;
    shot.Read(stage_.Output() / name);
    return shot;
  }
  void Done(bool failed) const {
    if (!failed && !keep_) std::filesystem::remove_all(stage_.Output());
  }
  // Whether `shot` was taken in the smallest window, 240 x 280, where the pixel checks' places
  // are measured; if not, the shots are let go and the test skips.
  bool Measured(const Shot& shot) const {
    if (shot.Small()) return true;
    Done(false);
    return false;
  }
  // Where a failed check's shots are, for its message.
  std::string Where() const { return "; shots in " + Folder().string(); }

 private:
  voyage_test::Stage& stage_;
  bool keep_ = false;
};

}  // namespace crew_test
