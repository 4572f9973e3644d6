// The rules of the bar, the team and the order screens that a play-through meets only now and
// then: the bar's tiers by its level and their prices in a sale week, the team experience's pages
// and its doubled quest experience, the cap on what power-ups add, the crew's common orders, the
// team power-up's count, the free line-up's cursor and the cheer slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/cheer.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/data/weekly_bonus.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/player/player.h"
#include "game/online/coin/my_coin.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/crew/team_get_exp.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::data::Cheer;
using marrowtide::data::ItemData;
using marrowtide::data::WeeklyBonus;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::game::Character;
using marrowtide::game::ForceEditData;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<SubForm> Top() { return Cast<SubForm>(FormManager::GetInstance()->GetTopForm()); }
Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

template <typename T>
std::string Join(const std::vector<T>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) out += (i > 0 ? "," : "") + std::to_string(values[i]);
  return out;
}

// The first `n` figures aboard, as a team.
Ref<form::HumanList> FirstAboard(int32_t n) {
  Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
  Ref<form::HumanList> team = New<form::HumanList>();
  for (int32_t i = 0; i < n && i < crew->Size(); ++i) team->AddElement(crew->ElementAt(i));
  return team;
}

// A job whose holders gain twice a quest's experience.
int32_t DoublingJob() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->jobList_.Length(); ++i) {
    if (app->jobList_[i] != nullptr && app->jobList_[i]->CheckExSkill(18)) return i;
  }
  return -1;
}

// The first item of the table of type `type` (and, for a drug, of kind `kind`), found and owned.
Ptr<ItemData> OwnedItem(int32_t type, int32_t kind = -1) {
  const Array<Ref<ItemData>>& items = AppData::GetInstance()->itemList_;
  for (int32_t i = 0; i < items.Length(); ++i) {
    if (items[i] == nullptr || items[i]->type_ != type) continue;
    if (kind >= 0 && items[i]->allType_ != kind) continue;
    items[i]->find_ = 0;
    items[i]->Add(3 - items[i]->GetNum());
    return items[i];
  }
  return nullptr;
}

// Sets the first members' HP maxima, whatever their jobs and skills add, and their HP.
void SetHp(int32_t member, int32_t most, int32_t hp) {
  Ptr<Character> c =
      Cast<Character>(AppData::GetInstance()->humans_[0]->ElementAt(member)->GetCrew());
  c->param_[AppData::PARAM_HP] += most - c->GetParam(AppData::PARAM_HP);
  c->battleHP_ = hp;
}

// Jack knows enough for any job and holds a shield, without a skill for it; the shield's stock
// holds `room` fewer than its limit. The job he is to change to: known, asking for no mastery
// and no medals, and teaching no shield skill.
int32_t ShieldedJack(int32_t room) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> jack = Cast<Character>(app->humans_[0]->ElementAt(2)->GetCrew());
  for (int32_t k = 0; k < AppData::KNOW_END; ++k)
    jack->knowLv_[k] = marrowtide::game::Crew::KNOW_LV_MAX;
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
    if (e == nullptr || e->class_ != marrowtide::data::EquipData::CLASS_SHIELD) continue;
    jack->equip_[marrowtide::data::EquipData::CLASS_SHIELD] = e->id_;
    e->find_ = 0;
    e->Add(e->GetMaxNum() - room - e->GetNum());
    break;
  }
  for (int32_t j = 0; j < app->jobList_.Length(); ++j) {
    Ptr<marrowtide::data::Job> job = app->jobList_[j];
    Ptr<marrowtide::data::Skill> skill = job == nullptr ? nullptr : job->GetSkill();
    if (job == nullptr || j == jack->jobID_ || job->masterNum_ > 0 || job->medalNum_ > 0) continue;
    if (skill != nullptr && skill->type_ == marrowtide::data::Skill::TYPE_EQUIP_SHIELD) continue;
    return j;
  }
  return -1;
}

// A power-up of the table that adds exactly 2 to every parameter.
Ptr<ItemData> EvenPowerUp() {
  const Array<Ref<ItemData>>& items = AppData::GetInstance()->itemList_;
  for (int32_t i = 0; i < items.Length(); ++i) {
    if (items[i] == nullptr || items[i]->type_ != ItemData::TYPE_POWER_UP) continue;
    items[i]->addParam_ = Array<Array<int32_t>>(AppData::PARAM_END);
    for (int32_t k = 0; k < AppData::PARAM_END; ++k) {
      items[i]->addParam_[k] = Array<int32_t>::Of({2, 2});
    }
    items[i]->Add(40 - items[i]->GetNum());
    return items[i];
  }
  return nullptr;
}

