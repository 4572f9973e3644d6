// A monster egg's rules: its making, feeding, the monster it will hatch into, its price, and its
// saved record.

#include "game/model/player/egg.h"

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/lang/language.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::util::Vector;
using main::AppData;
using main::Rgb;

namespace {

// A rank's colour cap is (rank + 1) × 100; the monster match caps at five ranks' worth.
constexpr int32_t COLOR_PER_RANK = 100;
constexpr int32_t MATCH_COLOR_MAX = 500;
// A new egg spends 50 to 80 % of its start power on its colours.
constexpr int32_t START_SPEND_MIN = 50;
constexpr int32_t START_SPEND_MAX = 80;
constexpr int32_t UNKNOWN_RANK_START_POW = 100;
// Yellow and black are drawn about half as often as the other colours.
constexpr int32_t RARE_COLOR_REDRAW = 51;
constexpr int32_t HATCHING_TIME_PER_RANK = 300;
// A floor for AddHatchingTime only; ProgressTime counts on down to 0.
constexpr int32_t HATCHING_TIME_MIN = 60;
constexpr int32_t GROW_ITEMS_BASE = 5;
// Below this every colour is pale and the egg is white; from this on every colour it is a
// rainbow.
constexpr int32_t WHITE_COLOR_MAX = 100;
constexpr int32_t RAINBOW_COLOR_MIN = 450;
constexpr int32_t CHEAP_COLOR_SUM = 200;
constexpr int32_t CHEAP_PRICE = 100;

bool IsStarUp(Ptr<data::BaseData> dat) {
  return Is<data::ItemData>(dat) && Cast<data::ItemData>(dat)->IsStarUp();
}

int32_t StarUpCount(Ptr<Vector<data::BaseData>> v) {
  if (v == nullptr) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < v->Size(); i++) {
    if (IsStarUp(v->ElementAt(i))) count++;
  }
  return count;
}

// The colour change one piece of a grow item gives; null for anything that gives none.
Array<int32_t> EggColorOf(Ptr<data::BaseData> dat) {
  Array<int32_t> color;
  if (Is<data::ItemData>(dat)) color = Cast<data::ItemData>(dat)->eggColor_;
  if (Is<data::EquipData>(dat)) color = Cast<data::EquipData>(dat)->eggColor_;
  // A list of any other length counts as none, which lets GetBornMonster read COLOR_NUM entries
  // without a check of its own.
  if (color.IsNull() || color.Length() != Egg::COLOR_NUM) return Array<int32_t>();
  return color;
}

// The hatching level of a rank: the racial level the monster is born with follows from it.
int32_t HatchLevel(int32_t rank) {
  switch (rank) {
    case 0:
      return 0;
    case 1:
      return 9;
    case 2:
      return 36;
    // Rank 3 and everything above it share this level, the dice board's rank 7 included.
    default:
      return 54;
  }
}

}  // namespace

Array<int32_t> Egg::COLOR_LIST() {
  static const Array<int32_t> list = Array<int32_t>::Of({0, 1, 2, 3, 4, 5});
  return list;
}

// Each colour's name and the opaque colour that edges it on the egg and book screens. The names
// are translated on every call, so that they follow a change of language while the game runs.
const Array<Egg::ColorLabel>& Egg::COLOR_STR() {
  using selka::tessel::util::Language;
  static constexpr const char16_t* NAMES[COLOR_NUM] = {u"緑", u"赤", u"青", u"紫", u"黄", u"黒"};
  static Array<ColorLabel> labels = Array<ColorLabel>::Of({
      {String(), Rgb(25, 255, 25)},
      {String(), Rgb(255, 25, 25)},
      {String(), Rgb(25, 25, 255)},
      {String(), Rgb(64, 0, 128)},
      {String(), Rgb(255, 80, 0)},
      {String(), Rgb(30, 30, 30)},
  });
  // The one shared array is rewritten in place, so a reference kept from an earlier call shows the
  // new names too.
  for (int32_t k = 0; k < COLOR_NUM; k++) {
    labels[k].name = Language::TranslateText(String::FromUtf16(NAMES[k]), false);
  }
  return labels;
}

Array<int32_t> Egg::EGG_START_POW() {
  static const Array<int32_t> pow = Array<int32_t>::Of({100, 300, 750, 1200, 1800});
  return pow;
}

