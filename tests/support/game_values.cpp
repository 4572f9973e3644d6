#include "tests/support/game_values.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/boot/title_form.h"
#include "game/data/city.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/ship_data.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/my_form_base.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/model/world/map/land_chip.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/online/language_form.h"
#include "game/state/app_data.h"
#include "game/state/save_backup.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "host/input/input.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/util/vector.h"
#include "library/input/keys.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/render/graphics/text_observer.h"

namespace scenario {

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::game::Player;
using marrowtide::game::WorldVehicle;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::LandChip;
using marrowtide::game::map::LandMap;
using marrowtide::main::AppData;
using marrowtide::surface::GamePad;
using marrowtide::surface::GameView;
using marrowtide::surface::SurfaceManager;
using marrowtide::system::form::LanguageForm;
using selka::tessel::form::FormBase;
using selka::tessel::surface::SurfaceBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::ui::IApplication;
using selka::tessel::ui::KeyBits;

#define VIEW(name) \
  { #name, GameView::ID_##name }
#define PAD(name) \
  { #name, GamePad::ID_##name }
// The kinds of touch area a scenario names, on the play area and on the pad.
const std::vector<std::pair<std::string, int32_t>> VIEW_KINDS = {VIEW(TITLEMENU),
                                                                 VIEW(DLGPAGE),
                                                                 VIEW(DLGCMD),
                                                                 VIEW(DLGSEL),
                                                                 VIEW(KEYCLICK),
                                                                 VIEW(KEYPRESS),
                                                                 VIEW(KEYDOWN),
                                                                 VIEW(KEYUP),
                                                                 VIEW(MAINMENU),
                                                                 VIEW(SUBMENU),
                                                                 VIEW(LIST),
                                                                 VIEW(SLIST),
                                                                 VIEW(VSCROLLBAR),
                                                                 VIEW(VSCROLLBTN),
                                                                 VIEW(VSCROLLBAR2),
                                                                 VIEW(VSCROLLBAR3),
                                                                 VIEW(UNMARKER),
                                                                 VIEW(CAMERA),
                                                                 VIEW(ARROW),
                                                                 VIEW(TRACKBAR),
                                                                 VIEW(PLUS),
                                                                 VIEW(MINUS),
                                                                 VIEW(OVER),
                                                                 VIEW(ARROWPRESS),
                                                                 VIEW(ARROWPRESS_L),
                                                                 VIEW(ARROWPRESS_R),
                                                                 VIEW(NOTES),
                                                                 VIEW(ARROW_UD),
                                                                 VIEW(ARROW_UD_PRESS),
                                                                 VIEW(SIDE_KEY),
                                                                 VIEW(SIDE_PAD_OPEN),
                                                                 VIEW(ENTER),
                                                                 VIEW(EXT_BUTTON),
                                                                 VIEW(DRUG_CLICK),
                                                                 VIEW(UP),
                                                                 VIEW(DRUG_SEL),
                                                                 VIEW(SCROLL_SUB),
                                                                 VIEW(HSCROLLBAR),
                                                                 VIEW(DRUG_SEL2)};
const std::vector<std::pair<std::string, int32_t>> PAD_KINDS = {
    PAD(SOFT1),  PAD(SOFT2), PAD(SOFT3), PAD(SOFT4),  PAD(SOFTM),  PAD(WEB),    PAD(UP),
    PAD(DOWN),   PAD(LEFT),  PAD(RIGHT), PAD(SELECT), PAD(SKIP),   PAD(DIALOG), PAD(OPTION),
    PAD(LAYOUT), PAD(PAUSE), PAD(HIDE),  PAD(PAD_ON), PAD(PAD_OFF)};
#undef VIEW
#undef PAD

// The kinds of touch value, for a value written as "KEY:5".
const std::vector<std::pair<std::string, int32_t>> VALUE_KINDS = {
    {"KEY", GameView::VALUE_KEY},
    {"SELECT", GameView::VALUE_SELECT},
    {"EDIT_FORCE", GameView::VALUE_EDIT_FORCE},
    {"POWERUP", GameView::VALUE_POWERUP},
    {"SELMENU", GameView::VALUE_SELMENU},
    {"SCROLL", GameView::VALUE_SCROLL},
    {"TAB", GameView::VALUE_TAB},
    {"PAGE", GameView::VALUE_PAGE},
    {"MODE", GameView::VALUE_MODE},
    {"FOCUS", GameView::VALUE_FOCUS},
    {"SAVE_SLOT", GameView::VALUE_SAVE_SLOT},
    {"SHORTCUT", GameView::VALUE_SHORTCUT},
    {"BUILDCATEGORY", GameView::VALUE_BUILDCATEGORY},
    {"SHIP_STOREY", GameView::VALUE_SHIP_STOREY},
    {"CHECK_BOX", GameView::VALUE_CHECK_BOX},
    {"VIEW_MODE", GameView::VALUE_VIEW_MODE},
    {"QUALITY", GameView::VALUE_QUALITY},
    {"GAMESPEED", GameView::VALUE_GAMESPEED},
    {"BGM_VOLUME", GameView::VALUE_BGM_VOLUME},
    {"SE_VOLUME", GameView::VALUE_SE_VOLUME}};

std::optional<int32_t> Lookup(const std::vector<std::pair<std::string, int32_t>>& names,
                              const std::string& name) {
  for (const auto& [known, number] : names) {
    if (known == name) return number;
  }
  return std::nullopt;
}

std::optional<int32_t> Number(const std::string& text) {
  try {
    size_t used = 0;
    const long long n = std::stoll(text, &used, 0);
    if (used == text.size()) return static_cast<int32_t>(n);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// A touch value: a number, or a kind and a number ("KEY:5").
std::optional<int32_t> TouchValue(const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return Number(text);
  const std::optional<int32_t> kind = Lookup(VALUE_KINDS, text.substr(0, colon));
  const std::optional<int32_t> low = Number(text.substr(colon + 1));
  if (!kind || !low) return std::nullopt;
  return *kind | (*low & 0xFFFF);
}

// The middle of the touch area named by "KIND [VALUE]", as the screens registered it in their
// last frame: a kind of the play area (`MAINMENU`, or its number) or of the pad (`SOFT1`), and
// the value if one is given. The area drawn last, which takes the touch first, wins.
// "KIND VALUE|KIND VALUE" names several such areas: the first of them on show is found (a talk's
// page or a result's counter, whichever the screen shows).
std::optional<scenario::Driver::Point> FindTouch(const std::string& text) {
  if (const size_t bar = text.find('|'); bar != std::string::npos) {
    if (std::optional<scenario::Driver::Point> at = FindTouch(text.substr(0, bar))) return at;
    return FindTouch(text.substr(bar + 1));
  }
  std::istringstream words(text);
  std::string kindName, valueText;
  words >> kindName >> valueText;
  Ptr<SurfaceBase> surface = SurfaceManager::view_;
  std::optional<int32_t> kind = Lookup(VIEW_KINDS, kindName);
  if (!kind) {
    kind = Lookup(PAD_KINDS, kindName);
    if (kind) surface = SurfaceManager::gpad_;
  }
  if (!kind) kind = Number(kindName);
  const std::optional<int32_t> value = valueText.empty() ? std::nullopt : TouchValue(valueText);
  if (!kind || !surface || (!valueText.empty() && !value)) return std::nullopt;
  for (int32_t i = surface->GetComponentLength(); i-- > 0;) {
    Ptr<TouchComponent> c = surface->GetComponent(i);
    if (c->id != *kind || (value && c->value != *value) || c->width <= 0 || c->height <= 0) {
      continue;
    }
    const Array<int32_t> at =
        surface->LocalTouchToScreen(static_cast<float>(c->x) + static_cast<float>(c->width) / 2,
                                    static_cast<float>(c->y) + static_cast<float>(c->height) / 2);
    return scenario::Driver::Point{static_cast<float>(at[0]), static_cast<float>(at[1])};
  }
  return std::nullopt;
}

// The figures shown on the field's current map, as points of the game area where a touch picks
// them out (the middle of the box above the figure's drawn top that the field tests); those out
// of sight too, so that a script can tell "none" from "not in view". Empty while the field is not
// on top.
struct Figure {
  scenario::Driver::Point at;
  bool inView = false;
};
std::vector<Figure> Figures() {
  std::vector<Figure> figures;
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->player_ || !app->frmGame_ || !SurfaceManager::view_) return figures;
  using marrowtide::form::GameForm;
  Ptr<GameForm> field = app->frmGame_;
  constexpr int32_t FIXED_POINT = 4096;
  constexpr int32_t TOUCH_HALF = 15;
  const int32_t zoom = field->GetScale();
  const int32_t camX = GameForm::VIEW_X - field->GetViewOffsetX();
  const int32_t camY = GameForm::VIEW_Y - field->GetViewOffsetY();
  const auto current = app->player_->GetCurrentMap();
  Ptr<GameView> view = GameView::GetInstance();
  for (int32_t g = 0; g < app->humans_.Length(); g++) {
    Ptr<java::util::Vector<marrowtide::game::Human>> list = app->humans_[g];
    for (int32_t i = 0; list && i < list->Size(); i++) {
      Ptr<marrowtide::game::Human> h = list->Get(i);
      if (!h || h->map_.Get() != current || !h->Visible()) continue;
      const int32_t x = (h->drawX_ - camX) * zoom / 100;
      const int32_t y =
          (h->drawY_ - h->drawH_ / FIXED_POINT - TOUCH_HALF - camY) * zoom / 100 + GameForm::VIEW_Y;
      Figure figure;
      figure.inView =
          x >= 0 && y >= GameForm::VIEW_Y && x < view->GetGameWidth() && y < view->GetGameHeight();
      const Array<int32_t> at =
          SurfaceManager::view_->LocalTouchToScreen(static_cast<float>(x), static_cast<float>(y));
      figure.at = {static_cast<float>(at[0]), static_cast<float>(at[1])};
      figures.push_back(figure);
    }
  }
  return figures;
}

}  // namespace

// The cell of the world map named by "area N" (the parent cell of survey area N), "city N" or
// "city NAME" (the cell of port N, or of the port of that name as the game shows it), "pirate"
// (the first pirate ship on the map), "net" (the ship of the free battles, once they are open)
// or "home".
Ptr<LandChip> NamedChip(const std::string& text) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app ? app->player_ : nullptr;
  if (!player || !player->landMap_) return nullptr;
  Ptr<LandMap> map = player->landMap_;
  std::istringstream words(text);
  std::string kind;
  int32_t n = -1;
  words >> kind >> n;
  if (kind == "home") return map->GetAryChip(map->basePos_.x, map->basePos_.y);
  if (kind == "area") {
    if (n < 0 || n >= app->landAreaList_.Length()) return nullptr;
    return map->GetSearchParent(app->landAreaList_[n]);
  }
  if (kind == "net") {
    if (!player->netManager_) return nullptr;
    // The manager answers in one array that its next answer overwrites.
    const Array<int32_t> spot = player->netManager_->GetNetBattlePos();
    const int32_t x = spot[0];
    const int32_t y = spot[1];
    return map->CheckRange(x, y) ? map->GetAryChip(x, y) : nullptr;
  }
  if (kind == "pirate") {
    for (int32_t i = 0; !map->piratePos_.IsNull() && i < map->piratePos_.Length(); i++) {
      Ptr<LandChip> chip = map->GetAryChip(map->piratePos_[i][0], map->piratePos_[i][1]);
      if (chip && chip->GetEnemyPirate()) return chip;
    }
    return nullptr;
  }
  if (kind == "city") {
    if (words.fail()) {
      n = -1;
      const std::string name = text.size() > kind.size() + 1 ? text.substr(kind.size() + 1) : "";
      for (int32_t i = 0; n < 0 && i < app->cityList_.Length(); i++) {
        if (marrowtide::form::MyFormBase::LT(app->cityList_[i]->name_).ToUtf8() == name) n = i;
      }
    }
    if (n < 0 || n >= app->cityList_.Length()) return nullptr;
    for (int32_t y = 0; y < map->GetHeightNum(); y++) {
      for (int32_t x = 0; x < map->GetWidthNum(); x++) {
        Ptr<LandChip> chip = map->GetAryChip(x, y);
        if (chip && chip->GetCity() == app->cityList_[n]) return chip;
      }
    }
  }
  return nullptr;
}

namespace {

// Where the named cell shows on the world map, in pixels of the game area, while the world map
// is on show and the cell lies inside the field's view.
// A point of the field's map, in the map's pixels, where the view shows it, in the window's
// pixels; none when the field is not up or the point lies outside the view.
std::optional<scenario::Driver::Point> FieldPointOnScreen(const GridPoint& point) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->frmGame_ || !SurfaceManager::view_) return std::nullopt;
  Ptr<marrowtide::form::GameForm> field = app->frmGame_;
  // The camera and the field's size are in the map's units; the view shows them zoomed.
  const int32_t dx = point.x - field->camX_;
  const int32_t dy = point.y - field->camY_;
  if (dx < 0 || dy < 0 || dx >= field->GetGameWidth() || dy >= field->GetGameHeight()) {
    return std::nullopt;
  }
  const int32_t zoom = field->GetScale();
  // The view's pixels, which the window may show scaled.
  const Array<int32_t> at = SurfaceManager::view_->LocalTouchToScreen(
      static_cast<float>(dx * zoom / 100),
      static_cast<float>(marrowtide::form::GameForm::VIEW_Y + dy * zoom / 100));
  return scenario::Driver::Point{static_cast<float>(at[0]), static_cast<float>(at[1])};
}

std::optional<scenario::Driver::Point> ChipOnScreen(const std::string& text) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app ? app->player_ : nullptr;
  if (!player || !app->frmGame_ || player->shipStorey_ != Player::STOREY_LAND_MAP) {
    return std::nullopt;
  }
  Ptr<LandChip> chip = NamedChip(text);
  if (!chip) return std::nullopt;
  return FieldPointOnScreen(player->landMap_->GetCellCenter(chip->GetAX(), chip->GetAY()));
}

