// Handles to a class that this file only forward-declares: they are copied, moved, compared and
// destroyed without the class's definition, as headers across the game do.

#include <gtest/gtest.h>

#include "library/core/object.h"

class Hidden;
Ref<Hidden> MakeHidden();
int HiddenValue(Ptr<Hidden> hidden);

namespace {

struct Holder {
  Ref<Hidden> owned;
  Weak<Hidden> back;
};

TEST(ForwardDeclared, HandlesNeedNoDefinition) {
  const int64_t before = LiveObjects();
  {
    Holder holder;
    holder.owned = MakeHidden();
    holder.back = holder.owned;
    Ref<Hidden> copy = holder.owned;
    Ptr<Hidden> borrowed = copy;
    EXPECT_TRUE(borrowed == holder.owned);
    EXPECT_EQ(HiddenValue(borrowed), 42);
    EXPECT_EQ(HiddenValue(holder.back.Get()), 42);
  }
  Collect();
  EXPECT_EQ(LiveObjects(), before);
}

}  // namespace

class Hidden : public Object {
 public:
  int value_ = 42;
};

Ref<Hidden> MakeHidden() { return New<Hidden>(); }
int HiddenValue(Ptr<Hidden> hidden) { return hidden->value_; }
