/*
 * Checks the two text builders of the boot form, which turn arrays of strings into the lines to
 * show. Both results pass through one helper that makes them UTF-8 standard strings, so they
 * compare directly with literals. No form is created: the builders are called on the class itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boot/boot_form.h"

using marrowtide::form::BootForm;

namespace {

std::vector<std::string> Lines(const Array<String>& lines) {
  std::vector<std::string> out;
  for (const String& line : lines) out.push_back(line.ToUtf8());
  return out;
}

// The help line of the archive has 60 entries; some are replaced by the game's own texts, some
// are left out, and an empty entry gives no line.
TEST(BootHelp, BuiltInEntriesReplaceAndOmittedOnesVanish) {
  Array<String> entries(60);
  for (int32_t i = 0; i < entries.Length(); ++i) {
    // Each entry carries its own index, so a line in the result tells which entry it came from.
    entries[i] = u"file " + String::FromInt(i);
  }
  // Entry 3 is in neither list below, so only its emptiness can remove it.
  entries[3] = u"";
  const std::vector<std::string> help = Lines(BootForm::BuildHelpText(entries));

  auto has = [&](const std::string& text) {
    for (const std::string& line : help) {
      if (line == text) return true;
    }
    return false;
  };
  auto starts = [&](int32_t at, const std::string& prefix) {
    // rfind from position 0 can match only at the start; at() throws if the help is too short.
    return help.at(static_cast<size_t>(at)).rfind(prefix, 0) == 0;
  };
  for (int32_t replaced : {0, 10, 22, 38, 40, 41, 46, 49, 53}) {
    EXPECT_FALSE(has("file " + std::to_string(replaced))) << replaced;
  }
  for (int32_t omitted : {45, 47, 48, 51, 52, 54}) {
    EXPECT_FALSE(has("file " + std::to_string(omitted))) << omitted;
  }
  EXPECT_FALSE(has("file 3"));
  EXPECT_FALSE(has(""));
  EXPECT_TRUE(has("file 59"));
  // 60 entries, 6 left out, 1 empty.
  EXPECT_EQ(help.size(), 53u);
  EXPECT_TRUE(starts(0, "▼マロウタイドQV"));
  // Entry 0's replacement takes exactly one line, so entry 1 still comes second.
  EXPECT_EQ(help[1], "file 1");
}

// A colour still open at the break is repeated as written; with none open, the new line gets
// 1e1e1e.
TEST(BootUpdateInfo, AColourOpenedBeforeABreakGoesOnAfterIt) {
  struct Case {
    const char16_t* text;
    std::vector<std::string> lines;
  } cases[] = {
      {u"<co=ff0000>one<br>two</co>", {"<co=ff0000>one", "<co=ff0000>two</co>"}},
      {u"<co=255,0,0>one<br>two</co>", {"<co=255,0,0>one", "<co=255,0,0>two</co>"}},
      {u"<co=ff0000>one</co><br>two", {"<co=ff0000>one</co>", "<co=1e1e1e>two"}},
      {u"plain", {"plain"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(BootForm::BuildUpdateInfo(Array<String>::Of({String::FromUtf16(c.text)}))),
              c.lines)
        << String::FromUtf16(c.text).ToUtf8();
  }
}

TEST(BootUpdateInfo, EntriesAreSeparatedByAnEmptyLine) {
  const Array<String> texts = Array<String>::Of({u"first", u"second<br>more"});
  EXPECT_EQ(Lines(BootForm::BuildUpdateInfo(texts)),
            (std::vector<std::string>{"first", "", "second", "<co=1e1e1e>more"}));
}

}  // namespace
