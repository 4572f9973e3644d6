// The use of a potion or the whistle: a short scene with the first member of the sortie teams,
// the message of what the item does, and, as the player goes on, its effect on the whole crew:
// hit points or skill points back, aura at once or a burst of speed for everyone fighting. The
// whistle has already done its work as the scene opens: enemies come to the deck more often.
//
// Slots: `useItem_` the item; `crew_` the member shown (none while no team has a member);
// `eventText_` the message; `frame_` the frames since opening; `resEvent_` the scene.

#include <algorithm>

#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/battle_group.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::ItemData;
using data::Job;
using ext::util::Lib;
using game::Crew;
using game::FighterBase;
using game::Human;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t JINGLE_USE = 44;
constexpr int32_t EVENT_SCENE = 5;
// Event messages of the master data: a parameter restored, aura, speed.
constexpr int32_t EV_MESSAGE_RECOVER = 9;
constexpr int32_t EV_MESSAGE_AURA = 10;
constexpr int32_t EV_MESSAGE_SPEED = 11;
// The message unrolls over this many frames; the keys count from the next one.
constexpr int32_t MESSAGE_UNROLL = 17;
constexpr int32_t MIN_RECOVERY = 5;
constexpr int32_t WHISTLE_MINUTES = 3;
// The body sheets of the scene: the whistle's blowing and the crewmates' surprise, or the
// drinking and the crewmates' cheer.
constexpr int32_t SEB_WHISTLE_MATE_RIGHT = 302;
constexpr int32_t SEB_WHISTLE_MATE_LEFT = 303;
constexpr int32_t SEB_DRINK = 26;
constexpr int32_t SEB_DRINK_MATE_LEFT = 27;

Ptr<ItemData> Item(Ptr<SubForm> form) { return form->useItem_; }

String EventMessage(int32_t index) {
  const Array<String>& messages = AppData::GetInstance()->evMessageList_;
  return index >= 0 && index < messages.Length() ? messages[index] : String(u"");
}

String DrugMessage(Ptr<ItemData> item) {
  switch (item->allType_) {
    case ItemData::DRUG_HP:
    case ItemData::DRUG_SP:
      return SubForm::LT(
          EventMessage(EV_MESSAGE_RECOVER),
          AppData::PARAM_LIST()[item->allType_] + u"\t" + String::FromInt(item->allValue_));
    case ItemData::DRUG_AURA:
      return SubForm::LT(EventMessage(EV_MESSAGE_AURA));
    case ItemData::DRUG_SPEED:
      return SubForm::LT(EventMessage(EV_MESSAGE_SPEED));
    default:
      return SubForm::LT(EventMessage(EV_MESSAGE_RECOVER));
  }
}

void InitUseDrugItem(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ref<HumanList> sortie = player->GetSearceForce(false);
  form->crew_ = sortie == nullptr || sortie->IsEmpty() ? Ref<Crew>()
                                                       : Ref<Crew>(sortie->ElementAt(0)->GetCrew());
  Ptr<ItemData> item = Item(form);
  if (item->type_ == ItemData::TYPE_WHISTLE) {
    player->whistleTime_->Set(Player::WHISTLE_TIME);
    player->whistleEnable_->Set(0);
    form->eventText_ = SubForm::LT(u"<0>分間甲板に敵が<br>発生しやすくなりました",
                                   String::FromInt(WHISTLE_MINUTES));
  } else {
    form->eventText_ = DrugMessage(item);
  }
  form->jingle_ = JINGLE_USE;
  form->SetEvent(EVENT_SCENE);
}

// Every member on its feet gets back part of its maximum, at least a little.
void Recover(int32_t param, int32_t percent) {
  Ptr<HumanList> crew = AppData::GetInstance()->humans_[0];
  for (int32_t i = 0; i < crew->Size(); ++i) {
    Ptr<Crew> c = crew->ElementAt(i)->GetCrew();
    if (c == nullptr || c->IsDead()) continue;
    const int32_t most = c->GetParam(param);
    const int32_t gain = std::max(MIN_RECOVERY, IntDiv(percent * most, 100));
    int32_t& value = param == AppData::PARAM_HP ? c->battleHP_ : c->battleSP_;
    value = std::min(value + gain, most);
  }
}

