// The extra shop sells the offers of the medal table for medals: quest teams, stamina refills,
// goods packs, faster sailing, more room, unlocks and replay data. Opened for a stamina shortage
// or from the item list it goes straight to the matching offer. A replay-data offer is bought
// through a dialog of its own; a goods pack ends on the received-goods screen.
//
// Fields: `ary1_` the list, `select_` the row chosen, `scrollValue_` and `camY_` the list's
// scroll, `processStep_` the step (EX_SHOP_PRO_...), `mode_` what the shop was opened for
// (EX_SHOP_MODE_...), `value1_` the touch value of the confirm button, `value2_` 1 once the
// stamina mode's event has run, `crew_` the crew member who serves. The replay-data dialog:
// `parent_` the shop that opened it, `medalItem_` the offer, `texts_` its lines. The received
// goods: `medalItem_` the pack, `crew_` the crew member who hands it over.

#include "game/data/base_data.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/medal_item.h"
#include "game/form/sub_form.h"
#include "game/model/battle/search_course.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/online/billing/billing_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/lang/language.h"
#include "library/util/log.h"

namespace marrowtide::system::billing::ui {

using data::FixEvent;
using data::MedalItem;
using game::Player;
using main::AppData;
using marrowtide::form::SubForm;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Language;

namespace {

// The list: rows on show for the keys and their height.
constexpr int32_t LIST_KEY_ROWS = 4;
constexpr int32_t LIST_ROW_H = 48;
// The replay-data dialog's lines scroll by keys, this many on show, this high.
constexpr int32_t DIALOG_KEY_ROWS = 8;
constexpr int32_t DIALOG_LINE_H = 16;
// The wallet's source kind of a medal purchase.
constexpr int32_t SOURCE_SPEND = 0;
// Faster sailing is bought in ten-minute pieces, up to five hours (seconds).
constexpr int32_t HIGH_SPEED_ADD = 600;
constexpr int32_t HIGH_SPEED_MAX = 18000;

// The replay-data dialog's lines; an empty one is a gap.
constexpr const char16_t* CONTINUE_LINES[] = {
    u"周回データの作成内容",
    u"",
    u"・メダル：所持数",
    u"・装備：所持数とﾚﾍﾞﾙ",
    u"・ｱｲﾃﾑ：所持数と最大数",
    u"・船内施設：発見数とﾚﾍﾞﾙ",
    u"・発見した職業",
    u"・連続起動日数",
    u"・クエストチーム数",
    u"・ﾓﾝｽﾀｰ牧場：ﾓﾝｽﾀｰと拡張数",
    u"・育てたﾓﾝｽﾀｰ図鑑",
    u"・Free対戦成績",
    u"・高速ﾓｰﾄﾞの残り時間",
    u"・一部のｵｽｽﾒｼｮｯﾌﾟ内容",
    u"・一部の王様ご褒美",
    u"・セルカポイント",
    u"・ｽｺﾞﾛｸの一部内容",
    u"・大砲の購入・強化の状態",
    u"・声援コマンドの強化状態",
    u"・ﾊｰﾄﾞﾓｰﾄﾞ選択可能",
    u"[方法]ﾀｲﾄﾙ→周回ﾌﾟﾚｲ",
    u"を選択して下さい。",
    u"",
    u"以上の｢現在の内容｣を",
    u"周回ﾌﾟﾚｲで利用できます。",
    u"",
    u"※作成後にｹﾞｰﾑを進めても",
    u"周回ﾃﾞｰﾀには反映されません。",
    u"",
    u"※仲間に引き入れていない",
    u"「過去の仲間」は上書き",
    u"　消去されます。",
    u"",
    u"※『<co=255,0,0>ｾｰﾌﾞ</co>』するから気をつけて",
};

String Tr(const char16_t* text) {
  return Language::TranslateText(String::FromUtf16(std::u16string_view(text)), true);
}

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

// The record that a goods row adds to, or null for money or a row off its table.
Ptr<data::BaseDataExt> GoodsRecord(const Array<int32_t>& row) {
  if (row.IsNull() || row.Length() < 3) return nullptr;
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t index = row[1];
  if (row[0] == MedalItem::SCR_ITEM) {
    if (index < 0 || index >= app->itemList_.Length()) return nullptr;
    return app->itemList_[index];
  }
  if (row[0] == MedalItem::SCR_EQUIP) {
    if (index < 0 || index >= app->equipList_.Length()) return nullptr;
    return app->equipList_[index];
  }
  return nullptr;
}

}  // namespace

BillingForm::ExEntry::ExEntry(int32_t kind, Ptr<MedalItem> item) : kind_(kind), item_(item) {}

BillingForm::ExEntry::~ExEntry() = default;

int32_t BillingForm::ExEntryCount() const { return ary1_ == nullptr ? 0 : ary1_->Size(); }

Ptr<MedalItem> BillingForm::SelectedOffer() const {
  if (select_ < 0 || select_ >= ExEntryCount()) return nullptr;
  return ary1_->ElementAt(select_)->item_;
}

void BillingForm::InitExShop() {
  TakeServingCrew();
  processStep_ = EX_SHOP_PRO_INIT_LIST;
}

// Only the first quest-team offer on sale is listed: they are tiers, bought one after the other.
// The order is that of the exchange sort by sortID, ties included.
void BillingForm::UpdateExShopList() {
  ary1_ = New<java::util::Vector<ExEntry>>();
  Ptr<AppData> app = AppData::GetInstance();
  std::vector<Ptr<MedalItem>> offers;
  bool addForceTaken = false;
  for (int32_t i = 0; !app->medalList_.IsNull() && i < app->medalList_.Length(); ++i) {
    Ptr<MedalItem> item = app->medalList_[i];
    if (item == nullptr) continue;
    item->newDelete_ = 1;
    if (!item->IsListUp()) continue;
    if (item->type_ == MedalItem::TYPE_ADD_FORCE) {
      if (addForceTaken) continue;
      addForceTaken = true;
    }
    offers.push_back(item);
  }
  const size_t n = offers.size();
  for (size_t p = 0; p + 1 < n; ++p) {
    for (size_t q = n - 1; q > p; --q) {
      if (offers[q]->sortID_ < offers[p]->sortID_) std::swap(offers[p], offers[q]);
    }
  }
  for (const Ptr<MedalItem>& offer : offers) ary1_->AddElement(New<ExEntry>(EX_TYPE_ITEM, offer));
  ForceUpdateSlipScroll();
  select_ = SlipScrollControl(ExEntryCount(), LIST_KEY_ROWS, LIST_ROW_H, 1, select_);
}

bool BillingForm::ProExShop() {
  DrawAllForms();
  Ptr<AppData> app = AppData::GetInstance();
  if (mode_ == EX_SHOP_MODE_STAMINA && value2_ == 0) {
    value2_ = 1;
    const Array<Ref<FixEvent>>& events = app->eventList_;
    auto run = [&](int32_t id) {
      return id < events.Length() && events[id] != nullptr && events[id]->ExeEvent();
    };
    if (!run(FixEvent::EV_HEAL_STAMINA_FIRST)) run(FixEvent::EV_HEAL_STAMINA);
    return true;
  }
  switch (processStep_) {
    case EX_SHOP_PRO_GET_LIST:
      processStep_ = EX_SHOP_PRO_INIT_LIST;
      return true;
    case EX_SHOP_PRO_INIT_LIST: {
      UpdateExShopList();
      processStep_ = EX_SHOP_PRO_SELECT;
      if (mode_ != EX_SHOP_MODE_STAMINA && mode_ != EX_SHOP_MODE_ITEM_MAX) return true;
      const int32_t wanted = mode_ == EX_SHOP_MODE_STAMINA ? MedalItem::TYPE_HEAL_STAMINA
                                                           : MedalItem::TYPE_ITEM_MAX_UP;
      for (int32_t i = 0; i < ExEntryCount(); ++i) {
        if (ary1_->ElementAt(i)->item_->type_ != wanted) continue;
        select_ = i;
        ForceUpdateSlipScroll();
        select_ = SlipScrollControl(ExEntryCount(), LIST_KEY_ROWS, LIST_ROW_H, 1, select_);
        value1_ = 0;
        processStep_ = EX_SHOP_PRO_BUY;
        break;
      }
      return true;
    }
    case EX_SHOP_PRO_SELECT: {
      select_ = SlipScrollControl(ExEntryCount(), LIST_KEY_ROWS, LIST_ROW_H, 1, select_);
      Ptr<MedalItem> offer = SelectedOffer();
      if (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && offer != nullptr) {
        if (offer->type_ == MedalItem::TYPE_CONTINUE) {
          FormBase::Push(CreateContinueDialog(this, offer));
        } else {
          value1_ = 0;
          processStep_ = EX_SHOP_PRO_BUY;
        }
      } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        FormBase::Pop();
      } else if (canvas_->CheckKeyPulse(KeyBits::KEY_1)) {
        FormBase::Push(New<BillingForm>(TYPE_MEDAL_SHOP));
      }
      return true;
    }
    case EX_SHOP_PRO_BUY:
      return ProExShopBuy();
    default:
      return true;
  }
}

