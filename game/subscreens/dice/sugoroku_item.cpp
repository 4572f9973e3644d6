// The dice board's cards: bought for medals from the play menu, or, from the throw menu, used in
// place of the throw. A card of extra steps throws one die of its face, the double and triple
// cards throw the board's pre-rolled dice, and the casket card opens every casket of the sheet.
//
// Slots: `mode_` SUGOROKU_ITEM_MODE_USE or SUGOROKU_ITEM_MODE_LOCK (buying only); `sugorokuForm_`
// the board the card serves; `ary1_` every card record in table order; `select_` the card;
// `focus_` its button (0 buy, 1 use); `dialog_` the open confirmation; `result_` stays −1.

#include <algorithm>

#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/dice.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/subscreens/dice/dice_screens.h"
#include "game/subscreens/dice/sugoroku.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::SugorokuItem;
using ext::util::Lib;
using game::Dice;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The column numbers are also used in arithmetic: they are the last digits of a row's touch value
// and multiply the 20 pixels between the two finger positions. The buttons therefore have to stay
// 0 and 1.
constexpr int32_t COLUMN_BUY = 0;
constexpr int32_t COLUMN_USE = 1;
constexpr int32_t ANSWER_YES = 0;
constexpr int32_t ROW_H = 41;
// The list area is 164 pixels high, which is exactly four rows of 41. A fifth row is drawn
// because, while the list rests between two rows, parts of five can be in view.
constexpr int32_t KEY_ROWS = 4;
constexpr int32_t SHOWN_ROWS = 5;
constexpr int32_t PANEL_W = 227;
constexpr int32_t PANEL_H = 188;
// The room for a card's name between its icon and the buy and use buttons.
constexpr int32_t CARD_NAME_WIDTH = 82;
// The type of a Japanese name wider than that room.
constexpr int32_t CARD_NAME_SMALL_SIZE = 10;

int32_t Cards(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// There is no bounds check here, so callers compare the index with Cards() first, which also
// covers a list that is still null.
Ptr<SugorokuItem> CardAt(Ptr<SubForm> form, int32_t index) {
  return Cast<SugorokuItem>(form->ary1_->ElementAt(index));
}

void InitSugorokuItem(Ptr<SubForm> form) {
  form->ary1_ = New<SubForm::List>();
  for (const Ref<SugorokuItem>& card : AppData::GetInstance()->sugorokuItem_) {
    form->ary1_->AddElement(card);
  }
  form->result_ = -1;
}

// The dice that a card throws; null for the casket card and any other.
Array<int32_t> DiceOf(int32_t effect) {
  // The face is the effect number plus one, so effect 2 throws a single die showing 3. This relies
  // on the advance effects being numbered in the order of their faces.
  if (effect >= SugorokuItem::EFF_ADVANCE_1 && effect <= SugorokuItem::EFF_ADVANCE_6) {
    return Array<int32_t>::Of({effect + 1});
  }
  if (effect != SugorokuItem::EFF_DICE_DOUBLE && effect != SugorokuItem::EFF_DICE_TRIPLE) {
    return nullptr;
  }
  const Array<int32_t> pow = AppData::GetInstance()->player_->dice_->dicePow_;
  Array<int32_t> dice(effect == SugorokuItem::EFF_DICE_DOUBLE ? 2 : 3);
  // A pre-rolled die that is absent counts as 1: with only {4} rolled, the triple card throws 4,
  // 1, 1.
  for (int32_t i = 0; i < dice.Length(); ++i) dice[i] = i < pow.Length() ? pow[i] : 1;
  return dice;
}

// The card's dice replace the throw that the board waits for.
void ThrowOnBoard(Ptr<SubForm> board, const Array<int32_t>& dice) {
  // The total is stored before the throw command is queued. The start-of-play command is then
  // removed only if it heads the script; any other command found there is left in place.
  board->totalMoveNum_ = CreateDice(board, dice);
  AddCommandThrowDice(board);
  if (GetFirstScriptID(board) == SCR_PLAY_START) {
    Board(board)->script->RemoveElementAt(0);
  }
  board->select_ = 0;
}

// Zero is the "set" value in these state slots: a square whose STATE_CASKET is 0 has a casket, and
// writing 0 to STATE_CASKET_OPEN opens it. Nothing else on the square changes, so its prize is
// still there to collect when the piece stops on it.
void OpenEveryCasket() {
  Ptr<java::util::Vector<Dice::Square>> sheet = AppData::GetInstance()->player_->dice_->GetSheet();
  for (int32_t i = 0; i < sheet->Size(); ++i) {
    Array<int32_t> state = sheet->ElementAt(i)->state;
    if (state[Dice::STATE_CASKET] == 0) state[Dice::STATE_CASKET_OPEN] = 0;
  }
}

void UseCard(Ptr<SubForm> form, Ptr<SugorokuItem> card) {
  Ptr<SubForm> board = form->sugorokuForm_.Get();
  const Array<int32_t> dice = DiceOf(card->effect_);
  // A dice card needs a board to throw on. Without one the list closes before the count is
  // touched, so the card is not spent.
  if (!dice.IsNull() && board == nullptr) {
    form->Pop();
    return;
  }
  card->Add(-1);
  if (!dice.IsNull()) {
    ThrowOnBoard(board, dice);
    form->Pop();
    return;
  }
  // The list closes before the message is pushed, so the message does not come up over the card
  // list.
  form->Pop();
  if (card->effect_ == SugorokuItem::EFF_CASKET_OPEN) {
    OpenEveryCasket();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"現在のレベルの<br>宝箱を全て開きました")));
  }
}

