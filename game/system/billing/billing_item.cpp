/*
 * Splits a store product id at its underscores when an item is initialised, and keeps the benefit
 * kind, its value as a number and a test mark.
 */
#include "game/system/billing/billing_item.h"

#include <string>

#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

namespace {

bool BeginsWith(const String& text, std::string_view prefix) {
  return text.ToUtf8().starts_with(prefix);
}

}  // namespace

void BillingItem::Init(int32_t id, int32_t flag, const String& productId) {
  id_ = id;
  flag_ = flag;
  productId_ = productId;
  if (!productId_.IsNull()) ParseProductId();
}

// The value portion of the id ends at the first part that begins with "base" (a test product)
// or "case".
void BillingItem::ParseProductId() {
  Array<String> parts = selka::tessel::util::StringUtil::Split(productId_, u"_");
  if (parts.Length() == 0) return;
  provisionType_ = parts[0];
  int32_t valueParts = parts.Length();
  for (int32_t i = 0; i < parts.Length(); i++) {
    if (BeginsWith(parts[i], "base") || BeginsWith(parts[i], "case")) {
      testProduct_ = BeginsWith(parts[i], "base");
      valueParts = i;
      break;
    }
  }
  // Kind and value must both stand before the marker: "medal_100_base" stops at index 2 and gives
  // 100, while "medal_base_100" stops at index 1, so the kind is set but the value stays
  // untouched.
  if (valueParts < 2) return;
  provisionValueS_ = parts[1];
  if (provisionValueS_ == String(u"on")) {
    provisionValueI_ = 1;
  } else if (provisionValueS_ == String(u"off")) {
    provisionValueI_ = 0;
  } else {
    try {
      provisionValueI_ = java::lang::JInteger::ParseInt(provisionValueS_);
    } catch (const NumberFormatException&) {
      // Text that does not parse counts as 0, the same as "off", so such an id does not make Init
      // throw.
      provisionValueI_ = 0;
    }
  }
}

}  // namespace marrowtide::system::billing::ui
