// Framework singleton components: the scene object's name, finding or making it, the settings
// text read into fields, and the marked fields applied at creation and at the start.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/assets/assets.h"
#include "host/gpu/gpu.h"
#include "library/app/interface_base.h"
#include "library/core/types/rect.h"
#include "library/util/config.h"

namespace {

namespace fs = std::filesystem;
namespace reflection = selka::tessel::util::reflection;
using selka::common::cfg::Config;
using selka::tessel::nimbo::InterfaceBase;
using selka::tessel::nimbo::SelkaFrameworkFieldAttribute;
using selka::tessel::ui::Scene;

// Takes a scene component through creation, its settings file and its first scene update.
// Instantiate finds or makes the scene object and its component, and the settings are read while
// that happens, so a test must write the file first. Fields marked for creation are then passed to
// a property, and the others wait for Scene::Update. The type tables in the fixture connect the
// names in the text to these members, and their marks decide which are passed on and when.
class SelkaAudioInterface : public InterfaceBase<SelkaAudioInterface> {
 public:
  int32_t volume_ = 0;
  float pitch_ = 1;
  int32_t lost_ = 0;
  int64_t big_ = 0;
  bool loud_ = false;
  double depth_ = 0;
  String title_;
  selka::tessel::type::RectF area_;
  host::gpu::Color tint_;
  host::gpu::Vec2 offset_;

  int32_t Volume = -1;
  float pitchSet_ = 0;
  int32_t inits_ = 0;

  void Init() override {
    ++inits_;
    InterfaceBase::Init();
  }
  void OnInitFieldAccessor() override {
    Add(
        u"pitch_", [this] { return reflection::ToValue(pitch_); },
        [this](const reflection::Value& v) { pitchSet_ = reflection::FromValue<float>(v); });
  }
};

// A type whose name does not follow the framework's pattern and lives outside it.
class Lantern : public InterfaceBase<Lantern> {};

// Holds the type tables and a temporary assets root. The static settings it switches are saved
// first, because other tests in the same process share them.
class InterfaceBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "mt-framework-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    previousAssets_ = host::assets::Root();
    host::assets::SetRoot(root_);
    editor_ = Config::TESSEL_EDITOR;
    print_ = Config::PRINT;
    // The editor flag must be off for settings to be read at creation; one test turns it on to
    // show the difference.
    Config::TESSEL_EDITOR = false;
    Config::PRINT = true;
    Config::ROOT_FOLDER = u"";
    reflection::Registry::AddModule(&module_);
  }
  // Scene objects go first, while their type tables are still registered. The module is then
  // removed because its tables are members of this fixture and die with it.
  void TearDown() override {
    Scene::Clear();
    reflection::Registry::RemoveModule("Framework");
    Config::TESSEL_EDITOR = editor_;
    Config::PRINT = print_;
    host::assets::SetRoot(previousAssets_);
    Collect();
    fs::remove_all(root_);
  }
  // The file is named after the type without its namespace. An existing file is overwritten, and
  // the temporary stream closes it before the call returns.
  void WriteSettings(const std::string& name, const std::string& text) {
    fs::create_directories(root_ / "SerializedObjects");
    std::ofstream(root_ / "SerializedObjects" / (name + ".txt")) << text;
  }

  // Only the time of application varies: true means while the component is made, false means at
  // the start.
  static SelkaFrameworkFieldAttribute Mark(bool onCreate) {
    return SelkaFrameworkFieldAttribute(u"Sound", u"", false, onCreate);
  }

  // Fields without a mark can be filled from settings but are not passed on. The target's name is
  // the field's without its underscore and with a capital, so volume_ goes to Volume. Nothing is
  // called Lost, which makes lost_ the failing case.
  reflection::TypeInfo audio_ =
      reflection::TypeBuilder<SelkaAudioInterface>("selka.tessel.framework.SelkaAudioInterface")
          .Field("volume_", &SelkaAudioInterface::volume_, reflection::Access::NonPublic,
                 {Mark(true)})
          .Field("pitch_", &SelkaAudioInterface::pitch_, reflection::Access::NonPublic,
                 {Mark(false)})
          .Field("lost_", &SelkaAudioInterface::lost_, reflection::Access::NonPublic, {Mark(false)})
          .Field("big_", &SelkaAudioInterface::big_, reflection::Access::NonPublic)
          .Field("loud_", &SelkaAudioInterface::loud_, reflection::Access::NonPublic)
          .Field("depth_", &SelkaAudioInterface::depth_, reflection::Access::NonPublic)
          .Field("title_", &SelkaAudioInterface::title_, reflection::Access::NonPublic)
          .Field("area_", &SelkaAudioInterface::area_, reflection::Access::NonPublic)
          .Field("tint_", &SelkaAudioInterface::tint_, reflection::Access::NonPublic)
          .Field("offset_", &SelkaAudioInterface::offset_, reflection::Access::NonPublic)
          .Property<int32_t>(
              "Volume", [](Ptr<SelkaAudioInterface> a) { return a->Volume; },
              [](Ptr<SelkaAudioInterface> a, int32_t v) { a->Volume = v; })
          .Build();
  reflection::TypeInfo lantern_ = reflection::TypeBuilder<Lantern>("harbour.Lantern").Build();
  // Stores the addresses of the two tables above, so they have to live as long as the module is
  // registered.
  reflection::ModuleInfo module_{"Framework", {&audio_, &lantern_}};
  fs::path root_, previousAssets_;
  bool editor_ = true, print_ = false;
};

