// Drawing the monster farm: the mode menu, the window of slots with the focused slot's box, the
// farm's size and the "+20" button below, and the command boxes and dialogs of the steps.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/markup_text.h"
#include "game/subscreens/eggs/wharf_shop_egg.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Egg;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResEgg;
using main::ResEnemy;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Everything here is drawn afresh from the form's state, and `processStep_` picks the picture:
// nothing during the greeting, the mode menu during the selection, the farm window in the other
// steps. The farm is painted back to front: window, slots, the focused slot's details, the size
// panel, and last the box of the current step. Touch areas are registered while drawing, so a
// control answers only in the steps whose drawing adds it. Clips, origin, render mode and the
// shared window offset are changed for a stretch and put back by scope guards, which also cover
// the early returns.
constexpr int32_t COUNTER_MARK_FRAME = 22;
constexpr int32_t LEVEL_MARK_FRAME = 12;
// This frame and the two above are marks drawn from the same sheets as the digits, through DrawSeb
// with a fixed frame, while the numbers themselves go through DrawNumImage.
constexpr int32_t TIME_COLON_FRAME = 10;
// The left soft key, which the egg count of the title presses.
constexpr int32_t KEYID_SOFT_LEFT = 21;
// The two blinking texts: the fortune's discount and the hatching speed-up.
constexpr int32_t DISCOUNT_BLINK = 12;
// Both values are half periods in counts of `loopCounter_`. With 20, counts 0 to 19 show the text,
// 20 to 39 hide it, and 40 starts again.
constexpr int32_t SPEED_UP_BLINK = 20;

Ptr<Player> ThePlayer() { return App()->player_; }

// Callers pass one less than the pixels the frame is to span, whereas Fill takes the full size: a
// slot of 40 by 52 is outlined with 39 and 51, and filled inside its two borders with 36 and 48.
void Outline(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
  g->DrawRect(F(x), F(y), F(w), F(h), color);
}
void Fill(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t color) {
  g->FillRect(F(x), F(y), F(w), F(h), color);
}

// The mode menu's entries, by EGG_SHOP_MODE_....
constexpr const char16_t* EGG_SHOP_MODE[] = {u"ﾓﾝｽﾀｰを世話する", u"ﾓﾝｽﾀｰを入替する", u"合成覚醒",
                                             u"おみくじ"};

// On a day with the lottery bonus the fortune's label alternates between the plain text and the
// one with the discount notice, which takes the plain label as its argument. At count 30, 30 / 12
// is 2, even, so the notice shows; at 40 the quotient is 3 and the plain label returns.
String ModeLabel(Ptr<SubForm> form, int32_t i) {
  const String label = SubForm::LT(String::FromUtf16(EGG_SHOP_MODE[i]));
  if (i == EGG_SHOP_MODE_FORTUNE &&
      ThePlayer()->CheckWeeklyBonus(data::WeeklyBonus::TYPE_MONSTER_LOTTERY) &&
      IntRem(IntDiv(form->loopCounter_, DISCOUNT_BLINK), 2) == 0) {
    return SubForm::LT(u"<co=255,0,0>本日</co><0><co=255,0,0>割引</co>", label);
  }
  return label;
}

