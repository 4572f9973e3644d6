#pragma once

// The main game screen, where a loaded game is played: the field of the home port, the ship's deck
// and storeys and the world map, scrolled by drag and zoomed by pinch or wheel, with the status
// bar, the overlays and the build modes. It lies at the bottom of the screen stack during play;
// every sub-screen is pushed over it, and reaches it through `AppData::frmGame_`.
//
// Each frame `Update` runs one or more logic ticks (about 20 a second, caught up when the device
// draws fewer frames); a tick advances the clock, the ships, the walkers and the merchants, and
// reads the keys on the first tick of the frame. The field is drawn into an offscreen and then
// scaled onto the screen.
//
// The concerns live in game/field/game_form/: life.cpp (construction, set-up, states), tick.cpp
// (the frame and the logic tick), pacing.cpp (tick pacing, the clock, the music), keys.cpp (keys
// by state), cursor.cpp and build.cpp (the cursor and the build modes), map_select.cpp,
// merchants.cpp, camera.cpp (camera, zoom and touch), frame.cpp (the frame and the status bar),
// overlay.cpp, panels.cpp, field.cpp (the offscreen, the sea and the world map) and interior.cpp
// (the storeys, the deck and the home port).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/form/my_form_base.h"
#include "game/state/field_screen.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::graphics {
class Blur;
}
namespace selka::tessel::ui {
class Balloon;
class Offscreen;
class Seb;
}  // namespace selka::tessel::ui
namespace selka::tessel::m3d4::util3d {
class Vector3D;
}
namespace java::util {
class JCalendar;
template <typename T>
class Vector;
}  // namespace java::util
namespace marrowtide::data {
class LandArea;
class ShipInChipModel;
}  // namespace marrowtide::data
namespace marrowtide::game {
class Crew;
class Human;
class Ship;
}  // namespace marrowtide::game
namespace marrowtide::game::map {
class ChipBase;
class MapBase;
class DeckMap;
class LandChip;
class LandMap;
class ShipInChip;
class ShipInMap;
class WharfChip;
class WharfMap;
}  // namespace marrowtide::game::map

namespace marrowtide::form {

class SubForm;

class GameForm : public MyFormBase, public main::FieldScreen {
 public:
  using Graphics = selka::tessel::ui::Graphics;
  using Offscreen = selka::tessel::ui::Offscreen;
  using Vector3D = selka::tessel::m3d4::util3d::Vector3D;

  // ---- states and modes ----
  // What the field keys and touches mean. Ticks run in full only in the main states (0, 4, 7);
  // the build states (1, 2, 5, 6, 8) place, move or demolish facilities while the world stands
  // still.
  static constexpr int32_t STATE_MAIN = 0;
  static constexpr int32_t STATE_BUILD = 1;
  static constexpr int32_t STATE_DESTRUCT = 2;
  static constexpr int32_t STATE_MAP_SELECT = 3;
  static constexpr int32_t STATE_MAP = 4;
  static constexpr int32_t STATE_BUILD_ROAD = 5;
  static constexpr int32_t STATE_REPLACE = 6;
  static constexpr int32_t STATE_LOG_PAGE = 7;
  static constexpr int32_t STATE_AREA_DESTRUCT = 8;
  // Which cursor the cursor keys move: the current map's, or the screen's own map cursor.
  static constexpr int32_t MODE_MAIN = 0;
  static constexpr int32_t MODE_MAP = 1;
  static constexpr int32_t FADE_NONE = -1;
  static constexpr int32_t FADE_IN = 0;
  static constexpr int32_t FADE_OUT = 1;
  static constexpr int32_t FADE_MAX_FRAME = 5;
  // Free camera, or the camera follows the focused walker.
  static constexpr int32_t CAMERA_MODE_NORMAL = 0;
  static constexpr int32_t CAMERA_MODE_PURSUIT = 1;
  static constexpr int32_t CURSOR_HIDE_WAIT = 40;
  static constexpr int32_t FOCUS_MAX_FRAME = 260;
  // The map selector's entries.
  static constexpr int32_t MAP_CHANGE_WORLD_MAP = 0;
  static constexpr int32_t MAP_CHANGE_DECK_MAP = 1;
  static constexpr int32_t MAP_CHANGE_UP_IN_SHIP = 2;
  static constexpr int32_t MAP_CHANGE_DOWN_IN_SHIP = 3;
  static constexpr int32_t MAP_CHANGE_HOME_ISLAND = 4;
  static constexpr int32_t MAP_CHANGE_MEMBER = 5;
  static constexpr int32_t MAP_SELECT_W = 85;
  static constexpr int32_t PINCH_SACLE_PADDING = 40;
  // Indices into the battle music pair `sound_`.
  static constexpr int32_t BGM_INTORO = 0;
  static constexpr int32_t BGM_MAIN = 1;
  static constexpr int32_t MAIN_VIEW_X = 0;
  static constexpr int32_t MAIN_VIEW_Y = 25;
  static constexpr int32_t MAIN_VIEW_W = 0;
  static constexpr int32_t MAIN_VIEW_H = 0;
  static constexpr int32_t MAP_VIEW_X = 0;
  static constexpr int32_t MAP_VIEW_Y = 25;
  static constexpr int32_t MAP_VIEW_W = 0;
  static constexpr int32_t MAP_VIEW_H = 0;
  static constexpr int32_t BOTTOM_INFO_BAR = 0;
  // The frames averaged by the logic-tick catch-up.
  static constexpr int32_t FPS_AVERAGE_FRAMES = 5;
  // The price of moving a facility.
  static constexpr int32_t REPLACE_COST = 20;
  // The zoom range of every kind of map, in percent.
  static constexpr int32_t SCALE_MIN = 60;
  static constexpr int32_t SCALE_MAX = 200;