Ref<Egg> Egg::CreateEgg(int32_t rank) {
  Ref<Egg> egg = New<Egg>();
  egg->rank_ = rank;
  egg->color_ = Array<int32_t>(COLOR_NUM);
  const Array<int32_t> startPow = EGG_START_POW();
  // The table covers ranks 0 to 4. A dice-board egg of rank 7 falls outside it and starts from
  // 100, the same as rank 0.
  const int32_t pow =
      rank >= 0 && rank < startPow.Length() ? startPow[rank] : UNKNOWN_RANK_START_POW;
  int32_t spend = Lib::GetRatioValue(pow, START_SPEND_MIN, START_SPEND_MAX);
  // Each pass takes the whole step off `spend`, even where the cap in AddParam swallows part of
  // it, so full colours cannot keep the loop going. The last step may overshoot: with 3 left, a
  // step of 10 is still added whole.
  while (spend >= 1) {
    const int32_t step = Lib::Random(rank * 10 + 10) + 1;
    const int32_t color = Lib::Random(COLOR_NUM);
    // A rejected draw costs nothing; the next pass draws both step and colour afresh.
    if ((color == COLOR_YELLOW || color == COLOR_BLACK) && Lib::Random(101) < RARE_COLOR_REDRAW) {
      continue;
    }
    egg->AddParam(color, step);
    spend -= step;
  }
  egg->hatchingStart_ = 1;
  egg->hatchingTime_ = rank * HATCHING_TIME_PER_RANK + HATCHING_TIME_PER_RANK;
  // No monster chosen yet. CreateMonster takes the first model if DecideMonster has not run.
  egg->decideMonsterIndex_ = -1;
  return egg;
}

// Keeps a colour between 0 and the rank's cap: at rank 2, 250 plus 80 stops at 300, and a negative
// `add` stops at 0. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp does not allow.
void Egg::AddParam(int32_t color, int32_t add) {
  const int32_t cap = rank_ * COLOR_PER_RANK + COLOR_PER_RANK;
  color_[color] = std::clamp(color_[color] + add, 0, std::max(cap, 0));
}

// `rank_` counts from 0, the rank given out from 1.
int32_t Egg::GetRank() { return rank_ + 1; }

void Egg::AddRank() { rank_ = std::min(rank_ + 1, RANK_MAX); }

void Egg::AddRank(Ptr<data::BaseData> dat, int32_t num) {
  // A rank already at or past RANK_MAX must leave here, since the min below would pull a higher
  // one down.
  if (!IsStarUp(dat) || rank_ >= RANK_MAX) return;
  rank_ = std::min(rank_ + std::min(RANK_MAX - rank_, num), RANK_MAX);
}

int32_t Egg::GetGrowItemMaxCount() { return rank_ + GROW_ITEMS_BASE; }

// A forecast that leaves the egg unchanged: each rank the star items would add brings one more
// place, up to the ranks still left. Rank 1 with two star items gives 1 + 5 + 2 = 8 if two ranks
// are left.
int32_t Egg::GetGrowItemMaxCount(Ptr<data::BaseData> dat, int32_t num) {
  int32_t count = rank_ + GROW_ITEMS_BASE;
  if (IsStarUp(dat) && RANK_MAX - rank_ >= 1) count += std::min(RANK_MAX - rank_, num);
  return count;
}

// The first star item stands for all of them, as the overload only tests its type; the number
// comes from StarUpCount. With none in the list that number is 0 and the plain maximum results.
int32_t Egg::GetGrowItemMaxCount(Ptr<Vector<data::BaseData>> v) {
  Ptr<data::BaseData> first;
  if (v != nullptr) {
    for (int32_t i = 0; i < v->Size() && first == nullptr; i++) {
      if (IsStarUp(v->ElementAt(i))) first = v->ElementAt(i);
    }
  }
  return GetGrowItemMaxCount(first, StarUpCount(v));
}

int32_t Egg::GetHatchingNeedNum() { return GetGrowItemMaxCount() - growItemCount_; }

int32_t Egg::GetHatchingNeedNum(Ptr<Vector<data::BaseData>> v) {
  return GetGrowItemMaxCount(v) - growItemCount_;
}

// The cap as it would be after the star items in `v`: rank 1 with one of them gives 300. Rank 7 is
// held to 500.
int32_t Egg::GetMaxColor(Ptr<Vector<data::BaseData>> v) {
  return std::clamp((rank_ + 1 + StarUpCount(v)) * COLOR_PER_RANK, COLOR_PER_RANK, MATCH_COLOR_MAX);
}

// The two cases meet at a sum of 200, where half is also 100; odd sums round down, so 301 gives
// 150.
int32_t Egg::GetPrice() {
  int32_t sum = 0;
  for (int32_t i = 0; i < color_.Length(); i++) sum += color_[i];
  return sum < CHEAP_COLOR_SUM ? CHEAP_PRICE : sum / 2;
}

int32_t Egg::GetHatchingTime() { return hatchingTime_; }

// `time` may be negative to shorten the wait, but the result is at least 60.
void Egg::AddHatchingTime(int32_t time) {
  hatchingTime_ = std::max(hatchingTime_ + time, HATCHING_TIME_MIN);
}

void Egg::ProgressTime(int32_t sec) { hatchingTime_ = std::max(hatchingTime_ - sec, 0); }

