// The crew as lists: who is in a team, who is free, which monsters are aboard, in which order
// the lists show them, and the small crew operations that several crew screens share (following
// a member with the camera, the weapon types in stock, the recommended equipment, the bar's
// candidates).

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job_rank.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using data::EquipData;
using data::ItemData;
using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using game::Player;
using main::AppData;

namespace {

// The sort key of a member by order `type`; false for an order that sorts nothing.
bool SortKey(Ptr<Crew> crew, int32_t type, int32_t& key) {
  // key is written only when the result is true, so a caller that ignores the result has to give
  // it a value beforehand.
  switch (type) {
    case CREW_SORT_TYPE_LV:
      key = crew->GetLv();
      return true;
    case CREW_SORT_TYPE_STAR:
      key = crew->GetReaderLv();
      return true;
    // Battle strength is the plain sum of four parameters: attack 30, defence 20, speed 10 and HP
    // 100 give 160, so HP weighs as much per point as the others.
    case CREW_SORT_TYPE_BATTLE:
      key = crew->GetParam(AppData::PARAM_ATK) + crew->GetParam(AppData::PARAM_DEF) +
            crew->GetParam(AppData::PARAM_SPD) + crew->GetParam(AppData::PARAM_HP);
      return true;
    // Only a Character has a job. Any other crew, such as a monster, gets key 0 instead of a cast
    // that fails.
    case CREW_SORT_TYPE_JOB: {
      Ptr<Character> c = As<Character>(crew);
      key = c == nullptr ? 0 : c->jobID_;
      return true;
    }
    default:
      return false;
  }
}

// The figure that items are used on, shared by every item list: a back link, since the figure
// outlives no list, made at first use and never destroyed.
Weak<Human>& UseItemHumanSlot() {
  static Weak<Human>* useItemHuman_ = new Weak<Human>();
  return *useItemHuman_;
}

}  // namespace

// The captions read level, talent, battle strength and job, the same four orders that SortKey can
// compute. The array is built on the first call and shared afterwards.
const Array<String>& CrewSortNames() {
  static const Array<String> names =
      Array<String>::Of({u"レベル順", u"才能順", u"戦闘力順", u"職業順"});
  return names;
}

// The id is the index into LABELS, so the table has to keep the order of the FRIEND_COMMAND_ ids.
// Rows 8 and 9 carry the same caption, which means a command can be told apart by its id but not
// by its text.
String FriendCommandLabel(int32_t id) {
  static const char16_t* const LABELS[FRIEND_COMMAND_COUNT] = {
      u"装備する",     u"スキル変更",   u"ｼﾞｮﾌﾞﾁｪﾝｼﾞ", u"強さを見る",
      u"追跡する",     u"スキルを見る", u"別れる",     u"チームから外す",
      u"パワーアップ", u"パワーアップ", u"戦闘設定",   u"船内の役割"};
  if (id < 0 || id >= FRIEND_COMMAND_COUNT) throw IndexOutOfBoundsException(String::FromInt(id));
  return String::FromUtf16(LABELS[id]);
}

// Page 0 holds the team, page 1 the free people and page 2, when there is one, the monsters.
// Calling this also puts the form's cursor and scroll back to the start, because page 1 goes
// through SortCrewList.
Array<Ref<HumanList>> GetFriendList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  int32_t pages = player->IsMonsterEnable() ? 3 : 2;
  Ptr<ItemData> item = form->useItem_;
  // For these items the monster page is dropped even when the player has monsters enabled.
  if (form->mode_ == FRIEND_LIST_MODE_USE_ITEM && item != nullptr &&
      (item->IsKnowUp() || item->type_ == ItemData::TYPE_BIRTH)) {
    pages = 2;
  }
  Array<Ref<HumanList>> list(pages);
  for (int32_t i = 0; i < pages; ++i) list[i] = New<HumanList>();
  const bool skipBuilders =
      form->mode_ == FRIEND_LIST_MODE_SELECT || form->mode_ == FRIEND_LIST_MODE_GOODBYE;
  Ptr<HumanList> population = app->humans_[0];
  for (int32_t i = 0; i < population->Size(); ++i) {
    Ptr<Human> h = population->ElementAt(i);
    if (skipBuilders && h->IsWharfBuilder()) continue;
    // The monster test comes before IsForce, so a monster never lands on the team page. With two
    // pages it is left out altogether.
    if (Is<Monster>(h->GetCrew())) {
      if (pages > 2) list[2]->AddElement(h);
    } else {
      list[h->IsForce() ? 0 : 1]->AddElement(h);
    }
  }
  // The team runs by ascending forceID_, whereas the free people on page 1 run from the highest
  // level down.
  ExchangeSortBy(Ptr<HumanList>(list[0]),
                 [](Ptr<Human> a, Ptr<Human> b) { return a->forceID_ > b->forceID_; });
  SortCrewList(form, list[1], CREW_SORT_TYPE_LV);
  // Null entries fill the monster page up to the keeping limit: with a limit of 5 and 3 monsters,
  // two empty slots follow. Readers of this page must expect null, and a page already past the
  // limit is not cut.
  if (pages > 2) {
    const int32_t keep = player->GetKeepMonsterMax();
    while (list[2]->Size() < keep) list[2]->AddElement(nullptr);
  }
  return list;
}