  // The left and right soft-label ids of each state, before the adjustments of
  // `SetStateSoftLabel`.
  static constexpr std::array<std::array<int32_t, 2>, 9> softLabels_ = {
      {{21, 8}, {0, 42}, {0, 42}, {27, 3}, {21, 3}, {0, 42}, {0, 42}, {21, 3}, {0, 42}}};
  // Battle music pairs {intro track, loop track}; a new screen takes row 0.
  static constexpr std::array<std::array<int32_t, 2>, 2> SoundList = {{{1, 6}, {1, 0}}};
  // A row a map-selector entry: {entry id, picture y offset, row height, frame of the map-change
  // sheet, colour (1 sand, 0 sea)}.
  static constexpr std::array<std::array<int32_t, 5>, 5> mapSelectInfoList = {
      {{0, 0, 36, 0, 1}, {1, 0, 24, 1, 0}, {2, 2, 24, 2, 0}, {3, 2, 24, 3, 0}, {4, 1, 38, 4, 1}}};
  // The two research-point kinds shown in the top bar.
  static constexpr std::array<int32_t, 2> pointList_ = {0, 1};

  // The field's rectangle on the logical screen is FieldScreen's VIEW_X, VIEW_Y, VIEW_W, VIEW_H.
  static inline bool playBonusCheck_ = false;
  // Milliseconds spent in the last tick loop and the last draw.
  static inline int64_t proTime_ = 0;
  static inline int64_t drawTime_ = 0;

  GameForm();
  ~GameForm() override;
  const char* TypeName() const override { return "GameForm"; }
  // "GamemForm:" with the state and the step under way, for crash reports.
  String ToString() const override;

  // ---- life cycle and states (life.cpp) ----
  // Prepares the screen for play; returns what pushing the server-time screen returns.
  bool Init() override;
  bool Resume() override;
  // Releases the offscreen and its blur effect.
  bool Finish() override;
  void ChangeState(int32_t state);
  void SetStateSoftLabel() { SetStateSoftLabel(state_); }
  void SetStateSoftLabel(int32_t state);
  bool IsMainState() const;
  bool IsBuildState() const override;
  void SetFadeType(int32_t type);
  // Asks for a full redraw of the field and the top bar at the next draw and puts the cursor back
  // on the map; nothing before a game is in progress.
  void ResetOffscreen(bool limit = true) override;
  // Redraws the field into its offscreen once a game is in progress.
  void RedrawFieldOffscreen(bool limit);
  // Forgets the top-bar caches, then `ResetOffscreen(true)`.
  void InitOffscreen();
  // Marks every enemy model that a running campaign targets.
  void CampaignCheck();

  // ---- the frame and the logic tick (tick.cpp) ----
  // Returns false to ask the stack for another pass in the same frame.
  bool Update() override;
  // One logic tick, `frameCount` its index within the frame; false ends the frame's ticks.
  bool _update(int32_t frameCount, bool normalFrame);
  // The lines of the information pages shown once after each set-up: the notices of the day, one
  // tip and the weekly bonuses in force, each page closed by a line of dots.
  Array<String> InformationPages();

  // ---- pacing, the clock and the music (pacing.cpp) ----
  // Counts one check and, once a second, recomputes the average and the tick list; returns
  // whether the device draws fewer than 15 frames a second. Also used by the battle screens.
  bool CheckFpsBoost();
  // Restarts the frame-rate averaging of the logic-tick catch-up; the tick list stays.
  void InitFpsBoost() override;
  void SetResetOffscreenSubFormFinish(bool finish) override {
    resetOffscreenSubFormFinish_ = finish;
  }
  // The next entry of the tick list, at most 2 on a slow-drawing device.
  int32_t GetFpsSkipNum();
  // Advances the clock by `add` units (a month is 86,400); returns false.
  bool ProgressTime(int32_t add, int32_t frameCount = 0);
  // Takes in medal gifts delivered as notification values.
  void UpdateNotifyValue();
  void PlayBGM() { PlayBGM(false); }
  void PlayBGM(bool forceBattle);

  // ---- keys by state (keys.cpp) ----
  // Called on the first tick of each frame; returns what pushing a sub-screen returns when it
  // pushes one, else true.
  bool Key();
  bool CheckBuildBackButton();