void DrawModeMenu(Ptr<SubForm> form, Ptr<Graphics> g) {
  // Indexed by `mode_` like EGG_SHOP_MODE, so both arrays must keep the order of the
  // EGG_SHOP_MODE_ constants and grow together with EGG_SHOP_MODE_COUNT.
  static constexpr const char16_t* NOTES[] = {u"ﾓﾝｽﾀｰを世話します", u"牧場内のﾓﾝｽﾀｰを入替ます",
                                              u"Lv50以上の改ﾓﾝｽﾀｰを覚醒します",
                                              u"何がでるかおたのしみ"};
  // Either the area or its block may be null; the menu then gets an empty title.
  const String title = form->wharfArea_ != nullptr && form->wharfArea_->GetBlock() != nullptr
                           ? form->wharfArea_->GetBlock()->name_
                           : String(u"");
  Array<String> rows(EGG_SHOP_MODE_COUNT);
  for (int32_t i = 0; i < EGG_SHOP_MODE_COUNT; ++i) rows[i] = ModeLabel(form, i);
  const int32_t offset = MyFormBase::WINDOW_OFFSET_Y;
  Array<int32_t> box;
  {
    // WINDOW_OFFSET_Y is static and shared by the forms. The guard is set before the change and
    // ends with this block, so only the command box is lifted by 20; without it the offset would
    // shrink by 20 on each drawing.
    ScopeGuard restore([&] { MyFormBase::WINDOW_OFFSET_Y = offset; });
    MyFormBase::WINDOW_OFFSET_Y = offset - 20;
    // The result is read as x, y, width and height. The clone gives this function its own copy of
    // the numbers for placing the note further down.
    box = form->DrawSubCommandBox(g, title, rows, form->mode_, GameView::VALUE_MODE).Clone();
  }
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  // The box's position is used with the origin at zero, so the note has to be drawn that way too;
  // the guard then brings back the caller's origin.
  g->SetOrigin(0, 0);
  const int32_t bottom = box[1] + box[3];
  MyFormBase::DrawMiniBox(g, box[0] - 31, bottom + 4, 196);
  // Keeps the index inside NOTES whatever `mode_` holds: 5 reads entry 3, and a negative value
  // reads entry 0.
  const int32_t mode = std::clamp(form->mode_, 0, EGG_SHOP_MODE_COUNT - 1);
  // The centre of the mini box: it starts at box[0] - 31 and is 196 wide, so its middle is box[0]
  // - 31 + 98, the same as box[0] - 28 + 95.
  DrawMarkupCentred(g, SubForm::LT(String::FromUtf16(NOTES[mode])), box[0] - 28 + 95, bottom + 5,
                    AppData::COLOR_FONT_BLACK);
}

// The time left of a hatching egg, hours:minutes:seconds.
void DrawCountdown(Ptr<Graphics> g, int32_t x, int32_t y, int32_t time) {
  Ptr<AppData> app = App();
  // A time below zero is shown as 0:00:00, which also keeps negative remainders out of the digits.
  const int32_t t = std::max(time, 0);
  // Minutes and seconds are padded to two digits, hours are not. 3725 seconds gives 3725 / 3600 =
  // 1, then 125 / 60 = 2 and 3725 % 60 = 5, shown as 1:02:05.
  auto twoDigits = [](int32_t v) {
    return (v < 10 ? String(u"0") : String(u"")) + String::FromInt(v);
  };
  const int32_t seb = ResCom::RESCOM_SEB_NUM_MINI_TIME;
  // Each number is anchored on its right edge, at x + 8, x + 23 and x + 38, so more hour digits
  // grow to the left and leave the colons in place.
  app->DrawNumImage(g, seb, t / 3600, F(x + 8), F(y + 42), 0, Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, F(x + 8), F(y + 42), seb, TIME_COLON_FRAME);
  app->DrawNumImage(g, seb, twoDigits((t % 3600) / 60), F(x + 23), F(y + 42), 0,
                    Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, F(x + 23), F(y + 42), seb, TIME_COLON_FRAME);
  app->DrawNumImage(g, seb, twoDigits(t % 60), F(x + 38), F(y + 42), 0, Graphics::ANCHOR_RIGHT);
}

