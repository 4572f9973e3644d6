// The crew detail over a new game's crew: its equipment mode from the crew list's command menu,
// where a piece of the stock is put on; the view of strength, knowledge and equipment; and the
// follow mode with its command menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/in_locale.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::data::EquipData;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

// The middle of the weight gauge's first step in the piece choice, at 240 x 280; the steps
// stand 14 pixels apart.
constexpr int kGaugeX = 12;
constexpr int kGaugeY = 162;
// The top of the text of the gear view's portrait balloon, at 240 x 280.
constexpr int kBalloonTop = 86;
// The balloon's words run from here, left of the rows.
constexpr int kBalloonX = 4;
constexpr int kBalloonW = 72;
// The view of a member's strength stands 19 pixels lower than the gear view.
constexpr int kViewBalloonTop = kBalloonTop + 19;
// The balloon's red words, set small in a long language.
bool BalloonRed(int r, int g, int b) { return r > 150 && r - g > 60 && r - b > 60; }

Ptr<Human> Figure(int32_t index) { return AppData::GetInstance()->humans_[0]->ElementAt(index); }

// The crew, with two of every weapon and shield of the first weapon type in stock.
void MakeCrewWithStock() {
  crew_test::MakeCrew();
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<EquipData> e = app->equipList_[i];
    if (e->class_ > EquipData::CLASS_SHIELD || e->type_ != EquipData::TYPE_SWORD) continue;
    e->find_ = 0;
    e->SetNum(2);
  }
}

// Jack puts on the green captain's coat and the admiral's tricorn, whose English name is longer
// than its row.
void WearTheCoat() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<EquipData> e = app->equipList_[i];
    if (e->name_ != u"緑の船長服" && e->name_ != u"提督の三角帽") continue;
    e->SetNum(1);
    Cast<Character>(Figure(2)->GetCrew())->Equip(e->class_, e);
  }
}

// Jack's job carries weapons up to normal weight and nothing but light pieces otherwise, and a
// sailcloth jerkin, a normal body piece, lies in stock.
void MakeJackLightOnly() {
  crew_test::MakeCrew();
  Ptr<Character> jack = Cast<Character>(Figure(2)->GetCrew());
  jack->GetJob()->weight_ = Array<int8_t>::Of({EquipData::WEIGHT_NORMAL, EquipData::WEIGHT_LIGHT});
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<EquipData> e = app->equipList_[i];
    if (e->name_ != u"帆布の胴着" && e->name_ != u"Sailcloth jerkin") continue;
    e->find_ = 0;
    e->SetNum(1);
  }
}

// Whether the dark words inside the pale box of a sub-frame stand in its middle, within two
// pixels each way; the box is found along row `y` and column `x`.
bool CentredInBox(const crew_test::Shot& shot, int y, int x) {
  auto at = [&](int px, int py) { return &shot.rgba[(size_t(py) * shot.width + px) * 4]; };
  auto pale = [&](int px, int py) {
    const uint8_t* p = at(px, py);
    return p[0] == 246 && p[1] == 247 && p[2] == 243;
  };
  int left = shot.width, right = -1, top = shot.height, bottom = -1;
  for (int px = 0; px < shot.width; ++px) {
    if (!pale(px, y)) continue;
    left = std::min(left, px);
    right = std::max(right, px);
  }
  for (int py = 0; py < shot.height; ++py) {
    if (!pale(x, py)) continue;
    top = std::min(top, py);
    bottom = std::max(bottom, py);
  }
  int wordsLeft = shot.width, wordsRight = -1, wordsTop = shot.height, wordsBottom = -1;
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      const uint8_t* p = at(px, py);
      if (p[0] >= 90 || p[1] >= 90 || p[2] >= 90) continue;
      wordsLeft = std::min(wordsLeft, px);
      wordsRight = std::max(wordsRight, px);
      wordsTop = std::min(wordsTop, py);
      wordsBottom = std::max(wordsBottom, py);
    }
  }
  return wordsRight >= 0 && std::abs((wordsLeft + wordsRight) - (left + right)) <= 4 &&
         std::abs((wordsTop + wordsBottom) - (top + bottom)) <= 4;
}