// The confirmation panel: too few medals open the medal shortage, a refused offer says why, and
// a purchase applies the offer, takes the medals and opens what follows it.
bool BillingForm::ProExShopBuy() {
  Ptr<AppData> app = AppData::GetInstance();
  if (!canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) processStep_ = EX_SHOP_PRO_SELECT;
    return true;
  }
  processStep_ = EX_SHOP_PRO_SELECT;
  Ptr<MedalItem> offer = SelectedOffer();
  if (value1_ != 0 || offer == nullptr) return true;
  Ptr<Player> player = ThePlayer();
  const int32_t price = offer->price_();
  if (player->GetResearchPoint(Player::POINT_MEDAL) < price) {
    FormBase::Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, price));
    return true;
  }
  const String refusal = RefusalOf(offer);
  if (!refusal.IsNull()) {
    FormBase::Push(SubForm::MakeDialog(refusal));
    return true;
  }
  const int32_t itemMaxBefore = player->GetItemMaxNum();
  ApplyOffer(offer);
  player->AddResearchPoint(SOURCE_SPEND, Player::POINT_MEDAL, -price);
  ++offer->buyCount_;
  UpdateExShopList();
  OpenFollowUp(offer, itemMaxBefore);
  return true;
}

// Why the offer cannot be bought now, translated; null when it can.
String BillingForm::RefusalOf(Ptr<MedalItem> offer) {
  Ptr<Player> player = ThePlayer();
  switch (offer->type_) {
    case MedalItem::TYPE_ADD_FORCE: {
      if (player->searchCourse_ != nullptr) return Tr(u"クエスト中は追加できません");
      if (player->surveyCourse_ != nullptr) return Tr(u"測量中は追加できません");
      Ptr<game::WorldVehicle> vehicle =
          player->currentShip_ == nullptr ? nullptr : player->currentShip_->parent_.Get();
      if (vehicle != nullptr && vehicle->IsPirateBattle()) return Tr(u"対戦中は追加できません");
      return nullptr;
    }
    case MedalItem::TYPE_HEAL_STAMINA:
      if (player->GetStamina() >= player->GetStaminaMax()) return Tr(u"スタミナは最大です");
      return nullptr;
    case MedalItem::TYPE_MEDAL_BUY:
      for (int32_t i = 0; !offer->script_.IsNull() && i < offer->script_.Length(); ++i) {
        Ptr<data::BaseDataExt> record = GoodsRecord(offer->script_[i]);
        if (record != nullptr && !record->AddCheck(offer->script_[i][2])) {
          return LT(u"<0>の最大がこえます", record->GetName());
        }
      }
      return nullptr;
    case MedalItem::TYPE_HIGH_SPEED:
      if (player->highSpeedTime_->Get() + HIGH_SPEED_ADD > HIGH_SPEED_MAX) {
        return Tr(u"高速ﾓｰﾄﾞの時間を\nこれ以上追加できません");
      }
      return nullptr;
    case MedalItem::TYPE_CHEER_BATTLE:
      if (player->searchCourse_ != nullptr && player->searchCourse_->battle_ != nullptr) {
        return Tr(u"クエスト戦闘時は<br>購入できません");
      }
      return nullptr;
    default:
      return nullptr;
  }
}

