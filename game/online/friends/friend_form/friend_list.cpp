// The friend list, the home of the friend feature: it loads the lists from the service with the
// friends' readiness for a friend battle, shows them in pages with the request row on top, and
// leads to the answer, search, deletion, rename and explanation screens and to a friend battle.
// The explanation of friends is here too.

#include "game/data/fix_event.h"
#include "game/data/weekly_bonus.h"
#include "game/form/sub_form.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/online/fills/fills.h"
#include "game/online/friends/friend_data.h"
#include "game/online/friends/friend_form.h"
#include "game/online/selka_text.h"
#include "game/state/app_data.h"
#include "game/subscreens/net_battle/net_battle_screens.h"
#include "game/surface/game_view.h"
#include "library/app/form/form_manager_base.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/util/vector.h"
#include "library/core/values/secure_number.h"
#include "library/input/canvas.h"
#include "library/input/touch/touch_component.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/game_data_record.h"
#include "library/service/selka_base.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using main::AppData;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using main::SaveIds;
using marrowtide::form::SubForm;
using selka::tessel::form::FormManagerBase;
using selka::tessel::surface::TouchOption;
using selka::tessel::system::GameDataRecord;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Canvas;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::StringUtil;
using surface::GameView;

namespace {

// One past the last friend row: FRIEND_LIST_MAX is both the number of rows on a page and the index
// of the command row, which SetTouchValue relies on too.
constexpr int32_t COMMAND_ROW = FriendForm::FRIEND_LIST_MAX;
// The rows the keys move over: the friends of a page and the commands' row.
constexpr int32_t ROWS = COMMAND_ROW + 1;
// The values of select2_. They must stay 0 and 1, since the left and right keys switch them with 1
// - select2_.
constexpr int32_t COMMAND_ABOUT = 0;
constexpr int32_t COMMAND_TELL_ID = 1;
// The values of focus_ in a friend's box, in the order in which DrawFriendCommand lists the
// captions.
constexpr int32_t FOCUS_BATTLE = 0;
constexpr int32_t FOCUS_DELETE = 1;
constexpr int32_t ROW_H = 30;
// A friend must reach this rank before friend battles.
constexpr int32_t BATTLE_RANK = 20;
constexpr int32_t NEW_FRIEND_BONUS_MAX = 10;
constexpr int32_t ABOUT_W = 204;
constexpr int32_t ABOUT_H = 128;
// The net-battle data column that tells whether a friend can be fought.
constexpr char16_t COLUMN_ALIVE[] = u"is_alive";

// Tells whether the lowest form of the stack is the game's. Without a stack or a form the answer
// is no, and the battle texts take a no to mean the title screen.
bool BottomIsGame() {
  Ptr<FormManagerBase> stack = FormManagerBase::GetInstance();
  if (stack == nullptr || stack->GetFormsNum() == 0) return false;
  Ptr<selka::tessel::form::FormBase> bottom = stack->GetForm(0);
  return bottom != nullptr && bottom->GetId() == AppData::FORMID_GAME;
}

// Below 1 the next battle may start; DrawFriendCommand shows the number as minutes and seconds.
int32_t FriendBattleWait() {
  return AppData::GetInstance()->sysSave_->ints[SaveIds::SYSSAVEI_FRIEND_BATTLE_WAIT];
}

// Rounds up so that a part page counts: with 4 rows to a page, 8 friends take 2 pages and 9 take
// 3.
int32_t Pages(int32_t friendMax) {
  return (friendMax + FriendForm::FRIEND_LIST_MAX - 1) / FriendForm::FRIEND_LIST_MAX;
}

// What stands at position `p` of the list.
struct Row {
  enum Kind { EMPTY, REQUEST, FRIEND } kind = EMPTY;
  Ref<friends::ui::Friend> who;
};

// DrawFriendList and ChooseFriendRow both ask here, so a chosen row opens what it shows. A request
// row moves the friends down by one: with 3 friends and a request, position 0 is the request, 1 to
// 3 are the friends and 4 is empty, with a null who.
Row RowAt(Ptr<friends::ui::FriendData> data, int32_t p) {
  const std::vector<Ref<friends::ui::Friend>> friends = data->GetFriendList();
  const std::vector<Ref<friends::ui::Friend>> requests = data->GetApplyList();
  // A full friend list hides the request. The extra row would otherwise push the last friend to
  // position FRIEND_MAX, where neither the drawing nor the keys go.
  const bool requestRow =
      !requests.empty() && static_cast<int32_t>(friends.size()) < data->FRIEND_MAX;
  Row row;
  if (requestRow && p == 0) {
    row.kind = Row::REQUEST;
    row.who = requests[0];
    return row;
  }
  const int32_t index = requestRow ? p - 1 : p;
  if (index >= 0 && index < static_cast<int32_t>(friends.size())) {
    row.kind = Row::FRIEND;
    row.who = friends[static_cast<size_t>(index)];
  }
  return row;
}

// effectiveData_ reads the other way round: LoadReadiness sets it to true for a friend who cannot
// be fought and to false for one who can. A null friend is not ready.
bool Ready(Ptr<friends::ui::Friend> f) { return f != nullptr && !f->effectiveData_; }

// Asks the service which friends' net-battle data are alive. A request that was not answered
// (offline, or the records came back as they were given) leaves every friend not ready.
void LoadReadiness(const std::vector<Ref<friends::ui::Friend>>& friends) {
  Array<Ref<GameDataRecord>> asked(static_cast<int32_t>(friends.size()));
  for (size_t i = 0; i < friends.size(); ++i) {
    // Not ready is set first, so the early returns and the skipped records below leave it
    // standing.
    friends[i]->effectiveData_ = true;
    Ref<GameDataRecord> record =
        New<GameDataRecord>(java::lang::JInteger::ParseInt(friends[i]->GetFriendId()), 0, true);
    record->Add(COLUMN_ALIVE);
    asked[static_cast<int32_t>(i)] = record;
  }
  if (asked.Length() == 0) return;
  const Array<Ref<GameDataRecord>> answered = SelkaBase::GetInstance()->ConnectGameData(asked);
  if (answered.IsNull() || answered.Data() == asked.Data()) return;
  // Answers are matched to friends by index, so the records must be asked for in the order of the
  // friends. The shorter of the two lengths ends the loop.
  for (int32_t i = 0; i < answered.Length() && i < static_cast<int32_t>(friends.size()); ++i) {
    Ptr<GameDataRecord> record = answered[i];
    if (record == nullptr || !record->Exist()) continue;
    // Starts at 1, so a friend whose record exists stays unready only when the column reads 0.
    int32_t alive = 1;
    record->TryGetInteger(COLUMN_ALIVE, alive, 1);
    if (alive != 0) friends[static_cast<size_t>(i)]->effectiveData_ = false;
  }
}

// Where a row of the list stands: the box's left and right edges and the row's top.
struct RowPlace {
  int32_t left;
  int32_t right;
  int32_t y;
};

// A friend's row: its ship sailing while it is ready for a friend battle (every other row half a
// voyage apart), its name and when it last started the game.
void DrawFriendRow(Ptr<FriendForm> form, Ptr<Graphics> g, Ptr<friends::ui::Friend> who, int32_t p,
                   const RowPlace& at) {
  Ptr<AppData> app = AppData::GetInstance();
  if (Ready(who)) {
    Ptr<selka::tessel::ui::Seb> ship = app->resGame_->seb[ResGame::RESGAME_SEB_NET_SHIP];
    // At least 1, because the frame number is taken modulo this. With 20 frames and the counter at
    // 15, an even position shows frame 15 and an odd one, 10 frames ahead, frame 5.
    const int32_t count = std::max(ship->GetMaxFrame(), 1);
    const int32_t o = p % 2 == 1 ? count / 2 : 0;
    app->resGame_->DrawSeb(g, static_cast<float>(at.left + 17), static_cast<float>(at.y + 42),
                           ResGame::RESGAME_SEB_NET_SHIP, (form->loopCounter_ + o) % count);
  }
  TextLayout::Draw(g, SelkaText::LT(u"<0>さん", who->GetName()), static_cast<float>(at.left + 43),
                   static_cast<float>(at.y + 27), 92, 12, FriendForm::COLOR_BLACK, 0,
                   Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE, false);
  g->DrawString(form->LF(u"9,,+1"), form->GetBootTime(who->GetUpdated()),
                static_cast<float>(at.right - 10), static_cast<float>(at.y + 27),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, FriendForm::COLOR_RED);
}

// The row of the first request waiting for an answer, marked new, with the count of the others.
void DrawRequestRow(Ptr<FriendForm> form, Ptr<Graphics> g, Ptr<friends::ui::Friend> who,
                    int32_t waiting, const RowPlace& at) {
  Ptr<AppData> app = AppData::GetInstance();
  const auto format = form->LF(u"10,,+1");
  app->resCom_->DrawSeb(g, static_cast<float>(at.left + 11), static_cast<float>(at.y + 21),
                        ResCom::RESCOM_SEB_NEW);
  g->DrawString(format, SelkaText::LT(u"<0>さん", who->GetName()), static_cast<float>(at.left + 31),
                static_cast<float>(at.y + 19), Graphics::ANCHOR_TOP_LEFT, FriendForm::COLOR_BLACK);
  g->DrawString(form->GetBootTime(who->GetUpdated()), static_cast<float>(at.right - 10),
                static_cast<float>(at.y + 19), Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
                FriendForm::COLOR_RED);
  g->DrawString(format, SelkaText::LT(u"から申請があります。"), static_cast<float>(at.left + 10),
                static_cast<float>(at.y + 35), Graphics::ANCHOR_TOP_LEFT, FriendForm::COLOR_BLACK);
  // The count includes the request shown in the row, so 3 requests read as 2 others and a single
  // one adds no text.
  if (waiting > 1) {
    g->DrawString(SelkaText::LT(u"他<0>件", waiting - 1), static_cast<float>(at.right - 10),
                  static_cast<float>(at.y + 35), Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT,
                  FriendForm::COLOR_BLACK);
  }
}

// One of the commands under the list, centred on x and touched with a wide margin.
void DrawListCommand(Ptr<FriendForm> form, Ptr<Graphics> g, const String& label, int32_t x,
                     int32_t y, int32_t command) {
  // DrawCommand returns left, top, width and height, which the touch area takes over. The area's
  // value packs row and command into one number, which SetTouchValue takes apart again.
  const Array<int32_t> box = form->DrawCommand(
      g, label, x, y, form->select_ == COMMAND_ROW && form->select2_ == command, 10);
  GameView::AddTouch(g, GameView::ID_DLGSEL, box[0], box[1], box[2], box[3],
                     FriendForm::VALUE_SELECT + COMMAND_ROW + command,
                     TouchOption::Create()->Margin(20, 20, 10, 10));
}

}  // namespace

