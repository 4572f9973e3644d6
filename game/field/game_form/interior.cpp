// The storeys inside the ship, the ships' decks and the home port, drawn into the field's
// offscreen: the maps register their chips and the figures on them for the depth-sorted drawing,
// and on good quality the crew is drawn a second time, faintly, so that it shows through walls.
// Over the storeys go the marks of the build modes (the placement preview, the crew's action area,
// the demolition ranges, the cursor pulses and the OK or NG mark); over the port its signboards,
// building times and weekly bonuses. The chip-information bar at the bottom of the field is drawn
// here too.

#include "game/data/course_data.h"
#include "game/data/deck_obj_model.h"
#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Human;
using game::Merchant;
using game::Player;
using game::map::ChipBase;
using game::map::DeckMap;
using game::map::MapBase;
using game::map::ShipInChip;
using game::map::ShipInMap;
using game::map::WharfChip;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;
using surface::GameView;

namespace {

// The see-through pass of the figures behind walls.
constexpr int32_t SEE_THROUGH_ALPHA = 96;
// The pulse of a build cursor repeats every 20 frames.
constexpr int32_t PULSE_FRAMES = 20;
// The model at the cursor blinks over 20 frames while it is placed and over 30 while it is moved,
// showing in the first half of each.
constexpr int32_t BUILD_BLINK_FRAMES = 20;
// Half of it, 15, is the divisor in DrawCursorModel: counts 0 to 14 show the carried model and 15
// to 29 hide it.
constexpr int32_t MOVE_BLINK_FRAMES = 30;
// A house's action area reaches this squared distance, and fades over it in ten steps from opaque.
constexpr int32_t ACT_AREA_REACH = 15;
// CrewActAreaAlpha divides 100 by this in whole numbers, so it has to divide 100 evenly. With 15
// the step would be 6 percent, the nearest cell would get 16 steps, and the alpha would come to
// 272, past opaque.
constexpr int32_t ACT_AREA_STEPS = 10;
constexpr int32_t ACT_AREA_OPAQUE = 255;
// The pointer over the followed walker stands this far above the walker's head.
constexpr int32_t FOCUS_POINTER_RISE = 30;
// The fixed event after which the deck's buildings can be picked.
constexpr int32_t EVENT_DECK_BUILDINGS = 20;

// True while the saved setting is anything other than 1. PopupLift reads the same setting the
// other way round and calls the value 1 assist, so take care when moving a condition between the
// two.
bool BuildAssistShown() {
  return AppData::GetInstance()->save_->ints[AppData::SAVEI_BUILD_ASSIST] != 1;
}

// Every walker of every group, and every merchant, in list order.
template <typename F>
void ForEachWalker(F&& f) {
  // The group array and each slot in it may be null, and both are skipped. The index handed to the
  // callback restarts at 0 in every group, so it tells walkers apart only within their own group.
  Ptr<AppData> ap = AppData::GetInstance();
  if (!ap->humans_.IsNull()) {
    for (int32_t g = 0; g < ap->humans_.Length(); g++) {
      Ptr<java::util::Vector<Human>> group = ap->humans_[g];
      if (group == nullptr) continue;
      for (int32_t i = 0; i < group->Size(); i++) f(Ptr<Human>(group->ElementAt(i)), i);
    }
  }
}

// Merchants stand in one flat list, so here the index is unique. Without a list the callback is
// not called at all.
template <typename F>
void ForEachMerchant(F&& f) {
  Ptr<AppData> ap = AppData::GetInstance();
  if (!ap->merchants_) return;
  for (int32_t i = 0; i < ap->merchants_->Size(); i++)
    f(Ptr<Merchant>(ap->merchants_->ElementAt(i)), i);
}

// A figure lies in view when it is within 20 units of the sides and its top lies between the
// field's top edge and 60 below its bottom edge.
bool InView(const Array<int32_t>& pos, int32_t height, int32_t ofsX, int32_t ofsY, int32_t gw,
            int32_t gh) {
  // Both side limits are inclusive: a figure exactly 20 units left of VIEW_X still counts. The
  // height is taken off before the vertical test, so a figure 30 tall whose position lies 29 below
  // the field's top edge has its top at -1 and is out.
  const int32_t x = ofsX + pos[0];
  const int32_t top = ofsY + pos[1] - height;
  return x - 20 <= GameForm::VIEW_X + gw && x + 20 >= GameForm::VIEW_X &&
         top - 60 <= GameForm::VIEW_Y + gh && top >= GameForm::VIEW_Y;
}

// Registers the figures in view on `map` and the map's effects.
void RegisterFigures(Ptr<MapBase> map, int32_t ofsX, int32_t ofsY) {
  // Relies on isViewArea_ as SetHumanViewArea last left it, for the same offsets. Nothing is drawn
  // yet; the figures join the depth list and appear when SortAndDraw runs.
  ForEachWalker([&](Ptr<Human> h, int32_t index) {
    if (h->isViewArea_ && h->map_.Lock() == map) h->RegistZSort(map, index, ofsX, ofsY);
  });
  ForEachMerchant([&](Ptr<Merchant> m, int32_t index) {
    if (m->isViewArea_ && m->map_.Lock() == map) m->RegistZSort(map, index, ofsX, ofsY);
  });
  // The effects are handed over for the whole map, without the view test that the figures go
  // through above.
  AppData::GetInstance()->RegistZSortEffect(map, ofsX, ofsY);
}

// Runs after the sorted drawing, so what DrawOpt paints lies over every chip and figure, however
// deep its owner stands. It picks the same figures as RegisterFigures, so no overlay appears
// without its figure.
void DrawFigureOverlays(Ptr<Graphics> g, Ptr<MapBase> map, int32_t ofsX, int32_t ofsY) {
  ForEachWalker([&](Ptr<Human> h, int32_t) {
    if (h->isViewArea_ && h->map_.Lock() == map) h->DrawOpt(g, ofsX, ofsY);
  });
  ForEachMerchant([&](Ptr<Merchant> m, int32_t) {
    if (m->isViewArea_ && m->map_.Lock() == map) m->DrawOpt(g, ofsX, ofsY);
  });
}

// The crew (and the merchants) once more over the picture, faintly, so that they show through
// what stands in front of them.
void DrawSeeThrough(Ptr<Graphics> g, bool merchants) {
  // Draws again from the list that SortAndDraw has just used, so it must run before
  // ClearZSortObjects empties it. The two weights add up to 255: 96 for the figure and 159 for the
  // picture already there.
  Ptr<AppData> ap = AppData::GetInstance();
  g->SetRenderMode(Graphics::OP_ADD, SEE_THROUGH_ALPHA, 255 - SEE_THROUGH_ALPHA);
  ap->DrawZSortObjects(g, AppData::ZLIST_NORMAL, AppData::GOBJTYPEBITS_CREW, false);
  // Back to plain replacing after each pass; otherwise whatever is drawn next would be blended
  // with the picture at the faint weights.
  g->SetRenderMode(Graphics::OP_REPL, 255, 0);
  if (!merchants) return;
  g->SetRenderMode(Graphics::OP_ADD, SEE_THROUGH_ALPHA, 255 - SEE_THROUGH_ALPHA);
  ap->DrawZSortObjects(g, AppData::ZLIST_NORMAL, AppData::GOBJTYPEBITS_MERCHANT, false);
  g->SetRenderMode(Graphics::OP_REPL, 255, 0);
}

// Sorts and draws the list but does not clear it. DrawSeeThrough depends on the entries still
// being there, and a caller that starts another layer has to call ClearZSortObjects first, as
// DrawPort and DrawShips do.
void SortAndDraw(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  ap->Zsort(AppData::ZLIST_NORMAL);
  ap->DrawZSortObjects(g, AppData::ZLIST_NORMAL, AppData::GOBJTYPEBITS_ALL, false);
}

}  // namespace

// ---- figures in view ----