// The map on show on the field: the port's, the land's, the deck or a storey below it.
Ptr<marrowtide::game::map::MapBase> FieldMap() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app ? app->player_ : nullptr;
  if (!player || !app->frmGame_) return nullptr;
  return player->GetCurrentMap();
}

// A cell of the map on show where the view shows its centre: by its column and row ("4 7"), or
// "cursor", the cell under the field's cursor (where a build, a move or a placing happens).
std::optional<scenario::Driver::Point> CellOnScreen(const std::string& text) {
  Ptr<marrowtide::game::map::MapBase> map = FieldMap();
  if (!map) return std::nullopt;
  GridPoint cell = map->GetCellLocation(map->curX_, map->curY_);
  if (text != "cursor") {
    std::istringstream words(text);
    words >> cell.x >> cell.y;
    if (words.fail()) return std::nullopt;
  }
  if (!map->CheckRange(cell.x, cell.y)) return std::nullopt;
  return FieldPointOnScreen(map->GetCellCenter(cell.x, cell.y));
}

// A land on the world map of the king's hall, by its name as the game shows it: the touch area
// that the map registers for the land.
std::optional<scenario::Driver::Point> FindLand(const std::string& name) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app) return std::nullopt;
  for (int32_t i = 0; i < app->landList_.Length(); i++) {
    if (marrowtide::form::MyFormBase::LT(app->landList_[i]->name_).ToUtf8() != name) continue;
    return FindTouch("DRUG_CLICK " + std::to_string(GameView::VALUE_3 | i));
  }
  return std::nullopt;
}

