// The medal shop sells five medal sets for the game's money. Each set goes out of stock for a
// while after every purchase, longer the more often it was bought; the stock lives in the slot
// save and the player's real-time clock runs it down. A purchase opens the received-medals
// report, a short animation that announces the medals.
//
// Fields: `sales_` the offers, `select_` the offer chosen, `scrollValue_` and `camY_` the list's
// scroll, `processStep_` the step (MEDAL_SHOP_PRO_...), `crew_` the crew member who serves. The
// report: `value1_` the medals shown, `frame_` its frame.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/service_flags.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/player/player.h"
#include "game/online/billing/apply_task.h"
#include "game/online/billing/billing_form.h"
#include "game/online/billing/billing_item.h"
#include "game/online/billing/my_billing.h"
#include "game/online/fills/fills.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/graph.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::billing::ui {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using marrowtide::form::SubForm;
using marrowtide::online::DrawGradation;
using marrowtide::online::DrawRect;
using marrowtide::online::FillRect;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;
using surface::GameView;

namespace {

constexpr int32_t TALK_MEDAL_SHOP = -98;
// The kind of benefit of a task that brings medals.
constexpr char16_t MEDAL_PROVISION[] = u"medal";
// The wallet's resource kind of medals, and the source kind of a purchase.
constexpr int32_t RESOURCE_MEDAL = 1;
constexpr int32_t SOURCE_PURCHASE = 2;
// The list: rows on show for the keys, rows drawn and their heights.
constexpr int32_t KEY_ROW_H = 28;
constexpr int32_t ROWS_DRAWN = 7;
constexpr int32_t ROW_H = 24;
constexpr int32_t LIST_INIT_ROWS = 5;
constexpr int32_t LIST_INIT_ROW_H = 22;
// Sprites of the common and window sets.
constexpr int32_t TIME_SEPARATOR_FRAME = 10;
// Body sheets of the serving crew member.
constexpr int32_t BODY_SEB_SHOP = 62;
constexpr int32_t BODY_SEB_REPORT = 26;
// The report's sound, effect and reveal.
constexpr int32_t SE_GET = 24;
constexpr int32_t EFFECT_FIRST_FRAME = 4;
constexpr int32_t EFFECT_LAST_FRAME = 19;
constexpr int32_t CREW_STILL_FRAMES = 20;
constexpr int32_t SLIDE_FRAMES = 10;
constexpr int32_t SLIDE_FROM = -80;

constexpr int32_t TOP_CENTER = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
constexpr int32_t TOP_RIGHT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;
constexpr int32_t TOP_LEFT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT;

String Talk(const String& text) { return Language::TranslateText(text, true); }

void PushTalk(Ptr<BillingForm> form, const String& text, const String& rep = u"") {
  form->FormBase::Push(SubForm::MakeTalkForm(TALK_MEDAL_SHOP, text, rep));
}

int32_t SaleCount(Ptr<BillingForm> form) {
  return form->sales_ == nullptr ? 0 : form->sales_->Size();
}

// Whether the wallet takes `medals` more whole: free medals are cut at its cap, if it has one.
bool WalletHolds(Ptr<game::Player> player, int32_t medals) {
  const int64_t max = player->GetResearchPointMax(RESOURCE_MEDAL);
  return max < 0 || int64_t{player->GetResearchPoint(RESOURCE_MEDAL)} + medals <= max;
}

// The language lays out the set's size and unit as the Japanese text does.
bool JapaneseLayout() {
  return marrowtide::form::MyFormBase::Jp() || Language::GetLanguageCode() == u"en-US";
}

// Advances the turning medal's sheet one frame.
void TurnStripMedal(Ptr<selka::tessel::ui::ResourceManager> window) {
  if (window == nullptr || ResWindow::RESWINDOW_SEB_MEDAL_ICON >= window->seb.Length()) return;
  Ptr<selka::tessel::ui::Seb> medal = window->seb[ResWindow::RESWINDOW_SEB_MEDAL_ICON];
  if (medal != nullptr) medal->Frame();
}

}  // namespace

int32_t& BillingForm::RestockTime(int32_t set) {
  return AppData::GetInstance()->save_->ints[AppData::medalShopIdTabel_[set][1]];
}

int32_t& BillingForm::PurchaseCount(int32_t set) {
  return AppData::GetInstance()->save_->ints[AppData::medalShopIdTabel_[set][0]];
}

void BillingForm::InitMedalShop() {
  TakeServingCrew();
  UpdateSaleList();
}