class FriendParamDetail : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Open("crew-list", [] {
      MakeCrewWithStock();
      return form::CreateFriendList();
    });
    stage_.Open("view", [] {
      Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
      for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_PARAM, all, 2);
    });
    // Jack in the green captain's coat and the admiral's tricorn, whose name is longer than its
    // row.
    stage_.Open("view-coat", [] {
      WearTheCoat();
      Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
      for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_PARAM, all, 2);
    });
    // Jack in the coat, in the equipment mode.
    stage_.Open("equip-coat", [] {
      WearTheCoat();
      Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
      for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_EQUIP, all, 2);
    });
    // Jack, who can carry only light armour, in the equipment mode.
    stage_.Open("equip-light", [] {
      MakeJackLightOnly();
      Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
      for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_EQUIP, all, 2);
    });
    // Jack, who can carry only light armour, in the sailcloth jerkin all the same, in the view
    // of his strength.
    stage_.Open("view-heavy", [] {
      MakeJackLightOnly();
      Ptr<AppData> app = AppData::GetInstance();
      for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
        Ptr<EquipData> e = app->equipList_[i];
        if (e->name_ != u"帆布の胴着" && e->name_ != u"Sailcloth jerkin") continue;
        Cast<Character>(Figure(2)->GetCrew())->Equip(e->class_, e);
      }
      Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
      for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_PARAM, all, 2);
    });
    // Anne, of the first team, in the equipment mode, with swords in stock.
    stage_.Open("equip-anne", [this] {
      MakeCrewWithStock();
      Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
      for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
      opened_ = form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_EQUIP, all, 0);
      return opened_;
    });
    // Anne of the first team and Bart of none, each down, in the equipment mode.
    for (const auto& [name, index] :
         {std::pair{"equip-anne-down", 0}, std::pair{"equip-bart-down", 3}}) {
      stage_.Open(name, [index = index] {
        crew_test::MakeCrew();
        Cast<Character>(Figure(index)->GetCrew())->battleHP_ = 0;
        Ref<java::util::Vector<Human>> all = New<java::util::Vector<Human>>();
        for (int32_t i = 0; i < 5; ++i) all->AddElement(Figure(i));
        return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_EQUIP, all, index);
      });
    }
    // The breath of the standing figure, of 16 frames, that the piece choice shows.
    stage_.Value("figure-phase", [this] {
      return opened_ == nullptr ? std::string("-") : std::to_string(opened_->loopCounter_ % 16);
    });
    // The focused candidate of the piece choice made a light piece, which the list marks.
    stage_.Value("focused-light", [this] {
      Ptr<EquipData> e = Cast<EquipData>(opened_->ary2_->ElementAt(opened_->select_));
      e->weight_ = EquipData::WEIGHT_LIGHT;
      return std::string("light");
    });
    stage_.Value("anne-weapon", [] {
      Ptr<EquipData> weapon =
          Cast<Character>(Figure(0)->GetCrew())->GetEquip(EquipData::CLASS_WEAPON);
      return weapon == nullptr ? std::string("none") : std::string("worn");
    });
    // A monster of level 12 aboard, alone in the detail.
    stage_.Open("view-monster", [] {
      Ref<java::util::Vector<Human>> one = New<java::util::Vector<Human>>();
      one->AddElement(crew_test::AddMonster(0, 12));
      return form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_PARAM, one, 0);
    });
    stage_.Open("follow", [] { return form::CreateFriendParamPursuit(Figure(3)); });
    // Jack, of no shield skill, in the equipment mode, with one each of the first two harpoons
    // the only pieces found.
    stage_.Open("equip-harpoons", [this] {
      crew_test::MakeCrew();
      Ptr<AppData> app = AppData::GetInstance();
      for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
        Ptr<EquipData> e = app->equipList_[i];
        e->find_ = 1;
        if (e->class_ != EquipData::CLASS_WEAPON || e->type_ != EquipData::TYPE_SPEAR) continue;
        if (harpoons_.size() == 2) continue;
        harpoons_.push_back(e);
        e->find_ = 0;
        e->SetNum(1);
      }
      Ref<java::util::Vector<Human>> one = New<java::util::Vector<Human>>();
      one->AddElement(Figure(2));
      opened_ = form::CreateFriendParamDetail(form::FRIEND_PARAM_DETAIL_MODE_EQUIP, one, 0);
      return opened_;
    });
    // Ned, just hired, and Bart after him.
    stage_.Open("new-crew", [this] {
      crew_test::MakeCrew();
      Ref<java::util::Vector<Human>> two = New<java::util::Vector<Human>>();
      two->AddElement(Figure(4));
      two->AddElement(Figure(3));
      opened_ = form::CreateFriendParamNewCrew(two);
      return opened_;
    });
    stage_.Value("presentation", [this] {
      return "button " + std::to_string(opened_->selectX_) + ", member " +
             std::to_string(opened_->value1_);
    });
    stage_.Value("weapon-tab", [this] { return std::to_string(opened_->tab_); });
    // The first row that the list on top shows.
    stage_.Value("list-top", [] {
      return std::to_string(
          Cast<form::SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm())
              ->scrollValue_);
    });
    stage_.Value("top-mode", [] {
      return std::to_string(
          Cast<form::SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm())->mode_);
    });
    stage_.Value("jack-harpoon", [this] {
      Ptr<EquipData> weapon =
          Cast<Character>(Figure(2)->GetCrew())->GetEquip(EquipData::CLASS_WEAPON);
      if (weapon == nullptr) return std::string("none");
      return weapon == harpoons_[0] ? std::string("harpoon") : std::string("another");
    });
    // The stock of the harpoon worn fills up.
    stage_.Value("fill-harpoons", [this] {
      harpoons_[0]->SetNum(harpoons_[0]->GetMaxNum());
      return std::string("full");
    });
    // The message shown, by its English text.
    stage_.Value("message", [] {
      Ptr<form::SubForm> top =
          Cast<form::SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm());
      if (top == nullptr || top->type_ != form::SubForm::TYPE_DIALOG) return std::string("none");
      const std::string text = top->text_.ToUtf8();
      if (text.ends_with("is full: it cannot come off")) return std::string("stock-full");
      return text;
    });
    stage_.Value("jack-weapon", [] {
      Ptr<EquipData> weapon =
          Cast<Character>(Figure(2)->GetCrew())->GetEquip(EquipData::CLASS_WEAPON);
      return weapon == nullptr ? std::string("none") : std::string("worn");
    });
    stage_.Value("jack-body", [] {
      Ptr<EquipData> body = Cast<Character>(Figure(2)->GetCrew())->GetEquip(EquipData::CLASS_BODY);
      return body == nullptr ? std::string("none") : std::string("worn");
    });
    stage_.Value("stock-of-worn", [] {
      Ptr<EquipData> weapon =
          Cast<Character>(Figure(2)->GetCrew())->GetEquip(EquipData::CLASS_WEAPON);
      return weapon == nullptr ? std::string("-") : std::to_string(weapon->GetNum());
    });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  Ref<form::SubForm> opened_;
  std::vector<Ref<EquipData>> harpoons_;
};

