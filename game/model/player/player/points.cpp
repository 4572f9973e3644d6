// The player's points besides money: resources, medals in the wallet and their history, the
// Selka points, what the medal shop's items unlock, and the dialogs that say what is lacking.

#include <algorithm>
#include <limits>

#include "game/data/medal_item.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/model/player/player/internal.h"
#include "game/state/app_data.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::game {

using data::MedalItem;
using java::util::Vector;
using main::AppData;
using selka::tessel::util::Language;
using selka::tessel::util::StringUtil;

namespace {

using player_detail::MILLIS_PER_SECOND;

// The limit for types other than resources and medals; GetResearchPoint gives 0 for those, so
// their ratio is 0 as well.
constexpr int32_t OTHER_POINT_MAX = 100;
// Past this length AddConsumeMedal drops entries from the front, which are the oldest.
constexpr int32_t MEDAL_HISTORY_MAX = 50;
// The medal history's entries: when, from where, the medals before and after, and the bank.
constexpr int64_t HISTORY_SOURCE_SHOP = Player::RESEARCH_ADD_SHOP;

// Only the first row of a type counts; the purchases of a later row with the same type are not
// seen by the checks below.
Ptr<MedalItem> FirstMedalItem(int32_t type) {
  const Array<Ref<MedalItem>>& items = AppData::GetInstance()->medalList_;
  for (int32_t i = 0; i < items.Length(); i++) {
    if (items[i]->type_ == type) return items[i];
  }
  return nullptr;
}

}  // namespace

void Player::AddResearchPoint(int32_t addType, int32_t type, int32_t val) {
  if (type == POINT_MEDAL) {
    AddMedal(addType, val);
    return;
  }
  // Other types are ignored without an error.
  if (type != POINT_RESOURCES) return;
  Ptr<ext::util::ExInt> resources = researchPoint_[POINT_RESOURCES];
  const int32_t before = resources->Get();
  // The sum is taken in 64 bits so that it cannot overflow before it is bounded. With a limit of
  // 1000, 950 + 100 becomes 1000 and 50 - 80 becomes 0. An amount already above the limit is cut
  // down to it by any call, even one that adds points.
  int64_t now = int64_t{before} + val;
  now = std::min<int64_t>(now, GetResearchPointMax(POINT_RESOURCES));
  now = std::max<int64_t>(now, 0);
  resources->Set(static_cast<int32_t>(now));
  // The status bar shows the resources from a cached picture.
  if (now != before && PlayerHooks::Get().clearOverlay) PlayerHooks::Get().clearOverlay();
}

int32_t Player::GetResearchPoint(int32_t type) {
  if (type == POINT_RESOURCES) return researchPoint_[POINT_RESOURCES]->Get();
  if (type == POINT_MEDAL) return GetMedalNum();
  return 0;
}

int32_t Player::GetResearchPointMax(int32_t type) {
  // The limit is not fixed: it grows with resourcesAdd_.
  if (type == POINT_RESOURCES) return POINT_MAX_RESOURCES + resourcesAdd_->Get();
  if (type == POINT_MEDAL)
    return PlayerHooks::Call(PlayerHooks::Get().medalMax, "PlayerHooks::medalMax");
  return OTHER_POINT_MAX;
}

int32_t Player::GetResearchPointRatio(int32_t type) {
  // Held in 64 bits because the amount is multiplied by 100 before the division. The percentage is
  // cut, not rounded: 30 of 400 gives 7, and 1 of 400 gives 0.
  const int64_t amount = GetResearchPoint(type);
  const int64_t max = GetResearchPointMax(type);
  // This also keeps a limit of 0 out of the division.
  if (amount < 1 || max < 1) return 0;
  return static_cast<int32_t>(std::min<int64_t>(amount * 100 / max, 100));
}

void Player::AddMedal(int32_t addType, int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  if (value >= 1) {
    app->AddMedal(value, addType, Array<int32_t>(0));
  } else {
    // SubMedal gets the amount without its sign, so -3 takes off 3. A value of 0 comes this way
    // too.
    app->SubMedal(-value, addType, Array<int32_t>(0));
  }
}

int32_t Player::GetMedalNum() {
  // A count too large for an int is returned as the largest int instead of wrapping.
  return player_detail::ClampToInt(AppData::GetInstance()->GetMedal());
}

// `item` names the medal-shop row; a purchase time of its own is the billing's, so the entry
// takes the play-through's clock, or the device's before the clock is set.
void Player::AddConsumeMedal(int32_t, int32_t value) {
  // Only the history is written here, not the wallet. The figure after is worked out as before +
  // value, so the entry fits only when the call comes ahead of the wallet's change.
  const int64_t before = GetMedalNum();
  int64_t time = appliUnixTime_->Get();
  if (time == 0) time = java::lang::JSystem::CurrentTimeMillis() / MILLIS_PER_SECOND;
  medalHistory_->AddElement(
      Array<int64_t>::Of({time, HISTORY_SOURCE_SHOP, before, before + value, medalBank_->Get()}));
  while (medalHistory_->Size() > MEDAL_HISTORY_MAX) medalHistory_->RemoveElementAt(0);
}

