// The free line-up: the order in which the sortie fighters stand in a quest battle, or the first
// line of a net battle's pirate crew. The player picks a fighter and the place it goes to, and
// the two change places; the order can be reset, a person's equipment opened, and the monsters
// of a monster master looked at.
//
// Slots: `mode_` the FREE_EDIT_FORCE_MODE_; `processStep_` 0 choosing, 1 the place to go to;
// `focus_` the pointed place; `select_` the place picked; `dialog_` the child read once it has
// closed (the reset question, the crew list or detail).

#include <algorithm>

#include "game/data/cannon.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Character;
using game::Crew;
using game::ForceEditData;
using game::Human;
using game::Monster;
using game::SearchFighter;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEnemy;
using main::ResGame;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The shortcut icons of a fighter's details and of the monster list, and where they stand.
constexpr int32_t ICON_DETAILS = 6;
constexpr int32_t ICON_MONSTERS = 2;
constexpr int32_t SHORTCUT_LEFT_X = 20;
constexpr int32_t SHORTCUT_RIGHT_X = 220;
constexpr int32_t SHORTCUT_Y = 142;

constexpr int32_t FREE_EDIT_FORCE_SELECT = 0;
constexpr int32_t FREE_EDIT_FORCE_CHANGE = 1;
constexpr int32_t NET_BATTLE_LINE = 4;
constexpr int32_t DIALOG_YES = 0;
constexpr int32_t SHEET_DECK = 1;
// The gunners of a net battle: at most three, standing at this height.
constexpr int32_t GUNNERS_MAX = 3;
constexpr int32_t GUNNER_Y = 64;

bool Quest(Ptr<SubForm> form) { return form->mode_ == FREE_EDIT_FORCE_MODE_QUEST; }

// The order edited: fighter numbers of the line-up's force.
Array<int32_t> Order(Ptr<SubForm> form) {
  Ptr<ForceEditData> data = ForceEditData::GetInstance();
  if (Quest(form)) return data->questForce_;
  if (data->pirateForce_ == nullptr || data->pirateForce_.Length() == 0) return nullptr;
  return data->pirateForce_[0];
}

int32_t Cells(Ptr<SubForm> form) {
  const Array<int32_t> order = Order(form);
  return order == nullptr ? 0 : order.Length();
}

int32_t GroupSize(Ptr<SubForm> form) {
  if (!Quest(form)) return NET_BATTLE_LINE;
  return std::max(AppData::GetInstance()->player_->GetBattleForceLineNum(), 1);
}

Ref<java::util::Vector<SearchFighter>> Fighters() {
  return ForceEditData::GetInstance()->GetForce();
}

// The fighter standing at place `cell`; null outside the order.
Ptr<SearchFighter> FighterAt(Ptr<java::util::Vector<SearchFighter>> fighters,
                             const Array<int32_t>& order, int32_t cell) {
  if (order == nullptr || cell < 0 || cell >= order.Length()) return nullptr;
  const int32_t number = order[cell];
  if (number < 0 || number >= fighters->Size()) return nullptr;
  return fighters->ElementAt(number);
}

// The battle pictures behind the line-up: loaded the first time a line-up opens and kept, so
// that opening the line-up again loads nothing.
Ptr<selka::tessel::ui::ResourceManager> BattlePictures() {
  static Ref<selka::tessel::ui::ResourceManager> pictures;
  if (pictures == nullptr) {
    Lib::AllUnuseImage();
    Ref<selka::tessel::ui::ResourceManager> loaded = New<selka::tessel::ui::ResourceManager>();
    loaded->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_NET_BATTLE);
    pictures = loaded;
  }
  return pictures;
}

void InitFreeEditForce(Ptr<SubForm>) {
  BattlePictures();
  ForceEditData::GetInstance()->Init();
}

