// The smithy's drawing: the entrance with the smith, the main-equipment list under its tabs,
// the materials beside the main piece and their cost, and the merge with its experience.

#include <algorithm>
#include <optional>

#include "game/data/balloon.h"
#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/wharf_smith.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::EquipData;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// The main piece's stand and the level-up mark of the merge.
constexpr int32_t RESWINDOW_SEB_MAIN_PIECE = 43;
// Drawn by DrawEffect for as long as `value3_` is above zero.
constexpr int32_t RESWINDOW_SEB_LEVEL_UP_MARK = 46;
// An index into the job list, checked against its length in DrawSmith before use.
constexpr int32_t JOB_SMITH = 38;
constexpr int32_t BALLOON_SMITH = 30;
// This sign and the two counters are frames of the yellow number sheet, RESCOM_SEB_NUM_YELLOW_2,
// drawn next to numbers from the same sheet.
constexpr int32_t SIGN_PLUS = 14;
constexpr int32_t COUNTER_PEOPLE = 21;
constexpr int32_t COUNTER_PIECES = 22;
// The room of a piece's name in each place that shows one, up to what stands beside it: the
// list's experience gauge, the materials' "×", the main piece's plate and the result panel's
// gauge. A longer English name is set smaller to end there; the Japanese names are written to
// fit.
constexpr int32_t LIST_NAME_ROOM = 74;
// A material's name starts at 122, and 122 + 77 = 199 is where the "×" is drawn.
constexpr int32_t MATERIAL_NAME_ROOM = 77;
// The name is centred at 46, so 86 pixels reach from 3 to 89, just inside the plate.
constexpr int32_t PLATE_NAME_ROOM = 86;
// The name starts at 76, and 76 + 90 = 166 is where the gauge begins.
constexpr int32_t PANEL_NAME_ROOM = 90;
// Values of `mode_` for the main list. DrawRowValue treats anything else as the owned count, so
// that mode has no constant here.
constexpr int32_t MODE_EXP = 0;
constexpr int32_t MODE_WEARERS = 1;

// Draws the smith standing and repeats his waiting animation by the form's draw counter. If the
// job list is too short to hold him, nothing is drawn.
void DrawSmith(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  if (JOB_SMITH >= app->jobList_.Length()) return;
  const int32_t seb = ResBody::RESBODY_SEB_WAIT_RIGHT;
  // At least 1, because the frame is found by a remainder and an empty animation would otherwise
  // divide by zero.
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  app->jobList_[JOB_SMITH]->DrawSample(g, 0, F(x), F(y), seb, form->draw_ % frames);
}

// The band across the screen, and the picture window of the smithy over it when `picture`.
void DrawBand(Ptr<SubForm> form, Ptr<Graphics> g, bool picture) {
  // Each layer is 3 pixels shorter at top and bottom than the one beneath, which leaves a yellow
  // and a white stripe along both edges: 65 to 197, 68 to 194, then 71 to 191.
  g->FillRect(0, 65, 240, 132, Rgb(247, 239, 115));
  g->FillRect(0, 68, 240, 126, Graphics::WHITE);
  Lib::FillVerticalRect(g, 0, 71, 240, 120, Rgb(248, 241, 204), Rgb(238, 217, 91));
  if (!picture) return;
  // Two overlapping fills, one wider and one taller by 2 pixels, make a frame whose corners are
  // cut off by one pixel.
  g->FillRect(72, 69, 94, 64, Rgb(137, 66, 19));
  g->FillRect(71, 70, 96, 62, Rgb(137, 66, 19));
  g->DrawRect(72, 70, 93, 61, Graphics::WHITE);
  g->PushClip(73, 71, 92, 60);
  ScopeGuard clip([&] { g->PopClip(); });
  // Without the event sheet the window keeps its frame and shows the band behind it.
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 57, 0, 0);
}

// The background common to the entrance and the merge: the heading and the band with the picture
// window. It has to be drawn first, since the smith stands on top of it.
void DrawShared(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 14, 32, 213, 26);
  g->DrawString(SubForm::LT(u"鍛冶屋"), 120, 39, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  DrawBand(form, g, true);
}

