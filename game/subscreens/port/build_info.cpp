// The sheet of one interior facility (`TYPE_BUILD_INFO`): its level, what a visit yields, its
// effects on the cells around it and, for a room, who lives there. The camera can follow the
// resident from here, a person's favourite facilities open, and a person's work orders switch on
// and off in a small menu.
//
// Slots: `shipInBuild_` the facility (placed, or unplaced from the catalogue), `processStep_`
// the sheet (0) or the work menu (1), `focus_` on the sheet of a person's room the follow (0)
// or the favourites (1) button, `value1_` the focused work kind of the menu.

#include "game/data/balloon.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::ShipInChipModel;
using ext::util::Digits;
using ext::util::Lib;
using game::Human;
using game::Player;
using game::map::ShipInBuild;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t BUILD_INFO_PRO_SHOW = 0;
constexpr int32_t BUILD_INFO_PRO_ACTION = 1;
constexpr int32_t FOCUS_FOLLOW = 0;
constexpr int32_t FOCUS_AFFINITY = 1;
constexpr int32_t BALLOON_KNOWLEDGE = 48;
constexpr int32_t BALLOON_BLOCKED = 53;
constexpr int32_t PARAM_PIPS = 5;
// The title bar's width for the facility's name from x 28: the whole bar, or up to the lodger's
// head.
constexpr int32_t TITLE_ROOM = 190;
constexpr int32_t TITLE_ROOM_LODGED = 78;
// The first column inside the yield box's frame.
constexpr int32_t YIELD_TEXT_LEFT = 86;

Ptr<Human> Resident(Ptr<SubForm> form) {
  return form->shipInBuild_ != nullptr ? form->shipInBuild_->GetHouseHuman() : nullptr;
}

Ptr<game::Character> PersonOf(Ptr<Human> h) {
  return h != nullptr && Is<game::Character>(h->GetCrew())
             ? Cast<game::Character>(Ptr<game::Crew>(h->GetCrew()))
             : nullptr;
}

// The camera follows the resident on whatever map it is.
void Follow(Ptr<SubForm> form, Ptr<Human> h) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<GameForm> game = app->frmGame_;
  game->cameraMode_ = 1;
  Ptr<game::map::MapBase> map = h->map_.Get();
  if (Is<game::map::ShipInMap>(map)) {
    player->SetShipStorey(Cast<game::map::ShipInMap>(map)->level_ == 0
                              ? Player::STOREY_IN_UP_MAP
                              : Player::STOREY_IN_DOWN_MAP);
  } else {
    player->SetShipStorey(Player::STOREY_DECK_MAP);
  }
  const Array<int32_t> height = h->GetHeight();
  const int32_t x = h->drawX_;
  const int32_t y = h->drawY_ - (height.IsNull() || height.Length() == 0 ? 0 : height[0]);
  player->SetCursor(x, y);
  game->SetCursor(x, y);
  game->ResetOffscreen();
  game->focus_ = h;
  form->Pop();
}

void StepShow(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Human> h = Resident(form);
  Ptr<game::Character> person = PersonOf(h);
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  form->SetSoftLabel(person != nullptr ? AppData::SOFT_ACTION : AppData::SOFT_NONE,
                     AppData::SOFT_MODORU);
  if (person != nullptr &&
      (keys->CheckKeyRepeat(KeyBits::KEY_LEFT) || keys->CheckKeyRepeat(KeyBits::KEY_RIGHT))) {
    form->focus_ = form->focus_ == FOCUS_FOLLOW ? FOCUS_AFFINITY : FOCUS_FOLLOW;
  }
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (h == nullptr) return;
    if (person != nullptr && form->focus_ == FOCUS_AFFINITY) {
      form->Push(CreateShipInAffinity(person));
    } else {
      Follow(form, h);
    }
    return;
  }
  if (person != nullptr && app->IsPushSoftLabel(AppData::SOFT_ACTION)) {
    form->processStep_ = BUILD_INFO_PRO_ACTION;
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
}

