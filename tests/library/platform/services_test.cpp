/*
 * Runs the plug-in's services against a temporary data folder and the simulated phone:
 * preferences, pictures, folder copies, permissions, notifications, locale and time zones. Many
 * tests switch the platform halfway to compare the phone's answer with the default given
 * elsewhere. Failed writes are brought about by a limit on file size, after which the old content
 * must still be there. The queue tests construct a second NotifyManager to stand for a restart,
 * since a manager reads its stored texts when it is made.
 */
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/store/data_folder.h"
#include "library/core/java/lang/j_system.h"
#include "library/lang/language.h"
#include "library/platform/async_thread.h"
#include "library/platform/java_plugin.h"
#include "library/platform/notify_manager.h"
#include "tests/library/platform/platform_fixture.h"

namespace platform_test {
namespace {

using java::native::JavaPlugin;
using selka::tessel::native::NotifyManager;
using selka::tessel::native::util::AsyncThread;

using ServicesTest = PlatformTest;

Array<int8_t> Bytes(std::initializer_list<int8_t> bytes) { return Array<int8_t>::Of(bytes); }

TEST_F(ServicesTest, PreferencesKeepEmptyValuesAndTellMissingOnes) {
  SelkaPlugin::PutPreference(u"0005", Bytes({1, 2, 3}));
  // An empty value is stored as a value: it reads back as an array of length 0, whereas a missing
  // key reads back as null.
  SelkaPlugin::PutPreference(u"0006", Bytes({}));
  EXPECT_EQ(SelkaPlugin::GetPreference(u"0005").Length(), 3);
  const Array<int8_t> empty = SelkaPlugin::GetPreference(u"0006");
  ASSERT_FALSE(empty.IsNull());
  EXPECT_EQ(empty.Length(), 0);
  EXPECT_TRUE(SelkaPlugin::GetPreference(u"0007").IsNull());
  SelkaPlugin::RemovePreference(u"0005");
  EXPECT_TRUE(SelkaPlugin::GetPreference(u"0005").IsNull());
}

TEST_F(ServicesTest, PreferenceKeysAreThoseOfTheRunningAssembly) {
  SelkaPlugin::PutPreference(u"0000", Bytes({1}));
  SelkaPlugin::PutPreference(u"0005", Bytes({1}));
  // The root folder is put in front of the stored key, so this "0000" becomes "sub/0000" and does
  // not overwrite the one above.
  Config::ROOT_FOLDER = u"sub/";
  SelkaPlugin::PutPreference(u"0000", Bytes({2}));
  EXPECT_EQ(host::DataFolder::Current().PluginPreferences().Get("sub/0000")->size(), 1u);
  // Lists the keys under the current root with the prefix taken off, hence a plain "0000".
  Array<String> keys = SelkaPlugin::GetPreferenceKeys();
  ASSERT_EQ(keys.Length(), 1);
  EXPECT_EQ(keys[0], String(u"0000"));
  Config::ROOT_FOLDER = u"";
  keys = SelkaPlugin::GetPreferenceKeys();
  // With an empty root "sub/0000" is left out: two keys of the three stored.
  ASSERT_EQ(keys.Length(), 2);
  EXPECT_EQ(keys[0], String(u"0000"));
  EXPECT_EQ(keys[1], String(u"0005"));

  UseOther();
  // Where the plug-in does not serve the platform, the key list is empty rather than null, while a
  // single value is null.
  EXPECT_EQ(SelkaPlugin::GetPreferenceKeys().Length(), 0);
  EXPECT_TRUE(SelkaPlugin::GetPreference(u"0000").IsNull());
}

TEST_F(ServicesTest, SavingAPictureNamesItByTheDate) {
  String saved;
  ASSERT_TRUE(SelkaPlugin::SaveToSd(u"png", Bytes({1, 2}), saved));
  // Eight characters of date, a dash, six of time and ".png": 8 + 1 + 6 + 4 = 19. The dash is thus
  // at index 8 and the rest of the name starts at 15.
  ASSERT_EQ(saved.Length(), 19);
  EXPECT_EQ(saved.View().substr(8, 1), u"-");
  EXPECT_EQ(saved.View().substr(15), u".png");
  // A name holding "{date}" gets the same 15 characters in that place and keeps its own ending.
  ASSERT_TRUE(SelkaPlugin::SaveToSd(u"{date}_gm123.png", Bytes({1}), saved));
  EXPECT_EQ(saved.View().substr(15), u"_gm123.png");
  UseOther();
  EXPECT_FALSE(SelkaPlugin::SaveToSd(u"png", Bytes({1}), saved));
  // A failed save also clears the name left by the save before it.
  EXPECT_TRUE(saved.IsNull());
  EXPECT_TRUE(SelkaPlugin::ReadFile(String::FromUtf8((root_ / "missing").string())).IsNull());
}

// The editor's picture folder: "sd", then the language's code unless the game speaks Japanese.
std::filesystem::path EditorSdFolder(const std::filesystem::path& root) {
  using selka::tessel::util::Language;
  std::filesystem::path folder = root / "marrowtide" / "sd";
  if (!Language::Japanese()) folder /= Language::GetLanguageCode().ToUtf8();
  return folder;
}

// A file that cannot be opened gives an empty string, so a missing file and an empty one look
// alike here.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// While it lives, no file may grow past `bytes`: a write beyond fails as on a full disk.
class FileSizeLimit {
 public:
  // The limit holds for the whole process, so an object of this class should live just as long as
  // the call under test.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit small = before_;
    // The hard limit stays as it was; an ordinary process could not raise it again afterwards.
    small.rlim_cur = bytes;
    // Past the limit the system sends SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write return an error instead, so it must be set before the limit is.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // The destructor of a copy would lift the limit while the first object still lives.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Undoes the constructor in reverse, so the signal is still ignored for as long as the small
  // limit holds.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit before_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(ServicesTest, TheEditorSavesPicturesInsideItsFolderAndStillAnswersFalse) {
  namespace fs = std::filesystem;
  UseEditor();
  const fs::path folder = EditorSdFolder(root_);
  // A value set beforehand shows that the call itself clears the name.
  String saved = u"stale";
  // In the editor the picture is written although the answer is false and no name comes back, so
  // the file itself has to be checked.
  EXPECT_FALSE(SelkaPlugin::SaveToSd(u"shot.png", Bytes({'a', 'b', 'c'}), saved));
  EXPECT_TRUE(saved.IsNull());
  EXPECT_EQ(Contents(folder / "shot.png"), "abc");
  EXPECT_FALSE(SelkaPlugin::SaveToSd(u"shot.png", Bytes({'z'})));
  // One byte replaces three with nothing of "abc" left behind it.
  EXPECT_EQ(Contents(folder / "shot.png"), "z");

