// The crew detail: one member at a time out of a list (left and right step through it), in four
// modes: viewing its strength and knowledge, changing its equipment, applying an item with its
// gains rising into place, and the follow mode that opens when the player taps a walking member,
// with a command menu like the crew list's. Its drawing is in friend_param_detail_draw.cpp.
//
// Slots: `mode_` the FRIEND_PARAM_DETAIL_MODE_; `ary1_` the figures; `value1_` the one shown;
// `select_` the page (0 parameters, 1 knowledge), in the piece choice the candidate; `processStep_`
// the step of the mode; `page_` the follow mode's view (0 parameters, 1 equipment), in a team
// use the member's place, of `pagesNum_`; `value2_` the equipment class; `tab_` the weapon type;
// `ary2_` the candidates, or the follow mode's commands; `list2_` the weapon types without a
// piece in stock; `focus_` the command cursor; `value8_` the work-order cursor;
// `humanCharaIndex_` −1 for the new-member presentation; `selectX_` its button, or the count of
// items; `selectY_` the count box's row; `object_` the item; `list1_` the six gains; `value3_` the
// animation's frames; `value4_` the experience still to show; `value5_` the whole gain; `value6_`
// the effect (> 0 running, −1 just ended); `value7_` 1 to close after one application; `select2_`
// the level before the gain; `result_` and `itemUseHuman_` the member shown, for the opener;
// `frame_` the animation counter.

#include "game/subscreens/crew/friend_param_detail.h"
#include "game/config/my_config.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/util/config.h"
#include "library/util/graph.h"
#include "library/util/log.h"

