/*
 * Loads translation packs over a small template and game table, then checks what the game would
 * show: texts looked up by their Japanese original, table files rewritten by ConvertLanguagePack,
 * and the language code, folders and font scale taken from the pack's header. Init has to run
 * after the template, format and table files are packaged. LoadLanguagePack throws on a bad pack,
 * while SetLanguagePack reports it by returning false; in both cases the earlier language must
 * survive. The last tests do their own start-up.
 */
#include <gtest/gtest.h>

#include "library/core/settings.h"
#include "library/io/byte_cast.h"
#include "library/io/player_prefs.h"
#include "library/media/font.h"
#include "library/platform/analytics_tracker.h"
#include "tests/library/lang/lang_fixture.h"

namespace lang_test {
namespace {

// Each row holds an id, a file, a row-column position and the English text. Positions count from
// 0, so 2-1 is the third line's second field, 参照 with Refer. The row without an id adds a second
// text to record 2. Id 5 belongs to the library, so from id 6 on the table row is the id minus 2.
constexpr char kTemplate[] =
    "1,text,0-1,Castle\n2,text,1-1,Two\n,text,,Fields\n3,text,2-1,Refer\n4,text,3-1,Chain\n"
    "5,lib.language,0-0,Message\n6,text,4-1,Missing\n7,text,5-1,Seven\n8,text,6-1,Eight\n"
    "9,text,7-1,Nine\n10,text,8-1,Ten";
// The game's text table; its final line feed leaves a line of one field.
constexpr char kTextTable[] =
    "城\tCastle\n二\tTwo\tFields\n参照\tRefer\n連鎖\tChain\n欠\tMissing\n七\tSeven\n八\tEight\n"
    "九\tNine\n十\tTen\n";
// The formulas build on record 1, Castle. MID counts from 1, so MID(#1,2) gives astle; a negative
// start counts from the end, so -3 gives tle; a length of -1 leaves off the last character, so
// Castl plus s gives Castls. Record 3 points ahead to 4, itself a formula, and so depends on 4
// being resolved. Record 99 does not exist.
constexpr char kPack[] =
    "\xEF\xBB\xBF@language,th-th\n@scale,1\n#1,Castle\n#2,Deux\n,Champs\tTab\n#3,=#4\n#4,=#1\n"
    "#6,=#7\n#7,=#99\n#8,=MID(#1,2)\n#9,=MID(#1,-3)\n#10,=MID(#1,1,-1)&'s'\n";

class LanguagePackTest : public LangTest {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    Package("language_pack_template_en.txt", kTemplate);
    Package("language_pack_template_ja.txt", "5,lib.language,0-0,メッセージ");
    Package("language_pack_format.txt", "text,10,9\nsoftkey,10,9");
    PackageArchive("xls.dat", {{"text.txt", Utf8(kTextTable)}});
    // Start-up reads the formats once.
    ReadFormats();
  }
  void ReadFormats() { Language::Init(); }
};

TEST_F(LanguagePackTest, APackTranslatesTheGameTablesThroughItsFormulas) {
  Language::LoadLanguagePack(Bytes(kPack), nullptr);
  const std::pair<String, String> cases[] = {
      {u"城", u"Castle"},
      {u"二", u"Deux"},
      {u"参照", u"Castle"},
      {u"連鎖", u"Castle"},
      {u"八", u"astle"},
      {u"九", u"tle"},
      {u"十", u"Castls"},
      // A reference whose target never resolves is left as written, and the load ends.
      {u"欠", u"=#7"},
      {u"七", u"=#99"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Language::TranslateText(text, true), expected) << text.ToUtf8();
  }
  // A translation holding the file's field separator does not shift the columns.
  const Array<uint8_t> converted =
      Language::ConvertLanguagePack(u"data/text.txt", Bytes(kTextTable));
  const std::string out(reinterpret_cast<const char*>(converted.Data()),
                        size_t(converted.Length()));
  EXPECT_NE(out.find("\n二\tDeux\tChamps Tab\n"), std::string::npos) << out;
  EXPECT_EQ(Language::GetLanguageCode(), String(u"th-TH"));
  const Array<String> folders = Language::GetLanguagePackFolders();
  ASSERT_EQ(folders.Length(), 2);
  EXPECT_EQ(folders[1], String(u"th"));
  // Scale 1 with the Thai factor would ask for 0, by which the layout divides.
  EXPECT_EQ(selka::tessel::ui::Font::requestFontScale_, 100);
  // A library text the pack leaves untranslated keeps its English.
  EXPECT_EQ(Language::TranslateText(u"メッセージ", true), String(u"Message"));
}

TEST_F(LanguagePackTest, ScaleAndPrefixRules) {
  Language::LoadLanguagePack(Bytes("@language,th-TH\n@scale,100\n#1,X\n"), nullptr);
  // The Thai factor takes 100 down to 85. Below, a percent sign is accepted and a scale that is
  // not a number falls back to 100.
  EXPECT_EQ(selka::tessel::ui::Font::requestFontScale_, 85);
  Language::LoadLanguagePack(Bytes("@language,fr\n@scale,85%\n#1,X\n"), nullptr);
  EXPECT_EQ(Language::GetLanguagePackScale(), 85);
  Language::LoadLanguagePack(Bytes("@language,zh-sg\n@scale,big\n#1,X\n"), nullptr);
  EXPECT_EQ(Language::GetLanguagePackScale(), 100);
  EXPECT_EQ(Language::GetLanguagePackFolders()[1], String(u"zh-CN"));
  Language::LoadLanguagePack(nullptr, nullptr);
  EXPECT_TRUE(Language::GetLanguagePackFolders().IsNull());
  EXPECT_EQ(Language::TranslateText(u"城", true), String(u"Castle"));
}

TEST_F(LanguagePackTest, TheMainPackWinsOverThePartialOne) {
  // Record 1 is in both packs and the first argument's text is used; record 4 is only in the
  // second, which fills the gap.
  Language::LoadLanguagePack(Bytes("#1,Main\n"), Bytes("#1,Partial\n#4,Copy\n"));
  EXPECT_EQ(Language::TranslateText(u"城", true), String(u"Main"));
  EXPECT_EQ(Language::TranslateText(u"連鎖", true), String(u"Copy"));
}

TEST_F(LanguagePackTest, ADamagedPackIsRefusedAndTheLanguageStays) {
  Config::LANGUAGE = 0;
  Language::InitStaticFields();
  Language::Init();
  ASSERT_TRUE(Language::Japanese());
  // In turn: a last line that cannot be split into fields, an id far above the template's ten, and
  // a formula that starts at character 99 of a record whose template text has six.
  const char* damaged[] = {"#1,X\nno comma at the end", "#600000,beyond the template\n",
                           "#8,=MID(#1,99)\n"};
  for (const char* pack : damaged) {
    EXPECT_FALSE(Language::SetLanguagePack(u"pack.csv", Bytes(pack), false)) << pack;
    EXPECT_TRUE(Language::Japanese()) << pack;
    EXPECT_TRUE(Language::GetLanguagePackFolders().IsNull());
  }
  EXPECT_TRUE(Language::SetLanguagePack(u"pack.csv", Bytes("#1,Fort\n"), false));
  EXPECT_FALSE(Language::Japanese());
  EXPECT_EQ(Language::TranslateText(u"城", true), String(u"Fort"));
}

// A pack that fails once its records are in place, here on a damaged game table archive, leaves
// the game's files translated by the pack that was loaded before it.
TEST_F(LanguagePackTest, APackThatFailsLateKeepsTheLoadedPacksTranslationOfTheGameFiles) {
  Language::LoadLanguagePack(Bytes(kPack), nullptr);
  const auto convert = [] {
    const Array<uint8_t> converted =
        Language::ConvertLanguagePack(u"data/text.txt", Bytes(kTextTable));
    return std::string(reinterpret_cast<const char*>(converted.Data()), size_t(converted.Length()));
  };
  const std::string before = convert();
  ASSERT_NE(before.find("\n二\tDeux\t"), std::string::npos) << before;
  Package("xls.dat", "not an archive");
  EXPECT_ANY_THROW(Language::LoadLanguagePack(Bytes("#2,Zwei\n"), nullptr));
  EXPECT_EQ(Language::TranslateText(u"二", true), String(u"Deux"));
  EXPECT_EQ(convert(), before);
  // Puts a readable archive back before TearDown calls LoadLanguagePack again, since the load
  // above threw on the damaged one.
  PackageArchive("xls.dat", {{"text.txt", Utf8(kTextTable)}});
}

TEST_F(LanguagePackTest, ReadsPackRecordsAndHeaders) {
  const Language::RecordTable records = Language::ReadLangPackRecords(u"\"#2\",\"a\"\r\n,b\n");
  // The table is indexed by record id, so a single record 2 makes three slots. The line with an
  // empty id continues record 2 with a second text, and both quoted and bare fields are read.
  ASSERT_EQ(records.size(), 3u);
  ASSERT_EQ(records[2]->To->size(), 2u);
  EXPECT_EQ((*records[2]->To)[1], String(u"b"));
  const Ref<Language::LanguagePackInfo> info = Language::GetLanguagePackInfo(
      Bytes("\"@title\",\"Mine\"\n@language,zh_TW\n@version,v1.25 beta\n#1,x\n"));
  // The underscore is dropped from the code, and the version keeps only its number. For this
  // language the title Mine gives way to the language's own name.
  EXPECT_EQ(info->Code, String(u"zhTW"));
  EXPECT_EQ(info->Version, String(u"1.25"));
  EXPECT_EQ(info->Title, String(u"中文(繁體)"));
  EXPECT_EQ(info->Author, String(u"Tovrin"));
}

// A pack or template from outside names its record ids; one huge id must not size the table.
TEST_F(LanguagePackTest, SkipsRecordsWithIdsNoPackCanHave) {
  const Language::RecordTable records =
      Language::ReadLangPackRecords(u"#666666666,huge\n#1,kept\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ((*records[1]->To)[0], String(u"kept"));
  Language::RecordTable table;
  const Language::TemplateMap map =
      Language::ReadTemplate(String(u"666666666,a.txt,,x\n1,a.txt,,y\n"), table);
  // A table sized by the huge id would need over 666 million slots; the bound is 1,048,576.
  EXPECT_LT(table.size(), 1u << 20);
  ASSERT_EQ(map.count(String(u"a.txt")), 1u);
  EXPECT_EQ(map.at(String(u"a.txt")).size(), 1u);
}

// Uses the plain fixture without packaged tables or a call to Init, so each test chooses what
// start-up finds.
class LanguageStartTest : public LangTest {};

TEST_F(LanguageStartTest, ADamagedConfigurationStillOffersTheBuiltInLanguages) {
  Config::PRINT = false;
  // The section sets a priority before any code, which the configuration parser rejects.
  PackageArchive("language.dat", {{"config.inf", Utf8("[language settings]\npriority = 1\n")}});
  Language::Init();
  const auto offered = Language::GetSystemLanguagePackFiles();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front()[1].ToUtf8().substr(0, 1), "*");
  Config::PRINT = true;
}

// The choice of a language is counted under the tracking id of the settings, which an operator
// may change; the built-in id stands when none is set.
TEST_F(LanguageStartTest, TheChoiceIsCountedUnderTheSettingsTrackingId) {
  using selka::tessel::analytics::AnalyticsTracker;
  Settings::Global().Set(AnalyticsTracker::KEY_ANALYTICS_HOST, "127.0.0.1:9");
  selka::tessel::io::PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, u"1");
  const bool editor = Config::TESSEL_EDITOR;
  Config::TESSEL_EDITOR = true;  // queued, not sent
  // Cleared so that Setup runs with the host, key and editor flag set above, whatever an earlier
  // test left behind.
  AnalyticsTracker::isSetup_ = false;
  AnalyticsTracker::Setup();
  // Chooses the built-in English, which must queue exactly one hit, and cuts the id out of its
  // URL. The 5 skips the length of "&tid=", and the id runs up to the next ampersand.
  const auto trackedId = [] {
    AnalyticsTracker::analyticsBuffer_.clear();
    EXPECT_TRUE(Language::SetLanguagePack(Language::SELKA_ENGLISH, nullptr, false));
    EXPECT_EQ(AnalyticsTracker::analyticsBuffer_.size(), 1u);
    if (AnalyticsTracker::analyticsBuffer_.empty()) return std::string();
    const std::string url = AnalyticsTracker::analyticsBuffer_[0].Url.ToUtf8();
    const size_t at = url.find("&tid=") + 5;
    return url.substr(at, url.find('&', at) - at);
  };
  EXPECT_EQ(trackedId(), "UA-00000000-1");
  // Changed without another Setup: the id is looked up for each choice, so the next hit already
  // carries it.
  Settings::Global().Set(Language::KEY_LANG_PACK_TRACKING_ID, "UA-24681357-2");
  EXPECT_EQ(trackedId(), "UA-24681357-2");

  // The settings are global to the process, so the built-in id and an empty host go back for later
  // tests.
  Settings::Global().Set(Language::KEY_LANG_PACK_TRACKING_ID, "UA-00000000-1");
  Settings::Global().Set(AnalyticsTracker::KEY_ANALYTICS_HOST, "");
  AnalyticsTracker::analyticsBuffer_.clear();
  AnalyticsTracker::isSetup_ = false;
  Config::TESSEL_EDITOR = editor;
}

}  // namespace
}  // namespace lang_test