// Lists the models the egg could hatch into if fed `addList`, without changing the egg: it sums
// the items' colours, limits each total to the cap, and tests the totals against each model's
// ranges.
Ref<Vector<data::EnemyModel>> Egg::GetBornMonster(Ptr<Vector<data::BaseData>> addList) {
  Array<int32_t> add(COLOR_NUM);
  if (addList != nullptr) {
    for (int32_t i = 0; i < addList->Size(); i++) {
      const Array<int32_t> color = EggColorOf(addList->ElementAt(i));
      if (color.IsNull()) continue;
      for (int32_t k = 0; k < COLOR_NUM; k++) add[k] += color[k];
    }
  }
  const int32_t cap = GetMaxColor(addList);

  Ref<Vector<data::EnemyModel>> born = New<Vector<data::EnemyModel>>();
  const Array<Ref<data::EnemyModel>>& models = AppData::GetInstance()->enemyModelList_;
  for (int32_t m = 0; m < models.Length(); m++) {
    Ptr<data::EnemyModel> model = models[m];
    if (!model->IsBirth()) continue;
    const Array<Array<int32_t>>& ranges = model->egg_;
    int32_t held = 0;
    for (int32_t k = 0; k < std::min(ranges.Length(), COLOR_NUM); k++) {
      const int32_t low = ranges[k][0];
      const int32_t high = ranges[k][1];
      const int32_t v = std::min(std::max(color_[k] + add[k], 0), cap);
      // A range of 0 to 0 accepts any amount; otherwise both ends belong to the range.
      if ((low == 0 && high == 0) || (low <= v && v <= high)) held++;
    }
    // Every colour must hold, so a model with fewer than COLOR_NUM ranges never matches.
    if (held == COLOR_NUM) born->AddElement(model);
  }
  // The list is never returned empty; DecideMonster relies on this when it draws an element.
  if (born->IsEmpty()) born->AddElement(models[0]);
  return born;
}

void Egg::DecideMonster() {
  decideMonsterIndex_ = -1;
  Ref<Vector<data::EnemyModel>> born = GetBornMonster(nullptr);
  Ref<Vector<data::EnemyModel>> unseen = New<Vector<data::EnemyModel>>();
  for (int32_t i = 0; i < born->Size(); i++) {
    if (born->ElementAt(i)->newFind_ == 0) unseen->AddElement(born->ElementAt(i));
  }
  // Monsters not yet found go first; the full list serves only when every candidate has been
  // found.
  Ptr<Vector<data::EnemyModel>> from = unseen->IsEmpty() ? Ptr<Vector<data::EnemyModel>>(born)
                                                         : Ptr<Vector<data::EnemyModel>>(unseen);
  // CreateMonster uses this id as an index into `enemyModelList_`, so a model's id must equal its
  // place there.
  decideMonsterIndex_ = from->ElementAt(Lib::Random(from->Size()))->id_;
}

Ref<Monster> Egg::CreateMonster() {
  const Array<Ref<data::EnemyModel>>& models = AppData::GetInstance()->enemyModelList_;
  const int32_t index =
      decideMonsterIndex_ >= 0 && decideMonsterIndex_ < models.Length() ? decideMonsterIndex_ : 0;
  Ref<Monster> monster = New<Monster>(models[index], HatchLevel(rank_));
  // The hatching level goes only to the constructor; the monster's own level starts at 1 whatever
  // the egg's rank.
  monster->lv_ = 1;
  monster->exp_ = monster->GetLvExp(1);
  monster->AdjustParam(1, false);
  return monster;
}

// One pass tests all three looks. On a tie the lower colour index wins, as only a strictly larger
// value replaces it: 120 in both colours 0 and 1 gives 0. A rainbow takes a cap of at least 450,
// so AddParam allows it from rank 4 on.
int32_t Egg::GetImgIndex() {
  bool pale = true;
  bool rainbow = true;
  int32_t largest = 0;
  for (int32_t k = 0; k < color_.Length(); k++) {
    if (color_[k] > WHITE_COLOR_MAX) pale = false;
    if (color_[k] < RAINBOW_COLOR_MIN) rainbow = false;
    if (color_[k] > color_[largest]) largest = k;
  }
  if (pale) return IMG_WHITE;
  if (rainbow) return IMG_RAINBOW;
  return largest;
}

// Load must follow this order exactly; `hatchingStart_` is a single byte among ints.
void Egg::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(rank_);
  Lib::WriteIntArray(os, color_);
  os->WriteInt(hatchingTime_);
  os->WriteByte(hatchingStart_);
  os->WriteInt(decideMonsterIndex_);
  os->WriteInt(growItemCount_);
}

void Egg::Load(Ptr<java::io::DataInputStream> var_is) {
  rank_ = var_is->ReadInt();
  color_ = Lib::ReadIntArray(var_is);
  hatchingTime_ = var_is->ReadInt();
  hatchingStart_ = var_is->ReadByte();
  decideMonsterIndex_ = var_is->ReadInt();
  growItemCount_ = var_is->ReadInt();
}

}  // namespace marrowtide::game
