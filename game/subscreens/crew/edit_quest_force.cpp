// The quest team: before a quest or a net-battle match the player sees the sortie teams and
// their members, and may start, choose other sortie teams, exchange members or open the battle
// options. The opener reads `result_`: 0 start, 1 back.
//
// Slots: `text_` the quest's or match's name; `text2_` the label of the start row; `value2_` 0
// marks the fallen members; `value3_` 0 a quest, 1 a net battle; `value1_` the highlighted row,
// the options row after the commands; `value7_` the free sortie slots last announced; `ary1_`
// the rows (`QuestCommand`); `battleOption_` the options; `resEvent_` the scene.

#include <algorithm>

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/force_edit_data.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Crew;
using game::ForceEditData;
using game::Human;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEnemy;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

// The quest team has one step: the choice of a row.
constexpr int32_t EDIT_QUEST_FORCE_SELECT = 0;
constexpr int32_t COMMAND_START = 0;
constexpr int32_t COMMAND_SORTIE = 1;
constexpr int32_t COMMAND_EXCHANGE = 2;
constexpr int32_t RESULT_START = 0;
constexpr int32_t RESULT_BACK = 1;
constexpr int32_t EVENT_ROAD = 6;
// A member's level label under its figure: the "Lv" mark (frame 12 of the mini digits) and the
// level, right-aligned toward the next figure. A level too long for that room starts a pixel past
// the mark instead of running back over it.
constexpr int32_t LV_MARK = 12;
constexpr int32_t LV_MARK_W = 9;
constexpr int32_t LV_RIGHT = 21;
constexpr int32_t MINI_DIGIT_W = 5;

// A row of the quest team: its label, untranslated but for the start row's, and its command.
class QuestCommand : public Object {
 public:
  QuestCommand(String label, int32_t command) : label_(std::move(label)), command_(command) {}
  const char* TypeName() const override { return "QuestCommand"; }
  String label_;
  int32_t command_;
};

Ptr<Player> ThePlayer() { return AppData::GetInstance()->player_; }

int32_t CommandCount(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

int32_t OptionCount(Ptr<SubForm> form) {
  return form->battleOption_ == nullptr ? 0 : form->battleOption_->Size();
}

// The rows the cursor goes over: the commands and, with options, the options row.
int32_t RowCount(Ptr<SubForm> form) { return CommandCount(form) + (OptionCount(form) > 0 ? 1 : 0); }

int32_t CommandAtRow(Ptr<SubForm> form, int32_t row) {
  if (row < 0 || row >= CommandCount(form)) return -1;
  return Cast<QuestCommand>(form->ary1_->ElementAt(row))->command_;
}

// The sortie teams that name an existing team, in order.
Ref<java::util::Vector<java::util::Vector<Human>>> SortieTeams() {
  Ptr<Player> player = ThePlayer();
  player->GetSearceForce(false);
  Ref<java::util::Vector<java::util::Vector<Human>>> teams =
      New<java::util::Vector<java::util::Vector<Human>>>();
  Ptr<java::util::Vector<java::util::Vector<Human>>> force = player->GetForce();
  for (int32_t i = 0; i < player->searchForceIndex_->Size(); ++i) {
    const int32_t line = player->searchForceIndex_->ElementAt(i)[0];
    if (line >= 0 && line < force->Size()) teams->AddElement(force->ElementAt(line));
  }
  return teams;
}

int32_t FreeSortieSlots() {
  Ptr<Player> player = ThePlayer();
  return player->searchForceIndex_->Size() - SortieTeams()->Size();
}

void InitEditQuestForce(Ptr<SubForm> form) {
  Ref<SubForm::List> rows = New<SubForm::List>();
  rows->AddElement(New<QuestCommand>(form->text2_, COMMAND_START));
  if (ThePlayer()->GetForceMax() > 1)
    rows->AddElement(New<QuestCommand>(u"チームを選ぶ", COMMAND_SORTIE));
  rows->AddElement(New<QuestCommand>(u"メンバー入替え", COMMAND_EXCHANGE));
  form->ary1_ = rows;
  AppData::GetInstance()->RemoveAllPopup();
  form->SetEvent(EVENT_ROAD);
}

// The free sortie slots are announced once for each new number of them.
void AnnounceFreeSlots(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->popupBuff_ != nullptr && !app->popupBuff_->IsEmpty()) return;
  if (ThePlayer()->GetForceMax() <= 1) return;
  const int32_t free = FreeSortieSlots();
  if (free <= 0 || free == form->value7_) return;
  form->value7_ = free;
  app->RemoveAllPopup();
  app->AddPopup(SubForm::LT(u"あと <0>ﾁｰﾑ追加できます", String::FromInt(free)));
}

