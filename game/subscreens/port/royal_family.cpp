// The king's hall (TYPE_ROYAL_FAMILY): the crew leaders walk in before the king, who hands out
// the rewards of every prize achieved since the last visit, one casket at a time; then the player
// may look at the play-point score, read the prize conditions or sail for another country on the
// world map. The hall is opened with no arguments, and everything it shows is read on entry.
//
// Slots: `processStep_` the step (ROYAL_FAMILY_…), `value1_` the sub-step of the hand-out,
// `value2_` the updates counted once every leader stands before the king, `value3_` the land
// chosen on the world map (an index of the hall's lands), `focus_` the command, `select_` the
// map scroll bar's focus, `qlist1_` unused (the boxes live in the hall's state), `worldChips_`
// the world map {kind, frame, land id} by row and column, `resWorldMap_` its pictures,
// `resEvent_` the hall's picture, `playPoint_` and `playPointAll_` the score's four parts and the
// score, `isHighScore_` a new high score, `camX_` the map's camera in pixels and `scrollValue_`
// its first column. The rest lives in the hall's state, `object_`.

#include <climits>

#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/data/land.h"
#include "game/data/prize.h"
#include "game/data/string_array_stream.h"
#include "game/data/treasure.h"
#include "game/ext/ex_int.h"
#include "game/ext/lib.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/map_base.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/royal_family.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::FixEvent;
using data::Land;
using data::Prize;
using game::Player;
using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;

RoyalHall::RoyalHall() = default;
RoyalHall::~RoyalHall() = default;

// The hall's state can be reached only between InitRoyalFamily, which stores it in `object_`, and
// FinishRoyalFamily, which clears the slot again.
Ptr<RoyalHall> Hall(Ptr<SubForm> form) { return Cast<RoyalHall>(form->object_); }

void PrizeSort(Ptr<java::util::Vector<Prize>> list) {
  ExchangeSort(list, [](Ptr<Prize> p) { return p->sortID_; });
}

// Flag value 0 means yes here: a prize is listed only when `find_` is 0, and `isGet_` of 1 marks
// one still to be achieved. The two groups are sorted separately and then joined, so open prizes
// come first whatever their `sortID_`. The list is new on each call but holds the same prize
// objects as the game's table.
Ref<java::util::Vector<Prize>> PrizesInListOrder() {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<Prize>> open = New<java::util::Vector<Prize>>();
  Ref<java::util::Vector<Prize>> achieved = New<java::util::Vector<Prize>>();
  for (int32_t i = 0; i < app->prizeList_.Length(); ++i) {
    Ptr<Prize> prize = app->prizeList_[i];
    if (prize->find_ != 0) continue;
    (prize->isGet_ == 1 ? open : achieved)->AddElement(prize);
  }
  PrizeSort(open);
  PrizeSort(achieved);
  for (int32_t i = 0; i < achieved->Size(); ++i) open->AddElement(achieved->ElementAt(i));
  return open;
}

// A percentage applied to the whole score. Nightmare is tested before hard, so a player for whom
// both tests hold gets 350.
int32_t GetPlayPointRatio() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (player->IsNightmareMode()) return 350;
  if (player->IsHardMode()) return 150;
  return 100;
}

