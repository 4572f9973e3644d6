#pragma once

// The values of the campaign's last land and its finale. "middle-lands-played" stands in for the
// play of the Foghorn Straits and the Amber Atolls to their end, which the campaign's scenarios do
// not reach yet: it takes the Murmur Isles' save to where the end of the Amber Atolls leaves a
// fleet. Everything of the last land is played by touch.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/job_rank.h"
#include "game/data/land.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/delay_event.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/core/java/util/j_random.h"
#include "tests/support/scenario.h"

namespace campaign_test {

using marrowtide::data::FixEvent;
using marrowtide::game::Player;
using marrowtide::main::AppData;

// The land that the scenario plays, and the one that the stand-in has the fleet at the end of.
inline int32_t LastLand() { return AppData::GetInstance()->landList_.Length() - 1; }

// The fleet rank at which the Amber Atolls leave a fleet: the last of their courses opens at 25,
// and the rival's respect, the last beat before the north, waits for 26.
constexpr int32_t RANK_AFTER_AMBER = 27;
// The level of each kind of equipment shop, summed over the ports reached, that the first three
// lands leave: the shops of their ports grown by their trade and those that the fleet built on
// the ports' free plots, one grade short of what the Icewhale Reach's own shops add.
constexpr int32_t SHOP_LV_AFTER_AMBER = 9;
// The smith's level of the goods that the crew wears at the end of the Amber Atolls.
constexpr int32_t FORGED_AFTER_AMBER = 4;
// The captain's job at the end of the Amber Atolls, and the masteries of the jobs before it that
// the captain gained on the way.
constexpr const char* CAPTAIN_JOB_AFTER_AMBER = "Warrior";
constexpr int32_t CAPTAIN_MASTERIES_AFTER_AMBER = 2;
// The fleet rank of the first of the courses that the great ebb bares.
constexpr int32_t RANK_OF_THE_EBB = 40;

inline void SetFleetRank(int32_t rank) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  player->stamina_[Player::STAMINA_RANK]->Set(rank);
  player->stamina_[Player::STAMINA_EXP]->Set(Player::GetStaminaLvExp(rank));
  player->UseStamina(-player->GetStaminaMax());
}

// Whether `city` is a port of the land `land`.
inline bool PortOf(int32_t land, int32_t city) {
  const Array<int32_t>& citys = AppData::GetInstance()->landList_[land]->citys_;
  return std::find(citys.begin(), citys.end(), city) != citys.end();
}

// A hand of the bar at its best tier, at the top of its level: a crew member who joined on the
// way and fought through three lands.
inline Ref<marrowtide::game::Character> SeasonedHand() {
  Ptr<AppData> app = AppData::GetInstance();
  int32_t best = 0;
  for (const Ref<marrowtide::data::JobRank>& row : app->jobRankList_)
    best = std::max(best, row->rank_);
  std::vector<Ptr<marrowtide::data::JobRank>> rows;
  for (const Ref<marrowtide::data::JobRank>& row : app->jobRankList_) {
    if (row->rank_ == best) rows.push_back(row);
  }
  Ptr<marrowtide::data::JobRank> row = rows[static_cast<size_t>(
      marrowtide::ext::util::Lib::Random(static_cast<int32_t>(rows.size())))];
  Ref<marrowtide::game::Character> c = New<marrowtide::game::Character>(row->Create(), 1);
  marrowtide::game::Character::ExJobMaster(c, row->jobRankGroup_, row->jobMasterNum_);
  c->CreateName();
  return c;
}

// Raises `crew` to the top of its level and heals it.
inline void Season(Ptr<marrowtide::game::Crew> crew) {
  crew->lv_ = crew->GetLvMax();
  crew->exp_ = crew->GetLvExp(crew->lv_);
  crew->battleHP_ = crew->GetParam(AppData::PARAM_HP);
  crew->battleSP_ = crew->GetParam(AppData::PARAM_SP);
}

