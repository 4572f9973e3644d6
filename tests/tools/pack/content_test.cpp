// The content check: what the game's code asks of the content, seen through the game's own
// loaders, which hide a missing entry or an untranslated text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/state/record_key.h"
#include "host/assets/assets.h"
#include "host/audio/audio.h"
#include "library/core/array.h"
#include "library/core/settings.h"
#include "library/io/asset_reader.h"
#include "library/io/encrypter.h"
#include "library/io/jar_inflater.h"
#include "library/io/resource_manager.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/media/sound_base.h"
#include "library/media/sound_player.h"
#include "library/media/zudovave.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "tests/library/io/bytes.h"
#include "tests/library/lang/lang_fixture.h"
#include "tests/tools/pack/built_assets.h"
#include "tools/pack/image.h"
#include "tools/pack/palette.h"
#include "tools/pack/set_file.h"
#include "tools/pack/set_packer.h"
#include "tools/pack/sounds.h"
#include "tools/pack/translation.h"

namespace fs = std::filesystem;
using selka::tessel::util::Language;

namespace {

const fs::path SOURCE = fs::path(MT_SOURCE_DIR);
const fs::path CONTENT = SOURCE / "content";

// A string literal of the code, adjacent pieces joined, escapes undone.
struct Literal {
  std::string text;
  std::string file;
  int line = 0;
};

// Characters that no English text holds: kana, half-width katakana and kanji. Full-width letters
// and signs (the money unit "Ｇ") are drawn in English too.
bool HasJapanese(const std::string& utf8) {
  const String text = String::FromUtf8(utf8);
  for (int32_t i = 0; i < text.Length(); ++i) {
    const char16_t c = text[i];
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) ||
        (c >= 0xFF66 && c <= 0xFF9F))
      return true;
  }
  return false;
}

// Reads the string literals of a C++ file, skipping comments and character literals. Enough of
// the language for the game's own sources: no raw strings.
class LiteralScanner {
 public:
  LiteralScanner(const std::string& text, const std::string& file) : text_(text), file_(file) {}

  std::vector<Literal> Scan() {
    std::vector<Literal> literals;
    while (at_ < text_.size()) {
      if (SkipSpaceAndComments()) continue;
      const char c = text_[at_];
      if (c == '"' || StartsLiteral()) {
        Literal literal{"", file_, line_};
        // Adjacent literals are one text.
        do {
          while (text_[at_] != '"') ++at_;
          literal.text += Quoted();
          while (SkipSpaceAndComments()) {
          }
        } while (at_ < text_.size() && (text_[at_] == '"' || StartsLiteral()));
        literals.push_back(std::move(literal));
      } else if (c == '\'') {
        Quoted('\'');
      } else {
        ++at_;
      }
    }
    return literals;
  }

 private:
  // A prefix u", u8", U" or L" that is not the end of a name.
  bool StartsLiteral() const {
    if (at_ > 0 &&
        (std::isalnum(static_cast<unsigned char>(text_[at_ - 1])) || text_[at_ - 1] == '_'))
      return false;
    for (const char* prefix : {"u8\"", "u\"", "U\"", "L\""})
      if (text_.compare(at_, std::strlen(prefix), prefix) == 0) return true;
    return false;
  }

  bool SkipSpaceAndComments() {
    if (at_ >= text_.size()) return false;
    if (text_[at_] == '\n') {
      ++line_;
      ++at_;
      return true;
    }
    if (std::isspace(static_cast<unsigned char>(text_[at_]))) {
      ++at_;
      return true;
    }
    if (text_.compare(at_, 2, "//") == 0) {
      while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      return true;
    }
    if (text_.compare(at_, 2, "/*") == 0) {
      const size_t end = text_.find("*/", at_ + 2);
      const size_t stop = end == std::string::npos ? text_.size() : end + 2;
      for (; at_ < stop; ++at_)
        if (text_[at_] == '\n') ++line_;
      return true;
    }
    return false;
  }

