/*
 * Holds a monster's master data and its book progress, and derives its attributes, ranks,
 * evolution lines and the final evolutions drawn for it. DataLoad sets the fixed fields and Load
 * the progress. The evolution methods walk the shared enemy table through evolution_, so they need
 * the whole table loaded. A hard-rank monster draws its final evolutions at random on first
 * request; the result is kept and saved as sort numbers, and a second field caches the matching
 * models. SetFinalEvoMonsters keeps those two fields in step.
 */
#include "game/data/enemy_model.h"

#include <algorithm>
#include <vector>

#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/skill.h"
#include "game/data/string_array_stream.h"
#include "game/data/translated.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/io/property.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;
using selka::tessel::util::Language;
using selka::tessel::util::StreamUtil;

namespace {
constexpr int32_t BOOK_COST_MIN = 5;
constexpr int32_t BOOK_COST_MAX = 100;
constexpr int32_t BOOK_COST_CHEAP_BELOW = 25;
constexpr int32_t BOOK_COST_DIVISOR = 5;
// The longest evolution chain and genealogy, in models.
constexpr int32_t CHAIN_MAX = 3;
// Being 64 bits wide, it makes the product with the player's time in seconds a 64-bit one.
constexpr int64_t MS_PER_SECOND = 1000;
// SAVEI_ADD_SAVE_DATA of a save that carries the fields added with it.
constexpr int32_t SAVE_HAS_ADDED_DATA = 0;

bool Valid(const Array<Ref<EnemyModel>>& table, int32_t index) {
  return !table.IsNull() && index >= 0 && index < table.Length();
}

Array<Ref<EnemyModel>> ToArray(const std::vector<Ptr<EnemyModel>>& list) {
  Array<Ref<EnemyModel>> result(static_cast<int32_t>(list.size()));
  for (int32_t i = 0; i < result.Length(); ++i) result[i] = list[i];
  return result;
}

}  // namespace

const Array<int32_t>& EnemyModel::ATTRIBUTE_LIST() {
  static const Array<int32_t> list =
      Array<int32_t>::Of({ATTRIBUTE_FLAME, ATTRIBUTE_WATER, ATTRIBUTE_GREEN, ATTRIBUTE_THUNDER,
                          ATTRIBUTE_DARK, ATTRIBUTE_NONE});
  return list;
}

// Entries follow the order of ATTRIBUTE_LIST, as do the colours below, so one place serves all
// three lists.
const Array<String>& EnemyModel::ATTRIBUTE_STR_LIST() {
  static const Array<String> list =
      Array<String>::Of({u"火 ", u"水 ", u"緑 ", u"雷 ", u"闇 ", u"無 "});
  return list;
}

const Array<Array<int32_t>>& EnemyModel::ATTRIBUTE_STR_COLOR_LIST() {
  static const Array<Array<int32_t>> list = Array<Array<int32_t>>::Of(
      {Array<int32_t>::Of({255, 30, 30}), Array<int32_t>::Of({30, 30, 255}),
       Array<int32_t>::Of({64, 128, 0}), Array<int32_t>::Of({224, 224, 0}),
       Array<int32_t>::Of({224, 0, 224}), Array<int32_t>::Of({30, 30, 30})});
  return list;
}

const Array<int32_t>& EnemyModel::SIZE_OFF() {
  static const Array<int32_t> list = Array<int32_t>::Of({0, 12, 24});
  return list;
}

const Array<int32_t>& EnemyModel::SIZE_OFF_HEIGHT() {
  static const Array<int32_t> list = Array<int32_t>::Of({0, 12, 24});
  return list;
}

const Array<String>& EnemyModel::SIZE_STR() {
  static const Array<String> list = Translated({u"S", u"M", u"L"});
  return list;
}

void EnemyModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  sortID_ = sa->GetInt();
  imgID_ = sa->GetInt();
  size_ = sa->GetInt();
  attribute_ = sa->GetInt();
  getExp_ = sa->GetInt();
  param_ = sa->GetDoubleArray();
  dropItem_ = sa->GetDoubleArray();
  explain_ = sa->GetString();
  skill_ = sa->GetInt();
  extSkill_ = sa->GetInt();
  egg_ = sa->GetDoubleArray();
  evolution_ = sa->GetInt();
  evoRank_ = sa->GetInt();
  finalEvoParam_ = sa->GetIntArray();
}

void EnemyModel::NewGame() {
  newFind_ = 0;
  new_ = 0;
  downNum_ = 0;
}

void EnemyModel::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteInt(os, downNum_);
  StreamUtil::WriteByte(os, newFind_);
  StreamUtil::WriteByte(os, new_);
  Lib::WriteIntArray(os, finalEvoMonsters_);
}

void EnemyModel::Load(Ptr<java::io::DataInputStream> is) {
  downNum_ = StreamUtil::ReadInt(is);
  newFind_ = StreamUtil::ReadByte(is);
  new_ = StreamUtil::ReadByte(is);
  // Clears the old list first, so a save without the added data ends with none and a new one is
  // drawn on request.
  SetFinalEvoMonsters(nullptr);
  auto app = GameTables::GetInstance();
  // The save's ints must already be loaded here. Reading a list that was never written would
  // consume the bytes of the next record.
  if (app->save_->ints[main::SaveIds::SAVEI_ADD_SAVE_DATA] == SAVE_HAS_ADDED_DATA) {
    SetFinalEvoMonsters(Lib::ReadIntArray(is));
  }
}

// A negative num lowers the count, which stops at 0: 5 with -8 gives 0.
void EnemyModel::AddDownNum(int32_t num) { downNum_ = std::max(0, downNum_ + num); }

int32_t EnemyModel::GetActiveAttribute() {
  auto app = GameTables::GetInstance();
  auto calendar = app->GetCalendar(app->GetPlayer()->GetTime() * MS_PER_SECOND);
  const int32_t day = calendar->Get(java::util::JCalendar::DAY_OF_YEAR);
  // The active attribute changes daily in a cycle of six: day 45 leaves remainder 3, which is
  // thunder.
  return ATTRIBUTE_LIST()[IntRem(day, ATTRIBUTE_LIST().Length())];
}

// The relation runs one way: flame lists green, but green lists only thunder. A monster without an
// attribute matches nothing.
bool EnemyModel::IsWeek(int32_t type) const {
  switch (attribute_) {
    case ATTRIBUTE_FLAME:
      return type == ATTRIBUTE_GREEN || type == ATTRIBUTE_DARK;
    case ATTRIBUTE_WATER:
      return type == ATTRIBUTE_FLAME;
    case ATTRIBUTE_GREEN:
      return type == ATTRIBUTE_THUNDER;
    case ATTRIBUTE_THUNDER:
      return type == ATTRIBUTE_WATER || type == ATTRIBUTE_DARK;
    case ATTRIBUTE_DARK:
      return type == ATTRIBUTE_WATER || type == ATTRIBUTE_GREEN;
    default:
      return false;
  }
}

// One row with a positive value in either of its first two cells is enough; missing rows and short
// rows are tolerated.
bool EnemyModel::IsBirth() const {
  if (egg_.IsNull()) return false;
  for (int32_t i = 0; i < egg_.Length(); ++i) {
    const Array<int32_t>& row = egg_[i];
    if (row.IsNull()) continue;
    if ((row.Length() > 0 && row[0] > 0) || (row.Length() > 1 && row[1] > 0)) return true;
  }
  return false;
}

// Counts the bounds the value has reached, which needs them in ascending order. A value equal to a
// bound already belongs to the next rank, and one past all six gives 6.
int32_t EnemyModel::GetParamRank(int32_t type) const {
  const int32_t value = param_[type][0];
  for (int32_t i = 0; i < 6; ++i) {
    if (PARAM_RANK[type][i] > value) return i;
  }
  return 6;
}

