// What the main screen draws over its field: the field picture itself, scaled by the zoom, the
// quality overlay of the open air, the drag guides of the build modes, the bottom bars (the
// focused walker, the chip under the cursor, the prompts of the build modes with their prices and
// knowledge icons), the pointer over the chosen walker, and the build-assist, details, high-speed
// and whistle buttons.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/enemy_model.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/ex_byte.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/chip_base.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/keys.h"
#include "library/input/touch/surface_base.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Human;
using game::Player;
using game::map::MapBase;
using game::map::ShipInChip;
using game::map::ShipInMap;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// The hint naming a homeless crew member gives way to the build bar after this many frames.
constexpr int32_t NO_HOUSE_HINT_FRAMES = 40;
// The chip-information bar slides 22 pixels over 5 frames.
constexpr int32_t CHIP_INFO_SLIDE = 22;
constexpr int32_t CHIP_INFO_FRAMES = 5;
// Balloon-table rows: money short, and the knowledge the house would give.
constexpr int32_t BALLOON_MONEY_SHORT = 4;
constexpr int32_t BALLOON_KNOWLEDGE = 48;
// Quality setting that switches the open-air overlay off.
constexpr int32_t QUALITY_OVERLAY_OFF = 2;

// True while the saved setting is anything but 1. DrawPromptBar uses this to decide on the
// knowledge row, and DrawBuildInfoBar tests the same setting for exactly 1.
bool BuildAssistShown() {
  return AppData::GetInstance()->save_->ints[AppData::SAVEI_BUILD_ASSIST] != 1;
}

// Moves the drawing origin to the bottom bar's frame and draws the bar; the origin comes back when
// the guard goes, also when drawing fails.
class BottomBar {
 public:
  // Saves the origin before moving it, so an object of this class must be a named local that lives
  // as long as the drawing on the bar. It keeps a plain reference, so the Graphics must outlive
  // it.
  explicit BottomBar(Ptr<Graphics> g) : g_(*g), x_(g->GetOriginFX()), y_(g->GetOriginFY()) {
    Ptr<GameView> view = GameView::GetInstance();
    const int32_t s = view->GetSideSoftWidth(false);
    // With this origin, row 218 is always 21 rows above the bottom of the screen. At a height of
    // 320 the origin is 81, and 81 + 218 = 299 = 320 - 21. The callers can therefore use fixed
    // rows such as 223 for any screen height.
    g->SetOrigin(static_cast<float>(s), static_cast<float>(view->GetGameHeight() - 239));
    Lib::DrawWide(g, AppData::GetInstance()->resGame_, ResGame::RESGAME_SEB_BTMBAR, 0, 218,
                  view->GetGameWidth() - 2 * s);
  }
  ~BottomBar() { g_.SetOrigin(x_, y_); }
  BottomBar(const BottomBar&) = delete;
  BottomBar& operator=(const BottomBar&) = delete;

 private:
  Graphics& g_;
  float x_;
  float y_;
};

// A price on the bottom bar: negated, with the warning bubble, when the player cannot pay it.
void DrawPrice(Ptr<Graphics> g, int64_t price) {
  Ptr<AppData> ap = AppData::GetInstance();
  // Money equal to the price is enough: with 300 in hand a price of 300 is drawn as it is, while
  // 301 gets the bubble and is drawn as -301. The positions count from the bottom bar's origin, so
  // a BottomBar must be alive in the caller.
  if (ap->player_->GetMoney() < price) {
    data::Balloon::DrawFukidashiRightOf(g, BALLOON_MONEY_SHORT, 32, 221, 0);
    price = -price;
  }
  ap->resCom_->DrawSeb(g, 10, 223, ResCom::RESCOM_SEB_ROLL_MONEY);
  Lib::DrawCommaNum(g, price, 28, 224, Graphics::ANCHOR_LEFT, true, false, true);
}

}  // namespace

// ---- the main area ----

