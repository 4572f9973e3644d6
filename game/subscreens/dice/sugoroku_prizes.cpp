// What the piece picks up where it stops: the casket on the square opens, the object rises out of
// it, the square's prize (and on the goal the goal's) is handed over with a message that waits
// for the player, points are added or taken, and the square is emptied. A crew member won while
// the crew is full brings a farewell question.

#include <cstdlib>

#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/sugoroku_data.h"
#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/player/dice.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/dice/sugoroku.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::SugorokuData;
using ext::util::Lib;
using game::Dice;
using game::Player;
using main::AppData;
using main::ResBody;
using selka::tessel::graph::Graph;
using selka::tessel::ui::KeyBits;

namespace {

// A prize entry: [0] the list mark, [1] the kind, [2] an id or an amount, [3] the count.
constexpr int32_t ENTRY_KIND = 1;
constexpr int32_t ENTRY_VALUE = 2;
constexpr int32_t ENTRY_COUNT = 3;

constexpr int32_t PICK_UP_EFFECT = 24;
constexpr int32_t PICK_UP_SE = 24;
// A sprite record whose value at index 1 is this marks the moment the piece reaches the ground.
constexpr int32_t SPRITE_MARKER = -99;
constexpr int32_t FIXED_ONE = 4096;
// The object jumps 60 pixels and settles 23 above the square, 273 of 4096 a frame.
constexpr int32_t RISE_STEP = 273;
constexpr int32_t RISE_TOP = -60;
constexpr int32_t RISE_REST = -23;
// Frames that the effect lingers, and that the points show before they are paid out.
constexpr int32_t EFFECT_LINGER = 9;
constexpr int32_t POINTS_LINGER = 19;
constexpr int32_t PAYOUT_FRAMES = 20;

// The farewell question's answers.
constexpr int32_t GOOD_BYE_FAREWELL = 0;
constexpr int32_t GOOD_BYE_GIVE_UP = 1;
constexpr int32_t ANSWER_YES = 0;

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }
Ptr<Dice> TheDice() { return ThePlayer()->dice_; }

int32_t CountOf(const Array<int32_t>& entry) {
  return entry.Length() == 4 ? entry[ENTRY_COUNT] : 1;
}

// Whether the piece's figure shows the moment it reaches the ground.
bool AtPickUpMark(int32_t frame) {
  Ptr<selka::tessel::ui::Seb> sheet =
      AppData::GetInstance()->resBody_->seb[ResBody::RESBODY_SEB_PICK_UP];
  if (frame < 0 || frame >= sheet->GetMaxFrame()) return false;
  const Array<int32_t> sprite = sheet->GetSprite(frame, 0);
  return !sprite.IsNull() && sprite.Length() > 1 && sprite[1] == SPRITE_MARKER;
}

// The prize that the `SCR_GET_PRIZE` of `mode` hands over: the square's or the goal's.
Ptr<Dice::Prize> PrizeOf(int32_t mode) {
  Ptr<Dice> dice = TheDice();
  if (mode == GET_PRIZE_MODE_GOAL) return dice->GetGoalPrize();
  return dice->GetPosInfo();
}

// A new level-1 member made from character model `id`.
Ref<game::Character> NewMember(int32_t id) {
  Ptr<AppData> app = AppData::GetInstance();
  return New<game::Character>(app->charList_[id]->CreateChar(), 1);
}

// The name by which the crew member of character model `id` is offered: its job's.
String MemberName(int32_t id) {
  Ptr<AppData> app = AppData::GetInstance();
  return app->jobList_[app->charList_[id]->jobID_]->name_;
}

