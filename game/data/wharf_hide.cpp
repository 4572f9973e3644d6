/*
 * Reads a hidden part's id from the table and keeps its open state in the save as a single byte,
 * which Save and Load must treat alike.
 */
#include "game/data/wharf_hide.h"

#include "game/data/string_array_stream.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::data {

using selka::tessel::util::StreamUtil;

void WharfHide::DataLoad(Ptr<ext::util::StringArrayStream> sa) { id_ = sa->GetInt(); }

void WharfHide::Save(Ptr<java::io::DataOutputStream> os) { StreamUtil::WriteByte(os, open_); }

void WharfHide::Load(Ptr<java::io::DataInputStream> is) { open_ = StreamUtil::ReadByte(is); }

}  // namespace marrowtide::data