// The cursor, scroll and camera are reset first, so this happens even for a null or empty list or
// an order that sorts nothing. Entries must be real figures, since they are dereferenced without a
// null check.
void SortCrewList(Ptr<SubForm> form, Ptr<HumanList> vec, int32_t type) {
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
  int32_t probe = 0;
  if (vec == nullptr || vec->Size() == 0) return;
  // The first member's key is computed only to learn whether this order sorts at all.
  if (!SortKey(Cast<Crew>(vec->ElementAt(0)->GetCrew()), type, probe)) return;
  ExchangeSortBy(Ptr<HumanList>(vec), [type](Ptr<Human> earlier, Ptr<Human> later) {
    Ptr<Crew> a = Cast<Crew>(earlier->GetCrew());
    Ptr<Crew> b = Cast<Crew>(later->GetCrew());
    // A pair with a monster in it never counts as out of order, whatever the keys.
    if (Is<Monster>(a) || Is<Monster>(b)) return false;
    int32_t ka = 0;
    int32_t kb = 0;
    SortKey(a, type, ka);
    SortKey(b, type, kb);
    // True when the earlier member has the smaller key, which puts large keys first: levels 12 and
    // 30 end up as 30, 12.
    return ka < kb;
  });
}

// Each crew gets a new figure, linked both ways, because SortCrewList works on figures. Afterwards
// vec is refilled in the sorted order, so index i means the same member in vec and in the returned
// list.
Ref<HumanList> SortCrewList2(Ptr<SubForm> form, Ptr<java::util::Vector<Crew>> vec, int32_t type) {
  Ref<HumanList> figures = New<HumanList>();
  for (int32_t i = 0; i < vec->Size(); ++i) {
    Ptr<Crew> crew = vec->ElementAt(i);
    Ref<Human> h = New<Human>(crew);
    crew->human_ = h;
    figures->AddElement(h);
  }
  SortCrewList(form, figures, type);
  vec->RemoveAllElements();
  for (int32_t i = 0; i < figures->Size(); ++i) {
    vec->AddElement(Cast<Crew>(figures->ElementAt(i)->GetCrew()));
  }
  return figures;
}

// Draws three candidates from the job rows whose rank equals value2_. At least one such row must
// exist, and since rows are not removed once drawn, two candidates can share a row.
void SuffleBarChar(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<data::JobRank>> rows = New<java::util::Vector<data::JobRank>>();
  for (int32_t i = 0; i < app->jobRankList_.Length(); ++i) {
    Ptr<data::JobRank> row = app->jobRankList_[i];
    if (row->rank_ == form->value2_) rows->AddElement(row);
  }
  form->ary1_ = New<SubForm::List>();
  static constexpr int32_t BASE_X[] = {60, 120, 180};
  for (int32_t x : BASE_X) {
    Ptr<data::JobRank> row = rows->ElementAt(ext::util::Lib::Random(rows->Size()));
    Ref<Character> c = New<Character>(row->Create(), 1);
    Character::ExJobMaster(c, row->jobRankGroup_, row->jobMasterNum_);
    // HP and SP are filled after ExJobMaster, so the values reflect the character as that call
    // leaves it.
    c->battleHP_ = c->GetParam(AppData::PARAM_HP);
    c->battleSP_ = c->GetParam(AppData::PARAM_SP);
    form->ary1_->AddElement(New<BarCandidate>(c, Array<int32_t>::Of({x, 152, 0, 0, -1})));
  }
  // Index 1 is the middle candidate, the one at x 120.
  form->select_ = 1;
  form->oldSelect_ = 1;
  form->value5_ = -1;
  form->value6_ = 1;
}

