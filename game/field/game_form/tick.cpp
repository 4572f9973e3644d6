// The main screen's frame and its logic tick. A frame first lets the start-of-play notices and
// the takeovers (net battles, the player's events) have their turn, then runs as many ticks as
// the pacing gives it; a tick that opens a sub-screen ends the frame's ticks, so at most one such
// screen comes up a frame.

#include <optional>
#include <vector>

#include "game/data/fix_event.h"
#include "game/data/information.h"
#include "game/data/ship_data.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/ext/lib.h"
#include "game/field/field_links.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/soft_labels.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/world/command_queue.h"
#include "game/model/world/map/land_map.h"
#include "game/model/world/map/map_base.h"
#include "game/model/world/map/wharf_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/wharf.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "library/app/review_manager.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_system.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"
#include "library/util/vector3d.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Player;
using java::lang::JSystem;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::SoftLabels;
using selka::common::cfg::Config;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::Log;

namespace {

// The information pages skip these two entries of the table.
constexpr int32_t INFORMATION_SKIPPED_A = 5;
constexpr int32_t INFORMATION_SKIPPED_B = 8;
// Notification gifts are taken in every hundred frames, at this point of the hundred.
constexpr int32_t NOTIFY_PERIOD = 100;
constexpr int32_t NOTIFY_PHASE = 40;
// Free battles open at this stamina rank; event 21 tells of them.
constexpr int32_t NET_BATTLE_RANK = 20;
constexpr int32_t NET_BATTLE_DATA_OPEN = 2;
// The wallet books the medals of an offer under the offer wall.
constexpr int32_t MEDAL_LOG_OFFER = 7;
// A month passes in 86,400 units; a tick is 13 of them.
constexpr int32_t TICK_UNITS = 13;
// The debug keys speed a frame up to these many ticks.
constexpr int32_t DEBUG_TICKS = 20;
constexpr int32_t DEBUG_TICKS_FAST = 400;
constexpr int32_t MAP_CHANGE_EFFECT_FRAMES = 50;

int32_t Next(int32_t counter) { return counter >= MyFormBase::COUNTER_WRAP - 1 ? 0 : counter + 1; }

// The sheets of the field whose animation runs once a frame, by set.
constexpr int32_t kComSheets[] = {ResCom::RESCOM_SEB_NEW};
constexpr int32_t kGameSheets[] = {ResGame::RESGAME_SEB_LAND_PARENT_CURSOR,
                                   ResGame::RESGAME_SEB_WHARF_CURSOR,
                                   ResGame::RESGAME_SEB_CHARACTER,
                                   ResGame::RESGAME_SEB_OPE_SURVEY,
                                   ResGame::RESGAME_SEB_PIRATE_ENEMY_SHIP,
                                   ResGame::RESGAME_SEB_BOSS_BATTLE,
                                   ResGame::RESGAME_SEB_REFORM,
                                   ResGame::RESGAME_SEB_SUGOROKU_LAST_LIST,
                                   ResGame::RESGAME_SEB_NET_SHIP,
                                   ResGame::RESGAME_SEB_SHOPPING,
                                   ResGame::RESGAME_SEB_NETBATTLE_BONUS,
                                   ResGame::RESGAME_SEB_EVENT_DAY,
                                   ResGame::RESGAME_SEB_BALLOON_NEW,
                                   ResGame::RESGAME_SEB_MOVIE_HEAL_STAMINA};

void FrameSheet(Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb) {
  if (res && seb < res->seb.Length() && res->seb[seb]) res->seb[seb]->Frame();
}

// Appends the lines of `text`, split at its line breaks, and the page's closing line. Drawing
// translates a whole text, so the text is translated before it is cut into lines.
void AddPage(std::vector<String>& lines, const String& text) {
  if (text.IsNull()) return;
  Array<String> parts = selka::tessel::util::StringUtil::Split(
      selka::tessel::util::Language::TranslateText(text, true), u"<br>", false, false, false);
  for (int32_t i = 0; i < parts.Length(); i++) lines.push_back(parts[i]);
  lines.push_back(MyFormBase::LT(u"・・・・・"));
}

}  // namespace