// The equipment shops of the first three lands' ports as their trade and the fleet's building
// leave them: for each kind, its shops' higher levels unlocked, the shops already standing grown
// first, then shops of that kind
// built on the free plots of those ports (never at home, whose plots the player's own port map
// shows), until the kind's level over the ports reached is SHOP_LV_AFTER_AMBER.
inline void GrowTheMiddleShops() {
  Ptr<AppData> app = AppData::GetInstance();
  using marrowtide::data::WharfArea;
  using marrowtide::data::WharfBlock;
  const auto middle = [&](Ptr<WharfArea> area) {
    Ptr<marrowtide::data::City> city = area->GetCity();
    if (city == nullptr || area->cityIndex_ == 0 || PortOf(LastLand(), area->cityIndex_)) {
      return false;
    }
    for (int32_t land = 0; land < LastLand(); ++land) {
      if (PortOf(land, area->cityIndex_)) return true;
    }
    return false;
  };
  for (int32_t kind = WharfBlock::SHOP_TYPE_WEAPON_SWORD; kind <= WharfBlock::SHOP_TYPE_DECO;
       ++kind) {
    int32_t block = -1;
    for (int32_t b = 0; b < app->wharfBlockList_.Length(); ++b) {
      if (app->wharfBlockList_[b]->type_ == WharfBlock::TYPE_SHOP &&
          app->wharfBlockList_[b]->shopType_ == kind) {
        block = b;
        // The higher levels of the kind's shops, bought on the way.
        app->wharfBlockList_[b]->isUnLock_ = WharfBlock::UNLOCKED;
        break;
      }
    }
    const auto level = [&] {
      app->player_->UpdateWharfShopLv();
      return app->player_->wharfShopLv_[kind];
    };
    for (const Ref<WharfArea>& area : app->wharfAreaList_) {
      if (level() >= SHOP_LV_AFTER_AMBER) break;
      if (!middle(area) || area->GetBlock()->type_ != WharfBlock::TYPE_SHOP ||
          area->GetBlock()->shopType_ != kind) {
        continue;
      }
      area->lv_->Set(
          std::min(area->GetBlock()->GetLvMax(), area->lv_->Get() + SHOP_LV_AFTER_AMBER - level()));
    }
    for (const Ref<WharfArea>& area : app->wharfAreaList_) {
      if (block < 0 || level() >= SHOP_LV_AFTER_AMBER) break;
      if (!middle(area) || area->type_ != WharfArea::TYPE_FREE ||
          area->GetBlock()->type_ != WharfBlock::TYPE_EMPTY) {
        continue;
      }
      const int32_t need = SHOP_LV_AFTER_AMBER - level();
      area->Build(block, 0, 0);
      area->BuildEnd();
      area->lv_->Set(std::min(app->wharfBlockList_[block]->GetLvMax(), need - 1));
    }
  }
}

// The captain as the first three lands leave one: the jobs before CAPTAIN_JOB_AFTER_AMBER
// mastered, and changed to it.
inline void ChangeTheCaptainsJob(Ptr<marrowtide::game::Character> captain) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t job = 0; job < app->jobList_.Length(); ++job) {
    if (marrowtide::ext::util::Lib::LT(app->jobList_[job]->name_).ToUtf8() !=
        CAPTAIN_JOB_AFTER_AMBER) {
      continue;
    }
    marrowtide::game::Character::ExJobMaster(
        captain, std::max(app->jobList_[job]->rankGroup_ - 1, 0),
        Array<int32_t>::Of({CAPTAIN_MASTERIES_AFTER_AMBER, CAPTAIN_MASTERIES_AFTER_AMBER}));
    captain->jobID_ = job;
    return;
  }
}

