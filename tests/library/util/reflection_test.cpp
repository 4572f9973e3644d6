// Look-ups by name through the reflection registry, and field snapshots and their restoration.

#include <gtest/gtest.h>

#include "library/app/code_module.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/io/resource_manager.h"
#include "library/util/config.h"
#include "library/util/field_initializer.h"
#include "library/util/reflection_util.h"

namespace selka::tessel::util {
namespace {

using reflection::Access;
using reflection::ModuleInfo;
using reflection::TypeBuilder;
using reflection::TypeInfo;
using reflection::Value;
using ui::ResourceManager;

// The subject of the look-ups and snapshots, with one member for each kind the registry describes.
// The static members are shared by all tests: the fixture puts count_ and name_ back, but calls_
// keeps running, so tests compare it with an earlier reading.
class Crate : public Object {
 public:
  int32_t weight_ = 5;
  String label_ = u"rope";
  Array<int32_t> marks_ = Array<int32_t>::Of({1, 2});
  Ref<ResourceManager> pictures_;
  int32_t Weight() const { return weight_; }

  static inline int32_t count_ = 5;
  static inline String name_ = u"hold";
  static inline int32_t calls_ = 0;
  static inline const int32_t LIMIT = 9;
};

class Hatch : public Object {
 public:
  int32_t openings_ = 0;
};

enum class Tide { Low = 0, High = 1 };

// The test module "Mod": a.Crate, a.Crate.Hatch nested in it, a static and an instance Run, the
// enumeration a.Tide.
struct TestModule {
  // weight_ is registered twice, as a non-public field under its own name and as the public field
  // "Weight". Look-ups that see only public fields can then be told apart from snapshots, which
  // also cover non-public ones. Heavy and Count exist only as properties, so reaching them proves
  // the step from field to property. The instance Run is declared before the static one, which
  // lets a test tell declared order from static first.
  TypeInfo crate =
      TypeBuilder<Crate>("a.Crate")
          .Field("weight_", &Crate::weight_, Access::NonPublic)
          .Field("label_", &Crate::label_, Access::NonPublic)
          .Field("marks_", &Crate::marks_, Access::NonPublic)
          .Field("pictures_", &Crate::pictures_, Access::NonPublic)
          .Field("Weight", &Crate::weight_)
          .Static("count_", &Crate::count_, Access::NonPublic)
          .Static("name_", &Crate::name_, Access::NonPublic)
          .Constant("LIMIT", &Crate::LIMIT)
          .Property<int32_t>(
              "Heavy", [](Ptr<Crate> c) { return c->weight_ * 2; },
              [](Ptr<Crate> c, int32_t v) { c->weight_ = v / 2; })
          .StaticProperty<int32_t>(
              "Count", [] { return Crate::count_; }, [](int32_t v) { Crate::count_ = v; })
          .Method<int32_t>(
              "Run", std::function<int32_t(Ptr<Crate>)>([](Ptr<Crate> c) { return c->weight_; }))
          .StaticMethod<int32_t>("Run",
                                 std::function<int32_t()>([] { return ++Crate::calls_ * 100; }))
          .StaticMethod<void>("Tally", std::function<void()>([] { ++Crate::calls_; }))
          .Method<int32_t, int32_t, String>(
              "Add", std::function<int32_t(Ptr<Crate>, int32_t, String)>(
                         [](Ptr<Crate> c, int32_t n, String s) {
                           // A none argument arrives as a null string and adds nothing, so a
                           // weight of 5 with 1 and none gives 6.
                           return c->weight_ + n + (s.IsNull() ? 0 : s.Length());
                         }))
          .Build();
  // A nested type is registered with a plus before its own name, although callers write a dot
  // there.
  TypeInfo hatch = TypeBuilder<Hatch>("a.Crate+Hatch").Build();
  TypeInfo tide = TypeBuilder<Tide>("a.Tide").Values({{0, u"Low"}, {1, u"High"}}).Build();
  // The modules hold the addresses of the members above, so those must be declared first, and the
  // struct must stay in place while it is registered.
  ModuleInfo module{"Mod", {&crate, &hatch, &tide}};
  // Carries the first part of the type name as its module name, which is where a look-up without a
  // module in brackets goes.
  ModuleInfo plain{"a", {&crate}};
};

class ReflectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry receives pointers into types_, which lives only as long as this fixture, so
    // TearDown has to take both modules out again.
    reflection::Registry::AddModule(&types_.module);
    reflection::Registry::AddModule(&types_.plain);
    common::cfg::Config::PRINT = true;
  }
  void TearDown() override {
    reflection::Registry::RemoveModule("a");
    reflection::Registry::RemoveModule("Mod");
    // Snapshots are taken for types_.crate, whose address ends with the fixture. Clearing them
    // also keeps the next test from restoring values saved by this one.
    FieldInitializer::Clear();
    Crate::count_ = 5;
    Crate::name_ = u"hold";
    Collect();
  }
  TestModule types_;
};