Array<String> GameForm::InformationPages() {
  Ptr<AppData> app = AppData::GetInstance();
  std::vector<String> lines;
  std::vector<String> pool;
  for (int32_t i = 0; i < app->informationList_.Length(); i++) {
    if (i == INFORMATION_SKIPPED_A || i == INFORMATION_SKIPPED_B) continue;
    Ptr<data::Information> info = app->informationList_[i];
    if (!info) continue;
    if (info->random_ != data::Information::RANDOM_TIP) {
      Array<String> dated = info->GetScriptText();
      for (int32_t j = 0; !dated.IsNull() && j < dated.Length(); j++) AddPage(lines, dated[j]);
    } else {
      pool.push_back(info->text_);
    }
  }
  if (!pool.empty()) {
    AddPage(lines, pool[static_cast<size_t>(Lib::Random(static_cast<int32_t>(pool.size())))]);
  }
  app->player_->RefreshWeeklyBonus();
  for (int32_t i = 0; i < app->weeklyBonusList_.Length(); i++) {
    Ptr<data::WeeklyBonus> bonus = app->weeklyBonusList_[i];
    if (bonus && bonus->IsEnable()) AddPage(lines, bonus->informationText_);
  }
  Array<String> result(static_cast<int32_t>(lines.size()));
  for (int32_t i = 0; i < result.Length(); i++) result[i] = lines[static_cast<size_t>(i)];
  return result;
}

bool GameForm::Update() {
  Ptr<AppData> app = AppData::GetInstance();
  errFunc_ = 1;
  errLine_ = 1;
  CampaignCheck();
  if (const std::optional<bool> opened = OpenNoticeDue()) return *opened;
  errLine_ = 5;
  MyFormBase::Update();
  PlayBGM(false);

  errLine_ = 7;
  if (fadeType_ != FADE_NONE) return StepFade();

  errLine_ = 8;
  Ptr<Player> player = app->player_;
  if (player->netManager_ && player->netManager_->ProNetBattle(this)) return true;
  if (player->netManager_ && player->netManager_->ProFriendBattle(this)) return true;
  if (player->ProEvent(this)) return true;

  errLine_ = 9;
  // The doubled game speed runs two ticks a frame on the field, as the state stands before a
  // soft key changes it.
  int32_t ticks = state_ == STATE_MAIN && app->save_->ints[AppData::SAVEI_GAME_SPEED] == 1 ? 2 : 1;
  if (const std::optional<bool> opened = AnswerSoftKeys(ticks)) return *opened;

  errLine_ = 10;
  app->UpdataPopup();
  for (int32_t seb : kComSheets) FrameSheet(app->resCom_, seb);
  for (int32_t seb : kGameSheets) FrameSheet(app->resGame_, seb);

  errLine_ = 12;
  const int64_t start = JSystem::CurrentTimeMillis();
  ticks = PaceTicks(ticks);

  errLine_ = 13;
  if (const std::optional<bool> opened = OpenUnlockDue()) return *opened;

  errLine_ = 17;
  for (int32_t i = 0; i < ticks && app->IsTopForm(this) && fadeType_ == FADE_NONE; i++) {
    if (!_update(i, true)) break;
  }
  proTime_ = JSystem::CurrentTimeMillis() - start;

  errLine_ = 19;
  FadeDragMark();
  loopCounter_ = Next(loopCounter_);
  errFunc_ = 0;
  errLine_ = 0;
  selka::tessel::ui::ReviewManager::Update();
  return true;
}

std::optional<bool> GameForm::OpenNoticeDue() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (receiveMedalFlag_) {
    receiveMedalFlag_ = false;
    if (app->receiveMedalDialog_) {
      Ref<SubForm> dialog = app->receiveMedalDialog_;
      app->receiveMedalDialog_ = nullptr;
      return FormBase::Push(dialog);
    }
  }
  errLine_ = 3;
  if (player->LoginBonus()) {
    player->loginAddBonus_ = 1;
    return FormBase::Push(New<SubForm>(SubForm::TYPE_LOGIN_BONUS));
  }
  errLine_ = 4;
  if (!information_) {
    information_ = true;
    Array<String> pages = InformationPages();
    if (pages.Length() > 0) {
      return FormBase::Push(FieldLinks::Need(FieldLinks::Get().information, "information")(pages));
    }
  }
  return std::nullopt;
}

bool GameForm::StepFade() {
  fadeFrame_++;
  if (fadeFrame_ <= FADE_MAX_FRAME) return true;
  fadeFrame_ = 0;
  fadeType_ = FADE_NONE;
  sceneMode_ = false;
  return false;
}

