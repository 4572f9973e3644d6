// The input recorder: a recorded run written with the record files, played back in a later run
// with the player's own files set aside and given back, the old format, and replays that must be
// refused before they touch a file.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "host/input/feed.h"
#include "host/store/data_folder.h"
#include "library/app/form/form_base.h"
#include "library/core/java/io/output_stream.h"
#include "library/input/action_replay.h"
#include "library/io/byte_cast.h"
#include "library/io/stream_util.h"
#include "library/util/config.h"

namespace selka::tessel::ui {
namespace {

namespace fs = std::filesystem;
using common::cfg::Config;
using util::StreamUtil;
using Files = std::map<std::string, std::string>;

// The three forms carry nothing but their type; the tests hand them to Start as the screens of a
// run.
class BootForm : public form::FormBase {
 public:
  BootForm() : FormBase(0) {}
};
class TitleForm : public form::FormBase {
 public:
  TitleForm() : FormBase(0) {}
};
class GameForm : public form::FormBase {
 public:
  GameForm() : FormBase(0) {}
};

// Builds a left-button event at a position. The event is zeroed first, so the fields not set here
// have a known value.
SDL_Event MouseButton(int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// A temporary working folder, which holds the replay folder, and a data folder of its own.
class ActionReplayTest : public ::testing::Test {
 protected:
  // Gives each test its own folders and a clean recorder. The working folder has to move as well,
  // because the replay folder is found relative to it. The old one is remembered first, so that
  // TearDown can go back.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mt-replay-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so it needs the writable buffer of pattern.
    root_ = ::mkdtemp(pattern.data());
    cwd_ = fs::current_path();
    fs::current_path(root_);
    folder_ = std::make_shared<host::DataFolder>(root_ / "data");
    host::DataFolder::SetCurrent(folder_);
    NewRun();
    host::input::detail::ReleaseAll();
    host::input::detail::NewFrame();
  }
  // Undoes what outlives the fixture. NewRun does not touch Mode or Config::DEBUG, and recording
  // turns DEBUG off, so both are set back here. The process leaves the temporary folder before
  // that folder is deleted.
  void TearDown() override {
    NewRun();
    ActionReplay::Mode = ActionReplay::Modes::None;
    Config::DEBUG = true;
    host::input::detail::ReleaseAll();
    host::DataFolder::SetCurrent(nullptr);
    folder_.reset();
    fs::current_path(cwd_);
    Collect();
    fs::remove_all(root_);
  }

  // What a new process starts with.
  static void NewRun() {
    // The recorder keeps its state in static members, so a second run within one process has to
    // clear them by hand. Preferences and files on disk are left alone, as they would survive
    // between two real runs.
    ActionReplay::mode_ = ActionReplay::reserveMode_ = ActionReplay::Modes::None;
    ActionReplay::records_.clear();
    ActionReplay::replay_.clear();
    ActionReplay::captureEnable_ = ActionReplay::oldVersion_ = ActionReplay::start_ = false;
    ActionReplay::oldReplay_.reset();
    ActionReplay::backup_.clear();
    ActionReplay::backupExist_ = false;
  }
  // Sets one engine preference. The tests do this before Create and Init, so that the run starts
  // with the switch in place.
  void Switch(const char* key, const char* value) {
    folder_->EnginePreferences().SetString(key, value);
  }
  // Create, Init and the first screen after the boot screen, as the application runs them.
  void StartRun() {
    ActionReplay::Create();
    ActionReplay::Init();
    ActionReplay::Start(New<BootForm>());
    ActionReplay::Start(New<GameForm>());
  }

  fs::path RecordFolder() const { return folder_->Files() / "rs"; }
  // Writes the given files over those of the same name and leaves others in the folder, so a test
  // that needs an exact set must empty the folder first.
  void PutRecords(const Files& files) {
    fs::create_directories(RecordFolder());
    for (const auto& [name, text] : files) std::ofstream(RecordFolder() / name) << text;
  }
  // Reads the whole record folder, by name, for comparison in one step. A missing folder counts as
  // no files, and the map's order makes the result independent of the order in which the directory
  // is listed.
  Files Records() const {
    Files files;
    if (!fs::exists(RecordFolder())) return files;
    for (const auto& entry : fs::directory_iterator(RecordFolder())) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
  }
  // Stores a replay under the working folder and selects it for playback, so the next run started
  // by the test finds it.
  void PutReplay(const std::string& name, const Array<uint8_t>& bytes) {
    fs::create_directories(ActionReplay::REPLAY_FOLDER);
    std::ofstream out(fs::path(ActionReplay::REPLAY_FOLDER) / (name + ".bin"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.Data()), bytes.Length());
    Switch("DEVCMD_REPLAY_PLAY", name.c_str());
  }

  fs::path root_, cwd_;
  // Shared with DataFolder as the current folder, so TearDown clears that first and then drops
  // this reference.
  std::shared_ptr<host::DataFolder> folder_;
};

// A new-format replay file, written by hand, with the given record files.
Array<uint8_t> ReplayBytes(int32_t records,
                           const std::vector<std::pair<String, std::string>>& files,
                           bool truncate = false) {
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  // The version leads the file, then the record count. Each record is six floats, here set to its
  // index, and seven flags, followed by the count of files and the files themselves.
  StreamUtil::WriteInt(out, ActionReplay::VERSION);
  StreamUtil::WriteInt(out, records);
  for (int32_t i = 0; i < records; ++i) {
    for (int f = 0; f < 6; ++f) StreamUtil::WriteFloat(out, static_cast<float>(i));
    for (int b = 0; b < 7; ++b) StreamUtil::WriteBoolean(out, false);
  }
  StreamUtil::WriteInt(out, static_cast<int32_t>(files.size()));
  for (const auto& [name, text] : files) {
    StreamUtil::WriteString(out, name);
    Array<int8_t> bytes(static_cast<int32_t>(text.size()));
    std::copy(text.begin(), text.end(), bytes.Data());
    StreamUtil::Write(out, bytes, true);
  }
  Array<uint8_t> all = io::ToUnsigned(out->ToByteArray());
  if (!truncate) return all;
  // Cutting two bytes leaves the last file entry short of what was written: a content of
  // "recorded" would end as "record".
  Array<uint8_t> cut(all.Length() - 2);
  std::copy(all.Data(), all.Data() + cut.Length(), cut.Data());
  return cut;
}

TEST_F(ActionReplayTest, ARecordedRunPlaysBackWithItsFilesAndGivesThePlayersFilesBack) {
  // The recording run: its record files are part of the replay.
  PutRecords({{"0000", "recorded system save"}, {"0001", "recorded slot"}});
  Switch("DEVCMD_REPLAY_RECORD", "on");
  StartRun();
  EXPECT_EQ(ActionReplay::Mode, ActionReplay::Modes::Record);
  EXPECT_EQ(ActionReplay::mode_, ActionReplay::Modes::Record);
  EXPECT_FALSE(Config::DEBUG) << "the debug overlays stay off while the recorder runs";

  // Press at one point, move while held, then release, which covers a button going down, staying
  // down and coming up.
  const std::vector<std::array<int, 3>> steps = {{10, 20, 1}, {30, 40, 1}, {30, 40, 0}};
  for (const auto& [x, y, down] : steps) {
    // The order matters: the event is fed, the new frame takes it in, and Push then records that
    // frame. The capture flag is true for the third step alone.
    host::input::detail::Feed(MouseButton(x, y, down != 0));
    host::input::detail::NewFrame();
    ActionReplay::Push(x == 30 && down == 0);
  }
  ASSERT_EQ(ActionReplay::records_.size(), steps.size());
  // A copy, because NewRun clears records_ before the playback is compared with it.
  const std::vector<ActionReplay::Record> recorded = ActionReplay::records_;
  EXPECT_TRUE(recorded[0].button_[0] && recorded[0].buttonDown_[0]);
  EXPECT_TRUE(recorded[2].buttonUp_[0] && !recorded[2].button_[0]);
  EXPECT_TRUE(recorded[2].capture_);
  const Array<uint8_t> replay = ActionReplay::Save();
  // Integers are stored with the highest byte first, so 3 is 0, 0, 0, 3.
  EXPECT_EQ((std::vector<uint8_t>(replay.Data(), replay.Data() + 8)),
            (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 3}))
      << "version 1 and the record count lead the file";

