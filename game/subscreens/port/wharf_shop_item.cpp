// The item shop of a home-port sale shop (`TYPE_WHARF_SHOP_ITEM`): the player chooses to buy or
// to sell, picks goods from the shop's table, sets a quantity and confirms. The goods on offer
// are the shop kind's (items, or the pieces of one weapon or gear kind) up to the level of the
// shops of that kind the player has built; every shop buys everything. From the lists the crew's
// equipment can be looked at.
//
// Slots: `wharfArea_` the shop's area; `processStep_` the step; `mode_` buy 0 or sell 1;
// `select_`, `scrollValue_`, `camY_` the goods row and its scroll; `text_`, `value1_` the
// keeper's reply; `value2_` the quantity; `value3_` the quantity box's row (0 quantity, 1
// decide); `value4_` the updates the last trade still shows, `value5_` its quantity and
// `value6_` its row; `dialog_` the crew's equipment opened from the sell list; `object_` the
// goods and the crew (ItemShopState).

#include <algorithm>
#include <optional>
#include <vector>

#include "game/data/balloon.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/shop_reply.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::BaseDataExt;
using data::EquipData;
using data::ItemData;
using data::WharfBlock;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t WHARF_SHOP_ITEM_MODE_SELECT = 0;
constexpr int32_t WHARF_SHOP_ITEM_BUY = 1;
constexpr int32_t WHARF_SHOP_ITEM_SALE = 2;
constexpr int32_t WHARF_SHOP_ITEM_BUY_SELECT = 3;
constexpr int32_t WHARF_SHOP_ITEM_SALE_SELECT = 4;

constexpr int32_t MODE_BUY = 0;
constexpr int32_t MODE_SELL = 1;
constexpr int32_t ROW_QUANTITY = 0;
constexpr int32_t ROW_DECIDE = 1;

constexpr int32_t ROWS_IN_VIEW = 5;
constexpr int32_t ROWS_DRAWN = 6;
constexpr int32_t ROW_H = 22;
// A goods row's command area, and the tip of the finger right of it (nearer in Japanese, as every
// command area's finger stands).
constexpr int32_t ROW_AREA_H = 18;
constexpr int32_t FINGER_X = 15 + 179 + 6;
constexpr int32_t FINGER_X_JP = 15 + 179 + 3;
constexpr int32_t TABLE_ADD_H = -20;
constexpr int32_t TRADE_FLASH = 20;
constexpr int32_t SE_BUY = 24;
constexpr int32_t SE_SELL = 20;
constexpr int32_t JOB_SHOPKEEPER = 38;
constexpr int32_t BALLOON_SHOP = 36;
constexpr int32_t BALLOON_THANKS = 37;
// The keeper's greeting hangs over his head, a one-line balloon whose box stands BALLOON_H above
// the place it is drawn at. In the smallest screen the shop's header box reaches up under the
// status bar (TOP_BAR_H high, its lowest BAR_EDGE_H only the beam's edge and moulding), and the
// greeting would lie on the bar's rank and stamina: there it stands beside his head instead, right
// of KEEPER_RIGHT with its top at the bar's foot, and the shop's name moves to the header's right
// end, before the captain's figure, to make room.
constexpr int32_t TOP_BAR_H = 25;
constexpr int32_t BAR_EDGE_H = 6;
constexpr int32_t BALLOON_H = 17;
constexpr int32_t GREETING_X = 37;
constexpr int32_t GREETING_Y = 21;
constexpr int32_t KEEPER_RIGHT = 47;
// The screen's width, and the room a balloon keeps from its edges (its rim is drawn one pixel
// right of its box's width).
constexpr int32_t SCREEN_W = 240;
constexpr int32_t SCREEN_MARGIN = 1;
// How far into the balloon from its left end its tail comes down, toward the keeper.
constexpr int32_t TAIL_INSET = 10;
constexpr int32_t NAME_RIGHT = 192;
// The frames of the signs on the digit sheets: the minus of the red, the plus of the blue.
constexpr int32_t SIGN_MINUS = 15;
constexpr int32_t SIGN_PLUS = 14;
constexpr int32_t COUNTER_PIECES = 22;

