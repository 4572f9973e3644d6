#pragma once

// The game's code module as the application object sees it: its configuration type, its resource
// classes and the screens that the library may make by name.
//
// The phone engine found these by looking through the module's types at run time; here the game
// lists them once, in declaration order, and hands the list to the application object.

#include <functional>
#include <string>
#include <vector>

#include "library/core/core.h"

namespace selka::common::cfg {
struct ConfigType;
}
namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::ui {

class ResourceManager;

struct CodeModule {
  // A resource class of the module, named "R.Framework.<set>", and where its loaded set goes.
  struct ResourceClass {
    std::string fullName;
    std::function<void(Ref<ResourceManager>)> setResource;
  };
  // A class that the library may make or call by its full name.
  struct NamedType {
    std::string fullName;
    std::function<Ref<form::FormBase>()> make;
    std::function<void()> show;
  };

  std::string fullName;
  // The module's configuration subclass, the first in declaration order; none when it has none.
  const common::cfg::ConfigType* config = nullptr;
  std::vector<ResourceClass> resourceClasses;
  std::vector<NamedType> types;

  // The type of that full name, or null.
  const NamedType* FindType(const std::string& name) const {
    for (const NamedType& type : types) {
      if (type.fullName == name) return &type;
    }
    return nullptr;
  }
};

}  // namespace selka::tessel::ui
