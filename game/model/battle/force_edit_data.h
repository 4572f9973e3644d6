#pragma once

#include <cstdint>

#include "game/state/app_data_link.h"
#include "library/core/array.h"
#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace marrowtide::main {
class AppData;
}  // namespace marrowtide::main

namespace marrowtide::game {

class SearchFighter;

// The line-up the player fixed for the expedition team: the marching order of surveys and
// quests and the two lines of a pirate or net battle, kept as the fighters' sort ids (their
// places in the list GetForce builds). It holds no fighters, only indices, and an order that no
// longer fits the team is rebuilt rather than mended. One record a run; the slot save keeps its
// packed form.
class ForceEditData : public Object {
 public:
  // The record; made and fitted to the current team on first use.
  static Ptr<ForceEditData> GetInstance();

  ForceEditData();

  // Rebuilds, in its default form, each order that does not fit the current team; nothing
  // without a play-through.
  void Init();
  // Drops the quest order when `quest`, else the pirate line-up, and rebuilds it.
  void Clear(bool quest);
  // The expedition team as fielded fighters numbered by sort id: its members, then the
  // monsters that go to battle when a member is a monster master. A new list each call.
  Ref<java::util::Vector<SearchFighter>> GetForce();
  // Orders fighters by attack range, nearest first, in the fixed exchange order that decides
  // among equal ranges.
  static void SortRange(Ptr<java::util::Vector<SearchFighter>> vec);
  // The record's save form; UnPack passes over null or empty data.
  Array<int8_t> Pack();
  void UnPack(const Array<int8_t>& dat);

  static inline main::AppDataLink apdat_;
  static inline Ref<ForceEditData> instance_;
  // The survey and quest order; null until built.
  Array<int32_t> questForce_;
  // The pirate and net battle line-up: the first line, then the gunners' line; null until built.
  Array<Array<int32_t>> pirateForce_;
  // Kept in the save for its own sake.
  int8_t auto_ = 0;
};

}  // namespace marrowtide::game
