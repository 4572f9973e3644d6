// The net-battle screens that a battle or its end opens, each pushed over the title of the
// play-through and looked at as drawn: the battle's item list, the report of challenges to the
// uploaded crew and the bounty of a beaten opponent's crew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "tests/game/model/battle/search_fighter_content.h"
#include "tests/game/subscreens/voyage/voyage_stage.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/shot_check.h"

namespace {

using marrowtide::form::SubForm;
using marrowtide::main::AppData;

// The first member of the player's crew, who stands in for each beaten member of a bounty.
Ptr<marrowtide::game::Character> FirstCrewMember() {
  Ptr<marrowtide::game::Human> walker =
      AppData::GetInstance()->humans_[AppData::HUMAN_CREW]->ElementAt(0);
  return Cast<marrowtide::game::Character>(walker->GetCrew());
}

// The bounty of `count` beaten members, each the first member of the player's crew.
Ref<SubForm> Bounty(int32_t count) {
  Ref<java::util::Vector<marrowtide::game::Character>> beaten =
      New<java::util::Vector<marrowtide::game::Character>>();
  for (int32_t i = 0; i < count; ++i) beaten->AddElement(FirstCrewMember());
  return marrowtide::form::CreateNetBattleCrew(beaten);
}

class NetBattleScreens : public ::testing::Test {
 protected:
  // Plays `script` over the title and checks its screenshots, which it keeps only when asked.
  void Look(const std::string& script, const std::vector<test_support::ShotCheck>& shots) {
    const bool keep = std::getenv("MT_KEEP_SCREENSHOTS") != nullptr;
    setenv("MT_KEEP_SCREENSHOTS", "1", 1);
    const scenario::Result result = stage_.Run(script);
    if (!keep) unsetenv("MT_KEEP_SCREENSHOTS");
    ASSERT_TRUE(result.passed) << result.Report();
    EXPECT_TRUE(test_support::ShotsHold(stage_.Output(), shots))
        << "screenshots in " << stage_.Output().string();
    if (!keep) std::filesystem::remove_all(stage_.Output());
  }
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
  std::vector<Ref<marrowtide::data::ItemData>> shown_;
  std::vector<Ref<marrowtide::game::Character>> crew_;
  int64_t price_ = 0;
};

// The battle's item list stands under the item list's tab of items, with the button of the most of
// each item that the player may hold beside it; in the smallest screen the window stands low
// enough for the tab's and the button's top edges to show.
TEST_F(NetBattleScreens, TheBattleItemListShowsItsTabAndTheMostOfEachItem) {
  stage_.Open("items", [] { return marrowtide::form::CreateNetBattleItemList(nullptr); });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-items opened\nframes 5\n"
      "expect subscreen 110,0\nscreenshot items.png\n",
      {{"items.png", "the tab's top edge", 6, 0, 62, 1,
        [](int r, int g, int b) { return r == 42 && g == 146 && b == 222; }, 50, 56},
       {"items.png", "the button's top edge", 171, 0, 234, 1,
        [](int r, int g, int b) { return r == 33 && g == 97 && b == 99; }, 55, 63},
       {"items.png", "the tab of items", 6, 0, 62, 14,
        [](int r, int g, int b) { return r == 111 && g == 167 && b == 187; }, 300, 2000},
       {"items.png", "the button of the most of each item", 171, 0, 233, 20,
        [](int r, int g, int b) { return r == 74 && g == 142 && b == 247; }, 400, 2000}});
}

// A new battle item shows its NEW mark in the list and loses it once the list has closed; an item
// without stock is offered but does nothing.
TEST_F(NetBattleScreens, TheBattleItemListDropsTheNewMarkItShowed) {
  stage_.Open("items", [this] {
    Ptr<AppData> app = AppData::GetInstance();
    for (Ptr<marrowtide::data::ItemData> item : app->itemList_) {
      if (item->type_ != marrowtide::data::ItemData::TYPE_DRUG || item->IsKnowUp() ||
          item->allType_ == marrowtide::data::ItemData::DRUG_STAR_UP) {
        continue;
      }
      item->find_ = 0;
      item->new_ = 0;
      shown_.push_back(item);
    }
    return marrowtide::form::CreateNetBattleItemList(nullptr);
  });
  stage_.Value("new-marks", [this] {
    std::string out;
    for (Ptr<marrowtide::data::ItemData> item : shown_) out += item->new_ == 0 ? "N" : "-";
    return out;
  });
  stage_.Value("used", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    return Is<SubForm>(top) ? std::to_string(Cast<SubForm>(top)->result_) : std::string("closed");
  });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-items opened\nframes 5\n"
      "expect new-marks NNNN\nscreenshot items_new.png\npress return\nframes 3\n"
      "expect subscreen 110,0\nexpect used -1\ntap-on touch SOFT2\nframes 3\n"
      "expect screen TitleForm\nexpect new-marks ----\n",
      {});
  shown_.clear();
}

