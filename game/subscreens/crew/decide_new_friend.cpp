// The welcome of a new member: it walks into the celebration, two crewmates come running to
// cheer, and the player may keep its name or give it a new one. A member hired at the bar, freed
// from the prison or won on the board joins here; a former member comes back here and pays for
// it on "よろしく". The same scene announces a job change, a talent raised, all jobs mastered, a
// new special ability, a larger stock or farm and a new name (modes 1 to 7) with a message box.
//
// Slots: `crew_` the member; `mode_` the DECIDE_NEW_FRIEND_MODE_; `processStep_` 0 while it
// appears, 1 for the choice or message; `value1_` the phase of the appearance (0 to 3); `frame_`
// the frames of the phase or of the message page; `select_` 0 "よろしく", 1 rename; `text_` the
// name hint; `eventText_` the message; `textAry_` the lines of the all-jobs page, three a page
// from `page_`; `resEvent_` the celebration's background.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/panel/main_panel.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_format.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::Job;
using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t DECIDE_NEW_FRIEND_APPEAR = 0;
constexpr int32_t DECIDE_NEW_FRIEND_SELECT = 1;
constexpr int32_t PHASE_FRAMES[] = {21, 6, 11, 3};
constexpr int32_t PHASES = 4;
constexpr int32_t COMMAND_WELCOME = 0;
constexpr int32_t COMMAND_RENAME = 1;
constexpr int32_t JINGLE_WELCOME = 28;
constexpr int32_t EVENT_CELEBRATION = 0;
// A message can be closed from its 18th frame; its box unrolls over 17.
constexpr int32_t MESSAGE_WAIT = 18;
constexpr int32_t MESSAGE_UNROLL = 17;
constexpr int32_t LINES_PER_PAGE = 3;
constexpr int32_t NAME_LENGTH_MAX = 12;
constexpr int32_t SEB_JOY_RIGHT = 42;
constexpr int32_t SEB_JOY_LEFT = 43;
// The figure the cheering crewmates are drawn with; they run in from both sides.
constexpr int32_t SEB_RUN_RIGHT = ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT;
constexpr int32_t HINT_COUNT = 15;
constexpr const char16_t* NAME_HINTS[HINT_COUNT] = {
    u"例:<0>番目に好きなｱﾆﾒｷｬﾗの名前", u"例:<0>番目に好きな漫画ｷｬﾗの名前",
    u"例:<0>番目に好きなｱｲﾄﾞﾙの名前",  u"例:<0>番目に好きな作家の名前",
    u"例:<0>番目に好きな芸能人の名前", u"例:<0>番目に好きな有名人の名前",
    u"例:<0>番目に好きな歌手の名前",   u"例:<0>番目に好きな選手の名前",
    u"例:<0>番の友達の名前",           u"例:最近会わない知り合いの名前",
    u"例:幼なじみの友達の名前",        u"例:兄弟・姉妹・家族の名前",
    u"例:学校のクラスメイトの名前",    u"例:あこがれの名前",
    u"例:子供につけたい名前"};

bool Joining(Ptr<SubForm> form) {
  return form->mode_ == DECIDE_NEW_FRIEND_MODE_NEW ||
         form->mode_ == DECIDE_NEW_FRIEND_MODE_GET_OLD_FRIEND;
}

// A person leaves whatever a net battle lent it behind (its lent pieces, the bonus its crew had
// there and its team name; the parameters its mastered jobs added stay), and its job and pieces
// become known.
void PrepareJoiningPerson(Ptr<Character> c) {
  Ptr<AppData> app = AppData::GetInstance();
  c->netEquip_ = nullptr;
  c->netBattleAddParam_ = nullptr;
  c->netBattleTeamName_ = u"";
  c->isNetBattler_ = 1;
  c->CreateName();
  Ptr<Job> job = c->GetJob();
  if (job != nullptr) job->find_ = 0;
  if (c->GetSetSkill(data::Skill::TYPE_EQUIP_SHIELD) == nullptr && !c->equip_.IsNull() &&
      c->equip_.Length() > data::EquipData::CLASS_SHIELD) {
    c->equip_[data::EquipData::CLASS_SHIELD] = -1;
  }
  if (c->equip_.IsNull()) return;
  for (int32_t i = 0; i < c->equip_.Length(); ++i) {
    const int32_t id = c->equip_[i];
    if (id >= 0 && id < app->equipList_.Length()) app->equipList_[id]->find_ = 0;
  }
}

