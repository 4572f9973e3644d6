// The frame of the main screen: what it paints each frame and in which order, around the field
// picture that the overlay blits. The status bar across the top, the map-change buttons over it,
// the counters and labels at the right edge, the ship's anchorage gauge, the shortcut buttons of
// the build modes, the popup and the new-item marks over the soft keys; then the fade or the
// dimming of a screen that lies on top.

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/soft_labels.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/java/lang/j_system.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/touch/surface_base.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text/text_layout.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using game::WorldVehicle;
using java::lang::JSystem;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::graph::Graph;
using selka::tessel::native::SelkaPlugin;
using selka::tessel::surface::TouchOption;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// The stamina point and the anchorage's strength both recover over these spans, in seconds.
constexpr int64_t UPPER_ENEMY_TIME_SPAN = 900;
constexpr int32_t MERCHANT_TIME_SPAN = 3600;
// The balloon-table rows of the two reservation labels.
constexpr int32_t BALLOON_SHIP_EXTENSION_RESERVE = 46;
constexpr int32_t BALLOON_BASE_SIZE_UP_RESERVE = 47;
// The dimming of the field under a screen that lies on top.
constexpr int32_t DIM_ALPHA = 128;
// A house placed without build assist shows its knowledge row with the "Easy to learn here!"
// balloon rising 17 px above the bar; a notice stands clear of it, its text readable.
constexpr int32_t KNOWLEDGE_BALLOON_ROOM = 12;
// A resource counter's mark is 16 pixels wide and its count ends 44 pixels from the mark's left,
// in digits that advance by 8 pixels and keep a blank column at their right.
constexpr int32_t COUNTER_MARK_W = 16;
constexpr int32_t COUNTER_NUMBER_RIGHT = 44;
constexpr int32_t COUNTER_DIGIT_ADVANCE = 8;

// The closing-up of a counter's digits: the room right of the mark holds three at their full
// advance, and medals run to 9,999, whose four digits ran three pixels into the medal's mark; a
// longer count gives up the blank column of each digit and stands clear of it.
int32_t CounterDigitPadding(int64_t count) {
  int32_t digits = 1;
  for (int64_t rest = count; rest >= 10; rest /= 10) ++digits;
  return digits * COUNTER_DIGIT_ADVANCE > COUNTER_NUMBER_RIGHT - COUNTER_MARK_W ? -1 : 0;
}

