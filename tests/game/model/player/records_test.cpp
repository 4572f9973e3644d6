// The small records of the play-through's bookkeeping: a delayed event, a campaign log with its
// time as shown, and a friend's packed share of the campaigns.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/data/campaign.h"
#include "game/ext/ex_int.h"
#include "game/model/player/delay_event.h"
#include "game/state/app_data.h"
#include "game/state/campaign_log.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/util/vector.h"
#include "tests/support/record_bytes.h"

using marrowtide::data::Campaign;
using marrowtide::game::CampaignFriend;
using marrowtide::game::CampaignLog;
using marrowtide::game::DelayEvent;

namespace {

using test_support::Reader;
using test_support::Written;

// The service's campaign data of a friend: a count, then {campaign id, count} pairs.
Array<int8_t> ServiceData(int32_t count, std::vector<std::vector<int32_t>> pairs) {
  // The count is written as given and not compared with the pairs, so a caller can build data
  // whose header claims more, fewer or a negative number of entries.
  return Written([&](Ptr<java::io::DataOutputStream> os) {
    os->WriteInt(count);
    for (const auto& p : pairs) {
      os->WriteInt(p[0]);
      os->WriteInt(p[1]);
    }
  });
}

// A friends' block: a count and the packed friends.
Array<int8_t> FriendsBlock(std::vector<Array<int8_t>> data) {
  return Written([&](Ptr<java::io::DataOutputStream> os) {
    // This count is the true one, four bytes ahead of the friends, and the reader relies on it to
    // know how many packed friends follow.
    os->WriteInt(static_cast<int32_t>(data.size()));
    for (size_t i = 0; i < data.size(); i++) {
      // Rank, name and login time are the same for each friend, so friends differ only in their
      // campaign data. A null array here makes a friend without campaign data.
      CampaignFriend::Pack(os, 3, data[i], u"mate", 1000);
    }
  });
}

// Each entry is {campaign id, own count}. The list keeps the order given, and the log's rows are
// expected in that same order.
Ref<java::util::Vector<Campaign>> Campaigns(std::vector<std::vector<int32_t>> idAndNum) {
  auto v = New<java::util::Vector<Campaign>>();
  for (const auto& c : idAndNum) {
    Ref<Campaign> campaign = New<Campaign>();
    campaign->id_ = c[0];
    campaign->num_->Set(c[1]);
    v->AddElement(campaign);
  }
  return v;
}

TEST(DelayEventRecord, RoundTripsWithNoCharacterAndAnEmptyText) {
  Ref<DelayEvent> event = New<DelayEvent>(12);
  event->exeLine_ = 3;
  event->delayFrame_ = 40;
  const Array<int8_t> record = Written([&](auto os) { event->Save(os); });
  // The sum is 25 bytes: six ints and one single byte. The empty text adds nothing beyond its
  // four-byte length, so the last byte of the record is the low byte of that length.
  ASSERT_EQ(record.Length(), 4 + 4 + 1 + 4 + 4 + 4 + 4);
  EXPECT_EQ(record[record.Length() - 1], 0) << "an empty text is saved as length 0";
  Ref<DelayEvent> back = New<DelayEvent>();
  back->Load(Reader(record));
  EXPECT_EQ(back->eventID_, 12);
  EXPECT_EQ(back->exeLine_, 3);
  EXPECT_EQ(back->active_, 0);
  EXPECT_EQ(back->delayFrame_, 40);
  EXPECT_EQ(back->charType_, DelayEvent::CHAR_TYPE_NONE);
  EXPECT_EQ(back->charIndex_, 0);
  EXPECT_EQ(back->repParam_, u"");

  // The longer constructor takes event id, character type, character index and text, in that
  // order. The text is not ASCII, so it comes back equal only if writing and reading agree on the
  // encoding.
  Ref<DelayEvent> forCrew = New<DelayEvent>(5, 1, 7, u"ジョー");
  // The first record carried 0 in this field; 1 shows that the value is really stored and not just
  // left at its default on loading.
  forCrew->active_ = 1;
  Ref<DelayEvent> crewBack = New<DelayEvent>();
  crewBack->Load(Reader(Written([&](auto os) { forCrew->Save(os); })));
  EXPECT_EQ(crewBack->charType_, 1);
  EXPECT_EQ(crewBack->charIndex_, 7);
  EXPECT_EQ(crewBack->active_, 1);
  EXPECT_EQ(crewBack->repParam_, u"ジョー");
}

TEST(CampaignLogTime, ShowsTheDateTheWeekdayAndTheTimeInTheLogsOwnZone) {
  // Padding goes up to two digits and never cuts: 7 gains a zero, while 123 keeps all three of its
  // digits.
  EXPECT_EQ(CampaignLog::Format(7), u"07");
  EXPECT_EQ(CampaignLog::Format(0), u"00");
  EXPECT_EQ(CampaignLog::Format(123), u"123");
  // Tuesday 2024-03-05 07:08:09 UTC.
  Ref<CampaignLog> log = New<CampaignLog>();
  log->time_ = 1709622489;
  log->timeZone_ = u"UTC";
  EXPECT_EQ(log->GetTime(), u"2024年03月05日(火) 07:08:09");
  log->timeZone_ = u"Asia/Tokyo";
  // The log's time is in seconds. Nine hours earlier is Monday 22:08:09 in UTC, and Tokyo is nine
  // hours ahead, so the shown text must be the same as before. A formatter that ignored the zone
  // would get the day and the weekday wrong as well as the hour.
  log->time_ = 1709622489 - 9 * 3600;
  EXPECT_EQ(log->GetTime(), u"2024年03月05日(火) 07:08:09");
}

TEST(CampaignLogFriends, EachRowAddsTheFriendsPositiveCountsForItsCampaign) {
  marrowtide::main::AppData::CreateForTools();
  const Array<int8_t> block =
      FriendsBlock({ServiceData(2, {{4, 10}, {5, -3}}), ServiceData(3, {{4, 7}, {5, 0}, {6, 2}}),
                    Array<int8_t>()});
  Ref<CampaignLog> log = New<CampaignLog>(99, u"UTC", Campaigns({{4, 1}, {5, 2}, {8, 3}}), block);
  ASSERT_EQ(log->log_->Size(), 3);
  // A row is {campaign id, own count, friends' sum}. Campaign 4 gets 10 + 7 = 17. Campaign 5 gets
  // 0, since −3 and 0 are not positive and the −3 must not be subtracted. Campaign 8 has no
  // friend's entry, and the friend's campaign 6 makes no row because the log's own list lacks it.
  const std::vector<std::vector<int32_t>> rows = {{4, 1, 17}, {5, 2, 0}, {8, 3, 0}};
  for (int32_t i = 0; i < 3; i++) {
    for (int32_t k = 0; k < 3; k++) EXPECT_EQ(log->log_->ElementAt(i)[k], rows[i][k]) << i;
  }
  // The log keeps a copy of the block, not the caller's array.
  block[0] = 9;
  EXPECT_EQ(log->friend_[0], 0);

  // Without a block the friends' sum is 0 and the field stays null, which is not the same as an
  // empty array.
  Ref<CampaignLog> alone = New<CampaignLog>(99, u"UTC", Campaigns({{4, 1}}), Array<int8_t>());
  EXPECT_EQ(alone->log_->ElementAt(0)[2], 0);
  EXPECT_TRUE(alone->friend_.IsNull());
  // A null campaign list gives a log with no rows, whatever the block holds; its first byte is
  // still the 9 written above.
  EXPECT_EQ(New<CampaignLog>(99, u"UTC", nullptr, block)->log_->Size(), 0);
}

TEST(CampaignLogRecord, RoundTripsTimeZoneFriendsAndRows) {
  marrowtide::main::AppData::CreateForTools();
  const Array<int8_t> block = FriendsBlock({ServiceData(1, {{4, 10}})});
  // Campaign 6 has an own count of 0 and no friend's entry, yet it keeps its row through saving
  // and loading.
  Ref<CampaignLog> log =
      New<CampaignLog>(1709622489, u"Asia/Tokyo", Campaigns({{4, 1}, {6, 0}}), block);
  const Array<int8_t> record = Written([&](auto os) { log->Save(os); });
  Ref<CampaignLog> back = New<CampaignLog>();
  back->Load(Reader(record));
  EXPECT_EQ(back->time_, 1709622489);
  EXPECT_EQ(back->timeZone_, u"Asia/Tokyo");
  ASSERT_EQ(back->friend_.Length(), block.Length());
  ASSERT_EQ(back->log_->Size(), 2);
  EXPECT_EQ(back->log_->ElementAt(0)[2], 10);
  // Saving the loaded log again and comparing bytes also covers what the checks above leave out,
  // such as the second row and the contents of the friends' block.
  const Array<int8_t> again = Written([&](auto os) { back->Save(os); });
  ASSERT_EQ(again.Length(), record.Length());
  for (int32_t i = 0; i < record.Length(); i++) EXPECT_EQ(again[i], record[i]);

  // A log without friends keeps the block's absence.
  Ref<CampaignLog> none = New<CampaignLog>(1, u"UTC", Campaigns({}), Array<int8_t>());
  Ref<CampaignLog> noneBack = New<CampaignLog>();
  noneBack->Load(Reader(Written([&](auto os) { none->Save(os); })));
  EXPECT_TRUE(noneBack->friend_.IsNull());
}

TEST(CampaignFriendPack, DataWhoseCountDoesNotFitWhatFollowsPacksAsNone) {
  struct Case {
    const char* what;
    Array<int8_t> data;
    int32_t pairs;  // −1: no campaign data
  };
  // A pair takes eight bytes after the four-byte count. Three claimed pairs need 28 bytes where 20
  // are given. For 0x7fffffff pairs the size wraps to −8 in 32-bit arithmetic and would look
  // smaller than the data, so that case tells a careful size check from a plain multiplication.
  // Zero pairs is valid data and unpacks to an empty array, not to null.
  const std::vector<Case> cases = {
      {"two pairs", ServiceData(2, {{1, 5}, {2, 6}}), 2},
      {"no pairs", ServiceData(0, {}), 0},
      {"null", Array<int8_t>(), -1},
      {"shorter than its count", Array<int8_t>::Of({0, 0}), -1},
      {"a negative count", ServiceData(-1, {{1, 5}}), -1},
      {"more pairs than bytes", ServiceData(3, {{1, 5}, {2, 6}}), -1},
      {"a count past memory", ServiceData(0x7fffffff, {{1, 5}}), -1},
  };
  for (const Case& c : cases) {
    const Array<int8_t> packed =
        Written([&](auto os) { CampaignFriend::Pack(os, 12, c.data, u"Ana", 4321); });
    Ref<CampaignFriend> f = CampaignFriend::UnPack(Reader(packed));
    // These three hold for the rejected data too: bad campaign data costs a friend only the
    // campaigns, not the rest of the record.
    EXPECT_EQ(f->netRank_, 12) << c.what;
    EXPECT_EQ(f->friendName_, u"Ana") << c.what;
    EXPECT_EQ(f->loginTime_, 4321) << c.what;
    if (c.pairs < 0) {
      EXPECT_TRUE(f->campaignInfo_.IsNull()) << c.what;
      // The campaign part comes last in the packed friend, so its absence shows in the final byte.
      EXPECT_EQ(packed[packed.Length() - 1], 1) << c.what << ": packed as byte 1";
      continue;
    }
    ASSERT_EQ(f->campaignInfo_.Length(), c.pairs) << c.what;
    // The ids run from 1 and the counts from 5, as in the two-pair case. With no pairs the loop
    // does not run and the length check stands alone.
    for (int32_t i = 0; i < c.pairs; i++) {
      EXPECT_EQ(f->campaignInfo_[i][0], i + 1);
      EXPECT_EQ(f->campaignInfo_[i][1], i + 5);
    }
  }
}

}  // namespace