void FriendForm::InitFriendList() {
  // The lists come from the service, so they are loaded on a worker while the connection display
  // stands in for the screen. On failure the error form is pushed first and then Pop is called on
  // the list.
  StartWorker(
      [](Ptr<FriendForm> self) {
        Ptr<FriendData> data = self->friendData_;
        SelkaBase::GetInstance()->Save();
        const int32_t minute = data->GetInt(FriendData::FRISAVEI_MINUTE_MY);
        // The value is sent only when it has changed since the last time. It is remembered after
        // the call returns, so a call that throws is tried again when the list is next opened.
        if (data->previousUpdateMinute_->Get() != minute) {
          data->CgiRegistFriend(String(), minute);
          data->previousUpdateMinute_->Set(minute);
        }
        data->RefreshFriendList();
        // Must follow the refresh, as the readiness is written into the friend objects of the list
        // just loaded.
        LoadReadiness(data->GetFriendList());
        self->serverUnixTime_ = game::Player::GetServerTime();
      },
      ErrorText::DEFAULT, String(), [](Ptr<FriendForm> self) { self->Pop(); });
  // The explanation is pushed over the list while this bit is clear, and the worker goes on
  // meanwhile. The bit is set with an or, so the other flags keep their state.
  const int32_t flag = friendData_->GetInt(FriendData::FRISAVEI_FLAG);
  if ((flag & FriendData::FRISAVE_FLAG_ABOUT_FRIEND) == 0) {
    friendData_->SetInt(FriendData::FRISAVEI_FLAG, flag | FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
    Push(New<FriendForm>(TYPE_ABOUT_FRIEND));
  }
}

bool FriendForm::ProFriendList() {
  Ptr<AppData> app = AppData::GetInstance();
  FormManagerBase::GetInstance()->DrawAllForms();
  // The two states below set their own labels; left on, the update after each step would put the
  // type's labels over them.
  autoSoftLabelUpdate_ = false;
  app->resGame_->seb[ResGame::RESGAME_SEB_BONUS_WEEKLY]->Frame();
  if (processStep_ == FRIEND_LIST_COMMAND) return StepFriendCommand();
  StepFriendRows();
  return true;
}

// The box of a chosen friend: a battle with them, or their removal.
bool FriendForm::StepFriendCommand() {
  Ptr<Canvas> canvas = Canvas::GetInstance();
  // While the battle's form is usable the box waits. Afterwards a result of 0 closes the list too,
  // and another result goes back to the rows. Clearing dialog_ first makes sure that a result is
  // taken once.
  if (dialog_ != nullptr) {
    if (dialog_->CheckUsable()) return true;
    const int32_t result = dialog_->result_;
    dialog_ = nullptr;
    if (result == 0) return Pop();
    processStep_ = FRIEND_LIST_SELECT;
    return true;
  }
  SetSoftLabel(main::SoftLabels::SOFT_NONE, main::SoftLabels::SOFT_MODORU);
  if (canvas->CheckKeyRepeat(Canvas::KEY_UP) || canvas->CheckKeyRepeat(Canvas::KEY_DOWN)) {
    focus_ = (focus_ + 1) % 2;
  }
  if (!canvas->CheckKeyRepeat(Canvas::KEY_SELECT)) {
    if (AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) {
      processStep_ = FRIEND_LIST_SELECT;
    }
    return true;
  }
  if (focus_ == FOCUS_DELETE) {
    // The state goes back to the rows before the push, so that the list does not return to the box
    // of a friend who may be gone by then.
    processStep_ = FRIEND_LIST_SELECT;
    Ref<FriendForm> refuse = New<FriendForm>(TYPE_REFUSE);
    refuse->friend_ = selectFriend_;
    Push(refuse);
    return true;
  }
  // The state stays FRIEND_LIST_COMMAND: the dialog_ branch above must see the battle's result,
  // and after a message the box is still there.
  StartFriendBattle();
  return true;
}

// The list's rows, a page of them above the row of the two commands: the keys move the row and
// turn the page or the command, select opens the row's screen.
void FriendForm::StepFriendRows() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Canvas> canvas = Canvas::GetInstance();
  SetSoftLabel(main::SoftLabels::SOFT_RENAME, main::SoftLabels::SOFT_MODORU);
  const int32_t friendMax = friendData_->FRIEND_MAX;
  const int32_t pages = Pages(friendMax);
  // Past the last friend of the last page the keys keep to the friend rows that exist.
  const auto pastLast = [&] {
    // With a limit of 10 and 4 rows to a page, page 2 has rows 0 and 1: row 2 gives 2 + 2 * 4 =
    // 10, which is past the last. The command row is exempt, as it stands under each page.
    return select_ < COMMAND_ROW && select_ + page_ * FRIEND_LIST_MAX >= friendMax;
  };
  if (canvas->CheckKeyPulse(Canvas::KEY_UP)) {
    // Adding ROWS - 1 moves up by one without going below 0. In the same example, up from the
    // command row lands on row 3, which page 2 lacks, so (10 - 1) % 4 = 1 is taken.
    select_ = (select_ + ROWS - 1) % ROWS;
    if (pastLast()) select_ = (friendMax - 1) % FRIEND_LIST_MAX;
  }
  if (canvas->CheckKeyPulse(Canvas::KEY_DOWN)) {
    select_ = (select_ + ROWS + 1) % ROWS;
    // Below the last friend row comes the command row, not the unused rest of the page.
    if (pastLast()) select_ = COMMAND_ROW;
  }
  const bool left = canvas->CheckKeyPulse(Canvas::KEY_LEFT);
  const bool right = canvas->CheckKeyPulse(Canvas::KEY_RIGHT);
  if (select_ < COMMAND_ROW) {
    if (left) page_ = (page_ - 1 + pages) % pages;
    if (right) page_ = (page_ + 1) % pages;
    // A page turn keeps the row, which a shorter last page may not have.
    if ((left || right) && pastLast()) select_ = (friendMax - 1) % FRIEND_LIST_MAX;
  } else if (left || right) {
    select2_ = 1 - select2_;
  }
  // Read after the moves, so select acts on the row where this step leaves the cursor. The return
  // keeps a label pressed in the same step from acting as well.
  if (canvas->CheckKeyPulse(Canvas::KEY_SELECT)) {
    ChooseFriendRow();
    return;
  }
  if (app->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) {
    Pop();
    return;
  }
  if (app->IsPushSoftLabel(main::SoftLabels::SOFT_RENAME)) Push(New<FriendForm>(TYPE_RENAME));
}

