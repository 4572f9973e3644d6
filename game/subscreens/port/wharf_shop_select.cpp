// The menu of one of the island's facilities (`TYPE_WHARF_SHOP_SELECT`): the facility with its
// level, knowledge and power, and the entries to use it (which opens its shop), to raise its
// block's level cap for money and to demolish it for medals. A facility still being built never
// shows its menu: the menu closes at once and tells how long the work still takes.
//
// Slots: `wharfArea_` the facility, `list1_` the entry codes (ENTRY_…), `select_` the focused
// entry, `dialog_` the open question, whose own `mode_` says which (QUESTION_…), `resEvent_` the
// scene behind the picture.

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::FixEvent;
using data::WharfArea;
using data::WharfBlock;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The codes are what list1_ stores, while select_ is a position in that list. Which entries appear
// varies from facility to facility, so a row number must be turned into a code through list1_
// before it is compared with these.
constexpr int32_t ENTRY_USE = 0;
constexpr int32_t ENTRY_LEVEL_CAP = 1;
constexpr int32_t ENTRY_DEMOLISH = 2;
constexpr int32_t ENTRY_CLOSE = 3;

constexpr int32_t QUESTION_LEVEL_CAP = 0;
constexpr int32_t QUESTION_DEMOLISH = 1;

// The medals a demolition costs.
constexpr int32_t REMOVE_BUILD_COST = 2;
constexpr int32_t EVENT_FIELD = 5;

// Null without a facility, and whatever GetBlock gives otherwise, so the init, the step, the
// drawing and the answer each test the result before reading the block.
Ptr<WharfBlock> BlockOf(Ptr<SubForm> form) {
  return form->wharfArea_ != nullptr ? form->wharfArea_->GetBlock() : nullptr;
}

// The entries are chosen once, when the menu opens, and are not rebuilt while it stays open. The
// first push is unconditional, so the list holds one to three entries and the step can take
// select_ modulo its length without dividing by zero.
void InitWharfShopSelect(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<WharfBlock> block = BlockOf(form);
  std::vector<int32_t> codes;
  const bool house = block != nullptr && block->shopType_ == WharfBlock::SHOP_TYPE_HOUSE;
  // A house gets the closing entry in place of the use entry. Without a block this falls to
  // ENTRY_USE, which is never carried out because the step closes such a menu before it reads the
  // keys.
  codes.push_back(house ? ENTRY_CLOSE : ENTRY_USE);
  // Needs both a block whose cap is still locked and the player's event flag. Paying sets
  // isUnLock_ to UNLOCKED, so the entry is gone the next time the menu opens.
  if (block != nullptr && block->isUnLock_ == WharfBlock::LOCKED &&
      player->CheckEventFlag(Player::FLAG_WHARF_LIMIT)) {
    codes.push_back(ENTRY_LEVEL_CAP);
  }
  // Zero is the value that permits demolition; a block with any other destruct_ value gets no such
  // entry.
  if (block != nullptr && block->destruct_ == 0) codes.push_back(ENTRY_DEMOLISH);
  form->list1_ = Array<int32_t>(static_cast<int32_t>(codes.size()));
  for (size_t i = 0; i < codes.size(); ++i) form->list1_[static_cast<int32_t>(i)] = codes[i];
  form->SetEvent(EVENT_FIELD);
}

// The shop of the facility's kind; none for a kind without one.
Ref<SubForm> ShopOf(Ptr<WharfArea> area, int32_t shopType) {
  // The smithy, the sugoroku and the item exchange are created without the area. The smithy, for
  // one, takes its level from the player's wharfShopLv_ instead. A new shop kind needs a case here
  // as well as in UseLabel: without one it reads as a place to buy things but opens nothing.
  switch (shopType) {
    case WharfBlock::SHOP_TYPE_BAR:
      return CreateWharfShopBar(area);
    case WharfBlock::SHOP_TYPE_ITEM:
    case WharfBlock::SHOP_TYPE_WEAPON_SWORD:
    case WharfBlock::SHOP_TYPE_WEAPON_FAR:
    case WharfBlock::SHOP_TYPE_WEAPON_SP:
    case WharfBlock::SHOP_TYPE_GUARD:
    case WharfBlock::SHOP_TYPE_DECO:
      return CreateWharfItem(area);
    case WharfBlock::SHOP_TYPE_EGG:
      return CreateWharfShopEgg(area);
    case WharfBlock::SHOP_TYPE_SMITH:
      return New<SubForm>(SubForm::TYPE_WHARF_SMITH);
    case WharfBlock::SHOP_TYPE_SUGOROKU:
      return New<SubForm>(SubForm::TYPE_SUGOROKU);
    case WharfBlock::SHOP_TYPE_PRIZON:
      return CreatePrizonShop();
    case WharfBlock::SHOP_TYPE_POINT:
      return CreateSelkaShop(area);
    case WharfBlock::SHOP_TYPE_CHANGE_ITEM:
      return New<SubForm>(SubForm::TYPE_CORINA_SHOP);
    default:
      return nullptr;
  }
}

