#pragma once

// The base of every screen: the library's built-in screens and all of the game's.
//
// A screen has an id, four soft-key labels, a process mode that the form manager drives through
// INIT, PRE-UPDATE, UPDATE, DRAW and FINISH, frame-rate settings of its own, a list of UI
// components and per-screen controller key codes. Its virtual steps are hooks that subclasses
// fill in; only the form manager calls them. The touch surfaces store touch values in it
// (`TouchValueAccessor`) and UI components attach to it (`IComponentContainer`).

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "library/core/core.h"
#include "library/render/display_modes.h"

namespace selka::tessel::ui {
class Graphics;
class AppEvent;
}  // namespace selka::tessel::ui

namespace selka::tessel::component {
class UIComponent;
}  // namespace selka::tessel::component

namespace selka::tessel::form {

class FormManagerBase;

}  // namespace selka::tessel::form

namespace selka::tessel::surface {

// Where a touch area stores its value: the kind in the upper 16 bits of `type`.
class TouchValueAccessor {
 public:
  virtual ~TouchValueAccessor() = default;
  virtual int32_t GetTouchValue(int32_t type, int32_t index) = 0;
  virtual void SetTouchValue(int32_t type, int32_t value) = 0;
};

}  // namespace selka::tessel::surface

namespace selka::tessel::component {

// What UI components attach to.
class IComponentContainer {
 public:
  virtual ~IComponentContainer() = default;
  virtual std::vector<Ref<UIComponent>>& Components() = 0;
  virtual Ptr<UIComponent> AddComponent(Ptr<UIComponent> component, DisplayModes mode,
                                        int32_t layer) = 0;
  virtual Ptr<UIComponent> AddComponent(Ptr<UIComponent> component) = 0;
  virtual void RemoveComponent(Ptr<UIComponent> component) = 0;
  virtual Ptr<UIComponent> GetComponent(const std::type_info& type) = 0;
  virtual Array<Ref<UIComponent>> GetComponents(const std::type_info& type) = 0;
  virtual Ptr<UIComponent> GetComponent(const std::type_info& type, const String& name) = 0;
  virtual Ptr<UIComponent> GetComponent(const String& name) = 0;
};

}  // namespace selka::tessel::component

