/*
 * Checks how billing tasks are told apart, queued, run and stored, and how the purchase log
 * follows orders. The fixture installs a manager as the shared instance before any task is made,
 * because gift tasks receive only a text and still look up names in the catalogue. Tests register
 * items by slot, queue tasks or change item states, then run the queue and look at both lists:
 * true selects the play-through tasks, false the others. The round trip swaps in a second manager
 * halfway, so code after that point must work on the new one.
 */
#include <gtest/gtest.h>

#include "game/online/billing/apply_task.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/billing_manager.h"
#include "game/online/billing/purchase.h"
#include "tests/library/io/data_folder_fixture.h"

namespace marrowtide::system::billing::ui {
namespace {

// A manager whose grants are recorded instead of reaching the game, and whose play-through
// state a test sets.
class TestManager : public BillingManager {
 public:
  bool playing = false;
  std::vector<String> granted;
  // prepareGame_ counts as playing too, so a test that wants tasks to wait needs both flags false.
  bool CheckPlayingGame() override { return playing || prepareGame_; }
  // Notes the product before passing the task on, so the real grant still takes place and a second
  // grant of the same product would show as a second entry.
  void Provisioning(Ptr<ApplyTask> task) override {
    granted.push_back(task->GetProductId());
    BillingManager::Provisioning(task);
  }
};

class ApplyTaskTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    manager_ = New<TestManager>();
    BillingManager::SetInstance(manager_);
  }
  // Undoes SetUp in reverse: the shared instance is cleared before the fixture drops its own
  // reference, and the data folder goes last. Clearing also covers a test that installed another
  // manager.
  void TearDown() override {
    BillingManager::SetInstance(nullptr);
    manager_ = nullptr;
    io_test::DataFolderTest::TearDown();
  }

  // Registers the item with manager_ only; a test that builds a second manager has to put its
  // items there itself.
  Ref<BillingItem> Item(int32_t id, int32_t flags, const char16_t* productId,
                        const char16_t* name = u"") {
    Ref<BillingItem> item = New<BillingItem>();
    item->Init(id, flags, String::FromUtf16(productId), String::FromUtf16(name));
    manager_->PutItem(item);
    return item;
  }

  Ref<TestManager> manager_;
};

TEST_F(ApplyTaskTest, GiftTextsAreMessagesScriptsOrProductsWithAName) {
  Item(1, BillingItem::FLAG_CONSUME, u"medal_100", u"Medal pack");
  Item(2, BillingItem::FLAG_CONSUME, u"medal_500", u"Medal chest");

  // The tab parts the speaking character's number, 12, from the text; such a message has no
  // provision type.
  Ref<ApplyTask> message = New<ApplyTask>(u"12\tThanks for waiting");
  EXPECT_EQ(message->GetTalkCharaId(), 12);
  EXPECT_EQ(message->GetTalkText().ToUtf8(), "Thanks for waiting");
  EXPECT_TRUE(message->GetProvisionType().IsEmpty());

  // The leading @ makes the whole text a script, so the comma in it does not split off a name and
  // no product id results.
  Ref<ApplyTask> script = New<ApplyTask>(u"@run,1");
  EXPECT_TRUE(script->IsGiftScript());
  EXPECT_TRUE(script->GetProductId().IsEmpty());

  // The part before the comma is read as a product id, giving kind "campaign" and value 3; the
  // part after it is the name.
  Ref<ApplyTask> named = New<ApplyTask>(u"campaign_3,Event help");
  EXPECT_EQ(named->GetProvisionType().ToUtf8(), "campaign");
  EXPECT_EQ(named->GetProvisionValue(), 3);
  EXPECT_EQ(named->GetName().ToUtf8(), "Event help");
  EXPECT_TRUE(named->IsGameApply());

  // Without a name, a catalogue item of the kind lends its own: the same value first.
  EXPECT_EQ(New<ApplyTask>(u"medal_500")->GetName().ToUtf8(), "Medal chest");
  // No item has the value 300 or 1, and closeness does not decide: 1 is nearer to 100, yet the
  // name still comes from medal_500.
  EXPECT_EQ(New<ApplyTask>(u"medal_300")->GetName().ToUtf8(), "Medal chest");
  EXPECT_EQ(New<ApplyTask>(u"medal_1")->GetName().ToUtf8(), "Medal chest");
  // A value that is not a number reads as 0 instead of raising.
  EXPECT_EQ(New<ApplyTask>(u"medal_x")->GetProvisionValue(), 0);
}

