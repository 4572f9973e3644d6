// The choice of the farm monster to awaken, opened from the farm's mode menu: the monsters that
// can awaken, smallest first, and below them the species that the focused one's awakening uses
// up, each marked by whether the farm holds one that will do. A species not yet in the book can
// be opened for medals from here.
//
// Slots: `ary1_` the farm entries of the monsters that can awaken; `select_`, `scrollValue_`
// and `camY_` the focused row, the first row in view and its offset; `value1_` the focused
// material species; `value3_` what the rows show (0 name and level, 1 parameters); `dialog_`
// the awakening or the medal question that the choice waits on.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/data/fix_event.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/final_evo.h"
#include "game/subscreens/eggs/monster_book.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EnemyModel;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Lets the player pick a monster and, through its materials, shows what is still lacking.
// CreateFinalEvo stores the farm entries, InitFinalEvo sorts them, and from then on ProFinalEvo
// passes control to StepSelect, which moves the focus, opens dialogs and later reads their
// results. The drawing functions look up the same focus fields through Row and Materials. Drawing
// is not free of side effects: DrawMaterials pulls an outdated material focus back into range and
// clears newDelete_ on found species.
constexpr int32_t FINAL_EVO_STEP_MAIN_SELECT = 0;

constexpr int32_t ROW_H = 40;
// Three rows of 40 fill the 120-high view exactly. While scrolling is between two rows, parts of
// four are visible, so drawing uses ROWS_SHOWN.
constexpr int32_t ROWS_KEYED = 3;
constexpr int32_t ROWS_SHOWN = 4;
constexpr int32_t MATERIAL_STEP = 44;
// The marks of a material species: usable, there but not usable, absent or not found.
constexpr int32_t MARK_USABLE = 1;
constexpr int32_t MARK_UNUSABLE = 2;
constexpr int32_t MARK_ABSENT = 3;

int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// Null for an index outside the list, which also covers an empty list, and for an entry that holds
// no monster. Callers test the result instead of the index.
Ptr<Monster> Row(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= Count(form)) return nullptr;
  return FarmMonster(form->ary1_->ElementAt(index));
}

// Without a monster the result is a null array, so callers check IsNull before they ask for the
// length.
Array<Ref<EnemyModel>> Materials(Ptr<Monster> monster) {
  return monster == nullptr ? Array<Ref<EnemyModel>>()
                            : monster->GetModel()->GetFinalEvoMonsterModels();
}

// The range test matters because value1_ can still belong to the previously focused monster, until
// DrawMaterials corrects it.
Ptr<EnemyModel> FocusedMaterial(Ptr<SubForm> form) {
  const Array<Ref<EnemyModel>> materials = Materials(Row(form, form->select_));
  if (materials.IsNull() || form->value1_ < 0 || form->value1_ >= materials.Length()) {
    return nullptr;
  }
  return materials[form->value1_];
}

int32_t SizeOf(Ptr<Object> entry) {
  Ptr<Monster> monster = FarmMonster(entry);
  return monster == nullptr ? 0 : monster->GetModel()->size_;
}

// Smallest first; ties keep no particular order, as the list has always shown them.
void InitFinalEvo(Ptr<SubForm> form) {
  Ptr<java::util::Vector<Object>> list = form->ary1_;
  // Exchange sort in place: each pass leaves the smallest remaining size at p. Sizes 3, 1, 2
  // become 2, 1, 3 and then 1, 2, 3 within the first pass. An entry without a monster counts as
  // size 0 and moves to the front.
  for (int32_t p = 0; list != nullptr && p < list->Size() - 1; ++p) {
    for (int32_t q = list->Size() - 1; q > p; --q) {
      if (SizeOf(list->ElementAt(q)) < SizeOf(list->ElementAt(p))) {
        Ref<Object> swap = list->ElementAt(p);
        list->SetElementAt(list->ElementAt(q), p);
        list->SetElementAt(swap, q);
      }
    }
  }
  // Raised for the whole book on opening; DrawMaterials lowers it again for each found species it
  // shows.
  const Array<Ref<EnemyModel>>& models = App()->enemyModelList_;
  for (int32_t i = 0; i < models.Length(); ++i) models[i]->newDelete_ = 1;
}

// Clearing dialog_ first returns the next step to normal input. Result 0 of the awakening closes
// this screen too, while another result leaves the choice open. A child of another type is taken
// as the medal question, whose species is looked up again from the focus; that works because
// StepSelect does not move the focus while a dialog is set.
void ReadChild(Ptr<SubForm> form) {
  Ref<SubForm> child = form->dialog_;
  form->dialog_ = nullptr;
  if (child->type_ == SubForm::TYPE_FINAL_EVO_EXE) {
    if (child->result_ == 0) form->Pop();
    return;
  }
  Ptr<EnemyModel> material = FocusedMaterial(form);
  if (child->result_ == 0 && material != nullptr) OpenBookEntry(form, material);
}

