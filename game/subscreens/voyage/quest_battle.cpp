// The large view of a field battle met on a quest walk, while the player cheers: the battle drawn
// into an offscreen, the fighters' boxes, the cheer-command bar and the cannon. The cursor moves
// over the commands and the cannon; select fires the cannon or the command under the cursor, the
// number keys fire the commands. Cannon stock, command points, gauge and cheer-ups go on from one
// battle of the walk to the next.
//
// Slots: `searchBattle_` the battle; `cource_` the walk, whose `cheer_` keeps that state between
// battles (null outside a walk); `value1_` the cursor (-1 none, a command, KEY_VALUE_CANNON, or
// TOUCH_VALUE_CANNON once the cannon button was tapped); `value2_` the command the cursor left for
// the cannon; `dialog_` the battle item list while it is open; `list1_` the background's rays;
// `offScreen_` the battle's picture; `battleStop_` the debug pause.

#include "game/data/cannon.h"
#include "game/data/cheer.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::FieldBase;
using game::SearchBattle;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::Offscreen;
using selka::tessel::ui::Seb;

namespace {

constexpr int32_t QUEST_BATTLE_BATTLE = 0;
constexpr int32_t KEY_VALUE_CANNON = 99;
constexpr int32_t TOUCH_VALUE_CANNON = 100;
constexpr int32_t NO_CURSOR = -1;
constexpr int32_t VIEW_HEIGHT = 150;
constexpr int32_t DIGIT_TIMES = 13;
// The size of the cannon button where the window set has no picture for it.
constexpr int32_t CANNON_BUTTON_W = 60;
constexpr int32_t CANNON_BUTTON_H = 28;

Ptr<SearchBattle> Battle(Ptr<SubForm> form) { return form->searchBattle_; }

Ptr<java::util::Vector<data::Cheer>> Cheers() {
  return AppData::GetInstance()->player_->GetCheerCommand();
}

int32_t CheerCount() {
  Ptr<java::util::Vector<data::Cheer>> cheers = Cheers();
  return cheers == nullptr ? 0 : std::min(cheers->Size(), CHEER_COMMAND_KEYS);
}

bool HasCannon() { return AppData::GetInstance()->player_->GetCannon() != nullptr; }

// The battle's picture is the cheer battle of the field, drawn at the offscreen's corner.
bool QuestBattleRenderScreen(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Offscreen>) {
  if (form->searchBattle_ == nullptr) return false;
  form->searchBattle_->DrawCheerBattle(g, 0, 0);
  return true;
}

// As wide as the game and 150 pixels high.
void QuestBattleScreenLayout(int32_t& width, int32_t& height, int32_t& format,
                             int32_t& filterMode) {
  width = surface::GameView::GetInstance()->GetGameWidth();
  height = VIEW_HEIGHT;
  format = Offscreen::FORMAT_ARGB32;
  filterMode = 0;
}

void InitQuestBattle(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<SearchBattle> battle = Battle(form);
  battle->battleCommandEffect_ = Array<int32_t>(CheerCount());
  if (form->cource_ != nullptr && form->cource_->cheer_ != nullptr) {
    Ptr<game::SearchCourse::Cheer> kept = form->cource_->cheer_;
    battle->cannonStock_ = kept->cannonStock_;
    battle->cannonStockWait_ = kept->cannonStockWait_;
    battle->useCannonID_ = kept->useCannonID_;
    battle->cheerUpNum_ = kept->cheerUpNum_;
    battle->commandPoint_ = kept->commandPoint_;
    battle->commandGauge_ = kept->commandGauge_;
  }
  // A cannon changed since the last battle starts with an empty stock.
  Ptr<data::Cannon> cannon = app->player_->GetCannon();
  if (cannon == nullptr || cannon->id_ != battle->useCannonID_) {
    battle->cannonStock_ = 0;
    battle->cannonStockWait_ = 0;
    if (cannon != nullptr) battle->useCannonID_ = cannon->id_;
  }
  bool cheerUp = false;
  Ptr<java::util::Vector<data::Cheer>> cheers = Cheers();
  for (int32_t i = 0; cheers != nullptr && i < cheers->Size(); ++i) {
    cheerUp = cheerUp || cheers->ElementAt(i)->type_ == data::Cheer::TYPE_CHEER_UP;
  }
  if (!cheerUp) battle->cheerUpNum_ = 0;

  Ptr<surface::GameView> view = surface::GameView::GetInstance();
  const int32_t s = std::max(view->GetGameWidth(), view->GetGameHeight());
  form->list1_ = Array<int32_t>(s);
  for (int32_t i = 0; i < s; ++i) form->list1_[i] = s * 3 / 2 + Lib::Random(s + 1) - s / 2;

  Weak<SubForm> self = form;
  form->offScreen_ = Offscreen::CreateOffscreen(
      [self](Ptr<Graphics> g, Ptr<Offscreen> o) {
        Ptr<SubForm> owner = self.Get();
        return owner != nullptr && QuestBattleRenderScreen(owner, g, o);
      },
      nullptr, QuestBattleScreenLayout, 0, 1);
  form->offScreen_->SetLayoutOwner(form);
  form->value1_ = NO_CURSOR;
  form->value2_ = NO_CURSOR;
}

// The battle item list has closed: a chosen item is paid for with the item command's points.
void TakeItemChoice(Ptr<SubForm> form) {
  Ref<SubForm> list = form->dialog_;
  form->dialog_ = nullptr;
  if (list->type_ != SubForm::TYPE_NET_BATTLE_ITEM_LIST || list->result_ == -1) return;
  Battle(form)->UseChosenItem(list->result_);
}

// The cursor over the commands (left and right, round) and the cannon (up and down).
void MoveCursor(Ptr<SubForm> form, bool select) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const bool up = canvas->CheckKeyRepeat(KeyBits::KEY_UP);
  const bool down = canvas->CheckKeyRepeat(KeyBits::KEY_DOWN);
  const bool left = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT);
  const bool right = canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
  const bool cannon = HasCannon();
  const int32_t n = CheerCount();
  int32_t& cursor = form->value1_;
  int32_t& left4Cannon = form->value2_;
  if (cursor == NO_CURSOR) {
    if (select && cannon) {
      cursor = KEY_VALUE_CANNON;
    } else if ((up || down || left || right) && n > 0) {
      cursor = 0;
    }
  } else if (cursor == KEY_VALUE_CANNON) {
    if (left || right) {
      if (left4Cannon == NO_CURSOR && (up || down) && cannon) {
        left4Cannon = 0;
      } else {
        cursor = left4Cannon == NO_CURSOR ? 0 : left4Cannon;
      }
    } else if (cannon && (up || down)) {
      cursor = left4Cannon == NO_CURSOR ? 0 : left4Cannon;
    }
  } else if (cursor >= 0 && cursor < n) {
    if (left) {
      cursor = (cursor + n - 1) % n;
    } else if (right) {
      cursor = (cursor + 1) % n;
    } else if (cannon && (up || down)) {
      left4Cannon = cursor;
      cursor = KEY_VALUE_CANNON;
    }
  }
}

