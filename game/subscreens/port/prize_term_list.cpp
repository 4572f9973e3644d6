// The prize condition list (TYPE_PRIZE_TERM_LIST): the prizes the king hands out, each with its
// condition, and for the selected one what it brings. It lists every found prize (mode 0), the
// prizes achieved on this visit of the king's hall (mode 1) or those a story event has just
// opened (mode 2); in modes 1 and 2 the rows slide in one after another, the achieved ones with
// a stamp, before the list can be scrolled.
//
// Slots: `mode_` the mode (PRIZE_TERM_LIST_MODE_…), `processStep_` in modes 1 and 2 0 while the
// rows appear and 1 once they are shown, `select_` the selected row (−1 for none),
// `scrollValue_` and `camY_` the first shown row and the list's pixel camera. `ary1_` holds the
// prizes as the opener gave them; the rows and their animation are the list's state, `object_`.

#include <vector>

#include "game/data/prize.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::Prize;
using main::AppData;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t STEP_APPEAR = 0;
constexpr int32_t STEP_SHOWN = 1;
constexpr int32_t ROW_H = 18;
// The list that the rows are dragged in, and how far the finger right of the chosen row reaches
// past it.
constexpr int32_t LIST_X = -2;
constexpr int32_t LIST_Y = 29;
constexpr int32_t LIST_W = 232;
constexpr int32_t LIST_H = 144;
constexpr int32_t FINGER_CLIP_ROOM = 8;
// Keys scroll as if 8 rows were shown; the list draws 9.
constexpr int32_t KEY_ROWS = 8;
constexpr int32_t DRAWN_ROWS = 9;
constexpr int32_t SLIDE_FRAMES = 16;
constexpr int32_t ROW_DELAY = 10;
constexpr int32_t EFFECT_OBTAINED = 24;
constexpr int32_t SE_OBTAINED = 24;

// A row: waiting its turn, sliding in from the right, playing the obtained effect, shown.
constexpr int32_t ROW_WAITING = 0;
constexpr int32_t ROW_SLIDING = 1;
constexpr int32_t ROW_OBTAINED = 2;
constexpr int32_t ROW_SHOWN = 3;

struct PrizeRow {
  Ref<Prize> prize;
  int32_t state = ROW_SHOWN;
  int32_t counter = 0;
  int32_t delay = 0;
};

class PrizeTermRows : public Object {
 public:
  const char* TypeName() const override { return "PrizeTermRows"; }
  std::vector<PrizeRow> rows_;
};

Ptr<PrizeTermRows> Rows(Ptr<SubForm> form) { return Cast<PrizeTermRows>(form->object_); }

int32_t Count(Ptr<SubForm> form) { return static_cast<int32_t>(Rows(form)->rows_.size()); }

void InitPrizeTermList(Ptr<SubForm> form) {
  Ref<PrizeTermRows> rows = New<PrizeTermRows>();
  Ptr<java::util::Vector<Object>> given = form->ary1_;
  const bool animated = form->mode_ != PRIZE_TERM_LIST_MODE_NORMAL;
  for (int32_t i = 0; given != nullptr && i < given->Size(); ++i) {
    PrizeRow row;
    row.prize = Cast<Prize>(given->ElementAt(i));
    if (animated) {
      row.state = ROW_WAITING;
      row.delay = ROW_DELAY * i;
    }
    rows->rows_.push_back(row);
  }
  form->object_ = rows;
  form->processStep_ = STEP_APPEAR;
}

