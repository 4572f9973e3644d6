// Field battles on the game's content: a course walk's battle fought to its end twice from one
// seed, step for step the same, leaving no object behind; its record read back to the same bytes
// in the middle of the fight; and a battle drawn in its band, its leader's name box in English
// scrolling in from past the right edge with the enemies and standing whole once they stand, and
// in the larger view, and fought in the quest-battle screen, for the screenshots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/course_data.h"
#include "game/data/enemy_group.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/battle/search_battle.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/form/form_base.h"
#include "library/app/i_application.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/j_random.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/kept_play.h"
#include "tests/support/record_bytes.h"
#include "tests/support/scenario.h"
#include "tests/support/temp_folder.h"

using marrowtide::ext::util::Lib;
using marrowtide::game::FieldBase;
using marrowtide::game::SearchBattle;
using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;

namespace {

constexpr int32_t STEPS_MAX = 20000;
constexpr int32_t GROUP = 1;
constexpr int32_t LEVEL = 6;

// The battle's enemy group says nothing: its talk screens are the quest screens' business.
class Silent {
 public:
  Silent() : group_(AppData::GetInstance()->enemyGroupList_[GROUP]) {
    start_ = group_->battleStartTalk_;
    end_ = group_->battleEndTalk_;
    group_->battleStartTalk_ = -1;
    group_->battleEndTalk_ = -1;
  }
  ~Silent() {
    group_->battleStartTalk_ = start_;
    group_->battleEndTalk_ = end_;
  }

 private:
  Ref<marrowtide::data::EnemyGroup> group_;
  int32_t start_, end_;
};

Ref<ResourceManager> Scenery() {
  Ref<ResourceManager> res = New<ResourceManager>(u"img00.inf", u"seb.inf");
  res->Load(AppData::RS_RESOURCE, marrowtide::main::ResourceIds::RSRES_SEARCH_BACK, 3);
  return res;
}

// A course walk's battle of the crew of opponent `own` against the battle's enemy group.
Ref<SearchBattle> Battle(int32_t own, int64_t seed, Ptr<ResourceManager> scenery) {
  Lib::random().SetSeed(seed);
  AppData::random().SetSeed(seed);
  field_content::PlayWith(field_content::Opponent(own));
  return New<SearchBattle>(scenery, GROUP, LEVEL, false);
}

struct Fought {
  int32_t end = FieldBase::BATTLE_END_STATE_NONE;
  std::vector<uint64_t> hashes;
};

Fought Fight(int32_t own, int64_t seed) {
  Silent silent;
  Ref<SearchBattle> battle = Battle(own, seed, nullptr);
  Fought fought;
  for (int32_t step = 0; step < STEPS_MAX; ++step) {
    const bool going = battle->Update(nullptr);
    fought.hashes.push_back(field_content::Hash(battle));
    if (!going) break;
  }
  fought.end = battle->battleEndState_;
  battle->Dispose();
  return fought;
}

using test_support::Same;
using test_support::Written;

// A battle saved in the middle of its fight reads back into an empty field and writes the same
// bytes; a save from before the cheer gauge and cannon stock were kept leaves them at their
// defaults.
std::string RecordReadsBack() {
  Silent silent;
  Ref<SearchBattle> battle = Battle(4, 9, nullptr);
  for (int32_t step = 0; step < 300 && battle->Update(nullptr); ++step) {
  }
  battle->commandPoint_ = 3;
  battle->cannonStock_ = 2;
  const Array<int8_t> saved =
      Written([&](Ptr<java::io::DataOutputStream> os) { battle->Save(os); });
  auto load = [](const Array<int8_t>& bytes) {
    Ref<SearchBattle> loaded = New<SearchBattle>(nullptr);
    loaded->Load(New<java::io::DataInputStream>(New<java::io::ByteArrayInputStream>(bytes)));
    loaded->LoadFinal();
    return loaded;
  };
  // The game save that holds the record is of the current layout, as every save writes it.
  Array<int32_t> ints = AppData::GetInstance()->save_->ints;
  ints[marrowtide::main::SaveIds::SAVEI_ADD_SAVE_DATA] = 0;
  Ref<SearchBattle> loaded = load(saved);
  const Array<int8_t> again =
      Written([&](Ptr<java::io::DataOutputStream> os) { loaded->Save(os); });
  if (!Same(saved, again)) return "the record reads back to other bytes";
  if (loaded->force_[0]->Size() == 0 || loaded->force_[0]->ElementAt(0)->crew_ == nullptr) {
    return "the player's fighters lost their crew";
  }
  ints[marrowtide::main::SaveIds::SAVEI_ADD_SAVE_DATA] = 1;
  Array<int8_t> older(saved.Length() - 5 * 4);
  for (int32_t i = 0; i < older.Length(); ++i) older[i] = saved[i];
  Ref<SearchBattle> old = load(older);
  ints[marrowtide::main::SaveIds::SAVEI_ADD_SAVE_DATA] = 0;
  if (old->commandPoint_ != 0 || old->cannonStock_ != 0) return "an older save kept the gauge";
  return "same";
}

// A battle fought to its end and disposed leaves nothing behind it but the entries of the
// play-through's battle log.
std::string LeavesNothing() {
  Silent silent;
  Ptr<marrowtide::game::Player> player = field_content::PlayWith(field_content::Opponent(4));
  Collect();
  const int64_t before = LiveObjects();
  const int32_t logs = player->logBattleInfo_->Size();
  {
    Lib::random().SetSeed(3);
    Ref<SearchBattle> battle = New<SearchBattle>(nullptr, GROUP, LEVEL, false);
    for (int32_t step = 0; step < STEPS_MAX && battle->Update(nullptr); ++step) {
    }
    battle->Dispose();
  }
  Collect();
  const int64_t left = LiveObjects() - before - (player->logBattleInfo_->Size() - logs);
  return left == 0 ? "nothing" : std::to_string(left) + " objects left";
}

// The screen of this test: a battle stepped once a frame, drawn in its band at the bottom and
// in the quest-battle screen's view above it.
class BattleView : public selka::tessel::form::FormBase {
 public:
  BattleView() : FormBase(9002) {}
  void Draw(Ptr<Graphics> g) override {
    if (battle_ == nullptr) return;
    g->SetColor(40, 60, 90);
    g->FillRect(0, 0, 240, 280);
    battle_->Update(nullptr);
    battle_->DrawCheerBattle(g, 0, 40);
    battle_->Draw(g, 0, 240);
  }
  Ref<SearchBattle> battle_;
};

}  // namespace