void GameForm::SetHumanViewArea(int32_t ofsX, int32_t ofsY) {
  // The flags set here decide which figures RegisterFigures and DrawFigureOverlays take, so this
  // has to run before them and with the same offsets. With stale flags a walker who has just come
  // into view would be missing.
  const int32_t gw = GetGameWidth();
  const int32_t gh = GetGameHeight();
  ForEachWalker([&](Ptr<Human> h, int32_t) {
    h->isViewArea_ = InView(h->GetDrawPos(), h->GetHeight()[0], ofsX, ofsY, gw, gh);
  });
  ForEachMerchant([&](Ptr<Merchant> m, int32_t) {
    m->isViewArea_ = InView(m->GetDrawPos(), m->GetHeight()[0], ofsX, ofsY, gw, gh);
  });
}

// ---- a storey inside the ship ----

// The pulse of a build cursor: the frame once more, larger and fading, over itself.
void GameForm::DrawCursorPulse(Ptr<Graphics> g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Seb> sheet = ap->resGame_->seb[seb];
  // The shift by 14 only moves the phase: at buildTouchFrame_ 6 the pulse starts anew with f at 0,
  // and at 5 it ends with f at 19.
  const int32_t f = (buildTouchFrame_ + 14) % PULSE_FRAMES;
  const int32_t alpha = Graph::Easing(128, 0, PULSE_FRAMES, f, 0);
  // The copy starts at 1.1 times the size and reaches 1.48 times at f = 19, while its alpha falls
  // from 128 towards 0.
  const float k = 1.1f + 0.02f * static_cast<float>(f);
  const selka::tessel::type::Rect box = sheet->GetBRect(frame);
  const int32_t w = FloatToInt(static_cast<float>(box.Width) * k);
  const int32_t h = FloatToInt(static_cast<float>(box.Height) * k);
  g->SetRenderMode(Graphics::OP_ADD, alpha);
  // Half the difference in size, which is negative here, keeps the enlarged copy centred on the
  // frame: one 60 wide drawn 66 wide starts 3 pixels further left.
  ap->DrawSebScale(g, x + (box.Width - w) / 2, y + (box.Height - h) / 2, sheet, frame, w, h);
  g->SetRenderMode();
}

// Paints one storey from back to front: chips and figures in a single depth sort, the faint second
// pass, the figures' overlays, the marks of the build mode, and the pointers last. Apart from the
// blink counters and the stored focus pointer it only reads the form's state.
void GameForm::DrawInShip(Ptr<Graphics> g, bool quality, bool noScene, Ptr<ShipInMap> map,
                          Ptr<ChipBase> curChip, int32_t ofsX, int32_t ofsY) {
  // The cell under the cursor may be null or of another chip class; chip is null in both cases,
  // and the helpers that need a storey cell check for that.
  Ptr<ShipInChip> chip = Is<ShipInChip>(curChip) ? Cast<ShipInChip>(curChip) : nullptr;
  g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  // The map takes the camera's position and the drawing takes the opposite offset, hence the
  // turned signs. UpdateOffscreen passes camX_ - VIEW_X in the same place.
  map->SetDrawArea(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, -ofsX, -ofsY);
  // Chips and figures must both be in the list before the one sort below; sorted apart, a walker
  // could not stand behind one wall and in front of another.
  map->RegistZSort(ofsX, ofsY);
  RegisterFigures(map, ofsX, ofsY);
  SortAndDraw(g);
  if (quality) DrawSeeThrough(g, true);
  g->SetClip(VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
  DrawFigureOverlays(g, map, ofsX, ofsY);

  // The counters move on once per drawn frame and only while a cell is under the cursor. This
  // comes before the model and the cursor are drawn, so both use the same new count.
  if (curChip != nullptr) AdvanceBuildBlink();
  // Null in the hidden half of the blink, so the effect icons drawn from it below blink together
  // with the model.
  Ptr<data::ShipInChipModel> shown = DrawCursorModel(g, map, curChip, ofsX, ofsY);
  // buildRoadStartX_ serves the road, the demolition and the area demolition alike; -1 means that
  // no first cell has been chosen yet.
  if (state_ == STATE_AREA_DESTRUCT && buildRoadStartX_ != -1)
    DrawDemolitionArea(g, map, ofsX, ofsY);
  // The effect icons and the room badges both depend on the saved setting. The range and road
  // cells around them do not, since the player needs those to see what a confirmation would touch.
  if (BuildAssistShown()) {
    if (shown != nullptr && chip != nullptr) DrawAreaEffects(g, map, shown, chip, ofsX, ofsY);
    if (state_ == STATE_BUILD || state_ == STATE_DESTRUCT || state_ == STATE_BUILD_ROAD ||
        state_ == STATE_REPLACE) {
      DrawOccupiedRooms(g, map, ofsX, ofsY);
    }
  }
  // Does not depend on the blink: the number stays readable while the model itself is hidden.
  if (state_ == STATE_BUILD && curChip != nullptr) DrawModelsLeft(g, curChip, ofsX, ofsY);
  if (state_ == STATE_BUILD_ROAD || (state_ == STATE_DESTRUCT && buildRoadStartX_ != -1)) {
    DrawRoadCells(g, map, ofsX, ofsY);
  }
  // Comes last so that the cursor and the OK or NG mark lie over every other mark of the storey.
  DrawInteriorPointers(g, map, curChip, noScene, ofsX, ofsY);
  g->ClearClip();
}

// One step of the build animations. buildTouchFrame_ drives the cursor's pulse and
// constructBlinkWait_ the showing and hiding of the model; in the other states both stand still.
void GameForm::AdvanceBuildBlink() {
  switch (state_) {
    case STATE_DESTRUCT:
    case STATE_BUILD_ROAD:
    case STATE_AREA_DESTRUCT:
      buildTouchFrame_ = (buildTouchFrame_ + 1) % PULSE_FRAMES;
      break;
    case STATE_BUILD:
    case STATE_REPLACE:
      // The count wraps at the length of the current mode. Coming from moving with a count of 25,
      // the first step of building gives 26 % 20 = 6, so it is in range at once.
      constructBlinkWait_ = (constructBlinkWait_ + 1) %
                            (state_ == STATE_BUILD ? BUILD_BLINK_FRAMES : MOVE_BLINK_FRAMES);
      // Unlike its two neighbours this count is not wrapped here; it keeps growing until something
      // else sets it back.
      buildNoHouseHumanWait_++;
      buildTouchFrame_ = (buildTouchFrame_ + 1) % PULSE_FRAMES;
      break;
    default:
      break;
  }
}

// Draws the model that is being placed or moved and returns it, or returns null when none was
// drawn this frame. At most one of the two branches applies, as each asks for its own state.
Ptr<data::ShipInChipModel> GameForm::DrawCursorModel(Ptr<Graphics> g, Ptr<ShipInMap> map,
                                                     Ptr<ChipBase> curChip, int32_t ofsX,
                                                     int32_t ofsY) {
  if (curChip == nullptr) return nullptr;
  Ptr<AppData> ap = AppData::GetInstance();
  const int32_t px = ofsX + curChip->GetDrawX();
  const int32_t py = ofsY + curChip->GetDrawY();
  // Counts 0 to 9 of the 20 show the model. The table is looked up only after the number has been
  // checked against its length.
  if (state_ == STATE_BUILD && buildNo_ != -1 && constructBlinkWait_ < BUILD_BLINK_FRAMES / 2 &&
      Lib::CheckLength(ap->shipInChipModel_, buildNo_)) {
    Ptr<data::ShipInChipModel> shown = ap->shipInChipModel_[buildNo_];
    // The action area goes down first, so that the model stands on the tinted cells instead of
    // under them.
    DrawCrewActArea(g, map, shown, curChip, ofsX, ofsY);
    DrawBuildPreview(g, shown, px, py);
    // This is the chosen model even when the preview drew a resident's own bedroom in its place,
    // so the area effects are worked out for the chosen one.
    return shown;
  }
  // While replaceModel_ is -1 the player is still picking what to move, and there is nothing to
  // draw at the cursor.
  if (state_ == STATE_REPLACE && replaceModel_ != -1 &&
      (constructBlinkWait_ / (MOVE_BLINK_FRAMES / 2)) % 2 == 0 &&
      Lib::CheckLength(ap->shipInChipModel_, replaceModel_)) {
    Ptr<data::ShipInChipModel> shown = ap->shipInChipModel_[replaceModel_];
    DrawCrewActArea(g, map, shown, curChip, ofsX, ofsY);
    shown->Draw(g, static_cast<float>(px), static_cast<float>(py));
    return shown;
  }
  return nullptr;
}

void GameForm::DrawDemolitionArea(Ptr<Graphics> g, Ptr<ShipInMap> map, int32_t ofsX, int32_t ofsY) {
  const Array<int32_t> rect = GetDestructRect();
  // The rectangle holds column, row, width and height: 3, 4, 2, 3 marks columns 3 and 4 in rows 4
  // to 6, six cells in all. A null rectangle marks nothing.
  if (rect.IsNull()) return;
  Ptr<AppData> ap = AppData::GetInstance();
  for (int32_t yi = rect[1]; yi < rect[1] + rect[3]; yi++) {
    for (int32_t xi = rect[0]; xi < rect[0] + rect[2]; xi++) {
      // The rectangle may reach past the edge of the storey; cells outside it get no mark, and the
      // loop goes on with the rest.
      if (!map->CheckRange(xi, yi)) continue;
      const game::map::GridPoint p = map->GetIsometric(xi, yi);
      ap->resGame_->DrawSeb(g, p.x + ofsX, p.y + ofsY, ResGame::RESGAME_SEB_AREA_CURSOR, 0);
    }
  }
}

void GameForm::DrawModelsLeft(Ptr<Graphics> g, Ptr<ChipBase> curChip, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  // Guards the lookup in the next line; this method has no separate test for the -1 that stands
  // for no choice.
  if (!Lib::CheckLength(ap->shipInChipModel_, buildNo_)) return;
  Ptr<data::ShipInChipModel> model = ap->shipInChipModel_[buildNo_];
  // Only a model whose noNumLimit_ is exactly 1 gets its number beside the cursor.
  if (model->noNumLimit_ != 1) return;
  ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_4_0, u":", model->GetNum(), u"",
                   ofsX + curChip->GetDrawX() + 71, ofsY + curChip->GetDrawY() - 14, 2,
                   Graphics::ANCHOR_RIGHT);
}

