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
  const String explain = sa->GetString();
  needPow_->Set(sa->GetInt());
  useStamina_ = sa->GetInt();
  // The needed power is fixed for the game, so the lines are filled in once.
  explain_ = StringUtil::Split(explain, u"<br>");
  const String power = GameTables::CommaSeparate(needPow_->Get());
  for (String& line : explain_) line = StringUtil::Replace(line, u"<0>", power);
}

void Land::NewGame() { new_ = id_ == 0 ? 1 : 0; }

void Land::Save(Ptr<java::io::DataOutputStream> os) { os->WriteByte(new_); }

void Land::Load(Ptr<java::io::DataInputStream> is) { new_ = is->ReadByte(); }

Ref<java::util::Vector<City>> Land::GetCity() {
  Ref<java::util::Vector<City>> list = New<java::util::Vector<City>>();
  for (int32_t index : citys_) list->AddElement(apdat_->cityList_[index]);
  return list;
}

}  // namespace marrowtide::data