// A crew member's figure in view on the field: the first ("any") or the n-th of those in view.
std::optional<scenario::Driver::Point> FindWalker(const std::string& text) {
  const std::optional<int32_t> wanted = text == "any" ? std::optional<int32_t>(0) : Number(text);
  if (!wanted) return std::nullopt;
  int32_t seen = 0;
  for (const Figure& figure : Figures()) {
    if (figure.inView && seen++ == *wanted) return figure.at;
  }
  return std::nullopt;
}

// A touch value as a scenario writes it: "KIND:low" when its kind has a name, else the number.
std::string TouchValueName(int32_t value) {
  for (const auto& [name, kind] : VALUE_KINDS) {
    if ((value & ~0xFFFF) == kind) return name + ":" + std::to_string(value & 0xFFFF);
  }
  return std::to_string(value);
}

// The touch areas of the last frame, drawn last first, as "KIND VALUE" joined by " / ": what a
// scenario can tap with `tap-on touch`.
std::string TouchList() {
  std::string list;
  auto add = [&list](Ptr<SurfaceBase> surface,
                     const std::vector<std::pair<std::string, int32_t>>& kinds) {
    if (!surface) return;
    for (int32_t i = surface->GetComponentLength(); i-- > 0;) {
      Ptr<TouchComponent> c = surface->GetComponent(i);
      if (c->width <= 0 || c->height <= 0) continue;
      std::string kind = std::to_string(c->id);
      for (const auto& [name, id] : kinds) {
        if (id == c->id) kind = name;
      }
      if (!list.empty()) list += " / ";
      list += kind + " " + TouchValueName(c->value);
    }
  };
  add(SurfaceManager::view_, VIEW_KINDS);
  add(SurfaceManager::gpad_, PAD_KINDS);
  return list;
}