  std::string Quoted(char quote = '"') {
    std::string out;
    ++at_;
    while (at_ < text_.size() && text_[at_] != quote) {
      char c = text_[at_++];
      if (c == '\\' && at_ < text_.size()) {
        const char e = text_[at_++];
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      out += c;
    }
    ++at_;
    return out;
  }

  const std::string& text_;
  std::string file_;
  size_t at_ = 0;
  int line_ = 1;
};

std::string Read(const fs::path& path) {
  return fs::exists(path) ? marrowtide::pack::ReadFile(path.string()) : std::string();
}

// A list of texts a line ("#" comments), with "\n" for a line break as in "text.txt".
std::set<std::string> TextList(const fs::path& path) {
  std::set<std::string> texts;
  for (const auto& entry : marrowtide::pack::ParseTodo(Read(path))) {
    std::string line = entry.first;
    for (size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at))
      line.replace(at, 2, "\n");
    texts.insert(line);
  }
  return texts;
}

std::string Escaped(std::string text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\\n");
  return text;
}

// The rows of a translation file as the game's start-up splits them.
Language::Table Rows(const std::string& file, bool escapes) {
  std::vector<Language::Row> rows;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (escapes)
      for (size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at))
        line.replace(at, 2, "\n");
    const size_t tab = line.find('\t');
    rows.push_back(Language::Row::Of(
        {String::FromUtf8(line.substr(0, tab)),
         String::FromUtf8(tab == std::string::npos ? "" : line.substr(tab + 1))}));
  }
  Language::Table table(static_cast<int32_t>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) table[static_cast<int32_t>(i)] = rows[i];
  return table;
}

std::string TranslationFile(const fs::path& source) {
  // As the packer reads them: the rows and the todo list both keep "\n" as written.
  marrowtide::pack::Translations translations;
  translations.SetTodo(marrowtide::pack::ParseTodo(Read(CONTENT / "todo.txt")));
  if (fs::exists(source))
    marrowtide::pack::ReadTextSource(Read(source), source.string(), translations);
  return translations.Write();
}

class ContentTest : public lang_test::LangTest {};

// Every Japanese text that the game's code shows has its English, through the text or the
// soft-label table, the tables' own texts or the library's built-in ones, or is listed in
// content/todo.txt as still to be written; a todo line that has its English now is a mistake too.
// Texts that are never shown in English (words compared only, words written only for Japanese) are
// listed in content/text/japanese_only.txt, by text or as "file PATH" for a whole file.
TEST_F(ContentTest, EveryJapaneseTextOfTheCodeHasItsEnglishOrIsToBeWritten) {
  Language::SetTextTable(Rows(TranslationFile(CONTENT / "text" / "text.tsv"), true));
  Language::SetSoftLabelTable(Rows(TranslationFile(CONTENT / "text" / "softkey.tsv"), false));
  const std::set<std::string> todo = TextList(CONTENT / "todo.txt");
  std::set<std::string> japaneseOnly, skippedFiles;
  for (const std::string& line : TextList(CONTENT / "text" / "japanese_only.txt")) {
    if (line.rfind("file ", 0) == 0)
      skippedFiles.insert(line.substr(5));
    else
      japaneseOnly.insert(line);
  }

  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "game"))
    if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());

  auto translated = [](const std::string& piece) {
    const String text = String::FromUtf8(piece);
    return !HasJapanese(Language::TranslateText(text, true).ToUtf8()) ||
           !HasJapanese(Language::TranslateSoftLabel(text).ToUtf8());
  };
  std::string missing;
  std::set<std::string> seen;
  for (const fs::path& path : files) {
    const std::string relative = fs::relative(path, SOURCE).generic_string();
    if (skippedFiles.count(relative)) continue;
    for (const Literal& literal : LiteralScanner(Read(path), relative).Scan()) {
      // The game translates a text with tabs piece by piece when the whole has no row.
      std::vector<std::string> pieces = {literal.text};
      if (!translated(literal.text)) {
        std::istringstream split(literal.text);
        pieces.clear();
        for (std::string piece; std::getline(split, piece, '\t');) pieces.push_back(piece);
      }
      for (const std::string& piece : pieces) {
        if (!HasJapanese(piece) || japaneseOnly.count(piece) || !seen.insert(piece).second)
          continue;
        if (translated(piece)) {
          if (todo.count(piece))
            missing += "content/todo.txt: " + Escaped(piece) + " has its English now\n";
        } else if (!todo.count(piece)) {
          missing +=
              literal.file + ":" + std::to_string(literal.line) + ": " + Escaped(piece) + "\n";
        }
      }
    }
  }
  if (!missing.empty())
    ADD_FAILURE() << "Japanese texts with no English: write it in content/text/text.tsv (or "
                     "softkey.tsv), or list the text in content/todo.txt.\n"
                  << missing;
}