void GameForm::DrawMainArea(Ptr<Graphics> g) {
  // The log page takes the place of the whole main area, so neither the field nor its bars are
  // drawn under it.
  if (state_ == STATE_LOG_PAGE) {
    DrawLog(g);
    return;
  }
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();
  ap->CheckQuality();
  // The source size is the form's own GetGameWidth() and GetGameHeight(), not the view's gw and
  // gh. DrawFocusPointer converts through the same two sizes, so the two must change together or
  // the pointer leaves its walker.
  g->DrawScaledImage(offGameScreen_->GetImage(), VIEW_X, VIEW_Y, VIEW_W + 1, VIEW_H + 1, VIEW_X,
                     VIEW_Y, GetGameWidth(), GetGameHeight());

  Ptr<MapBase> map = ap->player_->GetCurrentMap();
  const int32_t type = map != nullptr ? map->baseType_ : -1;
  const bool openAir = type == MapBase::TYPE_DECK || type == MapBase::TYPE_WHARF;
  if (openAir && ap->save_->ints[AppData::SAVEI_QUALITY] != QUALITY_OVERLAY_OFF) {
    Ptr<Seb> effect = ap->resGame_->seb[ResGame::RESGAME_SEB_MAP_EFFECT];
    // One sprite supplies the texture and the source rectangle and is stretched over the view
    // whatever its size. The width gw - VIEW_X + 1 makes it end at gw + 1, one pixel past the
    // right edge.
    const Array<int32_t> sp = effect->GetSprite(0, 0);
    g->DrawScaledImage(effect->GetImage(sp[Seb::SP_TEX_ID]), VIEW_X, VIEW_Y, gw - VIEW_X + 1,
                       gh - VIEW_Y, sp[Seb::SP_U], sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
  }

  // Drawn before the bars so that they cover the pointer where they overlap. It also ends by
  // clearing the clip, so calling it after the SetClip below would lose the clip for the walker's
  // bar.
  if (openAir || type == MapBase::TYPE_IN_SHIP) DrawFocusPointer(g);

  if (openAir) {
    // In the open air the walker's bar and button go away while another form is on top. The
    // interior has no such test here; its chip bar stays and only stops counting its slide.
    if (!ap->IsTopForm(this)) return;
    g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H + 1);
    if (Ptr<Human> focus = focus_.Lock(); focus != nullptr) {
      DrawHumanInfo(g, focus);
      DrawDetailsButton(g);
    }
    g->ClearClip();
  } else if (type == MapBase::TYPE_IN_SHIP) {
    DrawInteriorOverlay(g);
  } else if (type == MapBase::TYPE_LAND) {
    if (!IsWeakDevice()) DrawLandMapInfo(g);
  }
}

// Draws the guide and the assist button first, then at most one bottom bar. A focused walker wins
// over the prompts and the chip, even in a build mode. STATE_BUILD is not among the prompt states,
// so here it gets the chip bar.
void GameForm::DrawInteriorOverlay(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const bool buildLike = IsBuildState();

  if (buildLike && view->CheckFirstTouch(GameView::ID_CAMERA) && !isBuildTrack_ &&
      touchBuildDrag_) {
    DrawDragGuide(g);
  }
  if (state_ == STATE_BUILD || state_ == STATE_DESTRUCT || state_ == STATE_BUILD_ROAD ||
      state_ == STATE_REPLACE) {
    DrawBuildAssistButton(g, 0, 0);
  }
  if (Ptr<Human> focus = focus_.Lock(); focus != nullptr) {
    DrawHumanInfo(g, focus);
    DrawDetailsButton(g);
    return;
  }
  Ptr<game::map::ChipBase> chip = GetCursorChip();
  // DrawPromptBar and PromptText cast the current map and the cursor's chip without testing their
  // kind, so they depend on this check being made first.
  if (!Is<ShipInChip>(chip) || !Is<ShipInMap>(ap->player_->GetCurrentMap())) return;
  if (state_ == STATE_DESTRUCT || state_ == STATE_BUILD_ROAD || state_ == STATE_REPLACE ||
      state_ == STATE_AREA_DESTRUCT) {
    DrawPromptBar(g);
  } else {
    DrawBottomChipInfo(g, 0, 0, Cast<ShipInChip>(chip));
  }
}

