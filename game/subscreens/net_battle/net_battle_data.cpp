// The net-battle data exchange: a screen of its own drawing only under the others, which runs a
// queue of exchange steps one at a time on its worker thread. SEND uploads the player's row and
// team, RECEIVE takes the next free-battle opponent from the local archive, BONUS collects the
// uploaded team's challenges, FRIEND fetches another player's row; a battle's result is booked
// on the UI thread before the queue runs. A failed step closes the screen with its message.
//
// Slots: `object_` the queue of steps (ExchangeQueue); `select_` the next step of the queue;
// `mode_` the step the worker runs; `value1_` the mode asked for, until the set-up queued it;
// `list1_` a battle's result info (mode 5) or the result entry to drop (mode 6); `text_` the
// friend id that FRIEND fetches; `netBattleData_` the fetched record once FRIEND succeeded;
// `threadState_`, `th_`, `networkErr_` the worker's.

#include <vector>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/model/battle/net_battle_data.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/subscreens/net_battle/net_battle_steps.h"
#include "library/app/i_application.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_inflater.h"
#include "library/io/property.h"
#include "library/io/record_store.h"
#include "library/service/game_data_record.h"
#include "library/service/selka_base.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::NetBattleData;
using game::NetBattleManager;
using main::AppData;
using main::ResourceIds;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::system::GameDataRecord;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::IApplication;

namespace {

// The steps a queue holds, numbered like the modes that name them alone.
constexpr int32_t STEP_SEND = 1;
constexpr int32_t STEP_RECEIVE = 2;
constexpr int32_t STEP_BONUS = 3;
constexpr int32_t STEP_FRIEND = 4;
constexpr int32_t STEP_SEND_RESULT = 5;
constexpr int32_t STEP_SEND_RESULT_ONLY = 6;
// A queue's first step of mode 5: the result is booked before anything is exchanged.
[[maybe_unused]] constexpr int32_t STEP_BOOK_RESULT = -1;

// The processStep_ of the screen: start the next step, wait for its worker, book a result.
constexpr int32_t PHASE_START = 0;
constexpr int32_t PHASE_WAIT = 1;
constexpr int32_t PHASE_BOOK = -1;

// The result info of a battle.
constexpr int32_t INFO_FRIEND = 0;
constexpr int32_t INFO_LOST = 1;
// The lowest rank that a loss streak can lower.
constexpr int32_t RANK_DROP_MIN_RANK = 2;
constexpr int32_t RESULT_ENTRY_LENGTH = 4;

// The steps still to run.
class ExchangeQueue : public Object {
 public:
  const char* TypeName() const override { return "ExchangeQueue"; }
  std::vector<int32_t> steps;
};

Ptr<ExchangeQueue> Queue(Ptr<SubForm> form) { return Cast<ExchangeQueue>(form->object_); }

std::vector<int32_t> StepsOf(int32_t mode) {
  switch (mode) {
    case NET_BATTLE_DATA_MODE_SEND_RECEIVE:
      return {STEP_SEND, STEP_RECEIVE};
    case NET_BATTLE_DATA_MODE_SEND:
      return {STEP_SEND};
    case NET_BATTLE_DATA_MODE_RECEIVE:
      return {STEP_RECEIVE};
    case NET_BATTLE_DATA_MODE_BONUS:
      return {STEP_BONUS};
    case NET_BATTLE_DATA_MODE_FRIEND:
      return {STEP_FRIEND};
    case NET_BATTLE_DATA_MODE_SEND_RESULT:
      return {STEP_SEND_RESULT};
    case NET_BATTLE_DATA_MODE_SEND_RESULT_ONLY:
      return {STEP_SEND_RESULT_ONLY};
    default:
      return {};
  }
}

void InitNetBattleData(Ptr<SubForm> form) {
  Ref<ExchangeQueue> queue = New<ExchangeQueue>();
  queue->steps = StepsOf(form->value1_);
  form->object_ = queue;
  form->select_ = 0;
  form->processStep_ = form->value1_ == NET_BATTLE_DATA_MODE_SEND_RESULT ? PHASE_BOOK : PHASE_START;
  form->value1_ = 0;
}

Ptr<NetBattleManager> Manager() { return AppData::GetInstance()->player_->netManager_; }

// ---- the steps, on the worker thread ----

void Send() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  // The team is read on the UI thread, where the play-through changes.
  struct Upload {
    int32_t rank = 0, win = 0, lose = 0;
    Array<int8_t> team;
  };
  const Upload up = IApplication::RunOnUiThread(
      [] {
        Ptr<NetBattleManager> m = Manager();
        return Upload{m->netBattleRank_, m->localBattleWin_, m->localBattleLose_,
                      NetBattleData::CreateSendData()};
      },
      true);
  Ref<GameDataRecord> row = New<GameDataRecord>(0, true);
  row->Add(u"v0", int64_t{up.rank});
  row->Add(u"v1", int64_t{up.win});
  row->Add(u"v2", int64_t{up.lose});
  row->Add(u"d0", up.team);
  row->Add(u"is_alive", int64_t{1});
  client->ConnectGameData(row);
}

