/*
 * Loads a medal shop offer and decides whether it is listed, marked as new, and at what price.
 * Listing leaves a mark in isListup_, which is saved with the purchase count, so a later fall in
 * rank does not hide the offer again.
 */
#include "game/data/medal_item.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/io/stream_util.h"

namespace marrowtide::data {

using selka::tessel::util::StreamUtil;

namespace {
// `isListup_` while the offer waits for its rank, and once it was offered.
constexpr int8_t WAITING = 1;
constexpr int8_t OFFERED = 0;
constexpr int8_t SEEN = 1;
}  // namespace

MedalItem::MedalItem() = default;

void MedalItem::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  sortID_ = sa->GetInt();
  iconU_ = sa->GetInt();
  iconV_ = sa->GetInt();
  limitNum_ = sa->GetInt();
  priceOrg_ = sa->GetInt();
  rankLimit_ = sa->GetInt();
  type_ = sa->GetInt();
  script_ = sa->GetDoubleArray();
  itemMaxAdd_ = sa->GetInt();
  explain_ = sa->GetString();
}

void MedalItem::NewGame() {
  new_ = 0;
  buyCount_ = 0;
  isListup_ = WAITING;
}

void MedalItem::Save(Ptr<java::io::DataOutputStream> os) {
  StreamUtil::WriteInt(os, buyCount_);
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, isListup_);
}

void MedalItem::Load(Ptr<java::io::DataInputStream> is) {
  buyCount_ = StreamUtil::ReadInt(is);
  new_ = StreamUtil::ReadByte(is);
  isListup_ = StreamUtil::ReadByte(is);
}

int32_t MedalItem::price_() const {
  // Each purchase of an analysis upgrade adds half the base price, rounded down on the total: base
  // 5 costs 5, 7, 10, then 12.
  if (type_ != TYPE_ANALYSIS_UP) return priceOrg_;
  return priceOrg_ + priceOrg_ * buyCount_ / 2;
}

bool MedalItem::IsListUp() {
  // The rank is tested only while the offer still waits; once OFFERED is stored, this test is
  // passed over.
  if (isListup_ == WAITING &&
      GameTables::GetInstance()->GetPlayer()->GetStaminaRank() < rankLimit_) {
    return false;
  }
  // A used-up limit hides the offer even after it was listed, and leaves isListup_ unchanged.
  if (limitNum_ != NO_LIMIT && buyCount_ >= limitNum_) return false;
  isListup_ = OFFERED;
  return true;
}

// Asking for the new mark can itself list the offer, since IsListUp stores OFFERED.
bool MedalItem::IsNew() { return new_ == SEEN ? false : IsListUp(); }

}  // namespace marrowtide::data
