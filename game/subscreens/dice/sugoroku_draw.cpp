// Drawing the dice board: the strip of squares with the piece, the curtain, the play menu with the
// day's plays, the throw menu and the messages of a throw, the falling dice, and the map view
// with its blinking arrows.

#include <algorithm>

#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/dice.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/subscreens/dice/sugoroku.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/input/touch/touch_component.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Dice;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t CENTRE = Graphics::ANCHOR_CENTER;
constexpr int32_t BOARD_Y = 80;
// Where the piece stays once the strip follows it.
constexpr int32_t FOLLOW_X = 120;
constexpr int32_t PIECE_LEAD = 25;
constexpr int32_t TOUCH_PLAY_COMMAND = GameView::VALUE_FOCUS;
constexpr int32_t TOUCH_THROW_MENU = GameView::VALUE_SELECT;
// The room kept between a prize line's end and the "next" mark beside it.
constexpr int32_t NEXT_MARK_ROOM = 6;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

int32_t CurtainLastFrame() {
  return std::max(
      AppData::GetInstance()->resWindow_->seb[ResWindow::RESWINDOW_SEB_CURTAIN]->GetMaxFrame() - 1,
      0);
}

// The height of the board's back picture.
int32_t BackHeight(Ptr<SubForm> form) { return form->resEvent_->seb[0]->GetBRect().Height; }

String BoardTitle(Ptr<SubForm> form) {
  Ptr<Dice> dice = ThePlayer()->dice_;
  if (form->processStep_ == SG_STEP_THROW_DICE && GetFirstScriptID(form) == SCR_PLAY_START) {
    return SubForm::LT(u"あと<0>回振れます", GetDicePlayNum());
  }
  String title = SubForm::LT(u"海賊すごろく");
  if (dice != nullptr) title = title + u" Lv" + String::FromInt(dice->level_ + 1);
  return title;
}

void DrawTitleBand(Ptr<SubForm> form, Ptr<Graphics> g) {
  AppData::GetInstance()->DrawSubBox(g, 44, 29, 152, 26);
  g->DrawString(BoardTitle(form), 120, 36, CENTRE, AppData::COLOR_FONT_WHITE);
}

void DrawBoard(Ptr<SubForm> form, Ptr<Graphics> g, int32_t getFrame, int32_t curtain) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawDiceMap(form, g, ThePlayer()->dice_, form->list1_, 0, BOARD_Y, 0, true, getFrame);
  app->resWindow_->DrawSeb(g, 0, F(BOARD_Y), ResWindow::RESWINDOW_SEB_CURTAIN, curtain);
}

// A button of the throw menu centred at (x, y): its plate, its touch area and its caption, bold
// when focused.
void DrawMenuRow(Ptr<SubForm> form, Ptr<Graphics> g, const String& text, int32_t x, int32_t y,
                 bool focused, int32_t touch) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resWindow_->DrawSeb(g, F(x), F(y - 6), ResWindow::RESWINDOW_SEB_MINI_BUTTON, 0);
  form->FillCommandArea(g, focused, x - 49, y - 2, 97, 16, SubForm::Drug(touch, true));
  SubForm::DrawCommandString(g, focused, text, x, y, CENTRE, AppData::COLOR_FONT_BLACK);
}

// The play menu's box, and the day box that hangs under it to this depth from the box's top.
constexpr int32_t PLAY_MENU_W = 132;
// The room for an entry's words on its plate.
constexpr int32_t COMMAND_TEXT_W = 90;
constexpr int32_t PLAY_MENU_H = SubForm::SELECT_BOX_STEP * 3 + 25;
constexpr int32_t DAY_BOX_TOP = 148;
constexpr int32_t DAY_BOX_H = 29;
// The rows kept clear above the screen's foot, where the rim of the bar under it lies.
constexpr int32_t FOOT_CLEARANCE = 2;

