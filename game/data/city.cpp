/*
 * Keeps a city's table data, its level and its progress toward prizes. Each level has its own
 * wharf layout, and the number and power of the shops are summed from the areas of the current
 * layout on each call, not stored. Points added to a prize counter lead in the end to a random
 * item for the player, with a popup and an event.
 */
#include "game/data/city.h"

#include <algorithm>

#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/land.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::ExInt;
using ext::util::Lib;

const Array<int32_t>& City::moveTable_() {
  static const Array<int32_t> table = Array<int32_t>::Of({-1, -1, 0, 0, 1, 1, 0, 0});
  return table;
}

City::City() : prizeExp_(PRIZE_KINDS), merchantTime_(New<ExInt>()) {
  // Each kind gets its own counter object. NewGame and Load set values on these objects, so they
  // must exist before either runs.
  for (Ref<ExInt>& counter : prizeExp_) counter = New<ExInt>();
}

void City::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  snowLand_ = sa->GetByte();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  arriveEvent_ = sa->GetInt();
  prizeMax_ = sa->GetInt();
  prizeList_ = Array<Array<Array<int32_t>>>(PRIZE_KINDS);
  // One table per prize kind, in order. GetPrize reads each row as a percentage followed by an
  // item number.
  for (Array<Array<int32_t>>& table : prizeList_) table = sa->GetDoubleArray();
  explain_ = sa->GetString();
  const Array<int32_t> maps = sa->GetIntArray();
  const Array<Array<int32_t>> areas = sa->GetDoubleArray();
  const Array<Array<int32_t>> hides = sa->GetDoubleArray();
  // The three arrays run in parallel: entry `lv` of each describes level `lv`. The number of maps
  // sets the number of levels, and the other two need at least as many rows.
  wharfInfo_ = Array<Ref<WharfInfo>>(maps.Length());
  for (int32_t lv = 0; lv < maps.Length(); ++lv) {
    Ref<WharfInfo> info = New<WharfInfo>();
    info->mapIndex_ = maps[lv];
    info->area_ = areas[lv];
    info->hide_ = hides[lv];
    wharfInfo_[lv] = info;
  }
}

void City::NewGame() {
  new_ = 0;
  lv_ = 0;
  // While this is non-zero, GetName hides the city's name; the home port starts at 0.
  isArraive_ = IsBase() ? 0 : 1;
  for (Ref<ExInt>& counter : prizeExp_) counter->Set(0);
  merchantTime_->Set(MERCHANT_TIME);
}

void City::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteByte(new_);
  os->WriteInt(lv_);
  os->WriteByte(isArraive_);
  Lib::WriteExIntArray(os, prizeExp_);
  os->WriteInt(merchantTime_->Get());
}

void City::Load(Ptr<java::io::DataInputStream> is) {
  new_ = is->ReadByte();
  lv_ = is->ReadInt();
  isArraive_ = is->ReadByte();
  const Array<int32_t> counters = Lib::ReadIntArray(is);
  if (!counters.IsNull()) {
    // A save with fewer counters than kinds leaves the rest unchanged, and surplus counters are
    // ignored.
    for (int32_t i = 0; i < std::min(counters.Length(), PRIZE_KINDS); ++i) {
      prizeExp_[i]->Set(counters[i]);
    }
  }
  merchantTime_->Set(is->ReadInt());
}

String City::GetName() {
  // Tested first, so the home port shows its name whatever `isArraive_` holds.
  if (IsBase()) {
    // The home port carries the crew's name, which the player may change.
    name_ = Lib::LT(u"<0>の拠点", apdat_->GetPlayer()->GetSaveName());
    return name_;
  }
  if (isArraive_ != 0) return selka::tessel::util::Language::TranslateText(u"未開拓地", true);
  return name_;
}

Ptr<Land> City::GetLand() {
  if (!Lib::CheckLength(apdat_->landList_, landIndex_)) return nullptr;
  return apdat_->landList_[landIndex_];
}

int32_t City::GetUseStamina() {
  Ptr<Land> land = GetLand();
  // A city whose land index is outside the table costs no stamina.
  if (!land) return 0;
  return apdat_->GetPlayer()->GetSubSailingStamina(land->useStamina_);
}

