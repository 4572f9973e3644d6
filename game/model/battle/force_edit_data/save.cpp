// The line-up record in the slot save.

#include "game/ext/lib.h"
#include "game/model/battle/force_edit_data.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"

namespace marrowtide::game {

using ext::util::Lib;
using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;

Array<int8_t> ForceEditData::Pack() {
  Ref<ByteArrayOutputStream> bytes = New<ByteArrayOutputStream>();
  Ref<DataOutputStream> os = New<DataOutputStream>(bytes);
  os->WriteByte(auto_);
  Lib::WriteIntArray(os, questForce_);
  Lib::WriteIntDoubleArray(os, pirateForce_);
  return bytes->ToByteArray();
}

// The orders are read as they were stored; Init rebuilds whichever no longer fits the team.
void ForceEditData::UnPack(const Array<int8_t>& dat) {
  if (dat.IsNull() || dat.Length() == 0) return;
  Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(dat));
  auto_ = in->ReadByte();
  questForce_ = Lib::ReadIntArray(in);
  pirateForce_ = Lib::ReadIntDoubleArray(in);
}

}  // namespace marrowtide::game
