// One member's career aboard a new game, by touch and keys: hired at the bar for medals, given a
// weapon of the stock through the crew list, put into the first team beside the captain, sent on
// a quest whose experience levels it up to its job's master level, saved and loaded, its mastered
// job's skill set, changed to another job and dismissed. At each step the member's numbers are
// read from the game: its level, experience, parameters, weapon, skills, team and job, and the
// medals and gold.

#include <gtest/gtest.h>

#include <string>

#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "tests/game/subscreens/crew/crew_stage.h"
#include "tests/support/fresh_game.h"

namespace {

using marrowtide::data::EquipData;
using marrowtide::game::Character;
using marrowtide::game::Human;
using marrowtide::game::Player;
using marrowtide::main::AppData;
namespace form = marrowtide::form;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }
Ptr<java::util::Vector<Human>> Aboard() { return AppData::GetInstance()->humans_[0]; }

// The member who joined last: the one whose career this is.
Ptr<Character> Newcomer() {
  Ptr<java::util::Vector<Human>> crew = Aboard();
  for (int32_t i = crew->Size() - 1; i >= 1; --i) {
    if (Is<Character>(crew->ElementAt(i)->GetCrew())) {
      return Cast<Character>(crew->ElementAt(i)->GetCrew());
    }
  }
  return nullptr;
}

std::string Join(Ptr<java::util::Vector<int32_t>> list) {
  std::string out;
  for (int32_t i = 0; list != nullptr && i < list->Size(); ++i) {
    out += (i > 0 ? "," : "") + std::to_string(list->ElementAt(i));
  }
  return out.empty() ? std::string("none") : out;
}

// What the career compares with: the weapon that the stock gave, the job the member was hired
// in and the member as the game held it when remembered.
int32_t stockedWeapon = -1;
int32_t hiredJob = -1;
std::string remembered;
int64_t startGold = 0;

// "lv L exp E job J hp H atk A def D weapon W skills S team T": the newcomer as the game holds
// it.
std::string Member() {
  Ptr<Character> c = Newcomer();
  if (c == nullptr) return "none";
  Ptr<EquipData> weapon = c->GetEquip(EquipData::CLASS_WEAPON);
  Ptr<Human> h = c->human_.Get();
  return "lv " + std::to_string(c->lv_) + " exp " + std::to_string(c->exp_) + " job " +
         std::to_string(c->jobID_) + " hp " + std::to_string(c->GetParam(AppData::PARAM_HP)) +
         " atk " + std::to_string(c->GetParam(AppData::PARAM_ATK)) + " def " +
         std::to_string(c->GetParam(AppData::PARAM_DEF)) + " weapon " +
         (weapon == nullptr ? std::string("none") : std::to_string(weapon->id_)) + " skills " +
         Join(c->skill_.Ids()) + " team " + std::to_string(h == nullptr ? -2 : h->forceID_);
}

