// The purchase manager's queue of apply tasks: which grants and take-backs are due, queuing them,
// consuming purchases, and executing the queue when the game can take each task.

#include <thread>

#include "game/online/billing/billing_manager.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_thread.h"
#include "library/service/selka_base.h"
#include "library/util/log.h"

namespace marrowtide::system::billing::ui {

using selka::tessel::system::SelkaBase;
using selka::tessel::ui::IApplication;
using selka::tessel::util::Log;

// Queues at the end. Unless forced, a task equal to a queued one is refused with false.
// SearchApplyTask takes taskLock_ again while it is held here, so the lock must stay recursive.
bool BillingManager::AddApplyTask(Ref<ApplyTask> task, bool force) {
  std::lock_guard guard(taskLock_);
  if (!force && SearchApplyTask(task) >= 0) return false;
  applyTaskList_.push_back(task);
  return true;
}

bool BillingManager::RemoveApplyTask(Ptr<BillingItem> item, int32_t type) {
  std::lock_guard guard(taskLock_);
  const int32_t index = SearchApplyTask(item, type);
  if (index < 0) return false;
  applyTaskList_.erase(applyTaskList_.begin() + index);
  return true;
}

// Matches by Equals, not by identity. Where force has queued duplicates, one call erases just the
// first equal entry.
bool BillingManager::RemoveApplyTask(Ptr<ApplyTask> task) {
  std::lock_guard guard(taskLock_);
  const int32_t index = SearchApplyTask(task);
  if (index < 0) return false;
  applyTaskList_.erase(applyTaskList_.begin() + index);
  return true;
}

int32_t BillingManager::SearchApplyTask(Ptr<BillingItem> item, int32_t type) {
  std::lock_guard guard(taskLock_);
  for (size_t i = 0; i < applyTaskList_.size(); ++i) {
    // Items are compared by pointer. A gift task has a null item, so a search for null with
    // TYPE_PROVISION would find the first queued gift; CheckRegistApply rejects null before it
    // searches.
    if (applyTaskList_[i]->GetItem() == item && applyTaskList_[i]->GetType() == type) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

int32_t BillingManager::SearchApplyTask(Ptr<ApplyTask> task) {
  std::lock_guard guard(taskLock_);
  for (size_t i = 0; i < applyTaskList_.size(); ++i) {
    if (applyTaskList_[i]->Equals(Ptr<Object>(task))) return static_cast<int32_t>(i);
  }
  return -1;
}

std::vector<Ref<ApplyTask>> BillingManager::GetApplyTaskList(bool game) {
  std::lock_guard guard(taskLock_);
  std::vector<Ref<ApplyTask>> list;
  for (const Ref<ApplyTask>& task : applyTaskList_) {
    // True picks gifts and items of the play-through, false picks the rest. The returned list is a
    // copy, usable after the lock is released.
    if (task->IsGameApply() == game) list.push_back(task);
  }
  return list;
}

// Tells whether a task of this type is due and not yet queued. It changes nothing, so callers can
// ask repeatedly.
bool BillingManager::CheckRegistApply(Ptr<BillingItem> item, int32_t type) {
  if (!item || SearchApplyTask(item, type) >= 0) return false;
  if (item->Check(BillingItem::FLAG_GAMEONLY) && !CheckPlayingGame()) return false;
  const bool consumable = item->Check(BillingItem::FLAG_CONSUME);
  const bool purchased = item->GetState() == BillingItem::STATE_PURCHASED;
  if (type == ApplyTask::TYPE_PROVISION) {
    // consuming_ keeps a consumable due when its consumption was begun but not completed, whatever
    // its state says. A non-consumable is due just once: after its grant provision_ is true and
    // this yields false.
    return (purchased || item->consuming_) && (consumable || !item->provision_);
  }
  // Example: a non-consumable that was granted and has since left STATE_PURCHASED is due for
  // take-back; once Cancel clears provision_, it no longer is.
  if (type == ApplyTask::TYPE_CANCEL) return !consumable && !purchased && item->provision_;
  return false;
}

bool BillingManager::CheckNextConsume() {
  for (const Ref<BillingItem>& item : itemList_) {
    if (item->Check(BillingItem::FLAG_CONSUME) &&
        CheckRegistApply(item, ApplyTask::TYPE_PROVISION)) {
      return true;
    }
  }
  return false;
}

bool BillingManager::Consume(Ptr<BillingItem> item) {
  if (Ptr<util::Purchase> purchase = item->GetPurchase()) return ConsumeItem(purchase);
  // With no purchase left to consume, an item already marked consuming_ counts as consumed, so an
  // interrupted grant can go on.
  return item->consuming_;
}

// A consumable is consumed before its grant is queued, with a save of the service record on
// either side, so that a purchase interrupted anywhere is neither lost nor granted twice.
bool BillingManager::ConsumeForNotice(Ptr<BillingItem> item, bool preSaveFailed) {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  if (!item->consuming_) {
    item->consuming_ = true;
    try {
      client->SetReserveSave(false);
    } catch (const Exception&) {
      // The mark is undone because nothing has been consumed yet; the item stays a plain purchase
      // for the next pass.
      item->consuming_ = false;
      return false;
    }
  }
  // On this exit consuming_ stays set, so CheckRegistApply still reports the item due and a later
  // pass resumes here without marking it again. An item with recovery_ set skips Consume.
  if (preSaveFailed || !(item->recovery_ || Consume(item))) return false;
  item->recovery_ = false;
  item->ChangeState(BillingItem::STATE_SALE);
  AddPurchaseLog(item->GetProductId(), PurchaseRecord::CONSUME, item->GetPurchase());
  item->consuming_ = false;
  client->SetReserveSave(false);
  AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_PROVISION, true), false);
  return true;
}

// Queues what is due and returns whether the queue's length changed, for example from 2 to 3. The
// outer lock keeps two passes from consuming the same item at once.
bool BillingManager::RegistApplyTask(bool notice) {
  std::lock_guard guard(RegistApplyTask_lock);
  size_t before;
  {
    std::lock_guard tasks(taskLock_);
    before = applyTaskList_.size();
  }
  bool preSave = false;
  bool preSaveFailed = false;
  if (notice) {
    for (const Ref<BillingItem>& item : itemList_) {
      if (CheckRegistApply(item, ApplyTask::TYPE_PROVISION) &&
          item->Check(BillingItem::FLAG_CONSUME) && item->Check(BillingItem::FLAG_GAMEONLY) &&
          !item->consuming_) {
        preSave = true;
        break;
      }
    }
    if (preSave) {
      try {
        SelkaBase::GetInstance()->SaveAll();
      } catch (const Exception& e) {
        Log::Info(&e);
        preSaveFailed = true;
      }
    }
  }
  bool consumed = false;
  for (const Ref<BillingItem>& item : itemList_) {
    if (CheckRegistApply(item, ApplyTask::TYPE_PROVISION)) {
      if (!item->Check(BillingItem::FLAG_CONSUME)) {
        AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_PROVISION, notice), false);
      } else if (notice && ConsumeForNotice(item, preSaveFailed)) {
        consumed = true;
      }
    } else if (CheckRegistApply(item, ApplyTask::TYPE_CANCEL)) {
      AddApplyTask(New<ApplyTask>(item, ApplyTask::TYPE_CANCEL, notice), false);
    }
  }
  // One send covers all the items consumed in this pass.
  if (consumed) SendPurchaseLogQuietly();
  if (preSave && !preSaveFailed) {
    try {
      SelkaBase::GetInstance()->SaveAll();
    } catch (const Exception& e) {
      Log::Info(&e);
    }
  }
  std::lock_guard tasks(taskLock_);
  return applyTaskList_.size() != before;
}