void Confirmed(Ptr<SubForm> form) {
  // The local reference keeps the dialog alive after the slot is cleared, so its answer can still
  // be read. Clearing comes before the test because a "no" must also free the slot; otherwise
  // every later step would land here again and the cursor would never move.
  Ref<SubForm> dialog = form->dialog_;
  form->dialog_ = nullptr;
  if (dialog->result_ != ANSWER_YES || form->select_ >= Cards(form)) return;
  Ptr<SugorokuItem> card = CardAt(form, form->select_);
  // The cursor cannot have moved since the question was asked, because the step returns before
  // reading keys while dialog_ is set. focus_ and select_ therefore still name the button and card
  // that were confirmed.
  if (form->focus_ == COLUMN_BUY) {
    card->Add(1);
    AppData::GetInstance()->player_->AddResearchPoint(Player::RESEARCH_ADD_GAME,
                                                      Player::POINT_MEDAL, -card->price_);
    return;
  }
  UseCard(form, card);
}

void Ask(Ptr<SubForm> form, const String& question, Ptr<SugorokuItem> card) {
  // Only questions are kept in dialog_. The plain notices pushed by Choose are not, so closing one
  // leads to no purchase or use.
  form->dialog_ =
      SubForm::MakeDialog(SubForm::LT(question, card->GetName()), SubForm::BUTTONSTR_HAI_IIE);
  form->Push(form->dialog_);
}

void Choose(Ptr<SubForm> form, Ptr<SugorokuItem> card) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (form->focus_ == COLUMN_USE) {
    if (form->mode_ == SUGOROKU_ITEM_MODE_LOCK) return;
    if (card->GetNum() <= 0) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"<0>を持っていません", card->GetName())));
      return;
    }
    Ask(form, u"<0>を使用しますか", card);
    return;
  }
  // Having exactly the price is enough. Medals are checked before the card limit, so a player
  // short on both counts sees the medal message. Nothing is charged here; that waits for the
  // confirmation.
  if (player->GetResearchPoint(Player::POINT_MEDAL) < card->price_) {
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, card->price_));
    return;
  }
  if (!card->AddCheck(1)) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"最大数を超えてしまいます")));
    return;
  }
  Ask(form, u"<0>を購入しますか", card);
}

