#pragma once

#include <cstdint>

#include "library/core/array.h"
#include "library/core/java/forward.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace marrowtide::data {
class Campaign;
}  // namespace marrowtide::data

namespace marrowtide::game {

// One period of the hunting campaigns, kept in the system save across games: when it was taken
// and in which time zone, each campaign's own count and its friends' total, and the friends'
// snapshots packed inside. The debug screen lists the logs, and problem reports carry them.
class CampaignLog : public Object {
 public:
  // An empty log, to be read by Load.
  CampaignLog();
  // A log of `time` in zone `timeZone` over the campaigns of `vec`, with a copy of the packed
  // friends' block `friend_data` (null for none).
  CampaignLog(int64_t time, const String& timeZone, Ptr<java::util::Vector<data::Campaign>> vec,
              const Array<int8_t>& friend_data);

  // The log's time as display text, in its own zone.
  String GetTime();
  // `value` in decimal, at least two digits.
  static String Format(int32_t value);

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> ism);

  // Seconds since 1970, UTC.
  int64_t time_ = 0;
  String timeZone_;
  // One row a campaign: {campaign id, its own count, the friends' total}.
  Ref<java::util::Vector<Array<int32_t>>> log_;
  // Int count, then that many packed CampaignFriend snapshots; may be null.
  Array<int8_t> friend_;
};

// A friend's share of the campaigns, as the service reported it when a log was taken.
class CampaignFriend : public Object {
 public:
  CampaignFriend() = default;

  // Writes one snapshot. `data` is the friend's campaign data as the service sends it: an int
  // count, then that many {campaign id, count} pairs, big-endian. Data that is null, or whose
  // count does not fit what follows, packs as no campaign data.
  static void Pack(Ptr<java::io::DataOutputStream> os, int32_t netRank, const Array<int8_t>& data,
                   const String& name, int32_t loginTime);
  // Reads one snapshot.
  static Ref<CampaignFriend> UnPack(Ptr<java::io::DataInputStream> var_is);

  int32_t netRank_ = 0;
  String friendName_;
  int32_t loginTime_ = 0;
  // Pairs {campaign id, count}; null when the friend had none.
  Array<Array<int32_t>> campaignInfo_;
};

}  // namespace marrowtide::game