namespace marrowtide::form {

using data::EquipData;
using data::ItemData;
using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t EFFECT_SHEET = 24;
constexpr int32_t EVENT_ROOM = 1;
constexpr int32_t SE_GAIN = 24;
constexpr int32_t CANDIDATE_ROWS = 7;
constexpr int32_t CANDIDATE_ROW_H = 20;
constexpr int32_t RISE_FRAMES = 20;
constexpr int32_t EXP_FRAMES = 30;
constexpr int32_t PAUSE_FRAMES = 46;

bool Repeat(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyRepeat(key); }
bool Pulse(Ptr<SubForm> form, int32_t key) { return form->canvas_->CheckKeyPulse(key); }
bool Soft(int32_t label) { return AppData::GetInstance()->IsPushSoftLabel(label); }

void Close(Ptr<SubForm> form) { form->Pop(); }

// Left and right step through the list, cyclically.
bool StepMember(Ptr<SubForm> form) {
  const int32_t n = form->ary1_->Size();
  if (n == 0) return false;
  if (Repeat(form, KeyBits::KEY_LEFT)) {
    form->value1_ = IntRem(form->value1_ + n - 1, n);
    return true;
  }
  if (Repeat(form, KeyBits::KEY_RIGHT)) {
    form->value1_ = IntRem(form->value1_ + 1, n);
    return true;
  }
  return false;
}

void StepPage(Ptr<SubForm> form) {
  if (Repeat(form, KeyBits::KEY_UP) || Repeat(form, KeyBits::KEY_DOWN)) {
    form->select_ = 1 - std::clamp(form->select_, 0, 1);
    form->scrollValue_ = form->select_;
  }
}

Ref<HumanList> OnlyShown(Ptr<SubForm> form) {
  Ref<HumanList> one = New<HumanList>();
  one->AddElement(DetailHuman(form));
  return one;
}

// ---- view mode ----

void StepParam(Ptr<SubForm> form) {
  const bool person = Is<Character>(DetailCrew(form));
  const bool presentation = form->humanCharaIndex_ == -1 && form->processStep_ == 0;
  if (presentation) {
    if (Repeat(form, KeyBits::KEY_LEFT) || Repeat(form, KeyBits::KEY_RIGHT)) {
      form->selectX_ = 1 - form->selectX_;
    }
  } else {
    StepMember(form);
  }
  if (person) StepPage(form);
  form->SetSoftLabel(person ? AppData::SOFT_KIRIKAE : AppData::SOFT_NONE, AppData::SOFT_MODORU);
  if (presentation && Pulse(form, KeyBits::KEY_SELECT)) {
    const bool joinBattle = form->selectX_ == 0;
    Close(form);
    if (joinBattle) {
      Ptr<FormManager> manager = form->formMan_.Get();
      if (manager != nullptr) manager->Push(New<SubForm>(SubForm::TYPE_EDIT_FORCE));
    }
    return;
  }
  if (Soft(AppData::SOFT_KIRIKAE) && person) {
    form->processStep_ = 1 - form->processStep_;
  } else if (Soft(AppData::SOFT_MODORU)) {
    Close(form);
  }
}

// ---- equipment mode ----

void TakeOff(Ptr<SubForm> form, Ptr<Character> c) {
  Ptr<EquipData> worn = c->GetEquip(form->value2_);
  if (worn == nullptr) return;
  if (!worn->AddCheck(1)) {
    form->Push(SubForm::MakeDialog(
        SubForm::LT(u"<0>の最大数をこえ<br>外すことができません", worn->GetName())));
    return;
  }
  c->Equip(form->value2_, nullptr);
  SetWeaponSituation(form);
}

// The candidates of class `value2_`: for weapons those of the worn weapon's type, or of the first
// type of which a piece has been found.
bool BuildCandidates(Ptr<SubForm> form, Ptr<Character> c) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t d = form->value2_;
  if (d == EquipData::CLASS_SHIELD && c->GetSetSkill(data::Skill::TYPE_EQUIP_SHIELD) == nullptr) {
    return false;
  }
  form->ary2_ = New<SubForm::List>();
  form->select_ = 0;
  form->tab_ = 0;
  auto found = [&](int32_t i) {
    Ptr<EquipData> e = app->equipList_[i];
    return e != nullptr && e->find_ != 1 ? e : Ptr<EquipData>();
  };
  if (d != EquipData::CLASS_WEAPON) {
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      Ptr<EquipData> e = found(i);
      if (e != nullptr && e->class_ == d) form->ary2_->AddElement(e);
    }
  } else {
    Ptr<EquipData> weapon = c->GetEquip(EquipData::CLASS_WEAPON);
    const Array<int32_t>& types = EquipData::WEAPON_TYPE();
    for (int32_t t = 0; t < types.Length(); ++t) {
      const int32_t type = weapon != nullptr ? weapon->type_ : types[t];
      for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
        Ptr<EquipData> e = found(i);
        if (e != nullptr && e->class_ <= EquipData::CLASS_SHIELD && e->type_ == type) {
          form->ary2_->AddElement(e);
        }
      }
      form->tab_ = type;
      if (weapon != nullptr || form->ary2_->Size() > 0) break;
    }
  }
  if (form->ary2_->Size() == 0) {
    form->Push(SubForm::MakeDialog(
        SubForm::LT(u"<0>に装備できる物が<br>ありません", SubForm::LT(EquipData::classList()[d]))));
    return false;
  }
  Ptr<EquipData> worn = c->GetEquip(d);
  const int32_t at = worn == nullptr ? -1 : form->ary2_->IndexOf(worn);
  if (at >= 0) {
    form->select_ = at;
    form->_slipScrollUpdate(at, form->ary2_->Size(), CANDIDATE_ROWS, CANDIDATE_ROW_H, 1, 1);
  }
  SetWeaponSituation(form);
  return true;
}

// The first shortcut pressed opens its screen over the detail.
void RunShortcut(Ptr<SubForm> form, Ptr<Human> h) {
  for (int32_t i = 0; i < FRIEND_PARAM_DETAIL_SHORTCUT_MAX; ++i) {
    if (!form->checkFriendParamShortCutPush_[i]) continue;
    switch (i) {
      case FRIEND_PARAM_DETAIL_SHORTCUT_POWERUP:
        form->Push(CreateDirectUseJobChangeItem(h, ITEM_LIST_TAB_POWER_UP));
        return;
      case FRIEND_PARAM_DETAIL_SHORTCUT_JOB_CHANGE:
        if (!Is<Character>(h->GetCrew())) return;
        if (h->IsWharfBuilder()) {
          h->PushWharfBuilderDialog(form);
        } else {
          form->Push(CreateJobChange(Cast<Character>(h->GetCrew())));
        }
        return;
      case FRIEND_PARAM_DETAIL_SHORTCUT_SKILL:
        form->Push(CreateSetSkill(OnlyShown(form), 0));
        return;
      default:
        form->Push(CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PARAM, OnlyShown(form), 0));
        return;
    }
  }
}

