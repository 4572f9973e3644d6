/*
 * Builds small product lists and pictures in the packed forms the lineup code reads, and checks
 * which entries are loaded, shown and counted. The fixture packages a table of released products
 * and sets the running product; a test then passes a list to LoadLineupList or lets Start find one
 * in the packaged archive. An entry is shown only if its picture is found in the archive or the
 * cache. Show counts are indexed by product number and pass through Write and Load as a byte
 * block.
 */
#include "library/platform/lineup_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/gpu/gpu.h"
#include "library/core/exception.h"
#include "library/io/compressor.h"
#include "library/service/selka_base.h"
#include "tests/library/lang/lang_fixture.h"

namespace selka::tessel::lineup {
namespace {

using system::SelkaBase;

// Adds nothing, so the tests see LineupManager's own behaviour.
class Lineup : public LineupManager {};

// Products 7, 8 and 12 are released; the running product is 100, the language number 1.
class LineupList : public lang_test::LangTest {
 protected:
  void SetUp() override {
    lang_test::LangTest::SetUp();
    Config::PID = 100;
    std::string table = "0,12\n7,1\n8,1\n12,1\n100,1\n";
    // The explicit length 4 is needed because the literal starts with a zero byte, which would
    // otherwise end the string at once.
    std::string applist = std::string("\0\0\0\x09", 4);
    // The length of the table goes in front of it, highest byte first: the 24 characters here give
    // 00 00 00 18.
    const uint32_t n = static_cast<uint32_t>(table.size());
    applist += std::string{static_cast<char>(n >> 24), static_cast<char>(n >> 16),
                           static_cast<char>(n >> 8), static_cast<char>(n)} +
               table;
    Package("applist.txt", applist);
    client_ = New<SelkaBase>();
    SelkaBase::SetInstance(client_);
    // Offline mode goes on after the client is in place, so that the lists come from the test's
    // own data.
    SelkaBase::SetOfflineMode(true);
  }
  void TearDown() override {
    SelkaBase::SetInstance(nullptr);
    client_ = nullptr;
    SelkaBase::SetOfflineMode(false);
    lang_test::LangTest::TearDown();
  }

  // Compresses a list as the loader expects it and turns each byte into a signed one, so 0xC8
  // becomes -56.
  static Array<int8_t> ListFile(const std::string& text) {
    const Array<uint8_t> packed = util::Compressor::Compress(lang_test::Bytes(text));
    Array<int8_t> out(packed.Length());
    for (int32_t i = 0; i < packed.Length(); ++i) out[i] = static_cast<int8_t>(packed[i]);
    return out;
  }

  // "id:explanation" of each loaded entry.
  static std::string Loaded(Ptr<LineupManager> lineup) {
    std::string out;
    for (int32_t i = 0; i < lineup->lineupList_.Length(); ++i) {
      if (!out.empty()) out += " ";
      out += std::to_string(lineup->lineupList_[i]->GetGameId()) + ":" +
             lineup->lineupList_[i]->GetExplain().ToUtf8();
    }
    return out;
  }

