// Skill setting: a person puts the skills it has learned into the slots that its star level
// gives, replaces them and takes them off; a shield stays on only while a shield skill holds it.
// In viewing mode the same screen shows the skills without the setting commands; only taking a
// skill off stays.
//
// Slots: `mode_` SET_SKILL_MODE_SET or SET_SKILL_MODE_LOOK; `ary1_` the figures; `page_` the one
// shown; `processStep_` 0 for the slots, 1 for the learned skills; `focus_` the slot row (in
// setting mode the row after the set skills adds one); `select_`, `scrollValue_`, `camY_` the
// cursor and scroll of the learned skills; `frame_` the blinking.

#include "game/data/equip_data.h"
#include "game/data/fix_event.h"
#include "game/data/skill.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EquipData;
using data::Skill;
using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t SET_SKILL_PRO_CHAR_SELECT = 0;
constexpr int32_t SET_SKILL_PRO_SKILL_SELECT = 1;
constexpr int32_t ROW_H = 18;
constexpr int32_t LEARNED_ROWS = 7;
// The learned skills' list: where its costs' part begins, the set or job mark of a row, and the
// tip of the finger that points at the focused row from the left, on the list box's edge.
constexpr int32_t COST_X = 148;
constexpr int32_t MARK_X = 207;
constexpr int32_t FINGER_TIP_X = 14;
constexpr int32_t TOP_LEFT = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
constexpr int32_t TOP_CENTER = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;

Ptr<Human> Shown(Ptr<SubForm> form) {
  if (form->ary1_ == nullptr || form->page_ < 0 || form->page_ >= form->ary1_->Size()) {
    return nullptr;
  }
  return As<Human>(form->ary1_->ElementAt(form->page_));
}

Ptr<Character> Person(Ptr<SubForm> form) {
  Ptr<Human> h = Shown(form);
  return h == nullptr ? Ptr<Character>() : As<Character>(h->GetCrew());
}

bool Setting(Ptr<SubForm> form) { return form->mode_ == SET_SKILL_MODE_SET; }

int32_t SetCount(Ptr<Character> c) { return c->skill_->Size(); }

int32_t LearnedCount(Ptr<Character> c) { return c->learnSkill_->Size(); }

Ptr<Skill> Learned(Ptr<Character> c, int32_t index) {
  if (index < 0 || index >= LearnedCount(c)) return nullptr;
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t id = c->learnSkill_->ElementAt(index);
  return id >= 0 && id < app->skillList_.Length() ? Ptr<Skill>(app->skillList_[id]) : nullptr;
}

int32_t RowCount(Ptr<SubForm> form, Ptr<Character> c) {
  return SetCount(c) + (Setting(form) && c->GetSkillEmptySlot() > 0 ? 1 : 0);
}

bool IsShieldSkill(Ptr<Skill> s) { return s != nullptr && s->type_ == Skill::TYPE_EQUIP_SHIELD; }

// Losing the skill of slot `index` (for `replacement`) keeps the shield only while another
// shield skill holds it; otherwise the shield comes off, or, when its stock is full, nothing
// changes. False when the change is refused.
bool KeepsShield(Ptr<SubForm> form, Ptr<Character> c, int32_t index, Ptr<Skill> replacement) {
  Ptr<EquipData> shield = c->GetEquip(EquipData::CLASS_SHIELD);
  if (shield == nullptr || IsShieldSkill(c->GetBaseSkill()) || IsShieldSkill(replacement)) {
    return true;
  }
  for (int32_t i = 0; i < SetCount(c); ++i) {
    if (i != index && IsShieldSkill(c->GetSkill(i))) return true;
  }
  const String names = Skill::GetEquipShieldName() + u"\t" + shield->GetName();
  if (!shield->AddCheck(1)) {
    form->Push(SubForm::MakeDialog(
        SubForm::LT(u"<co=0,0,255><0></co>を外そうとしましたが<br><co=0,0,255><1></"
                    u"co>の所持上限を<br>超えてしまいます",
                    names)));
    return false;
  }
  form->Push(SubForm::MakeDialog(
      SubForm::LT(u"<co=0,0,255><0></co>が外れ<br><co=0,0,255><1></co>が外されました", names)));
  c->Equip(EquipData::CLASS_SHIELD, nullptr);
  return true;
}

void InitSetSkill(Ptr<SubForm>) { RunTutorial(data::FixEvent::EV_FIRST_OPEN_SKILL); }