// The play menu stands as low as the other windows over the field, but no lower than leaves the
// day box whole above the screen's foot: in the smallest screen the centred menu would hang the
// day's plays half under the bottom bar.
int32_t PlayMenuOffset(Ptr<GameView> view) {
  const int32_t h = view->GetGameHeight();
  const int32_t lowest = h - FOOT_CLEARANCE - DAY_BOX_TOP - DAY_BOX_H - (h - PLAY_MENU_H) / 2;
  return std::min(SubForm::WINDOW_OFFSET_Y, lowest);
}

// The day box under the play menu: today's date on the server's clock and the plays left today.
void DrawDayBox(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  g->DrawRect(-7, DAY_BOX_TOP, 143, DAY_BOX_H - 1, Rgb(218, 228, 255));
  g->DrawRect(-6, DAY_BOX_TOP + 1, 141, DAY_BOX_H - 3, Rgb(178, 198, 255));
  Lib::FillGradationRectV(g, -5, DAY_BOX_TOP + 2, 140, DAY_BOX_H - 4, 0x2C5BAC, 0x143595, 2);
  // The play-through clock is in seconds; the calendar takes milliseconds.
  Ref<java::util::JCalendar> c = app->GetCalendar(player->GetTime() * int64_t{1000});
  const int32_t month = c->Get(java::util::JCalendar::MONTH) + 1;
  const int32_t day = c->Get(java::util::JCalendar::DAY_OF_MONTH);
  g->DrawString(SubForm::LT(u"<0>月<1>日  本日あと<2>回",
                            String::FromInt(month) + u"\t" + String::FromInt(day) + u"\t" +
                                String::FromInt(player->sugorokuSetNum_->Get())),
                65, DAY_BOX_TOP + 8, CENTRE, AppData::COLOR_FONT_WHITE);
}

void DrawPlaySelect(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawBoard(form, g, -1, CurtainLastFrame());
  SubForm::FillFullAlpha(g);
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  SubForm::DrawSelectBox(g, PLAY_MENU_W, PLAY_MENU_H, PlayMenuOffset(form->view_.Get()));
  const bool throwLeft = GetDicePlayNum() >= 1;
  g->DrawString(throwLeft ? SubForm::LT(u"あと<0>回振れます", GetDicePlayNum()) : BoardTitle(form),
                66, 5, CENTRE, AppData::COLOR_FONT_WHITE);
  const Array<String>& commands = sgPlayCommandStr_();
  for (int32_t i = 0; i < commands.Length(); ++i) {
    const int32_t r = 6 + SubForm::SELECT_BOX_STEP * i;
    const bool focused = form->focus_ == i;
    String text = SubForm::LT(commands[i]);
    int32_t tx = 66;
    const bool price = i == SG_PLAY_SELECT_THROW_DICE && !throwLeft && CheckThrowDice();
    if (i == SG_PLAY_SELECT_THROW_DICE && !throwLeft) {
      if (price) {
        tx = 79;
      } else {
        text = SubForm::LT(u"また明日!");
      }
    }
    app->resWindow_->DrawSeb(g, 66, F(SubForm::SELECT_BOX_STEP * i + 23),
                             ResWindow::RESWINDOW_SEB_MINI_BUTTON, 0);
    form->FillCommandArea(g, focused, 17, r + 22, 97, 16,
                          SubForm::Drug(TOUCH_PLAY_COMMAND | i, true));
    if (price) {
      app->resCom_->DrawSeb(g, 15, F(r + 22), ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, GetSugorokuCost(), 31, F(r + 25));
    }
    // A translation longer than the plate ("See you tomorrow!" in bold) is set smaller to stay on
    // it, clear of the finger beside it.
    SubForm::DrawCommandStringE(form->LF(String(), g, text, COMMAND_TEXT_W), g, focused, text, tx,
                                r + 24, CENTRE, AppData::COLOR_FONT_BLACK);
  }
  ThePlayer()->DrawSelkaPointBox(g, 20, 120);
  if (!throwLeft) DrawDayBox(g);
}

