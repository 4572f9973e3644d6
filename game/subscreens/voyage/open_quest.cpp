// The quests just found: each slides in from the right a little after the one before, and a key
// or a tap closes the list. The courses become available on the board as the list opens.
//
// Slots: `wharfArea_` the area whose quests were found; `ary2_` the courses found; `object_` the
// rows (`FoundQuests`); `select_` the newest row shown; `processStep_` OPEN_QUEST_EFFECT or
// OPEN_QUEST_CHECK.

#include <vector>

#include "game/data/course_data.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/form/sub_form.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t OPEN_QUEST_EFFECT = 0;
constexpr int32_t OPEN_QUEST_CHECK = 1;
// Each course follows the one before after this many updates and slides in over ten.
constexpr int32_t REVEAL_GAP = 8;
constexpr int32_t SLIDE_UPDATES = 10;
constexpr int32_t ROWS_SHOWN = 3;
constexpr int32_t ROW_H = 54;
constexpr int32_t SEARCH_BLOCK_ROW = 0;

// The found courses with the delay before each shows and how far it has slid in.
class FoundQuests : public Object {
 public:
  struct Row {
    Ref<data::CourseData> course;
    int32_t delay = 0;
    int32_t slide = 0;
  };
  const char* TypeName() const override { return "FoundQuests"; }
  std::vector<Row> rows;
};

Ptr<FoundQuests> Found(Ptr<SubForm> form) { return Cast<FoundQuests>(form->object_); }

void InitOpenQuest(Ptr<SubForm> form) {
  Ref<FoundQuests> found = New<FoundQuests>();
  Ptr<java::util::Vector<Object>> courses = form->ary2_;
  for (int32_t k = 0; courses != nullptr && k < courses->Size(); ++k) {
    Ref<data::CourseData> course = Cast<data::CourseData>(courses->ElementAt(k));
    course->hide_ = 1;
    found->rows.push_back({.course = course, .delay = REVEAL_GAP * k});
  }
  form->object_ = found;
  form->windowAddX_ = -240;
}

void StepReveal(Ptr<SubForm> form) {
  std::vector<FoundQuests::Row>& rows = Found(form)->rows;
  bool allDone = true;
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) {
    FoundQuests::Row& row = rows[i];
    row.delay -= 1;
    if (row.delay > 0) {
      allDone = false;
      continue;
    }
    if (i >= form->select_) {
      form->select_ = i;
      form->ScrollUpdate(static_cast<int32_t>(rows.size()), ROWS_SHOWN, form->select_);
    }
    row.slide += 1;
    allDone = allDone && row.slide > SLIDE_UPDATES;
    if (row.slide > SLIDE_UPDATES) row.slide = SLIDE_UPDATES;
  }
  if (!allDone) return;
  form->value1_ = 0;
  form->processStep_ = OPEN_QUEST_CHECK;
}

bool ProOpenQuest(Ptr<SubForm> form, bool) {
  if (form->processStep_ == OPEN_QUEST_EFFECT) {
    StepReveal(form);
  } else if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
             AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
  return true;
}

void DrawOpenQuest(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const std::vector<FoundQuests::Row>& rows = Found(form)->rows;
  const int32_t n = static_cast<int32_t>(rows.size());
  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  const Array<int32_t> corner = SubForm::DrawMoveWindow(
      g, SubForm::LT(u"新しいクエストを発見!!"), MyFormBase::WINDOW_OFFSET_Y, 229, 182, false);
  g->SetOrigin(static_cast<float>(ox + corner[0]), static_cast<float>(oy + corner[1]));
  // The tap anywhere goes under the scroll strip, whose thumb a finger can then take: the area
  // registered last is offered a touch first.
  surface::GameView::AddTouch(g, surface::GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                              form->view_.Get()->GetGameWidth(), form->view_.Get()->GetGameHeight(),
                              0);
  SubForm::DrawScroll(g, 220, 19, 161, n, ROWS_SHOWN);
  {
    g->PushClip(0, 0, 229, 182);
    ScopeGuard unclip([&] { g->PopClip(); });
    int32_t drawn = 0;
    for (int32_t i = form->scrollValue_; i < n && drawn < ROWS_SHOWN; ++i) {
      if (rows[i].delay >= 1) continue;
      const int32_t x = 6 + Graph::Easing(240, 0, SLIDE_UPDATES, rows[i].slide, 100);
      DrawWharfListSelectBox(form, g, x, 19 + ROW_H * drawn, data::WharfBlock::TYPE_SEARCH,
                             SEARCH_BLOCK_ROW, rows[i].course);
      drawn += 1;
    }
  }
}

}  // namespace

Ref<SubForm> CreateOpenQuestList(Ptr<data::WharfArea> area,
                                 Ptr<java::util::Vector<Object>> courses) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_OPEN_QUEST);
  form->wharfArea_ = area;
  form->ary2_ = courses;
  return form;
}

SubFormScreen OpenQuestScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitOpenQuest,
                       .step = ProOpenQuest,
                       .draw = DrawOpenQuest};
}

}  // namespace marrowtide::form