class CrewCareer : public ::testing::Test {
 protected:
  void SetUp() override {
    stockedWeapon = -1;
    hiredJob = -1;
    remembered.clear();
    // The tutorials count as seen, and the wallet holds the medals of a few hires; the notice of
    // medals bought before this game, which the wallet of an earlier test may raise, is dropped.
    stage_.Value("ready", [] {
      crew_test::SkipTutorials();
      AppData::GetInstance()->receiveMedalDialog_ = nullptr;
      startGold = ThePlayer()->GetMoney();
      marrowtide::system::coin::MyCoin::GetInstance()->NewGame(0);
      ThePlayer()->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                                    40 - ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
      return std::string("ready");
    });
    // The same seed draws the same candidates at the bar.
    stage_.Value("seeded", [] {
      marrowtide::ext::util::Lib::random().SetSeed(7);
      AppData::random().SetSeed(7);
      return std::string("yes");
    });
    // The bar, as the port opens it when its building is tapped.
    stage_.Open("bar", [] { return form::CreateWharfShopBar(crew_test::BarArea()); });
    stage_.Value("crew-size", [] { return std::to_string(Aboard()->Size()); });
    stage_.Value("medals",
                 [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
    // Hiring is paid in medals; nothing of the career costs gold.
    stage_.Value("gold", [] {
      const int64_t now = ThePlayer()->GetMoney();
      return now == startGold ? std::string("as at the start") : std::to_string(now);
    });
    stage_.Value("remember", [] {
      remembered = Member();
      return std::string("remembered");
    });
    // "same" while the member is as remembered, else both.
    stage_.Value("as-remembered", [] {
      const std::string now = Member();
      return now == remembered ? std::string("same") : now + " / was " + remembered;
    });
    stage_.Value("weapon", [] {
      Ptr<EquipData> weapon = Newcomer()->GetEquip(EquipData::CLASS_WEAPON);
      if (weapon == nullptr) return std::string("none");
      return weapon->id_ == stockedWeapon ? std::string("stocked") : std::string("own");
    });
    // The level, and whether it is the job's master level.
    stage_.Value("level", [] {
      Ptr<Character> c = Newcomer();
      return std::to_string(c->lv_) + (c->lv_ == c->GetJob()->masterLv_ ? " master" : "");
    });
    stage_.Value("job", [] {
      return Newcomer()->jobID_ == hiredJob ? std::string("as hired") : std::string("changed");
    });
    stage_.Value("team", [] {
      Ptr<Human> h = Newcomer()->human_.Get();
      return h == nullptr ? std::string("ashore") : std::to_string(h->forceID_);
    });
    // The skills set, as "the first job's" when it is the skill that mastering it taught.
    stage_.Value("skills", [] {
      Ptr<Character> c = Newcomer();
      Ptr<marrowtide::data::Job> first = AppData::GetInstance()->jobList_[hiredJob];
      if (c->skill_->Size() == 1 && c->skill_->ElementAt(0) == first->skill_) {
        return std::string("the first job's");
      }
      return Join(c->skill_.Ids());
    });
    stage_.Value("new-member", [] {
      Ptr<Character> c = Newcomer();
      if (c == nullptr) return std::string("none");
      hiredJob = c->jobID_;
      return "lv " + std::to_string(c->lv_) + " net " + std::to_string(c->isNetBattler_) +
             (c->battleHP_ == c->GetParam(AppData::PARAM_HP) ? " hp full" : " hp short");
    });
    // Two of the first other weapon of the kind the newcomer holds, in the stock, as found in a
    // treasure.
    stage_.Value("stock", [] {
      Ptr<AppData> app = AppData::GetInstance();
      Ptr<Character> c = Newcomer();
      for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
        Ptr<EquipData> e = app->equipList_[i];
        Ptr<EquipData> worn = c->GetEquip(EquipData::CLASS_WEAPON);
        if (e->class_ != EquipData::CLASS_WEAPON || e == worn) continue;
        if (worn != nullptr && e->type_ != worn->type_) continue;
        e->find_ = 0;
        e->SetNum(2);
        stockedWeapon = e->id_;
        return std::string("stocked");
      }
      return std::string("nothing fits");
    });
    stage_.Value("stocked", [] { return std::to_string(stockedWeapon); });
    stage_.Value("stock-left", [] {
      return stockedWeapon < 0
                 ? std::string("-")
                 : std::to_string(AppData::GetInstance()->equipList_[stockedWeapon]->GetNum());
    });
    // The quest's reward of experience for the first team, as the quest's result opens it:
    // exactly what the newcomer needs for its job's master level.
    stage_.Open("quest-exp", [] {
      Ptr<Character> c = Newcomer();
      const int32_t master = c->GetJob()->masterLv_;
      Ref<java::util::Vector<Human>> team =
          New<java::util::Vector<Human>>(ThePlayer()->GetForce()->ElementAt(0)->List());
      return form::CreateTeamGetQuestExp(team, c->GetLvExp(master) - c->exp_);
    });
    stage_.Value("master-lv", [] { return std::to_string(Newcomer()->GetJob()->masterLv_); });
    stage_.Value("mastered", [] {
      Ptr<Character> c = Newcomer();
      if (c->masterJob_->Size() == 1 && c->masterJob_->ElementAt(0) == hiredJob) {
        return std::string("the first job");
      }
      return Join(c->masterJob_);
    });
    stage_.Value("learned", [] {
      Ptr<Character> c = Newcomer();
      const int32_t skill = AppData::GetInstance()->jobList_[hiredJob]->skill_;
      if (c->learnSkill_->Size() == 1 && c->learnSkill_->ElementAt(0) == skill) {
        return std::string("the first job's skill");
      }
      return Join(c->learnSkill_);
    });
    // The knowledge that the voyages' work teaches, enough for any job.
    stage_.Value("study", [] {
      Ptr<Character> c = Newcomer();
      for (int32_t k = 0; k < AppData::KNOW_END; ++k) c->knowLv_[k] = 9;
      return std::string("learned");
    });
    stage_.Value("load", [] {
      Ptr<AppData> app = AppData::GetInstance();
      app->LoadGame(AppData::currentSaveSlot_, Array<int8_t>(), false);
      return std::string("loaded");
    });
    stage_.Value("old-crew", [] { return std::to_string(ThePlayer()->takeCrews_->Size()); });
  }

  test_support::FreshGame fresh_;
  voyage_test::Stage stage_;
};

TEST_F(CrewCareer, AHiredMemberIsEquippedTeamedLevelledSavedSkilledChangedAndDismissed) {
  const scenario::Result result = stage_.Play("crew_career", voyage_test::Start::NewGame);
  EXPECT_TRUE(result.passed) << result.Report();
}

}  // namespace