// Returns the message of the exception that f raises, as UTF-8. When nothing is raised the result
// is empty, so a comparison with an expected message also fails if the call succeeds.
std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message().ToUtf8();
  }
  return "";
}

TEST_F(ReflectionTest, TypesAreFoundInTheirModuleAndNestedNamesThroughPlus) {
  // The module is named in brackets, with or without a space after them. Without brackets the
  // first part of the name, here "a", picks the module.
  EXPECT_EQ(ReflectionUtil::GetAssembly(u"[Mod] a.Crate"), &types_.module);
  EXPECT_EQ(ReflectionUtil::GetAssembly(u"a.Crate"), &types_.plain);
  EXPECT_EQ(ReflectionUtil::GetType(u"[Mod]a.Crate"), &types_.crate);
  EXPECT_EQ(ReflectionUtil::GetType(u"[Mod] a.Crate.Hatch"), &types_.hatch);
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetType(u"[Mod] a.Barrel"); }),
            "クラスが見つかりません:a.Barrel");
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetType(u"[Gone] a.Crate"); }),
            "DLLが見つかりません:Gone");
  // Names under host are sent to a fixed module, host.core for Screen and host.image for
  // ImageConversion. Neither is registered here, so the message reveals which one was chosen.
  // Registering a module of that name would change these results.
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetType(u"host.Screen"); }),
            "DLLが見つかりません:host.core");
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetType(u"host.ImageConversion"); }),
            "DLLが見つかりません:host.image");
}

TEST_F(ReflectionTest, MethodsArePickedStaticFirstOrByTheArgumentsTypes) {
  // Without arguments the static Run comes before the instance one declared earlier.
  EXPECT_TRUE(ReflectionUtil::GetMethod(u"[Mod] a.Crate", u"Run(int, string)")->isStatic);
  // With an empty list of arguments, the first parameterless Run in declared order.
  const std::vector<Value> none;
  EXPECT_FALSE(ReflectionUtil::GetMethod(u"[Mod] a.Crate", u"Run", &none)->isStatic);
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetMethod(u"[Mod] a.Crate", u"Sail"); }),
            "メソッド名が見つかりません:a.Crate.Sail");
}

TEST_F(ReflectionTest, InvokeCallsOnTheObjectOrTheType) {
  Ref<Crate> crate = New<Crate>();
  const int32_t before = Crate::calls_;
  ReflectionUtil::Invoke(u"[Mod] a.Crate", u"Tally");
  EXPECT_EQ(Crate::calls_, before + 1);
  // The weight 5, the number 3 and the two letters of the text add up to 10.
  EXPECT_EQ(
      ReflectionUtil::Invoke<int32_t>(crate, u"Add", {Value(int32_t{3}), Value(String(u"ab"))}),
      10);
  // A none argument fits any parameter.
  EXPECT_EQ(ReflectionUtil::Invoke<int32_t>(crate, u"Add", {Value(int32_t{1}), Value()}), 6);
  // A single double matches no Add, and this is reported as if the name did not exist.
  EXPECT_EQ(MessageOf([&] { ReflectionUtil::Invoke(crate, u"Add", {Value(1.5)}); }),
            "メソッド名が見つかりません:a.Crate.Add");
  // The arguments fit, so the failure comes from the result: an int32_t cannot be handed out as a
  // String.
  EXPECT_THROW(ReflectionUtil::Invoke<String>(crate, u"Add", {Value(int32_t{1}), Value()}),
               ClassCastException);
}

TEST_F(ReflectionTest, FieldsAndPropertiesArePublicOnesStaticFirst) {
  EXPECT_EQ(ReflectionUtil::GetField(u"[Mod] a.Crate", u"Weight")->name, "Weight");
  // weight_ is registered as non-public, so it is not found, although "Weight" reaches the same
  // member.
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetField(u"[Mod] a.Crate", u"weight_"); }),
            "フィールド名が見つかりません:a.Crate.weight_");
  EXPECT_TRUE(ReflectionUtil::GetProperty(u"[Mod] a.Crate", u"Count")->isStatic);
  EXPECT_EQ(MessageOf([] { ReflectionUtil::GetProperty(u"[Mod] a.Crate", u"Size"); }),
            "プロパティ名が見つかりません:a.Crate.Size");
  EXPECT_EQ(ReflectionUtil::GetEnum(u"[Mod] a.Tide", 1).Name(), String(u"High"));
}

