// The crew's walkers and the visiting merchants, played against the whole game with its packed
// data on the headless host under the virtual clock. The game begins as a new one does, with its
// captain; the scenarios furnish the ship and hire hands at the bar through the values below,
// then let the day run and watch what the figures do, save and load it, and count the objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/boot/title_form.h"
#include "game/data/city.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/job_rank.h"
#include "game/data/reward_item.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/form_manager.h"
#include "game/form/sub_form.h"
#include "game/main/entry.h"
#include "game/main/main.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "host/app/app.h"
#include "host/assets/assets.h"
#include "library/app/i_application.h"
#include "library/core/java/util/j_random.h"
#include "library/core/java/util/vector.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/game_values.h"
#include "tests/support/scenario.h"
#include "tests/support/shot_check.h"
#include "tests/support/temp_folder.h"

namespace {

using marrowtide::data::ShipInChipModel;
using marrowtide::data::WharfBlock;
using marrowtide::ext::util::Lib;
using marrowtide::form::FormManager;
using marrowtide::form::SubForm;
using marrowtide::form::TitleForm;
using marrowtide::game::Character;
using marrowtide::game::Crew;
using marrowtide::game::Human;
using marrowtide::game::Merchant;
using marrowtide::game::Player;
using marrowtide::game::map::ShipInChip;
using marrowtide::game::map::ShipInMap;
using marrowtide::main::AppData;
using selka::tessel::ui::IApplication;

Ptr<AppData> App() { return AppData::GetInstance(); }
Ptr<Player> ThePlayer() { return App()->player_; }

Ptr<java::util::Vector<Human>> Walkers() {
  Ptr<AppData> app = App();
  if (app->humans_.IsNull() || app->humans_.Length() == 0) return nullptr;
  return app->humans_[0];
}

int32_t Head(Ptr<marrowtide::game::ScriptObjectBase> figure) {
  if (figure->script_ == nullptr || figure->script_->Size() == 0) return -1;
  return figure->script_->ElementAt(0)[0];
}

// Interior models by their place in the content's table.
constexpr int32_t GALLEY = 4;
constexpr int32_t DRILL_DECK = 5;
constexpr int32_t PROVISION_SHOP = 12;
constexpr int32_t HAMMOCK_ROOM = 17;
// The job whose bed room is the provision shop.
constexpr int32_t FISHER = 7;

// Puts a facility of `modelID` on the first cell of storey `level` where it fits, finished or as
// a site that waits for a builder; its anchor cell or "none".
std::string Furnish(int32_t modelID, int32_t level = 0, int8_t finished = 1) {
  Ptr<Player> player = ThePlayer();
  Ptr<ShipInMap> storey = player->currentShip_->inMap_[level];
  Ptr<ShipInChipModel> model = App()->shipInChipModel_[modelID];
  for (int32_t y = 0; y < storey->GetHeightNum(); ++y) {
    for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
      if (!storey->CheckBuild(model, x, y)) continue;
      storey->GetAryChip(x, y)->Build(storey, modelID, finished);
      player->UpdataMapInfo();
      return std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "none";
}

// What the storeys hold, a row a line: each cell's model id, "." for floor.
std::string Layout() {
  std::string out;
  Ptr<marrowtide::game::Ship> ship = ThePlayer()->currentShip_;
  for (int32_t m = 0; m < ship->inMap_.Length(); ++m) {
    Ptr<ShipInMap> storey = ship->inMap_[m];
    out += "storey " + std::to_string(m) + " " + std::to_string(storey->GetWidthNum()) + "x" +
           std::to_string(storey->GetHeightNum()) + ":";
    for (int32_t y = 0; y < storey->GetHeightNum(); ++y) {
      out += " |";
      for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
        const int32_t id = storey->GetAryChip(x, y)->GetModelID();
        out += id == 0 ? " ." : " " + std::to_string(id);
      }
    }
    out += "; ";
  }
  return out;
}

// One hand of the bar's generator for rank tier `tier`, as the bar draws its candidates.
Ref<Character> BarCandidate(int32_t tier) {
  Ptr<AppData> app = App();
  std::vector<Ptr<marrowtide::data::JobRank>> rows;
  for (int32_t i = 0; i < app->jobRankList_.Length(); ++i) {
    if (app->jobRankList_[i]->rank_ == tier) rows.push_back(app->jobRankList_[i]);
  }
  if (rows.empty()) return nullptr;
  Ptr<marrowtide::data::JobRank> row = rows[static_cast<size_t>(
      marrowtide::ext::util::Lib::Random(static_cast<int32_t>(rows.size())))];
  Ref<Character> c = New<Character>(row->Create(), 1);
  Character::ExJobMaster(c, row->jobRankGroup_, row->jobMasterNum_);
  c->battleHP_ = c->GetParam(AppData::PARAM_HP);
  c->battleSP_ = c->GetParam(AppData::PARAM_SP);
  return c;
}

std::string Hire(int32_t hands) {
  int32_t hired = 0;
  for (int32_t i = 0; i < hands; ++i) {
    Ref<Character> c = BarCandidate(1);
    if (c == nullptr) break;
    ThePlayer()->AddWharfCrew(c);
    ++hired;
  }
  return std::to_string(hired);
}

// What the figures were seen doing since the day began, by the name of the deed.
int64_t& Marked() {
  static int64_t marked = 0;
  return marked;
}

struct Diary {
  std::set<std::string> seen;
  // What was seen on the last frame alone.
  std::set<std::string> now;
  // The frame each deed was first seen on.
  std::map<std::string, int32_t> first;
  int32_t frame = 0;
  std::map<int32_t, int32_t> lastHead;
  int64_t lastMoney = -1;
  int32_t mostMerchants = 0;
  bool merchantsGone = false;

  void Watch() {
    Ptr<AppData> app = App();
    Ptr<Player> player = app->player_;
    if (player == nullptr || player->currentShip_ == nullptr) return;
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    std::set<std::string> before = seen;
    seen.clear();
    Look(app, player, walkers);
    ++frame;
    for (const std::string& deed : seen) first.emplace(deed, frame);
    now = seen;
    seen.insert(before.begin(), before.end());
  }

