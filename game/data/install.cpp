/*
 * Keeps an install record from the table together with its saved state, the time of receipt and
 * the new mark. DataLoad cleans the names and ids once, and ForLanguage then picks an entry at
 * each call, so a change of language needs no new load. The saved state has no field marks, so
 * Load must read in the order in which Save writes.
 */
#include "game/data/install.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ext/ex_long.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/jar_inflater.h"
#include "library/lang/language.h"
#include "library/render/image/image.h"
#include "library/util/string_util.h"

namespace marrowtide::data {

using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;

Install::Install() : getNum_(New<ext::util::ExInt>()), getTime_(New<ext::util::ExLong>()) {}

void Install::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  getNum_->Set(sa->GetInt());
  gid_ = sa->GetInt();
  free_ = sa->GetByte();
  appName_ = sa->GetStringArray();
  appID_ = sa->GetStringArray();
  // The table marks places in the names and ids with "|", which are no part of them.
  for (int32_t i = 0; i < appName_.Length(); ++i) {
    appName_[i] = StringUtil::Replace(appName_[i], u"|", u"");
    if (i < appID_.Length()) appID_[i] = StringUtil::Replace(appID_[i], u"|", u"");
  }
}

void Install::NewGame() {
  getTime_->Set(0);
  new_ = 0;
}

void Install::Save(Ptr<java::io::DataOutputStream> os) {
  os->WriteLong(getTime_->Get());
  os->WriteByte(new_);
}

void Install::Load(Ptr<java::io::DataInputStream> is) {
  getTime_->Set(is->ReadLong());
  new_ = is->ReadByte();
  // A record already received comes back with the mark at 1 whatever byte was saved. IsGet reads
  // getTime_, so the time has to be restored first.
  if (IsGet()) new_ = 1;
}

String Install::ForLanguage(const Array<String>& entries) {
  const int32_t index = Language::Japanese() ? 0 : 1;
  // An array with only a Japanese entry gives an empty text in other languages, which makes
  // IsCurrentLanguageApp false there.
  if (entries.IsNull() || index >= entries.Length()) return u"";
  return entries[index];
}

bool Install::IsCurrentLanguageApp() {
  const String name = ForLanguage(appName_);
  const String id = ForLanguage(appID_);
  return !name.IsNull() && !name.IsEmpty() && !id.IsNull() && !id.IsEmpty();
}

String Install::GetAppName() { return ForLanguage(appName_); }

String Install::GetAppID() { return ForLanguage(appID_); }

void Install::LoadIcon(Ptr<selka::tessel::util::JarInflater> jar) {
  // The icon of an earlier call is disposed of before its reference is replaced.
  if (icon_) {
    icon_->Dispose();
    icon_ = nullptr;
  }
  const String base = String(u"gm") + String::FromInt(gid_);
  const String english = base + u"_en.png";
  // For gid_ 7 in English this is gm7_en.png if the archive has it, otherwise gm7.png.
  const String file = Language::English() && jar->Exist(english) ? english : base + u".png";
  icon_ = selka::tessel::ui::Image::Load(jar->GetData(file));
}

// Ids count from 0 and dates from 1: the free record with id 4 matches when GetRealDate gives 5.
bool Install::IsAddBonus() { return free_ == 1 && id_ + 1 == apdat_->GetPlayer()->GetRealDate(); }

}  // namespace marrowtide::data