  // A name that is not one file name of the folder would place the picture elsewhere.
  const std::string outside = (root_ / "outside.png").string();
  // A step up, a step up hidden behind a subfolder, the parent itself and an absolute path, which
  // would replace the folder if joined as a path.
  for (const char* name : {"../up.png", "deep/../../up.png", "..", outside.c_str()}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(SelkaPlugin::SaveToSd(String::FromUtf8(name), Bytes({1})), IOException);
    EXPECT_THROW(SelkaPlugin::SaveToTmpCaptureDirectory(String::FromUtf8(name), Bytes({1}), saved),
                 IOException);
  }
  // The parent depends on the language: "sd" when the folder ends in a language code, the data
  // folder itself when the game speaks Japanese.
  EXPECT_FALSE(fs::exists(folder.parent_path() / "up.png"));
  EXPECT_FALSE(fs::exists(root_ / "marrowtide" / "up.png"));
  EXPECT_FALSE(fs::exists(root_ / "marrowtide" / "tmp" / "up.png"));
  EXPECT_FALSE(fs::exists(root_ / "outside.png"));
}

// The file size limit cuts a write short, as a full disk would.
TEST_F(ServicesTest, APictureWriteCutShortLeavesTheOldPicture) {
  UseEditor();
  const std::filesystem::path file = EditorSdFolder(root_) / "shot.png";
  SelkaPlugin::SaveToSd(u"shot.png", Bytes({'o', 'l', 'd'}));
  ASSERT_EQ(Contents(file), "old");

  // 4096 bytes against a limit of 100: the write can begin but cannot finish.
  Array<int8_t> large(4096);
  for (int32_t i = 0; i < large.Length(); ++i) large[i] = 'n';
  bool failed = false;
  try {
    // Declared inside the try block, so the limit is lifted before the handler runs and before the
    // checks below touch any files.
    const FileSizeLimit limit(100);
    SelkaPlugin::SaveToSd(u"shot.png", large);
  } catch (const IOException&) {
    failed = true;
  }
  EXPECT_TRUE(failed);
  EXPECT_EQ(Contents(file), "old");
  // Nothing half-written is left beside it.
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    ++files;
  // The old picture alone; a temporary file left by the failed write would make it two.
  EXPECT_EQ(files, 1u);
}

TEST_F(ServicesTest, CopyDirectoryMakesAnExactCopy) {
  namespace fs = std::filesystem;
  fs::create_directories(root_ / "src" / "deep");
  // The unnamed stream closes at the end of the statement, so the content is on disk before the
  // copy starts.
  std::ofstream(root_ / "src" / "a") << "a";
  std::ofstream(root_ / "src" / "deep" / "b") << "b";
  fs::create_directories(root_ / "dst");
  std::ofstream(root_ / "dst" / "old") << "old";
  SelkaPlugin::CopyDirectory(String::FromUtf8((root_ / "src").string()),
                             String::FromUtf8((root_ / "dst").string()));
  EXPECT_TRUE(fs::exists(root_ / "dst" / "a"));
  EXPECT_TRUE(fs::exists(root_ / "dst" / "deep" / "b"));
  // The destination is replaced, not merged: a file that the source lacks disappears.
  EXPECT_FALSE(fs::exists(root_ / "dst" / "old"));
  SelkaPlugin::CopyDirectory(String::FromUtf8((root_ / "none").string()),
                             String::FromUtf8((root_ / "dst").string()));
  // A source that does not exist leaves the destination untouched instead of emptying it.
  EXPECT_TRUE(fs::exists(root_ / "dst" / "a"));
}

// The plug-in's store failing to write is the failure of the plug-in's call, which the caller
// can handle like any other; the value kept before stays.
TEST_F(ServicesTest, APreferenceThatCannotBeWrittenFailsAsThePluginsCall) {
  SelkaPlugin::PutPreference(u"0005", Bytes({1, 2}));
  Array<int8_t> large(4096);
  bool failed = false;
  try {
    const FileSizeLimit limit(100);
    SelkaPlugin::PutPreference(u"0005", large);
  } catch (const Exception&) {
    failed = true;
  }
  EXPECT_TRUE(failed);
  // Still the two bytes written first: the failed value is not visible to later reads either.
  EXPECT_EQ(SelkaPlugin::GetPreference(u"0005").Length(), 2);
}

// Off the phone the local file system answers; a folder is not a file to read.
TEST_F(ServicesTest, OffThePhoneOnlyFilesAreRead) {
  UseOther();
  std::filesystem::create_directories(root_ / "folder");
  // The length is given because the content has a zero byte in the middle; without it the string
  // would end after "a".
  std::ofstream(root_ / "file", std::ios::binary) << std::string("a\0b", 3);
  const String file = String::FromUtf8((root_ / "file").string());
  const String folder = String::FromUtf8((root_ / "folder").string());
  EXPECT_TRUE(SelkaPlugin::FileExists(file));
  const Array<int8_t> bytes = SelkaPlugin::ReadFile(file);
  ASSERT_EQ(bytes.Length(), 3);
  // The byte after the zero shows that the content is not read as zero-terminated text.
  EXPECT_EQ(bytes[2], 'b');
  EXPECT_FALSE(SelkaPlugin::FileExists(folder));
  // Null, as for a missing file, and not an empty array.
  EXPECT_TRUE(SelkaPlugin::ReadFile(folder).IsNull());
}

// The file size limit cuts the copy short, as a full disk would.
TEST_F(ServicesTest, ACopyCutShortLeavesTheOldDestination) {
  namespace fs = std::filesystem;
  fs::create_directories(root_ / "src");
  std::ofstream(root_ / "src" / "big") << std::string(4096, 'n');
  fs::create_directories(root_ / "dst");
  std::ofstream(root_ / "dst" / "save") << "good";
  bool failed = false;
  try {
    const FileSizeLimit limit(100);
    SelkaPlugin::CopyDirectory(String::FromUtf8((root_ / "src").string()),
                               String::FromUtf8((root_ / "dst").string()));
  } catch (const std::exception&) {
    failed = true;
  }
  EXPECT_TRUE(failed);
  // The exact copy would have removed "save"; it must not be lost when the new content cannot be
  // completed.
  EXPECT_EQ(Contents(root_ / "dst" / "save"), "good");
  EXPECT_FALSE(fs::exists(root_ / "dst" / "big"));
  // Nothing half-copied is left beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename());
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // The listing is of the parent, so that a partial copy placed next to "dst" would show up as a
  // fourth name.
  EXPECT_EQ(names, (std::vector<std::string>{"dst", "marrowtide", "src"}));
}

// The name is joined to the data folder as text and never leaves it.
TEST_F(ServicesTest, SaveFoldersAreLookedForInsideTheDataFolder) {
  namespace fs = std::filesystem;
  fs::create_directories(root_ / "marrowtide" / "slot1");
  // This folder really exists, so the false answers below come from its place outside the data
  // folder and not from its absence.
  fs::create_directories(root_ / "beside");
  EXPECT_TRUE(SelkaPlugin::ExistsSaveDirectory(u"slot1"));
  // The leading slash does not make the name absolute: as joined text it still leads to slot1 in
  // the data folder.
  EXPECT_TRUE(SelkaPlugin::ExistsSaveDirectory(u"/slot1"));
  EXPECT_FALSE(SelkaPlugin::ExistsSaveDirectory(u"slot2"));
  EXPECT_FALSE(SelkaPlugin::ExistsSaveDirectory(u"../beside"));
  EXPECT_FALSE(SelkaPlugin::ExistsSaveDirectory(u"slot1/../../beside"));
  EXPECT_FALSE(SelkaPlugin::ExistsSaveDirectory(String::FromUtf8((root_ / "beside").string())));
}

TEST_F(ServicesTest, PermissionsWithoutANameNeedNothing) {
  // The phone comes first because UseOther is not undone within the loop.
  for (const bool phone : {true, false}) {
    if (!phone) UseOther();
    EXPECT_TRUE(SelkaPlugin::HasPermission(u""));
    EXPECT_FALSE(SelkaPlugin::CheckPermissionConfirmAfter(u""));
    // Nothing is returned to check; the call just has to come back without throwing.
    SelkaPlugin::RequestPermission2(u"");
  }
}

TEST_F(ServicesTest, NotificationsReachThePhoneWithTheirTime) {
  // Taken before the call, this is a lower bound: the delay of 60'000 ms is turned into a point in
  // time no earlier than this plus the delay.
  const int64_t before = java::lang::JSystem::CurrentTimeMillis();
  SelkaPlugin::SendNotification(60'000, u"The fleet is back", u"@id 1");
  const auto pending = host::phone::PendingNotifications();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_GE(pending[0].time, before + 60'000);
  EXPECT_EQ(pending[0].option, "@id 1");
  // The first flag concerns notifications already shown and the second the scheduled ones, so the
  // pending one outlasts this call and goes with the next.
  SelkaPlugin::CancelNotifications(true, false);
  EXPECT_EQ(host::phone::PendingNotifications().size(), 1u);
  SelkaPlugin::CancelNotifications(false, true);
  EXPECT_TRUE(host::phone::PendingNotifications().empty());

  UseOther();
  // Off the phone GetNotificationData gives null, but the direct variant gives an empty array.
  EXPECT_TRUE(SelkaPlugin::GetNotificationData().IsNull());
  EXPECT_EQ(SelkaPlugin::GetNotificationDataDirect().Length(), 0);
  EXPECT_EQ(SelkaPlugin::GetNotificationFilter(), 0);
}

TEST_F(ServicesTest, DeviceQueries) {
  EXPECT_EQ(SelkaPlugin::GetSDK(), 26);
  EXPECT_EQ(SelkaPlugin::GetStatusBarHeight(), 0);
  EXPECT_FALSE(SelkaPlugin::SupportsDepth24());
  EXPECT_TRUE(SelkaPlugin::IsOwner());
  EXPECT_FALSE(SelkaPlugin::IsDeviceSoundStopOnResume());
  EXPECT_GT(SelkaPlugin::GetTesselVarsion(), 540);
  // Agrees with the SDK number above: Android 8.0 is API level 26.
  EXPECT_EQ(SelkaPlugin::GetReleaseNumber(), String(u"8.0.0"));
  EXPECT_EQ(SelkaPlugin::GetPackageName(), String(u"com.marrowtide.qv"));
  EXPECT_TRUE(SelkaPlugin::GetSafeArea(false).IsNull());
}

// The queue.

TEST_F(ServicesTest, NotificationQueueSurvivesARestartOneTextALine) {
  Ref<NotifyManager> manager = New<NotifyManager>();
  EXPECT_EQ(manager->GetValuesNum(), 0);
  // The blank line between the two texts yields no entry, so three stored lines become two texts.
  host::DataFolder::Current().EnginePreferences().SetString("_notification_data",
                                                            "first\n\nsecond");
  manager = New<NotifyManager>();
  ASSERT_EQ(manager->GetValuesNum(), 2);
  EXPECT_EQ(manager->GetValue(1), String(u"second"));
  // An index past the end or below zero gives null instead of an exception.
  EXPECT_TRUE(manager->GetValue(2).IsNull());
  EXPECT_TRUE(manager->GetValue(-1).IsNull());
}

// The game's manager, with the delivery step open to the test.
class DeliveringNotify : public NotifyManager {
 public:
  using NotifyManager::AppendValues;
  // Called once for each delivery, not for each text: two texts appended together count as 1.
  void OnReceiveValue() override { ++received_; }
  int received_ = 0;
};

// A text with a line break is stored on one line: after a restart it is one text still, and a
// "medal_" line inside it never becomes a text of its own.
TEST_F(ServicesTest, ALineBreakInsideATextStaysInsideIt) {
  Ref<DeliveringNotify> manager = New<DeliveringNotify>();
  manager->AppendValues(Array<String>::Of({u"Ahoy!\nmedal_500", u"medal_7"}));
  EXPECT_EQ(manager->received_, 1);
  EXPECT_EQ(manager->GetValue(0), String(u"Ahoy!\nmedal_500"));
  // The stored form has a space for the line break, while the text in memory keeps the break until
  // the restart.
  EXPECT_EQ(host::DataFolder::Current().EnginePreferences().GetString("_notification_data"),
            "Ahoy! medal_500\nmedal_7");
  Ref<NotifyManager> restarted = New<NotifyManager>();
  ASSERT_EQ(restarted->GetValuesNum(), 2);
  EXPECT_EQ(restarted->GetValue(0), String(u"Ahoy! medal_500"));
  EXPECT_EQ(restarted->GetValue(1), String(u"medal_7"));
}

TEST_F(ServicesTest, RemovingTextsKeepsTheOthersInOrder) {
  host::DataFolder::Current().EnginePreferences().SetString("_notification_data", "a\nb\nc\nd");
  Ref<NotifyManager> manager = New<NotifyManager>();
  // Positions 0 and 2 take away "a" and "c". The repeated 2 and the 7, which is past the end,
  // remove nothing more, and the order of the list does not matter.
  manager->RemoveValues({2, 0, 2, 7});
  ASSERT_EQ(manager->GetValuesNum(), 2);
  EXPECT_EQ(manager->GetValue(0), String(u"b"));
  EXPECT_EQ(manager->GetValue(1), String(u"d"));
  EXPECT_EQ(host::DataFolder::Current().EnginePreferences().GetString("_notification_data"),
            "b\nd");
}

TEST_F(ServicesTest, LocalNotificationsCarryTheirDirectives) {
  Ref<NotifyManager> manager = New<NotifyManager>();
  manager->SendString(5, 0, u"m", u"c");
  // A level given in the text takes the place of the default "@level 0" instead of following it.
  manager->SendString(5, 0, u"m", u"@level 2 c");
  manager->SendText(5, 0, u"m", u"c");
  const auto sent = host::phone::PendingNotifications();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].option, "@id 5 @level 0 c");
  EXPECT_EQ(sent[1].option, "@id 5 @level 2 c");
  // SendText passes its id inside the text: the leading "@id" is 0 and the given 5 comes after the
  // level.
  EXPECT_EQ(sent[2].option, "@id 0 @level 0 @id 5 @multiline on c");
}

TEST_F(ServicesTest, FilterLevelIsReadAtStartAndPassedOn) {
  // Has to be set before the manager is made, because the level is read in its construction.
  SelkaPlugin::SetNotificationFilter(1);
  Ref<NotifyManager> manager = New<NotifyManager>();
  EXPECT_EQ(manager->GetFilterLevel(), NotifyManager::FilterLevel::Important);
  manager->SetFilterLevel(NotifyManager::FilterLevel::Middle);
  // The new level reaches the plug-in at once: Middle is kept as 2, as Important was read from 1.
  EXPECT_EQ(SelkaPlugin::GetNotificationFilter(), 2);
  EXPECT_EQ(NotifyManager::GetInstance(), manager);
}

// Locale, zones, memory and tasks.

TEST_F(ServicesTest, OffThePhoneTheBuiltInDefaultsAnswer) {
  UseOther();
  const Array<String> locale = JavaPlugin::GetDefaultLocale();
  EXPECT_EQ(locale[0], String(u"ja"));
  EXPECT_EQ(locale[1], String(u"JP"));
  EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), String(u"Asia/Tokyo"));
  // Offsets in milliseconds without daylight saving: Tokyo 9 h, Caracas -4.5 h, Chatham 12 h 45
  // min, Riyadh87 3 h 7 min. The signs of the "Etc" zones are reversed, so GMT+5 is -5 h. Names
  // are matched by exact case, and an unknown one counts as 0.
  const std::pair<const char16_t*, int32_t> offsets[] = {
      {u"Asia/Tokyo", 32'400'000},    {u"America/Caracas", -16'200'000},
      {u"Asia/Riyadh87", 11'220'000}, {u"asia/tokyo", 0},
      {u"Etc/GMT+5", -18'000'000},    {u"America/New_York", -18'000'000},
      {u"Europe/London", 0},          {u"Pacific/Chatham", 45'900'000},
      {u"Nowhere/Atlantis", 0},
  };
  for (const auto& [zone, offset] : offsets) {
    EXPECT_EQ(JavaPlugin::GetUtcOffset(String::FromUtf16(zone)), offset)
        << String::FromUtf16(zone).ToUtf8();
  }
  EXPECT_EQ(JavaPlugin::FreeMemory(), 0);
  EXPECT_EQ(JavaPlugin::TotalMemory(), 0);
}