bool City::LvUp() {
  // The last layout is the top level: with three layouts, levels run from 0 to 2, and a call at 2
  // returns false.
  if (lv_ >= wharfInfo_.Length() - 1) return false;
  ++lv_;
  return true;
}

// Visits the areas of the current layout in layout order. The type is read from the area's block
// at the time of the call, so the shop counts and power follow a change of block without further
// updating.
void City::ForAreas(int32_t type, const std::function<void(Ptr<WharfArea>)>& each) {
  for (int32_t index : GetWharfInfo()->area_) {
    Ptr<WharfArea> area = apdat_->wharfAreaList_[index];
    if (area->GetBlock()->type_ == type) each(area);
  }
}

Ref<java::util::Vector<WharfArea>> City::GetShopBuilding(bool empty) {
  Ref<java::util::Vector<WharfArea>> list = New<java::util::Vector<WharfArea>>();
  ForAreas(WharfBlock::TYPE_SHOP, [&](Ptr<WharfArea> area) { list->AddElement(area); });
  // The second pass puts the empty areas after all the shops instead of mixing them in layout
  // order.
  if (empty) ForAreas(WharfBlock::TYPE_EMPTY, [&](Ptr<WharfArea> area) { list->AddElement(area); });
  return list;
}

int32_t City::GetShopBuildNum() {
  int32_t count = 0;
  ForAreas(WharfBlock::TYPE_SHOP, [&](Ptr<WharfArea>) { ++count; });
  return count;
}

int32_t City::GetPower() {
  int32_t power = 0;
  ForAreas(WharfBlock::TYPE_SHOP, [&](Ptr<WharfArea> area) { power += area->GetPower(); });
  return power;
}

bool City::CheckHideArea(int32_t id) {
  // Searches the layouts of all levels, not just the current one, so an area hidden at one level
  // counts at every level.
  for (const Ref<WharfInfo>& info : wharfInfo_) {
    if (info->hide_.IsNull()) continue;
    for (int32_t hidden : info->hide_) {
      if (hidden == id) return true;
    }
  }
  return false;
}

bool City::HasPrize(int32_t type) const {
  // The length test also protects GetPrize, which takes a remainder by the number of rows.
  return type >= 0 && type < PRIZE_KINDS && !prizeList_.IsNull() && !prizeList_[type].IsNull() &&
         prizeList_[type].Length() > 0;
}

void City::AddPrizeExp(int32_t type, int32_t value) {
  if (!HasPrize(type)) return;
  prizeExp_[type]->Add(value);
  // The counter has to pass the maximum: with `prizeMax_` 100, a total of 100 waits and 101 pays
  // out. The reset drops the surplus, so one call gives at most one prize.
  if (prizeExp_[type]->Get() > prizeMax_) {
    prizeExp_[type]->Set(0);
    GetPrize(type);
  }
}

void City::GetPrize(int32_t type) {
  if (!HasPrize(type)) return;
  const Array<Array<int32_t>>& table = prizeList_[type];
  const int32_t rows = table.Length();
  int32_t chosen = 0;
  // The draws go round the rows in turn, and the last hit wins, so a row's percentage is its
  // chance per draw, not its overall chance. With rows of 30 and 60, a roll of 45 misses the first
  // and hits the second. Without a hit, row 0 is given.
  for (int32_t i = 0; i < PRIZE_DRAWS; ++i) {
    const int32_t row = i % rows;
    const int32_t r = Lib::Random(100);
    if (r < table[row][0]) chosen = row;
  }
  const int32_t item = table[chosen][1];
  String name = u"";
  if (Lib::CheckLength(apdat_->itemList_, item)) {
    Ptr<ItemData> prize = apdat_->itemList_[item];
    prize->Add(1);
    name = prize->GetName();
  }
  // An item number outside the table leaves the name empty, and then neither popup nor event
  // follows.
  if (name.IsEmpty()) return;
  apdat_->AddPopup(Lib::LT(u"｢<0>｣をもらいました", name));
  apdat_->StartEvent(PRIZE_EVENT);
}

}  // namespace marrowtide::data
