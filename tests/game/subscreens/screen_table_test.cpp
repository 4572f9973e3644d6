// The screen table as the start-up fills it: the framework's rows and the features' rows with
// their labels and flags, the screen types that are still to be built, and the plain dialog that
// stands in for one of those; and the screens that the start-up hands to the play-through.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/land_area.h"
#include "game/form/sub_form.h"
#include "game/ids/soft_labels.h"
#include "game/main/entry.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/medals/medals_screens.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/system_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "tests/support/fresh_game.h"

namespace marrowtide::form {
namespace {

using Soft = main::SoftLabels;

class ScreenTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SubFormScreens::Reset();
    main::RegisterScreens();
  }
  void TearDown() override { SubFormScreens::Reset(); }
};

TEST_F(ScreenTableTest, RowsGiveTheSoftLabelsAndTheMenuFlag) {
  struct Case {
    int32_t type, left, right;
    bool menu;
  };
  for (const Case& c :
       std::vector<Case>{{SubForm::TYPE_TALK, Soft::SOFT_NONE, Soft::SOFT_NONE, false},
                         {SubForm::TYPE_DIALOG, Soft::SOFT_NONE, Soft::SOFT_MODORU, false},
                         {SubForm::TYPE_SAVE, Soft::SOFT_NONE, Soft::SOFT_NONE, false},
                         {SubForm::TYPE_SAVE_MENU, Soft::SOFT_NONE, Soft::SOFT_MODORU, true},
                         {SubForm::TYPE_SUB_MENU_FRIEND, Soft::SOFT_NONE, Soft::SOFT_MODORU, true},
                         {SubForm::TYPE_NEWGAME, Soft::SOFT_NONE, Soft::SOFT_MODORU, false},
                         {5, Soft::SOFT_KIYAKU, Soft::SOFT_MODORU, false},
                         {77, Soft::SOFT_KIRIKAE, Soft::SOFT_MODORU, false},
                         {131, Soft::SOFT_NONE, Soft::SOFT_NONE, false},
                         {SubForm::TYPE_COUNT, Soft::SOFT_NONE, Soft::SOFT_NONE, false}}) {
    const SubFormScreen* row = SubFormScreens::Find(c.type);
    ASSERT_NE(row, nullptr) << c.type;
    EXPECT_EQ(row->softLeft, c.left) << c.type;
    EXPECT_EQ(row->softRight, c.right) << c.type;
    EXPECT_EQ(row->menu, c.menu) << c.type;
  }
  EXPECT_NE(SubFormScreens::Shortcuts(), nullptr);
}

// The surfaces ask a screen whether it is the main menu, the quest's clearing or a battle view;
// the rows of the families answer, and a screen whose row is forgotten is none of them.
TEST_F(ScreenTableTest, RowsSayWhichScreensTheSurfacesTreatApart) {
  struct Case {
    int32_t type;
    bool mainMenu, questClear, battleView;
  };
  const std::vector<Case> cases = {{SubForm::TYPE_MAIN_MENU, true, false, false},
                                   {SubForm::TYPE_QUEST_CLEAR, false, true, false},
                                   {SubForm::TYPE_NET_BATTLE, false, false, true},
                                   {SubForm::TYPE_QUEST_BATTLE, false, false, true},
                                   {SubForm::TYPE_MAIN_SUB_MENU, false, false, false},
                                   {SubForm::TYPE_DIALOG, false, false, false}};
  for (const Case& c : cases) {
    Ref<SubForm> form = New<SubForm>(c.type);
    EXPECT_EQ(form->IsMainMenu(), c.mainMenu) << c.type;
    EXPECT_EQ(form->IsQuestClear(), c.questClear) << c.type;
    EXPECT_EQ(form->IsBattleView(), c.battleView) << c.type;
  }
  SubFormScreens::Reset();
  for (const Case& c : cases) {
    Ref<SubForm> form = New<SubForm>(c.type);
    EXPECT_FALSE(form->IsMainMenu() || form->IsQuestClear() || form->IsBattleView()) << c.type;
  }
}

// The screen types that later work builds: each one that gets its row leaves this list.
TEST_F(ScreenTableTest, TheseScreenTypesHaveNoRowYet) {
  // One type a line, so that each screen built takes one line away.
  // clang-format off
  const std::vector<int32_t> expected = {};
  // clang-format on
  std::vector<int32_t> missing;
  for (int32_t type = 0; type < SubForm::TYPE_COUNT; ++type) {
    if (SubFormScreens::Find(type) == nullptr) missing.push_back(type);
  }
  EXPECT_EQ(missing, expected);
}

