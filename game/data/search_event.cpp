/*
 * Loads exploration events, lays out the objects they show and queues their commands on a walk.
 * Each showObj_ row becomes one object of eight OBJ_ fields, which Draw and the walk then read.
 * Script rows become calls on SearchCommands. Only the run count exeNum_ is saved, and Check uses
 * it to hold back events that run once.
 */
#include "game/data/search_event.h"

#include "game/data/string_array_stream.h"
#include "library/core/java/io/data_input_stream.h"
#include "library/core/java/io/data_output_stream.h"

namespace marrowtide::data {

void SearchEvent::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  oneLimit_ = sa->GetByte();
  showObj_ = sa->GetDoubleArray();
  script_ = sa->GetDoubleArray();
}

void SearchEvent::Save(Ptr<java::io::DataOutputStream> os) { os->WriteInt(exeNum_); }

void SearchEvent::Load(Ptr<java::io::DataInputStream> is) { exeNum_ = is->ReadInt(); }

Array<Array<int32_t>> SearchEvent::GetEventObj(int32_t ofx, int32_t ofy) {
  // An event without objects gives an empty array, not a null one.
  const int32_t rows = showObj_.IsNull() ? 0 : showObj_.Length();
  Array<Array<int32_t>> objects(rows);
  for (int32_t i = 0; i < rows; ++i) {
    const Array<int32_t>& row = showObj_[i];
    const int32_t type = row[0];
    int32_t x = ofx;
    int32_t y = ofy;
    int32_t index = 0;
    switch (type) {
      case SHOW_OBJ_WOOD_CASKET:
      case SHOW_OBJ_CASKET:
        // A chest row may leave out its offsets.
        x += row.Length() > 1 ? row[1] : 0;
        y += row.Length() > 2 ? row[2] : 0;
        break;
      case SHOW_OBJ_ENEMY:
      case SHOW_OBJ_RESIDENT:
        // For these types element 1 is a table index, not an offset, so they stand exactly at
        // (ofx, ofy).
        index = row[1];
        break;
      default:
        break;
    }
    // The order must match the OBJ_ constants. Row [2, 10] at (100, 50) gives [2, 110, 50, 0, 0,
    // 0, 0, 1]: visible, and not yet seen.
    objects[i] = Array<int32_t>::Of({type, x, y, 0, index, 0, 0, 1});
  }
  return objects;
}

int32_t SearchEvent::GetCasketType(int32_t type) {
  switch (type) {
    case SHOW_OBJ_WOOD_CASKET:
      return 0;
    case SHOW_OBJ_CASKET:
      return 2;
    default:
      return -1;
  }
}

void SearchEvent::AddCommand(Ptr<SearchCommands> area, const Array<Array<int32_t>>& script) {
  if (script.IsNull()) return;
  for (const Array<int32_t>& row : script) {
    // Element 1 is read only by commands that take an argument, so the other rows may leave it
    // out.
    switch (row[0]) {
      case SCR_BATTLE:
        area->AddCommandBattle();
        break;
      case SCR_CASKET:
        area->AddCommandCasket();
        break;
      case SCR_OPEN_CASKET:
        area->AddCommandOpenCasket(row[1]);
        break;
      case SCR_EVENT:
        area->AddCommandEvent(row[1]);
        break;
      case SCR_SPECIFY_BATTLE:
        area->AddCommandSpecifyBattle(row[1]);
        break;
      case SCR_RESIDENT_TALK:
        area->AddCommandResidentTalk(row[1]);
        break;
      case SCR_EGG:
        area->AddCommandEgg();
        break;
      case SCR_HARF_HEAL:
        area->AddCommandHeal(false);
        break;
      case SCR_FULL_HEAL:
        area->AddCommandHeal(true);
        break;
      default:
        break;
    }
  }
}

}  // namespace marrowtide::data
