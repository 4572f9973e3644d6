// The king's hall drawn: the hall with the king and the leaders before him, the commands, the
// score, the caskets of the hand-out, and the world map of the voyage to another country.

#include "game/data/balloon.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/land.h"
#include "game/data/prize.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/royal_family.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::Prize;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Paints one frame of the hall from the form's slots and the shared hall state without assigning
// to either; what it leaves behind is the touch areas. DrawRoyalFamily picks the picture by
// `processStep_`: the world map for the choice of a country, nothing during the hand-out's
// speeches and list, the hall otherwise. DrawHall and DrawWorldMap each move the origin first, and
// their helpers draw relative to it, so a helper can't be called on its own. Neither puts the
// origin back; DrawRoyalFamily does that for both.
constexpr int32_t CENTRE_TOP = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
constexpr int32_t RIGHT_TOP = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;
constexpr int32_t SMOKE_EFFECT = 21;
constexpr int32_t WALK_SEB_PERSON = main::ResBody::RESBODY_SEB_DASH_RIGHT;
constexpr int32_t WALK_SEB_MONSTER = main::ResEnemy::RESENEMY_SEB_WALK_DOWN;
// The score table's figures end at x 133, two pixels inside their cell's right edge; the cell
// starts at x 52, and a figure keeps two pixels from that edge too.
constexpr int32_t FIGURE_RIGHT = 133;
// The room is the right edge less the cell's left edge and its margin: 133 - (52 + 2) = 79 pixels.
constexpr int32_t FIGURE_ROOM = 79;
// Shrinking stops here even if the figure is still too wide, so an extremely long one can still
// run over the cell.
constexpr int32_t MIN_FIGURE_SIZE = 6;

// The default serves the start step. The choice of a country would get it too, but that step draws
// the map and has no balloon.
int32_t BalloonOf(int32_t step) {
  switch (step) {
    case ROYAL_FAMILY_HIGH_SCORE:
      return 33;
    case ROYAL_FAMILY_GET_PRIZE:
      return 19;
    case ROYAL_FAMILY_SELECT:
      return 18;
    default:
      return 20;
  }
}

void DrawScoreBox(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // The frame is one pixel larger than the fill on each side, so the fill leaves the pink line
  // standing.
  g->DrawRect(39, 41, 164, 20, Rgb(255, 204, 217));
  g->FillRect(40, 42, 163, 19, Rgb(252, 255, 213));
  g->DrawString(SubForm::LT(u"ｽｺｱ"), 52, 47, Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  Lib::DrawCommaNum(g, form->playPointAll_, 198, 47, Graphics::ANCHOR_RIGHT, true, true, true);
  // The record mark blinks with a period of 40 counts: shown for counts 0 to 19, hidden for 20 to
  // 39, shown again from 40.
  if (form->isHighScore_ && IntRem(IntDiv(form->loopCounter_, 20), 2) == 0) {
    app->resWindow_->DrawSeb(g, 143, 32, ResWindow::RESWINDOW_SEB_NEW_RECORD);
  }
  Ptr<Player> player = app->player_;
  // Only the two harder modes show a badge and the point ratio; hard mode wins should both tests
  // hold.
  if (player->IsHardMode() || player->IsNightmareMode()) {
    app->resCom_->DrawSeb(
        g, 26, 29,
        player->IsHardMode() ? ResCom::RESCOM_SEB_HARD_MODE : ResCom::RESCOM_SEB_NIGHTMARE_MODE);
    app->resCom_->DrawSeb(g, 64, 34, ResCom::RESCOM_SEB_NUM_YELLOW_2, 13);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, GetPlayPointRatio(), 73, 33);
    app->resCom_->DrawSeb(g, 96, 34, ResCom::RESCOM_SEB_NUM_YELLOW_2, 24);
  }
}