TEST_F(ApplyTaskTest, EqualTasksAreQueuedOnceUnlessForced) {
  Ref<BillingItem> item = Item(1, 0, u"ticket_1");
  EXPECT_TRUE(manager_->AddApplyTask(New<ApplyTask>(u"medal_100"), false));
  EXPECT_FALSE(manager_->AddApplyTask(New<ApplyTask>(u"medal_100"), false));
  EXPECT_TRUE(manager_->AddApplyTask(New<ApplyTask>(u"medal_100"), true));
  EXPECT_TRUE(
      manager_->AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_PROVISION, false), false));
  // The last constructor argument does not take part in equality, so this task repeats the one
  // just queued; the cancellation below differs in type and gets in.
  EXPECT_FALSE(
      manager_->AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_PROVISION, true), false));
  EXPECT_TRUE(manager_->AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_CANCEL, false), false));
  // A task made from an item and a gift text naming the same product stay distinct.
  EXPECT_FALSE(New<ApplyTask>(item, ApplyTask::TYPE_PROVISION, false)
                   ->Equals(Ptr<Object>(New<ApplyTask>(u"ticket_1"))));
  // Tasks with neither item nor gift must compare without failing, and count as equal.
  EXPECT_TRUE(New<ApplyTask>()->Equals(Ptr<Object>(New<ApplyTask>())));
  // The play-through list holds the first gift and the forced copy; the other list holds the
  // item's grant and its cancellation.
  EXPECT_EQ(manager_->GetApplyTaskList(true).size(), 2u);
  EXPECT_EQ(manager_->GetApplyTaskList(false).size(), 2u);
}

TEST_F(ApplyTaskTest, PlayThroughTasksWaitForAGameAndAreGrantedOnce) {
  manager_->AddApplyTask(New<ApplyTask>(u"medal_100"), false);
  manager_->UpdateApplyTask(false);
  EXPECT_TRUE(manager_->granted.empty());
  manager_->playing = true;
  manager_->UpdateApplyTask(false);
  // The second run must find nothing left, or the product would be recorded twice.
  manager_->UpdateApplyTask(false);
  EXPECT_EQ(manager_->granted, std::vector<String>{u"medal_100"});
  EXPECT_TRUE(manager_->GetApplyTaskList(true).empty());
}

TEST_F(ApplyTaskTest, AKeptItemThatTheStoreNoLongerListsIsTakenBackOnce) {
  Ref<BillingItem> kept = Item(4, 0, u"ship_1");
  // No task is queued by hand: the change of state is enough for the next run to grant the item.
  kept->ChangeState(BillingItem::STATE_PURCHASED);
  manager_->UpdateApplyTask(false);
  EXPECT_TRUE(kept->CheckProvision(true));

  // The store's inventory is empty: the purchase is gone.
  manager_->UpdateBillingItems(false, false);
  // Refreshing again while the cancellation still waits must not queue another one.
  manager_->UpdateBillingItems(false, false);
  EXPECT_EQ(manager_->GetApplyTaskList(false).size(), 1u);
  manager_->UpdateApplyTask(false);
  EXPECT_FALSE(kept->CheckProvision(true));
  EXPECT_TRUE(manager_->GetApplyTaskList(false).empty());
}

