/*
 * Passes set descriptions as strings to ParseSetFile and checks three things: the fields it fills,
 * the two resource lists written from them, and the exact error text for each malformed
 * description. The first two tests need no files, and the name given beside the text is what the
 * error messages start with. The last test sends the content's real set files through the same
 * parser and list writers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tools/pack/content_error.h"
#include "tools/pack/list_file.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"

namespace fs = std::filesystem;
using marrowtide::pack::ContentError;
using marrowtide::pack::ParseSetFile;
using marrowtide::pack::SetFile;

namespace {

TEST(SetFileTest, ReadsPicturesSheetsAndFilesIntoTheLists) {
  // The picture and sheet numbers are out of order on purpose. The parsed images keep the order of
  // their lines, so images[0] is number 2, while the written lists below come out sorted by
  // number.
  const SetFile set = ParseSetFile(
      "# a comment\nset title\n\n"
      "image 2 ship.svg outline=ink   # the hull\n"
      "image 0 logo.xpm bin scale=2\n"
      "image 5 ship.svg name=ship_red swap=wood3>red3,wood2>red2\n"
      "sheet 7 ship.sheet\nsheet 1 walk.sheet u c4\n"
      "file keypad01.png keypad01.xpm\n"
      "code 1 5\ncode 2 head 0\n"
      "text english.lproj/list.inf list_en.txt\n",
      "set.txt");
  EXPECT_EQ(set.name, "title");
  ASSERT_EQ(set.images.size(), 3u);
  EXPECT_EQ(set.images[0].outline, "ink");
  EXPECT_EQ(set.images[1].scale, 2);
  EXPECT_EQ(set.images[2].name, "ship_red");
  EXPECT_EQ(set.images[2].swaps.size(), 2u);
  // The swap value splits at the comma and then at ">", so the second pair, wood2>red2, ends in
  // red2.
  EXPECT_EQ(set.images[2].swaps[1].second, "red2");
  ASSERT_EQ(set.files.size(), 1u);
  EXPECT_EQ(set.files[0].name, "keypad01.png");
  ASSERT_EQ(set.codes.size(), 2u);
  // With two numbers, "code 1 5" leaves the set empty and takes 5 as the image; in "code 2 head 0"
  // the set stands between them.
  EXPECT_EQ(set.codes[0].set, "");
  EXPECT_EQ(set.codes[0].image, 5);
  EXPECT_EQ(set.codes[1].set, "head");
  EXPECT_EQ(set.codes[1].code, 2);
  ASSERT_EQ(set.texts.size(), 1u);
  EXPECT_EQ(set.texts[0].name, "english.lproj/list.inf");
  EXPECT_EQ(set.texts[0].source, "list_en.txt");
  // The source's extension gives way to .png, and name= replaces the stem, which keeps the two
  // pictures made from ship.svg apart. Of the options only bin reaches the list.
  EXPECT_EQ(ImageList(set).Write(), "0\tlogo.png,bin\n2\tship.png\n5\tship_red.png");
  EXPECT_EQ(SheetList(set).Write(), "1\twalk.seb,u,c4\n7\tship.seb");
}

TEST(SetFileTest, RefusesBadLinesNamingTheLineAndTheReason) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"set a\npicture 1 a.xpm\n", "s.txt:2: unknown word \"picture\""},
      {"set a\nimage x a.xpm\n", "s.txt:2: bad image number \"x\""},
      {"set a\nimage 1 a.xpm\nimage 1 b.xpm\n", "s.txt:3: image 1 twice"},
      {"set a\nimage 1 a.xpm\nimage 2 a.xpm\n", "s.txt:3: a second picture named a"},
      {"set a\nimage 1 a.xpm size=2\n", "s.txt:2: unknown option \"size=\""},
      {"set a\nimage 1 a.xpm scale=0\n", "s.txt:2: scale must lie from 1 to 16"},
      {"set a\nimage 1 a.xpm swap=red3\n", "s.txt:2: a swap is from>to, not \"red3\""},
      {"set a\nimage 1 Big.xpm\n",
       "s.txt:2: the name \"Big\" must be lower case, no comma or space"},
      {"set a\nsheet 1 a.sheet w\n", "s.txt:2: unknown sheet option \"w\""},
      {"set a\nfile a.png a.xpm bin\n", "s.txt:2: a file takes no list options and no name="},
      {"set a\ncode 1\n", "s.txt:2: code takes a code, a set if another, and an image"},
      {"set a\ncode 1 2\ncode 1 head 3\n", "s.txt:3: code 1 twice"},
      {"set a\ntext list.inf\n", "s.txt:2: text takes a packed name and a source"},
      {"set a\nfile a.png a.xpm\ntext a.png a.txt\n", "s.txt:3: a second entry named a.png"},
      {"set a\ntext List.inf a.txt\n",
       "s.txt:2: the name \"List.inf\" must be lower case, no comma or space"},
      {"set a\nmap deck.map\n", "s.txt:2: map takes a packed name and a source"},
      {"set a\ntext a.map a.txt\nmap a.map a.grid\n", "s.txt:3: a second entry named a.map"},
      {"set a\nopponents teams.tsv\n", "s.txt:2: opponents takes a team and a crew table"},
      {"set a\nopponents t.tsv c.tsv\nopponents t.tsv c.tsv\n", "s.txt:3: a second opponents line"},
      {"image 1 a.xpm\n", "s.txt: no set line"},
  };
  for (const auto& c : cases) {
    try {
      ParseSetFile(c.text, "s.txt");
      // Runs only when the parser accepted the bad text; without it such a case would pass
      // unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// Every set of the content must describe itself without a fault.
TEST(SetFileTest, EverySetOfTheContentParses) {
  int sets = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(MT_SOURCE_DIR) / "content" / "sets")) {
    const fs::path path = entry.path() / "set.txt";
    if (!fs::exists(path)) continue;
    ++sets;
    EXPECT_NO_THROW({
      const SetFile set = ParseSetFile(marrowtide::pack::ReadFile(path.string()), path.string());
      ImageList(set);
      SheetList(set);
    }) << path;
  }
  // An empty folder would let the loop above pass without parsing anything.
  EXPECT_GT(sets, 0);
}

}  // namespace
