/*
 * Keeps static tables of trophies, achievements and score boards, holds unlock times in memory,
 * and passes sign-in, progress and scores on to the plug-in. SetData has to fill a table before
 * its entries can be looked up; a lookup that reaches a missing table logs it and answers with an
 * empty key, zero or locked. Trophy ids are held against a limit that depends on a cached platinum
 * state, so new trophy data or new achievement ids also recompute that state. Achievements and
 * score boards first turn an index into a service key, and an empty key ends the call before the
 * plug-in is reached.
 */
#include "library/platform/trophy.h"

#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_system.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using common::cfg::Config;
using common::cfg::Platforms;
using java::lang::JInteger;
using java::lang::JSystem;
using native::SelkaPlugin;

namespace {

// LimitNum picks one of these three limits; an id equal to the limit is already outside it.
constexpr int32_t PLATINUM_LIMIT = 128;
constexpr int32_t XBOX_LIMIT = 100;
constexpr int32_t DEFAULT_LIMIT = 6;
// A set of exactly this many trophies has a platinum one.
constexpr int32_t PLATINUM_SET_SIZE = 19;
constexpr char16_t TAB[] = u"\t";
constexpr char16_t NOT_SET[] = u"    [ERROR]Not Set Data";

// The caller has built the text before the flag is tested, so a switched-off log still costs the
// string work.
void Print(const String& text) {
  if (Config::PRINT) Log::Info(text);
}

Array<String> Fields(const String& line) {
  return StringUtil::Split(line, TAB, true, false, false);
}

// -1 is the one locked mark; a stored time of 0 would count as unlocked.
bool Unlocked(int64_t date) { return date != -1; }

}  // namespace

Trophy::TrophyData::TrophyData(const String& line) {
  const Array<String> f = Fields(line);
  id_ = JInteger::ParseInt(f[0]);
  // A line with fewer than five fields gives the id alone: grade 0, not hidden and empty texts
  // stay as they were initialised. SetData relies on this, as it passes nothing but a number.
  if (f.Length() < 5) return;
  grade_ = JInteger::ParseInt(f[1]);
  hide_ = JInteger::ParseInt(f[2]) == 1;
  title_ = f[3];
  explain_ = f[4];
}

// The platinum state outranks the platform: with it enabled the limit is 128 even on Xbox.
int32_t Trophy::LimitNum() {
  if (IsPlatinum(false)) return PLATINUM_LIMIT;
  return Config::IsXbox() ? XBOX_LIMIT : DEFAULT_LIMIT;
}

// The answer is worked out once and cached. Pass true after changing the trophy table or the
// achievement ids, otherwise the old answer stays in force, and with it the limit that Unlock and
// IsUnlock use.
bool Trophy::IsPlatinum(bool reCheck) {
  if (reCheck) platinumState_ = PLATINUM_UNKNOWN;
  if (platinumState_ == PLATINUM_UNKNOWN) {
    platinumState_ = PLATINUM_DISABLE;
    if (!trophyDatas_.IsNull() && trophyDatas_.Length() == PLATINUM_SET_SIZE) {
      platinumState_ = PLATINUM_ENABLE;
    }
    // A list whose slot 0 is null while slot 1 holds an id also counts as a platinum set, whatever
    // the size of the trophy table.
    if (STEAM_ACHIEVEMENT_IDS[0].IsNull() && !STEAM_ACHIEVEMENT_IDS[1].IsNull() &&
        !STEAM_ACHIEVEMENT_IDS[1].IsEmpty()) {
      platinumState_ = PLATINUM_ENABLE;
    }
  }
  return platinumState_ == PLATINUM_ENABLE;
}

void Trophy::Initialise() { SelkaPlugin::TrophyInitialise(); }
void Trophy::Terminate() { SelkaPlugin::TrophyTerminate(); }

void Trophy::SetData(int32_t trophyMax) {
  if (trophyMax < 1) return;
  // The table is filled before it replaces the old one, so trophyDatas_ never shows a half-built
  // table. Earlier unlock times go with the old table.
  Array<Ref<TrophyData>> table(trophyMax);
  for (int32_t i = 0; i < trophyMax; i++) table[i] = New<TrophyData>(String::FromInt(i));
  trophyDatas_ = table;
  IsPlatinum(true);
}