  // Holds the client for the whole test; TearDown clears the shared instance before letting this
  // go.
  Ref<SelkaBase> client_;
};

// Each line is a product number followed by one tab-separated entry per language, counted from 0.
// A missing language falls back for the list as a whole, not line by line.
TEST_F(LineupList, TheCurrentLanguageOrElseTheNearestLowerOneIsUsed) {
  Ref<Lineup> lineup = New<Lineup>();
  lineup->SetLinkTemplate();
  lineup->LoadLineupList(ListFile("7\tA@id7@a@0@0,10\n8\tB@id8@b@0@0,10"));
  EXPECT_EQ(Loaded(lineup), "7:A 8:B");
  // Product 7 now has an entry for language 1, so that language is used for the whole list.
  // Product 8 has only language 0 and drops out instead of falling back.
  lineup->LoadLineupList(ListFile("7\tA@id7@a@0@0,10\tC@id7@c@0@0,10\n8\tB@id8@b@0@0,10"));
  EXPECT_EQ(Loaded(lineup), "7:C");
  // A line that does not parse keeps the list that was there.
  lineup->LoadLineupList(ListFile("seven\tA@id7@a@0@0,10"));
  EXPECT_EQ(Loaded(lineup), "7:C");
  // The line for product 8 is good, but the final newline leaves an empty line after it, and that
  // is enough to refuse the whole list.
  lineup->LoadLineupList(ListFile("8\tB@id8@b@0@0,10\n"));
  EXPECT_EQ(Loaded(lineup), "7:C");
  // An entry with only two of its five @-separated fields is refused too.
  lineup->LoadLineupList(ListFile("7\tA@id7"));
  EXPECT_EQ(Loaded(lineup), "7:C");
}

TEST_F(LineupList, AnEntryIsLoadedOnlyWithWeightAndASafePictureName) {
  struct Case {
    const char* entry;
    int32_t product;
    int32_t weight;  // 0: left out
  };
  // The last field holds product,weight pairs joined by &. A pair for the running product 100 wins
  // over the one for 0, so "0,10&100,5" gives 5; with "100,-1" the weight falls back to 10. The
  // running product itself, the unreleased 9 and an entry without text are left out. A picture
  // suffix may be empty but may not hold a slash, a backslash or a control character.
  const Case cases[] = {
      {"X@id@s@0@0,10&100,5", 7, 5},
      {"X@id@s@0@0,10&100,-1", 7, 10},
      {"X@id@s@0@0,-3", 7, 0},
      {"X@id@s@0@0,10", 100, 0},
      {"X@id@s@0@0,10", 9, 0},
      {"@id@s@0@0,10", 7, 0},
      {"X@id@../s@0@0,10", 7, 0},
      {"X@id@a/b@0@0,10", 7, 0},
      {"X@id@a\\b@0@0,10", 7, 0},
      {"X@id@a\x01"
       "z@0@0,10",
       7, 0},
      {"X@id@@0@0,10", 12, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // A new manager for each case, so an empty list cannot be mistaken for one kept from the case
    // before.
    Ref<Lineup> lineup = New<Lineup>();
    lineup->SetLinkTemplate();
    lineup->LoadLineupList(ListFile(std::to_string(c.product) + "\t" + c.entry));
    if (c.weight == 0) {
      EXPECT_EQ(lineup->lineupList_.Length(), 0);
    } else {
      ASSERT_EQ(lineup->lineupList_.Length(), 1);
      EXPECT_EQ(lineup->lineupList_[0]->GetRatio(), c.weight);
    }
  }
}

TEST_F(LineupList, OnlyAWebAddressIsKeptAsItsLink) {
  Ref<Lineup> lineup = New<Lineup>();
  lineup->SetLinkTemplate();
  lineup->LoadLineupList(
      ListFile("7\tA@https://x.example/p@a@0@0,10\n8\tB@jp.maker.game8@b@0@0,10\n"
               "12\tC@ftp://y/?http://z@c@0@0,10"));
  ASSERT_EQ(lineup->lineupList_.Length(), 3);
  EXPECT_EQ(lineup->lineupList_[0]->GetURL().ToUtf8(), "https://x.example/p");
  const std::string store = lineup->lineupList_[1]->GetURL().ToUtf8();
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(store.rfind("market://details?id=jp.maker.game8&referrer=utm_source%3Dappli", 0), 0u)
      << store;
  // Here %26 and %3D stand for & and =. They are escaped so that the campaign text stays inside
  // the single referrer parameter.
  EXPECT_NE(store.find("_title%26utm_campaign%3Dbanner"), std::string::npos) << store;
  EXPECT_EQ(lineup->lineupList_[2]->GetURL().ToUtf8().rfind("market://details?id=ftp://", 0), 0u);
}

TEST_F(LineupList, WithoutThePackagedArchiveNothingLoads) {
  Ref<Lineup> lineup = New<Lineup>();
  lineup->Start(1);
  EXPECT_FALSE(lineup->CheckShowableLineup());
  EXPECT_EQ(lineup->GetLineups().Length(), 0);
  Ref<LineupData> entry = New<LineupData>();
  // The entry itself is well formed, so LoadImage fails only for want of a picture.
  entry->Load(7, u"A@id@a@0@0,10");
  EXPECT_FALSE(entry->LoadImage());
}

// A PNG of one pixel, as the list's pictures come.
std::vector<uint8_t> Picture() {
  return host::gpu::EncodePng(std::vector<uint8_t>{0x20, 0x40, 0x60, 0xFF}, 1, 1);
}

// The packaged archive's list is used while the service gives none; only an entry whose picture
// can be had is shown and counted, and a run that cannot fill its places keeps the entries shown
// before and lets every picture go.
TEST_F(LineupList, StartShowsAndCountsOnlyEntriesWithAPicture) {
  PackageArchive("lineup.dat",
                 {{"update.txt", lang_test::Utf8("stamp")},
                  {"list.bin",
                   [] {
                     // The suffixes are empty, so the pictures are looked up as gm7.png, gm8.png
                     // and gm12.png. Product 8 has by far the largest weight, 1000 of 1015, but no
                     // picture, so a choice by weight alone would almost surely pick it and fail
                     // the test.
                     const Array<int8_t> list =
                         ListFile("7\tA@id7@@0@0,10\n8\tB@id8@@0@0,1000\n12\tC@id12@@0@0,5");
                     return std::vector<uint8_t>(list.Data(), list.Data() + list.Length());
                   }()},
                  {"gm7.png", Picture()}});
  Ref<Lineup> lineup = New<Lineup>();
  lineup->Start(1);
  ASSERT_TRUE(lineup->CheckShowableLineup());
  ASSERT_EQ(lineup->GetShowableLineups().Length(), 1);
  EXPECT_EQ(lineup->GetShowableLineups()[0]->GetGameId(), 7) << "the others have no picture";
  EXPECT_TRUE(lineup->GetShowableLineups()[0]->GetImage());
  // The counts are indexed by product number, so a highest listed product of 12 needs 13 slots.
  ASSERT_EQ(lineup->showCount_.Length(), 13);
  EXPECT_EQ(lineup->showCount_[7], 1);
  EXPECT_EQ(lineup->showCount_[8], 0);

  // A picture kept in the cache serves as well as a packaged one.
  std::vector<uint8_t> png = Picture();
  Array<int8_t> cached(static_cast<int32_t>(png.size()));
  for (size_t i = 0; i < png.size(); ++i)
    cached[static_cast<int32_t>(i)] = static_cast<int8_t>(png[i]);
  LineupManager::PutPreferences(u"gm12.png", cached);
  lineup->Start(2);
  ASSERT_EQ(lineup->GetShowableLineups().Length(), 2);
  // One showing from the first run and two from this one: product 7 stands at 2 and product 12 at
  // 1.
  EXPECT_EQ(lineup->showCount_[7] + lineup->showCount_[12], 3);

  // Three places, two pictures: nothing new is shown or counted.
  const Array<Ref<LineupData>> before = lineup->GetShowableLineups();
  lineup->Start(3);
  EXPECT_EQ(lineup->GetShowableLineups(), before);
  EXPECT_EQ(lineup->showCount_[7] + lineup->showCount_[12], 3);
  // The failed run also takes the pictures from the entries that are still listed as showable.
  for (int32_t i = 0; i < lineup->lineupList_.Length(); ++i) {
    EXPECT_FALSE(lineup->lineupList_[i]->GetImage()) << lineup->lineupList_[i]->GetGameId();
  }
  // Without network the list and pictures come from the archive and the cache alike.
  Ref<Lineup> fresh = New<Lineup>();
  // This manager was never started, so GetLineups has to load the list by itself.
  ASSERT_EQ(fresh->GetLineups().Length(), 3);
  EXPECT_TRUE(fresh->GetLineups()[0]->LoadImage());
  // Product 8 has a picture in neither the archive nor the cache.
  EXPECT_FALSE(fresh->GetLineups()[1]->LoadImage());
  EXPECT_TRUE(fresh->GetLineups()[2]->LoadImage());
}

TEST_F(LineupList, TheCacheLivesUnderTheLineupFolder) {
  // Nothing may be left in the cache from another test, or this first check fails.
  EXPECT_FALSE(LineupManager::ExistPreferences(u"list.bin"));
  LineupManager::PutPreferences(u"list.bin", Array<int8_t>::Of({1, 2}));
  EXPECT_TRUE(LineupManager::ExistPreferences(u"list.bin"));
  EXPECT_EQ(LineupManager::GetPreferences(u"list.bin").Length(), 2);
  // Null data reads back with length 0, while a name that was never written gives null.
  LineupManager::PutPreferences(u"update.txt", nullptr);
  EXPECT_EQ(LineupManager::GetPreferences(u"update.txt").Length(), 0);
  EXPECT_TRUE(LineupManager::GetPreferences(u"none").IsNull());
}

TEST(LineupManager, ShowCountsTravelAsTheirLowByte) {
  Ref<Lineup> lineup = New<Lineup>();
  // With no counts the block is just its two-byte length.
  EXPECT_EQ(lineup->Write().Length(), 2);
  Array<int32_t> counts(300);
  counts[12] = 200;
  counts[13] = 256;
  counts[299] = 1;
  lineup->showCount_ = counts;
  const Array<int8_t> block = lineup->Write();
  ASSERT_EQ(block.Length(), 302);
  // The length comes first, high byte before low: 300 is 1 * 256 + 44. One byte per count follows,
  // which makes 302.
  EXPECT_EQ(static_cast<uint8_t>(block[0]), 1);
  EXPECT_EQ(static_cast<uint8_t>(block[1]), 44);
  EXPECT_EQ(static_cast<uint8_t>(block[2 + 12]), 0xC8);

  Ref<Lineup> again = New<Lineup>();
  again->Load(block);
  ASSERT_EQ(again->showCount_.Length(), 300);
  // Counts come back as signed bytes, so 200, stored as 0xC8, reads as -56. A count of 256 has a
  // low byte of 0 and is lost.
  EXPECT_EQ(again->showCount_[12], -56);
  EXPECT_EQ(again->showCount_[13], 0);
  EXPECT_EQ(again->showCount_[299], 1);
  // The block announces five counts but carries one, so Load throws instead of filling in the
  // rest.
  EXPECT_THROW(again->Load(Array<int8_t>::Of({0, 5, 1})), Exception);
}

// The name is "gm", the product number, the suffix and ".png"; an empty suffix adds nothing.
TEST(LineupManager, APictureNameHasTheProductAndItsSuffix) {
  Ref<LineupData> entry = New<LineupData>();
  entry->gameId_ = 12;
  entry->file_ = u"b";
  EXPECT_EQ(entry->GetFileName().ToUtf8(), "gm12b.png");
  entry->file_ = u"";
  EXPECT_EQ(entry->GetFileName().ToUtf8(), "gm12.png");
}

}  // namespace
}  // namespace selka::tessel::lineup
