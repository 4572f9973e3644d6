// The parts of the play-throughs that see the sub-screens' class, kept out of the header so that
// the tests that only play scenarios do not compile again with every change to that class.

#include "tests/support/game_play_through.h"

#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/service/selka_base.h"

namespace test_support {

using marrowtide::form::SubFormScreen;
using marrowtide::form::SubFormScreens;

void MakeNewGameOnField(bool story) {
  // The service registers the new game first, as the new-game set-up does: that gives it its
  // empty medal wallet and forgets the last game's flags (the shop's first-visit welcome).
  selka::tessel::system::SelkaBase::GetInstance()->NewGame(false);
  MakeHomePort();
  // A new play-through gets its net-battle state only from a load.
  AppData::GetInstance()->player_->netManager_ = New<marrowtide::game::NetBattleManager>();
  // Such a play-through cannot be written to a slot: the save screens only stand a moment.
  for (const int32_t type : {SubForm::TYPE_SAVE, SubForm::TYPE_AUTO_SAVE}) {
    SubFormScreens::Set(type, SubFormScreen{.step = [](Ptr<SubForm> form, bool) {
                          if (++form->frame_ > 10) form->Pop();
                          return true;
                        }});
  }
  if (!story) MarkStorySeen();
}

std::string PushOnTop(Ref<SubForm> form) {
  FormManager::GetInstance()->GetTopForm()->Push(form);
  return "pushed";
}

void PushOnStack(Ref<SubForm> form) { FormManager::GetInstance()->Push(form); }

}  // namespace test_support
