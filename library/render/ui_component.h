#pragma once

// A retained UI element with children, owned by a screen or a component.

#include <cstdint>

#include "library/core/core.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::component {

class IComponentContainer;

class UIComponent : public Object {
 public:
  // Display modes: updated and drawn by the screen; drawn above all screens; drawn by its owner.
  static constexpr int32_t DISPLAY_FORM = 0;
  static constexpr int32_t DISPLAY_FLOAT = 1;
  static constexpr int32_t DISPLAY_MANUAL = 2;

  String Name;

  int32_t GetDisplayMode();
  void SetDisplayMode(int32_t mode);
  int32_t GetLayer();
  void SetLayer(int32_t layer);
  int32_t GetDefaultDisplayMode();
  int32_t GetDefaultLayer();
  void SetOwnerForm(Ptr<form::FormBase> form);
  void AddComponentHierarchy();
  void InvokeAddComponent(Ptr<form::FormBase> container);
  void InvokeRemoveComponent();
  virtual void Update();
  virtual void Draw(Ptr<ui::Graphics> g);
};

}  // namespace selka::tessel::component