void FireCannon(Ptr<SubForm> form) {
  Battle(form)->cannonStock_ -= 1;
  Battle(form)->AddCommandCannonDamage();
}

// The walk keeps what the next battle starts with.
void KeepCheer(Ptr<SubForm> form) {
  if (form->cource_ == nullptr) return;
  Ptr<SearchBattle> battle = Battle(form);
  Ref<game::SearchCourse::Cheer> kept = New<game::SearchCourse::Cheer>();
  kept->cannonStock_ = battle->cannonStock_;
  kept->cannonStockWait_ = battle->cannonStockWait_;
  kept->useCannonID_ = battle->useCannonID_;
  kept->cheerUpNum_ = battle->cheerUpNum_;
  kept->commandPoint_ = battle->commandPoint_;
  kept->commandGauge_ = battle->commandGauge_;
  form->cource_->cheer_ = kept;
}

bool ProQuestBattle(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  app->frmGame_->PlayBGM(true);
  app->UpdateHighSpeedButton();
  if (form->processStep_ != QUEST_BATTLE_BATTLE) return true;
  Ptr<SearchBattle> battle = Battle(form);

  if (form->dialog_ != nullptr) TakeItemChoice(form);
  const bool select = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT);
  MoveCursor(form, select);

  const bool fighting = battle->IsBattleState();
  if (Config::DEBUG && fighting) {
    form->SetSoftLabel(AppData::SOFT_STOP, AppData::SOFT_NONE);
    if (app->IsPushSoftLabel(AppData::SOFT_STOP)) form->battleStop_ = !form->battleStop_;
  } else {
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  }
  const bool paused = Config::DEBUG && form->battleStop_;
  if (!paused && !battle->CheerUpdate(form, form->canvas_)) {
    KeepCheer(form);
    form->Pop();
    return true;
  }

  if (battle->IsBattleState() && battle->cannonStock_ > 0) {
    if (select && (form->value1_ == NO_CURSOR || form->value1_ == KEY_VALUE_CANNON)) {
      FireCannon(form);
    } else if (form->value1_ == TOUCH_VALUE_CANNON) {
      FireCannon(form);
      form->value1_ = NO_CURSOR;
    }
  }
  if (ExeBattleCommand(form, battle, select)) return true;
  form->DarkFadePro();
  return true;
}

