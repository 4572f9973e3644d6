/*
 * Loads an item element with one prize table per level and draws prizes from them. GetChoice walks
 * a level's rows in turn, giving each a roll against its chance, until a row wins or the tries run
 * out. Penalties live only within a call, so the loaded tables stay unchanged.
 */
#include "game/data/item_element.h"

#include <algorithm>
#include <vector>

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/io/resource_manager.h"

namespace marrowtide::data {

using ext::util::Lib;

namespace {
constexpr int32_t CHOICE_TRIES = 1000;
constexpr int32_t CHANCE_RANGE = 101;
// A row drawn once loses this much of its chance for the rest of the call.
constexpr int32_t REPEAT_PENALTY = 30;
constexpr int32_t ROW_CHANCE = 0;
constexpr int32_t ROW_KIND = 1;
}  // namespace

void ItemElement::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  id_ = sa->GetInt();
  name_ = sa->GetString();
  imgID_ = sa->GetInt();
  breakPoint_ = sa->GetInt();
  items_ = Array<Array<Array<int32_t>>>(LEVELS);
  for (int32_t i = 0; i < LEVELS; ++i) items_[i] = sa->GetDoubleArray();
}

Ptr<selka::tessel::ui::Image> ItemElement::GetImg() const {
  return apdat_->resItemElement_->GetImage(imgID_);
}

Array<Array<int32_t>> ItemElement::GetChoice(int32_t lv, int32_t num) const {
  const auto& table = items_[std::clamp(lv, 0, LEVELS - 1)];
  const int32_t rows = table.Length();
  std::vector<int32_t> penalty(rows, 0);
  Array<Array<int32_t>> prizes(num);
  for (int32_t p = 0; p < num; ++p) {
    int32_t taken = 0;
    for (int32_t k = 0; k < CHOICE_TRIES; ++k) {
      // The tries go round the rows from the top for each prize, so earlier rows get the first
      // chance.
      const int32_t r = IntRem(k, rows);
      // A row of chance 50 drops to 20 after one win, and after two it keeps the least chance of
      // 1. If all tries fail, row 0 is taken without a penalty.
      if (Lib::Random(CHANCE_RANGE) < std::max(1, table[r][ROW_CHANCE] - penalty[r])) {
        taken = r;
        penalty[r] += REPEAT_PENALTY;
        break;
      }
    }
    const Array<int32_t>& row = table[taken];
    // Money rows hold the amount's range in columns 2 and 3. Other rows have an extra value in
    // column 2, which moves the range to 3 and 4, so their prizes have three entries instead of
    // two.
    if (row[ROW_KIND] == TYPE_MONEY) {
      prizes[p] = Array<int32_t>::Of({TYPE_MONEY, Lib::GetRand(row[2], row[3])});
    } else {
      prizes[p] = Array<int32_t>::Of({row[ROW_KIND], row[2], Lib::GetRand(row[3], row[4])});
    }
  }
  return prizes;
}

}  // namespace marrowtide::data
