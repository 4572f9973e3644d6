// The king's hall, the treasures and the prize conditions, played from the field of a new
// play-through: the values below open them where the game does (the hall at the home port's
// palace, the treasures and the conditions from the main sub-menu, a treasure's finished
// improvement from the field's tick) and set up what the king has to reward.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "game/data/item_data.h"
#include "game/data/prize.h"
#include "game/data/treasure.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/treasure_list.h"
#include "library/core/java/util/j_random.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"

namespace {

using marrowtide::data::Prize;
using marrowtide::data::Treasure;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using test_support::PushOnTop;

std::string Num(int64_t v) { return std::to_string(v); }

Ptr<Treasure> TreasureNamed(const char16_t* name) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->treasureList_.Length(); ++i) {
    if (app->treasureList_[i]->name_ == String::FromUtf16(name)) return app->treasureList_[i];
  }
  return nullptr;
}

Ptr<marrowtide::data::ItemData> ItemNamed(const char16_t* name) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
    if (app->itemList_[i]->name_ == String::FromUtf16(name)) return app->itemList_[i];
  }
  return nullptr;
}

Ptr<SubForm> Top() {
  Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
  return Is<SubForm>(top) ? Cast<SubForm>(top) : nullptr;
}

// The objects alive at the mark, for the check that repeating a screen leaks nothing.
int64_t& Marked() {
  static int64_t marked = 0;
  return marked;
}

void AddHallValues(scenario::Driver& driver) {
  driver.AddValue("mark", [] {
    Collect();
    Marked() = LiveObjects();
    return std::string("marked");
  });
  driver.AddValue("since-mark", [] {
    Collect();
    return Num(LiveObjects() - Marked());
  });
  // The king's words are drawn at random: the same seed, the same words, the same pages.
  driver.AddValue("seed", [] {
    marrowtide::ext::util::Lib::random().SetSeed(int64_t{7});
    return std::string("7");
  });
  // Gold enough for the first three money prizes: a tonic, 1,000 gold and the shipwright's plans.
  driver.AddValue("gold-12000", [] {
    AppData::GetInstance()->player_->AddMoney(Player::MONEY_TYPE_OTHER, 11500);
    return std::string("given");
  });
  // World power enough for the Foghorn Straits, so that the world map offers three lands; the
  // power prizes on the way were handed out on earlier visits.
  driver.AddValue("gold-987654321", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    player->AddMoney(Player::MONEY_TYPE_OTHER, 987654321 - player->GetMoney());
    return std::string("given");
  });
  driver.AddValue("power-2000", [] {
    Ptr<AppData> app = AppData::GetInstance();
    app->player_->worldPow_->Set(2000);
    for (int32_t i = 0; i < app->prizeList_.Length(); ++i) {
      Ptr<Prize> prize = app->prizeList_[i];
      if (prize->script_[0] == Prize::SCR_WORLD_POW && prize->script_[1] <= 2000) {
        prize->find_ = 0;
        prize->isGet_ = 0;
      }
    }
    return std::string("given");
  });
  driver.AddValue("open-hall", [] { return PushOnTop(New<SubForm>(SubForm::TYPE_ROYAL_FAMILY)); });
  driver.AddValue("open-treasures",
                  [] { return PushOnTop(New<SubForm>(SubForm::TYPE_TREASURE_LIST)); });
  driver.AddValue("open-conditions",
                  [] { return PushOnTop(marrowtide::form::CreateShowPrizeTermList()); });
  // The royal compass and the chalice of tides found, at their first level.
  driver.AddValue("find-treasures", [] {
    for (const char16_t* name : {u"王家の羅針盤", u"潮の杯"}) {
      Ptr<Treasure> t = TreasureNamed(name);
      t->find_ = 0;
      t->isGet_ = 0;
    }
    return std::string("found");
  });
  // Every treasure of the table found, more than one page of the list holds.
  driver.AddValue("find-all-treasures", [] {
    const Array<Ref<Treasure>>& all = AppData::GetInstance()->treasureList_;
    for (int32_t i = 0; i < all.Length(); ++i) {
      all[i]->find_ = 0;
      all[i]->isGet_ = 0;
    }
    return std::string(all.Length() > 8 ? "more than a page" : "one page");
  });
  // The list's cursor on the harbour cornerstone, whose description is wider than its box.
  driver.AddValue("choose-cornerstone", [] {
    Ptr<SubForm> list = Top();
    if (list == nullptr || list->type_ != SubForm::TYPE_TREASURE_LIST) return std::string();
    for (int32_t cell = 0; cell < marrowtide::form::TreasureCells(list); ++cell) {
      Ptr<Treasure> t = marrowtide::form::TreasureAt(list, cell);
      if (t != nullptr && t == TreasureNamed(u"港の礎石")) {
        list->select_ = cell;
        return std::string("chosen");
      }
    }
    return std::string("missing");
  });
  // The compass's improvement has run out, as the field's tick finds it.
  driver.AddValue("compass-done", [] {
    Ptr<Treasure> compass = TreasureNamed(u"王家の羅針盤");
    compass->lvupTime_ = 0;
    return PushOnTop(marrowtide::form::CreateTreasureLvUpDialog(compass));
  });
  driver.AddValue("compass", [] {
    Ptr<Treasure> t = TreasureNamed(u"王家の羅針盤");
    return "lv " + Num(t->lv_) + " paid " + Num(t->subCost_) + " running " +
           Num(t->lvupStart_ == 0 ? 1 : 0) + " seconds " + Num(t->lvupTime_);
  });
  driver.AddValue("plans", [] {
    Ptr<Treasure> t = TreasureNamed(u"船大工の設計図");
    return "found " + Num(t->find_ == 0 ? 1 : 0) + " extensions " +
           Num(AppData::GetInstance()->player_->shipExtensionReserveNum_->Get());
  });
  driver.AddValue("ship-speed",
                  [] { return Num(AppData::GetInstance()->player_->shipAddSpeed_->Get()); });
  driver.AddValue("tonics", [] { return Num(ItemNamed(u"気つけ薬")->GetNum()); });
  driver.AddValue("high-score", [] { return Num(AppData::GetInstance()->GetHighScore()); });
  driver.AddValue("hall", [] {
    Ptr<SubForm> hall = Top();
    if (hall == nullptr || hall->type_ != SubForm::TYPE_ROYAL_FAMILY) return std::string();
    return "step " + Num(hall->processStep_) + " focus " + Num(hall->focus_) + " land " +
           Num(hall->value3_);
  });
  driver.AddValue("treasure-list", [] {
    Ptr<SubForm> list = Top();
    if (list == nullptr || list->type_ != SubForm::TYPE_TREASURE_LIST) return std::string();
    return "step " + Num(list->processStep_) + " cell " + Num(list->select_) + " amount " +
           Num(list->value1_);
  });
}