class TeamRules : public ::testing::Test {
 protected:
  void SetUp() override {
    stage_.Value("crew", [] {
      crew_test::MakeCrew();
      return std::string("aboard");
    });
    // Every team emptied; with `lone` every person aboard leads only itself.
    auto emptyTeams = [](bool lone) {
      Ptr<Player> player = ThePlayer();
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      for (int32_t i = 0; i < crew->Size(); ++i) {
        player->RemoveForce(crew->ElementAt(i));
        crew->ElementAt(i)->forceID_ = -1;
        crew->ElementAt(i)->GetCrew()->racialLv_ = lone ? 0 : 2;
      }
      return std::string("emptied");
    };
    stage_.Value("no-teams", [emptyTeams] { return emptyTeams(false); });
    stage_.Value("lone-leaders", [emptyTeams] { return emptyTeams(true); });
    // Anne alone in the first team, Mary and Jack in the second.
    stage_.Value("two-teams", [emptyTeams] {
      emptyTeams(false);
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      ThePlayer()->AddForce(0, crew->ElementAt(0));
      if (ThePlayer()->GetForceMax() > 1) {
        ThePlayer()->AddForce(1, crew->ElementAt(1));
        ThePlayer()->AddForce(1, crew->ElementAt(2));
      }
      return std::to_string(ThePlayer()->GetForceMax() > 1 ? 2 : 1);
    });
    // Mary of the second team is away on a quest.
    stage_.Value("mary-on-quest", [] {
      AppData::GetInstance()->humans_[0]->ElementAt(1)->SetState(Human::STATE_SEARCH_MEETING);
      return std::to_string(ThePlayer()->GetForceState(1));
    });
    stage_.Value("point-second-team", [] {
      Top()->select_ = 1;
      Top()->value1_ = 0;
      return std::string("pointed");
    });
    stage_.Open("team-editor", [] { return New<SubForm>(SubForm::TYPE_EDIT_FORCE); });
    stage_.Open("sortie-choice", [] { return form::CreateSelectSearchTeam(); });
    // Each team's size and the slots its row offers, teams separated by "|".
    stage_.Value("team-slots", [] {
      Ptr<java::util::Vector<java::util::Vector<Human>>> teams = ThePlayer()->GetForce();
      std::string out;
      for (int32_t t = 0; t < teams->Size(); ++t) {
        Ptr<java::util::Vector<Human>> team = teams->ElementAt(t);
        const int32_t lead = team->IsEmpty() ? 0 : team->ElementAt(0)->GetCrew()->GetReaderLv();
        const int32_t slots = team->IsEmpty() ? 0 : team->Size() + (lead > team->Size() ? 1 : 0);
        out += (t > 0 ? "|" : "") + std::to_string(team->Size()) + "/" + std::to_string(slots);
      }
      return out;
    });
    stage_.Value("red-removal", [] { return std::to_string(Top()->value4_); });
    stage_.Value("sortie-slots", [] {
      std::vector<int32_t> out;
      for (int32_t i = 0; i < ThePlayer()->searchForceIndex_->Size(); ++i) {
        out.push_back(ThePlayer()->searchForceIndex_->ElementAt(i)[0]);
      }
      return Join(out);
    });
    stage_.Value("fill-sorties", [] {
      for (int32_t i = 0; i < ThePlayer()->searchForceIndex_->Size(); ++i) {
        ThePlayer()->searchForceIndex_->ElementAt(i)[0] = i == 0 ? 0 : -1;
      }
      return std::to_string(ThePlayer()->searchForceIndex_->Size());
    });
    stage_.Value("cursor", [] {
      return std::to_string(Top()->select_) + "," + std::to_string(Top()->value1_) + "," +
             std::to_string(Top()->value3_) + "," + std::to_string(Top()->value5_);
    });
    // Anne's HP maximum is 30, Mary's 200 and Jack's 100; Jack is 2 short of his.
    stage_.Value("hurt", [] {
      SetHp(0, 30, 1);
      SetHp(1, 200, 1);
      SetHp(2, 100, 98);
      return std::string("hurt");
    });
    stage_.Open("potion", [] {
      Ptr<ItemData> potion = OwnedItem(ItemData::TYPE_DRUG, ItemData::DRUG_HP);
      potion->allValue_ = 10;
      return form::CreateUseDrugItem(potion);
    });
    stage_.Value("hp", [] {
      std::vector<int32_t> out;
      for (int32_t i = 0; i < 3; ++i) {
        out.push_back(AppData::GetInstance()->humans_[0]->ElementAt(i)->GetCrew()->battleHP_);
      }
      return Join(out);
    });
    stage_.Open("items", [] {
      OwnedItem(ItemData::TYPE_WHISTLE);
      return form::CreateItemList(form::ITEM_LIST_TAB_ITEM);
    });
    stage_.Value("point-whistle", [] {
      Ptr<SubForm> list = Top();
      for (int32_t i = 0; i < list->ary1_->Size(); ++i) {
        Ptr<form::ItemListEntry> e = Cast<form::ItemListEntry>(list->ary1_->ElementAt(i));
        if (Cast<ItemData>(e->record_)->type_ == ItemData::TYPE_WHISTLE) list->select_ = i;
      }
      return std::string("pointed");
    });
    stage_.Value("whistle-blowing", [] {
      ThePlayer()->whistleTime_->Set(100);
      return std::string("yes");
    });
    stage_.Value("whistle-silent", [] {
      ThePlayer()->whistleTime_->Set(0);
      return std::string("yes");
    });
    stage_.Value("whistle", [] {
      return std::to_string(ThePlayer()->whistleTime_->Get()) + " left, switched " +
             std::to_string(ThePlayer()->whistleEnable_->Get() == 0 ? 1 : 0);
    });
    stage_.Value("whistles", [] {
      const Array<Ref<ItemData>>& items = AppData::GetInstance()->itemList_;
      for (int32_t i = 0; i < items.Length(); ++i) {
        if (items[i] != nullptr && items[i]->type_ == ItemData::TYPE_WHISTLE) {
          return std::to_string(items[i]->GetNum());
        }
      }
      return std::string("none");
    });
    stage_.Value("dialog", [] { return Top()->text_.ToUtf8(); });
    stage_.Value("dialog-stock-full", [] {
      const std::string text = Top()->text_.ToUtf8();
      return text.find("Your stock of") == 0 && text.find("is full") != std::string::npos
                 ? std::string("yes")
                 : text;
    });
    for (int32_t room = 0; room < 2; ++room) {
      stage_.Open("jobs-shield-room-" + std::to_string(room), [this, room] {
        target_ = ShieldedJack(room);
        return form::CreateJobChange(
            Cast<Character>(AppData::GetInstance()->humans_[0]->ElementAt(2)->GetCrew()));
      });
    }
    stage_.Value("point-job", [this] {
      Ptr<SubForm> chooser = Top();
      for (int32_t i = 0; i < chooser->ary1_->Size(); ++i) {
        if (Cast<marrowtide::data::Job>(chooser->ary1_->ElementAt(i))->id_ == target_) {
          chooser->page_ = i;
        }
      }
      return std::string("pointed");
    });
    // Jack's job, whether it is the one pointed at, and the shield he holds or none.
    stage_.Value("jack", [this] {
      Ptr<Character> jack =
          Cast<Character>(AppData::GetInstance()->humans_[0]->ElementAt(2)->GetCrew());
      Ptr<marrowtide::data::EquipData> shield =
          jack->GetEquip(marrowtide::data::EquipData::CLASS_SHIELD);
      return std::string(jack->jobID_ == target_ ? "changed" : "kept") +
             (shield == nullptr ? ", no shield" : ", shield");
    });
    stage_.Value("shield-stock", [] {
      const auto& equips = AppData::GetInstance()->equipList_;
      for (int32_t i = 0; i < equips.Length(); ++i) {
        if (equips[i] != nullptr &&
            equips[i]->class_ == marrowtide::data::EquipData::CLASS_SHIELD) {
          return equips[i]->IsMaxNum() ? std::string("full") : std::string("room");
        }
      }
      return std::string("none");
    });
    // A person of level 30 joining from elsewhere, and a former member of level 30 coming back.
    auto joiner = [](int32_t mode) {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      crew->RemoveElementAt(crew->Size() - 1);
      Ref<Character> c = New<Character>(AppData::GetInstance()->charList_[0], 1);
      c->name_ = u"Rook";
      // Its job is mastered at level 60.
      c->GetJob()->masterLv_ = 60;
      c->lv_ = 30;
      if (mode == 8) {
        ThePlayer()->takeCrews_->AddElement(c);
        return form::CreateDecideGetOldFriend(c);
      }
      return form::CreateDecideNewFriend(c);
    };
    stage_.Open("joiner", [joiner] { return joiner(0); });
    stage_.Open("returner", [joiner] { return joiner(8); });
    // The newcomer's level, and the cap a new member's level has: a third of the maximum.
    stage_.Value("newcomer-lv", [] {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      Ptr<marrowtide::game::Crew> c = crew->ElementAt(crew->Size() - 1)->GetCrew();
      return std::to_string(c->lv_) + " of " + std::to_string(c->GetLvMax() / 3);
    });
    stage_.Value("medals-40", [] {
      marrowtide::system::coin::MyCoin::GetInstance()->NewGame(0);
      ThePlayer()->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                                    40 - ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
      return std::string("40");
    });
    stage_.Open("candidates", [] {
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      crew->RemoveElementAt(crew->Size() - 1);
      return form::CreateBarSelectNewCrew(0, 2);
    });
    stage_.Value("reshuffles", [] { return std::to_string(Top()->value4_); });
    stage_.Open("bar", [] { return form::CreateWharfShopBar(crew_test::BarArea()); });
    // Every berth taken, and a former member on record.
    stage_.Value("former-member", [] {
      Ref<Character> c = New<Character>(AppData::GetInstance()->charList_[0], 1);
      c->name_ = u"Rook";
      ThePlayer()->takeCrews_->AddElement(c);
      return std::to_string(ThePlayer()->takeCrews_->Size());
    });
    stage_.Value("sale", [] {
      Ref<WeeklyBonus> row = New<WeeklyBonus>();
      row->type_ = WeeklyBonus::TYPE_BAR_SALE;
      ThePlayer()->weeklyBonusList_ = New<java::util::Vector<WeeklyBonus>>();
      ThePlayer()->weeklyBonusList_->AddElement(row);
      return std::string("on");
    });
    stage_.Value("prices", [] {
      const Array<int32_t> prices = Top()->list2_;
      std::vector<int32_t> out;
      for (int32_t i = 0; prices != nullptr && i < prices.Length(); ++i) out.push_back(prices[i]);
      return Join(out);
    });
    // Twelve aboard, Kit's birth job doubling a quest's experience.
    stage_.Value("twelve", [] {
      for (int32_t i = 0; i < 6; ++i) crew_test::AddPerson("Hand" + std::to_string(i), 4, 0, -1);
      const int32_t job = DoublingJob();
      if (job < 0) return std::string("no doubling job");
      crew_test::AddPerson("Kit", 4, job, -1);
      return std::to_string(AppData::GetInstance()->humans_[0]->Size());
    });
    stage_.Open("quest-exp", [] { return form::CreateTeamGetQuestExp(FirstAboard(12), 100); });
    stage_.Open("item-exp", [] {
      Ptr<ItemData> item = EvenPowerUp();
      // Anne's HP bonus is at the power-ups' limit, Mary's one short of it.
      const int32_t limit = item->GetEffectLimitParam();
      Ptr<java::util::Vector<Human>> crew = AppData::GetInstance()->humans_[0];
      crew->ElementAt(0)->GetCrew()->addParam_[AppData::PARAM_HP] = limit;
      crew->ElementAt(1)->GetCrew()->addParam_[AppData::PARAM_HP] = limit - 1;
      return form::CreateTeamAddExp(FirstAboard(12), item, 1);
    });
    stage_.Value("page", [] { return std::to_string(Top()->page_); });
    stage_.Value("pages", [] {
      return std::to_string(form::TeamExp(Top())->pages_.Length()) + " of " +
             std::to_string(form::TeamExp(Top())->pages_[0]->Size());
    });
    // The experience each member of the page is to add.
    stage_.Value("adds", [] {
      std::vector<int32_t> out;
      for (Ptr<form::ExpMember> m : *form::ShownMembers(Top())) {
        out.push_back(m->state_[form::EXP_TO_ADD]);
      }
      return Join(out);
    });
    // Whether every member of every page is to add the same experience.
    stage_.Value("adds-alike", [] {
      std::vector<int32_t> all;
      for (Ptr<form::ExpMembers> page : form::TeamExp(Top())->pages_) {
        for (Ptr<form::ExpMember> m : *page) all.push_back(m->state_[form::EXP_TO_ADD]);
      }
      for (int32_t v : all) {
        if (v != all.front()) return std::string("differ");
      }
      return std::string("alike");
    });
    // Where the members of the second page stand: column x, row y.
    stage_.Value("second-page", [] {
      std::string out;
      for (Ptr<form::ExpMember> m : *form::TeamExp(Top())->pages_[1]) {
        out += (out.empty() ? "" : ";") + std::to_string(m->state_[form::EXP_CELL_X]) + "," +
               std::to_string(m->state_[form::EXP_CELL_Y]);
      }
      return out;
    });
    // The HP gains of the page's first three members.
    stage_.Value("hp-gains", [] {
      std::vector<int32_t> out;
      Ref<form::ExpMembers> page = form::ShownMembers(Top());
      for (int32_t i = 0; i < 3 && i < page->Size(); ++i) {
        out.push_back(page->ElementAt(i)->gain_[AppData::PARAM_HP]);
      }
      return Join(out);
    });
    stage_.Value("orders-3", [] {
      ThePlayer()->allWorkEnable_ = 1;
      ThePlayer()->allWorkFlag_ = 3;
      return std::string("set");
    });
    stage_.Open("signal", [] { return New<SubForm>(SubForm::TYPE_ALL_SIGNAL); });
    stage_.Value("orders", [] {
      return std::to_string(ThePlayer()->allWorkEnable_) + "," +
             std::to_string(ThePlayer()->allWorkFlag_);
    });
    stage_.Value("editing", [] { return std::to_string(Top()->value2_); });
    stage_.Open("team-power-up", [] { return form::CreateTeamUseItem(FirstAboard(4)); });
    stage_.Value("most", [] { return std::to_string(ThePlayer()->GetItemMaxNum() / 4); });
    stage_.Value("per-member", [] { return std::to_string(Top()->value1_); });
    stage_.Open("line-up", [] { return form::CreateFreeEditForce(true); });
    // Seven places in lines of three.
    stage_.Value("seven-in-threes", [] {
      ThePlayer()->battleForceLineNum_->Set(3);
      ForceEditData::GetInstance()->questForce_ = Array<int32_t>::Of({0, 1, 2, 3, 4, 5, 6});
      return std::string("set");
    });
    for (int32_t f = 0; f < 7; ++f) {
      stage_.Value("point-" + std::to_string(f), [f] {
        Top()->focus_ = f;
        return std::string("pointed");
      });
    }
    stage_.Value("focus", [] { return std::to_string(Top()->focus_); });
    // The first two places of the quest order.
    stage_.Value("order", [] {
      const Array<int32_t> order = ForceEditData::GetInstance()->questForce_;
      if (order == nullptr || order.Length() < 2) return std::string("-");
      return std::to_string(order[0]) + "," + std::to_string(order[1]);
    });
    stage_.Value("tamer", [] {
      Ref<form::HumanList> sortie = ThePlayer()->GetSearceForce(false);
      for (int32_t i = 0; sortie != nullptr && i < sortie->Size(); ++i) {
        Ptr<Character> c = sortie->ElementAt(i)->GetCharacter();
        if (c != nullptr && c->IsMonsterMaster()) return std::string("yes");
      }
      return std::string("no");
    });
    stage_.Value("sortie-second", [] {
      for (int32_t i = 0; i < ThePlayer()->searchForceIndex_->Size(); ++i) {
        ThePlayer()->searchForceIndex_->ElementAt(i)[0] = i == 0 ? 1 : -1;
      }
      return std::string("set");
    });
    stage_.Value("lines-of-two", [] {
      ThePlayer()->battleForceLineNum_->Set(2);
      return std::string("set");
    });
    stage_.Open("cheers", [] { return New<SubForm>(SubForm::TYPE_CHEER_CMD_CHANGE); });
    // The list's cursor on the command of the second slot, the slot cursor on the first.
    stage_.Value("second-into-first", [] {
      Ptr<java::util::Vector<Cheer>> slots = ThePlayer()->GetCheerCommand();
      const Array<Ref<Cheer>>& all = AppData::GetInstance()->cheerList_;
      for (int32_t i = 0; i < all.Length(); ++i) {
        if (all[i] == slots->ElementAt(1)) Top()->select_ = i;
      }
      Top()->value1_ = 0;
      return std::string("pointed");
    });
    // The list's cursor on a command in no slot.
    stage_.Value("unset-into-first", [] {
      Ptr<java::util::Vector<Cheer>> slots = ThePlayer()->GetCheerCommand();
      const Array<Ref<Cheer>>& all = AppData::GetInstance()->cheerList_;
      for (int32_t i = 0; i < all.Length(); ++i) {
        if (slots->IndexOf(all[i]) < 0) {
          Top()->select_ = i;
          break;
        }
      }
      Top()->value1_ = 0;
      return std::string("pointed");
    });
    // Each slot's command as its place in the list of all commands.
    stage_.Value("slots", [] {
      Ptr<java::util::Vector<Cheer>> slots = ThePlayer()->GetCheerCommand();
      const Array<Ref<Cheer>>& all = AppData::GetInstance()->cheerList_;
      std::vector<int32_t> out;
      for (int32_t s = 0; s < slots->Size(); ++s) {
        for (int32_t i = 0; i < all.Length(); ++i) {
          if (all[i] == slots->ElementAt(s)) out.push_back(i);
        }
      }
      return Join(out);
    });
    stage_.Value("slot-count", [] {
      Ptr<java::util::Vector<Cheer>> slots = ThePlayer()->GetCheerCommand();
      const Array<Ref<Cheer>>& all = AppData::GetInstance()->cheerList_;
      int32_t unset = 0;
      for (int32_t i = 0; i < all.Length(); ++i) unset += slots->IndexOf(all[i]) < 0 ? 1 : 0;
      return std::to_string(slots->Size()) + (unset > 0 ? " and more" : " only");
    });
  }