void Bonus() {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  Ref<GameDataRecord> get = New<GameDataRecord>(0, u"v3,v4,v6,v7", false);
  Ref<GameDataRecord> got = client->ConnectGameData(get);
  const int32_t win = RowInt(got, u"v3"), lose = RowInt(got, u"v4");
  const int32_t tmpWin = RowInt(got, u"v6"), tmpLose = RowInt(got, u"v7");
  IApplication::RunOnUiThread(
      [=] {
        Ptr<NetBattleManager> m = Manager();
        m->netBattleWin_ = win;
        m->netBattleLose_ = lose;
        m->netBattleTmpWin_ = tmpWin;
        m->netBattleTmpLose_ = tmpLose;
      },
      true);
  Ref<GameDataRecord> reset = New<GameDataRecord>(0, u"v5=0,v6=0,v7=0", false);
  client->ConnectGameData(reset);
}

void Friend(Ptr<SubForm> form) {
  Ptr<SelkaBase> client = SelkaBase::GetInstance();
  const int32_t id = java::lang::JInteger::ParseInt(form->text_);
  Ref<GameDataRecord> get = New<GameDataRecord>(id, 0, u"v0,v1,v2,v3,v4,d0,t_user.name", false);
  Ref<GameDataRecord> got = client->ConnectGameData(get);
  Ref<NetBattleData> data = New<NetBattleData>();
  data->rank_ = RowInt(got, u"v0");
  data->localWin_ = RowInt(got, u"v1");
  data->localLose_ = RowInt(got, u"v2");
  data->netWin_ = RowInt(got, u"v3");
  data->netLose_ = RowInt(got, u"v4");
  data->name_ = Lib::ConvBlockWord(RowText(got, u"t_user.name"));
  data->friendId_ = got->GetFriendId();
  data->recordNumber_ = got->GetNumber();
  data->forceData_ = ReadOpponentTeam(got->GetData(u"d0"));
  form->netBattleData_ = data;
}

}  // namespace

int32_t RowInt(Ptr<GameDataRecord> row, const String& name) {
  if (!row->Contains(name) || row->GetData(name).IsNull()) return 0;
  int32_t v = 0;
  row->TryGetInteger(name, v, 0);
  return v;
}

String RowText(Ptr<GameDataRecord> row, const String& name) {
  if (!row->Contains(name) || row->GetData(name).IsNull()) return u"";
  String text;
  row->TryGetString(name, text, u"");
  return text;
}

Array<int8_t> ReadOpponentTeam(const Array<int8_t>& upload) {
  if (upload.IsNull()) return nullptr;
  Ref<NetBattleData> probe = New<NetBattleData>();
  probe->forceData_ = NetBattleData::Decompress(upload);
  if (probe->forceData_.IsNull()) return nullptr;
  // The checksum is no seal: a record that passes it may still not read, and the battle must
  // never meet one that does not.
  try {
    probe->CreateNetForce();
  } catch (const Exception&) {
    return nullptr;
  }
  return probe->forceData_;
}