void DrawSlotEgg(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Egg> egg, int32_t x, int32_t y) {
  Ptr<AppData> app = App();
  egg->Draw(g, x + 20, y + 48, ResEgg::RESEGG_SEB_EGG_PLACE, 0);
  // The value 1 stands for an egg that is still collecting items, so the slot shows how many it
  // lacks; other values show the countdown.
  if (egg->hatchingStart_ == 1) {
    // An egg needs its rank plus 5 items. With rank 2 and 3 items given, 2 + 5 - 3 leaves 4.
    // DrawStepBox repeats this sum in its title, so the two must change together.
    const int32_t left = egg->rank_ + 5 - egg->growItemCount_;
    // Japanese sets a counter mark after the number, so the digits end just left of the middle;
    // the other languages show the number alone, centred.
    if (SubForm::Jp()) {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, left, F(x + 19), F(y + 6), 0,
                        Graphics::ANCHOR_RIGHT);
      app->resCom_->DrawSeb(g, F(x + 21), F(y + 6), ResCom::RESCOM_SEB_NUM_BLUE,
                            COUNTER_MARK_FRAME);
    } else {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, left, F(x + 19), F(y + 6), 0,
                        Graphics::ANCHOR_CENTER);
    }
    return;
  }
  DrawCountdown(g, x, y, egg->hatchingTime_);
  g->DrawString(form->LF(u"7,,+2"), SubForm::LT(u"孵化中"), F(x + 20), F(y + 5),
                Graphics::ANCHOR_CENTER, Rgb(4, 34, 121));
}

void DrawSlotMonster(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Monster> m, int32_t x, int32_t y,
                     bool focus) {
  Ptr<AppData> app = App();
  // At least 1, since the frame count is the divisor of the remainder below.
  const int32_t frames =
      std::max(app->resEnemy_->seb[ResEnemy::RESENEMY_SEB_WALK_DOWN]->GetMaxFrame(), 1);
  int32_t height = focus ? -4 : 0;
  // Only the focused monster walks, its frame cycling with the loop counter; the others hold frame
  // 0.
  const int32_t frame = focus ? IntRem(form->loopCounter_, frames) : 0;
  const bool aboard = IsOnShip(m);
  // For a monster on the ship the height goes by its size and replaces the lift of 4 that the
  // focus gives, so focusing it starts the walk without moving it up.
  if (aboard) {
    switch (m->GetModel()->size_) {
      case data::EnemyModel::SIZE_S:
        height = -12;
        break;
      case data::EnemyModel::SIZE_M:
        height = -6;
        break;
      default:
        height = 12;
        break;
    }
  }
  m->Draw(g, F(x + 20), F(y + 48), F(height), ResEnemy::RESENEMY_SEB_WALK_DOWN, frame);
  if (aboard) {
    // Drawn after the monster so that the band covers its lower part. The focused slot's clip ends
    // at y + 48, which leaves exactly 12 rows; the unfocused one ends at y + 50 and trims the 16
    // rows to 14.
    Fill(g, x, y + 36, 40, focus ? 12 : 16, Rgb(200, 200, 200));
    // The slot's clip ends 12 rows below the band's top: the English "Ship" at the list's size
    // lost its foot and its descender there and read "Shin", so it is set smaller and higher.
    g->DrawString(form->LF(u"8,,-1"), SubForm::LT(u"船内"), F(x + 20), F(y + 38),
                  Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
}

// A monster's level, attribute and experience over its slot, outside the slot's clip.
void DrawSlotMonsterHeader(Ptr<Graphics> g, Ptr<Monster> m, int32_t x, int32_t y) {
  Ptr<AppData> app = App();
  const int32_t lv = m->GetLv();
  // From level 1000 on the number has four digits. The icon and the level mark then move left and
  // the number's right edge moves one pixel right, which widens the room between mark and edge
  // from 25 to 28 pixels.
  const bool wide = String::FromInt(lv).Length() > 3;
  m->GetModel()->DrawIcon(g, F(wide ? x : x + 1), F(y + 2));
  app->resCom_->DrawSeb(g, F(wide ? x + 10 : x + 12), F(y + 4), ResCom::RESCOM_SEB_NUM_MINI,
                        LEVEL_MARK_FRAME);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, lv, F(wide ? x + 38 : x + 37), F(y + 4), 0,
                    Graphics::ANCHOR_RIGHT);
  ext::util::Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_EXP_GAUGE_S, x + 9, y + 13,
                            m->GetNextExpRatio());
}

