// Loading tasks: slots named by class and field, queue replacement, progress and failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "library/app/code_module.h"
#include "library/app/i_application.h"
#include "library/io/record_store.h"
#include "library/io/resource_loader.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "tests/library/io/archive_writer.h"
#include "tests/library/io/data_folder_fixture.h"

namespace {

using selka::tessel::ui::ResourceManager;
using selka::tessel::util::LoadTask;
using selka::tessel::util::ResourceLoader;
namespace reflection = selka::tessel::util::reflection;

// A class of the application with a static and an instance slot.
class Pictures : public Object {
 public:
  // Instance slot: a task can fill it only when it is also given the Pictures object that holds
  // it.
  Ref<ResourceManager> own_;
  // Static, so it outlives a single test. TearDown sets it to null, otherwise a set left here
  // would make the slot look filled to the next test.
  static inline Ref<ResourceManager> shared_;
};

class ResourceLoaderTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    // The same name that module_ carries, which ties the entry assembly to the types registered
    // below.
    code_.fullName = "Ship";
    previous_ = selka::tessel::ui::IApplication::GetEntryAssembly();
    selka::tessel::ui::IApplication::SetEntryAssembly(&code_);
    reflection::Registry::AddModule(&module_);
  }
  void TearDown() override {
    // The registry was given a pointer to a member of this fixture, so the module has to leave it
    // before the fixture is destroyed.
    reflection::Registry::RemoveModule("Ship");
    selka::tessel::ui::IApplication::SetEntryAssembly(previous_);
    Pictures::shared_ = nullptr;
    io_test::DataFolderTest::TearDown();
  }

  // Gives the message as UTF-8, or an empty string when f throws nothing, so comparing with a
  // non-empty text also proves that something was thrown. Exceptions of other types pass through.
  static std::string MessageOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message().ToUtf8();
    }
    return "";
  }

  // Declared ahead of module_, which is built from its address: members are initialised in
  // declaration order, so the type is complete by then.
  reflection::TypeInfo pictures_ =
      reflection::TypeBuilder<Pictures>("ship.Pictures")
          .Field("own_", &Pictures::own_, reflection::Access::NonPublic)
          .Static("shared_", &Pictures::shared_)
          .Build();
  reflection::ModuleInfo module_{"Ship", {&pictures_}};
  selka::tessel::ui::CodeModule code_;
  const selka::tessel::ui::CodeModule* previous_ = nullptr;
};

TEST_F(ResourceLoaderTest, SlotsAreFoundByClassAndNameAndInstanceSlotsNeedTheirObject) {
  Ref<Pictures> pictures = New<Pictures>();
  EXPECT_EQ(ResourceLoader::GetField<Pictures>(pictures, "pictures.own_")->name, "own_");
  EXPECT_TRUE(ResourceLoader::GetField<Pictures>(nullptr, "Pictures.shared_")->isStatic);
  // Without the object the message asks for it by the part just before the field name:
  // "a.b.pictures.own_" gives "pictures". It says to pass pictures as the argument obj.
  EXPECT_EQ(MessageOf([] { ResourceLoader::GetField<Pictures>(nullptr, "a.b.pictures.own_"); }),
            "pictures を引数 obj に渡して下さい。");
  // A bare field name is still found through the template's class; with no prefix to quote, the
  // message asks for `this`.
  EXPECT_EQ(MessageOf([] { ResourceLoader::GetField<Pictures>(nullptr, "own_"); }),
            "this を引数 obj に渡して下さい。");
  // The class is registered but has no field hull_, so the text is "not found" rather than a
  // request for the object.
  EXPECT_EQ(MessageOf([] { ResourceLoader::GetField<Pictures>(nullptr, "pictures.hull_"); }),
            "見つかりません");
  // A class outside the application's module has no slots.
  EXPECT_EQ(MessageOf([] { ResourceLoader::GetField<ResourceManager>(nullptr, "x.img"); }),
            "見つかりません");
}

