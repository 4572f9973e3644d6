// The two forces: the enemy force filled from an enemy group, their hit points, their lines,
// and what the fallen leave on the field.

#include "game/data/drop_item.h"
#include "game/data/enemy_group.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/util/config.h"

namespace marrowtide::game {

using ext::util::Lib;

namespace {

// Builds the enemy list from group data and answers what the battle asks about both sides: hit
// points left, who stands in which line, whether the fight goes on. The lists in force_ are the
// shared state. Being alive means battleHP_ above zero, so a felled fighter can still be in its
// list while the line counts pass over it. Deaths play through each fighter's own script, and the
// three sorts of drop meet in _addDropItem, which appends to dropItem_.
constexpr int32_t ENTRY_KIND = 0;
constexpr int32_t ENTRY_MODEL = 1;
constexpr int32_t ENTRY_MIN = 2;
constexpr int32_t ENTRY_MAX = 3;
// An entry of kind 1 is a person; every other kind is a monster.
constexpr int32_t KIND_PERSON = 1;
constexpr int32_t MODEL_MONSTER = 1;
constexpr int32_t MODEL_PERSON = 0;
// Forces of seven or more stand closer together.
constexpr int32_t WIDE_FORCE = 7;
constexpr int32_t WIDE_SPACE = 36;
// A felled foe's quest experience: a share of its defence experience, at least the minimum.
constexpr int32_t DEF_EXP_PER_QUEST_EXP = 50;
constexpr int32_t QUEST_EXP_MIN = 5;
constexpr int32_t NARROW_SPACE = 26;
constexpr int32_t DROP_ROLL = 101;

bool IsAlive(Ptr<SearchFighter> f) { return f->crew_->battleHP_ > 0; }

}  // namespace

// Appends to the enemy force without clearing it, so groups add up over several calls. The force
// lists must already exist.
void FieldBase::AddEnemyGroup(Ptr<data::EnemyGroup> group, int32_t enemyLv) {
  const Array<Array<Array<int32_t>>>& rows = group->data_;
  if (rows.IsNull()) return;
  for (int32_t r = 0; r < rows.Length(); ++r) {
    const Array<Array<int32_t>>& row = rows[r];
    if (row.IsNull()) continue;
    for (int32_t e = 0; e < row.Length(); ++e) {
      const Array<int32_t>& entry = row[e];
      if (entry.IsNull() || entry.Length() <= ENTRY_MODEL) continue;
      // The range counts only when both bounds are there: {1, 12, 2, 4} draws a number from 2 and
      // 4 and makes that many persons of model 12, while {1, 12} or {1, 12, 2} makes exactly one.
      const int32_t count =
          entry.Length() > ENTRY_MAX ? Lib::GetRand(entry[ENTRY_MIN], entry[ENTRY_MAX]) : 1;
      const int32_t modelType = entry[ENTRY_KIND] == KIND_PERSON ? MODEL_PERSON : MODEL_MONSTER;
      for (int32_t k = 0; k < count; ++k) {
        Ref<SearchFighter> f = SearchFighter::CreateEnemy(Ptr<FieldBase>(this), modelType,
                                                          entry[ENTRY_MODEL], enemyLv);
        f->hide_ = 0;
        force_[FORCE_ENEMY]->AddElement(f);
      }
    }
  }
}

int32_t FieldBase::GetForceHP(int32_t type) {
  int32_t hp = 0;
  for (Ptr<SearchFighter> f : *force_[type]) {
    // A blow can leave hit points below zero; adding those would eat into the others' total. With
    // 30, -10 and 50 the force has 80, not 70.
    if (f->crew_->battleHP_ > 0) hp += f->crew_->battleHP_;
  }
  return hp;
}

// The result is a new list of the same fighters, so the caller may reorder or empty it without
// touching the force.
Ref<FieldBase::FighterList> FieldBase::GetLineFighter(Ptr<FighterList> v, int32_t line) {
  Ref<FighterList> fighters = New<FighterList>();
  for (Ptr<SearchFighter> f : *v) {
    if (IsAlive(f) && f->lineX_ == line) fighters->AddElement(f);
  }
  return fighters;
}

// The two counts below run at every step of a battle: they read the list by index, which no
// fighter changes while they look.
bool FieldBase::HasLineFighter(Ptr<FighterList> v, int32_t line) {
  for (int32_t i = 0; i < v->Size(); ++i) {
    Ptr<SearchFighter> f = v->ElementAt(i);
    if (IsAlive(f) && f->lineX_ == line) return true;
  }
  return false;
}

int32_t FieldBase::GetForceLineNum(Ptr<FighterList> v, int32_t line) {
  return _getForceLineNum(v, line, false);
}

int32_t FieldBase::GetCannonForceNum(Ptr<FighterList> v, int32_t line) {
  return _getForceLineNum(v, line, true);
}

// -1 when the force holds no living fighter of the kind at all, so that the formation can tell
// an empty force from an empty line.
int32_t FieldBase::_getForceLineNum(Ptr<FighterList> v, int32_t line, bool cannon) {
  int32_t living = 0;
  int32_t inLine = 0;
  for (int32_t i = 0; i < v->Size(); ++i) {
    Ptr<SearchFighter> f = v->ElementAt(i);
    // The two counts split the force between them: gunners never count for GetForceLineNum, nor
    // the others for GetCannonForceNum.
    if (!IsAlive(f) || f->IsCannon() != cannon) continue;
    ++living;
    if (f->lineX_ == line) ++inLine;
  }
  return living == 0 ? -1 : inLine;
}

void FieldBase::UpdateFallen() {
  // Runs from the back because a finished fighter is removed on the way: a removal then shifts
  // only places already visited.
  for (int32_t i = deadFighter_->Size() - 1; i >= 0; --i) {
    Ref<SearchFighter> f = deadFighter_->ElementAt(i);
    if (!f->Update(i, nullptr, nullptr, false)) deadFighter_->RemoveElement(f);
  }
}

void FieldBase::CreditFallenFoe(Ptr<SearchFighter> f) {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  Array<int32_t> ints = app->save_->ints;
  // Integer division comes before the minimum: 400 defence experience gives 8, while 100 would
  // give 2 and is raised to 5.
  ints[main::SaveIds::SAVEI_QUEST_EXP] +=
      main::AppData::ClampMin(f->GetDefExp() / DEF_EXP_PER_QUEST_EXP, QUEST_EXP_MIN);
  app->player_->AddStaminaExp(f->GetStaminaExp());
  if (Is<Monster>(f->crew_)) Cast<Monster>(f->crew_)->CampaignCount();
}

void FieldBase::SendFallenHome(Ptr<SearchFighter> f) {
  // Crew without a human behind it has nobody to send, so the call does nothing for it.
  if (Ptr<Human> h = f->crew_->human_.Get()) {
    h->ChangeState(Human::STATE_NORMAL);
    h->GoHome(true);
  }
}

bool FieldBase::IsFighting(bool fighting, int32_t lineStuffScrID) {
  // Sizes count the fallen too, as long as they are in the list. The null test comes first because
  // the forces may not be set up yet.
  if (force_.IsNull() || force_[FORCE_PLAYER]->Size() == 0 || force_[FORCE_ENEMY]->Size() == 0) {
    return false;
  }
  if (fighting) return true;
  // With the flag down, the fight still counts as on while the command at the head of the field's
  // queue is the caller's line command.
  return script_->Size() > 0 && script_->ElementAt(0)[0] == lineStuffScrID;
}

void FieldBase::PlayFallenDeaths() {
  for (Ptr<FighterList> force : force_) {
    for (Ptr<SearchFighter> f : *force) {
      if (!f->crew_->IsDead()) continue;
      const int32_t head = f->GetFirstScriptID();
      // A death already at the head is left to play; queueing it again at each call would start it
      // over and it would never end.
      if (head == SearchFighter::SCR_IS_DEAD) continue;
      if (selka::common::cfg::Config::DEBUG) {
        Lib::Log(String(u"強制死亡 scrID=") + String::FromInt(head));
      }
      // The queue is emptied first, so that the death is not held up behind whatever the fighter
      // was doing. The arguments mean no capture chance and no fisherman's blow.
      f->ClearScript();
      f->AddCommandIsDead(0, 1);
    }
  }
}

Ref<FieldBase::FighterList> FieldBase::InLineUpOrder(Ptr<FighterList> force,
                                                     const Array<int32_t>& order) {
  // delete_ serves here as the mark for "already placed", so marks from an earlier call must go
  // first or those fighters would be passed over.
  for (Ptr<SearchFighter> f : *force) {
    f->sortID_ = 0;
    f->delete_ = false;
  }
  Ref<FighterList> ordered = New<FighterList>();
  for (int32_t k = 0; !order.IsNull() && k < order.Length(); ++k) {
    const int32_t place = order[k];
    // Places outside the force and repeated places are ignored. For A, B, C and the order {2, 0,
    // 2} the result is C, A, B: the second 2 is skipped and B, not named, follows at the end.
    if (place < 0 || place >= force->Size()) continue;
    Ptr<SearchFighter> f = force->ElementAt(place);
    if (f->delete_) continue;
    // The place is kept as the sort id because SetForcePosition sorts a list by range unless it
    // finds a positive id in it.
    f->sortID_ = place;
    f->delete_ = true;
    ordered->AddElement(f);
  }
  for (Ptr<SearchFighter> f : *force) {
    if (!f->delete_) ordered->AddElement(f);
  }
  return ordered;
}

int32_t FieldBase::GetLineSpace(int32_t size) {
  // Six fighters stand 36 apart, seven stand 26 apart.
  return size < WIDE_FORCE ? WIDE_SPACE : NARROW_SPACE;
}

void FieldBase::AddDropCrew(Ptr<Crew> crew, int32_t x, int32_t y) {
  _addDropItem(crew, ITEM_TYPE_CAPTURE, -1, -1, x, y);
}

void FieldBase::AddAnalyzeItem(int32_t id, int32_t lv, int32_t x, int32_t y) {
  _addDropItem(nullptr, ITEM_TYPE_ANALYZE, id, lv, x, y);
}

void FieldBase::AddMiniItem(int32_t lv, int32_t x, int32_t y) {
  // The id is passed as -1 because the draw from the table of level lv decides it.
  _addDropItem(nullptr, ITEM_TYPE_DROP, -1, lv, x, y);
}

// A small item is drawn from its drop table, a row at a time with a fresh roll each; when no
// row comes up nothing drops.
void FieldBase::_addDropItem(Ptr<Crew> crew, int32_t itemType, int32_t itemID, int32_t itemLv,
                             int32_t x, int32_t y) {
  if (itemType == ITEM_TYPE_DROP) {
    const Array<Ref<data::DropItem>>& tables = main::AppData::GetInstance()->dropItemList_;
    if (tables.IsNull() || itemLv < 0 || itemLv >= tables.Length() || tables[itemLv] == nullptr) {
      return;
    }
    const Array<Array<int32_t>>& rows = tables[itemLv]->script_;
    itemID = -1;
    for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); ++i) {
      if (rows[i].IsNull() || rows[i].Length() == 0) continue;
      // The first row that comes up wins and its index becomes the item id, so a row's real chance
      // shrinks with the chances of the rows before it. Reordering rows changes both ids and odds.
      if (Lib::Random(DROP_ROLL) < rows[i][0]) {
        itemID = i;
        break;
      }
    }
    if (itemID == -1) return;
  }
  Ref<DropItem> drop = New<DropItem>();
  // SaveDrops writes this array as it stands, so the order of type, id, level, x and y is part of
  // the battle record.
  drop->info_ = Array<int32_t>::Of({itemType, itemID, itemLv, x, y});
  drop->crew_ = crew;
  dropItem_->AddElement(drop);
}