void Ask(Ptr<SubForm> form, const String& text, int32_t question) {
  Ref<SubForm> dialog = SubForm::MakeDialog(text, SubForm::BUTTONSTR_HAI_IIE);
  // The question is written on the dialog, not on the menu, so Answered can tell the two apart
  // after the player has replied. Keeping the dialog in dialog_ is what lets the next step of the
  // menu read its result.
  dialog->mode_ = question;
  form->dialog_ = dialog;
  form->Push(dialog);
}

// The answer of a closed question; true when it ended the menu.
bool Answered(Ptr<SubForm> form) {
  Ref<SubForm> dialog = form->dialog_;
  // Cleared before the result is looked at, so each question is evaluated once, whatever the
  // answer was.
  form->dialog_ = nullptr;
  // Only result 0 counts as yes. Any other result returns false, and the step goes on to handle
  // the keys in the same update.
  if (dialog == nullptr || dialog->result_ != 0) return false;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<WharfArea> area = form->wharfArea_;
  Ptr<WharfBlock> block = BlockOf(form);
  if (block == nullptr) return false;
  if (dialog->mode_ == QUESTION_DEMOLISH) {
    // The balance is not tested again here: Choose lets the question open only when at least two
    // medals are owned. The cost is booked as a negative addition.
    player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -REMOVE_BUILD_COST);
    area->Destruct();
    form->Pop();
    return true;
  }
  // The price is widened to 64 bits before it is negated, so the sign change cannot overflow.
  player->AddMoney(Player::MONEY_TYPE_OTHER, -static_cast<int64_t>(block->unLockPrice_));
  block->isUnLock_ = WharfBlock::UNLOCKED;
  // The menu leaves the stack before the level limit screen is pushed. That screen therefore
  // replaces it, and the old list, which still holds the level cap entry, is not shown again.
  form->Pop();
  form->Push(CreateWharfBlockLvLimit(area));
  return true;
}

void Choose(Ptr<SubForm> form, int32_t code) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<WharfArea> area = form->wharfArea_;
  Ptr<WharfBlock> block = BlockOf(form);
  switch (code) {
    case ENTRY_USE: {
      // The menu is replaced by the shop, not covered by it. For a kind without a shop nothing is
      // pushed and choosing the entry just closes the menu.
      form->Pop();
      Ref<SubForm> shop = ShopOf(area, block->shopType_);
      if (shop != nullptr) form->Push(shop);
      return;
    }
    case ENTRY_LEVEL_CAP:
      // Having exactly the price is enough. When money is short the event runs and the menu stays
      // open with its focus unchanged.
      if (player->GetMoney() < block->unLockPrice_) {
        app->eventList_[FixEvent::EV_NO_MONEY]->ExeEvent();
        return;
      }
      Ask(form, SubForm::LT(u"<0>の\nレベル上限をアップしますか", block->name_),
          QUESTION_LEVEL_CAP);
      return;
    case ENTRY_DEMOLISH:
      // Two medals pass and one does not; the refusal is pushed over the menu, which stays open
      // beneath it.
      if (player->GetResearchPoint(Player::POINT_MEDAL) < REMOVE_BUILD_COST) {
        form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, REMOVE_BUILD_COST));
        return;
      }
      Ask(form, SubForm::LT(u"<0>を\n撤去しますか", block->name_), QUESTION_DEMOLISH);
      return;
    // ENTRY_CLOSE has no case of its own and ends here.
    default:
      form->Pop();
      return;
  }
}