// Draws the smith with his balloon and one or two commands. The special service has a row only
// while SmithSpecialOffered says so, and the hint below is decided separately.
void DrawEntrance(Ptr<SubForm> form, Ptr<Graphics> g) {
  DrawShared(form, g);
  DrawSmith(form, g, 103, 124);
  data::Balloon::DrawFukidashi(g, BALLOON_SMITH, 102, 98);
  const bool special = SmithSpecialOffered();
  const int32_t n = special ? 2 : 1;
  const String labels[2] = {SubForm::LT(u"合成をはじめる"), SubForm::LT(u"特殊強化をする")};
  for (int32_t i = 0; i < n; ++i) {
    // Keeps the commands centred on the same spot: one stands at 156, two stand at 143 and 169.
    const int32_t y = 169 - 13 * n + 26 * i;
    // The row number goes into the touch value and is compared with `value4_`, so the order of the
    // labels must follow SMITH_COMMAND_MERGE and SMITH_COMMAND_SPECIAL.
    form->FillCommandArea(g, form->value4_ == i, 71, y - 2, 95, 15,
                          MyFormBase::Slist(GameView::VALUE_4 | i, false));
    g->DrawString(form->LF(u"11,,"), labels[i], 118, F(y), Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
  if (!SmithSpecialHinted()) return;
  const String hint = SubForm::LT(u"鍛冶ﾁｹｯﾄは鍛冶を多くこなすと利用可");
  // The Japanese hint is drawn by hand into an empty box; for other languages the box is wider and
  // is given the text itself.
  if (SubForm::Jp()) {
    MyFormBase::DrawMiniBox(g, 13, 201, 214);
    g->DrawString(hint, 19, 205, Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  } else {
    MyFormBase::DrawMiniBox(g, 4, 201, 232, hint, AppData::COLOR_FONT_BLACK);
  }
}

// The ten tabs at y0 with the pulsing frame around `current`; a tab without kinds is dimmed.
void DrawTabs(Ptr<SubForm> form, Ptr<Graphics> g, int32_t y0, int32_t touchY, int32_t current,
              int32_t kind, const int32_t* counts) {
  // Shared by the main list and the material list, which differ in their counts, in the touch
  // value `kind` and in the height of the touch areas. `counts` must hold SMITH_TABS entries.
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t t = 0; t < SMITH_TABS; ++t) {
    // Ten tabs 24 pixels apart fit the width of 240: the last starts at 3 + 216 = 219 and ends at
    // 237.
    const int32_t x = 3 + 24 * t;
    app->DrawSebScale(g, x, y0, app->resCom_->seb[ResCom::RESCOM_SEB_EQUIP_TAB], t, 18, 18);
    // The dimming is for the eye alone; an empty tab keeps its touch area and can still be opened.
    if (counts[t] == 0) Lib::FillAlpha(g, 0x000000, x, y0, 18, 18, 128);
    form->AddTouch(g, x, touchY, 19, 19, MyFormBase::Enter(kind | t));
  }
  // A negative tab means that none is current, so no frame is drawn.
  if (current < 0) return;
  const int32_t p = (form->draw_ / 8) % 2;
  for (int32_t k = 0; k < 2; ++k) {
    // For k = 0 the side goes between 18 and 20, for k = 1 between 16 and 18. The corner moves out
    // by the same `p`, so both frames grow evenly round the tab.
    const int32_t side = (p - k) * 2 + 18;
    g->DrawRect(F(24 * current + k - p + 3), F(y0 + k - p), F(side), F(side), Rgb(22, 232, 22));
  }
}

// The empty window of the main list: a border of three nested outlines, the name column up to 158
// and the value column from there to 199.
void DrawListWindow(Ptr<Graphics> g) {
  g->DrawRect(39, 70, 162, 145, Rgb(244, 235, 199));
  g->DrawRect(40, 71, 160, 143, Rgb(221, 201, 137));
  g->DrawRect(41, 72, 158, 141, Rgb(155, 117, 0));
  Lib::FillHorizontalRect(g, 42, 73, 116, 140, Rgb(180, 146, 49), Rgb(164, 127, 17));
  g->FillRect(158, 73, 41, 140, Rgb(189, 149, 0));
}

// What a main-list row shows beside the name: the experience, the wearers or the owned count.
void DrawRowValue(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EquipData> equip, int32_t y) {
  // Here `y` is the row's middle, as DrawMainSelect computes it, so each image is lifted by 4 or 5
  // pixels. The columns line up because numbers end at 176 and counter words start at 178.
  Ptr<AppData> app = AppData::GetInstance();
  const bool jp = SubForm::Jp();
  if (form->mode_ == MODE_EXP) {
    Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_SMITH_GAUGE, 158, y - 5,
                   equip->GetNextExpRatio());
    // The mark goes over the gauge, so it has to be drawn after it.
    if (equip->IsLvMax()) app->resCom_->DrawSeb(g, 161, F(y - 4), ResCom::RESCOM_SEB_MAX);
  } else if (form->mode_ == MODE_WEARERS) {
    // A kind that nobody wears leaves the column blank rather than showing 0; the owned count
    // below does the same.
    if (equip->workEquipNum_ <= 0) return;
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, equip->workEquipNum_, 176, F(y - 5), 0,
                      Graphics::ANCHOR_RIGHT);
    if (jp) {
      app->resCom_->DrawSeb(g, 178, F(y - 4), ResCom::RESCOM_SEB_NUM_YELLOW_2, COUNTER_PEOPLE);
    }
  } else {
    if (equip->GetNum() <= 0) return;
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, equip->GetNum(), 176, F(y - 5), 0,
                      Graphics::ANCHOR_RIGHT);
    if (jp) {
      app->resCom_->DrawSeb(g, 178, F(y - 5), ResCom::RESCOM_SEB_NUM_YELLOW_2, COUNTER_PIECES);
    }
  }
}