void OpenOptions(Ptr<SubForm> form) {
  if (OptionCount(form) == 0) return;
  const bool quest = form->value3_ == 0;
  form->Push(OptionCount(form) == 1 ? CreateFreeEditForce(quest) : CreateBattleOption(quest));
}

bool ProEditQuestForce(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  AnnounceFreeSlots(form);
  app->UpdataPopup();
  form->DrawAllForms();
  const int32_t rows = RowCount(form);
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    form->value1_ = IntRem(form->value1_ + rows - 1, rows);
  }
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN))
    form->value1_ = IntRem(form->value1_ + 1, rows);
  const int32_t command = CommandAtRow(form, form->value1_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (command < 0) {
      OpenOptions(form);
      return true;
    }
    app->RemoveAllPopup();
    switch (command) {
      case COMMAND_START:
        ForceEditData::GetInstance()->Init();
        form->Pop(RESULT_START);
        break;
      case COMMAND_SORTIE:
        form->Push(CreateSelectSearchTeam());
        break;
      default:
        form->Push(CreateQuestEdit());
        break;
    }
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    app->RemoveAllPopup();
    form->Pop(RESULT_BACK);
    return true;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_1)) OpenOptions(form);
  return true;
}

// ---- drawing ----

int32_t Frame(Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb, int32_t counter) {
  if (res == nullptr || seb < 0 || seb >= res->seb.Length() || res->seb[seb] == nullptr) return 0;
  return IntRem(counter, std::max(res->seb[seb]->GetMaxFrame(), 1));
}

// A member standing facing down over its level label's place, with its injury mark.
void DrawMember(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  if (Is<Monster>(crew)) {
    const int32_t seb = ResEnemy::RESENEMY_SEB_WALK_DOWN;
    // Looped as a person's walk is: past the sheet's last frame the monster showed nothing.
    crew->Draw(g, F(x + 10), F(y + crew->GetHeightOff()), 0, seb,
               Frame(app->resEnemy_, seb, form->loopCounter_));
  } else {
    const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WAIT_DOWN;
    crew->Draw(g, F(x + 10), F(y), 0, seb, Frame(app->resBody_, seb, form->loopCounter_));
  }
  if (form->value2_ == 0 && crew->IsDead()) {
    app->resWindow_->DrawSeb(g, F(x + 10), F(y - 19), ResWindow::RESWINDOW_SEB_KEGA, 0);
  }
}

void DrawTeams(Ptr<SubForm> form, Ptr<Graphics> g, int32_t a) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::Vector<java::util::Vector<Human>>> teams = SortieTeams();
  const int32_t n = teams->Size();
  const int32_t d = n < 4 ? 23 : 19;
  // The figures first and every level label over them: a monster is wider than the 27 pixels
  // between the members and would hide its neighbour's label.
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (int32_t r = 0; r < n; ++r) {
      const int32_t y = a + 110 + IntDiv((3 - n) * d, 2) + r * d;
      Ptr<java::util::Vector<Human>> team = teams->ElementAt(r);
      for (int32_t i = 0; i < team->Size(); ++i) {
        const int32_t x = 43 + 13 * r + 27 * i;
        Ptr<Crew> crew = team->ElementAt(i)->GetCrew();
        if (pass == 0) {
          DrawMember(form, g, crew, x, y);
          continue;
        }
        app->resCom_->DrawSeb(g, F(x), F(y - 6), ResCom::RESCOM_SEB_NUM_MINI, LV_MARK);
        const int32_t lv = crew->GetLv();
        const int32_t right =
            std::max(x + LV_RIGHT, x + LV_MARK_W + 1 + MINI_DIGIT_W * Lib::GetNumWidth(lv));
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, lv, F(right), F(y - 6), 0,
                          Graphics::ANCHOR_RIGHT);
      }
    }
  }
}