class ItemShopState : public Object {
 public:
  const char* TypeName() const override { return "ItemShopState"; }
  std::vector<Ref<BaseDataExt>> goods;
  // The person crew, team members first, whose equipment the crew detail shows.
  Ref<HumanList> crew;
};

Ptr<ItemShopState> State(Ptr<SubForm> form) { return Cast<ItemShopState>(form->object_); }

int32_t Count(Ptr<SubForm> form) { return static_cast<int32_t>(State(form)->goods.size()); }

Ptr<BaseDataExt> Goods(Ptr<SubForm> form, int32_t i) {
  if (i < 0 || i >= Count(form)) return nullptr;
  return State(form)->goods[static_cast<size_t>(i)];
}

Ptr<BaseDataExt> Chosen(Ptr<SubForm> form) { return Goods(form, form->select_); }

int64_t BuyPrice(Ptr<BaseDataExt> goods) {
  if (Is<ItemData>(goods)) return Cast<ItemData>(goods)->GetBuyPrice();
  return Cast<EquipData>(goods)->GetBuyPrice();
}

int64_t SalePrice(Ptr<BaseDataExt> goods) {
  if (Is<ItemData>(goods)) return Cast<ItemData>(goods)->GetSalePrice();
  return Cast<EquipData>(goods)->GetSalePrice();
}

String Explain(Ptr<BaseDataExt> goods) {
  if (Is<ItemData>(goods)) return Cast<ItemData>(goods)->explain_;
  return Cast<EquipData>(goods)->explain_;
}

int32_t ShopType(Ptr<SubForm> form) { return form->wharfArea_->GetBlock()->shopType_; }

// The buy list holds the shop kind's goods up to the level of the kind's shops; the sell list
// every owned piece, equipment first, whatever the shop.
std::vector<Ref<BaseDataExt>> SetShopList(Ptr<SubForm> form, bool buy) {
  Ptr<AppData> app = AppData::GetInstance();
  std::vector<Ref<BaseDataExt>> list;
  const int32_t type = ShopType(form);
  const int32_t level = app->player_->wharfShopLv_[type];
  if (buy && type == WharfBlock::SHOP_TYPE_ITEM) {
    for (const Ref<ItemData>& item : app->itemList_) {
      if (item != nullptr && item->shopLv_ != -1 && item->shopLv_ <= level) list.push_back(item);
    }
  } else if (buy) {
    for (const Ref<EquipData>& equip : app->equipList_) {
      if (equip != nullptr && equip->shopType_ == type && equip->shopLv_ != -1 &&
          equip->shopLv_ <= level) {
        list.push_back(equip);
      }
    }
  } else {
    for (const Ref<EquipData>& equip : app->equipList_) {
      if (equip != nullptr && equip->GetNum() > 0) list.push_back(equip);
    }
    for (const Ref<ItemData>& item : app->itemList_) {
      if (item != nullptr && item->GetNum() > 0) list.push_back(item);
    }
  }
  return list;
}

void InitWharfShopItem(Ptr<SubForm> form) {
  Ref<ItemShopState> state = New<ItemShopState>();
  state->crew = New<HumanList>();
  const Array<Ref<HumanList>> lists = GetFriendList(form);
  for (int32_t k = 0; k < 2 && k < lists.Length(); ++k) {
    for (int32_t i = 0; lists[k] != nullptr && i < lists[k]->Size(); ++i) {
      state->crew->AddElement(lists[k]->ElementAt(i));
    }
  }
  form->object_ = state;
  AppData::GetInstance()->player_->UpdateWharfShopLv();
}

