// The rules of the awakening's materials and the boxes that its lists draw for a farm monster.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/final_evo.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EnemyModel;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResEnemy;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;

namespace {

// The "Lv" before a level in the small digits.
constexpr int32_t NUM_MINI_LV = 12;
constexpr int32_t PARAM_NUM = 6;

// The floor of 1 keeps the IntRem in DrawFinalEvoMonsterBox from dividing by zero when a sheet
// reports no frames.
int32_t Frames(int32_t seb) { return std::max(App()->resEnemy_->seb[seb]->GetMaxFrame(), 1); }

}  // namespace

// Gives null both for an object that is not a farm entry and for an entry that holds something
// other than a monster, so callers that walk the farm test the result before using it.
Ptr<Monster> FarmMonster(Ptr<Object> entry) {
  if (!Is<Player::FarmEntry>(entry)) return nullptr;
  Ptr<Object> content = Cast<Player::FarmEntry>(entry)->content;
  return Is<Monster>(content) ? Cast<Monster>(content) : Ptr<Monster>();
}

// A monster counts as aboard while its `human_` link is set. Such a monster can't be used up:
// IsUsableMaterial refuses it, and CheckMaterial reports it apart from the other reasons.
bool IsAboard(Ptr<Monster> monster) { return monster->human_.Get() != nullptr; }

// The candidate must not be null. The level bar comes from the monster to be awakened, not from
// the material's own model, and a level equal to the bar passes. Species are matched by `sortID_`,
// so two model objects with the same id count as one species. A flag of 1 means not yet awakened;
// Awaken sets it to 0.
bool IsUsableMaterial(Ptr<Monster> candidate, Ptr<EnemyModel> material, Ptr<Monster> monster) {
  return candidate != monster && !IsAboard(candidate) && candidate->finalEvoFlag_ == 1 &&
         candidate->GetModel()->sortID_ == material->sortID_ &&
         candidate->GetLv() >= monster->GetModel()->GetFinalEvoLv();
}

// The rank needed belongs to the monster to be awakened, and a player whose rank equals it does
// not lack it.
bool LacksStaminaRank(Ptr<Monster> monster) {
  return App()->player_->GetStaminaRank() < monster->GetModel()->GetFinalEvoUseStaminaRank();
}

// The farm's other monsters of the species that are not awakened, in farm order: the first one
// of enough level on the farm settles it; otherwise the last one seen says why none will do.
MaterialCheck CheckMaterial(Ptr<Monster> monster, Ptr<EnemyModel> material) {
  MaterialCheck check;
  // An undiscovered species ends the check before the farm is looked at, so its name is not given
  // away: MaterialText shows a number for this state.
  if (!material->IsFind()) {
    check.state = MaterialState::NotFound;
    return check;
  }
  const int32_t level = monster->GetModel()->GetFinalEvoLv();
  Ptr<java::util::Vector<Player::FarmEntry>> farm = App()->player_->farmMonsters_;
  for (int32_t i = 0; i < farm->Size(); ++i) {
    Ptr<Monster> other = FarmMonster(farm->ElementAt(i));
    if (other == nullptr || other == monster || other->finalEvoFlag_ != 1 ||
        other->GetModel()->sortID_ != material->sortID_) {
      continue;
    }
    // Level is tested before the crew link, so a monster that is both too low and aboard counts as
    // too low. A later match overwrites an earlier one: one aboard followed by one of too low a
    // level leaves the state at Level.
    if (other->GetLv() < level) {
      check.state = MaterialState::Level;
    } else if (IsAboard(other)) {
      check.state = MaterialState::Aboard;
      check.aboard = other;
    } else {
      check.state = MaterialState::Usable;
      // Drops a monster that an earlier turn of the loop may have noted as aboard, since it no
      // longer explains anything.
      check.aboard = nullptr;
      return check;
    }
  }
  return check;
}

// A usable material falls to the default case and gives an empty text, which GetFinalEvoCheckText
// takes as no objection. `check.aboard` is read in the Aboard case alone, so a monster left there
// under another state does no harm.
String MaterialText(const MaterialCheck& check, Ptr<EnemyModel> material, bool lineBreak) {
  switch (check.state) {
    case MaterialState::NotFound:
      // Ids count from zero and the number shown from one: a `sortID_` of 0 reads as No.1.
      return SubForm::LT(u"No.<0>が<br>発見されていません", material->sortID_ + 1);
    case MaterialState::Aboard:
      return SubForm::LT(lineBreak ? String(u"<0>を<br>牧場に戻してください")
                                   : String(u"<0>を牧場に戻してください"),
                         check.aboard->GetName());
    case MaterialState::Level:
      return SubForm::LT(
          lineBreak ? String(u"<0>の<br>レベルが足りません") : String(u"<0>のレベルが足りません"),
          material->name_);
    case MaterialState::None:
      return SubForm::LT(
          lineBreak ? String(u"<0>は<br>牧場にいません") : String(u"<0>は牧場にいません"),
          material->name_);
    default:
      return u"";
  }
}

