// The job chooser: a person looks at the jobs it knows, compares them with its present one and
// changes job. A change costs the knowledge the new job asks for and, for some jobs, medals,
// and starts the member again at level 1; a job already mastered can be taken again.
//
// Slots: `jobChangeChar_` the member; `ary1_` the known jobs in table order; `page_` the
// highlighted job; `value1_` the lower text (0 the requirement, 1 the knowledge, 2 the special
// ability); `scrollValue_` the first job of the strip; `dialog_` the yes/no question of a
// change, read when it has closed.

#include "game/data/char_model.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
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
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EquipData;
using data::Job;
using ext::util::Lib;
using game::Character;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The strip draws at most this many boxes and fewer when fewer jobs are known. At a step of 19
// pixels, ten boxes take 190 pixels, which leaves room for the arrows at both sides.
constexpr int32_t STRIP_SHOWN = 10;
// The modulus for stepping `value1_`. A further view also needs its own branch in DrawLowerText,
// which draws the requirement text for a value it doesn't test for.
constexpr int32_t TEXT_VIEWS = 3;
// The event picture behind the portraits.
constexpr int32_t EVENT_ROOM = 1;
// The shortcut icons of the change and of the items.
constexpr int32_t ICON_CHANGE = 9;
constexpr int32_t ICON_ITEMS = 16;
// Where the shortcuts stand, under the window.
constexpr int32_t SHORTCUT_Y = 190;
// Used both as the window's height and in working out how far the window is raised, so the two
// stay in step.
constexpr int32_t WINDOW_H = 181;
constexpr int32_t ITEM_TAB_ITEMS = 1;
// The place of the yes button in the BUTTONSTR_HAI_IIE pair that Choose pushes with its question;
// ProJobChange compares the dialog's result with it.
constexpr int32_t DIALOG_YES = 0;
// The rows below the panels are placed from PANEL_Y + PANEL_H, so a change to either moves the
// name bars, comparison, strip and lower text together.
constexpr int32_t PANEL_H = 52;
constexpr int32_t PANEL_Y = 23;
// A bedroom's picture in its panel, from the panel's top left: its left edge and its base.
constexpr int32_t ROOM_X = 1;
// Height of the base line for an ordinary bedroom; the next constant is for one whose IsBigChip is
// true. 50 is the last row inside the panel's frame.
constexpr int32_t ROOM_Y = 40;
constexpr int32_t ROOM_BIG_Y = 50;
// The knowledge bars of the lower text.
constexpr int32_t KNOW_BAR_W = 24;
// The new badge's bobbing frames.
constexpr int32_t NEW_FRAMES = 16;

// Doesn't check for null, and its callers use the result at once, so the member must be set on the
// form before InitJobChange runs.
Ptr<Character> Member(Ptr<SubForm> form) { return form->jobChangeChar_; }

// A list that hasn't been made yet counts as empty, so callers need no null check of their own.
int32_t JobCount(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// An index outside the list gives null instead of reaching ElementAt, so callers test the result
// and not the index.
Ptr<Job> JobAt(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= JobCount(form)) return nullptr;
  return Cast<Job>(form->ary1_->ElementAt(index));
}

// Null when `page_` points outside the list, as it does whenever the list is empty.
Ptr<Job> Highlighted(Ptr<SubForm> form) { return JobAt(form, form->page_); }

// Builds the list of known jobs and puts the highlight on the member's present one. If the present
// job isn't in the list, `page_` keeps the value it had.
void InitJobChange(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = Member(form);
  form->ary1_ = New<SubForm::List>();
  for (int32_t i = 0; i < app->jobList_.Length(); ++i) {
    Ptr<Job> job = app->jobList_[i];
    if (job == nullptr) continue;
    // `find_` is 0 for a known job. A job the member can take now becomes known here, and the mark
    // is set on the job in the shared table, so it outlasts this screen and counts for other
    // members too.
    if (c->CheckJobChange(job) == Character::JOB_CHANGE_OK) job->find_ = 0;
    if (job->find_ != 0) continue;
    // Must come before AddElement: the size of the list at this point is the index the job is
    // about to get.
    if (job->id_ == c->jobID_) form->page_ = form->ary1_->Size();
    form->ary1_->AddElement(job);
  }
  // Needs the final count and highlight, so it follows the loop; it brings the present job into
  // the visible part of the strip.
  form->ScrollUpdate(JobCount(form), STRIP_SHOWN, form->page_);
  RunTutorial(data::FixEvent::EV_FIRST_OPEN_JOB_CHANGE);
  form->SetEvent(EVENT_ROOM);
}