// A task whose execution reports true restarts the walk: it may have changed the queue. Tasks
// taken by a screen stay locked until the screen grants them, so the walk ends.
void BillingManager::UpdateApplyTask(bool notice) {
  std::lock_guard guard(UpdateApplyTask_lock);
  const bool playing = CheckPlayingGame();
  RegistApplyTask(notice);
  for (bool again = true; again;) {
    again = false;
    std::vector<Ref<ApplyTask>> queue;
    {
      std::lock_guard tasks(taskLock_);
      // Walking a copy lets execution erase from the real list, and taskLock_ is not held while a
      // task runs.
      queue = applyTaskList_;
    }
    for (const Ref<ApplyTask>& task : queue) {
      // Play-through tasks stay queued until a call finds the game being played.
      if (task->lock_ || (task->IsGameApply() && !playing)) continue;
      task->lock_ = true;
      // With A and B queued, A runs and is erased, the walk restarts on a fresh copy holding B,
      // and ends when no task can be taken.
      if (ExecuteApplyTask(task)) {
        again = true;
        break;
      }
      task->lock_ = false;
    }
  }
}

bool BillingManager::ExecuteApplyTask(Ptr<ApplyTask> task) {
  if (task->GetType() == ApplyTask::TYPE_PROVISION) {
    Provisioning(task);
  } else if (task->GetType() == ApplyTask::TYPE_CANCEL) {
    Cancel(task);
  }
  // A task of neither type stays queued but locked, so the restarted walk passes over it instead
  // of looping forever.
  return true;
}

void BillingManager::ReserveSave(Ptr<ApplyTask> task) {
  SelkaBase::GetInstance()->SetReserveSave(task->IsGameApply());
}

void BillingManager::Provisioning(Ptr<ApplyTask> task) {
  // Dequeued before the item changes, so the restarted walk cannot meet the task again.
  RemoveApplyTask(task);
  if (Ptr<BillingItem> item = task->GetItem()) {
    item->SetProvision(true);
    AddPurchaseLog(item->GetProductId(), PurchaseRecord::PROVISION, item->GetPurchase());
    if (item->purchaseNow_) {
      Ptr<IApplication> app = IApplication::GetCurrentApp();
      if (app && app->CheckUiThread()) {
        // The thread's own reference keeps the manager alive until the send is over.
        Ref<BillingManager> self(this);
        Ref<java::lang::JThread> sender =
            New<java::lang::JThread>([self] { self->SendPurchaseLogQuietly(); });
        sender->Start();
      } else {
        SendPurchaseLogQuietly();
      }
      // Cleared so that a later grant of this item does not trigger another send by itself.
      item->purchaseNow_ = false;
    }
  }
  ReserveSave(task);
}

void BillingManager::Cancel(Ptr<ApplyTask> task) {
  RemoveApplyTask(task);
  if (Ptr<BillingItem> item = task->GetItem()) {
    // Clearing the provision also stops CheckRegistApply from reporting the take-back as due
    // again.
    item->SetProvision(false);
    if (item->Check(BillingItem::FLAG_CONSUME)) {
      AddPurchaseLog(item->GetProductId(), PurchaseRecord::CONSUME, item->GetPurchase());
    }
  }
  ReserveSave(task);
}

}  // namespace marrowtide::system::billing::ui
