/*
 * Keeps the player's friend records, sends the friend requests through SelkaBase::Connect, and
 * turns friends' play minutes into the counters behind the play bonus. A refresh downloads the
 * list, sorts records by state into shared lists, compares their minutes with a stored history,
 * then saves. listLock_ guards the friend, request and new-friend lists, which callers receive as
 * copies. Counters and the nickname live in the block friSave_; history and new friends live in
 * memory and are packed into that block by Write and unpacked by Load.
 */
#include "game/online/friends/friend_data.h"

#include <algorithm>

#include "game/native/app_plugin.h"
#include "game/online/friends/friend_form.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/values/secure_number.h"
#include "library/core/values/secure_string.h"
#include "library/io/secure_property.h"
#include "library/io/stream_util.h"
#include "library/service/selka_base.h"
#include "library/service/selka_base/text.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::friends::ui {

using java::io::ByteArrayInputStream;
using java::io::ByteArrayOutputStream;
using selka::tessel::system::SelkaBase;
using selka::tessel::util::Log;
using selka::tessel::util::SecureProperty;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;
namespace text = selka::tessel::system::text;

namespace {

constexpr char16_t NO_TRANSLATION[] = u"\b";
constexpr char16_t CGI_REGIST[] = u"friend/regist_friend.php";
constexpr char16_t CGI_GET[] = u"friend/friend_get.php";
constexpr char16_t CGI_SEARCH[] = u"friend/friend_search.php";
constexpr char16_t CGI_APPLY[] = u"friend/friend_apply.php";
constexpr char16_t CGI_APPROVE[] = u"friend/friend_approve.php";
constexpr char16_t CGI_REFUSE[] = u"friend/friend_refuse.php";
constexpr char16_t CGI_RANDOM[] = u"friend/friend_random.php";
// The minute value that sends no "m" part.
constexpr int32_t NO_MINUTE = -1;
constexpr int64_t MILLIS_PER_SECOND = 1000;
constexpr int64_t SECONDS_PER_MINUTE = 60;

// Nicknames end with the no-translation mark, so that no translation ever touches them.
String Marked(const String& name) {
  // A name that already ends with the mark comes back unchanged, so passing it through here twice
  // adds no second mark.
  if (text::EndsWith(name, NO_TRANSLATION)) return name;
  return name + NO_TRANSLATION;
}

// Only characters up to U+0020 count as blank, so a full-width space (U+3000) does not. A string
// with no characters is blank as well.
bool IsBlank(const String& s) {
  return std::all_of(s.View().begin(), s.View().end(), [](char16_t c) { return c <= u' '; });
}

// Used for saved byte arrays as well as replies. The null test must come first, since it keeps
// Length from being asked of a null array.
bool IsEmptyReply(const Array<int8_t>& reply) { return reply.IsNull() || reply.Length() == 0; }

}  // namespace

// ---- Friend ----

Friend::Friend()
    : name_(New<SecureString>(String(u""))),
      state_(New<SecureInt>(STATE_APPLY)),
      minute_(New<SecureInt>(0)),
      updated_(New<SecureInt>(0)) {}

// The default constructor runs first because Parse sets values inside holders that must already
// exist.
Friend::Friend(const String& text) : Friend() { Parse(text); }

Friend::Friend(const Array<int8_t>& bytes) : Friend() { Parse(java::lang::JString::New(bytes)); }

Friend::Friend(const String& id, const String& name, int32_t state, int32_t minute, int32_t updated)
    : Friend() {
  friendId_ = SecureString::ValueOf(id);
  name_->Set(Marked(name));
  state_->Set(state);
  minute_->Set(minute);
  updated_->Set(updated);
}

// Reads id|name|state|minute|updated, and the text may stop after any field. From "7|abc" the
// state stays STATE_APPLY and both numbers stay 0. Fields past the fifth are ignored.
void Friend::Parse(const String& text) {
  if (!text.IsEmpty()) {
    const Array<String> fields = StringUtil::Split(text, u"|");
    using java::lang::JInteger;
    if (fields.Length() > 0) friendId_ = SecureString::ValueOf(fields[0]);
    // The name is decoded only after splitting, so an encoded "|" or "," inside a nickname cannot
    // break the record apart, here or in CgiGetFriendList.
    if (fields.Length() > 1) name_->Set(java::net::URLDecoder::Decode(fields[1], u"UTF-8"));
    if (fields.Length() > 2) state_->Set(JInteger::ParseInt(fields[2]));
    if (fields.Length() > 3) minute_->Set(JInteger::ParseInt(fields[3]));
    if (fields.Length() > 4) updated_->Set(JInteger::ParseInt(fields[4]));
  }
  // Stands outside the test so that a record made from empty text gets a marked name too.
  name_->Set(Marked(name_->Get()));
}