void Equip(Ptr<SubForm> form, Ptr<Character> c) {
  if (form->ary2_ == nullptr || form->select_ < 0 || form->select_ >= form->ary2_->Size()) return;
  Ptr<EquipData> piece = Cast<EquipData>(form->ary2_->ElementAt(form->select_));
  Ptr<EquipData> worn = c->GetEquip(form->value2_);
  if (piece->GetNum() == 0 || (worn != nullptr && worn->id_ == piece->id_)) return;
  if (worn != nullptr && !worn->AddCheck(1)) {
    form->Push(SubForm::MakeDialog(
        SubForm::LT(u"<0>の最大数をこえ<br>外すことができません", worn->GetName())));
    return;
  }
  c->Equip(form->value2_, piece);
  form->processStep_ = 0;
  if (!c->GetJob()->CheckWeight(piece, c)) RunTutorial(data::FixEvent::EV_FIRST_HEAVY_EQUIP);
}

bool StepEquip(Ptr<SubForm> form) {
  Ptr<Human> h = DetailHuman(form);
  Ptr<Character> c = As<Character>(DetailCrew(form));
  const int32_t left = c == nullptr              ? AppData::SOFT_NONE
                       : form->processStep_ == 0 ? AppData::SOFT_OSUSUME
                                                 : AppData::SOFT_HAZUSU;
  form->SetSoftLabel(left, AppData::SOFT_MODORU);
  if (c != nullptr && form->processStep_ == 1 && Soft(AppData::SOFT_HAZUSU)) {
    TakeOff(form, c);
    return true;
  }
  if (c != nullptr && form->processStep_ == 0 && Soft(AppData::SOFT_OSUSUME)) {
    for (int32_t d = 0; d < EquipData::CLASS_END; ++d) c->ChoiceGoodEquip(d);
    return true;
  }
  if (form->processStep_ == 0) {
    StepMember(form);
    if (Repeat(form, KeyBits::KEY_UP)) {
      form->value2_ = IntRem(form->value2_ + EquipData::CLASS_END - 1, EquipData::CLASS_END);
    }
    if (Repeat(form, KeyBits::KEY_DOWN)) {
      form->value2_ = IntRem(form->value2_ + 1, EquipData::CLASS_END);
    }
    for (int32_t i = 0; i < FRIEND_PARAM_DETAIL_SHORTCUT_MAX; ++i) {
      form->checkFriendParamShortCutPush_[i] = Pulse(form, form->friendParamShortCutList_[i][2]);
    }
    if (Pulse(form, KeyBits::KEY_SELECT) && c != nullptr) {
      if (!BuildCandidates(form, c)) return true;
      form->processStep_ = 1;
      return false;
    }
    if (Soft(AppData::SOFT_MODORU)) {
      Close(form);
      return true;
    }
    if (h != nullptr) RunShortcut(form, h);
    return true;
  }
  if (form->value2_ == EquipData::CLASS_WEAPON) {
    const int32_t types = EquipData::WEAPON_TYPE_MAX;
    const int32_t old = form->tab_;
    if (Repeat(form, KeyBits::KEY_LEFT)) form->tab_ = IntRem(form->tab_ + types - 1, types);
    if (Repeat(form, KeyBits::KEY_RIGHT)) form->tab_ = IntRem(form->tab_ + 1, types);
    ChangeParamDetailEquipTab(form, old != form->tab_);
  }
  const int32_t n = form->ary2_ == nullptr ? 0 : form->ary2_->Size();
  form->select_ = form->SlipScrollControl(n, CANDIDATE_ROWS, CANDIDATE_ROW_H, 1, form->select_);
  if (Pulse(form, KeyBits::KEY_SELECT) && c != nullptr) {
    Equip(form, c);
  } else if (Soft(AppData::SOFT_MODORU)) {
    form->processStep_ = 0;
  }
  return true;
}

// ---- use-item mode ----

Ptr<ItemData> Item(Ptr<SubForm> form) { return As<ItemData>(form->object_); }

