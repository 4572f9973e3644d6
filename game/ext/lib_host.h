#pragma once

#include <cstdint>

#include "library/core/object.h"

namespace java::util {
class JCalendar;
}  // namespace java::util
namespace selka::tessel::ui {
class ResourceManager;
}  // namespace selka::tessel::ui

namespace marrowtide::ext::util {

// What the helper library reads of the game object: the common sprite set, the quality setting
// and the calendar in the game's time zone. The game object implements it and hands itself over
// when it is made.
class LibHost {
 public:
  virtual ~LibHost() = default;
  // The common sprite set; null until the boot loader has filled it.
  virtual Ptr<selka::tessel::ui::ResourceManager> GetCommonResources() = 0;
  // Whether the soft effects may be drawn.
  virtual bool CheckQuality() = 0;
  // A calendar in the game's time zone at `ms`, on the shared date object.
  virtual Ref<java::util::JCalendar> GetCalendar(int64_t ms) = 0;
};

}  // namespace marrowtide::ext::util