// The front line of `side` in boxes from its last fighter, 30 pixels apart towards `step`.
void DrawLine(Ptr<Graphics> g, Ptr<SearchBattle> battle, int32_t side, int32_t x0, int32_t step,
              int32_t y) {
  Ref<FieldBase::FighterList> line = battle->GetLineFighter(battle->force_[side], 0);
  int32_t x = x0;
  for (int32_t i = line->Size() - 1; i >= 0; --i, x += step) {
    DrawFighterBox(g, line->ElementAt(i), x, y);
  }
}

void DrawCannon(Ptr<SubForm> form, Ptr<Graphics> g, int32_t a, bool fighting) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<data::Cannon> cannon = app->player_->GetCannon();
  if (cannon == nullptr) return;
  Ptr<SearchBattle> battle = Battle(form);
  const bool pictured =
      game::SheetFrames(app->resWindow_, ResWindow::RESWINDOW_SEB_SEARCH_START_BUTTON) > 0;
  Array<int32_t> box =
      pictured ? app->resWindow_->seb[ResWindow::RESWINDOW_SEB_SEARCH_START_BUTTON]->GetSprite(0, 0)
               : nullptr;
  const int32_t w = pictured ? box[Seb::SP_W] : CANNON_BUTTON_W;
  const int32_t h = pictured ? box[Seb::SP_H] : CANNON_BUTTON_H;
  const int32_t bx = (240 - w) / 2;
  if (!fighting) {
    if (pictured) {
      app->resWindow_->DrawSeb(g, static_cast<float>(bx), static_cast<float>(a + 208),
                               ResWindow::RESWINDOW_SEB_SEARCH_START_BUTTON, 0);
    }
    cannon->Draw(g, 96, static_cast<float>(a + 233), true, -1);
    app->resCom_->DrawSeb(g, 116, static_cast<float>(a + 217), ResCom::RESCOM_SEB_NUM_YELLOW_2,
                          DIGIT_TIMES);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, battle->cannonStock_, 140,
                      static_cast<float>(a + 217));
    if (battle->IsCannonStockMax()) {
      app->resCom_->DrawSeb(g, 136, static_cast<float>(a + 228), ResCom::RESCOM_SEB_MINIMAX, 0);
    } else {
      g->FillRect(132, static_cast<float>(a + 229), 24, 2, Rgb(0, 0, 0));
      const int32_t ratio = battle->GetCannonRatio();
      if (ratio * 24 > 96) {
        g->FillRect(132, static_cast<float>(a + 229), static_cast<float>(ratio * 24 / 100), 2,
                    Rgb(255, 136, 40));
      }
    }
    if (form->value1_ == KEY_VALUE_CANNON) {
      app->resCom_->DrawSeb(g, static_cast<float>(bx - 5), static_cast<float>(a + h / 2 + 210),
                            ResCom::RESCOM_SEB_FINGER_R, 0);
    }
    return;
  }
  if (battle->IsBattleState()) {
    surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, bx, a + 208, w, h,
                                surface::GameView::VALUE_1 | TOUCH_VALUE_CANNON);
  }
}

