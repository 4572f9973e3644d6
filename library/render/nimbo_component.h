#pragma once

// The behaviour that the editor hangs on a UI component's mirror object, so that the scene's
// hierarchy shows which component each mirror stands for.

#include "library/app/scene.h"
#include "library/core/object.h"

namespace selka::tessel::component {

class UIComponent;

class NimboComponent : public ui::Component {
 public:
  explicit NimboComponent(Ptr<UIComponent> mirrored) : component(mirrored) {}

  // The mirrored component; a back link, since the component holds its mirror.
  Weak<UIComponent> component;
};

}  // namespace selka::tessel::component
