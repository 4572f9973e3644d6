// The map files: every kind of map reads one archive of the resource store, whose "list.inf" names
// one text file per map model.

#include <string_view>

#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/world/map/map_base.h"
#include "library/core/exception.h"
#include "library/io/jar_inflater.h"
#include "library/io/record_store.h"
#include "library/util/string_util.h"

namespace marrowtide::game::map {

using selka::tessel::util::StringUtil;

namespace {

// Turns a record number and a model number into readable map text. ReadMapFile inflates the
// record's archive, looks up the model's file name through MapListNames and wraps the decoded text
// in a stream of lines. NextLine splits one string of such a stream at its tabs.
constexpr char16_t LIST_FILE[] = u"list.inf";

}  // namespace

// A line that splits into no piece takes no index: if the second of three lines does, model 1 gets
// the third line's name.
Array<String> MapBase::MapListNames(const Array<String>& lines) {
  std::vector<String> names;
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const Array<String> piece = StringUtil::Split(lines[i], u"\n", true, true, false);
    if (piece.Length() > 0) names.push_back(piece[0]);
  }
  Array<String> result(static_cast<int32_t>(names.size()));
  for (int32_t i = 0; i < result.Length(); ++i) result[i] = names[static_cast<size_t>(i)];
  return result;
}

Ref<ext::util::StringArrayStream> MapBase::NextLine(Ptr<ext::util::StringArrayStream> lines) {
  Ref<ext::util::StringArrayStream> line = New<ext::util::StringArrayStream>(String(u""), u"\t");
  // These fields replace what the constructor made of the empty text.
  line->stream_ = StringUtil::Split(lines->GetString(), u"\t", true, false, false);
  line->pos_ = 0;
  return line;
}

MapBase::MapFile MapBase::ReadMapFile(int32_t record, int32_t modelID) {
  using selka::tessel::util::JarInflater;
  ext::util::Lib::Gc();
  Ref<JarInflater> jar = New<JarInflater>(
      selka::tessel::io::RecordStore::ReadRecord(main::SaveIds::RS_RESOURCE, record));
  ext::util::Lib::Gc();
  const Array<String> names = MapListNames(StringUtil::LoadStringArray(jar, LIST_FILE, false));
  // A model the list does not name is the list's index error.
  const String name = names[modelID];
  const Array<uint8_t> bytes = jar->GetData(name);
  if (bytes.IsNull()) throw IOException(String(u"missing map file ") + name);
  // The view borrows the memory of bytes, which must outlive it until FromUtf8 has run.
  std::string_view text(reinterpret_cast<const char*>(bytes.Data()),
                        static_cast<size_t>(bytes.Length()));
  // A UTF-8 byte order mark would otherwise stick to the first line; a text under three bytes
  // simply compares unequal.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return {New<ext::util::StringArrayStream>(String::FromUtf8(text), u"\n"), name};
}

}  // namespace marrowtide::game::map