void BillingForm::UpdateSaleList() {
  sales_ = New<java::util::Vector<BillingItem>>();
  for (const auto& row : ticketData_) {
    Ref<BillingItem> item = New<BillingItem>();
    auto text = [&](int32_t column) { return String::FromUtf16(std::u16string_view(row[column])); };
    item->Init(java::lang::JInteger::ParseInt(text(0)), java::lang::JInteger::ParseInt(text(1)),
               text(2), text(3), text(4), java::lang::JInteger::ParseInt(text(5)), text(6));
    sales_->AddElement(item);
  }
  select_ = std::clamp(select_, 0, sales_->Size() - 1);
  if (type_ == TYPE_MEDAL_SHOP) {
    ForceUpdateSlipScroll();
    select_ = SlipScrollControl(sales_->Size(), LIST_INIT_ROWS, LIST_INIT_ROW_H, 1, select_);
  }
}

// A set bought c times before stays sold out for c × 2 h + 1 h, a week at most.
bool BillingForm::ProMedalShop() {
  DrawAllForms();
  Ptr<SelkaBase> service = SelkaBase::GetInstance();
  Ptr<AppData> app = AppData::GetInstance();
  // The strip's medal turns as it does on the sub-screens, whose shared animation stands still
  // while the shop is on top.
  TurnStripMedal(app->resWindow_);
  switch (processStep_) {
    case MEDAL_SHOP_PRO_FIRST_TALK:
      processStep_ = MEDAL_SHOP_PRO_GET_LIST;
      if (service->Check(main::ServiceFlags::FLAG_BILLING_IN)) {
        PushTalk(this, Talk(u"フフフ<br>いらっしゃい。"));
      } else {
        PushTalk(this, Talk(u"ここは、世界的に見て超レアな<br>｢メダル｣を売るお店ですよ。"));
        PushTalk(this, Talk(u"なかなかの金額だからよく考えて買っていってくださいね。"));
        PushTalk(this, Talk(u"フフフ。"));
        service->On(main::ServiceFlags::FLAG_BILLING_IN);
      }
      return true;
    case MEDAL_SHOP_PRO_GET_LIST:
      processStep_ = MEDAL_SHOP_PRO_SELECT;
      return true;
    default:
      break;
  }
  if (sales_ == nullptr) {
    FormBase::Pop();
    return true;
  }
  const int32_t n = sales_->Size();
  select_ = SlipScrollControl(n, SHOW_SALE_H, KEY_ROW_H, 1, select_);
  if (canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && select_ >= 0 && select_ < n) {
    Ptr<BillingItem> offer = sales_->ElementAt(select_);
    const int32_t medals = offer->GetProvisionValue();
    const int64_t price = java::lang::JLong::ParseLong(offer->GetPrice());
    Ptr<game::Player> player = app->player_;
    if (RestockTime(select_) != 0) {
      PushTalk(this,
               Talk(u"あー、残念ながら<br>そちらは<co=60,100,200>売り切れ</co>です。<br>"
                    u"他の商品もご覧下さいませ。"),
               u"3000");
    } else if (player->GetMoney() < price) {
      PushTalk(this, Talk(u"お金が足りません"));
    } else if (!WalletHolds(player, medals)) {
      // Free medals stop at the wallet's cap: a set that would not fit whole is not sold, so the
      // gold is never taken for medals the wallet throws away.
      PushTalk(this, Talk(u"これ以上持てないよ"));
    } else {
      FormBase::Push(New<BillingForm>(TYPE_RECEIVED_MARKET, medals));
      player->AddResearchPoint(SOURCE_PURCHASE, RESOURCE_MEDAL, medals);
      player->AddMoney(SOURCE_PURCHASE, -price);
      int32_t& count = PurchaseCount(select_);
      const int64_t bought = count;
      ++count;
      RestockTime(select_) = static_cast<int32_t>(std::min<int64_t>(
          bought * MEDAL_RESTOCK_ADD_TIME + MEDAL_RESTOCK_FIRST_TIME, MEDAL_RESTOCK_MAX_TIME));
    }
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    if (service->Check(main::ServiceFlags::FLAG_BILLING_OUT)) {
      PushTalk(this, Talk(u"フフフ<br>また来てくださいね。"));
    } else {
      PushTalk(this, Talk(u"これからいつでもお店はありますからいつでも来て下さいね。"));
      service->On(main::ServiceFlags::FLAG_BILLING_OUT);
    }
    FormBase::Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_RIREKI)) {
    FormBase::Push(New<SubForm>(SubForm::TYPE_MEDAL_HISTORY_2));
  }
  return true;
}

