// Templates for translators: the rows and header of a fresh pack, texts that repeat an earlier one
// turned into formulas that a loaded pack resolves again, the translations carried over from the
// packaged pack of the device's language, and the file name.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "library/core/java/util/calendar.h"
#include "library/io/player_prefs.h"
#include "library/io/storage.h"
#include "tests/library/lang/lang_fixture.h"

namespace lang_test {
namespace {

using selka::tessel::io::PlayerPrefs;
using selka::tessel::io::Storage;

constexpr char kEnglishTemplate[] =
    "1,text,0-1,Sword2\n2,text,1-1,Sword10\n3,text,2-1,Axe\n4,text,3-1,Axe2\n"
    "5,text,4-1,Shield\n6,text,5-1,Shield\n7,text,6-1,123\n8,text,7-1,Say \"hi\"\n"
    "9,lib.language,0-0,<po=c><po=r>Menu</po></po>\n10,text,8-1,Pair\n,text,,Second\n";
constexpr char kTextTable[] =
    "剣2\tSword2\n剣10\tSword10\n斧\tAxe\n斧2\tAxe2\n盾\tShield\n楯\tShield\n一二三\t123\n"
    "言う\tSay \"hi\"\n対\tPair\tSecond\n";
constexpr char kJapaneseTemplate[] =
    "1,text,0-1,剣\n2,text,1-1,盾\n3,text,2-1,盾2\n4,text,3-1,新しい\n5,lib.language,0-0,有償\n";

class LanguageTemplateTest : public LangTest {
 protected:
  void SetUp() override {
    LangTest::SetUp();
    // The device's locale is made once; made here, no emulation setting of a test changes it.
    locale_ = Lower(java::util::JLocale::GetDefault()->ToString().ToUtf8());
    savedName_ = Config::OUTPUT_CSV_NAME;
    Config::OUTPUT_CSV_NAME = u"My Pack!";
    Config::PID = 25;
    Config::DEBUG = true;
    Package("language_pack_template_en.txt", kEnglishTemplate);
    Package("language_pack_template_ja.txt", kJapaneseTemplate);
    Package("language_pack_format.txt", "text,10,9\nsoftkey,10,9");
    PackageArchive("xls.dat", {{"text.txt", Utf8(kTextTable)}});
    Language::Init();
  }
  void TearDown() override {
    Config::OUTPUT_CSV_NAME = savedName_;
    Config::DEBUG = true;
    Config::TESSEL_EDITOR = false;
    LangTest::TearDown();
  }
  static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }
  static std::string Header(const std::string& title, const std::string& code,
                            const std::string& version, const std::string& author) {
    return "\"@title\",\"" + title + "\"\n\"@language\",\"" + code +
           "\"\n\"@scale\",\"auto\"\n\"@appli\",\"25 - Do not change\"\n\"@version\",\"" + version +
           " - Do not change\"\n\"@author\",\"" + author + "\"";
  }
  // A language archive with one folder for the device's language.
  void PackageFrenchArchive(bool withTemplate) {
    std::vector<io_test::ArchiveEntry> entries = {
        {"fr/other.csv", Utf8("\"@language\",\"xx-yy\"\n\"#00002\",\"Faux\"\n")},
        {"fr/pack_fr.csv", Utf8("\"@title\",\"Français\"\r\n\"@language\",\"" + locale_ +
                                "\"\r\n\"@author\",\"Tr\"\r\n\"#00001\",\"=#00002\"\r\n"
                                "\"#00002\",\"Bouclier\"\r\n\"#00007\",\"Nouveau\"\r\n")},
        {"top.csv", Utf8("\"@language\",\"" + locale_ + "\"\n\"#00002\",\"Faux\"\n")},
    };
    if (withTemplate) {
      entries.push_back({"fr/language_pack_template_ja.txt",
                         Utf8("1,text,0-1,剣\n2,text,1-1,盾\n7,text,5-1,新しい\n")});
    }
    PackageArchive("language.dat", entries);
  }