// The one-line message box under the board.
void DrawMessage(Ptr<Graphics> g, const String& text) {
  AppData::GetInstance()->DrawSubBox(g, 44, 180, 152, 26);
  g->DrawString(text, 120, 188, CENTRE, AppData::COLOR_FONT_WHITE);
}

// A tap anywhere confirms the message.
void AddConfirmArea(Ptr<SubForm> form, Ptr<Graphics> g) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  Ptr<GameView> view = form->view_.Get();
  GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                     0);
}

void DrawThrowMenu(Ptr<SubForm> form, Ptr<Graphics> g) {
  static const char16_t* const ROWS[] = {u"ｻｲｺﾛを振る", u"カードを使う"};
  for (int32_t row = 0; row < 2; ++row) {
    const int32_t y = 175 + 29 * row;
    DrawMenuRow(form, g, SubForm::LT(String::FromUtf16(ROWS[row])), 120, y, form->select_ == row,
                TOUCH_THROW_MENU | row);
  }
}

void DrawThrowMessages(Ptr<SubForm> form, Ptr<Graphics> g, const Array<int32_t>& head) {
  Ptr<AppData> app = AppData::GetInstance();
  switch (head[0]) {
    case SCR_PLAY_START:
      DrawThrowMenu(form, g);
      break;
    case SCR_FORWARD:
      DrawMessage(g, SubForm::LT(u"残り<0>歩", form->totalMoveNum_));
      break;
    case SCR_GET_PRIZE: {
      if (head[SCR_STEP] != 1) break;
      AddConfirmArea(form, g);
      // The box hugs its line: the "next" mark beside the line's end is drawn a little further
      // right, in a box as much wider, so that it stands clear of the last letter.
      const int32_t w = g->StringWidth(form->text_) + NEXT_MARK_ROOM;
      const int32_t bx = 120 - IntDiv(w + 30, 2);
      if (head[SCR_ARG] == GET_PRIZE_MODE_GOAL) {
        app->DrawSubBox(g, bx, 167, w + 30, 52);
        g->DrawString(SubForm::LT(u"ゴールボーナス"), 120, 177, CENTRE, AppData::COLOR_FONT_WHITE);
        g->DrawString(form->text_, 120 - NEXT_MARK_ROOM / 2, 195, CENTRE,
                      AppData::COLOR_FONT_WHITE);
        app->resCom_->DrawSeb(g, F(bx + w + 20), F(167 + 52 - 8), ResCom::RESCOM_SEB_NEXT);
      } else {
        app->DrawSubBox(g, bx, 180, w + 30, 26);
        g->DrawString(form->text_, 120 - NEXT_MARK_ROOM / 2, 188, CENTRE,
                      AppData::COLOR_FONT_WHITE);
        app->resCom_->DrawSeb(g, F(bx + w + 20), F(180 + 26 - 8), ResCom::RESCOM_SEB_NEXT);
      }
      break;
    }
    case SCR_ADD_SELKA_POINT:
      app->DrawSubBox(g, 44, 180, 152, 26);
      g->DrawString2(form->text_, 120, 188, CENTRE, AppData::COLOR_FONT_WHITE);
      app->resCom_->DrawSeb(g, 186, 198, ResCom::RESCOM_SEB_NEXT);
      AddConfirmArea(form, g);
      break;
    case SCR_BACK_MOVE:
      if (!form->text_.IsNull() && !form->text_.IsEmpty()) {
        DrawMessage(g, form->text_);
      }
      break;
    default:
      break;
  }
}