// The byte order is id, state, minute, updated, name, which differs from the text order in Parse.
// Deserialize must read in exactly this order, and changing it makes existing saves unreadable.
void Friend::Serialize(Ptr<java::io::OutputStream> os) const {
  StreamUtil::WriteString(os, SecureString::ToString(friendId_));
  StreamUtil::WriteInt(os, state_->Get());
  StreamUtil::WriteInt(os, minute_->Get());
  StreamUtil::WriteInt(os, updated_->Get());
  StreamUtil::WriteString(os, name_->Get());
}

void Friend::Deserialize(Ptr<java::io::InputStream> stream) {
  friendId_ = SecureString::ValueOf(StreamUtil::ReadString(stream));
  const int32_t state = StreamUtil::ReadInt(stream);
  state_->Set(state);
  const int32_t minute = StreamUtil::ReadInt(stream);
  minute_->Set(minute);
  const int32_t updated = StreamUtil::ReadInt(stream);
  updated_->Set(updated);
  // Taken as stored, without marking: the constructors that take text, bytes or fields have
  // already marked the name before it is saved.
  name_->Set(StreamUtil::ReadString(stream));
}

String Friend::GetFriendId() const { return SecureString::ToString(friendId_); }
String Friend::GetName() const { return name_->Get(); }
int32_t Friend::GetState() const { return state_->Get(); }
int32_t Friend::GetMinute() const { return minute_->Get(); }
int32_t Friend::GetUpdated() const { return updated_->Get(); }

// ---- FriendPlayTimeData ----

FriendPlayTimeData::FriendPlayTimeData() : FriendPlayTimeData(String(), 0, 0) {}

FriendPlayTimeData::FriendPlayTimeData(const String& id, int32_t minute, int32_t state)
    : friendId_(SecureString::ValueOf(id)),
      minute_(New<SecureInt>(minute)),
      state_(New<SecureInt>(state)) {}

// Here the minute comes before the state, the reverse of Friend, so the two formats cannot be
// swapped.
void FriendPlayTimeData::Serialize(Ptr<java::io::OutputStream> os) const {
  StreamUtil::WriteString(os, SecureString::ToString(friendId_));
  StreamUtil::WriteInt(os, minute_->Get());
  StreamUtil::WriteInt(os, state_->Get());
}

void FriendPlayTimeData::Deserialize(Ptr<java::io::InputStream> stream) {
  friendId_ = SecureString::ValueOf(StreamUtil::ReadString(stream));
  const int32_t minute = StreamUtil::ReadInt(stream);
  minute_->Set(minute);
  const int32_t state = StreamUtil::ReadInt(stream);
  state_->Set(state);
}

// ---- FriendData: registration ----

FriendData::FriendData() : friSave_(MakeBlock()), previousUpdateMinute_(New<SecureInt>(-1)) {}

// Creates nothing; the caller gets whatever instance_ holds at that moment.
Ptr<FriendData> FriendData::GetInstance() { return instance_.Get(); }

Ref<SecureProperty> FriendData::MakeBlock() {
  Array<String> strs(FRISAVES_END);
  for (int32_t i = 0; i < strs.Length(); ++i) strs[i] = u"";
  Array<Array<int8_t>> bins(FRISAVEB_END);
  // Zero-length arrays rather than null ones: UnpackFriendBinalyData takes them to mean that no
  // history has been packed yet.
  for (int32_t i = 0; i < bins.Length(); ++i) bins[i] = Array<int8_t>(0);
  return New<SecureProperty>(Array<Ref<SecureProperty>>(FRISAVEP_END), Array<int32_t>(FRISAVEI_END),
                             Array<int64_t>(FRISAVEL_END), strs, bins);
}

int32_t FriendData::GetInt(int32_t index) const { return friSave_->ints[index]->Get(); }

void FriendData::SetInt(int32_t index, int32_t value) { friSave_->ints[index]->Set(value); }