void GameForm::DrawRoadCells(Ptr<Graphics> g, Ptr<ShipInMap> map, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  // Each entry is a column and a row. There is no range check as in DrawDemolitionArea, so the
  // cells are marked just as GetBuildRoadList gives them.
  for (const Array<int32_t>& cell : GetBuildRoadList()) {
    const game::map::GridPoint p = map->GetIsometric(cell[0], cell[1]);
    ap->resGame_->DrawSeb(g, p.x + ofsX, p.y + ofsY, ResGame::RESGAME_SEB_AREA_CURSOR, 0);
  }
}

void GameForm::DrawInteriorPointers(Ptr<Graphics> g, Ptr<ShipInMap> map, Ptr<ChipBase> curChip,
                                    bool noScene, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<ShipInChip> chip = Is<ShipInChip>(curChip) ? Cast<ShipInChip>(curChip) : nullptr;
  const bool top = ap->IsTopForm(this);
  Ptr<Human> focus = focus_.Lock();
  // The cursor counts as shown while its hide countdown runs, or for as long as a drag position is
  // held, even after the countdown has reached 0.
  const bool cursorShown = cursorHideWait_ > 0 || !drugPos_.IsNull() || !drugEndPos_.IsNull();
  // The cell's cursor gives way to a selected walker: with one in focus only the pointer above its
  // head is kept up to date.
  if (top && focus == nullptr && curChip != nullptr) {
    DrawInteriorCursor(g, curChip, ofsX, ofsY, cursorShown);
  }
  // The finger's mark is left out in scenes, while the camera tracks the focus, and while it
  // pursues a walker.
  if (top && cursorShown && !trackingFocus_ && noScene &&
      !(focus != nullptr && cameraMode_ == CAMERA_MODE_PURSUIT)) {
    const Array<int32_t> pos = GetDrugPos();
    // Frame 0 of the cursor sheet is the OK mark and frame 1 the NG mark.
    ap->resCom_->DrawSeb(g, pos[0] + ofsX, pos[1] + ofsY, ResCom::RESCOM_SEB_CURSOR,
                         InteriorMarkAllowed(map, chip) ? 0 : 1);
  }
  // Outside the test for the top form, so the pointer keeps following the walker while another
  // screen lies over this one. It ends once focusFrame_ passes its maximum.
  if (focus != nullptr && focusFrame_ <= FOCUS_MAX_FRAME) {
    const Array<int32_t> pos = focus->GetDrawPos();
    PointAt(ofsX + pos[0], ofsY + pos[1], focus->GetHeight()[0]);
  }
}

void GameForm::PointAt(int32_t x, int32_t y, int32_t height) {
  // Only stores the position and draws nothing. A walker at y 200 with a height of 24 gets its
  // pointer at 200 - 24 - 30 = 146.
  focusPointer_ = {{x, y - height - FOCUS_POINTER_RISE}};
}

void GameForm::DrawInteriorCursor(Ptr<Graphics> g, Ptr<ChipBase> chip, int32_t ofsX, int32_t ofsY,
                                  bool cursorShown) {
  Ptr<AppData> ap = AppData::GetInstance();
  const int32_t x = ofsX + chip->GetDrawX();
  const int32_t y = ofsY + chip->GetDrawY();
  const int32_t frames = ap->resGame_->seb[ResGame::RESGAME_SEB_SELECT]->GetMaxFrame();
  // Each picture stays for 8 counts of the loop: with 4 pictures, count 40 gives 5 % 4 = 1. The
  // test for 0 avoids a division by zero on an empty sheet.
  const int32_t frame = frames > 0 ? loopCounter_ / 8 % frames : 0;
  switch (state_) {
    case STATE_MAIN:
      // Only the main state hides the cell's cursor along with the finger's; the build modes below
      // always show which cell they would act on.
      if (cursorShown) ap->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_SELECT, frame);
      break;
    case STATE_BUILD:
    case STATE_BUILD_ROAD:
    case STATE_REPLACE:
      ap->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_SELECT, frame);
      // The pulse goes over the frame it enlarges, so it has to be drawn after it and with the
      // same picture number.
      DrawCursorPulse(g, x, y, ResGame::RESGAME_SEB_SELECT, frame);
      if (state_ == STATE_REPLACE) {
        ap->resCom_->DrawSeb(g, x + 18, y - 20, ResCom::RESCOM_SEB_CHANGE_CURSOR);
      }
      break;
    case STATE_DESTRUCT:
    case STATE_AREA_DESTRUCT:
      // A pulse here tells the player that the first cell is set and the next choice completes the
      // range.
      if (buildRoadStartX_ != -1) DrawCursorPulse(g, x, y, ResGame::RESGAME_SEB_DESTRUCT, 0);
      ap->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_DESTRUCT, 0);
      break;
    default:
      break;
  }
}

// Whether the OK mark shows under the finger: the cell takes what the build mode would do there.
// A facility carried back onto its own place, on its own storey, is refused.
bool GameForm::InteriorMarkAllowed(Ptr<ShipInMap> map, Ptr<ShipInChip> chip) {
  // Answers for the mark only and changes nothing. A missing cell gives NG when building or
  // demolishing, but OK when moving.
  Ptr<AppData> ap = AppData::GetInstance();
  switch (state_) {
    case STATE_BUILD:
      // While buildEffectWait_ runs the cell is not asked, so the mark stays on OK whatever the
      // cell holds.
      if (buildEffectWait_ > 0) return true;
      return chip != nullptr && Lib::CheckLength(ap->shipInChipModel_, buildNo_) &&
             map->CheckBuild(ap->shipInChipModel_[buildNo_], chip->GetAX(), chip->GetAY());
    case STATE_DESTRUCT:
      return chip != nullptr && chip->IsDestruct();
    case STATE_REPLACE: {
      if (chip == nullptr) return true;
      // Nothing has been picked up yet, so the question is whether the facility under the finger
      // can be lifted: it needs a model with a nonzero buildNone_ that is not a floor.
      if (replaceModel_ == -1) {
        Ptr<data::ShipInChipModel> model = chip->GetModel();
        return model != nullptr && model->buildNone_ != 0 &&
               model->type_ != data::ShipInChipModel::TYPE_FLOOR;
      }
      if (!Lib::CheckLength(ap->shipInChipModel_, replaceModel_)) return false;
      Ptr<data::ShipInChipModel> model = ap->shipInChipModel_[replaceModel_];
      // All three must match. The same column and row on another storey is a different place and
      // is not refused on this ground.
      const bool origin =
          map->level_ == replaceLevel_ && chip->GetAX() == replaceX_ && chip->GetAY() == replaceY_;
      // Both the cell and the map have to agree. The test for the origin is separate because
      // putting a facility back where it was would not move it.
      return chip->CheckBuild(model) && !origin &&
             map->CheckBuild(model, chip->GetAX(), chip->GetAY());
    }
    default:
      // Roads, area demolition and the main state have no test here and always show OK.
      return true;
  }
}