class SearchBattleContentTest : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(SearchBattleContentTest, AFieldBattleFightsTheSameWayTwiceAndDrawsItsBand) {
  test_support::WholeGameDriver game("field-battle-");
  scenario::Driver& driver = game.driver;
  const std::filesystem::path& out = game.out;
  Fought first, second;
  driver.AddValue("twice", [&] {
    test_support::KeptPlay kept;
    first = Fight(4, 11);
    second = Fight(4, 11);
    return std::string(first.hashes == second.hashes ? "same" : "different");
  });
  driver.AddValue("record", field_content::Lent(RecordReadsBack));
  driver.AddValue("left", field_content::Lent(LeavesNothing));
  Ref<BattleView> view;
  Ref<marrowtide::game::Player> player;
  std::unique_ptr<Silent> silent;
  driver.AddValue("show", [&] {
    silent = std::make_unique<Silent>();
    view = New<BattleView>();
    view->battle_ = Battle(4, 5, Scenery());
    player = AppData::GetInstance()->player_;
    marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(view, false);
    return std::string("shown");
  });
  driver.AddValue("quest-screen", [&] {
    if (view != nullptr && view->battle_ != nullptr) view->battle_->Dispose();
    Ref<SearchBattle> battle = Battle(4, 6, Scenery());
    AppData::GetInstance()->Push(
        marrowtide::form::CreateQuestBattle(battle, AppData::GetInstance()->courseDataList_[0]));
    return std::string("shown");
  });
  const scenario::Result result = driver.Run(
      "screen TitleForm 400\nexpect twice same\nexpect record same\nexpect left nothing\n"
      "expect show shown\nframes 2\nexpect japanese none\nframes 10\n"
      "expect cut Coral golem Team\nframes 28\nexpect cut none\nframes 20\n"
      "screenshot walk_in.png\nframes 140\nscreenshot fight.png\nframes 1\n"
      "expect quest-screen shown\nframes 150\nscreenshot quest_battle.png\nframes 1\n");
  host::assets::SetRoot({});
  if (view != nullptr && view->battle_ != nullptr) view->battle_->Dispose();
  view = nullptr;
  silent = nullptr;
  player = nullptr;
  ASSERT_TRUE(result.passed) << result.Report();
  EXPECT_NE(first.end, FieldBase::BATTLE_END_STATE_NONE);
  EXPECT_GT(first.hashes.size(), 100u);
  for (const char* shot : {"walk_in.png", "fight.png"}) {
    EXPECT_TRUE(std::filesystem::exists(out / shot)) << shot;
  }
  if (std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) std::filesystem::remove_all(out);
}