void StepAction(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  form->DrawAllForms();
  const Array<Human::WorkKind>& kinds = Human::CREW_WORK_LIST();
  const int32_t n = kinds.Length();
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->value1_ = (form->value1_ + n - 1) % n;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value1_ = (form->value1_ + 1) % n;
  }
  Ptr<Human> h = Resident(form);
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (h != nullptr) h->ChangeWorkFlag(kinds[form->value1_].bit);
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = BUILD_INFO_PRO_SHOW;
}

bool ProBuildInfo(Ptr<SubForm> form, bool) {
  if (form->processStep_ == BUILD_INFO_PRO_ACTION) {
    StepAction(form);
  } else {
    StepShow(form);
  }
  return true;
}

// A room's box: the knowledge the facilities around it give its lodger, and a person's work
// orders.
void DrawRoomYield(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInChipModel> m,
                   Ptr<game::map::ShipInChip> anchor, Ptr<game::map::ShipInMap> storey,
                   Ptr<Human> h) {
  Ref<java::util::Vector<Array<int32_t>>> know = storey->GetKnowList(m, anchor);
  const int32_t count = know == nullptr ? 0 : know->Size();
  if (count == 0) {
    g->DrawString(SubForm::LT(u"周囲に知識を得る"), 150, 27, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
    g->DrawString(SubForm::LT(u"施設がありません"), 150, 43, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
  } else {
    data::Balloon::DrawFukidashi(g, BALLOON_KNOWLEDGE, 150, 40);
    for (int32_t i = 0; i < count; ++i) {
      AppData::DrawKnowIcon(g, know->ElementAt(i)[0], 150 - 17 * count / 2 + 17 * i, 41);
    }
  }
  if (PersonOf(h) == nullptr) return;
  Lib::DrawBrokenLine(g, 96, 60, 112, 4);
  String works;
  const Array<Human::WorkKind>& kinds = Human::CREW_WORK_LIST();
  for (int32_t i = 0; i < kinds.Length(); ++i) {
    if ((h->crewWorkType_ & kinds[i].bit) == 0) continue;
    works = works.IsNull() || works.Length() == 0 ? kinds[i].shortName
                                                  : works + u"/" + kinds[i].shortName;
  }
  if (!works.IsNull()) {
    g->DrawString(form->LF(u"10,,+1", g, works, 130), works, 150, 65, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
  }
}

// The knowledge a visit gives: its label, icon, name and amount, and the bonus of the
// facilities around.
void DrawKnowledgeYield(Ptr<SubForm> form, Ptr<Graphics> g, const Array<int32_t>& know) {
  Ptr<AppData> app = AppData::GetInstance();
  const Array<String>& names = AppData::KNOW_STR_LIST();
  const String name = know[0] >= 0 && know[0] < names.Length() ? names[know[0]] : String(u"");
  const int32_t w = g->StringWidth(name);
  const int32_t a = w < 38 ? -4 : -12;
  const bool bonus = know.Length() > 2 && know[2] > 0;
  const int32_t d = bonus ? -20 : a;
  // The label ends at the icon; a long translation is set smaller to start inside the box
  // rather than run over the picture's frame.
  const String label = ShipInChipModel::GET_LIST()[0];
  g->DrawString(SubForm::Jp() ? form->LF(u"10,+2,+1")
                              : form->LF(u"10,+2,+1", g, label, d + 129 - YIELD_TEXT_LEFT),
                label, static_cast<float>(d + 129), 46,
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, Graphics::WHITE);
  AppData::DrawKnowIcon(g, know[0], d + 132, 45);
  g->DrawString(form->LF(u"10,,+1"), name, static_cast<float>(d + 148), 47,
                Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  const int32_t vx = w + 152 + (bonus ? -24 : a);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, know[1], static_cast<float>(vx), 48);
  if (bonus) {
    const int32_t digits = Digits(know[1]);
    app->resCom_->DrawSeb(g, static_cast<float>(vx + 8 * digits), 49, ResCom::RESCOM_SEB_NUM_BLUE,
                          14);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, know[2],
                      static_cast<float>(vx + 8 * digits + 8), 49);
  }
}

// The supplies a visit gives: their label, icon and amount, and the bonus of the facilities
// around.
void DrawHarvestYield(Ptr<SubForm> form, Ptr<Graphics> g, const Array<int32_t>& harvest) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool bonus = harvest.Length() > 2 && harvest[2] > 0;
  const int32_t e = bonus ? -12 : 0;
  g->DrawString(form->LF(u"10,+4,+1"),
                (SubForm::Jp() ? String(u" ") : String(u"")) + ShipInChipModel::GET_LIST()[1],
                static_cast<float>(95 + e), 64, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  app->resCom_->DrawSeb(g, static_cast<float>(144 + e), 63, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON,
                        0);
  app->resCom_->DrawSeb(g, static_cast<float>(162 + e), 66, ResCom::RESCOM_SEB_NUM_YELLOW_2, 13);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, harvest[0], static_cast<float>(173 + e),
                    66);
  if (bonus) {
    const int32_t digits = Digits(harvest[0]);
    app->resCom_->DrawSeb(g, static_cast<float>(163 + 8 * digits), 67, ResCom::RESCOM_SEB_NUM_BLUE,
                          14);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, harvest[2],
                      static_cast<float>(173 + 8 * digits), 66);
  }
}