// Marks what departs from the normal weight: frame 1 for light, frame 0 for the other case.
void DrawWeight(Ptr<Graphics> g, Ptr<EquipData> equip, int32_t x, int32_t y) {
  if (equip->weight_ == EquipData::WEIGHT_NORMAL) return;
  AppData::GetInstance()->resWindow_->DrawSeb(g, F(x), F(y), ResWindow::RESWINDOW_SEB_SMITH_WEIGHT,
                                              equip->weight_ == EquipData::WEIGHT_LIGHT ? 1 : 0);
}

// The wide button centred at `top`, labelled `label`; a tap presses `key`.
void DrawWideButton(Ptr<Graphics> g, int32_t top, const String& label, int32_t key) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Seb> seb = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_WIDE_BUTTON];
  const Array<int32_t> at = app->GetBRectSeb(seb, 0, 0, 0);
  // `at` holds the image's bounds relative to its drawing point: left, top, width and height.
  // Taking off half the width and the left offset centres what is visible: bounds starting at -10
  // and 100 wide give x = 120 - 50 + 10 = 80, so the button covers 70 to 170.
  const int32_t x = 120 - at[2] / 2 - at[0];
  app->resWindow_->DrawSeb(g, F(x), F(top), ResWindow::RESWINDOW_SEB_WIDE_BUTTON);
  g->DrawString(label, 120, F(top + 8), Graphics::ANCHOR_CENTER, Graphics::WHITE);
  // A negative key draws the button without a touch area of its own. DrawEffect uses that, as it
  // covers the whole view with one touch area.
  if (key >= 0) {
    GameView::AddTouch(g, GameView::ID_KEYCLICK, x + at[0], top + at[1], at[2], at[3], key);
  }
}