// The once-a-game events that the play of the first three lands has seen: those that start by
// number (the guides of the screens met on the way) and those whose conditions those lands meet,
// each line taken as play would have met it (a land or port of the first three as visited). An
// event that asks for the last land, one of its ports, a course not cleared or an event not seen
// waits, and so the last land's beats and all that follows them play in the scenario.
inline void MarkMiddleStorySeen() {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<Ref<FixEvent>>& events = app->eventList_;
  std::set<int32_t> seen;
  for (bool grew = true; grew;) {
    grew = false;
    for (int32_t i = 0; i < events.Length(); ++i) {
      Ptr<FixEvent> event = events[i];
      if (event == nullptr || event->oneLimit_ != 0 || seen.count(i) != 0) continue;
      bool met = true;
      for (int32_t l = 0; met && !event->termScript_.IsNull() && l < event->termScript_.Length();
           ++l) {
        const Array<int32_t>& line = event->termScript_[l];
        switch (line[0]) {
          case FixEvent::TERM_MOVE_EVENT:
            met = seen.count(line[1]) != 0 || events[line[1]]->CheckEvent();
            break;
          case FixEvent::TERM_VISIT_LAND:
            met = line[1] < LastLand();
            break;
          case FixEvent::TERM_VISIT_CITY:
            met = !PortOf(LastLand(), line[1]);
            break;
          default:
            met = FixEvent::Term(Array<Array<int32_t>>::Of({line}));
            break;
        }
      }
      if (met) {
        seen.insert(i);
        grew = true;
      }
    }
  }
  for (const int32_t i : seen) events[i]->exeNum_ = std::max(events[i]->exeNum_, 1);
}

// The end of the Amber Atolls, from the Murmur Isles' save: the fleet rank they leave, the ports
// of the first three lands reached (their buildings add to the world power), the power that their
// ports and ships raised, the courses below that rank cleared, the money they paid, a crew
// seasoned in their fights with the captain in a later job, the shops that their trade grew and
// the crew's gear from them, and the story up to the rival's respect and the coral court seen.
// The ship lies at home, where the king's hall sends it north.
inline std::string PlayTheMiddleLands() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (player == nullptr) return "no game";
  SetFleetRank(RANK_AFTER_AMBER);
  for (int32_t land = 0; land < LastLand(); ++land) {
    app->landList_[land]->new_ = 1;
    for (const int32_t city : app->landList_[land]->citys_) app->cityList_[city]->isArraive_ = 0;
  }
  const int32_t need = app->landList_[LastLand()]->needPow_->Get();
  if (player->GetWorldPow() < need) {
    player->worldPow_->Set(player->worldPow_->Get() + need - player->GetWorldPow() + need / 10);
  }
  for (const Ref<marrowtide::data::CourseData>& course : app->courseDataList_) {
    if (course->hide_ != 0 && course->costRank_ <= RANK_AFTER_AMBER) {
      course->clearNum_ = std::max(course->clearNum_, 1);
    }
  }
  player->AddMoney(Player::MONEY_TYPE_OTHER, 150000);
  // The captain and as many hands of the bars of three lands as the ship has berths for.
  while (player->GetCrewNum() < player->GetCrewMax()) {
    player->AddWharfCrew(SeasonedHand());
  }
  Ptr<java::util::Vector<marrowtide::game::Human>> walkers =
      app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
  // The captain, first of the crew, in the job that the first three lands led to.
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    Ptr<marrowtide::game::Crew> crew = walkers->ElementAt(i)->crew_;
    if (!Is<marrowtide::game::Character>(crew)) continue;
    ChangeTheCaptainsJob(Cast<marrowtide::game::Character>(crew));
    break;
  }
  // The teams as the first three lands teach a captain to form them: the hand who can lead the
  // most at the head of the first team, and after it, the most leading first, all it takes.
  std::vector<Ptr<marrowtide::game::Human>> hands;
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    Ptr<marrowtide::game::Human> h = walkers->ElementAt(i);
    if (h->crew_ == nullptr) continue;
    Season(Cast<marrowtide::game::Crew>(h->crew_));
    player->RemoveForce(h);
    hands.push_back(h);
  }
  std::stable_sort(hands.begin(), hands.end(),
                   [](Ptr<marrowtide::game::Human> a, Ptr<marrowtide::game::Human> b) {
                     return a->crew_->GetReaderLv() > b->crew_->GetReaderLv();
                   });
  for (Ptr<marrowtide::game::Human> h : hands) {
    for (int32_t line = 0; !h->IsForce() && line < player->GetForce()->Size(); ++line) {
      player->AddForce(line, h);
    }
  }
  // The goods of the shops of the ports reached, a piece of each for every one of the crew, and
  // each of them in the best that suits it, as a captain fits the crew out before sailing north.
  GrowTheMiddleShops();
  player->UpdateWharfShopLv();
  for (const Ref<marrowtide::data::EquipData>& equip : app->equipList_) {
    if (equip->shopLv_ < 0 || equip->shopType_ < 0 ||
        equip->shopType_ >= player->wharfShopLv_.Length() ||
        equip->shopLv_ > player->wharfShopLv_[equip->shopType_]) {
      continue;
    }
    equip->find_ = 0;
    equip->Add(player->GetCrewNum());
    // The smith's work on the goods on the way.
    equip->SetLv(std::min(FORGED_AFTER_AMBER, equip->GetSmithLvMax()));
  }
  for (int32_t i = 0; i < walkers->Size(); ++i) {
    Ptr<marrowtide::game::Crew> crew = walkers->ElementAt(i)->crew_;
    if (!Is<marrowtide::game::Character>(crew)) continue;
    Ptr<marrowtide::game::Character> c = Cast<marrowtide::game::Character>(crew);
    for (int32_t type = 0; type < marrowtide::data::EquipData::CLASS_END; ++type)
      c->ChoiceGoodEquip(type);
    Season(c);
  }
  MarkMiddleStorySeen();
  return "played";
}