  void Look(Ptr<AppData> app, Ptr<Player> player, Ptr<java::util::Vector<Human>> walkers) {
    const int64_t money = player->GetMoney();
    bool paying = false;
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      const int32_t head = Head(h);
      const int32_t before = lastHead.count(h->id_) ? lastHead[h->id_] : -1;
      if (before == Human::SCR_REST_HOUSE && head != Human::SCR_REST_HOUSE &&
          h->GetCrew() != nullptr && !h->GetCrew()->IsRequestRecovery()) {
        seen.insert("woke");
      }
      lastHead[h->id_] = head;
      if (head == Human::SCR_MOVE && h->map_.Get() != nullptr) seen.insert("walked");
      if (head == Human::SCR_REST_HOUSE && h->GetHouseChip() != nullptr) seen.insert("slept");
      if (head == Human::SCR_BUILD) seen.insert("built");
      if (h->fukidashiNo_ == 38) seen.insert("grumbled");
      Ptr<ShipInChip> visit = h->GetVisitChip();
      if (visit == nullptr || head != Human::SCR_VISIT_ACTION) continue;
      const Array<int32_t>& command = h->script_->ElementAt(0);
      const int32_t step = command.Length() > Human::VISIT_STEP ? command[Human::VISIT_STEP] : 0;
      if (step == Human::VISIT_STEP_DECIDE_POS) paying = true;
      if (step != Human::VISIT_STEP_ACTION) continue;
      const int32_t type = visit->GetModel()->type_;
      if (type == ShipInChipModel::TYPE_RESTAURANT) seen.insert("ate");
      if (type == ShipInChipModel::TYPE_TRAINING_ROOM) seen.insert("trained");
    }
    if (paying && lastMoney >= 0 && money < lastMoney) seen.insert("paid");
    lastMoney = money;

    Ptr<java::util::Vector<Merchant>> merchants = app->merchants_;
    const int32_t count = merchants == nullptr ? 0 : merchants->Size();
    mostMerchants = std::max(mostMerchants, count);
    if (mostMerchants > 0 && count == 0) seen.insert("merchants left");
    for (int32_t i = 0; i < count; ++i) {
      Ptr<Merchant> m = merchants->ElementAt(i);
      if (Is<marrowtide::game::map::WharfMap>(m->map_.Get())) {
        Ptr<marrowtide::game::map::ChipBase> under = m->GetUnderChip();
        if (under == nullptr || under->IsNullModel()) seen.insert("merchant rowed");
      }
      if (Head(m) == Merchant::SCR_VISIT_ACTION) {
        const Array<int32_t>& command = m->script_->ElementAt(0);
        if (command.Length() > 1 && command[1] >= 2) seen.insert("merchant sold");
      }
    }
  }

  std::string Seen() const {
    std::string out;
    for (const std::string& deed : seen) out += (out.empty() ? "" : ", ") + deed;
    return out;
  }
};

Diary& TheDiary() {
  static Diary diary;
  return diary;
}

// What a member of the crew is, in numbers: name, job, level, experience, parameters, skills,
// masteries and equipment.
std::string MemberNumbers(Ptr<Crew> crew) {
  std::string out = crew->GetName().ToUtf8() + " lv " + std::to_string(crew->lv_) + " exp " +
                    std::to_string(crew->exp_) + " params";
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) out += " " + std::to_string(crew->GetParam(i));
  Ptr<Character> c = Is<Character>(crew) ? Cast<Character>(crew) : nullptr;
  if (c == nullptr) return out;
  out += " job " + std::to_string(c->jobID_) + " skills";
  for (int32_t i = 0; i < c->skill_->Size(); ++i)
    out += " " + std::to_string(c->skill_->ElementAt(i));
  out += " masters " + std::to_string(c->jobMasterAllCount_) + " equip";
  for (int32_t i = 0; !c->equip_.IsNull() && i < c->equip_.Length(); ++i) {
    out += " " + std::to_string(c->equip_[i]);
  }
  return out;
}

// Where a walker is and what it is doing: its cell, facing, state, visit and queue.
std::string WalkerNumbers(Ptr<Human> h) {
  std::string out = std::to_string(h->id_) + " at " + std::to_string(static_cast<int32_t>(h->x_)) +
                    "," + std::to_string(static_cast<int32_t>(h->y_)) + " dir " +
                    std::to_string(h->dir_) + " state " + std::to_string(h->state_) + " visit " +
                    std::to_string(h->visitModelID_) + "@" + std::to_string(h->visitChipAx_) + "," +
                    std::to_string(h->visitChipAy_) + " place " +
                    std::to_string(h->visitBuildIndex_) + " home " + std::to_string(h->homeX_) +
                    "," + std::to_string(h->homeY_) + " queue";
  for (int32_t i = 0; i < h->script_->Size(); ++i) {
    out += " [";
    const Array<int32_t>& command = h->script_->ElementAt(i);
    for (int32_t k = 0; k < command.Length(); ++k)
      out += (k ? " " : "") + std::to_string(command[k]);
    out += "]";
  }
  return out;
}

std::vector<std::string> GameNumbers() {
  std::vector<std::string> all;
  Ptr<java::util::Vector<Human>> walkers = Walkers();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    all.push_back(MemberNumbers(walkers->ElementAt(i)->GetCrew()));
    all.push_back(WalkerNumbers(walkers->ElementAt(i)));
  }
  return all;
}

// The walker caught in the middle of a visit and the step it had reached, for the check that it
// carries on after a load; -1 while there is none.
struct Resume {
  int32_t id = -1;
  int32_t step = -1;
  bool wentBack = false;
  bool done = false;
};

Resume& TheResume() {
  static Resume resume;
  return resume;
}

Ptr<Human> WalkerWithId(int32_t id) {
  Ptr<java::util::Vector<Human>> walkers = Walkers();
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    if (walkers->ElementAt(i)->id_ == id) return walkers->ElementAt(i);
  }
  return nullptr;
}

int32_t VisitStep(Ptr<Human> h) {
  if (Head(h) != Human::SCR_VISIT_ACTION) return -1;
  const Array<int32_t>& command = h->script_->ElementAt(0);
  return command.Length() > Human::VISIT_STEP ? command[Human::VISIT_STEP] : 0;
}

// After a load, the visit of the walker caught in it goes on from its step to its end.
void WatchResume() {
  Resume& r = TheResume();
  if (r.id < 0 || r.done) return;
  Ptr<Human> h = WalkerWithId(r.id);
  if (h == nullptr) return;
  const int32_t step = VisitStep(h);
  if (step >= 0 && step < r.step) r.wentBack = true;
  if (step < 0) r.done = true;
}