void GameForm::DrawAreaEffects(Ptr<Graphics> g, Ptr<ShipInMap> map,
                               Ptr<data::ShipInChipModel> model, Ptr<ShipInChip> chip, int32_t ofsX,
                               int32_t ofsY) {
  // A model without an effect table affects no neighbour, so the search around the cell is spared.
  if (model->areaEffect_.IsNull()) return;
  Ptr<AppData> ap = AppData::GetInstance();
  Ref<java::util::Vector<game::map::ShipInBuild>> near =
      New<java::util::Vector<game::map::ShipInBuild>>();
  // The map fills the list with the buildings around the cell; each is then compared with the
  // effects of the model at the cursor.
  map->GetCircleChip(nullptr, chip->GetAX(), chip->GetAY(), near);
  for (int32_t i = 0; i < near->Size(); i++) {
    Ptr<game::map::ShipInBuild> build = near->ElementAt(i);
    Ptr<data::ShipInChipModel> other = build->GetModel();
    if (other == nullptr || !other->IsParamUpChip()) continue;
    Ptr<ShipInChip> parent = build->parentChip_.Lock();
    if (parent == nullptr) continue;
    for (int32_t j = 0; j < model->areaEffect_.Length(); j++) {
      const Array<int32_t>& effect = model->areaEffect_[j];
      // The first number of an effect names the parameter it raises. For effects of types 2 and 5
      // and a neighbour whose paramType_ is 5, the first is passed over and the second draws its
      // icon.
      if (effect.IsNull() || effect.Length() < 1 || effect[0] != other->paramType_) continue;
      const int32_t x = ofsX + parent->GetDrawX();
      const int32_t y = ofsY + parent->GetDrawY();
      data::ShipInChipModel::DrawParamIcon(g, effect[0], x + 20, y - 16);
      ap->resCom_->DrawSeb(g, x + 32, y - 13, ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
    }
  }
}

void GameForm::DrawOccupiedRooms(Ptr<Graphics> g, Ptr<ShipInMap> map, int32_t ofsX, int32_t ofsY) {
  if (!map->bedRoomChips_) return;
  Ptr<AppData> ap = AppData::GetInstance();
  for (int32_t i = 0; i < map->bedRoomChips_->Size(); i++) {
    Ptr<ShipInChip> room = map->bedRoomChips_->ElementAt(i);
    // A bedroom cell without a building, or with one that houses nobody, gets no badge.
    if (!room->building_) continue;
    Ptr<Human> resident = room->building_->GetHouseHuman();
    if (resident == nullptr) continue;
    // The badge has two pictures, 0 when IsForce holds and 1 otherwise; DrawChipResident picks
    // them the same way, so the room and the bar agree.
    ap->resWindow_->DrawSeb(g, ofsX + room->GetDrawX() + 13, ofsY + room->GetDrawY() + 2,
                            ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, resident->IsForce() ? 0 : 1);
  }
}

void GameForm::DrawCrewActArea(Ptr<Graphics> g, Ptr<ShipInMap> map,
                               Ptr<data::ShipInChipModel> model, Ptr<ChipBase> curChip,
                               int32_t ofsX, int32_t ofsY) {
  if (map == nullptr || model == nullptr || curChip == nullptr) return;
  // Only a house has an action area, and it is hidden together with the other assist marks.
  if (model->type_ != data::ShipInChipModel::TYPE_HOUSE || !BuildAssistShown()) return;
  Ptr<AppData> ap = AppData::GetInstance();
  const int32_t ax = curChip->GetAX();
  const int32_t ay = curChip->GetAY();
  // Visits every cell of the storey and lets the distance sort them out, so no cell outside the
  // map can come up and no range check is needed.
  for (int32_t y = 0; y < map->GetHeightNum(); y++) {
    for (int32_t x = 0; x < map->GetWidthNum(); x++) {
      // The distance is squared: a cell 3 columns and 2 rows away gives 13 and is tinted, while
      // one 4 columns straight along gives 16 and is not.
      const int32_t q = static_cast<int32_t>(Lib::Length(ax, ay, x, y));
      if (q >= ACT_AREA_REACH) continue;
      Lib::SetAlpha(g, CrewActAreaAlpha(q));
      // The isometric position of the cell: one column goes 30 right and 15 down, one row 30 left
      // and 15 down. Cell 2, 1 lies 30 right of and 45 below the map's origin.
      ap->resGame_->DrawSeb(g, ofsX + 30 * (x - y), ofsY + 15 * (x + y),
                            ResGame::RESGAME_SEB_AREA_CURSOR, 0);
      // Set back after every cell, so the fading of the last one does not carry over to the model
      // that is drawn next.
      Lib::ClearAlpha(g);
    }
  }
}

// The action area fades with the squared distance q from the house, in even steps from opaque on
// it to nothing at its reach.
int32_t GameForm::CrewActAreaAlpha(int32_t q) {
  constexpr int32_t PERCENT = 100;
  // Rounded down to whole steps. For q = 5 the ratio is 33, which leaves 67 percent, 6 steps and
  // an alpha of 153; q = 14 leaves 7 percent, so 0 steps and nothing visible.
  const int32_t steps = (PERCENT - Lib::GetRatio(q, ACT_AREA_REACH)) / (PERCENT / ACT_AREA_STEPS);
  return steps * ACT_AREA_OPAQUE / ACT_AREA_STEPS;
}

void GameForm::DrawBuildPreview(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, int32_t x,
                                int32_t y) {
  if (model == nullptr) return;
  // May be null when no walker waits for a house of this kind; the model is then drawn as it is.
  Ptr<Human> human = GetNoHouseHuman(model);
  Ptr<data::ShipInChipModel> bedroom = nullptr;
  if (human != nullptr && Is<game::Character>(human->GetCrew())) {
    bedroom = Cast<game::Character>(human->GetCrew())->GetBedRoomModel();
  }
  // A resident who already has a bedroom model is previewed with that room and the reform mark,
  // but only while the room's rebuild_ is 0.
  if (bedroom != nullptr && bedroom->rebuild_ == 0) {
    bedroom->Draw(g, static_cast<float>(x), static_cast<float>(y));
    AppData::GetInstance()->resGame_->DrawSeb(g, x + 30, y - 38, ResGame::RESGAME_SEB_REFORM, 0);
  } else {
    model->Draw(g, static_cast<float>(x), static_cast<float>(y));
  }
  // Drawn in both cases and always for the chosen model, not for the bedroom that may stand in its
  // place.
  DrawNoHouseInfo(g, model, x + 6, y - 40);
}

void GameForm::DrawPlacedChip(Ptr<Graphics> g, int32_t xi, int32_t yi, int32_t model, int32_t b,
                              float k, float sx, float sy) {
  // Draws one step of the flash of a placed model. It works through the game form held by AppData,
  // not through this object's own members, and returns quietly whenever something it needs is
  // gone.
  Ptr<AppData> ap = AppData::GetInstance();
  if (ap->player_ == nullptr || ap->frmGame_ == nullptr) return;
  // The player may have left the storey while the flash still lives: it then draws nothing.
  Ptr<MapBase> current = ap->player_->GetCurrentMap();
  if (!Is<ShipInMap>(current)) return;
  Ptr<ShipInMap> map = Cast<ShipInMap>(current);
  // The number was given when the flash began and is checked again here before it is used as an
  // index.
  if (model < 0 || model >= ap->shipInChipModel_.Length()) return;
  Ptr<data::ShipInChipModel> placed = ap->shipInChipModel_[model];
  Ptr<ShipInChip> chip = map->GetAryChip(xi, yi);
  if (placed == nullptr || chip == nullptr) return;
  Ptr<GameForm> game = ap->frmGame_;
  const int32_t c = map->GetIsometricX(xi, yi);
  const int32_t f = map->GetIsometricY(xi, yi);
  const int32_t d = game->GetViewOffsetX();
  const int32_t e = game->GetViewOffsetY();
  // GetScale is in percent, so 100 gives a factor of 1 and the two zoom steps further down then
  // change nothing.
  const float zoom = static_cast<float>(game->GetScale()) / 100;
  // The footprint's centre, about which the model grows.
  const float cx =
      sx + static_cast<float>(static_cast<int32_t>(
               k * static_cast<float>(c + d + map->STEP_X +
                                      (placed->sizeH_ - placed->sizeW_) * map->STEP_X / 2)));
  // A footprint of one cell has its centre one STEP_Y below the drawing position. Each further
  // cell of width or height moves it up by half a STEP_Y, so 2 by 2 lies a whole STEP_Y higher;
  // across, width pulls it left and height right.
  const float cy =
      sy + static_cast<float>(static_cast<int32_t>(
               k * static_cast<float>(f + e + map->STEP_Y +
                                      (2 - placed->sizeW_ - placed->sizeH_) * map->STEP_Y / 2)));
  const float grow = 1 + 0.05F * static_cast<float>(b);

  Ref<selka::tessel::ui::Matrix> saved = g->GetMatrix();
  const bool filter = g->IsLinearFilter();
  // The guard puts back the render mode, the matrix and the filter on every way out, also when
  // drawing throws, so the flash cannot disturb what is painted after it.
  ScopeGuard restore([&] {
    g->SetRenderMode();
    g->SetMatrix(saved);
    g->LinearFilter(filter);
  });
  // The order matters. The picture is first scaled by k and moved to sx, sy, because the centre
  // used for growing is given in those coordinates; only after that does the field's zoom apply.
  Ref<selka::tessel::ui::Matrix> m = selka::tessel::ui::Matrix::Scale(k, k, 0, 0);
  m->PostTranslate(sx, sy);
  m->PostScale(grow, grow, cx, cy);
  // The field's zoom about the top of the field.
  m->PostScale(zoom, zoom, sx, sy);
  // Zooming about sx, sy pulls the field's top edge towards that point. This moves it back by the
  // same amount, so the line at k * VIEW_Y below sy stays where it is at any zoom.
  m->PostTranslate(0, k * (1 - zoom) * static_cast<float>(VIEW_Y));
  g->SetMatrix(m);
  // The flash fades as it grows, with weights that always add up to 255: step 0 gives 128 and 127
  // at full size, step 4 gives 68 and 187 at 1.2 times. From step 9 on the first weight would be
  // negative, so b has to stay within 0 to 8.
  g->SetRenderMode(Graphics::OP_ADD, 128 - 15 * b, 127 + 15 * b);
  g->LinearFilter(true);
  placed->Draw(g, static_cast<float>(c + d), static_cast<float>(f + e));
  // The cell's cursor frame is drawn under the same matrix and mode, so it grows and fades
  // together with the model.
  ap->resGame_->DrawSeb(g, static_cast<float>(chip->GetDrawX() + d),
                        static_cast<float>(chip->GetDrawY() + e), ResGame::RESGAME_SEB_SELECT, 0);
}

// ---- the deck view: the home port and the ships ----

Ptr<DeckMap> GameForm::DrawDeck(Ptr<Graphics> g, bool quality, Ptr<ChipBase> curChip, int32_t ofsX,
                                int32_t ofsY) {
  // Paints the port, then the ships over it, then the overlays, and the marks only while this form
  // is on top. Returns the deck under the cursor, or null when the cursor is over none.
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<game::Wharf> wharf = ap->player_->wharf_;
  if (wharf) DrawPort(g, quality, ofsX, ofsY);
  Ptr<DeckMap> underCursor = DrawShips(g, ofsX, ofsY);
  DrawDeckOverlays(g, ofsX, ofsY);
  if (ap->IsTopForm(this)) {
    // The port's cells are counted from the wharf's own position, so its marks need this added to
    // the field's offset. Without a wharf it is 0, and DrawPortMarks skips whatever needs a port.
    const int32_t wx = wharf ? static_cast<int32_t>(wharf->x_) : 0;
    const int32_t wy = wharf ? static_cast<int32_t>(wharf->y_) : 0;
    DrawPortMarks(g, curChip, underCursor, ofsX, ofsY, ofsX + wx, ofsY + wy);
  }
  // Outside the test for the top form, as with the storeys: the pointer's position is kept up to
  // date under another screen too.
  PointAtDeckFocus(ofsX, ofsY);
  return underCursor;
}

void GameForm::DrawPort(Ptr<Graphics> g, bool quality, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  // The caller has made sure that there is a wharf; it is used here without a further test.
  Ptr<game::Wharf> wharf = ap->player_->wharf_;
  Ptr<MapBase> port = wharf->wharfMap_;
  wharf->RegistZSort(-ofsX, -ofsY, VIEW_W, VIEW_H);
  RegisterFigures(port, ofsX, ofsY);
  SortAndDraw(g);
  // Must come before the list is cleared, since it draws the crew from it once more.
  if (quality) DrawSeeThrough(g, false);
  // Without this the port's chips and figures would still be in the list and would be painted a
  // second time, over the water, with the ships.
  ap->ClearZSortObjects();
  DrawFigureOverlays(g, port, ofsX, ofsY);
}

Ptr<DeckMap> GameForm::DrawShips(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  // The ships lie in the water, each one depth-sorted entry.
  Ptr<java::util::Vector<game::WorldVehicle>> ships = player->ships_;
  // The list may be missing, which counts as no ships. The loops below also skip a vehicle that
  // has no ship.
  const int32_t shipCount = ships ? ships->Size() : 0;
  for (int32_t i = 0; i < shipCount; i++) {
    Ptr<game::Ship> ship = ships->ElementAt(i)->GetShip();
    if (ship == nullptr) continue;
    ship->deck_->SetDrawArea(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, -ofsX, -ofsY);
    // The ship's y serves as its depth key as well as, with the offset added, its place on the
    // screen; the key itself stays free of the camera.
    const int32_t sy = static_cast<int32_t>(ship->GetY());
    ap->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_SHIP, sy,
                         ofsX + static_cast<int32_t>(ship->GetX()), ofsY + sy, ship);
  }
  SortAndDraw(g);
  // The hulls are done. Left in the list they would be drawn again with the decks and cover the
  // ladders.
  ap->ClearZSortObjects();
  for (int32_t i = 0; i < shipCount; i++) {
    if (Ptr<game::Ship> ship = ships->ElementAt(i)->GetShip(); ship != nullptr) {
      ship->DrawLadder(g, ofsX, ofsY);
    }
  }

  // The decks; the one under the cursor belongs to the last ship whose rough outline holds it.
  Ptr<MapBase> current = player->GetCurrentMap();
  Ptr<DeckMap> underCursor = nullptr;
  for (int32_t i = 0; i < shipCount; i++) {
    Ptr<game::Ship> ship = ships->ElementAt(i)->GetShip();
    if (ship == nullptr) continue;
    // The decks go into the list after the hulls and ladders are painted, so they lie above both,
    // and all the ships' decks are sorted against one another.
    ship->RegistZSort(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, -ofsX, -ofsY);
    if (current != nullptr && ship->HitCheckRough(current->curX_, current->curY_, i == 0)) {
      underCursor = ship->deck_;
    }
  }
  player->RegistBattleGroupZSort(-ofsX, -ofsY);
  Ptr<game::Ship> own = player->currentShip_;
  // Walkers and merchants are added for the player's own deck only; the other ships show their
  // decks and, through the battle groups, their fighters.
  if (own) RegisterFigures(own->deck_, ofsX, ofsY);
  SortAndDraw(g);
  return underCursor;
}