// The screens that cover the whole screen on a weak drawing device, so that the main screen may
// skip its frame.
bool CoversWeakDevice(int32_t type) {
  switch (type) {
    case SubForm::TYPE_QUEST_CLEAR:
    case SubForm::TYPE_TEAM_GET_EXP:
    case SubForm::TYPE_NET_BATTLE:
    case SubForm::TYPE_QUEST_BATTLE:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- the frame ----

void GameForm::Draw(Ptr<Graphics> g) {
  try {
    MyFormBase::Draw(g);
    Ptr<AppData> ap = AppData::GetInstance();
    if (!ap->IsTopForm(this)) InitTouchInfo(0, 0);
    SetView();
    const bool dim = IsFieldDimmed();

    const int64_t start = JSystem::CurrentTimeMillis();
    _draw(g);
    drawTime_ = JSystem::CurrentTimeMillis() - start;

    Ptr<GameView> view = GameView::GetInstance();
    if (fadeType_ != FADE_NONE) {
      const int32_t alpha = fadeType_ == FADE_OUT
                                ? Graph::Easing(0, 255, FADE_MAX_FRAME, fadeFrame_, 0)
                                : Graph::Easing(255, 0, FADE_MAX_FRAME, fadeFrame_, 0);
      if (alpha != 0) {
        g->SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
        g->SetColor(Graphics::BLACK);
        g->FillRect(0, 0, view->GetGameWidth() + 1, view->GetGameHeight() + 1);
        g->SetRenderMode();
      }
    } else if (dim) {
      Lib::FillAlpha(g, true, 0x000000, VIEW_X, VIEW_Y - 1, VIEW_W + 1, VIEW_H + 2, DIM_ALPHA);
    }
  } catch (const Exception&) {
    if (Config::PRINT) selka::tessel::util::Log::Info(u"errLine=" + String::FromInt(errLine_));
    throw;
  }
}

bool GameForm::IsFieldDimmed() {
  Ptr<selka::tessel::form::FormBase> top =
      selka::tessel::form::FormManagerBase::GetInstance()->GetTopForm();
  if (top == nullptr || top == Ptr<selka::tessel::form::FormBase>(this)) return false;
  if (Is<SubForm>(top)) return Cast<SubForm>(top)->backAlpha_;
  return Is<MyFormBase>(top) && Cast<MyFormBase>(top)->DimsField();
}

void GameForm::_draw(Ptr<Graphics> g) {
  if (IsWeakDevice()) return;
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<GameView> view = GameView::GetInstance();
  const bool top = ap->IsTopForm(this);
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();

  UpdateOffscreenTopBar(g);

  if (top && state_ != STATE_MAP_SELECT && state_ != STATE_LOG_PAGE) {
    if (view->CheckFirstTouch(GameView::ID_CAMERA)) {
      GameView::AddTouch(
          g, GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
          TouchOption::Drag(
              1.0f, 1.0f, TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT));
    } else {
      GameView::AddTouch(g, GameView::ID_CAMERA, VIEW_X, VIEW_Y, VIEW_W, VIEW_H, 0,
                         TouchOption::Drag(1.0f, 1.0f));
    }
  }

  if (top && player->currentShip_) DrawMapChangeButtons(g);

  if (gw != oldDrawAreaW_ || gh != oldDrawAreaH_) {
    oldDrawAreaW_ = gw;
    oldDrawAreaH_ = gh;
    if (!top) oneDraw_ = 0;
  }

  DrawMainArea(g);
  const int32_t panelRight = top ? DrawMapSelect(g) : 0;
  DrawResourceCounters(g);
  DrawReserveLabels(g);
  DrawShipGauge(g, panelRight);
  if (top) DrawMapChangeEffect(g, AddSubX() + 192, 41);

  if (state_ == STATE_MAIN && top) {
    const int32_t left = static_cast<int32_t>(view->GetBezellessSafeArea().Left);
    const bool search = player->DrawSearch(g, left, VIEW_Y);
    DrawHighSpeedButton(g, left - 5, search ? 78 : 43, loopCounter_);
    DrawWhistleButton(g, view->GetSideSoftWidth(false) + 1, gh - 17);
  }

  if (top && IsBuildState()) DrawShortcutButtons(g);

  if (top) {
    if (state_ == STATE_MAIN) player->DrawAnalyzeTelop(g, AddSubX() + 240, 40);
    g->ClearClip();
    ap->DrawPopup(g, gw - view->GetSideSoftWidth(false) - 240, gh - 22 + PopupLift());
  }

  DrawBuildInfoBar(g);

  if (top) DrawNewItemMarks(g);
}

// ---- the status bar ----

void GameForm::UpdateOffscreenTopBar(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<GameView> view = GameView::GetInstance();
  Ptr<ResourceManager> res = ap->resGame_;
  const int32_t gw = view->GetGameWidth();
  const int32_t a = view->IsBezelless() ? 20 : 0;

  if (a != 0) res->DrawSeb(g, 0, 0, ResGame::RESGAME_SEB_UPINFOBAR, 1);
  Lib::DrawWide(g, res, ResGame::RESGAME_SEB_UPINFOBAR, a, 0, gw - a);

  // The stamina rank, with the gauge toward the next rank.
  res->DrawSeb(g, a + 3, 6, ResGame::RESGAME_SEB_RANK);
  ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_4_1, player->GetStaminaRank(), a + 31, 5, -1,
                   Graphics::ANCHOR_CENTER);
  Lib::DrawMater(g, res, ResGame::RESGAME_SEB_RANK_GAUGE, a + 3, 16,
                 player->GetStaminaNextExpRatio());

  // Stamina, and while it is short the time to the next point.
  Lib::DrawMaterV(g, res, ResGame::RESGAME_SEB_STAMINA_GAUGE, a + 44, 2, player->GetStaminaRatio());
  res->DrawSeb(g, a + 56, 4, ResGame::RESGAME_SEB_STAMINA);
  ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_4_0, player->GetStamina(), a + 65, 11, 0,
                   Graphics::ANCHOR_CENTER);
  if (!player->IsStaminaMax()) {
    const int32_t t = player->GetStaminaTime();
    res->DrawSeb(g, a + 76, 0, ResGame::RESGAME_SEB_TIME_BALLOON);
    DrawClock(g, t, a + 89, 3, a + 104);
  }

  res->DrawSeb(g, gw - 119, 5, ResGame::RESGAME_SEB_ROLL_MONEY);
  TextLayout::Draw(g, AppData::CommaSeparate(player->GetMoney()) + u"G", gw - 104, 2, 92, 22,
                   AppData::COLOR_FONT_BLACK, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE,
                   false);
}