  // ---- cursor and build modes (cursor.cpp, build.cpp) ----
  // Places the cursor and centres the camera on it, within the scroll limits when `limit`.
  void SetCursor(int32_t x, int32_t y, bool limit = true);
  // The drag end position, else the drag position, else the map cursor: {x, y}.
  Array<int32_t> GetDrugPos();
  // The map cell under `GetDrugPos()`, in a reused array the caller must copy to keep.
  Array<int32_t> GetCurCellLocation();
  // Moves the cursor by the keys, the edges or the fling; true when it moved this frame.
  bool MoveCursor();
  // The cursor's straight and diagonal steps after holding a direction for `pressCount` frames,
  // `frameMs` milliseconds apart: faster the longer it is held, and farther on slow frames.
  static std::array<int32_t, 2> CursorSteps(int32_t pressCount, int64_t frameMs);
  // The step {dx, dy} of the held directions with steps `s` straight and `d` diagonal.
  static std::array<int32_t, 2> KeyStep(bool up, bool down, bool left, bool right, int32_t s,
                                        int32_t d);
  // A step for a cursor at (x, y) that keeps it in the map's bounding box.
  Array<int32_t> AddBuildCursor(int32_t x, int32_t y, int32_t addX, int32_t addY);
  // The chip under `GetDrugPos()` on the current map, or null.
  Ptr<game::map::ChipBase> GetCursorChip();
  // Entered from the build screen: place interior model `no`, demolish, move a facility, clear a
  // rectangle.
  bool BuildMode(int32_t no);
  bool DestructMode(int32_t destructNo);
  void ReplaceMode(int32_t des);
  void AreaDestruct(int32_t destructNo);
  // The cells of the floor line, each {cell x, cell y, direction}.
  std::vector<Array<int32_t>> GetBuildRoadList();
  int32_t GetBuildRoadPrice();
  // The cells of a floor line from start cell (sx, sy) toward cell (cx, cy), each {x, y,
  // direction}: along the row when it spans fewer rows than columns, else along the column.
  static std::vector<Array<int32_t>> RoadLine(int32_t sx, int32_t sy, int32_t cx, int32_t cy);
  // The demolition rectangle {x, y, width, height} in cells, or null.
  Array<int32_t> GetDestructRect();
  // The rectangle between corner (sx, sy) and cell (cx, cy), the latter kept on a map of
  // `columns` × `rows`.
  static std::array<int32_t, 4> DestructRect(int32_t sx, int32_t sy, int32_t cx, int32_t cy,
                                             int32_t columns, int32_t rows);
  int32_t DestructRoadPrice() const { return 0; }
  bool CheckShipExtension(bool force = false);

  // ---- map change and the map selector (map_select.cpp) ----
  Array<int32_t> GetMapChangeList();
  void InitMapSelectParam();
  // One frame of the open selector; true on the frame its slide-in completes.
  bool ProcessMapChange(bool up, bool down);
  void MapChangeShortcut(bool up, bool down);
  // The follow-up of every map change.
  void MapChanged();
  void DecideMapChangeState();
  void InitMapChangeEffect() { mapChangeEffectFrame_ = 0; }
  void ProMapChangeEffect();
  void DrawMapChangeEffect(Ptr<Graphics> g, int32_t x, int32_t y);
  // Binds the screen again and sets the zooms to their defaults; called by a new game.
  void ScaleReset();

  // ---- merchants (merchants.cpp) ----
  void UpdateMerchant();
  // A walker without a house whom a house of `model` could take in, or null.
  Ptr<game::Human> GetNoHouseHuman(Ptr<data::ShipInChipModel> model);

  // ---- camera, zoom and touch (camera.cpp) ----
  int32_t GetScale();
  // Sets the current map's zoom within the range, keeping the view centred.
  void SetScale(int32_t scale);
  // {60, 200}, shared: the caller must copy it to keep it.
  Array<int32_t> GetScaleRange();
  int32_t GetScaleMin() const { return SCALE_MIN; }
  int32_t GetScaleMax() const { return SCALE_MAX; }
  // The visible field in map units; 0 while `scale_` is 0.
  int32_t GetGameWidth();
  int32_t GetGameHeight();
  void SetView();
  void SetCameraPosition(int32_t x, int32_t y);
  int32_t GetViewOffsetX() const { return VIEW_X - camX_; }
  int32_t GetViewOffsetY() const { return VIEW_Y - camY_; }
  // Whether the field camera is idle: the selector or the log page is open.
  bool IsCameraNoneState() override;
  // False when the screen has consumed the event.
  bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e) override;
  void OnTouchCamera(int32_t type, int32_t value, Ptr<selka::tessel::surface::TouchEvent> e);
  Ptr<game::Human> GetTouchHuman();
  bool CheckTouchCell(int32_t xi, int32_t yi, int32_t tx, int32_t ty);
  Array<int32_t> GetBuildRoadLastLocation();
  // The pinch value after a pinch of `pinch` from `value`; a new gesture first snaps a value in
  // the dead band to the band's edge in its direction.
  static int32_t StepPinch(int32_t value, int32_t pinch, bool newGesture);
  // The zoom of a pinch value: the dead band above 100 holds it at 100 %.
  static int32_t PinchZoom(int32_t value);
  Ptr<game::map::ChipBase> GetBuildRoadLast();
  int32_t GetTouchValue(int32_t type, int32_t index) override;
  void SetTouchValue(int32_t type, int32_t value) override;

  // ---- the frame and the status bar (frame.cpp) ----
  void Draw(Ptr<Graphics> g) override;
  void _draw(Ptr<Graphics> g);
  void UpdateOffscreenTopBar(Ptr<Graphics> g);
  // Camera bookkeeping before the field render.
  void UpdateOffscreen();
  void InitTouchInfo(int32_t x, int32_t y);
  // Whether the frame must not be drawn at all.
  bool IsWeakDevice();
  int32_t AddSubX();
  int32_t ANCRX(int32_t value);
  // Whether the screen on top dims the field under it (a sub-screen or the shop with a backdrop).
  bool IsFieldDimmed();
  // The height of a resource counter's gauge, 0 to 10 pixels, for a ratio of 0 to 100.
  static int32_t CounterGaugeHeight(int32_t ratio);
  // The filled height of the anchorage gauge `height` high: a sliver stays while time remains.
  static int32_t ShipGaugeFill(int32_t ratio, int32_t height, int64_t remaining);
  // How far the popup rises above its place at the bottom of the field.
  int32_t PopupLift();