std::optional<bool> GameForm::AnswerSoftKeys(int32_t& ticks) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  if (app->IsPushSoftLabel(SoftLabels::SOFT_MENU)) {
    if (Canvas::lastInputDevice_ == Canvas::InputDevices::Mouse) {
      SetCursor(camX_ + GetGameWidth() / 2, camY_ + GetGameHeight() / 2, true);
    }
    return FormBase::Push(New<SubForm>(SubForm::TYPE_MAIN_MENU));
  }
  if (Config::DEBUG && canvas->CheckKeyState(KeyBits::KEY_4)) {
    ticks = canvas->CheckKeyState(KeyBits::KEY_5) ? DEBUG_TICKS_FAST : DEBUG_TICKS;
  }
  if (app->IsPushSoftLabel(SoftLabels::SOFT_SAVE)) {
    return FormBase::Push(New<SubForm>(SubForm::TYPE_SAVE));
  }
  if (app->IsPushSoftLabel(SoftLabels::SOFT_MAP)) ChangeState(STATE_MAP_SELECT);
  return std::nullopt;
}

int32_t GameForm::PaceTicks(int32_t ticks) {
  // A frame of one tick follows the frame-skip list, which a slow device fills with more.
  if (ticks == 1) {
    CheckFpsBoost();
    frameSkipCount_ = (frameSkipCount_ + 1) % frameSkipList_.Length();
    ticks = frameSkipList_[frameSkipCount_];
  }
  if (IsMainState()) {
    CountDownSpeedUps();
    if (AppData::GetInstance()->player_->IsHighSpeedMode()) ticks++;
  }
  return ticks;
}

std::optional<bool> GameForm::OpenUnlockDue() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  if (player->GetStaminaRank() >= NET_BATTLE_RANK &&
      !player->CheckEventFlag(Player::FLAG_NET_BATTLE)) {
    app->SaveGame(true, true);
    if (data::FixEvent::EV_NET_BATTLE_OPEN < app->eventList_.Length() &&
        app->eventList_[data::FixEvent::EV_NET_BATTLE_OPEN]) {
      app->eventList_[data::FixEvent::EV_NET_BATTLE_OPEN]->ExeEvent();
    }
    player->EventFlagOn(Player::FLAG_NET_BATTLE);
    if (player->netManager_) player->netManager_->DecideNetShipPos();
    return FormBase::Push(
        FieldLinks::Need(FieldLinks::Get().netBattleData, "netBattleData")(NET_BATTLE_DATA_OPEN));
  }
  errLine_ = 14;
  FieldLinks::Need(FieldLinks::Get().updatePlayTime, "updatePlayTime")();
  if (player->lotteryStep_ != 0) {
    return FormBase::Push(FieldLinks::Need(FieldLinks::Get().monsterLottery, "monsterLottery")());
  }
  errLine_ = 16;
  // Medals earned from an offer outside the game are handed over with their notice.
  const int32_t offerMedals = app->sysSave_->ints[AppData::SYSSAVEI_TAPJOY_GET_MEDAL];
  if (offerMedals >= 1) {
    FormBase::Push(
        SubForm::CretateGetEvent(Array<int32_t>::Of({data::FixEvent::EVENT_TYPE_GET_POINT,
                                                     Player::POINT_MEDAL, offerMedals}),
                                 false, SubForm::GET_EVENT_MODE_NO_BONUS));
    app->AddMedal(offerMedals, MEDAL_LOG_OFFER, nullptr);
    app->sysSave_->ints[AppData::SYSSAVEI_TAPJOY_GET_MEDAL] = 0;
    app->SaveGame(false, true);
    return true;
  }
  return std::nullopt;
}

void GameForm::FadeDragMark() {
  if (!drugPos_.IsNull()) {
    drugEndPos_ = nullptr;
  } else if (!drugEndPos_.IsNull()) {
    drugEndPos_[2]--;
    if (drugEndPos_[2] < 0) drugEndPos_ = nullptr;
  }
}