void ToStep(Ptr<SubForm> form, int32_t step) {
  form->processStep_ = step;
  switch (step) {
    case WHARF_SHOP_ITEM_MODE_SELECT:
      form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
      break;
    case WHARF_SHOP_ITEM_BUY:
    case WHARF_SHOP_ITEM_SALE:
      form->SetSoftLabel(AppData::SOFT_NAKAMA, AppData::SOFT_MODORU);
      break;
    default:
      break;
  }
}

void OpenCrewEquipment(Ptr<SubForm> form, bool keep) {
  Ptr<HumanList> crew = State(form)->crew;
  if (crew->Size() == 0) return;
  Ref<SubForm> detail = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, crew, 0);
  form->Push(detail);
  if (keep) form->dialog_ = detail;
}

// Buy or sell: the list of that side, or the note that there is nothing to sell.
bool StepModeSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP) ||
      form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->mode_ = form->mode_ == MODE_BUY ? MODE_SELL : MODE_BUY;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    form->select_ = 0;
    State(form)->goods = SetShopList(form, form->mode_ == MODE_BUY);
    if (form->mode_ == MODE_BUY) {
      ToStep(form, WHARF_SHOP_ITEM_BUY);
      return false;
    }
    if (Count(form) == 0) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"売るものがありません")));
      return true;
    }
    ToStep(form, WHARF_SHOP_ITEM_SALE);
    return false;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

void StartQuantity(Ptr<SubForm> form, int32_t step) {
  form->value2_ = 1;
  form->value3_ = ROW_QUANTITY;
  ToStep(form, step);
}

bool StepBuy(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->select_ = form->SlipScrollControl(Count(form), ROWS_IN_VIEW, ROW_H, 1, form->select_);
  Ptr<BaseDataExt> goods = Chosen(form);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && goods != nullptr) {
    if (app->player_->GetMoney() < BuyPrice(goods)) {
      SetShopFukidashi(form, SubForm::LT(u"お金が足りないよ"));
    } else if (goods->GetNum() + 1 > goods->GetMaxNum()) {
      SetShopFukidashi(form, SubForm::LT(u"これ以上持てないよ"));
    } else {
      StartQuantity(form, WHARF_SHOP_ITEM_BUY_SELECT);
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    ToStep(form, WHARF_SHOP_ITEM_MODE_SELECT);
  } else if (app->IsPushSoftLabel(AppData::SOFT_NAKAMA)) {
    OpenCrewEquipment(form, false);
  }
  return true;
}

// Back from the crew's equipment the sell list is made anew, since pieces may have been put on
// or taken off.
bool StepSale(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->dialog_ != nullptr) {
    form->dialog_ = nullptr;
    State(form)->goods = SetShopList(form, false);
    if (Count(form) == 0) {
      ToStep(form, WHARF_SHOP_ITEM_MODE_SELECT);
      form->Push(SubForm::MakeDialog(SubForm::LT(u"売るものがありません")));
      return true;
    }
  }
  form->select_ = form->SlipScrollControl(Count(form), ROWS_IN_VIEW, ROW_H, 1, form->select_);
  Ptr<BaseDataExt> goods = Chosen(form);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && goods != nullptr) {
    if (goods->GetNum() < 1) {
      SetShopFukidashi(form, SubForm::LT(u"所持していないよ"));
    } else {
      StartQuantity(form, WHARF_SHOP_ITEM_SALE_SELECT);
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    ToStep(form, WHARF_SHOP_ITEM_MODE_SELECT);
  } else if (app->IsPushSoftLabel(AppData::SOFT_NAKAMA)) {
    OpenCrewEquipment(form, true);
  }
  return true;
}

// The most pieces that can be bought: one more only while the money and the room allow.
int32_t RaiseBuy(Ptr<BaseDataExt> goods, int32_t n) {
  const int64_t money = AppData::GetInstance()->player_->GetMoney();
  const bool afford = money >= BuyPrice(goods) * (n + 1);
  const bool room = goods->GetNum() + n + 1 <= goods->GetMaxNum();
  return afford && room ? n + 1 : n;
}