  // ---- overlays (overlay.cpp) ----
  void DrawMainArea(Ptr<Graphics> g);
  void DrawLog(Ptr<Graphics> g);
  void DrawBuildInfoBar(Ptr<Graphics> g);
  void DrawBuildAssistButton(Ptr<Graphics> g) { DrawBuildAssistButton(g, 0, 0); }
  void DrawBuildAssistButton(Ptr<Graphics> g, int32_t x, int32_t y);
  void DrawHumanInfo(Ptr<Graphics> g, Ptr<game::Human> human);
  void DrawDetailsButton(Ptr<Graphics> g);
  void DrawBottomChipInfo(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY,
                          Ptr<game::map::ShipInChip> chip);
  int32_t DrawChipInfoBarOffSet();
  void DrawHighSpeedButton(Ptr<Graphics> g, int32_t x, int32_t y) {
    DrawHighSpeedButton(g, x, y, loopCounter_);
  }
  // Uses nothing of the screen's state: the battle screens draw it too.
  static void DrawHighSpeedButton(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame);
  void DrawWhistleButton(Ptr<Graphics> g, int32_t x, int32_t y);
  void DrawMovieHealStamina(Ptr<Graphics>, int32_t, int32_t) {}

  // ---- panels (panels.cpp) ----
  // Outside the selector state draws nothing and returns 0; else the panel's right edge.
  int32_t DrawMapSelect(Ptr<Graphics> g);
  void _drawMapSelect(Ptr<Graphics> g, int32_t x, int32_t y, int32_t h);
  void DrawNoHouseInfo(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, int32_t x, int32_t y);
  void DrawNoHouseHumanBar(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model,
                           Ptr<game::Human> human);
  void DrawWharfBlockSignboard(Ptr<Graphics> g, Ptr<game::map::WharfChip> chip, int32_t ofsX,
                               int32_t ofsY);
  void DrawWharfBlockSignboardFont(Ptr<Graphics> g, Ptr<game::map::WharfChip> chip, int32_t ofsX,
                                   int32_t ofsY);
  void DrawBalloonText(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, int32_t color,
                       int32_t anchor, bool bold, int32_t boldColor);
  // The shared speech balloon, made on first use.
  static Ptr<selka::tessel::ui::Balloon> balloon();
  // The frame of the world map and the strip naming what lies under the cursor.
  void DrawLandMapInfo(Ptr<Graphics> g);
  // The pointer over the chosen walker, where the last field render placed it, drawn over the
  // field's picture: the walkers' balloons come onto that picture after everything else the
  // render draws, and hid a pointer drawn inside it.
  void DrawFocusPointer(Ptr<Graphics> g);

  // ---- the offscreen, the sea and the world map (field.cpp) ----
  // The offscreen's layout: the surface × 100 / 60 + 1, ARGB32, point filter.
  void GameScreenLayout(int32_t& width, int32_t& height, int32_t& format, int32_t& filterMode);
  bool StaticRender(Ptr<Graphics> g, Ptr<Offscreen> offscreen);
  // Renders the field, or keeps the previous picture; returns whether it rendered.
  bool RenderGameScreen(Ptr<Graphics> g, Ptr<Offscreen> offscreen);
  bool _RenderGameScreen(Ptr<Graphics> g, Ptr<Offscreen> offscreen);
  void DrawSea(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h);
  void DrawSea(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t ofsX,
               int32_t ofsY, int32_t frame, int32_t seaFrame);
  void DrawLandMap(Ptr<Graphics> g, bool quality, Ptr<game::map::LandMap> map,
                   Ptr<game::map::ChipBase> curChip, int32_t ofsX, int32_t ofsY);
  bool IsFormOpenLand();
  void ClearAlphaImg() {}

  // ---- the storeys, the deck and the home port (interior.cpp) ----
  void SetHumanViewArea(int32_t ofsX, int32_t ofsY);
  void DrawInShip(Ptr<Graphics> g, bool quality, bool noScene, Ptr<game::map::ShipInMap> map,
                  Ptr<game::map::ChipBase> curChip, int32_t ofsX, int32_t ofsY);
  void DrawCrewActArea(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map,
                       Ptr<data::ShipInChipModel> model, Ptr<game::map::ChipBase> curChip,
                       int32_t ofsX, int32_t ofsY);
  void DrawBuildPreview(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, int32_t x, int32_t y);
  // The touch effect of interior model `model` just placed on cell (xi, yi) of the current
  // interior, at step `b` of the effect, on a surface of scale `k` and origin (sx, sy); nothing
  // off an interior.
  static void DrawPlacedChip(Ptr<Graphics> g, int32_t xi, int32_t yi, int32_t model, int32_t b,
                             float k, float sx, float sy);
  // Returns the deck under the cursor, or null.
  Ptr<game::map::DeckMap> DrawDeck(Ptr<Graphics> g, bool quality, Ptr<game::map::ChipBase> curChip,
                                   int32_t ofsX, int32_t ofsY);
  void DrawChipInfo(Ptr<Graphics> g, Ptr<game::map::ShipInChip> chip, int32_t ofX, int32_t ofY,
                    int32_t barOffset);