inline void AddLateLandValues(scenario::Driver& driver) {
  driver.AddValue("middle-lands-played", PlayTheMiddleLands);
  // "yes" while the field is on top with no event shown or waiting, "no" otherwise.
  driver.AddValue("quiet", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<Player> player = app ? app->player_ : nullptr;
    Ptr<selka::tessel::form::FormBase> top =
        marrowtide::form::FormManager::GetInstance()->GetTopForm();
    const bool quiet =
        player != nullptr && top != nullptr && top == app->frmGame_ &&
        (player->delayEventStock_ == nullptr || player->delayEventStock_->Size() == 0) &&
        (player->eventStack_ == nullptr || player->eventStack_->Size() == 0);
    return std::string(quiet ? "yes" : "no");
  });
  // How many of the courses beyond the finale's ranks (A and S, fleet rank 40 on) are offered.
  driver.AddValue("ebb-courses", [] {
    int32_t open = 0;
    for (const Ref<marrowtide::data::CourseData>& course :
         AppData::GetInstance()->courseDataList_) {
      if (course->costRank_ >= RANK_OF_THE_EBB && course->hide_ != 0) ++open;
    }
    return std::to_string(open);
  });
  // The walk of a course: "battle" while one of its battles is fought, "walking" between them,
  // "none" when no walk is under way.
  driver.AddValue("walk", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<marrowtide::game::SearchCourse> walk =
        app && app->player_ ? app->player_->searchCourse_ : nullptr;
    if (walk == nullptr || walk->active_ != 0) return std::string("none");
    return std::string(walk->battle_ != nullptr ? "battle" : "walking");
  });
  // The two sides of the battle under way, as "ours 3/3 1476 hp, theirs 27/27 58210 hp": of the
  // fighters on the field, those standing, and the hit points they have left.
  driver.AddValue("sides", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ptr<marrowtide::game::SearchCourse> walk = player ? player->searchCourse_ : nullptr;
    if (walk == nullptr || walk->battle_ == nullptr) return std::string("no battle");
    std::string out;
    for (const int32_t side :
         {marrowtide::game::FieldBase::FORCE_PLAYER, marrowtide::game::FieldBase::FORCE_ENEMY}) {
      Ptr<marrowtide::game::FieldBase::FighterList> list = walk->battle_->force_[side];
      int32_t standing = 0;
      int64_t hp = 0;
      for (int32_t i = 0; i < list->Size(); ++i) {
        Ptr<marrowtide::game::Crew> crew = list->ElementAt(i)->crew_;
        if (!crew->IsDead()) ++standing;
        hp += std::max(crew->battleHP_, 0);
      }
      if (!out.empty()) out += ", ";
      out += std::string(side == marrowtide::game::FieldBase::FORCE_PLAYER ? "ours " : "theirs ") +
             std::to_string(standing) + "/" + std::to_string(list->Size()) + " " +
             std::to_string(hp) + " hp";
    }
    return out;
  });
  // Where the ship lies: the port's name while it is moored there, "at sea" otherwise.
  driver.AddValue("moored", [] {
    Ptr<Player> player = AppData::GetInstance()->player_;
    Ref<marrowtide::game::WorldVehicle> ship =
        player && player->currentShip_ ? player->currentShip_->parent_.Lock() : nullptr;
    if (ship == nullptr || !ship->IsVisitCity() || ship->GetCity() == nullptr) {
      return std::string("at sea");
    }
    return marrowtide::ext::util::Lib::LT(ship->GetCity()->name_).ToUtf8();
  });
  // The pieces that the crew bought at Frostfang Hold's armourer, each as "worn N, kept M": how
  // many of the crew wear it and how many more the ship keeps.
  driver.AddValue("hold-goods", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<java::util::Vector<marrowtide::game::Human>> walkers =
        app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
    std::string out;
    for (const char* name : {"Golden targe", "Admiral's coat"}) {
      for (const Ref<marrowtide::data::EquipData>& equip : app->equipList_) {
        if (marrowtide::ext::util::Lib::LT(equip->name_).ToUtf8() != name) continue;
        int32_t worn = 0;
        for (int32_t i = 0; i < walkers->Size(); ++i) {
          Ptr<marrowtide::game::Crew> crew = walkers->ElementAt(i)->crew_;
          if (!Is<marrowtide::game::Character>(crew)) continue;
          Ptr<marrowtide::game::Character> c = Cast<marrowtide::game::Character>(crew);
          for (int32_t type = 0; type < marrowtide::data::EquipData::CLASS_END; ++type) {
            if (c->GetEquip(type) == equip) ++worn;
          }
        }
        if (!out.empty()) out += ", ";
        out += std::string(name) + " worn " + std::to_string(worn) + ", kept " +
               std::to_string(equip->GetNum());
      }
    }
    return out;
  });
  // The levels of the crew, each with its battle team and the pieces it wears ("50/0/4"; -1 for
  // no team).
  driver.AddValue("fighters", [] {
    Ptr<AppData> app = AppData::GetInstance();
    Ptr<java::util::Vector<marrowtide::game::Human>> walkers =
        app->humans_[marrowtide::data::GameTables::HUMAN_CREW];
    std::string levels;
    for (int32_t i = 0; i < walkers->Size(); ++i) {
      Ptr<marrowtide::game::Human> h = walkers->ElementAt(i);
      if (h->crew_ == nullptr) continue;
      if (!levels.empty()) levels += " ";
      int32_t worn = 0;
      Ptr<marrowtide::game::Character> c = Is<marrowtide::game::Character>(h->crew_)
                                               ? Cast<marrowtide::game::Character>(h->crew_)
                                               : nullptr;
      for (int32_t type = 0; c != nullptr && type < marrowtide::data::EquipData::CLASS_END;
           ++type) {
        if (c->GetEquip(type) != nullptr) ++worn;
      }
      levels += std::to_string(Cast<marrowtide::game::Crew>(h->crew_)->lv_) + "/" +
                std::to_string(h->IsForce() ? h->forceID_ : -1) + "/" + std::to_string(worn);
    }
    return levels;
  });
}

}  // namespace campaign_test