void Expect(const std::string& file, const std::vector<test_support::ShotCheck>& shots = {}) {
  const scenario::Result result = test_support::PlayFromField(
      std::filesystem::path(MT_SCENARIO_DIR), file, "marrowtide-hall", AddHallValues, false, shots);
  EXPECT_TRUE(result.passed) << result.Report();
}

class HallScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(HallScenario, TheKingHandsOutThePrizesOfTheVisitAndOffersTheScoreTheConditionsAndTheMap) {
  // The score stands in the hall's blue title band, as the title does in the other steps. The
  // finger at the chosen condition shows its blue cuff right of the list's clip, which cut it off.
  const auto cuff = [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; };
  // White figures on the table's blue cells, whose red is none.
  const auto ink = [](int r, int, int) { return r > 100; };
  const std::vector<test_support::ShotCheck> shots = {
      {"score.png", "the title band left of the score", 15, 42, 36, 60,
       [](int r, int, int b) { return b > 200 && r < 120; }, 250, 378},
      {"prize_conditions.png", "the cuff of the chosen row's finger", 230, 70, 240, 86, cuff, 12,
       40},
      // The funds "987,654,321G" are set smaller to end inside their cell: their first digit ran
      // over the cell's left edge into the label's cell.
      {"score_rich.png", "the funds over their cell's left edge", 46, 186, 54, 201, ink, 0, 0},
      {"score_rich.png", "the funds in their cell", 100, 186, 134, 201, ink, 40, 400},
  };
  Expect("royal_family", shots);
}

TEST_F(HallScenario, ATreasureIsPaidForInPartsImprovedAndRaisedALevel) {
  // The chalice's NEW badge, in the second row, stands whole inside its own cell, below the row
  // above; the first row's badge was cut by the list's top edge.
  const auto red = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
  const std::vector<test_support::ShotCheck> shots = {
      {"list.png", "the lower NEW badge over the row above", 26, 104, 60, 117, red, 0, 0},
      {"list.png", "the lower NEW badge in its cell", 26, 117, 60, 134, red, 150, 400},
  };
  Expect("treasures", shots);
}

TEST_F(HallScenario, ALongTreasureListShowsItsSideArrows) { Expect("treasures_many"); }

// The treasure list dragged half a column: a box half out of the list is cut at the list's edge,
// its background too, and shows nothing over the window's frame beside the list.
TEST_F(HallScenario, ATreasureBoxDraggedHalfOutIsCutAtTheListsEdge) {
  // The boxes' starry violet background.
  const auto back = [](int r, int g, int b) {
    return r > 50 && r < 80 && g > 25 && g < 50 && b > 95 && b < 125;
  };
  const std::vector<test_support::ShotCheck> shots = {
      {"dragged.png", "a box's background left of the list", 0, 50, 4, 180, back, 0, 0},
      {"dragged.png", "a box's background right of the list", 236, 50, 240, 180, back, 0, 0},
      {"dragged.png", "the boxes' background inside the list", 4, 50, 236, 180, back, 2000, 30000},
  };
  Expect("treasures_drag", shots);
}