// A healing drug chosen in battle heals every living crew member by its share of the maximum,
// never by less than 5 and never past the maximum, and takes one from stock: 30 % of 10 hit
// points heals 5, of 200 heals 60, and a member down stays down.
TEST_F(NetBattleScreens, ABattleDrugHealsTheLivingCrewByItsShare) {
  stage_.Open("heal", [this] {
    Ptr<AppData> app = AppData::GetInstance();
    while (app->humans_[AppData::HUMAN_CREW]->Size() < 3) voyage_test::AddCrew(3);
    const int32_t maxima[] = {10, 200, 50};
    for (int32_t i = 0; i < 3; ++i) {
      Ptr<marrowtide::game::Character> member = Cast<marrowtide::game::Character>(
          app->humans_[AppData::HUMAN_CREW]->ElementAt(i)->GetCrew());
      member->param_[AppData::PARAM_HP] += maxima[i] - member->GetParam(AppData::PARAM_HP);
      member->battleHP_ = i == 2 ? 0 : 1;
      crew_.push_back(member);
    }
    Ptr<marrowtide::data::ItemData> tonic;
    for (Ptr<marrowtide::data::ItemData> item : app->itemList_) {
      if (item->type_ == marrowtide::data::ItemData::TYPE_DRUG &&
          item->allType_ == marrowtide::data::ItemData::DRUG_HP) {
        tonic = item;
        break;
      }
    }
    tonic->find_ = 0;
    tonic->allValue_ = 30;
    tonic->Add(2 - tonic->GetNum());
    shown_.push_back(tonic);
    return marrowtide::form::CreateNetBattleItemList(nullptr);
  });
  stage_.Value("crew-hp", [this] {
    std::string out;
    for (Ptr<marrowtide::game::Character> c : crew_) {
      out +=
          std::to_string(c->battleHP_) + "/" + std::to_string(c->GetParam(AppData::PARAM_HP)) + " ";
    }
    return out + "stock " + std::to_string(shown_[0]->GetNum());
  });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-heal opened\nframes 5\n"
      "expect crew-hp 1/10 1/200 0/50 stock 2\npress return\nframes 3\n"
      "expect screen TitleForm\nexpect crew-hp 6/10 61/200 0/50 stock 1\n",
      {});
  crew_.clear();
  shown_.clear();
}

// The report of the challenges to the player's uploaded crew keeps its first line between the
// two figures that stand at the ends of its banner: its letters are white on the banner's blue,
// and the right figure stands from x 190.
TEST_F(NetBattleScreens, TheChallengesReportKeepsItsLineBetweenItsFigures) {
  stage_.Open("bonus", [] { return New<SubForm>(SubForm::TYPE_NET_BATTLE_BONUS); });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-bonus opened\nframes 40\n"
      "expect subscreen 104,3\nscreenshot bonus.png\n",
      {{"bonus.png", "the line running under the right figure", 176, 80, 200, 88,
        [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; }, 0, 0}});
}

// The bounty's column names what its rows show in the dark text colour of the window's pale
// paper.
TEST_F(NetBattleScreens, TheBountysColumnNameCanBeRead) {
  stage_.Open("bounty", [] { return Bounty(1); });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-bounty opened\nframes 5\n"
      "expect subscreen 105,0\nscreenshot bounty.png\n",
      {{"bounty.png", "the column's name", 178, 56, 222, 70,
        [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 20, 1000}});
}

// With no room left in the crew, recruiting a beaten member asks whether to part with one of the
// crew, and its two answers are in the player's language.
TEST_F(NetBattleScreens, TheBountyAsksToPartWithACrewMemberInThePlayersWords) {
  stage_.Open("bounty", [] { return Bounty(1); });
  stage_.Value("crew-full", [] {
    test_support::FillTheCrew();
    return std::string("full");
  });
  // The answers of the dialog on top, joined by " / ".
  stage_.Value("answers", [] {
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    if (!Is<SubForm>(top)) return std::string();
    std::string out;
    for (const String& answer : Cast<SubForm>(top)->selectButtons_) {
      out += (out.empty() ? "" : " / ") + answer.ToUtf8();
    }
    return out;
  });
  // The bounty's step, and whether the crew list of farewells is open over it.
  stage_.Value("farewell", [] {
    Ptr<marrowtide::form::FormManager> forms = marrowtide::form::FormManager::GetInstance();
    int32_t step = -1;
    bool list = false;
    for (int32_t i = 0; i < forms->GetFormsNum(); ++i) {
      Ptr<selka::tessel::form::FormBase> f = forms->GetForm(i);
      if (!Is<SubForm>(f)) continue;
      Ptr<SubForm> sub = Cast<SubForm>(f);
      if (sub->type_ == SubForm::TYPE_NET_BATTLE_GET_CREW) step = sub->processStep_;
      if (sub->type_ == SubForm::TYPE_FRIEND_LIST) list = true;
    }
    return std::to_string(step) + (list ? ",list" : ",none");
  });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect crew-full full\n"
      "expect open-bounty opened\nframes 5\npress return\nframes 3\nexpect subscreen 105,1\n"
      "press return\nframes 5\nexpect answers Yes / No\nscreenshot part_with.png\n"
      "press return\nframes 5\nexpect farewell 0,list\n",
      {});
}