TEST_F(ServicesTest, OnThePhoneTheDeviceAnswers) {
  const Array<String> locale = JavaPlugin::GetDefaultLocale();
  EXPECT_FALSE(locale[0].IsNull());
  EXPECT_GT(JavaPlugin::TotalMemory(), 0);
  EXPECT_EQ(JavaPlugin::GetUtcOffset(u"Asia/Tokyo"), 32'400'000);
}

// A configuration read after the first call (a game started after another program's settings)
// moves the bridge to the platform it names.
TEST_F(ServicesTest, ThePlatformOfALaterConfigurationIsTheOneAsked) {
  UseOther();
  EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), String(u"Asia/Tokyo"));
  // The total memory tells which side answered: 0 off the phone, above 0 on it.
  EXPECT_EQ(JavaPlugin::TotalMemory(), 0);
  UsePhone();
  EXPECT_GT(JavaPlugin::TotalMemory(), 0);
  EXPECT_FALSE(JavaPlugin::GetDefaultLocale()[0].IsNull());
}

TEST_F(ServicesTest, AsyncTaskOffThePhoneAnswersNoneAtOnce) {
  UseOther();
  // The null comes straight from the call, with no task object left for the caller to wait on.
  EXPECT_TRUE(AsyncThread::CallStatic(SelkaPlugin::Utility, "launchBonusFlowAsync", {}).IsNull());
}

}  // namespace
}  // namespace platform_test