// A figure of the score table stands right-aligned in its cell; one wider than the room left of
// that edge is set a size smaller at a time, and lower by half of what it lost, until it fits, in
// either language: the funds of a rich late game, "987,962,744G", ran over the cell's left edge
// into the label's.
void DrawCellFigure(Ptr<Graphics> g, const String& figure, int32_t right, int32_t y, int32_t room) {
  // The size and the height are read before anything shrinks. The size is what the font must get
  // back, and the height is both the start of the search and the measure of what was lost.
  Ref<selka::tessel::ui::Font> font = g->GetFont();
  const int32_t size = font->GetSize();
  const int32_t height = font->GetHeight();
  // The width is measured again after each change, so the loop ends at the first size that fits. A
  // figure that fits at once never enters the loop and leaves the font alone.
  for (int32_t fitted = height; fitted > MIN_FIGURE_SIZE && font->StringWidth(figure) > room;) {
    Lib::SetFontSize(g, font, --fitted);
  }
  const int32_t lost = height - font->GetHeight();
  // The font belongs to the graphics and is shared with later drawing, so it gets its old size
  // back after the string is drawn. Without this the remaining rows would stay small.
  ScopeGuard restore([&] {
    if (lost != 0) Lib::SetFontSize(g, font, size);
  });
  // Half the lost height moves the text down to keep it centred on its row, rounded up: a loss of
  // 3 pixels gives (3 + 1) / 2 = 2.
  g->DrawString(figure, static_cast<float>(right), static_cast<float>(y + IntDiv(lost + 1, 2)),
                RIGHT_TOP, AppData::COLOR_FONT_WHITE);
}

void DrawScoreRows(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  static const char16_t* const LABELS[] = {u"ﾗﾝｸ", u"資金", u"秘宝", u"ｸｴｽﾄｽｺｱ"};
  int32_t found = 0;
  for (int32_t i = 0; i < app->treasureList_.Length(); ++i) {
    // Every entry whose `find_` is anything but 1 counts, so further states of that field would be
    // counted as well.
    if (app->treasureList_[i]->find_ != 1) ++found;
  }
  // The quest score carries its commas as the funds and the points beside it do: "8161" stood
  // next to its "8,161pt".
  const String values[] = {
      String::FromInt(player->GetStaminaRank()), SubForm::Comma(player->GetMoney()) + u"G",
      SubForm::LT(u"<0>種", String::FromInt(found)), SubForm::Comma(player->GetTotalQuestScore())};
  g->FillRect(0, 165, 240, 76, Rgb(0, 220, 252));
  // The labels, the values and `playPoint_` are read with one index, so the three must keep the
  // same order and `playPoint_` needs at least four entries. Rows are 17 high at a pitch of 18,
  // which leaves a one-pixel gap; the last starts at 167 + 54 = 221 and ends inside the blue band.
  for (int32_t i = 0; i < 4; ++i) {
    const float y = static_cast<float>(167 + 18 * i);
    const float text = static_cast<float>(170 + 18 * i);
    g->FillRect(2, y, 48, 17, Rgb(0, 95, 136));
    g->DrawString(form->LF(u"8,,+2"), SubForm::LT(String::FromUtf16(LABELS[i])), 5, text,
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_WHITE);
    g->FillRect(52, y, 86, 17, Rgb(0, 144, 193));
    DrawCellFigure(g, values[i], FIGURE_RIGHT, 170 + 18 * i, FIGURE_ROOM);
    g->FillRect(140, y, 98, 17, Rgb(0, 144, 193));
    g->DrawString(SubForm::LT(u"<0>pt", SubForm::Comma(form->playPoint_[i])), 233, text, RIGHT_TOP,
                  AppData::COLOR_FONT_WHITE);
  }
}

void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<RoyalHall> hall = Hall(form);
  // Until the first talk has happened the talk command stands alone and focused, and it takes
  // touch value 0, the same one the first row of the full list uses.
  if (!app->player_->CheckEventFlag(Player::FLAG_FIRST_TALK)) {
    form->FillCommandArea(g, true, 43, 192, 155, 16, SubForm::Drug(GameView::VALUE_FOCUS | 0));
    MyFormBase::DrawCommandString(g, true, SubForm::LT(u"話をきく"), 119, 193,
                                  Graphics::ANCHOR_CENTER);
    return;
  }
  static const char16_t* const COMMANDS[] = {u"プレイポイントの確認", u"ごほうびの条件リスト",
                                             u"他国に行く"};
  // The row number goes into the touch value and is compared with `focus_`, so reordering the
  // commands changes what a tap means to the step code. The text lines start at 174, 198 and 222,
  // each box five pixels above its own.
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t a = 174 + 24 * i;
    const bool focus = form->focus_ == i;
    form->FillCommandArea(g, focus, 43, a - 5, 155, 16, SubForm::Drug(GameView::VALUE_FOCUS | i));
    MyFormBase::DrawCommandString(g, focus, SubForm::LT(String::FromUtf16(COMMANDS[i])), 119, a - 3,
                                  Graphics::ANCHOR_CENTER);
    // Only the voyage row carries a lock or a new mark.
    if (i != 2) continue;
    // With fewer than three lands the voyage shows as locked. The row's touch area is registered
    // by now, so the lock is just a picture and refusing the choice is up to the step code.
    if (hall->lands_->Size() < 3) {
      app->resCom_->DrawSeb(g, SubForm::Jp() ? 73 : 39, static_cast<float>(a - 5),
                            ResCom::RESCOM_SEB_LOCK);
      continue;
    }
    for (int32_t k = 0; k < hall->lands_->Size(); ++k) {
      // One unseen land is enough for the mark, so the search stops there instead of drawing it
      // several times over.
      if (hall->lands_->ElementAt(k)->new_ == 0) {
        app->resCom_->DrawSeb(g, 33, static_cast<float>(a), ResCom::RESCOM_SEB_NEW);
        break;
      }
    }
  }
}