// The yield box beside the picture: what a room's lodger learns, or what a visit gives.
void DrawYield(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInBuild> build, Ptr<ShipInChipModel> m,
               Ptr<Human> h) {
  AppData::GetInstance()->DrawSubBox(g, 83, 20, 134, 64);
  Ptr<game::map::ShipInChip> anchor = build->parentChip_.Get();
  Ptr<game::map::ShipInMap> storey = build->GetMap();
  if (m->type_ == ShipInChipModel::TYPE_HOUSE && anchor != nullptr && storey != nullptr) {
    DrawRoomYield(form, g, m, anchor, storey, h);
    return;
  }
  if (m->type_ != ShipInChipModel::TYPE_HOUSE) {
    g->DrawString(SubForm::LT(u"利用すると獲得"), 110, 28, Graphics::ANCHOR_TOP_LEFT,
                  Rgb(144, 220, 255));
  }
  const Array<int32_t> know = build->GetKnowValue();
  if (!know.IsNull()) DrawKnowledgeYield(form, g, know);
  const Array<int32_t> harvest = build->GetHarvestValue();
  if (!harvest.IsNull()) DrawHarvestYield(form, g, harvest);
}

void DrawEffects(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInBuild> build, Ptr<ShipInChipModel> m,
                 bool extra) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 11, 86, 206, extra ? 85 : 67);
  if (m->IsShop()) {
    g->DrawString(SubForm::LT(u"商品"), 51, 96, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
    for (int32_t k = 0; k < 5; ++k) {
      const int32_t x = 115 + 16 * k;
      g->DrawRect(static_cast<float>(x), 91, 15, 15, Rgb(138, 185, 254));
      g->FillRect(static_cast<float>(x + 1), 92, 14, 14, Rgb(77, 47, 40));
      if (build->shopGoods_ != nullptr && k < build->shopGoods_->Size()) {
        app->DrawShopGoods(g, x, 91, build->shopGoods_->ElementAt(k)[0]);
      }
    }
    // What the facilities around it add to the price of each piece sold: "+N" and the coin.
    const int32_t priceBonus = build->exAddParam_[ShipInChipModel::EX_EFF_TYPE_SHOPPING];
    if (priceBonus > 0) {
      const int32_t digits = Digits(priceBonus);
      app->resCom_->DrawSeb(g, 196, 95, ResCom::RESCOM_SEB_NUM_BLUE, 14);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, priceBonus, 205, 94);
      app->resCom_->DrawSeb(g, static_cast<float>(206 + 8 * digits), 94,
                            ResCom::RESCOM_SEB_NUM_BLUE, 10);
    }
  } else if (m->GetUseCost() > 0) {
    if (m->costType_ == ShipInChipModel::COST_TYPE_MONEY) {
      app->resCom_->DrawSeb(g, 31, 95, ResCom::RESCOM_SEB_ROLL_MONEY);
      Lib::DrawCommaNum(g, m->GetUseCost(), 196, 97, Graphics::ANCHOR_RIGHT, true, true);
    } else {
      app->resCom_->DrawSeb(g, 32, 93, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 0);
      // The counter word is Japanese only: in other languages the icon names what is counted.
      if (SubForm::Jp()) {
        g->DrawString(u"個", 186, 96, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
      }
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, m->GetUseCost(), 184, 97, 0,
                        Graphics::ANCHOR_RIGHT);
    }
    g->DrawString(SubForm::LT(u"利用"), 50, 96, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  }
  if (m->IsLvup() || m->type_ == ShipInChipModel::TYPE_HOUSE ||
      m->type_ == ShipInChipModel::TYPE_MONSTER_HOUSE) {
    ShipInChipModel::DrawParamIcon(g, m->paramType_, 33, 112);
    const Array<String>& params = ShipInChipModel::PARAM_LIST();
    if (m->paramType_ >= 0 && m->paramType_ < params.Length()) {
      g->DrawString(params[m->paramType_], 51, 114, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
    }
    const int32_t value = build->GetParamValue(true);
    for (int32_t k = 0; k < PARAM_PIPS; ++k) {
      ShipInChipModel::DrawParamGaugeIcon(g, m->paramType_, static_cast<float>(115 + 11 * k), 112,
                                          value > 100 * k);
    }
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, value, 195, 115, 0,
                      Graphics::ANCHOR_RIGHT);
  }
  ShipInChipModel::DrawParamIcon(g, 4, 33, 130);
  g->DrawString(SubForm::LT(u"周辺効果"), 51, 132, Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  for (int32_t k = 0; k < build->GetAreaEffectLength(); ++k) {
    const Array<int32_t> effect = build->GetAreaEffect(k);
    ShipInChipModel::DrawParamIcon(g, effect[0], static_cast<float>(113 + 54 * k), 130);
    app->resCom_->DrawSeb(g, static_cast<float>(127 + 54 * k), 134, ResCom::RESCOM_SEB_NUM_YELLOW_2,
                          14);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_3_0, effect[1], static_cast<float>(136 + 54 * k),
                      132);
  }
  if (extra) {
    g->DrawString(form->LF(u"10,,+1"), build->GetExEffectExplain(), 114, 152,
                  Graphics::ANCHOR_CENTER, Graphics::WHITE);
  }
}