void DrawQuestBattle(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<surface::GameView> view = form->view_.Get();
  const int32_t width = view->GetGameWidth();
  const int32_t a = (view->GetGameHeight() - 240) / 2;
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  ScopeGuard fade([&] { form->DarkFadeDraw(g); });
  if (form->darkFadeStep_ <= 0) return;
  Ptr<SearchBattle> battle = Battle(form);

  g->SetOrigin(0, 0);
  if (form->offScreen_ != nullptr && form->offScreen_->GetImage() != nullptr) {
    g->DrawImage(form->offScreen_->GetImage(), 0, static_cast<float>(a + 40));
  }
  if (form->processStep_ != QUEST_BATTLE_BATTLE) return;

  const int32_t shift = (width - 240) / 2;
  DrawLine(g, battle, FieldBase::FORCE_PLAYER, 91 + shift, -30, a + 1);
  DrawLine(g, battle, FieldBase::FORCE_ENEMY, 120 + shift, 30, a + 1);

  Lib::SetCenterOrigin(g);
  g->SetOrigin(static_cast<float>(g->GetOriginX()), 0);
  DrawCheerButton(form, g, 4, a + 174, battle, false, form->value1_, true);
  DrawCannon(form, g, a, false);

  g->SetOrigin(0, 0);
  battle->DrawFrontInfo(g, 0, a + 40);
  Lib::SetCenterOrigin(g);
  DrawBattleCommandTelop(g, battle);
  g->SetOrigin(static_cast<float>(g->GetOriginX()), 0);
  DrawCheerButtonFont(form, g, 4, a + 174, battle);
  DrawCannon(form, g, a, true);
  GameForm::DrawHighSpeedButton(g, -5, a + 212, form->loopCounter_);
}

// The battle's picture goes with the screen.
void FinishQuestBattle(Ptr<SubForm> form) {
  if (form->offScreen_ != nullptr) form->offScreen_->Dispose();
  form->offScreen_ = nullptr;
}

}  // namespace

Ref<SubForm> CreateQuestBattle(Ptr<SearchBattle> battle, Ptr<data::CourseData> course) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_QUEST_BATTLE);
  form->searchBattle_ = battle;
  form->courceData_ = course;
  // The walk that met the battle carries the cheer state to its next battle.
  Ptr<game::SearchCourse> walk = AppData::GetInstance()->player_->searchCourse_;
  if (walk != nullptr && Ptr<SearchBattle>(walk->battle_) == battle) form->cource_ = walk;
  return form;
}

Ref<SubForm> CreateNetBattleItemList(Ptr<FieldBase> battle) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE_ITEM_LIST);
  form->battleBase_ = battle;
  return form;
}

SubFormScreen QuestBattleScreen() {
  return SubFormScreen{.role = SubFormScreen::Role::BattleView,
                       .init = InitQuestBattle,
                       .step = ProQuestBattle,
                       .draw = DrawQuestBattle,
                       .finish = FinishQuestBattle};
}

}  // namespace marrowtide::form
