/*
 * Holds one purchase or gift to be applied, described either by a catalogue item or by a gift
 * text. Init derives the name, product and provision from whichever is present. Only the item's
 * id, the gift text, the type and the notice flag are saved; loading passes them through Init
 * again, so the rest follows the catalogue as it then stands.
 */
#include "game/online/billing/apply_task.h"

#include "game/online/billing/billing_item.h"
#include "game/online/billing/billing_manager.h"
#include "library/core/java/lang/j_number.h"
#include "library/io/stream_util.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using java::lang::JInteger;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

constexpr int32_t NO_ITEM = -1;

// Switch words count as 1 and 0; text that is no number gives 0 instead of an exception.
int32_t ValueOf(const String& text) {
  if (text == String(u"on")) return 1;
  if (text == String(u"off")) return 0;
  try {
    return JInteger::ParseInt(text);
  } catch (const NumberFormatException&) {
    return 0;
  }
}

}  // namespace

// Every derived field is cleared first, so a reused task keeps nothing from its last use. An item
// wins over a gift text, which is then stored but not parsed.
void ApplyTask::Init(Ptr<BillingItem> item, const String& gift, int32_t type, bool notice) {
  item_ = item;
  gift_ = gift.IsNull() ? String(u"") : gift;
  type_ = type;
  notice_ = notice;
  lock_ = false;
  name_ = u"";
  productId_ = u"";
  provisionType_ = u"";
  provisionValueS_ = u"";
  provisionValueI_ = 0;
  talkCharaId_ = 0;
  talkText_ = nullptr;
  if (item_) {
    name_ = item_->GetName();
    productId_ = item_->GetProductId();
    provisionType_ = item_->GetProvisionType();
    provisionValueS_ = item_->GetProvisionValueText();
    provisionValueI_ = item_->GetProvisionValue();
  } else if (IsGift()) {
    ReadGift();
  }
}

// A tab marks a message: "7<tab>Hello" gives character 7 and the text "Hello", with no product.
// Otherwise "coin_500,Coins" gives product "coin_500", name "Coins", type "coin" and value 500.
void ApplyTask::ReadGift() {
  const std::u16string_view gift = gift_.View();
  const size_t tab = gift.find(u'\t');
  if (tab != std::u16string_view::npos) {
    try {
      talkCharaId_ = JInteger::ParseInt(String::FromUtf16(gift.substr(0, tab)));
    } catch (const NumberFormatException&) {
      talkCharaId_ = 0;
    }
    talkText_ = String::FromUtf16(gift.substr(tab + 1));
    return;
  }
  if (IsGiftScript()) return;
  const size_t comma = gift.find(u',');
  // Without a comma, the whole text is the product id.
  productId_ = String::FromUtf16(gift.substr(0, comma));
  if (comma != std::u16string_view::npos) name_ = String::FromUtf16(gift.substr(comma + 1));
  const Array<String> parts = StringUtil::Split(productId_, u"_");
  if (parts.Length() > 0) provisionType_ = parts[0];
  if (parts.Length() > 1) {
    provisionValueS_ = parts[1];
    provisionValueI_ = ValueOf(parts[1]);
  }
  if (name_.IsEmpty()) NameAfterCatalogue();
}

// A gift without a name of its own borrows the name of a catalogue item of its kind: the same
// value first, else a pack of several, else any.
void ApplyTask::NameAfterCatalogue() {
  Ref<BillingManager> manager = BillingManager::GetInstance();
  if (!manager) return;
  Ptr<BillingItem> same, several, other;
  for (const Ref<BillingItem>& item : manager->GetItems()) {
    if (!item || item->GetProvisionType() != provisionType_) continue;
    // The loop runs to the end, so the last match of each kind is kept. For a gift of 10, an item
    // of 50 counts as several and an item of 1 as other.
    if (item->GetProvisionValueText() == provisionValueS_) {
      same = item;
    } else if (provisionValueI_ > 1 && item->GetProvisionValue() > 1) {
      several = item;
    } else {
      other = item;
    }
  }
  Ptr<BillingItem> chosen = same ? same : several ? several : other;
  if (chosen) name_ = chosen->GetName();
}

bool ApplyTask::IsGameApply() const {
  return IsGift() || (item_ && item_->Check(BillingItem::FLAG_GAMEONLY));
}

bool ApplyTask::Equals(Ptr<Object> other) const {
  if (!Is<ApplyTask>(other)) return false;
  Ptr<ApplyTask> task = Cast<ApplyTask>(other);
  // With an item on either side, item and type decide; between two gifts, only the text does.
  if (item_ || task->item_) return item_ == task->item_ && type_ == task->type_;
  return gift_ == task->gift_;
}

void ApplyTask::Serialize(Ptr<java::io::OutputStream> os) {
  StreamUtil::WriteInt(os, item_ ? item_->GetId() : NO_ITEM);
  StreamUtil::WriteString(os, gift_.IsNull() ? String(u"") : gift_);
  StreamUtil::WriteByte(os, type_);
  StreamUtil::WriteBoolean(os, notice_);
}

void ApplyTask::Deserialize(Ptr<java::io::InputStream> stream) {
  // The reads must keep the order and widths of Serialize.
  const int32_t id = StreamUtil::ReadInt(stream);
  const String gift = StreamUtil::ReadString(stream);
  const int32_t type = StreamUtil::ReadByte(stream);
  const bool notice = StreamUtil::ReadBoolean(stream);
  Ref<BillingManager> manager = BillingManager::GetInstance();
  Ptr<BillingItem> item = manager ? manager->GetItem(id) : nullptr;
  Init(item, gift, type, notice);
}

}  // namespace marrowtide::system::billing::ui