// Materials are tried in the model's order and the first objection is returned, so the player is
// told one reason at a time. An empty result means that no material raised one, which is also the
// answer when the model has no material list.
String GetFinalEvoCheckText(Ptr<Monster> monster) {
  const Array<Ref<EnemyModel>> materials = monster->GetModel()->GetFinalEvoMonsterModels();
  for (int32_t i = 0; !materials.IsNull() && i < materials.Length(); ++i) {
    if (materials[i] == nullptr) continue;
    const String text = MaterialText(CheckMaterial(monster, materials[i]), materials[i], true);
    if (!text.IsEmpty()) return text;
  }
  return u"";
}

void DrawFinalEvoMonsterBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                            Ptr<Monster> monster, bool focus) {
  Ptr<AppData> app = App();
  g->DrawRect(F(x), F(y), 41, 38, Rgb(50, 142, 95));
  g->DrawRect(F(x + 1), F(y + 1), 39, 36, Rgb(197, 244, 255));
  g->FillRect(F(x + 2), F(y + 2), 38, 14, Rgb(33, 189, 81));
  g->FillRect(F(x + 2), F(y + 16), 38, 21, Rgb(197, 244, 255));
  {
    // Within the list's own clip: a row scrolled past the list's edge shows no monster either.
    g->ClipRect(F(x + 2), F(y + 16), 38, 21, true);
    // The guard pops the clip at the end of this block. The level and the gauge below lie above y
    // + 16, so they would be cut away if the clip were still in force.
    ScopeGuard unclip([&] { g->PopClip(); });
    const int32_t seb = ResEnemy::RESENEMY_SEB_WALK_RIGHT;
    // The loop counter runs on without end, so the remainder turns it into a frame of the walk; a
    // box without focus stands still on frame 0.
    const int32_t frame = focus ? IntRem(form->loopCounter_, Frames(seb)) : 0;
    monster->Draw(g, F(x + 20), F(y + monster->GetHeightOff() + 39), 0, seb, frame);
  }
  app->resCom_->DrawSeb(g, F(x + 9), F(y + 4), ResCom::RESCOM_SEB_NUM_MINI, NUM_MINI_LV);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, monster->GetLv(), F(x + 34), F(y + 4), 0,
                    Graphics::ANCHOR_RIGHT);
  ext::util::Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_EXP_GAUGE_S, x + 10,
                            y + 13, monster->GetNextExpRatio());
}

// Mode 0 shows name, stars and level and returns early; another mode shows the six parameters in
// the same space. `check` matters in mode 0 alone, where it adds the lock for a rank the player
// lacks.
void DrawFinalEvoMonsterLongBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                                Ptr<Monster> monster, int32_t mode, bool focus, bool check) {
  Ptr<AppData> app = App();
  g->FillRect(F(x + 2), F(y), 216, 1, Rgb(174, 205, 232));
  DrawFinalEvoMonsterBox(form, g, x + 3, y + 1, monster, focus);
  if (mode == 0) {
    // A long name in another language is narrowed to end before the stars.
    const String name = SubForm::LT(monster->GetName());
    // The width limit of 94 from x + 50 ends the name at x + 144, two pixels before the stars at x
    // + 146.
    g->DrawString(form->LF(u"10,,+1", g, name, 94), name, F(x + 50), F(y + 5),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
    monster->DrawReaderStar(g, x + 146, y + 4);
    g->DrawString(SubForm::LT(u"モンスター Lv") + String::FromInt(monster->GetLv()), F(x + 50),
                  F(y + 24), Graphics::ANCHOR_TOP_LEFT, Rgb(107, 153, 164));
    // Being aboard hides the rank lock, as both notes use the right end of the same line.
    if (IsAboard(monster)) {
      g->DrawString(SubForm::LT(u"船内"), F(x + 178), F(y + 24), Graphics::ANCHOR_CENTER,
                    Rgb(255, 0, 0));
    } else if (check && LacksStaminaRank(monster)) {
      const int32_t rank = monster->GetModel()->GetFinalEvoUseStaminaRank();
      // A wider number moves the lock, the rank label and the digits left together. With a
      // GetNumWidth of 2, `left` is x - 25, which puts them at x + 153, x + 167 and x + 187.
      const int32_t left = x - (4 * ext::util::Lib::GetNumWidth(rank) + 17);
      app->resCom_->DrawSeb(g, F(left + 178), F(y + 22), ResCom::RESCOM_SEB_LOCK, 0);
      app->resGame_->DrawSeb(g, F(left + 192), F(y + 27), ResGame::RESGAME_SEB_RANK, 0);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_RED, rank, F(left + 212), F(y + 26));
    }
    return;
  }
  for (int32_t k = 0; k < PARAM_NUM; ++k) {
    // Parameters fill three columns of two, top to bottom. The columns start at x + 51, x + 116
    // and x + 169; the extra 12 makes room for the first column's wider values, which are centred
    // while the others are right-aligned.
    const int32_t ax = x + 51 + 53 * IntDiv(k, 2) + (k >= 2 ? 12 : 0);
    const int32_t by = IntRem(k, 2) == 0 ? y + 6 : y + 23;
    app->resWindow_->DrawSeb(g, F(ax - 2), F(by), ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, k);
    if (k < 2) {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, monster->GetParam(k), F(ax + 38), F(by + 1),
                        0, Graphics::ANCHOR_CENTER);
    } else {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, monster->GetParam(k), F(ax + 46), F(by + 1),
                        0, Graphics::ANCHOR_RIGHT);
    }
  }
}

}  // namespace marrowtide::form