void BillingForm::DrawMedalShop(Ptr<Graphics> g) {
  if (sales_ == nullptr) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  DrawMedalShopHead(g);

  const int32_t n = SaleCount(this);
  AddTouchSlipScroll(g, 8, 72, 228, 144, ROW_H, n, ROWS_DRAWN, 1);
  DrawSlipScroll(g, 236, 72, 104, n, ROWS_DRAWN, select_, scrollValue_, 1);
  {
    g->PushClip(8, 72, 228, 144);
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t i = scrollValue_; i < n && i < scrollValue_ + ROWS_DRAWN; ++i) {
      DrawMedalOffer(g, i);
    }
  }

  app->DrawSubBox(g, 13, 184, 213, 51);
  g->DrawString(LT(u"いらっしゃいませ"), 120, 194, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  if (select_ >= 0 && select_ < n) DrawRestockTime(g, RestockTime(select_));
}

void BillingForm::DrawMedalShopHead(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 15, 213, 26);
  g->DrawString(LT(u"メダルショップ"), 120, 23, TOP_CENTER, AppData::COLOR_FONT_WHITE);

  DrawRect(g, 0, 43, 239, 21, Rgb(233, 221, 167));
  DrawRect(g, 1, 44, 237, 19, Rgb(180, 151, 55));
  DrawGradation(g, 2, 45, 0, 0, 236, 18, 226, 188, 30, 252, 230, 106);
  {
    g->PushClip(2, 45, 236, 18);
    ScopeGuard clip([&] { g->PopClip(); });
    // The turning medal stands on the strip's foot, as the crew member does: its picture rises
    // from (91, 67) into the strip.
    if (app->resWindow_ != nullptr)
      app->resWindow_->DrawSebAnchor(g, 91, 67, ResWindow::RESWINDOW_SEB_MEDAL_ICON,
                                     Graphics::ANCHOR_BOTTOM | Graphics::ANCHOR_LEFT);
    if (crew_ != nullptr) crew_->Draw(g, 152, 65, 0, BODY_SEB_SHOP, 0);
  }
  FillRect(g, 2, 62, 236, 1, Rgb(168, 89, 27));
  FillRect(g, 2, 63, 236, 1, Rgb(222, 138, 42));

  FillRect(g, 0, 66, 240, 158, Rgb(247, 239, 115));
  FillRect(g, 0, 69, 240, 152, AppData::COLOR_FONT_WHITE);
  DrawGradation(g, 0, 72, 0, 0, 240, 146, 248, 240, 203, 240, 222, 123);
}