// The library's set has a sheet for every constant of its index, and each loads.
TEST_F(ContentTest, EveryLibrarySheetConstantHasAnEntryThatLoads) {
  auto jar = New<selka::tessel::util::JarInflater>(
      io_test::Bytes(marrowtide::pack::PackSet(CONTENT, "zudovave")));
  jar->UseLanguagePack = false;
  auto set = New<selka::tessel::ui::ResourceManager>();
  set->Load(Ptr<selka::tessel::util::JarInflater>(jar));
  ASSERT_FALSE(set->seb.IsNull());
  ASSERT_GE(set->seb.Length(), R::Library::Zudovave::SEB_COUNT);
  for (int32_t n = 0; n < R::Library::Zudovave::SEB_COUNT; ++n)
    EXPECT_TRUE(set->seb[n] != nullptr) << "zudovave sheet " << n;
  jar->Close();
}

// Every sheet number that the game's code names by its set (a constant RESCOM_SEB_... = N, in
// game/ids/sheet_ids.h or beside the code that draws it) is listed in its set, or named in
// content/todo.txt as "sheet SET N", still to be drawn; a todo line whose sheet is listed now fails
// too. The constants are read from the sources themselves, so a new one is checked at once.
TEST(SheetConstantsTest, EverySheetTheCodeNamesIsListedOrStillToBeDrawn) {
  // The set of each prefix of constants.
  const std::map<std::string, std::string> SETS = {{"RESCOM", "com"},
                                                   {"RESGAME", "game"},
                                                   {"RESWINDOW", "window"},
                                                   {"RESWHARF", "wharf_chip"},
                                                   {"RESLANDMAP", "land_chip"},
                                                   {"RESBODY", "body"},
                                                   {"RESEFFECT", "effect"},
                                                   {"RESENEMY", "enemy"},
                                                   {"RESEGG", "egg"},
                                                   {"RESLINEUPLAY", "lineup_layout"},
                                                   {"RESNETBATTLE", "net_battle"},
                                                   {"RESBILLING", "billing"},
                                                   {"RESFRIEND", "friend"}};
  std::set<std::string> todo;
  {
    std::istringstream lines(Read(CONTENT / "todo.txt"));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("sheet ", 0) == 0) todo.insert(line);
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "game"))
    if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::map<std::string, std::set<int>> listed;
  std::set<std::string> named;  // "sheet SET N" of every constant
  std::string problems;
  const std::regex constant(R"(\b(RES[A-Z]+)_SEB_\w+ = (\d+);)");
  int constants = 0;
  for (const fs::path& path : files) {
    const std::string relative = fs::relative(path, SOURCE).generic_string();
    std::istringstream lines(Read(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, constant)) continue;
      ++constants;
      const auto found = SETS.find(match[1]);
      if (found == SETS.end()) {
        problems += relative + ":" + std::to_string(number) + ": no set for the constants " +
                    match[1].str() + "_SEB_\n";
        continue;
      }
      const std::string& set = found->second;
      if (!listed.count(set)) {
        const fs::path file = CONTENT / "sets" / set / "set.txt";
        listed[set];
        for (const auto& sheet : marrowtide::pack::ParseSetFile(Read(file), file.string()).sheets)
          listed[set].insert(sheet.number);
      }
      const std::string entry = "sheet " + set + " " + match[2].str();
      if (!named.insert(entry).second) continue;
      const bool has = listed[set].count(std::stoi(match[2])) > 0;
      if (has && todo.erase(entry))
        problems += "content/todo.txt: " + entry + " is listed now: take it off\n";
      else if (!has && !todo.erase(entry))
        problems += relative + ":" + std::to_string(number) + ": " + set + " sheet " +
                    match[2].str() + ": list it in its set.txt or \"" + entry +
                    "\" in content/todo.txt\n";
    }
  }
  EXPECT_GT(constants, 0);
  for (const std::string& entry : todo)
    problems += "content/todo.txt: " + entry + " is no sheet that the code names\n";
  EXPECT_EQ(problems, "");
}

