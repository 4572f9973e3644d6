#pragma once

// What the feeding screen's steps and its drawing share: its steps, where the material slots
// stand, and the screen's own state.

#include <cstdint>

#include "library/core/object.h"

namespace java::util {
template <typename T>
class Vector;
}
namespace marrowtide::data {
class BaseData;
}
namespace marrowtide::game {
class Egg;
}

namespace marrowtide::form {

class SubForm;

inline constexpr int32_t IN_EGG_USE_ITEM_SELECT = 0;
inline constexpr int32_t IN_EGG_USE_ITEM_ADD_EFFECT = 1;
inline constexpr int32_t IN_EGG_USE_ITEM_CHANGE_COLOR = 2;
inline constexpr int32_t IN_EGG_USE_ITEM_END = 3;
inline constexpr int32_t IN_EGG_USE_ITEM_GROW = 4;
inline constexpr int32_t IN_EGG_USE_ITEM_GROW_EFFECT = 5;

inline constexpr int32_t MATERIAL_TABS = 3;
// The material list shows five rows to the keys and six drawn, 24 pixels apart.
inline constexpr int32_t MATERIAL_ROW_H = 24;
inline constexpr int32_t MATERIAL_ROWS_KEYED = 5;
inline constexpr int32_t MATERIAL_ROWS_SHOWN = 6;
// The preview of a material stays 20 frames.
inline constexpr int32_t PREVIEW_FRAMES = 21;

// Where material slot `i` stands, three to a row.
inline int32_t MaterialSlotX(int32_t i) { return 8 + 23 * (i % 3); }
inline int32_t MaterialSlotY(int32_t i) { return 19 + 21 * (i / 3); }

// A fed material on its way into the egg: waiting its turn, flying from its slot, bursting.
class FlyingMaterial : public Object {
 public:
  static constexpr int32_t WAITING = 0;
  static constexpr int32_t FLYING = 1;
  static constexpr int32_t BURSTING = 2;

  const char* TypeName() const override { return "FlyingMaterial"; }
  Ref<data::BaseData> material_;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t startX_ = 0;
  int32_t startY_ = 0;
  int32_t frame_ = 0;
  int32_t wait_ = 0;
  int32_t state_ = WAITING;
};

// The feeding screen's state, in its `object_`: the egg, the materials queued to feed it, and
// once they are fed, their flight into it.
class FeedingState : public Object {
 public:
  explicit FeedingState(Ref<game::Egg> egg);
  ~FeedingState() override;
  const char* TypeName() const override { return "FeedingState"; }
  Ref<game::Egg> egg_;
  Ref<java::util::Vector<data::BaseData>> queued_;
  Ref<java::util::Vector<FlyingMaterial>> flying_;
};

Ptr<FeedingState> Feeding(Ptr<SubForm> form);

}  // namespace marrowtide::form