// The figures whose leaving a scenario watches: held weakly, so that they read as null once the
// game has let go of them.
struct Leavers {
  Weak<Human> walker;
  Weak<Crew> member;
  Weak<Merchant> merchant;
  int64_t handObjects = 0;
};

Leavers& Gone() {
  static Leavers leavers;
  return leavers;
}

// The first merchant in the middle of a visit to a shop.
Ptr<Merchant> VisitingMerchant() {
  Ptr<java::util::Vector<Merchant>> merchants = App()->merchants_;
  for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
    if (Head(merchants->ElementAt(i)) == Merchant::SCR_VISIT_ACTION) return merchants->ElementAt(i);
  }
  return nullptr;
}

// A merchant in the line of a shop that it has to itself, whose keeper is at home or serving:
// once at the counter it prices its purchase on the tick it arrives.
Ptr<Merchant> MerchantComingToCounter() {
  Ptr<java::util::Vector<Merchant>> merchants = App()->merchants_;
  for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
    Ptr<Merchant> m = merchants->ElementAt(i);
    if (Head(m) != Merchant::SCR_VISIT_QUEUE_WAIT || !m->IsShipInMap()) continue;
    Ptr<ShipInChip> shop = m->GetVisitChip();
    if (shop == nullptr || shop->building_ == nullptr) continue;
    Ptr<Human> keeper = shop->building_->GetHouseHuman();
    if (keeper == nullptr) continue;
    const int32_t duty = Head(keeper);
    if (duty != Human::SCR_REST_HOUSE && duty != Human::SCR_MERCHANT_SHOP) continue;
    bool alone = true;
    for (int32_t k = 0; k < merchants->Size(); ++k) {
      Ptr<Merchant> other = merchants->ElementAt(k);
      alone = alone &&
              (other == m || other->visitLevel_ != m->visitLevel_ ||
               other->visitChipAx_ != m->visitChipAx_ || other->visitChipAy_ != m->visitChipAy_);
    }
    if (alone) return m;
  }
  return nullptr;
}

// A merchant that has reached the shop it visits and stands in its line, or is about to.
Ptr<Merchant> MerchantInLine() {
  Ptr<java::util::Vector<Merchant>> merchants = App()->merchants_;
  for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
    Ptr<Merchant> m = merchants->ElementAt(i);
    if (Head(m) == Merchant::SCR_VISIT_QUEUE_WAIT && m->IsShipInMap() &&
        m->GetVisitChip() != nullptr) {
      return m;
    }
  }
  return nullptr;
}

std::string LineAtTheShop() {
  Ptr<Merchant> m = MerchantInLine();
  if (m == nullptr) return std::string("no merchant in a line");
  Ptr<AppData> app = App();
  Ptr<java::util::Vector<Merchant>> merchants = app->merchants_;
  const int32_t index = merchants->IndexOf(m);
  std::vector<Ref<Merchant>> others;
  auto standIn = [&](int32_t place) {
    auto other = New<Merchant>();
    other->visitLevel_ = m->visitLevel_;
    other->visitChipAx_ = m->visitChipAx_;
    other->visitChipAy_ = m->visitChipAy_;
    other->visitQueueIndex_ = static_cast<int16_t>(place);
    merchants->AddElement(other);
    others.push_back(other);
    return Ptr<Merchant>(other);
  };
  auto dismiss = [&] {
    for (const Ref<Merchant>& other : others) merchants->RemoveElement(other);
    others.clear();
  };
  // Standing at its place, a merchant with a free place ahead steps up and so does the one
  // behind it; with the place ahead taken it waits.
  auto standAt = [&](int32_t place) {
    m->visitQueueIndex_ = static_cast<int16_t>(place);
    const Array<int32_t> at = app->GetVisitOrderPosition(m->map_.Get(), m->visitChipAx_,
                                                         m->visitChipAy_, place, m->visitQueueDir_);
    m->x_ = static_cast<float>(at[0]);
    m->y_ = static_cast<float>(at[1]);
  };
  standIn(0);
  standIn(1);
  Ptr<Merchant> behind = standIn(4);
  standAt(3);
  m->Update(index);
  const int32_t stepped = m->visitQueueIndex_;
  const int32_t behindStepped = behind->visitQueueIndex_;
  const int32_t first = others[0]->visitQueueIndex_;
  standIn(2);
  standAt(3);
  m->Update(index);
  const int32_t waited = m->visitQueueIndex_;
  dismiss();
  if (stepped != 2 || behindStepped != 3 || first != 0 || waited != 3) {
    return "with a gap ahead at 3 went to " + std::to_string(stepped) + ", the one behind to " +
           std::to_string(behindStepped) + ", the first to " + std::to_string(first) +
           "; with none went to " + std::to_string(waited);
  }
  // Five ahead: the sixth turns away with its balloon, and the visit ends.
  for (int32_t place = 0; place < 5; ++place) standIn(place);
  m->visitQueueIndex_ = -1;
  m->Update(index);
  dismiss();
  if (m->fukidashiNo_ != 54) return "turned away with balloon " + std::to_string(m->fukidashiNo_);
  if (Head(m) == Merchant::SCR_VISIT_QUEUE_WAIT || m->visitModelID_ != -1) {
    return std::string("still in the line");
  }
  return std::string("moved up, turned away");
}

// What the rules make of a purchase at `shop` for the merchant's area: its price, experience
// and goods, drawn from the generator as it stands.
struct Purchase {
  int32_t price;
  int32_t exp;
  int32_t goods;
  bool matching;
};

Purchase PriceAt(Ptr<ShipInChip> shop, Ptr<marrowtide::data::WharfArea> area) {
  Ptr<marrowtide::game::map::ShipInBuild> building = shop->building_;
  const bool hasGoods = building->shopGoods_ != nullptr && building->shopGoods_->Size() > 0;
  const int32_t goods = hasGoods ? building->shopGoods_->ElementAt(0)[0] : -1;
  const int32_t base = hasGoods ? building->exAddParam_[11] + goods * 10 + 10 : 0;
  const int32_t wisdom = building->GetHouseHuman()->GetCrew()->GetParam(AppData::PARAM_WISE);
  const int32_t comfort = building->GetParamValue(0);
  const bool matching = area->GetBlockMerchantType() == shop->GetModel()->shopType_;
  const int32_t factor = (matching ? 2 : 1) * (ThePlayer()->CheckWeeklyBonus(12) ? 2 : 1);
  const int32_t price =
      std::max(Lib::GetRatioValue(base + wisdom / 25 + comfort / 50, 80, 120), 1) * factor;
  const int32_t exp =
      std::max(Lib::GetRatioValue(base + wisdom / 50 + comfort / 25, 80, 120), 5) * factor;
  return Purchase{price, exp, goods, matching};
}