TEST_F(ResourceLoaderTest, AQueuedTaskOfTheSameSlotOrNameIsReplacedInItsPlace) {
  Ref<Pictures> pictures = New<Pictures>();
  Ref<ResourceLoader> loader = New<ResourceLoader>();
  loader->Add<Pictures>("Pictures.shared_", u"image/old", nullptr);
  loader->Add([](const String&) {}, u"tables");
  loader->Add<Pictures>("pictures.own_", 4, pictures);
  // Takes over position 0 from "image/old" instead of joining the end. The second "tables"
  // likewise replaces position 1, so five calls leave three tasks and own_ stays at position 2.
  loader->Add<Pictures>("Pictures.shared_", u"image/new", nullptr);
  loader->Add([](const String&) {}, u"tables");
  ASSERT_EQ(loader->Tasks().size(), 3u);
  EXPECT_EQ(loader->Tasks()[0]->ResDirectory, String(u"image/new"));
  EXPECT_EQ(loader->Tasks()[1]->Name, String(u"tables"));
  EXPECT_EQ(loader->Tasks()[2]->ResRecord, 4);
}

TEST_F(ResourceLoaderTest, AFailureIsRaisedAfterTheOthersAndRetriedNextTime) {
  Ref<ResourceLoader> loader = New<ResourceLoader>();
  // An empty queue reports 0, and starting it returns without raising anything.
  EXPECT_EQ(loader->Progress(), 0);
  loader->StartLoading();

  std::vector<std::string> ran;
  bool broken = true;
  auto step = [&](const String& name) {
    ran.push_back(name.ToUtf8());
    // Thrown after the name is recorded, so a failed run still counts in `ran`.
    if (name == u"b" && broken) throw IllegalStateException(u"table b is damaged");
  };
  loader->Add(step, u"a");
  loader->Add(step, u"b");
  loader->Add(step, u"c");
  EXPECT_EQ(MessageOf([&] { loader->StartLoading(); }), "table b is damaged");
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  // Two of three tasks succeeded: 200 / 3 cut down to a whole number is 66.
  EXPECT_EQ(loader->Progress(), 66);
  EXPECT_EQ(loader->Tasks()[1]->State(), LoadTask::States::Failure);
  broken = false;
  loader->StartLoading();
  // The second start adds just "b", so `ran` is now a, b, c, b.
  EXPECT_EQ(ran.back(), "b");
  EXPECT_EQ(ran.size(), 4u) << "only the failed task runs again";
  EXPECT_EQ(loader->Progress(), 100);
}

TEST_F(ResourceLoaderTest, ASlotThatHoldsASetKeepsIt) {
  Ref<ResourceManager> held = New<ResourceManager>();
  Pictures::shared_ = held;
  Ref<ResourceLoader> loader = New<ResourceLoader>();
  loader->Add<Pictures>("Pictures.shared_", 9, nullptr);  // a record that does not exist
  // Reading record 9 would fail, so a start that raises nothing shows that the filled slot kept
  // the task from reading it.
  loader->StartLoading();
  EXPECT_EQ(Pictures::shared_, held);
  EXPECT_EQ(loader->Progress(), 100);
}

TEST_F(ResourceLoaderTest, AnEmptySlotIsFilledFromItsRecord) {
  try {
    // Asked up front so that a build without the language's folder skips the test instead of
    // failing in the middle of it.
    selka::tessel::util::Language::GetFolder();
  } catch (const NotBuiltException& notBuilt) {
    GTEST_SKIP() << notBuilt.Message();
  }
  const std::vector<uint8_t> bytes = io_test::WriteArchive({{"note.txt", {'x'}}});
  Array<uint8_t> archive(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), archive.begin());
  // Record 4 has to exist before the task runs, as the task below names that number.
  selka::tessel::io::RecordStore::WriteRecord(1, 4, archive);
  Ref<Pictures> pictures = New<Pictures>();
  Ref<LoadTask> task =
      New<LoadTask>(ResourceLoader::GetField<Pictures>(pictures, "pictures.own_"), 4, pictures);
  // On the UI thread the set's engine work runs at once.
  task->Execute();
  ASSERT_NE(pictures->own_, nullptr);
  EXPECT_TRUE(pictures->own_->IsLoaded());
  // A record that is missing fails the task.
  Ref<Pictures> other = New<Pictures>();
  Ref<ResourceLoader> loader = New<ResourceLoader>();
  // Nothing was written to record 7. The prefix here is the variable's name, not the class's, and
  // the slot must still be null after the failure.
  loader->Add<Pictures>("other.own_", 7, other);
  EXPECT_THROW(loader->StartLoading(), Exception);
  EXPECT_EQ(other->own_, nullptr);
}

}  // namespace
