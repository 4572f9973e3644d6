// The battle options before a quest or a net battle: cheer battles on or off, the free line-up,
// the cheer commands and the cannon, each offered while the medal item behind it is owned.
//
// Slots: `battleOption_` the options, BATTLE_OPT_ as boxed ints in the order shown; `select_`
// the highlighted option; `value1_` 0 a quest, 1 a net battle.

#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/property.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Player;
using java::lang::JInteger;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Gives the option's number at a row, or -1 when there is no list or the row lies outside it.
// ProBattleOption passes `select_` unchecked and relies on this: with an empty list SELECT reaches
// the default case instead of reading a missing element.
int32_t OptionAt(Ptr<SubForm> form, int32_t index) {
  if (form->battleOption_ == nullptr || index < 0 || index >= form->battleOption_->Size()) {
    return -1;
  }
  return Cast<JInteger>(form->battleOption_->ElementAt(index))->IntValue();
}

// Returns a reference into the save's ints, so assigning to the result changes the setting itself.
// The stored sense is inverted: 0 is shown as ON and any other value as OFF.
int32_t& CheerSwitch() { return AppData::GetInstance()->save_->ints[AppData::SAVEI_CHEER_BATTLE]; }

bool ProBattleOption(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  const int32_t n = form->battleOption_ == nullptr ? 0 : form->battleOption_->Size();
  // The check on n keeps the remainder from dividing by zero when no option is offered. Adding n
  // before taking 1 away keeps the number from going negative: with n = 3, row 0 moves up to (0 +
  // 3 - 1) rem 3 = 2, the last row.
  if (n > 0 && form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->select_ = IntRem(form->select_ + n - 1, n);
  }
  if (n > 0 && form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = IntRem(form->select_ + 1, n);
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    const bool quest = form->value1_ == 0;
    switch (OptionAt(form, form->select_)) {
      case BATTLE_OPT_CHEER_BATTLE:
        // Zero becomes 1 and any other value becomes 0. The menu stays open, and since Label reads
        // the switch at each draw, the row shows the new state without any refresh here.
        CheerSwitch() = CheerSwitch() == 0 ? 1 : 0;
        break;
      case BATTLE_OPT_FORCE_EDIT:
        form->Push(CreateFreeEditForce(quest));
        break;
      case BATTLE_OPT_CHEER_COMMAND:
        form->Push(New<SubForm>(SubForm::TYPE_CHEER_CMD_CHANGE));
        break;
      case BATTLE_OPT_CANNON:
        form->Push(New<SubForm>(SubForm::TYPE_SELECT_CANNON));
        break;
      default:
        break;
    }
    // A press of SELECT ends the step even when it matched no option, so one step can't both push
    // a screen and pop this menu.
    return true;
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

// Builds a row's text from the current state at each draw. The default case is the cannon's label,
// so an option added to the list without a case here would be shown as the cannon.
String Label(Ptr<SubForm> form, int32_t option) {
  switch (option) {
    case BATTLE_OPT_CHEER_BATTLE:
      return SubForm::LT(u"声援 ") + (SubForm::Jp() ? String(u"") : String(u" ")) +
             (CheerSwitch() == 0 ? String(u"ON") : String(u"OFF"));
    case BATTLE_OPT_FORCE_EDIT:
      // Only the Japanese text tells the two line-ups apart, by `value1_`; otherwise one
      // translated label serves both.
      if (!SubForm::Jp()) return SubForm::LT(u"隊列変更");
      return form->value1_ == 1 ? String(u"Free 隊列変更") : String(u"ｸｴｽﾄ 隊列変更");
    case BATTLE_OPT_CHEER_COMMAND:
      return SubForm::LT(u"声援ｺﾏﾝﾄﾞ変更");
    default:
      return SubForm::LT(u"大砲変更");
  }
}

void DrawBattleOption(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const int32_t n = form->battleOption_ == nullptr ? 0 : form->battleOption_->Size();
  Array<String> rows(n);
  for (int32_t i = 0; i < n; ++i) rows[i] = Label(form, OptionAt(form, i));
  form->DrawSubCommandBox(g, SubForm::LT(u"戦闘オプション"), rows, form->select_,
                          GameView::VALUE_SELECT);
}

}  // namespace

// Hands back the form's list if it already has one; otherwise it builds a new list but does not
// store it, which is left to the caller. An existing list is returned whatever `isQuest` says, so
// what the player owns is looked at once per form. The result may be empty but is not null when
// built here.
Ref<java::util::Vector<Object>> GetBattleOption(Ptr<SubForm> form, bool isQuest) {
  if (form->battleOption_ != nullptr) return form->battleOption_;
  Ptr<Player> player = AppData::GetInstance()->player_;
  Ref<java::util::Vector<Object>> options = New<java::util::Vector<Object>>();
  auto add = [&](int32_t option) { options->AddElement(New<JInteger>(option)); };
  // The order of these calls is the order of the rows. A quest can offer up to four: line-up,
  // cheer switch, cheer commands, cannon. A net battle can offer up to three, as it lacks the
  // switch. The cannon also needs a current ship.
  if (player->IsForceFreeEdit()) add(BATTLE_OPT_FORCE_EDIT);
  if (player->CheerBattleEnable()) {
    if (isQuest) add(BATTLE_OPT_CHEER_BATTLE);
    add(BATTLE_OPT_CHEER_COMMAND);
    if (player->currentShip_ != nullptr) add(BATTLE_OPT_CANNON);
  }
  return options;
}

Ref<SubForm> CreateBattleOption(bool isQuest) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_BATTLE_OPTION);
  // Must agree with the tests in ProBattleOption and Label, which take 0 as a quest and 1 as a net
  // battle.
  form->value1_ = isQuest ? 0 : 1;
  form->battleOption_ = GetBattleOption(form, isQuest);
  return form;
}

Ref<SubForm> CreateEditQuestForce(const String& title, const String& decide, bool deadCheck,
                                  bool isQuest) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_EDIT_QUEST_FORCE);
  form->text_ = title;
  form->text2_ = decide;
  // Both flags are stored inverted: true becomes 0 and false becomes 1. A call with `deadCheck`
  // true and `isQuest` false therefore leaves `value2_` 0 and `value3_` 1.
  form->value2_ = deadCheck ? 0 : 1;
  form->value3_ = isQuest ? 0 : 1;
  form->battleOption_ = GetBattleOption(form, isQuest);
  return form;
}

Ref<SubForm> CreateFreeEditForce(bool quest) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_FREE_EDIT_FORCE);
  form->mode_ = quest ? FREE_EDIT_FORCE_MODE_QUEST : FREE_EDIT_FORCE_MODE_NET_BATTLE;
  return form;
}

SubFormScreen BattleOptionScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProBattleOption,
                       .draw = DrawBattleOption};
}

}  // namespace marrowtide::form