namespace selka::tessel::form {

class FormBase : public Object,
                 public surface::TouchValueAccessor,
                 public component::IComponentContainer {
 public:
  // Indexes of the per-button arrays: controller buttons A, B, X, Y.
  static constexpr int32_t JOYIDX_A = 0;
  static constexpr int32_t JOYIDX_B = 1;
  static constexpr int32_t JOYIDX_X = 2;
  static constexpr int32_t JOYIDX_Y = 3;
  static constexpr int32_t JOYIDX_END = 4;

  static constexpr int32_t FORMID_CONTROLLER = 200;
  static constexpr int32_t FORMID_LANGUAGESELECT = 201;
  static constexpr int32_t FORMID_GAMEOVER = 202;
  static constexpr int32_t FORMID_DIALOG = 203;
  static constexpr int32_t FORMID_SPLASH = 204;
  static constexpr int32_t FORMID_TROPHY = 205;
  static constexpr int32_t FORMID_SOCIAL = 206;
  static constexpr int32_t FORMID_TROPHY_MANAGER = 207;
  static constexpr int32_t FORMID_GRAPHICS_FONT = 208;
  static constexpr int32_t FORMID_ACCOUNT_DELETE = 209;
  static constexpr int32_t FORMID_REVIEW = 210;

  // The key codes that buttons A, B, X, Y stand for by default, in the engine's numbering:
  // keypad Enter, Backspace, the letter M, keypad Enter.
  static constexpr int32_t joystickKeycodeBase_[JOYIDX_END] = {271, 8, 109, 271};

  explicit FormBase(int32_t id);
  ~FormBase() override;

  // ---- the container ----
  std::vector<Ref<component::UIComponent>>& Components() override { return components_; }
  void SetComponents(std::vector<Ref<component::UIComponent>> components) {
    components_ = std::move(components);
  }
  Ptr<component::UIComponent> AddComponent(Ptr<component::UIComponent> component,
                                           component::DisplayModes mode, int32_t layer) override;
  Ptr<component::UIComponent> AddComponent(Ptr<component::UIComponent> component) override;
  void RemoveComponent(Ptr<component::UIComponent> component) override;
  // Exact class matches.
  Ptr<component::UIComponent> GetComponent(const std::type_info& type) override;
  Array<Ref<component::UIComponent>> GetComponents(const std::type_info& type) override;
  Ptr<component::UIComponent> GetComponent(const std::type_info& type, const String& name) override;
  Ptr<component::UIComponent> GetComponent(const String& name) override;
  // T or derived from it.
  template <typename T>
  Ptr<T> GetComponent();
  template <typename T>
  Ptr<T> GetComponent(const String& name);
  template <typename T>
  Array<Ref<T>> GetComponents();
  template <typename T>
  Ptr<T> AddComponent(Ptr<T> component) {
    AddComponent(Ptr<component::UIComponent>(component));
    return component;
  }

  // ---- the life cycle, called only through FormManagerBase::DoMethod ----
  virtual bool Init() { return true; }
  virtual void Draw(Ptr<ui::Graphics>) {}
  virtual bool Update() { return true; }
  virtual bool Resume() { return true; }
  virtual int32_t DoGetTouchValue(int32_t type, int32_t index) {
    return GetTouchValue(type, index);
  }
  virtual void DoSetTouchValue(int32_t type, int32_t value) { SetTouchValue(type, value); }
  int32_t GetTouchValue(int32_t, int32_t) override { return 0; }
  void SetTouchValue(int32_t, int32_t) override {}
  virtual void Suspend() {}
  virtual bool Finish() { return true; }
  // Called before the manager shows the labels when the screen is on top again.
  virtual void RefreshSoftLabel() {}
  virtual bool CheckMainWindow();
  // True when the event was consumed.
  virtual bool ProcessEvent(Ptr<ui::AppEvent>) { return false; }
  virtual bool ProcessBackKey() { return !CheckMainWindow(); }
  virtual bool IsFilledScreen() { return CheckMainWindow(); }
  virtual bool IsShowLowerForm() { return false; }

  // ---- plain operations ----
  int32_t GetId() const { return id_; }
  int32_t GetProcessMode() const { return formProcMode_; }
  void SetProcessMode(int32_t mode) { formProcMode_ = mode; }
  bool IsAlive() const;
  bool CheckUsable() const;
  Ptr<FormManagerBase> GetFormManager() const { return formManager_.Get(); }
  void SetFormManager(Ptr<FormManagerBase> manager) { formManager_ = manager; }

  // Ignored while the screen has no manager or is finishing; else shown at once.
  void SetSoftLabel(const String& left, const String& right, const String& soft3,
                    const String& soft4);
  String GetLeftSoftLabel() const { return leftSoftLabel_; }
  String GetRightSoftLabel() const { return rightSoftLabel_; }
  String GetSoftLabel3() const { return softLabel3_; }
  String GetSoftLabel4() const { return softLabel4_; }

  // An `updateFrameRate` of −1 takes `frameRate`.
  void SetFrameRate(int32_t frameRate, int32_t updateFrameRate, bool frameSkip);
  void SetFrameRate(bool frameSkip) { frameSkip_ = frameSkip; }
  int32_t GetFrameRate() const { return frameRate_; }
  int32_t GetUpdateFrameRate() const { return updateFrameRate_; }
  bool GetFrameSkip() const { return frameSkip_; }
  bool WasUpdated() const { return updated_; }

  // Inserts `form` directly above this screen.
  bool Push(Ptr<FormBase> form);
  bool Pop();

  int32_t GetJoystickKeycode(int32_t index);
  void SetJoystickKeycode(int32_t index, int32_t code);
  int32_t JoystickAKeycode() { return GetJoystickKeycode(JOYIDX_A); }
  int32_t JoystickBKeycode() { return GetJoystickKeycode(JOYIDX_B); }
  int32_t JoystickXKeycode() { return GetJoystickKeycode(JOYIDX_X); }
  int32_t JoystickYKeycode() { return GetJoystickKeycode(JOYIDX_Y); }
  void SetAutoCancelJoystick(int32_t button);

  // The class name without its namespace.
  String GetTypeName();
  bool IsSubFormEx();
  // The names of the class and its bases, nearest first; a class that wants to be known by a
  // base's name (SubFormEx) adds it.
  virtual std::vector<std::string> BaseTypeNames() const;

  void UpdateComponents();
  void DrawComponents(Ptr<ui::Graphics> g);
  void DrawComponents(Ptr<ui::Graphics> g, int32_t layer);
  void DrawComponents(Ptr<ui::Graphics> g, int32_t beginLayer, int32_t lastLayer);

 protected:
  int32_t id_;
  String leftSoftLabel_ = u"";
  String rightSoftLabel_ = u"";
  String softLabel3_;
  String softLabel4_;

 private:
  friend class FormManagerBase;

  using Match = std::function<bool(Ptr<component::UIComponent>)>;
  // Walks this screen's components, then the floating ones of the other screens of the stack
  // from the bottom up.
  Ptr<component::UIComponent> FindFirst(const Match& match);
  Array<Ref<component::UIComponent>> FindEvery(const Match& match);

  int32_t formProcMode_ = 0;
  // The manager holds the screen, so the link back does not keep the manager.
  Weak<FormManagerBase> formManager_;
  int32_t frameRate_ = -1;
  int32_t updateFrameRate_ = -1;
  bool frameSkip_ = false;
  std::vector<Ref<component::UIComponent>> components_;
  int32_t joystickKeycode_[JOYIDX_END];
  int32_t joystickCancelFrame_[JOYIDX_END] = {0, 0, 0, 0};
  bool joystickAssigned_[JOYIDX_END] = {false, false, false, false};
  bool updated_ = false;
  String typeName_;
};

// The generic searches are instantiated where T, and so UIComponent, is complete.
template <typename T>
Ptr<T> FormBase::GetComponent() {
  return Cast<T>(FindFirst([](Ptr<component::UIComponent> c) { return Is<T>(c); }));
}

template <typename T>
Ptr<T> FormBase::GetComponent(const String& name) {
  return Cast<T>(FindFirst(
      [&name](Ptr<component::UIComponent> c) { return Is<T>(c) && Cast<T>(c)->Name == name; }));
}

template <typename T>
Array<Ref<T>> FormBase::GetComponents() {
  Array<Ref<component::UIComponent>> all =
      FindEvery([](Ptr<component::UIComponent> c) { return Is<T>(c); });
  Array<Ref<T>> out(all.Length());
  for (int32_t i = 0; i < all.Length(); ++i) out[i] = Ref<T>(Cast<T>(all[i]));
  return out;
}

}  // namespace selka::tessel::form