// Minutes, a colon and two digits of seconds in the small clock digits: the minutes right-aligned
// at `x`, the seconds at `secondsX`.
void GameForm::DrawClock(Ptr<Graphics> g, int32_t seconds, int32_t x, int32_t y, int32_t secondsX) {
  Ptr<AppData> ap = AppData::GetInstance();
  constexpr int32_t seb = ResCom::RESCOM_SEB_NUM_MINI_TIME;
  constexpr int32_t colon = 10;
  ap->DrawNumImage(g, seb, seconds / 60, x, y, 0, Graphics::ANCHOR_RIGHT);
  ap->resCom_->DrawSeb(g, x, y, seb, colon);
  ap->DrawNumImage(g, seb, Format(seconds % 60, 2, u'0'), secondsX, y, 0, Graphics::ANCHOR_RIGHT);
}

// ---- the map-change buttons ----

void GameForm::DrawMapChangeButtons(Ptr<Graphics> g) {
  std::array<int32_t, 2> keys{};
  switch (state_) {
    case STATE_MAIN:
      keys = {GameView::KEYID_1, GameView::KEYID_2};
      break;
    case STATE_MAP_SELECT:
      keys = {GameView::KEYID_UP, GameView::KEYID_DOWN};
      break;
    case STATE_BUILD_ROAD:
    case STATE_AREA_DESTRUCT:
      // Once the road's start or the area's first corner is chosen the left soft key is empty,
      // and the plates that press it go with its label.
      if (buildRoadStartX_ != -1) return;
      keys = {GameView::KEYID_SOFT1, GameView::KEYID_SOFT1};
      break;
    case STATE_BUILD:
    case STATE_DESTRUCT:
    case STATE_REPLACE:
      keys = {GameView::KEYID_SOFT1, GameView::KEYID_SOFT1};
      break;
    default:
      return;
  }

  // In the build states only the button on the side of the last touch shows its press.
  std::array<bool, 2> effect = {true, true};
  if (IsBuildState()) {
    const bool touched = !touchScreenPos_.IsNull();
    const bool left = touched && touchScreenPos_[0] <= VIEW_W / 2;
    effect = {left, touched && !left};
  }
  for (int32_t i = 0; i < 2; i++) {
    GameView::AddTouch(g, GameView::ID_EXT_BUTTON, VIEW_X + i * (VIEW_W / 2), 0, VIEW_W / 2, VIEW_Y,
                       keys[i]);
    const int32_t x = VIEW_X + VIEW_W / 4 - 35 + i * (2 * VIEW_W / 4);
    DrawMapChangeButton(g, x, 2, i, keys[i], state_ != STATE_MAIN, loopCounter_, effect[i]);
  }
}

// ---- the counters, labels and gauge at the right edge ----

void GameForm::DrawResourceCounters(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  const int32_t gw = GameView::GetInstance()->GetGameWidth();
  Ptr<selka::tessel::ui::Seb> bar = ap->resGame_->seb[ResGame::RESGAME_SEB_POINT_BAR];
  ap->resGame_->DrawSeb(g, gw - bar->GetBRect().Width, VIEW_Y, ResGame::RESGAME_SEB_POINT_BAR);

  for (int32_t i = 0; i < static_cast<int32_t>(pointList_.size()); i++) {
    const int32_t kind = pointList_[i];
    const int32_t x = gw - 93 + 45 * i;
    ap->resCom_->DrawSeb(g, x, VIEW_Y, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, kind);
    const int32_t count = player->GetResearchPoint(kind);
    ap->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_4_0, count, x + COUNTER_NUMBER_RIGHT, VIEW_Y + 2,
                     CounterDigitPadding(count), Graphics::ANCHOR_RIGHT);
    const int32_t fill = CounterGaugeHeight(player->GetResearchPointRatio(kind));
    g->SetColor(Rgb(58, 32, 4));
    g->FillRect(x + 45, VIEW_Y + 2, 2, 10);
    if (fill > 0) {
      g->SetColor(fill >= 10 ? Rgb(255, 0, 0) : Rgb(35, 255, 109));
      g->FillRect(x + 45, VIEW_Y + 12 - fill, 2, fill);
    }
  }
}