  std::string locale_;
  String savedName_;
};

TEST_F(LanguageTemplateTest, AFreshTemplateRefersRepeatsToTheirFirstText) {
  String file, data;
  Language::MakeLangPackTemplate(false, 264, file, data);
  EXPECT_EQ(data.ToUtf8(), Header("English", "en-US", "2.64", "tovrin") +
                               "\n\"#00001\",\"Sword2\""
                               "\n\"#00002\",\"=MID(#00001,1,-1)&'10'\""
                               "\n\"#00003\",\"Axe\""
                               // Its twin has no footer: taken whole, then its own footer.
                               "\n\"#00004\",\"=MID(#00003,1)&'2'\""
                               "\n\"#00005\",\"Shield\""
                               "\n\"#00006\",\"=#00005\""
                               // Only a footer: nothing for a translator to share.
                               "\n\"#00007\",\"123\""
                               "\n\"#00008\",\"Say \"\"hi\"\"\""
                               "\n\"#00009\",\"Menu\""
                               "\n\"#00010\",\"Pair\""
                               "\n,\"Second\"");
  EXPECT_EQ(file.ToUtf8(), "MyPack.csv");
  // The unoptimised text is left in the data folder.
  const Array<uint8_t> kept = Storage::Read(Storage::MEDIA_DATAFOLDER, true, u"text.txt");
  ASSERT_FALSE(kept.IsNull());
  EXPECT_NE(std::string(reinterpret_cast<const char*>(kept.Data()), size_t(kept.Length()))
                .find("\"#00004\",\"Axe2\""),
            std::string::npos);

  Language::MakeLangPackTemplate(false, 5, file, data);
  EXPECT_EQ(data.ToUtf8().substr(0, Header("English", "en-US", "0.05", "tovrin").size()),
            Header("English", "en-US", "0.05", "tovrin"));
}

// A translator translates only the first of each family; the pack that comes back gives every
// twin the translation with its own number.
TEST_F(LanguageTemplateTest, ATranslatedTemplateGivesEachTwinItsOwnNumber) {
  String file, data;
  Language::MakeLangPackTemplate(false, 264, file, data);
  std::string pack = data.ToUtf8();
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"Sword2\"", "\"Épée2\""},
                                 {"\"Axe\"", "\"Hache\""},
                                 {"\"Shield\"", "\"Bouclier\""}}) {
    pack.replace(pack.find(from), from.size(), to);
  }
  Language::LoadLanguagePack(Bytes(pack), nullptr);
  const std::pair<String, String> cases[] = {
      {u"剣2", u"Épée2"},  {u"剣10", u"Épée10"}, {u"斧", u"Hache"},
      {u"斧2", u"Hache2"}, {u"楯", u"Bouclier"}, {u"一二三", u"123"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Language::TranslateText(text, true), expected) << text.ToUtf8();
  }
}

// A Japanese template split for translators: what the packaged pack of the device's language
// already translates goes to the copy text with the references to it, under that pack's header
// values and language suffix; the library's multi-language texts are left out.
TEST_F(LanguageTemplateTest, TranslationsOfThePackagedPackAreCarriedOverAndSplitOff) {
  PackageFrenchArchive(true);
  String file, original, copy;
  Language::MakeLangPackTemplate(true, 5, file, original, copy, true);
  const std::string header = Header("Français", locale_, "0.05", "Tr");
  EXPECT_EQ(original.ToUtf8(), header + "\n\"#00001\",\"剣\"");
  EXPECT_EQ(copy.ToUtf8(), header +
                               "\n\"#00002\",\"Bouclier\""
                               "\n\"#00003\",\"=MID(#00002,1)&'2'\""
                               "\n\"#00004\",\"Nouveau\"");
  EXPECT_EQ(file.ToUtf8(), "MyPack_fr.csv");

  // Not split, everything stays in one text.
  Language::MakeLangPackTemplate(true, 5, file, original, copy, false);
  EXPECT_TRUE(copy.IsNull());
  EXPECT_NE(original.ToUtf8().find("\"#00004\",\"Nouveau\""), std::string::npos);
}

TEST_F(LanguageTemplateTest, AFailedOptimisationStopsDebugBuildsAndKeepsTheTextOtherwise) {
  PackageFrenchArchive(false);
  String file, original, copy;
  EXPECT_THROW(Language::MakeLangPackTemplate(true, 5, file, original, copy, true), IOException);
  Config::DEBUG = false;
  Language::MakeLangPackTemplate(true, 5, file, original, copy, true);
  EXPECT_EQ(original.ToUtf8(), Header("日本語", "ja-JP", "0.05", "tovrin") +
                                   "\n\"#00001\",\"剣\"\n\"#00002\",\"盾\"\n\"#00003\",\"盾2\""
                                   "\n\"#00004\",\"新しい\"");
  EXPECT_TRUE(copy.IsNull());
  EXPECT_EQ(file.ToUtf8(), "MyPack_ja.csv");

  String footer;
  EXPECT_THROW(
      Language::OptimizeLanguagePack(u"\"@title\",\"x\"", u"", footer, original, copy, false),
      IllegalArgumentException);
}