void InitDecideNewFriend(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Crew> crew = form->crew_;
  if (Joining(form) && crew != nullptr) {
    app->player_->AddWharfCrew(crew);
    Ptr<Character> c = As<Character>(crew);
    if (c != nullptr) PrepareJoiningPerson(c);
    if (form->mode_ == DECIDE_NEW_FRIEND_MODE_NEW) {
      const int32_t lv = std::max(1, std::min(IntDiv(crew->lv_, 3), IntDiv(crew->GetLvMax(), 3)));
      crew->lv_ = lv;
      crew->exp_ = crew->GetLvExp(lv);
    }
    crew->battleHP_ = crew->GetParam(AppData::PARAM_HP);
    crew->battleSP_ = crew->GetParam(AppData::PARAM_SP);
    const int32_t hint = Lib::Random(HINT_COUNT);
    const int32_t rank = Lib::GetRand(1, 5);
    form->text_ = SubForm::LT(String::FromUtf16(NAME_HINTS[hint]), String::FromInt(rank));
  }
  form->SetEvent(EVENT_CELEBRATION);
  form->jingle_ = JINGLE_WELCOME;
}

bool Pressed(Ptr<SubForm> form) {
  return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
         AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU);
}

void StepAppear(Ptr<SubForm> form) {
  form->frame_ += 1;
  if (form->frame_ < PHASE_FRAMES[std::clamp(form->value1_, 0, PHASES - 1)]) return;
  form->frame_ = 0;
  form->value1_ += 1;
  if (form->value1_ < PHASES) return;
  form->loopCounter_ = 0;
  form->processStep_ = DECIDE_NEW_FRIEND_SELECT;
}

void Rename(Ptr<SubForm> form) {
  Ptr<Crew> crew = form->crew_;
  if (crew == nullptr) return;
  String label = SubForm::LT(u"仲間の名前");
  if (!vxl::panel::MainPanel::IsSupportsLanguage()) label = u"Crewmate Name";
  Ref<vxl::panel::MainPanel> panel =
      New<vxl::panel::MainPanel>(label, crew->GetName(), NAME_LENGTH_MAX, 2, nullptr);
  Ref<Crew> member(crew);
  panel->Show(form->canvas_, [member](const String& name) {
    if (!name.IsNull()) member->name_ = name;
  });
}

// The member is with the crew for good: a former member pays for coming back; a new one is
// shown in the detail, and the first full crew of a ship is celebrated once.
void Welcome(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ref<Crew> crew = form->crew_;
  if (form->mode_ == DECIDE_NEW_FRIEND_MODE_GET_OLD_FRIEND) {
    Ptr<Character> c = As<Character>(crew);
    if (c != nullptr) {
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL,
                               -c->GetOldCrewCost());
      player->takeCrews_->RemoveElement(c);
    }
    selka::tessel::system::SelkaBase::GetInstance()->AccessCounter(0, u"oldcrew");
    app->AutoSave(form);
    form->Pop();
    return;
  }
  if (crew != nullptr && crew->human_.Get() != nullptr) {
    Ref<HumanList> list = New<HumanList>();
    list->AddElement(crew->human_.Get());
    form->Push(CreateFriendParamNewCrew(list));
  }
  app->AutoSave(form);
  const int32_t full = data::FixEvent::EV_CREW_FULL;
  const bool seen = full < app->eventList_.Length() && app->eventList_[full] != nullptr &&
                    app->eventList_[full]->CheckEvent();
  if (!seen && player->currentShip_ != nullptr && !player->IsCrewAddCheck()) {
    app->StartEvent(full);
  }
  form->Pop();
}

void StepJoining(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->select_ = form->select_ == COMMAND_WELCOME ? COMMAND_RENAME : COMMAND_WELCOME;
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (form->select_ == COMMAND_RENAME) {
      Rename(form);
    } else {
      Welcome(form);
    }
  }
}

int32_t MessagePages(Ptr<SubForm> form) {
  if (form->textAry_.IsNull()) return 1;
  return std::max(1, IntDiv(form->textAry_.Length() + LINES_PER_PAGE - 1, LINES_PER_PAGE));
}