// The stock is spent; the detail closes when it is gone or when it applies once only.
void CloseWhenSpent(Ptr<SubForm> form) {
  Ptr<ItemData> item = Item(form);
  if (item == nullptr || item->GetNum() < 1 || form->value7_ == 1) Close(form);
}

void ChooseAndApply(Ptr<SubForm> form) {
  if (form->value1_ < 0 || form->value1_ >= form->ary1_->Size()) {
    Close(form);
    return;
  }
  StepPage(form);
  if (StepMember(form)) form->DrawAllForms();
  form->result_ = form->value1_;
  Ptr<Human> h = DetailHuman(form);
  Ptr<Crew> crew = DetailCrew(form);
  if (h == nullptr || crew == nullptr) {
    form->itemUseHuman_ = nullptr;
    Close(form);
    return;
  }
  form->itemUseHuman_ = h;
  if (!Pulse(form, KeyBits::KEY_SELECT)) {
    if (Soft(AppData::SOFT_MODORU)) Close(form);
    return;
  }
  Ptr<ItemData> item = Item(form);
  if (item == nullptr) {
    Close(form);
    return;
  }
  if (item->IsStarUp()) {
    if (crew->IsReaderLvMax()) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"これ以上増やせません")));
      return;
    }
    crew->AddReaderLv();
    item->Add(-1);
    if (item->GetNum() < 1) Close(form);
    form->Push(CreateStarUp(crew));
    return;
  }
  Ptr<Character> person = As<Character>(crew);
  if (item->type_ == ItemData::TYPE_BIRTH && person != nullptr) {
    if (person->birthJobID_ == item->birthJobID_) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"効果がありません")));
      return;
    }
    item->Add(-1);
    if (item->GetNum() < 1) Close(form);
    person->birthJobID_ = item->birthJobID_;
    form->Push(CreateChangeSkill(crew));
    return;
  }
  if (item->IsKnowUp()) {
    bool full = true;
    if (item->IsAllKnowUp()) {
      for (int32_t k = 0; k < AppData::KNOW_END; ++k) full = full && crew->IsKnowLvMax(k);
    } else {
      full = crew->IsKnowLvMax(item->GetKnowUpType());
    }
    if (full) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"これ以上増やせません")));
      return;
    }
    form->value6_ = 1;
    form->select_ = 1;
    form->scrollValue_ = 1;
    AppData::GetInstance()->PlaySe(SE_GAIN);
    form->processStep_ = USE_ITEM_KNOWLEDGE;
    return;
  }
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->selectX_ = 1;
  form->selectY_ = 0;
  form->processStep_ = USE_ITEM_COUNT;
}

void StepCount(Ptr<SubForm> form) {
  Ptr<ItemData> item = Item(form);
  const int32_t stock = item == nullptr ? 1 : std::max(item->GetNum(), 1);
  if (Repeat(form, KeyBits::KEY_UP) || Repeat(form, KeyBits::KEY_DOWN)) {
    form->selectY_ = 1 - form->selectY_;
  }
  if (form->selectY_ == 0) {
    if (Repeat(form, KeyBits::KEY_LEFT)) {
      form->selectX_ = form->selectX_ <= 1 ? stock : form->selectX_ - 1;
    }
    if (Repeat(form, KeyBits::KEY_RIGHT)) {
      form->selectX_ = form->selectX_ >= stock ? 1 : form->selectX_ + 1;
    }
  }
  if (Pulse(form, KeyBits::KEY_SELECT)) {
    form->processStep_ = USE_ITEM_DECIDE;
  } else if (Soft(AppData::SOFT_MODORU)) {
    form->processStep_ = USE_ITEM_CHOOSE;
  }
}

