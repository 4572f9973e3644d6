// Re-arming the opening events whose opening was lost, so that their condition scripts can start
// them again.

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/land_area.h"
#include "game/data/wharf_hide.h"
#include "game/state/app_data.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::main {

using data::FixEvent;
using selka::common::cfg::Config;
using selka::tessel::util::Log;

namespace {

// A script line holds its step code first and the record it acts on next.
constexpr int32_t LINE_COMMAND = 0;
constexpr int32_t LINE_TARGET = 1;
// `show_` and `open_` are 0 once the player has seen the area or the hidden part was opened.
constexpr int32_t DONE = 0;

template <typename T>
Ptr<T> Record(const Array<Ref<T>>& table, int32_t index) {
  if (table.IsNull() || index < 0 || index >= table.Length()) return nullptr;
  return table[index];
}

// The first opening line of the action script, or null.
Array<int32_t> FindOpeningLine(const Array<Array<int32_t>>& script) {
  if (script.IsNull()) return nullptr;
  for (const Array<int32_t>& line : script) {
    if (line.IsNull() || line.Length() <= LINE_COMMAND) continue;
    const int32_t command = line[LINE_COMMAND];
    if (command == FixEvent::EVENT_TYPE_WAHRF_AREA_OPEN ||
        command == FixEvent::EVENT_TYPE_SHOW_SURVEY) {
      return line;
    }
  }
  return nullptr;
}

bool IsAreaUnseen(const Array<Ref<data::LandArea>>& areas, int32_t areaId) {
  const Ptr<data::LandArea> area = Record(areas, areaId);
  return area != nullptr && area->show_ != DONE;
}

// Only a hidden part that some port of a city lists can be opened at all.
bool IsHideAreaClosed(const Array<Ref<data::City>>& cities,
                      const Array<Ref<data::WharfHide>>& hides, int32_t hideId) {
  bool listed = false;
  if (!cities.IsNull()) {
    for (const Ref<data::City>& city : cities) {
      if (city != nullptr && city->CheckHideArea(hideId)) {
        listed = true;
        break;
      }
    }
  }
  const Ptr<data::WharfHide> hide = Record(hides, hideId);
  return listed && hide != nullptr && hide->open_ != DONE;
}

}  // namespace

// An event that has run but whose area is still closed lost its opening (the game was left in
// the middle of it); starting it anew repeats the opening.
void AppData::CheckExecutedEvent() {
  if (eventList_.IsNull()) return;
  for (const Ref<FixEvent>& event : eventList_) {
    if (event == nullptr || event->ExeNum() <= 0) continue;
    const Array<int32_t> line = FindOpeningLine(event->moveScript_);
    if (line.IsNull() || line.Length() <= LINE_TARGET) continue;
    if (line[LINE_COMMAND] == FixEvent::EVENT_TYPE_SHOW_SURVEY
            ? IsAreaUnseen(landAreaList_, line[LINE_TARGET])
            : IsHideAreaClosed(cityList_, wharfHideList_, line[LINE_TARGET])) {
      event->SetExeNum(0);
      if (Config::DEBUG) {
        Log::Info(String(u"Event Id : ") + String::FromInt(event->id_) + u" zero");
      }
    }
  }
}

}  // namespace marrowtide::main