// A bounty of more members than it shows is dragged by its rows without choosing one, and a tap
// on a row chooses it and Back returns to the list; a row dragged off the list's top shows nothing
// of its member above it.
TEST_F(NetBattleScreens, TheBountyIsDraggedByItsRowsWithoutChoosingOne) {
  stage_.Open("bounty", [] { return Bounty(9); });
  stage_.Value("list-moved", [] {
    Ptr<SubForm> top = Cast<SubForm>(marrowtide::form::FormManager::GetInstance()->GetTopForm());
    return std::string(top->scrollValue_ > 0 || top->camY_ > 0 ? "yes" : "no");
  });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-bounty opened\nframes 5\n"
      "expect list-moved no\ndrag-on 0 -60 text Deckhand\nframes 20\nexpect list-moved yes\n"
      "expect subscreen 105,0\nscreenshot bounty_dragged.png\ntap-on text Deckhand\nframes 5\n"
      "expect subscreen 105,1\ntap-on touch SOFT2\nframes 3\nexpect subscreen 105,0\n",
      {{"bounty_dragged.png", "a member's outline above the list", 9, 45, 36, 79,
        [](int r, int g, int b) { return r < 100 && g < 100 && b < 100; }, 0, 0}});
}

// Recruiting a beaten member pays its price in gold and opens the new member's welcome; with too
// little gold it runs the shortage's event and returns to the list.
TEST_F(NetBattleScreens, TheBountyRecruitsForItsPriceOrSaysTheGoldIsShort) {
  stage_.Open("bounty", [this] {
    price_ = FirstCrewMember()->GetPrizeFriendPrice();
    return Bounty(1);
  });
  // The gold set to the price and `extra` more.
  for (const int extra : {0, -1}) {
    stage_.Value("gold" + std::to_string(extra), [this, extra] {
      Ptr<marrowtide::game::Player> player = AppData::GetInstance()->player_;
      player->AddMoney(marrowtide::game::Player::MONEY_TYPE_OTHER,
                       price_ + extra - player->GetMoney());
      return std::string("set");
    });
  }
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-bounty opened\nframes 5\n"
      "expect gold-1 set\npress return\nframes 3\npress return\nframes 5\n"
      "expect talk Not enough money.\ntap-until 2000 subscreen 105,0 on touch KEYCLICK\n"
      "expect gold0 set\npress return\nframes 3\npress return\nframes 5\nexpect money 0\n"
      "expect subscreen 39,0\n",
      {});
}

// The slate of a cannon's barrel and carriage bolts.
bool CannonSlate(int r, int g, int b) {
  return (r == 140 && g == 147 && b == 176) || (r == 95 && g == 98 && b == 133) ||
         (r == 63 && g == 58 && b == 92) || (r == 188 && g == 197 && b == 214);
}

// A gunner of the opponent's crew mans its cannon in a net battle: the cannon stands on the
// gunner's foot line, aimed at the crew, and the gunner, a whole figure of its own job in the
// gunner's blue, stands at its breech.
TEST_F(NetBattleScreens, AnOpponentsGunnerStandsAtTheBreechOfItsCannon) {
  stage_.Open("gunner", [] {
    marrowtide::ext::util::Lib::random().SetSeed(5);
    AppData::random().SetSeed(5);
    // The Driftwood pirates, whose first hand is a gunner.
    return marrowtide::form::CreateChallengeBattle(field_content::Opponent(3));
  });
  Look(
      "screen TitleForm 2000\nexpect player some\nexpect open-gunner opened\nframes 40\n"
      "press right\nframes 3\nexpect subscreen 91,0\nscreenshot gunner.png\n",
      {{"gunner.png", "the cannon before the gunner", 135, 80, 171, 104, CannonSlate, 120, 400},
       {"gunner.png", "the cannon below the gunner's feet", 170, 104, 200, 126, CannonSlate, 0, 10},
       {"gunner.png", "the gunner's blue", 162, 72, 182, 98,
        [](int r, int g, int b) { return r == 60 && g == 100 && b == 200; }, 40, 200}});
}

}  // namespace
