#pragma once

// A retained UI element with children, owned by a screen or a component.

#include <cstdint>

#include "library/core/core.h"
#include "library/render/display_modes.h"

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
  using DisplayModes = component::DisplayModes;

  String Name;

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