// Farm slot `index` at (x, y): empty, an egg with what it still needs or its countdown, or a
// monster with its level.
void DrawEggShopBox(Ptr<SubForm> form, Ptr<Graphics> g,
                    Ptr<java::util::Vector<Player::FarmEntry>> list, int32_t index, int32_t x,
                    int32_t y, bool isFocus) {
  Ptr<Player::FarmEntry> entry;
  // Entries carry their slot number, and empty slots have none, so a position in the list says
  // nothing about the slot. The first entry with the number wins; a null list or no match leaves
  // `entry` null, and the slot is drawn as empty.
  for (int32_t i = 0; list != nullptr && i < list->Size() && entry == nullptr; ++i) {
    if (list->ElementAt(i)->slot == index) entry = list->ElementAt(i);
  }
  // At most one of `egg` and `monster` is set. An entry holding neither kind also falls through to
  // the empty look.
  Ptr<Egg> egg = entry != nullptr && Is<Egg>(entry->content) ? Cast<Egg>(entry->content) : nullptr;
  Ptr<Monster> monster =
      entry != nullptr && Is<Monster>(entry->content) ? Cast<Monster>(entry->content) : nullptr;
  if (monster != nullptr) {
    Outline(g, x, y, 39, 51, Rgb(26, 61, 195));
    Outline(g, x + 1, y + 1, 37, 49, Rgb(222, 238, 255));
    Fill(g, x + 2, y + 2, 36, 14, Rgb(85, 165, 253));
    Fill(g, x + 2, y + 16, 36, 35, Rgb(222, 238, 255));
  } else if (egg != nullptr) {
    Outline(g, x, y, 39, 51, Rgb(249, 252, 253));
    Outline(g, x + 1, y + 1, 37, 49, Rgb(149, 197, 255));
    Fill(g, x + 2, y + 2, 36, 48, Rgb(98, 225, 235));
  } else {
    Outline(g, x, y, 39, 51, Rgb(163, 163, 163));
    Outline(g, x + 1, y + 1, 37, 49, Rgb(131, 131, 131));
    Fill(g, x + 2, y + 2, 36, 48, Rgb(108, 108, 108));
  }
  if (isFocus) {
    // Five nested frames, each one pixel further in, replace the slot's own border; the second and
    // third are lighter. This is why a focused monster's clip starts at x + 5 and is 30 wide, 40
    // less 5 on either side.
    for (int32_t k = 0; k < 5; ++k) {
      const int32_t color = k == 1 || k == 2 ? Rgb(226, 255, 77) : Rgb(126, 255, 3);
      Outline(g, x + k, y + k, 39 - 2 * k, 51 - 2 * k, color);
    }
  }
  // The slot's clip stays inside the farm's, which hides the column beyond its right edge.
  if (monster == nullptr) {
    // Whichever branch runs adds one clip, which the single PopClip below takes off. A monster's
    // clip starts at y + 16 to keep the sprite out of the strip that holds its level and
    // experience.
    g->ClipRect(F(x + 2), F(y + 2), 36, 48, true);
  } else if (isFocus) {
    g->ClipRect(F(x + 5), F(y + 16), 30, 32, true);
  } else {
    g->ClipRect(F(x + 2), F(y + 16), 36, 34, true);
  }
  {
    ScopeGuard unclip([&] { g->PopClip(); });
    if (monster != nullptr) {
      DrawSlotMonster(form, g, monster, x, y, isFocus);
    } else if (egg != nullptr) {
      DrawSlotEgg(form, g, egg, x, y);
    } else {
      g->DrawString(SubForm::LT(u"空き"), F(x + 20), F(y + 26), MyFormBase::ANCHOR_CENTER_MIDDLE,
                    AppData::COLOR_FONT_WHITE);
    }
  }
  // Comes after the clip is gone, because the header lies above the monster's clip, and after the
  // focus frame, which it has to cover.
  if (monster != nullptr) DrawSlotMonsterHeader(g, monster, x, y);
}

// The steps in which the slots themselves take input. In the others a command box or dialog has
// the input, so the slots are still drawn but get no touch areas, scroll bar, finger or arrows.
bool Active(Ptr<SubForm> form) {
  return form->processStep_ == WHARF_SHOP_EGG_PRO_FARM ||
         form->processStep_ == WHARF_SHOP_EGG_PRO_CHANGE;
}