// What the chosen row opens: a request's answer, a friend's box, the search for a friend, the
// explanation or the invitation.
void FriendForm::ChooseFriendRow() {
  if (select_ >= COMMAND_ROW) {
    if (select2_ == COMMAND_ABOUT) {
      Push(New<FriendForm>(TYPE_ABOUT_FRIEND));
    } else {
      SendInvitation();
    }
    return;
  }
  const Row row = RowAt(friendData_, page_ * FRIEND_LIST_MAX + select_);
  if (row.kind == Row::REQUEST) {
    Ref<FriendForm> answer = New<FriendForm>(TYPE_APPROVE);
    answer->friend_ = row.who;
    Push(answer);
  } else if (row.kind == Row::FRIEND) {
    // The box, the battle and the deletion all work on selectFriend_, so it is set along with the
    // change of state.
    selectFriend_ = row.who;
    processStep_ = FRIEND_LIST_COMMAND;
    // The cursor starts on the battle only for a ready friend with the game below; the wait and
    // the player's rank do not count here.
    focus_ = Ready(row.who) && BottomIsGame() ? FOCUS_BATTLE : FOCUS_DELETE;
  } else {
    Push(New<FriendForm>(TYPE_SEARCH));
  }
}

void FriendForm::SendInvitation() {
  try {
    // The <0> in the text becomes the player's own friend id, which the receiver needs for the
    // search.
    friendData_->ActionSendMail(
        friendData_->INTRODUCTION_SUBJECT,
        StringUtil::Replace(friendData_->INTRODUCTION_TEXT, u"<0>", friendData_->GetFriendID()));
  } catch (const Exception&) {
    Push(MakeErrorDialog());
  }
}