void Trophy::SetPoints(const Array<int32_t>& points) {
  // A list of the wrong length is refused as a whole, and the previous points stay.
  if (points.IsNull() || points.Length() != TROPHY_GRADE_MAX) {
    Print(u"Trophy.SetPoints[ERROR]    points.Length = " +
          String::FromInt(points.IsNull() ? 0 : points.Length()) + u"(MISMATCH)");
    return;
  }
  for (int32_t i = 0; i < TROPHY_GRADE_MAX; i++) trophyPoints_[static_cast<size_t>(i)] = points[i];
}

bool Trophy::IsEnable() {
  const Platforms platform = Config::Platform();
  return platform == Platforms::PS4 || platform == Platforms::x86;
}

void Trophy::Unlock(int32_t trophyId, bool checkOnetime) {
  // Ids at or above the limit and platforms without trophies leave silently, before anything is
  // logged or stored.
  if (trophyId >= LimitNum() || !IsEnable()) return;
  const String name = u"Trophy.Unlock(" + String::FromInt(trophyId) + u")";
  if (trophyDatas_.IsNull()) {
    Print(name + NOT_SET);
    return;
  }
  Ptr<TrophyData> entry = trophyDatas_[trophyId];
  if (checkOnetime && Unlocked(entry->getDate_)) {
    Print(name + u"    ALREADY");
    return;
  }
  // The first unlock time is kept: a repeated call with checkOnetime false is logged again but
  // does not move the date.
  if (!Unlocked(entry->getDate_)) entry->getDate_ = JSystem::CurrentTimeMillis();
  Print(name);
}

bool Trophy::IsUnlock(int32_t trophyId) {
  // The limit is tested before the platform, so with a limit of 6 id 6 answers true everywhere,
  // while id 5 answers false where trophies are off.
  if (trophyId >= LimitNum()) return true;
  if (!IsEnable()) return false;
  if (trophyDatas_.IsNull()) {
    Print(u"Trophy.IsUnlock(" + String::FromInt(trophyId) + u")" + NOT_SET);
    return false;
  }
  return Unlocked(trophyDatas_[trophyId]->getDate_);
}

// The remainder folds a grade past the last one back into the four slots: grade 5 reads slot 1,
// which is 6 points with the default values.
int32_t Trophy::GetGradePoint(int32_t grade) {
  return trophyPoints_[static_cast<size_t>(IntRem(grade, TROPHY_GRADE_MAX))];
}

int32_t Trophy::GetUnlockPoint(int32_t trophyId) {
  if (trophyId >= LimitNum()) return 0;
  if (trophyDatas_.IsNull()) {
    Print(u"Trophy._getUnlockPoint(" + String::FromInt(trophyId) + u")" + NOT_SET);
    return 0;
  }
  Ptr<TrophyData> entry = trophyDatas_[trophyId];
  return Unlocked(entry->getDate_) ? GetGradePoint(entry->grade_) : 0;
}

int32_t Trophy::GetUnlockPoint() {
  // With no table the id -1 passes the limit test and reaches the branch that logs the missing
  // table and returns 0.
  if (trophyDatas_.IsNull()) return GetUnlockPoint(-1);
  int32_t sum = 0;
  // Ids at or above the limit add 0. Three trophies of grade 0 with two of them unlocked give 3 +
  // 3 + 0 = 6 with the default points.
  for (int32_t i = 0; i < trophyDatas_.Length(); i++) sum += GetUnlockPoint(i);
  return sum;
}

void Trophy::StartAchievementSystem(const Array<String>& achievementIds) {
  if (!achievementIds.IsNull()) {
    // Ids past the hundredth are dropped. A shorter list overwrites only its own slots, so ids
    // from an earlier call stay behind it, and a null list changes none.
    const int32_t n = std::min(achievementIds.Length(), ACHIEVEMENT_ID_MAX);
    for (int32_t i = 0; i < n; i++)
      STEAM_ACHIEVEMENT_IDS[static_cast<size_t>(i)] = achievementIds[i];
  }
  // The ids take part in the platinum rule, so the cached state must be renewed here.
  IsPlatinum(true);
}

