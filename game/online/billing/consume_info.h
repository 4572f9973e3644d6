#pragma once

#include <cstdint>

#include "game/ext/ex_int.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/io/i_serializable.h"

namespace marrowtide::system::billing::ui {
class BillingItem;
}

namespace marrowtide::ext::util {

// The use of one purchased consumable: the units it holds, the units left, a bonus on top, and
// a validity of 180 days from the purchase, during which the units can be used. Purchases made
// in English do not expire.
class ConsumeInfo : public Object, public selka::tessel::util::ISerializable {
 public:
  // The medal bonus on purchased medal sets, in percent.
  static constexpr int32_t BONUS_RATIO = 25;
  static constexpr int64_t VALIDITY_SECONDS = 15'552'000;

  ConsumeInfo(Ptr<system::billing::ui::BillingItem> parent, int32_t bonus);
  const char* TypeName() const override { return "ConsumeInfo"; }

  // The purchase time of the parent's current purchase, in ms; 0 when there is none.
  int64_t getPurchaseTime() const;
  // Seconds of validity left; 0 once expired or without a purchase.
  int64_t GetValidityPeriod() const;
  bool IsValidityPeriod() const { return GetValidityPeriod() > 0; }
  String GetValidityPeriodStr() const;
  int32_t GetConsumeLife() const;
  // Uses `sub` units; returns the part that the units left could not cover.
  int32_t SubConsumeLife(int32_t sub);
  int32_t GetConsumeMax() const { return consumeLifeMax_->Get(); }
  int32_t GetConsumeBonus() const { return bonusValue_->Get(); }
  bool IsConsume() const { return consumeLifeMax_->Get() > 0; }
  // Replaces the bonus and adds it to the units left.
  void AddConsumeBonus(int32_t value);

  void Serialize(Ptr<java::io::OutputStream> os) override;
  void Deserialize(Ptr<java::io::InputStream> ism) override;

 private:
  Ref<system::billing::ui::BillingItem> parent_;
  Ref<ExInt> consumeLifeNow_ = New<ExInt>();
  Ref<ExInt> consumeLifeMax_ = New<ExInt>();
  Ref<ExInt> bonusValue_ = New<ExInt>();
};

}  // namespace marrowtide::ext::util