void Trade(Ptr<SubForm> form, Ptr<BaseDataExt> goods, bool buy) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = form->value2_;
  if (buy) {
    app->player_->AddMoney(Player::MONEY_TYPE_OTHER, -BuyPrice(goods) * n);
    goods->Add(n);
  } else {
    app->player_->AddMoney(Player::MONEY_TYPE_OTHER, SalePrice(goods) * n);
    goods->Add(-n);
  }
  form->value4_ = TRADE_FLASH;
  form->value5_ = n;
  form->value6_ = form->select_;
  app->PlaySe(buy ? SE_BUY : SE_SELL);
  ToStep(form, buy ? WHARF_SHOP_ITEM_BUY : WHARF_SHOP_ITEM_SALE);
}

// The quantity box: buying stops at what the money and the room allow, selling turns round
// between 1 and the owned count.
bool StepQuantity(Ptr<SubForm> form, bool buy) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<BaseDataExt> goods = Chosen(form);
  const int32_t back = buy ? WHARF_SHOP_ITEM_BUY : WHARF_SHOP_ITEM_SALE;
  if (goods == nullptr) {
    ToStep(form, back);
    return true;
  }
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value3_ = form->value3_ == ROW_QUANTITY ? ROW_DECIDE : ROW_QUANTITY;
  }
  if (form->value3_ == ROW_QUANTITY) {
    const int32_t owned = goods->GetNum();
    if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      if (buy) {
        form->value2_ = std::max(1, form->value2_ - 1);
      } else {
        form->value2_ = form->value2_ <= 1 ? owned : form->value2_ - 1;
      }
    } else if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      if (buy) {
        form->value2_ = RaiseBuy(goods, form->value2_);
      } else {
        form->value2_ = form->value2_ >= owned ? 1 : form->value2_ + 1;
      }
    } else if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
      form->value3_ = ROW_DECIDE;
      return true;
    }
  } else if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Trade(form, goods, buy);
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) ToStep(form, back);
  return true;
}

bool ProWharfShopItem(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  AgeShopFukidashi(form);
  form->value4_ = std::max(0, form->value4_ - 1);
  switch (form->processStep_) {
    case WHARF_SHOP_ITEM_MODE_SELECT:
      return StepModeSelect(form);
    case WHARF_SHOP_ITEM_BUY:
      return StepBuy(form);
    case WHARF_SHOP_ITEM_SALE:
      return StepSale(form);
    case WHARF_SHOP_ITEM_BUY_SELECT:
      return StepQuantity(form, true);
    case WHARF_SHOP_ITEM_SALE_SELECT:
      return StepQuantity(form, false);
    default:
      return true;
  }
}

// ---- drawing ----

void DrawFigure(Ptr<SubForm> form, Ptr<Graphics> g, int32_t job, int32_t seb, int32_t x,
                int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  if (job >= app->jobList_.Length() || app->jobList_[job] == nullptr) return;
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  app->jobList_[job]->DrawSample(g, 0, static_cast<float>(x), static_cast<float>(y), seb,
                                 form->draw_ % frames);
}

// The owned count of a row, or the quantity of the last trade on its row while it shows.
void DrawOwned(Ptr<Graphics> g, Ptr<BaseDataExt> goods, int32_t i, int32_t y, bool buy, bool move,
               int32_t moveLine, int32_t moveNum) {
  Ptr<AppData> app = AppData::GetInstance();
  if (move && i == moveLine) {
    const int32_t seb = buy ? ResCom::RESCOM_SEB_NUM_BLUE : ResCom::RESCOM_SEB_NUM_RED;
    const char16_t sign = static_cast<char16_t>(u'0' + (buy ? SIGN_PLUS : SIGN_MINUS));
    app->DrawNumImage(g, seb, String::FromUtf16(&sign, 1), moveNum, u"", 183,
                      static_cast<float>(y - 3), 0, Graphics::ANCHOR_CENTER);
    return;
  }
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, goods->GetNum(), 183,
                    static_cast<float>(y - 3), 0, Graphics::ANCHOR_CENTER);
}