void Appear(Ptr<SubForm> form) {
  Ptr<PrizeTermRows> rows = Rows(form);
  const int32_t size = Count(form);
  bool allShown = true;
  for (int32_t i = 0; i < size; ++i) {
    PrizeRow& row = rows->rows_[static_cast<size_t>(i)];
    if (row.state != ROW_SHOWN) allShown = false;
    switch (row.state) {
      case ROW_WAITING:
        if (--row.delay < 0) {
          row.state = ROW_SLIDING;
          row.counter = 0;
          if (i >= form->select_) {
            form->select_ = i;
            form->SlipScrollUpdate(i, size, KEY_ROWS, ROW_H, 1);
          }
        }
        break;
      case ROW_SLIDING:
        if (++row.counter > SLIDE_FRAMES) {
          row.counter = 0;
          row.state = form->mode_ == PRIZE_TERM_LIST_MODE_GET ? ROW_OBTAINED : ROW_SHOWN;
        }
        break;
      case ROW_OBTAINED:
        if (row.counter == 0) AppData::GetInstance()->PlaySe(SE_OBTAINED);
        if (++row.counter > AppData::GetInstance()->GetEffectMaxFrame(EFFECT_OBTAINED)) {
          row.state = ROW_SHOWN;
        }
        break;
      default:
        break;
    }
  }
  if (!allShown) return;
  form->select_ = form->mode_ == PRIZE_TERM_LIST_MODE_GET ? -1 : 0;
  form->SlipScrollUpdate(form->select_, size, KEY_ROWS, ROW_H, 1);
  form->processStep_ = STEP_SHOWN;
}

bool ProPrizeTermList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  const int32_t size = Count(form);
  if (form->mode_ != PRIZE_TERM_LIST_MODE_NORMAL && form->processStep_ == STEP_APPEAR) {
    Appear(form);
    return true;
  }
  if (form->mode_ == PRIZE_TERM_LIST_MODE_GET) {
    form->SlipScrollControlDirect(size, KEY_ROWS, ROW_H, 1, true);
  } else {
    form->SlipScrollControl(size, KEY_ROWS, ROW_H, 1);
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

String Title(int32_t mode) {
  switch (mode) {
    case PRIZE_TERM_LIST_MODE_GET:
      return SubForm::LT(u"達成したご褒美条件");
    case PRIZE_TERM_LIST_MODE_FIND:
      return SubForm::LT(u"新しいご褒美条件");
    default:
      return SubForm::LT(u"ご褒美の条件");
  }
}

// Where a row stands and what it shows, by mode and state.
struct RowLook {
  int32_t x = 12;
  bool selectable = true;
  bool achieved = false;
};

RowLook LookOf(Ptr<SubForm> form, const PrizeRow& row) {
  RowLook look;
  if (form->mode_ == PRIZE_TERM_LIST_MODE_NORMAL) {
    look.achieved = row.prize->isGet_ == 0;
    return look;
  }
  if (form->processStep_ == STEP_SHOWN) {
    look.achieved = true;
    return look;
  }
  look.selectable = false;
  look.achieved = row.state != ROW_SLIDING;
  if (row.state == ROW_SLIDING) look.x = 12 + Graph::Easing(205, 0, SLIDE_FRAMES, row.counter, 100);
  return look;
}

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<PrizeTermRows> rows = Rows(form);
  const int32_t size = Count(form);
  // The rows keep to clips of their own; the list's is wider than their touch, by as far as the
  // finger right of the chosen row reaches past it, so that its cuff is not cut off.
  g->PushClip(LIST_X, LIST_Y, LIST_W + FINGER_CLIP_ROOM, LIST_H);
  ScopeGuard clip([&] { g->PopClip(); });
  for (int32_t i = 0; i < DRAWN_ROWS; ++i) {
    const int32_t index = form->scrollValue_ + i;
    if (index >= size) break;
    const PrizeRow& row = rows->rows_[static_cast<size_t>(index)];
    const int32_t c = 25 + ROW_H * index - FloatToInt(form->camY_);
    g->FillRect(12, static_cast<float>(c + 2), 205, 1, Rgb(241, 232, 216));
    if (row.state == ROW_WAITING) continue;
    const RowLook look = LookOf(form, row);
    form->FillCommandArea(g, look.selectable && index == form->select_, 16, c + 4, 196, 15,
                          SubForm::Camera(GameView::VALUE_SELECT | index));
    // The row's own clip stays inside the list's, for the rows that stand half out of it.
    g->ClipRect(12, static_cast<float>(c + 2), 205, 18, true);
    ScopeGuard rowClip([&] { g->PopClip(); });
    app->resWindow_->DrawSeb(g, static_cast<float>(look.x + 3), static_cast<float>(c + 4),
                             ResWindow::RESWINDOW_SEB_RANK_STAR, 1);
    g->DrawString(form->LF(u"10,,+1"), row.prize->GetName(), static_cast<float>(look.x + 22),
                  static_cast<float>(c + 7), Graphics::ANCHOR_TOP_LEFT,
                  row.prize->isGet_ == 0 ? AppData::COLOR_FONT_GRAY : AppData::COLOR_FONT_BLACK);
    if (form->mode_ == PRIZE_TERM_LIST_MODE_GET && look.achieved) {
      // The stamp stands on the row's text line, inside the row's clip.
      app->resWindow_->DrawSeb(g, static_cast<float>(look.x + 168), static_cast<float>(c + 6),
                               ResWindow::RESWINDOW_SEB_CLEAR);
    }
    if (form->processStep_ == STEP_APPEAR && row.state == ROW_OBTAINED) {
      app->DrawEffect(g, 199, static_cast<float>(c + 12), EFFECT_OBTAINED, row.counter, false);
    }
  }
}

