// A facility's record inside its storey's save, and the visitor slots filled once the walkers are
// read.

#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/crew_entry.h"
#include "game/model/player/egg.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game::map {

using ext::util::Lib;

namespace {

// Save and LoadFinal both take the list from here, so a saved place means the same walker only if
// the walkers are back in the same order. Null when there is no list at all.
Ptr<java::util::Vector<Human>> Walkers() {
  Ptr<main::AppData> app = main::AppData::GetInstance();
  return app->humans_.IsNull() || app->humans_.Length() == 0
             ? nullptr
             : Ptr<java::util::Vector<Human>>(app->humans_[0]);
}

}  // namespace

// The record has no field tags: Load must read the same fields in the same order and widths, so a
// change here needs its twin there.
void ShipInBuild::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(modelID_);
  os->WriteInt(humanHouseID_);
  os->WriteByte(build_);
  os->WriteInt(buildTime_);
  os->WriteByte(buildWorker_);
  Ptr<java::util::Vector<Human>> walkers = Walkers();
  const int32_t slots = visitHuman_.IsNull() ? 0 : visitHuman_.Length();
  os->WriteInt(slots);
  for (int32_t i = 0; i < slots; ++i) {
    Ptr<Human> visitor = visitHuman_[i].Get();
    // A weak handle can't be saved, so a visitor becomes its place in the walkers' list. Empty
    // slots are written too, which keeps each visitor in its own slot.
    os->WriteInt(visitor == nullptr || walkers == nullptr ? -1 : walkers->IndexOf(visitor));
  }
  os->WriteInt(warehouseItem_->Size());
  for (Ptr<WarehouseItem> item : *warehouseItem_) {
    // The kind goes first because Load chooses by it what follows; kinds other than these two have
    // nothing after it.
    os->WriteInt(item->kind_);
    if (item->kind_ == WAREHOUSE_ITEM_TYPE_EGG) {
      item->egg_->Save(os);
    } else if (item->kind_ == WAREHOUSE_ITEM_TYPE_ANALYZE) {
      Lib::WriteIntArray(os, item->analyze_);
    }
  }
  os->WriteInt(captureCrew_->Size());
  for (Ptr<Crew> crew : *captureCrew_) WriteCrewEntry(os, crew);
  os->WriteInt(paramAdd_);
  os->WriteInt(harvestWorkTime_);
  os->WriteInt(shopGoods_->Size());
  for (int32_t i = 0; i < shopGoods_->Size(); ++i) Lib::WriteIntArray(os, shopGoods_->ElementAt(i));
  os->WriteByte(reBuild_);
}

// The visitors stay plain numbers here, since the walkers they point to are not read yet. They
// travel beside the facility in the LoadedFacility until LoadFinal; the caller sets the parent
// chip.
Ref<LoadedFacility> ShipInBuild::Load(Ptr<java::io::DataInputStream> is) {
  Ref<ShipInBuild> build = New<ShipInBuild>();
  build->modelID_ = is->ReadInt();
  build->humanHouseID_ = is->ReadInt();
  build->build_ = is->ReadByte();
  build->buildTime_ = is->ReadInt();
  build->buildWorker_ = is->ReadByte();
  Ref<LoadedFacility> loaded = New<LoadedFacility>();
  loaded->build_ = build;
  const int32_t slots = is->ReadInt();
  // Checked before the count sizes the array below.
  if (slots < 0) throw IOException(u"a facility record with a negative visitor count");
  loaded->visitors_ = Array<int32_t>(slots);
  for (int32_t i = 0; i < slots; ++i) loaded->visitors_[i] = is->ReadInt();
  const int32_t items = is->ReadInt();
  for (int32_t i = 0; i < items; ++i) {
    Ref<WarehouseItem> item = New<WarehouseItem>();
    item->kind_ = is->ReadInt();
    if (item->kind_ == WAREHOUSE_ITEM_TYPE_EGG) {
      // The egg must exist before it can read its own fields from the stream.
      item->egg_ = New<Egg>();
      item->egg_->Load(is);
    } else if (item->kind_ == WAREHOUSE_ITEM_TYPE_ANALYZE) {
      item->analyze_ = Lib::ReadIntArray(is);
    }
    build->warehouseItem_->Add(item);
  }
  const int32_t prisoners = is->ReadInt();
  for (int32_t i = 0; i < prisoners; ++i) {
    build->captureCrew_->Add(ReadCrewEntry(is, u"a prisoner of unknown kind "));
  }
  build->paramAdd_ = is->ReadInt();
  build->harvestWorkTime_ = is->ReadInt();
  const int32_t goods = is->ReadInt();
  for (int32_t i = 0; i < goods; ++i) build->shopGoods_->Add(Lib::ReadIntArray(is));
  build->reBuild_ = is->ReadByte();
  return loaded;
}

// Turns saved places back into weak handles, once the walkers are loaded: {4, -1, 0} gives the
// fifth walker, an empty slot and the first walker. Without a walkers' list the slots keep their
// number but stay empty.
void ShipInBuild::LoadFinal(const Array<int32_t>& human) {
  Ptr<java::util::Vector<Human>> walkers = Walkers();
  visitHuman_ = Array<Weak<Human>>(human.IsNull() ? 0 : human.Length());
  for (int32_t i = 0; i < visitHuman_.Length(); ++i) {
    // An empty slot was saved as -1.
    if (human[i] >= 0 && walkers != nullptr) visitHuman_[i] = walkers->ElementAt(human[i]);
  }
}

}  // namespace marrowtide::game::map