bool ProWharfShopSelect(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  // A yes has already popped the menu, so the step must stop at once. The answer comes before the
  // other checks because it may end the menu.
  if (form->dialog_ != nullptr && Answered(form)) return true;
  Ptr<WharfArea> area = form->wharfArea_;
  Ptr<WharfBlock> block = BlockOf(form);
  if (area == nullptr || block == nullptr) {
    form->Pop();
    return true;
  }
  if (area->isBuild_ == WharfArea::BUILDING) {
    // The event receives one string, the block's name and the remaining time parted by a tab.
    form->Pop();
    app->eventList_[FixEvent::EV_WHARF_BUILD_NOW]->ExeEvent(block->name_ + u"\t" +
                                                            area->GetbuildTimeStr());
    return true;
  }
  const int32_t n = form->list1_.Length();
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding n first keeps the left side of the remainder from going negative, which in C++ would
    // give a negative row. With three entries, row 0 goes to (0 + 3 - 1) % 3 = 2, the last one.
    form->select_ = (form->select_ + n - 1) % n;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = (form->select_ + 1) % n;
  }
  // SELECT takes precedence: the back label is looked at only in an update without it.
  if (!keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
    return true;
  }
  if (form->select_ >= 0 && form->select_ < n) Choose(form, form->list1_[form->select_]);
  return true;
}

String UseLabel(int32_t shopType) {
  switch (shopType) {
    case WharfBlock::SHOP_TYPE_BAR:
      return SubForm::LT(u"仲間を集める");
    case WharfBlock::SHOP_TYPE_EGG:
      return SubForm::LT(u"モンスターを世話する");
    case WharfBlock::SHOP_TYPE_SMITH:
      return SubForm::LT(u"武器を合成する");
    case WharfBlock::SHOP_TYPE_SUGOROKU:
      return SubForm::LT(u"遊んでいく");
    case WharfBlock::SHOP_TYPE_PRIZON:
      return SubForm::LT(u"賞金と交換");
    case WharfBlock::SHOP_TYPE_POINT:
      return SubForm::LT(u"セルカポイントと交換");
    case WharfBlock::SHOP_TYPE_CHANGE_ITEM:
      return SubForm::LT(u"アイテムと交換");
    default:
      return SubForm::LT(u"買い物をする");
  }
}

