#pragma once

// The values that the shop's scenarios read and the screens they push: the shop on top and its
// step, the player's gold, medals and stamina, and the shop's pages pushed over the field.

#include <string>

#include "game/data/base_data.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/medal_item.h"
#include "game/field/field_links.h"
#include "game/form/form_manager.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/online/billing/billing_form.h"
#include "game/online/billing/my_billing.h"
#include "game/online/coin/my_coin.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "tests/support/game_play_through.h"

namespace shop_test {

using marrowtide::form::FormManager;
using marrowtide::game::Player;
using marrowtide::main::AppData;
using marrowtide::system::billing::ui::BillingForm;

inline Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

inline Ptr<BillingForm> TopShop() {
  Ptr<selka::tessel::form::FormBase> top = FormManager::GetInstance()->GetTopForm();
  return Is<BillingForm>(top) ? Cast<BillingForm>(top) : nullptr;
}

// The current frame of the window sheet of the turning medal.
inline int32_t MedalFrame() {
  return AppData::GetInstance()
      ->resWindow_->seb[marrowtide::main::ResWindow::RESWINDOW_SEB_MEDAL_ICON]
      ->GetCurFrame();
}

inline int32_t& MedalMark() {
  static int32_t mark = -1;
  return mark;
}

inline std::string PushShop(Ref<marrowtide::form::MyFormBase> shop) {
  FormManager::GetInstance()->GetTopForm()->Push(shop);
  return "pushed";
}

inline void AddShopValues(scenario::Driver& driver) {
  driver.AddValue(
      "medals", [] { return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL)); });
  // Gold for a few sets, and none of them bought yet.
  driver.AddValue("rich", [] {
    Ptr<Player> player = ThePlayer();
    player->AddMoney(0, 20000 - player->GetMoney());
    return std::to_string(player->GetMoney());
  });
  // Gold for exactly the cheapest set, or none at all.
  driver.AddValue("gold-480", [] {
    Ptr<Player> player = ThePlayer();
    player->AddMoney(0, 480 - player->GetMoney());
    return std::to_string(player->GetMoney());
  });
  driver.AddValue("gold-0", [] {
    Ptr<Player> player = ThePlayer();
    player->AddMoney(0, -player->GetMoney());
    return std::to_string(player->GetMoney());
  });
  // The time of faster sailing left (seconds), and that time set ten minutes short of the most.
  driver.AddValue("high-speed", [] { return std::to_string(ThePlayer()->highSpeedTime_->Get()); });
  driver.AddValue("high-speed-17400", [] {
    ThePlayer()->highSpeedTime_->Set(17400);
    return std::to_string(ThePlayer()->highSpeedTime_->Get());
  });
  // Every set back in stock, as after a long wait.
  driver.AddValue("restocked", [] {
    for (int32_t set = 0; set < BillingForm::TICKET_ROWS; ++set) BillingForm::RestockTime(set) = 0;
    return std::string("restocked");
  });
  // The first set as if bought 84 times before.
  driver.AddValue("bought-84", [] {
    BillingForm::PurchaseCount(0) = 84;
    return std::to_string(BillingForm::PurchaseCount(0));
  });
  // Twenty medals more than the player has.
  driver.AddValue("give-medals", [] {
    ThePlayer()->AddResearchPoint(0, Player::POINT_MEDAL, 20);
    return std::to_string(ThePlayer()->GetResearchPoint(Player::POINT_MEDAL));
  });
  // The player keeps a single medal.
  driver.AddValue("one-medal", [] {
    Ptr<Player> player = ThePlayer();
    player->AddResearchPoint(0, Player::POINT_MEDAL,
                             1 - player->GetResearchPoint(Player::POINT_MEDAL));
    return std::to_string(player->GetResearchPoint(Player::POINT_MEDAL));
  });
  // The wallet at its cap, or three short of it (room for the two-medal set, not for more).
  for (const int32_t medals : {9997, 9999}) {
    driver.AddValue("medals-" + std::to_string(medals), [medals] {
      Ptr<Player> player = ThePlayer();
      player->AddResearchPoint(0, Player::POINT_MEDAL,
                               medals - player->GetResearchPoint(Player::POINT_MEDAL));
      return std::to_string(player->GetResearchPoint(Player::POINT_MEDAL));
    });
  }
  // The gold booked as spent on other things (the shop's kind) this month.
  driver.AddValue("spent", [] {
    return std::to_string(ThePlayer()->moneyTable_[Player::MONEY_TYPE_OTHER][0][1]);
  });
  driver.AddValue("stamina", [] {
    return std::to_string(ThePlayer()->GetStamina()) + "/" +
           std::to_string(ThePlayer()->GetStaminaMax());
  });
  driver.AddValue("tired", [] {
    ThePlayer()->UseStamina(ThePlayer()->GetStaminaMax());
    return std::to_string(ThePlayer()->GetStamina());
  });
  driver.AddValue("push-medal-shortage", [] {
    return test_support::PushOnTop(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, 100));
  });
  driver.AddValue("push-stamina-shortage", [] {
    return test_support::PushOnTop(Player::CreateLowCostDialog(Player::LOW_COST_STAMINA, 1));
  });
  // A medal gift delivered as a notification, taken as the field takes one: queued, the game
  // saved, and the gift tasks run.
  driver.AddValue("notify-gift", [] {
    marrowtide::form::FieldLinks& links = marrowtide::form::FieldLinks::Get();
    if (!links.addGiftTask(u"medal_100")) return std::string("refused");
    AppData::GetInstance()->SaveGame(false, true);
    links.runGiftTasks();
    return std::string("delivered");
  });
  // The gift tasks run again, as the field runs them for the next delivery.
  driver.AddValue("run-gifts", [] {
    marrowtide::form::FieldLinks::Get().runGiftTasks();
    return std::string("run");
  });
  driver.AddValue("autosave", [] {
    AppData::GetInstance()->SaveGame(true, true);
    return std::string("saved");
  });
  // The play-through's tasks that still wait to be granted.
  driver.AddValue("gift-tasks", [] {
    using marrowtide::system::billing::MyBilling;
    return std::to_string(MyBilling::GetInstance()->GetApplyTaskList(true).size());
  });
  // The wallet's last log record: its type, and the balance before and after ("1 0>100").
  driver.AddValue("last-log", [] {
    const auto& log = marrowtide::system::coin::MyCoin::GetInstance()->GetLog();
    if (log.empty()) return std::string("none");
    Ptr<marrowtide::system::coin::ui::CoinLogRecord> last = log.back();
    return std::to_string(last->Type) + " " + std::to_string(last->Before) + ">" +
           std::to_string(last->After);
  });
  // The medals that the report on top announces.
  driver.AddValue("report-medals", [] {
    Ptr<BillingForm> shop = TopShop();
    return shop == nullptr ? std::string() : std::to_string(shop->value1_);
  });
  driver.AddValue("push-ex-shop",
                  [] { return PushShop(New<BillingForm>(BillingForm::TYPE_EX_SHOP)); });
  driver.AddValue("push-manual",
                  [] { return PushShop(New<BillingForm>(BillingForm::TYPE_MANUAL)); });
  driver.AddValue("push-connect-error",
                  [] { return PushShop(New<BillingForm>(BillingForm::TYPE_HTTP_CONNECT_ERR)); });
  // The shop on top: its type, step and selected row ("4,2,0"), empty when it is not on top.
  driver.AddValue("shop", [] {
    Ptr<BillingForm> shop = TopShop();
    if (shop == nullptr) return std::string();
    return std::to_string(shop->type_) + "," + std::to_string(shop->processStep_) + "," +
           std::to_string(shop->select_);
  });
  // The strip's turning medal: "medal-mark" notes its sheet's frame; "medal-turned" says whether
  // the sheet has moved on from the noted frame since ("turned" or "still").
  driver.AddValue("medal-mark", [] {
    MedalMark() = MedalFrame();
    return std::string("marked");
  });
  driver.AddValue("medal-turned",
                  [] { return std::string(MedalFrame() != MedalMark() ? "turned" : "still"); });
  // The page on show of a paged screen, and whether it is the last one ("3" or "last").
  driver.AddValue("page", [] {
    Ptr<BillingForm> shop = TopShop();
    if (shop == nullptr) return std::string();
    const Array<String> pages = AppData::GetInstance()->helpText_;
    if (!pages.IsNull() && shop->page_ == pages.Length() - 1) return std::string("last");
    return std::to_string(shop->page_);
  });
  // The extra shop's selected offer: its name and how often it was bought.
  driver.AddValue("offer", [] {
    Ptr<BillingForm> shop = TopShop();
    if (shop == nullptr || shop->SelectedOffer() == nullptr) return std::string();
    return shop->SelectedOffer()->name_.ToUtf8() + "/" +
           std::to_string(shop->SelectedOffer()->buyCount_);
  });
  // How many offers of the extra shop's list still carry their new mark.
  driver.AddValue("new-marks", [] {
    Ptr<BillingForm> shop = TopShop();
    if (shop == nullptr || shop->ary1_ == nullptr) return std::string();
    int32_t marked = 0;
    for (int32_t i = 0; i < shop->ary1_->Size(); ++i) {
      if (shop->ary1_->ElementAt(i)->item_->new_ == 0) ++marked;
    }
    return std::to_string(marked);
  });
  // The goods of the extra shop's selected pack, each filled to the most the player may hold.
  driver.AddValue("fill-goods", [] {
    Ptr<BillingForm> shop = TopShop();
    if (shop == nullptr || shop->SelectedOffer() == nullptr) return std::string("no offer");
    Ptr<AppData> app = AppData::GetInstance();
    const Array<Array<int32_t>> rows = shop->SelectedOffer()->script_;
    int32_t filled = 0;
    for (int32_t i = 0; !rows.IsNull() && i < rows.Length(); ++i) {
      const Array<int32_t>& row = rows[i];
      Ptr<marrowtide::data::BaseDataExt> record;
      if (row[0] == marrowtide::data::MedalItem::SCR_ITEM) record = app->itemList_[row[1]];
      if (row[0] == marrowtide::data::MedalItem::SCR_EQUIP) record = app->equipList_[row[1]];
      if (record == nullptr) continue;
      record->Add(record->GetMaxNum() - record->GetNum());
      ++filled;
    }
    return std::to_string(filled);
  });
  driver.AddValue("report-frame", [] {
    Ptr<BillingForm> shop = TopShop();
    return shop == nullptr ? std::string() : std::to_string(shop->frame_);
  });
  driver.AddValue("stock", [] {
    std::string text;
    for (int32_t set = 0; set < BillingForm::TICKET_ROWS; ++set) {
      if (set > 0) text += ",";
      text += std::to_string(BillingForm::RestockTime(set)) + "/" +
              std::to_string(BillingForm::PurchaseCount(set));
    }
    return text;
  });
}

}  // namespace shop_test