// The goods table of `v` at (x, y): a header, three columns and six rows under a slip scroll;
// `front` lets it take touches, `buy` shows buy prices, `move` the last trade.
void DrawShopBox(Ptr<SubForm> form, Ptr<Graphics> g, const std::vector<Ref<BaseDataExt>>& v,
                 int32_t x, int32_t y, bool front, bool buy, bool move, int32_t moveLine,
                 int32_t moveNum, int32_t addH) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(ox + static_cast<float>(x), oy + static_cast<float>(y));
  const int32_t h = std::abs(addH);
  const int32_t s = h / 5 + 18;
  const int32_t n = static_cast<int32_t>(v.size());
  g->DrawRect(0, 0, 208, static_cast<float>(h + 113), Rgb(210, 210, 210));
  g->FillRect(1, 1, 207, 18, Rgb(51, 51, 51));
  g->FillRect(1, 19, 207, 1, Rgb(133, 166, 217));
  Lib::FillHorizontalRect(g, 1, 20, 109, h + 93, Rgb(137, 137, 137), Rgb(127, 127, 127));
  Lib::FillHorizontalRect(g, 110, 20, 60, h + 93, Rgb(112, 112, 112), Rgb(107, 107, 107));
  Lib::FillHorizontalRect(g, 170, 20, 38, h + 93, Rgb(121, 121, 121), Rgb(117, 117, 117));
  const int32_t header = Rgb(139, 179, 229);
  g->DrawString(SubForm::LT(u"全ての商品(<0>品)", n), 14, 4, Graphics::ANCHOR_TOP_LEFT, header);
  g->DrawString(SubForm::LT(u"価格"), 135, 4, Graphics::ANCHOR_TOP_LEFT, header);
  g->DrawString(SubForm::LT(u"所有"), 172, 4, Graphics::ANCHOR_TOP_LEFT, header);
  const int32_t top = h / 10 + 21;
  if (front) {
    form->AddTouchSlipScroll(g, 0, top, 209, ROWS_IN_VIEW * s, s, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, 197, 21, h + 91, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  }
  const int32_t clipH = ROWS_IN_VIEW * s;
  // The middle of the chosen row while it is in sight, where the finger points.
  std::optional<int32_t> fingerY;
  {
    g->PushClip(0, static_cast<float>(top), 209, static_cast<float>(clipH));
    ScopeGuard clip([&] { g->PopClip(); });
    const int64_t money = app->player_->GetMoney();
    for (int32_t k = 0; k < ROWS_DRAWN; ++k) {
      const int32_t i = form->scrollValue_ + k;
      if (i >= n) break;
      Ptr<BaseDataExt> goods = v[static_cast<size_t>(i)];
      // The rows from the first one shown, moved by what the list has scrolled past that row.
      const int32_t cy = h / 10 + s * k + 26 - (FloatToInt(form->camY_) - s * form->scrollValue_);
      const bool focus = i == form->select_;
      // A row lets a drag through to the list, so that the goods below the first rows can be
      // reached by touch; a tap on a row still chooses it.
      if (front) {
        form->FillCommandArea(g, focus, 15, cy - 5, 179, ROW_AREA_H, false,
                              MyFormBase::Camera(GameView::VALUE_SELECT | i, true));
        const int32_t middle = cy - 5 + ROW_AREA_H / 2;
        if (focus && middle >= top && middle < top + clipH) fingerY = middle;
      }
      if (Is<EquipData>(goods)) {
        Cast<EquipData>(goods)->DrawIcon(g, 15, static_cast<float>(cy - 5), true);
      } else {
        goods->DrawIcon(g, 15, static_cast<float>(cy - 5));
      }
      g->DrawString(form->LF(u"8,,+2"), goods->GetName(), 38, static_cast<float>(cy - 2),
                    Graphics::ANCHOR_TOP_LEFT,
                    focus && front ? AppData::COLOR_FONT_BLACK : Graphics::WHITE);
      const int64_t price = buy ? BuyPrice(goods) : SalePrice(goods);
      const bool poor = buy && price > money;
      Lib::DrawCommaNum(g, poor ? -price : price, 169, static_cast<float>(cy - 3),
                        Graphics::ANCHOR_RIGHT, true, false, true);
      DrawOwned(g, goods, i, cy, buy, move, moveLine, moveNum);
    }
  }
  // The finger right of the chosen row is drawn over the clip's edge, which cut off its cuff.
  if (fingerY.has_value()) {
    app->resCom_->DrawSeb(g, SubForm::Jp() ? FINGER_X_JP : FINGER_X, static_cast<float>(*fingerY),
                          ResCom::RESCOM_SEB_FINGER_L, 0);
  }
}

void DrawQuantityBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<BaseDataExt> goods, bool buy) {
  Ptr<AppData> app = AppData::GetInstance();
  constexpr int32_t STEP = MyFormBase::SELECT_BOX_STEP;
  constexpr int32_t W = 142;
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  MyFormBase::FillFullAlpha(g);
  MyFormBase::DrawSelectBox(g, W, 3 * STEP + 25);
  const String title = buy ? SubForm::LT(u"<0>の購入", goods->GetName())
                           : SubForm::LT(u"<0>の売却", goods->GetName());
  g->DrawString(title, W / 2, 5, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  const int32_t b = (STEP - 20) / 2;
  const int32_t y0 = b + 30;
  const int64_t unit = buy ? BuyPrice(goods) : SalePrice(goods);
  g->DrawString(SubForm::LT(u"価格"), 19, static_cast<float>(y0 - 4), Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  g->DrawString(MyFormBase::YEN(unit * form->value2_), 123, static_cast<float>(y0 - 4),
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);

  const int32_t y1 = y0 + STEP;
  const bool onQuantity = form->value3_ == ROW_QUANTITY;
  form->FillCommandArea(g, onQuantity, 17, y1 - 6, 108, 15,
                        MyFormBase::Enter(GameView::VALUE_3 | ROW_QUANTITY));
  g->DrawString(SubForm::LT(u"個数"), 19, static_cast<float>(y1 - 4), Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  if (onQuantity) form->DrawLRArrow(g, 11, y1, 120);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, form->value2_, 114,
                    static_cast<float>(y1 - 4), 0, Graphics::ANCHOR_RIGHT);
  if (SubForm::Jp()) {
    app->resCom_->DrawSeb(g, 115, static_cast<float>(y1 - 4), ResCom::RESCOM_SEB_NUM_YELLOW_2,
                          COUNTER_PIECES);
  }

  const int32_t y2 = y0 + 2 * STEP;
  g->FillRect(16, static_cast<float>(y2 - 10), 110, STEP - 2, Rgb(206, 233, 255));
  const bool onDecide = form->value3_ == ROW_DECIDE;
  form->FillCommandArea(g, onDecide, 17, y2 - 6, 108, 15,
                        MyFormBase::Slist(GameView::VALUE_3 | ROW_DECIDE));
  MyFormBase::DrawCommandString(g, onDecide, SubForm::LT(u"決定"), 71, y2 - 4,
                                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

void DrawWharfShopItem(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<WharfBlock> block = form->wharfArea_->GetBlock();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  if (form->processStep_ == WHARF_SHOP_ITEM_MODE_SELECT) {
    form->DrawSubCommandBox(g, block->name_,
                            Array<String>::Of({SubForm::LT(u"買う"), SubForm::LT(u"売る")}),
                            form->mode_, GameView::VALUE_MODE);
    return;
  }
  if (form->select_ < 0 || form->select_ >= Count(form)) {
    form->select_ = 0;
    form->scrollValue_ = 0;
  }
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 19, 213, 26);
  if (form->processStep_ == WHARF_SHOP_ITEM_BUY &&
      app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_ITEM_SALE)) {
    app->resGame_->DrawSeb(g, 120, 10, ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE);
  }
  DrawFigure(form, g, JOB_SHOPKEEPER, ResBody::RESBODY_SEB_WAIT_RIGHT, 37, 41);
  DrawFigure(form, g, 0, ResBody::RESBODY_SEB_EQUIP_WAIT_DOWN, 209, 41);
  if (HasShopFukidashi(form)) {
    DrawShopFukidashi(form, g, 45, 23, 152, 41, 28, 4, 120, 26);
  } else {
    const int32_t greeting = form->value4_ > 0 ? BALLOON_THANKS : BALLOON_SHOP;
    const int32_t barFoot = TOP_BAR_H - FloatToInt(g->GetOriginFY());
    if (GREETING_Y - BALLOON_H >= barFoot - BAR_EDGE_H) {
      g->DrawString(block->name_, 120, 28, Graphics::ANCHOR_CENTER, Graphics::WHITE);
      // Centred on the keeper near the screen's left edge, a greeting longer than twice his
      // distance from it (as the Japanese ones are) stands right of that edge instead, its tail
      // still over him.
      data::Balloon::DrawFukidashiWithin(g, greeting, GREETING_X, GREETING_Y, SCREEN_MARGIN,
                                         SCREEN_W - 1 - SCREEN_MARGIN);
    } else {
      g->DrawString(block->name_, NAME_RIGHT, 28, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP,
                    Graphics::WHITE);
      data::Balloon::DrawFukidashiRightOf(g, greeting, KEEPER_RIGHT + TAIL_INSET,
                                          barFoot + BALLOON_H, KEEPER_RIGHT);
    }
  }
  Ptr<BaseDataExt> chosen = Chosen(form);
  if (Is<EquipData>(chosen)) {
    DrawEquipParamBox(form, g, Cast<EquipData>(chosen), -1, nullptr, 13, 47, false);
  }
  const bool live =
      form->processStep_ == WHARF_SHOP_ITEM_BUY || form->processStep_ == WHARF_SHOP_ITEM_SALE;
  DrawShopBox(form, g, State(form)->goods, 15, 66, live, form->mode_ == MODE_BUY, form->value4_ > 0,
              form->value6_, form->value5_, TABLE_ADD_H);
  app->DrawSubBox(g, 13, 200, 213, 39);
  if (chosen != nullptr) {
    const String explain = Explain(chosen);
    g->DrawString(form->LF(u"10,,+1", g, explain, 205), explain, 120, 206, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
  }
  g->DrawString(form->mode_ == MODE_BUY ? SubForm::LT(u"購入するものを選んでください")
                                        : SubForm::LT(u"売却するものを選んでください"),
                120, 222, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  if (chosen == nullptr) return;
  if (form->processStep_ == WHARF_SHOP_ITEM_BUY_SELECT) {
    DrawQuantityBox(form, g, chosen, true);
  } else if (form->processStep_ == WHARF_SHOP_ITEM_SALE_SELECT) {
    DrawQuantityBox(form, g, chosen, false);
  }
}

}  // namespace

Ref<SubForm> CreateWharfItem(Ptr<data::WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_SHOP_ITEM);
  form->wharfArea_ = area;
  return form;
}

SubFormScreen WharfShopItemScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfShopItem,
                       .step = ProWharfShopItem,
                       .draw = DrawWharfShopItem};
}

}  // namespace marrowtide::form