  // ---- the parts of the frame (frame.cpp) ----
 private:
  void DrawClock(Ptr<Graphics> g, int32_t seconds, int32_t x, int32_t y, int32_t secondsX);
  void DrawMapChangeButtons(Ptr<Graphics> g);
  void DrawResourceCounters(Ptr<Graphics> g);
  void DrawReserveLabels(Ptr<Graphics> g);
  void DrawShipGauge(Ptr<Graphics> g, int32_t panelRight);
  void DrawShortcutButtons(Ptr<Graphics> g);
  void DrawNewItemMarks(Ptr<Graphics> g);
  // ---- the parts of the overlay (overlay.cpp) ----
  void DrawInteriorOverlay(Ptr<Graphics> g);
  void DrawDragGuide(Ptr<Graphics> g);
  String PromptText();
  int32_t PromptPrice();
  void DrawPromptBar(Ptr<Graphics> g);
  void DrawKnowledgeRow(Ptr<Graphics> g, Ptr<java::util::Vector<Array<int32_t>>> list,
                        bool leftLabel);
  static void DrawBarFigure(Ptr<Graphics> g, Ptr<game::Crew> crew, int32_t x, int32_t y);
  // The parts of the bar that names the facility under the cursor: the bar itself, shrunk with a
  // small side view, which answers how far the shrunk bar's texts drop; the facility's title, its
  // resident, the knowledge it teaches and the time to its harvest.
  int32_t DrawChipInfoBar(Ptr<Graphics> g, int32_t barOffset);
  void DrawChipTitle(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, bool resident,
                     int32_t barOffset, int32_t drop);
  void DrawChipResident(Ptr<Graphics> g, Ptr<game::Human> resident,
                        Ptr<data::ShipInChipModel> model, int32_t barOffset, int32_t drop);
  void DrawChipKnowledge(Ptr<Graphics> g, Ptr<data::ShipInChipModel> model, int32_t barOffset,
                         int32_t drop);
  void DrawChipHarvest(Ptr<Graphics> g, Ptr<game::map::ShipInChip> chip,
                       Ptr<data::ShipInChipModel> model, int32_t barOffset, int32_t drop,
                       int32_t shift);
  // The text format of the knowledge label, which the resident's name ends before.
  String KnowFormat();
  // `format` set small enough for `text` to fit in `room`, where it can be.
  Ptr<selka::tessel::ui::TextFormat> FittedFormat(Ptr<Graphics> g, const String& format,
                                                  const String& text, int32_t room);
  // ---- the parts of the panels (panels.cpp) ----
  // Where the board of `area` hangs: its post's foot x and the board's top, for the face of `g`.
  std::array<int32_t, 2> SignboardPlace(Ptr<Graphics> g, Ptr<game::map::WharfChip> area,
                                        int32_t ofsX, int32_t ofsY);
  // The top of the quest count over the board of `area` at `place`.
  int32_t QuestCountY(Ptr<Graphics> g, Ptr<game::map::WharfChip> area,
                      const std::array<int32_t, 2>& place, int32_t ofsX, int32_t ofsY);
  bool SignboardsShown();
  // ---- the parts of the world-map layer (field.cpp) ----
  void DrawFreeBalloon(Ptr<Graphics> g, Ptr<game::map::ChipBase> chip, int32_t ofsX, int32_t ofsY,
                       Ptr<selka::tessel::ui::Seb> sheet);
  void DrawNetBonus(Ptr<Graphics> g, Ptr<game::map::ChipBase> chip, int32_t ofsX, int32_t ofsY,
                    const Array<int32_t>& sprite);
  void DrawNameBalloon(Ptr<Graphics> g, const String& name, int32_t x, int32_t y);
  // ---- the parts of the storeys, the deck and the port (interior.cpp) ----
  // The build cursor's blink and pulse, which move on a drawn frame while a cell is under the
  // cursor.
  void AdvanceBuildBlink();
  // The model at the cursor while it blinks into view, placed or carried to a new place; null
  // while none shows.
  Ptr<data::ShipInChipModel> DrawCursorModel(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map,
                                             Ptr<game::map::ChipBase> curChip, int32_t ofsX,
                                             int32_t ofsY);
  // The cells that an area demolition takes.
  void DrawDemolitionArea(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map, int32_t ofsX,
                          int32_t ofsY);
  // Beside the cursor, how many of a model limited in number can still be built.
  void DrawModelsLeft(Ptr<Graphics> g, Ptr<game::map::ChipBase> curChip, int32_t ofsX,
                      int32_t ofsY);
  // The cells of the road being laid or taken up.
  void DrawRoadCells(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map, int32_t ofsX, int32_t ofsY);
  // The storey's cursor, the finger's mark, and the place of the pointer over the followed
  // walker.
  void DrawInteriorPointers(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map,
                            Ptr<game::map::ChipBase> curChip, bool noScene, int32_t ofsX,
                            int32_t ofsY);
  // Puts the pointer over the followed walker, whose head is `height` above (x, y).
  void PointAt(int32_t x, int32_t y, int32_t height);
  // The home port with its figures.
  void DrawPort(Ptr<Graphics> g, bool quality, int32_t ofsX, int32_t ofsY);
  // The ships in the water with their ladders, then their decks with the battle groups and the
  // figures of the player's own; returns the deck under the cursor, or null.
  Ptr<game::map::DeckMap> DrawShips(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY);
  // Over the own deck: its walkers' and merchants' marks, the battle groups' and the boss's.
  void DrawDeckOverlays(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY);
  void PointAtDeckFocus(int32_t ofsX, int32_t ofsY);
  void DrawCursorPulse(Ptr<Graphics> g, int32_t x, int32_t y, int32_t seb, int32_t frame);
  void DrawInteriorCursor(Ptr<Graphics> g, Ptr<game::map::ChipBase> chip, int32_t ofsX,
                          int32_t ofsY, bool cursorShown);
  void DrawAreaEffects(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map,
                       Ptr<data::ShipInChipModel> model, Ptr<game::map::ShipInChip> chip,
                       int32_t ofsX, int32_t ofsY);
  void DrawOccupiedRooms(Ptr<Graphics> g, Ptr<game::map::ShipInMap> map, int32_t ofsX,
                         int32_t ofsY);
  void DrawBossMarker(Ptr<Graphics> g, Ptr<game::Ship> own, int32_t ofsX, int32_t ofsY);
  void DrawPortMarks(Ptr<Graphics> g, Ptr<game::map::ChipBase> curChip,
                     Ptr<game::map::DeckMap> underCursor, int32_t ofsX, int32_t ofsY, int32_t c,
                     int32_t b);
  void DrawBlockMarks(Ptr<Graphics> g, Ptr<game::map::WharfMap> port,
                      Ptr<game::map::WharfChip> selectedArea, int32_t ofsX, int32_t ofsY, int32_t c,
                      int32_t b);