// Builds the line from a reward descriptor, whose first element decides how the rest is read.
// Points keep their amount in the third element, while money has it in the second: {3, 5000} reads
// 5,000G.
String RewardLine(const Array<int32_t>& d) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool jp = SubForm::Jp();
  switch (d[0]) {
    case HallReward::REWARD_POINT: {
      const bool medal = d[1] == 1;
      const String amount = String::FromInt(d[2]);
      // Outside Japanese, medals have a whole sentence of their own; the other cases put the
      // point's name in front of a shared phrase.
      if (!jp && medal) return SubForm::LT(u"ﾒﾀﾞﾙ <0>枚 がもらえる！", amount);
      return Player::GetPointName(d[1]) +
             SubForm::LT(medal ? u" ｢<0>枚｣ ゲット" : u" ｢<0>個｣ ゲット", amount);
    }
    case HallReward::REWARD_ITEM: {
      Ptr<data::ItemData> item = app->itemList_[d[1]];
      // Name and count go in as one argument joined by a tab, to fill the two placeholders of the
      // phrase.
      const String line =
          SubForm::LT(u" ｢<0> <1>個｣ ゲット", item->name_ + u"\t" + String::FromInt(d[2]));
      return jp ? item->GetTypeName() + line : line;
    }
    case HallReward::REWARD_EQUIP:
      return SubForm::LT(u"装備 ｢<0> <1>個｣ ゲット",
                         app->equipList_[d[1]]->name_ + u"\t" + String::FromInt(d[2]));
    // Money is the default, so a descriptor of an unknown kind would also be shown as money.
    default:
      return SubForm::LT(u"お金 ｢<0>G｣ ゲット", SubForm::Comma(d[1]));
  }
}

void DrawCasket(Ptr<Graphics> g, const HallReward& reward) {
  Ptr<AppData> app = AppData::GetInstance();
  // While the casket comes down only it and the smoke are drawn. The offset is subtracted, so a
  // larger value puts the casket higher above its resting place at 154. The smoke advances at half
  // speed: counter 10 shows its frame 5.
  if (reward.phase == 0) {
    const int32_t drop = Lib::Bezier(0, 120, 0, reward.counter * 204);
    app->resGame_->DrawSeb(g, 100, static_cast<float>(154 - drop),
                           ResGame::RESGAME_SEB_CASKET_RIGHT, 0, 2);
    app->DrawEffect(g, 100, 154, SMOKE_EFFECT, IntDiv(reward.counter, 2), false);
    return;
  }
  app->resGame_->DrawSeb(g, 100, 154, ResGame::RESGAME_SEB_CASKET_RIGHT, 1, 2);
  // The prize rises along a curve while the casket opens and then stays 30 pixels up, at y 124.
  // The constant equals the curve's third argument, so the two should be changed together.
  const int32_t rise = reward.phase == 1 ? Lib::Bezier(20, 80, 30, reward.counter * 256) : 30;
  Player::DrawAnalyzeItem(g, reward.descriptor, 100.0f, static_cast<float>(154 - rise),
                          Graphics::ANCHOR_CENTER, false);
  // The name, the reward line and the blinking push mark wait for phase 2, when the casket expects
  // a tap.
  if (reward.phase < 2) return;
  g->DrawString(reward.prize->GetName(), 120, 184, CENTRE_TOP, Rgb(144, 220, 255));
  g->DrawString(RewardLine(reward.descriptor), 120, 205, CENTRE_TOP, AppData::COLOR_FONT_WHITE);
  app->resCom_->DrawSeb(g, 213, 225, ResCom::RESCOM_SEB_PUSHBLINK_2);
}

