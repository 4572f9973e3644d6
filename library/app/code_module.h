#pragma once

// The game's code module as the application object sees it: its configuration type, its resource
// classes and the screens that the library may make by name.
//
// The phone engine found these by looking through the module's types at run time; here the game
// lists them once, in declaration order, and hands the list to the application object.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library/core/core.h"

namespace selka::common::cfg {
struct ConfigType;
}
namespace selka::tessel::form {
class FormBase;
}

namespace selka::tessel::plugin {
class IContainerPlugin;
class IRootPlugin;
}  // namespace selka::tessel::plugin

namespace selka::tessel::ui {

class ResourceManager;
class IApplication;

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

  // A static field of the module, which the application container snapshots and puts back when
  // the module is booted again. Constants, read-only fields and engine handles are `skip`.
  struct StaticField {
    std::string typeName;
    std::string name;
    bool skip = false;
    // A copy of the value (arrays copied), and writing a copy of one back.
    std::function<std::any()> get;
    std::function<void(const std::any&)> set;

    template <class T, class Copy>
    static StaticField Of(std::string typeName, std::string name, T* field, Copy copy) {
      return {std::move(typeName), std::move(name), false,
              [field, copy] { return std::any(copy(*field)); },
              [field, copy](const std::any& v) { *field = copy(std::any_cast<const T&>(v)); }};
    }
  };

  std::string fullName;
  // The module's configuration subclass, the first in declaration order; none when it has none.
  const common::cfg::ConfigType* config = nullptr;
  std::vector<ResourceClass> resourceClasses;
  std::vector<NamedType> types;
  std::vector<StaticField> staticFields;
  // The module's plug-ins for other modules and, in the root module, for the whole process;
  // none when it has none.
  std::function<std::shared_ptr<plugin::IContainerPlugin>()> containerPlugin;
  std::function<std::shared_ptr<plugin::IRootPlugin>()> rootPlugin;
  // A new application object of the module (its "main.Main"); none when it has none.
  std::function<Ref<IApplication>()> makeApplication;

  // The type of that full name, or null.
  const NamedType* FindType(const std::string& name) const {
    for (const NamedType& type : types) {
      if (type.fullName == name) return &type;
    }
    return nullptr;
  }
};

}  // namespace selka::tessel::ui