TEST_F(ReflectionTest, ValuesGoToTheFieldElseToTheProperty) {
  Ref<Crate> crate = New<Crate>();
  ReflectionUtil::SetValue(crate, u"Weight", Value(int32_t{8}));
  EXPECT_EQ(crate->weight_, 8);
  // There is no field called Heavy, so the property takes the value. Its setter stores half, 15,
  // and its getter doubles that to 30 again.
  ReflectionUtil::SetValue(crate, u"Heavy", Value(int32_t{30}));
  EXPECT_EQ(crate->weight_, 15);
  EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(crate, u"Heavy"), 30);
  // No public field is called Count either, and the static property passes 12 on to count_.
  ReflectionUtil::SetValue(u"[Mod] a.Crate", u"Count", Value(int32_t{12}));
  EXPECT_EQ(Crate::count_, 12);
  EXPECT_EQ(ReflectionUtil::GetValue<int32_t>(u"[Mod] a.Crate", u"LIMIT"), 9);
  // A value of the wrong kind fails at the field and then at the property.
  EXPECT_THROW(ReflectionUtil::SetValue(crate, u"Weight", Value(String(u"x"))), Exception);
  // Field and property are both missing, and the message is that of the property, the last one
  // tried.
  EXPECT_EQ(MessageOf([&] { ReflectionUtil::SetValue(crate, u"Nothing", Value()); }),
            "プロパティ名が見つかりません:a.Crate.Nothing");
}

TEST_F(ReflectionTest, StaticSnapshotPutsChangedFieldsBackAndLogsThem) {
  // The first call only saves the static fields. The second finds that snapshot and restores from
  // it, so the same call serves both ends.
  FieldInitializer::Execute(&types_.crate);
  EXPECT_TRUE(FieldInitializer::IsBackupFields(&types_.crate));
  Crate::count_ = 7;
  Crate::name_ = u"deck";
  testing::internal::CaptureStderr();
  FieldInitializer::Execute(&types_.crate);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Crate::count_, 5);
  EXPECT_EQ(Crate::name_, String(u"hold"));
  // The number in brackets counts the changed fields, and each line shows the current value before
  // the saved one. Only fields known to the registry can appear.
  EXPECT_NE(log.find("[RESTORE FIELDS]  Crate (2)\n"
                     "int32_t         : count_               ( 7 ⇒ 5 )\n"
                     "String          : name_                ( deck ⇒ hold )"),
            std::string::npos)
      << log;
  // Nothing changed since: nothing is logged.
  testing::internal::CaptureStderr();
  FieldInitializer::RestoreFields(&types_.crate);
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("RESTORE"), std::string::npos);
}

TEST_F(ReflectionTest, ObjectSnapshotCopiesArraysAndDropsLaterResourceSets) {
  Ref<Crate> crate = New<Crate>();
  FieldInitializer::BackupFields(crate);
  crate->marks_[0] = 40;  // the saved copy stays as it was
  crate->weight_ = 6;
  // pictures_ was null at the time of the snapshot, so this set counts as a later arrival. The
  // local reference keeps the object alive after the restoration, so that its emptied img can
  // still be checked.
  Ref<ResourceManager> set = New<ResourceManager>();
  set->img = Array<Ref<ui::Image>>(3);
  crate->pictures_ = set;
  FieldInitializer::RestoreFields(crate);
  EXPECT_EQ(crate->weight_, 5);
  EXPECT_EQ(crate->marks_[0], 1);
  EXPECT_EQ(crate->pictures_, nullptr);
  EXPECT_EQ(set->img.Length(), 0) << "the set that came after the snapshot is disposed";
  // The restored array is a copy again: changing it leaves the snapshot alone.
  crate->marks_[1] = 50;
  FieldInitializer::RestoreFields(crate);
  EXPECT_EQ(crate->marks_[1], 2);
}

TEST_F(ReflectionTest, TheWholeApplicationIsSnapshottedFromItsOwnModule) {
  ui::CodeModule code;
  // The module to snapshot is found by this name, which has to match the one registered in SetUp.
  code.fullName = "Mod";
  const ui::CodeModule* before = ui::IApplication::GetEntryAssembly();
  ui::IApplication::SetEntryAssembly(&code);
  // As with a single type, the first call saves and the second restores, which takes count_ from
  // 70 back to 5.
  FieldInitializer::ExecuteAll();
  EXPECT_TRUE(FieldInitializer::IsBackupAllFields());
  Crate::count_ = 70;
  FieldInitializer::ExecuteAll();
  EXPECT_EQ(Crate::count_, 5);
  // The entry module is set by address and code is a local, so the former one must be put back
  // before the test ends.
  ui::IApplication::SetEntryAssembly(before);
}

}  // namespace
}  // namespace selka::tessel::util