namespace {

constexpr int32_t EVENT_ROYAL_FAMILY = 2;
constexpr int32_t BGM_KINGS_ROOM = 8;
constexpr int32_t WALKERS_MAX = 5;
// Pixels a leader moves in one update.
constexpr int32_t WALK_STEP = 6;
// The leaders stand this many updates before the king speaks.
constexpr int32_t ARRIVED_WAIT = 11;
// Counts the lands on offer, which include the next one to unlock, so two lands within the
// player's power and one beyond it are enough.
constexpr int32_t LANDS_FOR_VOYAGE = 3;
// The three lengths below are in updates and are compared with the reward's counter by "greater
// than", so a phase left alone lasts one update more than its number.
constexpr int32_t CASKET_DROP = 24;
constexpr int32_t CASKET_OPEN = 16;
constexpr int32_t TREASURE_SLIDE = 20;
constexpr int32_t MONEY_POINT_UNIT = 100000;
constexpr int32_t SCORE_RANK_POINTS = 200;
// The world map's camera keeps 24 columns of sea to the left of a land it moves to.
constexpr int32_t CAMERA_LEAD = 24;
constexpr int32_t KEY_SCROLL_EDGING = 100;
constexpr int32_t FRAME_WRAP = 2147483647;
constexpr char16_t WORLD_MAP_FILE[] = u"map.map";

// StepGetPrize draws an index with Random(5) for this table and the next, so both must keep five
// entries or the draw must change with them.
constexpr int32_t KING_PRIZE_START[] = {
    FixEvent::EV_KING_PRIZE_START, FixEvent::EV_KING_PRIZE_START_1, FixEvent::EV_KING_PRIZE_START_2,
    FixEvent::EV_KING_PRIZE_START_3, FixEvent::EV_KING_PRIZE_START_4};
constexpr int32_t KING_PRIZE_END[] = {FixEvent::EV_KING_PRIZE_END, FixEvent::EV_KING_PRIZE_END_1,
                                      FixEvent::EV_KING_PRIZE_END_2, FixEvent::EV_KING_PRIZE_END_3,
                                      FixEvent::EV_KING_PRIZE_END_4};

// An id that fails the length check, or whose entry is null, is passed over silently, so callers
// need not test whether an event exists.
void RunEvent(int32_t id) {
  Ptr<AppData> app = AppData::GetInstance();
  if (ext::util::Lib::CheckLength(app->eventList_, id) && app->eventList_[id] != nullptr) {
    app->eventList_[id]->ExeEvent();
  }
}

// ---- the eased key scroll of the world map ----

void InitKeyScroll() {
  // The scroll values are static members of SubForm, shared by every form rather than kept in the
  // hall. They must therefore be cleared when the map opens, or a scroll left over from elsewhere
  // would carry on.
  SubForm::startScroll_ = 0;
  SubForm::endScroll_ = 0;
  SubForm::frameScroll_ = 0;
  SubForm::activeScroll_ = false;
}

float UpdateKeyScroll(int32_t endFrame) {
  // The frame advances before the easing, so the first update of a scroll already shows frame 1.
  // The remainder brings the counter back to 0 before it could overflow.
  SubForm::frameScroll_ = IntRem(SubForm::frameScroll_ + 1, FRAME_WRAP);
  return static_cast<float>(Graph::Easing(SubForm::startScroll_, SubForm::endScroll_, endFrame,
                                          SubForm::frameScroll_, KEY_SCROLL_EDGING));
}

// The test is strict: a scroll of 6 frames stays active for seven updates and ends on the one that
// reaches frame 7.
bool EndKeyScroll(int32_t endFrame) { return SubForm::frameScroll_ > endFrame; }

// A step to a neighbouring land takes 6 frames, a wrap from one end of the list to the other 3.
int32_t GetScrollSpeed(bool left, bool right, int32_t y, int32_t oldY) {
  // Left raises the land index and right lowers it. With four lands, left from 1 to 2 gives 6,
  // while left from 3 wraps to 0 and gives 3; right from 0 wraps to 3 and also gives 3. Both keys
  // together leave the index unchanged and give 3.
  const bool f = left && y > oldY;
  if (f || !right) return f ? 6 : 3;
  return y < oldY ? 6 : 3;
}

// ---- set-up ----

// A prize without a treasure is handed out as a descriptor the casket shows and applies.
Array<int32_t> RewardDescriptor(Ptr<Prize> prize) {
  // The layout must match what GiveReward reads: {money, amount}, {item or equip, table index,
  // count} or {point, point kind, amount}. A food prize {PRIZE_FOOD, 7, 3} becomes {REWARD_ITEM,
  // 7, 3}, and GiveReward then adds 3 to `itemList_[7]`. Any kind without a case of its own is
  // paid as points of kind 0; treasures never get here, because QueueRewards takes them out first.
  const Array<int32_t>& p = prize->prize_;
  switch (p[0]) {
    case Prize::PRIZE_MONEY:
      return Array<int32_t>::Of({HallReward::REWARD_MONEY, p[1]});
    case Prize::PRIZE_FOOD:
      return Array<int32_t>::Of({HallReward::REWARD_ITEM, p[1], p[2]});
    case Prize::PRIZE_EQUIP:
      return Array<int32_t>::Of({HallReward::REWARD_EQUIP, p[1], p[2]});
    case Prize::PRIZE_MEDAL:
      return Array<int32_t>::Of({HallReward::REWARD_POINT, 1, p[1]});
    default:
      return Array<int32_t>::Of({HallReward::REWARD_POINT, 0, p[1]});
  }
}

// The flags have to be set before PrizesInListOrder runs, since it skips prizes whose `find_` is
// not 0 and groups by `isGet_`. Prizes achieved just now thus appear in the second part of the
// list. `achieved_` itself stays in table order, which is also the order of the caskets.
void FindAchievedPrizes(Ptr<RoyalHall> hall) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->prizeList_.Length(); ++i) {
    Ptr<Prize> prize = app->prizeList_[i];
    if (!prize->Check()) continue;
    prize->find_ = 0;
    prize->isGet_ = 0;
    hall->achieved_->AddElement(prize);
  }
  Ref<java::util::Vector<Prize>> listed = PrizesInListOrder();
  for (int32_t i = 0; i < listed->Size(); ++i) hall->prizes_->AddElement(listed->ElementAt(i));
}