// The plain texts drawn on the window in the last frame, with their boxes in window pixels: what
// `tap-on text` reads. The frame being drawn fills `drawing`; each frame's start hands it over.
struct DrawnText {
  std::string text;
  float left, top, right, bottom;
};
std::vector<DrawnText>& DrawnTexts(bool drawing) {
  static std::vector<DrawnText> shown, being;
  return drawing ? being : shown;
}

void WatchDrawnTexts(scenario::Driver& driver) {
  selka::tessel::ui::SetTextObserver(
      [](const String& text, float left, float top, float right, float bottom) {
        DrawnTexts(true).push_back({text.ToUtf8(), left, top, right, bottom});
      });
  driver.OnFrameStart([] {
    DrawnTexts(false).swap(DrawnTexts(true));
    DrawnTexts(true).clear();
  });
}

// The touch area, on the play area or the pad, on which the last frame drew the text `wanted`
// (`whole`) or a text that holds it: the smallest area round the middle of the first such text,
// so that a row wins over the window behind it.
std::optional<scenario::Driver::Point> FindText(const std::string& wanted, bool whole) {
  for (const DrawnText& drawn : DrawnTexts(false)) {
    if (whole ? drawn.text != wanted : drawn.text.find(wanted) == std::string::npos) continue;
    // The text's box is in the game area's pixels, the touch areas below in the window's, which
    // may put bars beside the game area.
    const host::input::Position mid = host::input::WindowPositionOf((drawn.left + drawn.right) / 2,
                                                                    (drawn.top + drawn.bottom) / 2);
    const float midX = mid.x, midY = mid.y;
    std::optional<scenario::Driver::Point> best;
    int64_t bestArea = 0;
    for (Ptr<SurfaceBase> surface :
         {Ptr<SurfaceBase>(SurfaceManager::view_), Ptr<SurfaceBase>(SurfaceManager::gpad_)}) {
      if (!surface) continue;
      for (int32_t i = surface->GetComponentLength(); i-- > 0;) {
        Ptr<TouchComponent> c = surface->GetComponent(i);
        if (c->width <= 0 || c->height <= 0) continue;
        const Array<int32_t> from =
            surface->LocalTouchToScreen(static_cast<float>(c->x), static_cast<float>(c->y));
        const host::input::Position topLeft =
            host::input::WindowPositionOf(static_cast<float>(from[0]), static_cast<float>(from[1]));
        const Array<int32_t> to = surface->LocalTouchToScreen(static_cast<float>(c->x + c->width),
                                                              static_cast<float>(c->y + c->height));
        const host::input::Position bottomRight =
            host::input::WindowPositionOf(static_cast<float>(to[0]), static_cast<float>(to[1]));
        if (midX < topLeft.x || midX >= bottomRight.x || midY < topLeft.y ||
            midY >= bottomRight.y) {
          continue;
        }
        const int64_t area = static_cast<int64_t>(c->width) * c->height;
        if (best && area >= bestArea) continue;
        bestArea = area;
        const Array<int32_t> at = surface->LocalTouchToScreen(
            static_cast<float>(c->x) + static_cast<float>(c->width) / 2,
            static_cast<float>(c->y) + static_cast<float>(c->height) / 2);
        best = scenario::Driver::Point{static_cast<float>(at[0]), static_cast<float>(at[1])};
      }
    }
    if (best) return best;
  }
  return std::nullopt;
}

