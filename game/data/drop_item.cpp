/*
 * Loads a drop table and turns one of its lines into a reward; whether the line drops at all is
 * decided by the caller.
 */
#include "game/data/drop_item.h"

#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"

namespace marrowtide::data {

using ext::util::Lib;

namespace {
constexpr int32_t LINE_KIND = 1;
constexpr int32_t LINE_A = 2;
constexpr int32_t LINE_B = 3;
}  // namespace

void DropItem::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  script_ = sa->GetDoubleArray();
}

Array<int32_t> DropItem::Get(int32_t line) const {
  const Array<int32_t>& row = script_[line];
  const int32_t kind = row[LINE_KIND];
  switch (kind) {
    case SCR_ITEM:
      // Items keep their id and always come singly; money and resources have id 0 and a drawn
      // amount.
      return Array<int32_t>::Of({SCR_ITEM, row[LINE_A], 1});
    case SCR_RESOURCES:
    case SCR_MONEY:
      return Array<int32_t>::Of({kind, 0, Lib::GetRand(row[LINE_A], row[LINE_B])});
    default:
      return Array<int32_t>::Of({kind, 0, 1});
  }
}

}  // namespace marrowtide::data