// Each achieved prize gives exactly one reward. A treasure carries only its index in the treasure
// table and any other prize a descriptor; `treasure` tells HandOut which of the two to read.
// `hasRewards_` records that there was something to hand out and is not cleared when the queue
// empties.
void QueueRewards(Ptr<RoyalHall> hall) {
  if (hall->achieved_->IsEmpty()) return;
  hall->hasRewards_ = true;
  for (int32_t i = 0; i < hall->achieved_->Size(); ++i) {
    Ptr<Prize> prize = hall->achieved_->ElementAt(i);
    HallReward reward;
    reward.prize = prize;
    if (prize->prize_[0] == Prize::PRIZE_TREASURE) {
      reward.treasure = true;
      reward.treasureIndex = prize->prize_[1];
    } else {
      reward.descriptor = RewardDescriptor(prize);
    }
    hall->rewards_.push_back(reward);
  }
}

// The first member of each force among the first five walks in. Places are numbered by the walkers
// already added, not by force, so an empty force leaves no gap in the line. Each leader has the
// same 103 pixels to walk, for example from 240 to 137 or from 260 to 157, so they all arrive on
// the same update.
void LineUpLeaders(Ptr<RoyalHall> hall) {
  Ptr<java::util::Vector<java::util::Vector<game::Human>>> forces =
      AppData::GetInstance()->player_->GetForce();
  for (int32_t i = 0; i < forces->Size() && i < WALKERS_MAX; ++i) {
    Ptr<java::util::Vector<game::Human>> force = forces->ElementAt(i);
    if (force == nullptr || force->IsEmpty()) continue;
    const int32_t n = static_cast<int32_t>(hall->walkers_.size());
    hall->walkers_.push_back(
        HallWalker{Ref<game::Human>(force->ElementAt(0)), 240 + 20 * n, 137 + 20 * n, 0});
  }
}

// The world map "map.map" of the world-map archive: columns and rows, then a line
// {kind, frame, land} for every chip, row by row.
void ReadWorldMap(Ptr<SubForm> form) {
  using game::map::MapBase;
  Ref<selka::tessel::util::JarInflater> jar =
      New<selka::tessel::util::JarInflater>(selka::tessel::io::RecordStore::ReadRecord(
          main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_WORLD_MAP));
  const Array<uint8_t> bytes = jar->GetData(WORLD_MAP_FILE);
  if (bytes.IsNull()) throw IOException(String(u"missing world map ") + WORLD_MAP_FILE);
  // `text` is only a view into `bytes`, which must stay alive until FromUtf8 has read it. A
  // leading UTF-8 byte order mark is cut off, or it would stand in front of the first number.
  std::string_view text(reinterpret_cast<const char*>(bytes.Data()),
                        static_cast<size_t>(bytes.Length()));
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Ref<ext::util::StringArrayStream> lines =
      New<ext::util::StringArrayStream>(String::FromUtf8(text), u"\n");
  Ref<ext::util::StringArrayStream> head = MapBase::NextLine(lines);
  // Each GetInt takes the next field of the line, so the reads must keep the file's order. A map
  // of 40 columns and 20 rows needs the head line and then 800 chip lines.
  const int32_t columns = head->GetInt();
  const int32_t rows = head->GetInt();
  Array<Array<Array<int32_t>>> chips(rows);
  for (int32_t r = 0; r < rows; ++r) {
    chips[r] = Array<Array<int32_t>>(columns);
    for (int32_t c = 0; c < columns; ++c) {
      Ref<ext::util::StringArrayStream> cell = MapBase::NextLine(lines);
      const int32_t kind = cell->GetInt();
      const int32_t frame = cell->GetInt();
      const int32_t land = cell->GetInt();
      chips[r][c] = Array<int32_t>::Of({kind, frame, land});
    }
  }
  form->worldChips_ = chips;
  constexpr int32_t WORLD_CHIP_LOAD_MODE = 3;
  form->resWorldMap_ = New<selka::tessel::ui::ResourceManager>();
  form->resWorldMap_->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_WORLD_CHIP,
                           WORLD_CHIP_LOAD_MODE);
}

