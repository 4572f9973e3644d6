/*
 * Loads name fragments and builds random crew names from them. CreateName sorts the matching
 * records into heads, which can start a name, and tails, which can end one, then picks a head and
 * adds a tail where one is needed and fits. A counter in the save moves on by one with each name
 * made.
 */
#include "game/data/name_data.h"

#include <vector>

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ext/lib.h"
#include "game/ids/save_ids.h"
#include "library/io/property.h"
#include "library/lang/language.h"

namespace marrowtide::data {

using ext::util::Lib;

namespace {
constexpr int32_t COUNTER_UNSET = -1;
constexpr int32_t COUNTER_SEED_RANGE = 1000;
constexpr int32_t COUNTER_WRAP = 2147483647;

bool Matches(Ptr<NameData> name, int32_t gender) {
  // A record for both genders suits any request; otherwise the gender must be equal.
  return name->gender_ == NameData::GENDER_FULL || name->gender_ == gender;
}
}  // namespace

void NameData::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  if (apdat_ == nullptr) apdat_ = GameTables::GetInstance();
  id_ = sa->GetInt();
  name_ = sa->GetString();
  gender_ = sa->GetInt();
  type_ = sa->GetInt();
}

String NameData::CreateName(int32_t gender, bool first) {
  auto app = GameTables::GetInstance();
  const bool english = selka::tessel::util::Language::English();
  const int32_t full = first ? TYPE_FIRST_FULL : TYPE_LAST_FULL;
  const int32_t front = first ? TYPE_FIRST_FRONT : TYPE_LAST_FRONT;
  const int32_t back = first ? TYPE_FIRST_BACK : TYPE_LAST_BACK;

  std::vector<Ptr<NameData>> heads, tails;
  const auto& names = app->nameList_;
  for (int32_t i = 0; i < names.Length(); ++i) {
    Ptr<NameData> name = names[i];
    if (!Matches(name, gender)) continue;
    const int32_t type = name->type_;
    if (english) {
      // English takes all three types as heads and joins nothing, so a translated fragment serves
      // as a whole name. The test relies on full, front and back being consecutive numbers: 0 to 2
      // for last names, 3 to 5 for first names.
      if (type >= full && type <= back) heads.push_back(name);
    } else if (type == full || type == front) {
      heads.push_back(name);
    } else if (type == back) {
      tails.push_back(name);
    }
  }

  const int32_t slot =
      first ? main::SaveIds::SAVEI_FIRSTNAME_SEED : main::SaveIds::SAVEI_LASTNAME_SEED;
  int32_t counter = app->save_->ints[slot];
  if (counter == COUNTER_UNSET) counter = Lib::Random(COUNTER_SEED_RANGE);
  const int32_t size = static_cast<int32_t>(heads.size());
  Ptr<NameData> pick = heads.at(Lib::Random(counter % size));
  // The remainder brings 2147483646 back to 0, so the stored counter never overflows and never
  // returns to the unset mark, -1.
  app->save_->ints[slot] = (counter + 1) % COUNTER_WRAP;

  // The table holds the Japanese form; an English game names its crew by the English one.
  if (english) return selka::tessel::util::Language::TranslateText(pick->name_, false);
  if (pick->type_ == full) return pick->name_;
  const int32_t limit = first ? FIRST_NAME_MAX : LAST_NAME_MAX;
  const int32_t tailCount = static_cast<int32_t>(tails.size());
  const int32_t start = Lib::Random(tailCount);
  for (int32_t i = 0; i < tailCount; ++i) {
    // The search starts at a random tail and wraps round, trying each tail at most once. For a
    // first name, limit 4, a front part of 2 characters passes over a tail of 3 and takes the next
    // one of 2 or fewer.
    Ptr<NameData> tail = tails[(start + i) % tailCount];
    if (pick->name_.Length() + tail->name_.Length() <= limit) return pick->name_ + tail->name_;
  }
  // When no tail fits the limit, the front part alone is the name.
  return pick->name_;
}

}  // namespace marrowtide::data