  // A later run of the player, who has saves of his own, plays the recording.
  NewRun();
  // The recorded files are removed so that they can come back only out of the replay.
  fs::remove_all(RecordFolder());
  PutRecords({{"0000", "player's system save"}, {"0003", "player's auto save"}});
  Switch("DEVCMD_REPLAY_RECORD", "off");
  PutReplay("default", replay);
  StartRun();
  EXPECT_EQ(ActionReplay::Mode, ActionReplay::Modes::Play);
  // The folder holds exactly the recorded set: "0000" is replaced, and the player's "0003" is out
  // of sight until Restore.
  EXPECT_EQ(Records(), (Files{{"0000", "recorded system save"}, {"0001", "recorded slot"}}));
  for (const ActionReplay::Record& expected : recorded) {
    const std::optional<ActionReplay::Record> r = ActionReplay::Pop();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->position_, expected.position_);
    EXPECT_EQ(r->button_, expected.button_);
    EXPECT_EQ(r->buttonDown_, expected.buttonDown_);
    EXPECT_EQ(r->buttonUp_, expected.buttonUp_);
    EXPECT_EQ(r->capture_, expected.capture_);
  }
  EXPECT_FALSE(ActionReplay::Pop()) << "the replay is over";

  ActionReplay::Restore();
  // Restore also takes away "0001", which came with the replay and was never the player's.
  EXPECT_EQ(Records(), (Files{{"0000", "player's system save"}, {"0003", "player's auto save"}}));
  ActionReplay::Restore();
  EXPECT_EQ(Records().size(), 2u) << "a second restore has nothing to put back";
}