// The lands the player's world power reaches, and the next one to unlock.
void OfferLands(Ptr<RoyalHall> hall) {
  // The sort on a fresh vector leaves the game's land table untouched. The order made here matters
  // later: `value3_` and `boxes_` both index `lands_`.
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<Land>> sorted = New<java::util::Vector<Land>>();
  for (int32_t i = 0; i < app->landList_.Length(); ++i) sorted->AddElement(app->landList_[i]);
  ExchangeSort(Ptr<java::util::Vector<Land>>(sorted),
               [](Ptr<Land> land) { return land->needPow_->Get(); });
  const int32_t power = app->player_->GetWorldPow();
  for (int32_t i = 0; i < sorted->Size(); ++i) {
    if (sorted->ElementAt(i)->needPow_->Get() <= power)
      hall->lands_->AddElement(sorted->ElementAt(i));
  }
  // Looks for the place where the needed power first exceeds the player's, which works only on an
  // ascending list. With needs 0, 10, 25 and 40 and a power of 12, the lands at 0 and 10 are
  // already in, 25 is added and 40 stays out. Nothing is added when every land is within reach, or
  // when even the first is not.
  for (int32_t i = 1; i < sorted->Size(); ++i) {
    Ptr<Land> before = sorted->ElementAt(i - 1);
    Ptr<Land> next = sorted->ElementAt(i);
    if (before->needPow_->Get() <= power && next->needPow_->Get() > power &&
        !hall->lands_->Contains(next)) {
      hall->lands_->AddElement(next);
      break;
    }
  }
}

// Returns the position in `lands_`, not the land's id, or -1 for a land that is not on offer.
int32_t LandIndex(Ptr<RoyalHall> hall, int32_t landID) {
  for (int32_t i = 0; i < hall->lands_->Size(); ++i) {
    if (hall->lands_->ElementAt(i)->id_ == landID) return i;
  }
  return -1;
}

// Lands the player may not see yet are sea; each offered land gets the box around its chips.
// The box's bounds are 64-bit, so that a land without a chip of its own makes a wide box rather
// than a wrapped one.
void MarkLandBoxes(Ptr<SubForm> form, Ptr<RoyalHall> hall) {
  // Needs both the map that was read and the finished `lands_`, since a chip whose land is not on
  // offer loses its kind and its land id here.
  const Array<Array<Array<int32_t>>>& chips = form->worldChips_;
  const int32_t lands = hall->lands_->Size();
  // The bounds start reversed, so a land for which no chip is found still has its maximum below
  // its minimum, and the loop that builds the boxes recognises it by that.
  std::vector<int64_t> minC(lands, INT_MAX), minR(lands, INT_MAX), maxC(lands, INT_MIN),
      maxR(lands, INT_MIN);
  for (int32_t r = 0; r < chips.Length(); ++r) {
    for (int32_t c = 0; c < chips[r].Length(); ++c) {
      Array<int32_t> chip = chips[r][c];
      const int32_t index = LandIndex(hall, chip[2]);
      if (index < 0) {
        chip[0] = -1;
        chip[2] = -1;
        continue;
      }
      const size_t k = static_cast<size_t>(index);
      minC[k] = std::min<int64_t>(minC[k], c);
      maxC[k] = std::max<int64_t>(maxC[k], c);
      minR[k] = std::min<int64_t>(minR[k], r);
      maxR[k] = std::max<int64_t>(maxR[k], r);
    }
  }
  hall->boxes_.clear();
  for (size_t k = 0; k < static_cast<size_t>(lands); ++k) {
    // A land without chips has no box on the map: it stands at the far left, one chip wide.
    if (maxC[k] < minC[k]) {
      hall->boxes_.push_back(Array<int32_t>::Of({0, 0, WORLD_CHIP, WORLD_CHIP}));
      continue;
    }
    // A box is {x, y, width, height} in pixels. The bounds include their last chip, hence the
    // extra chip in each size: columns 10 to 13 and rows 4 to 5 give a box 4 chips wide and 2
    // high.
    hall->boxes_.push_back(Array<int32_t>::Of(
        {static_cast<int32_t>(minC[k] * WORLD_CHIP), static_cast<int32_t>(minR[k] * WORLD_CHIP),
         static_cast<int32_t>((maxC[k] - minC[k]) * WORLD_CHIP + WORLD_CHIP),
         static_cast<int32_t>((maxR[k] - minR[k]) * WORLD_CHIP + WORLD_CHIP)}));
  }
}

