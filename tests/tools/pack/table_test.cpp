/*
 * Checks how a tab-separated table becomes the text that the game reads. ParseTable turns each
 * source into a TableSource and refuses faults of form; WriteTable then takes that source with a
 * map of tables, resolves references and hands the Japanese and English texts to a Translations
 * object, which writes its own list. The tests compare whole outputs, so a changed separator,
 * count or row order shows at once. Bad input must throw ContentError, and its message is compared
 * with the file name and line number in it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tools/pack/content_error.h"
#include "tools/pack/table.h"
#include "tools/pack/translation.h"

using marrowtide::pack::ContentError;
using marrowtide::pack::ParseTable;
using marrowtide::pack::TableSource;
using marrowtide::pack::Translations;
using marrowtide::pack::WriteTable;

namespace {

// Two small tables that refer to each other by key: jobs and the crew who have them.
const char JOBS[] =
    "# Jobs: the sailor is pinned at place 2, which the code names.\n"
    "key\tplace\tid:id\tname:text\tname.en\tweights:list\tbonus:rows\n"
    "\n"
    "cook\t\tx\t料理人\tCook\t1 2\t1 5; 2 -6\n"
    "sailor\t2\tx\t船乗り\tSailor\t-\t\n"
    "smith\t\tx\t鍛冶屋\tSmith\t\t-\n";
// @jobs.sailor names a row of another table, @bob a row of this one. The lines cells cover three
// states: two texts, an empty cell and "-", written as count 2, 0 and -1.
const char CREW[] =
    "key\tid:id\tjob\tpicture:plain\tlines:texts\tlines.en\tfound:byte\ttitle:pair\ttitle.en\n"
    "anne\tx\t@jobs.sailor\tanne.png\tおはよう||またね\tMorning||Bye\t0\t船長\tCaptain\n"
    "bob\tx\t@jobs.cook\tbob.png\t\t\t1\t\t\n"
    "carl\tx\t@bob\tcarl.png\t-\t\t-128\t\t\n";

// The map's keys are the names that references use before the dot. Each table is parsed alone, so
// references between them wait until WriteTable gets the whole map.
std::map<std::string, TableSource> Tables() {
  std::map<std::string, TableSource> tables;
  tables.emplace("jobs", ParseTable(JOBS, "jobs.tsv", "jobs"));
  tables.emplace("crew", ParseTable(CREW, "crew.tsv", "crew"));
  return tables;
}

// An id or a reference is written as the row's place: cook is 0, smith 1 and the pinned sailor 2,
// so anne's job comes out as 2. A list is its count and then its values, and rows nest that rule:
// "1 5; 2 -6" gives 2, then 2 1 5, then 2 2 -6.
TEST(TableTest, WritesFieldsByPlaceWithReferencesResolved) {
  const auto tables = Tables();
  Translations translations;
  // Unpinned rows take the free places in line order around the pinned one.
  EXPECT_EQ(WriteTable(tables.at("jobs"), tables, translations),
            "0\t料理人\t2\t1\t2\t2\t2\t1\t5\t2\t2\t-6\n"
            "1\t鍛冶屋\t0\t-1\n"
            "2\t船乗り\t-1\t0\n");
  // An empty pair still writes its count 2 and two empty fields, as bob and carl show. The same
  // translations object is passed again, so it gathers the texts of both tables.
  EXPECT_EQ(WriteTable(tables.at("crew"), tables, translations),
            "0\t2\tanne.png\t2\tおはよう\tまたね\t0\t2\t船長\tCaptain\n"
            "1\t0\tbob.png\t0\t1\t2\t\t\n"
            "2\t1\tcarl.png\t-1\t-128\t2\t\t\n");
  // A pair is the game's own choice by language: its Japanese is no translation row.
  EXPECT_EQ(translations.Write(),
            "料理人\tCook\n鍛冶屋\tSmith\n船乗り\tSailor\nおはよう\tMorning\nまたね\tBye");
  // The help entries are one line: the count, then every row's fields.
  Translations more;
  EXPECT_EQ(WriteTable(ParseTable("key\tentry:text\tentry.en\na\t甲\tA\nb\t乙\tB\n", "h.tsv", "h"),
                       tables, more, true),
            "2\t甲\t乙");
}

// A bar splits a cell by repetition, a semicolon splits rows within one. For hut the count 2 is
// followed by 2 2 1 2 1 3, then 5 and the first text, then 1 1 4, hall's place 1 and the second
// text. A count of 0 writes no group, so lot ends after it.
TEST(TableTest, WritesRepeatedGroupsValueByValue) {
  // A building's levels: the count, then each level's grid, arrival point and description.
  const char BLOCKS[] =
      "key\tid:id\tlevels:repeat\tgrid:rows\tx\tinfo:text\tinfo.en\n"
      "hut\tx\t2\t1 2; 3 | 4\t5 | @hall\t小屋 | 大きな小屋\tHut | Big hut\n"
      "hall\tx\t1\t\t0\t広間\tHall\n"
      "lot\tx\t0\t\t\t\t\n";
  const auto tables = Tables();
  Translations translations;
  // Table b is not in the map, yet @hall resolves: a reference without a table name is looked up
  // in the source being written.
  EXPECT_EQ(WriteTable(ParseTable(BLOCKS, "b.tsv", "b"), tables, translations),
            "0\t2\t2\t2\t1\t2\t1\t3\t5\t小屋\t1\t1\t4\t1\t大きな小屋\n"
            "1\t1\t0\t0\t広間\n"
            "2\t0\n");
  EXPECT_EQ(translations.Write(), "小屋\tHut\n大きな小屋\tBig hut\n広間\tHall");
}

TEST(TableTest, RefusesBadTablesNamingTheLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"id\tkey\n", "t.tsv:1: the first column is key"},
      {"key\tsize:huge\n", "t.tsv:1: unknown column kind \"huge\" of size"},
      {"key\tname:text\n", "t.tsv:1: name needs its English in name.en"},
      {"key\tname.en\n", "t.tsv:1: name.en is the English of no text column"},
      {"key\tn\tn\n", "t.tsv:1: a second column n"},
      {"key\tn\na\t1\t2\n", "t.tsv:2: a row of 3 fields, but 2 columns"},
      {"key\tn\na\t1\na\t2\n", "t.tsv:3: a second row a"},
      {"key\tn\nA-1\t1\n", "t.tsv:2: bad key \"A-1\""},
      {"key\tplace\tn\na\t1\t1\nb\t1\t1\n", "t.tsv:3: place 1 is taken at line 2"},
      {"key\tplace\tn\na\t5\t1\n", "t.tsv:2: place 5 lies beyond the 1 rows"},
      {"key\tn\r\n", "t.tsv:1: a carriage return: lines end with a line feed alone"},
      {"key\tn\na\t\xff\n", "t.tsv:2: not UTF-8"},
      {"key\tn\na\t\xc0\xaf\n", "t.tsv:2: not UTF-8"},  // an overlong "/"
      {"key\tn\na\t\xef\xbf\xbd\n", "t.tsv:2: a U+FFFD, the mark of a damaged text"},
      {"key\tn:repeat\tm:repeat\n", "t.tsv:1: a second repeat column"},
      {"key\tn:repeat\tid:id\n", "t.tsv:1: id cannot follow the repeat column"},
      {"key\tname:text\tn:repeat\tname.en\n",
       "t.tsv:1: name and its English lie on two sides of the repeat column"},
  };
  for (const auto& c : cases) {
    try {
      // WriteTable is not called here, so a check that moved from parsing to writing would fail
      // this test.
      ParseTable(c.text, "t.tsv", "t");
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(TableTest, RefusesBadCellsAndTextsWithoutEnglish) {
  const auto tables = Tables();
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"key\tn\na\t1.0\n", "t.tsv:2: bad number \"1.0\""},
      {"key\tn\na\t\n", "t.tsv:2: bad number \"\""},
      {"key\tn\na\t@jobs.captain\n", "t.tsv:2: no row captain in jobs"},
      {"key\tn\na\t@ships.a\n", "t.tsv:2: no table ships for @ships.a"},
      {"key\tr:rows\na\t1; -\n", "t.tsv:2: a row of a table of rows cannot be none"},
      {"key\tname:text\tname.en\na\t海\t\n", "t.tsv:2: no English for \"海\""},
      {"key\tl:texts\tl.en\na\t海||空\tSea\n", "t.tsv:2: 2 texts but 1 English ones"},
      {"key\tname:pair\tname.en\na\t海\t\n", "t.tsv:2: no English for \"海\""},
      {"key\tname:text\tname.en\na\t<co=ff00>海</co>\tSea\n",
       "t.tsv:2: a colour tag needs six hex digits: <co=ff00>海</co>"},
      {"key\tname:plain\na\t\n", "t.tsv:2: a row of no fields would vanish"},
      {"key\tflag:byte\na\t200\n", "t.tsv:2: 200 does not fit a byte (-128 to 127)"},
      {"key\tn:short\na\t-40000\n", "t.tsv:2: -40000 does not fit a short (-32768 to 32767)"},
      {"key\tn:repeat\tv\na\t2\t1\n", "t.tsv:2: v holds 1 values for 2 repetitions"},
      {"key\tn:repeat\tv\na\t-1\t\n", "t.tsv:2: a negative repeat count"},
      {"key\tn:repeat\tv\na\ttwo\t1\n", "t.tsv:2: bad repeat count \"two\""},
  };
  for (const auto& c : cases) {
    // A fresh object for each case keeps the English of one from clashing with that of another,
    // since 海 comes up in several.
    Translations translations;
    try {
      WriteTable(ParseTable(c.text, "t.tsv", "t"), tables, translations);
      ADD_FAILURE() << c.message;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(TranslationsTest, KeepsOneRowAJapaneseTextAndChecksTheWhole) {
  Translations translations;
  translations.SetTodo({{"未訳", 1}});
  translations.Add("海", "Sea", "a.tsv", 1);
  translations.Add("海", "Sea", "b.tsv", 4);  // the same row twice is one row
  translations.Add("未訳", "", "a.tsv", 2);   // still to be written, so not written
  translations.Add("<co=40,160,60>緑</co>", "<co=40,160,60>Green</co>", "a.tsv", 3);
  EXPECT_EQ(translations.Write(), "海\tSea\n<co=40,160,60>緑</co>\t<co=40,160,60>Green</co>");
  EXPECT_NO_THROW(translations.Check("todo.txt"));
  try {
    // The message cites a.tsv:1, where the text was first added, and not the later b.tsv:4.
    translations.Add("海", "Ocean", "c.tsv", 9);
    ADD_FAILURE();
  } catch (const ContentError& error) {
    EXPECT_STREQ(error.what(), "c.tsv:9: \"海\" has other English at a.tsv:1");
  }

  // An English text that is a Japanese key would be translated a second time.
  Translations loop;
  loop.Add("はい", "OK", "a.tsv", 1);
  loop.Add("OK", "Fine", "a.tsv", 2);
  // Both Add calls pass, since the chain from はい to OK to Fine shows only when the rows are seen
  // together. Check therefore belongs after the last Add.
  EXPECT_THROW(loop.Check("todo.txt"), ContentError);

  // A todo entry that has its English now is done.
  Translations done;
  done.SetTodo({{"海", 3}});
  done.Add("海", "Sea", "a.tsv", 1);
  try {
    done.Check("todo.txt");
    ADD_FAILURE();
  } catch (const ContentError& error) {
    EXPECT_STREQ(error.what(), "todo.txt:3: \"海\" has its English now at a.tsv:1: take it off");
  }
}

}  // namespace