// The focused monster's awakening, once it is on the farm, the player's rank is high enough and
// every material is there.
void TryAwaken(Ptr<SubForm> form, Ptr<Monster> monster) {
  // The checks run in a fixed order and the first failure ends the attempt, so a monster that is
  // aboard and also lacks the rank is reported as aboard.
  if (IsAboard(monster)) {
    form->Push(SubForm::LT(u"<0>を<br>牧場に戻してください", monster->GetName()));
    return;
  }
  if (LacksStaminaRank(monster)) {
    Ptr<AppData> app = App();
    const int32_t id = data::FixEvent::EV_NO_RANK;
    if (id < app->eventList_.Length() && app->eventList_[id] != nullptr) {
      app->eventList_[id]->ExeEvent();
    }
    return;
  }
  const String reason = GetFinalEvoCheckText(monster);
  if (!reason.IsEmpty()) {
    form->Push(reason);
    return;
  }
  // Kept in dialog_ as well as pushed, so that ReadChild can see the result and close this screen
  // after the awakening.
  form->dialog_ = CreateFinalEvoExe(monster);
  form->Push(form->dialog_);
}

void StepSelect(Ptr<SubForm> form) {
  if (form->dialog_ != nullptr) {
    ReadChild(form);
    return;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  form->select_ = form->SlipScrollControl(Count(form), ROWS_KEYED, ROW_H, 1, form->select_);
  Ptr<Monster> monster = Row(form, form->select_);
  const int32_t materials = Materials(monster).IsNull() ? 0 : Materials(monster).Length();
  if (materials > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    // Adding materials - 1 steps left without a negative dividend: with 3 materials, focus 0 gives
    // 2 and focus 2 gives 1. To the right, 2 gives 3, which wraps to 0.
    form->value1_ = IntRem(form->value1_ + materials - 1, materials);
  } else if (materials > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->value1_ = IntRem(form->value1_ + 1, materials);
  }
  const bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  // An unfound species that medals can open takes the select key before the awakening does. If it
  // is found, or cannot be opened, select goes on to TryAwaken.
  Ptr<EnemyModel> material = FocusedMaterial(form);
  if ((select || canvas->CheckKeyPulse(KeyBits::KEY_1)) && material != nullptr &&
      !material->IsFind() && material->IsBirth()) {
    // The tab separates the values for <0> and <1>. sortID_ counts from 0 and the shown number
    // from 1, so 11 reads as No.12.
    form->Push(SubForm::LT(u"メダル <0>枚で<br>No.<1>の情報を開きますか",
                           String::FromInt(material->GetBookOpenCost()) + u"\t" +
                               String::FromInt(material->sortID_ + 1)),
               SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), 1);
    return;
  }
  if (!select) {
    if (App()->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
      form->value3_ = form->value3_ == 0 ? 1 : 0;
    } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
      form->Pop();
    }
    return;
  }
  if (monster != nullptr) TryAwaken(form, monster);
}

bool ProFinalEvo(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // With another processStep_ no input is read here, and DrawFinalEvo draws nothing.
  if (form->processStep_ == FINAL_EVO_STEP_MAIN_SELECT) StepSelect(form);
  form->isDrawSafeArea_ = false;
  return true;
}

// ---- drawing ----

int32_t MarkOf(Ptr<Monster> monster, Ptr<EnemyModel> material) {
  // Aboard and Level share one mark, and the default joins None with NotFound; MaterialLine tells
  // them apart in words.
  switch (CheckMaterial(monster, material).state) {
    case MaterialState::Usable:
      return MARK_USABLE;
    case MaterialState::Aboard:
    case MaterialState::Level:
      return MARK_UNUSABLE;
    default:
      return MARK_ABSENT;
  }
}

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g, bool front) {
  Ptr<AppData> app = App();
  const int32_t rows = Count(form);
  if (front) form->AddTouchSlipScroll(g, 2, 16, 219, 120, ROW_H, rows, ROWS_SHOWN, 1);
  form->DrawSlipScroll(g, 223, 16, 122, rows, ROWS_SHOWN);
  const int32_t camY = FloatToInt(form->camY_);
  g->PushClip(2, 16, 219, 120);
  // The guard runs when the function ends, so the focus frame and finger below are clipped as
  // well.
  ScopeGuard unclip([&] { g->PopClip(); });
  // A negative scrollValue_ starts at row 0 but still shortens the end: at -1, rows 0 to 2 are
  // drawn.
  for (int32_t i = std::max(form->scrollValue_, 0); i < rows && i < form->scrollValue_ + ROWS_SHOWN;
       ++i) {
    Ptr<Monster> monster = Row(form, i);
    if (monster == nullptr) continue;
    const int32_t y = 16 + ROW_H * i - camY;
    DrawFinalEvoMonsterLongBox(form, g, 2, y, monster, form->value3_, i == form->select_, true);
    // Darkens rows that TryAwaken would refuse for rank or materials. They keep their touch area,
    // so choosing one still explains the refusal.
    if (LacksStaminaRank(monster) || !GetFinalEvoCheckText(monster).IsEmpty()) {
      ext::util::Lib::FillAlpha(g, true, Rgb(0, 0, 0), 2, y, 219, ROW_H, 128);
    }
    if (front) form->AddTouchSlipClick(g, 2, y, 219, ROW_H, GameView::VALUE_SELECT | i);
  }
  const bool shown = form->select_ >= form->scrollValue_ &&
                     form->select_ < form->scrollValue_ + ROWS_SHOWN && form->select_ < rows;
  // Follows the row's own position: row 3 with camY 80 gives b = 40, so the outer frame starts at
  // 55, one above the row's 56. A focus out of view gives 0.
  const int32_t b = shown ? ROW_H * form->select_ - camY : 0;
  g->DrawRect(2, F(b + 15), 218, 42, Rgb(236, 130, 61));
  g->DrawRect(4, F(b + 17), 214, 38, Rgb(236, 130, 61));
  g->DrawRect(3, F(b + 16), 216, 40, Rgb(255, 211, 117));
  if (front) app->resCom_->DrawSeb(g, 8, F(b + 39), ResCom::RESCOM_SEB_FINGER_R, 0);
}