int32_t GameForm::CounterGaugeHeight(int32_t ratio) {
  return ratio * 10 > 99 ? ratio * 10 / 100 : 0;
}

void GameForm::DrawReserveLabels(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  const std::array<int32_t, 2> counts = {player->shipExtensionReserveNum_->Get(),
                                         player->baseSizeUpReserveNum_->Get()};
  const std::array<int32_t, 2> rows = {BALLOON_SHIP_EXTENSION_RESERVE,
                                       BALLOON_BASE_SIZE_UP_RESERVE};
  const bool jp = Jp();
  for (int32_t i = 0; i < 2; i++) {
    if (counts[i] < 1 || !Lib::CheckLength(ap->fukidashiList_, rows[i])) continue;
    const int32_t x = AddSubX() + (jp ? 158 : i == 0 ? 178 : 170);
    const int32_t width = jp ? 77 : i == 0 ? 57 : 65;
    g->SetColor(Rgb(169, 218, 37));
    g->DrawRect(x, 41, width, 15);
    g->SetColor(Rgb(225, 255, 161));
    g->FillRect(x + 1, 42, width - 1, 14);

    // A text wider than the label shrinks a size at a time, and sinks a pixel with each.
    const String text = LT(ap->fukidashiList_[rows[i]]->text_);
    Ref<selka::tessel::ui::Font> font = g->GetFont();
    int32_t size = 9;
    int32_t steps = 0;
    Lib::SetFontSize(g, font, size);
    while (g->StringWidth(text) > width - 1 && size > 1) {
      Lib::SetFontSize(g, font, --size);
      steps++;
    }
    g->SetColor(Rgb(0, 0, 255));
    if (jp) {
      g->DrawString(text, x + 39, 44 + steps, Graphics::ANCHOR_CENTER);
    } else {
      const String format = String::FromInt(size) + (i == 0 ? u",+25,-1" : u",+29,-1");
      g->DrawString(LF(format), text, x + 4, 44 + steps, Graphics::ANCHOR_CENTER);
    }
    Lib::SetFontSize(g, font, 10);
  }
}

void GameForm::DrawShipGauge(Ptr<Graphics> g, int32_t panelRight) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  if (!player->currentShip_) return;
  Ptr<WorldVehicle> vehicle = player->currentShip_->parent_.Lock();
  if (vehicle == nullptr) return;
  const int32_t shipState = vehicle->state_;
  if (shipState != WorldVehicle::SHIP_STATE_NONE &&
      shipState != WorldVehicle::SHIP_STATE_VISIT_CITY) {
    return;
  }

  Ptr<GameView> view = GameView::GetInstance();
  const int32_t left = static_cast<int32_t>(view->GetBezellessSafeArea().Left) + panelRight;
  Ptr<ResourceManager> res = ap->resGame_;
  res->DrawSeb(g, left + 1, 27, ResGame::RESGAME_SEB_ANCHORING);
  const Array<int32_t> box = res->seb[ResGame::RESGAME_SEB_ANCHORING]->GetSprite(0, 0);
  const int32_t x =
      left + box[selka::tessel::ui::Seb::SP_TRANS_X] + box[selka::tessel::ui::Seb::SP_W] + 2;
  const int32_t y = box[selka::tessel::ui::Seb::SP_TRANS_Y] + 27;
  const int32_t h = box[selka::tessel::ui::Seb::SP_H];

  int32_t ratio = 0;
  int64_t remaining = 0;
  if (shipState == WorldVehicle::SHIP_STATE_NONE) {
    const int64_t used = player->upperEnemyTime_->Get();
    ratio = 100 - Lib::GetRatio(used, UPPER_ENEMY_TIME_SPAN);
    remaining = UPPER_ENEMY_TIME_SPAN - used;
  } else if (Ptr<data::City> city = vehicle->GetCity(); city != nullptr) {
    ratio = Lib::GetRatio(city->merchantTime_->Get(), MERCHANT_TIME_SPAN);
    remaining = city->merchantTime_->Get();
  }

  g->SetColor(Graphics::BLACK);
  g->FillRect(x, y, 2, h);
  const int32_t fill = ShipGaugeFill(ratio, h, remaining);
  if (fill > 0) {
    g->SetColor(Rgb(28, 255, 28));
    g->FillRect(x, y + h - fill, 2, fill);
  } else {
    Lib::FillAlpha(g, true, 0xFF0000, x, y, 2, h,
                   AppData::Easing2(0, 255, 30, loopCounter_ % 30, 0));
  }
}