template <typename List>
void Boost(Ptr<List> fighters, int32_t kind) {
  if (fighters == nullptr) return;
  for (int32_t i = 0; i < fighters->Size(); ++i) {
    Ptr<FighterBase> f = fighters->ElementAt(i);
    if (f == nullptr || f->crew_ == nullptr || f->crew_->IsDead()) continue;
    if (kind == ItemData::DRUG_AURA) {
      f->ForceStartAuraTime();
    } else {
      f->speedUpTime_ = FighterBase::SPEED_UP_TIME;
    }
  }
}

void BoostField(Ptr<game::SearchBattle> battle, int32_t kind) {
  if (battle == nullptr || battle->force_ == nullptr) return;
  Boost<game::FieldBase::FighterList>(battle->force_[game::FieldBase::FORCE_PLAYER], kind);
}

// Everyone fighting for the player, on deck, on a quest or on a survey.
void BoostFighters(int32_t kind) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ptr<java::util::Vector<game::BattleGroup>> groups = player->battleGroup_[0];
  for (int32_t i = 0; i < groups->Size(); ++i) {
    Ptr<game::BattleGroup> group = groups->ElementAt(i);
    for (int32_t line = 0; line < group->line_.Length(); ++line) {
      Boost<game::BattleGroup::FighterList>(group->line_[line], kind);
    }
  }
  if (player->searchCourse_ != nullptr) BoostField(player->searchCourse_->battle_, kind);
  if (player->surveyCourse_ != nullptr) BoostField(player->surveyCourse_->battle_, kind);
}

void Apply(Ptr<ItemData> item) {
  item->Add(-1);
  if (item->type_ == ItemData::TYPE_WHISTLE) return;
  switch (item->allType_) {
    case ItemData::DRUG_HP:
      Recover(AppData::PARAM_HP, item->allValue_);
      return;
    case ItemData::DRUG_SP:
      Recover(AppData::PARAM_SP, item->allValue_);
      return;
    case ItemData::DRUG_AURA:
    case ItemData::DRUG_SPEED:
      BoostFighters(item->allType_);
      return;
    default:
      return;
  }
}

bool ProUseDrugItem(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  form->frame_ += 1;
  if (form->frame_ <= MESSAGE_UNROLL) return true;
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
      AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Apply(Item(form));
    form->Pop();
  }
  return true;
}

int32_t LoopFrame(Ptr<SubForm> form, int32_t seb) {
  Ptr<AppData> app = AppData::GetInstance();
  if (seb < 0 || seb >= app->resBody_->seb.Length() || app->resBody_->seb[seb] == nullptr) return 0;
  return IntRem(form->loopCounter_, std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1));
}

void DrawFigures(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool whistle = Item(form)->type_ == ItemData::TYPE_WHISTLE;
  if (form->crew_ != nullptr) {
    int32_t seb = SEB_DRINK;
    if (whistle) {
      // The blowing and its wave take turns, each for one round of the blowing's frames.
      const int32_t frames =
          std::max(app->resBody_->seb[ResBody::RESBODY_SEB_WHISTLE]->GetMaxFrame(), 1);
      seb = IntRem(IntDiv(form->loopCounter_, frames), 2) == 0 ? ResBody::RESBODY_SEB_WHISTLE
                                                               : ResBody::RESBODY_SEB_WHISTLE_2;
    }
    form->crew_->Draw(g, 120, 149, 0, seb, LoopFrame(form, seb));
  }
  if (app->jobList_.Length() == 0 || app->jobList_[0] == nullptr) return;
  Ptr<Job> first = app->jobList_[0];
  const int32_t right = whistle ? SEB_WHISTLE_MATE_RIGHT : SEB_DRINK;
  const int32_t left = whistle ? SEB_WHISTLE_MATE_LEFT : SEB_DRINK_MATE_LEFT;
  first->DrawSample(g, 0, 37, 157, right, LoopFrame(form, right));
  first->DrawSample(g, 1, 210, 157, left, LoopFrame(form, left));
}

void DrawUseDrugItem(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  AddSelectAnywhere(form, g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(SubForm::LT(u"<0>の使用", Item(form)->name_), 119, 46,
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  app->resWindow_->DrawSeb(g, 81, 84, ResWindow::RESWINDOW_SEB_FOUNDATION, 0);
  DrawFigures(form, g);
  form->DrawEventText(g, form->eventText_, MESSAGE_UNROLL);
  DrawEventPushMark(form, g, ResCom::RESCOM_SEB_NEXT, MESSAGE_UNROLL);
}

}  // namespace

SubFormScreen UseDrugItemScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitUseDrugItem,
                       .step = ProUseDrugItem,
                       .draw = DrawUseDrugItem};
}

}  // namespace marrowtide::form
