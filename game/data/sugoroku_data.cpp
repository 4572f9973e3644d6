/*
 * Loads the candidate lists of a dice board and draws squares and prizes from them. ChoiceNormal
 * and ChoiceGoal gather rows with a mark, Choice picks one of them by weight, and _choice turns
 * the picked row into the result. The result's length depends on its kind, so a caller must check
 * the kind before reading a fourth element.
 */
#include "game/data/sugoroku_data.h"

#include <cstdlib>

#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"

namespace marrowtide::data {

using ext::util::Lib;

namespace {
constexpr int32_t CHOICE_TRIES = 1000;
constexpr int32_t ROW_WEIGHT = 0;
constexpr int32_t ROW_KIND = 1;
constexpr int32_t ROW_P = 2;
constexpr int32_t ROW_Q = 3;

// The place value of the weight's leading digit: 1 for one digit, 10 for two, and so on.
int32_t LeadingPlace(int32_t weight) {
  // 345 gives 100 and 7 gives 1. Zero also gives 1, so the result can be divided by.
  int32_t place = 1;
  for (int32_t rest = std::abs(weight); rest >= 10; rest /= 10) place *= 10;
  return place;
}
}  // namespace

void SugorokuData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  guridMax_ = sa->GetInt();
  backImg_ = sa->GetInt();
  const int32_t lists = sa->GetInt();
  normal_ = Array<Array<Array<int32_t>>>(lists);
  for (int32_t i = 0; i < lists; ++i) normal_[i] = sa->GetDoubleArray();
  goal_ = sa->GetDoubleArray();
  selkaPoint_ = sa->GetIntArray();
}

Array<int32_t> SugorokuData::ChoiceNormal() {
  std::vector<Candidate> candidates;
  // All lists go into one pool, so a longer list is picked from more often. A null list is skipped
  // but still counts for which one is last.
  for (int32_t i = 0; i < normal_.Length(); ++i) {
    const int32_t mark = i == normal_.Length() - 1 ? 0 : 1;
    const auto& rows = normal_[i];
    if (rows.IsNull()) continue;
    for (int32_t j = 0; j < rows.Length(); ++j) candidates.push_back({rows[j], mark});
  }
  return Choice(candidates);
}

Array<int32_t> SugorokuData::ChoiceGoal() {
  std::vector<Candidate> candidates;
  if (!goal_.IsNull()) {
    for (int32_t j = 0; j < goal_.Length(); ++j) candidates.push_back({goal_[j], 1});
  }
  return Choice(candidates);
}

Array<int32_t> SugorokuData::Choice(const std::vector<Candidate>& script) {
  const int32_t count = static_cast<int32_t>(script.size());
  if (count == 0) throw IndexOutOfBoundsException(u"no candidates for a dice-board square");
  int32_t pick = 0;
  for (int32_t i = 0; i < CHOICE_TRIES; ++i) {
    pick = Lib::Random(count);
    const int32_t weight = script[pick].row[ROW_WEIGHT];
    const int32_t place = LeadingPlace(weight);
    // Weight 20 has place 10 and is accepted when a draw from 0 to 10 is at most 2; weights 1 to 9
    // are accepted at once. If no try succeeds, the last pick stands.
    if (Lib::Random(place + 1) <= weight / place) break;
  }
  return _choice(script[pick]);
}

Array<int32_t> SugorokuData::_choice(const Candidate& obj) {
  const Array<int32_t>& row = obj.row;
  const int32_t kind = row[ROW_KIND];
  switch (kind) {
    case SCR_MONEY:
    case SCR_MEDAL:
    case SCR_RESOURCES:
    case SCR_EGG:
      return Array<int32_t>::Of({obj.mark, kind, Lib::GetRand(row[ROW_P], row[ROW_Q])});
    case SCR_EQUIP:
    case SCR_ITEM:
    case SCR_SUGOROKU:
      // The fourth column is an optional quantity, 1 when the row ends before it.
      return Array<int32_t>::Of({obj.mark, kind, row[ROW_P], row.Length() >= 4 ? row[ROW_Q] : 1});
    case SCR_CHAR:
      return Array<int32_t>::Of({obj.mark, kind, row[ROW_P]});
    default:
      ext::util::Lib::Log(u"err choice");
      return Array<int32_t>::Of({obj.mark, SCR_ITEM, 0});
  }
}

}  // namespace marrowtide::data