// Draws the choice of the main piece: tabs, the scrolled list, the parameters of the chosen kind
// and the button. The rows come from `mainList`, which holds the kinds of the current tab alone,
// while the tabs take their counts from `tabCounts`.
void DrawMainSelect(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SmithState> smith = Smith(form);
  Ptr<GameView> view = GameView::GetInstance();
  // On a low view without a bezel the tabs stand at 45 instead of 40; their touch areas move with
  // them.
  const bool low = view->IsBezelless() && view->GetGameHeight() < 240;
  const int32_t y0 = low ? 45 : 40;
  DrawTabs(form, g, y0, y0, form->page_, GameView::VALUE_PAGE, smith->tabCounts.data());
  DrawListWindow(g);
  const int32_t n = static_cast<int32_t>(smith->mainList.size());
  // The row height of 24 and the row count of 7 appear again in the loop and in the row position
  // below, so change them together or touches will miss the rows.
  form->AddTouchSlipScroll(g, 39, 74, 163, 138, 24, n, 7, 1);
  form->DrawSlipScroll(g, 195, 76, 131, n, 7, form->select_, form->scrollValue_, 1);
  // The chosen row's middle while it is in sight, where the finger points.
  std::optional<int32_t> fingerY;
  {
    g->PushClip(39, 74, 163, 138);
    ScopeGuard clip([&] { g->PopClip(); });
    // The 138-pixel clip has room for five whole rows and part of a sixth; seven are drawn so that
    // it stays filled during a scroll.
    for (int32_t k = 0; k < 7; ++k) {
      const int32_t i = form->scrollValue_ + k;
      Ptr<EquipData> equip = SmithMainAt(form, i);
      if (equip == nullptr) break;
      // The row's middle, from its index in the whole list: row 2 with the camera at 24 stands at
      // 82 + 48 - 24 = 106.
      const int32_t y = 82 + 24 * i - FloatToInt(form->camY_);
      const bool focus = i == form->select_;
      form->FillCommandArea(g, focus, 60, y - 8, 132, 16, false,
                            MyFormBase::Camera(GameView::VALUE_SELECT | i));
      equip->DrawIcon(g, 44, F(y - 8), true);
      DrawWeight(g, equip, 62, y - 6);
      g->DrawString(form->LF(u"10,,+1", g, equip->name_, LIST_NAME_ROOM), equip->name_, 84,
                    F(y - 5), Graphics::ANCHOR_TOP_LEFT,
                    focus ? AppData::COLOR_FONT_BLACK : Graphics::WHITE);
      DrawRowValue(form, g, equip, y);
      // Remembered here and drawn after the block, once the clip is gone; a row scrolled outside
      // 74 to 211 gets no finger.
      if (focus && y >= 74 && y < 74 + 138) fingerY = y;
    }
  }
  // The finger at the chosen row stands over the list's right edge: inside the rows' clip only
  // its tip showed.
  if (fingerY.has_value()) {
    app->resCom_->DrawSeb(g, SubForm::Jp() ? 195 : 198, F(*fingerY), ResCom::RESCOM_SEB_FINGER_L);
  }
  // An empty tab has no chosen kind, and then the parameter box is left out.
  if (Ptr<EquipData> equip = SmithMainAt(form, form->select_)) {
    DrawEquipParamBox(form, g, equip, -1, nullptr, 12, 221, false);
  }
  DrawWideButton(g, 243, SubForm::LT(u"装備を選択"), GameView::KEYID_SELECT);
  form->DrawLRArrow(g, 37, 256, 163);
}

// An affinity of 1 is neutral and draws nothing. Of the rest, 0 takes frame 1 and any other value
// takes frame 3.
void DrawAffinity(Ptr<Graphics> g, int32_t affinity, int32_t x, int32_t y) {
  if (affinity == 1) return;
  AppData::GetInstance()->resCom_->DrawSeb(g, F(x), F(y), ResCom::RESCOM_SEB_AFFINITY,
                                           affinity == 0 ? 1 : 3);
}

// A cost beyond the player's money is handed on with its sign turned: 500 with 300 in hand goes
// out as -500. A cost that is exactly covered stays positive.
void DrawCost(Ptr<Graphics> g, int64_t cost, int32_t x, int32_t y) {
  const bool poor = cost > AppData::GetInstance()->player_->GetMoney();
  Lib::DrawCommaNum(g, poor ? -cost : cost, F(x), F(y), Graphics::ANCHOR_RIGHT, true, false, true);
}

// The furnace's slots, three a row: the materials chosen so far with their levels and their
// affinity with the main piece, and the green frame on the slot the next one goes into (the
// last slot once they are full).
void DrawChosenMaterials(Ptr<Graphics> g, Ptr<SmithState> smith, Ptr<EquipData> main,
                         int32_t capacity) {
  const int32_t chosen = static_cast<int32_t>(smith->chosen.size());
  for (int32_t i = 0; i < capacity; ++i) {
    // Slot 4 lies in column 1 of row 1, at 11 + 25 = 36 and 69 + 20 = 89. The frame, level and
    // affinity mark below repeat these steps of 25 and 20 and have to follow any change.
    const int32_t x = 11 + 25 * (i % 3);
    const int32_t y = 69 + 20 * (i / 3);
    g->FillRect(F(x), F(y), 22, 18, Rgb(255, 190, 61));
    if (i < chosen) smith->chosen[static_cast<size_t>(i)]->DrawIcon(g, F(x + 3), F(y + 3), false);
  }
  // Without the cap the frame would move to a slot that is not there: with 9 slots and 9 chosen it
  // stays on slot 8.
  const int32_t next = std::min(chosen, capacity - 1);
  const int32_t nextX = 25 * (next % 3);
  const int32_t nextY = 20 * (next / 3);
  g->DrawRect(F(nextX + 10), F(nextY + 69), 23, 19, Rgb(118, 242, 121));
  g->DrawRect(F(nextX + 12), F(nextY + 71), 19, 15, Rgb(118, 242, 121));
  g->DrawRect(F(nextX + 11), F(nextY + 70), 21, 17, Rgb(51, 205, 60));
  // A second pass, so that levels and affinity marks lie over the green frame instead of under it.
  for (int32_t i = 0; i < chosen && i < capacity; ++i) {
    Ptr<EquipData> m = smith->chosen[static_cast<size_t>(i)];
    m->DrawLv(g, F(14 + 25 * (i % 3)), F(72 + 20 * (i / 3)));
    DrawAffinity(g, main->GetSmithCompatiRatio(m), 16 + 25 * (i % 3), 67 + 20 * (i / 3));
  }
}