// A stored nickname is the only sign of registration; the service is not asked.
bool FriendData::CheckRegistFriend() {
  const String name = GetFriendName();
  return !name.IsNull() && !name.IsEmpty();
}

String FriendData::GetFriendName() {
  return SecureString::ToString(friSave_->strs[FRISAVES_FRIEND_NAME]);
}

void FriendData::SetFriendName(const String& name) {
  friSave_->strs[FRISAVES_FRIEND_NAME] = New<SecureString>(name.IsNull() ? String(u"") : name);
}

String FriendData::GetFriendID() { return SelkaBase::GetInstance()->GetFriendId(); }

// A max of -1 means no limit. Length is measured before encoding, so one kana counts as 1 although
// its UTF-8 form is URL-encoded as nine characters.
bool FriendData::IsEffectiveRegistName(const String& name, int32_t max) {
  if (name.IsNull() || name.IsEmpty() || IsBlank(name)) return false;
  if (max != -1 && name.Length() > max) return false;
  try {
    const String encoded = java::net::URLEncoder::Encode(name, u"UTF-8");
    return !encoded.IsEmpty() && !IsBlank(encoded);
  } catch (const Exception&) {
    // A name that cannot be encoded is reported as unusable instead of throwing, because it could
    // not be sent in a query.
    return false;
  }
}

// An unregistered player is sent to name entry first, with the target carried along so that it is
// not lost. A registered player gets the application screen for a target, or the friend list when
// there is none.
Ref<form::FriendForm> FriendData::GetCurrentForm(Ptr<Friend> target) {
  using form::FriendForm;
  if (!CheckRegistFriend()) {
    Ref<FriendForm> entry = New<FriendForm>(FriendForm::TYPE_INPUT_NAME);
    entry->friend_ = target;
    return entry;
  }
  if (target == nullptr) return New<FriendForm>(FriendForm::TYPE_FRIEND_LIST);
  Ref<FriendForm> apply = New<FriendForm>(FriendForm::TYPE_APPLY);
  apply->friend_ = target;
  return apply;
}

void FriendData::ActionSendMail(const String& subject, const String& text) {
  native::AppPlugin::LaunchMailer(subject, text);
}

// ---- FriendData: requests ----

void FriendData::RequireRegistration() {
  // Throws before the caller has sent anything. CgiRandomFriend does not use this and returns null
  // for an unregistered player.
  if (!CheckRegistFriend()) throw Exception(u"no friend nickname registered");
}

// Only tells the service; the nickname is stored locally through SetFriendName. A minute of 0 is
// sent, and only -1 leaves the part out.
void FriendData::CgiRegistFriend(const String& name, int32_t minute) {
  String cgi = String(CGI_REGIST) + SelkaBase::MakeQuery(u"name", name);
  if (minute != NO_MINUTE) cgi = cgi + SelkaBase::MakeQuery(u"m", static_cast<int64_t>(minute));
  SelkaBase::Connect(cgi);
}

std::vector<Ref<Friend>> FriendData::GetFriendList() const {
  // The copy is made under the lock, so a caller can walk it while a refresh replaces the list.
  // The Friend records in it are shared, not cloned.
  std::lock_guard guard(listLock_);
  return friendList_;
}

std::vector<Ref<Friend>> FriendData::GetApplyList() const {
  std::lock_guard guard(listLock_);
  return applyList_;
}

std::vector<Ref<Friend>> FriendData::GetNewFriendList() const {
  std::lock_guard guard(listLock_);
  return newFriendList_;
}

void FriendData::RemoveNewFriend(Ptr<Friend> record) {
  std::lock_guard guard(listLock_);
  // Handles are compared, not friend ids, so pass a record taken from GetNewFriendList.
  newFriendList_.erase(std::remove_if(newFriendList_.begin(), newFriendList_.end(),
                                      [&](const Ref<Friend>& f) { return f == record; }),
                       newFriendList_.end());
}