  scenario::Result Run(const std::string& body) {
    return stage_.Run("screen TitleForm 2000\nwait 3000\nexpect crew aboard\n" + body);
  }

  // The job a job change is to go to.
  int32_t target_ = -1;
  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

// The bar opens a tier for every two levels of its buildings, the top one already at level 10,
// and a sale week takes a tenth off each price, never below one medal.
TEST_F(TeamRules, TheBarsTiersFollowItsLevelAndASaleWeekLowersTheirPrices) {
  struct Case {
    int32_t level;
    bool sale;
    const char* prices;
  };
  const Case cases[] = {
      {4, false, "5,3,2"},           {10, false, "30,20,10,7,5,3,2"},
      {11, false, "20,10,7,5,3,2"},  {12, false, "30,20,10,7,5,3,2"},
      {20, true, "27,18,9,6,4,2,1"},
  };
  for (const Case& c : cases) {
    // The home port's bar alone makes the level: its area's level plus one.
    stage_.Value("bar-level", [c] {
      const auto& areas = AppData::GetInstance()->wharfAreaList_;
      Ptr<marrowtide::data::WharfArea> bar = crew_test::BarArea();
      int32_t others = 0;
      ThePlayer()->UpdateWharfShopLv();
      bar->lv_->Set(0);
      ThePlayer()->UpdateWharfShopLv();
      others = ThePlayer()->wharfShopLv_[marrowtide::data::WharfBlock::SHOP_TYPE_BAR] - 1;
      bar->lv_->Set(c.level - 1 - others);
      ThePlayer()->UpdateWharfShopLv();
      (void)areas;
      return std::to_string(ThePlayer()->wharfShopLv_[marrowtide::data::WharfBlock::SHOP_TYPE_BAR]);
    });
    const std::string body = std::string(c.sale ? "expect sale on\n" : "") + "expect bar-level " +
                             std::to_string(c.level) +
                             "\nexpect open-bar opened\nframes 3\nexpect subscreen 50,1\n"
                             "expect prices " +
                             c.prices + "\n";
    const scenario::Result result = Run(body);
    EXPECT_TRUE(result.passed) << "bar level " << c.level << ": " << result.Report();
  }
}

// With every berth taken the bar will not take a former member back; with none on record its
// menu is skipped and "back" leaves the bar.
TEST_F(TeamRules, TheBarTakesNoFormerMemberIntoAFullCrew) {
  const scenario::Result full =
      Run("expect former-member 1\nexpect open-bar opened\nframes 3\nexpect subscreen 50,0\n"
          "press down\nframes 2\npress return\nframes 3\nexpect subscreen 1,0\n"
          "expect dialog Your crew is full\npress return\nframes 3\nexpect subscreen 50,0\n"
          "press up\nframes 2\npress return\nframes 3\nexpect subscreen 50,1\n"
          "tap-on touch SOFT2\nframes 3\nexpect subscreen 50,0\n");
  EXPECT_TRUE(full.passed) << full.Report();
  const scenario::Result none =
      Run("expect open-bar opened\nframes 3\nexpect subscreen 50,1\ntap-on touch SOFT2\nframes 3\n"
          "expect screen TitleForm\n");
  EXPECT_TRUE(none.passed) << none.Report();
}

// Twelve members make two pages, the last two in the left column; a quest's experience is
// doubled for Kit, whose birth job doubles it, and a power-up's is not.
TEST_F(TeamRules, TheTeamExperienceHasPagesOfTenAndDoublesOnlyAQuests) {
  const scenario::Result quest =
      Run("expect twelve 12\nexpect open-quest-exp opened\nframes 3\nexpect subscreen 79,0\n"
          "expect pages 2 of 10\nexpect second-page 0,0;0,32\n"
          "expect adds 100,100,100,100,100,100,100,100,100,100\n"
          "press-until return page 1\nexpect adds 100,200\n");
  EXPECT_TRUE(quest.passed) << quest.Report();
  const scenario::Result item =
      Run("expect twelve 12\nexpect open-item-exp opened\nframes 3\nexpect subscreen 79,0\n"
          "expect hp-gains 0,1,2\nexpect adds-alike alike\n");
  EXPECT_TRUE(item.passed) << item.Report();
}

// Common orders with every kind taken off leave no kind to work at; answering no to leaving the
// list keeps what was being edited.
TEST_F(TeamRules, TheCommonOrdersMayHoldNoKindAndLeavingAsksFirst) {
  const scenario::Result result =
      Run("expect orders-3 set\nexpect open-signal opened\nframes 3\nexpect subscreen 86,0\n"
          "press return\nframes 3\nexpect subscreen 86,1\nexpect editing 3\n"
          "press return\nframes 2\npress down\nframes 2\npress return\nframes 2\nexpect editing 0\n"
          "press up\nframes 2\npress up\nframes 2\npress return\nframes 5\nexpect orders 0,0\n"
          "expect open-signal opened\nframes 3\npress return\nframes 3\nexpect editing 0\n"
          "press return\nframes 2\nexpect editing 1\n"
          "tap-on touch SOFT2\nframes 3\npress right\nframes 2\npress return\nframes 3\n"
          "expect subscreen 86,1\nexpect editing 1\nexpect orders 0,0\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A team power-up's count per member goes round from 1 to the stock limit shared out.
TEST_F(TeamRules, TheTeamPowerUpsCountGoesRoundWithinTheStockLimit) {
  const scenario::Result result = Run(
      "expect open-team-power-up opened\nframes 3\nexpect per-member 1\n"
      "press left\nframes 2\nexpect per-member 5\nexpect most 5\n"
      "press right\nframes 2\nexpect per-member 1\npress right\nframes 2\nexpect per-member 2\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// Seven places in lines of three: right goes to the line before, round past the first line to
// the last place of its row that exists; left to the next line, round to the first.
TEST_F(TeamRules, TheLineUpsCursorGoesRoundTheLines) {
  struct Case {
    int32_t from;
    const char* key;
    int32_t to;
  };
  const Case cases[] = {{1, "right", 4}, {5, "left", 2}, {0, "right", 6}, {4, "right", 1},
                        {6, "left", 0},  {6, "up", 0},   {0, "down", 6}};
  std::string body = "expect open-line-up opened\nframes 3\nexpect subscreen 109,0\n";
  for (const Case& c : cases) {
    body += "expect seven-in-threes set\nexpect point-" + std::to_string(c.from) +
            " pointed\npress " + c.key + "\nframes 2\nexpect focus " + std::to_string(c.to) + "\n";
  }
  const scenario::Result result = Run(body);
  EXPECT_TRUE(result.passed) << result.Report();
}

// With every team empty the editor never closes: it asks for a team each time; a leader who
// leads only itself makes a team of one at once, whose row offers that one slot.
TEST_F(TeamRules, TheTeamEditorWantsATeamAndALoneLeaderIsATeamAtOnce) {
  const scenario::Result result =
      Run("expect lone-leaders emptied\nexpect open-team-editor opened\nframes 3\n"
          "expect subscreen 17,0\ntap-on touch SOFT2\nframes 3\nexpect subscreen 1,0\n"
          "press return\nframes 3\nexpect subscreen 17,0\n"
          "press return\nframes 5\nexpect subscreen 15,0\npress return\nframes 5\n"
          "expect subscreen 17,0\nexpect team-slots 1/1|0/0|0/0\n"
          "tap-on touch SOFT2\nframes 3\nexpect screen TitleForm\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// On a team of one, left and right in the member commands stay on that member, but on the
// power-up row they switch its target between the member and the team.
TEST_F(TeamRules, TheCommandsOfALoneMemberSwitchOnlyThePowerUpsTarget) {
  const scenario::Result result =
      Run("expect two-teams 2\nexpect team-slots 1/2|2/3|0/0\nexpect open-team-editor opened\n"
          "frames 3\nexpect subscreen 17,0\n"
          "expect cursor 0,0,0,0\npress return\nframes 3\nexpect subscreen 17,5\n"
          "press right\nframes 2\nexpect cursor 0,0,0,0\npress down\nframes 2\n"
          "press right\nframes 2\nexpect cursor 0,0,1,1\npress left\nframes 2\n"
          "expect cursor 0,0,1,0\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A team with a member on a quest refuses every change with the reason: taking a member out,
// filling its free slot, and the command that takes one out, which shows in red.
TEST_F(TeamRules, ATeamOnAQuestRefusesChangesWithTheReason) {
  const std::string refused =
      "expect subscreen 1,0\nexpect dialog Not while on a quest\npress return\nframes 3\n";
  const scenario::Result result =
      Run("expect two-teams 2\nexpect mary-on-quest 2\nexpect open-team-editor opened\nframes 3\n"
          "expect point-second-team pointed\nframes 2\ntap-on touch SOFT1\nframes 3\n" +
          refused +
          "expect team-slots 1/2|2/3|0/0\npress left\nframes 2\nexpect cursor 1,2,0,0\n"
          "press return\nframes 3\n" +
          refused +
          "press right\nframes 2\npress return\nframes 3\nexpect subscreen 17,5\n"
          "expect red-removal 1\npress up\nframes 2\npress return\nframes 3\n" +
          refused + "expect team-slots 1/2|2/3|0/0\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// With every sortie slot taken, choosing another team with members changes nothing; choosing
// a team in a slot frees the slot. The quest flag marks the teams that go out.
TEST_F(TeamRules, AFullSortieTakesNoOtherTeam) {
  crew_test::KeptShots shots(stage_);
  const scenario::Result result = shots.Play("full_sortie");
  ASSERT_TRUE(result.passed) << result.Report();
  const crew_test::Shot sortie = shots.Read("sortie.png");
  if (!shots.Measured(sortie)) GTEST_SKIP() << "the flags' places are measured at 240 x 280";
  // The quest flag's blue at each row's right end: on the first team, which goes out, only.
  auto flag = [](int r, int g, int b) { return r == 90 && g == 156 && b == 240; };
  EXPECT_GT(sortie.Count(190, 65, 22, 16, flag), 20) << "the first team's flag" << shots.Where();
  EXPECT_EQ(sortie.Count(190, 105, 22, 56, flag), 0) << "the other teams' flags" << shots.Where();
  // The pointer at the chosen row's right end, out past the list's edge.
  auto skin = [](int r, int g, int b) { return r == 247 && g == 191 && b == 148; };
  EXPECT_GT(sortie.Count(216, 68, 20, 20, skin), 20) << "the row's pointer" << shots.Where();
  shots.Done(HasFailure());
}

// An HP potion of strength 10 gives back a tenth of each maximum, at least 5, never past it.
TEST_F(TeamRules, APotionGivesBackATenthOfTheMaximumAndAtLeastFive) {
  const scenario::Result result =
      Run("expect hurt hurt\nexpect open-potion opened\nframes 5\nexpect subscreen 64,0\n"
          "frames 20\npress return\nframes 3\nexpect hp 6,21,100\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A whistle is refused while one still blows, and used up once asked for otherwise.
TEST_F(TeamRules, ASecondWhistleIsRefusedWhileTheFirstBlows) {
  const scenario::Result result = Run(
      "expect open-items opened\nframes 3\nexpect subscreen 29,0\nexpect point-whistle pointed\n"
      "expect whistle-blowing yes\nframes 2\npress return\nframes 3\nexpect subscreen 1,0\n"
      "expect dialog It has no effect\npress return\nframes 3\nexpect subscreen 29,0\n"
      "expect whistle-silent yes\npress return\nframes 3\nexpect subscreen 1,0\n"
      "expect dialog Use Bosun's whistle?\npress return\nframes 5\nexpect subscreen 64,0\n"
      "expect whistle 180 left, switched 1\nframes 20\npress return\nframes 3\nexpect whistles "
      "2\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A shield without its skill comes off with a change of jobs: refused while its stock is full,
// back in the stock otherwise.
TEST_F(TeamRules, AJobChangeRefusesToDropAShieldOnAFullStock) {
  const std::string change =
      "frames 3\nexpect subscreen 63,0\nexpect point-job pointed\nframes 2\npress return\n"
      "frames 3\nexpect subscreen 1,0\npress return\nframes 3\n";
  const scenario::Result full = Run("expect open-jobs-shield-room-0 opened\n" + change +
                                    "expect subscreen 1,0\nexpect dialog-stock-full yes\n");
  EXPECT_TRUE(full.passed) << full.Report();
  const scenario::Result refused =
      Run("expect open-jobs-shield-room-0 opened\n" + change +
          "press return\nframes 3\nexpect subscreen 63,0\nexpect jack kept, shield\n");
  EXPECT_TRUE(refused.passed) << refused.Report();
  const scenario::Result changed =
      Run("expect open-jobs-shield-room-1 opened\n" + change +
          "expect jack changed, no shield\nexpect shield-stock full\n");
  EXPECT_TRUE(changed.passed) << changed.Report();
}

// A member joining from elsewhere comes in at a third of its level, within a third of the
// maximum; a former member comes back at its own.
TEST_F(TeamRules, ANewMemberStartsAtAThirdOfItsLevelAndAFormerOneAtItsOwn) {
  const scenario::Result joiner = Run(
      "expect open-joiner opened\nframes 3\nexpect subscreen 39,0\nexpect newcomer-lv 10 of 20\n");
  EXPECT_TRUE(joiner.passed) << joiner.Report();
  const scenario::Result returner =
      Run("expect open-returner opened\nframes 3\nexpect subscreen 39,0\nexpect newcomer-lv 30 of "
          "20\n");
  EXPECT_TRUE(returner.passed) << returner.Report();
}

// Three reshuffles, then the button is gone and the key "1" draws no more.
TEST_F(TeamRules, TheCandidatesAreReshuffledThreeTimesAtMost) {
  std::string body =
      "expect medals-40 40\nexpect open-candidates opened\nframes 3\npress return\nframes 3\n"
      "expect subscreen 24,1\nexpect reshuffles 3\n";
  for (int32_t left = 2; left >= 0; --left) {
    body +=
        "frames 3\npress 1\nframes 2\nexpect subscreen 24,5\nuntil subscreen 24,1\n"
        "expect reshuffles " +
        std::to_string(left) + "\n";
  }
  body += "frames 3\npress 1\nframes 2\nexpect subscreen 24,1\nexpect reshuffles 0\n";
  const scenario::Result result = Run(body);
  EXPECT_TRUE(result.passed) << result.Report();
}

// The free line-up: two fighters change places, the reset question puts the order back, a
// person's details open on the key "0", and the monster list is refused without a monster master.
TEST_F(TeamRules, TheLineUpSwapsResetsAndKnowsItsMonsterMaster) {
  const scenario::Result result =
      Run("expect two-teams 2\nexpect sortie-second set\nexpect lines-of-two set\nexpect tamer no\n"
          "expect open-line-up opened\nframes 3\nexpect subscreen 109,0\nexpect order 0,1\n"
          "press return\nframes 3\nexpect subscreen 109,1\npress up\nframes 2\npress return\n"
          "frames 3\nexpect subscreen 109,0\nexpect order 1,0\n"
          "press 1\nframes 3\nexpect subscreen 1,0\nexpect dialog No Beast tamer in the team\n"
          "press return\nframes 3\nexpect subscreen 109,0\n"
          "tap-on touch SOFT1\nframes 3\nexpect subscreen 1,0\nexpect dialog Reset the line-up?\n"
          "press return\nframes 3\nexpect subscreen 109,0\nexpect order 0,1\n"
          "press 0\nframes 3\nexpect subscreen 16,0\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

// A command already in a slot changes places with the highlighted slot's; one in no slot takes
// the highlighted slot's place.
TEST_F(TeamRules, ACheerCommandAlreadySetChangesPlaces) {
  const scenario::Result result = Run(
      "expect open-cheers opened\nframes 3\nexpect subscreen 119,0\nexpect slot-count 4 and more\n"
      "expect slots 0,1,2,3\nexpect second-into-first pointed\npress return\nframes 2\n"
      "expect slots 1,0,2,3\nexpect unset-into-first pointed\npress return\nframes 2\n"
      "expect slots 4,0,2,3\n");
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