void GameForm::DrawDeckOverlays(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<game::Ship> own = player->currentShip_;
  if (own) {
    Ptr<MapBase> deck = own->deck_;
    ForEachWalker([&](Ptr<Human> h, int32_t) {
      // Walkers are not tested for being in view here, and their overlay gets one more argument
      // than in the port; merchants keep the usual test.
      if (h->map_.Lock() == deck) h->DrawOpt(g, ofsX, ofsY, true);
    });
    ForEachMerchant([&](Ptr<Merchant> m, int32_t) {
      if (m->isViewArea_ && m->map_.Lock() == deck) m->DrawOpt(g, ofsX, ofsY);
    });
  }
  // Neither the array nor its slots need exist: the outer test covers the time without any groups,
  // the inner one an empty slot.
  if (!player->battleGroup_.IsNull()) {
    for (int32_t l = 0; l < player->battleGroup_.Length(); l++) {
      Ptr<java::util::Vector<game::BattleGroup>> groups = player->battleGroup_[l];
      if (groups == nullptr) continue;
      for (int32_t i = 0; i < groups->Size(); i++) groups->ElementAt(i)->DrawOpt(g, ofsX, ofsY);
    }
  }
  if (own) DrawBossMarker(g, own, ofsX, ofsY);
}

// The pointer stands over the selected walker, or over its fighter while it fights on deck.
void GameForm::PointAtDeckFocus(int32_t ofsX, int32_t ofsY) {
  Ptr<Human> focus = focus_.Lock();
  // Leaves the stored pointer untouched when there is no focus or its time is over.
  if (focus == nullptr || focusFrame_ > FOCUS_MAX_FRAME) return;
  Ptr<Player> player = AppData::GetInstance()->player_;
  // While the deck itself is shown, a walker in battle is represented by a fighter with its own
  // position and height, so the pointer has to follow that one.
  Ptr<game::DeckFighter> fighter = player->shipStorey_ == Player::STOREY_DECK_MAP
                                       ? player->GetDeckFighterBattleGroup(focus)
                                       : nullptr;
  if (fighter != nullptr) {
    PointAt(ofsX + fighter->GetDrawPos().x_, ofsY + fighter->GetDrawPos().y_,
            fighter->GetHeight().height_);
    return;
  }
  const Array<int32_t> pos = focus->GetDrawPos();
  PointAt(ofsX + pos[0], ofsY + pos[1], focus->GetHeight()[0]);
}

