#pragma once

// Field and net battles fought on the game's own content: the game boots to its title, which
// loads the tables and the sprite sets, and the test then builds a play-through whose expedition
// team is one of the free-battle opponents' crews, so that its members carry real jobs,
// equipment and skills. A battle's state is summed up once a step in a hash of every fighter.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/ext/cache_array.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "tests/support/kept_play.h"

namespace field_content {

// The opponent record `index` of the free-battle archive, read as the game reads a download.
inline Ref<marrowtide::game::NetBattleData> Opponent(int32_t index) {
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  const Array<uint8_t> archive = selka::tessel::io::RecordStore::ReadRecord(
      marrowtide::main::SaveIds::RS_RESOURCE, marrowtide::main::ResourceIds::RSRES_QV_FREE_BATTLE);
  Ref<selka::tessel::util::JarInflater> jar = New<selka::tessel::util::JarInflater>(archive);
  const Array<uint8_t> file = jar->GetData(app->freeBattleDataFileName_[index] + u"/00.dat");
  jar->Close();
  Array<int8_t> record(file.Length() - 1);
  for (int32_t i = 0; i < record.Length(); ++i) record[i] = static_cast<int8_t>(file[i + 1]);
  Ref<marrowtide::game::NetBattleData> data = New<marrowtide::game::NetBattleData>();
  data->forceData_ = marrowtide::game::NetBattleData::Decompress(record);
  data->name_ = app->freeBattleDataUserName_[index];
  data->rank_ = app->freeBattleDataRank_[index];
  return data;
}

// A fresh game save and play-through whose expedition team is the crew of `record`, its monsters
// fighting.
inline Ref<marrowtide::game::Player> PlayWith(Ptr<marrowtide::game::NetBattleData> record) {
  using marrowtide::game::Human;
  Ptr<marrowtide::main::AppData> app = marrowtide::main::AppData::GetInstance();
  using marrowtide::main::AppData;
  app->save_ = New<selka::tessel::util::Property>(AppData::defSaveP_(), AppData::defSaveI_(),
                                                  AppData::defSaveL_(), AppData::defSaveS_(),
                                                  AppData::defSaveB_());
  Ref<marrowtide::game::Player> player = New<marrowtide::game::Player>();
  app->player_ = player;
  app->humans_ = Array<Ref<java::util::Vector<Human>>>::Of({New<java::util::Vector<Human>>()});
  Ref<marrowtide::game::NetForce> force = record->CreateNetForce();
  auto walker = [&](Ptr<marrowtide::game::Crew> crew) {
    Ref<Human> h = New<Human>();
    h->SetCrew(crew);
    crew->human_ = h;
    crew->battleHP_ = crew->GetParam(0);
    crew->battleSP_ = crew->GetParam(1);
    app->humans_[0]->AddElement(h);
    return h;
  };
  for (Ptr<marrowtide::game::Character> c : *force->human_) {
    c->isNetBattler_ = 1;
    Ref<Human> h = walker(c);
    h->forceID_ = 0;
    player->GetForce()->ElementAt(0)->AddElement(h);
  }
  for (Ptr<marrowtide::game::Monster> m : *force->monster_) walker(m)->isExtForce_ = 0;
  return player;
}

// Every fighter's place, health, pose and head command, in force order, the fallen last.
inline uint64_t Hash(Ptr<marrowtide::game::FieldBase> field) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 1099511628211ull;
  };
  auto fighters = [&](Ptr<marrowtide::game::FieldBase::FighterList> list) {
    mix(list->Size());
    for (Ptr<marrowtide::game::SearchFighter> f : *list) {
      mix(static_cast<int64_t>(f->x_ * 1000));
      mix(static_cast<int64_t>(f->y_ * 1000));
      mix(f->crew_ == nullptr ? -1 : f->crew_->battleHP_);
      mix(f->crew_ == nullptr ? -1 : f->crew_->battleSP_);
      mix(f->frame_);
      mix(f->lineX_);
      const Array<int32_t> head = f->GetFirstScript();
      for (int32_t i = 0; !head.IsNull() && i < head.Length(); ++i) mix(head[i]);
    }
  };
  fighters(field->force_[0]);
  fighters(field->force_[1]);
  fighters(field->deadFighter_);
  mix(field->script_->Size());
  mix(field->effect_->Size());
  mix(field->dropItem_->Size());
  return h;
}

// `check`, run with the play-through and walkers kept as they were.
inline std::function<std::string()> Lent(std::function<std::string()> check) {
  return [check] {
    test_support::KeptPlay kept;
    return check();
  };
}

}  // namespace field_content