// Slots are numbered down each column and then to the right, and `camX_` is the scroll in pixels.
// Slot 5 is in column 2, so with `camX_` at 42 it gives 42 * 2 - 42 = 42; callers add the farm's
// left margin of 10 and take the row from i % FARM_ROWS.
int32_t SlotX(Ptr<SubForm> form, int32_t i) {
  return FARM_COLUMN_W * (i / FARM_ROWS) - FloatToInt(form->camX_);
}

void DrawSlots(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Player> player = ThePlayer();
  const int32_t size = player->GetFarmMax();
  const bool active = Active(form);
  if (active) {
    form->AddTouchSlipScroll(g, 10, 22, 208, 108, FARM_COLUMN_W, size, FARM_SHOWN, FARM_ROWS);
    form->DrawHorizontallScroll(g, 10, 14, 208, size, FARM_SHOWN, FARM_ROWS);
  }
  // Fetches the same range of slots that the loop below draws. Twelve slots are six columns, 252
  // pixels against a clip of 208, so the right edge stays filled while the farm is scrolled part
  // of a column.
  Ref<java::util::Vector<Player::FarmEntry>> shown =
      player->GetFarmMonsters(form->scrollValue_, form->scrollValue_ + FARM_SHOWN);
  g->PushClip(10, 22, 208, 108);
  {
    ScopeGuard unclip([&] { g->PopClip(); });
    // Clamped at both ends: a negative scroll value starts at slot 0, and the loop stops at the
    // farm's size. With 20 slots and a scroll value of 10 it draws 10 to 19.
    for (int32_t i = std::max(form->scrollValue_, 0);
         i < size && i < form->scrollValue_ + FARM_SHOWN; ++i) {
      const int32_t x = SlotX(form, i) + 10;
      const int32_t y = 22 + 56 * (i % FARM_ROWS);
      DrawEggShopBox(form, g, shown, i, x, y, i == form->select_);
      // The slot number is merged into the touch value, so it must fit in the bits that
      // VALUE_SELECT leaves clear.
      if (active) form->AddTouchSlipClick(g, x, y, 40, 52, GameView::VALUE_SELECT | i, true);
    }
  }
  Ptr<AppData> app = App();
  // During an exchange `value2_` is the slot picked first, and it is negative until there is one.
  // The hand marks that slot, which may have been scrolled out of view; the clip then hides it.
  if (form->processStep_ == WHARF_SHOP_EGG_PRO_CHANGE && form->value2_ >= 0) {
    const int32_t v = form->value2_;
    g->PushClip(0, 2, 228, 108);
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, F(SlotX(form, v) + 30), F(56 * (v % FARM_ROWS) + 32),
                          ResCom::RESCOM_SEB_HAND_CATCH, 0);
  }
  if (!active) return;
  {
    const int32_t s = form->select_;
    // The finger stands at the slot's right edge, 10 + 40, and half way down its 52 rows. This
    // clip is wider than the slots' own, so that the finger beside the last column in view is not
    // cut at 218.
    g->PushClip(0, 22, 228, 108);
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, F(SlotX(form, s) + 50), F(56 * (s % FARM_ROWS) + 48),
                          ResCom::RESCOM_SEB_FINGER_L, 0);
  }
  // The edge bars pulse with the sine. At d = 0, e is 50 * 255 = 12750, giving weights of 127 and
  // 128; at d = -100 it is 25500, giving 255 and 0.
  const int32_t d = FloatToInt(100 * ext::util::Lib::Sin(form->loopCounter_ * 12));
  const int32_t e = ((100 - d) / 2) * 255;
  // `e` is a multiple of 255, so this is true only when it is 0, near the sine's top, where the
  // bars would add nothing.
  if (e < 100) return;
  g->SetRenderMode(Graphics::OP_ADD, e / 100, 255 - e / 100);
  ScopeGuard plain([&] { g->SetRenderMode(); });
  Ptr<selka::tessel::ui::Seb> bar = app->resGame_->seb[ResGame::RESGAME_SEB_TOUCH_SCR_BAR];
  // The left bar shows only when there is something to scroll back to, the right one only until
  // `camX_` reaches `scrollMax_`.
  if (form->camX_ > 0) {
    app->DrawSebScale(g, 0, 22, bar, 3, 10, 108);
    app->resGame_->DrawSeb(g, 0, 76, ResGame::RESGAME_SEB_TOUCH_SCR_ARW, 3);
  }
  if (FloatToInt(form->camX_) < form->scrollMax_) {
    app->DrawSebScale(g, 229, 22, bar, 1, 10, 108);
    app->resGame_->DrawSeb(g, 229, 76, ResGame::RESGAME_SEB_TOUCH_SCR_ARW, 1);
  }
}

