/*
 * Checks how Log builds a line from a text and an exception, where each kind of line goes, and how
 * its draw call, mesh and persistent records behave. Log is used through static calls, so the
 * fixture installs a Recorder as the listener before each test and removes it afterwards. Standard
 * error is captured to see the console side.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/store/data_folder.h"

#include "library/core/core.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"
#include "tests/library/util/not_built.h"

namespace {

using selka::common::cfg::Config;
using selka::tessel::util::IllegalFileException;
using selka::tessel::util::Log;
using selka::tessel::util::LogListener;

// Deriving from Object lets a Ref own the recorder, and LogListener is the interface through which
// Log hands over its lines.
class Recorder : public Object, public LogListener {
 public:
  void OnRecvLog(const String& log) override { lines.push_back(log); }
  std::vector<String> lines;
};

// PRINT on, a fresh listener and a data folder of its own for the persistent log; all put back
// afterwards.
class LogTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-log-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "data"));
    recorder_ = New<Recorder>();
    Log::SetListener(recorder_);
  }
  void TearDown() override {
    Log::SetListener(nullptr);
    Config::PRINT = true;
    host::DataFolder::SetCurrent(nullptr);
    std::filesystem::remove_all(root_);
  }
  Ref<Recorder> recorder_;
  std::filesystem::path root_;
};

// The ending cut off is Exception itself, so a plain Exception has nothing left and gives an empty
// name, the same as null.
TEST_F(LogTest, KindNamesDropTheirEnding) {
  EXPECT_EQ(Log::GetThrowableName(nullptr), String(u""));
  const IllegalFileException file;
  EXPECT_EQ(Log::GetThrowableName(&file), String(u"IllegalFile"));
  const Exception plain;
  EXPECT_EQ(Log::GetThrowableName(&plain), String(u""));
  const IndexOutOfBoundsException index;
  EXPECT_EQ(Log::GetThrowableName(&index), String(u"IndexOutOfBounds"));
}

// The colon appears when both parts are present. Passing the exception alone gives an empty line,
// unlike a null text with the exception, and Info does not reach the listener.
TEST_F(LogTest, InfoBuildsTheLine) {
  const IllegalFileException e(u"crc");
  EXPECT_EQ(Log::Info(String(), nullptr), String(u""));
  EXPECT_EQ(Log::Info(u"abc", &e), String(u"IllegalFile:abc"));
  EXPECT_EQ(Log::Info(String(), &e), String(u"IllegalFile"));
  EXPECT_EQ(Log::Info(u"plain"), String(u"plain"));
  EXPECT_EQ(Log::Info(&e), String(u""));
  EXPECT_TRUE(recorder_->lines.empty());
}

TEST_F(LogTest, ErrorsReachTheListenerWhateverPrintSays) {
  Config::PRINT = false;
  const IllegalFileException e(u"crc");
  testing::internal::CaptureStderr();
  EXPECT_EQ(Log::Error(u"text"), String(u"text"));
  Log::Error(String(), &e);
  Log::Error(&e);
  Log::Error(String(), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // All four calls arrive, even the one with neither text nor exception, which is delivered as a
  // null string; a listener has to cope with that.
  ASSERT_EQ(recorder_->lines.size(), 4u);
  EXPECT_EQ(recorder_->lines[0], String(u"text"));
  EXPECT_EQ(recorder_->lines[1], String(u"IllegalFile"));
  EXPECT_EQ(recorder_->lines[2], e.ToString());
  EXPECT_TRUE(recorder_->lines[3].IsNull());
}

TEST_F(LogTest, PrintGoesToTheConsoleOnlyWhilePrintIsOn) {
  testing::internal::CaptureStderr();
  Log::Info(u"shown");
  Config::PRINT = false;
  Log::Info(u"hidden");
  Log::Print(u"hidden");
  // DebugLog does not look at PRINT, so this line appears although the two before it are
  // suppressed.
  Log::DebugLog(String(u"always"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\nalways\n");
}

TEST_F(LogTest, DrawCallsAddUpByName) {
  Log::StartLogDrawCall();
  EXPECT_TRUE(Log::IsLoggingDrawCall);
  Log::AddLogDrawCall(u"sea.png", 2);
  Log::AddLogDrawCall(u"sea.png", 3);
  // A null name is dropped and its 7 calls are counted nowhere, while ImageEntryName turns an
  // empty name into unknown.
  Log::AddLogDrawCall(String(), 7);
  Log::AddLogDrawCall(Log::ImageEntryName(u""), 1);
  const auto& calls = Log::EndLogDrawCall();
  EXPECT_FALSE(Log::IsLoggingDrawCall);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls.at(u"sea.png"), 5);
  EXPECT_EQ(calls.at(u"unknown"), 1);
  // Starting again empties the counts, so results must be read before the next start.
  Log::StartLogDrawCall();
  EXPECT_TRUE(Log::EndLogDrawCall().empty());
}

TEST_F(LogTest, MeshesAreKeptInOrder) {
  Log::StartLogMesh();
  Log::AddLogMesh(u"ship", 1, 2, 3);
  // Unlike a draw call, a mesh with a null name is kept, under the name unknown.
  Log::AddLogMesh(String(), 4, 5, 6);
  const auto& meshes = Log::EndLogMesh();
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0].Image, String(u"ship"));
  EXPECT_EQ(meshes[1].Image, String(u"unknown"));
  EXPECT_EQ(meshes[1].Z, 6);
}

// Write ends an entry with a line break if it has none, so first and second take one line each
// without a blank line between them.
TEST_F(LogTest, PersistentLogKeepsOneEntryALine) {
  SKIP_IF_NOT_BUILT({
    Log::Delete();
    EXPECT_EQ(Log::Read(), String(u""));
    Log::Write(u"first\n");
    Log::Write(u"second");
    EXPECT_EQ(Log::Read(), String(u"first\nsecond\n"));
    Log::Delete();
    EXPECT_EQ(Log::Read(), String(u""));
  });
}

}  // namespace
