#pragma once

// What the crew screens share among themselves and nobody else needs: the order in which their
// lists swap members, the entries they keep in their mixed slots, and the one-shot tutorials.

#include <cstdint>

#include "game/form/screen_shorthands.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class Cheer;
}
namespace marrowtide::game {
class Character;
class Crew;
class Human;
}  // namespace marrowtide::game

namespace marrowtide::form {

class SubForm;

// A row of a member's command menu: its label, untranslated, and its FRIEND_COMMAND_ id.
class FriendCommandEntry : public Object {
 public:
  FriendCommandEntry(String label, int32_t id) : label_(std::move(label)), id_(id) {}
  const char* TypeName() const override { return "FriendCommandEntry"; }
  String label_;
  int32_t id_;
};

// A command menu of the commands `ids`, in that order.
Ref<java::util::Vector<Object>> MakeCommandList(std::initializer_list<int32_t> ids);
// The command id of row `index` of `list`; −1 outside it.
int32_t CommandAt(Ptr<java::util::Vector<Object>> list, int32_t index);

// A bar candidate: the person and its animation {base x, base y, x offset, y offset, frame},
// the frame −1 while idle.
class BarCandidate : public Object {
 public:
  BarCandidate(Ref<game::Character> character, Array<int32_t> anim)
      : character_(std::move(character)), anim_(std::move(anim)) {}
  const char* TypeName() const override { return "BarCandidate"; }
  Ref<game::Character> character_;
  Array<int32_t> anim_;
};

// `p` as a `T`, or null when it is none (a member is a person or a monster).
template <typename T, typename P>
Ptr<T> As(const P& p) {
  return Is<T>(p) ? Cast<T>(p) : Ptr<T>();
}

// `text` without its colour tags, as a width is measured.
String WithoutColourTags(const String& text);

// A monster joins the battles or stays out of them: refused with a dialog while the crew's
// state forbids changes (only checked when `checkState`), while its rank is too low, or while
// the battling monsters are at their limit; one that stops fighting leaves the running deck
// battle.
void ToggleMonsterBattle(Ptr<SubForm> form, Ptr<game::Human> h, bool checkState);

// The member walking right with its feet at (x, y), animated by the screen's loop counter.
void DrawCharWalker(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, Ptr<game::Crew> crew,
                    int32_t x, int32_t y);

// The y offset at which a window `height` high, asked for at `addY`, shows the foot that hangs
// `foot` rows below its top: `addY` where the game area is tall enough, else raised as far as
// the foot needs.
int32_t RaisedToShowFoot(int32_t height, int32_t addY, int32_t foot);

// A tap anywhere on the screen presses the select key.
void AddSelectAnywhere(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g);

// The push mark `seb` of the common sheets at the lower right of a scene's message box, uncovered
// with the message over `unrollFrames` (SubForm::DrawEventText): it shows only once the message
// can be closed.
void DrawEventPushMark(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t seb,
                       int32_t unrollFrames);

// Runs the one-shot tutorial `id`; true when it showed a screen.
bool RunTutorial(int32_t id);

// The cheer command's name and its effect in the effect's colour, as mark-up, in the language
// shown.
String CheerTagName(Ptr<data::Cheer> c);

// The figure at `index` of `list`, or null outside it or for an empty entry.
Ptr<game::Human> FigureAt(Ptr<java::util::Vector<game::Human>> list, int32_t index);

}  // namespace marrowtide::form