String Trophy::GetAchievementId(int32_t trophyId) {
  if (trophyId < 0 || trophyId >= ACHIEVEMENT_ID_MAX) return nullptr;
  const String id = STEAM_ACHIEVEMENT_IDS[static_cast<size_t>(trophyId)];
  // Null and empty slots both come back as null, so a caller needs just one test for no id.
  return id.IsNull() || id.IsEmpty() ? String(nullptr) : id;
}

// With duplicate ids the lowest slot wins; -1 means that no slot matches.
int32_t Trophy::GetAchievementIndex(const String& id) {
  for (int32_t i = 0; i < ACHIEVEMENT_ID_MAX; i++) {
    if (STEAM_ACHIEVEMENT_IDS[static_cast<size_t>(i)] == id) return i;
  }
  return -1;
}

}  // namespace selka::tessel::util

namespace selka::tessel::system::social {

using common::cfg::Config;
using java::lang::JInteger;
using java::lang::JSystem;
using native::SelkaPlugin;
using util::Log;

namespace {

void Print(const String& text) {
  if (Config::PRINT) Log::Info(text);
}

Array<String> Fields(const String& line) {
  return util::StringUtil::Split(line, u"\t", true, false, false);
}

// An entry's index is the position of its line, not the id written in it. The lookups below go by
// this index, so the lines have to stand in id order from 0 for the two to agree.
template <class T>
Array<Ref<T>> Table(const Array<String>& lines) {
  Array<Ref<T>> table(lines.Length());
  for (int32_t i = 0; i < lines.Length(); i++) table[i] = New<T>(lines[i]);
  return table;
}

// For id 12 in a table of 10 the message ends in "Array Over(12/10)".
String ArrayOver(const String& name, int32_t id, int32_t length) {
  return name + u"( " + String::FromInt(id) + u" )    [ERROR]Array Over(" + String::FromInt(id) +
         u"/" + String::FromInt(length) + u")";
}

}  // namespace

Achievement::AchievementData::AchievementData(const String& line) {
  const Array<String> f = Fields(line);
  id_ = JInteger::ParseInt(f[0]);
  key_ = f[1];
}

void Achievement::SetData(const Array<String>& achievements) {
  // Null keeps the table that is already loaded; an empty array replaces it with an empty one.
  if (achievements.IsNull()) return;
  achievementDatas_ = Table<AchievementData>(achievements);
}

bool Achievement::IsLogin() { return SelkaPlugin::IsAuthenticateNativeUser(); }
void Achievement::Show() { SelkaPlugin::AchievementShow(); }
void Achievement::LoadAll() { SelkaPlugin::AchievementLoad(); }

void Achievement::ResetAll() {
  if (!achievementDatas_.IsNull()) {
    // The local unlock times are put back to locked before the service is told, and the service is
    // told even when no table is set.
    for (const Ref<AchievementData>& a : achievementDatas_) a->getDate_ = -1;
  }
  SelkaPlugin::AchievementResetAll();
}

// Failures answer with an empty string after logging the reason, so callers test for emptiness.
String Achievement::GetKey(int32_t achievementId) {
  if (achievementDatas_.IsNull()) {
    Print(u"Achievement.GetKey( " + String::FromInt(achievementId) + u" )    [ERROR]Not Set Data");
    return u"";
  }
  if (achievementId < 0 || achievementId >= achievementDatas_.Length()) {
    Print(ArrayOver(u"Achievement.GetKey", achievementId, achievementDatas_.Length()));
    return u"";
  }
  return achievementDatas_[achievementId]->key_;
}

void Achievement::Unlock(int32_t achievementId, int32_t progress, bool checkOnetime) {
  const String key = GetKey(achievementId);
  // A non-empty key also proves that the table exists and that the index lies inside it, which the
  // next line depends on.
  if (key.IsEmpty()) return;
  Ptr<AchievementData> entry = achievementDatas_[achievementId];
  if (checkOnetime && entry->getDate_ != -1) {
    Print(u"Achievement.Unlock( " + key + u" )    ALREADY");
    return;
  }
  progress = std::clamp(progress, 0, 100);
  // Only full progress stamps a time: 150 is clamped to 100 and stamps, 40 is sent without a
  // stamp. A later call keeps the first time but still sends its progress unless checkOnetime
  // stops it.
  if (entry->getDate_ == -1 && progress == 100) entry->getDate_ = JSystem::CurrentTimeMillis();
  Print(u"Achievement.Unlock( " + key + u" / " + String::FromInt(progress) + u" )");
  SelkaPlugin::AchievementSend(key, progress);
}

int32_t Achievement::GetUnlockPoint() { return GetUnlockPoint(-1); }

// Achievements carry no points here, so the answer is 0 for each id; the table is looked at just
// for the log.
int32_t Achievement::GetUnlockPoint(int32_t achievementId) {
  if (achievementDatas_.IsNull()) {
    Print(u"Achievement._getUnlockPoint(" + String::FromInt(achievementId) +
          u")    [ERROR]Not Set Data");
  }
  return 0;
}

Leaderboard::LeaderboardData::LeaderboardData(const String& line) {
  const Array<String> f = Fields(line);
  id_ = JInteger::ParseInt(f[0]);
  key_ = f[1];
  // The optional fields are tested by count, so a line with two fields leaves the board enabled
  // and without a title.
  if (f.Length() > 2) enable_ = JInteger::ParseInt(f[2]) != 0;
  if (f.Length() > 3) title_ = f[3];
}

void Leaderboard::SetData(const Array<String>& leaderboards) {
  if (leaderboards.IsNull()) return;
  leaderboardDatas_ = Table<LeaderboardData>(leaderboards);
}

bool Leaderboard::IsLogin() { return SelkaPlugin::IsAuthenticateNativeUser(); }
void Leaderboard::Show() { SelkaPlugin::ShowScores(); }

String Leaderboard::GetAllKey() {
  std::u16string keys;
  if (!leaderboardDatas_.IsNull()) {
    for (const Ref<LeaderboardData>& board : leaderboardDatas_) {
      // Skipping before the separator is added keeps empty parts out: keys "a", "" and "b" give
      // "a|b".
      if (!board->enable_ || board->key_.IsNull() || board->key_.IsEmpty()) continue;
      if (!keys.empty()) keys += u'|';
      keys += board->key_.View();
    }
  }
  const String all = String::FromUtf16(keys);
  Print(u"GetAllKey(" + all + u")");
  return all;
}

bool Leaderboard::StartRankingLoad() {
  const String keys = GetAllKey();
  Print(u"StartRankingLoad(" + keys + u")");
  // With no usable key the plug-in is not called, and false tells the caller that there is no load
  // to wait for.
  if (keys.IsEmpty()) return false;
  SelkaPlugin::StartRankingLoad(keys);
  return true;
}

int32_t Leaderboard::IsEndRankingLoad() { return SelkaPlugin::IsEndRankingLoad(); }
String Leaderboard::GetResultRankingLoad() { return SelkaPlugin::GetResultRankingLoad(); }

String Leaderboard::GetKey(int32_t leaderboardId) {
  const String name = u"Leaderboard.GetKey( " + String::FromInt(leaderboardId) + u" )";
  if (leaderboardDatas_.IsNull()) {
    Print(name + u"    [ERROR]Not Set Data");
    return u"";
  }
  if (leaderboardId < 0 || leaderboardId >= leaderboardDatas_.Length()) {
    Print(ArrayOver(u"Leaderboard.GetKey", leaderboardId, leaderboardDatas_.Length()));
    return u"";
  }
  Ptr<LeaderboardData> board = leaderboardDatas_[leaderboardId];
  // A disabled board answers like a missing one, which also keeps Send from passing a score to it.
  if (!board->enable_) {
    Print(name + u"    [ERROR]Flag Disable");
    return u"";
  }
  return board->key_;
}

void Leaderboard::Send(int32_t leaderboardId, int64_t score) {
  const String key = GetKey(leaderboardId);
  // The key comes straight from the table when the lookup succeeds, so null is tested as well as
  // empty.
  if (key.IsNull() || key.IsEmpty()) return;
  Print(u"Leaderboard.SendS( " + key + u" / " + String::FromInt(score) + u" )");
  SelkaPlugin::SendScore(key, score);
}

}  // namespace selka::tessel::system::social
