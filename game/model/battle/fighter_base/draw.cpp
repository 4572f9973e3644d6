// Drawing a fighter's body with its aura and campaign mark, and its effect records.

#include "game/data/campaign.h"
#include "game/data/enemy_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/battle/fighter_base/effect_records.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::game {

using ext::util::Digits;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::ResGame;
using main::ResourceIds;
using main::ResWindow;
using selka::tessel::ui::Graphics;

namespace {

namespace record = fighter_effect;

// Texts float this far above the feet, below their stacking offset.
constexpr int32_t TEXT_RISE = 24;
// Campaigns that can name a target monster.
constexpr int32_t CAMPAIGN_SLOTS = 12;

// Sheets 38, 40, 42, 44, 46 and 48 pass; odd numbers inside the range do not. DrawEffect places
// the sheets that pass 16 lower than the rest.
bool IsSingleAttributeSheet(int32_t sheet) { return sheet >= 38 && sheet <= 48 && sheet % 2 == 0; }

// A monster counts as soon as one campaign in slots 0 to 11 has its sortID_ as first target; null
// entries are skipped, and a list that is not there yet gives false. The caller must pass a model
// that is not null.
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

}  // namespace

// Draws back to front: aura, body, then the campaign mark, so each later layer covers the one
// before. The position is the fighter's feet, and y grows downwards.
void FighterBase::DrawChar(Ptr<Graphics> g, int32_t x, int32_t y, int32_t height, int32_t seb,
                           int32_t frame) {
  Ptr<AppData> app = AppData::GetInstance();
  if (IsAuraTime()) {
    // The aura loops on the remaining aura time: with 10 frames and auraTime_ at 25, frame 5
    // shows. A sheet with no frames falls back to frame 0, which avoids a modulo by zero.
    const int32_t frames = app->resGame_->seb[ResGame::RESGAME_SEB_AURA]->GetMaxFrame();
    app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                           ResGame::RESGAME_SEB_AURA, frames == 0 ? 0 : auraTime_ % frames);
  }
  crew_->Draw(g, static_cast<float>(x), static_cast<float>(y), static_cast<float>(height), seb,
              frame);
  // The Monster test has to come before the cast below, since an enemy's crew can also be a
  // Character.
  if (groupType_ != GROUP_TYPE_ENEMY || !Is<Monster>(crew_)) return;
  Ptr<data::EnemyModel> model = Cast<Monster>(crew_)->GetModel();
  // The mark shows only while rareIconTime_ is 1 to 29, so it is hidden at 0 and from 30 on. These
  // cheap tests come first and spare the walk through the campaign list.
  if (!model->campaignFlag_ || rareIconTime_ < 1 || rareIconTime_ > 29) return;
  if (!IsCampaignTarget(model)) return;
  app->resGame_->DrawSeb(g, static_cast<float>(x - 3),
                         static_cast<float>(y - data::EnemyModel::SIZE_OFF()[model->size_] - 23),
                         ResGame::RESGAME_SEB_CAMPAINGN_TARGET);
}