// The title bar: the facility's name with its level, and a lodger's head and name.
void DrawTitle(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInChipModel> m, Ptr<Human> resident) {
  Ptr<AppData> app = AppData::GetInstance();
  String title = m->name_;
  if (m->IsLvup()) {
    // The name is translated before the level joins it: no row of the table holds the two.
    title = SubForm::LT(u"Lv") + (SubForm::Jp() ? String(u"") : String(u" ")) +
            String::FromInt(m->GetLv()) + u" " + SubForm::LT(m->name_);
  }
  // With a lodger, whose head and name stand in the title bar from x 108, a long name of the
  // facility is set smaller to end before them rather than run under them.
  const int32_t titleRoom = resident != nullptr ? TITLE_ROOM_LODGED : TITLE_ROOM;
  g->DrawString(form->LF(u"10,,+1", g, title, titleRoom), title, 28, 0, Graphics::ANCHOR_TOP_LEFT,
                Graphics::WHITE);
  Ptr<game::Character> person = PersonOf(resident);
  if (person != nullptr) {
    const int32_t frames =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT]->GetMaxFrame(), 1);
    g->PushClip(108, -6, 25, 19);
    ScopeGuard clip([&] { g->PopClip(); });
    person->Draw(g, 121, 15, 0, ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT, form->loopCounter_ % frames);
  }
  if (resident != nullptr && resident->GetCrew() != nullptr) {
    g->PushClip(134, 0, 84, 14);
    ScopeGuard clip([&] { g->PopClip(); });
    g->DrawString(form->LF(u"10,,+1"), resident->GetCrew()->GetName(), 134, 0,
                  Graphics::ANCHOR_TOP_LEFT, Graphics::WHITE);
  }
}