// Beside the pages of a person's strength and knowledge stands a bar of two pages; a monster's
// level stands in a balloon over it.
TEST_F(FriendParamDetail, PutsOnAPieceAndShowsStrengthKnowledgeAndCommands) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("friend_param_detail");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot view = shots.Read("view.png");
  const crew_test::Shot knowledge = shots.Read("knowledge.png");
  if (!shots.Measured(view)) GTEST_SKIP() << "the places are measured at 240 x 280";
  // The bar's thumb: in the upper half on the strength page, in the lower on the knowledge page.
  auto thumb = [](int r, int g, int b) { return r > 200 && g > 150 && b < 80; };
  const int upper = view.Count(222, 40, 10, 70, thumb);
  const int lower = knowledge.Count(222, 110, 10, 70, thumb);
  EXPECT_GT(upper, 30) << "the strength page's bar" << shots.Where();
  EXPECT_GT(lower, 30) << "the knowledge page's bar" << shots.Where();
  // Jack knows nothing: the words that say so stand in the middle of the knowledge box, whose
  // pale fill is measured along a row and a column that the words do not cross.
  EXPECT_TRUE(CentredInBox(knowledge, 105, 60)) << "the words in the box" << shots.Where();
  // The row labels stand left of their values: the English "Skills", a letter longer than the
  // others, ran up against the first skill slot, which begins at x 107.
  EXPECT_EQ(view.Count(104, 139, 3, 14, [](int r, int, int) { return r < 240; }), 0)
      << "the skill label beside its first slot" << shots.Where();
  // The balloon's white over the monster, right of its middle.
  const crew_test::Shot monster = shots.Read("view_monster.png");
  EXPECT_GT(monster.Count(120, 100, 80, 30,
                          [](int r, int g, int b) { return r > 240 && g > 240 && b > 240; }),
            200)
      << "the monster's level" << shots.Where();
  // The admiral's tricorn, longer than its row in English, shrinks to show its name whole, and
  // the captain's coat fits as it is: cut at the row's end, a name's letters ran up to the row's
  // last pixels.
  const crew_test::Shot pieces = shots.Read("view_long_name.png");
  const auto ink = [](int r, int g, int b) { return r < 120 && g < 120 && b < 120; };
  EXPECT_LE(pieces.Count(216, 139, 3, 14, ink), 2)
      << "the tricorn's name at its row's end" << shots.Where();
  EXPECT_LE(pieces.Count(216, 157, 3, 14, ink), 2)
      << "the coat's name at its row's end" << shots.Where();
  // The equipment view has no information column: the level and its gauge stand under the
  // portrait, as in equipment mode.
  const crew_test::Shot gear = shots.Read("view_equipment.png");
  EXPECT_GT(gear.Count(24, 160, 44, 18,
                       [](int r, int g, int b) { return r == 42 && g == 27 && b == 61; }),
            100)
      << "the level under the portrait" << shots.Where();
  shots.Done(HasFailure());
}