// The mark over the enemy's leader in a boss battle on deck.
void GameForm::DrawBossMarker(Ptr<Graphics> g, Ptr<game::Ship> own, int32_t ofsX, int32_t ofsY) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<DeckMap> deck = own->deck_;
  // Stays null unless one of the two boss battles is on, and then no mark is drawn. The survey's
  // battle is asked first and wins over the ship's.
  Array<int32_t> point = nullptr;
  int32_t columnOffset = 0;
  if (player->surveyCourse_ &&
      player->surveyCourse_->GetFirstScriptID() == game::SurveyCourse::SCR_BOSS_BATTLE) {
    // The survey's boss stands on a cell the deck itself keeps, so no column is added.
    point = deck->bossPos_;
  } else if (Ptr<game::WorldVehicle> vehicle = own->parent_.Lock();
             vehicle != nullptr &&
             vehicle->GetFirstScriptID() == game::WorldVehicle::SCR_SHIP_BATTLE_BOSS &&
             !deck->connectPoint_.IsNull()) {
    point = deck->connectPoint_[DeckMap::CONNECT_RIGHT];
    // The mark goes one column beyond the connecting cell. For a connection at 12, 5 the centre is
    // that of cell 13, 5, while the height below is still read from cell 12, 5.
    columnOffset = 1;
  }
  if (point.IsNull() || point.Length() < 2) return;
  const game::map::GridPoint centre = deck->GetCellCenter(point[0] + columnOffset, point[1]);
  Ptr<game::map::DeckChip> chip = deck->GetAryChip(point[0], point[1]);
  // A cell without a chip counts as flat, and the mark then sits at the plain centre of the cell.
  const int32_t h = chip != nullptr ? chip->GetHeight() : 0;
  ap->resGame_->DrawSeb(g, ofsX + centre.x, ofsY + centre.y - h + 11,
                        ResGame::RESGAME_SEB_BOSS_BATTLE);
}

// The marks of the home port and the deck that only the screen on top shows: the lots that can
// be built, the selected block's signboard and shop, the selected deck building, the blocks'
// signboards and weekly bonuses, and the cursor.
void GameForm::DrawPortMarks(Ptr<Graphics> g, Ptr<ChipBase> curChip, Ptr<DeckMap> underCursor,
                             int32_t ofsX, int32_t ofsY, int32_t c, int32_t b) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<game::Wharf> wharf = player->wharf_;
  // Null without a wharf; each part below that draws something of the port tests it first.
  Ptr<game::map::WharfMap> port = wharf ? Ptr<game::map::WharfMap>(wharf->wharfMap_) : nullptr;
  Ptr<MapBase> current = player->GetCurrentMap();
  Ptr<ResourceManager> res = ap->resGame_;

  // The lots are marked only while the cursor is on the port's ground: neither within a ship's
  // rough outline nor on a deck cell.
  if (port != nullptr && underCursor == nullptr && !Is<game::map::DeckChip>(curChip) &&
      current != nullptr) {
    // The cursor is stored in field coordinates; the map turns it into a cell of the port, and
    // outside the port's range no lot is marked.
    const game::map::GridPoint cell =
        port->GetWharfOffsetCellLocation(current->curX_, current->curY_);
    if (port->CheckRange(cell.x, cell.y) && port->parentChips_) {
      for (int32_t i = 0; i < port->parentChips_->Size(); i++) {
        Ptr<WharfChip> lot = port->parentChips_->ElementAt(i);
        if (!lot->IsOpenArea()) continue;
        const int32_t x = lot->GetDrawX();
        const int32_t y = lot->GetDrawY();
        const int32_t h = lot->GetHeight();
        // Chips have a height, and taking it off the y puts the mark on top of the lot instead of
        // at its foot.
        res->DrawSeb(g, c + x + 30, b + y - h + 15, ResGame::RESGAME_SEB_WHARF_CURSOR);
        if (Ptr<data::WharfArea> area = lot->GetArea(); area != nullptr) {
          area->DrawBuildTime(g, static_cast<float>(c + x + 17),
                              static_cast<float>(b + y - h + 14));
        }
      }
    }
  }

  Ptr<WharfChip> selected = Is<WharfChip>(curChip) ? Cast<WharfChip>(curChip) : nullptr;
  // A block covers several cells that point to one parent lot. The link is weak and may be empty,
  // so the parts that need the lot test it.
  Ptr<WharfChip> selectedArea = selected != nullptr ? selected->areaParent_.Lock() : nullptr;
  if (selected != nullptr) {
    DrawWharfBlockSignboard(g, selected, ofsX, ofsY);
    DrawWharfBlockSignboardFont(g, selected, ofsX, ofsY);
    if (selectedArea != nullptr && selectedArea->IsOpenArea()) {
      if (Ptr<data::WharfArea> area = selectedArea->GetArea(); area != nullptr) {
        area->DrawShopInfo(
            g, static_cast<float>(c + selectedArea->GetDrawX() + 30),
            static_cast<float>(b + selectedArea->GetDrawY() - selectedArea->GetHeight() - 56), true,
            false);
      }
    }
  }

  if (Is<game::map::DeckChip>(curChip)) {
    Ptr<game::map::DeckChip> deckChip = Cast<game::map::DeckChip>(curChip);
    // The building can be picked only on its parent cell, which keeps a building of several cells
    // to one mark, and only once the event has come to pass.
    if (deckChip->IsBuildParentChip() && deckChip->building_ &&
        deckChip->building_->GetModel() != nullptr && deckChip->building_->GetModel()->type_ < 2 &&
        Lib::CheckLength(ap->eventList_, EVENT_DECK_BUILDINGS) &&
        ap->eventList_[EVENT_DECK_BUILDINGS]->CheckEvent()) {
      res->DrawSeb(g, ofsX + curChip->GetDrawX() + 30,
                   ofsY + curChip->GetDrawY() - curChip->GetHeight(),
                   ResGame::RESGAME_SEB_WHARF_CURSOR);
    }
  }

  if (port != nullptr && port->parentChips_)
    DrawBlockMarks(g, port, selectedArea, ofsX, ofsY, c, b);

  Ptr<Human> focus = focus_.Lock();
  const bool cursorShown = cursorHideWait_ > 0 || !drugPos_.IsNull() || !drugEndPos_.IsNull();
  // In the main state a held drag is not enough: the hide countdown must still be running. In the
  // other states the drag alone keeps the cursor.
  if (fadeType_ == FADE_NONE && !sceneMode_ && cursorShown && !trackingFocus_ &&
      !(focus != nullptr && cameraMode_ == CAMERA_MODE_PURSUIT) &&
      (state_ != STATE_MAIN || cursorHideWait_ > 0) && current != nullptr) {
    ap->resCom_->DrawSeb(g, current->curX_ + ofsX, current->curY_ + ofsY, ResCom::RESCOM_SEB_CURSOR,
                         0);
  }
}