// The cursor goes left along the lines and up and down within them, round at the ends.
void MoveFocus(Ptr<SubForm> form) {
  const int32_t n = Cells(form);
  if (n == 0) return;
  const int32_t l = GroupSize(form);
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  int32_t f = form->focus_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    f += l;
    if (f > n - 1) f = IntRem(f, l);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    f -= l;
    if (f < 0) {
      f += IntDiv(n + l - 1, l) * l;
      if (f > n - 1) f -= l;
    }
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    f = f + 1 > n - 1 ? 0 : f + 1;
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    f = f - 1 < 0 ? n - 1 : f - 1;
  }
  form->focus_ = std::clamp(f, 0, n - 1);
}

bool SortieHasMonsterMaster() {
  Ref<HumanList> sortie = AppData::GetInstance()->player_->GetSearceForce(false);
  for (int32_t i = 0; sortie != nullptr && i < sortie->Size(); ++i) {
    Ptr<Character> person = sortie->ElementAt(i)->GetCharacter();
    if (person != nullptr && person->IsMonsterMaster()) return true;
  }
  return false;
}

void StepChange(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Array<int32_t> order = Order(form);
    const int32_t n = Cells(form);
    if (form->focus_ >= 0 && form->focus_ < n && form->select_ >= 0 && form->select_ < n) {
      std::swap(order[form->focus_], order[form->select_]);
    }
    form->processStep_ = FREE_EDIT_FORCE_SELECT;
    return;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = FREE_EDIT_FORCE_SELECT;
  }
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->dialog_ != nullptr) {
    Ref<SubForm> child = form->dialog_;
    form->dialog_ = nullptr;
    if (child->type_ == SubForm::TYPE_DIALOG) {
      if (child->result_ == DIALOG_YES) ForceEditData::GetInstance()->Clear(Quest(form));
    } else {
      ForceEditData::GetInstance()->Init();
    }
  }
  form->SetSoftLabel(AppData::SOFT_INIT, AppData::SOFT_MODORU);
  const int32_t n = Cells(form);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && form->focus_ < n) {
    form->select_ = form->focus_;
    form->processStep_ = FREE_EDIT_FORCE_CHANGE;
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_INIT)) {
    form->Push(SubForm::LT(u"隊列を初期化します"), SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
    return;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_0)) {
    Ptr<SearchFighter> f = FighterAt(Fighters(), Order(form), form->focus_);
    Ptr<Character> person = f == nullptr ? Ptr<Character>() : As<Character>(f->crew_);
    if (person != nullptr && person->human_.Get() != nullptr) {
      Ref<HumanList> alone = New<HumanList>();
      alone->AddElement(person->human_.Get());
      form->dialog_ = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, alone, 0);
      form->Push(form->dialog_);
    }
    return;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_1)) {
    if (SortieHasMonsterMaster()) {
      form->dialog_ = CreateMonsterList();
      form->Push(form->dialog_);
    } else {
      form->Push(SubForm::LT(u"魔物使いがいません"));
    }
  }
}

bool ProFreeEditForce(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  MoveFocus(form);
  if (form->processStep_ == FREE_EDIT_FORCE_CHANGE) {
    StepChange(form);
  } else {
    StepSelect(form);
  }
  return true;
}

// ---- drawing ----

struct Formation {
  int32_t l = 1;
  int32_t m = 42;
  int32_t t = 120;
  int32_t u = 0;
  int32_t X(int32_t i) const { return t - IntDiv(IntRem(i, l) * m, l) - IntDiv(i, l) * m; }
  int32_t Y(int32_t i) const { return u + 126 - 24 * IntRem(i, l); }
};

// The lines run up and to the left, one after another leftwards, centred as a whole.
Formation Lay(Ptr<SubForm> form, int32_t top) {
  Formation f;
  f.l = GroupSize(form);
  const int32_t n = Cells(form);
  f.m = IntDiv(n, f.l) < 6 ? 42 : 34;
  f.t = 0;
  f.u = 0;
  int32_t minX = 0;
  int32_t maxX = 0;
  int32_t minY = 0;
  int32_t maxY = 0;
  for (int32_t i = 0; i < n; ++i) {
    minX = std::min(minX, f.X(i));
    maxX = std::max(maxX, f.X(i));
    minY = std::min(minY, f.Y(i) - 126);
    maxY = std::max(maxY, f.Y(i) - 126);
  }
  f.t = 120 + IntDiv(maxX - minX, 2);
  f.u = top + IntDiv(maxY - minY, 2);
  return f;
}