// The shield row needs a shield skill; a weapon list with nothing worn opens on the first type
// of which a piece was found; a worn piece whose stock is full stays on.
TEST_F(FriendParamDetail, AWornPieceStaysOnWhileItsStockIsFull) {
  const scenario::Result result = stage_.Play("equip_rules");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendParamDetail, TheNumberKeysOpenTheFourShortcuts) {
  const scenario::Result result = stage_.Play("detail_shortcuts");
  EXPECT_TRUE(result.passed) << result.Report();
}

TEST_F(FriendParamDetail, ANewHandsPresentationChoosesBetweenItsTwoButtons) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("new_crew");
  ASSERT_TRUE(result.passed) << result.Report();
  // "Close" is chosen: "Join a team", beside it, is still written in dark letters.
  const crew_test::Shot shot = shots.Read("new_crew.png");
  if (!shots.Measured(shot)) GTEST_SKIP() << "the buttons' places are measured at 240 x 280";
  EXPECT_GT(
      shot.Count(20, 178, 80, 18, [](int r, int g, int b) { return r < 80 && g < 80 && b < 80; }),
      20)
      << "the button not chosen" << shots.Where();
  shots.Done(HasFailure());
}

TEST_F(FriendParamDetail, ShowsTheDetailInJapanese) {
  const test_support::InLocale inLocale("ja_JP.UTF-8");
  const scenario::Result result = stage_.Play("friend_param_detail_ja");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The body pieces' choice of a member whose job carries only light armour shows why the slot
// stays empty: of the weight gauge's three steps, light to heavy, only the first is lit; worn
// all the same, the piece makes the gear view's portrait say that it is too heavy.
TEST_F(FriendParamDetail, ThePieceChoiceShowsTheJobsWeightLimit) {
  // The run's screenshots are read here, and kept afterwards only when asked for.
  const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
  setenv("MT_KEEP_SCREENSHOTS", "1", 1);
  const scenario::Result result = stage_.Play("light_armour");
  if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
  const std::filesystem::path folder = stage_.Output();
  ASSERT_TRUE(result.passed) << result.Report();
  std::vector<uint8_t> rgba;
  int width = 0;
  int height = 0;
  auto read = [&](const char* name) {
    return test_support::ReadShot(folder / name, rgba, width, height);
  };
  ASSERT_TRUE(read("light_body.png"));
  if (width != 240 || height != 280) {
    if (!keep) std::filesystem::remove_all(folder);
    GTEST_SKIP() << "the gauge's place is measured at 240 x 280";
  }
  // The middle of each step at 240 x 280: lit is a warm yellow, dark a grey.
  auto lit = [&](int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return p[0] > 200 && p[1] > 150 && p[2] < 100;
  };
  auto dark = [&](int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return p[0] < 100 && p[1] < 100 && p[2] < 100;
  };
  EXPECT_TRUE(lit(kGaugeX, kGaugeY)) << "light; screenshots in " << folder.string();
  EXPECT_TRUE(dark(kGaugeX + 14, kGaugeY)) << "normal; screenshots in " << folder.string();
  EXPECT_TRUE(dark(kGaugeX + 28, kGaugeY)) << "heavy; screenshots in " << folder.string();
  // With the jerkin on all the same, the portrait's balloon says so in red, left of the rows.
  ASSERT_TRUE(read("light_body_worn.png"));
  int red = 0;
  for (int y = kBalloonTop; y < kBalloonTop + 13; ++y) {
    for (int x = kBalloonX; x < kBalloonX + kBalloonW; ++x) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (BalloonRed(p[0], p[1], p[2])) ++red;
    }
  }
  EXPECT_GT(red, 30) << "the heavy balloon; screenshots in " << folder.string();
  if (!HasFailure() && !keep) std::filesystem::remove_all(folder);
}