void CountPlayPoints(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->playPoint_ = Array<int64_t>(4);
  form->playPoint_[0] = int64_t{player->GetStaminaRank()} * SCORE_RANK_POINTS;
  // One point for each full 100000 of money, but never less than one: 250000 gives 2, and 99999
  // gives 1 rather than 0.
  const int32_t money = static_cast<int32_t>(LongDiv(player->GetMoney(), MONEY_POINT_UNIT));
  form->playPoint_[1] = money <= 0 ? 1 : money;
  int64_t treasures = 0;
  for (int32_t i = 0; i < app->treasureList_.Length(); ++i) {
    Ptr<data::Treasure> treasure = app->treasureList_[i];
    // As with prizes, a `find_` of 1 marks a treasure that does not count yet.
    if (treasure->find_ != 1) treasures += treasure->GetInfo()->clearPoint_;
  }
  form->playPoint_[2] = treasures;
  form->playPoint_[3] = player->GetTotalQuestScore();
  int64_t sum = 0;
  for (int32_t i = 0; i < 4; ++i) sum += form->playPoint_[i];
  // The ratio is multiplied in before the division, so the fraction is lost only once: a sum of
  // 1001 in hard mode is 150150 / 100, which gives 1501.
  form->playPointAll_ = LongDiv(sum * GetPlayPointRatio(), 100);
}

// The order of the calls matters. The vectors must exist before they are filled, the rewards need
// the achieved prizes, and the boxes need both the map and the lands. The score is counted once,
// here, so money from caskets opened during this visit does not enter it.
void InitRoyalFamily(Ptr<SubForm> form) {
  Ref<RoyalHall> hall = New<RoyalHall>();
  hall->prizes_ = New<java::util::Vector<Prize>>();
  hall->achieved_ = New<java::util::Vector<Prize>>();
  hall->lands_ = New<java::util::Vector<Land>>();
  form->object_ = hall;
  FindAchievedPrizes(hall);
  form->SetEvent(EVENT_ROYAL_FAMILY);
  QueueRewards(hall);
  LineUpLeaders(hall);
  ReadWorldMap(form);
  OfferLands(hall);
  MarkLandBoxes(form, hall);
  CountPlayPoints(form);
  AppData::GetInstance()->PlayBgm(BGM_KINGS_ROOM);
  form->processStep_ = ROYAL_FAMILY_START;
  form->isHighScore_ = false;
}

// ---- the steps ----

int32_t WalkFrames(Ptr<game::Human> leader) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Crew> crew = leader->GetCrew();
  const int32_t frames =
      crew->Type() == game::Crew::TYPE_MONSTER
          ? app->resEnemy_->seb[main::ResEnemy::RESENEMY_SEB_WALK_DOWN]->GetMaxFrame()
          : app->resBody_->seb[main::ResBody::RESBODY_SEB_DASH_RIGHT]->GetMaxFrame();
  // StepStart uses the result as a divisor, so an animation that reports no frames must still
  // count as one.
  return std::max(frames, 1);
}

void StepStart(Ptr<SubForm> form) {
  Ptr<RoyalHall> hall = Hall(form);
  bool arrived = true;
  for (HallWalker& walker : hall->walkers_) {
    if (walker.x == walker.target) continue;
    // The last step lands exactly on the target; without this a leader would step past it and the
    // equality test above would never hold. For 103 pixels, 17 steps of 6 leave one pixel and the
    // 18th update closes it. That update leaves `arrived` true, so it is also the first of the
    // eleven counted below, and the king speaks on update 28.
    if (walker.x - WALK_STEP <= walker.target) {
      walker.x = walker.target;
      walker.frame = 0;
    } else {
      walker.x -= WALK_STEP;
      walker.frame = IntRem(walker.frame + 1, WalkFrames(walker.leader));
      arrived = false;
    }
  }
  if (!arrived) return;
  if (++form->value2_ < ARRIVED_WAIT) return;
  RunEvent(FixEvent::EV_FIRST_TALK_KING);
  form->processStep_ =
      hall->hasRewards_ && !hall->rewards_.empty() ? ROYAL_FAMILY_GET_PRIZE : ROYAL_FAMILY_SELECT;
}