void DrawEntry(Ptr<SubForm> form, Ptr<Graphics> g, int32_t i, int32_t b) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<WharfBlock> block = BlockOf(form);
  const bool focus = i == form->select_;
  form->FillCommandArea(g, focus, 35, b - 3, 160, 15,
                        MyFormBase::Slist(GameView::VALUE_SELECT | i, false));
  switch (form->list1_[i]) {
    case ENTRY_USE:
      MyFormBase::DrawCommandString(g, focus, UseLabel(block->shopType_), 114, b - 1,
                                    Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
      break;
    case ENTRY_LEVEL_CAP: {
      const String label = SubForm::LT(u"Lv上限UP");
      const int32_t w = g->StringWidth(label);
      const int64_t price = block->unLockPrice_;
      // The same comparison as in Choose, so a price shown as unaffordable is also one that is
      // refused. The shortage is passed to the drawing by negating the price.
      const bool poor = app->player_->GetMoney() < price;
      // The price is centred half the label's width right of the row's middle and the label
      // ends 4 pixels before it, so that the two stand centred in the row together.
      const Array<int32_t> span =
          Lib::DrawCommaNum(g, poor ? -price : price, static_cast<float>(114 + w / 2),
                            static_cast<float>(b), Graphics::ANCHOR_CENTER, true, false, true);
      // span[0] is the left edge of the price just drawn, so the price has to come first. With a
      // label 40 wide and a price 30 wide, the price runs from 119 to 149 and the label from 75 to
      // 115.
      MyFormBase::DrawCommandString(g, focus, label, span[0] - 4, b - 1, Graphics::ANCHOR_RIGHT,
                                    AppData::COLOR_FONT_BLACK);
      break;
    }
    case ENTRY_DEMOLISH:
      MyFormBase::DrawCommandString(g, focus, SubForm::LT(u"撤去する"), 114, b - 1,
                                    Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
      app->resCom_->DrawSeb(g, 166, static_cast<float>(b - 2),
                            ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, REMOVE_BUILD_COST, 183,
                        static_cast<float>(b));
      break;
    default:
      MyFormBase::DrawCommandString(g, focus, SubForm::LT(u"閉じる"), 114, b - 1,
                                    Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
      break;
  }
}

void DrawWharfShopSelect(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<WharfArea> area = form->wharfArea_;
  Ptr<WharfBlock> block = BlockOf(form);
  // The same conditions under which the step closes the menu, so nothing is drawn of a menu about
  // to vanish, and the block can be read freely below.
  if (area == nullptr || block == nullptr || area->isBuild_ == WharfArea::BUILDING) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // Puts the origin back on leaving the function, whatever the window drawing did to it.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindowBase(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y, u"", 8, true);
  g->DrawString(block->name_, 45, -1, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  const bool atCap = area->IsLvMax();
  String level = SubForm::LT(u"Lv ");
  if (!atCap) {
    // Levels are stored from zero and shown from one: a stored 4 with a stored cap of 9 reads
    // 5/10. At the cap the figures are left out and a picture takes their place.
    level = level + String::FromInt(area->lv_->Get() + 1) + u"/" +
            String::FromInt(block->GetLvMax() + 1);
  }
  g->DrawString(level, 139, -1, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  if (atCap) {
    const bool chinese = app->isSC() || app->isTC();
    app->resCom_->DrawSeb(g, chinese ? 164 : 156, chinese ? 1 : 0, ResCom::RESCOM_SEB_MAX);
  }
  if (form->resEvent_ != nullptr) {
    g->PushClip(2, 22, 225, 80);
    // The guard ends with this block, so the clip covers the scene only and not the drawing after
    // it.
    ScopeGuard clip([&] { g->PopClip(); });
    form->resEvent_->DrawSeb(g, 0, 22, 0, 0);
  }
  app->resWindow_->DrawSeb(g, 8, 24, ResWindow::RESWINDOW_SEB_FOUNDATION);
  {
    g->PushClip(13, 29, 67, 67);
    ScopeGuard clip([&] { g->PopClip(); });
    Ptr<data::City> city = area->GetCity();
    Ptr<WharfBlock::BlockInfo> info = area->GetBlockInfo();
    // The last argument is true only for a known city whose snowLand_ is 0; a missing city counts
    // the same as a nonzero value.
    block->Draw(g, 15, 44, info != nullptr ? info->block_ : nullptr,
                city != nullptr && city->snowLand_ == 0);
  }
  app->resGame_->DrawSeb(g, 97, 33, ResGame::RESGAME_SEB_EXP);
  if (atCap) {
    AppData::DrawKnowMater(g, 0, 100, 126, 33, false);
    app->resCom_->DrawSeb(g, 190, 34, ResCom::RESCOM_SEB_MAX);
  } else {
    Ptr<WharfBlock::BlockInfo> info = area->GetBlockInfo();
    const int32_t need = info != nullptr ? info->needExp_ : 0;
    AppData::DrawKnowMater(g, 0, Lib::GetRatio(area->exp_->Get(), need), 126, 33, false);
    // The digit sheets keep their comma and plus glyphs apart from the characters "," and "+",
    // which a digit text would leave as gaps: the figures go through the comma-number drawing.
    Lib::DrawCommaNum(g, area->exp_->Get(), 220, 34, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP,
                      true, true);
  }
  MyFormBase::DrawMiniBox(g, 88, 52, 133);
  g->DrawString(SubForm::LT(u"勢力"), 97, 55, Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  // The Japanese layout ends the figure ten pixels further left, at 207, to leave room for the
  // sign drawn at 208.
  const int32_t powerX = SubForm::Jp() ? 207 : 217;
  // The blue digits, led by their plus sign.
  Lib::DrawCommaNum(g, area->GetPower(), static_cast<float>(powerX), 56,
                    Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, false, true);
  if (SubForm::Jp()) {
    app->resCom_->DrawSeb(g, 208, 57, ResCom::RESCOM_SEB_NUM_YELLOW_2, 21);
  }
  app->DrawSubBox(g, 8, 104, 213, 74);
  const int32_t n = form->list1_.Length();
  // Rows are 24 apart and stay centred on the same height for each count: one row lies at 137, two
  // at 125 and 149, three at 113, 137 and 161. A fourth would start at 101, above the box that
  // begins at 104.
  for (int32_t i = 0; i < n; ++i) DrawEntry(form, g, i, 149 - 12 * n + 24 * i);
}

}  // namespace

Ref<SubForm> CreateWharfShopBar(Ptr<WharfArea> area) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_SHOP_BAR);
  form->wharfArea_ = area;
  return form;
}

SubFormScreen WharfShopSelectScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfShopSelect,
                       .step = ProWharfShopSelect,
                       .draw = DrawWharfShopSelect};
}

}  // namespace marrowtide::form