// The picture box: the facility, a monster that lives in it, its level's meter and the balloon
// of a facility that no road reaches.
void DrawPicture(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInBuild> build, Ptr<ShipInChipModel> m,
                 Ptr<Human> resident) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 11, 20, 70, 64);
  {
    g->PushClip(14, 23, 64, 58);
    ScopeGuard clip([&] { g->PopClip(); });
    m->Draw(g, 16, m->IsBigChip() ? 65 : 53);
    if (resident != nullptr && !Is<game::Character>(resident->GetCrew()) &&
        resident->GetCrew() != nullptr) {
      const int32_t frames =
          std::max(app->resEnemy_->seb[main::ResEnemy::RESENEMY_SEB_WALK_DOWN]->GetMaxFrame(), 1);
      resident->GetCrew()->Draw(g, 46, 70, 0, main::ResEnemy::RESENEMY_SEB_WALK_DOWN,
                                form->loopCounter_ % frames);
    }
  }
  if (m->IsLvup()) {
    Lib::DrawMater(g, ResCom::RESCOM_SEB_MATER, 23, 70, m->GetNextExpRatio());
    if (m->IsLvMax()) app->resCom_->DrawSeb(g, 35, 70, ResCom::RESCOM_SEB_MAX);
  }
  Ptr<game::map::ShipInChip> anchor = build->parentChip_.Get();
  if (anchor != nullptr && anchor->noRoad_ == 0) {
    const int32_t c = form->loopCounter_;
    data::Balloon::DrawFukidashi(g, BALLOON_BLOCKED, 46, 44 + c / 12 - 3 * (c / 36));
  }
}

// The sheet's foot at `h`: a person's two buttons, the hint that a touch follows a monster, or
// the facility's explanation when nobody lives there.
void DrawFoot(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ShipInChipModel> m, Ptr<Human> resident,
              int32_t h) {
  if (PersonOf(resident) != nullptr) {
    const String labels[2] = {SubForm::LT(u"追跡"), SubForm::LT(u"施設相性")};
    for (int32_t i = 0; i < 2; ++i) {
      const bool focus = form->focus_ == i;
      form->FillCommandArea(g, focus, 19 + 106 * i, h - 24, 84, 18,
                            MyFormBase::Slist(GameView::VALUE_FOCUS | i, false));
      MyFormBase::DrawCommandString(g, focus, labels[i], 61 + 106 * i, h - 21,
                                    Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
    }
  } else if (resident != nullptr) {
    // The foot of the sheet is the window's pale paper, where white cannot be read: the line
    // takes the dark text colour, as the buttons beside a person do.
    g->DrawString(SubForm::LT(u"タッチで追跡します"), 114, static_cast<float>(h - 20),
                  Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
    if (form->processStep_ == BUILD_INFO_PRO_SHOW) AddTapSelects(g);
  } else {
    g->DrawString(form->LF(u"10,,+1", g, m->explain_, 205), m->explain_, 114,
                  static_cast<float>(h - 20), Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
}

// The small menu of the resident's work orders, each checked while it is on.
void DrawWorkMenu(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> resident) {
  const Array<Human::WorkKind>& kinds = Human::CREW_WORK_LIST();
  Array<String> names(kinds.Length());
  Array<int8_t> checks(kinds.Length());
  for (int32_t i = 0; i < kinds.Length(); ++i) {
    names[i] = kinds[i].name;
    checks[i] = (resident->crewWorkType_ & kinds[i].bit) != 0 ? 0 : 1;
  }
  form->DrawSubCommandBox(g, SubForm::LT(u"行動選択"), names, form->value1_, GameView::VALUE_1,
                          checks);
}

void DrawBuildInfo(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<ShipInBuild> build = form->shipInBuild_;
  if (build == nullptr) return;
  Ptr<ShipInChipModel> m = build->GetModel();
  if (m == nullptr) return;
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  const bool extra = !m->exEffect_.IsNull() && m->exEffect_.Length() > 0;
  const int32_t h = extra ? 199 : 181;
  form->DrawWindowBase(g, 229, h, 0, MyFormBase::WINDOW_OFFSET_Y, u"", 8, true);
  Ptr<Human> resident = Resident(form);
  DrawTitle(form, g, m, resident);
  DrawPicture(form, g, build, m, resident);
  DrawYield(form, g, build, m, resident);
  DrawEffects(form, g, build, m, extra);
  DrawFoot(form, g, m, resident, h);
  if (form->processStep_ == BUILD_INFO_PRO_ACTION && resident != nullptr) {
    DrawWorkMenu(form, g, resident);
  }
}

}  // namespace

SubFormScreen BuildInfoScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProBuildInfo,
                       .draw = DrawBuildInfo};
}

}  // namespace marrowtide::form