// The column the camera moves to so that the land's box is in view.
int32_t CameraTarget(Ptr<SubForm> form, Ptr<RoyalHall> hall, int32_t index) {
  // Works in columns and returns pixels. A land that starts left of the camera's column is placed
  // by its left edge, any other by two columns past its right edge, less the lead in both cases.
  // With the camera at column 30, a land in columns 40 to 43 gives 46 - 24 = 22, and one in 28 to
  // 31 gives 28 - 24 = 4. The limit to 0 comes last, so a map narrower than the view gives 0 and
  // not a negative column. `index` must be a valid place in `boxes_`.
  const int32_t columns = form->worldChips_.IsNull() || form->worldChips_.Length() == 0
                              ? 0
                              : form->worldChips_[0].Length();
  const int32_t current = IntDiv(FloatToInt(form->camX_), WORLD_CHIP);
  const Array<int32_t>& box = hall->boxes_.at(static_cast<size_t>(index));
  const int32_t left = IntDiv(box[0], WORLD_CHIP);
  const int32_t right = IntDiv(box[0] + box[2], WORLD_CHIP) + 2;
  int32_t target = (left < current ? left : std::max(current, right)) - CAMERA_LEAD;
  target = std::max(std::min(target, columns - WORLD_SHOWN), 0);
  return target * WORLD_CHIP;
}

int32_t MapColumns(Ptr<SubForm> form) {
  return form->worldChips_.IsNull() || form->worldChips_.Length() == 0
             ? 0
             : form->worldChips_[0].Length();
}

void OpenWorldMap(Ptr<SubForm> form) {
  Ptr<RoyalHall> hall = Hall(form);
  Ptr<Player> player = AppData::GetInstance()->player_;
  if (hall->lands_->Size() < LANDS_FOR_VOYAGE) {
    RunEvent(FixEvent::EV_NO_POWER);
    return;
  }
  RunEvent(FixEvent::EV_FIRST_OPEN_NEXT_LAND);
  // Starts on the country the player is in; if that is not among the lands on offer, -1 becomes
  // the first land.
  form->value3_ = std::max(LandIndex(hall, player->countryIndex_), 0);
  const int32_t column = IntDiv(CameraTarget(form, hall, form->value3_), WORLD_CHIP);
  form->camX_ = static_cast<float>(column * WORLD_CHIP);
  form->_slipScrollUpdate(column, MapColumns(form), WORLD_SHOWN, WORLD_CHIP, 1, 0);
  // Set again after the scroll update, so the map opens exactly on this column whatever that call
  // leaves in `camX_`.
  form->camX_ = static_cast<float>(column * WORLD_CHIP);
  InitKeyScroll();
  form->processStep_ = ROYAL_FAMILY_SELECT_COUNTRY;
}

void ShowScore(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  // Only a strictly greater score replaces the record; an equal one keeps the old name.
  // `isHighScore_` is cleared only on entry, so looking at the score again during the same visit
  // still shows it as new.
  if (app->GetHighScore() < form->playPointAll_) {
    app->sysSave_->strs[main::SaveIds::SYSSAVES_HIGHSCORE_NAME] = app->player_->saveName_;
    app->SetHighScore(form->playPointAll_);
    form->isHighScore_ = true;
  }
  form->processStep_ = ROYAL_FAMILY_HIGH_SCORE;
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // Until the first talk is done the commands cannot be reached: either key sets the flag and
  // leaves the hall, and the menu is there from the next visit.
  if (!player->CheckEventFlag(Player::FLAG_FIRST_TALK)) {
    if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT) || app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
      player->EventFlagOn(Player::FLAG_FIRST_TALK);
      form->Pop();
    }
    return;
  }
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding 2 and taking the remainder by 3 is one step up without a negative value: from 0 it
    // goes to 2, from 2 to 1.
    form->focus_ = IntRem(form->focus_ + 2, 3);
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->focus_ = IntRem(form->focus_ + 1, 3);
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    switch (form->focus_) {
      case 0:
        ShowScore(form);
        return;
      case 1:
        form->Push(CreatePrizeTermList(PRIZE_TERM_LIST_MODE_NORMAL, Hall(form)->prizes_));
        return;
      default:
        OpenWorldMap(form);
        return;
    }
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
}