// A description longer than the detail box scrolls inside it: at rest its start shows from the
// box's left side, and at its end its last words reach the right side; at no time does any of it
// stand on the screen's edges beside the box.
TEST_F(HallScenario, ALongTreasureDescriptionScrollsInsideItsBox) {
  const auto ink = [](int r, int g, int b) { return b > 200 && g > 170 && r > 90 && r < 200; };
  const std::vector<test_support::ShotCheck> shots = {
      {"start.png", "the description left of the box", 0, 188, 3, 204, ink, 0, 0},
      {"start.png", "the description right of the box", 237, 188, 240, 204, ink, 0, 0},
      {"start.png", "the description's start", 7, 188, 60, 204, ink, 20, 400},
      {"end.png", "the description left of the box", 0, 188, 3, 204, ink, 0, 0},
      {"end.png", "the description right of the box", 237, 188, 240, 204, ink, 0, 0},
      {"end.png", "the description's end", 180, 188, 233, 204, ink, 20, 400},
  };
  Expect("treasure_long_text", shots);
}

// The marked treasure wears the surface's marker frame, gold along its left side, until the second
// tap opens it.
TEST_F(HallScenario, AFirstTapMarksATreasureAndASecondOpensIt) {
  const auto gold = [](int r, int g, int b) { return r > 190 && g > 150 && b < 170; };
  const std::vector<test_support::ShotCheck> shots = {
      {"unmarked.png", "a marker before any tap", 4, 120, 10, 180, gold, 0, 10},
      {"marked.png", "the marker's left side", 4, 120, 10, 180, gold, 90, 360},
      {"marked_later.png", "the marker's left side", 4, 120, 10, 180, gold, 90, 360},
      {"opened.png", "a marker left after the second tap", 4, 120, 10, 180, gold, 0, 10},
  };
  Expect("treasure_marker", shots);
}

// A game left with the world map just closed, and a new one started in the same process with its
// own clock: the Back key's pressed picture of the first game is not drawn over the second's
// field, mirrored and many times its size, in the button's light blue.
TEST(HallAndANextGame, TheWorldMapsBackKeyLeavesNothingOverTheNextGamesField) {
  {
    const test_support::FreshGame fresh;
    Expect("world_map_closed");
  }
  const auto buttonBlue = [](int r, int g, int b) { return b > 200 && g > 130 && r < 140; };
  const std::vector<test_support::ShotCheck> shots = {
      {"field.png", "the Back key's picture over the field", 20, 40, 220, 230, buttonBlue, 0, 200},
  };
  const test_support::FreshGame fresh;
  Expect("field_opens", shots);
}

TEST_F(HallScenario, TheKingsHallInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("royal_family_ja");
}

TEST_F(HallScenario, TheTreasuresInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  Expect("treasures");
}

// The script of the repeat test: each screen opened and closed twenty times after a first round
// that warms what they load.
std::string RepeatScript() {
  const std::string hall =
      "expect open-hall pushed\nuntil hall step 1 focus 0 land 0\nframes 3\n"
      "tap-on touch SOFT2\nframes 6\nexpect screen GameForm\n";
  const std::string list =
      "expect open-treasures pushed\nuntil treasure-list step 0 cell 0 amount 0\nframes 3\n"
      "tap-on touch SOFT2\nframes 6\nexpect screen GameForm\n";
  const std::string conditions =
      "expect open-conditions pushed\nuntil subscreen 34,0\nframes 3\n"
      "tap-on touch SOFT2\nframes 6\nexpect screen GameForm\n";
  std::string script =
      "screen GameForm 3000\nuntil subscreen 36,3\nframes 5\npress return\n"
      "until subscreen 36,4\nframes 5\npress return\nframes 30\n"
      "expect find-treasures found\n"
      // The first visit's only command ends the first talk.
      "expect open-hall pushed\nuntil hall step 1 focus 0 land 0\nframes 3\npress return\n"
      "frames 6\n";
  script += hall + list + conditions + "frames 5\nexpect mark marked\n";
  for (int round = 0; round < 20; ++round) script += hall + list + conditions;
  return script + "frames 5\nexpect since-mark 0\n";
}

TEST_F(HallScenario, OpeningAndClosingTheHallTheTreasuresAndTheConditionsLeavesNothingBehind) {
  const std::filesystem::path file =
      test_support::MakeTempFolder("marrowtide-hall-repeat-") / "repeat.txt";
  std::ofstream(file) << RepeatScript();
  const scenario::Result result =
      test_support::PlayFromField(file.parent_path(), "repeat", "marrowtide-hall", AddHallValues);
  EXPECT_TRUE(result.passed) << result.Report();
  std::filesystem::remove_all(file.parent_path());
}

}  // namespace