// A shield stays on only while a shield skill holds it, or goes back to a stock with room.
bool ShieldAllowsChange(Ptr<SubForm> form, Ptr<Character> c, Ptr<Job> job) {
  // Decides whether the change may go ahead, trying the cheapest answer first: no shield, a shield
  // skill already set, a shield skill brought by the new job, then room for one more in stock.
  // Only when all four fail is the notice pushed. ChangeJob calls this before anything is spent,
  // so a refusal costs nothing.
  Ptr<EquipData> shield = c->GetEquip(EquipData::CLASS_SHIELD);
  if (shield == nullptr) return true;
  if (c->GetSetSkill(data::Skill::TYPE_EQUIP_SHIELD) != nullptr) return true;
  Ptr<data::Skill> jobSkill = job->GetSkill();
  if (jobSkill != nullptr && jobSkill->type_ == data::Skill::TYPE_EQUIP_SHIELD) return true;
  if (shield->AddCheck(1)) return true;
  form->Push(SubForm::MakeDialog(
      SubForm::LT(u"<co=0,0,255><1></co>の所持上限を<br>超えてしまいます",
                  data::Skill::GetEquipShieldName() + u"\t" + shield->GetName())));
  return false;
}

// The member takes the highlighted job: the knowledge asked for is spent, the medals paid, and
// it starts again at level 1.
void ChangeJob(Ptr<SubForm> form) {
  // The steps depend on their order: check, pay, switch job and reset level, cap the battle
  // values, move skills, then drop the shield. The later steps read the member as it is after the
  // switch.
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = Member(form);
  Ptr<Job> job = Highlighted(form);
  if (job == nullptr || !ShieldAllowsChange(form, c, job)) return;
  // Medals are paid by adding a negative amount. The price isn't checked again here; it relies on
  // the JOB_CHANGE_OK that Choose required before asking.
  if (job->medalNum_ > 0) {
    app->player_->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -job->medalNum_);
  }
  // Each entry is a pair of knowledge kind and level asked for. A member with level 5 in a kind
  // that costs 3 keeps level 2; neither level nor experience falls below 0. A job without a table
  // costs no knowledge.
  for (int32_t i = 0; job->jobChange_ != nullptr && i < job->jobChange_.Length(); ++i) {
    const int32_t kind = job->jobChange_[i][0];
    const int32_t level = job->jobChange_[i][1];
    c->knowExp_[kind] = std::max(0, c->knowExp_[kind] - c->GetKnowLvExp(kind));
    c->knowLv_[kind] = std::max(0, c->knowLv_[kind] - level);
  }
  // Kept before `jobID_` is overwritten, because the result screen pushed at the end is given the
  // job that was left.
  const int32_t oldJob = c->jobID_;
  c->lv_ = 1;
  c->exp_ = 0;
  c->jobID_ = job->id_;
  // Caps the current values at the maximum read after job and level have changed. With a new
  // maximum of 50, 80 HP becomes 50 while 30 HP stays 30; nothing is healed.
  c->battleHP_ = std::min(c->battleHP_, c->GetParam(AppData::PARAM_HP));
  c->battleSP_ = std::min(c->battleSP_, c->GetParam(AppData::PARAM_SP));
  // The two branches mirror each other. In the first, the base skill is taken out of the skill
  // list and its id is kept in `assistSkillID_`; in the second, the skill kept under that id is
  // put at the end of the list, provided CheckSkill has no objection.
  if (c->CheckLearnSKill()) {
    Ptr<data::Skill> base = c->GetBaseSkill();
    // Searches from the end and stops after one removal, so the index is not used again once the
    // list has shifted. Without a base skill the loop doesn't run.
    for (int32_t i = c->skill_->Size() - 1; base != nullptr && i >= 0; --i) {
      if (c->GetSkill(i) != base) continue;
      c->RemoveSkill(i);
      c->assistSkillID_ = base->id_;
      break;
    }
  } else if (c->assistSkillID_ >= 0 && c->assistSkillID_ < app->skillList_.Length()) {
    Ptr<data::Skill> assist = app->skillList_[c->assistSkillID_];
    if (c->CheckSkill(assist) == Character::SKILL_ERR_NO) c->ChangeSkill(assist, c->skill_->Size());
  }
  // Has to follow the skill moves above, since they can change whether a shield skill is set.
  // Reaching this with a shield on means ShieldAllowsChange found room for it in stock.
  if (c->GetSetSkill(data::Skill::TYPE_EQUIP_SHIELD) == nullptr) {
    c->Equip(EquipData::CLASS_SHIELD, nullptr);
  }
  form->Push(CreateJobChange(Ref<game::Crew>(c), oldJob));
}