void DrawTreasureReward(Ptr<SubForm> form, Ptr<Graphics> g, const HallReward& reward) {
  Ptr<AppData> app = AppData::GetInstance();
  // `treasureIndex` starts as -1, so a reward flagged as a treasure must have its index set before
  // it is drawn.
  Ptr<data::Treasure> treasure = app->treasureList_[reward.treasureIndex];
  // The box slides in from the left: an offset of -120 puts it at x -28, and from phase 1 on it
  // rests at 92. Its texts come with phase 1 already, one phase earlier than a casket's.
  const int32_t slide = reward.phase == 0 ? Graph::Easing(-120, 0, 20, reward.counter, 100) : 0;
  DrawTreasureBox(form, g, treasure, 92 + slide, 88, true, false, true);
  if (reward.phase == 0) return;
  g->DrawString(reward.prize->GetName(), 120, 184, CENTRE_TOP, Rgb(144, 220, 255));
  g->DrawString(SubForm::LT(u"秘宝 ｢<0>｣ ゲット", treasure->name_), 120, 205, CENTRE_TOP,
                AppData::COLOR_FONT_WHITE);
  app->resCom_->DrawSeb(g, 213, 225, ResCom::RESCOM_SEB_PUSHBLINK_2);
}

void DrawLeaders(Ptr<RoyalHall> hall, Ptr<Graphics> g) {
  for (const HallWalker& walker : hall->walkers_) {
    // Each walker needs a leader with a crew. Monsters and people take their walking animation
    // from different sheets, so the constant must match the crew's type.
    Ptr<game::Crew> crew = walker.leader->GetCrew();
    const bool monster = crew->Type() == game::Crew::TYPE_MONSTER;
    crew->Draw(g, static_cast<float>(walker.x), 154, 0,
               monster ? WALK_SEB_MONSTER : WALK_SEB_PERSON, walker.frame);
  }
}

void DrawHall(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<RoyalHall> hall = Hall(form);
  Ptr<GameView> view = form->view_.Get();
  const int32_t step = form->processStep_;
  // Centres the 240 by 240 layout in the view; a height of 300 gives an origin of 30. On a short
  // bezelless view it moves up 24 more: a height of 220 gives -10 - 24 = -34.
  int32_t oy = IntDiv(view->GetGameHeight() - 240, 2);
  if (view->IsBezelless() && view->GetGameHeight() <= 239) oy -= 24;
  g->SetOrigin(static_cast<float>(IntDiv(view->GetGameWidth() - 240, 2)), static_cast<float>(oy));

  // The title band stands in every step; the score takes the title's place in it.
  app->DrawSubBox(g, 13, 39, 213, 26);
  if (step != ROYAL_FAMILY_HIGH_SCORE) {
    g->DrawString(SubForm::LT(u"王様の間"), 119, 46, CENTRE_TOP, AppData::COLOR_FONT_WHITE);
  } else {
    DrawScoreBox(form, g);
  }
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  if (step != ROYAL_FAMILY_HIGH_SCORE) {
    MyFormBase::DrawMiniBox(g, 41, 68, 165);
    g->DrawString(SubForm::LT(u"勢力  <0>人", SubForm::Comma(app->player_->GetWorldPow())), 120, 72,
                  CENTRE_TOP, AppData::COLOR_FONT_BLACK);
  }
  Player::DrawKingShit(g, 52, 141, false);
  data::Balloon::DrawFukidashi(g, BalloonOf(step), 50, 111);
  DrawLeaders(hall, g);

  // The score table fills the lower part itself, so this step leaves before the command box is
  // drawn.
  if (step == ROYAL_FAMILY_HIGH_SCORE) {
    DrawScoreRows(form, g);
    return;
  }
  app->DrawSubBox(g, 13, 165, 213, 72);
  if (step == ROYAL_FAMILY_SELECT) {
    DrawCommands(form, g);
  } else if (step == ROYAL_FAMILY_GET_PRIZE && !hall->rewards_.empty()) {
    // The front of the list is the casket being opened. With an empty list the box stays blank and
    // no touch area is registered.
    const HallReward& reward = hall->rewards_.front();
    if (reward.treasure) {
      DrawTreasureReward(form, g, reward);
    } else {
      DrawCasket(g, reward);
    }
    // A tap anywhere counts during the hand-out. Touch areas are placed relative to the origin, so
    // subtracting it brings the corner back to the view's own 0, 0.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                       view->GetGameWidth(), view->GetGameHeight(), 0);
  }
}

