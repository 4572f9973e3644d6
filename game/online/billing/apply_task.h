#pragma once

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/io/i_serializable.h"

namespace marrowtide::system::billing::ui {

class BillingItem;

// Something the purchase manager still has to grant or take back: the benefit of a catalogue
// item, or a gift from the service or the support staff. A gift text is a product id with an
// optional name ("medal_100,Medals"), a message for a talk character ("3<TAB>text"), or a
// script ("@...").
class ApplyTask : public Object, public selka::tessel::util::ISerializable {
 public:
  static constexpr int32_t TYPE_PROVISION = 0;
  static constexpr int32_t TYPE_CANCEL = 1;

  ApplyTask() { Init(nullptr, nullptr, TYPE_PROVISION, false); }
  ApplyTask(Ptr<BillingItem> item, int32_t type, bool notice) { Init(item, nullptr, type, notice); }
  // A gift, granted with notice.
  explicit ApplyTask(const String& gift) { Init(nullptr, gift, TYPE_PROVISION, true); }
  const char* TypeName() const override { return "ApplyTask"; }

  void Init(Ptr<BillingItem> item, const String& gift, int32_t type, bool notice);
  // Item tasks are equal for the same item and type, gift tasks for the same text; an item
  // task never equals a gift task.
  bool Equals(Ptr<Object> other) const override;
  void Serialize(Ptr<java::io::OutputStream> os) override;
  void Deserialize(Ptr<java::io::InputStream> stream) override;

  bool Enable() const { return item_ || IsGift(); }
  bool IsItem() const { return static_cast<bool>(item_); }
  bool IsGift() const { return !gift_.IsNull() && !gift_.IsEmpty(); }
  bool IsGiftScript() const { return IsGift() && gift_.CharAt(0) == u'@'; }
  // Belongs to the play-through: a gift, or an item of the play-through.
  bool IsGameApply() const;

  Ptr<BillingItem> GetItem() const { return item_; }
  String GetGift() const { return gift_; }
  int32_t GetType() const { return type_; }
  bool IsNotice() const { return notice_; }
  String GetName() const { return name_; }
  String GetProductId() const { return productId_; }
  String GetProvisionType() const { return provisionType_; }
  String GetProvisionValueText() const { return provisionValueS_; }
  int32_t GetProvisionValue() const { return provisionValueI_; }
  int32_t GetTalkCharaId() const { return talkCharaId_; }
  String GetTalkText() const { return talkText_; }

  // Taken by the executor; never saved.
  bool lock_ = false;

 private:
  void ReadGift();
  void NameAfterCatalogue();

  Ref<BillingItem> item_;
  String gift_;
  bool notice_ = false;
  int32_t type_ = TYPE_PROVISION;
  String name_;
  String productId_;
  String provisionType_;
  String provisionValueS_;
  int32_t provisionValueI_ = 0;
  int32_t talkCharaId_ = 0;
  String talkText_;
};

}  // namespace marrowtide::system::billing::ui