// A net battle's header: the opponent's free-battle rank and the match's name; a quest's: the
// quest's name and the number of teams going.
void DrawHeader(Ptr<SubForm> form, Ptr<Graphics> g, int32_t a) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, a + 39, 213, 26);
  const int32_t y = a + 46;
  const String title = form->text_.IsNull() ? String(u"") : SubForm::LT(form->text_);
  const int32_t top = Graphics::ANCHOR_TOP;
  if (form->value3_ == 1) {
    // From rank 7 on the badge carries plus marks and the header starts further left.
    const int32_t shift = form->value4_ >= 7 ? 10 : 0;
    TextLayout::Draw(g, SubForm::LT(u"Free海賊ﾗﾝｸ"), F(25 - shift), F(y), 77, 12,
                     AppData::COLOR_FONT_WHITE, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE,
                     false);
    Lib::DrawFreeBattleRank(g, form->value4_, 107 - shift, y);
    TextLayout::Draw(g, title, 117, F(y), 101, 12, AppData::COLOR_FONT_WHITE, 0,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, false);
    return;
  }
  if (SubForm::Jp()) {
    g->DrawString(SubForm::LT(u"クエスト"), 25, F(y), Graphics::ANCHOR_LEFT | top,
                  AppData::COLOR_FONT_WHITE);
    g->DrawString(title, 120, F(y), Graphics::ANCHOR_CENTER | top, AppData::COLOR_FONT_WHITE);
  } else {
    g->DrawString(title, 25, F(y), Graphics::ANCHOR_LEFT | top, AppData::COLOR_FONT_WHITE);
  }
  g->DrawString(SubForm::LT(u"<0>チーム", String::FromInt(SortieTeams()->Size())), 170, F(y),
                Graphics::ANCHOR_LEFT | top, AppData::COLOR_FONT_WHITE);
}

void DrawCommands(Ptr<SubForm> form, Ptr<Graphics> g, int32_t a) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, a + 165, 213, 75);
  const int32_t n = CommandCount(form);
  const int32_t b = n == 2 ? 30 : 24;
  const int32_t f = a + 171 + IntDiv((3 - n) * b, 2) - (n == 2 ? 7 : 0);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t y = f + b * i;
    const bool focus = form->value1_ == i;
    Ptr<QuestCommand> row = Cast<QuestCommand>(form->ary1_->ElementAt(i));
    String label = row->command_ == COMMAND_START ? row->label_ : SubForm::LT(row->label_);
    if (row->command_ == COMMAND_SORTIE) {
      const int32_t teams = SortieTeams()->Size();
      const int32_t slots = ThePlayer()->searchForceIndex_->Size();
      if (slots > teams) {
        label = label + u" " + String::FromInt(teams) + u"/" + String::FromInt(slots);
        const int32_t w = g->StringWidth(label);
        app->resCom_->DrawSeb(g, F(IntDiv(240 - w, 2) - 15), F(y + 15), ResCom::RESCOM_SEB_SURPRISE,
                              0);
      }
    }
    form->FillCommandArea(g, focus, 35, y, 166, 16, SubForm::Drug(GameView::VALUE_1 | i, true));
    SubForm::DrawCommandString(g, focus, label, 120, y + 3,
                               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
  }
  if (OptionCount(form) == 0) return;
  String caption = u"戦闘オプション";
  if (OptionCount(form) == 1) {
    if (!SubForm::Jp()) {
      caption = u"隊列変更";
    } else if (form->value3_ == 1) {
      caption = u"<co=255,0,0>Free</co>隊列変更";
    } else {
      caption = u"<co=255,255,0>ｸｴｽﾄ</co>隊列変更";
    }
  }
  form->DrawExButton(g, SubForm::LT(caption), AppData::COLOR_FONT_WHITE, 120, a + 242,
                     Graphics::ANCHOR_CENTER, true, GameView::KEYID_1, form->value1_ == n);
}

void DrawEditQuestForce(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ != EDIT_QUEST_FORCE_SELECT) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  Lib::SetCenterOrigin(g);
  Ptr<Player> player = ThePlayer();
  const bool options = player->IsForceFreeEdit() || player->CheerBattleEnable();
  if (options) g->SetOrigin(g->GetOriginFX(), g->GetOriginFY() - 32);
  // A short bezel-less screen without the options button lifts the whole screen a little.
  Ptr<GameView> view = GameView::GetInstance();
  const bool low = view != nullptr && view->IsBezelless() && view->GetGameHeight() < 240;
  const int32_t a = low && OptionCount(form) == 0 ? -12 : 0;
  DrawHeader(form, g, a);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, F(a + 81), 0, 0);
  DrawTeams(form, g, a);
  DrawCommands(form, g, a);
  app->DrawPopup(g, 0, a + 81);
}

}  // namespace

SubFormScreen EditQuestForceScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitEditQuestForce,
                       .step = ProEditQuestForce,
                       .draw = DrawEditQuestForce};
}

}  // namespace marrowtide::form