// The merchant coming to the counter is ticked on its own, each tick from a known seed, until it
// has made its purchase; what it is paid and when, how long its goods show, and what its home
// area and city gain are held against the rules.
std::string TradeAtTheCounter() {
  Ptr<Merchant> m = MerchantComingToCounter();
  if (m == nullptr) return std::string("no merchant coming to a counter");
  Ptr<AppData> app = App();
  Ptr<Player> player = ThePlayer();
  Ptr<ShipInChip> shop = m->GetVisitChip();
  Ptr<marrowtide::data::WharfArea> area = app->wharfAreaList_[m->areaID_];
  Ptr<marrowtide::data::City> city = area->GetCity();
  const int32_t shopType = shop->GetModel()->shopType_;
  const int32_t index = app->merchants_->IndexOf(m);
  constexpr int64_t SEED = 4242;

  Purchase expected{};
  for (int32_t walk = 0; Head(m) == Merchant::SCR_VISIT_QUEUE_WAIT; ++walk) {
    if (walk > 400) return std::string("never reached the counter");
    Lib::random().SetSeed(SEED);
    expected = PriceAt(shop, area);
    Lib::random().SetSeed(SEED);
    m->Update(index);
  }
  if (Head(m) != Merchant::SCR_VISIT_ACTION) return std::string("left the line");
  {
    const Array<int32_t>& c = m->script_->ElementAt(0);
    if (c[1] != 1 || c[4] != expected.price || c[5] != expected.exp || c[6] != expected.goods) {
      return "step " + std::to_string(c[1]) + ": priced " + std::to_string(c[4]) + " for " +
             std::to_string(c[5]) + " exp, goods " + std::to_string(c[6]) + "; the rules give " +
             std::to_string(expected.price) + " for " + std::to_string(expected.exp) + ", goods " +
             std::to_string(expected.goods);
    }
  }
  const bool hasGoods = expected.goods != -1;
  const int64_t money = player->GetMoney();
  const int32_t areaLv = area->lv_->Get();
  const int32_t areaExp = area->exp_->Get();
  const bool areaTop = area->IsLvMax();
  const int32_t prize = city->prizeExp_[shopType]->Get();
  // The pricing tick was tick 1.
  int32_t paidAt = -1;
  int32_t goodsShown = 0;
  int32_t ticks = 1;
  while (Head(m) == Merchant::SCR_VISIT_ACTION) {
    if (++ticks > 200) return std::string("the purchase did not end");
    m->Update(index);
    if (m->overwriteSeb_ == 4) ++goodsShown;
    if (paidAt == -1 && player->GetMoney() != money) {
      paidAt = ticks;
      if (player->GetMoney() - money != expected.price) {
        return "paid " + std::to_string(player->GetMoney() - money) + ", not " +
               std::to_string(expected.price);
      }
    }
  }
  // The goods lead 30 ticks, the last 10 of them shown, before the price jumps for 19.
  const int32_t payTick = hasGoods ? 1 + 30 + 19 : 1 + 19;
  if (paidAt != payTick) {
    return "paid on tick " + std::to_string(paidAt) + ", not " + std::to_string(payTick);
  }
  if (goodsShown != (hasGoods ? 10 : 0)) {
    return "goods shown " + std::to_string(goodsShown) + " ticks";
  }
  // Paid, a pause of 11 ticks, 20 of experience and the one that ends it.
  if (ticks != payTick + 11 + 21) return "the purchase took " + std::to_string(ticks) + " ticks";
  if (!areaTop && area->lv_->Get() == areaLv && area->exp_->Get() - areaExp != expected.exp) {
    return "the area gained " + std::to_string(area->exp_->Get() - areaExp) + ", not " +
           std::to_string(expected.exp);
  }
  // A city without a prize of the shop's type gains nothing; one past its prize's need starts
  // again from 0.
  const int32_t cityGain = std::max(expected.matching ? expected.exp / 2 : expected.exp / 4, 1);
  const bool hasPrize = !city->prizeList_.IsNull() && !city->prizeList_[shopType].IsNull() &&
                        city->prizeList_[shopType].Length() > 0;
  if (hasPrize && prize + cityGain <= city->prizeMax_ &&
      city->prizeExp_[shopType]->Get() - prize != cityGain) {
    return "the city gained " + std::to_string(city->prizeExp_[shopType]->Get() - prize) +
           ", not " + std::to_string(cityGain);
  }
  // With no other staffed shop to visit it sets off home, to be removed there.
  const int32_t queued = m->script_->Size();
  std::string after = "goes on";
  if (m->modeReturn_ == 0 && queued > 0 &&
      m->script_->ElementAt(queued - 1)[0] == Merchant::SCR_REMOVE) {
    after = "home";
  }
  if (m->visitModelID_ != -1 || m->visitLog_->Size() != 1) after = "still visiting";
  return std::string(hasGoods ? "traded goods, " : "traded, ") + after;
}

// Prints a value on the test's output, for a scenario being written.
void AddPrinters(scenario::Driver& driver,
                 std::map<std::string, std::function<std::string()>> all) {
  for (auto& [name, read] : all) {
    driver.AddValue("print-" + name, [name, read] {
      fprintf(stderr, "%s: %s\n", name.c_str(), read().c_str());
      return std::string("printed");
    });
  }
}

