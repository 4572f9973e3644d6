// The dice board's rules: laying out a sheet for a stage with its caskets, point squares and one
// casket of extra steps, the queries of the board screen, and the board's saved record.

#include "game/model/player/dice.h"

#include "game/data/sugoroku_data.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/util/string_util.h"

namespace marrowtide::game {

using data::SugorokuData;
using ext::util::Lib;
using java::util::Vector;
using main::AppData;

namespace {

constexpr int32_t DATA_KIND = 1;
// Eggs of the board are of a rank above every other egg's: they show level 8 and hatch at the
// level of the highest rank.
constexpr int32_t BOARD_EGG_RANK = 7;
// About half the caskets carry points: 51 chances in 100.
constexpr int32_t POINT_CHANCE = 50;
// Squares whose index mod 4 is 0 or 1 take points away: a sixth of the drawn value, at least 5.
constexpr int32_t LOSS_DIVISOR = 6;
constexpr int32_t LOSS_MIN = 5;
constexpr int32_t RESOURCE_MODE = 3;
// Marker bytes of an optional egg: 0 an egg record follows, 1 none.
constexpr int8_t EGG_PRESENT = 0;
constexpr int8_t EGG_ABSENT = 1;

Ref<Egg> EggOf(const Array<int32_t>& data) {
  return data[DATA_KIND] == SugorokuData::SCR_EGG ? Egg::CreateEgg(BOARD_EGG_RANK) : nullptr;
}

int32_t PointLoss(int32_t p) {
  if (p <= 0) return -p;
  return p / LOSS_DIVISOR <= LOSS_MIN ? -LOSS_MIN : -(p / LOSS_DIVISOR);
}

void SaveEgg(Ptr<java::io::DataOutputStream> os, Ptr<Egg> egg) {
  if (egg == nullptr) {
    os->WriteByte(EGG_ABSENT);
    return;
  }
  os->WriteByte(EGG_PRESENT);
  egg->Save(os);
}

Ref<Egg> LoadEgg(Ptr<java::io::DataInputStream> in) {
  if (in->ReadByte() != EGG_PRESENT) return nullptr;
  Ref<Egg> egg = New<Egg>();
  egg->Load(in);
  return egg;
}

}  // namespace

Array<int32_t> Dice::STATE_DEFAULT() {
  static const Array<int32_t> state = Array<int32_t>::Of({1, 1, 1, 1, 0, 0, 0});
  return state;
}

Dice::Dice() : dicePow_(DICE_NUM) { CreateSheet(true, 0); }

void Dice::CreateSheet(bool init, int32_t level) {
  Ptr<SugorokuData> stage = AppData::GetInstance()->sugorokuList_[level];
  if (init) {
    level_ = 0;
    pos_ = 0;
    for (int32_t i = 0; i < DICE_NUM; i++) dicePow_[i] = Lib::GetRand(1, 6);
  }

  sheet_ = New<Vector<Square>>();
  for (int32_t i = 0; i <= stage->guridMax_; i++) {
    Ref<Square> square = New<Square>();
    square->data = stage->ChoiceNormal();
    square->state = STATE_DEFAULT().Clone();
    square->egg = EggOf(square->data);
    sheet_->AddElement(square);
  }
  const int32_t squares = sheet_->Size();

  // Every other square of a shuffle hides its prize in a casket, and about half of those carry
  // points.
  const Array<int32_t> caskets = Lib::GetRandTable(squares);
  for (int32_t i = 1; i < caskets.Length(); i += 2) {
    const int32_t index = caskets[i];
    Array<int32_t> state = sheet_->ElementAt(index)->state;
    state[STATE_CASKET] = 0;
    if (Lib::Random(100) <= POINT_CHANCE) {
      int32_t p = Lib::GetRand(stage->selkaPoint_[0], stage->selkaPoint_[1]);
      if (index % 4 == 0 || index % 4 == 1) p = PointLoss(p);
      state[STATE_SELKA_POINT] = p;
    }
  }

  // One casket short of the goal moves the piece on instead of giving a prize.
  const Array<int32_t> order = Lib::GetRandTable(squares);
  for (int32_t i = 0; i < order.Length(); i++) {
    const int32_t index = order[i];
    Array<int32_t> state = sheet_->ElementAt(index)->state;
    if (state[STATE_CASKET] == 1 || index == squares - 1) continue;
    state[STATE_BACK_MOVE] = Lib::GetRand(1, 6);
    break;
  }

  goal_ = New<Prize>();
  goal_->data = stage->ChoiceGoal();
  goal_->egg = EggOf(goal_->data);
}

Ptr<SugorokuData> Dice::GetData() { return AppData::GetInstance()->sugorokuList_[level_]; }

Ptr<Vector<Dice::Square>> Dice::GetSheet() { return sheet_; }

Ptr<Dice::Square> Dice::GetPosInfo() { return sheet_->ElementAt(pos_); }

Array<int32_t> Dice::GetPosState() { return GetPosInfo()->state; }

Ptr<Dice::Prize> Dice::GetGoalPrize() { return goal_; }

bool Dice::IsGoal() { return pos_ >= sheet_->Size() - 1; }

void Dice::ChangeMap() {
  pos_ = 0;
  CreateSheet(false, level_);
}

Ref<selka::tessel::ui::ResourceManager> Dice::LoadResource() {
  using selka::tessel::util::StringUtil;
  const String images =
      String(u"img") + StringUtil::FormatString(GetData()->backImg_, 2, u'0') + String(u".inf");
  Ref<selka::tessel::ui::ResourceManager> res =
      New<selka::tessel::ui::ResourceManager>(images, String(u"seb.inf"));
  res->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_SEARCH_BACK, RESOURCE_MODE);
  return res;
}

void Dice::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(level_);
  os->WriteInt(pos_);
  Lib::WriteIntArray(os, dicePow_);
  os->WriteInt(sheet_->Size());
  for (int32_t i = 0; i < sheet_->Size(); i++) {
    Ptr<Square> square = sheet_->ElementAt(i);
    Lib::WriteIntArray(os, square->data);
    Lib::WriteIntArray(os, square->state);
    SaveEgg(os, square->egg);
  }
  Lib::WriteIntArray(os, goal_->data);
  SaveEgg(os, goal_->egg);
}

void Dice::Load(Ptr<java::io::DataInputStream> var_is) {
  level_ = var_is->ReadInt();
  pos_ = var_is->ReadInt();
  dicePow_ = Lib::ReadIntArray(var_is);
  const int32_t squares = var_is->ReadInt();
  sheet_ = New<Vector<Square>>();
  for (int32_t i = 0; i < squares; i++) {
    Ref<Square> square = New<Square>();
    square->data = Lib::ReadIntArray(var_is);
    square->state = Lib::ReadIntArrayLength(var_is, STATE_DEFAULT());
    square->egg = LoadEgg(var_is);
    sheet_->AddElement(square);
  }
  goal_ = New<Prize>();
  goal_->data = Lib::ReadIntArray(var_is);
  goal_->egg = LoadEgg(var_is);
}

}  // namespace marrowtide::game