void SetPursuit(Ptr<Human> h) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameForm> game = app->frmGame_;
  game->cameraMode_ = GameForm::CAMERA_MODE_PURSUIT;
  // Inside the ship, its upper or lower storey; on the deck or in the port, the deck.
  Ptr<game::map::ShipInMap> inside = As<game::map::ShipInMap>(h->map_.Get());
  if (inside != nullptr) {
    app->player_->SetShipStorey(inside->level_ == 0 ? Player::STOREY_IN_UP_MAP
                                                    : Player::STOREY_IN_DOWN_MAP);
  } else {
    app->player_->SetShipStorey(Player::STOREY_DECK_MAP);
  }
  Array<int32_t> pos = h->GetDrawPos();
  const int32_t x = pos[0];
  // The point is raised by the figure's height: a draw position of (100, 80) and a height of 24
  // give (100, 56). Player and game form receive the same point.
  const int32_t y = pos[1] - h->GetHeight()[0];
  app->player_->SetCursor(x, y);
  game->SetCursor(x, y);
  game->ResetOffscreen();
  game->focus_ = h;
}

// Leaves a 1 in list2_ for each weapon type without stock and a 0 for each type with at least one
// piece.
void SetWeaponSituation(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->list2_ = Array<int32_t>(EquipData::WEAPON_TYPE_MAX);
  for (int32_t i = 0; i < form->list2_.Length(); ++i) form->list2_[i] = 1;
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<EquipData> e = app->equipList_[i];
    if (e->find_ == 1 || e->GetNum() <= 0 || e->class_ > EquipData::CLASS_SHIELD) continue;
    // type_ indexes list2_, so a type outside the weapon range is ignored here.
    if (e->type_ >= 0 && e->type_ < EquipData::WEAPON_TYPE_MAX) form->list2_[e->type_] = 0;
  }
}

// Rebuilds the rows for the weapon type in tab_. Stock is not checked, unlike in
// SetWeaponSituation, so pieces with a count of zero are listed too.
void ChangeParamDetailEquipTab(Ptr<SubForm> form, bool change) {
  if (!change || form->type_ != SubForm::TYPE_FRIEND_PARAM_DETAIL ||
      form->mode_ != FRIEND_PARAM_DETAIL_MODE_EQUIP || form->processStep_ != 1 ||
      form->value2_ != 0) {
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Human> h = Cast<Human>(form->ary1_->ElementAt(form->value1_));
  Ptr<Character> c = As<Character>(h->GetCrew());
  form->ary2_ = New<SubForm::List>();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    Ptr<EquipData> e = app->equipList_[i];
    if (e->find_ != 1 && e->class_ <= EquipData::CLASS_SHIELD && e->type_ == form->tab_) {
      form->ary2_->AddElement(e);
    }
  }
  Ptr<EquipData> worn = c->GetEquip(EquipData::CLASS_WEAPON);
  const int32_t at = worn == nullptr ? -1 : form->ary2_->IndexOf(worn);
  // The cursor starts on the worn weapon if this tab lists it, otherwise on the first row; with no
  // weapon worn, at is -1 and becomes 0.
  form->select_ = at < 0 ? 0 : at;
}

// Lets the character choose for one slot after another, from slot 0 up. A monster is left
// unchanged.
void RecommendedEquip(Ptr<Crew> crew) {
  Ptr<Character> c = As<Character>(crew);
  if (c == nullptr) return;
  for (int32_t slot = 0; slot < c->equip_.Length(); ++slot) c->ChoiceGoodEquip(slot);
}

Ptr<Human> UseItemHuman() { return UseItemHumanSlot().Get(); }

// The slot does not keep the figure alive, so its owner must hold it for as long as an item list
// uses it.
void SetUseItemHuman(Ptr<Human> human) { UseItemHumanSlot() = human; }

}  // namespace marrowtide::form