 public:
  // Whether the OK mark shows under the finger on a storey in the current build mode.
  bool InteriorMarkAllowed(Ptr<game::map::ShipInMap> map, Ptr<game::map::ShipInChip> chip);
  // The alpha of the crew's action area at squared distance `q` from the house.
  static int32_t CrewActAreaAlpha(int32_t q);
  // Whether the world map names the port or a pirate of a cell in `area` (none counts as named).
  static bool LandAreaNamed(Ptr<data::LandArea> area);
  // The chip the world map names under the cursor, and its name; no chip when nothing is named.
  struct LandTarget {
    Ptr<game::map::ChipBase> chip = nullptr;
    String name = u"";
  };
  LandTarget FindLandTarget(Ptr<game::map::LandMap> map, Ptr<game::map::LandChip> cursor);

 private:
 public:
  // ---- state ----
  int32_t state_ = STATE_MAIN;
  int32_t mode_ = MODE_MAIN;
  // Ticks since the state was entered, and frames since creation; both wrap to 0.
  int32_t frame_ = 0;
  int32_t loopCounter_ = 0;
  int32_t fadeType_ = FADE_IN;
  int32_t fadeFrame_ = 0;
  bool sceneMode_ = false;
  bool receiveMedalFlag_ = true;
  bool information_ = false;
  // The step of `Update` or `_update` under way, for crash reports.
  int32_t errFunc_ = 0;
  int32_t errLine_ = 0;
  // The target of the last chosen main-menu entry, −1 until one is chosen.
  int32_t oldMenuForcus_ = -1;
  bool init_ = false;

  // ---- the field's offscreen ----
  Ref<Offscreen> offGameScreen_;
  Ref<selka::tessel::graphics::Blur> blur_;

  // ---- focus ----
  // The walker under the cursor or followed by the camera; it is forgotten when it leaves.
  Weak<game::Human> focus_;
  bool trackingFocus_ = false;
  int32_t focusWait_ = 0;
  int32_t focusFrame_ = 0;
  // The fingertip of the pointer over the focus in the field's picture, [x, y], or empty while
  // the last field render showed none.
  std::optional<std::array<int32_t, 2>> focusPointer_;
  int32_t cameraMode_ = CAMERA_MODE_NORMAL;
  // The log page of `STATE_LOG_PAGE`, updated and drawn by this screen, never pushed.
  Ref<SubForm> logPage_;

  // ---- tick pacing ----
  int64_t highSpeedCounter_ = 0;
  int64_t nextTime_ = 0;
  int32_t fpsCount_ = 0;
  int32_t skipFps_ = 0;
  int32_t fpsAveFocus_ = 0;
  Array<int32_t> fpsAve_ = Array<int32_t>(FPS_AVERAGE_FRAMES);
  bool frameSkip_ = false;
  int32_t aveFps_ = 0;
  int32_t skipCount_ = 0;
  int32_t frameSkipCount_ = 0;
  // The number of ticks of each of the next frames, taken in rotation.
  Array<int32_t> frameSkipList_ = Array<int32_t>::Of({1});

  // ---- music ----
  bool firstIntro_ = false;
  bool bgmIntro_ = false;
  int32_t bgmBattleModeStep_ = 0;
  int32_t bgmStep_ = 0;
  int32_t bgmFadeFrame_ = -1;
  std::array<int32_t, 2> sound_ = SoundList[0];

  // ---- cursor ----
  int64_t lastKeyTime_ = 0;
  int64_t diffKeyTime_ = 0;
  float cursorAccel_ = 1.0f;
  int32_t cursorPressCnt_ = 0;
  int32_t cursorHideWait_ = 0;
  int32_t mapCursorX_ = 0;
  int32_t mapCursorY_ = 0;
  // The map point under the finger {x, y}, and where the last drag ended {x, y, frames left}.
  Array<int32_t> drugPos_;
  Array<int32_t> drugEndPos_;
  int32_t oldBattleHeight_ = 0;
  // The scratch of the chip hit test: a point and the corners of a triangle.
  Ref<Vector3D> hitPoint_;
  Array<Ref<Vector3D>> checkTriangle_;