// Answers the select key on the highlighted job. It changes nothing itself: when the change is
// possible it only asks, and ProJobChange acts on the answer in a later step.
void Choose(Ptr<SubForm> form) {
  Ptr<Character> c = Member(form);
  Ptr<Job> job = Highlighted(form);
  if (job == nullptr || job->id_ == c->jobID_) return;
  const int32_t check = c->CheckJobChange(job);
  switch (check) {
    case Character::JOB_CHANGE_FEW_MEDALS:
      form->Push(Player::CreateLowMedalDialog());
      return;
    // No dialog here; the requirement view of the lower text already says that too few jobs are
    // mastered.
    case Character::JOB_CHANGE_FEW_MASTERED:
      return;
    // A mastered job gets a red line marked as mastered in the question, so that the player
    // notices before retaking it at level 1.
    case Character::JOB_CHANGE_OK: {
      const String question =
          c->CheckJobMaster(job)
              ? SubForm::LT(u"<co=255,0,0>Lv1 <0> (ﾏｽﾀｰ済)</co><br>ｼﾞｮﾌﾞﾁｪﾝｼﾞします", job->name_)
              : SubForm::LT(u"Lv1 <0><br>ｼﾞｮﾌﾞﾁｪﾝｼﾞします", job->name_);
      form->Push(question, SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
      return;
    }
    // Any other result is the kind of knowledge that is lacking, as RequirementText shows by using
    // it as an index of names.
    default:
      RunTutorial(data::FixEvent::EV_JOB_CHANGE_NO_KNOW);
      return;
  }
}

// One step of the screen. A closed question is dealt with first and ends the step when the answer
// was yes; then come the empty list, the highlight and at most one of the action keys.
bool ProJobChange(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->dialog_ != nullptr) {
    const bool yes = form->dialog_->result_ == DIALOG_YES;
    // Cleared before ChangeJob, so that one answer is acted on once and a dialog pushed from there
    // doesn't meet the old one.
    form->dialog_ = nullptr;
    if (yes) {
      ChangeJob(form);
      return true;
    }
  }
  const int32_t n = JobCount(form);
  // Must stay ahead of the key handling, which takes a remainder by `n` and can't do so with 0.
  if (n == 0) {
    form->Pop();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"転職できる職業がありません")));
    return true;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // Both directions wrap round. With 12 jobs, left from index 0 gives (0 + 11) rem 12 = 11, and
  // right from 11 gives 0. Adding n - 1 keeps the value from going negative.
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) form->page_ = IntRem(form->page_ + n - 1, n);
  if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) form->page_ = IntRem(form->page_ + 1, n);
  // Runs after the keys, and in each step, so the strip also follows a highlight moved by touch.
  form->ScrollUpdate(n, STRIP_SHOWN, form->page_);
  Ptr<AppData> app = AppData::GetInstance();
  if (canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Choose(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    // Steps the lower text 0, 1, 2 and back to 0; values other than 0 also turn the name bars into
    // skill lines.
    form->value1_ = IntRem(form->value1_ + 1, TEXT_VIEWS);
  } else if (canvas->CheckKeyPulse(KeyBits::KEY_0)) {
    // The member's human may be gone, in which case the key does nothing.
    Ptr<game::Human> h = Member(form)->human_.Get();
    if (h != nullptr) form->Push(CreateDirectUseJobChangeItem(h, ITEM_TAB_ITEMS));
  }
  return true;
}

