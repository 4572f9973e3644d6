// The medal bank keeps the medals that did not fit into the wallet. Here the player draws them
// back, as many as the wallet has room for; the rest stay in the bank.
//
// Slots: `select_` the command, 0 withdraw, 1 leave.

#include <algorithm>

#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t ROW_WITHDRAW = 0;
constexpr int32_t NOTE_WIDTH = 214;

int32_t WalletRoom(Ptr<Player> player) {
  return player->GetResearchPointMax(Player::POINT_MEDAL) -
         player->GetResearchPoint(Player::POINT_MEDAL);
}

bool ProMedalBank(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->DrawAllForms();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = 1 - form->select_;
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    const int32_t room = WalletRoom(player);
    if (form->select_ == ROW_WITHDRAW && room > 0) {
      const int32_t amount = std::min(room, player->medalBank_->Get());
      player->medalBank_->Add(-amount);
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, amount);
    }
    form->Pop();
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

// A note in a mini box above or below the command box; `top` is where the note's line begins.
void DrawNote(Ptr<Graphics> g, const Array<int32_t>& box, int32_t top, const String& text) {
  const int32_t x = box[0] + IntDiv(box[2] - NOTE_WIDTH, 2);
  MyFormBase::DrawMiniBox(g, x, top + 4, NOTE_WIDTH);
  g->DrawString(text, static_cast<float>(box[0] + IntDiv(box[2], 2)), static_cast<float>(top + 8),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

void DrawMedalBank(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const int32_t room = WalletRoom(player);
  const int32_t bank = player->medalBank_->Get();
  const String first =
      room < 1 ? SubForm::LT(u"引落せません") : SubForm::LT(u"<0>枚引落し", std::min(room, bank));
  const Array<int32_t> box =
      Array<int32_t>(form->DrawSubCommandBox(g, SubForm::LT(u"残り <0>枚", bank),
                                             Array<String>::Of({first, SubForm::LT(u"戻る")}),
                                             form->select_, GameView::VALUE_SELECT))
          .Clone();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->SetOrigin(0, 0);
  DrawNote(g, box, box[1] - 26, SubForm::LT(u"あふれたメダルの保管庫"));
  DrawNote(g, box, box[1] + box[3], SubForm::LT(u"消費してから受け取って下さい"));
}

}  // namespace

SubFormScreen MedalBankScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .step = ProMedalBank,
                       .draw = DrawMedalBank};
}

}  // namespace marrowtide::form