void FieldBase::LogFighters(Ptr<FighterList> fighters, bool hpLeft) {
  for (int32_t i = 0; i < fighters->Size(); ++i) {
    Ptr<SearchFighter> f = fighters->ElementAt(i);
    // The flag is 0 for a nightmare monster; persons have none and are logged as 1.
    const int32_t nightmare = Is<Monster>(f->crew_) ? Cast<Monster>(f->crew_)->nightmareFlag_ : 1;
    const String left = hpLeft ? String::FromInt(f->crew_->battleHP_) + u"/" : String(u"");
    Lib::Log(String(u"i=") + String::FromInt(i) + u":" + f->crew_->GetName() + u":" +
             String::FromInt(nightmare) + u":HP" + left +
             String::FromInt(f->GetParam(main::AppData::PARAM_HP)) + u":SP" +
             String::FromInt(f->GetParam(main::AppData::PARAM_SP)) + u":atk=" +
             String::FromInt(f->GetParam(main::AppData::PARAM_ATK)) + u":def=" +
             String::FromInt(f->GetParam(main::AppData::PARAM_DEF)) + u":spd=" +
             String::FromInt(f->GetParam(main::AppData::PARAM_SPD)) + u":wiz=" +
             String::FromInt(f->GetParam(main::AppData::PARAM_WISE)));
  }
}

}  // namespace marrowtide::game
