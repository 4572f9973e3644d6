#pragma once

// The values of the campaign's last land and its finale, which read its walks, its fights, its
// ports and the goods its crew wears.

#include <algorithm>
#include <string>

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/equip_data.h"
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
#include "tests/support/scenario.h"

namespace campaign_test {

using marrowtide::game::Player;
using marrowtide::main::AppData;

// The fleet rank of the first of the courses that the great ebb bares.
constexpr int32_t RANK_OF_THE_EBB = 40;

inline void AddLateLandValues(scenario::Driver& driver) {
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
    for (const char* name : {"Leather tricorn", "Leather coat"}) {
      for (const Ref<marrowtide::data::EquipData>& equip : app->equipList_) {
        if (marrowtide::ext::util::Lib::LT(equip->name_).ToUtf8() != name) continue;
        int32_t worn = 0;
        for (int32_t i = 0; i < walkers->Size(); ++i) {
          Ptr<marrowtide::game::Crew> crew = walkers->ElementAt(i)->GetCrew();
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
      if (h->GetCrew() == nullptr) continue;
      if (!levels.empty()) levels += " ";
      int32_t worn = 0;
      Ptr<marrowtide::game::Character> c = Is<marrowtide::game::Character>(h->GetCrew())
                                               ? Cast<marrowtide::game::Character>(h->GetCrew())
                                               : nullptr;
      for (int32_t type = 0; c != nullptr && type < marrowtide::data::EquipData::CLASS_END;
           ++type) {
        if (c->GetEquip(type) != nullptr) ++worn;
      }
      levels += std::to_string(Cast<marrowtide::game::Crew>(h->GetCrew())->lv_) + "/" +
                std::to_string(h->IsForce() ? h->forceID_ : -1) + "/" + std::to_string(worn);
    }
    return levels;
  });
}

}  // namespace campaign_test