// A farm monster's parameters, with the player's prize bonus as on the ship.
void DrawMonsterFarmParamBox(Ptr<Graphics> g, Ptr<game::Crew> crew, int32_t x, int32_t y) {
  DrawParamBox(g, crew, x, y, nullptr, 0, true);
}

// The panel below the slots follows `select_`. An empty slot invites the player to place an egg by
// touch, except during an exchange, when touching a slot picks it for the swap; the panel is then
// left out.
void DrawFocusedInfo(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Player::FarmEntry> entry = ThePlayer()->GetFarmMonster(form->select_);
  if (entry != nullptr && Is<Monster>(entry->content)) {
    DrawMonsterFarmParamBox(g, Cast<Monster>(entry->content), 16, 133);
  } else if (entry != nullptr && Is<Egg>(entry->content)) {
    DrawEggColorbox(g, Cast<Egg>(entry->content), 16, 133);
  } else if (form->processStep_ != WHARF_SHOP_EGG_PRO_CHANGE) {
    App()->DrawSubBox(g, 8, 133, 213, 45);
    g->DrawString(SubForm::LT(u"タッチでたまご配置"), 114, 155, MyFormBase::ANCHOR_CENTER_MIDDLE,
                  AppData::COLOR_FONT_WHITE);
  }
}

void DrawFarmSize(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Player> player = ThePlayer();
  Outline(g, 0, 183, 57, 32, Rgb(33, 97, 99));
  Outline(g, 1, 184, 55, 30, Rgb(115, 219, 231));
  Fill(g, 2, 185, 54, 29, Rgb(74, 142, 247));
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"最大所持"), 5, 187, Graphics::ANCHOR_TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
  g->SetColor(AppData::COLOR_FONT_WHITE);
  g->DrawStringBold(SubForm::LT(u"<0>体", String::FromInt(player->GetFarmMax())), 51, 200,
                    Rgb(30, 30, 30), Graphics::ANCHOR_RIGHT);

  Outline(g, 59, 183, 169, 32, Rgb(33, 97, 99));
  Outline(g, 60, 184, 167, 30, Rgb(115, 219, 231));
  Fill(g, 61, 185, 166, 29, Rgb(74, 142, 247));
  const bool speedUp = player->CheckWeeklyBonus(data::WeeklyBonus::TYPE_EGG_GROWUP);
  // On a speed-up day the text moves up 6 pixels to make room for the notice at 207. It stays up
  // while the notice blinks off, so the line doesn't jump.
  const int32_t y0 = speedUp ? 193 : 199;
  const int32_t middle = Graphics::ANCHOR_MIDDLE;
  if (player->IsFarmSizeMax()) {
    g->DrawString(SubForm::LT(u"これ以上拡張できません"), 144, F(y0),
                  MyFormBase::ANCHOR_CENTER_MIDDLE, AppData::COLOR_FONT_WHITE);
  } else {
    g->DrawString(SubForm::LT(u"+20体拡張"), 67, F(y0), middle | Graphics::ANCHOR_LEFT,
                  AppData::COLOR_FONT_WHITE);
    // Money equal to the cost is enough. When it falls short the cost is passed negated, so the
    // sign tells DrawCommaNum about it.
    const bool affordable = player->GetMoney() >= Player::FARM_MAX_SIZE_UP_COST;
    ext::util::Lib::DrawCommaNum(
        g, affordable ? Player::FARM_MAX_SIZE_UP_COST : -Player::FARM_MAX_SIZE_UP_COST, 220,
        F(y0 - 4), Graphics::ANCHOR_RIGHT, true, false, true);
    // The button takes touches only in the farm step and only while the farm can still grow. Its
    // area hangs on `y0`, so it moves with the text.
    if (Active(form) && form->processStep_ == WHARF_SHOP_EGG_PRO_FARM) {
      GameView::AddTouch(g, GameView::ID_KEYCLICK, 64, y0 - 8, 160, 17, FARM_EXPAND_KEY);
    }
  }
  if (speedUp && IntRem(IntDiv(form->loopCounter_, SPEED_UP_BLINK), 2) == 0) {
    g->DrawString(SubForm::LT(u"本日孵化スピードアップ中"), 144, 207,
                  MyFormBase::ANCHOR_CENTER_MIDDLE, AppData::COLOR_FONT_WHITE);
  }
}