void AddDayValues(scenario::Driver& driver) {
  driver.AddValue("layout", Layout);
  driver.AddValue("walkers", [] {
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    return std::to_string(walkers == nullptr ? 0 : walkers->Size());
  });
  driver.AddValue("open-first-ship", [] {
    FormManager::GetInstance()->GetTopForm()->Push(New<SubForm>(SubForm::TYPE_SHIP_GET_EVENT));
    return std::string("open");
  });
  driver.AddValue("money", [] { return std::to_string(ThePlayer()->GetMoney()); });
  driver.AddValue("seen", [] { return TheDiary().Seen(); });
  for (const char* deed : {"ate", "trained", "slept", "grumbled", "built", "merchant rowed",
                           "merchant sold", "paid"}) {
    const std::string name = deed;
    std::string key = "now-" + name;
    std::replace(key.begin(), key.end(), ' ', '-');
    driver.AddValue(key, [name] { return std::string(TheDiary().now.count(name) ? "yes" : "no"); });
  }
  // The first hand hired changes to a fisher, as the job screen does, and keeps the provision
  // shop, the bed room its new job asks for.
  driver.AddValue("fisher", [] {
    Ptr<Human> h = Walkers()->ElementAt(1);
    Ptr<Character> c = Cast<Character>(Ptr<Crew>(h->GetCrew()));
    c->jobID_ = FISHER;
    c->lv_ = 1;
    c->exp_ = 0;
    Ptr<ShipInChip> old = h->GetHouseChip();
    if (old != nullptr) old->building_->humanHouseID_ = -1;
    Ptr<ShipInMap> storey = ThePlayer()->currentShip_->inMap_[0];
    for (int32_t y = 0; y < storey->GetHeightNum(); ++y) {
      for (int32_t x = 0; x < storey->GetWidthNum(); ++x) {
        Ptr<ShipInChip> chip = storey->GetAryChip(x, y);
        if (!chip->IsBuildParentChip() || chip->GetModelID() != PROVISION_SHOP) continue;
        chip->building_->humanHouseID_ = h->id_;
        h->homeX_ = static_cast<int16_t>(x);
        h->homeY_ = static_cast<int16_t>(y);
        h->homeLevel_ = 0;
        return std::string(c->GetJob()->id_ == FISHER ? "fisher" : "not a fisher");
      }
    }
    return std::string("no shop");
  });
  // The hands as the crew screens leave them: the first changed to a fisher, the second with a
  // skill it may set, the third with a piece of armour from stock.
  driver.AddValue("veterans", [] {
    Ptr<AppData> app = App();
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    Ptr<Character> fisher = Cast<Character>(Ptr<Crew>(walkers->ElementAt(1)->GetCrew()));
    fisher->jobID_ = FISHER;
    fisher->lv_ = 1;
    fisher->exp_ = 0;
    std::string out = "fisher";
    Ptr<Character> skilled = Cast<Character>(Ptr<Crew>(walkers->ElementAt(2)->GetCrew()));
    for (int32_t i = 0; i < app->skillList_.Length(); ++i) {
      Ptr<marrowtide::data::Skill> skill = app->skillList_[i];
      if (skill == nullptr || skilled->GetSetSkill(skill->type_) != nullptr ||
          skilled->CheckSkill(skill) != Character::SKILL_ERR_NO) {
        continue;
      }
      skilled->ChangeSkill(skill, skilled->skill_->Size());
      out += " skill";
      break;
    }
    Ptr<Character> armed = Cast<Character>(Ptr<Crew>(walkers->ElementAt(3)->GetCrew()));
    for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
      Ptr<marrowtide::data::EquipData> e = app->equipList_[i];
      if (e->class_ < marrowtide::data::EquipData::CLASS_HEAD || armed->CheckEquip(e)) continue;
      e->Add(1);
      armed->Equip(e->class_, e);
      out += " equipment";
      break;
    }
    return out;
  });
  // One walker in a visit while another walks.
  driver.AddValue("visiting-and-walking", [] {
    bool visiting = false;
    bool walking = false;
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      visiting = visiting || VisitStep(h) >= Human::VISIT_STEP_DECIDE_POS;
      walking = walking || Head(h) == Human::SCR_MOVE;
    }
    return std::string(visiting && walking ? "yes" : "no");
  });
  // The game saved and loaded back at once: every member and walker as it was, or the first
  // that differs.
  driver.AddValue("save-load", [] {
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    for (int32_t i = 0; i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (VisitStep(h) >= Human::VISIT_STEP_DECIDE_POS) {
        TheResume() = Resume{.id = h->id_, .step = VisitStep(h)};
        break;
      }
    }
    const std::vector<std::string> before = GameNumbers();
    Ptr<AppData> app = App();
    AppData::currentSaveSlot_ = 0;
    app->SaveGame(false, true);
    app->LoadGame(0, Array<int8_t>(), false);
    app->frmGame_->ResetOffscreen();
    const std::vector<std::string> after = GameNumbers();
    if (before.size() != after.size()) return std::string("a different number of walkers");
    for (size_t i = 0; i < before.size(); ++i) {
      if (before[i] != after[i]) return "was " + before[i] + " / is " + after[i];
    }
    return std::string("same");
  });
  driver.AddValue("visit-resumed", [] {
    const Resume& r = TheResume();
    if (r.id < 0) return std::string("no visit");
    if (r.wentBack) return std::string("started again");
    return std::string(r.done ? "finished" : "going on");
  });
  driver.AddValue("mark", [] {
    Collect();
    Marked() = LiveObjects();
    return std::string("marked");
  });
  // The objects made since the mark and still alive; the game may have let go of others.
  driver.AddValue("left-behind", [] {
    Collect();
    return std::to_string(std::max<int64_t>(0, LiveObjects() - Marked()));
  });
  // The fisher's hammock room, rebuilt into its provision shop as it slept there, is finished.
  driver.AddValue("fisher-house", [] {
    Ptr<Human> h = Walkers()->ElementAt(1);
    Ptr<ShipInChip> house = h->GetHouseChip();
    if (house == nullptr) return std::string("none");
    return std::to_string(house->GetModelID()) +
           (house->building_->IsBuild() ? " building" : " finished");
  });
  driver.AddValue("make-fisher", [] {
    Ptr<Character> c = Cast<Character>(Ptr<Crew>(Walkers()->ElementAt(1)->GetCrew()));
    c->jobID_ = FISHER;
    return std::string("fisher");
  });
  driver.AddValue("spend-all", [] {
    ThePlayer()->AddMoney(Player::MONEY_TYPE_OTHER, -ThePlayer()->GetMoney());
    return std::string("spent");
  });
  driver.AddValue("seed", [] {
    marrowtide::ext::util::Lib::random().SetSeed(int64_t{11});
    return std::string("11");
  });
  // The camera on the first merchant.
  driver.AddValue("follow-merchant", [] {
    Ptr<java::util::Vector<Merchant>> merchants = App()->merchants_;
    if (merchants == nullptr || merchants->Size() == 0) return std::string("none");
    const Array<int32_t> p = merchants->ElementAt(0)->GetDrawPos();
    ThePlayer()->SetCursor(p[0], p[1]);
    App()->frmGame_->SetCursor(p[0], p[1]);
    App()->frmGame_->ResetOffscreen();
    return std::string("followed");
  });
  // A hand of the crew, not the captain, that is walking: it is asked to leave the crew, as the
  // crew list's farewell does.
  driver.AddValue("farewell-to-a-walker", [] {
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    for (int32_t i = 1; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (Head(h) != Human::SCR_MOVE) continue;
      Gone().walker = h;
      Gone().member = Ptr<Crew>(h->GetCrew());
      FormManager::GetInstance()->GetTopForm()->Push(marrowtide::form::CreateGoodBye(h));
      return std::string("farewell");
    }
    return std::string("no one walking");
  });
  // The captain picks up two pieces of driftwood that a foe dropped on deck, the camera on it.
  driver.AddValue("drop-label", [] {
    Ptr<Human> captain = Walkers()->ElementAt(0);
    captain->ClearScript();
    captain->AddCommand(Array<int32_t>::Of(
        {Human::SCR_GET_DROP_ITEM, 1, 0, 0, 0, marrowtide::data::RewardItem::KIND_ITEM, 0, 2}));
    Ptr<marrowtide::form::GameForm> game = App()->frmGame_;
    game->focus_ = captain;
    game->cameraMode_ = marrowtide::form::GameForm::CAMERA_MODE_PURSUIT;
    return std::string("picked up");
  });
  // The captain at work in the home port's tavern, in the pause after it handed in its supplies,
  // with 1,234 experience still to give; the camera follows it.
  driver.AddValue("port-work", [] {
    Ptr<marrowtide::game::map::WharfMap> port = ThePlayer()->wharf_->wharfMap_;
    Ptr<marrowtide::data::WharfArea> tavern;
    for (int32_t i = 0; i < App()->wharfAreaList_.Length(); ++i) {
      Ptr<WharfBlock> block = App()->wharfAreaList_[i]->GetBlock();
      if (block != nullptr && block->type_ == WharfBlock::TYPE_SHOP &&
          block->shopType_ == WharfBlock::SHOP_TYPE_BAR) {
        tavern = App()->wharfAreaList_[i];
      }
    }
    if (tavern == nullptr) return std::string("no tavern");
    for (int32_t y = 0; y < port->GetHeightNum(); ++y) {
      for (int32_t x = 0; x < port->GetWidthNum(); ++x) {
        Ptr<marrowtide::game::map::ChipBase> chip = port->GetAryBaseChip(x, y);
        if (!Is<marrowtide::game::map::WharfChip>(chip) ||
            Cast<marrowtide::game::map::WharfChip>(chip)->GetArea() != tavern) {
          continue;
        }
        Ptr<Human> captain = Walkers()->ElementAt(0);
        captain->ClearScript();
        captain->map_ = port;
        const marrowtide::game::map::GridPoint at = port->GetCellCenter(x, y);
        captain->SetPosition(Array<int32_t>::Of({at.x, at.y}), Human::DIR_DOWN);
        captain->ChangeState(Human::STATE_WHARF_SHOP);
        captain->AddCommand(
            Array<int32_t>::Of({Human::SCR_WHARF_SHOP, tavern->id_, 2, 0, 0, 0, 0, 1234, 0}));
        const Array<int32_t> p = captain->GetDrawPos();
        ThePlayer()->SetCursor(p[0], p[1]);
        App()->frmGame_->SetCursor(p[0], p[1]);
        App()->frmGame_->ResetOffscreen();
        return std::string("working");
      }
    }
    return std::string("no tavern cell");
  });
  driver.AddValue("captain-work", [] {
    Ptr<Human> captain = Walkers()->ElementAt(0);
    if (Head(captain) != Human::SCR_WHARF_SHOP) return std::string("none");
    return "step " + std::to_string(captain->script_->ElementAt(0)[2]);
  });
  // Two hands on the storey in view stand still, one just inside the field's left edge, one just
  // inside its right edge, and say "Nowhere to sleep…" (the balloon of a hand with no hammock of
  // its own) for as long as the scenario looks.
  driver.AddValue("say-by-the-edges", [] {
    constexpr int32_t NOWHERE_TO_SLEEP = 9;
    constexpr int32_t TICKS = 3000;
    constexpr int32_t FROM_EDGE = 6;
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    Ptr<marrowtide::game::map::MapBase> shown = ThePlayer()->GetCurrentMap();
    std::vector<Ptr<Human>> inView;
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      if (h->isViewArea_ && h->map_.Lock() == shown) inView.push_back(h);
    }
    if (inView.size() < 2) return std::string("not two in view");
    const std::array<int32_t, 2> at = {FROM_EDGE, App()->frmGame_->GetGameWidth() - FROM_EDGE};
    for (size_t k = 0; k < at.size(); ++k) {
      Ptr<Human> h = inView[k];
      const int32_t dx = at[k] - (h->GetDrawX() + App()->frmGame_->GetViewOffsetX());
      h->ClearScript();
      h->ScriptObjectBase::SetPosition(h->x_ + static_cast<float>(dx), h->y_, h->dir_);
      h->AddCommand(Array<int32_t>::Of({Human::SCR_FUKIDASHI, NOWHERE_TO_SLEEP, TICKS}));
      h->AddCommand(Array<int32_t>::Of({Human::SCR_WAIT, TICKS, 0}));
    }
    return std::string("speaking");
  });
  // Every hand but the captain named alike, so that the texts shown of one are those of another.
  driver.AddValue("name-hands", [] {
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    for (int32_t i = 1; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Crew>(walkers->ElementAt(i)->GetCrew())->name_ = u"Jack";
    }
    return std::string("Jack");
  });
  driver.AddValue("hand-walking", [] {
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    for (int32_t i = 1; walkers != nullptr && i < walkers->Size(); ++i) {
      if (Head(walkers->ElementAt(i)) == Human::SCR_MOVE) return std::string("yes");
    }
    return std::string("no");
  });
  // One hand hired, counting the objects it brings.
  driver.AddValue("hire-one-counted", [] {
    Collect();
    const int64_t before = LiveObjects();
    const std::string hired = Hire(1);
    Collect();
    Gone().handObjects = LiveObjects() - before;
    return hired;
  });
  // Fewer objects made since the mark than a hand brings: the game's own come and go as it
  // plays, but no hand stays behind, nor what it brought.
  driver.AddValue("less-than-a-hand-left", [] {
    Collect();
    const int64_t left = LiveObjects() - Marked();
    if (left < Gone().handObjects) return std::string("yes");
    return std::to_string(left) + " left, a hand brings " + std::to_string(Gone().handObjects);
  });
  // Whether the figure that left is destroyed: nothing holds it any more.
  driver.AddValue("walker-gone", [] {
    Collect();
    if (Gone().member.Get() != nullptr) return std::string("its member still held");
    return std::string(Gone().walker.Get() == nullptr ? "gone" : "still held");
  });
  driver.AddValue("merchant-visiting",
                  [] { return std::string(VisitingMerchant() != nullptr ? "yes" : "no"); });
  driver.AddValue("merchant-coming-to-counter",
                  [] { return std::string(MerchantComingToCounter() != nullptr ? "yes" : "no"); });
  driver.AddValue("merchant-trade", TradeAtTheCounter);
  driver.AddValue("merchant-in-line",
                  [] { return std::string(MerchantInLine() != nullptr ? "yes" : "no"); });
  // The line at a shop, with merchants standing in for others: a newcomer behind five turns
  // away, and a gap ahead closes, those behind moving up with it.
  driver.AddValue("merchant-line", LineAtTheShop);
  // Goods of level 3 on the shelf of the shop a merchant is coming to, as a crew's delivery
  // puts them there, and a keeper wiser by 300, whose wisdom shows in the price.
  driver.AddValue("stock-the-shop", [] {
    Ptr<Merchant> m = MerchantComingToCounter();
    if (m == nullptr) return std::string("no merchant coming");
    Ptr<marrowtide::game::map::ShipInBuild> shop = m->GetVisitChip()->building_;
    shop->AddShopGoods(3);
    shop->GetHouseHuman()->GetCrew()->AddParam(AppData::PARAM_WISE, 300);
    return std::string("stocked");
  });
  // The shop of the merchant that is buying is torn down under it: its keeper stops serving and
  // the merchant's visit ends.
  driver.AddValue("tear-down-the-merchants-shop", [] {
    Ptr<Merchant> m = VisitingMerchant();
    if (m == nullptr) return std::string("none buying");
    Ptr<ShipInChip> shop = m->GetVisitChip();
    if (shop == nullptr || shop->building_ == nullptr) return std::string("no shop");
    Ref<Human> keeper = shop->building_->GetHouseHuman();
    if (keeper == nullptr || Head(keeper) != Human::SCR_MERCHANT_SHOP) {
      return std::string("the keeper is not serving");
    }
    shop->Destruct();
    m->Update(App()->merchants_->IndexOf(m));
    if (Head(keeper) == Human::SCR_MERCHANT_SHOP) return std::string("the keeper still serves");
    if (Head(m) == Merchant::SCR_VISIT_ACTION || m->visitModelID_ != -1) {
      return std::string("the merchant still buys");
    }
    return std::string("released");
  });
  // The camera on the merchant that is buying, or about to.
  driver.AddValue("follow-trading-merchant", [] {
    Ptr<Merchant> m = VisitingMerchant();
    if (m == nullptr) m = MerchantComingToCounter();
    if (m == nullptr) return std::string("none");
    const Array<int32_t> p = m->GetDrawPos();
    ThePlayer()->SetCursor(p[0], p[1]);
    App()->frmGame_->SetCursor(p[0], p[1]);
    App()->frmGame_->ResetOffscreen();
    return std::string("followed");
  });
  // The parts of a purchase that are drawn: the goods over the merchant, the price jumping as it
  // is paid, and the area's gauge filling.
  driver.AddValue("merchant-shows", [] {
    Ptr<Merchant> m = VisitingMerchant();
    if (m == nullptr) return std::string("none");
    const Array<int32_t>& c = m->script_->ElementAt(0);
    if (c[1] == 1 && c[6] != -1 && c[3] >= -25 && c[3] <= -16) return std::string("goods");
    if (c[1] == 1 && c[3] >= 0 && c[3] < 18) return std::string("price");
    if (c[1] == 3) return std::string("exp");
    return std::string("other");
  });
  // The facility menu of the home-port shop that sent the merchant in the middle of its visit.
  driver.AddValue("open-visiting-merchants-home", [] {
    Ptr<Merchant> m = VisitingMerchant();
    if (m == nullptr) return std::string("none visiting");
    Gone().merchant = m;
    Ptr<AppData> app = App();
    for (int32_t i = 0; i < app->wharfAreaList_.Length(); ++i) {
      Ptr<marrowtide::data::WharfArea> area = app->wharfAreaList_[i];
      if (area->id_ != m->areaID_) continue;
      FormManager::GetInstance()->GetTopForm()->Push(marrowtide::form::CreateWharfShopSelect(area));
      return std::string("open");
    }
    return std::string("no home");
  });
  driver.AddValue("merchant-gone", [] {
    Collect();
    return std::string(Gone().merchant.Get() == nullptr ? "gone" : "still held");
  });
  std::map<std::string, std::function<std::string()>> printed;
  printed["merchants"] = [] {
    std::string out;
    Ptr<java::util::Vector<Merchant>> merchants = App()->merchants_;
    for (int32_t i = 0; merchants != nullptr && i < merchants->Size(); ++i) {
      Ptr<Merchant> m = merchants->ElementAt(i);
      out += "[";
      for (int32_t c = 0; c < m->script_->Size(); ++c) {
        const Array<int32_t>& command = m->script_->ElementAt(c);
        out += " " + std::to_string(command[0]);
        if (command[0] == Merchant::SCR_VISIT_ACTION) out += "/" + std::to_string(command[1]);
      }
      out += " ]";
    }
    return out;
  };
  printed["residents"] = [] {
    std::string out;
    Ptr<java::util::Vector<Human>> walkers = Walkers();
    for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
      Ptr<Human> h = walkers->ElementAt(i);
      Ptr<ShipInChip> house = h->GetHouseChip();
      out += std::to_string(h->id_) + ":" +
             (house == nullptr ? std::string("-") : std::to_string(house->GetModelID())) + "@" +
             std::to_string(h->homeX_) + "," + std::to_string(h->homeY_) + " head " +
             std::to_string(Head(h)) + "; ";
    }
    return out;
  };
  printed["seen"] = [] { return TheDiary().Seen(); };
  printed["first"] = [] {
    std::string out;
    for (const auto& [deed, frame] : TheDiary().first)
      out += deed + "@" + std::to_string(frame) + " ";
    return out;
  };
  printed["layout"] = Layout;
  printed["storey"] = [] {
    Ptr<marrowtide::game::map::MapBase> map = ThePlayer()->GetCurrentMap();
    Ptr<ShipInMap> inside = Is<ShipInMap>(map) ? Cast<ShipInMap>(map) : nullptr;
    return std::to_string(ThePlayer()->shipStorey_) + " map " + std::to_string(map->baseType_) +
           " level " + (inside ? std::to_string(inside->level_) : "-") + " focus " +
           std::to_string(App()->frmGame_->mapSelectFocus_);
  };
  AddPrinters(driver, printed);
  // The drill deck, the galley, a provision shop and a hammock room on the upper storey, where
  // they fit.
  driver.AddValue("furnish", [] {
    std::string out;
    for (const int32_t id : {DRILL_DECK, GALLEY, PROVISION_SHOP, HAMMOCK_ROOM}) {
      out += (out.empty() ? "" : " ") + Furnish(id);
    }
    return out;
  });
  // A second hammock room laid out on the lower storey, for a builder to put up.
  driver.AddValue("site", [] { return Furnish(HAMMOCK_ROOM, 1, 0); });
  driver.AddValue("furnish-hammocks", [] { return Furnish(HAMMOCK_ROOM); });
  // Three hands of the bar's first tier join the crew, or one.
  driver.AddValue("hire", [] { return Hire(3); });
  driver.AddValue("hire-one", [] { return Hire(1); });
}