// A sliver of 2 pixels stays while time remains, however small the proportional fill.
int32_t GameForm::ShipGaugeFill(int32_t ratio, int32_t height, int64_t remaining) {
  return ratio * height > 199 || remaining < 1 ? ratio * height / 100 : 2;
}

// ---- the shortcut buttons of the build modes ----

void GameForm::DrawShortcutButtons(Ptr<Graphics> g) {
  Ptr<GameView> view = GameView::GetInstance();
  const bool sideKeys = view->GetSideSoftWidth(false) > 0;
  const int32_t d = !sideKeys ? 0 : Config::DEBUG ? -20 : -10;
  const int32_t x = view->GetGameWidth() - 40;
  const int32_t bottomY = view->GetGameHeight() - 48 + d;
  int32_t upperY = VIEW_Y + 20;
  if (sideKeys) {
    const Array<int32_t> open = view->GetSidePadOpenButtonBBox();
    upperY = FloatToInt(static_cast<float>(open[1] + open[3]) * 100.0f / view->GetScaleRatio());
  }
  if (!view->IsSidePadOpen()) {
    AddTouchShortcut(g, AppData::SHORTCUT_DECIDE, x, bottomY, GameView::KEYID_SELECT);
    AddTouchShortcut(g, AppData::SHORTCUT_BACK, x, upperY + 20, KeyBits::KEYID_ASTERISK);
  } else {
    AddTouchShortcut(g, AppData::SHORTCUT_BACK, x, bottomY, KeyBits::KEYID_ASTERISK);
  }
}

// ---- the popup and the new-item marks ----

int32_t GameForm::PopupLift() {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  int32_t lift = state_ == STATE_BUILD ? -22 : -player->GetBattleHeight();
  const bool assist = ap->save_->ints[AppData::SAVEI_BUILD_ASSIST] == 1;
  if (assist && (state_ == STATE_REPLACE || state_ == STATE_BUILD)) lift -= 17;
  if (!assist && state_ == STATE_BUILD && Lib::CheckLength(ap->shipInChipModel_, buildNo_) &&
      ap->shipInChipModel_[buildNo_]->type_ == data::ShipInChipModel::TYPE_HOUSE) {
    lift -= KNOWLEDGE_BALLOON_ROOM;
  }
  if (state_ == STATE_MAIN) {
    Ptr<game::map::MapBase> map = player->GetCurrentMap();
    if (focus_.Lock() != nullptr) {
      lift -= 22;
    } else if (map != nullptr && map->baseType_ == game::map::MapBase::TYPE_IN_SHIP) {
      lift += DrawChipInfoBarOffSet();
    } else if (map != nullptr && map->baseType_ == game::map::MapBase::TYPE_LAND) {
      lift -= 57;
    }
  }
  return lift;
}