// The sub-command "ﾌﾚﾝﾄﾞ対戦": the entrance opens when the friend, the player and the wait allow
// it; otherwise a dialog says why, and the box stays open.
void FriendForm::StartFriendBattle() {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Player> player = app->player_;
  const bool ready = Ready(selectFriend_);
  const bool onGame = BottomIsGame();
  // The player's rank is taken from an event flag and not compared with BATTLE_RANK, which only
  // fills the text about the friend.
  const bool rankReached =
      player != nullptr && player->CheckEventFlag(game::Player::FLAG_NET_BATTLE);
  const int32_t wait = FriendBattleWait();
  String message;
  // Past these four conditions, a quest, a survey or a pirate battle can still stop the friend
  // battle; they are tested in that order and the first one found gives the message.
  if (ready && onGame && rankReached && wait < 1) {
    Ref<game::Ship> ship = player->currentShip_;
    Ref<game::WorldVehicle> vehicle = ship != nullptr ? ship->parent_.Lock() : nullptr;
    const Ref<java::util::Vector<game::Human>> quest = player->GetQuestForce(false, true);
    if (quest != nullptr && quest->Size() > 0) {
      message = u"クエスト中は<br>ﾌﾚﾝﾄﾞ対戦できません";
    } else if (game::Player::IsSurvey()) {
      message = u"測量中は<br>ﾌﾚﾝﾄﾞ対戦できません";
    } else if (vehicle != nullptr && vehicle->IsPirateBattle()) {
      message = u"対戦中は<br>ﾌﾚﾝﾄﾞ対戦できません";
    } else {
      // The event runs before the battle's form is pushed; an empty slot in the event list is
      // passed over.
      if (app->eventList_[data::FixEvent::EV_FIRST_FRIEND_BATTLE] != nullptr) {
        app->eventList_[data::FixEvent::EV_FIRST_FRIEND_BATTLE]->ExeEvent();
      }
      // Kept in dialog_ so that StepFriendCommand can wait for it and read its result, unlike the
      // message dialogs, which are pushed and not followed.
      dialog_ = marrowtide::form::CreateMyFriendBattle(selectFriend_->GetFriendId());
      Push(dialog_);
      return;
    }
  } else if (!onGame) {
    // One reason is told, the first that holds: the title screen, then the friend's rank, then the
    // player's rank, or the wait once that rank is reached.
    message = u"タイトルでは対戦できません";
  } else if (!ready) {
    message = LT(u"ﾌﾚﾝﾄﾞがまだﾗﾝｸ<0>に達していません", static_cast<int64_t>(BATTLE_RANK));
  } else if (player == nullptr || rankReached) {
    if (wait >= 1) message = u"対戦準備中です";
  } else {
    message = u"ランクが不足しています";
  }
  if (!message.IsNull() && !message.IsEmpty()) Push(SubForm::MakeDialog(LT(message)));
}