void GivePrize(Ptr<SubForm> form, const Array<int32_t>& entry, Ptr<game::Egg> egg) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = ThePlayer();
  const int32_t value = entry[ENTRY_VALUE];
  const int32_t count = CountOf(entry);
  switch (entry[ENTRY_KIND]) {
    case SugorokuData::SCR_MONEY:
      player->AddMoney(Player::MONEY_TYPE_OTHER, value);
      break;
    case SugorokuData::SCR_MEDAL:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, value);
      break;
    case SugorokuData::SCR_RESOURCES:
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_RESOURCES, value);
      break;
    case SugorokuData::SCR_EQUIP:
      app->equipList_[value]->Add(count);
      break;
    case SugorokuData::SCR_ITEM:
      app->itemList_[value]->Add(count);
      break;
    case SugorokuData::SCR_CHAR:
      if (player->IsCrewAddCheck()) {
        form->Push(CreateDecideNewFriend(NewMember(value)));
      } else {
        InsertCommandGoodBye(form);
      }
      break;
    case SugorokuData::SCR_SUGOROKU:
      app->sugorokuItem_[value]->Add(count);
      break;
    case SugorokuData::SCR_EGG:
      // The message would promise an egg that nobody keeps.
      if (egg == nullptr || !player->AddWarehouseEgg(egg)) {
        form->text_ = SubForm::LT(u"倉庫がいっぱいで たまごを逃した");
      }
      break;
    default:
      break;
  }
}

}  // namespace

// Queued by the last hop of a move.
ScriptStep RunGetPrizeMotion(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Dice> dice = TheDice();
  Array<int32_t> c = form->list1_;
  const Array<int32_t> state = dice->GetPosState();
  if (command[SCR_STEP] == 0) {
    form->frame_ = -1;
    c[SG_CHAR_SEB] = ResBody::RESBODY_SEB_PICK_UP;
    c[SG_CHAR_FRAME] = 0;
    c[SG_CHAR_ITEM_OFF_Y] = 0;
    command[SCR_STEP] = 1;
    if (state[Dice::STATE_GET] == 0) {
      AddCommandEnd(form);
      return ScriptStep::Finish;
    }
    return ScriptStep::Wait;
  }
  if (command[SCR_STEP] == 1) {
    const int32_t last =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_PICK_UP]->GetMaxFrame() - 1, 0);
    c[SG_CHAR_FRAME] = std::min(c[SG_CHAR_FRAME] + 1, last);
    const int32_t rise = command[SCR_FRAME];
    if (AtPickUpMark(c[SG_CHAR_FRAME])) {
      if (state[Dice::STATE_CASKET] == 0) state[Dice::STATE_CASKET_OPEN] = 0;
      command[SCR_FRAME] = rise + 1;
      return ScriptStep::Wait;
    }
    if (rise == 0) return ScriptStep::Wait;
    const int32_t t = RISE_STEP * rise - RISE_STEP;
    c[SG_CHAR_ITEM_OFF_Y] = Lib::Bezier(0, RISE_TOP, RISE_REST, t);
    command[SCR_FRAME] = rise + 1;
    if (t <= FIXED_ONE) return ScriptStep::Wait;
    state[Dice::STATE_SHOW_FULL] = 0;
    app->PlaySe(PICK_UP_SE);
    command[SCR_STEP] = 2;
    command[SCR_FRAME] = 0;
  }
  command[SCR_FRAME] += 1;
  form->frame_ = command[SCR_FRAME];
  if (command[SCR_FRAME] <= app->GetEffectMaxFrame(PICK_UP_EFFECT) + EFFECT_LINGER) {
    return ScriptStep::Wait;
  }
  command[SCR_FRAME] = 0;
  // A square that moves the piece on gives no prize of its own.
  if (state[Dice::STATE_BACK_MOVE] <= 0) AddCommandGetPrize(form, GET_PRIZE_MODE_SQUARE);
  if (state[Dice::STATE_SELKA_POINT] != 0) {
    AddCommandAddSelkaPoint(form, state[Dice::STATE_SELKA_POINT]);
  }
  if (state[Dice::STATE_BACK_MOVE] > 0) AddCommandBackMove(form, state[Dice::STATE_BACK_MOVE]);
  if (dice->IsGoal()) AddCommandGetPrize(form, GET_PRIZE_MODE_GOAL);
  AddCommandGetEnd(form, dice->pos_);
  AddCommandEnd(form);
  return ScriptStep::FinishAndWait;
}