// Offers without an effect here act through their raised purchase count, which the play-through
// and the battles read.
void BillingForm::ApplyOffer(Ptr<MedalItem> offer) {
  Ptr<Player> player = ThePlayer();
  switch (offer->type_) {
    case MedalItem::TYPE_ADD_FORCE:
      player->AddSearceForceNum();
      break;
    case MedalItem::TYPE_HEAL_STAMINA:
      player->UseStamina(-player->GetStaminaMax());
      break;
    case MedalItem::TYPE_MEDAL_BUY:
      for (int32_t i = 0; !offer->script_.IsNull() && i < offer->script_.Length(); ++i) {
        const Array<int32_t>& row = offer->script_[i];
        if (row.IsNull() || row.Length() < 2) continue;
        if (row[0] == MedalItem::SCR_MONEY) {
          player->AddMoney(Player::MONEY_TYPE_OTHER, row[1]);
        } else if (Ptr<data::BaseDataExt> record = GoodsRecord(row); record != nullptr) {
          record->Add(row[2]);
        }
      }
      break;
    case MedalItem::TYPE_HIGH_SPEED:
      player->highSpeedTime_->Set(player->highSpeedTime_->Get() + HIGH_SPEED_ADD);
      player->highSpeedEnable_->Set(0);
      break;
    case MedalItem::TYPE_ITEM_MAX_UP:
      player->itemMaxAddNum_->Set(player->itemMaxAddNum_->Get() + offer->itemMaxAdd_);
      break;
    default:
      break;
  }
}

