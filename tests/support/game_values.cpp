#include "tests/support/game_values.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/boot/title_form.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/online/language_form.h"
#include "game/state/app_data.h"
#include "game/state/save_backup.h"
#include "game/surface/game_pad.h"
#include "game/surface/game_view.h"
#include "game/surface/surface_manager.h"
#include "host/gpu/gpu.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/util/vector.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/lang/language.h"

namespace scenario {

namespace {

using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::main::AppData;
using marrowtide::surface::GamePad;
using marrowtide::surface::GameView;
using marrowtide::surface::SurfaceManager;
using marrowtide::system::form::LanguageForm;
using selka::tessel::form::FormBase;
using selka::tessel::surface::SurfaceBase;
using selka::tessel::surface::TouchComponent;
using selka::tessel::ui::IApplication;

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
std::optional<scenario::Driver::Point> FindTouch(const std::string& text) {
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
// after AWAY_ACTIONS of them it weighs as much as every other tap together; on the field itself,
// the player mostly watches, and the game's time runs.
constexpr int64_t AWAY_ACTIONS = 40;
constexpr int FIELD_WATCH_WEIGHT = 8;
int64_t awayActions = 0;

// Every touch area of the last frame for the careless player, weighted toward going on: rows of
// menus and lists and the confirming soft key more than the rest, the going-back soft key least
// at first. On the title the going-back key quits the game, which a player who means to play
// never asks.
std::vector<scenario::Driver::Choice> RandomTaps() {
  std::vector<scenario::Driver::Choice> choices;
  Ptr<AppData> app = AppData::GetInstance();
  const Ptr<FormBase> top = TopForm();
  const bool onTitle = Is<TitleForm>(top);
  const bool onField = app && app->frmGame_ && top == app->frmGame_;
  awayActions = onField || onTitle ? 0 : awayActions + 1;
  int others = 0;
  std::vector<size_t> backs;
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
    const int back = static_cast<int>(std::max<int64_t>(1, others * awayActions / AWAY_ACTIONS));
    for (const size_t i : backs) choices[i].weight = back;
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
  driver.AddTarget("touch", FindTouch);
  driver.AddTarget("walker", FindWalker);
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
  // The game at its top speed: the options' faster speed.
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
  driver.AddValue("rank", [] {
    Ptr<AppData> app = AppData::GetInstance();
    return app && app->player_ ? std::to_string(app->player_->GetStaminaRank()) : std::string();
  });
}

}  // namespace scenario