// A text drawn whole wins over one that only holds the words: "Start" is the soft key, not the
// title "Start survey".
std::optional<scenario::Driver::Point> FindText(const std::string& wanted) {
  for (const bool whole : {true, false}) {
    if (const std::optional<scenario::Driver::Point> at = FindText(wanted, whole)) return at;
  }
  return std::nullopt;
}

// The texts of the last frame, as a script names them, joined by " / ".
std::string TextList() {
  std::string list;
  for (const DrawnText& drawn : DrawnTexts(false)) {
    if (drawn.text.empty()) continue;
    if (!list.empty()) list += " / ";
    list += drawn.text;
  }
  return list;
}

// Whether a UTF-8 text holds a kana or a kanji, in full or half width, a Japanese mark, or a
// full-width letter, digit or sign ("Ｇ", "１", "！", "￥"), which only Japanese texts write.
bool HoldsJapanese(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? byte : byte & (0xFF >> (length + 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += length;
    if ((code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
        (code >= 0xFF01 && code <= 0xFF9F) || (code >= 0xFFE0 && code <= 0xFFE6)) {
      return true;
    }
  }
  return false;
}

// The texts of the last frame that hold Japanese, joined by " / ", or "none".
std::string JapaneseTexts() {
  std::string list;
  for (const DrawnText& drawn : DrawnTexts(false)) {
    if (!HoldsJapanese(drawn.text)) continue;
    if (!list.empty()) list += " / ";
    list += drawn.text;
  }
  return list.empty() ? "none" : list;
}

// The texts of the last frame that run past the left or the right edge of the game area, joined
// by " / ", or "none".
std::string CutTexts() {
  const auto width = static_cast<float>(host::ScreenWidth());
  std::string list;
  for (const DrawnText& drawn : DrawnTexts(false)) {
    if (drawn.text.empty() || (drawn.left >= -0.5f && drawn.right <= width + 0.5f)) continue;
    if (!list.empty()) list += " / ";
    list += drawn.text;
  }
  return list.empty() ? "none" : list;
}

// The pairs of different texts of the last frame whose boxes lie over each other by more than a
// pixel both ways, "A ~ B" joined by " / ", or "none": words run into a neighbour. A text drawn
// twice for its outline or shadow is one text.
std::string OverlappingTexts() {
  constexpr float SLACK = 1.0f;
  const std::vector<DrawnText>& drawn = DrawnTexts(false);
  std::string list;
  for (size_t i = 0; i < drawn.size(); ++i) {
    for (size_t j = i + 1; j < drawn.size(); ++j) {
      const DrawnText& a = drawn[i];
      const DrawnText& b = drawn[j];
      if (a.text.empty() || b.text.empty() || a.text == b.text) continue;
      const float across = std::min(a.right, b.right) - std::max(a.left, b.left);
      const float down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (across <= SLACK || down <= SLACK) continue;
      if (!list.empty()) list += " / ";
      list += a.text + " ~ " + b.text;
    }
  }
  return list.empty() ? "none" : list;
}

Ptr<FormBase> TopForm() {
  Ptr<IApplication> app = IApplication::GetCurrentApp();
  Ptr<selka::tessel::form::FormManagerBase> stack = app ? app->GetFormManager() : nullptr;
  return stack ? stack->GetTopForm() : nullptr;
}

Ptr<TitleForm> Title() {
  Ptr<AppData> app = AppData::GetInstance();
  return app ? Ptr<TitleForm>(app->frmTitle_) : nullptr;
}

// The careless player's choices once the screens have spread them out: on a sub-screen, going
// back grows likelier with every action that has passed since the field was last on top, so that
// after AWAY_ACTIONS of them it weighs as much as every other tap together, and stays so; on the
// field itself, the player mostly watches, and the game's time runs.
constexpr int64_t AWAY_ACTIONS = 40;
constexpr int FIELD_WATCH_WEIGHT = 8;
int64_t awayActions = 0;

// The places of the world map where a voyage starts that the player has the stamina for, while
// the ship is free to sail: the survey areas on show and not yet cleared, the pirates, and the
// ports of the cleared areas.
std::vector<Ptr<LandChip>> VoyageTargets(Ptr<Player> player) {
  std::vector<Ptr<LandChip>> targets;
  Ptr<LandMap> map = player->landMap_;
  Ptr<WorldVehicle> vehicle = player->currentShip_ ? player->currentShip_->parent_.Get() : nullptr;
  if (!map || !map->searchParentChips_ || !map->portPoint_ || !vehicle ||
      player->searchState_ != Player::SEARCH_STATE_NONE || player->surveyCourse_ ||
      vehicle->GetLandArea() ||
      (vehicle->state_ != WorldVehicle::SHIP_STATE_NONE &&
       vehicle->state_ != WorldVehicle::SHIP_STATE_VISIT_CITY)) {
    return targets;
  }
  const int32_t stamina = player->GetStamina();
  // The flags read 0 for yes.
  for (Ptr<LandChip> chip : *map->searchParentChips_) {
    Ptr<marrowtide::data::LandArea> area = chip->GetArea();
    if (area && area->show_ == 0 && area->GetUseStamina() <= stamina) {
      if (area->clear_ == 1) targets.push_back(chip);
    }
  }
  for (Ptr<LandChip> chip : *map->portPoint_) {
    Ptr<marrowtide::data::LandArea> area = chip->GetArea();
    Ptr<marrowtide::data::City> city = chip->GetCity();
    if (city && area && area->clear_ == 0 && area->show_ == 0 && city->GetUseStamina() <= stamina) {
      targets.push_back(chip);
    }
  }
  for (int32_t i = 0; !map->piratePos_.IsNull() && i < map->piratePos_.Length(); i++) {
    const Array<int32_t>& at = map->piratePos_[i];
    if (at.IsNull() || at.Length() < 2 || !map->CheckRange(at[0], at[1])) continue;
    Ptr<LandChip> chip = map->GetAryChip(at[0], at[1]);
    Ptr<marrowtide::data::ShipData> pirate = chip ? chip->GetEnemyPirate() : nullptr;
    Ptr<marrowtide::data::LandArea> area = chip ? chip->GetArea() : nullptr;
    if (pirate && (!area || area->show_ == 0) && pirate->GetUseStamina() <= stamina) {
      targets.push_back(chip);
    }
  }
  return targets;
}

// Every touch area of the last frame for the careless player, weighted toward going on: rows of
// menus and lists and the confirming soft key more than the rest, the going-back soft key least
// at first. On the title the going-back key quits the game, which a player who means to play
// never asks; asked by the menu whether to end the game, such a player answers no.
std::vector<scenario::Driver::Choice> RandomTaps() {
  std::vector<scenario::Driver::Choice> choices;
  Ptr<AppData> app = AppData::GetInstance();
  const Ptr<FormBase> top = TopForm();
  if (Is<SubForm>(top) && Cast<SubForm>(top)->dialogId_ == SubForm::DIALOG_ID_APPLI_END) {
    // Until its "no" is on show, the player looks on.
    const std::optional<scenario::Driver::Point> no = FindTouch("DLGSEL SELECT:1");
    scenario::Driver::Choice choice{no.value_or(scenario::Driver::Point{}), 1};
    choice.watch = !no;
    choice.alone = true;
    return {choice};
  }
  const bool onTitle = Is<TitleForm>(top);
  const bool onField = app && app->frmGame_ && top == app->frmGame_;
  awayActions = onField || onTitle ? 0 : awayActions + 1;
  int others = 0;
  std::vector<size_t> backs;
  // The field's button toward the world map, where it shows.
  std::optional<size_t> toWorldMap;
  auto offer = [&](Ptr<SurfaceBase> surface, bool pad) {
    if (!surface) return;
    for (int32_t i = 0; i < surface->GetComponentLength(); ++i) {
      Ptr<TouchComponent> c = surface->GetComponent(i);
      if (c->width <= 0 || c->height <= 0) continue;
      // A change of language starts the game afresh, which ends the play.
      if (!pad && c->id == LanguageForm::TOUCH_ID && c->value == LanguageForm::TOUCH_VALUE)
        continue;
      int weight = 2;
      const bool back = pad && c->id == GamePad::ID_SOFT2;
      if (pad) {
        weight = c->id == GamePad::ID_SOFT1 ? 4 : back ? (onTitle ? 0 : 1) : 0;
      } else if (c->id == GameView::ID_DLGSEL || c->id == GameView::ID_SLIST ||
                 c->id == GameView::ID_MAINMENU || c->id == GameView::ID_SUBMENU ||
                 c->id == GameView::ID_KEYCLICK) {
        weight = 4;
      }
      if (weight == 0) continue;
      const Array<int32_t> at =
          surface->LocalTouchToScreen(static_cast<float>(c->x) + static_cast<float>(c->width) / 2,
                                      static_cast<float>(c->y) + static_cast<float>(c->height) / 2);
      if (!pad && c->id == GameView::ID_EXT_BUTTON && c->value == KeyBits::KEYID_1) {
        toWorldMap = choices.size();
      }
      if (back) {
        backs.push_back(choices.size());
      } else {
        others += weight;
      }
      choices.push_back({{static_cast<float>(at[0]), static_cast<float>(at[1])}, weight});
    }
  };
  offer(SurfaceManager::view_, false);
  offer(SurfaceManager::gpad_, true);
  if (!onField && !onTitle) {
    // Never more than that: a screen whose right soft key goes on rather than back (the team of a
    // survey, which starts it) must leave room for the taps that make going on possible.
    const int back = static_cast<int>(
        std::max<int64_t>(1, others * std::min(awayActions, AWAY_ACTIONS) / AWAY_ACTIONS));
    for (const size_t i : backs) choices[i].weight = back;
  }
  if (onField && app->player_ && app->frmGame_->state_ == marrowtide::form::GameForm::STATE_MAIN) {
    // A voyage is progress: once the ship is free and the stamina suffices, the way to the world
    // map and, there, the places a voyage starts from weigh as much as the rest of the field.
    const std::vector<Ptr<LandChip>> targets = VoyageTargets(app->player_);
    Ptr<Player> player = app->player_;
    if (!targets.empty() && player->shipStorey_ != Player::STOREY_LAND_MAP && toWorldMap) {
      choices[*toWorldMap].weight = std::max(choices[*toWorldMap].weight, others);
    }
    if (!targets.empty() && player->shipStorey_ == Player::STOREY_LAND_MAP) {
      const int weight = std::max<int>(1, others / static_cast<int>(targets.size()));
      for (Ptr<LandChip> chip : targets) {
        const std::optional<scenario::Driver::Point> at =
            FieldPointOnScreen(player->landMap_->GetCellCenter(chip->GetAX(), chip->GetAY()));
        if (at) choices.push_back({*at, weight});
      }
    }
  }
  if (onField) {
    scenario::Driver::Choice watch;
    watch.weight = FIELD_WATCH_WEIGHT * (others + 1);
    watch.watch = true;
    choices.push_back(watch);
  }
  return choices;
}

// The memory the process holds, in kilobytes.
std::string ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  statm >> pages >> resident;
  return std::to_string(resident * 4);
}

// The automatic save of the slot in play, loaded as "Continue" on the title loads it (the
// backup when the record does not read) and played on a new main screen. Only from the field
// with nothing over it, as the player would reach the title; otherwise it waits for a later call.
std::string LoadAutoSave() {
  Ptr<AppData> app = AppData::GetInstance();
  if (!app || !app->player_ || !app->frmGame_ || TopForm() != app->frmGame_ ||
      app->frmGame_->fadeType_ != marrowtide::form::GameForm::FADE_NONE) {
    return "not now";
  }
  const int32_t slot = AppData::currentSaveSlot_;
  if (app->sysSave_->ints[AppData::SYSSAVEI_AUTO1_DATE + slot] == -1) return "no save";
  try {
    app->LoadGame(slot, nullptr, true);
  } catch (const Exception&) {
    const auto load = [&](const Array<int8_t>& data) { app->LoadGame(slot, data, true); };
    if (!marrowtide::main::SaveBackup::Restore(AppData::SlotRecord(slot, true), load)) throw;
  }
  app->frmGame_ = New<marrowtide::form::GameForm>();
  marrowtide::form::FormManager::GetInstance()->ChangeCurrentForm(app->frmGame_, false);
  return "loaded";
}

}  // namespace