int32_t EnemyModel::GetFinalEvoLv() const {
  return size_ == SIZE_L ? 50 : size_ == SIZE_M ? 25 : 10;
}

int32_t EnemyModel::GetFinalEvoUseStaminaRank() const {
  return size_ == SIZE_L ? 85 : size_ == SIZE_M ? 40 : 20;
}

int32_t EnemyModel::GetWeight() const {
  switch (size_) {
    case SIZE_M:
      return EquipData::WEIGHT_NORMAL;
    case SIZE_L:
      return EquipData::WEIGHT_HEAVY;
    default:
      return EquipData::WEIGHT_LIGHT;
  }
}

// An index outside the skill table means no skill, and skill_ takes precedence over extSkill_.
String EnemyModel::GetShowSkillName() const {
  const auto& skills = GameTables::GetInstance()->skillList_;
  auto valid = [&](int32_t i) { return !skills.IsNull() && i >= 0 && i < skills.Length(); };
  if (valid(skill_)) return skills[skill_]->name_;
  if (valid(extSkill_)) return skills[extSkill_]->name_;
  return Language::TranslateText(u"なし", false);
}

// Below 25 the division would fall under the minimum of 5, so the two rules meet there. Experience
// 24 costs 5, 60 costs 12, and 600 would cost 120 but is capped at 100.
int32_t EnemyModel::GetBookOpenCost() const {
  const int32_t cost =
      getExp_ < BOOK_COST_CHEAP_BELOW ? BOOK_COST_MIN : getExp_ / BOOK_COST_DIVISOR;
  return std::min(cost, BOOK_COST_MAX);
}

Array<Ref<EnemyModel>> EnemyModel::GetEvolutionList() {
  const auto& table = GameTables::GetInstance()->enemyModelList_;
  std::vector<Ptr<EnemyModel>> chain{this};
  // The length limit also ends the walk if evolutions ever form a loop.
  while (chain.size() < CHAIN_MAX && Valid(table, chain.back()->evolution_)) {
    chain.push_back(table[chain.back()->evolution_]);
  }
  return ToArray(chain);
}

// Walks backwards from this model to its ancestors, taking the first model in the table that
// evolves into the current one. It compares evolution_ with id_, while GetEvolutionList uses it as
// a table index, so each model's id must equal its place.
Array<Ref<EnemyModel>> EnemyModel::GetGenealogy() {
  const auto& table = GameTables::GetInstance()->enemyModelList_;
  std::vector<Ptr<EnemyModel>> line{this};
  while (line.size() < CHAIN_MAX) {
    Ptr<EnemyModel> parent;
    for (int32_t i = 0; i < table.Length() && parent == nullptr; ++i) {
      if (table[i]->evolution_ != -1 && table[i]->evolution_ == line.back()->id_) parent = table[i];
    }
    if (parent == nullptr) break;
    line.push_back(parent);
  }
  return ToArray(line);
}

Array<Ref<EnemyModel>> EnemyModel::GetFinalEvos() {
  const auto& table = GameTables::GetInstance()->enemyModelList_;
  std::vector<Ptr<EnemyModel>> finals;
  for (int32_t i = 0; i < table.Length(); ++i) {
    const auto chain = table[i]->GetEvolutionList();
    Ptr<EnemyModel> last = chain[chain.Length() - 1];
    // A genealogy longer than one proves that something evolves into this model, which leaves out
    // monsters that never evolve. In a line A, B, C all three chains end in C, and the search adds
    // it once.
    if (last->GetGenealogy().Length() > 1 &&
        std::find(finals.begin(), finals.end(), last) == finals.end()) {
      finals.push_back(last);
    }
  }
  return ToArray(finals);
}

