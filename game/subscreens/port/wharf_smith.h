#pragma once

// The smithy's own state, which its steps (wharf_smith.cpp) and its drawing
// (wharf_smith_draw.cpp) share.

#include <array>
#include <cstdint>
#include <vector>

#include "library/core/object.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class EquipData;
}

namespace marrowtide::form {

class SubForm;

constexpr int32_t WHARF_SMITH_ERR = -1;
constexpr int32_t WHARF_SMITH_ENTRANCE = 0;
constexpr int32_t WHARF_SMITH_MAIN_SELECT = 1;
constexpr int32_t WHARF_SMITH_SELECT_EQUIP = 2;
constexpr int32_t WHARF_SMITH_EFFECT = 3;

// Weapons and shields by weapon type, then head gear, body gear and accessories.
constexpr int32_t SMITH_TABS = 10;
// The entrance's commands.
constexpr int32_t SMITH_COMMAND_MERGE = 0;
constexpr int32_t SMITH_COMMAND_SPECIAL = 1;
// The merge animation: materials slide in, then are absorbed one by one.
constexpr int32_t SMITH_PHASE_SLIDE = 0;
constexpr int32_t SMITH_PHASE_ABSORB = 1;
constexpr int32_t SMITH_FLYER_FLYING = 0;
constexpr int32_t SMITH_FLYER_ABSORBED = 3;

// A kind offered as material, with the pieces of it still to be chosen.
struct SmithMaterial {
  Ref<data::EquipData> equip;
  int32_t available = 0;
};

// A chosen material in the merge animation: where it is, where it started and where it rests.
struct SmithFlyer {
  Ref<data::EquipData> equip;
  int32_t x = 0, y = 0;
  int32_t startX = 0, startY = 0;
  int32_t restX = 0, restY = 0;
  int32_t state = SMITH_FLYER_FLYING;
  int32_t frame = 0;
  int32_t delay = 0;
};

class SmithState : public Object {
 public:
  const char* TypeName() const override { return "SmithState"; }
  // The kinds of the main-equipment tab `page_`, and how many kinds each tab would list.
  std::vector<Ref<data::EquipData>> mainList;
  std::array<int32_t, SMITH_TABS> tabCounts{};
  // The materials offered, a list a tab; the materials chosen, in order.
  std::array<std::vector<SmithMaterial>, SMITH_TABS> materials;
  std::vector<Ref<data::EquipData>> chosen;
  std::vector<SmithFlyer> flyers;
};

Ptr<SmithState> Smith(Ptr<SubForm> form);
// The tab of a kind: its weapon type for weapons and shields, else its class + 5.
int32_t SmithTab(Ptr<data::EquipData> equip);
// How many materials a merge takes: more with the smithy's level, at most 9.
int32_t GetSmithMaxNum();
// What the chosen materials cost.
int64_t SmithChosenCost(Ptr<SubForm> form);
// The kind at row `i` of the main-equipment list, or null.
Ptr<data::EquipData> SmithMainAt(Ptr<SubForm> form, int32_t i);
// The entry at row `i` of material tab `tab`, or null.
const SmithMaterial* SmithMaterialAt(Ptr<SubForm> form, int32_t tab, int32_t i);
// Whether the entrance offers the special strengthening, and whether it hints at it.
bool SmithSpecialOffered();
bool SmithSpecialHinted();
// The experience that one material gives the main equipment, with the smithy's level added.
int64_t SmithGivenExp(Ptr<data::EquipData> main, Ptr<data::EquipData> material);

void DrawWharfSmith(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

}  // namespace marrowtide::form