void StepMessage(Ptr<SubForm> form) {
  form->frame_ += 1;
  if (form->frame_ < MESSAGE_WAIT || !Pressed(form)) return;
  if (form->mode_ == DECIDE_NEW_FRIEND_MODE_JOB_MASTER && form->page_ + 1 < MessagePages(form)) {
    form->page_ += 1;
    form->frame_ = 0;
    return;
  }
  form->Pop();
}

bool ProDecideNewFriend(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->processStep_ == DECIDE_NEW_FRIEND_APPEAR) {
    StepAppear(form);
  } else if (Joining(form)) {
    StepJoining(form);
  } else {
    StepMessage(form);
  }
  return true;
}

String Heading(Ptr<SubForm> form) {
  switch (form->mode_) {
    case DECIDE_NEW_FRIEND_MODE_JOB:
      return SubForm::LT(u"ジョブチェンジ");
    case DECIDE_NEW_FRIEND_MODE_STAR_UP:
      return SubForm::LT(u"才能アップ!!");
    case DECIDE_NEW_FRIEND_MODE_JOB_MASTER:
      return SubForm::LT(u"全ての職業をマスター");
    case DECIDE_NEW_FRIEND_MODE_CHANGE_SKILL:
      return SubForm::LT(u"特殊技能変更!!");
    case DECIDE_NEW_FRIEND_MODE_ITEM_MAX_ADD:
      return SubForm::LT(u"所持上限アップ!!");
    case DECIDE_NEW_FRIEND_MODE_FARM_SIZE_UP:
      return SubForm::LT(u"牧場上限アップ!!");
    case DECIDE_NEW_FRIEND_MODE_NAME_CHANGE:
      return SubForm::LT(u"改名しました");
    default:
      return SubForm::LT(u"新しく<0>が加わった!!",
                         form->crew_ == nullptr ? String(u"") : form->crew_->GetName());
  }
}

// The frame of the celebrating figures' loop.
int32_t JoyFrame(Ptr<SubForm> form, int32_t seb) {
  const int32_t frames = std::max(AppData::GetInstance()->resBody_->seb[seb]->GetMaxFrame(), 1);
  return IntRem(form->loopCounter_, frames);
}

void DrawCrewmates(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->jobList_.Length() == 0 || app->jobList_[0] == nullptr) return;
  Ptr<Job> first = app->jobList_[0];
  const bool appearing = form->processStep_ == DECIDE_NEW_FRIEND_APPEAR;
  if (appearing && form->value1_ < 2) return;
  if (appearing && form->value1_ == 2) {
    const int32_t t = std::min(form->frame_, 10);
    const int32_t frame = JoyFrame(form, SEB_RUN_RIGHT);
    first->DrawSample(g, 0, Graph::Easing(-20, 37, 10, t, 0), 157, SEB_RUN_RIGHT, frame);
    first->DrawSample(g, 1, Graph::Easing(260, 210, 10, t, 0), 157, SEB_RUN_RIGHT + 2, frame);
    return;
  }
  first->DrawSample(g, 0, 37, 157, SEB_JOY_RIGHT, JoyFrame(form, SEB_JOY_RIGHT));
  first->DrawSample(g, 1, 210, 157, SEB_JOY_LEFT, JoyFrame(form, SEB_JOY_LEFT));
  if (!Joining(form)) return;
  const String aboard =
      SubForm::LT(u"<0>人目!", String::FromInt(AppData::GetInstance()->player_->GetCrewNum()));
  SubForm::DrawMiniBox(g, 150, 100, 80);
  g->DrawString(aboard, 190, 103, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_BLACK);
}

void DrawMember(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<Crew> crew = form->crew_;
  if (crew == nullptr) return;
  const bool appearing = form->processStep_ == DECIDE_NEW_FRIEND_APPEAR;
  if (appearing && form->value1_ == 0) {
    DrawCharWalker(form, g, crew, Graph::Easing(-20, 120, 20, std::min(form->frame_, 20), 0), 157);
    return;
  }
  int32_t y = 145;
  if (appearing && form->value1_ <= 1) y = 157;
  if (appearing && form->value1_ == 2)
    y = Graph::Easing(157, 145, 10, std::min(form->frame_, 10), 0);
  if (!appearing && Is<Character>(crew)) {
    crew->Draw(g, 120, F(y), 0, SEB_JOY_RIGHT, JoyFrame(form, SEB_JOY_RIGHT));
  } else {
    DrawCharWalker(form, g, crew, 120, y);
  }
  if (form->mode_ == DECIDE_NEW_FRIEND_MODE_NEW && (!appearing || form->value1_ >= 3)) {
    data::Balloon::DrawFukidashi(g, data::Balloon::FUKIDASHI_YATTANE, 120, y - 25);
  }
}

