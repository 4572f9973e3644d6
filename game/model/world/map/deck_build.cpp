// A deck building's cells, its tick, its muzzle and its record.

#include "game/model/world/map/deck_build.h"

#include <algorithm>

#include "game/data/deck_obj_model.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/state/app_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game::map {

using data::DeckObjModel;
using selka::tessel::ui::Seb;

namespace {

// Links a building to the block of deck cells it covers, moves its door or cannon on by ticks, and
// stores it. Each covered cell holds a reference to the building, while the building looks back
// through weak links measured from its anchor cell. A loaded building has neither anchor nor area
// at first: DeckChip::Load sets the anchor, and DeckMap::LoadFinal links the area once the whole
// grid exists.
Ptr<main::AppData> App() { return main::AppData::GetInstance(); }

// The muzzle marker is the second sprite of a cannon's frame.
constexpr int32_t MUZZLE_LAYER = 1;

}  // namespace

DeckBuild::DeckBuild() = default;

DeckBuild::DeckBuild(Ptr<DeckMap> map, Ptr<DeckChip> chip, int32_t modelID) : modelID_(modelID) {
  // The anchor must be set before the area, which is measured back from it.
  parentChip_ = chip;
  SetAreaChips(map);
}

void DeckBuild::SetAreaChips(Ptr<DeckMap> map) {
  Ptr<DeckObjModel> model = GetModel();
  SetAreaChips(map, model->sizeW_, model->sizeH_);
}

void DeckBuild::SetAreaChips(Ptr<DeckMap> map, int32_t w, int32_t h) {
  Ptr<DeckChip> anchor = parentChip_.Get();
  const int32_t ax = anchor->GetAX();
  const int32_t ay = anchor->GetAY();
  areaChips_ = Array<Array<Weak<DeckChip>>>(std::max(h, 0));
  for (int32_t i = 0; i < areaChips_.Length(); ++i) {
    areaChips_[i] = Array<Weak<DeckChip>>(std::max(w, 0));
    for (int32_t j = 0; j < areaChips_[i].Length(); ++j) {
      // The area ends at the anchor: for w = 2, h = 3 and an anchor at (5, 7) it covers columns 4
      // to 5 and rows 5 to 7. A position off the deck keeps an empty link, so the indexes of the
      // other cells do not shift.
      Ptr<DeckChip> cell = map->GetAryChip(ax + j - w + 1, ay + i - h + 1);
      if (cell == nullptr) continue;
      areaChips_[i][j] = cell;
      cell->building_ = Ref<DeckBuild>(this);
    }
  }
}

Ptr<DeckObjModel> DeckBuild::GetModel() { return App()->deckObjModel_[modelID_]; }

void DeckBuild::Updata() {
  Ptr<DeckObjModel> model = GetModel();
  if (model->IsCannnon()) {
    if (isFire_ != 0) return;
    const int32_t frames = App()->resDeckObj_->seb[model->seb_]->GetMaxFrame();
    // With 8 frames, a shot that starts at frame 0 shows 1 to 7, and the eighth tick wraps to 0
    // and makes the cannon idle again. A sheet without frames ends the shot at once.
    frame_ = frames < 1 ? 0 : (frame_ + 1) % frames;
    if (frame_ == 0) isFire_ = 1;
  } else if (model->type_ == DeckObjModel::TYPE_DOOR) {
    workFrame_ = std::max(workFrame_ - 1, 0);
  }
}

void DeckBuild::OpenDoor() { workFrame_ = DOOR_OPEN_TIME; }

void DeckBuild::SailCall() { workFrame_ = SAIL_CALL_TIME; }

Array<int32_t> DeckBuild::GetCannonFirePos() {
  if (modelID_ < 0 || !GetModel()->IsCannnon()) return nullptr;
  const Array<Array<int32_t>> sprites =
      App()->resDeckObj_->seb[GetModel()->seb_]->GetSprites(frame_);
  if (sprites.IsNull() || sprites.Length() <= MUZZLE_LAYER) return nullptr;
  const Array<int32_t> sp = sprites[MUZZLE_LAYER];
  if (sp.IsNull() || sp[Seb::SP_TEX_ID] != TEXID_HIDERECT) return nullptr;
  return Array<int32_t>::Of({sp[Seb::SP_TRANS_X], sp[Seb::SP_TRANS_Y]});
}

void DeckBuild::Dispose() {
  for (int32_t i = 0; !areaChips_.IsNull() && i < areaChips_.Length(); ++i) {
    for (int32_t j = 0; j < areaChips_[i].Length(); ++j) {
      Ptr<DeckChip> cell = areaChips_[i][j].Get();
      // Another building may have taken the cell over since; its link stays.
      if (cell != nullptr && cell->building_ == Ptr<DeckBuild>(this)) cell->building_ = nullptr;
    }
  }
  areaChips_ = Array<Array<Weak<DeckChip>>>(0);
  // The anchor is checked on its own because a building that was loaded but not yet linked has no
  // area.
  if (Ptr<DeckChip> anchor = parentChip_.Get()) {
    if (anchor->building_ == Ptr<DeckBuild>(this)) anchor->building_ = nullptr;
  }
  modelID_ = -1;
}

void DeckBuild::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteInt(modelID_);
  os->WriteInt(frame_);
  os->WriteByte(isFire_);
  os->WriteInt(workFrame_);
}

Ref<DeckBuild> DeckBuild::Load(Ptr<java::io::DataInputStream> is) {
  Ref<DeckBuild> build = New<DeckBuild>();
  build->modelID_ = is->ReadInt();
  build->frame_ = is->ReadInt();
  build->isFire_ = is->ReadByte();
  build->workFrame_ = is->ReadInt();
  return build;
}

}  // namespace marrowtide::game::map