std::vector<Ref<Friend>> FriendData::CgiGetFriendList() {
  {
    // The lock is released before the request, so readers never wait on the network; until the
    // reply is parsed they see empty lists.
    std::lock_guard guard(listLock_);
    friendList_.clear();
    applyList_.clear();
  }
  try {
    const Array<int8_t> reply = SelkaBase::Connect(CGI_GET);
    if (IsEmptyReply(reply)) return {};
    const Array<String> items = StringUtil::Split(java::lang::JString::New(reply), u",");
    // Both lists are built in locals and moved in under one lock, so a half-parsed reply is never
    // visible.
    std::vector<Ref<Friend>> friends;
    std::vector<Ref<Friend>> requests;
    for (int32_t i = 0; i < items.Length(); ++i) {
      Ref<Friend> record = New<Friend>(items[i]);
      // Records in any other state go into neither list.
      if (record->GetState() == Friend::STATE_APPLY) requests.push_back(record);
      if (record->GetState() == Friend::STATE_FRIEND) friends.push_back(record);
    }
    std::lock_guard guard(listLock_);
    friendList_ = std::move(friends);
    applyList_ = std::move(requests);
    return friendList_;
  } catch (const Exception&) {
    // Unwinding has already released a guard taken inside the try block, so locking again here
    // cannot deadlock. Clearing drops partial results before the caller gets the exception.
    std::lock_guard guard(listLock_);
    friendList_.clear();
    applyList_.clear();
    throw;
  }
}

Ref<Friend> FriendData::CgiSearchFriend(const String& friendId) {
  RequireRegistration();
  const Array<int8_t> reply =
      SelkaBase::Connect(CGI_SEARCH + SelkaBase::MakeQuery(u"friendid", text::Trim(friendId)));
  // An empty reply means no match and gives null, not an exception.
  if (IsEmptyReply(reply)) return nullptr;
  return New<Friend>(reply);
}

// The reply is not read and the local lists do not change; the result shows at the next refresh.
// The same holds for approving and refusing.
void FriendData::CgiApplyFriend(const String& friendId) {
  RequireRegistration();
  SelkaBase::Connect(CGI_APPLY + SelkaBase::MakeQuery(u"friendid", friendId) +
                     SelkaBase::MakeQuery(u"max", static_cast<int64_t>(FRIEND_MAX)));
}

void FriendData::CgiApproveFriend(const String& friendId) {
  RequireRegistration();
  SelkaBase::Connect(CGI_APPROVE + SelkaBase::MakeQuery(u"friendid", friendId) +
                     SelkaBase::MakeQuery(u"max", static_cast<int64_t>(FRIEND_MAX)));
}

void FriendData::CgiRefuseFriend(const String& friendId) {
  RequireRegistration();
  SelkaBase::Connect(CGI_REFUSE + SelkaBase::MakeQuery(u"friendid", friendId));
}

Ref<Friend> FriendData::CgiRandomFriend() {
  if (!CheckRegistFriend()) return nullptr;
  const Array<int8_t> reply = SelkaBase::Connect(CGI_RANDOM);
  if (IsEmptyReply(reply)) return nullptr;
  return New<Friend>(reply);
}

// ---- FriendData: lists and play time ----

Ptr<FriendPlayTimeData> FriendData::FindHistory(const String& id) {
  for (const Ref<FriendPlayTimeData>& entry : friendHistory_) {
    if (SecureString::ToString(entry->friendId_) == id) return entry;
  }
  return nullptr;
}

// A friend seen for the first time is new, and all its minutes count; a known friend counts
// only the minutes gained since the last refresh (never fewer than none).
void FriendData::CountPlayTime(const std::vector<Ref<Friend>>& records, int32_t& gained) {
  for (const Ref<Friend>& record : records) {
    Ptr<FriendPlayTimeData> entry = FindHistory(record->GetFriendId());
    if (entry == nullptr) {
      // Someone who is still applying gets no history entry. Once approved, that person is
      // therefore met as a new friend, and all their minutes count then.
      if (record->GetState() == Friend::STATE_FRIEND) {
        friendHistory_.push_back(New<FriendPlayTimeData>(record->GetFriendId(), record->GetMinute(),
                                                         Friend::STATE_FRIEND));
        std::lock_guard guard(listLock_);
        newFriendList_.push_back(record);
        gained += record->GetMinute();
      }
      friendDataUpdated_ = true;
      continue;
    }
    if (record->GetState() == Friend::STATE_FRIEND) {
      // With 100 minutes stored, a record of 130 adds 30. A record of 90 adds nothing but is
      // stored, so a later 100 adds 10.
      gained += std::max(0, record->GetMinute() - entry->minute_->Get());
      entry->minute_->Set(record->GetMinute());
    }
    // Runs for known records in either list, so someone marked as gone who returns becomes a
    // friend again. Their old minutes were kept: 100 stored and 150 now adds 50, and they are not
    // listed as new.
    entry->state_->Set(record->GetState());
  }
}