void BillingForm::DrawMedalOffer(Ptr<Graphics> g, int32_t i) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<BillingItem> offer = sales_->ElementAt(i);
  const int32_t y = i * ROW_H + 76 - FloatToInt(camY_);
  const bool soldOut = RestockTime(i) != 0;
  String priceText = offer->GetPrice();
  bool unaffordable = false;
  try {
    const int64_t price = java::lang::JLong::ParseLong(offer->GetPrice());
    priceText = YEN(price);
    unaffordable = app->player_->GetMoney() < price;
  } catch (const Exception& e) {
    selka::tessel::util::Log::Info(&e);
  }
  const bool warn = !soldOut && unaffordable;
  const int32_t text = warn ? Rgb(255, 133, 15) : Rgb(248, 248, 251);
  const int32_t edge = warn ? Rgb(77, 11, 11) : Rgb(29, 73, 156);
  const String right = soldOut ? Talk(u"売り切れ") : priceText;
  int32_t rightX = 221;
  // Where the offer's name and count end: the price keeps to the right of it.
  int32_t leftEnd = 0;
  if (JapaneseLayout()) {
    const bool narrowDigits = Jp() || app->isSC() || app->isTC();
    FillCommandArea(g, i == select_, 24, y - 4, 196, 17, nullptr);
    AddTouchSlipClick(g, 24, y - 4, 196, 17, GameView::VALUE_SELECT | i);
    app->resCom_->DrawSeb(g, 25, static_cast<float>(y - 3), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON,
                          1);
    g->SetColor(Rgb(102, 80, 2));
    g->DrawStringBold(LT(u"ﾒﾀﾞﾙ"), 41, static_cast<float>(y - 1), AppData::COLOR_FONT_WHITE);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, offer->GetProvisionValue(),
                      static_cast<float>(narrowDigits ? 92 : 150), static_cast<float>(y), 0,
                      TOP_RIGHT);
    g->SetColor(Rgb(102, 80, 2));
    g->DrawStringBold(LF(u",-8,"), LT(u"枚ｾｯﾄ"), 95, static_cast<float>(y - 1),
                      AppData::COLOR_FONT_WHITE);
    rightX = soldOut ? 210 : (Language::GetLanguageCode() == u"en-US" ? 220 : 205);
    leftEnd = narrowDigits ? 92 : 150;
  } else {
    FillCommandArea(g, i == select_, 12, y - 4, 214, 17, nullptr);
    AddTouchSlipClick(g, 12, y - 4, 214, 17, GameView::VALUE_SELECT | i);
    app->resCom_->DrawSeb(g, 13, static_cast<float>(y - 3), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON,
                          1);
    g->SetColor(Rgb(102, 80, 2));
    const String name =
        LT(u"ﾒﾀﾞﾙ<0>枚ｾｯﾄ", u" " + String::FromInt(offer->GetProvisionValue()) + u" ");
    g->DrawStringBold(name, 29, static_cast<float>(y - 1), AppData::COLOR_FONT_WHITE);
    leftEnd = 29 + g->StringWidth(name);
  }
  g->SetColor(edge);
  // A price in gold can be wider than the room after the count ("1,200,000G"): it is set
  // smaller there.
  const int32_t room = rightX - leftEnd - 4;
  if (!Jp() && g->StringWidth(right) > room) {
    g->DrawStringBold(LF(u"10,,+1", g, right, room), right, static_cast<float>(rightX),
                      static_cast<float>(y - 1), text, TOP_RIGHT);
  } else {
    g->DrawStringBold(right, static_cast<float>(rightX), static_cast<float>(y - 1), text,
                      TOP_RIGHT);
  }
}

void BillingForm::DrawRestockTime(Ptr<Graphics> g, int32_t timer) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t colour = Rgb(138, 208, 237);
  if (timer == 0) {
    g->DrawString(LT(u"ﾒﾀﾞﾙは毎日起動してもGETできるよ"), 120, 212, TOP_CENTER, colour);
    return;
  }
  const Array<int32_t> split = Lib::GetTimeSplit(timer);
  std::vector<String> pieces;
  for (const String& piece : StringUtil::Split(LT(u"入荷  あと <0>"), u"<0>")) {
    if (!piece.IsEmpty()) pieces.push_back(piece);
  }
  int32_t x = 160;
  if (!pieces.empty()) g->DrawString(pieces[0], 40, 212, TOP_LEFT, colour);
  if (Language::GetLanguageCode() == u"en-US" && pieces.size() == 2) {
    g->DrawString(pieces[1], 165, 212, TOP_LEFT, colour);
    x = 120;
  }
  const auto fx = static_cast<float>(x);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, split[0], fx, 215, 0, TOP_RIGHT);
  app->resCom_->DrawSeb(g, fx, 215, ResCom::RESCOM_SEB_NUM_MINI_TIME, TIME_SEPARATOR_FRAME);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, Format(split[1], 2, u'0'), fx + 15, 215, 0,
                    TOP_RIGHT);
  app->resCom_->DrawSeb(g, fx + 15, 215, ResCom::RESCOM_SEB_NUM_MINI_TIME, TIME_SEPARATOR_FRAME);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, Format(split[2], 2, u'0'), fx + 30, 215, 0,
                    TOP_RIGHT);
}

// ---- the received-medals report ----

// A report opened for a gift or a store task grants it as it opens, and counts the medals it
// brings. The shop starts no worker of its own, so without this the task would stay taken by the
// report and the medals would never reach the wallet.
void BillingForm::InitReceivedMarket() {
  TakeServingCrew();
  if (task_ == nullptr) return;
  if (task_->GetProvisionType() == String(MEDAL_PROVISION)) value1_ = task_->GetProvisionValue();
  MyBilling::GetInstance()->Provisioning(task_, this);
}

bool BillingForm::ProReceivedMarket() {
  Ptr<AppData> app = AppData::GetInstance();
  if (frame_ == 0) app->PlaySe(SE_GET);
  ++frame_;
  if (frame_ >= MAKET_ITEM_GET_END_FRAME2 && app->resCom_ != nullptr) {
    app->resCom_->seb[ResCom::RESCOM_SEB_PUSHBLINK_2]->Frame();
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU, KeyBits::KEY_SELECT)) {
    if (frame_ < MAKET_ITEM_GET_END_FRAME2) {
      frame_ = MAKET_ITEM_GET_END_FRAME2;
    } else {
      FormBase::Pop();
    }
  }
  return true;
}