// No picture stands in for art still to be drawn: a blank one, or one whose opaque pixels are a
// single colour filling their whole box, is a placeholder. Shapes of one colour (a shadow, a ring)
// are not boxes and pass.
TEST(PlaceholderArtTest, NoPictureIsBlankOrAFlatBox) {
  using marrowtide::pack::Image;
  const auto palette = marrowtide::pack::Palette::Load((CONTENT / "palette.gpl").string());
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::recursive_directory_iterator(CONTENT / "sets"))
    if (marrowtide::pack::IsPicture(entry.path().string())) pictures.push_back(entry.path());
  std::sort(pictures.begin(), pictures.end());
  EXPECT_FALSE(pictures.empty());
  for (const fs::path& path : pictures) {
    const Image picture = marrowtide::pack::LoadPicture(path.string(), palette);
    std::set<int> colours;
    int opaque = 0, left = picture.width, top = picture.height, right = -1, bottom = -1;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) == Image::CLEAR) continue;
        colours.insert(picture.At(x, y));
        ++opaque;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    const std::string name = fs::relative(path, SOURCE).generic_string();
    EXPECT_GT(opaque, 0) << name << " is blank";
    EXPECT_FALSE(colours.size() == 1 && opaque == (right - left + 1) * (bottom - top + 1))
        << name << " is a flat box of one colour";
  }
}

// Every music the game plays and every effect place has a clip in the sound list. A missing one
// would be silent, which the game never reports.
TEST(SoundListTest, EverySoundConstantHasAClip) {
  using marrowtide::main::AppData;
  using marrowtide::main::ResourceIds;
  std::set<int> listed;
  std::istringstream lines(marrowtide::pack::SoundList(CONTENT));
  for (std::string line; std::getline(lines, line);) listed.insert(std::stoi(line));
  std::vector<int> places(std::begin(AppData::BGM), std::end(AppData::BGM));
  for (int place = ResourceIds::RESSND_SE_01; place <= ResourceIds::RESSND_SE_GUARD; ++place)
    places.push_back(place);
  for (int place : places) EXPECT_TRUE(listed.count(place)) << "no clip at sound place " << place;
  EXPECT_LT(*listed.rbegin(), ResourceIds::RESSOUND_SND_END);
}

using pack_test::BuiltAssetsTest;

// Pictures load with a size read from their own bytes; plain files and text entries, which the
// game reads by name (the pad's pictures, a map), are found in the archive, and a plain picture
// decodes as the pad decodes it. The icon, a plain file of the asset folder, decodes too.
TEST_F(BuiltAssetsTest, EveryPackedSetLoadsWithEveryListedEntry) {
  using selka::tessel::ui::Image;
  auto decodes = [](const Array<uint8_t>& bytes) {
    if (bytes.IsNull()) return false;
    const Ref<Image> image = Image::Load(bytes);
    return image != nullptr && image->GetWidth() > 0 && image->GetHeight() > 0;
  };
  for (const auto& entry : fs::directory_iterator(CONTENT / "sets")) {
    const std::string name = entry.path().filename().string();
    const fs::path list = entry.path() / "set.txt";
    const auto source =
        marrowtide::pack::ParseSetFile(marrowtide::pack::ReadFile(list.string()), list.string());
    if (name == "icon") {
      const std::string icon = Read(fs::path(MT_ASSETS_DIR) / "icon.png");
      EXPECT_TRUE(decodes(io_test::Bytes(std::string_view(icon)))) << "icon.png";
      continue;
    }
    const std::string packaged = marrowtide::pack::PackagedName(name);
    const Array<uint8_t> data = selka::tessel::io::AssetReader::GetData(String::FromUtf8(packaged));
    ASSERT_FALSE(data.IsNull()) << packaged;
    auto jar = New<selka::tessel::util::JarInflater>(data);
    jar->UseLanguagePack = false;
    for (const auto& file : source.files) {
      const String file_name = String::FromUtf8(file.name);
      EXPECT_TRUE(jar->Exist(file_name)) << packaged << " file " << file.name;
      if (fs::path(file.name).extension() == ".png") {
        EXPECT_TRUE(decodes(jar->GetData(file_name))) << packaged << " file " << file.name;
      }
    }
    for (const auto& text : source.texts)
      EXPECT_TRUE(jar->Exist(String::FromUtf8(text.name))) << packaged << " text " << text.name;
    jar->Close();
    if (source.images.empty() && source.sheets.empty()) continue;  // no lists to load
    auto set = New<selka::tessel::ui::ResourceManager>();
    set->Load(data);
    for (const auto& image : source.images) {
      const bool loaded = image.number < set->img.Length() && set->img[image.number] != nullptr;
      EXPECT_TRUE(loaded && set->img[image.number]->GetWidth() > 0 &&
                  set->img[image.number]->GetHeight() > 0)
          << packaged << " image " << image.number;
    }
    for (const auto& sheet : source.sheets)
      EXPECT_TRUE(sheet.number < set->seb.Length() && set->seb[sheet.number] != nullptr)
          << packaged << " sheet " << sheet.number;
    set->Dispose();
  }
}

