/*
 * Checks how plain text files go into an archive, first one by one through PackText and then as a
 * whole set through PackSet. Each test writes its input into a temporary folder of its own, so the
 * bytes on disk are exactly those in the test. Faulty bytes must throw ContentError naming the
 * path and line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "library/io/jar_format.h"
#include "tests/support/temp_folder.h"
#include "tools/pack/content_error.h"
#include "tools/pack/set_packer.h"
#include "tools/pack/text_entry.h"

namespace fs = std::filesystem;
using marrowtide::pack::ContentError;
using marrowtide::pack::PackSet;
using marrowtide::pack::PackText;

namespace {

class TextEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = test_support::MakeTempFolder("text_entry"); }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder_ / name;
    fs::create_directories(path.parent_path());
    // Binary mode keeps line feeds and carriage returns as given on every platform. The unnamed
    // stream closes at the end of this statement, so the file is complete before its path is
    // returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path folder_;
};

TEST_F(TextEntryTest, KeepsTheTextLessOneFinalLineFeed) {
  auto text = [](const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(text(PackText(Write("a.txt", "3\t4\n\n-1\t0\n"))), "3\t4\n\n-1\t0");
  // One line feed goes, not all trailing ones: two at the end leave one.
  EXPECT_EQ(text(PackText(Write("b.txt", "招待\n\n"))), "招待\n");
  EXPECT_TRUE(PackText(Write("c.txt", "")).empty());
}

TEST_F(TextEntryTest, RefusesWhatTheGameWouldReadWrongNamingTheLine) {
  const struct {
    std::string bytes;
    std::string reason;
    int line;
  } cases[] = {
      {"a\nb\r\nc\n", "a carriage return: lines end with a line feed alone", 2},
      {"\xEF\xBB\xBFlist\n", "a byte-order mark", 1},
      {"a\nb\nc\xC3\n", "not UTF-8", 3},
      {"\xEF\xBF\xBD\n", "a U+FFFD, the mark of a damaged text", 1},
  };
  for (const auto& c : cases) {
    // Each case overwrites the same file, since opening the stream for output truncates it.
    const std::string path = Write("bad.txt", c.bytes);
    try {
      PackText(path);
      ADD_FAILURE() << c.reason;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), path + ":" + std::to_string(c.line) + ": " + c.reason);
    }
  }
}

// A set of text entries alone packs into an archive whose entries hold the texts, language
// folders included, under their lower-case names.
TEST_F(TextEntryTest, APackedSetHoldsItsTextsUnderTheirNames) {
  fs::copy_file(fs::path(MT_SOURCE_DIR) / "content" / "palette.gpl", folder_ / "palette.gpl");
  // A text line gives the entry's name in the archive first and its source file second, so
  // friend_en.txt ends up as english.lproj/friend.txt.
  Write("sets/notes/set.txt",
        "set notes\ntext friend.txt friend_ja.txt\ntext english.lproj/friend.txt friend_en.txt\n");
  Write("sets/notes/friend_ja.txt", "一緒に遊ぼう\n");
  Write("sets/notes/friend_en.txt", "Come and play\n");
  const std::vector<uint8_t> bytes = PackSet(folder_, "notes");
  const auto archive = selka::tessel::util::jar_format::Read(std::span(bytes));
  ASSERT_EQ(archive.entries.size(), 2u);
  EXPECT_EQ(archive.entries[1].name, "english.lproj/friend.txt");
  const auto content =
      selka::tessel::util::jar_format::Content(archive.data, archive.entries[1].offset);
  EXPECT_EQ(std::string(content.begin(), content.end()), "Come and play");

  // The set was packed without error before, so the carriage return is what makes it fail now.
  Write("sets/notes/friend_en.txt", "Come\r\n");
  EXPECT_THROW(PackSet(folder_, "notes"), ContentError);
}

}  // namespace