// ---- drawing ----

void DrawFigure(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c, Ptr<Job> job, int32_t x,
                int32_t y) {
  // Draws the member with its own gender, weapon and shield but in the given job, so the two
  // panels differ only by the job. An id of -1 stands for no weapon or shield when there is no
  // equipment table.
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT;
  // At least 1, because the count is the divisor of the frame's remainder.
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  const int32_t weapon = c->equip_ == nullptr ? -1 : c->equip_[EquipData::CLASS_WEAPON];
  const int32_t shield = c->equip_ == nullptr ? -1 : c->equip_[EquipData::CLASS_SHIELD];
  data::CharModel::Draw(g, seb, IntRem(form->loopCounter_, frames), c->gender_, weapon, shield, job,
                        -1, F(x), F(y), nullptr, 0);
}

// The monster that keeps a beast tamer company in its panel: the first monster aboard, else the
// first of the monster table, standing for any.
void DrawCompanion(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t seb = main::ResEnemy::RESENEMY_SEB_WALK_RIGHT;
  const int32_t frames = std::max(app->resEnemy_->seb[seb]->GetMaxFrame(), 1);
  const int32_t frame = IntRem(form->loopCounter_, frames);
  // Only the first list of `humans_` is searched, and the first monster found ends the search. The
  // table's first model is reached when the list is absent or holds no monster.
  if (!app->humans_.IsNull() && app->humans_.Length() > 0 && app->humans_[0] != nullptr) {
    for (Ptr<game::Human> h : *app->humans_[0]) {
      if (Is<game::Monster>(h->GetCrew())) {
        h->GetCrew()->Draw(g, F(x), F(y + h->GetCrew()->GetHeightOff()), 0, seb, frame);
        return;
      }
    }
  }
  if (app->enemyModelList_.IsNull() || app->enemyModelList_.Length() == 0) return;
  Ptr<data::EnemyModel> model = app->enemyModelList_[0];
  if (model != nullptr) {
    model->Draw(g, x, y + data::EnemyModel::SIZE_OFF()[model->size_], 0, seb, frame);
  }
}

// A portrait panel: the event room behind, and the bedroom the job sleeps in at its left.
void DrawPanel(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
               Ptr<data::ShipInChipModel> room) {
  // An outline covers one pixel more each way than its given size, so 79 by 51 frames a panel of
  // 80 by 52, and the fill and clip of 78 by 50 fit just inside.
  g->DrawRect(F(x), F(y), 79, PANEL_H - 1, Rgb(26, 61, 195));
  g->FillRect(F(x + 1), F(y + 1), 78, PANEL_H - 2, Rgb(222, 238, 255));
  g->PushClip(F(x + 1), F(y + 1), 78, PANEL_H - 2);
  ScopeGuard unclip([&] { g->PopClip(); });
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, F(x - 80), F(y - 10), 0, 0);
  if (room != nullptr)
    room->Draw(g, F(x + ROOM_X), F(y + (room->IsBigChip() ? ROOM_BIG_Y : ROOM_Y)));
}

// The bedroom shown for `job`: the member's own when it keeps a shop there, else the job's.
Ptr<data::ShipInChipModel> RoomFor(Ptr<Character> c, Ptr<Job> job) {
  Ptr<data::ShipInChipModel> own = c->GetBedRoomModel();
  if (own != nullptr && own->IsShop()) return own;
  return job->GetBedRoomModel();
}

