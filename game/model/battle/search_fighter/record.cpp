// The field fighter's record inside its field's: the fighter base's block, then its place in
// the lines and its cannon.

#include "game/model/battle/field_base.h"
#include "game/model/battle/search_fighter.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::game {

void SearchFighter::Save(Ptr<java::io::DataOutputStream> os) {
  SaveBase(os);
  os->WriteInt(lineX_);
  os->WriteInt(lineY_);
  os->WriteInt(cannonID_);
}

void SearchFighter::Load(Ptr<java::io::DataInputStream> var_in, Ptr<FieldBase> field) {
  field_ = field;
  LoadBase(var_in);
  lineX_ = var_in->ReadInt();
  lineY_ = var_in->ReadInt();
  cannonID_ = var_in->ReadInt();
}

// The crew member is bound once every saved crew is back.
void SearchFighter::LoadFinal() { LoadFinalBase(); }

}  // namespace marrowtide::game