  // ---- build modes ----
  int32_t buildNo_ = 0;
  int32_t buildRoadStartX_ = 0;
  int32_t buildRoadStartY_ = 0;
  int32_t buildEffectX_ = 0;
  int32_t buildEffectY_ = 0;
  int32_t buildEffectWait_ = 0;
  int32_t constructBlinkWait_ = 0;
  int32_t buildNoHouseHumanWait_ = 0;
  // The facility being moved: its cell, storey and model, −1 when none.
  int32_t replaceX_ = -1;
  int32_t replaceY_ = -1;
  int32_t replaceLevel_ = -1;
  int32_t replaceModel_ = -1;
  int32_t destructID_ = -1;

  // ---- map selector ----
  int32_t mapChangeEffectFrame_ = 0;
  int32_t mapSelectStep_ = 0;
  int32_t mapSelectPosX_ = 0;
  int32_t mapSelectFrame_ = 0;
  int32_t mapSelectFocusFrame_ = 0;
  int32_t mapSelectSubOpenFrame_ = 0;
  bool mapSelectOneFrameSkip_ = false;
  int32_t mapSelectFocus_ = 0;
  int32_t oldMapSelectFocus_ = 0;
  // The port destinations previewed inside the panel while the ship visits a city; kept, never
  // pushed.
  Ref<SubForm> mapSelectDialog_;

  // ---- merchants ----
  bool vitalityDown_ = false;

  // ---- camera, zoom and touch ----
  int32_t camX_ = 0;
  int32_t camY_ = 0;
  int32_t qCamX_ = 0;
  int32_t qCamY_ = 0;
  int32_t offHeight_ = 0;
  int32_t scale_ = 0;
  int32_t scaleShipInMapU_ = 0;
  int32_t scaleShipInMapD_ = 0;
  int32_t scale2_ = 0;
  int32_t pinchScaleValue_ = 0;
  int64_t lastPinchTime_ = 0;
  // The last drag steps {horizontal, vertical}, newest first, at most 5.
  std::vector<std::array<int32_t, 2>> touchCameraPoint_;
  // The fling's speed and the fraction of it not yet applied; x is horizontal, z vertical.
  Ref<Vector3D> touchCameraSpeed_;
  Ref<Vector3D> touchCameraDecimal_;
  bool touchDragCamera_ = false;
  bool touchBuildDrag_ = false;
  Array<int32_t> touchScreenPos_;
  bool touchSkip_ = false;
  bool touchCursorRevision_ = false;
  int32_t buildTrackX_ = 0;
  int32_t buildTrachY_ = 0;
  bool isBuildTrack_ = false;
  int32_t buildDownX_ = 0;
  int32_t buildDownY_ = 0;
  bool buildLock_ = false;
  int32_t touchBuildDragFrame_ = 0;
  int32_t buildTouchFrame_ = 0;

  // ---- drawing caches ----
  int32_t offMoney_ = 0;
  int32_t offStaminExpRatio_ = -1;
  int32_t offStaminaRatio_ = -1;
  int32_t offStaminaTime_ = -1;
  bool refreshTopBar_ = false;
  bool resetOffscreen_ = false;
  // Set while a sub-screen that closes asks for the field to be drawn again.
  bool resetOffscreenSubFormFinish_ = false;
  bool refreshOffscreen_ = true;
  int32_t oldDrawAreaW_ = -1;
  int32_t oldDrawAreaH_ = -1;
  int32_t updateOffscreenFrame_ = -1;
  int32_t cloudX_ = 0;
  int32_t cloudY_ = 0;
  int32_t skyPosX_ = 0;
  int32_t shakeX_ = 0;
  int32_t shakeY_ = 0;
  bool drawExMapFlag_ = false;
  int32_t drawBottomChipInfoOpenFrame_ = 0;
  int32_t drawBottomChipInfoCloseFrame_ = 0;
  std::array<int32_t, 3> backColor_ = {30, 30, 30};
  Ref<java::util::JCalendar> logDate_;
  // Field renders made while a dimming screen lies on top.
  int32_t oneDraw_ = 0;
  bool netBattleBonus_ = false;

 private:
  // The default zooms of every kind of map and the pinch value they start from.
  void ResetZooms();
  // The world's part of a main-state tick: the notices, the maps, the ships, the walkers, the
  // merchants, the player and the clock; false when it opened a sub-screen.
  bool TickWorld(bool normalFrame);
  // Control and Update of the walkers, last to first: the monsters, then the persons.
  void TickWalkers();
  // Counts down the high-speed and whistle seconds once a second of wall time.
  void CountDownSpeedUps();
  // The steps of a frame (Update) that may open a screen, each answering what Update returns
  // when it did: the notices due at the frame's start (a medal's, the login bonus, the
  // information pages), the soft keys (which may also set a debug build's `ticks`), and what a
  // rank or the clock unlocks (the net battle, the lottery, medals from an offer).
  std::optional<bool> OpenNoticeDue();
  std::optional<bool> AnswerSoftKeys(int32_t& ticks);
  std::optional<bool> OpenUnlockDue();
  // A frame of the scene's fade; false once it has ended.
  bool StepFade();
  // The ticks of this frame from `ticks`: the frame-skip list's for a frame of one, and one more
  // at high speed on the field.
  int32_t PaceTicks(int32_t ticks);
  // The mark left where a drag ended fades out, gone at once while another drag runs.
  void FadeDragMark();