// The cursor walks card 1 buy, card 1 use, card 2 buy, card 2 use, …
bool ProSugorokuItem(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->dialog_ != nullptr) {
    Confirmed(form);
    return true;
  }
  const int32_t cards = Cards(form);
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // The test for cards also keeps the remainder from dividing by zero. Adding the card count
  // before the remainder keeps it from going negative: with three cards, up from card 0's buy
  // button gives (0 - 1 + 3) % 3 = 2, the last card's use button.
  if (cards > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->focus_ = form->focus_ == COLUMN_BUY ? COLUMN_USE : COLUMN_BUY;
    if (form->focus_ == COLUMN_USE) form->select_ = IntRem(form->select_ - 1 + cards, cards);
  } else if (cards > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->focus_ = form->focus_ == COLUMN_BUY ? COLUMN_USE : COLUMN_BUY;
    if (form->focus_ == COLUMN_BUY) form->select_ = IntRem(form->select_ + 1, cards);
  }
  // Scrolling is updated after the cursor has moved, so it follows the new selection in the same
  // step.
  form->_slipScrollUpdate(form->select_, cards, KEY_ROWS, ROW_H, 1, 1);
  // Returning after a choice means the back label is not read in the same step, so the list is not
  // closed just as a dialog has been opened.
  if (cards > 0 && form->select_ < cards && canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Choose(form, CardAt(form, form->select_));
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

void DrawCardRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t index) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SugorokuItem> card = CardAt(form, index);
  const bool use = form->mode_ == SUGOROKU_ITEM_MODE_USE;
  // All of a row's drawing hangs on this height. Card 2 with the camera at 41 gets 47 + 82 - 41 =
  // 88, so its frame starts at 62. Unscrolled, card 0's frame starts at 21, the top edge of the
  // clip.
  const int32_t c = 47 + ROW_H * index - FloatToInt(form->camY_);
  // The touch value carries the card times 100 plus the column, so card 3's use button adds 301.
  // The two areas are 20 high and 20 apart, so they meet without overlapping.
  form->AddTouchSlipClick(g, 128, c - 25, 84, 20, GameView::VALUE_SUGOROKU_ITEM | (index * 100),
                          true);
  // The use button is still drawn in the buying mode but gets no touch area there, matching the
  // key press that Choose ignores.
  if (use) {
    form->AddTouchSlipClick(g, 128, c - 5, 84, 20,
                            GameView::VALUE_SUGOROKU_ITEM | (index * 100 + 1), true);
  }
  g->DrawRect(6, F(c - 26), 209, 39, Rgb(113, 167, 214));
  g->DrawRect(7, F(c - 25), 207, 37, Rgb(90, 190, 255));
  int32_t dx = 0;
  int32_t dy = 0;
  if (card->effect_ == SugorokuItem::EFF_DICE_DOUBLE) dx = 2;
  if (card->effect_ == SugorokuItem::EFF_DICE_TRIPLE) dx = 2, dy = 5;
  if (card->effect_ == SugorokuItem::EFF_CASKET_OPEN) dx = -2;
  card->DrawIcon(g, F(17 + dx), F(c - 14 + dy));
  // A name longer than the room before the buttons is set smaller, in Japanese ("ふたごのさいころ")
  // as in a longer translation; the buttons would cover its end. A text format sets nothing in
  // Japanese, so there the type itself is made smaller.
  const String name = card->GetName();
  if (SubForm::Jp() && g->StringWidth(name) > CARD_NAME_WIDTH) {
    g->PushFont(CARD_NAME_SMALL_SIZE);
    // The guard restores the font when this branch ends, so the price and button labels below keep
    // their normal size.
    ScopeGuard font([&] { g->PopFont(); });
    g->DrawString(name, 44, F(c - 10), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  } else if (g->StringWidth(name) > CARD_NAME_WIDTH) {
    g->DrawString(form->LF(u"10,,+1", g, name, CARD_NAME_WIDTH), name, 44, F(c - 11),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  } else {
    g->DrawString(name, 44, F(c - 11), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  }

  app->resWindow_->DrawSeb(g, 128, F(c - 25), ResWindow::RESWINDOW_SEB_CARD_BUTTONS, 0);
  g->DrawString(SubForm::LT(u"購入"), 146, F(c - 21), Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
  app->resCom_->DrawSeb(g, 177, F(c - 23), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, card->price_, 193, F(c - 21));

  // Only the board's throw menu uses cards; elsewhere the use button is dimmed.
  {
    if (!use) Lib::SetHalfDarkAlpha(g);
    ScopeGuard undim([&] {
      if (!use) Lib::ClearAlpha(g);
    });
    const int32_t owned = card->GetNum();
    app->resWindow_->DrawSeb(g, 128, F(c - 5), ResWindow::RESWINDOW_SEB_CARD_BUTTONS, 1);
    // The count is anchored at its right edge and grows leftwards, so the sign in front of it
    // moves left by 8 pixels for each unit of the count's width.
    app->resCom_->DrawSeb(g, F(189 - 8 * Lib::GetNumWidth(owned)), F(c),
                          ResCom::RESCOM_SEB_NUM_YELLOW_2, 13);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, owned, 201, F(c - 1), 0,
                      Graphics::ANCHOR_RIGHT);
  }
  g->DrawString(SubForm::LT(u"使う"), 146, F(c - 1), Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
  if (index == form->select_) {
    app->resCom_->DrawSeb(g, 210, F(c + 20 * form->focus_ - 15), ResCom::RESCOM_SEB_FINGER_L);
  }
}

void DrawSugorokuItem(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // The guards run in reverse order on leaving: the clip set further down is removed first, then
  // the caller's origin comes back.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Ptr<GameView> view = form->view_.Get();
  // The panel is centred in the view, and everything after this is measured from its corner. A
  // view 240 wide gives (240 - 227) / 2 = 6.
  g->SetOrigin(F(IntDiv(view->GetGameWidth() - PANEL_W, 2)),
               F(IntDiv(view->GetGameHeight() - PANEL_H, 2)));
  g->FillRect(0, 0, PANEL_W, PANEL_H, Rgb(206, 235, 255));
  g->DrawRect(1, 1, 224, 185, Rgb(90, 154, 214));
  g->FillRect(2, 2, 223, 18, Rgb(90, 117, 255));
  g->DrawString(SubForm::LT(form->mode_ == SUGOROKU_ITEM_MODE_USE ? String(u"カードを使う")
                                                                  : String(u"カードを見る")),
                113, 5, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  const int32_t cards = Cards(form);
  form->AddTouchSlipScroll(g, 6, 21, 214, 164, ROW_H, cards, SHOWN_ROWS, 1);
  form->DrawSlipScroll(g, 220, 21, 163, cards, SHOWN_ROWS, form->select_, form->scrollValue_, 1);
  g->PushClip(6, 21, 214, 164);
  ScopeGuard unclip([&] { g->PopClip(); });
  // Drawing starts at the first scrolled row and stops at the end of the list or after five rows:
  // with ten cards scrolled by 3, rows 3 to 7 are drawn.
  for (int32_t i = form->scrollValue_; i < cards && i < form->scrollValue_ + SHOWN_ROWS; ++i) {
    DrawCardRow(form, g, i);
  }
}

}  // namespace

Ref<SubForm> CreateUseSugorokuItem(Ptr<SubForm> form) {
  Ref<SubForm> list = New<SubForm>(SubForm::TYPE_SUGOROKU_ITEM);
  list->mode_ = SUGOROKU_ITEM_MODE_USE;
  list->sugorokuForm_ = form;
  return list;
}

// No board is attached, which is enough because Choose turns away the use column in this mode.
Ref<SubForm> CreateLockSugorokuItem() {
  Ref<SubForm> list = New<SubForm>(SubForm::TYPE_SUGOROKU_ITEM);
  list->mode_ = SUGOROKU_ITEM_MODE_LOCK;
  return list;
}

SubFormScreen SugorokuItemScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitSugorokuItem,
                       .step = ProSugorokuItem,
                       .draw = DrawSugorokuItem};
}

}  // namespace marrowtide::form