// The main piece on its stand, its name, and what the merge of the chosen materials costs.
void DrawMainPiece(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EquipData> main) {
  // Needs a main piece, since `main` is used without a check. The cost is asked for anew at each
  // draw and so follows the choice of materials.
  AppData::GetInstance()->resWindow_->DrawSeb(g, 38, 126, RESWINDOW_SEB_MAIN_PIECE);
  g->FillRect(35, 141, 24, 24, Rgb(61, 220, 255));
  main->DrawIcon(g, 39, 145, true);
  g->DrawRect(2, 166, 88, 16, Rgb(207, 148, 10));
  g->FillRect(3, 167, 87, 15, Rgb(230, 164, 12));
  g->DrawString(form->LF(u"", g, main->name_, PLATE_NAME_ROOM), main->name_, 46, 168,
                Graphics::ANCHOR_CENTER, Graphics::WHITE);
  g->FillRect(2, 182, 89, 13, Rgb(155, 112, 8));
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"価格"), 3, 183, Graphics::ANCHOR_TOP_LEFT,
                Graphics::WHITE);
  DrawCost(g, SmithChosenCost(form), 88, 184);
}

// The materials of tab `tab`, `n` of them, in a scrolled list: a row each, touched to focus it,
// with the count still to be had.
void DrawMaterialList(Ptr<SubForm> form, Ptr<Graphics> g, int32_t tab, int32_t n) {
  g->DrawRect(94, 66, 145, 129, Rgb(221, 201, 137));
  g->DrawRect(95, 67, 143, 127, Rgb(146, 115, 45));
  Lib::FillHorizontalRect(g, 96, 68, 100, 126, Rgb(180, 146, 50), Rgb(162, 125, 14));
  g->FillRect(196, 68, 42, 126, Rgb(191, 152, 8));
  // The list scrolls by `focus_`, not by `select_`, which the main list uses for its own row.
  form->AddTouchSlipScroll(g, 94, 68, 146, 126, 21, n, 7, 1);
  form->DrawSlipScroll(g, 232, 70, 121, n, 7, form->focus_, form->scrollValue_, 1);
  g->PushClip(94, 68, 151, 126);
  ScopeGuard clip([&] { g->PopClip(); });
  // Six rows of 21 pixels fill the 126-pixel clip; the further ones cover the rows that come into
  // view during a scroll. The loop ends at the first missing entry.
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t i = form->scrollValue_ + k;
    const SmithMaterial* entry = SmithMaterialAt(form, tab, i);
    if (entry == nullptr) break;
    const int32_t y = 71 + 21 * i - FloatToInt(form->camY_);
    const bool focus = i == form->focus_;
    // The low bits of the touch value carry the row's index in the whole list, not its place on
    // the screen.
    form->FillCommandArea(g, focus, 99, y - 2, 130, 16,
                          MyFormBase::Camera(GameView::VALUE_FOCUS | i, false));
    entry->equip->DrawIcon(g, 98, F(y - 3), true);
    g->DrawString(form->LF(u"10,,+1", g, entry->equip->name_, MATERIAL_NAME_ROOM),
                  entry->equip->name_, 122, F(y), Graphics::ANCHOR_TOP_LEFT,
                  focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE);
    g->DrawString(u"×", 199, F(y), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_WHITE);
    g->DrawString(String::FromInt(entry->available), 207, F(y), Graphics::ANCHOR_TOP_LEFT,
                  AppData::COLOR_FONT_WHITE);
  }
}