void Player::AddSelkaPoint(int32_t add) {
  // Taking more than is there leaves 0 and reports nothing: 10 with -30 added gives 0. A caller
  // that must refuse such a purchase checks GetSelkaPoint first.
  const int64_t sum = int64_t{selkaPoint_->Get()} + add;
  selkaPoint_->Set(
      static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max())));
}

int32_t Player::GetSelkaPoint() { return selkaPoint_->Get(); }

bool Player::CheckMedalItemType(int32_t type) {
  Ptr<MedalItem> item = FirstMedalItem(type);
  // A row that exists but was not bought counts as locked.
  return item != nullptr && item->buyCount_ > 0;
}

bool Player::IsForceFreeEdit() { return CheckMedalItemType(MedalItem::TYPE_FREE_FORCE); }

bool Player::CheerBattleEnable() { return CheckMedalItemType(MedalItem::TYPE_CHEER_BATTLE); }

bool Player::IsCheerBattle() {
  // Two conditions meet here: the item is bought, and the saved switch is 0, which means on.
  return CheerBattleEnable() &&
         AppData::GetInstance()->save_->ints[AppData::SAVEI_CHEER_BATTLE] == 0;
}

int32_t Player::GetAnalysisUp() {
  Ptr<MedalItem> item = FirstMedalItem(MedalItem::TYPE_ANALYSIS_UP);
  // The number of purchases itself is the result, so buying again raises it.
  return item == nullptr ? 0 : item->buyCount_;
}

String Player::GetLowCostText(int32_t type) {
  String what;
  switch (type) {
    case LOW_COST_MONEY:
      what = Language::TranslateText(u"お金", false);
      break;
    case LOW_COST_RESOURCES:
      what = GetPointName(POINT_RESOURCES);
      break;
    case LOW_COST_MEDAL:
      what = GetPointName(POINT_MEDAL);
      break;
    case LOW_COST_STAMINA:
      what = Language::TranslateText(u"スタミナ", false);
      break;
    default:
      return u"";
  }
  // The sentence is translated with its placeholder still in it and filled afterwards, so each
  // language can put the name where its grammar needs it.
  return StringUtil::Replace(Language::TranslateText(u"<0>が足りません", true), u"<0>", what);
}

// The 0 has no effect, as the medal branch does not read the value.
Ref<form::SubForm> Player::CreateLowMedalDialog() { return CreateLowCostDialog(LOW_COST_MEDAL, 0); }

// The value is the cost that could not be paid, and only the stamina branch reads it. Money and
// resources end in the plain message.
Ref<form::SubForm> Player::CreateLowCostDialog(int32_t type, int32_t value) {
  PlayerHooks& hooks = PlayerHooks::Get();
  const String text = GetLowCostText(type);
  Ptr<Player> player = AppData::GetInstance()->player_;
  bool offerShop = false;
  if (type == LOW_COST_MEDAL) {
    // Medals parked in the bank come first.
    if (player != nullptr && player->medalBank_->Get() > 0) {
      // The shop is offered only when the bank is empty, or when there is no player to ask.
      return PlayerHooks::Call(hooks.medalBank, "PlayerHooks::medalBank");
    }
    offerShop = true;
  } else if (type == LOW_COST_STAMINA) {
    // The shop is offered only if a full bar would cover the cost: with a maximum of 40, a cost of
    // 30 leads to the shop, while 50 gets the plain message.
    offerShop = player != nullptr && player->GetStaminaMax() >= value;
  }
  if (!offerShop) return PlayerHooks::Call(hooks.message, "PlayerHooks::message", text);
  const String buttons = Language::TranslateText(u"ｼｮｯﾌﾟへ", false) + u"\t" +
                         Language::TranslateText(u"ﾎﾞｰﾅｽへ", false);
  return PlayerHooks::Call(
      hooks.lowCostDialog, "PlayerHooks::lowCostDialog", type,
      Language::TranslateText(u"メダルが足りません<br>ショップを開きます", true), buttons);
}

void Player::SetStaminaRank(int32_t rank) {
  // Outside debug builds the call changes nothing.
  if (!selka::common::cfg::Config::DEBUG) return;
  stamina_[STAMINA_RANK]->Set(rank);
  // The experience is set along with the rank so that the two stay in step.
  stamina_[STAMINA_EXP]->Set(GetStaminaLvExp(rank));
}

}  // namespace marrowtide::game