void FriendData::RefreshFriendList() {
  // Without a nickname this returns quietly, leaving the lists and counters alone.
  if (!CheckRegistFriend()) return;
  try {
    friendDataUpdated_ = false;
    CgiGetFriendList();
    const std::vector<Ref<Friend>> friends = GetFriendList();
    int32_t gained = 0;
    CountPlayTime(friends, gained);
    // Applicants add no minutes. This pass updates the state of known ids and raises
    // friendDataUpdated_ for unknown ones.
    CountPlayTime(GetApplyList(), gained);
    // The same gain goes into both counters. GetPlayBonus works from the difference, while Load
    // copies the total as its starting mark.
    SetInt(FRISAVEI_MINUTE_DIFF, GetInt(FRISAVEI_MINUTE_DIFF) + gained);
    SetInt(FRISAVEI_MINUTE_TOTAL, GetInt(FRISAVEI_MINUTE_TOTAL) + gained);
    for (const Ref<FriendPlayTimeData>& entry : friendHistory_) {
      if (entry->state_->Get() != Friend::STATE_FRIEND) continue;
      const bool stillFriend =
          std::any_of(friends.begin(), friends.end(), [&](const Ref<Friend>& f) {
            return f->GetFriendId() == SecureString::ToString(entry->friendId_);
          });
      // The entry is marked, not erased, because its stored minutes are needed if the friend comes
      // back.
      if (!stillFriend) entry->state_->Set(FriendPlayTimeData::STATE_GONE);
    }
    // Saving comes last, when the history and the counters agree about which minutes have been
    // counted.
    SelkaBase::GetInstance()->Save();
  } catch (const Exception& e) {
    Log::Info(u"friend list refresh failed", &e);
    friendDataUpdated_ = false;
    throw;
  }
}

bool FriendData::UpdateRandomFriend() {
  try {
    randomFriend_ = CgiRandomFriend();
  } catch (const Exception& e) {
    Log::Info(u"no random friend", &e);
    // A failed request also drops the previous random friend, and the caller sees only false.
    // Unlike RefreshFriendList, nothing is thrown on.
    randomFriend_ = nullptr;
  }
  return randomFriend_ != nullptr;
}

// A counted second needs a frame more than a second after the last one, so slow frames count
// play time more slowly than the wall clock.
void FriendData::UpdatePlayTime() {
  const int64_t now = java::lang::JSystem::CurrentTimeMillis();
  // -1 means that counting has not begun; the first call only sets the starting time.
  if (playTimeBegin_ == -1) {
    playTimeBegin_ = now;
    playTimeSec_ = 0;
  }
  // With frames 400 ms apart, the second is counted at 1200 ms and timing restarts there, so sixty
  // of them take 72 seconds. A ten-second stall still counts as one.
  if (now - playTimeBegin_ > MILLIS_PER_SECOND) {
    playTimeBegin_ = now;
    playTimeSec_ += 1;
  }
  if (playTimeSec_ > SECONDS_PER_MINUTE - 1) {
    SetInt(FRISAVEI_MINUTE_MY, GetInt(FRISAVEI_MINUTE_MY) + 1);
    playTimeSec_ = 0;
  }
  OfferNewFriendBonus();
}

// The offer screen covers the main game screen, so only one offer is open at a time.
void FriendData::OfferNewFriendBonus() {
  // Runs on every play-time update, so the tests that end it early come before anything is
  // changed.
  if (alreadyCheckNewFriendBonus_ || GetNewFriendList().empty() || PLAY_NEW_FRIEND_BONUS <= 0) {
    return;
  }
  if (GetInt(FRISAVEI_NEW_FRIEND_COUNT) >= NEW_FRIEND_OFFER_MAX) return;
  // Counted before the screen opens, so an offer uses up one of the NEW_FRIEND_OFFER_MAX chances
  // whatever the player does with it.
  SetInt(FRISAVEI_NEW_FRIEND_COUNT, GetInt(FRISAVEI_NEW_FRIEND_COUNT) + 1);
  Ptr<selka::tessel::form::FormManagerBase> manager =
      selka::tessel::form::FormManagerBase::GetInstance();
  manager->Push(New<form::FriendForm>(form::FriendForm::TYPE_NEW_FRIEND_BONUS1));
}