void DrawFighter(Ptr<Graphics> g, Ptr<SearchFighter> fighter, int32_t x, int32_t y) {
  if (fighter == nullptr || fighter->crew_ == nullptr) return;
  Ptr<Crew> crew = fighter->crew_;
  if (Is<Monster>(crew)) {
    crew->Draw(g, F(x), F(y + crew->GetHeightOff()), 0, ResEnemy::RESENEMY_SEB_WALK_RIGHT, 0);
  } else {
    crew->Draw(g, F(x), F(y), 0, ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT, 0);
  }
}

// The gunners' line of a net battle: fighter numbers, at most three; null in a quest's line-up
// and without a ship.
Array<int32_t> Gunners(Ptr<SubForm> form) {
  if (Quest(form) || AppData::GetInstance()->player_->currentShip_ == nullptr) return nullptr;
  Ptr<ForceEditData> data = ForceEditData::GetInstance();
  if (data->pirateForce_ == nullptr || data->pirateForce_.Length() < 2) return nullptr;
  return data->pirateForce_[1];
}

// The ship's cannon as its gunners stand at it: the ship's own, or the first of the table when
// the ship names none.
Ptr<data::Cannon> ShipCannon() {
  Ptr<AppData> app = AppData::GetInstance();
  const auto& cannons = app->cannonList_;
  if (cannons.IsNull() || cannons.Length() == 0) return nullptr;
  const int32_t id = app->player_->currentShip_->cannonID_;
  return cannons[id >= 0 && id < cannons.Length() ? id : 0];
}

// The net battle's gunners, the last one leftmost, each beside the ship's cannon on its ring;
// before a fighter is picked up, a gunner's place opens its details.
void DrawGunners(Ptr<SubForm> form, Ptr<Graphics> g,
                 Ptr<java::util::Vector<SearchFighter>> fighters, int32_t l) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<int32_t> gunners = Gunners(form);
  if (gunners == nullptr) return;
  const int32_t c = std::min(gunners.Length(), GUNNERS_MAX);
  Ptr<data::Cannon> cannon = ShipCannon();
  for (int32_t k = 0; k < c; ++k) {
    const int32_t x = 264 - 60 * c + 60 * (c - 1 - k) - 24;
    DrawFighter(g, FighterAt(fighters, gunners, k), x, l + GUNNER_Y);
    if (cannon != nullptr) cannon->Draw(g, F(x + 24), F(l + GUNNER_Y), true, -1);
  }
  for (int32_t k = 0; k < c; ++k) {
    const int32_t x = 264 - 60 * c + 60 * (c - 1 - k) - 24;
    app->resGame_->DrawSeb(g, F(x), F(l + GUNNER_Y), ResGame::RESGAME_SEB_CHAR_CIRCLE, 0);
    if (form->processStep_ == FREE_EDIT_FORCE_SELECT) {
      form->AddTouch(g, x - 15, l + 22, 30, 22,
                     SubForm::Drug(GameView::VALUE_EDIT_EQUIP | k, true));
    }
  }
}