// The gains of `selectX_` uses, each parameter capped at the item's limit.
bool Decide(Ptr<SubForm> form) {
  if (form->selectY_ == 0) {
    form->selectY_ = 1;
    form->processStep_ = USE_ITEM_COUNT;
    return false;
  }
  Ptr<ItemData> item = Item(form);
  Ptr<Crew> crew = DetailCrew(form);
  form->list1_ = Array<int32_t>(AppData::PARAM_END);
  int32_t exp = 0;
  for (int32_t use = 0; use < form->selectX_; ++use) {
    for (int32_t k = 0;
         item->addParam_ != nullptr && k < item->addParam_.Length() && k < form->list1_.Length();
         ++k) {
      const Array<int32_t>& bounds = item->addParam_[k];
      const int32_t gain = ext::util::Lib::GetRand(bounds[0], bounds[1]);
      form->list1_[k] += gain;
    }
    exp += item->GetAddExp();
  }
  const int32_t limit = item->GetEffectLimitParam();
  bool any = false;
  for (int32_t k = 0; k < form->list1_.Length(); ++k) {
    const int32_t added = crew->GetAddParam(k);
    if (added >= limit) {
      form->list1_[k] = 0;
    } else if (limit - added - form->list1_[k] < 1) {
      form->list1_[k] = limit - added;
    }
    any = any || form->list1_[k] > 0;
  }
  form->value4_ = exp;
  form->value5_ = exp;
  form->select2_ = crew->GetLv();
  form->value3_ = 0;
  form->processStep_ = any ? USE_ITEM_PAUSE : USE_ITEM_EXPERIENCE;
  return true;
}

void StepRise(Ptr<SubForm> form) {
  Ptr<Crew> crew = DetailCrew(form);
  if (form->value3_ > RISE_FRAMES) {
    form->select2_ = crew->GetLv();
    form->value3_ = 0;
    form->processStep_ = USE_ITEM_EXPERIENCE;
    return;
  }
  const int32_t steps = Pulse(form, KeyBits::KEY_SELECT) ? RISE_FRAMES - form->value3_ : 1;
  for (int32_t s = 0; s < std::max(steps, 1); ++s) {
    const int32_t f = form->value3_;
    for (int32_t j = 0; f > 0 && j < form->list1_.Length(); ++j) {
      const int32_t v = form->list1_[j];
      const int32_t d =
          Graph::Easing(0, v, RISE_FRAMES, f, 0) - Graph::Easing(0, v, RISE_FRAMES, f - 1, 0);
      if (d >= 0) crew->AddParam(j, d);
    }
    form->value3_ += 1;
  }
}

// The experience counts up; a monster that reaches its evolution evolves on the way.
void StepExperience(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Crew> crew = DetailCrew(form);
  if (form->value3_ < EXP_FRAMES + 1) {
    const int32_t steps = Pulse(form, KeyBits::KEY_SELECT) ? EXP_FRAMES - form->value3_ : 1;
    for (int32_t s = 0; s < std::max(steps, 1); ++s) {
      const int32_t f = form->value3_;
      if (f > 0) {
        const int32_t e = Graph::Easing(0, form->value5_, EXP_FRAMES, f, 0) -
                          Graph::Easing(0, form->value5_, EXP_FRAMES, f - 1, 0);
        if (e >= 0) {
          form->value4_ -= e;
          if (crew->AddExp(e) > 0) {
            app->PlaySe(SE_GAIN);
            form->value6_ = 1;
            Ptr<Monster> monster = As<Monster>(crew);
            if (monster != nullptr && monster->CheckEvolutionLv() &&
                monster->GetEvolutionID() >= 0 &&
                monster->GetEvolutionID() < app->enemyModelList_.Length()) {
              form->value3_ += 1;
              form->Push(CreateEvolution(monster));
              return;
            }
          }
        }
      }
      form->value3_ += 1;
    }
    return;
  }
  if (!Pulse(form, KeyBits::KEY_SELECT) && !Soft(AppData::SOFT_MODORU)) return;
  Ptr<ItemData> item = Item(form);
  if (item != nullptr) item->Add(-form->selectX_);
  form->value3_ = 0;
  form->processStep_ = USE_ITEM_CHOOSE;
  Ptr<Character> person = As<Character>(crew);
  if (person != nullptr && person->IsJobLvMax()) {
    if (!person->IsMastedJob()) {
      form->Push(CreateJobMaster(crew));
    } else if (person->masterJob_->Size() >= app->jobList_.Length()) {
      form->Push(CreateAllJobMaster(crew));
    }
  }
  CloseWhenSpent(form);
}