bool GameForm::_update(int32_t frameCount, bool normalFrame) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  errFunc_ = 2;
  errLine_ = 1;
  try {
    if (frameCount >= 1 && !app->IsTopForm(this)) return false;
    errLine_ = 2;
    frame_ = Next(frame_);
    app->UpdataEffect();
    if (frameCount == 0 && mapChangeEffectFrame_ < MAP_CHANGE_EFFECT_FRAMES) {
      mapChangeEffectFrame_++;
    }
    player->UpdateParamUpEffect();

    if (IsMainState()) {
      errLine_ = 3;
      if (!TickWorld(normalFrame)) return false;
    }
    errLine_ = 4;
    if (state_ == STATE_BUILD || state_ == STATE_DESTRUCT || state_ == STATE_REPLACE) {
      if (buildEffectWait_ > 0) buildEffectWait_--;
    }
    errLine_ = 5;
    if (frameCount == 0) {
      Key();
      SetStateSoftLabel(state_);
    }
    errFunc_ = 0;
    errLine_ = 0;
    return true;
  } catch (const Exception& e) {
    Log::Info(String(u"err=") + String::FromInt(errLine_));
    Log::Info(&e);
    throw;
  }
}

bool GameForm::TickWorld(bool normalFrame) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  errLine_ = 31;
  if (loopCounter_ % NOTIFY_PERIOD == NOTIFY_PHASE) UpdateNotifyValue();
  errLine_ = 32;
  player->UpdateAnalyzeTelop();

  errLine_ = 33;
  if (CheckShipExtension(false)) {
    player->shipExtensionReserveNum_->Set(player->shipExtensionReserveNum_->Get() - 1);
    player->shipExtensionNum_->Set(player->shipExtensionNum_->Get() + 1);
    Array<int32_t> decks = app->shipList_[0]->deckMapID_;
    if (player->shipExtensionNum_->Get() < decks.Length()) {
      FormBase::Push(New<SubForm>(SubForm::TYPE_ADD_SHIP_SIZE));
      return false;
    }
    player->shipExtensionNum_->Set(decks.Length() - 1);
  }
  errLine_ = 34;
  for (int32_t i = 0; i < app->treasureList_.Length(); i++) {
    Ptr<data::Treasure> treasure = app->treasureList_[i];
    // A level-up runs while its start byte is 0; it is told once its time is up.
    if (treasure && treasure->lvupStart_ == 0 && treasure->lvupTime_ <= 0) {
      FormBase::Push(FieldLinks::Need(FieldLinks::Get().treasureLvUp, "treasureLvUp")(treasure));
      return false;
    }
  }
  errLine_ = 35;
  for (int32_t i = 0; i < app->wharfAreaList_.Length(); i++) {
    Ptr<data::WharfArea> area = app->wharfAreaList_[i];
    if (area && area->isBuild_ != data::WharfArea::BUILT &&
        area->buildNow_->Get() >= area->buildMax_->Get()) {
      FormBase::Push(FieldLinks::Need(FieldLinks::Get().wharfBuildEnd, "wharfBuildEnd")(area));
      return false;
    }
  }
  errLine_ = 36;
  if (player->farmMonsters_) {
    for (int32_t i = player->farmMonsters_->Size() - 1; i >= 0; i--) {
      Ptr<Player::FarmEntry> entry = player->farmMonsters_->Get(i);
      if (!entry || entry->type != Player::FARM_TYPE_EGG || !Is<game::Egg>(entry->content))
        continue;
      Ptr<game::Egg> egg = Cast<game::Egg>(entry->content);
      if (egg->hatchingStart_ != 1 && egg->hatchingTime_ <= 0) {
        egg->hatchingStart_ = 1;
        FormBase::Push(FieldLinks::Need(FieldLinks::Get().eggHatching, "eggHatching")(entry));
        return false;
      }
    }
  }
  errLine_ = 37;
  if (app->ExeEvent(AppData::FORMID_GAME)) return false;

  errLine_ = 38;
  Ptr<game::map::MapBase> map = player->GetCurrentMap();
  if (map && map->baseType_ == game::map::MapBase::TYPE_LAND) map->Frame();
  errLine_ = 39;
  if (player->wharf_) {
    if (player->wharf_->wharfMap_) player->wharf_->wharfMap_->Frame();
    player->wharf_->Control(0);
    player->wharf_->Update(0);
  }
  errLine_ = 40;
  if (player->ships_) {
    for (int32_t i = 0; i < player->ships_->Size(); i++) player->ships_->Get(i)->Control(i);
    for (int32_t i = 0; i < player->ships_->Size(); i++) player->ships_->Get(i)->Update(i);
  }
  errLine_ = 41;
  TickWalkers();
  errLine_ = 42;
  UpdateMerchant();
  errLine_ = 43;
  player->Updata(GetCursorChip(), normalFrame);
  errLine_ = 44;
  ProgressTime(TICK_UNITS);
  return true;
}