// ---- the world map ----

void DrawChosenLand(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<data::Land> land,
                    const Array<int32_t>& b, int32_t cx, int32_t cy, int32_t camera) {
  Ptr<AppData> app = AppData::GetInstance();
  // A land's box is in map pixels: the camera is taken from x and the map's top added to y. A box
  // at {70, 20} with the camera at 30 lands at 40, 55.
  const int32_t x = b[0] - camera;
  const int32_t y = b[1] + WORLD_TOP;
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(b[2]),
              static_cast<float>(b[3]), Rgb(107, 234, 255));
  g->DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), static_cast<float>(b[2] - 2),
              static_cast<float>(b[3] - 2), Rgb(191, 232, 241));
  // The arrows stand 12 pixels outside the box on both sides, hence 24 more in width.
  form->DrawLRArrow(g, x - 12, cy, b[2] + 24, false);
  app->resWindow_->DrawSeb(g, static_cast<float>(cx), static_cast<float>(b[1] + 40),
                           ResWindow::RESWINDOW_SEB_KING);
  land->DrawKingWait(g, cx, cy + 43, false);
}

// The world's chips in the columns in sight, scrolled by `camera`.
void DrawWorldChips(Ptr<SubForm> form, Ptr<Graphics> g, int32_t columns, int32_t camera) {
  const Array<Array<Array<int32_t>>>& chips = form->worldChips_;
  for (int32_t r = 0; r < chips.Length(); ++r) {
    // One column more than fits is drawn, because a scroll between two columns shows part of both
    // ends. With `scrollValue_` 10 and the camera at 73, column 10 starts at -3 and column 44 at
    // 235, still inside the 238-pixel clip.
    for (int32_t c = form->scrollValue_; c < form->scrollValue_ + WORLD_DRAWN && c < columns; ++c) {
      const Array<int32_t>& chip = chips[r][c];
      // A chip whose first value is -1 is empty and lets the sea show through.
      if (chip[0] == -1) continue;
      form->resWorldMap_->DrawSeb(g, static_cast<float>(c * WORLD_CHIP - camera),
                                  static_cast<float>(r * WORLD_CHIP + WORLD_TOP), 0, chip[1]);
    }
  }
}

// Each land's box, touched to choose it, with the chosen land's frame and king, the player's
// ship on its home land, the lock of a land the player's world power does not reach yet, and the
// mark of a land not seen before.
void DrawLands(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<RoyalHall> hall, int32_t camera) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = hall->lands_->Size();
  for (int32_t i = 0; i < n; ++i) {
    Ptr<data::Land> land = hall->lands_->ElementAt(i);
    // `boxes_` runs parallel to `lands_`; a missing box makes `at` throw instead of reading past
    // the end.
    const Array<int32_t>& b = hall->boxes_.at(static_cast<size_t>(i));
    const int32_t x = b[0] - camera;
    const int32_t y = b[1] + WORLD_TOP;
    const int32_t cx = x + IntDiv(b[2], 2);
    const int32_t cy = y + IntDiv(b[3], 2);
    const bool chosen = i == form->value3_;
    form->AddTouchSlipClick(g, x, y, b[2] + 1, b[3] + 1, GameView::VALUE_3 | i, true);
    if (chosen) DrawChosenLand(form, g, land, b, cx, cy, camera);
    if (land->id_ == app->player_->countryIndex_) {
      app->resGame_->DrawSeb(g, static_cast<float>(cx),
                             static_cast<float>(cy + 43 + (chosen ? 30 : 0)),
                             ResGame::RESGAME_SEB_PIRATE_SHIP);
    }
    // The lock is for show only: a locked land keeps its touch area and can still be chosen on the
    // map.
    if (app->player_->GetWorldPow() < land->needPow_->Get()) {
      app->resCom_->DrawSeb(g, static_cast<float>(cx + (chosen ? 10 : 0)),
                            static_cast<float>(cy + 28), ResCom::RESCOM_SEB_LOCK);
    }
    if (land->new_ == 0) {
      app->resCom_->DrawSeb(g, static_cast<float>(x + 2), static_cast<float>(y + 37),
                            ResCom::RESCOM_SEB_NEW);
    }
  }
}

