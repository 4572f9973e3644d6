// The parts of a battle's record that the field battle and the pirate-ship battle write alike:
// the fighters of a list, and the drops with their captured crew.

#include "game/ext/lib.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/crew_entry.h"
#include "library/core/exception.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::DataInputStream;
using java::io::DataOutputStream;

namespace {

// Whether a drop carries a crew member.
constexpr int8_t PRESENT = 0;
constexpr int8_t ABSENT = 1;

}  // namespace

void FieldBase::SaveFighters(Ptr<DataOutputStream> os, Ptr<FighterList> fighters) {
  os->WriteInt(fighters->Size());
  for (Ptr<SearchFighter> f : *fighters) f->Save(os);
}

Ref<FieldBase::FighterList> FieldBase::LoadFighters(Ptr<DataInputStream> in) {
  Ref<FighterList> fighters = New<FighterList>();
  const int32_t count = in->ReadInt();
  for (int32_t i = 0; i < count; ++i) {
    Ref<SearchFighter> f = New<SearchFighter>();
    f->Load(in, Ptr<FieldBase>(this));
    fighters->AddElement(f);
  }
  return fighters;
}

void FieldBase::SaveDrops(Ptr<DataOutputStream> os) {
  os->WriteInt(dropItem_->Size());
  for (Ptr<DropItem> drop : *dropItem_) {
    Lib::WriteIntArray(os, drop->info_);
    if (drop->crew_ == nullptr) {
      os->WriteByte(ABSENT);
    } else {
      os->WriteByte(PRESENT);
      WriteCrewEntry(os, drop->crew_);
    }
  }
}

void FieldBase::LoadDrops(Ptr<DataInputStream> in) {
  dropItem_ = New<java::util::Vector<DropItem>>();
  const int32_t drops = in->ReadInt();
  for (int32_t i = 0; i < drops; ++i) {
    Ref<DropItem> drop = New<DropItem>();
    drop->info_ = Lib::ReadIntArray(in);
    if (in->ReadByte() == PRESENT) {
      drop->crew_ = ReadCrewEntry(in, u"drop crew type ");
    }
    dropItem_->AddElement(drop);
  }
}

}  // namespace marrowtide::game