// Applies what a casket holds.
void GiveReward(const Array<int32_t>& d) {
  // Reads the layout built by RewardDescriptor; `d[1]` is a table index for items and equipment
  // but the amount itself for money, which is the default case.
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  switch (d[0]) {
    case HallReward::REWARD_POINT:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, d[1], d[2]);
      break;
    case HallReward::REWARD_ITEM:
      app->itemList_[d[1]]->Add(d[2]);
      break;
    case HallReward::REWARD_EQUIP:
      app->equipList_[d[1]]->Add(d[2]);
      break;
    default:
      player->AddMoney(Player::MONEY_TYPE_OTHER, d[1]);
      break;
  }
}

// Advances only the first reward in the queue, which must not be empty. A confirm cuts the current
// phase short and returns, so a single press never both opens a casket and takes what is in it.
// Left alone, a casket takes 25 updates to drop and 17 to open, then waits for a press.
void HandOut(Ptr<SubForm> form, bool confirm) {
  Ptr<RoyalHall> hall = Hall(form);
  HallReward& reward = hall->rewards_.front();
  ++reward.counter;
  if (reward.treasure) {
    if (reward.phase == 0) {
      if (reward.counter > TREASURE_SLIDE || confirm) {
        reward.phase = 1;
        reward.counter = 0;
      }
      return;
    }
    if (!confirm) return;
    // `reward` refers into the queue, so the treasure must be looked up before the erase. A
    // treasure does not pass through GiveReward; what follows is left to GetGetEvent and the
    // screens it returns.
    Ptr<data::Treasure> treasure = AppData::GetInstance()->treasureList_[reward.treasureIndex];
    Ref<java::util::Vector<selka::tessel::form::FormBase>> screens = treasure->GetGetEvent();
    hall->rewards_.erase(hall->rewards_.begin());
    for (int32_t i = 0; i < screens->Size(); ++i) form->Push(screens->ElementAt(i));
    form->DrawAllForms();
    return;
  }
  if (reward.phase < 2) {
    if (reward.counter > (reward.phase == 0 ? CASKET_DROP : CASKET_OPEN) || confirm) {
      ++reward.phase;
      reward.counter = 0;
    }
    return;
  }
  if (!confirm) return;
  // Taken out before the erase, after which `reward` no longer refers to this entry.
  const Array<int32_t> descriptor = reward.descriptor;
  hall->rewards_.erase(hall->rewards_.begin());
  GiveReward(descriptor);
  form->DrawAllForms();
}

void StepGetPrize(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<RoyalHall> hall = Hall(form);
  // Each sub-step moves `value1_` on as it starts its event or list, so none of them repeats when
  // the hall gets its next update.
  switch (form->value1_) {
    case GET_PRIZE_OPEN:
      RunEvent(KING_PRIZE_START[ext::util::Lib::Random(5)]);
      form->select_ = 0;
      form->value1_ = GET_PRIZE_LIST;
      break;
    case GET_PRIZE_LIST:
      form->value1_ = GET_PRIZE_HAND_OUT;
      form->Push(CreatePrizeTermList(PRIZE_TERM_LIST_MODE_GET, hall->achieved_));
      break;
    case GET_PRIZE_HAND_OUT: {
      // Tested before HandOut, which reads the first reward without a check of its own. The
      // closing words therefore come on updates after the last casket is gone.
      if (hall->rewards_.empty()) {
        form->value1_ = GET_PRIZE_CLOSE;
        break;
      }
      // The back key counts as a confirm here, so the hall cannot be left while rewards are still
      // waiting.
      const bool confirm = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
                           app->IsPushSoftLabel(AppData::SOFT_MODORU);
      HandOut(form, confirm);
      break;
    }
    default:
      RunEvent(KING_PRIZE_END[ext::util::Lib::Random(5)]);
      form->processStep_ = ROYAL_FAMILY_SELECT;
      break;
  }
}

