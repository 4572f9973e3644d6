#pragma once

// What the two files of the result report share: its steps, its state and its drawing. Only
// quest_clear.cpp and quest_clear_draw.cpp include it.

#include <cstdint>

#include "game/form/sub_form.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace marrowtide::game {
class Crew;
}

namespace marrowtide::form {

// The report's modes, by what ended.
constexpr int32_t CLEAR_EVENT_QUEST = 0;
constexpr int32_t CLEAR_EVENT_SURVEY = 1;
constexpr int32_t CLEAR_EVENT_PIRATE = 2;
constexpr int32_t CLEAR_EVENT_NET_BATTLE = 3;
constexpr int32_t CLEAR_EVENT_FRIEND_BATTLE = 4;

// The report's steps: the banner opens (band, height, result sprite, figures, effect), the title
// and the loot line are typed, the event picture and the reporter come in, the caskets open one
// by one, the quest experience and the first-clear score are shown, or the net-battle win bonus;
// then the team is healed and the screen closes.
constexpr int32_t CLEAR_STEP_BAND = 0;
constexpr int32_t CLEAR_STEP_BAND_TALL = 1;
constexpr int32_t CLEAR_STEP_RESULT = 2;
constexpr int32_t CLEAR_STEP_FIGURES = 3;
constexpr int32_t CLEAR_STEP_EFFECT = 4;
constexpr int32_t CLEAR_STEP_TITLE = 5;
constexpr int32_t CLEAR_STEP_LOOT_LINE = 6;
constexpr int32_t CLEAR_STEP_PICTURE = 7;
constexpr int32_t CLEAR_STEP_REPORTER = 8;
constexpr int32_t CLEAR_STEP_CASKETS = 9;
constexpr int32_t CLEAR_STEP_EXP = 10;
constexpr int32_t CLEAR_STEP_SCORE = 11;
constexpr int32_t CLEAR_STEP_CLOSE = 98;
constexpr int32_t CLEAR_STEP_BONUS = 200;

// The sub-steps of an opening casket in `value1_`: it drops, lands, flies to the reporter and
// opens.
constexpr int32_t CASKET_DROP = 0;
constexpr int32_t CASKET_LAND = 1;
constexpr int32_t CASKET_FLY = 2;
constexpr int32_t CASKET_OPEN = 3;
// Each of the first four steps lasts this many updates; the picture and the reporter 11.
constexpr int32_t CLEAR_BAND_FRAMES = 6;
constexpr int32_t CLEAR_SLIDE_FRAMES = 11;
// The sparkle of a gain.
constexpr int32_t CLEAR_EFFECT = 24;

// The crew taken prisoner while the caskets open; they wait for the prison once the report has
// closed.
class QuestClearState : public Object {
 public:
  QuestClearState();
  const char* TypeName() const override { return "QuestClearState"; }
  Ref<java::util::Vector<game::Crew>> captives;
};

Ptr<QuestClearState> ClearState(Ptr<SubForm> form);

void DrawQuestClear(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, bool current);

}  // namespace marrowtide::form