void DrawFreeEditForce(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  Lib::SetCenterOrigin(g);
  // A short bezel-less screen lifts the line-up a little.
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t l = view != nullptr && view->IsBezelless() && view->GetGameHeight() < 240 ? -4 : 0;
  Lib::DrawScaleSeb(g, BattlePictures(), 120, Quest(form) ? l + 37 : l - 3, SHEET_DECK, 0, 1.2f,
                    Quest(form) ? 1.2f : 1.5f);
  const Array<int32_t> order = Order(form);
  const int32_t n = Cells(form);
  const Formation f = Lay(form, l);
  Ref<java::util::Vector<SearchFighter>> fighters = Fighters();
  const bool changing = form->processStep_ == FREE_EDIT_FORCE_CHANGE;
  DrawGunners(form, g, fighters, l);
  for (int32_t i = n - 1; i >= 0; --i) {
    if (!(changing && i == form->select_))
      DrawFighter(g, FighterAt(fighters, order, i), f.X(i), f.Y(i));
    form->AddTouch(g, f.X(i) - 15, f.Y(i) - 22, 30, 22,
                   SubForm::Camera(GameView::VALUE_FOCUS | i, false));
  }
  for (int32_t i = 0; i < n; ++i) {
    app->resGame_->DrawSeb(g, F(f.X(i)), F(f.Y(i)), ResGame::RESGAME_SEB_CHAR_CIRCLE, 1);
  }
  if (n > 0) {
    const int32_t p = IntRem(IntDiv(form->loopCounter_, 12), 2);
    const int32_t fx = f.X(std::clamp(form->focus_, 0, n - 1));
    const int32_t fy = f.Y(std::clamp(form->focus_, 0, n - 1));
    if (changing) {
      DrawFighter(g, FighterAt(fighters, order, form->select_), fx, fy - 8 + p);
      app->resCom_->DrawSeb(g, F(fx), F(fy - 24 + p), ResCom::RESCOM_SEB_HAND_CATCH, 0);
    } else {
      app->resCom_->DrawSeb(g, F(fx), F(fy - 22 + 3 * p), ResCom::RESCOM_SEB_FINGER_D, 0);
    }
  }
  app->DrawSubBox(g, 13, l + 11, 213, 26);
  g->DrawString(SubForm::LT(changing ? String(u"交換先を選択してください")
                                     : String(u"交換するｷｬﾗｸﾀを選択してください")),
                120, F(l + 18), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  Ptr<game::Player> player = app->player_;
  if (!Quest(form) && player->currentShip_ != nullptr && player->GetCannon() == nullptr) {
    app->DrawSubBox(g, 13, l + 39, 213, 26);
    g->DrawString(SubForm::LT(u"大砲が装備されていません"), 120, F(l + 46),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  }
  Ptr<SearchFighter> focused = n > 0 ? FighterAt(fighters, order, form->focus_) : nullptr;
  if (focused == nullptr || focused->crew_ == nullptr) return;
  DrawParamBox(g, focused->crew_, 21, l + 165, nullptr, 0, true);
  Ptr<Character> person = As<Character>(focused->crew_);
  // While a fighter is picked: a person's details (key 0) and the monster list (key 1), at the
  // deck's lower corners, clear of the soft keys.
  if (!changing) {
    if (person != nullptr) {
      form->AddTouchShortcut(g, GameView::ID_EXT_BUTTON, ICON_DETAILS, SHORTCUT_LEFT_X,
                             l + SHORTCUT_Y, 0);
    }
    form->AddTouchShortcut(g, GameView::ID_EXT_BUTTON, ICON_MONSTERS, SHORTCUT_RIGHT_X,
                           l + SHORTCUT_Y, 1);
  }
  if (person != nullptr) {
    DrawJobExSkillBox(g, person, 13, l + 219);
  } else {
    SubForm::DrawMiniBox(g, 13, l + 219, 214);
    g->DrawString(SubForm::LT(u"固有:") + focused->crew_->GetBaseSkillName(), 120, F(l + 222),
                  Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
  }
}

// A net battle's gunner, touched at its place, shows its details; the line-up takes the record
// up again once they close.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_EDIT_EQUIP) return false;
  const Array<int32_t> gunners = Gunners(form);
  if (gunners == nullptr || value < 0 || value >= gunners.Length()) return true;
  Ptr<SearchFighter> f = FighterAt(Fighters(), gunners, value);
  Ptr<Human> h = f == nullptr || f->crew_ == nullptr ? Ptr<Human>() : f->crew_->human_.Get();
  if (h == nullptr) return true;
  Ref<HumanList> alone = New<HumanList>();
  alone->AddElement(h);
  form->dialog_ = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, alone, 0);
  form->Push(form->dialog_);
  return true;
}

}  // namespace

SubFormScreen FreeEditForceScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_INIT,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitFreeEditForce,
                       .step = ProFreeEditForce,
                       .draw = DrawFreeEditForce,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