Array<int32_t> EnemyModel::GetFinalEvoMonsters() {
  if (evoRank_ != EVO_RANK_HARD) {
    // Other ranks never keep a list, even one that came from a save.
    SetFinalEvoMonsters(nullptr);
    return nullptr;
  }
  if (finalEvoMonsters_.IsNull()) SetFinalEvoMonsters(DrawFinalEvoMonsters());
  return finalEvoMonsters_;
}

// Candidates by size: a large monster may become any final form, a middle one any evolution
// target, a small one any monster, each only of those before it in the book and able to hatch.
Array<int32_t> EnemyModel::DrawFinalEvoMonsters() {
  const auto& table = GameTables::GetInstance()->enemyModelList_;
  std::vector<Ptr<EnemyModel>> candidates;
  auto consider = [&](Ptr<EnemyModel> model) {
    // The strict comparison also keeps the monster from becoming its own candidate. Duplicates are
    // dropped because several monsters may share one evolution target, which would raise its odds.
    if (model->sortID_ < sortID_ &&
        std::find(candidates.begin(), candidates.end(), model) == candidates.end()) {
      candidates.push_back(model);
    }
  };
  if (size_ == SIZE_L) {
    const auto finals = GetFinalEvos();
    for (int32_t i = 0; i < finals.Length(); ++i) consider(finals[i]);
  } else if (size_ == SIZE_M) {
    for (int32_t i = 0; i < table.Length(); ++i) {
      if (Valid(table, table[i]->evolution_)) consider(table[table[i]->evolution_]);
    }
  } else {
    for (int32_t i = 0; i < table.Length(); ++i) consider(table[i]);
  }
  for (auto it = candidates.begin(); it != candidates.end();) {
    if ((*it)->IsBirth()) {
      ++it;
      continue;
    }
    Lib::Log(u"remove:" + (*it)->name_ + u":false");
    // erase returns the next element, so the iterator advances by hand only when a candidate
    // stays.
    it = candidates.erase(it);
  }
  const int32_t places = size_ == SIZE_L ? 5 : size_ == SIZE_M ? 3 : 2;
  // Fewer candidates than places shortens the list: a middle monster with two candidates gets two
  // picks, not three.
  const int32_t count = std::min(places, static_cast<int32_t>(candidates.size()));
  Array<int32_t> picks(count);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t at = Lib::Random(static_cast<int32_t>(candidates.size()));
    picks[i] = candidates[at]->sortID_;
    // Removing the pick prevents it from being drawn twice; count never exceeds the candidates, so
    // the draw always has one left.
    candidates.erase(candidates.begin() + at);
  }
  return picks;
}

void EnemyModel::RefleshFinalEvoMonsters() {
  // Without this reset, the call below would return the old list instead of drawing a new one.
  SetFinalEvoMonsters(nullptr);
  GetFinalEvoMonsters();
}

Array<Ref<EnemyModel>> EnemyModel::GetFinalEvoMonsterModels() {
  // Must come before the cache test, because this call may clear or redraw the list and drop the
  // cached models with it.
  const Array<int32_t> sorts = GetFinalEvoMonsters();
  if (sorts.IsNull()) return nullptr;
  if (!finalEvoMonsters_tmp.IsNull()) return finalEvoMonsters_tmp;
  const auto& table = GameTables::GetInstance()->enemyModelList_;
  Array<Ref<EnemyModel>> models(sorts.Length());
  for (int32_t i = 0; i < sorts.Length(); ++i) {
    for (int32_t j = 0; j < table.Length(); ++j) {
      // Picks are stored by sort number, not by table place, so each needs a search.
      if (table[j]->sortID_ == sorts[i]) {
        models[i] = table[j];
        break;
      }
    }
  }
  finalEvoMonsters_tmp = models;
  return models;
}

void EnemyModel::SetFinalEvoMonsters(const Array<int32_t>& list) {
  finalEvoMonsters_ = list;
  // The cached models belong to the previous list, so every change of the list must drop them.
  finalEvoMonsters_tmp = nullptr;
}

}  // namespace marrowtide::data