// A landed die shows its value; a falling one tumbles, more slowly on each arc.
void DrawDice(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Seb> sheet = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_DIE];
  const int32_t faces = std::max(sheet->GetMaxFrame(), 1);
  Ptr<SugorokuBoard::Records> dice = Board(form)->dice;
  for (int32_t i = 0; i < dice->Size(); ++i) {
    const Array<int32_t> d = dice->ElementAt(i);
    const int32_t frame =
        d[DIE_LANDED] == 1
            ? d[DIE_VALUE] - 1
            : IntRem(IntDiv(i + form->loopCounter_, std::max(d[DIE_TUMBLE], 1)), faces);
    app->resWindow_->DrawSeb(g, F(d[DIE_X]), F(d[DIE_Y]), ResWindow::RESWINDOW_SEB_DIE, frame);
  }
}

void DrawThrow(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> head = GetFirstScript(form);
  const int32_t id = head.IsNull() ? -1 : head[0];
  DrawDiceMap(form, g, ThePlayer()->dice_, form->list1_, 0, BOARD_Y, 0, true,
              id == SCR_GET_PRIZE_MOTION ? form->frame_ : -1);
  int32_t curtain = CurtainLastFrame();
  if (id == SCR_MAP_CHANGE) curtain = std::max(0, curtain - head[SCR_FRAME]);
  app->resWindow_->DrawSeb(g, 0, F(BOARD_Y), ResWindow::RESWINDOW_SEB_CURTAIN, curtain);
  ThePlayer()->DrawSelkaPointBox(g, 150, 61);
  if (!head.IsNull()) DrawThrowMessages(form, g, head);
  DrawDice(form, g);
}

// The arrows blink with a period of 30 frames; the drag area moves the camera.
void DrawSeeMap(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t camX = FloatToInt(form->camX_);
  DrawDiceMap(form, g, ThePlayer()->dice_, form->list1_, 0, BOARD_Y, -camX, false, -1);
  app->resWindow_->DrawSeb(g, 0, F(BOARD_Y), ResWindow::RESWINDOW_SEB_CURTAIN, CurtainLastFrame());
  const int32_t h = BackHeight(form);
  const int32_t v = FloatToInt(Lib::Sin(form->loopCounter_ * 12) * 100);
  const int32_t w = IntDiv(100 - v, 2) * 255;
  const bool blend = w >= 100;
  if (blend) g->SetRenderMode(Graphics::OP_ADD, IntDiv(w, 100), 255 - IntDiv(w, 100));
  {
    ScopeGuard reset([&] {
      if (blend) g->SetRenderMode();
    });
    Ptr<selka::tessel::ui::Seb> bar = app->resGame_->seb[ResGame::RESGAME_SEB_TOUCH_SCR_BAR];
    if (camX > 0) {
      app->DrawSebScale(g, 0, 87, bar, 3, -1, h);
      app->resGame_->DrawSeb(g, 0, F(IntDiv(h, 2) + 87), ResGame::RESGAME_SEB_TOUCH_SCR_ARW, 3);
    }
    if (camX < GetSugorokuCameraMax()) {
      app->DrawSebScale(g, 240, 87, bar, 1, -1, h);
      app->resGame_->DrawSeb(g, 240, F(IntDiv(h, 2) + 87), ResGame::RESGAME_SEB_TOUCH_SCR_ARW, 1);
    }
  }
  Ptr<TouchOption> opt = TouchOption::Drag(1.0f, 1.0f);
  if (form->view_.Get()->CheckFirstTouch(GameView::ID_CAMERA)) {
    opt->Flag(TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT);
  }
  GameView::AddTouch(g, GameView::ID_CAMERA, 0, 87, 240, h, 0, opt);
}

}  // namespace