TEST_F(ApplyTaskTest, BothBlocksComeBackAsTheyWereWritten) {
  Ref<BillingItem> kept = Item(4, 0, u"ship_1");
  Ref<BillingItem> game = Item(6, BillingItem::FLAG_GAMEONLY, u"speed_on");
  kept->ChangeState(BillingItem::STATE_PURCHASED);
  game->SetProvision(true);
  manager_->AddApplyTask(New<ApplyTask>(kept, ApplyTask::TYPE_PROVISION, false), false);
  manager_->AddApplyTask(New<ApplyTask>(u"medal_7"), false);
  Ref<util::Purchase> purchase = New<util::Purchase>();
  purchase->mOrderId = u"GPA.1";
  manager_->AddPurchaseLog(u"ship_1", PurchaseRecord::PURCHASE, purchase);
  manager_->confirm_ = true;
  const Array<int8_t> record = manager_->Write();
  const Array<int8_t> save = manager_->WriteGame();

  Ref<TestManager> other = New<TestManager>();
  BillingManager::SetInstance(other);
  // The blocks carry ids and states but not the catalogue, so the same slots, 4 and 6, are filled
  // before loading.
  Ref<BillingItem> kept2 = New<BillingItem>();
  kept2->Init(4, 0, u"ship_1");
  other->PutItem(kept2);
  Ref<BillingItem> game2 = New<BillingItem>();
  game2->Init(6, BillingItem::FLAG_GAMEONLY, u"speed_on");
  other->PutItem(game2);
  other->Load(record);
  other->LoadGame(save);
  EXPECT_EQ(kept2->GetState(), BillingItem::STATE_PURCHASED);
  EXPECT_TRUE(game2->CheckProvision(true));
  EXPECT_TRUE(other->confirm_);
  ASSERT_EQ(other->GetApplyTaskList(false).size(), 1u);
  // The restored task must point at the second manager's own item, found through its slot, and not
  // at a copy.
  EXPECT_EQ(other->GetApplyTaskList(false)[0]->GetItem(), Ptr<BillingItem>(kept2));
  ASSERT_EQ(other->GetApplyTaskList(true).size(), 1u);
  EXPECT_EQ(other->GetApplyTaskList(true)[0]->GetGift().ToUtf8(), "medal_7");
  ASSERT_EQ(other->GetPurchaseLog().size(), 1u);
  EXPECT_EQ(other->GetPurchaseLog()[0]->GetOrderId().ToUtf8(), "GPA.1");
  // The flag marks a record the service has yet to receive, so it has to outlast a restart.
  EXPECT_TRUE(other->GetPurchaseLog()[0]->send_);

  // A damaged block raises; an entry beyond the slots is refused.
  EXPECT_THROW(other->Load(Array<int8_t>(3)), Exception);
  Array<int8_t> outside = record;
  outside[2] = 0x7F;
  EXPECT_THROW(other->Load(outside), IndexOutOfBoundsException);
}

TEST_F(ApplyTaskTest, ThePurchaseLogFollowsEachOrder) {
  Ref<util::Purchase> first = New<util::Purchase>();
  first->mOrderId = u"A";
  Ref<util::Purchase> second = New<util::Purchase>();
  second->mOrderId = u"B";
  manager_->AddPurchaseLog(u"medal_100", PurchaseRecord::PURCHASE, first);
  manager_->AddPurchaseLog(u"medal_100", PurchaseRecord::PURCHASE, second);
  // The order id picks the record: A moves to CONSUME although B is newer, and no third record
  // appears.
  manager_->AddPurchaseLog(u"medal_100", PurchaseRecord::CONSUME, first);
  // Without an order the newest record of the product moves; with no record nothing is kept.
  manager_->AddPurchaseLog(u"medal_100", PurchaseRecord::PROVISION, nullptr);
  manager_->AddPurchaseLog(u"other_1", PurchaseRecord::PROVISION, nullptr);
  const auto log = manager_->GetPurchaseLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0]->GetState(), PurchaseRecord::CONSUME);
  EXPECT_EQ(log[1]->GetState(), PurchaseRecord::PROVISION);
  // Only 14 characters are compared: nine of product id, the order, one digit and three commas.
  // The rest of the line is left open.
  EXPECT_EQ(BillingManager::RegistBody({log[0]}).ToUtf8().substr(0, 14), "medal_100,A,1,");
}

}  // namespace
}  // namespace marrowtide::system::billing::ui