// Draws the records in list order, later ones on top. It neither advances frames nor removes
// records; the only thing it changes is a record's SOUNDED flag.
void FighterBase::DrawEffect(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  for (int32_t i = 0; i < effect_->Size(); i++) {
    const Array<int32_t> e = effect_->ElementAt(i);
    switch (e[0]) {
      case EFFECT_HIT_INFO_DAMAGE_NUM:
        AppData::DrawNumAnime(g, String::FromInt(e[record::damage_num::POINTS]),
                              e[record::damage_num::SHEET], fx,
                              static_cast<float>(y - TEXT_RISE - e[record::damage_num::STACK]), 0,
                              2, Player::damageTable(), e[record::damage_num::RISE], true, 2);
        break;
      case EFFECT_DAMAGE: {
        const int32_t sheet = e[record::damage::SHEET];
        const int32_t dx = e[record::damage::DX];
        const int32_t dy = e[record::damage::DY];
        // The flag is set in the record itself, so the sound starts with the first draw and is not
        // repeated on later frames.
        if (e[record::damage::SOUNDED] == 0) {
          e[record::damage::SOUNDED] = 1;
          if (sheet != ResEffect::RESEFFECT_SEB_EXPLOSION) {
            PlayAttackSe(e[record::damage::WEAPON]);
          } else {
            app->PlaySe(ResourceIds::RESSND_SE_DESTRUCT);
          }
        }
        // The explosion is drawn at double scale and 10 higher; it takes no attribute shift.
        if (sheet == ResEffect::RESEFFECT_SEB_EXPLOSION) {
          Lib::DrawScaleSeb(g, app->resEffect_, x + dx, y - 10 + dy,
                            ResEffect::RESEFFECT_SEB_EXPLOSION, e[record::damage::FRAME], 2.0f);
        } else {
          const int32_t d = IsSingleAttributeSheet(sheet) ? 16 : 0;
          app->DrawEffect(g, static_cast<float>(x + dx), static_cast<float>(y + dy + d), sheet,
                          e[record::damage::FRAME], false, false);
        }
        break;
      }
      case EFFECT_GUN_SMOKE:
        // Smoke facing up or left is drawn behind the body by the fighter's own drawing.
        if (e[record::smoke::DIR] == DIR_RIGHT || e[record::smoke::DIR] == DIR_DOWN) {
          app->DrawEffect(g, static_cast<float>(x + e[record::smoke::X]),
                          static_cast<float>(y + e[record::smoke::Y]),
                          ResEffect::RESEFFECT_SEB_GUN_SMOKE, e[record::smoke::FRAME], true, true);
        }
        break;
      case EFFECT_NORMAL:
        app->DrawEffect(g, fx, static_cast<float>(y), e[record::normal::SHEET],
                        e[record::normal::FRAME], true, true);
        break;
      case EFFECT_HIT_INFO: {
        // A record too short for the full layout is skipped, as the verdict and sound slots read
        // below might lie past its end.
        if (e.Length() < record::hit_info::LENGTH) break;
        const int32_t verdict = e[record::hit_info::VERDICT];
        if (e[record::hit_info::SOUNDED] == 0) {
          e[record::hit_info::SOUNDED] = 1;
          if (verdict == HIT_INFO_MISS) {
            app->PlaySe(ResourceIds::RESSND_SE_MISS);
          } else if (verdict == HIT_INFO_GUARD || verdict == HIT_INFO_REFLECT) {
            app->PlaySe(ResourceIds::RESSND_SE_GUARD);
          }
        }
        // The stacking offset is read through the text layout and the verdict through the hit_info
        // one, so both must keep describing the same record.
        app->resGame_->DrawSeb(g, fx, static_cast<float>(y - TEXT_RISE - e[record::text::STACK]),
                               ResGame::RESGAME_SEB_SKILL_FONT, record::VerdictFrame(verdict));
        break;
      }
      case EFFECT_ADD_MONEY:
        Lib::DrawCommaNum(g, e[record::number::VALUE], fx,
                          static_cast<float>(y - TEXT_RISE - e[record::text::STACK]), 2, true,
                          true);
        break;
      case EFFECT_SUB_SP: {
        const int32_t value = e[record::number::VALUE];
        // Half the width of the whole group: 23 up to the first digit plus 8 for each digit. For
        // 125 that is 47 / 2 = 23, so the label starts at x - 23 and the digits at x, which
        // centres the group on the fighter.
        const int32_t w = (Digits(value) * 8 + 23) / 2;
        const int32_t ty = y - TEXT_RISE - e[record::text::STACK];
        app->resWindow_->DrawSeb(g, static_cast<float>(x - w), static_cast<float>(ty),
                                 ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, 1);
        app->resCom_->DrawSeb(g, static_cast<float>(x - w + 14), static_cast<float>(ty + 2),
                              ResCom::RESCOM_SEB_NUM_RED, 15);
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_RED, static_cast<int64_t>(value),
                          static_cast<float>(x - w + 23), static_cast<float>(ty + 2));
        break;
      }
      // A record of another type draws nothing and stays in the list.
      default:
        break;
    }
  }
}

}  // namespace marrowtide::game
