// Drawing a fighter's body with its aura and campaign mark, and its effect records.

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::ResGame;
using main::ResourceIds;
using main::ResWindow;
using selka::tessel::ui::Graphics;

namespace {

// Texts float this far above the feet, below their stacking offset.
constexpr int32_t TEXT_RISE = 24;
// Campaigns that can name a target monster.
constexpr int32_t CAMPAIGN_SLOTS = 12;

bool IsSingleAttributeSheet(int32_t sheet) { return sheet >= 38 && sheet <= 48 && sheet % 2 == 0; }

bool IsCampaignTarget(Ptr<data::EnemyModel> model) {
  const Array<Ref<data::Campaign>>& campaigns = AppData::GetInstance()->campaignList_;
  if (campaigns.IsNull()) return false;
  for (int32_t i = 0; i < campaigns.Length(); i++) {
    Ptr<data::Campaign> c = campaigns[i];
    if (c != nullptr && c->sortID_ >= 0 && c->sortID_ < CAMPAIGN_SLOTS &&
        c->target1_ == model->sortID_) {
      return true;
    }
  }
  return false;
}

int32_t Digits(int32_t v) {
  int32_t n = 1;
  for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
  return n;
}

}  // namespace

void FighterBase::DrawChar(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t seb,
                           int32_t frame) {
  Ptr<AppData> app = AppData::GetInstance();
  if (IsAuraTime()) {
    const int32_t frames = app->resGame_->seb[ResGame::RESGAME_SEB_AURA]->GetMaxFrame();
    app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                           ResGame::RESGAME_SEB_AURA, frames == 0 ? 0 : auraTime_ % frames);
  }
  crew_->Draw(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(height), seb,
              frame);
  if (groupType_ != GROUP_TYPE_ENEMY || !Is<Monster>(crew_)) return;
  Ptr<data::EnemyModel> model = Cast<Monster>(crew_)->GetModel();
  if (!model->campaignFlag_ || rareIconTime_ < 1 || rareIconTime_ > 29) return;
  if (!IsCampaignTarget(model)) return;
  app->resGame_->DrawSeb(g, static_cast<float>(x - 3),
                         static_cast<float>(y - data::EnemyModel::SIZE_OFF()[model->size_] - 23),
                         ResGame::RESGAME_SEB_CAMPAINGN_TARGET);
}

void FighterBase::DrawEffect(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  for (int32_t i = 0; i < effect_->Size(); i++) {
    const Array<int32_t> e = effect_->ElementAt(i);
    switch (e[0]) {
      case EFFECT_HIT_INFO_DAMAGE_NUM:
        AppData::DrawNumAnime(g, String::FromInt(e[1]), e[4], fx,
                              static_cast<float>(y - TEXT_RISE - e[5]), 0, 2, Player::damageTable(),
                              e[2], true, 2);
        break;
      case EFFECT_DAMAGE:
        if (e[7] == 0) {
          e[7] = 1;
          if (e[3] != ResEffect::RESEFFECT_SEB_EXPLOSION) {
            PlayAttackSe(e[8]);
          } else {
            app->PlaySe(ResourceIds::RESSND_SE_DESTRUCT);
          }
        }
        if (e[3] == ResEffect::RESEFFECT_SEB_EXPLOSION) {
          Lib::DrawScaleSeb(g, app->resEffect_, x + e[1], y - 10 + e[2],
                            ResEffect::RESEFFECT_SEB_EXPLOSION, e[4], 2.0f);
        } else {
          const int32_t d = IsSingleAttributeSheet(e[3]) ? 16 : 0;
          app->DrawEffect(g, static_cast<float>(x + e[1]), static_cast<float>(y + e[2] + d), e[3],
                          e[4], false, false);
        }
        break;
      case EFFECT_GUN_SMOKE:
        // Smoke facing up or left is drawn behind the body by the fighter's own drawing.
        if (e[3] == 1 || e[3] == 2) {
          app->DrawEffect(g, static_cast<float>(x + e[1]), static_cast<float>(y + e[2]),
                          ResEffect::RESEFFECT_SEB_GUN_SMOKE, e[4], true, true);
        }
        break;
      case EFFECT_NORMAL:
        app->DrawEffect(g, fx, static_cast<float>(y), e[1], e[2], true, true);
        break;
      case EFFECT_HIT_INFO: {
        if (e.Length() < 6) break;
        if (e[4] == 0) {
          e[4] = 1;
          if (e[5] == HIT_INFO_MISS) {
            app->PlaySe(ResourceIds::RESSND_SE_MISS);
          } else if (e[5] == HIT_INFO_GUARD || e[5] == HIT_INFO_REFLECT) {
            app->PlaySe(ResourceIds::RESSND_SE_GUARD);
          }
        }
        const int32_t word = e[5] == HIT_INFO_GUARD     ? 3
                             : e[5] == HIT_INFO_REFLECT ? 4
                             : e[5] == HIT_INFO_CANCEL  ? 5
                                                        : 7;
        app->resGame_->DrawSeb(g, fx, static_cast<float>(y - TEXT_RISE - e[3]),
                               ResGame::RESGAME_SEB_SKILL_FONT, word);
        break;
      }
      case EFFECT_ADD_MONEY:
        Lib::DrawCommaNum(g, e[4], fx, static_cast<float>(y - TEXT_RISE - e[3]), 2, true, true);
        break;
      case EFFECT_SUB_SP: {
        const int32_t w = (Digits(e[4]) * 8 + 23) / 2;
        const int32_t ty = y - TEXT_RISE - e[3];
        app->resWindow_->DrawSeb(g, static_cast<float>(x - w), static_cast<float>(ty),
                                 ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, 1);
        app->resCom_->DrawSeb(g, static_cast<float>(x - w + 14), static_cast<float>(ty + 2),
                              ResCom::RESCOM_SEB_NUM_RED, 15);
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_RED, static_cast<int64_t>(e[4]),
                          static_cast<float>(x - w + 23), static_cast<float>(ty + 2));
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace marrowtide::game