void FriendForm::DrawFriendList(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // Under another form the list is not drawn at all, so its touch areas are not added either.
  if (!app->IsTopForm(this)) return;
  const int32_t friendMax = friendData_->FRIEND_MAX;
  const int32_t pages = Pages(friendMax);
  // Paging belongs to choosing a row. With a friend's box open, or when one page holds the limit,
  // DrawWindow gets page 0 and a count of -1.
  const bool paged = processStep_ == FRIEND_LIST_SELECT && friendMax > FRIEND_LIST_MAX;
  const Array<int32_t> w = DrawWindow(g, 224, 206, friendData_->GetFriendName(), 11, 2, 21,
                                      WNDFLAG_BOX, paged ? page_ : 0, paged ? pages : -1);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT];
  const int32_t boxRight = w[WNDRET_BOX_RIGHT];
  const int32_t boxTop = w[WNDRET_BOX_TOP];
  const int32_t boxBottom = w[WNDRET_BOX_BOTTOM];
  const int32_t boxWidth = w[WNDRET_BOX_WIDTH];
  g->DrawString(LT(u"フレンド名"), static_cast<float>(boxLeft + 6), static_cast<float>(boxTop + 3),
                Graphics::ANCHOR_TOP_LEFT, COLOR_BLACK);
  g->DrawString(LT(u"前回の起動"), static_cast<float>(boxRight - 5), static_cast<float>(boxTop + 3),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, COLOR_BLUE);
  const bool choosing = processStep_ == FRIEND_LIST_SELECT;
  for (int32_t r = 0; r < FRIEND_LIST_MAX; ++r) {
    const int32_t p = page_ * FRIEND_LIST_MAX + r;
    if (p >= friendMax) break;
    const RowPlace at{boxLeft, boxRight, boxTop + ROW_H * r};
    const Row row = RowAt(friendData_, p);
    online::FillRect2(g, boxLeft + 3, at.y + 17, 196, 30, Rgb(31, 80, 75),
                      row.kind == Row::EMPTY ? Rgb(89, 167, 153) : COLOR_WHITE);
    if (row.kind == Row::FRIEND) {
      DrawFriendRow(this, g, row.who, p, at);
    } else if (row.kind == Row::REQUEST) {
      DrawRequestRow(this, g, row.who, static_cast<int32_t>(friendData_->GetApplyList().size()),
                     at);
    } else {
      g->DrawString(LF(u"10,,+1"), SelkaText::LT(u"フレンドを探す"), 120,
                    static_cast<float>(at.y + 27), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                    COLOR_WHITE);
    }
    if (r == select_ && choosing && Active()) {
      app->resCom_->DrawSeb(g, static_cast<float>(boxLeft + 199), static_cast<float>(at.y + 31),
                            ResCom::RESCOM_SEB_FINGER_L);
    }
    // Left out while a friend's box is open, so that a touch there cannot move the row underneath.
    if (choosing) {
      GameView::AddTouch(g, GameView::ID_DLGSEL, boxLeft + 3, at.y + 17, 196, 30, VALUE_SELECT + r,
                         TouchOption::Create()->Margin(5, 5, 0, 0));
    }
  }
  const int32_t footer = GetBoxFooterY(boxBottom);
  if (choosing) {
    DrawListCommand(this, g, LT(u"ﾌﾚﾝﾄﾞ説明"), boxLeft + boxWidth / 3 - 16, footer, COMMAND_ABOUT);
    DrawListCommand(this, g, LT(u"IDを教える"), boxLeft + 2 * boxWidth / 3 + 16, footer,
                    COMMAND_TELL_ID);
  }
  DrawMiniBox(g, 5, boxBottom + 18, 214);
  const int32_t count = friendData_->GetInt(FriendData::FRISAVEI_NEW_FRIEND_COUNT);
  // Held at 0 once the count passes the limit: a count of 3 leaves 7, 10 leaves 0 and 12 still 0.
  const int32_t left = count > NEW_FRIEND_BONUS_MAX ? 0 : NEW_FRIEND_BONUS_MAX - count;
  g->DrawString(LT(u"ﾌﾚﾝﾄﾞ成立ﾎﾞｰﾅｽ　残り<0>回", static_cast<int64_t>(left)), 112,
                static_cast<float>(boxBottom + 22), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_BLACK);
  // Drawn last, because the box lies over the rows and DrawFriendCommand moves the origin to 0, 0.
  if (processStep_ == FRIEND_LIST_COMMAND) DrawFriendCommand(g);
}