// The focused material's affinity with the main piece and its price, in the box under the list.
void DrawFocusedMaterial(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EquipData> main, int32_t tab) {
  // The box is drawn before the lookup, so it stays in place, empty, when the tab offers nothing.
  AppData::GetInstance()->DrawSubBox(g, 13, 200, 213, 26);
  const SmithMaterial* entry = SmithMaterialAt(form, tab, form->focus_);
  if (entry == nullptr) return;
  g->DrawString(form->LF(u"10,-6,+1"), SubForm::LT(u"相性"), 28, 207, Graphics::ANCHOR_TOP_LEFT,
                Graphics::WHITE);
  const int32_t affinity = main->GetSmithCompatiRatio(entry->equip);
  // DrawAffinity shows nothing for a neutral affinity, so the word for "none" is written in its
  // place.
  if (affinity == 1) {
    g->DrawString(form->LF(u"10,+6,+1"), SubForm::LT(u"なし"), 60, 207, Graphics::ANCHOR_TOP_LEFT,
                  Graphics::WHITE);
  } else {
    DrawAffinity(g, affinity, SubForm::Jp() ? 60 : 66, 206);
  }
  g->DrawString(form->LF(u"10,+6,+1"), SubForm::LT(u"価格"), 111, 207, Graphics::ANCHOR_TOP_LEFT,
                Graphics::WHITE);
  // The price of one piece of this material; the sum for all those chosen stands under the main
  // piece.
  DrawCost(g, entry->equip->GetSmithCost(), 218, 208);
}

// The choice of materials for the main piece: the chosen ones, the main piece, the list of those
// to be had under their tabs, and how many more the furnace takes; once it is full the button
// starts the merge.
void DrawSelectEquip(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<SmithState> smith = Smith(form);
  Ptr<EquipData> main = form->mainEquip_;
  DrawBand(form, g, false);
  // The tabs stand 5 pixels lower on a low screen without a bezel.
  Ptr<GameView> view = GameView::GetInstance();
  // The tabs end up at 60 - 15 = 45 or 60 - 20 = 40, with their touch areas 4 pixels higher.
  const int32_t raise = view->IsBezelless() && view->GetGameHeight() < 240 ? 15 : 20;
  // Counted from the material lists, since `tabCounts` belongs to the main list.
  int32_t counts[SMITH_TABS];
  for (int32_t t = 0; t < SMITH_TABS; ++t) {
    counts[t] = static_cast<int32_t>(smith->materials[static_cast<size_t>(t)].size());
  }
  DrawTabs(form, g, 60 - raise, 56 - raise, form->tab_, GameView::VALUE_TAB, counts);

  const int32_t capacity = GetSmithMaxNum();
  const int32_t chosen = static_cast<int32_t>(smith->chosen.size());
  DrawChosenMaterials(g, smith, main, capacity);
  DrawMainPiece(form, g, main);
  // With no tab current, `tab_` is negative: DrawTabs leaves out its frame, and the list falls
  // back to tab 0 so that the index stays valid.
  const int32_t tab = std::max(form->tab_, 0);
  DrawMaterialList(form, g, tab, counts[tab]);
  DrawFocusedMaterial(form, g, main, tab);

  MyFormBase::DrawMiniBox(g, 13, 227, 214);
  selka::tessel::ui::TextLayout::Draw(
      g, SubForm::LT(u"あと <co=255,0,0><0>個</co> 投入できます", capacity - chosen), 120, 231,
      AppData::COLOR_FONT_BLACK, Graphics::ANCHOR_CENTER, false);
  // Once the furnace is full the button changes its key as well as its label: it presses SOFT1 to
  // start the merge instead of Select to add a material.
  const bool full = chosen >= capacity;
  DrawWideButton(g, 249, full ? SubForm::LT(u"合成開始") : SubForm::LT(u"追加する"),
                 full ? GameView::KEYID_SOFT1 : GameView::KEYID_SELECT);
  form->DrawLRArrow(g, 37, 262, 163);
}