// Arrows round the cursor that fade out over 20 frames of a build drag, and bars along the edges
// that the finger nears, where the camera scrolls.
void GameForm::DrawDragGuide(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  // Counts draws rather than logic ticks, and moves only while DrawInteriorOverlay finds a build
  // drag under way.
  touchBuildDragFrame_++;
  // Draws 1 to 20 keep the arrows at full strength. After that the fade runs on the count less 20,
  // so draw 30 is step 10 of 20 on the way from 255 to 0.
  const int32_t alpha =
      touchBuildDragFrame_ <= 20 ? 255 : Graph::Easing(255, 0, 20, touchBuildDragFrame_ - 20, 0);
  Ptr<game::map::ChipBase> chip = GetCursorChip();
  if (alpha >= 1 && chip != nullptr) {
    Ptr<MapBase> map = ap->player_->GetCurrentMap();
    const int32_t scale = GetScale();
    // The scale is a percentage: at 200, a point 50 field pixels right of the camera lands 100
    // pixels right of the view's edge. Multiplying before dividing keeps the fraction of the
    // scale: 150 * 3 / 100 gives 4, while 150 / 100 * 3 would give 3.
    const int32_t x = VIEW_X + scale * (chip->GetDrawX() + map->STEP_X - camX_) / 100;
    const int32_t y = VIEW_Y + scale * (chip->GetDrawY() + map->STEP_Y - camY_) / 100;
    g->SetRenderMode(Graphics::OP_ADD, alpha);
    Ptr<ResourceManager> res = ap->resGame_;
    res->DrawSeb(g, x + 60, y - 30, ResGame::RESGAME_SEB_TOUCH_ARROW, 0);
    res->DrawSeb(g, x + 60, y + 30, ResGame::RESGAME_SEB_TOUCH_ARROW, 1);
    res->DrawSeb(g, x - 60, y + 30, ResGame::RESGAME_SEB_TOUCH_ARROW, 2);
    res->DrawSeb(g, x - 62, y - 37, ResGame::RESGAME_SEB_TOUCH_ARROW, 3);
    // Without this the edge bars below, and whatever is drawn after them, would still be added on
    // with the arrows' fading alpha.
    g->SetRenderMode();
  }

  Ptr<GameView> view = GameView::GetInstance();
  const int32_t tx = view->lastTouchX;
  const int32_t ty = view->lastTouchY;
  // The guide leaves out the lowest 22 rows of the view, so the side bars and the lower bar end
  // above them.
  const int32_t h = VIEW_H - 22;
  Ptr<selka::tessel::ui::Seb> bar = ap->resGame_->seb[ResGame::RESGAME_SEB_TOUCH_SCR_BAR];
  // The frame number picks both the bar and its arrow: 0 top, 1 right, 2 bottom, 3 left. The four
  // tests below are independent, so a finger in a corner shows two edges at once.
  auto edge = [&](int32_t frame, int32_t bx, int32_t by, int32_t bw, int32_t bh, int32_t ax,
                  int32_t ay) {
    ap->DrawSebScale(g, bx, by, bar, frame, bw, bh);
    ap->resGame_->DrawSeb(g, ax, ay, ResGame::RESGAME_SEB_TOUCH_SCR_ARW, frame);
  };
  if (ty < VIEW_Y + 24) edge(0, VIEW_X, VIEW_Y, VIEW_W, -1, VIEW_X + VIEW_W / 2, VIEW_Y);
  if (tx > VIEW_X + VIEW_W - 24) {
    edge(1, VIEW_X + VIEW_W, VIEW_Y, -1, h, VIEW_X + VIEW_W, VIEW_Y + h / 2);
  }
  // The 46 is the 22 rows left out plus the 24 pixels of reach the other edges have, so the lower
  // bar shows once the finger is less than 24 pixels above it or lower.
  if (ty > VIEW_Y + VIEW_H - 46) {
    edge(2, VIEW_X, VIEW_Y + h, VIEW_W, -1, VIEW_X + VIEW_W / 2, VIEW_Y + h);
  }
  if (tx < VIEW_X + 24) edge(3, VIEW_X, VIEW_Y, -1, h, VIEW_X, VIEW_Y + h / 2);
}