void GameForm::DrawBlockMarks(Ptr<Graphics> g, Ptr<game::map::WharfMap> port,
                              Ptr<WharfChip> selectedArea, int32_t ofsX, int32_t ofsY, int32_t c,
                              int32_t b) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<ResourceManager> res = ap->resGame_;
  using data::WeeklyBonus;
  using data::WharfBlock;
  // The week's bonuses are the same for every lot, so they are asked once here and not again for
  // each lot in the loop.
  const bool smithUp = player->CheckWeeklyBonus(WeeklyBonus::TYPE_SMITH_EXP_UP);
  const bool buildHalf = player->CheckWeeklyBonus(WeeklyBonus::TYPE_WHARF_BUILD_PRICE_HALF);
  const bool itemSale = player->CheckWeeklyBonus(WeeklyBonus::TYPE_ITEM_SALE);
  const bool eggUp = player->CheckWeeklyBonus(WeeklyBonus::TYPE_EGG_GROWUP);
  const bool diceDown = player->CheckWeeklyBonus(WeeklyBonus::TYPE_SUGOROKU_COST_DOWN);
  const bool pointSale = player->CheckWeeklyBonus(WeeklyBonus::TYPE_POINT_SHOP_SALE);
  const bool barSale = player->CheckWeeklyBonus(WeeklyBonus::TYPE_BAR_SALE);
  // Null when no search is under way, which switches off the quest mark for all lots.
  Ptr<data::CourseData> searching =
      player->searchState_ != Player::SEARCH_STATE_NONE ? player->GetSearchCourse() : nullptr;

  for (int32_t i = 0; i < port->parentChips_->Size(); i++) {
    Ptr<WharfChip> lot = port->parentChips_->ElementAt(i);
    if (!lot->IsOpenArea()) continue;
    Ptr<data::WharfArea> area = lot->GetArea();
    if (area == nullptr) continue;
    Ptr<WharfBlock> block = area->GetBlock();
    if (block == nullptr) continue;
    const int32_t x = lot->GetDrawX();
    const int32_t y = lot->GetDrawY();
    const int32_t h = lot->GetHeight();

    // These two kinds show their signboard at all times; the others get one from DrawPortMarks
    // only while they are selected.
    if (block->type_ == WharfBlock::TYPE_SEARCH || block->type_ == WharfBlock::TYPE_ROYAL_FAMILY) {
      DrawWharfBlockSignboard(g, lot, ofsX, ofsY);
      DrawWharfBlockSignboardFont(g, lot, ofsX, ofsY);
      if (searching != nullptr && !area->course_.IsNull()) {
        for (int32_t k = 0; k < area->course_.Length(); k++) {
          if (area->course_[k] != searching->id_) continue;
          ap->resWindow_->DrawSeb(g, c + x + 30, b + y - h + 29, ResWindow::RESWINDOW_SEB_QUEST);
          // One mark is enough, even if the area listed the same course twice.
          break;
        }
      }
    }

    const bool shop = block->type_ == WharfBlock::TYPE_SHOP;
    const bool smith = shop && block->shopType_ == WharfBlock::SHOP_TYPE_SMITH && smithUp;
    const bool egg = shop && block->shopType_ == WharfBlock::SHOP_TYPE_EGG && eggUp;
    // Each bonus counts only for the kind of block it helps: the halved building price for empty
    // lots, the others for their own shop, and the item sale for whatever IsSaleShop accepts.
    const bool bonus = smith || egg || (block->type_ == WharfBlock::TYPE_EMPTY && buildHalf) ||
                       (shop && block->shopType_ == WharfBlock::SHOP_TYPE_SUGOROKU && diceDown) ||
                       (shop && block->shopType_ == WharfBlock::SHOP_TYPE_POINT && pointSale) ||
                       (shop && block->shopType_ == WharfBlock::SHOP_TYPE_BAR && barSale) ||
                       (block->IsSaleShop() && itemSale);
    if (!bonus) continue;
    // Smith and egg shops have pictures of their own; every other bonus is a lower price and
    // shares the sale picture.
    const int32_t seb = smith ? ResGame::RESGAME_SEB_WEEKLY_BONUS_ADD
                        : egg ? ResGame::RESGAME_SEB_BONUS_WEEKLY
                              : ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE;
    // Together with the 44 below, an unselected lot has its mark 24 above its top. On the selected
    // lot, whose shop information is drawn there too, it rises to 64 or, when DrawShopInfo answers
    // true, to 76.
    int32_t dy = 20;
    if (lot == selectedArea) {
      dy = area->DrawShopInfo(g, 0, 0, true, true) ? -32 : -20;
    }
    res->DrawSeb(g, c + x + 30, b + y - h - 44 + dy, seb);
  }
}

// ---- the chip-information bar ----

namespace {

// Where the bar puts the resident's badge and name outside Japanese, how far the format of the
// knowledge label moves it right, and the gap kept before what follows a text.
constexpr int32_t BADGE_X_EN = 90;
// The name's room is always measured from here, although Japanese names start two pixels further
// left, at 149.
constexpr int32_t NAME_X_EN = 151;
// Has to equal the +5 inside the formats of KnowFormat; if that changes alone, names are fitted
// against the wrong end of the label.
constexpr int32_t KNOW_LABEL_SHIFT = 5;
// Taken off the room of the title as well as of the name, so a fitted text never touches the badge
// or the label after it.
constexpr int32_t TEXT_GAP = 2;
// The room the knowledge label and icon take at the bar's right.
constexpr int32_t KNOW_ROOM = 80;

}  // namespace

void GameForm::DrawChipInfo(Ptr<Graphics> g, Ptr<ShipInChip> chip, int32_t /*ofX*/, int32_t /*ofY*/,
                            int32_t barOffset) {
  Ptr<GameView> view = GameView::GetInstance();
  // Both parts of the origin are kept because the guard below puts them back on each of the early
  // returns.
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  bool local = false;
  ScopeGuard restore([&] {
    if (local) {
      g->EndLocalCoordination();
      g->PopMatrix();
    }
    g->SetOrigin(ox, oy);
  });
  // With this origin the bar's row 218 falls 21 pixels above the bottom of the game area when
  // barOffset is 0, whatever the height of the screen.
  g->SetOrigin(static_cast<float>(view->GetSideSoftWidth(false)),
               static_cast<float>(view->GetGameHeight() - 239));
  // Must use the same test as DrawChipInfoBar, which pushes a matrix and begins local coordinates
  // under it. If the two differed, the guard would undo something that was never begun, or leave
  // it in force.
  local = GetSideViewRatio() > 0;
  // The empty bar is drawn even without a cell, a building or a model; only its contents depend on
  // them.
  const int32_t drop = DrawChipInfoBar(g, barOffset);
  if (chip == nullptr || !chip->building_) return;
  Ptr<data::ShipInChipModel> model = chip->GetModel();
  if (model == nullptr) return;
  Ptr<Human> resident = chip->building_->GetHouseHuman();
  DrawChipTitle(g, model, resident != nullptr, barOffset, drop);
  if (resident != nullptr) DrawChipResident(g, resident, model, barOffset, drop);
  // The knowledge a visit teaches stands at the bar's right; the time to the harvest stands left
  // of it where it shows.
  int32_t shift = 0;
  if (model->IsGetKnowChip()) {
    DrawChipKnowledge(g, model, barOffset, drop);
    shift = KNOW_ROOM;
  }
  // A facility that both teaches and yields a harvest shows both: the harvest's label then ends at
  // 204 - 80 = 124 in the narrow layout instead of 204.
  if (model->IsHarvestChip()) DrawChipHarvest(g, chip, model, barOffset, drop, shift);
}