TEST_F(ActionReplayTest, AMissingReplayFileLeavesTheRecorderIdleAndTheFilesAlone) {
  PutRecords({{"0000", "player"}});
  Switch("DEVCMD_REPLAY_PLAY", "absent");
  // The switch names a file that does not exist, so the run starts as if no replay had been asked
  // for.
  EXPECT_FALSE(ActionReplay::CheckReplayFile());
  StartRun();
  EXPECT_EQ(ActionReplay::Mode, ActionReplay::Modes::None);
  EXPECT_EQ(ActionReplay::mode_, ActionReplay::Modes::None);
  EXPECT_EQ(Records(), (Files{{"0000", "player"}}));
}

TEST_F(ActionReplayTest, AReplayThatCannotBeTrustedIsRefusedBeforeAnyFileIsTouched) {
  // The first case puts a valid name before the bad one: a loader that wrote files as it read them
  // would already have replaced "0000" when it reached the second name.
  const struct {
    const char* what;
    Array<uint8_t> bytes;
  } cases[] = {
      {"a name that climbs out", ReplayBytes(2, {{u"0000", "x"}, {u"../escape", "y"}})},
      {"a name with a folder", ReplayBytes(1, {{u"sub/0000", "x"}})},
      {"a Windows path", ReplayBytes(1, {{u"..\\0000", "x"}})},
      {"an empty name", ReplayBytes(1, {{u"", "x"}})},
      {"a cut-off file", ReplayBytes(1, {{u"0000", "recorded"}}, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewRun();
    PutRecords({{"0000", "player"}});
    EXPECT_THROW(ActionReplay::Load(c.bytes), IOException);
    EXPECT_EQ(Records(), (Files{{"0000", "player"}}));
    // From the record folder, "../escape" would land here, one level up.
    EXPECT_FALSE(fs::exists(folder_->Files() / "escape"));
    EXPECT_FALSE(ActionReplay::backupExist_);
  }
}

TEST_F(ActionReplayTest, AnOldReplayWaitsForTheFirstScreenAfterTheTitleAndIsRewritten) {
  // The old format: a count of 11 or more, then five floats and three flags a record.
  Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
  // The new format has its version, 1, where the old one has its count, so the first integer tells
  // the two apart, and 12 is read as old.
  const int32_t count = 12;
  StreamUtil::WriteInt(out, count);
  for (int32_t i = 0; i < count; ++i) {
    for (int f = 0; f < 5; ++f) StreamUtil::WriteFloat(out, static_cast<float>(i));
    // Just the first of the three flags is set, which shows up below as button_[0].
    for (int b = 0; b < 3; ++b) StreamUtil::WriteBoolean(out, b == 0);
  }
  PutRecords({{"0000", "player"}});
  PutReplay("old", io::ToUnsigned(out->ToByteArray()));
  Switch("DEVCMD_REPLAY_RECORD", "on");

  // Create and Init are called directly instead of through StartRun, so that the state can be
  // checked between the two screens.
  ActionReplay::Create();
  ActionReplay::Init();
  EXPECT_TRUE(ActionReplay::oldVersion_);
  EXPECT_EQ(Records(), (Files{{"0000", "player"}})) << "an old replay brings no files";
  ActionReplay::Start(New<TitleForm>());
  EXPECT_EQ(ActionReplay::mode_, ActionReplay::Modes::Record);
  EXPECT_FALSE(ActionReplay::Pop()) << "held back on the title screen";
  ActionReplay::Start(New<GameForm>());
  ASSERT_EQ(ActionReplay::replay_.size(), static_cast<size_t>(count));

  // Each step records the record it plays, which rewrites the replay in the new format.
  ActionReplay::Push(false);
  const std::optional<ActionReplay::Record> played = ActionReplay::Pop();
  ASSERT_TRUE(played);
  ASSERT_EQ(ActionReplay::records_.size(), 1u);
  EXPECT_EQ(ActionReplay::records_[0].position_, played->position_);
  EXPECT_TRUE(played->button_[0]);
  EXPECT_FALSE(played->buttonDown_[1]);

  NewRun();
  // The optional holds its own copy, so the record is still there after NewRun has emptied the
  // recorder. Saving and loading it again shows that the new format keeps the position.
  ActionReplay::records_.push_back(*played);
  const Array<uint8_t> rewritten = ActionReplay::Save();
  ActionReplay::Load(rewritten);
  EXPECT_FALSE(ActionReplay::oldVersion_);
  ASSERT_EQ(ActionReplay::replay_.size(), 1u);
  EXPECT_EQ(ActionReplay::replay_[0].position_, played->position_);
  ActionReplay::Restore();
}

TEST_F(ActionReplayTest, RecordingOverANewReplayOnlyRecords) {
  PutRecords({{"0000", "player"}});
  PutReplay("take", ReplayBytes(3, {{u"0000", "recorded"}}));
  Switch("DEVCMD_REPLAY_RECORD", "on");
  // With a new-format replay, recording wins over playback. An old replay with the same switches
  // does both.
  StartRun();
  EXPECT_EQ(ActionReplay::mode_, ActionReplay::Modes::Record);
  EXPECT_FALSE(ActionReplay::Pop()) << "the loaded records are dropped";
  ActionReplay::Restore();
  EXPECT_EQ(Records(), (Files{{"0000", "player"}}));
}

}  // namespace
}  // namespace selka::tessel::ui