TEST_F(InterfaceBaseTest, TheObjectIsNamedForTheTypeAndMadeOnce) {
  // "Selka" and "Interface" are cut from the type's name, leaving "Audio"; a name without them is
  // kept whole.
  EXPECT_EQ(SelkaAudioInterface::Name(), String(u"Audio"));
  EXPECT_EQ(Lantern::Name(), String(u"Lantern"));
  EXPECT_FALSE(SelkaAudioInterface::Exist());
  EXPECT_EQ(SelkaAudioInterface::GetInstance(), nullptr);

  Ptr<selka::tessel::ui::SceneObject> first = SelkaAudioInterface::Instantiate();
  Ptr<selka::tessel::ui::SceneObject> second = SelkaAudioInterface::Instantiate();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->LiveComponents().size(), 1u);
  ASSERT_NE(first->GetParent(), nullptr) << "a framework type is kept under the shared object";
  EXPECT_EQ(first->GetParent()->GetName(), String(u"SelkaFramework"));
  // Two calls to Instantiate ran Init once, so the second one only found the object.
  EXPECT_EQ(SelkaAudioInterface::GetInstance()->inits_, 1);

  EXPECT_EQ(Lantern::Instantiate()->GetParent(), nullptr);

  // An object left without a live component gets a new one, which reads its settings.
  WriteSettings("SelkaAudioInterface", "volume_ = 5");
  // Destroys the component but not its object. The instance is gone at once, and the next
  // Instantiate puts a new component on the same object.
  Scene::Destroy(Ptr<selka::tessel::ui::Component>(SelkaAudioInterface::GetInstance()));
  EXPECT_EQ(SelkaAudioInterface::GetInstance(), nullptr);
  EXPECT_EQ(SelkaAudioInterface::Instantiate(), first);
  ASSERT_NE(SelkaAudioInterface::GetInstance(), nullptr);
  EXPECT_EQ(SelkaAudioInterface::GetInstance()->volume_, 5);
}

TEST_F(InterfaceBaseTest, SettingsAreReadIntoFieldsAndABadLineIsLoggedAndSkipped) {
  // Mixes good and bad lines so that reading must go on after a failure: "many" is no number, yet
  // the later big_ line still counts, and its value exceeds 32 bits. The tint -16711936 is
  // 0xFF00FF00, opaque green. A Vec2 such as offset_ can't be read from text, and hull_ names no
  // field.
  WriteSettings("SelkaAudioInterface",
                "volume_ = 12\n"
                "big_ = many\n"
                "loud_ = TRUE\n"
                "depth_ = -1,234.5\n"
                "title_ =  Sea chanty \n"
                "area_ = (x:1.5, y:2, width:30, height:40)\n"
                "tint_ = -16711936\n"
                "offset_ = 1\n"
                "no equals here\n"
                "hull_ = 3\n"
                "big_ = 9000000000");
  // The capture has to surround Instantiate, as the lines are read and complained about during
  // creation.
  testing::internal::CaptureStderr();
  Ptr<SelkaAudioInterface> audio =
      SelkaAudioInterface::Instantiate()->GetComponent<SelkaAudioInterface>();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(audio->volume_, 12);
  EXPECT_EQ(audio->big_, 9000000000);
  EXPECT_TRUE(audio->loud_);
  EXPECT_EQ(audio->depth_, -1234.5);
  EXPECT_EQ(audio->title_, String(u"Sea chanty"));
  EXPECT_EQ(audio->area_.X, 1.5f);
  EXPECT_EQ(audio->area_.Height, 40.0f);
  EXPECT_EQ(audio->tint_, (host::gpu::Color{0, 1, 0, 1}));
  EXPECT_NE(log.find("un suppoerted type"), std::string::npos) << log;
  EXPECT_NE(log.find("many"), std::string::npos) << log;
  EXPECT_NE(log.find("selka.tessel.framework.SelkaAudioInterface.hull_"), std::string::npos);
  // The field marked for creation went to its property while the component was made.
  EXPECT_EQ(audio->Volume, 12);
}

TEST_F(InterfaceBaseTest, MarkedFieldsGoToPropertiesOrAccessorsAtTheirTime) {
  Ptr<SelkaAudioInterface> audio =
      SelkaAudioInterface::Instantiate()->GetComponent<SelkaAudioInterface>();
  // Set after creation, so it comes too late for Volume. That property already went from -1 to 0
  // when the component was made, and it must stay 0 through the update.
  audio->volume_ = 30;
  audio->pitch_ = 2.5f;
  EXPECT_EQ(audio->pitchSet_, 0.0f) << "a field marked for the start waits for it";
  testing::internal::CaptureStderr();
  Scene::Update();
  const std::string log = testing::internal::GetCapturedStderr();
  // The accessor's setter writes pitchSet_ and not pitch_, which proves the value went through it.
  EXPECT_EQ(audio->pitchSet_, 2.5f);
  EXPECT_EQ(audio->Volume, 0) << "the creation's field is not applied again";
  EXPECT_NE(log.find("プロパティ「Lost」が見つかりません"), std::string::npos) << log;
  EXPECT_EQ(audio->lost_, 0);
}

TEST_F(InterfaceBaseTest, InTheEditorACreatedComponentReadsNoSettings) {
  Config::TESSEL_EDITOR = true;
  WriteSettings("SelkaAudioInterface", "volume_ = 7");
  Ptr<SelkaAudioInterface> audio =
      SelkaAudioInterface::Instantiate()->GetComponent<SelkaAudioInterface>();
  // The file offers 7, but the field keeps its default of 0, while the component still counts as
  // initialised.
  EXPECT_EQ(audio->volume_, 0);
  EXPECT_TRUE(audio->IsInitialized());
}

}  // namespace