// The marks that the screens draw beside numbers in the digits' own sheets (the "Lv" before a
// level, the times sign before a count, a slash, a colon, the counter words) are frames of their
// own: a frame past a sheet's last wraps round to a digit, so a level 20 would read "220".
TEST_F(BuiltAssetsTest, TheMarksBesideTheDigitsAreFramesOfTheirOwn) {
  using marrowtide::main::ResCom;
  using selka::tessel::ui::Seb;
  struct Mark {
    int32_t sheet;
    int32_t frame;
    const char* what;
  };
  const Mark MARKS[] = {{ResCom::RESCOM_SEB_NUM_MINI, 12, "level label"},
                        {ResCom::RESCOM_SEB_NUM_MINI, 13, "times sign"},
                        {ResCom::RESCOM_SEB_NUM_MINI_SMALL, 11, "plus sign"},
                        {ResCom::RESCOM_SEB_NUM_MINI_SMALL, 12, "level label"},
                        {ResCom::RESCOM_SEB_NUM_MINI_RED, 10, "minus sign"},
                        {ResCom::RESCOM_SEB_NUM_BLUE, 13, "times sign"},
                        {ResCom::RESCOM_SEB_NUM_BLUE, 16, "slash"},
                        {ResCom::RESCOM_SEB_NUM_BLUE, 20, "counter of monsters"},
                        {ResCom::RESCOM_SEB_NUM_BLUE, 21, "counter of people"},
                        {ResCom::RESCOM_SEB_NUM_BLUE, 22, "counter of pieces"},
                        {ResCom::RESCOM_SEB_NUM_YELLOW_2, 13, "times sign"},
                        {ResCom::RESCOM_SEB_NUM_YELLOW_2, 16, "slash"},
                        {ResCom::RESCOM_SEB_NUM_YELLOW_2, 20, "counter of monsters"},
                        {ResCom::RESCOM_SEB_NUM_YELLOW_2, 21, "counter of people"},
                        {ResCom::RESCOM_SEB_NUM_YELLOW_2, 22, "counter of pieces"},
                        {ResCom::RESCOM_SEB_NUM_YELLOW_2, 24, "percent sign"},
                        {ResCom::RESCOM_SEB_NUM_MINI_TIME, 10, "colon"}};
  auto set = New<selka::tessel::ui::ResourceManager>();
  set->Load(selka::tessel::io::AssetReader::GetData(
      String::FromUtf8(marrowtide::pack::PackagedName("com"))));
  // The picture a frame shows: its first record with a texture.
  auto picture = [](Ptr<Seb> sheet, int32_t frame) {
    for (const Array<int32_t>& record : sheet->GetSprites(frame)) {
      if (record[Seb::SP_TEX_ID] >= 0) {
        return std::vector<int32_t>{record[Seb::SP_TEX_ID], record[Seb::SP_U], record[Seb::SP_V]};
      }
    }
    return std::vector<int32_t>();
  };
  for (const Mark& mark : MARKS) {
    Ptr<Seb> sheet = set->seb[mark.sheet];
    ASSERT_TRUE(sheet != nullptr) << "sheet " << mark.sheet;
    ASSERT_LT(mark.frame, sheet->GetMaxFrame()) << "sheet " << mark.sheet << "'s " << mark.what;
    const std::vector<int32_t> shown = picture(sheet, mark.frame);
    EXPECT_FALSE(shown.empty()) << "sheet " << mark.sheet << "'s " << mark.what << " shows nothing";
    for (int32_t digit = 0; digit <= 9; ++digit) {
      EXPECT_NE(shown, picture(sheet, digit))
          << "sheet " << mark.sheet << "'s " << mark.what << " is the digit " << digit;
    }
  }
  set->Dispose();
}