String MaterialLine(Ptr<Monster> monster, Ptr<EnemyModel> material) {
  // The state of the farm is told for found species alone; an unfound one gets its medal price, or
  // the notice that medals cannot open it.
  if (material->IsFind()) return MaterialText(CheckMaterial(monster, material), material, false);
  if (!material->IsBirth()) return SubForm::LT(u"このモンスターはメダルで情報を開けません");
  return SubForm::LT(u"メダル <0>枚でNo.<1>の情報を開きます",
                     String::FromInt(material->GetBookOpenCost()) + u"\t" +
                         String::FromInt(material->sortID_ + 1));
}

void DrawMaterials(Ptr<SubForm> form, Ptr<Graphics> g, bool front) {
  Ptr<AppData> app = App();
  Ptr<Monster> monster = Row(form, form->select_);
  app->DrawSubBox(g, 0, 142, 229, 82);
  if (monster == nullptr) return;
  selka::tessel::ui::TextLayout::Draw(
      g, SubForm::LT(u"Lv<0>以上の下記ﾓﾝｽﾀｰが必要です", monster->GetModel()->GetFinalEvoLv()), 3,
      146, 223, 12, AppData::COLOR_FONT_WHITE, 6, MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  const Array<Ref<EnemyModel>> materials = Materials(monster);
  const int32_t count = materials.IsNull() ? 0 : materials.Length();
  for (int32_t k = 0; k < count; ++k) {
    Ptr<EnemyModel> material = materials[k];
    if (material == nullptr) continue;
    // A step of 44 leaves a gap of 4 between boxes 40 wide; the third starts at 95.
    const int32_t x = 7 + MATERIAL_STEP * k;
    DrawPictureBookBox(form, g, material, x, 162, 40, 41, k == form->value1_, -1);
    if (front) {
      form->AddTouch(g, x, 162, 40, 41,
                     SubForm::Touch_up(GameView::VALUE_1 | k, material->IsFind()));
    }
    // Cleared after the box is drawn, so the first drawing still meets the value set by
    // InitFinalEvo.
    if (material->IsFind()) material->newDelete_ = 0;
    app->resCom_->DrawSeb(g, F(x), 162, ResCom::RESCOM_SEB_AFFINITY, MarkOf(monster, material));
  }
  // With 2 materials a focus of 4 becomes 1, and the message line returns with the next drawing.
  // With none it rests at 0 and this branch is taken each time.
  if (form->value1_ < 0 || form->value1_ >= count) {
    // The monster under the cursor changed to one with fewer materials.
    form->value1_ = std::max(count - 1, 0);
    return;
  }
  const String line = MaterialLine(monster, materials[form->value1_]);
  selka::tessel::ui::TextLayout::Draw(g, line, 3, 208, 223, 12, AppData::COLOR_FONT_WHITE, 6,
                                      MyFormBase::ANCHOR_CENTER_MIDDLE, false);
}

void DrawFinalEvo(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  if (form->processStep_ != FINAL_EVO_STEP_MAIN_SELECT) return;
  const bool front = form->Active();
  App()->DrawWindow(g, 229, 141, 0, MyFormBase::WINDOW_OFFSET_Y - 47,
                    SubForm::LT(u"覚醒するﾓﾝｽﾀｰの選択"), true, true, true);
  DrawWindowSubFrame(g, 4, 14, 216, 124);
  DrawRows(form, g, front);
  DrawMaterials(form, g, front);
}

}  // namespace

// The vector is stored as given and sorted in place by InitFinalEvo, so its order changes for
// another holder too.
Ref<SubForm> CreateFinalEvo(Ptr<java::util::Vector<Object>> farmEntries) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_FINAL_EVO);
  form->ary1_ = farmEntries;
  return form;
}

// StepSelect answers both soft keys: the left one switches value3_, the right one leaves.
SubFormScreen FinalEvoScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitFinalEvo,
                       .step = ProFinalEvo,
                       .draw = DrawFinalEvo};
}

}  // namespace marrowtide::form