// The name hint stands in the box under the two commands, shrunk to the box's width: below the
// box it lay under the soft keys of a 240-high area.
void DrawChoice(Ptr<SubForm> form, Ptr<Graphics> g) {
  static constexpr const char16_t* COMMANDS[] = {u"よろしく", u"名前を変えちゃう"};
  static constexpr int32_t BOX_X = 22, BOX_Y = 164, BOX_W = 196, BOX_H = 72;
  AppData::GetInstance()->DrawSubBox(g, BOX_X, BOX_Y, BOX_W, BOX_H);
  for (int32_t i = 0; i < 2; ++i) {
    // A command draws its label in the current colour: the one not chosen took the box's blue.
    g->SetColor(AppData::COLOR_FONT_BLACK);
    DrawCommand(form, g, SubForm::LT(String::FromUtf16(COMMANDS[i])), 120, 176 + 21 * i,
                Graphics::ANCHOR_CENTER, form->select_ == i, form->select_ == i,
                SubForm::Drug(GameView::VALUE_SELECT | i, true));
  }
  if (form->mode_ == DECIDE_NEW_FRIEND_MODE_NEW && !form->text_.IsNull()) {
    static constexpr int32_t HINT_Y = 220, HINT_MARGIN = 8;
    Ptr<selka::tessel::ui::TextFormat> fit = form->LF(u"", g, form->text_, BOX_W - 2 * HINT_MARGIN);
    const int32_t anchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
    if (fit == nullptr) {
      g->DrawString(form->text_, 120, HINT_Y, anchor, Rgb(122, 122, 122));
    } else {
      g->DrawString(fit, form->text_, 120, HINT_Y, anchor, Rgb(122, 122, 122));
    }
  }
}

String MessageText(Ptr<SubForm> form) {
  if (form->mode_ != DECIDE_NEW_FRIEND_MODE_JOB_MASTER || form->textAry_.IsNull()) {
    return form->eventText_.IsNull() ? String(u"") : form->eventText_;
  }
  String text = u"";
  for (int32_t k = 0; k < LINES_PER_PAGE; ++k) {
    const int32_t i = LINES_PER_PAGE * form->page_ + k;
    if (i >= form->textAry_.Length()) break;
    if (k > 0) text = text + u"<br>";
    text = text + form->textAry_[i];
  }
  return text;
}

void DrawMessage(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  AddSelectAnywhere(form, g);
  const int32_t h = IntDiv(66 * std::min(form->frame_, MESSAGE_UNROLL), MESSAGE_UNROLL);
  if (h <= 0) return;
  app->DrawSubBox(g, 13, 170, 213, h);
  g->PushClip(13, 170, 213, F(h));
  ScopeGuard unclip([&] { g->PopClip(); });
  selka::tessel::ui::TextLayout::Draw(g, MessageText(form), 17, 176, 205, 56,
                                      AppData::COLOR_FONT_WHITE, 0,
                                      Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
  if (form->frame_ >= MESSAGE_WAIT) {
    app->resCom_->DrawSeb(g, 212, 222, ResCom::RESCOM_SEB_PUSH_BLINK, 0);
  }
}

void DrawDecideNewFriend(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  Lib::SetCenterOrigin(g);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  DrawCrewmates(form, g);
  DrawMember(form, g);
  if (form->processStep_ != DECIDE_NEW_FRIEND_SELECT) return;
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(Heading(form), 119, 46, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  if (Joining(form)) {
    DrawChoice(form, g);
  } else {
    DrawMessage(form, g);
  }
}

}  // namespace

SubFormScreen DecideNewFriendScreen() {
  return SubFormScreen{
      .init = InitDecideNewFriend, .step = ProDecideNewFriend, .draw = DrawDecideNewFriend};
}

}  // namespace marrowtide::form