void SailTo(Ptr<SubForm> form, Ptr<Land> land) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  // The map also offers the next land to unlock, so the power has to be checked again here; a
  // refusal leaves the map open.
  if (player->GetWorldPow() < land->needPow_->Get()) {
    RunEvent(FixEvent::EV_NO_POWER);
    return;
  }
  player->ChangeCountry(land->id_);
  land->new_ = 1;
  // The hall is taken off first, so that the arrival screen takes its place.
  form->Pop();
  form->Push(CreateArriveNewLand(land));
}

void StepSelectCountry(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<RoyalHall> hall = Hall(form);
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t n = hall->lands_->Size();
  const int32_t old = form->value3_;
  const bool left = canvas->CheckKeyRepeat(KeyBits::KEY_LEFT);
  const bool right = canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT);
  // Adding `n` keeps the value from going negative: with four lands, right from 0 gives (4 + 0 -
  // 1) rem 4 = 3. `n` cannot be 0, because OpenWorldMap lets nobody in with fewer than three
  // lands.
  if (left) form->value3_ = IntRem(n + form->value3_ + 1, n);
  if (right) form->value3_ = IntRem(n + form->value3_ - 1, n);
  if (left || right) {
    // A key pressed during a scroll starts the new one from the old one's end, not from where the
    // camera is. The frame test is needed because InitKeyScroll sets `endScroll_` to 0; once a
    // scroll has finished, the start must come from `camX_`.
    const int32_t start =
        SubForm::frameScroll_ >= 1 ? SubForm::endScroll_ : FloatToInt(form->camX_);
    // The index is unchanged when both keys cancel out; the camera then only settles on the start
    // of its present column.
    const int32_t target = form->value3_ == old
                               ? IntDiv(FloatToInt(form->camX_), WORLD_CHIP) * WORLD_CHIP
                               : CameraTarget(form, hall, form->value3_);
    SubForm::startScroll_ = start;
    SubForm::endScroll_ = target;
    SubForm::frameScroll_ = 0;
    SubForm::speedScroll_ = GetScrollSpeed(left, right, form->value3_, old);
    SubForm::activeScroll_ = true;
  }
  if (SubForm::activeScroll_) {
    form->camX_ = UpdateKeyScroll(SubForm::speedScroll_);
    form->scrollValue_ = FloatToInt(form->camX_ / WORLD_CHIP);
    // Clears only the shared scroll values; the camera stays where the last easing put it, and the
    // branch below takes over on the next update.
    if (EndKeyScroll(SubForm::speedScroll_)) InitKeyScroll();
  } else {
    form->_slipScrollUpdate(IntDiv(FloatToInt(form->camX_), WORLD_CHIP), MapColumns(form),
                            WORLD_SHOWN, WORLD_CHIP, 1, 0);
  }
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->value3_ >= 0 && form->value3_ < n) {
      Ptr<Land> land = hall->lands_->ElementAt(form->value3_);
      // Choosing the country the player is already in does nothing. The return that follows also
      // keeps the back key from being read after SailTo may have taken the hall off.
      if (land->id_ != app->player_->countryIndex_) SailTo(form, land);
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = ROYAL_FAMILY_SELECT;
}

bool ProRoyalFamily(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  switch (form->processStep_) {
    case ROYAL_FAMILY_START:
      StepStart(form);
      break;
    case ROYAL_FAMILY_SELECT:
      StepSelect(form);
      break;
    case ROYAL_FAMILY_GET_PRIZE:
      StepGetPrize(form);
      break;
    case ROYAL_FAMILY_SELECT_COUNTRY:
      StepSelectCountry(form);
      break;
    default:
      // This default is the score display, which only the back key closes.
      if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        form->processStep_ = ROYAL_FAMILY_SELECT;
      }
      break;
  }
  return true;
}

// The world map's pictures belong to the hall alone.
void FinishRoyalFamily(Ptr<SubForm> form) {
  // The test covers a hall whose pictures were never loaded, since ReadWorldMap can throw before
  // it creates them.
  if (form->resWorldMap_ != nullptr) {
    form->resWorldMap_->Dispose();
    form->resWorldMap_ = nullptr;
  }
  form->object_ = nullptr;
}

}  // namespace

// The set-up, step and finish functions are in the unnamed namespace, so other code reaches them
// only through this table. `init` must have run before the others, because it creates the state
// that Hall returns.
SubFormScreen RoyalFamilyScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitRoyalFamily,
                       .step = ProRoyalFamily,
                       .draw = DrawRoyalFamily,
                       .finish = FinishRoyalFamily};
}

}  // namespace marrowtide::form