void StepKnowledgeEffect(Ptr<SubForm> form) {
  if (form->value6_ != -1) return;
  Ptr<ItemData> item = Item(form);
  Ptr<Crew> crew = DetailCrew(form);
  item->Add(-1);
  if (item->IsAllKnowUp()) {
    for (int32_t k = 0; k < AppData::KNOW_END; ++k) {
      crew->knowLv_[k] = std::min(crew->knowLv_[k] + 1, Crew::KNOW_LV_MAX);
      crew->knowExp_[k] = 0;
    }
  } else {
    const int32_t k = item->GetKnowUpType();
    crew->knowLv_[k] = std::min(crew->knowLv_[k] + 1, Crew::KNOW_LV_MAX);
    crew->knowExp_[k] = 0;
  }
  form->value6_ = 0;
  if (item->GetNum() < 1) {
    Close(form);
  } else {
    form->processStep_ = USE_ITEM_CHOOSE;
  }
}

bool StepUseItem(Ptr<SubForm> form) {
  switch (form->processStep_) {
    case USE_ITEM_CHOOSE:
      try {
        ChooseAndApply(form);
      } catch (const Exception& e) {
        if (selka::common::cfg::Config::DEBUG) {
          selka::tessel::util::Log::Info(u"----- err=1 ------");
          selka::tessel::util::Log::Info(e.ToString());
        }
        Close(form);
      }
      return true;
    case USE_ITEM_COUNT:
      StepCount(form);
      return true;
    case USE_ITEM_DECIDE:
      return Decide(form);
    case USE_ITEM_PAUSE:
      form->value3_ += 1;
      if (form->value3_ >= PAUSE_FRAMES || Pulse(form, KeyBits::KEY_SELECT)) {
        form->value3_ = 0;
        form->processStep_ = USE_ITEM_RISE;
      }
      return true;
    case USE_ITEM_RISE:
      StepRise(form);
      return true;
    case USE_ITEM_EXPERIENCE:
      StepExperience(form);
      return true;
    case USE_ITEM_KNOWLEDGE:
    default:
      StepKnowledgeEffect(form);
      return true;
  }
}

// ---- follow mode ----

void RunFollowCommand(Ptr<SubForm> form, Ptr<Human> h, int32_t id) {
  Ref<HumanList> list = DetailList(form);
  Ref<SubForm> next;
  switch (id) {
    case FRIEND_COMMAND_EQUIP:
      next = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, list, form->value1_);
      break;
    case FRIEND_COMMAND_SKILL:
      next = CreateSetSkill(list, form->value1_);
      break;
    case FRIEND_COMMAND_JOB:
      if (Is<Monster>(h->GetCrew())) {
        form->Push(SubForm::LT(u"モンスターは\nｼﾞｮﾌﾞﾁｪﾝｼﾞできません"));
      } else if (h->IsWharfBuilder()) {
        h->PushWharfBuilderDialog(form);
      } else {
        next = CreateJobChange(Cast<Character>(h->GetCrew()));
      }
      break;
    case FRIEND_COMMAND_PARAM:
      next = CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_PARAM, list, form->value1_);
      break;
    case FRIEND_COMMAND_LOOK_SKILL:
      next = CreateLookSkill(OnlyShown(form), 0);
      break;
    case FRIEND_COMMAND_POWER_UP:
    case FRIEND_COMMAND_SINGLE_POWER_UP:
      next = CreateDirectUseItem(h);
      break;
    case FRIEND_COMMAND_ENTER_BATTLE:
      ToggleMonsterBattle(form, h, true);
      break;
    case FRIEND_COMMAND_ACTION:
      form->value8_ = 0;
      form->processStep_ = 2;
      return;
    default:
      break;
  }
  if (next == nullptr) return;
  form->processStep_ = 0;
  form->Push(next);
}