// A member who is down says so over the portrait. The balloon's words stand over the team's mark
// at the portrait's top: a downed member of a team and one of none, of the same job, show the
// same words there.
TEST_F(FriendParamDetail, TheDownBalloonStandsOverTheTeamsMark) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("down_balloon");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot inTeam = shots.Read("down_in_team.png");
  const crew_test::Shot alone = shots.Read("down_alone.png");
  if (!shots.Measured(inTeam)) GTEST_SKIP() << "the balloon's place is measured at 240 x 280";
  // The balloon's red words, left of the rows.
  const auto red = [](int r, int g, int b) { return r > 180 && g < 90 && b < 90; };
  EXPECT_GT(alone.Count(kBalloonX, kBalloonTop, kBalloonW, 13, red), 30)
      << "the balloon" << shots.Where();
  int differ = 0;
  for (int y = kBalloonTop; y < kBalloonTop + 13; ++y) {
    for (int x = kBalloonX; x < kBalloonX + kBalloonW; ++x) {
      const size_t at = (static_cast<size_t>(y) * inTeam.width + x) * 4;
      if (!std::equal(&inTeam.rgba[at], &inTeam.rgba[at + 3], &alone.rgba[at])) ++differ;
    }
  }
  EXPECT_EQ(differ, 0) << "the team's mark over the balloon" << shots.Where();
}

// Anne's choice of the nine swords, dragged as far as it goes, stops with the last at the list's
// foot: the drag went a row further, over an empty row.
TEST_F(FriendParamDetail, ThePieceChoiceIsDraggedToItsLastPiece) {
  const scenario::Result result = stage_.Play("piece_choice_drag");
  EXPECT_TRUE(result.passed) << result.Report();
}