namespace {

// The next opponent of the free-battle queue, read from the archive and published in the
// shared record only once it is whole; false when none could be given out.
bool Receive() {
  const Array<uint8_t> archive = selka::tessel::io::RecordStore::ReadRecord(
      SaveIds::RS_RESOURCE, ResourceIds::RSRES_QV_FREE_BATTLE);
  if (archive.IsNull() || archive.Length() == 0) return false;
  Ref<selka::tessel::util::JarInflater> jar = New<selka::tessel::util::JarInflater>(archive);
  ScopeGuard close([&] { jar->Close(); });
  const FreeBattlePick pick =
      IApplication::RunOnUiThread([] { return TakeNextFreeBattleOpponent(); }, true);
  if (pick.index < 0) return false;
  const Array<uint8_t> entry = jar->GetData(pick.file + u"/00.dat");
  if (entry.IsNull() || entry.Length() < 1) return false;
  // The first byte is not part of the record.
  Array<int8_t> record(entry.Length() - 1);
  for (int32_t i = 1; i < entry.Length(); ++i) record[i - 1] = static_cast<int8_t>(entry[i]);
  const Array<int8_t> team = NetBattleData::Decompress(record);
  IApplication::RunOnUiThread(
      [&] {
        Ptr<NetBattleData> shared = AppData::GetInstance()->netBattleData_;
        shared->Clear();
        shared->forceData_ = team;
        shared->rank_ = pick.rank;
        shared->name_ = pick.name;
      },
      true);
  return true;
}

}  // namespace

FreeBattlePick TakeNextFreeBattleOpponent() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<NetBattleManager> m = app->player_->netManager_;
  Ref<java::util::Vector<int32_t>> queue = app->freeBattleList_;
  const Array<int32_t>& tiers = app->freeBattleDataRank_;
  int32_t& prevID = app->save_->ints[SaveIds::SAVEI_FREE_BATTLE_PREV_ID];
  const int32_t tier = NetBattleManager::GetFreeBattleRank(m->netBattleRank_);
  const int32_t prevTier = NetBattleManager::GetFreeBattleRank(m->netBattlePrevRank_);
  if (tier != prevTier || queue->Size() == 0) {
    queue->RemoveAllElements();
    auto ofTier = [&](int32_t t) {
      std::vector<int32_t> list;
      for (int32_t i = 0; !tiers.IsNull() && i < tiers.Length(); ++i) {
        if (tiers[i] == t) list.push_back(i);
      }
      return list;
    };
    std::vector<int32_t> a = ofTier(tier);
    if (tier - 1 >= 0) {
      const std::vector<int32_t> below = ofTier(tier - 1);
      if (!below.empty()) a.push_back(below[Lib::Random(static_cast<int32_t>(below.size()))]);
    }
    const std::vector<int32_t> above = ofTier(tier + 1);
    if (!above.empty()) a.push_back(above[Lib::Random(static_cast<int32_t>(above.size()))]);
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (*it == prevID) {
        a.erase(it);
        break;
      }
    }
    const Array<int32_t> order = Lib::GetRandTable(static_cast<int32_t>(a.size()));
    for (int32_t i = 0; i < order.Length(); ++i) queue->AddElement(a[order[i]]);
    m->netBattlePrevRank_ = m->netBattleRank_;
  }
  FreeBattlePick pick;
  if (queue->Size() == 0) return pick;
  const int32_t f = queue->ElementAt(0);
  queue->RemoveElementAt(0);
  prevID = f;
  pick.index = f;
  pick.file = app->freeBattleDataFileName_[f];
  pick.name = app->freeBattleDataUserName_[f];
  pick.rank = tiers[f];
  return pick;
}

void NetBattleThreadProcess(Ptr<SubForm> form) {
  form->threadState_ = SubForm::THSTATE_RUN;
  form->networkErr_.Set(nullptr);
  switch (form->mode_) {
    case STEP_SEND:
      Send();
      break;
    case STEP_RECEIVE: {
      bool given = false;
      try {
        given = Receive();
      } catch (const Exception& e) {
        if (Config::DEBUG) selka::tessel::util::Log::Info(e.ToString());
      }
      if (!given) {
        IApplication::RunOnUiThread([] { AppData::GetInstance()->netBattleData_->Clear(); }, true);
        // No connection took part: the message is the archive's, not a network error's.
        form->networkErr_.Set(SubForm::LT(u"対戦相手の取得に失敗しました"));
        form->threadState_ = SubForm::THSTATE_FAILURE;
        return;
      }
      break;
    }
    case STEP_BONUS:
      Bonus();
      break;
    case STEP_FRIEND:
      Friend(form);
      break;
    default:
      break;
  }
  form->threadState_ = SubForm::THSTATE_SUCCESS;
}

