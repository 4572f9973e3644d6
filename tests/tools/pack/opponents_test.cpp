// The free-battle opponents: the archive that the boot reads into the three opponent lists, and
// the upload records behind it, unsealed the way a downloaded record is checked and expanded.

#include "tools/pack/opponents.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

#include "game/data/job.h"
#include "game/ids/resource_ids.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/state/app_data.h"
#include "game/state/battle_record_key.h"
#include "host/app/app.h"
#include "library/app/i_application.h"
#include "library/core/settings.h"
#include "library/io/compressor.h"
#include "library/io/crc64.h"
#include "library/io/jar_inflater.h"
#include "library/io/record_store.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/tools/pack/built_assets.h"
#include "tools/pack/content_error.h"

namespace fs = std::filesystem;
using marrowtide::main::AppData;
using pack_test::BuiltAssetsTest;
using selka::tessel::ui::IApplication;

namespace {

// Checks the opponent archive from both ends. One test boots the game under a scripted driver,
// copies the loaded lists out of the app data, then opens the same archive from the record store
// and walks each record field by field, using the copied job and cannon data to judge the indices
// it finds. Another seals a small payload and damages it byte by byte. The last writes small team
// and crew tables to a temporary folder and expects the packer to refuse the bad ones. Unsealing
// and reading are written out here by hand, so the packer's output is judged by separate code.
const fs::path CONTENT = fs::path(MT_SOURCE_DIR) / "content";

// The payload of a sealed record, or nothing when its checksum does not match: the reader's
// second attempt, with the checksum read big-endian.
std::optional<std::vector<uint8_t>> Unseal(std::vector<uint8_t> record,
                                           const std::vector<int8_t>& key) {
  // The checksum takes eight bytes, so anything shorter has none to compare and counts as
  // unreadable.
  if (record.size() < 8) return std::nullopt;
  // The key repeats over the whole record, checksum included, and XOR with the same key undoes
  // itself. The key must not be empty, as its size is the divisor. A negative key byte is used as
  // its bit pattern: -2 becomes 0xFE.
  for (size_t i = 0; i < record.size(); ++i) record[i] ^= static_cast<uint8_t>(key[i % key.size()]);
  uint64_t stored = 0;
  for (int i = 0; i < 8; ++i) stored = stored << 8 | record[static_cast<size_t>(i)];
  const std::vector<uint8_t> packed(record.begin() + 8, record.end());
  // The checksum covers the packed bytes, so it is compared before expanding, and damaged data
  // never reaches the expander.
  if (static_cast<int64_t>(stored) !=
      selka::tessel::util::CRC64::GetValue(packed.data(), packed.size()))
    return std::nullopt;
  return selka::tessel::util::Compressor::Expand(packed);
}

std::vector<int8_t> Key() {
  const Array<int8_t> key = marrowtide::main::BattleRecordKey::Get(Settings::Global());
  return {key.Data(), key.Data() + key.Length()};
}

// Reads the payload's fields in the order the team reader takes them.
class Payload {
 public:
  explicit Payload(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  // Reads four bytes, most significant first: 0, 0, 0, 101 gives 101 and four 0xFF bytes give -1.
  // The bounds-checked access throws at the end of the payload, so a truncated record fails the
  // test instead of yielding stray values.
  int32_t Int() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | bytes_.at(at_++);
    return static_cast<int32_t>(v);
  }
  int32_t Byte() { return static_cast<int8_t>(bytes_.at(at_++)); }
  // A list that may be absent: a lead byte of 0 means that a count and its values follow, and any
  // other byte means no list, with nothing more to skip.
  std::optional<std::vector<int32_t>> Ints() {
    if (Byte() != 0) return std::nullopt;
    std::vector<int32_t> values(static_cast<size_t>(Int()));
    for (int32_t& v : values) v = Int();
    return values;
  }
  // Unlike Ints, this list has no lead byte and starts straight at its count. Mixing up the two
  // would shift every later field.
  std::vector<int32_t> Ids() {
    std::vector<int32_t> values(static_cast<size_t>(Int()));
    for (int32_t& v : values) v = Int();
    return values;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

// One crew member's pack: the head, then a person's or a monster's own fields. Returns the job.
int32_t ReadMember(Payload& in, int32_t expectedType) {
  // Fields that are not checked must still be read, because the position moves only by reading.
  in.Int();  // model
  EXPECT_EQ(in.Int(), expectedType);
  EXPECT_EQ(in.Ints()->size(), 6u);
  EXPECT_GE(in.Int(), 1);  // level
  in.Int();                // experience
  const int32_t racial = in.Int();
  EXPECT_TRUE(racial >= 0 && racial <= 4);
  if (expectedType == 1) {
    // The byte is the lead byte of the table of rows; 0 says it is present. Each row then carries
    // a lead byte of its own, which Ints takes.
    EXPECT_EQ(in.Byte(), 0);
    const int32_t rows = in.Int();
    EXPECT_EQ(rows, 6);
    for (int32_t r = 0; r < rows; ++r) EXPECT_EQ(in.Ints()->size(), 2u);
    // A monster has no job field, so the caller gets -1 and must not use it as an index.
    return -1;
  }
  const int32_t job = in.Int();
  // The job is stored twice in a row, and both copies must agree.
  EXPECT_EQ(in.Int(), job);
  in.Int();  // gender
  EXPECT_EQ(in.Ints()->size(), 6u);
  const int32_t slots = in.Int();
  EXPECT_EQ(slots, 5);
  for (int32_t s = 0; s < slots; ++s) {
    in.Int();
    in.Int();
  }
  in.Ids();
  in.Ids();
  const std::vector<int32_t> mastered = in.Ids();
  // The mastered list is followed by its own length once more, as a separate field.
  EXPECT_EQ(in.Int(), static_cast<int32_t>(mastered.size()));
  return job;
}

// The game's boot reads the packed archive into the three parallel lists, names translated; every
// tier has two opponents at least and every folder holds a record that unseals into a whole team
// whose jobs and cannon are rows of the tables that the boot loaded.
TEST_F(BuiltAssetsTest, TheBootFillsTheOpponentListsFromThePackedArchive) {
  // The boot starts as a new process of the game would, whatever an earlier boot left.
  const test_support::FreshGame fresh;
  std::vector<std::string> folders, names;
  std::vector<int32_t> tiers;
  std::vector<bool> masters;
  int32_t cannons = 0;
  // The process id keeps test processes running at the same time out of each other's output
  // folder.
  const fs::path out =
      fs::temp_directory_path() / ("marrowtide-opponents-" + std::to_string(getpid()));
  scenario::Driver driver(
      [] {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return IApplication::MakeEngineCallbacks(game);
      },
      out);
  scenario::AddGameValues(driver);
  // Runs when the script asks for the value, while the game is up, and copies what the later
  // checks need. It appends on each call, so the script asks just once. The returned text holds
  // the three list lengths, which the script compares with 16 16 16.
  driver.AddValue("opponents", [&] {
    Ptr<AppData> app = AppData::GetInstance();
    for (int32_t i = 0; i < app->freeBattleDataFileName_.Length(); ++i) {
      folders.push_back(app->freeBattleDataFileName_[i].ToUtf8());
      tiers.push_back(app->freeBattleDataRank_[i]);
      names.push_back(app->freeBattleDataUserName_[i].ToUtf8());
    }
    for (int32_t j = 0; j < app->jobList_.Length(); ++j)
      masters.push_back(app->jobList_[j]->IsMonsterMaster());
    cannons = app->cannonList_.Length();
    return std::to_string(app->freeBattleDataFileName_.Length()) + " " +
           std::to_string(app->freeBattleDataRank_.Length()) + " " +
           std::to_string(app->freeBattleDataUserName_.Length());
  });
  const scenario::Result result = driver.Run("screen TitleForm 400\nexpect opponents 16 16 16\n");
  // The folder goes before the assertion, which would leave the function on failure and skip the
  // removal.
  fs::remove_all(out);
  ASSERT_TRUE(result.passed) << result.Report();
  std::map<int32_t, int> perTier;
  for (size_t i = 0; i < folders.size(); ++i) {
    ++perTier[tiers[i]];
    EXPECT_FALSE(names[i].empty());
    // The bytes of an untranslated Japanese name lie outside this set, as do digits, so such a
    // name is reported.
    EXPECT_EQ(names[i].find_first_not_of(" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'-"),
              std::string::npos)
        << "no English for " << names[i];
  }
  // With 16 entries and at least two in each of eight tiers, every tier has exactly two and no
  // entry lies outside 0 to 7.
  for (int32_t tier = 0; tier < 8; ++tier) EXPECT_GE(perTier[tier], 2) << "tier " << tier;

  const Array<uint8_t> archive = selka::tessel::io::RecordStore::ReadRecord(
      marrowtide::main::SaveIds::RS_RESOURCE, marrowtide::main::ResourceIds::RSRES_QV_FREE_BATTLE);
  ASSERT_FALSE(archive.IsNull());
  auto jar = New<selka::tessel::util::JarInflater>(archive);
  const std::vector<int8_t> key = Key();
  for (const std::string& folder : folders) {
    const String entry = String::FromUtf8(folder + "/00.dat");
    const Array<uint8_t> file = jar->GetData(entry);
    ASSERT_FALSE(file.IsNull()) << entry.ToUtf8();
    // The file's first byte stands before the sealed record. It must be dropped first, since the
    // key starts at the byte after it and the checksum would otherwise be misread.
    const std::optional<std::vector<uint8_t>> payload =
        Unseal(std::vector<uint8_t>(file.Data() + 1, file.Data() + file.Length()), key);
    ASSERT_TRUE(payload) << entry.ToUtf8();
    Payload in(*payload);
    EXPECT_EQ(in.Int(), 101);
    EXPECT_EQ(in.Ints()->size(), 6u);
    const int32_t persons = in.Int();
    EXPECT_GE(persons, 1);
    bool tamer = false;
    for (int32_t p = 0; p < persons; ++p) {
      const int32_t job = ReadMember(in, 0);
      // The checked access throws for a job outside the loaded table, including a negative one,
      // which becomes a huge index.
      if (masters.at(static_cast<size_t>(job))) tamer = true;
    }
    // The flag is inverted: 1 means no beast tamer and no monster section at all, while 0 means a
    // monster count follows, which may be zero.
    const int32_t noMaster = in.Byte();
    EXPECT_EQ(noMaster, tamer ? 0 : 1);
    if (noMaster == 0) {
      const int32_t monsters = in.Int();
      for (int32_t m = 0; m < monsters; ++m) ReadMember(in, 1);
    }
    const int32_t cannon = in.Int();
    // A cannon is a row index, or -1 for none.
    EXPECT_TRUE(cannon == -1 || (cannon >= 0 && cannon < cannons));
    in.Ints();
    // Leftover bytes would mean that a field was read at the wrong width or left out, even if the
    // values looked plausible.
    EXPECT_TRUE(in.AtEnd()) << entry.ToUtf8();
  }
  jar->Close();
}

// A sealed record unseals to its payload; its first eight bytes before scrambling are the
// checksum of the packed payload, most significant first; any changed byte makes it unreadable.
TEST(UploadRecordTest, ASealedRecordUnsealsAndAnyChangedByteSpoilsIt) {
  // The key is shorter than the record, so it has to wrap, and its negative bytes exercise the
  // cast to unsigned.
  const std::vector<int8_t> key = {1, -2, 3, -4, 5, -6};
  const std::vector<uint8_t> payload = {0, 0, 0, 101, 1, 0, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF};
  const std::vector<uint8_t> record = marrowtide::pack::SealUploadRecord(payload, key);
  ASSERT_GT(record.size(), 8u);
  std::vector<uint8_t> plain = record;
  for (size_t i = 0; i < plain.size(); ++i) plain[i] ^= static_cast<uint8_t>(key[i % 6]);
  const std::vector<uint8_t> packed(plain.begin() + 8, plain.end());
  const int64_t checksum = selka::tessel::util::CRC64::GetValue(packed.data(), packed.size());
  // Byte 0 is compared with the checksum shifted right by 56, its top eight bits, and byte 7 with
  // a shift of 0.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(plain[static_cast<size_t>(i)], static_cast<uint8_t>(checksum >> (56 - 8 * i))) << i;
  EXPECT_EQ(Unseal(record, key), payload);
  for (size_t at = 0; at < record.size(); ++at) {
    std::vector<uint8_t> spoilt = record;
    // Flips one bit. In the first eight bytes this alters the stored checksum, later on the packed
    // data, so the two no longer match.
    spoilt[at] ^= 0x10;
    const auto read = Unseal(spoilt, key);
    EXPECT_TRUE(!read || *read != payload) << "byte " << at;
  }
}

// Gives each test its own folder and a packer call that needs only the rows under test. The
// content rows that names such as @job.deckhand refer to come from the real content folder.
class OpponentSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTempFolder(
        "marrowtide-opponents-" +
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Packs teams and crew written as given: the two teams of every tier but the first, plus `more`.
  std::string Pack(const std::string& teams, const std::string& crew) {
    std::string allTeams = "key\ttier\tname:plain\tbonus:list\tcannon\tline:list\n" + teams;
    std::string allCrew =
        "key\tteam\tkind\tmodel\tlv\texp\tracial\tjob\tgender\tparam:rows\tadd:list\tequip:rows\t"
        "skills:list\tlearned:list\tmastered:list\n" +
        crew;
    // Tiers 1 to 7 are filled with valid teams, t10 and t11 up to t71, each with one person, so
    // that a case's outcome rests on its own rows.
    for (int tier = 1; tier < 8; ++tier)
      for (int n = 0; n < 2; ++n) {
        const std::string team = "t" + std::to_string(tier) + std::to_string(n);
        allTeams += team + "\t" + std::to_string(tier) + "\tなまえ\t0 0 0 0 0 0\t-1\t-\n";
        allCrew += team + "p\t" + team + "\t" + PERSON;
      }
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the packer reads them. Opening also empties the file of an earlier call.
    std::ofstream(folder_ / "teams.tsv") << allTeams;
    std::ofstream(folder_ / "crew.tsv") << allCrew;
    try {
      marrowtide::pack::PackOpponents(CONTENT, folder_ / "teams.tsv", folder_ / "crew.tsv",
                                      Settings::Global());
    } catch (const marrowtide::pack::ContentError& error) {
      // The error text is the result, and an empty string means success. Other exceptions pass
      // through and fail the test.
      return error.what();
    }
    return "";
  }
  // A crew row from the kind column on, newline included; the caller puts the key and team before
  // it. The equip column holds five pairs, and the three lists at the end are empty.
  static constexpr const char* PERSON =
      "person\t@char.barnacle\t3\t0\t0\t@job.deckhand\t0\t50 10 10 8 6 4\t0 0 0 0 0 0\t"
      "@equip.cutlass 0; -1 -1; -1 -1; -1 -1; -1 -1\t\t\t\n";
  fs::path folder_;
};

TEST_F(OpponentSourceTest, BadTeamsAreRefusedNamingTheLine) {
  const std::string two = "a\t0\tえー\t0 0 0 0 0 0\t-1\t-\nb\t0\tびー\t0 0 0 0 0 0\t-1\t-\n";
  const std::string crewOfTwo = std::string("a1\ta\t") + PERSON + "b1\tb\t" + PERSON;
  // The shared rows must pack without error first, or the cases below could fail for a reason of
  // their own.
  EXPECT_EQ(Pack(two, crewOfTwo), "");
  // Each case departs from the valid pair in one main way, such as tier 8 where 7 is the highest,
  // or three param numbers where six are needed.
  const struct {
    std::string teams, crew, message;
  } cases[] = {
      {"a\t0\tえー\t0 0 0 0 0 0\t-1\t-\n", std::string("a1\ta\t") + PERSON,
       "tier 0 needs at least two teams"},
      {two, std::string("a1\ta\t") + PERSON, "b has no person"},
      {two,
       crewOfTwo + "a2\ta\tmonster\t@enemy.snapper\t2\t0\t0\t-\t0\t1 2; 1 2; 1 2; 1 2; 1 2; 1 2\t"
                   "0 0 0 0 0 0\t-\t\t\t\n",
       "monsters fight only beside a beast tamer"},
      {two, crewOfTwo + "c1\tc\t" + PERSON, "no team c"},
      {"z\t8\tえー\t0 0 0 0 0 0\t-1\t-\n" + two, crewOfTwo + "z1\tz\t" + PERSON,
       "a tier lies from 0 to 7"},
      {two,
       crewOfTwo + "a3\ta\tperson\t@char.nobody\t3\t0\t0\t@job.deckhand\t0\t1 2 3 4 5 6\t"
                   "0 0 0 0 0 0\t-1 -1\t\t\t\n",
       "@char.nobody: no such row in char"},
      {two,
       crewOfTwo + "a4\ta\tperson\t@char.barnacle\t3\t0\t0\t@equip.cutlass\t0\t1 2 3 4 5 6\t"
                   "0 0 0 0 0 0\t-1 -1\t\t\t\n",
       "@equip.cutlass: this column takes a row of job"},
      {two,
       crewOfTwo + "a5\ta\tperson\t@char.barnacle\t3\t0\t0\t@job.deckhand\t0\t1 2 3\t"
                   "0 0 0 0 0 0\t-1 -1\t\t\t\n",
       "a person's param is one row of six numbers"},
  };
  for (const auto& c : cases) {
    const std::string error = Pack(c.teams, c.crew);
    // The message is searched for inside the error, which also has to name a .tsv file.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.message << "\ngot: " << error;
    EXPECT_NE(error.find(".tsv"), std::string::npos) << error;
  }
}

}  // namespace
