// Sharing: the text given to the share chooser, the frames a picture share waits for its file,
// and a capture that took no picture.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/device/java.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/app/scene.h"
#include "library/app/sns_share_util.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace {

namespace fs = std::filesystem;
using selka::common::cfg::Config;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::ui::Scene;
using selka::tessel::util::SNSShareUtil;

// What the share chooser was opened with.
struct Shared {
  // Stays empty when the intent carries no text at all, which differs from a text that is empty.
  std::optional<std::string> text;
  std::optional<std::string> type;
  bool picture = false;
};

// Each test gets a temporary folder, newly installed phone classes and Android settings. A
// replaced startActivity notes every share in shared_, where the tests read it.
class SNSShareUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mt-share-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be a string that
    // can be changed.
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "marrowtide"));
    // The activity is fetched only after this clearing and installing, so startActivity is
    // replaced on the phone that this test uses.
    host::java::ClearClasses();
    host::phone::Install();
    Config::ROOT_FOLDER = u"";
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::TESSEL_EDITOR = false;
    SelkaPlugin::Init(0, false);
    // The activity starts the chooser and the test keeps what it was given.
    host::java::ObjectRef activity = host::java::As<host::java::ObjectRef>(
        host::java::FindClass(host::phone::ENGINE_PLAYER_CLASS)->Get("currentActivity"));
    activity->Define("startActivity", [this](host::java::Object&, const host::java::Args& a) {
      host::java::ObjectRef chooser = host::java::Arg<host::java::ObjectRef>(a, 0);
      // What is started is the chooser; the intent being shared sits inside it as an extra, and
      // type, text and picture are read from that inner one.
      host::java::ObjectRef intent =
          host::java::As<host::java::ObjectRef>(chooser->Get("extra:android.intent.extra.INTENT"));
      Shared s;
      s.type = host::java::As<std::string>(intent->Get("type"));
      // Reading an extra that was never put throws, so text and picture each have their own try: a
      // share without a text still gets its picture noted.
      try {
        s.text = host::java::As<std::string>(intent->Get("extra:android.intent.extra.TEXT"));
      } catch (const host::java::JavaException&) {
      }
      try {
        intent->Get("extra:android.intent.extra.STREAM");
        s.picture = true;
      } catch (const host::java::JavaException&) {
      }
      shared_.push_back(s);
      return host::java::Value();
    });
  }
  void TearDown() override {
    Scene::Clear();
    Config::TESSEL_EDITOR = true;
    host::DataFolder::SetCurrent(nullptr);
    // The recording function holds a pointer to this fixture, so the classes are cleared and
    // installed anew before the fixture goes.
    host::java::ClearClasses();
    host::phone::Install();
    Collect();
    fs::remove_all(root_);
  }

  fs::path root_;
  std::vector<Shared> shared_;
};

TEST_F(SNSShareUtilTest, ATextIsSharedAtOnceWithItsBreaksAndAMissingLinkAsNothing) {
  SNSShareUtil::ShareText(u"Sail with us!<br>Join the crew", nullptr);
  ASSERT_EQ(shared_.size(), 1u);
  EXPECT_EQ(shared_[0].text, "Sail with us!\nJoin the crew");
  EXPECT_EQ(shared_[0].type, "text/plain");
  EXPECT_FALSE(shared_[0].picture);
  EXPECT_EQ(Scene::Find(u"SNSShare"), nullptr) << "the routine's object is gone";

  SNSShareUtil::ShareText(nullptr, u"https://example.org/ship");
  ASSERT_EQ(shared_.size(), 2u);
  // The link follows a tab, and a null text counts as empty, so the tab comes first here. The null
  // link of the first share left out the tab too.
  EXPECT_EQ(shared_[1].text, "\thttps://example.org/ship");
}

TEST_F(SNSShareUtilTest, APictureIsSharedTheFrameAfterItsFileIsFirstSeen) {
  const fs::path picture = root_ / "shot.png";
  SNSShareUtil::Share(u"deck", u"", String::FromUtf8(picture.string()));
  ASSERT_NE(Scene::Find(u"SNSShare"), nullptr);
  // Frames 1 to 3 find no file. It is written within frame 4, seen at that frame's end, and shared
  // by the end of frame 5.
  for (int frame = 0; frame < 3; ++frame) {
    Scene::Update();
    Scene::EndOfFrame();
  }
  EXPECT_TRUE(shared_.empty()) << "no file, no time limit: it keeps waiting";
  Scene::Update();
  // The unnamed stream closes at the end of this statement, so the file is whole before EndOfFrame
  // looks for it.
  std::ofstream(picture) << "png";
  Scene::EndOfFrame();  // first seen
  EXPECT_TRUE(shared_.empty());
  Scene::Update();
  Scene::EndOfFrame();
  ASSERT_EQ(shared_.size(), 1u);
  EXPECT_EQ(shared_[0].type, "image/png");
  EXPECT_TRUE(shared_[0].picture);
  EXPECT_EQ(Scene::Find(u"SNSShare"), nullptr);
  Scene::Update();
  Scene::EndOfFrame();
  EXPECT_EQ(shared_.size(), 1u);
}

TEST_F(SNSShareUtilTest, ACaptureCallsItsMethodAndSharesOnlyAPictureItTook) {
  int called = 0;
  // With an empty array the method still runs, but there is no picture to wait for, so no object
  // stays in the scene.
  SNSShareUtil::ShareCaptured(
      u"t", u"", [&called] { ++called; }, Array<String>(0));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Scene::Find(u"SNSShare"), nullptr);

  // A picture is looked for under the maker's folder of the shared storage.
  const fs::path folder = root_ / "marrowtide" / "tovrin";
  fs::create_directories(folder);
  std::ofstream(folder / "20260101.png") << "png";
  SNSShareUtil::ShareCaptured(
      u"t", u"", [&called] { ++called; }, Array<String>::Of({String(u"20260101.png")}));
  EXPECT_EQ(called, 2);
  // The file is there already: one end of frame sees it and the next shares it, with no Update
  // between.
  Scene::EndOfFrame();
  Scene::EndOfFrame();
  ASSERT_EQ(shared_.size(), 1u);
  EXPECT_TRUE(shared_[0].picture);
}

TEST(SceneTest, ComponentsWakeStartUpdateAndLeaveWithTheirObject) {
  struct Probe : selka::tessel::ui::Component {
    std::vector<std::string>* log = nullptr;
    void Start() override { log->push_back("start"); }
    void Update() override { log->push_back("update"); }
    void OnEndOfFrame() override { log->push_back("end"); }
  };
  std::vector<std::string> log;
  Ref<selka::tessel::ui::SceneObject> parent = Scene::Create(u"Parent");
  Ref<selka::tessel::ui::SceneObject> child = Scene::Create(u"Child");
  child->SetParent(parent);
  // The log is set only after AddComponent returns, so this relies on Start waiting for the first
  // Update.
  child->AddComponent<Probe>()->log = &log;
  EXPECT_EQ(Scene::Find(u"Child"), child);
  EXPECT_EQ(Scene::Roots().size(), 1u);
  Scene::Update();
  Scene::EndOfFrame();
  Scene::Update();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "end", "update"}));
  // Destroying the parent takes the child out of Find at once, and the EndOfFrame after it adds no
  // fifth entry to the log.
  Scene::Destroy(parent);
  EXPECT_EQ(Scene::Find(u"Child"), nullptr);
  Scene::EndOfFrame();
  EXPECT_TRUE(Scene::Roots().empty());
  EXPECT_EQ(log.size(), 4u) << "a destroyed component is not called";
  Scene::Clear();
}

}  // namespace