namespace {

// A free or friend battle's outcome goes into the records before anything is sent.
void BookResult(Ptr<SubForm> form) {
  const Array<int32_t>& info = form->list1_;
  Ptr<ExchangeQueue> queue = Queue(form);
  if (queue->steps.empty() || queue->steps[0] != STEP_SEND_RESULT || info.IsNull()) return;
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<NetBattleManager> m = Manager();
  const bool friendBattle = info[INFO_FRIEND] == 1;
  Ptr<NetBattleData> opponent =
      friendBattle ? Ptr<NetBattleData>(m->friendData_) : Ptr<NetBattleData>(app->netBattleData_);
  int32_t& streak = app->save_->ints[SaveIds::SAVEI_FREE_BATTLE_LOSE_STREAK];
  if (info[INFO_LOST] == 1) {
    m->localBattleLose_ += 1;
    if (opponent != nullptr) opponent->localWin_ += 1;
    streak += 1;
    // The streak stays, so each further loss in a row costs another rank.
    if (streak >= NetBattleManager::FREE_BATTLE_LOSE_STREAK &&
        m->netBattleRank_ >= RANK_DROP_MIN_RANK) {
      const int32_t old = m->netBattleRank_;
      m->netBattleRank_ = old - 1;
      m->netBattleExp_ = std::max(0, (old * 2 + 1) - NetBattleManager::FREE_BATTLE_LOSE_STREAK);
    }
  } else {
    m->localBattleWin_ += 1;
    if (opponent != nullptr) opponent->localLose_ += 1;
    if (!friendBattle) m->netBattleExp_ += 1;
    streak = 0;
  }
}

void Close(Ptr<SubForm> form) { form->Pop(); }

void StartStep(Ptr<SubForm> form) {
  Ptr<ExchangeQueue> queue = Queue(form);
  if (form->select_ >= static_cast<int32_t>(queue->steps.size())) {
    form->result_ = 0;
    Close(form);
    return;
  }
  form->mode_ = queue->steps[static_cast<size_t>(form->select_)];
  form->threadState_ = SubForm::THSTATE_RUN;
  form->StartThread();
  form->processStep_ = PHASE_WAIT;
}

void StepSucceeded(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->processStep_ = PHASE_START;
  form->select_ += 1;
  if (form->mode_ == STEP_BONUS) {
    const int32_t medals = Manager()->GetNetBattleBonusMedal();
    if (medals > 0) {
      app->player_->AddResearchPoint(game::Player::RESEARCH_ADD_NET, 1, medals);
      app->AutoSave();
      form->Push(New<SubForm>(SubForm::TYPE_NET_BATTLE_BONUS));
    }
  } else if (form->mode_ == STEP_SEND_RESULT_ONLY) {
    if (!form->list1_.IsNull() && form->list1_.Length() >= RESULT_ENTRY_LENGTH) {
      Manager()->RemoveSendInfo(form->list1_);
    }
    app->AutoSave();
  }
}

void StepFailed(Ptr<SubForm> form) {
  String err = form->networkErr_.Get();
  if (Config::PRINT) selka::tessel::util::Log::Info(u"net battle data: " + err);
  // A step that failed before any exchange has no connection text to show.
  if (err.IsNull() || err.IsEmpty()) err = SubForm::LT(u"通信に失敗しました");
  form->result_ = 1;
  Close(form);
  form->Push(SubForm::MakeDialog(err));
}

bool ProNetBattleData(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  form->result_ = 1;
  switch (form->processStep_) {
    case PHASE_BOOK:
      form->processStep_ = PHASE_START;
      BookResult(form);
      break;
    case PHASE_START:
      StartStep(form);
      break;
    case PHASE_WAIT:
      if (form->th_.Get() != nullptr) break;
      if (form->threadState_ == SubForm::THSTATE_SUCCESS) {
        StepSucceeded(form);
      } else {
        StepFailed(form);
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

Ref<SubForm> CreateNetBattleData(int32_t mode, const Array<int32_t>& info, const String& id) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NET_BATTLE_DATA);
  form->value1_ = mode;
  form->list1_ = info;
  form->text_ = id.IsNull() ? String(u"") : id;
  return form;
}

SubFormScreen NetBattleDataScreen() {
  return SubFormScreen{
      .init = InitNetBattleData, .step = ProNetBattleData, .worker = NetBattleThreadProcess};
}

}  // namespace marrowtide::form