void DrawWorldMap(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<RoyalHall> hall = Hall(form);
  const Array<Array<Array<int32_t>>>& chips = form->worldChips_;
  // The chips and their sheet may not be there yet; then nothing is drawn and no touch area is
  // registered.
  if (chips.IsNull() || chips.Length() == 0 || form->resWorldMap_ == nullptr) return;
  Lib::SetCenterOrigin(g);
  // The first row's length stands for all rows, so the map must be rectangular.
  const int32_t columns = chips[0].Length();
  const int32_t n = hall->lands_->Size();
  const int32_t camera = FloatToInt(form->camX_);
  // The chosen index can lie outside the list, so both the title and the explanation below depend
  // on this test.
  const bool chosenValid = form->value3_ >= 0 && form->value3_ < n;

  app->DrawSubBox(g, 15, 3, 213, 26);
  if (chosenValid) {
    Ptr<data::Land> chosen = hall->lands_->ElementAt(form->value3_);
    g->DrawString(SubForm::LT(chosen->name_) + u" " + String::FromInt(form->value3_ + 1) + u"/" +
                      String::FromInt(n),
                  120, 10, CENTRE_TOP, AppData::COLOR_FONT_WHITE);
  }
  Lib::DrawWide(g, app->resGame_, ResGame::RESGAME_SEB_INFO_FRAME, 0, 183, 240);
  Ptr<selka::tessel::ui::Seb> sea = form->resWorldMap_->seb[1];
  // The floor of 1 keeps a sheet with an empty rectangle from causing a division by zero. The loop
  // runs one tile past the quotient to cover the rest: 50-pixel tiles give 240 / 50 = 4, so five
  // are drawn, reaching 250.
  const int32_t seaW = std::max<int32_t>(sea->GetBoundingRect(0)[2], 1);
  for (int32_t i = 0; i <= IntDiv(240, seaW); ++i) {
    form->resWorldMap_->DrawSeb(g, static_cast<float>(i * seaW), WORLD_TOP, 1);
  }
  form->AddTouchSlipScroll(g, 0, WORLD_TOP, 238, 161, WORLD_CHIP, columns, WORLD_DRAWN, 1);
  form->DrawHorizontallScroll(g, 5, 30, 230, columns, WORLD_DRAWN);
  {
    Ptr<selka::tessel::surface::TouchOption> opt = selka::tessel::surface::TouchOption::Create(0);
    opt->Margin(0, 0, 0, -10);
    form->DrawLRArrow(g, 27, 17, 188, opt);
  }
  {
    // The clip is 34 columns by 23 rows of 7-pixel chips. Its guard ends with this block, so the
    // power box and the explanation are drawn unclipped.
    g->PushClip(0, WORLD_TOP, 238, 161);
    ScopeGuard clip([&] { g->PopClip(); });
    DrawWorldChips(form, g, columns, camera);
    DrawLands(form, g, hall, camera);
  }

  const String power = SubForm::LT(u"勢力  <0>人", SubForm::Comma(app->player_->GetWorldPow()));
  MyFormBase::DrawMiniBox(g, 0, WORLD_TOP, g->StringWidth(power) + 18);
  g->DrawString(power, 8, 39, Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  if (chosenValid) {
    const Array<String> lines = hall->lands_->ElementAt(form->value3_)->GetExplainLines();
    for (int32_t i = 0; !lines.IsNull() && i < lines.Length(); ++i) {
      g->DrawString(lines[i], 120, static_cast<float>(206 + 16 * i), CENTRE_TOP,
                    AppData::COLOR_FONT_WHITE);
    }
  }
}

}  // namespace

void DrawRoyalFamily(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // The guard captures the origin before either branch moves it and runs on every way out,
  // including the map's early return.
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  const int32_t step = form->processStep_;
  if (step == ROYAL_FAMILY_SELECT_COUNTRY) {
    DrawWorldMap(form, g);
  } else if (step != ROYAL_FAMILY_GET_PRIZE || form->value1_ == GET_PRIZE_HAND_OUT) {
    DrawHall(form, g);
  }
}

}  // namespace marrowtide::form
