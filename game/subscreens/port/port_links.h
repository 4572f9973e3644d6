#pragma once

// The widgets of the voyage and medal screens that the port screens draw with: the sail dialog,
// the weekly bonus banner and the cheer bar. Those families open port screens themselves, so the
// port reaches them through this table, which the entry fills once at start-up; a link that
// nothing set raises MissingHookException.

#include <cstdint>

#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class City;
}
namespace marrowtide::game {
class FieldBase;
}

namespace marrowtide::form {

class SubForm;

struct PortLinks {
  using Graphics = selka::tessel::ui::Graphics;

  // The departure dialog for port `city` called `name`, with its enemy level and stamina cost.
  void (*drawSailDialog)(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::City> city,
                         const String& name, int32_t enemyLv, int32_t stamina, int32_t frame,
                         bool isNew) = nullptr;
  // The weekly bonus banner at (x, y), its keys and its taps.
  void (*drawWeeklyBonusBox)(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y) = nullptr;
  void (*keyUpdateWeeklyBonusBox)(Ptr<SubForm> form) = nullptr;
  bool (*weeklyBonusTouchValue)(Ptr<SubForm> form, int32_t type, int32_t value) = nullptr;
  // The cheer bar at (x, y) over `battle`, drawn without a battle's gauge when `dummy`.
  void (*drawCheerButton)(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                          Ptr<game::FieldBase> battle, bool dummy, int32_t selectIndex,
                          bool fontDraw) = nullptr;

  // The table, filled by the entry.
  static PortLinks& Get();
  // The link, or MissingHookException naming it when nothing set it.
  template <typename F>
  static F Need(F link, const char* name) {
    if (link == nullptr) Unlinked(name);
    return link;
  }

 private:
  [[noreturn]] static void Unlinked(const char* name);
};

}  // namespace marrowtide::form