void GameForm::DrawNewItemMarks(Ptr<Graphics> g) {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<GameView> view = GameView::GetInstance();
  const String& menu = AppData::softLabels_()[main::SoftLabels::SOFT_MENU];
  const String& map = AppData::softLabels_()[main::SoftLabels::SOFT_MAP];
  const bool menuNew = player->CheckEventFlag(Player::FLAG_LABEL_MENU_NEW);
  const bool shipNew = player->CheckEventFlag(Player::FLAG_LABEL_SHIP_NEW);
  const int32_t s = view->GetSideSoftWidth(true) / 2;
  const int32_t y = view->GetGameHeight() - view->GetSideSoftHeight(false);
  const std::array<String, 2> labels = {canvas_->GetSoftLabelL(), canvas_->GetSoftLabelR()};
  const int32_t width = view->GetGameWidth();
  const std::array<int32_t, 2> xs = {s, width - s};
  for (int32_t i = 0; i < 2; i++) {
    if ((menuNew && labels[i] == menu) || (shipNew && labels[i] == map)) {
      // Over the narrow keys of a small window the balloon is wider than its key: it keeps to
      // the game area rather than hang off its edge.
      Ptr<selka::tessel::ui::Seb> balloon = ap->resGame_->seb[ResGame::RESGAME_SEB_BALLOON_NEW];
      const Array<int16_t> box = balloon->GetBoundingRect(balloon->GetCurFrame());
      int32_t x = xs[i];
      if (!box.IsNull() && box.Length() >= 3) {
        x = std::max<int32_t>(-box[0], std::min<int32_t>(x, width - box[0] - box[2]));
      }
      ap->resGame_->DrawSeb(g, x, y, ResGame::RESGAME_SEB_BALLOON_NEW);
    }
  }
}

// ---- camera bookkeeping and the touch-drag state ----

void GameForm::UpdateOffscreen() {
  Ptr<AppData> ap = AppData::GetInstance();
  Ptr<Player> player = ap->player_;
  Ptr<game::map::MapBase> map = player->GetCurrentMap();
  const int32_t surface = player->CheckEventFlag(Player::FLAG_GET_SHIP) && player->currentShip_
                              ? player->currentShip_->GetSurfaceFrame()
                              : 0;
  bool changed = false;
  int32_t dx = 0;
  int32_t dy = 0;
  const int32_t type = map != nullptr ? map->baseType_ : -1;
  if (type == game::map::MapBase::TYPE_DECK || type == game::map::MapBase::TYPE_WHARF) {
    const int32_t frame = loopCounter_ / 20;
    changed = frame != updateOffscreenFrame_ || (player->wharf_ && player->wharf_->fullDraw_);
    updateOffscreenFrame_ = frame;
    dx = -surface / 2;
    dy = surface / 4;
  }

  const bool top = ap->IsTopForm(this);
  if (map != nullptr) {
    map->SetDrawArea(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, camX_ - VIEW_X, camY_ - VIEW_Y);
    if (type == game::map::MapBase::TYPE_DECK && player->wharf_) {
      Ptr<game::Wharf> wharf = player->wharf_;
      wharf->wharfMap_->SetDrawArea(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, camX_ - VIEW_X, camY_ - VIEW_Y,
                                    static_cast<int32_t>(wharf->x_),
                                    static_cast<int32_t>(wharf->y_), !top || wharf->fullDraw_);
    }
  }

  const int32_t battleHeight = player->GetBattleHeight();
  if (top && !changed && camX_ + dx == qCamX_ && camY_ + dy == qCamY_ &&
      battleHeight == offHeight_) {
    return;
  }
  qCamX_ = camX_ + dx;
  qCamY_ = camY_ + dy;
  offHeight_ = battleHeight;
}

void GameForm::InitTouchInfo(int32_t x, int32_t y) {
  touchCameraPoint_.clear();
  touchCameraSpeed_->Set(0, 0, 0);
  buildDownX_ = x;
  buildDownY_ = y;
  isBuildTrack_ = false;
  touchBuildDragFrame_ = 0;
  touchDragCamera_ = true;
  touchBuildDrag_ = false;
  cursorHideWait_ = CURSOR_HIDE_WAIT;
  buildLock_ = true;
  drugPos_ = nullptr;
  drugEndPos_ = nullptr;
}

bool GameForm::IsWeakDevice() {
  if (!SelkaPlugin::IsWeakDrawDevice()) return false;
  Ptr<selka::tessel::form::FormBase> top =
      selka::tessel::form::FormManagerBase::GetInstance()->GetTopForm();
  return Is<SubForm>(top) && CoversWeakDevice(Cast<SubForm>(top)->type_);
}

// ---- layout helpers ----

int32_t GameForm::AddSubX() {
  Ptr<GameView> view = GameView::GetInstance();
  return view->GetGameWidth() - static_cast<int32_t>(view->GetBezellessSafeArea().Right) - 240;
}

int32_t GameForm::ANCRX(int32_t value) {
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth() - 2 * view->GetSideSoftWidth(false);
  return w < 241 ? value : value + w - 240;
}

}  // namespace marrowtide::form
