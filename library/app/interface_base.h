#pragma once

// The base of the framework's singleton components: engine components of which exactly one
// exists, carried by a scene object named after the component's type ("SelkaAudioInterface" lives
// on "Audio"). The base finds or makes that object on demand, reads the component's settings from
// a text resource outside the editor, and applies the fields marked with a
// `SelkaFrameworkFieldAttribute` to the matching properties when the component is created or when
// it starts. `T` is the derived component itself, registered in the reflection registry with its
// fields; the game defines no such component, this is library surface for applications that do.

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "library/app/i_application.h"
#include "library/app/scene.h"
#include "library/core/core.h"
#include "library/util/config.h"
#include "library/util/reflection.h"
#include "library/util/selka_framework_field_attribute.h"

namespace selka::tessel::nimbo {

// A field of a component reached through a pair of callables instead of a property.
struct SelkaFrameworkFieldAccessor {
  String Name;
  std::function<util::reflection::Value()> GetMethod;
  std::function<void(const util::reflection::Value&)> SetMethod;
};

namespace framework_detail {
// The full dotted name of a type: its registered name, else its C++ name with "." for "::".
std::string FullNameOf(const std::type_info& type);
// The scene object's name of a component type of that simple name.
String ObjectName(const std::string& simpleName);
// The name after the last "." or "+".
std::string SimpleNameOf(const std::string& fullName);
// Reads the settings text into the non-public instance fields of `type` on `component`.
void LoadSettings(const util::reflection::TypeInfo* type, Ptr<Object> component,
                  const std::string& simpleName);
// Applies the marked fields whose `OnCreate` equals `onCreate` to their properties or accessors.
void ApplyFields(const util::reflection::TypeInfo* type, Ptr<Object> component,
                 const std::vector<SelkaFrameworkFieldAccessor>& accessors, bool onCreate);
// The property that a marked field is applied through: "volume_" gives "Volume".
std::string PropertyNameOf(const std::string& fieldName);
}  // namespace framework_detail

template <class T>
class InterfaceBase : public ui::Component {
 public:
  // The object under which every framework component whose type's full name holds "framework"
  // is kept.
  static constexpr char16_t FRAMEWORK_OBJECT[] = u"SelkaFramework";

  InterfaceBase() = default;

  static Ptr<ui::IApplication> App() { return ui::IApplication::GetCurrentApp(); }
  static String Name() { return framework_detail::ObjectName(SimpleName()); }
  static bool Exist() { return ui::Scene::Find(Name()) != nullptr; }
  // The component on its scene object, or none when there is no such object.
  static Ptr<T> GetInstance() {
    Ptr<ui::SceneObject> object = ui::Scene::Find(Name());
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // Finds or makes the scene object with its component and returns the object.
  static Ptr<ui::SceneObject> Instantiate() {
    Ptr<ui::SceneObject> framework = nullptr;
    if (FullName().find("framework") != std::string::npos) {
      framework = ui::Scene::Find(FRAMEWORK_OBJECT);
      if (framework == nullptr) framework = ui::Scene::Create(FRAMEWORK_OBJECT);
    }
    Ptr<ui::SceneObject> object = ui::Scene::Find(Name());
    if (object == nullptr) {
      Ref<ui::SceneObject> made = ui::Scene::Create(Name());
      if (framework != nullptr) made->SetParent(framework);
      made->AddComponent<T>();
      return made;
    }
    if (!object->LiveComponents().empty()) return object;
    object->AddComponent<T>()->LoadSerializedObjects();
    return object;
  }

  // Runs once, when the component is added: outside the editor its settings are read first.
  void OnCreate() {
    if (initialized_) return;
    initialized_ = true;
    if (!common::cfg::Config::TESSEL_EDITOR) LoadSerializedObjects();
    Init();
  }
  virtual void Init() { InitField(true); }
  void Awake() override { OnCreate(); }
  void Start() override {
    if (!initialized_) LoadSerializedObjects();
    InitField(false);
  }

  // Reads the text resource "SerializedObjects/" + the class's simple name + ".txt", lines of "name
  // = value", into the component's non-public fields; a line that fails is logged and the next one
  // is read.
  void LoadSerializedObjects() {
    framework_detail::LoadSettings(util::reflection::TypeOf<T>(), Ptr<Object>(this), SimpleName());
  }
  // Copies the fields marked for creation (`onCreate`) or for the start into their properties.
  void InitField(bool onCreate) {
    framework_detail::ApplyFields(util::reflection::TypeOf<T>(), Ptr<Object>(this),
                                  GetFieldAccessor(), onCreate);
  }
  // The accessors that the component registers in `OnInitFieldAccessor`, made anew.
  std::vector<SelkaFrameworkFieldAccessor> GetFieldAccessor() {
    fieldAccessors_.clear();
    OnInitFieldAccessor();
    return fieldAccessors_;
  }
  virtual void OnInitFieldAccessor() {}
  void Add(const String& fieldName, std::function<util::reflection::Value()> getMethod,
           std::function<void(const util::reflection::Value&)> setMethod) {
    fieldAccessors_.push_back({fieldName, std::move(getMethod), std::move(setMethod)});
  }

  bool IsInitialized() const { return initialized_; }

 private:
  static std::string FullName() { return framework_detail::FullNameOf(typeid(T)); }
  static std::string SimpleName() { return framework_detail::SimpleNameOf(FullName()); }

  bool initialized_ = false;
  std::vector<SelkaFrameworkFieldAccessor> fieldAccessors_;
};

}  // namespace selka::tessel::nimbo