// What the highlighted job asks for, above its panel; short requirements in red digits.
void DrawRequirements(Ptr<Graphics> g, Ptr<Character> c, Ptr<Job> job, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  // `at` moves on only past what was drawn, so the icons close up when a requirement is absent.
  // From x = 140 with all kinds present, the star stands at 140, the medal at 166 and the first
  // knowledge at 196.
  int32_t at = x;
  if (job->masterNum_ > 0) {
    app->resWindow_->DrawSeb(g, F(at), F(y), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
    const bool short_ = c->masterJob_->Size() < job->masterNum_;
    app->DrawNumImage(g, short_ ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE,
                      job->masterNum_, F(at + 12), F(y + 1));
    at += 26;
  }
  if (job->medalNum_ > 0) {
    const bool short_ = app->player_->GetResearchPoint(Player::POINT_MEDAL) < job->medalNum_;
    app->resWindow_->DrawSeb(g, F(at), F(y), ResWindow::RESWINDOW_SEB_MEDAL_ICON, 0);
    app->DrawNumImage(g, short_ ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE,
                      job->medalNum_, F(at + 14), F(y + 1));
    at += 30;
  }
  for (int32_t i = 0; job->jobChange_ != nullptr && i < job->jobChange_.Length(); ++i) {
    const int32_t kind = job->jobChange_[i][0];
    const int32_t level = job->jobChange_[i][1];
    AppData::DrawKnowIcon(g, kind, at, y);
    app->DrawNumImage(
        g, c->knowLv_[kind] < level ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE,
        level, F(at + 14), F(y + 1));
    at += 26;
  }
}

void DrawNameBar(Ptr<Graphics> g, const String& text, int32_t x, int32_t y, bool mastered) {
  g->FillRect(F(x), F(y), 88, 15, Rgb(12, 78, 230));
  g->DrawRect(F(x), F(y), 87, 14, Rgb(193, 226, 255));
  // 44 is half the bar's width of 88, which centres the text.
  g->DrawString(text, F(x + 44), F(y + 1), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  if (mastered) {
    AppData::GetInstance()->resWindow_->DrawSeb(g, F(x + 80), F(y - 4),
                                                ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
  }
}

String SkillLine(Ptr<Character> c, Ptr<Job> job) {
  // The prefix tells whether the member has already mastered the job that gives the skill.
  const String skill = SubForm::LT(job->GetSkillName());
  return c->CheckJobMaster(job) ? SubForm::LT(u"済:") + skill : SubForm::LT(u"ｽｷﾙ:") + skill;
}

void DrawComparison(Ptr<Graphics> g, Ptr<Job> now, Ptr<Job> next, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  // Fills the grid downwards, two to a column: parameter 0 at (12, y), 1 at (12, y + 15), 2 at
  // (84, y).
  for (int32_t i = 0; i < AppData::PARAM_END; ++i) {
    const int32_t x = 12 + 72 * IntDiv(i, 2);
    const int32_t ry = y + 15 * IntRem(i, 2);
    app->resWindow_->DrawSeb(g, F(x), F(ry), ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, i);
    // Both ranks come from entry 1 of the jobs' own tables, so the member's current level and
    // equipment play no part in the comparison.
    const int32_t a = AppData::GetParamRank(i, now->param_[i][1]);
    const int32_t b = AppData::GetParamRank(i, next->param_[i][1]);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, a, F(x + 34), F(ry + 1), 0,
                      Graphics::ANCHOR_RIGHT);
    // Only a fall in rank is marked, with a red down arrow and red digits; an equal or higher rank
    // gets the same black arrow.
    g->DrawString(b < a ? String(u"▼") : String(u"▶"), F(x + 38), F(ry),
                  Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                  b < a ? AppData::COLOR_FONT_RED : AppData::COLOR_FONT_BLACK);
    app->DrawNumImage(g, b < a ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE, b,
                      F(x + 60), F(ry + 1), 0, Graphics::ANCHOR_RIGHT);
  }
}

void DrawStrip(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c, int32_t y) {
  const int32_t n = JobCount(form);
  const int32_t shown = std::min(n, STRIP_SHOWN);
  // Centres the strip on x = 114. Ten boxes give 114 - 95 = 19; three give 114 - 28 = 86, as 57 /
  // 2 is rounded down.
  const int32_t left = 114 - IntDiv(shown * 19, 2);
  for (int32_t i = 0; i < shown; ++i) {
    const int32_t index = form->scrollValue_ + i;
    Ptr<Job> job = JobAt(form, index);
    if (job == nullptr) continue;
    const int32_t x = left + 19 * i;
    const bool focus = index == form->page_;
    g->FillRect(F(x), F(y), 18, 22, focus ? Rgb(255, 220, 110) : Rgb(85, 165, 253));
    // The cursor blinks on the highlighted job.
    const bool cursor = focus && IntRem(IntDiv(form->loopCounter_, 8), 2) == 0;
    g->DrawRect(F(x), F(y), 17, 21, cursor ? Rgb(58, 255, 63) : Rgb(26, 61, 195));
    // The index shares one number with the VALUE_PAGE tag; TouchValue gets the two back as type
    // and value.
    form->AddTouch(g, x, y, 18, 22, SubForm::Drug(GameView::VALUE_PAGE | index, true));
    {
      // The figure is anchored at y + 24, below the box, so the clip cuts it to the 16 by 20
      // pixels inside the frame. Only the highlighted figure moves; the others stay at frame 0.
      g->PushClip(F(x + 1), F(y + 1), 16, 20);
      ScopeGuard unclip([&] { g->PopClip(); });
      const int32_t seb = ResBody::RESBODY_SEB_WAIT_DOWN;
      const int32_t frames = std::max(AppData::GetInstance()->resBody_->seb[seb]->GetMaxFrame(), 1);
      job->DrawSample(g, c->gender_, F(x + 9), F(y + 24), seb,
                      focus ? IntRem(form->loopCounter_, frames) : 0);
    }
    // Half-transparent black over a job that can't be taken now. The present job is left bright
    // whatever the check says, and the star is drawn afterwards so that it isn't dimmed.
    if (c->CheckJobChange(job) != Character::JOB_CHANGE_OK && job->id_ != c->jobID_) {
      g->FillRect(F(x), F(y), 18, 22, 0x80000000);
    }
    if (c->CheckJobMaster(job)) {
      AppData::GetInstance()->resWindow_->DrawSeb(g, F(x), F(y),
                                                  ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
    }
  }
  // The new marks over the strip, once every box is drawn: a badge is wider than its box.
  for (int32_t i = 0; i < shown; ++i) {
    Ptr<Job> job = JobAt(form, form->scrollValue_ + i);
    if (job == nullptr || job->new_ != 0) continue;
    AppData::GetInstance()->resWindow_->DrawSeb(g, F(left + 19 * i + 9), F(y + 20),
                                                ResWindow::RESWINDOW_SEB_MENU_NEW,
                                                IntRem(form->loopCounter_, NEW_FRAMES));
  }
  // Reaches 12 pixels past the strip on both sides: with ten boxes, from 7 to 221. A single job
  // has nowhere to move to, so it gets no arrows.
  if (n > 1) form->DrawLRArrow(g, left - 12, y + 11, shown * 19 + 24);
}

String RequirementText(Ptr<Character> c, Ptr<Job> job) {
  // Comes first because the present job needs no requirement text, whatever CheckJobChange would
  // say of it.
  if (job->id_ == c->jobID_) return SubForm::LT(u"現在の職業です");
  const int32_t check = c->CheckJobChange(job);
  switch (check) {
    case Character::JOB_CHANGE_FEW_MEDALS:
      return SubForm::LT(u"<co=255,25,25><0></co>が不足しています",
                         Player::GetPointName(Player::POINT_MEDAL));
    case Character::JOB_CHANGE_FEW_MASTERED:
      return SubForm::LT(u"<co=255,25,25>ジョブマスター数</co>が不足しています");
    case Character::JOB_CHANGE_OK:
      return SubForm::LT(u"知識を消費して転職できます");
    // The result is the index of the lacking knowledge, used directly to find its name.
    default:
      return SubForm::LT(u"知識｢<co=255,25,25><0></co>｣が不足しています",
                         SubForm::LT(AppData::KNOW_STR_LIST()[check]));
  }
}

void DrawLowerText(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c, Ptr<Job> job, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  SubForm::DrawMiniBox(g, 7, y, 214);
  if (form->value1_ == 1) {
    // Off for frames 8 to 15 of every 16. Only the icons of knowledge the highlighted job asks for
    // blink; the rest stay on.
    const bool blinkOff = IntRem(IntDiv(form->loopCounter_, 8), 2) == 1;
    for (int32_t k = 0; k < AppData::KNOW_END; ++k) {
      const int32_t x = 12 + 30 * k;
      // Stays 0 for a kind the job doesn't ask for, which keeps its icon steady.
      int32_t need = 0;
      for (int32_t i = 0; job->jobChange_ != nullptr && i < job->jobChange_.Length(); ++i) {
        if (job->jobChange_[i][0] == k) need = job->jobChange_[i][1];
      }
      if (!(need > 0 && blinkOff)) AppData::DrawKnowIcon(g, k, x, y + 2);
      app->DrawNumImage(
          g, c->knowLv_[k] < need ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE,
          c->knowLv_[k], F(x + 26), F(y + 3), 0, Graphics::ANCHOR_RIGHT);
      // The way to the next level, full at the top.
      const int32_t ratio = c->knowLv_[k] >= game::Crew::KNOW_LV_MAX
                                ? 100
                                : Lib::GetRatio(c->knowExp_[k], c->GetKnowLvExp(k));
      const auto& colour = AppData::KNOW_COLOR[k];
      g->FillRect(F(x + 2), F(y + 15), KNOW_BAR_W, 2, Rgb(44, 53, 42));
      // The share is a percentage turned into pixels: 50 gives 50 * 24 / 100 = 12 of the bar's 24.
      g->FillRect(F(x + 2), F(y + 15), F(IntDiv(ratio * KNOW_BAR_W, 100)), 2,
                  Rgb(colour[0], colour[1], colour[2]));
    }
    return;
  }
  if (form->value1_ == 2) {
    g->DrawString2(SubForm::LT(u"特殊技能:") + c->GetJobExplain(), F(114), F(y + 3),
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
    return;
  }
  g->DrawString2(RequirementText(c, job), F(114), F(y + 3),
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
}

// Draws back to front: window, panels, figures, the shade over a job that can't be taken, then
// marks and requirements, which stay readable because they come after the shade.
void DrawJobChange(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = Member(form);
  Ptr<Job> next = Highlighted(form);
  Ptr<Job> now = c->GetJob();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  // Puts the caller's origin back on each way out, including the early return when no job is
  // highlighted.
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const String title = c->GetName() + SubForm::LT(u"  職業 ") + String::FromInt(form->page_ + 1) +
                       u"/" + String::FromInt(JobCount(form));
  // The shortcuts to the job's change and to the items hang under the window, its foot.
  const Array<int32_t> icon = app->resCom_->seb[ResCom::RESCOM_SEB_SHORTCUT_ICON]->GetSprite(0, 0);
  // The bottom edge of the shortcut icon, from its sprite's own offset and height, so that the
  // window is raised enough for the icon to show beneath it.
  const int32_t foot =
      SHORTCUT_Y + icon[selka::tessel::ui::Seb::SP_TRANS_Y] + icon[selka::tessel::ui::Seb::SP_H];
  form->DrawWindow(g, 229, WINDOW_H, 0,
                   RaisedToShowFoot(WINDOW_H, MyFormBase::WINDOW_OFFSET_Y, foot), title);
  if (next == nullptr) return;
  DrawPanel(form, g, 12, PANEL_Y, c->GetBedRoomModel());
  DrawPanel(form, g, 136, PANEL_Y, RoomFor(c, next));
  DrawFigure(form, g, c, now, 52, PANEL_Y + 47);
  DrawFigure(form, g, c, next, 176, PANEL_Y + 47);
  {
    // A beast tamer's monster beside it.
    g->PushClip(13, F(PANEL_Y + 1), 78, F(PANEL_H - 2));
    ScopeGuard unclip([&] { g->PopClip(); });
    if (c->IsMonsterMaster()) DrawCompanion(form, g, 76, PANEL_Y + 47);
  }
  {
    g->PushClip(137, F(PANEL_Y + 1), 78, F(PANEL_H - 2));
    ScopeGuard unclip([&] { g->PopClip(); });
    if (next->IsMonsterMaster()) DrawCompanion(form, g, 200, PANEL_Y + 47);
  }
  if (c->masterJob_->Size() > 0) {
    app->resWindow_->DrawSeb(g, 14, F(PANEL_Y + 2), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, c->masterJob_->Size(), 26,
                      F(PANEL_Y + 3));
  }
  // A mastered job shows a star where the level would otherwise stand.
  if (c->IsMastedJob()) {
    app->resWindow_->DrawSeb(g, 76, F(PANEL_Y + 2), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
  } else {
    app->resWindow_->DrawSeb(g, 62, F(PANEL_Y + 3), ResWindow::RESWINDOW_SEB_LV, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, c->GetLv(), 89, F(PANEL_Y + 3), 0,
                      Graphics::ANCHOR_RIGHT);
  }
  if (c->CheckJobChange(next) != Character::JOB_CHANGE_OK && next->id_ != c->jobID_) {
    g->FillRect(137, F(PANEL_Y + 1), 78, F(PANEL_H - 2), 0x80000000);
  }
  if (next->new_ == 0) app->resCom_->DrawSeb(g, 198, F(PANEL_Y + 3), ResCom::RESCOM_SEB_NEW, 0);
  form->DrawLRArrow(g, 94, PANEL_Y + 26, 40);
  DrawRequirements(g, c, next, 140, PANEL_Y + 3);
  const bool skills = form->value1_ != 0;
  // With the panels ending at 75, the name bars stand at 77, the comparison at 96, the strip at
  // 128 and the lower text at 155.
  DrawNameBar(g, skills ? SkillLine(c, now) : now->name_, 8, PANEL_Y + PANEL_H + 2,
              c->CheckJobMaster(now));
  DrawNameBar(g, skills ? SkillLine(c, next) : next->name_, 132, PANEL_Y + PANEL_H + 2,
              c->CheckJobMaster(next));
  DrawComparison(g, now, next, PANEL_Y + PANEL_H + 21);
  DrawStrip(form, g, c, PANEL_Y + PANEL_H + 53);
  DrawLowerText(form, g, c, next, PANEL_Y + PANEL_H + 80);
  form->AddTouchShortcut(g, ICON_CHANGE, 30, SHORTCUT_Y, 0);
  form->AddTouchShortcut(g, GameView::ID_EXT_BUTTON, ICON_ITEMS, 198, SHORTCUT_Y, 0);
}

// A job of the strip chosen by touch becomes the highlighted one.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // False for a touch value that isn't a job of the strip. A page value out of range still returns
  // true but leaves the highlight alone. Touching only highlights; changing job still goes through
  // Choose.
  if (type != GameView::VALUE_PAGE) return false;
  if (value >= 0 && value < JobCount(form)) form->page_ = value;
  return true;
}

}  // namespace

// Ties the functions above to the screen. The two soft labels must match those ProJobChange asks
// about: left switches the lower text, right goes back.
SubFormScreen JobChangeScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitJobChange,
                       .step = ProJobChange,
                       .draw = DrawJobChange,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