void DrawPrizeTermList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  const int32_t size = Count(form);
  form->DrawWindowBase(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y, Title(form->mode_), 8, true);
  game::Player::DrawMyKingWait(g, SubForm::Jp() ? 36 : 26, 15, false);
  g->DrawRect(10, 25, 208, 148, Rgb(191, 172, 147));
  g->DrawRect(11, 26, 206, 146, Rgb(219, 208, 196));
  g->FillRect(12, 27, 205, 145, Rgb(246, 247, 243));
  const bool live = form->mode_ == PRIZE_TERM_LIST_MODE_NORMAL || form->processStep_ == STEP_SHOWN;
  if (live) form->AddTouchSlipScroll(g, LIST_X, LIST_Y, LIST_W, LIST_H, ROW_H, size, DRAWN_ROWS, 1);
  form->DrawSlipScroll(g, 221, 25, 148, size, DRAWN_ROWS);
  DrawRows(form, g);

  const bool reward =
      form->mode_ == PRIZE_TERM_LIST_MODE_NORMAL ||
      (form->mode_ == PRIZE_TERM_LIST_MODE_FIND && form->processStep_ == STEP_SHOWN);
  const bool drawn = form->select_ >= form->scrollValue_ &&
                     form->select_ < std::min(size, form->scrollValue_ + DRAWN_ROWS);
  if (!reward || !drawn || form->select_ < 0) return;
  Ptr<Prize> prize = Rows(form)->rows_[static_cast<size_t>(form->select_)].prize;
  const String text = prize->GetPrizeName(prize->isGet_ == 0);
  if (SubForm::Jp()) {
    MyFormBase::DrawMiniBox(g, 8, 177, 214);
    g->DrawString(text, 114, 180, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  } else {
    MyFormBase::DrawMiniBox(g, 8, 177, 214, text, AppData::COLOR_FONT_BLACK);
  }
}

}  // namespace

Ref<SubForm> CreatePrizeTermList(int32_t mode, Ref<java::util::Vector<data::Prize>> prizes) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_PRIZE_TERM_LIST);
  form->mode_ = mode;
  form->ary1_ = prizes == nullptr ? New<SubForm::List>() : prizes->Untyped();
  return form;
}

Ref<SubForm> CreateShowPrizeTermList() {
  return CreatePrizeTermList(PRIZE_TERM_LIST_MODE_NORMAL, PrizesInListOrder());
}

SubFormScreen PrizeTermListScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitPrizeTermList,
                       .step = ProPrizeTermList,
                       .draw = DrawPrizeTermList};
}

}  // namespace marrowtide::form