void GameForm::TickWalkers() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->humans_.IsNull() || app->humans_.Length() == 0 || !app->humans_[0]) return;
  Ptr<java::util::Vector<game::Human>> list = app->humans_[0];
  // The monsters first, then the persons; each kind decides, then acts, from the last place of
  // the list to the first. Walkers without a crew member are left alone.
  //
  // The passes go through the walkers and kinds read from the list rather than through the list
  // itself. While the walkers tick, the list changes only where the update pass takes out a
  // walker that has left, at the place being ticked: a walker's Control and Update never bring
  // one in or take one out (hiring, parting and hatching are steps of the sub-screens, and a load
  // replaces the whole list). So every place below the one being ticked still holds the walker
  // read there, and nothing is destroyed before the frame ends, so a walker read at the start is
  // still there to tick. Whenever the list's length changes, the walkers are read again from the
  // list as it then stands, which is what reading the list at each place would find.
  //
  // What was read is kept for the next tick, which reads the list again only when it is another
  // list or its change count moved since the read. With the same list and the same count, the
  // list holds the same walkers in the same places (every change of its elements advances the
  // count), so each kept walker is alive, held by the list, and is the one at its place. Its kind
  // is still the one read: a walker's crew member is set only as the walker is made
  // (Human::_init, before it is in the list) or loaded (Human::Deserialize and DeserializeFinal,
  // which fill a list of a save before any tick reads it), and a crew member's kind only as the
  // member is made or loaded. A walker keeps its crew member, hence its kind, for life.
  //
  // A walker decides only while its queue is empty (Human::Control returns at once while its
  // queue holds commands, and does nothing else then), and most walkers are busy: so the pass of
  // decisions calls only those that may decide, without reading the others at all. Each kept
  // walker carries a busy mark, set from its queue right after the tick has called it, when its
  // memory is at hand, and cleared whenever its queue may have run dry since: the queues' own log
  // counts every change that empties a queue and every drop of one, and notes the last few
  // (CommandQueue::Emptyings). Before a mark is trusted, the log is taken in: the walkers whose
  // queues it names lose their marks, and if more queues went empty than it notes, every walker
  // does. So a marked walker's queue holds commands when its decision comes, and skipping that
  // call skips a call that would have returned at once. A new read of the list marks nobody.
  using Kept = KeptWalkers;
  KeptWalkers& kept = walkerKinds_;
  std::vector<game::Human*>& walkers = kept.walkers;
  std::vector<uint8_t>& marks = kept.marks;
  // The lists are filled in place rather than sized first, which would clear every entry that is
  // written next. Until they are full they stand for no list.
  auto read = [&] {
    kept.changes = -1;
    kept.list = list;
    kept.monsters = false;
    walkers.clear();
    marks.clear();
    kept.idle = {};
    const int32_t n = list->Size();
    for (int32_t i = 0; i < n; i++) {
      Ptr<game::Human> h = list->Get(i);
      uint8_t kind = Kept::NO_KIND;
      if (h && h->GetCrew())
        kind = h->GetCrew()->Type() == game::Crew::TYPE_MONSTER ? Kept::MONSTER : Kept::PERSON;
      walkers.push_back(h.Get());
      marks.push_back(kind);
      kept.idle[kind]++;
      kept.monsters = kept.monsters || kind == Kept::MONSTER;
    }
    kept.changes = list->Changes();
    kept.emptyings = game::CommandQueue::Emptyings();
  };
  if (kept.changes != list->Changes() || kept.list.Get().Get() != list.Get()) read();
  int32_t size = static_cast<int32_t>(walkers.size());
  // Whether the walkers were read again.
  auto reread = [&] {
    if (list->Size() == size) return false;
    read();
    size = static_cast<int32_t>(walkers.size());
    return true;
  };
  constexpr uint8_t UNBUSY = static_cast<uint8_t>(~Kept::BUSY);
  // Sets or clears the busy mark at place `w`, keeping the count of each kind's idle walkers.
  auto setBusy = [&](size_t w, bool busy) {
    uint8_t& m = marks[w];
    if (((m & Kept::BUSY) != 0) == busy) return;
    m = static_cast<uint8_t>(busy ? m | Kept::BUSY : m & UNBUSY);
    kept.idle[m & UNBUSY] += busy ? -1 : 1;
  };
  // Takes in the queues gone empty since the marks last did. The queue of `self`, whose mark the
  // caller sets next from the queue itself, need not be looked for.
  constexpr int32_t NOTED = game::CommandQueue::EMPTIED_KEPT;
  auto takeInEmptied = [&](const game::Human* self) {
    const uint64_t now = game::CommandQueue::Emptyings();
    const uint64_t from = kept.emptyings;
    if (now == from) return;
    kept.emptyings = now;
    if (now - from > static_cast<uint64_t>(NOTED)) {
      for (size_t w = 0; w < marks.size(); w++) setBusy(w, false);
      return;
    }
    const game::CommandQueue* gone[NOTED];
    int32_t n = 0;
    for (uint64_t k = from + 1; k <= now; k++) {
      const game::CommandQueue* queue = game::CommandQueue::EmptiedAt(k);
      if (self == nullptr || queue != &self->script_) gone[n++] = queue;
    }
    if (n == 0) return;
    for (size_t w = 0; w < marks.size(); w++) {
      if ((marks[w] & Kept::BUSY) == 0) continue;
      const game::CommandQueue* queue = &walkers[w]->script_;
      for (int32_t g = 0; g < n; g++) {
        if (gone[g] == queue) setBusy(w, false);
      }
    }
  };
  // After the walker at `place` was called: its mark from its queue as it now stands. A marked
  // walker keeps its mark while no queue at all has gone empty since the marks last looked.
  auto mark = [&](int32_t place, const game::Human* h) {
    const size_t w = static_cast<size_t>(place);
    if ((marks[w] & Kept::BUSY) != 0 && kept.emptyings == game::CommandQueue::Emptyings()) return;
    takeInEmptied(h);
    setBusy(w, !h->script_.IsNull() && h->script_.Size() > 0);
  };
  // Whether the walker at `place` is one of `kind` to tick; a place beyond the end, left by
  // walkers gone, has none.
  auto due = [&](int32_t place, uint8_t kind) {
    return place < size && (marks[static_cast<size_t>(place)] & UNBUSY) == kind;
  };
  // Whether it is one of `kind` that may decide: its mark is its kind alone.
  auto mayDecide = [&](int32_t place, uint8_t kind) {
    return place < size && marks[static_cast<size_t>(place)] == kind;
  };
  for (const uint8_t kind : {Kept::MONSTER, Kept::PERSON}) {
    // A port without monsters skips their passes: they would call nobody.
    if (kind == Kept::MONSTER && !kept.monsters) continue;
    // Only a walker that is called can empty a queue in this pass, and each call takes in what
    // it emptied: the log is taken in once before the pass.
    takeInEmptied(nullptr);
    // With no idle walker of the kind the pass would call nobody, and without a call no mark
    // changes: it is skipped.
    for (int32_t i = kept.idle[kind] > 0 ? size - 1 : -1; i >= 0; i--) {
      if (!mayDecide(i, kind)) continue;
      game::Human* h = walkers[static_cast<size_t>(i)];
      h->Control(i);
      if (!reread()) mark(i, h);
    }
    for (int32_t i = size - 1; i >= 0; i--) {
      if (!due(i, kind)) continue;
      game::Human* h = walkers[static_cast<size_t>(i)];
      const bool stays = h->Update(i);
      if (stays) {
        h->RecordPosition();
      } else {
        list->RemoveElementAt(i);
      }
      // A walker that has left moves the places above it down, and none of them is ticked again
      // in this pass; walkers leave seldom.
      if (!reread() && stays) mark(i, h);
    }
  }
}

void GameForm::CountDownSpeedUps() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  const int64_t now = JSystem::CurrentTimeMillis();
  if (highSpeedCounter_ == 0) highSpeedCounter_ = now;
  const int64_t passed = now - highSpeedCounter_;
  if (passed <= 1000 && passed >= -1000) return;
  highSpeedCounter_ = now;
  if (player->IsHighSpeedMode()) {
    player->highSpeedTime_->Set(player->highSpeedTime_->Get() - 1);
    if (player->highSpeedTime_->Get() < 0) {
      player->highSpeedTime_->Set(0);
      player->highSpeedEnable_->Set(1);
    }
  }
  if (player->IsWhistleMode()) {
    player->whistleTime_->Set(player->whistleTime_->Get() - 1);
    if (player->whistleTime_->Get() < 0) {
      player->whistleTime_->Set(0);
      player->whistleEnable_->Set(1);
    }
  }
}

}  // namespace marrowtide::form