void DrawDiceMap(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Dice> dice, const Array<int32_t>& c,
                 int32_t x, int32_t y, int32_t camX, bool camDef, int32_t getFrame) {
  Ptr<AppData> app = AppData::GetInstance();
  if (dice == nullptr || form->resEvent_ == nullptr) return;
  int32_t scroll = camX;
  if (camDef) {
    scroll = 0;
    const int32_t p = x + SQUER_STEP * dice->pos_ + c[SG_CHAR_X] + PIECE_LEAD;
    if (p > FOLLOW_X) {
      scroll = FOLLOW_X - p;
      // The map view opens where the board last followed the piece.
      form->camX_ = std::max(0.0f, std::min(form->camX_, F(GetSugorokuCameraMax())));
    }
  }
  const int32_t h = BackHeight(form);
  g->PushClip(F(x), F(y - 13), 240, F(h + 40));
  ScopeGuard unclip([&] { g->PopClip(); });
  app->DrawRepeat(g, form->resEvent_, 0, 0, x, y + 7, -1, 240, scroll);

  Ptr<java::util::Vector<Dice::Square>> sheet = dice->GetSheet();
  const int32_t squares = sheet->Size();
  const int32_t x0 = x + scroll + PIECE_LEAD;
  auto shown = [&](int32_t xi) { return xi >= 0 && xi <= 240; };
  for (int32_t i = 1; i < squares; ++i) {
    const int32_t xi = x0 + SQUER_STEP * i;
    if (shown(xi)) dice->DrawSelkaPoint(g, sheet->ElementAt(i), xi, y + 66);
  }
  app->resWindow_->DrawSeb(g, F(x0 + SQUER_STEP * (squares - 1)), F(y + 18),
                           ResWindow::RESWINDOW_SEB_BOARD_FLAGS, 1);
  for (int32_t i = 0; i < squares; ++i) {
    const int32_t xi = x0 + SQUER_STEP * i;
    if (!shown(xi)) continue;
    app->resWindow_->DrawSeb(g, F(xi), F(y + 66), ResWindow::RESWINDOW_SEB_BOARD_SQUARE);
    if (i == 0) {
      app->resWindow_->DrawSeb(g, F(xi), F(y + 18), ResWindow::RESWINDOW_SEB_BOARD_FLAGS, 0);
      continue;
    }
    const bool piece = i == dice->pos_;
    dice->DrawObject(g, sheet->ElementAt(i), xi, y + 66, piece ? c[SG_CHAR_ITEM_OFF_Y] : 0,
                     piece ? getFrame : 0, false);
  }
  for (int32_t i = 1; i < squares; ++i) {
    const int32_t xi = x0 + SQUER_STEP * i;
    if (!shown(xi)) continue;
    const bool piece = i == dice->pos_;
    dice->DrawObject(g, sheet->ElementAt(i), xi, y + 66, piece ? c[SG_CHAR_ITEM_OFF_Y] : 0,
                     piece ? getFrame : 0, true);
  }
  app->jobList_[c[SG_CHAR_JOB_ID]]->DrawSample(
      g, c[SG_CHAR_GENDER], F(x0 + SQUER_STEP * dice->pos_ + c[SG_CHAR_X]),
      F(y + 66 + c[SG_CHAR_Y]), c[SG_CHAR_SEB], c[SG_CHAR_FRAME]);
  for (int32_t i = 1; i < squares; ++i) {
    const int32_t xi = x0 + SQUER_STEP * i;
    if (shown(xi)) {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_SQUARE, i, F(xi), F(y + 68), 0, CENTRE);
    }
  }
}

void DrawSugoroku(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  if (form->processStep_ != SG_STEP_PLAY_SELECT) DrawTitleBand(form, g);
  switch (form->processStep_) {
    case SG_STEP_OPEN_CURTAIN:
      DrawBoard(form, g, -1, form->frame_);
      break;
    case SG_STEP_PLAY_SELECT:
      DrawPlaySelect(form, g);
      break;
    case SG_STEP_THROW_DICE:
      DrawThrow(form, g);
      break;
    case SG_STEP_SEE_MAP:
      DrawSeeMap(form, g);
      break;
    default:
      break;
  }
}

}  // namespace marrowtide::form