void AddGameValues(Driver& driver) {
  // The game's layout in the window: what the touch targets' places are measured in.
  driver.AddValue(scenario::LAYOUT_SCALE, [] {
    if (SurfaceManager::view_ == nullptr) return std::string("1");
    // The surface hands back one array for every answer: each is read before the next.
    const int32_t from = SurfaceManager::view_->LocalTouchToScreen(0, 0)[0];
    const int32_t to = SurfaceManager::view_->LocalTouchToScreen(100, 0)[0];
    return std::to_string(static_cast<float>(to - from) / 100);
  });
  driver.AddTarget("touch", FindTouch);
  driver.AddTarget("walker", FindWalker);
  driver.AddTarget("text", [](const std::string& text) { return FindText(text); });
  driver.AddTarget("chip", ChipOnScreen);
  driver.AddTarget("cell", CellOnScreen);
  driver.AddTarget("land", FindLand);
  WatchDrawnTexts(driver);
  // The cell under the field's cursor, as "column row" (what `tap-on cell` takes).
  driver.AddValue("cursor", [] {
    Ptr<marrowtide::game::map::MapBase> map = FieldMap();
    if (!map) return std::string();
    const GridPoint cell = map->GetCellLocation(map->curX_, map->curY_);
    return std::to_string(cell.x) + " " + std::to_string(cell.y);
  });
  // The cell of the world map where the free battles' ship lies, as "column row", or "none".
  driver.AddValue("net-ship", [] {
    Ptr<marrowtide::game::map::LandChip> chip = NamedChip("net");
    if (!chip) return std::string("none");
    return std::to_string(chip->GetAX()) + " " + std::to_string(chip->GetAY());
  });
  driver.AddValue("texts", TextList);
  driver.AddValue("japanese", JapaneseTexts);
  driver.AddValue("cut", CutTexts);
  driver.AddValue("overlaps", OverlappingTexts);
  driver.SetRandomTaps(RandomTaps);
  // Going back is left to the soft key, whose weight knows the screen.
  driver.SetRandomKeys({{"return", 4}, {"up", 2}, {"down", 2}, {"left", 2}, {"right", 2}});
  driver.AddValue("screen", [] {
    Ptr<FormBase> form = TopForm();
    return form ? form->GetTypeName().ToUtf8() : std::string();
  });
  driver.AddValue("forms", [] {
    Ptr<IApplication> app = IApplication::GetCurrentApp();
    return std::to_string(app && app->GetFormManager() ? app->GetFormManager()->GetFormsNum() : 0);
  });
  driver.AddValue("title", [] { return Title() ? Title()->ToString().ToUtf8() : std::string(); });
  driver.AddValue("menu", [] { return Title() ? std::to_string(Title()->selMenu_) : ""; });
  driver.AddValue("slot", [] { return Title() ? std::to_string(Title()->selectSave_) : ""; });
  driver.AddValue("focus", [] { return Title() ? std::to_string(Title()->saveSlotFocus_) : ""; });
  // The text of the dialog on top, if one is, its lines joined by " / ".
  driver.AddValue("dialog", [] {
    Ptr<FormBase> form = TopForm();
    if (!form || !Is<SubForm>(form)) return std::string();
    std::string text = Cast<SubForm>(form)->text_.ToUtf8();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
      text.replace(at, 1, " / ");
    }
    return text;
  });
  driver.AddValue("touches", TouchList);
  // The figures on the field's map: how many are in view, and how many in all ("2/5").
  driver.AddValue("walkers", [] {
    const std::vector<Figure> figures = Figures();
    const auto inView = std::count_if(figures.begin(), figures.end(),
                                      [](const Figure& figure) { return figure.inView; });
    return std::to_string(inView) + "/" + std::to_string(figures.size());
  });
  // The page of the conversation on top, its line breaks as " / ", or "none".
  driver.AddValue("talk", [] {
    Ptr<selka::tessel::form::FormBase> top = TopForm();
    if (!Is<SubForm>(top)) return std::string("none");
    Ptr<SubForm> talk = Cast<SubForm>(top);
    if (talk->type_ != SubForm::TYPE_TALK || talk->textIdx_ >= talk->textAry_.Length()) {
      return std::string("none");
    }
    std::string page = talk->textAry_[talk->textIdx_].ToUtf8();
    for (size_t at = page.find("<br>"); at != std::string::npos; at = page.find("<br>", at)) {
      page.replace(at, 4, " / ");
    }
    return page;
  });
  driver.AddValue("save", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->save_ ? "loaded" : "none";
  });
  // The code of the language the texts are shown in ("ja-JP", "en-US" or a pack's own).
  driver.AddValue("language",
                  [] { return selka::tessel::util::Language::GetLanguageCode().ToUtf8(); });
  driver.AddValue("player", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? "some" : "none";
  });
  // The screen type and step of the sub-screen on top ("16,2"), empty when none is.
  driver.AddValue("subscreen", [] {
    Ptr<FormBase> form = TopForm();
    if (!form || !Is<SubForm>(form)) return std::string();
    Ptr<SubForm> sub = Cast<SubForm>(form);
    return std::to_string(sub->type_) + "," + std::to_string(sub->processStep_);
  });
  // The play-through's gold and stamina rank, empty without a game.
  driver.AddValue("money", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? std::to_string(app->player_->GetMoney()) : std::string();
  });
  // The field's zoom in percent on the map shown, empty without a game screen.
  driver.AddValue("zoom", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->frmGame_ && app->player_ ? std::to_string(app->frmGame_->GetScale())
                                                : std::string();
  });
  // The game's calendar: its year and month, empty without a game.
  driver.AddValue("year", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->save_ ? std::to_string(app->save_->ints[AppData::SAVEI_YEAR]) : "";
  });
  driver.AddValue("month", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->save_ ? std::to_string(app->save_->ints[AppData::SAVEI_MONTH]) : "";
  });
  // The months the game's calendar has run since its first month of year 1.
  driver.AddValue("months", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->save_) return std::string();
    const Array<int32_t>& ints = app->save_->ints;
    return std::to_string((ints[AppData::SAVEI_YEAR] - 1) * 12 + ints[AppData::SAVEI_MONTH] - 1);
  });
  // The game at its top speed: the double speed that the game's save holds, which no screen
  // offers to change.
  driver.AddValue("top-speed", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->save_) return std::string("no game");
    app->save_->ints[AppData::SAVEI_GAME_SPEED] = 1;
    return std::string("fast");
  });
  driver.AddValue("load-autosave", LoadAutoSave);
  // What the process holds: its objects, its textures and its memory in kilobytes.
  driver.AddValue("live", [] {
    Collect();
    return std::to_string(LiveObjects());
  });
  driver.AddValue("textures", [] { return std::to_string(host::gpu::TextureBase::LiveCount()); });
  driver.AddValue("memory", ResidentKb);
  // The land the fleet sails in, by its name as the game shows it; the map that the field
  // shows (a storey, the home port or the world map, by its name); the fleet's power, which
  // opens the lands; and the crew's head count. Empty without a game.
  driver.AddValue("land", [] {
    Ptr<AppData> app = AppData::GetInstance();
    if (!app || !app->player_ || !app->player_->GetCountry()) return std::string();
    return marrowtide::form::MyFormBase::LT(app->player_->GetCountry()->name_).ToUtf8();
  });
  driver.AddValue("map", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? app->player_->GetStoreyName().ToUtf8() : std::string();
  });
  driver.AddValue("power", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? std::to_string(app->player_->GetWorldPow()) : std::string();
  });
  driver.AddValue("crew", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? std::to_string(app->player_->GetCrewNum()) : std::string();
  });
  driver.AddValue("rank", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? std::to_string(app->player_->GetStaminaRank()) : std::string();
  });
}

}  // namespace scenario