// Draws one moment of the merge from the flyers' positions and states, without changing them.
// `value1_` tells the phase: first the materials slide within the picture window, then they are
// absorbed and their experience appears by the gauge.
void DrawEffect(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SmithState> smith = Smith(form);
  Ptr<EquipData> main = form->mainEquip_;
  DrawShared(form, g);
  DrawSmith(form, g, 79, 129);
  g->FillRect(21, 152, 198, 26, Rgb(252, 243, 222));
  g->FillRect(23, 154, 194, 22, Rgb(255, 227, 169));
  main->DrawIcon(g, 49, 156, true);
  g->DrawString(form->LF(u"", g, main->name_, PANEL_NAME_ROOM), main->name_, 76, 161,
                Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  if (app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_SMITH_EXP_UP)) {
    app->resGame_->DrawSeb(g, 184, 142, ResGame::RESGAME_SEB_WEEKLY_BONUS_ADD);
  }
  Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_SMITH_GAUGE, 166, 160,
                 main->GetNextExpRatio());
  if (form->value1_ == SMITH_PHASE_SLIDE) {
    // While sliding in, the materials are cut off at the edges of the picture window; in the other
    // phase they are drawn without this clip.
    g->PushClip(71, 71, 96, 68);
    ScopeGuard clip([&] { g->PopClip(); });
    for (const SmithFlyer& f : smith->flyers) f.equip->DrawIcon(g, F(f.x), F(f.y), false);
  } else {
    for (const SmithFlyer& f : smith->flyers) {
      // A material still flying shows its icon. In any other state the icon gives way to the
      // experience number and the effect, both driven by the flyer's own `frame`.
      if (f.state == SMITH_FLYER_FLYING) {
        f.equip->DrawIcon(g, F(f.x), F(f.y), false);
        continue;
      }
      // The number eases from 166 to 201 over ten frames. It is drawn at x - 26 and its plus sign
      // 9 pixels further left, so the two move together.
      const int32_t x = Graph::Easing(166, 201, 10, f.frame, 100);
      {
        // Limits the sliding number to the panel's height and to x from 162 on, by the gauge. The
        // block ends the clip before the effect is drawn, which may reach beyond it.
        g->PushClip(162, 152, 143, 26);
        ScopeGuard clip([&] { g->PopClip(); });
        app->resCom_->DrawSeb(g, F(x - 35), 160, ResCom::RESCOM_SEB_NUM_YELLOW_2, SIGN_PLUS);
        // The experience shown is the experience given.
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, SmithGivenExp(main, f.equip),
                          F(x - 26), 160);
      }
      app->resEffect_->DrawSeb(g, F(f.x + 8), F(f.y + 8), main::ResEffect::RESEFFECT_SEB_GET_EFFECT,
                               f.frame);
    }
  }
  if (form->value3_ > 0) app->resWindow_->DrawSeb(g, 34, 142, RESWINDOW_SEB_LEVEL_UP_MARK);
  DrawEquipParamBox(form, g, main, -1, nullptr, 12, 199, false);
  // No key here: the touch area at the end of this function already makes the whole view act as
  // Select.
  DrawWideButton(g, 214, SubForm::LT(u"早送り"), -1);
  app->resCom_->DrawSeb(g, 176, 222, ResCom::RESCOM_SEB_FINGER_L);
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  // The touch area is as large as the view, so it is given from 0, 0; the guard then puts back the
  // shifted origin.
  g->SetOrigin(0, 0);
  Ptr<GameView> view = GameView::GetInstance();
  GameView::AddTouch(g, GameView::ID_KEYPRESS, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                     GameView::KEYID_SELECT);
}

}  // namespace

// The entry point for drawing. It centres the origin, shifts it for the step and hands over to
// that step's function. The guard restores the caller's origin on leaving, and in the error step
// nothing is drawn at all.
void DrawWharfSmith(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ == WHARF_SMITH_ERR) return;
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Lib::SetCenterOrigin(g);
  switch (form->processStep_) {
    case WHARF_SMITH_ENTRANCE:
      DrawEntrance(form, g);
      break;
    case WHARF_SMITH_MAIN_SELECT:
      // This layout reaches below 240, with its button starting at 243, so it is moved up; the
      // next two steps are shifted by amounts of their own for the same reason.
      g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - 36);
      DrawMainSelect(form, g);
      break;
    case WHARF_SMITH_SELECT_EQUIP:
      g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - 38);
      DrawSelectEquip(form, g);
      break;
    case WHARF_SMITH_EFFECT:
      g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - 20);
      DrawEffect(form, g);
      break;
    default:
      break;
  }
}

}  // namespace marrowtide::form