void StepPursuit(Ptr<SubForm> form) {
  Ptr<Human> h = DetailHuman(form);
  const bool person = Is<Character>(DetailCrew(form));
  switch (form->processStep_) {
    case 0:
      StepMember(form);
      form->SetSoftLabel(person ? AppData::SOFT_KIRIKAE : AppData::SOFT_NONE, AppData::SOFT_MODORU);
      if (person) StepPage(form);
      if (Pulse(form, KeyBits::KEY_SELECT)) {
        form->focus_ = 0;
        form->processStep_ = 1;
      } else if (person && Soft(AppData::SOFT_KIRIKAE)) {
        form->page_ = 1 - form->page_;
      } else if (Soft(AppData::SOFT_MODORU)) {
        Ptr<AppData> app = AppData::GetInstance();
        if (app->frmGame_ != nullptr) app->frmGame_->focus_ = h;
        Close(form);
      }
      return;
    case 1: {
      form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
      const int32_t n = form->ary2_ == nullptr ? 0 : form->ary2_->Size();
      if (n > 0 && Repeat(form, KeyBits::KEY_UP)) form->focus_ = IntRem(form->focus_ + n - 1, n);
      if (n > 0 && Repeat(form, KeyBits::KEY_DOWN)) form->focus_ = IntRem(form->focus_ + 1, n);
      if (Pulse(form, KeyBits::KEY_SELECT) && h != nullptr) {
        RunFollowCommand(form, h, CommandAt(form->ary2_, form->focus_));
      } else if (Soft(AppData::SOFT_MODORU)) {
        form->processStep_ = 0;
      }
      return;
    }
    default: {
      form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
      const int32_t kinds = Human::CREW_WORK_LIST().Length();
      if (Repeat(form, KeyBits::KEY_UP)) form->value8_ = IntRem(form->value8_ + kinds - 1, kinds);
      if (Repeat(form, KeyBits::KEY_DOWN)) form->value8_ = IntRem(form->value8_ + 1, kinds);
      if (Pulse(form, KeyBits::KEY_SELECT) && h != nullptr && form->value8_ >= 0 &&
          form->value8_ < kinds) {
        h->ChangeWorkFlag(Human::CREW_WORK_LIST()[form->value8_].bit);
      } else if (Soft(AppData::SOFT_MODORU)) {
        form->processStep_ = 0;
      }
      return;
    }
  }
}

// ---- the screen ----

void InitFriendParamDetail(Ptr<SubForm> form) {
  SetWeaponSituation(form);
  form->SetEvent(EVENT_ROOM);
}

bool ProFriendParamDetail(Ptr<SubForm> form, bool) {
  if (form->ary1_ == nullptr || form->ary1_->Size() == 0) {
    Close(form);
    return true;
  }
  if (form->value6_ > 0) {
    const int32_t frames = std::max(AppData::GetInstance()->GetEffectMaxFrame(EFFECT_SHEET), 1);
    form->value6_ = IntRem(form->value6_ + 1, frames);
    if (form->value6_ == 0) form->value6_ = -1;
  }
  form->frame_ = form->frame_ >= SubForm::COUNTER_WRAP - 1 ? 0 : form->frame_ + 1;
  form->DrawAllForms();
  switch (form->mode_) {
    case FRIEND_PARAM_DETAIL_MODE_EQUIP:
      return StepEquip(form);
    case FRIEND_PARAM_DETAIL_MODE_USE_ITEM:
      return StepUseItem(form);
    case FRIEND_PARAM_DETAIL_MODE_PURSUIT:
      StepPursuit(form);
      return true;
    default:
      StepParam(form);
      return true;
  }
}

// A candidate row sets the cursor only; the shown member stays.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_SELECT) return false;
  form->select_ = value;
  return true;
}

void TabChanged(Ptr<SubForm> form, int32_t oldTab) {
  ChangeParamDetailEquipTab(form, oldTab != form->tab_);
}

}  // namespace

Ptr<Human> DetailHuman(Ptr<SubForm> form) {
  if (form->ary1_ == nullptr || form->value1_ < 0 || form->value1_ >= form->ary1_->Size()) {
    return nullptr;
  }
  return As<Human>(form->ary1_->ElementAt(form->value1_));
}

Ptr<Crew> DetailCrew(Ptr<SubForm> form) {
  Ptr<Human> h = DetailHuman(form);
  return h == nullptr ? Ptr<Crew>() : As<Crew>(h->GetCrew());
}

Ref<HumanList> DetailList(Ptr<SubForm> form) { return New<HumanList>(form->ary1_->List()); }

SubFormScreen FriendParamDetailScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitFriendParamDetail,
                       .step = ProFriendParamDetail,
                       .draw = DrawFriendParamDetail,
                       .touchValue = TouchValue,
                       .tabChanged = TabChanged};
}

}  // namespace marrowtide::form