void BillingForm::OpenFollowUp(Ptr<MedalItem> offer, int32_t itemMaxBefore) {
  switch (offer->type_) {
    case MedalItem::TYPE_ADD_FORCE:
      FormBase::Push(marrowtide::form::CreateAddQuestTeam());
      break;
    case MedalItem::TYPE_HEAL_STAMINA:
      FormBase::Push(marrowtide::form::CreateHealStamina());
      FormBase::Pop();
      break;
    case MedalItem::TYPE_MEDAL_BUY:
      FormBase::Push(CreateExShopCheck(offer));
      break;
    case MedalItem::TYPE_HIGH_SPEED:
      FormBase::Push(marrowtide::form::CreateHighSpeedMode());
      break;
    case MedalItem::TYPE_ITEM_MAX_UP:
      FormBase::Push(
          marrowtide::form::CreateItemMaxAdd(itemMaxBefore, ThePlayer()->GetItemMaxNum()));
      break;
    case MedalItem::TYPE_FREE_FORCE:
      FormBase::Push(marrowtide::form::CreateFreeEditOpen());
      FormBase::Pop();
      break;
    case MedalItem::TYPE_NET_BATTLE_ITEM:
      FormBase::Push(marrowtide::form::CreateCheerUp());
      break;
    case MedalItem::TYPE_CHEER_BATTLE:
      FormBase::Push(marrowtide::form::CreateCheerBattle());
      break;
    case MedalItem::TYPE_MONSTER_ADD:
      FormBase::Push(marrowtide::form::CreateAddMonsterEvent());
      break;
    case MedalItem::TYPE_ANALYSIS_UP:
      FormBase::Push(marrowtide::form::CreateAnalysisUp());
      break;
    default:
      break;
  }
}

// The new marks drawn since the list was last built count as seen; one quest-team tier seen
// counts for all of them.
void BillingForm::FinishExShop() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->medalList_.IsNull()) return;
  bool addForceSeen = false;
  for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
    Ptr<MedalItem> item = app->medalList_[i];
    if (item == nullptr || item->newDelete_ != 0) continue;
    item->new_ = 1;
    if (item->type_ == MedalItem::TYPE_ADD_FORCE) addForceSeen = true;
  }
  if (!addForceSeen) return;
  for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
    Ptr<MedalItem> item = app->medalList_[i];
    if (item != nullptr && item->type_ == MedalItem::TYPE_ADD_FORCE) item->new_ = 1;
  }
}

// ---- the replay-data dialog ----

void BillingForm::InitContinueDialog() {
  texts_ = Array<String>(static_cast<int32_t>(std::size(CONTINUE_LINES)));
  for (int32_t i = 0; i < texts_.Length(); ++i) {
    const String line = String::FromUtf16(std::u16string_view(CONTINUE_LINES[i]));
    texts_[i] = line.IsEmpty() ? line : Language::TranslateText(line, true);
  }
}

// The replay data are the carry-over of the game in progress. When they cannot be stored the
// medals go back and the player is told; nothing is saved.
bool BillingForm::ProContinueDialog() {
  Ptr<AppData> app = AppData::GetInstance();
  SlipScrollControlDirect(texts_.IsNull() ? 0 : texts_.Length(), DIALOG_KEY_ROWS, DIALOG_LINE_H, 1,
                          false);
  if (!canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) FormBase::Pop();
    return true;
  }
  FormBase::Pop();
  if (medalItem_ == nullptr) return true;
  Ptr<Player> player = ThePlayer();
  const int32_t price = medalItem_->price_();
  if (player->GetResearchPoint(Player::POINT_MEDAL) < price) {
    FormBase::Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, price));
    return true;
  }
  player->AddResearchPoint(SOURCE_SPEND, Player::POINT_MEDAL, -price);
  ++medalItem_->buyCount_;
  Ref<MyFormBase> opener = parent_.Get();
  Ptr<BillingForm> shop = Is<BillingForm>(opener) ? Cast<BillingForm>(opener) : nullptr;
  if (shop != nullptr) shop->UpdateExShopList();
  try {
    app->SaveNextGame();
  } catch (const Exception& e) {
    selka::tessel::util::Log::Info(&e);
    player->AddResearchPoint(SOURCE_SPEND, Player::POINT_MEDAL, price);
    --medalItem_->buyCount_;
    if (shop != nullptr) shop->UpdateExShopList();
    FormBase::Push(SubForm::MakeDialog(Tr(u"エラーが発生しました")));
    return true;
  }
  app->AutoSave();
  FormBase::Push(New<SubForm>(SubForm::TYPE_SAVE));
  const Array<Ref<FixEvent>>& events = app->eventList_;
  if (FixEvent::EV_BUY_TAKE_DATA < events.Length() &&
      events[FixEvent::EV_BUY_TAKE_DATA] != nullptr) {
    events[FixEvent::EV_BUY_TAKE_DATA]->ExeEvent();
  }
  return true;
}

// ---- the received goods ----

void BillingForm::InitExShopCheck() { TakeServingCrew(); }

bool BillingForm::ProExShopCheck() {
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU, KeyBits::KEY_SELECT)) {
    FormBase::Pop();
  }
  return true;
}

}  // namespace marrowtide::system::billing::ui