  // The keys of each state (keys.cpp); each returns what `Key` returns.
  bool KeyMain(bool up, bool down);
  bool KeyBuild();
  bool KeyDestruct();
  bool KeyMapSelect(bool up, bool down);
  bool KeyBuildRoad();
  bool KeyReplace();
  bool KeyAreaDestruct();
  // The back, close and storey keys common to the build states.
  bool LeaveBuildState();
  // What a confirm opens on the world map, and on the other maps.
  bool SelectLandChip(Ptr<game::map::LandMap> map, Ptr<game::map::LandChip> chip);
  bool SelectFieldChip(Ptr<game::map::ChipBase> chip);
  // Forgets a focused walker that left, or follows it onto its storey while the camera does.
  void KeepFocus();
  // Takes the walker at (x, y) as the focus when there is none, and moves the camera after it.
  void FindAndFollowFocus(int32_t x, int32_t y);
  Ptr<game::Human> WalkerAt(int32_t x, int32_t y);
  // The redraw and the neighbour bonuses after a facility changed.
  void RefreshAfterBuild();
  // Points at the first facility that no floor reaches, once a game.
  bool NoRoadHint();
  void SetBuildEffect(Ptr<game::map::ChipBase> chip);
  // A mark on another chip than the cursor's ends at once.
  void TrackBuildEffect(Ptr<game::map::ChipBase> cursor);
  // The hint of a house's reach when the build assist was just turned on.
  void HouseAssistHint(Ptr<data::ShipInChipModel> model, bool toggled);
  // One frame of a flick's glide: the cursor in a build state, else the camera.
  bool Glide();
  // The chip under (px, py) of the deck or the home port, tested against the raised tops of the
  // cells around it, front first.
  Ptr<game::map::ChipBase> PickRaisedChip(Ptr<game::map::MapBase> map, int32_t px, int32_t py);
  // The field's touches by kind (camera.cpp).
  void TouchDown(Ptr<selka::tessel::surface::TouchEvent> e, int32_t tx, int32_t ty);
  void TouchDrag(Ptr<selka::tessel::surface::TouchEvent> e, int32_t tx, int32_t ty, int32_t sx,
                 int32_t sy);
  void TouchClick(int32_t tx, int32_t ty);
  void TouchPinch(Ptr<selka::tessel::surface::TouchEvent> e);
  // The chip under map point (tx, ty), as `GetCursorChip` finds it.
  Ptr<game::map::ChipBase> ChipAt(int32_t tx, int32_t ty);
  // Whether point `p` lies on the drawn figure of walker `h`.
  bool IsOnFigure(Ptr<game::Human> h, const Array<int32_t>& p);
  // Sends the port's shop areas' merchants toward the staffed shops of `ship`.
  void SendMerchants(Ptr<game::Ship> ship);
  // Puts the carried facility on `target` and clears its old cell.
  bool PutCarriedFacility(Ptr<game::map::ShipInMap> map, Ptr<game::map::ShipInChip> target);

  // Each walker of the crew's list and its kind, as TickWalkers last read them, with the list
  // they were read from and the list's change count just after the read. They are kept between
  // ticks so that a tick whose list is unchanged need not look at every walker and its crew
  // member again; TickWalkers says why they are then still right. While the list or its count
  // differs, the walkers may be gone, and nothing of them is read.
  struct KeptWalkers {
    // What `marks` holds of a walker: its kind, and BUSY while its queue was seen holding commands
    // after its last decision or action and has not gone empty since as far as `emptyings` tells
    // (its decision would return at once). A walker without a crew member is of no kind and never
    // busy, so a mark equal to a kind is a walker of that kind that may decide.
    static constexpr uint8_t NO_KIND = 0;
    static constexpr uint8_t PERSON = 1;
    static constexpr uint8_t MONSTER = 2;
    static constexpr uint8_t BUSY = 4;
    std::vector<game::Human*> walkers;
    // A byte a walker, at its place. The marks lie apart from the pointers because the pass of
    // decisions goes past nearly every walker without calling it: it reads one byte a walker.
    std::vector<uint8_t> marks;
    // How many marks equal each kind (by its value): the walkers of that kind that may decide.
    // Most ticks no walker may, and the pass of decisions is then not gone through at all.
    std::array<int32_t, 3> idle = {};
    Weak<java::util::Vector<game::Human>> list;
    // -1 while what `walkers` holds was read from no list.
    int64_t changes = -1;
    // Whether any of them is a monster.
    bool monsters = false;
    // The goings empty of queues (CommandQueue::Emptyings) that the busy marks have taken in.
    uint64_t emptyings = 0;
  };
  KeptWalkers walkerKinds_;
  // Reused results; a caller copies what it keeps.
  Array<int32_t> i4_ = Array<int32_t>(4);
  Array<int32_t> getCurCellLocation_tmp = Array<int32_t>(2);
  Array<int32_t> getBuildRoadRect_tmp = Array<int32_t>(4);
  Array<int32_t> getMapChangeListTmp_;
  Array<int32_t> getScaleRange_tmp = Array<int32_t>::Of({SCALE_MIN, SCALE_MAX});
  Array<int32_t> updateOffscreenTopBar_tmp = Array<int32_t>(4);
  Array<int32_t> updateOffscreen_tmp = Array<int32_t>(4);
};

}  // namespace marrowtide::form
