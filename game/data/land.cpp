/*
 * Loads a land from the table, keeps its new mark across saves, and turns its references and text
 * into what callers can use. GetCity looks up the city numbers through apdat_ at each call, so the
 * city list has to be loaded by then. GetExplainLines likewise builds its lines afresh and leaves
 * explain_ untouched.
 */
#include "game/data/land.h"

#include "game/data/city.h"
#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using selka::tessel::util::StringUtil;

Land::Land() : needPow_(New<ext::util::ExInt>()) {}

void Land::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  kingIndex_ = sa->GetInt();
  mapIndex_ = sa->GetInt();
  citys_ = sa->GetIntArray();
  area_ = sa->GetIntArray();
  pirate_ = sa->GetIntArray();
  explain_ = sa->GetString();
  needPow_->Set(sa->GetInt());
  useStamina_ = sa->GetInt();
}

// The text is translated whole, before it is split and filled in: the translations are of the
// table's text as it stands.
Array<String> Land::GetExplainLines() {
  Array<String> lines = StringUtil::Split(ext::util::Lib::LT(explain_), u"<br>");
  const String power = GameTables::CommaSeparate(needPow_->Get());
  for (String& line : lines) line = StringUtil::Replace(line, u"<0>", power);
  return lines;
}

// Only land 0 starts a game with the mark set; id_ must be loaded before this runs.
void Land::NewGame() { new_ = id_ == 0 ? 1 : 0; }

void Land::Save(Ptr<java::io::DataOutputStream> os) { os->WriteByte(new_); }

// Takes back exactly the one byte that Save wrote, which keeps the data behind it in step.
void Land::Load(Ptr<java::io::DataInputStream> is) { new_ = is->ReadByte(); }

Ref<java::util::Vector<City>> Land::GetCity() {
  Ref<java::util::Vector<City>> list = New<java::util::Vector<City>>();
  // The vector is new and follows the order of citys_, whose entries must be valid positions in
  // the city list.
  for (int32_t index : citys_) list->AddElement(apdat_->cityList_[index]);
  return list;
}

}  // namespace marrowtide::data