int32_t FriendData::GetPlayBonus() {
  // A zero in either setting turns the bonus off, and the interval test also prevents a division
  // by zero below.
  if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
  // Only whole intervals count: with an interval of 60 and a maximum of 5, 150 minutes give 2 and
  // 400 minutes give 5. Reading the bonus does not lower the counter.
  return std::min(PLAY_BONUS_MAX, GetInt(FRISAVEI_MINUTE_DIFF) / PLAY_BONUS_INTERVAL_MINUTE);
}

// ---- FriendData: saves ----

void FriendData::ClearBonusChecks() {
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

// Starting, loading or initialising a game resets only the two bonus checks; friends, history and
// counters carry over.
void FriendData::NewGame(bool) { ClearBonusChecks(); }
void FriendData::LoadGame(const Array<int8_t>&) { ClearBonusChecks(); }
void FriendData::InitializeData() { ClearBonusChecks(); }

Array<int8_t> FriendData::Write() {
  // Must come before ToByteArray, or the block would be written with the history and new friends
  // of the last packing.
  PackFriendBinalyData();
  return friSave_->ToByteArray();
}

void FriendData::Load(const Array<int8_t>& data) {
  // The bytes are read into a fresh block, so if reading throws, friSave_ still holds the old one.
  Ref<SecureProperty> block = MakeBlock();
  block->Load(data);
  friSave_ = block;
  UnpackFriendBinalyData();
  // Taken after the block is replaced, so total minus previous is the number of minutes gained
  // since this load.
  SetInt(FRISAVEI_MINUTE_PREVIOUS, GetInt(FRISAVEI_MINUTE_TOTAL));
}

void FriendData::PackFriendBinalyData() {
  Ref<ByteArrayOutputStream> history = New<ByteArrayOutputStream>();
  // The count goes first because UnpackFriendBinalyData uses it to know how many entries to read.
  StreamUtil::WriteInt(history, static_cast<int32_t>(friendHistory_.size()));
  for (const Ref<FriendPlayTimeData>& entry : friendHistory_) entry->Serialize(history);
  friSave_->bins[FRISAVEB_FRIEND_HISTORY] = history->ToByteArray();
  Ref<ByteArrayOutputStream> fresh = New<ByteArrayOutputStream>();
  // One snapshot supplies both the count and the entries, so a change to the list in between
  // cannot make them disagree.
  const std::vector<Ref<Friend>> news = GetNewFriendList();
  StreamUtil::WriteInt(fresh, static_cast<int32_t>(news.size()));
  for (const Ref<Friend>& record : news) record->Serialize(fresh);
  friSave_->bins[FRISAVEB_NEW_FRIEND] = fresh->ToByteArray();
}

void FriendData::UnpackFriendBinalyData() {
  const Array<int8_t> history = friSave_->bins[FRISAVEB_FRIEND_HISTORY];
  // A packed history has at least its count, even with no entries, so zero length means it was
  // never packed. In that case nothing in memory is replaced.
  if (IsEmptyReply(history)) return;
  friendHistory_.clear();
  Ref<ByteArrayInputStream> in = New<ByteArrayInputStream>(history);
  const int32_t count = StreamUtil::ReadInt(in);
  for (int32_t i = 0; i < count; ++i) {
    Ref<FriendPlayTimeData> entry = New<FriendPlayTimeData>();
    entry->Deserialize(in);
    friendHistory_.push_back(entry);
  }
  // Filled without the lock and moved in at the end, so readers never see a partly read list. If
  // no new friends were stored, the current list is emptied.
  std::vector<Ref<Friend>> news;
  const Array<int8_t> fresh = friSave_->bins[FRISAVEB_NEW_FRIEND];
  if (!IsEmptyReply(fresh)) {
    Ref<ByteArrayInputStream> freshIn = New<ByteArrayInputStream>(fresh);
    const int32_t freshCount = StreamUtil::ReadInt(freshIn);
    for (int32_t i = 0; i < freshCount; ++i) {
      Ref<Friend> record = New<Friend>();
      record->Deserialize(freshIn);
      news.push_back(record);
    }
  }
  std::lock_guard guard(listLock_);
  newFriendList_ = std::move(news);
}

}  // namespace marrowtide::system::friends::ui
