// The order in which the king's hall and the prize list show the prizes known so far.

#include <gtest/gtest.h>

#include <vector>

#include "game/data/prize.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "tests/support/kept.h"

namespace {

using marrowtide::data::Prize;
using marrowtide::main::AppData;

// Swaps the shared app's prize list for five hand-made prizes and checks the sort ids that come
// back from PrizesInListOrder. Both flags count 0 as yes, so a received prize gets isGet_ 0 and an
// unfound one gets find_ 1.
Ref<Prize> Known(int32_t sortID, bool received, bool found = true) {
  Ref<Prize> prize = New<Prize>();
  prize->sortID_ = sortID;
  prize->isGet_ = received ? 0 : 1;
  prize->find_ = found ? 0 : 1;
  return prize;
}

TEST(PrizeOrder, PrizesStillToBeReceivedComeFirstEachPartBySortId) {
  Ptr<AppData> app = AppData::CreateForTools();
  const test_support::Kept prizes(app->prizeList_);
  app->prizeList_ = Array<Ref<Prize>>::Of(
      {Known(5, true), Known(3, false), Known(9, false, false), Known(1, true), Known(4, false)});
  Ref<java::util::Vector<Prize>> listed = marrowtide::form::PrizesInListOrder();
  std::vector<int32_t> order;
  for (int32_t i = 0; i < listed->Size(); ++i) order.push_back(listed->ElementAt(i)->sortID_);
  // From 5, 3, 9, 1, 4 the unfound 9 drops out; 3 and 4, not yet received, lead, and the received
  // 1 and 5 follow.
  EXPECT_EQ(order, (std::vector<int32_t>{3, 4, 1, 5}));
}

}  // namespace