// The message stays until the player confirms it.
ScriptStep RunGetPrize(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<AppData> app = AppData::GetInstance();
  if (command[SCR_STEP] == 0) {
    command[SCR_STEP] = 1;
    Ptr<Dice::Prize> prize = PrizeOf(command[SCR_ARG]);
    if (prize == nullptr || prize->data.IsNull()) {
      form->text_ = u"";
      return ScriptStep::Wait;
    }
    form->text_ = GetSugorokuPrizeStr(prize->data);
    GivePrize(form, prize->data, prize->egg);
    return ScriptStep::Wait;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT) || app->IsPushSoftLabel(AppData::SOFT_MODORU) ||
      canvas->CheckKeyPulse(KeyBits::KEY_BACK)) {
    form->text_ = u"";
    return ScriptStep::Finish;
  }
  return ScriptStep::Wait;
}

// The member in question is the one that the `SCR_GET_PRIZE` waiting behind this command hands
// over: on the goal square that may be the goal's prize rather than the square's own.
ScriptStep RunGoodBye(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t waiting = SearchScript(form, SCR_GET_PRIZE);
  Ptr<Dice::Prize> prize =
      waiting < 0 ? nullptr : PrizeOf(Board(form)->script->ElementAt(waiting)[SCR_ARG]);
  if (prize == nullptr || prize->data.IsNull() ||
      prize->data[ENTRY_KIND] != SugorokuData::SCR_CHAR ||
      !Lib::CheckLength(app->charList_, prize->data[ENTRY_VALUE])) {
    return ScriptStep::Finish;
  }
  const int32_t model = prize->data[ENTRY_VALUE];
  Ref<SubForm> dialog = form->dialog_;
  if (command[SCR_STEP] == 0) {
    if (dialog == nullptr) {
      if (ThePlayer()->IsCrewAddCheck()) {
        form->Push(CreateDecideNewFriend(NewMember(model)));
        return ScriptStep::FinishAndWait;
      }
      form->dialog_ =
          SubForm::MakeDialog(SubForm::LT(u"これ以上船員を増やせません<br>おわかれしますか"),
                              SubForm::LT(u"仲間とお別れ") + u"\t" + SubForm::LT(u"獲得を諦める"));
      form->Push(form->dialog_);
      return ScriptStep::Stop;
    }
    form->dialog_ = nullptr;
    if (dialog->result_ == GOOD_BYE_FAREWELL) {
      form->Push(CreateFriendGoodBye());
      return ScriptStep::Stop;
    }
    if (dialog->result_ == GOOD_BYE_GIVE_UP) {
      form->dialog_ = SubForm::MakeDialog(
          SubForm::LT(u"<co=255,0,0><0>の獲得を<br>あきらめますか</co>", MemberName(model)),
          SubForm::BUTTONSTR_HAI_IIE);
      form->Push(form->dialog_);
      command[SCR_STEP] = 1;
      return ScriptStep::Stop;
    }
    return ScriptStep::Wait;
  }
  if (dialog == nullptr) return ScriptStep::Wait;
  form->dialog_ = nullptr;
  if (dialog->result_ == ANSWER_YES) {
    form->text_ = SubForm::LT(u"仲間にしませんでした");
    return ScriptStep::Finish;
  }
  command[SCR_STEP] = 0;
  return ScriptStep::Stop;
}