void Expect(const std::string& file, const std::function<void(scenario::Driver&)>& more = {},
            const std::vector<test_support::ShotCheck>& shots = {}) {
  host::assets::SetRoot(std::filesystem::path(MT_ASSETS_DIR));
  if (std::getenv("MT_PRINT")) selka::common::cfg::Config::PRINT = true;
  TheDiary() = Diary();
  TheResume() = Resume();
  Gone() = Leavers();
  const std::filesystem::path out = test_support::MakeTempFolder("walkers-" + file + "-");
  scenario::Driver driver(
      [] {
        Ref<IApplication> game(marrowtide::main::MakeGame());
        return std::make_unique<test_support::StartOnTitle>(
            IApplication::MakeEngineCallbacks(game),
            [] {
              test_support::MakeNewGame();
              test_support::MarkStorySeen();
            },
            [] {
              TheDiary().Watch();
              WatchResume();
            });
      },
      out);
  scenario::AddGameValues(driver);
  AddDayValues(driver);
  if (more) more(driver);
  const scenario::Result result =
      driver.RunFile(std::filesystem::path(MT_SCENARIO_DIR) / (file + ".txt"));
  host::assets::SetRoot({});
  EXPECT_TRUE(result.passed) << result.Report() << "screenshots in " << out.string();
  EXPECT_TRUE(!result.passed || test_support::ShotsHold(out, shots))
      << "a screenshot does not show what it must; screenshots in " << out.string();
  if (result.passed && std::getenv("MT_KEEP_SCREENSHOTS") == nullptr) {
    std::filesystem::remove_all(out);
  }
}

