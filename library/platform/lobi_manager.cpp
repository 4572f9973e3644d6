#include "library/platform/lobi_manager.h"

#include "library/core/core.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/core/values/secure_string.h"
#include "library/io/byte_cast.h"
#include "library/io/intent_util.h"
#include "library/io/stream_util.h"
#include "library/platform/selka_plugin.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::system::lobi {

using common::cfg::Config;
using util::StreamUtil;

namespace {
constexpr char16_t JAPAN[] = u"JP";
}  // namespace

LobiManager::LobiManager() : country_(java::util::JLocale::GetDefault()->GetCountry()) {
  instance_.Set(Ref<LobiManager>(this));
}

Ptr<LobiManager> LobiManager::GetInstance() { return instance_.Get(); }

Array<int8_t> LobiManager::WriteSendData(int32_t type, int32_t number) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteInt(out, Config::PID);
  StreamUtil::WriteLong(out, number);
  if (type == TYPE_RANKING) {
    const Array<Array<int64_t>> scores = GetScoreList();
    StreamUtil::WriteInt(out, scores.Length());
    for (const Array<int64_t>& row : scores) {
      StreamUtil::WriteInt(out, row.Length());
      for (int64_t value : row) StreamUtil::WriteLong(out, value);
    }
  }
  return out->ToByteArray();
}

bool LobiManager::IsEnabled() { return IsGlobal() || country_ == String(JAPAN); }

// The companion screen takes the player away from the game, so everything is saved first.
void LobiManager::Open(int32_t type, int32_t number) {
  if (!IsEnabled()) return;
  if (Ptr<SelkaBase> service = SelkaBase::GetInstance()) service->SaveAll();
  const Ref<util::SecureString> data =
      util::IntentUtil::PackSendData(io::ToUnsigned(WriteSendData(type, number)));
  try {
    native::SelkaPlugin::LaunchLobi(data->ToString(), type, number);
  } catch (const Exception& e) {
    util::Log::Info(u"LobiManager: Open Lobi failed.");
    if (Config::PRINT) util::Log::DebugLog(&e);
  }
}

}  // namespace selka::tessel::system::lobi