// The shop's and the friends' archives load as their screens load them: read by name from the
// application's resources into a set without list names, with a sheet at every number that the
// screens draw, as many frames as they step through, and the talking and clapping loops of as
// many frames as the sheets whose counts the friends' screens divide by.
TEST_F(BuiltAssetsTest, TheShopAndFriendArchivesLoadAsTheirScreensReadThem) {
  struct Archive {
    const char* name;
    int32_t sheets;
    std::vector<std::pair<int32_t, int32_t>> leastFrames;  // sheet, frames
  };
  const Archive ARCHIVES[] = {{"billing.dat", 10, {{2, 2}, {8, 2}, {9, 4}}},
                              {"friend.dat", 19, {{1, 3}, {4, 4}, {7, 2}, {17, 10}}}};
  for (const Archive& archive : ARCHIVES) {
    const std::string name = archive.name;
    auto set = New<selka::tessel::ui::ResourceManager>();
    set->SetRecordNameBits(0);
    set->Load(selka::tessel::io::Storage::Read(selka::tessel::io::Storage::MEDIA_RESOURCE, false,
                                               String::FromUtf8(name)),
              3);
    ASSERT_GE(set->seb.Length(), archive.sheets) << name;
    for (int32_t n = 0; n < archive.sheets; ++n)
      EXPECT_TRUE(set->seb[n] != nullptr) << name << " sheet " << n;
    for (const auto& [sheet, frames] : archive.leastFrames) {
      if (set->seb[sheet] != nullptr) {
        EXPECT_GE(set->seb[sheet]->GetMaxFrame(), frames) << name << " sheet " << sheet;
      }
    }
    if (name == "friend.dat") {
      for (const auto& [drawn, divisor] : {std::pair{8, 9}, {11, 9}, {12, 13}, {15, 13}}) {
        if (set->seb[drawn] != nullptr && set->seb[divisor] != nullptr) {
          EXPECT_EQ(set->seb[drawn]->GetMaxFrame(), set->seb[divisor]->GetMaxFrame())
              << "friend.dat sheet " << drawn << " steps by the count of sheet " << divisor;
        }
      }
    }
    set->Dispose();
  }
}

// A picture with words has a Japanese form in the archive's "japanese.lproj" folder: the game
// finds it under the plain name while it speaks Japanese, and the plain (English) one otherwise.
TEST_F(BuiltAssetsTest, AWordPictureShowsItsJapaneseFormInJapanese) {
  const std::string folder = "japanese.lproj/";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(CONTENT / "sets")) {
    const fs::path list = entry.path() / "set.txt";
    const auto source =
        marrowtide::pack::ParseSetFile(marrowtide::pack::ReadFile(list.string()), list.string());
    const std::string packaged = marrowtide::pack::PackagedName(source.name);
    for (const auto& file : source.files) {
      if (file.name.rfind(folder, 0) != 0) continue;
      const String plain = String::FromUtf8(file.name.substr(folder.size()));
      const Array<uint8_t> data =
          selka::tessel::io::AssetReader::GetData(String::FromUtf8(packaged));
      ASSERT_FALSE(data.IsNull()) << packaged;
      auto jar = New<selka::tessel::util::JarInflater>(data);
      jar->UseLanguagePack = false;
      auto bytesIn = [&](int32_t language) {
        selka::common::cfg::Config::LANGUAGE = language;
        Language::InitStaticFields();
        Language::ClearCache();
        const Array<uint8_t> bytes = jar->GetData(plain);
        return bytes.IsNull() ? std::string()
                              : std::string(bytes.Data(), bytes.Data() + bytes.Length());
      };
      const std::string japanese = bytesIn(0), english = bytesIn(1);
      const Array<uint8_t> variant = jar->GetData(String::FromUtf8(file.name));
      ASSERT_FALSE(variant.IsNull()) << packaged << " " << file.name;
      EXPECT_EQ(japanese, std::string(variant.Data(), variant.Data() + variant.Length()))
          << packaged << " " << file.name;
      EXPECT_FALSE(english.empty()) << packaged << " " << file.name << ": no plain picture";
      EXPECT_NE(english, japanese) << packaged << " " << file.name;
      jar->Close();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST_F(BuiltAssetsTest, EverySoundOfTheListLoads) {
  auto set = New<selka::tessel::ui::ResourceManager>();
  set->Load(String(u"sound"));
  std::istringstream lines(marrowtide::pack::SoundList(CONTENT));
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    const int place = std::stoi(line);
    ASSERT_LT(place, set->sound.Length());
    EXPECT_TRUE(set->sound[place] != nullptr &&
                set->sound[place]->GetState() != selka::tessel::ui::SoundBase::NO_DATA)
        << "sound place " << place;
  }
  EXPECT_GT(count, 0);
  set->Dispose();
}

}  // namespace