void FriendForm::DrawFriendCommand(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  g->SetOrigin(0, 0);
  const int32_t wait = FriendBattleWait();
  const bool onGame = BottomIsGame();
  String battle = LT(u"ﾌﾚﾝﾄﾞ対戦");
  // The remaining wait takes the place of the caption: 125 becomes 2:05, with a zero put before
  // seconds below 10. Without the game below, the plain caption stays.
  if (wait > 0 && onGame) {
    const int32_t seconds = wait % 60;
    battle = String::FromInt(wait / 60) + u":" + (seconds < 10 ? String(u"0") : String(u"")) +
             String::FromInt(seconds);
  }
  const Array<String> commands = Array<String>::Of({battle, LT(u"削除する")});
  const Array<int32_t> box =
      DrawSubCommandBox(g, LT(u"勝利するとﾎﾞｰﾅｽ!!"), commands, focus_, VALUE_FOCUS);
  const int32_t x = box[0];
  const int32_t y = box[1];
  const int32_t width = box[2];
  const int32_t height = box[3];
  const int32_t center = x + width / 2;
  Ptr<game::Player> player = app->player_;
  if (player != nullptr &&
      player->CheckWeeklyBonus(data::WeeklyBonus::TYPE_FRIEND_BATTLE_ADD_MEDAL)) {
    app->resGame_->DrawSeb(g, static_cast<float>(center), static_cast<float>(y - 41),
                           ResGame::RESGAME_SEB_BONUS_WEEKLY);
    DrawMiniBox(g, center - 107, y - 22, 214);
    g->DrawString(LT(u"対戦するとメダル1枚ｹﾞｯﾄ!!"), static_cast<float>(center),
                  static_cast<float>(y - 18), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
  String help;
  // The line under the box tells in advance what stands in the way of the focused command. It
  // tests the same conditions as StartFriendBattle, so a change to them belongs in both places.
  if (focus_ == FOCUS_DELETE) {
    help = LT(u"フレンドを削除します");
  } else if (!Ready(selectFriend_)) {
    help = LT(u"ﾌﾚﾝﾄﾞがまだﾗﾝｸ<0>に達していません", static_cast<int64_t>(BATTLE_RANK));
  } else if (onGame) {
    const bool flag = player != nullptr && player->CheckEventFlag(game::Player::FLAG_NET_BATTLE);
    if (player == nullptr || flag) {
      help = wait < 1 ? LT(u"スタミナを消費して対戦します") : LT(u"次の対戦まで時間が必要です");
    } else {
      help = LT(u"ランク不足です");
    }
  } else {
    help = LT(u"タイトルでは対戦できません");
  }
  DrawMiniBox(g, center - 107, y + height + 4, 214);
  g->DrawString(help, static_cast<float>(center), static_cast<float>(y + height + 8),
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

// ---- the explanation of friends ----

void FriendForm::InitAboutFriend() {
  const int32_t friendMax = friendData_ != nullptr ? friendData_->FRIEND_MAX : 10;
  // The lines are looked up one by one with LT, and the second alone holds the <0> for the limit,
  // so the test for i == 1 below must follow it if the lines move.
  static const String LINES[] = {u"全国のユーザーをフレンド",     u"として最大<0>人まで登録",
                                 u"できます。フレンドと協力して", u"キャンペーンをこなしたり",
                                 u"対戦することでボーナスが",     u"あります。IDを聞いて",
                                 u"友達に申請しましょう。"};
  String text = u"";
  for (size_t i = 0; i < std::size(LINES); ++i) {
    if (i > 0) text = text + u"<br>";
    text = text + (i == 1 ? LT(LINES[i], static_cast<int64_t>(friendMax)) : LT(LINES[i]));
  }
  // Laid out once here, since the text does not change while the screen is open; DrawAboutFriend
  // only places it.
  textLay_ = New<TextLayout>();
  textLay_->SetSize(ABOUT_W, ABOUT_H);
  textLay_->SetColor(COLOR_BLACK);
  textLay_->SetLineSpace(4);
  textLay_->SetAnchor(ANCHOR_CENTER_MIDDLE);
  textLay_->SetText(text);
  textLay_->Flush();
}

bool FriendForm::ProAboutFriend() {
  if (Canvas::GetInstance()->CheckKeyPulse(Canvas::KEY_SELECT) ||
      AppData::GetInstance()->IsPushSoftLabel(main::SoftLabels::SOFT_MODORU)) {
    return Pop();
  }
  return true;
}

void FriendForm::DrawAboutFriend(Ptr<Graphics> g) {
  const Array<int32_t> w =
      DrawWindow(g, 224, 173, SelkaText::LT(u"フレンドについて"), 10, 5, 25, WNDFLAG_BOX);
  const int32_t boxLeft = w[WNDRET_BOX_LEFT];
  const int32_t boxRight = w[WNDRET_BOX_RIGHT];
  const int32_t boxBottom = w[WNDRET_BOX_BOTTOM];
  textLay_->Draw(g, static_cast<float>(boxLeft), static_cast<float>(w[WNDRET_BOX_TOP]));
  Ptr<selka::tessel::ui::ResourceManager> res = ResFriend();
  // Both figures run off the same counter but through their own number of frames: with 24 frames,
  // a counter of 25 shows frame 1.
  auto figure = [&](int32_t seb, int32_t x) {
    const int32_t count = std::max(res->seb[seb]->GetMaxFrame(), 1);
    res->DrawSeb(g, static_cast<float>(x), static_cast<float>(boxBottom - 5), seb,
                 loopCounter_ % count);
  };
  figure(RESFRIEND_SEB_TALK_ASSIST01R, boxLeft + 17);
  figure(RESFRIEND_SEB_TALK_ASSIST00D, boxRight - 17);
  DrawCommand(g, LT(u"閉じる"), 112, GetBoxFooterY(boxBottom), true, 10);
  // The area covers the whole screen and not just the command drawn above.
  GameView::AddTouch(g, GameView::ID_DLGCMD, 0, 0, g->GetWidth(), g->GetHeight(), 0,
                     TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

}  // namespace marrowtide::system::form