void GameForm::DrawFocusPointer(Ptr<Graphics> g) {
  if (!focusPointer_) return;
  // The field's picture is drawn scaled by the zoom from the view's top left corner.
  const int32_t fieldW = std::max(GetGameWidth(), 1);
  // At least 1, like the width, so that a size of 0 cannot cause a division by zero below.
  const int32_t fieldH = std::max(GetGameHeight(), 1);
  // Only the distance from the view's corner is scaled. With a view 240 wide and a field 120 wide,
  // a point 30 pixels inside the corner is drawn 60 pixels inside it.
  const int32_t x = VIEW_X + ((*focusPointer_)[0] - VIEW_X) * VIEW_W / fieldW;
  const int32_t y = VIEW_Y + ((*focusPointer_)[1] - VIEW_Y) * VIEW_H / fieldH;
  g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  AppData::GetInstance()->resCom_->DrawSeb(g, x, y, ResCom::RESCOM_SEB_FINGER_D);
  g->ClearClip();
}

// ---- the prompts of the build modes ----

String GameForm::PromptText() {
  Ptr<AppData> ap = AppData::GetInstance();
  switch (state_) {
    case STATE_DESTRUCT: {
      // A start of -1 means that no first point has been chosen yet. The road, destruct and area
      // modes share this field for their two-step prompts, while the replace mode keeps its own in
      // replaceX_.
      if (buildRoadStartX_ != -1) return MyFormBase::LT(u"どこまで撤去しますか?");
      Ptr<ShipInChip> chip = Cast<ShipInChip>(GetCursorChip());
      Ptr<data::ShipInChipModel> model = chip != nullptr ? chip->GetModel() : nullptr;
      const String name = model != nullptr ? model->name_ : String(u"");
      return MyFormBase::LT(u"『") + MyFormBase::LT(name) + MyFormBase::LT(u"』を撤去");
    }
    case STATE_BUILD_ROAD: {
      if (buildRoadStartX_ != -1) return MyFormBase::LT(u"どこまで敷きますか?");
      String name = u"";
      // A buildNo_ outside the model table leaves the name empty, and the question is then put
      // without it.
      if (Lib::CheckLength(ap->shipInChipModel_, buildNo_)) {
        name = ap->shipInChipModel_[buildNo_]->name_;
      }
      return MyFormBase::LT(u"どこから") + MyFormBase::LT(name) + MyFormBase::LT(u"を敷きますか");
    }
    case STATE_REPLACE:
      return replaceX_ != -1 ? MyFormBase::LT(u"交換先を選択してください")
                             : MyFormBase::LT(u"交換元を選択してください");
    case STATE_AREA_DESTRUCT:
      return buildRoadStartX_ != -1 ? MyFormBase::LT(u"終点を選択してください")
                                    : MyFormBase::LT(u"始点を選択してください");
    default:
      return u"";
  }
}

// States without a price give 0, and DrawPromptBar draws no price for 0. A new build mode with a
// cost has to be added here as well as in PromptText.
int32_t GameForm::PromptPrice() {
  switch (state_) {
    case STATE_BUILD_ROAD:
      return GetBuildRoadPrice();
    case STATE_REPLACE:
      return REPLACE_COST;
    default:
      return 0;
  }
}