class WalkerScenario : public ::testing::Test {
 protected:
  test_support::FreshGame fresh_;
};

TEST_F(WalkerScenario, ADayOnTheShipAndAtThePort) { Expect("day"); }

// The experience a hand still has to give a port area is a comma number in the yellow digits,
// its comma between the groups of three; the tiny white digits of a digit text had no comma.
TEST_F(WalkerScenario, AHandAtPortWorkShowsTheExperienceItStillGives) {
  const auto yellow = [](int r, int g, int b) { return r > 200 && g > 150 && b < 100; };
  const std::vector<test_support::ShotCheck> shots = {
      {"work.png", "the yellow digits of 1,234", 124, 95, 158, 102, yellow, 60, 200},
      {"work.png", "the comma after the 1", 132, 100, 135, 104, yellow, 2, 6},
  };
  Expect("port_work", {}, shots);
}

TEST_F(WalkerScenario, HandsFromTheBarAndWalkersMidVisitComeBackFromASave) { Expect("save_load"); }

TEST_F(WalkerScenario, AHouseRebuiltWhileSleptInLeavesNoObjectsBehind) { Expect("rebuilt_house"); }

TEST_F(WalkerScenario, AHandDismissedWhileWalkingLeavesNoObjectsBehind) { Expect("dismissed"); }