// In debug builds a loaded pack is written out again, under its own header and language.
TEST_F(LanguageTemplateTest, ALoadedPackIsWrittenOutAgain) {
  Language::LoadLanguagePack(
      Bytes("@language,de-de\n@title,Deutsch\n#1,Schwert\n#10,Paar\n,Zweite \"x\"\n"), nullptr);
  String file, data;
  Language::MakeLangPackTemplate(false, 264, file, data);
  const std::string text = data.ToUtf8();
  EXPECT_EQ(text.substr(0, Header("Deutsch", "de-DE", "2.64", "tovrin").size()),
            Header("Deutsch", "de-DE", "2.64", "tovrin"));
  EXPECT_NE(text.find("\n\"#00001\",\"Schwert\"\n"), std::string::npos) << text;
  // What the pack leaves untranslated comes from the template.
  EXPECT_NE(text.find("\n\"#00003\",\"Axe\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\"#00010\",\"Paar\"\n,\"Zweite \"\"x\"\"\""), std::string::npos) << text;
  EXPECT_EQ(file.ToUtf8(), "MyPack_de_DE.csv");
}

// Outside debug builds a loaded pack is not written out; the library's own texts take the
// translations that the built-in pack of the current language has for them.
TEST_F(LanguageTemplateTest, LibraryTextsTakeTheBuiltInTranslationOfTheLanguage) {
  Config::DEBUG = false;
  PackageArchive("ZudovAverary.resource.langpack.bytes",
                 {{"en.csv", Utf8("\"9\",\"<po=c><po=r>Menu</po></po>\"\n")},
                  {"th.csv", Utf8("\"9\",\"<po=c>เมนู</po>\"\n")}});
  Language::LoadLanguagePack(Bytes("@language,th-th\n#1,x\n"), nullptr);
  String file, data;
  Language::MakeLangPackTemplate(false, 264, file, data);
  const std::string text = data.ToUtf8();
  EXPECT_NE(text.find("\n\"#00009\",\"เมนู\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\"#00001\",\"Sword2\"\n"), std::string::npos) << text;
  EXPECT_EQ(file.ToUtf8(), "MyPack.csv");
}

// In the editor an emulated language names the pack and its file.
TEST_F(LanguageTemplateTest, AnEmulatedLanguageNamesThePack) {
  Config::TESSEL_EDITOR = true;
  PlayerPrefs::SetString(u"LANGUAGE_EMULATION", u"zh-CN");
  String file, data;
  Language::MakeLangPackTemplate(false, 264, file, data);
  EXPECT_EQ(data.ToUtf8().substr(0, Header("简体字", "zh-CN", "2.64", "tovrin").size()),
            Header("简体字", "zh-CN", "2.64", "tovrin"));
  EXPECT_EQ(file.ToUtf8(), "MyPack_sc.csv");
  PlayerPrefs::SetString(u"LANGUAGE_EMULATION", u"pt-BR");
  Language::MakeLangPackTemplate(false, 264, file, data);
  EXPECT_EQ(file.ToUtf8(), "MyPack_pt.csv");
  PlayerPrefs::DeleteKey(u"LANGUAGE_EMULATION");
}

TEST(NameElementTest, TheFooterIsTheTrailingRunOfNumbersAndSigns) {
  const std::tuple<std::u16string, std::u16string, std::u16string> cases[] = {
      {u"Sword10", u"Sword", u"10"}, {u"Lv+-3", u"Lv", u"+-3"}, {u"剣Ⅲ", u"剣", u"Ⅲ"},
      {u"123", u"", u"123"},         {u"2nd", u"2nd", u""},     {u"", u"", u""},
      {u"A Ⅹ1", u"A ", u"Ⅹ1"},
  };
  for (const auto& [src, text, footer] : cases) {
    const Ref<Language::NameElement> e = New<Language::NameElement>(u"7", String::FromUtf16(src));
    EXPECT_EQ(e->Text, String::FromUtf16(text));
    EXPECT_EQ(e->Footer, String::FromUtf16(footer));
    EXPECT_EQ(e->ToString(), String::FromUtf16(src));
  }
  EXPECT_FALSE(Language::NameElement::IsLocalize(u'Ⅰ'));
  EXPECT_TRUE(Language::NameElement::IsLocalize(u'Ⅺ'));
}

}  // namespace
}  // namespace lang_test