void GameForm::DrawPromptBar(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  // Stays alive to the end of the method, because the text, the knowledge row and the price below
  // are all placed from the bar's origin.
  BottomBar bar(g);

  // While moving a house without build assist, the knowledge it would give alternates with the
  // prompt every 15 frames.
  const bool knowledge =
      state_ == STATE_REPLACE && BuildAssistShown() &&
      Lib::CheckLength(ap->shipInChipModel_, replaceModel_) &&
      ap->shipInChipModel_[replaceModel_]->type_ == data::ShipInChipModel::TYPE_HOUSE &&
      (constructBlinkWait_ / 15) % 2 == 0;
  // Counts 0 to 14 show the knowledge, 15 to 29 the prompt, and 30 starts again. The length test
  // in the condition is also what makes replaceModel_ a valid index here.
  if (knowledge) {
    Ptr<data::ShipInChipModel> model = ap->shipInChipModel_[replaceModel_];
    Ptr<ShipInMap> map = Cast<ShipInMap>(ap->player_->GetCurrentMap());
    DrawKnowledgeRow(g, map->GetKnowList(model, Cast<ShipInChip>(GetCursorChip())), false);
  } else {
    g->SetColor(Graphics::WHITE);
    // The destruct prompt has no price, so it may start at the left edge, where a price would
    // stand. The other prompts end at the right and keep the left free for one.
    if (state_ == STATE_DESTRUCT) {
      g->DrawString(PromptText(), 8, 223, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    } else {
      g->DrawString(PromptText(), ANCRX(232), 223, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    }
  }
  const int32_t price = PromptPrice();
  if (price > 0) DrawPrice(g, price);
}

// The knowledge a house would give, as icons from the right edge, with the label before them and
// the speech bubble above; nothing without a list.
void GameForm::DrawKnowledgeRow(Ptr<Graphics> g, Ptr<java::util::Vector<Array<int32_t>>> list,
                                bool leftLabel) {
  if (list == nullptr) return;
  const int32_t color = Rgb(201, 220, 104);
  g->SetColor(color);
  const int32_t n = list->Size();
  // Each icon takes 17 pixels, so three of them start at 238 - 51 = 187 before ANCRX shifts the
  // row. An empty list is not a missing one: it draws no icons but still gets the label and the
  // bubble.
  int32_t t = ANCRX(238 - 17 * n);
  const String label = LT(u"知識");
  const int32_t w = g->StringWidth(label);
  // The label keeps its natural width while it would start right of 79. With t at 187 and a label
  // 24 wide it starts at 157 and fits; with t at 102 it would start at 72, so it goes into a box
  // 46 wide instead.
  if (t - w - 6 > 79) {
    if (leftLabel) {
      g->DrawString(label, t - w - 6, 223, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
    } else {
      g->DrawString(label, t - w + 20, 223, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    }
  } else {
    TextLayout::Draw(g, label, t - 46, 223, 46, 12, color, 4, Graphics::ANCHOR_MIDDLE, false);
  }
  for (int32_t i = 0; i < n; i++, t += 17) AppData::DrawKnowIcon(g, list->ElementAt(i)[0], t, 223);
  data::Balloon::DrawFukidashi(g, BALLOON_KNOWLEDGE, ANCRX(180), 222);
}

void GameForm::DrawBuildInfoBar(Ptr<Graphics> g) {
  if (state_ != STATE_BUILD) return;
  Ptr<AppData> ap = AppData::GetInstance();
  if (!Lib::CheckLength(ap->shipInChipModel_, buildNo_)) return;
  Ptr<data::ShipInChipModel> model = ap->shipInChipModel_[buildNo_];
  Ptr<Human> human = GetNoHouseHuman(model);
  const bool assist = ap->save_->ints[AppData::SAVEI_BUILD_ASSIST] == 1;
  if (human != nullptr) {
    DrawNoHouseHumanBar(g, model, human);
    // Without assist the hint keeps the bar while the wait is 0 to 39, and for a monster as long
    // as one is found. With assist on there is no return, and the build bar is drawn over the hint
    // in the same frame.
    if (!assist &&
        (buildNoHouseHumanWait_ < NO_HOUSE_HINT_FRAMES || Is<game::Monster>(human->GetCrew()))) {
      return;
    }
  }

  BottomBar bar(g);
  Ref<java::util::Vector<Array<int32_t>>> list;
  // With assist on the list stays null, which makes the end of the method write the storey and the
  // building's name instead of the knowledge row.
  if (!assist) {
    // The storey's knowledge only: the field may show another map while the building waits.
    const auto current = ap->player_->GetCurrentMap();
    if (Is<ShipInMap>(current)) {
      list = Cast<ShipInMap>(current)->GetKnowList(model, Cast<ShipInChip>(GetCursorChip()));
    }
  }
  const int32_t cost = model->buildCost_->Get();
  if (cost > 0) DrawPrice(g, cost);

  g->SetColor(Rgb(201, 220, 104));
  const String floor = ap->player_->shipStorey_ == Player::STOREY_IN_UP_MAP
                           ? MyFormBase::LT(u"上階")
                           : MyFormBase::LT(u"下階");
  if (list != nullptr) {
    if (human != nullptr && Is<game::Character>(human->GetCrew())) {
      // The window covers rows 220 to 236 while the feet are placed at 243, so the figure's lowest
      // part is cut off. Push and pop leave the caller's own clip as it was.
      g->PushClip(60, 220, 26, 17);
      DrawBarFigure(g, human->GetCrew(), 72, 243);
      g->PopClip();
    }
    DrawKnowledgeRow(g, list, true);
  } else {
    g->DrawString(floor + u"  " + MyFormBase::LT(model->name_), ANCRX(232), 224,
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
}

// ---- the buttons ----

void GameForm::DrawBuildAssistButton(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // The button is placed in screen coordinates, so the origin goes to zero for it and comes back
  // on leaving. The guard reads ox and oy by reference, so they must be declared before it.
  ScopeGuard origin([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  const int32_t d = view->GetSideSoftWidth(false) <= 0 ? 0 : Config::DEBUG ? -20 : -10;
  const int32_t type = ap->save_->ints[AppData::SAVEI_BUILD_ASSIST] == 1
                           ? AppData::SHORTCUT_ASSIST_OFF
                           : AppData::SHORTCUT_ASSIST_ON;
  AddTouchShortcut(g, type, x + 35, y + view->GetGameHeight() - 48 + d, KeyBits::KEYID_POUND);
}

void GameForm::DrawHumanInfo(Ptr<Graphics> g, Ptr<Human> human) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t s = view->GetSideSoftWidth(false);
  const int32_t h = view->GetGameHeight();
  // Row h - 21 is the same place BottomBar reaches with its origin, but here the origin is not
  // moved. The side inset s therefore has to be added to each x by hand.
  Lib::DrawWide(g, ap->resGame_, ResGame::RESGAME_SEB_BTMBAR, s, h - 21,
                view->GetGameWidth() - 2 * s);
  g->SetColor(Graphics::WHITE);
  const bool force = human->IsForce();
  ap->resWindow_->DrawSeb(g, s + (Jp() ? 6 : 4), h - 15, ResWindow::RESWINDOW_SEB_BATTLE_INSHIP,
                          force ? 0 : 1);
  Ptr<game::Crew> crew = human->GetCrew();
  if (force && Is<game::Character>(crew)) {
    // The stored number counts from 0 and the shown one from 1. A force member's name starts at 54
    // instead of 42 to leave room for this digit.
    ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, human->forceID_ + 1, s + 44, h - 14);
  }
  g->DrawString(LF(u"10,+4,+2"), crew->GetName(), s + (force ? 54 : 42), h - 16,
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  ap->resCom_->DrawSeb(g, s + ANCRX(179), h - 16, ResCom::RESCOM_SEB_WORK_POW, 0);
  Lib::DrawMater(g, ResCom::RESCOM_SEB_DEVELOP_GAUGE, s + ANCRX(208), h - 14,
                 Lib::GetRatio(crew->workPow_, crew->GetWorkPowMax()));
}

void GameForm::DrawDetailsButton(Ptr<Graphics> g) {
  if (state_ != STATE_MAIN) return;
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t gh = view->GetGameHeight();
  const int32_t b = ap->resCom_->seb[ResCom::RESCOM_SEB_SELECT_BUTTON]->GetBRect(0).Height;
  int32_t y = gh - 88 + (view->GetSideSoftWidth(false) <= 0 ? 20 : 0);
  const int32_t battle = ap->player_->GetBattleHeight();
  // Lifts the button when its lower edge would reach into the battle's panel. With gh 320, a panel
  // of 80 and a button 24 high, a y of 252 would end at 276, past 240, so y becomes 216.
  if (gh - battle < b + y) y = gh - battle - b;
  DrawTouchButton(g, LT(u"詳細"), view->GetGameWidth() - 75, y, ResCom::RESCOM_SEB_SELECT_BUTTON,
                  KeyBits::KEYID_SELECT);
}

// ---- the chip-information bar ----

void GameForm::DrawBottomChipInfo(Ptr<Graphics> g, int32_t /*ofsX*/, int32_t /*ofsY*/,
                                  Ptr<ShipInChip> chip) {
  const bool top = AppData::GetInstance()->IsTopForm(this);
  // The bar is out only over a building, and only while the cursor's wait runs or a drag position
  // is set. Each direction resets the other's counter, so a change of direction starts a new slide
  // from its first frame.
  const bool open =
      chip->building_ && (cursorHideWait_ > 0 || !drugPos_.IsNull() || !drugEndPos_.IsNull());
  int32_t offset = 0;
  if (open) {
    if (top) {
      drawBottomChipInfoOpenFrame_++;
      drawBottomChipInfoCloseFrame_ = 0;
    }
    if (drawBottomChipInfoOpenFrame_ <= CHIP_INFO_FRAMES) {
      offset =
          Graph::Easing(CHIP_INFO_SLIDE, 0, CHIP_INFO_FRAMES, drawBottomChipInfoOpenFrame_, 80);
    } else {
      // The counter steps to 6 and is set back to 5 on each draw. The offset stays 0, and
      // DrawChipInfoBarOffSet, which reads the same counter, goes on seeing the end of the slide.
      drawBottomChipInfoOpenFrame_ = CHIP_INFO_FRAMES;
    }
  } else {
    if (top) {
      drawBottomChipInfoCloseFrame_++;
      drawBottomChipInfoOpenFrame_ = 0;
    }
    if (drawBottomChipInfoCloseFrame_ > CHIP_INFO_FRAMES) {
      // Held at the last frame for the same reason; once the slide is over, the return leaves the
      // bar undrawn.
      drawBottomChipInfoCloseFrame_ = CHIP_INFO_FRAMES;
      return;
    }
    offset = Graph::Easing(0, CHIP_INFO_SLIDE, CHIP_INFO_FRAMES, drawBottomChipInfoCloseFrame_, 80);
  }
  DrawChipInfo(g, chip, 0, 0, offset);
}

// Tells how far the bar has pushed up: 0 when it is away or there is no ship chip under the
// cursor, -22 when it is fully out. It only reads the counters that DrawBottomChipInfo moves.
int32_t GameForm::DrawChipInfoBarOffSet() {
  Ptr<ShipInChip> chip =
      Cast<ShipInChip>(Is<ShipInChip>(GetCursorChip()) ? GetCursorChip() : nullptr);
  if (chip == nullptr) return 0;
  if (cursorHideWait_ > 0 && chip->building_) {
    return Graph::Easing(CHIP_INFO_SLIDE, 0, CHIP_INFO_FRAMES, drawBottomChipInfoOpenFrame_, 80) -
           CHIP_INFO_SLIDE;
  }
  return Graph::Easing(0, CHIP_INFO_SLIDE, CHIP_INFO_FRAMES, drawBottomChipInfoCloseFrame_, 80) -
         CHIP_INFO_SLIDE;
}

// ---- high speed and the whistle ----

void GameForm::DrawHighSpeedButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  const int32_t left = player->highSpeedTime_->Get();
  // With no time left neither the button nor its touch area is set up, because the AddTouch at the
  // end is skipped too.
  if (left < 1) return;
  const int32_t y0 = y - 7;
  Ptr<ResourceManager> res = ap->resCom_;
  if (player->highSpeedEnable_->Get() != 0) {
    res->DrawSeb(g, x, y0, ResCom::RESCOM_SEB_HIGH_SPEED_BUTTON2, 0);
    Ref<selka::tessel::ui::Font> font = g->GetFont();
    g->PushFont(10);
    // The text is written twice: first dark, one pixel right and down (y - 6 is y0 + 1), then
    // white on top, which gives it a shadow.
    TextLayout::Draw(g, LT(u"高速OFF"), x + 1, y - 6, 60, 30, Rgb(55, 55, 55), 4,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
    TextLayout::Draw(g, LT(u"高速OFF"), x, y0, 60, 30, Graphics::WHITE, 4,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
    g->PopFont();
  } else {
    // The parts light up one after another, one every 30 frames; under a minute the last is left
    // out, and from 100 minutes on the digits need 2 more pixels.
    const int32_t d = left > 5999 ? 2 : 0;
    Ptr<Seb> seb = res->seb[ResCom::RESCOM_SEB_HIGH_SPEED_BUTTON];
    Array<Array<int32_t>> parts = seb->GetSprites(1);
    int32_t n = parts.IsNull() ? 0 : parts.Length();
    if (left < 60) n--;
    // Also keeps the remainder below from dividing by zero: n is 0 without parts, and can drop to
    // 0 or -1 under a minute. With n = 4, frames 0 to 29 show one part, 90 to 119 all four, and
    // 120 starts over.
    if (n > 0) {
      const int32_t k = (frame / 30) % n;
      for (int32_t i = 0; i <= k; i++) {
        const Array<int32_t>& sp = parts[i];
        Ptr<selka::tessel::ui::Image> img = seb->GetImage(sp[Seb::SP_TEX_ID]);
        if (img == nullptr) continue;
        g->DrawImage(img, x - d + sp[Seb::SP_TRANS_X], y0 + sp[Seb::SP_TRANS_Y], sp[Seb::SP_U],
                     sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H]);
      }
    }
    constexpr int32_t digits = ResCom::RESCOM_SEB_NUM_MINI_TIME;
    // From a minute up only whole minutes show, rounded down: 150 seconds give 2. Below that the
    // seconds are padded to two digits, so 7 is written as a 0, the sign between, and 07.
    if (left >= 60) {
      ap->DrawNumImage(g, digits, left / 60, x + d + 47, y + 4, 0, Graphics::ANCHOR_RIGHT);
    } else {
      ap->DrawNumImage(g, digits, 0, x + 34, y + 4, 0, Graphics::ANCHOR_RIGHT);
      res->DrawSeb(g, x + 34, y + 4, digits, 10);
      ap->DrawNumImage(g, digits, Format(left, 2, u'0'), x + 49, y + 4, 0, Graphics::ANCHOR_RIGHT);
    }
  }
  // The touch area comes from this one picture in both states, so it does not move or change size
  // when the other button is shown.
  const selka::tessel::type::Rect box = res->seb[ResCom::RESCOM_SEB_HIGH_SPEED_BUTTON]->GetBRect();
  GameView::AddTouch(g, GameView::ID_KEYCLICK, x + box.X, y0 + box.Y, box.Width, box.Height,
                     KeyBits::KEYID_9);
}

void GameForm::DrawWhistleButton(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  const int32_t left = player->whistleTime_->Get();
  if (left <= 0 || Player::IsSurvey()) return;
  // Only one shift applies. A focused walker moves the button up 22 pixels, clear of the walker's
  // bar, which is 21 high; the bar offset counts only without one.
  if (focus_.Lock() != nullptr) {
    y -= 22;
  } else if (BAR_OFF_Y != 0) {
    y += BAR_OFF_Y - 240;
  }
  ap->resCom_->DrawSeb(g, x, y, ResCom::RESCOM_SEB_WHISTLE_BUTTON,
                       player->whistleEnable_->Get() != 0 ? 1 : 0);
  ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_TIME, left, x + 31, y, 0, Graphics::ANCHOR_RIGHT);
  ap->resGame_->DrawSeb(g, x + 16, y + 9, ResGame::RESGAME_SEB_ON_OFF,
                        player->IsWhistleMode() ? 0 : 1);
}

// A crew member's figure in the small window of a bottom bar, a person's feet at (x, y); a
// monster stands by its size.
void GameForm::DrawBarFigure(Ptr<Graphics> g, Ptr<game::Crew> crew, int32_t x, int32_t y) {
  // A crew member of neither kind draws nothing. The figure is not clipped here, so the caller
  // sets the window's clip first, as DrawBuildInfoBar does.
  if (Is<game::Character>(crew)) {
    crew->Draw(g, static_cast<float>(x), static_cast<float>(y), 0, 61, 0);
  } else if (Is<game::Monster>(crew)) {
    // The size is used directly as an index into the SIZE_OFF table, so a new monster size needs
    // an entry there.
    const int32_t size = Cast<game::Monster>(crew)->GetModel()->size_;
    crew->Draw(g, static_cast<float>(x),
               static_cast<float>(y - 5 + data::EnemyModel::SIZE_OFF()[size]), 0, 2, 0);
  }
}

// ---- the log page ----

void GameForm::DrawLog(Ptr<Graphics> g) {
  // Without a page the main area stays undrawn for the frame, since DrawMainArea returns right
  // after this call.
  if (!logPage_) return;
  logPage_->ForceDraw();
  logPage_->Draw(g);
}

}  // namespace marrowtide::form