TEST_F(WalkerScenario, AMerchantSentHomeMidVisitIsLetGoAndTheDayGoesOn) { Expect("merchant_home"); }

TEST_F(WalkerScenario, AMerchantPaysForItsPurchaseAndBringsItsAreaExperience) {
  Expect("merchant_trade");
}

// The name is red outlined in white, in the labels' print, so that the count after it stands
// clear: the name took the field's current colour with an outline that did not show, and the
// balloon's own larger print ran it into the count.
TEST_F(WalkerScenario, ADropPickedUpOnDeckIsNamedInABalloon) {
  const auto red = [](int r, int g, int b) { return r > 230 && g < 170 && b < 170; };
  const auto white = [](int r, int g, int b) { return r > 240 && g > 240 && b > 235; };
  const std::vector<test_support::ShotCheck> shots = {
      {"drop.png", "the name in red", 98, 97, 150, 108, red, 50, 400},
      {"drop.png", "the name's white outline", 98, 97, 150, 108, white, 12, 400},
      {"drop.png", "the name clear of its count", 145, 97, 170, 110, red, 0, 4},
  };
  Expect("drop_label", {}, shots);
}

// A hand's balloon keeps its box whole on the field by either edge, its tail on the hand: the
// left hand's box has its dark left rim in the field's first column, the right hand's box its
// light right end in the last. Both boxes ran off the edges, their first or last letters lost.
TEST_F(WalkerScenario, AHandsBalloonStaysWholeAtTheFieldsEdges) {
  const std::vector<test_support::ShotCheck> shots = {
      {"edge.png", "the left balloon's rim in the field's first column", 0, 200, 1, 225,
       [](int r, int g, int b) { return r > 50 && r < 90 && g < 50 && b < 45; }, 8, 14},
      {"edge.png", "the right balloon's end in the field's last column", 239, 165, 240, 195,
       [](int r, int g, int b) { return r > 240 && g > 220 && b < 200; }, 8, 14},
  };
  Expect("edge_balloon", {}, shots);
}

}  // namespace