void BillingForm::DrawReceivedMarket(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  const Array<int32_t> wnd = DrawWindow(g, 214, 118, LT(u"報告"), 6, 4, 7, WNDFLAG_BOX);
  const int32_t left = wnd[WNDRET_BOX_LEFT];
  const int32_t top = wnd[WNDRET_BOX_TOP];
  Ptr<selka::tessel::ui::ResourceManager> res = ResBilling();
  if (res != nullptr) {
    res->DrawSeb(g, static_cast<float>(left + 4), static_cast<float>(top + 6),
                 RESBILLING_SEB_FOUNDATION, 0);
  }
  if (crew_ != nullptr) {
    int32_t frame = 0;
    if (frame_ >= CREW_STILL_FRAMES) {
      frame = IntRem(frame_, std::max(crew_->GetMotionMaxFrame(BODY_SEB_REPORT), 1));
    }
    crew_->Draw(g, static_cast<float>(left + 46), static_cast<float>(top + 70), 0, BODY_SEB_REPORT,
                frame);
  }
  if (res != nullptr) {
    res->DrawSeb(g, static_cast<float>(left + 24), static_cast<float>(top + 15),
                 RESBILLING_SEB_TICKET,
                 IntRem(frame_, std::max(res->seb[RESBILLING_SEB_TICKET]->GetMaxFrame(), 1)));
    res->DrawSeb(g, static_cast<float>(left + 44), static_cast<float>(top + 18), RESBILLING_SEB_GET,
                 IntRem(frame_, std::max(res->seb[RESBILLING_SEB_GET]->GetMaxFrame(), 1)));
    if (frame_ >= EFFECT_FIRST_FRAME && frame_ <= EFFECT_LAST_FRAME) {
      if (frame_ == EFFECT_FIRST_FRAME) app->PlaySe(SE_GET);
      res->DrawSeb(g, static_cast<float>(left + 32), static_cast<float>(top + 23),
                   RESBILLING_SEB_EFFECT00, IntDiv(frame_ - EFFECT_FIRST_FRAME, 4));
    }
  }
  {
    g->PushClip(93, static_cast<float>(top + 16), 114, 16);
    ScopeGuard clip([&] { g->PopClip(); });
    // The units are translated as one text, so that a language may put its own words around
    // the count ("Medals ×2"): "枚" alone has no English.
    const Array<String> unit = StringUtil::Split(LT(u"ﾒﾀﾞﾙ|枚|枚ｾｯﾄ"), u"|");
    const String text = (unit.Length() > 0 ? unit[0] : String(u"")) + String::FromInt(value1_) +
                        (unit.Length() > 1 ? unit[1] : String(u""));
    const int32_t slide =
        frame_ < SLIDE_FRAMES
            ? selka::tessel::graph::Graph::Easing(SLIDE_FROM, 0, SLIDE_FRAMES, frame_, SLIDE_FROM)
            : 0;
    g->DrawString(text, static_cast<float>(149 + slide), static_cast<float>(top + 16), TOP_CENTER,
                  Rgb(0, 128, 255));
  }
  if (frame_ >= MAKET_ITEM_GET_END_FRAME) {
    const int32_t reveal = std::min(frame_ - MAKET_ITEM_GET_END_FRAME, g->GetHeight());
    g->PushClip(static_cast<float>(left + 98), static_cast<float>(top + 41), 100,
                static_cast<float>(reveal));
    ScopeGuard clip([&] { g->PopClip(); });
    selka::tessel::ui::TextLayout::Draw(g, LT(u"商品を受け取りました!"),
                                        static_cast<float>(left + 98), static_cast<float>(top + 41),
                                        100, 30, Rgb(55, 55, 55), 4, TOP_LEFT, false);
  }
  if (frame_ >= MAKET_ITEM_GET_END_FRAME2) {
    app->resCom_->DrawSeb(g, static_cast<float>(wnd[WNDRET_RIGHT] - 17),
                          static_cast<float>(wnd[WNDRET_BOTTOM] - 14),
                          ResCom::RESCOM_SEB_PUSHBLINK_2);
  }
  g->SetOrigin(0, 0);
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, g->GetWidth(), g->GetHeight(), 0);
}

}  // namespace marrowtide::system::billing::ui
