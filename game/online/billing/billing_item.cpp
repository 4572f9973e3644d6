/*
 * Reads what a product provides out of its product id, answers whether the benefit counts as
 * granted, and saves and restores the part of a product that changes after setup. Init puts a
 * product on sale and parses the id; Deserialize lays a saved record over that, so for a catalogue
 * product it has to come second. CheckProvision combines the stored grant with the manager's word
 * on whether a game is being played.
 */
#include "game/online/billing/billing_item.h"

#include <string>

#include "game/online/billing/billing_manager.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/io/stream_util.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using selka::tessel::util::StreamUtil;

namespace {

// A product id of this many parts or more names a series in its first three.
constexpr int32_t SERIES_PARTS = 4;

bool BeginsWith(const String& text, std::string_view prefix) {
  return text.ToUtf8().starts_with(prefix);
}

}  // namespace

void BillingItem::Init(int32_t id, int32_t flag, const String& productId, const String& name,
                       const String& price, int32_t type, const String& explain) {
  id_ = id;
  flag_ = flag;
  productId_ = productId;
  name_ = name;
  type_ = type;
  price_ = price.IsNull() ? String(u"") : price;
  explain_ = explain.IsNull() ? String(u"") : explain;
  state_ = STATE_SALE;
  provision_ = false;
  consuming_ = false;
  seriesName_ = nullptr;
  seriesNumber_ = -1;
  if (!productId_.IsNull()) ParseProductId();
}

// The value portion of the id ends at the first part that begins with "base" (a test product)
// or "case".
void BillingItem::ParseProductId() {
  Array<String> parts = selka::tessel::util::StringUtil::Split(productId_, u"_");
  if (parts.Length() == 0) return;
  provisionType_ = parts[0];
  // For medal_100_base the value portion ends at index 2 and the value is 100; for medal_base_1 it
  // ends at index 1 and no value is read.
  int32_t valueParts = parts.Length();
  for (int32_t i = 0; i < parts.Length(); i++) {
    if (BeginsWith(parts[i], "base") || BeginsWith(parts[i], "case")) {
      testProduct_ = BeginsWith(parts[i], "base");
      valueParts = i;
      break;
    }
  }
  if (valueParts >= 2) {
    provisionValueS_ = parts[1];
    if (provisionValueS_ == String(u"on")) {
      provisionValueI_ = 1;
    } else if (provisionValueS_ == String(u"off")) {
      provisionValueI_ = 0;
    } else {
      // A word that is no number keeps its text and counts as 0.
      try {
        provisionValueI_ = java::lang::JInteger::ParseInt(provisionValueS_);
      } catch (const NumberFormatException&) {
        provisionValueI_ = 0;
      }
    }
  }
  // Counts all parts, also those after the value portion: medal_100_case_2 is number 2 of the
  // series medal_100_case.
  if (parts.Length() >= SERIES_PARTS) {
    seriesName_ = parts[0] + u"_" + parts[1] + u"_" + parts[2];
    seriesNumber_ = java::lang::JInteger::ParseInt(parts[3]);
  }
}

bool BillingItem::CheckProvision(bool force) const {
  if (force) return provision_;
  if (!provision_) return false;
  if (!Check(FLAG_GAMEONLY)) return true;
  Ref<BillingManager> manager = BillingManager::GetInstance();
  return manager && manager->CheckPlayingGame();
}

void BillingItem::Serialize(Ptr<java::io::OutputStream> os) {
  StreamUtil::WriteByte(os, state_);
  StreamUtil::WriteByte(os, flag_);
  StreamUtil::WriteBoolean(os, provision_);
  StreamUtil::WriteBoolean(os, consuming_);
}

void BillingItem::Deserialize(Ptr<java::io::InputStream> stream) {
  // All four values are read before any is stored, so a stream that fails midway leaves the item
  // as it was.
  const int32_t state = StreamUtil::ReadByte(stream);
  const int32_t flag = StreamUtil::ReadByte(stream);
  const bool provision = StreamUtil::ReadBoolean(stream);
  const bool consuming = StreamUtil::ReadBoolean(stream);
  state_ = state;
  // Flags 5 with a stored 10 become 13: bit 8 comes from the record, bit 2 does not.
  flag_ = (flag_ & ~FLAG_NEW) | (flag & FLAG_NEW);
  provision_ = provision;
  consuming_ = consuming;
}

}  // namespace marrowtide::system::billing::ui