// Draws the bar's background and returns how many pixels its texts have to move down: 1 on a
// shrunk bar, otherwise 0. On a shrunk bar it leaves the matrix and the local coordinates in force
// for the texts; DrawChipInfo ends them.
int32_t GameForm::DrawChipInfoBar(Ptr<Graphics> g, int32_t barOffset) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  int32_t y0 = barOffset + 218;
  // Keeps the top of the unshrunk bar, before y0 is changed for the smaller one.
  BAR_OFF_Y = y0;
  int32_t width = view->GetGameWidth() - 2 * view->GetSideSoftWidth(false);
  int32_t drop = 0;
  const float ratio = GetSideViewRatio();
  if (ratio > 0) {
    // The top sinks by what the bar loses in height, and one more: at a ratio of 0.5 that is 11 +
    // 1, so it stands at barOffset + 230.
    y0 = barOffset + FloatToInt((1 - ratio) * 22) + 1 + 218;
    g->PushMatrix(selka::tessel::ui::Matrix::Scale(ratio, ratio, 0, 0));
    // The shrunk bar is laid out from the local origin, which stands where its top is: its texts
    // sit at their places on the bar less its top, and the bar itself at the origin.
    g->BeginLocalCoordination(0, static_cast<float>(y0));
    y0 = 0;
    // The shrunk bar is laid out at the basic width of 240 and made smaller by the matrix, not by
    // its coordinates.
    width = 240;
    drop = 1;
  }
  Lib::DrawWide(g, ap->resGame_, ResGame::RESGAME_SEB_BTMBAR, 0, y0, width);
  return drop;
}

Ptr<selka::tessel::ui::TextFormat> GameForm::FittedFormat(Ptr<Graphics> g, const String& format,
                                                          const String& text, int32_t room) {
  // A translated title or name can be longer than the room the bar leaves it ("Upper deck Hammock
  // room" before the resident's badge, a captain's name before "Teaches"): it is set smaller.
  Ptr<selka::tessel::ui::TextFormat> fit = LF(format, g, text, room);
  // Without a fitted format the plain one is used, so the text is drawn in any case.
  return fit != nullptr ? fit : LF(format);
}

void GameForm::DrawChipTitle(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, bool resident,
                             int32_t barOffset, int32_t drop) {
  Ptr<AppData> ap = AppData::GetInstance();
  const bool th = ap->isTH();
  // Any storey other than the upper one is named as the lower.
  const String storey =
      ap->player_->shipStorey_ == Player::STOREY_IN_UP_MAP ? LT(u"上階") : LT(u"下階");
  const String title = th ? LT(model->name_) + u" " + storey : storey + u" " + LT(model->name_);
  const String format = th ? String(u"10,-2,+1") : String(u"8,-2,+2");
  g->SetColor(Graphics::WHITE);
  // Only the resident's badge limits the title, to 90 - 8 - 2 = 80 pixels; with nobody living
  // there it is set at its normal size.
  g->DrawString(resident ? FittedFormat(g, format, title, BADGE_X_EN - 8 - TEXT_GAP) : LF(format),
                title, 8, GetBarY(barOffset + 223) + drop,
                Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
}

void GameForm::DrawChipResident(Ptr<Graphics> g, Ptr<Human> resident,
                                Ptr<data::ShipInChipModel> model, int32_t barOffset, int32_t drop) {
  Ptr<AppData> ap = AppData::GetInstance();
  const bool th = ap->isTH();
  const bool jp = Jp();
  ap->resWindow_->DrawSeb(g, jp ? 92 : BADGE_X_EN, GetBarY(barOffset + 224),
                          ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, resident->IsForce() ? 0 : 1);
  // The figure's position, row 243, lies 6 below the end of this window at 237, so whatever of it
  // falls lower is cut off and does not stick out under the bar.
  g->SetClip(jp ? 123 : 125, GetBarY(barOffset + 220), 26, 17);
  DrawBarFigure(g, resident->GetCrew(), jp ? 135 : 137, GetBarY(barOffset + 243));
  g->ClearClip();
  // A second window for the name, from 149 to 237, holds back a name that is still too long after
  // fitting.
  g->SetClip(149, GetBarY(barOffset + 223), 88, 14);
  g->SetColor(Graphics::WHITE);
  const String name = resident->GetCrew()->GetName();
  // The name ends before the knowledge label where the facility teaches.
  int32_t nameEnd = 237;
  if (model->IsGetKnowChip()) {
    // Measured with the very format that DrawChipKnowledge draws with; with another one the name
    // could run into the label.
    const int32_t label = g->StringWidth(LF(KnowFormat()), LT(u"獲得知識"));
    // The label is anchored at its right end, so its left end follows from its width. In the
    // narrow layout a label of 40 pixels gives 212 + 5 - 40 - 2 = 175, which leaves the name 24
    // pixels.
    nameEnd = ANCRX(212) + KNOW_LABEL_SHIFT - label - TEXT_GAP;
  }
  const String nameFormat = th ? String(u"10,,+1") : String(u"8,,+2");
  g->DrawString(FittedFormat(g, nameFormat, name, nameEnd - NAME_X_EN), name, jp ? 149 : NAME_X_EN,
                GetBarY(barOffset + 224) + drop, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  g->ClearClip();
}

String GameForm::KnowFormat() {
  // Shared by the drawing of the label and by the measuring in DrawChipResident, so that the two
  // cannot drift apart.
  return AppData::GetInstance()->isTH() ? String(u"10,+5,+1") : String(u"8,+5,+2");
}

void GameForm::DrawChipKnowledge(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model,
                                 int32_t barOffset, int32_t drop) {
  g->SetColor(Graphics::WHITE);
  g->DrawString(LF(KnowFormat()), LT(u"獲得知識"), ANCRX(212), GetBarY(barOffset + 223) + drop,
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  // Shows the first entry of getKnow_ only. The caller has asked IsGetKnowChip before, and no
  // length is tested here.
  AppData::DrawKnowIcon(g, model->getKnow_[0], ANCRX(220), GetBarY(barOffset + 222));
}

void GameForm::DrawChipHarvest(Ptr<Graphics> g, Ptr<ShipInChip> chip,
                               Ptr<data::ShipInChipModel> model, int32_t barOffset, int32_t drop,
                               int32_t shift) {
  const bool th = AppData::GetInstance()->isTH();
  g->SetColor(Graphics::WHITE);
  // The label ends 4 pixels before the gauge begins; both subtract the same shift, so they move
  // left as a pair.
  g->DrawString(LF(th ? String(u"10,+3,+1") : String(u"8,+3,+2")), LT(u"収穫まで"),
                ANCRX(204 - shift), GetBarY(barOffset + 223) + drop,
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  // The gauge takes a percentage: 30 of 120 worked gives 25. The building is used untested because
  // DrawChipInfo has already returned when there is none.
  Lib::DrawMater(g, ResCom::RESCOM_SEB_DEVELOP_GAUGE, ANCRX(208 - shift), GetBarY(barOffset + 225),
                 Lib::GetRatio(chip->building_->harvestWorkTime_, model->harvestTime_));
}

}  // namespace marrowtide::form
