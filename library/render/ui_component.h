#pragma once

// A retained UI element with children, owned by a screen or a component.

#include <cstdint>

#include "library/core/core.h"
#include "library/render/display_modes.h"

namespace selka::tessel::ui {
class Graphics;
class Keypad;
}  // namespace selka::tessel::ui
namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::component {

class IComponentContainer;

class UIComponent : public Object {
 public:
  using DisplayModes = component::DisplayModes;

  // Key input modes: none, alongside the screen, or taking the keys alone.
  static constexpr int32_t KEY_INPUT_DISABLE = 0;
  static constexpr int32_t KEY_INPUT_MODELESS = 1;
  static constexpr int32_t KEY_INPUT_MODAL = 2;

  String Name;

  bool IsVisible();
  bool IsEnable();
  int32_t GetKeyInputMode();
  // The component's own key pad while its key input is modal, else none.
  Ptr<ui::Keypad> GetKeypad();

  DisplayModes GetDisplayMode();
  void SetDisplayMode(DisplayModes mode);
  int32_t GetLayer();
  void SetLayer(int32_t layer);
  DisplayModes GetDefaultDisplayMode();
  int32_t GetDefaultLayer();
  void SetOwnerForm(Ptr<form::FormBase> form);
  void AddComponentHierarchy();
  void InvokeAddComponent(Ptr<form::FormBase> container);
  void InvokeRemoveComponent();
  virtual void Update();
  virtual void Draw(Ptr<ui::Graphics> g);
};

}  // namespace selka::tessel::component