// The weapons' choice dresses the member's figure in the focused sword, in place of the bare hand
// it has now; the battle team's mark stands over the figure.
TEST_F(FriendParamDetail, ThePieceChoiceShowsTheFocusedWeaponOnTheFigure) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("try_on");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot rusty = shots.Read("try_rusty.png");
  const crew_test::Shot bronze = shots.Read("try_bronze.png");
  if (!shots.Measured(rusty)) GTEST_SKIP() << "the figure's place is measured at 240 x 280";
  // Left of the list, round the figure, at the same breath: only the sword in hand differs.
  int changed = 0;
  for (int y = 108; y < 156; ++y) {
    for (int x = 4; x < 46; ++x) {
      const size_t at = (static_cast<size_t>(y) * rusty.width + x) * 4;
      if (!std::equal(&rusty.rgba[at], &rusty.rgba[at + 3], &bronze.rgba[at])) ++changed;
    }
  }
  EXPECT_GT(changed, 4) << "the figure holds the focused sword; shots in "
                        << shots.Folder().string();
  // The team's red plate over the figure.
  EXPECT_GT(
      rusty.Count(2, 64, 32, 12, [](int r, int g, int b) { return r > 150 && g < 90 && b < 90; }),
      30)
      << "the team mark" << shots.Where();
  // The focused second row, the bronze cutlass, as a piece of normal weight and as a light one:
  // the light mark, all that differs, ends left of the name's first dark stroke.
  const crew_test::Shot light = shots.Read("try_bronze_light.png");
  auto column = [](const crew_test::Shot& shot, int x) {
    int dark = 0;
    for (int y = 95; y < 109; ++y) {
      const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
      if (p[0] < 120 && p[1] < 100 && p[2] < 90) ++dark;
    }
    return dark;
  };
  int markEnd = -1;
  int nameStart = -1;
  for (int x = 50; x < 120; ++x) {
    for (int y = 95; y < 109; ++y) {
      const size_t at = (static_cast<size_t>(y) * light.width + x) * 4;
      if (!std::equal(&light.rgba[at], &light.rgba[at + 3], &bronze.rgba[at])) markEnd = x;
    }
  }
  // The name's first stroke: the first dark column right of the icon, which ends before x 70.
  for (int x = 70; x < 120 && nameStart < 0; ++x) {
    if (column(bronze, x) > 0) nameStart = x;
  }
  EXPECT_GT(markEnd, 0) << "the light mark" << shots.Where();
  EXPECT_LT(markEnd, nameStart) << "the light mark against the name" << shots.Where();
  shots.Done(HasFailure());
}

// The strip under the choice gives the focused piece's gains: the rusty cutlass's attack stands
// right of the "ATK" label in blue digits. In white, on the pale strip, only their dark outlines
// showed, and two digits ran together into a knot.
TEST_F(FriendParamDetail, TheStripUnderTheChoiceShowsThePiecesGainReadably) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("try_on");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot rusty = shots.Read("try_rusty.png");
  if (!shots.Measured(rusty)) GTEST_SKIP() << "the strip's place is measured at 240 x 280";
  auto gain = [](int r, int g, int b) { return b > 200 && g > 120 && r < 130; };
  EXPECT_GT(rusty.Count(100, 221, 18, 11, gain), 8) << "the attack's digits" << shots.Where();
  shots.Done(HasFailure());
}

}  // namespace

// In English the heavy-equipment balloon over the portrait is longer than the portrait: it keeps
// left of the job's row beside it, whose label and name it covered.
TEST_F(FriendParamDetail, TheHeavyBalloonKeepsClearOfTheJobsRow) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("heavy_view");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot view = shots.Read("heavy_view.png");
  if (!shots.Measured(view)) GTEST_SKIP() << "the places are measured at 240 x 280";
  // The balloon's red words stand over the portrait, and none of them right of it, where the
  // job's label begins at x 78.
  EXPECT_GT(view.Count(kBalloonX, kViewBalloonTop, kBalloonW, 13, BalloonRed), 30)
      << "the balloon" << shots.Where();
  EXPECT_EQ(view.Count(kBalloonX + kBalloonW, kViewBalloonTop - 4, 80, 21, BalloonRed), 0)
      << "the balloon over the job's row" << shots.Where();
  shots.Done(HasFailure());
}
