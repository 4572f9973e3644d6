// A campaign log: its making from the campaigns and the friends' snapshots, its time as shown,
// and the saved records of the log and of a friend's snapshot.

#include "game/state/campaign_log.h"

#include "game/data/campaign.h"
#include "game/ext/lib.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/io/stream_util.h"

namespace marrowtide::game {

using java::io::ByteArrayInputStream;
using java::io::DataInputStream;
using java::io::DataOutputStream;
using java::util::JCalendar;
using java::util::JTimeZone;
using java::util::Vector;
using selka::tessel::util::StreamUtil;

namespace {

constexpr int32_t INT_BYTES = 4;
// A pair of the service's campaign data: the campaign's id and the friend's count.
constexpr int32_t PAIR_BYTES = 2 * INT_BYTES;
constexpr int32_t ROW_ID = 0;
constexpr int32_t ROW_NUM = 1;
constexpr int32_t ROW_FRIENDS = 2;

// The friends' snapshots packed in `block`: an int count, then the snapshots.
std::vector<Ref<CampaignFriend>> UnPackAll(const Array<int8_t>& block) {
  std::vector<Ref<CampaignFriend>> friends;
  if (block.IsNull() || block.Length() == 0) return friends;
  Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(block));
  const int32_t count = in->ReadInt();
  for (int32_t i = 0; i < count; i++) friends.push_back(CampaignFriend::UnPack(in));
  return friends;
}

// The friends' count for campaign `id`: only counts above 0 add up.
int32_t FriendsTotal(const std::vector<Ref<CampaignFriend>>& friends, int32_t id) {
  int32_t total = 0;
  for (const Ref<CampaignFriend>& f : friends) {
    if (f->campaignInfo_.IsNull()) continue;
    for (int32_t i = 0; i < f->campaignInfo_.Length(); i++) {
      const Array<int32_t>& pair = f->campaignInfo_[i];
      if (pair.IsNull() || pair.Length() < 2) continue;
      if (pair[0] == id && pair[1] > 0) total += pair[1];
    }
  }
  return total;
}

// The service's campaign data: an int count and that many {id, count} pairs. Null when the data
// is null, or when its count is negative or more than the bytes that follow can hold.
Array<Array<int32_t>> ReadCampaignPairs(const Array<int8_t>& data) {
  if (data.IsNull() || data.Length() < INT_BYTES) return Array<Array<int32_t>>();
  Ref<DataInputStream> in = New<DataInputStream>(New<ByteArrayInputStream>(data));
  const int32_t count = in->ReadInt();
  if (count < 0 || count > (data.Length() - INT_BYTES) / PAIR_BYTES) {
    return Array<Array<int32_t>>();
  }
  Array<Array<int32_t>> pairs(count);
  for (int32_t i = 0; i < count; i++) {
    const int32_t id = in->ReadInt();
    const int32_t num = in->ReadInt();
    pairs[i] = Array<int32_t>::Of({id, num});
  }
  return pairs;
}

const Array<String>& WeekdayNames() {
  static const Array<String> names =
      Array<String>::Of({u"日", u"月", u"火", u"水", u"木", u"金", u"土"});
  return names;
}

}  // namespace

CampaignLog::CampaignLog() : log_(New<Vector<Array<int32_t>>>()) {}

CampaignLog::CampaignLog(int64_t time, const String& timeZone, Ptr<Vector<data::Campaign>> vec,
                         const Array<int8_t>& friend_data)
    : time_(time),
      timeZone_(timeZone),
      log_(New<Vector<Array<int32_t>>>()),
      friend_(friend_data.IsNull() ? Array<int8_t>() : friend_data.Clone()) {
  if (vec == nullptr) return;
  const std::vector<Ref<CampaignFriend>> friends = UnPackAll(friend_);
  for (int32_t i = 0; i < vec->Size(); i++) {
    Ptr<data::Campaign> campaign = vec->ElementAt(i);
    const int32_t id = campaign->id_;
    log_->AddElement(Array<int32_t>::Of({id, campaign->GetNum(), FriendsTotal(friends, id)}));
  }
}

String CampaignLog::GetTime() {
  // A zone this device does not know shows the time in the device's own zone.
  Ref<JTimeZone> zone = timeZone_.IsNull() ? nullptr : JTimeZone::GetTimeZone(timeZone_);
  if (zone == nullptr) zone = JTimeZone::GetDefault();
  Ref<JCalendar> c = JCalendar::GetInstance(zone);
  c->SetTimeInMillis(time_ * 1000);
  const int32_t weekday = c->Get(JCalendar::DAY_OF_WEEK) - JCalendar::SUNDAY;
  return String::FromInt(c->Get(JCalendar::YEAR)) + u"年" + Format(c->Get(JCalendar::MONTH) + 1) +
         u"月" + Format(c->Get(JCalendar::DAY_OF_MONTH)) + u"日(" + WeekdayNames()[weekday] +
         u") " + Format(c->Get(JCalendar::HOUR_OF_DAY)) + u":" + Format(c->Get(JCalendar::MINUTE)) +
         u":" + Format(c->Get(JCalendar::SECOND));
}

String CampaignLog::Format(int32_t value) {
  const String digits = String::FromInt(value);
  return digits.Length() < 2 ? u"0" + digits : digits;
}

void CampaignLog::Save(Ptr<DataOutputStream> os) {
  os->WriteLong(time_);
  StreamUtil::WriteString(os, timeZone_);
  StreamUtil::Write(os, friend_, true);
  os->WriteInt(log_->Size());
  for (int32_t i = 0; i < log_->Size(); i++) {
    const Array<int32_t>& row = log_->ElementAt(i);
    os->WriteInt(row[ROW_ID]);
    os->WriteInt(row[ROW_NUM]);
    os->WriteInt(row[ROW_FRIENDS]);
  }
}

void CampaignLog::Load(Ptr<DataInputStream> ism) {
  time_ = ism->ReadLong();
  timeZone_ = StreamUtil::ReadString(ism);
  friend_ = StreamUtil::Read(ism, true);
  const int32_t rows = ism->ReadInt();
  log_ = New<Vector<Array<int32_t>>>();
  for (int32_t i = 0; i < rows; i++) {
    const int32_t id = ism->ReadInt();
    const int32_t num = ism->ReadInt();
    const int32_t friends = ism->ReadInt();
    log_->AddElement(Array<int32_t>::Of({id, num, friends}));
  }
}

void CampaignFriend::Pack(Ptr<DataOutputStream> os, int32_t netRank, const Array<int8_t>& data,
                          const String& name, int32_t loginTime) {
  os->WriteInt(netRank);
  StreamUtil::WriteString(os, name);
  os->WriteInt(loginTime);
  ext::util::Lib::WriteIntDoubleArray(os, ReadCampaignPairs(data));
}

Ref<CampaignFriend> CampaignFriend::UnPack(Ptr<DataInputStream> var_is) {
  Ref<CampaignFriend> f = New<CampaignFriend>();
  f->netRank_ = var_is->ReadInt();
  f->friendName_ = StreamUtil::ReadString(var_is);
  f->loginTime_ = var_is->ReadInt();
  f->campaignInfo_ = ext::util::Lib::ReadIntDoubleArray(var_is);
  return f;
}

}  // namespace marrowtide::game