ScriptStep RunAddSelkaPoint(Ptr<SubForm> form, const Array<int32_t>& command) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t points = command[SCR_ARG];
  if (command[SCR_STEP] == 0) {
    const Array<int32_t> state = TheDice()->GetPosState();
    if (state[Dice::STATE_SELKA_POINT_FRAME] == 0) {
      form->text_ = points >= 0 ? SubForm::LT(u"<0>pt獲得", AppData::CommaSeparate(points))
                                : SubForm::LT(u"<co=255,0,0><0></co>pt失った",
                                              AppData::CommaSeparate(-int64_t{points}));
      app->PlaySe(PICK_UP_SE);
    }
    state[Dice::STATE_SELKA_POINT_FRAME] += 1;
    if (state[Dice::STATE_SELKA_POINT_FRAME] >
        app->GetEffectMaxFrame(PICK_UP_EFFECT) + POINTS_LINGER) {
      command[SCR_STEP] = 1;
      command[SCR_FRAME] = 0;
    }
    return ScriptStep::Wait;
  }
  // The points are paid out over 20 frames, then the message waits for the player.
  const int32_t f = command[SCR_FRAME];
  command[SCR_FRAME] = f + 1;
  if (f + 1 <= PAYOUT_FRAMES) {
    const int32_t a = Graph::Easing(0, points, PAYOUT_FRAMES, f, 0);
    const int32_t b = Graph::Easing(0, points, PAYOUT_FRAMES, f + 1, 0);
    const int32_t d = std::abs(b) - std::abs(a);
    if (d >= 1) ThePlayer()->AddSelkaPoint(points >= 0 ? d : -d);
    return ScriptStep::Wait;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return ScriptStep::Finish;
  return ScriptStep::Wait;
}

ScriptStep RunGetEnd(Ptr<SubForm>, const Array<int32_t>& command) {
  Ptr<java::util::Vector<Dice::Square>> sheet = TheDice()->GetSheet();
  const int32_t square = command[SCR_STEP];
  if (square >= 0 && square < sheet->Size()) sheet->ElementAt(square)->state[Dice::STATE_GET] = 0;
  return ScriptStep::Finish;
}

String GetSugorokuPrizeStr(const Array<int32_t>& get) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t value = get[ENTRY_VALUE];
  const String count = String::FromInt(CountOf(get));
  switch (get[ENTRY_KIND]) {
    case SugorokuData::SCR_MONEY:
      return SubForm::LT(u"お金｢<0>G｣ ゲット", AppData::CommaSeparate(value));
    case SugorokuData::SCR_MEDAL:
      if (SubForm::Jp()) {
        return Player::GetPointName(Player::POINT_MEDAL) + SubForm::LT(u" ｢<0>枚｣ ゲット", value);
      }
      return SubForm::LT(u"ﾒﾀﾞﾙ <0>枚 がもらえる！", value);
    case SugorokuData::SCR_RESOURCES:
      return Player::GetPointName(Player::POINT_RESOURCES) +
             (SubForm::Jp() ? String(u"") : String(u" ")) + SubForm::LT(u" ｢<0>個｣ ゲット", value);
    case SugorokuData::SCR_EQUIP:
      return SubForm::LT(u"装備 ｢<0>｣ <1>個ゲット",
                         app->equipList_[value]->GetName() + u"\t" + count);
    case SugorokuData::SCR_ITEM: {
      Ptr<data::ItemData> item = app->itemList_[value];
      const String text = SubForm::LT(u" ｢<0>｣ <1>個ゲット", item->GetName() + u"\t" + count);
      return SubForm::Jp() ? item->GetTypeName() + text : text;
    }
    case SugorokuData::SCR_CHAR:
      return SubForm::LT(u"仲間 ｢<0>｣ ゲット", MemberName(value));
    case SugorokuData::SCR_SUGOROKU:
      return SubForm::LT(u"カード ｢<0>｣ <1>個ゲット",
                         app->sugorokuItem_[value]->GetName() + u"\t" + count);
    case SugorokuData::SCR_EGG:
      return SubForm::LT(u"たまごゲット");
    default:
      return u"";
  }
}

}  // namespace marrowtide::form