// The command box of a step and the mini box of its hint under it.
// A hint longer than the box, as translations can be, is set smaller to fit.
void DrawCommandHint(Ptr<SubForm> form, Ptr<Graphics> g, const Array<int32_t>& box, int32_t y,
                     const String& hint) {
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  MyFormBase::DrawMiniBox(g, box[0] - 31, y, 196);
  // The font is chosen for a width of 190: the mini box is 196 wide and the text starts 3 pixels
  // inside it, which leaves 3 on the right as well.
  g->DrawString(form->LF(u"10,,+1", g, hint, 190), hint, F(box[0] - 28), F(y + 4),
                Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
}

void DrawStepBox(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Player> player = ThePlayer();
  Ptr<Player::FarmEntry> entry = player->GetFarmMonster(form->select_);
  // An empty slot has no entry, so no step draws a box for it. Below, each case checks the kind of
  // the content before casting and draws nothing when it doesn't suit the step.
  if (entry == nullptr) return;
  Ptr<Object> obj = entry->content;
  auto rows = [](std::initializer_list<const char16_t*> texts) {
    Array<String> out(static_cast<int32_t>(texts.size()));
    int32_t i = 0;
    for (const char16_t* t : texts) out[i++] = SubForm::LT(String::FromUtf16(t));
    return out;
  };
  switch (form->processStep_) {
    case WHARF_SHOP_EGG_PRO_EGG_COMMAND: {
      if (!Is<Egg>(obj)) return;
      Ptr<Egg> egg = Cast<Egg>(obj);
      const String title = SubForm::LT(u"あと<0>個で孵化開始",
                                       String::FromInt(egg->rank_ + 5 - egg->growItemCount_));
      Array<int32_t> box = form->DrawSubCommandBox(g, title, rows({u"育成する", u"売却する"}),
                                                   form->focus_, GameView::VALUE_FOCUS)
                               .Clone();
      // The hint hangs a fixed 107 below the box's top and doesn't use box[3], so it won't follow
      // a box of another height.
      DrawCommandHint(form, g, box, box[1] + 107, SubForm::LT(u"ｱｲﾃﾑや装備でたまごが強化されます"));
      return;
    }
    case WHARF_SHOP_EGG_PRO_SALE_DIALOG:
      if (!Is<Egg>(obj)) return;
      // This dialog keeps its choice in `value1_` and reports touches as VALUE_1, apart from
      // `focus_`, which the egg's command box uses.
      DrawEggDialog(
          form, g, Cast<Egg>(obj), rows({u"売却する", u"戻る"}),
          SubForm::LT(u"<0>Ｇで売却します", AppData::CommaSeparate(Cast<Egg>(obj)->GetPrice())),
          form->value1_, GameView::VALUE_1);
      return;
    case WHARF_SHOP_EGG_PRO_MONSTER_COMMAND: {
      if (!Is<Monster>(obj)) return;
      Ptr<Monster> m = Cast<Monster>(obj);
      // Both numbers travel in one string with a tab between them, the first for <0> and the
      // second for <1>.
      const String title =
          SubForm::LT(u"船内 <0>/<1>体", String::FromInt(player->GetKeepMonsterNum()) + u"\t" +
                                             String::FromInt(player->GetKeepMonsterMax()));
      Array<int32_t> box = form->DrawSubCommandBox(g, title, rows({u"連れていく", u"別れる"}),
                                                   form->focus_, GameView::VALUE_FOCUS)
                               .Clone();
      // A monster that can't join battles gets a note with the rank it needs. Unlike the hints
      // above, it is placed from the box's own corner, so box[3] + 2 is just below the box.
      if (!m->CheckSortie()) {
        const float ox = g->GetOriginFX();
        const float oy = g->GetOriginFY();
        ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
        g->SetOrigin(F(box[0]), F(box[1]));
        // Centres the note's 214 pixels on the box and turns negative for a narrower one: a width
        // of 180 gives -17.
        const int32_t left = (box[2] - 214) / 2;
        MyFormBase::DrawMiniBox(g, left, box[3] + 2, 214);
        DrawMarkupCentred(g,
                          SubForm::LT(u"ランク<co=255,0,0><0></co>以上で戦闘に参加できます",
                                      String::FromInt(m->GetSortieCost())),
                          left + 107, box[3] + 5, AppData::COLOR_FONT_BLACK);
      }
      return;
    }
    case WHARF_SHOP_EGG_PRO_GOOD_BYE_COMMAND:
      if (!Is<Monster>(obj)) return;
      DrawMonsterDialog(form, g, Cast<Monster>(obj), rows({u"別れる", u"戻る"}),
                        SubForm::LT(u"<0>Ｇで売却します",
                                    AppData::CommaSeparate(Cast<Monster>(obj)->GetSalePrice())),
                        form->focus_, GameView::VALUE_FOCUS);
      return;
    case WHARF_SHOP_EGG_PRO_SHIP_TO_FARM:
      if (!Is<Monster>(obj)) return;
      DrawMonsterDialog(form, g, Cast<Monster>(obj), rows({u"船内から牧場へ", u"戻る"}),
                        SubForm::LT(u"船内のﾓﾝｽﾀｰを牧場に送ります"), form->focus_,
                        GameView::VALUE_FOCUS);
      return;
    default:
      return;
  }
}

String FarmTitle(Ptr<SubForm> form) {
  if (form->processStep_ == WHARF_SHOP_EGG_PRO_CHANGE) {
    // The title tells which of the two picks comes next: the source while `value2_` is negative,
    // the destination after that.
    return SubForm::LT(form->value2_ < 0 ? String(u"交換元を選択") : String(u"交換先を選択"));
  }
  return SubForm::LT(u"ﾓﾝｽﾀｰ牧場         ﾀﾏｺﾞ <0>個所持",
                     String::FromInt(ThePlayer()->GetWarehouseEggNum()));
}

void DrawFarm(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  app->DrawWindow(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y - 20, FarmTitle(form), true, true,
                  true);
  if (form->processStep_ == WHARF_SHOP_EGG_PRO_FARM) {
    // Both variants end at 210, as 126 + 84 and 118 + 92; the other languages' area only reaches 8
    // pixels further left.
    const int32_t x = SubForm::Jp() ? 126 : 118;
    GameView::AddTouch(g, GameView::ID_KEYCLICK, x, -9, SubForm::Jp() ? 84 : 92, 16,
                       KEYID_SOFT_LEFT);
  }
  DrawSlots(form, g);
  DrawFocusedInfo(form, g);
  DrawFarmSize(form, g);
  // Must stay last, so that the command boxes and dialogs lie over the slots and panels.
  DrawStepBox(form, g);
}

}  // namespace

// Steps other than the greeting and the selection all lead to the farm, so a newly added step is
// drawn as the farm without a box until DrawStepBox gets a case for it.
void DrawWharfShopEgg(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ == WHARF_SHOP_EGG_PRO_GREETING) return;
  if (form->processStep_ == WHARF_SHOP_EGG_PRO_SELECT) {
    DrawModeMenu(form, g);
  } else {
    DrawFarm(form, g);
  }
}

}  // namespace marrowtide::form