void StepSlots(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // Viewing sets no skill, but a skill can still be taken off there.
  form->SetSoftLabel(AppData::SOFT_HAZUSU, AppData::SOFT_MODORU);
  const int32_t n = form->ary1_->Size();
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->page_ = IntRem(form->page_ + n - 1, n);
    form->focus_ = 0;
  } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->page_ = IntRem(form->page_ + 1, n);
    form->focus_ = 0;
  }
  Ptr<Character> c = Person(form);
  if (c != nullptr) {
    const int32_t rows = RowCount(form, c);
    if (rows > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
      form->focus_ = IntRem(form->focus_ + rows - 1, rows);
    } else if (rows > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
      form->focus_ = IntRem(form->focus_ + 1, rows);
    }
  }
  if (Setting(form) && c != nullptr && canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    if (LearnedCount(c) == 0) {
      RunTutorial(data::FixEvent::EV_NO_LEARN_SKILL);
      return;
    }
    Ptr<Skill> set = c->GetSkill(form->focus_);
    int32_t at = 0;
    for (int32_t i = 0; set != nullptr && i < LearnedCount(c); ++i) {
      if (c->learnSkill_->ElementAt(i) == set->id_) at = i;
    }
    form->select_ = at;
    form->_slipScrollUpdate(at, LearnedCount(c), LEARNED_ROWS, ROW_H, 1, 1);
    form->processStep_ = SET_SKILL_PRO_SKILL_SELECT;
    return;
  }
  if (c != nullptr && app->IsPushSoftLabel(AppData::SOFT_HAZUSU)) {
    if (form->focus_ < SetCount(c) && KeepsShield(form, c, form->focus_, nullptr)) {
      c->RemoveSkill(form->focus_);
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
}

void StepLearned(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  Ptr<Character> c = Person(form);
  if (c == nullptr) {
    form->processStep_ = SET_SKILL_PRO_CHAR_SELECT;
    return;
  }
  form->select_ = form->SlipScrollControl(LearnedCount(c), LEARNED_ROWS, ROW_H, 1, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<Skill> s = Learned(c, form->select_);
    if (s == nullptr) return;
    switch (c->CheckSkill(s, form->focus_)) {
      case Character::SKILL_ERR_SLOT_OVER:
        RunTutorial(data::FixEvent::EV_NO_SKILL_SLOT);
        return;
      case Character::SKILL_ERR_NO:
        if (!KeepsShield(form, c, form->focus_, s)) return;
        c->ChangeSkill(s, form->focus_);
        form->processStep_ = SET_SKILL_PRO_CHAR_SELECT;
        return;
      default:
        return;
    }
  }
  if (AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = SET_SKILL_PRO_CHAR_SELECT;
  }
}

bool ProSetSkill(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  if (form->ary1_ == nullptr || form->ary1_->Size() == 0) {
    form->Pop();
    return true;
  }
  form->frame_ = form->frame_ >= SubForm::COUNTER_WRAP - 1 ? 0 : form->frame_ + 1;
  if (form->processStep_ == SET_SKILL_PRO_SKILL_SELECT) {
    StepLearned(form);
  } else {
    StepSlots(form);
  }
  return true;
}

// ---- drawing ----

// A skill's row: its icon, its name, its cost and the SP it uses.
void DrawSkillRow(Ptr<Graphics> g, Ptr<Skill> s, Ptr<Crew> crew, int32_t x, int32_t y,
                  int32_t color) {
  s->DrawIcon(g, F(x), F(y));
  g->DrawString(s->name_, F(x + 18), F(y + 2), TOP_LEFT, color);
  s->DrawCost(g, F(x + 132), F(y));
  const int32_t sp = s->GetUseSP(crew);
  if (sp > 0) {
    g->DrawString(AppData::PARAM_LIST()[AppData::PARAM_SP] + u" " + String::FromInt(sp), F(x + 186),
                  F(y + 2), Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, color);
  }
}

void DrawNameBar(Ptr<Graphics> g, Ptr<Crew> crew, Ptr<Character> c) {
  g->FillRect(10, 22, 209, 17, Rgb(12, 78, 230));
  g->DrawRect(10, 22, 208, 16, Rgb(193, 226, 255));
  {
    const bool clip = !SubForm::Jp();
    if (clip) g->PushClip(14, 22, 74, 17);
    ScopeGuard unclip([&] {
      if (clip) g->PopClip();
    });
    g->DrawString(crew->GetName(), 14, 24, TOP_LEFT, AppData::COLOR_FONT_WHITE);
  }
  crew->DrawReaderStar(g, 92, 23);
  if (c != nullptr) {
    g->DrawString(SubForm::LT(u"習得:") + String::FromInt(LearnedCount(c)), 214, 24,
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  }
}

void DrawJobBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> h, Ptr<Crew> crew,
                Ptr<Character> c) {
  DrawWindowSubFrame(g, 8, 42, 213, 45);
  DrawCharBox(g, h, CHAR_BOX_BLUE, 11, 45, form->frame_);
  g->DrawString(SubForm::LT(u"職業:") + SubForm::LT(crew->GetJobName()), 58, 48, TOP_LEFT,
                AppData::COLOR_FONT_BLACK);
  if (c == nullptr) return;
  Ptr<Skill> jobSkill = c->GetBaseSkill();
  const String line = c->CheckLearnSKill() && jobSkill != nullptr
                          ? SubForm::LT(u"<co=0,0,255>習得</co>:") + SubForm::LT(jobSkill->name_)
                          : SubForm::LT(u"固有:") + SubForm::LT(c->GetBaseSkillName());
  g->DrawString2(line, 58, 66, TOP_LEFT, AppData::COLOR_FONT_BLACK);
  if (jobSkill != nullptr && jobSkill->GetUseSP(crew) > 0) {
    jobSkill->DrawCost(g, 176, 64);
    g->DrawString(
        AppData::PARAM_LIST()[AppData::PARAM_SP] + u" " + String::FromInt(jobSkill->GetUseSP(crew)),
        216, 66, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
  }
}

void DrawSlots(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, Ptr<Character> c) {
  DrawWindowSubFrame(g, 8, 90, 213, 98);
  if (c == nullptr) {
    g->DrawString(SubForm::LT(u"変更できません"), 114, 132, TOP_CENTER, AppData::COLOR_FONT_BLACK);
    return;
  }
  const bool touchable = Setting(form) && form->processStep_ == SET_SKILL_PRO_CHAR_SELECT;
  for (int32_t i = 0; i < SetCount(c); ++i) {
    const int32_t y = 94 + ROW_H * i;
    if (touchable) {
      form->FillCommandArea(g, form->focus_ == i, 12, y, 205, ROW_H - 1,
                            SubForm::Drug(GameView::VALUE_FOCUS | i, true));
    }
    Ptr<Skill> s = c->GetSkill(i);
    if (s != nullptr) DrawSkillRow(g, s, crew, 16, y, AppData::COLOR_FONT_BLACK);
  }
  if (Setting(form) && c->GetSkillEmptySlot() > 0) {
    const int32_t i = SetCount(c);
    const int32_t y = 94 + ROW_H * i;
    if (touchable) {
      form->FillCommandArea(g, form->focus_ == i, 12, y, 205, ROW_H - 1,
                            SubForm::Drug(GameView::VALUE_FOCUS | i, true));
    }
    g->DrawString(SubForm::LT(u"スキルを追加する"), 114, F(y + 2), TOP_CENTER, Rgb(0, 0, 255));
  }
}

// The learned skills over the slots: which one fits, and what it does.
void DrawLearned(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, Ptr<Character> c) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  Ptr<Skill> cursor = Learned(c, form->select_);
  const int32_t check = cursor == nullptr ? -1 : c->CheckSkill(cursor, form->focus_);
  app->DrawSubBox(g, 14, 20, 212, 40);
  g->DrawString(SubForm::LT(u"ｽｷﾙｽﾛｯﾄ"), 120, 22, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  DrawSkillSlot(g, c, 30, 40, form->focus_);
  if (check == Character::SKILL_ERR_NO && IntRem(IntDiv(form->frame_, 8), 2) == 0) {
    const int32_t used = c->GetSkillSlot(form->focus_);
    for (int32_t k = 0; k < cursor->cost_; ++k) cursor->DrawIcon(g, F(30 + 18 * (used + k)), 40);
  } else if (check == Character::SKILL_ERR_SLOT_OVER) {
    g->DrawRect(80, 38, 80, 16, Rgb(254, 170, 97));
    g->DrawRect(81, 39, 78, 14, Rgb(254, 249, 245));
    g->FillRect(82, 40, 77, 13, Rgb(255, 220, 110));
    const String over = SubForm::LT(u"ｽﾛｯﾄｵｰﾊﾞｰ");
    g->DrawString(form->LF(u"10,,+1", g, over, 76), over, 120, 40, TOP_CENTER, Rgb(255, 0, 0));
  }
  const int32_t listY = 66;
  const int32_t n = LearnedCount(c);
  // A gold box of three frames; its right part, under the costs, a shade brighter.
  const int32_t listH = ROW_H * LEARNED_ROWS + 4;
  g->DrawRect(14, F(listY), 211, F(listH - 1), Rgb(244, 236, 198));
  g->DrawRect(15, F(listY + 1), 209, F(listH - 3), Rgb(221, 201, 137));
  g->DrawRect(16, F(listY + 2), 207, F(listH - 5), Rgb(146, 115, 45));
  Lib::FillGradationRectV(g, 17, listY + 3, COST_X - 17, listH - 6, Rgb(180, 146, 50),
                          Rgb(162, 125, 14), 1);
  Lib::FillGradationRectV(g, COST_X, listY + 3, 223 - COST_X, listH - 6, Rgb(192, 154, 12),
                          Rgb(189, 149, 0), 1);
  // Seven whole rows show and an eighth while the list stands between two; the drag counts it,
  // so that the last skill stops at the box's foot.
  form->AddTouchSlipScroll(g, 14, listY + 2, 212, ROW_H * LEARNED_ROWS, ROW_H, n, LEARNED_ROWS + 1,
                           1);
  {
    g->PushClip(14, F(listY + 2), 212, F(ROW_H * LEARNED_ROWS));
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t i = 0; i <= LEARNED_ROWS && form->scrollValue_ + i < n; ++i) {
      const int32_t index = form->scrollValue_ + i;
      Ptr<Skill> s = Learned(c, index);
      if (s == nullptr) continue;
      const int32_t y = listY + 2 + ROW_H * index - FloatToInt(form->camY_);
      const bool focus = index == form->select_;
      form->AddTouchSlipClick(g, 14, y, 212, ROW_H, GameView::VALUE_SELECT | index, false);
      if (focus) g->FillRect(16, F(y), 207, ROW_H - 1, AppData::COLOR_COMMAND_BG);
      const bool isSet = c->skill_->IndexOf(s->id_) >= 0;
      const bool isJob = c->GetBaseSkill() == s;
      if (isSet) g->DrawRect(16, F(y), 206, ROW_H - 2, Rgb(0, 255, 0));
      if (isJob) g->DrawRect(16, F(y), 206, ROW_H - 2, Rgb(0, 0, 255));
      DrawSkillRow(g, s, crew, 20, y,
                   focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE);
      // The mark at the row's end: a tick for a skill set in a slot, the job's hat for its own.
      if (isSet) {
        app->resWindow_->DrawSeb(g, F(MARK_X), F(y + 1), ResWindow::RESWINDOW_SEB_CHECK_BOX, 1);
      } else if (isJob) {
        DrawSubCommandMenuIcon(g, FRIEND_COMMAND_JOB, MARK_X, y + 1);
      }
    }
  }
  if (cursor != nullptr) {
    const int32_t row = form->select_ - form->scrollValue_;
    // The finger's cuff reaches the screen's edge; drawn two columns further left, it was cut.
    app->resCom_->DrawSeb(g, F(FINGER_TIP_X), F(listY + 10 + ROW_H * row),
                          ResCom::RESCOM_SEB_FINGER_R, 0);
    app->DrawSubBox(g, 14, listY + ROW_H * LEARNED_ROWS + 8, 212, 30);
    g->DrawString2(SubForm::LT(cursor->explain_), 120, F(listY + ROW_H * LEARNED_ROWS + 14),
                   TOP_CENTER, AppData::COLOR_FONT_WHITE);
  }
}

void DrawSetSkill(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<Human> h = Shown(form);
  Ptr<Crew> crew = h == nullptr ? Ptr<Crew>() : As<Crew>(h->GetCrew());
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const int32_t n = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y,
                   SubForm::LT(Setting(form) ? String(u"スキルの設定") : String(u"スキルを見る")),
                   form->page_, n > 1 ? n : 0);
  if (crew == nullptr) return;
  Ptr<Character> c = As<Character>(crew);
  DrawNameBar(g, crew, c);
  DrawJobBox(form, g, h, crew, c);
  DrawSlots(form, g, crew, c);
  if (Setting(form)) {
    SubForm::DrawMiniBox(g, 7, 192, 214);
    g->DrawString(SubForm::LT(u"ﾀｯﾁでスキルを設定"), 114, 195, TOP_CENTER,
                  AppData::COLOR_FONT_BLACK);
  }
  if (form->processStep_ == SET_SKILL_PRO_SKILL_SELECT && c != nullptr)
    DrawLearned(form, g, crew, c);
}

// A learned skill's row sets the cursor only.
bool TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_SELECT) return false;
  form->select_ = value;
  return true;
}

}  // namespace

SubFormScreen SetSkillScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitSetSkill,
                       .step = ProSetSkill,
                       .draw = DrawSetSkill,
                       .touchValue = TouchValue};
}

}  // namespace marrowtide::form