// Each screen type has one home: a row that two families both set would leave the screen to
// whichever registers last, and the other copy would be dead code that drifts.
TEST_F(ScreenTableTest, EachScreenTypeIsRegisteredByOneFamily) {
  struct Family {
    const char* name;
    void (*registerCall)();
  };
  const std::vector<Family> families = {
      {"system", RegisterSystemScreens}, {"crew", RegisterCrewScreens},
      {"port", RegisterPortScreens},     {"voyage", RegisterVoyageScreens},
      {"dice", RegisterDiceScreens},     {"medals", RegisterMedalScreens},
      {"eggs", RegisterEggScreens},      {"net_battle", RegisterNetBattleScreens}};
  const auto same = [](const SubFormScreen* a, const SubFormScreen* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->init == b->init && a->step == b->step && a->draw == b->draw && a->touch == b->touch &&
           a->worker == b->worker && a->softLeft == b->softLeft && a->softRight == b->softRight &&
           a->menu == b->menu;
  };
  SubFormScreens::Reset();
  std::vector<SubFormScreen> framework(static_cast<size_t>(SubForm::TYPE_COUNT));
  std::vector<bool> framed(static_cast<size_t>(SubForm::TYPE_COUNT), false);
  for (int32_t type = 0; type < SubForm::TYPE_COUNT; ++type) {
    if (const SubFormScreen* row = SubFormScreens::Find(type)) {
      framework[static_cast<size_t>(type)] = *row;
      framed[static_cast<size_t>(type)] = true;
    }
  }
  std::map<int32_t, std::vector<std::string>> homes;
  for (const Family& family : families) {
    SubFormScreens::Reset();
    family.registerCall();
    for (int32_t type = 0; type < SubForm::TYPE_COUNT; ++type) {
      const size_t at = static_cast<size_t>(type);
      if (!same(SubFormScreens::Find(type), framed[at] ? &framework[at] : nullptr)) {
        homes[type].push_back(family.name);
      }
    }
  }
  for (const auto& [type, names] : homes) {
    EXPECT_EQ(names.size(), 1u) << "type " << type << " is set by " << names.front() << " and "
                                << names.back();
  }
  EXPECT_EQ(homes.count(SubForm::TYPE_FRIEND_DELETE), 1u);
}

// A screen type without a row says that it is not available, as a plain dialog that is no menu,
// and closes on the select key as if backed out.
TEST_F(ScreenTableTest, ATypeWithoutARowOpensThePlainNotAvailableDialog) {
  test_support::FreshGame fresh;
  main::AppData::CreateForTools();
  Ref<selka::tessel::ui::Canvas> canvas = New<selka::tessel::ui::Canvas>();
  canvas->BuildKeyGroups();
  // Every type has its row in the game; a feature's type stands without one once the features'
  // rows are forgotten.
  SubFormScreens::Reset();
  int32_t rowless = -1;
  for (int32_t type = 0; type < SubForm::TYPE_COUNT && rowless < 0; ++type) {
    if (SubFormScreens::Find(type) == nullptr) rowless = type;
  }
  if (rowless < 0) GTEST_SKIP() << "every screen type has its row";
  Ref<SubForm> form = New<SubForm>(rowless);
  form->canvas_ = canvas;
  ASSERT_TRUE(form->Init());
  EXPECT_EQ(form->text_, SubForm::LT(u"この機能は準備中です"));
  EXPECT_FALSE(form->IsMenu());
  form->result_ = 3;
  canvas->DecideKeyState();
  canvas->KeyClick(selka::tessel::ui::Canvas::KEY_SELECT);
  canvas->DecideKeyState();
  form->Update(false);
  EXPECT_EQ(form->result_, -1);
}

// Every screen and question that the play-through asks of the screens above it is handed over,
// so that no event of a game in play finds its opener missing.
TEST_F(ScreenTableTest, TheStartUpHandsThePlayThroughEveryOpener) {
  const game::PlayerHooks& h = game::PlayerHooks::Get();
  const std::vector<std::pair<std::string, bool>> set = {
      {"subForm", bool(h.subForm)},
      {"message", bool(h.message)},
      {"cameraMoveToEvent", bool(h.cameraMoveToEvent)},
      {"netBattleCrew", bool(h.netBattleCrew)},
      {"visitCityPrison", bool(h.visitCityPrison)},
      {"openLandMap", bool(h.openLandMap)},
      {"questClearPrison", bool(h.questClearPrison)},
      {"questClear", bool(h.questClear)},
      {"surveyClear", bool(h.surveyClear)},
      {"questBattle", bool(h.questBattle)},
      {"loseDialog", bool(h.loseDialog)},
      {"talk", bool(h.talk)},
      {"wharfBlockLvUp", bool(h.wharfBlockLvUp)},
      {"medalBank", bool(h.medalBank)},
      {"lowCostDialog", bool(h.lowCostDialog)},
      {"netBattle", bool(h.netBattle)},
      {"friendBattle", bool(h.friendBattle)},
      {"netBattleData", bool(h.netBattleData)},
      {"netBattleWin", bool(h.netBattleWin)},
      {"netBattleClear", bool(h.netBattleClear)},
      {"friendBattleClear", bool(h.friendBattleClear)},
      {"netBattleResult", bool(h.netBattleResult)},
      {"friendBattleResult", bool(h.friendBattleResult)},
      {"push", bool(h.push)},
      {"isOpen", bool(h.isOpen)},
      {"isLivePlay", bool(h.isLivePlay)},
      {"clearOverlay", bool(h.clearOverlay)},
      {"centreOnShip", bool(h.centreOnShip)},
      {"safeAreaLeft", bool(h.safeAreaLeft)},
      {"safeAreaRight", bool(h.safeAreaRight)},
      {"expireMedals", bool(h.expireMedals)},
      {"medalMax", bool(h.medalMax)},
  };
  std::vector<std::string> missing;
  for (const auto& [name, given] : set) {
    if (!given) missing.push_back(name);
  }
  EXPECT_EQ(missing, std::vector<std::string>{});
}

// A surveyed land area's event opens the land map's reveal of that area.
TEST_F(ScreenTableTest, TheOpeningOfALandAreaShowsItsLandMap) {
  test_support::FreshGame fresh;
  Ptr<main::AppData> app = main::AppData::CreateForTools();
  app->landAreaList_ =
      Array<Ref<data::LandArea>>::Of({New<data::LandArea>(), New<data::LandArea>()});
  Ref<SubForm> screen = game::PlayerHooks::Get().openLandMap(1);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->type_, SubForm::TYPE_OPEN_LAND_MAP);
  EXPECT_EQ(screen->landArea_, app->landAreaList_[1]);
}

}  // namespace
}  // namespace marrowtide::form
