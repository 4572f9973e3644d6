// The item strengthening (`TYPE_WHARF_SMITH_2`), the smithy's special service: a smithing ticket
// chosen in the item list raises one equipment kind of its class by its strength in smithing
// levels a ticket, up to the kind's limit; the result window shows the new level and what each
// parameter gained.
//
// Slots: `object_` the ticket (data::ItemData); `page_` the list shown and `select_`,
// `scrollValue_`, `camY_` its row and scroll; `mode_` what the rows show beside the name (0
// experience, 1 wearers, 2 owned); `processStep_` the step; `selectX_` the tickets to use and
// `selectY_` the number box's row; `list1_` the gain of each parameter; `value1_` the level
// before; `frame_` the result window's updates and `blink_` its prompt; `qary1_` the lists of
// kinds (one a weapon type for a weapon ticket, else one).

#include <algorithm>
#include <optional>

#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::EquipData;
using data::ItemData;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The steps run in this order: SELECT picks the kind, ITEM_NUM_SELECT the number of tickets, then
// Strengthen does the work and enters WINDOW_OPEN, which leads to PARAM_OPEN. From there the form
// goes back to SELECT, or closes when no ticket is left.
constexpr int32_t WHARF_SMITH2_SELECT = 0;
constexpr int32_t WHARF_SMITH2_ITEM_NUM_SELECT = 1;
constexpr int32_t WHARF_SMITH2_WINDOW_OPEN = 2;
constexpr int32_t WHARF_SMITH2_PARAM_OPEN = 3;

// Sizes both `list1_` and the snapshot in Strengthen, and is the range of parameter indexes given
// to GetParam. DrawResult lays the six out in two columns of three, so another count needs another
// window layout.
constexpr int32_t PARAMS = 6;
// Seven rows of 20 pixels fill the 140-pixel clip exactly. An eighth is drawn because, in
// mid-scroll, the first row is partly cut off and the next one shows at the bottom.
constexpr int32_t ROWS_SHOWN = 7;
constexpr int32_t ROWS_DRAWN = 8;
constexpr int32_t ROW_H = 20;
constexpr int32_t VIEW_MODES = 3;
// DrawResult has the same length as a literal 6 in its call to DrawMoveWindow; change both
// together or the window stops short of full size or waits after reaching it.
constexpr int32_t WINDOW_FRAMES = 6;
// A row's name runs from its weight mark to the experience gauge: a longer English name is set
// smaller to end before the gauge; the Japanese names are written to fit.
constexpr int32_t NAME_ROOM = 74;
// Select is ignored for this many updates of the result, so the gains can finish moving into place
// before the window can be dismissed.
constexpr int32_t PROMPT_FRAMES = 20;
constexpr int32_t SE_RESULT = 25;
constexpr int32_t COUNTER_PEOPLE = 21;
constexpr int32_t COUNTER_PIECES = 22;
// Both signs are frame numbers in the sheets of number images. SIGN_OF is drawn directly as a
// frame, while SIGN_PLUS is turned into a character first (see DrawResult).
constexpr int32_t SIGN_OF = 16;
constexpr int32_t SIGN_PLUS = 14;

using EquipList = java::util::Vector<EquipData>;

// The callers use the result without a null check, so the form must carry an ItemData in `object_`
// for its whole life; CreateWharfSmith2 puts it there before init runs.
Ptr<ItemData> Ticket(Ptr<SubForm> form) { return Cast<ItemData>(form->object_); }

// Gives 0 while the lists are not yet built. Count and KindAt rest on this, so they answer "no
// rows" instead of touching a null array.
int32_t Lists(Ptr<SubForm> form) { return form->qary1_.IsNull() ? 0 : form->qary1_.Length(); }

// A `page_` outside the lists counts as an empty list, which matters because Smith2TouchValue
// stores the touched value without checking it.
int32_t Count(Ptr<SubForm> form) {
  if (form->page_ < 0 || form->page_ >= Lists(form)) return 0;
  return form->qary1_[form->page_]->Size();
}

// The one place where a row becomes a kind. Callers lean on the null for a row past the end: the
// drawing loop stops at it, and StepSelect ignores Select on an empty list.
Ptr<EquipData> KindAt(Ptr<SubForm> form, int32_t i) {
  if (i < 0 || i >= Count(form)) return nullptr;
  return Cast<EquipData>(form->qary1_[form->page_]->ElementAt(i));
}

// Whether the ticket strengthens kinds of `equip`'s class.
bool Fits(Ptr<ItemData> ticket, Ptr<EquipData> equip) {
  // A weapon ticket serves two classes, weapons and shields, whose kinds are then split by
  // `type_`; the others serve one class each. An unknown ticket type fits nothing, so the lists
  // come out empty.
  switch (ticket->smithType_) {
    case ItemData::SMITH_TYPE_WEAPON:
      return equip->class_ == EquipData::CLASS_WEAPON || equip->class_ == EquipData::CLASS_SHIELD;
    case ItemData::SMITH_TYPE_HEAD:
      return equip->class_ == EquipData::CLASS_HEAD;
    case ItemData::SMITH_TYPE_BODY:
      return equip->class_ == EquipData::CLASS_BODY;
    case ItemData::SMITH_TYPE_OPT:
      return equip->class_ == EquipData::CLASS_OPT;
    default:
      return false;
  }
}

// Recounts from zero and leaves the result in the kind itself, where DrawRows reads it. A
// character adds one at most, so this is a number of people, not of pieces. People whose crew
// object is not a Character are passed over, and with no people the count stays 0.
void CountWearers(Ptr<EquipData> equip) {
  Ptr<AppData> app = AppData::GetInstance();
  equip->workEquipNum_ = 0;
  if (app->humans_.Length() == 0 || app->humans_[0] == nullptr) return;
  for (int32_t i = 0; i < app->humans_[0]->Size(); ++i) {
    Ptr<Object> crew = app->humans_[0]->ElementAt(i)->GetCrew();
    if (Is<game::Character>(crew) && Cast<game::Character>(crew)->CheckEquip(equip)) {
      ++equip->workEquipNum_;
    }
  }
}

// Collects the kinds that the ticket can raise into one list per weapon type, or into a single
// list for other tickets, sorts them and stores them on the form. The lists are built here once;
// the steps afterwards change `page_` and `select_` but not their contents.
void InitWharfSmith2(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ItemData> ticket = Ticket(form);
  const bool weapon = ticket->smithType_ == ItemData::SMITH_TYPE_WEAPON;
  const int32_t lists = weapon ? EquipData::WEAPON_TYPE_MAX : 1;
  form->qary1_ = Array<Ref<SubForm::List>>(lists);
  // The kinds are gathered in typed lists first, since the sort key below reads `sortID_` from an
  // EquipData; the form itself holds untyped lists.
  Array<Ref<EquipList>> typed(lists);
  for (int32_t i = 0; i < lists; ++i) typed[i] = New<EquipList>();
  for (const Ref<EquipData>& equip : app->equipList_) {
    if (equip == nullptr || !Fits(ticket, equip)) continue;
    // Must come before the next test, which reads the `workEquipNum_` written here.
    CountWearers(equip);
    // A kind with no piece in stock is still listed while somebody wears it: 0 owned and 2 wearers
    // stays, 0 and 0 is left out.
    if (equip->GetNum() <= 0 && equip->workEquipNum_ <= 0) continue;
    // The clamp keeps the index inside the array: with 5 lists, a type of 7 would go into list 4
    // and a type of -1 into list 0. Without a weapon ticket there is just list 0.
    typed[weapon ? std::clamp(equip->type_, 0, lists - 1) : 0]->AddElement(equip);
  }
  for (int32_t i = 0; i < lists; ++i) {
    ExchangeSort(Ptr<EquipList>(typed[i]), [](Ptr<EquipData> e) { return e->sortID_; });
    form->qary1_[i] = typed[i]->Untyped();
  }
  // Allocated once for the life of the form; Strengthen overwrites all six entries at each use, so
  // no gain of an earlier round remains.
  form->list1_ = Array<int32_t>(PARAMS);
}

// Each ticket is as many levels as its strength; points beyond the limit are lost.
void Strengthen(Ptr<SubForm> form) {
  // Spends the chosen tickets, raises the kind level by level and records what the result window
  // needs. It relies on the earlier steps: StepSelect lets through a row that exists and is below
  // its limit, and StepNumSelect has set `selectX_`.
  Ptr<ItemData> ticket = Ticket(form);
  Ptr<EquipData> kind = KindAt(form, form->select_);
  const int32_t n = form->selectX_;
  // All the chosen tickets are taken at once, before the levels are given, so reaching the limit
  // early gives none of them back.
  ticket->Add(-n);
  // The parameters and the level have to be read before any experience is added. The second
  // reading below uses the same arguments, so the difference is what the new levels brought.
  int32_t before[PARAMS];
  for (int32_t t = 0; t < PARAMS; ++t) before[t] = kind->GetParam(t, nullptr, nullptr);
  form->value1_ = kind->GetLv();
  // Three tickets of strength 2 make 6 points, and one point pays for one level.
  int32_t points = n * ticket->smithValue_;
  while (points > 0 && !kind->IsLvMax()) {
    const int32_t lv = kind->GetLv();
    // Levels are raised through experience rather than set: the kind is given the amount it
    // reports for its next level, and the new level is then read back.
    kind->AddExp(kind->GetNextExp());
    // Charges for the levels really gained: going from 4 to 6 in one addition costs 2 points. The
    // minimum of 1 makes sure the loop ends even if an addition leaves the level unchanged.
    points -= std::max(1, kind->GetLv() - lv);
  }
  for (int32_t t = 0; t < PARAMS; ++t) {
    form->list1_[t] = kind->GetParam(t, nullptr, nullptr) - before[t];
  }
  // The opening of the window is counted in `frame_` from here, so it must start at zero.
  form->frame_ = 0;
  form->processStep_ = WHARF_SMITH2_WINDOW_OPEN;
}

// Handles the list: left and right change the list, the scroll control moves the row, Select opens
// the number box, and the two soft keys close the form or switch what the rows show.
void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
  if (Lists(form) > 1) {
    if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      // Adding the number of lists before subtracting one keeps the remainder from going negative:
      // with 5 lists, page 0 goes to (0 + 5 - 1) % 5 = 4.
      form->page_ = (form->page_ + Lists(form) - 1) % Lists(form);
    } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      form->page_ = (form->page_ + 1) % Lists(form);
    }
  }
  // Runs after the change of list, so the scroll control works with the row count of the list now
  // shown, and the lookup below takes its row from that list too.
  form->select_ = form->SlipScrollControl(Count(form), ROWS_SHOWN, ROW_H, 1, form->select_);
  Ptr<EquipData> kind = KindAt(form, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && kind != nullptr) {
    // A kind at its limit is refused here with a dialog, before the number box, so no ticket can
    // be spent on it without effect.
    if (kind->IsLvMax()) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"<0>に<br>効果はありません", kind->name_)));
    } else {
      // Each visit to the number box starts at one ticket with the number row chosen, whatever was
      // set the time before.
      form->selectX_ = 1;
      form->selectY_ = 0;
      form->processStep_ = WHARF_SMITH2_ITEM_NUM_SELECT;
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    // Cycles 0, 1, 2 and back to 0, which DrawRows reads as experience, wearers and owned.
    form->mode_ = (form->mode_ + 1) % VIEW_MODES;
  }
}

// Runs the number box, which has two rows: row 0 holds the number and row 1 the decision. Left and
// right change the number on row 0 alone.
void StepNumSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  // The number moves within 1 to `owned`; the lower bound of 1 keeps that range from being empty.
  const int32_t owned = std::max(1, Ticket(form)->GetNum());
  if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // With two rows, up and down do the same thing: 1 - 0 = 1 and 1 - 1 = 0.
    form->selectY_ = 1 - form->selectY_;
  } else if (form->selectY_ == 0 && keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    // The number wraps round at both ends: with 5 tickets, left from 1 gives 5 and right from 5
    // gives 1.
    form->selectX_ = form->selectX_ <= 1 ? owned : form->selectX_ - 1;
  } else if (form->selectY_ == 0 && keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->selectX_ = form->selectX_ >= owned ? 1 : form->selectX_ + 1;
  }
  // Select is accepted on either row, so the number can be confirmed without moving down to the
  // decision row first.
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Strengthen(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // Nothing has been spent yet, so going back needs no undoing; the chosen row stays as it was.
    form->processStep_ = WHARF_SMITH2_SELECT;
  }
}

// The form's step function. The two input steps have functions of their own, while the two steps
// of the result window are short counters handled here.
bool ProWharfSmith2(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  switch (form->processStep_) {
    case WHARF_SMITH2_SELECT:
      StepSelect(form);
      break;
    case WHARF_SMITH2_ITEM_NUM_SELECT:
      StepNumSelect(form);
      break;
    case WHARF_SMITH2_WINDOW_OPEN:
      // The window opens for six updates and the seventh moves on; Select cuts the opening short.
      if (++form->frame_ > WINDOW_FRAMES || form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        app->PlaySe(SE_RESULT);
        // Restarted because the next step uses the same counter both for the movement of the gains
        // and for the delay of the prompt.
        form->frame_ = 0;
        form->processStep_ = WHARF_SMITH2_PARAM_OPEN;
      }
      break;
    case WHARF_SMITH2_PARAM_OPEN:
      ++form->frame_;
      // Set anew at each update, so a prompt left on by an earlier result goes out again until
      // update 21.
      form->blink_ = form->frame_ > PROMPT_FRAMES;
      if (form->blink_ && form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
        // With tickets left the list returns for another round. With none there is nothing more to
        // do here, so the form closes.
        if (Ticket(form)->GetNum() > 0) {
          form->processStep_ = WHARF_SMITH2_SELECT;
        } else {
          form->Pop();
        }
      }
      break;
    default:
      break;
  }
  return true;
}

// A list icon shows that list from its top.
bool Smith2TouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  // Returns false for what it does not handle: other kinds of value, and list icons touched while
  // the number box or the result window is up. Changing the list then would change which kind
  // KindAt gives for `select_`.
  if (type != GameView::VALUE_PAGE || form->processStep_ != WHARF_SMITH2_SELECT) return false;
  form->page_ = value;
  // Row, scroll and camera are reset together. The new list may be shorter than the old one, and a
  // row or scroll kept from before could lie past its end.
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->camY_ = 0;
  form->ResetSlipCameraValue();
  return true;
}

// ---- drawing ----

void DrawRows(Ptr<SubForm> form, Ptr<Graphics> g, bool front) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool jp = SubForm::Jp();
  // Three outlines, each one pixel inside the last, form the border. The two fills below are the
  // columns: names from 42 to 158 and values from 158 to 199.
  g->DrawRect(39, 70, 162, 145, Rgb(244, 235, 199));
  g->DrawRect(40, 71, 160, 143, Rgb(221, 201, 137));
  g->DrawRect(41, 72, 158, 141, Rgb(155, 117, 0));
  Lib::FillHorizontalRect(g, 42, 73, 116, 140, Rgb(180, 146, 49), Rgb(164, 127, 17));
  g->FillRect(158, 73, 41, 140, Rgb(189, 149, 0));
  const int32_t n = Count(form);
  if (n == 0) {
    g->DrawString(SubForm::LT(u"装備がありません"), 120, 98, Graphics::ANCHOR_CENTER,
                  Graphics::WHITE);
  }
  // While the number box or the result window lies on top, the list is drawn as a mere background,
  // without touch areas or scroll bar.
  if (front) {
    form->AddTouchSlipScroll(g, 39, 74, 163, 140, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, 195, 76, 131, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  }
  // The chosen row's middle while it is in sight, where the finger points.
  std::optional<int32_t> fingerY;
  {
    // The clip ends with this inner block, so that the finger can be drawn outside it afterwards.
    g->PushClip(39, 74, 163, 140);
    ScopeGuard clip([&] { g->PopClip(); });
    for (int32_t k = 0; k < ROWS_DRAWN; ++k) {
      const int32_t i = form->scrollValue_ + k;
      Ptr<EquipData> equip = KindAt(form, i);
      if (equip == nullptr) break;
      // The position comes from the row's index in the whole list less the camera, so rows glide
      // as the camera moves: row 3 with the camera at 40 stands at 78 + 60 - 40 = 98.
      const int32_t y = 78 + ROW_H * i - FloatToInt(form->camY_);
      const bool focus = i == form->select_;
      if (front) {
        form->FillCommandArea(g, focus, 60, y - 4, 132, 16, false,
                              MyFormBase::Camera(GameView::VALUE_SELECT | i));
        // The highlighted area is 16 high from y - 4, which puts its middle at y + 4. The finger
        // is left out when that point has scrolled outside 74 to 213.
        if (focus && y + 4 >= 74 && y + 4 < 74 + 140) fingerY = y + 4;
      }
      equip->DrawIcon(g, 44, static_cast<float>(y - 4), true);
      // A normal weight has no mark; otherwise frame 1 stands for light and frame 0 for the
      // remaining case.
      if (equip->weight_ != EquipData::WEIGHT_NORMAL) {
        app->resWindow_->DrawSeb(g, 62, static_cast<float>(y - 2),
                                 ResWindow::RESWINDOW_SEB_SMITH_WEIGHT,
                                 equip->weight_ == EquipData::WEIGHT_LIGHT ? 1 : 0);
      }
      // The name starts at 84 and has 74 pixels, which ends it at 158, where the value column
      // begins.
      g->DrawString(form->LF(u"", g, equip->name_, NAME_ROOM), equip->name_, 84,
                    static_cast<float>(y - 1), Graphics::ANCHOR_TOP_LEFT,
                    focus ? AppData::COLOR_FONT_BLACK : Graphics::WHITE);
      if (form->mode_ == 0) {
        Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_SMITH_GAUGE, 158, y - 1,
                       equip->GetNextExpRatio());
        if (equip->IsLvMax())
          app->resCom_->DrawSeb(g, 161, static_cast<float>(y), ResCom::RESCOM_SEB_MAX);
      } else {
        const int32_t value = form->mode_ == 1 ? equip->workEquipNum_ : equip->GetNum();
        // A count of zero leaves the column blank instead of showing a 0.
        if (value <= 0) continue;
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, value, 176, static_cast<float>(y - 1),
                          0, Graphics::ANCHOR_RIGHT);
        // The counter words for people and pieces belong to Japanese; other languages show the
        // bare number.
        if (jp) {
          app->resCom_->DrawSeb(g, 178, static_cast<float>(form->mode_ == 1 ? y : y - 1),
                                ResCom::RESCOM_SEB_NUM_YELLOW_2,
                                form->mode_ == 1 ? COUNTER_PEOPLE : COUNTER_PIECES);
        }
      }
    }
  }
  // The finger at the chosen row stands over the list's right edge, where a command area's finger
  // stands: inside the rows' clip only its tip showed.
  if (fingerY.has_value()) {
    app->resCom_->DrawSeb(g, jp ? 195 : 198, static_cast<float>(*fingerY),
                          ResCom::RESCOM_SEB_FINGER_L, 0);
  }
}

// Draws the box for the number of tickets over the list. Both rows are STEP high under a heading
// of 23 pixels, and `c` centres 20 pixels of content within a row.
void DrawNumberBox(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  constexpr int32_t STEP = MyFormBase::SELECT_BOX_STEP;
  constexpr int32_t W = 132;
  const int32_t c = (STEP - 20) / 2;
  MyFormBase::FillFullAlpha(g);
  MyFormBase::DrawSelectBox(g, W, 2 * STEP + 23);
  g->DrawString(Ticket(form)->name_, W / 2, 5, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  const bool onNumber = form->selectY_ == 0;
  form->FillCommandArea(g, onNumber, 17, c + 23, 98, 16,
                        MyFormBase::Enter(GameView::VALUE_SELECT_Y));
  // The arrows appear with the number row, the one place where StepNumSelect reacts to left and
  // right.
  if (onNumber) form->DrawLRArrow(g, 15, c + 31, 101);
  // The line reads "chosen of owned": the first number ends at 54, the sign stands at 63 and the
  // second number ends at 93, so both numbers grow leftwards.
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, form->selectX_, 54,
                    static_cast<float>(c + 26), 0, Graphics::ANCHOR_RIGHT);
  app->resCom_->DrawSeb(g, 63, static_cast<float>(c + 26), ResCom::RESCOM_SEB_NUM_YELLOW_2,
                        SIGN_OF);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, Ticket(form)->GetNum(), 93,
                    static_cast<float>(c + 26), 0, Graphics::ANCHOR_RIGHT);
  if (SubForm::Jp()) {
    app->resCom_->DrawSeb(g, 96, static_cast<float>(c + 26), ResCom::RESCOM_SEB_NUM_YELLOW_2,
                          COUNTER_PIECES);
  }
  g->FillRect(16, STEP + 21, 100, STEP, Rgb(206, 233, 255));
  const bool onDecide = form->selectY_ == 1;
  // The row number is in the low bits of the touch value: 0 for the number above, 1 for the
  // decision here.
  form->FillCommandArea(g, onDecide, 17, STEP + c + 23, 98, 16,
                        MyFormBase::Slist(GameView::VALUE_SELECT_Y | 1));
  MyFormBase::DrawCommandString(g, onDecide, SubForm::LT(u"決定"), 66, STEP + c + 25,
                                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

// Draws the result window in both of its steps. It moves the origin to the window's corner and
// leaves it there, so the caller has to set it again before drawing anything else.
void DrawResult(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<EquipData> kind = KindAt(form, form->select_);
  if (kind == nullptr) return;
  const bool opening = form->processStep_ == WHARF_SMITH2_WINDOW_OPEN;
  // While opening, the window is drawn at step `frame_` of 6; afterwards 1 of 1 asks for the
  // finished window.
  Array<int32_t> corner = SubForm::DrawMoveWindow(
      g, kind->name_, 0, 190, 109, opening ? form->frame_ : 1, opening ? 6 : 1, false, 0);
  if (opening) return;
  g->SetOrigin(static_cast<float>(corner[0]), static_cast<float>(corner[1]));
  // The two levels are joined by a tab, which separates the values for <0> and <1> in the text.
  g->DrawString(SubForm::LT(u"LV <0> → <1>になった", String::FromInt(form->value1_) + u"\t" +
                                                         String::FromInt(kind->GetLv())),
                95, 19, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  for (int32_t k = 0; k < PARAMS; ++k) {
    // Fills row by row: parameter 3 gets column 1 and row 1, so its label stands at 23 + 84 = 107
    // and 34 + 17 = 51.
    const int32_t col = k % 2;
    const int32_t row = k / 2;
    app->resWindow_->DrawSeb(g, static_cast<float>(23 + 84 * col),
                             static_cast<float>(34 + 17 * row),
                             ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, k);
    // A parameter that gained nothing keeps its label but shows no number.
    if (form->list1_[k] == 0) continue;
    // Hides the number while it is still below its own cell. The guard ends the clip with each
    // turn of the loop, so the cells do not share it.
    g->PushClip(static_cast<float>(43 + 84 * col), static_cast<float>(30 + 17 * row), 61, 20);
    ScopeGuard clip([&] { g->PopClip(); });
    // The offset starts at 20 for the first parameter and 120 for the last and eases to 0, so the
    // later numbers come from further below and slide into view after the earlier ones.
    const int32_t rise = Graph::Easing(20 * (k + 1), 0, 20, form->frame_, 80);
    const char16_t plus = static_cast<char16_t>(u'0' + SIGN_PLUS);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, String::FromUtf16(&plus, 1), form->list1_[k],
                      u"", static_cast<float>(97 + 84 * col),
                      static_cast<float>(36 + 17 * row + rise), 0, Graphics::ANCHOR_RIGHT);
  }
  // Blinks in turns of eight updates: as the prompt begins at 21, it shows up to 23, is hidden
  // from 24 to 31 and shows again from 32.
  if (form->blink_ && (form->frame_ / 8) % 2 == 0) {
    app->resCom_->DrawSeb(g, 179, 100, ResCom::RESCOM_SEB_PUSH_BLINK);
  }
}

// Draws the whole form: heading, list icons, rows and the chosen kind's parameters in a centred
// 240 by 240 area, then whichever window the step calls for on top. The guard puts the caller's
// origin back at the end.
void DrawWharfSmith2(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  Ptr<GameView> view = GameView::GetInstance();
  // On a view 320 wide and 240 high the origin moves to 40, 0.
  g->SetOrigin(static_cast<float>((view->GetGameWidth() - 240) / 2),
               static_cast<float>((view->GetGameHeight() - 240) / 2));
  const int32_t lists = Lists(form);
  const bool listing = form->processStep_ == WHARF_SMITH2_SELECT;
  // With a single list there are no icons, so the heading moves down from 0 to 40 into their
  // place.
  const int32_t ty = lists <= 1 ? 40 : 0;
  app->DrawSubBox(g, 14, ty, 213, 26);
  g->DrawString(SubForm::LT(u"合成する装備の選択"), 120, static_cast<float>(ty + 7),
                Graphics::ANCHOR_CENTER, Graphics::WHITE);
  if (lists > 1) {
    if (listing) form->DrawLRArrow(g, 22, 13, 197);
    // Spreads the icons by their number and centres the row: 5 lists give a spacing of 50 / 5 + 18
    // = 28 and a first icon at 123 - 70 = 53.
    const int32_t b = 50 / lists + 18;
    const int32_t a = 123 - lists * b / 2;
    for (int32_t k = 0; k < lists; ++k) {
      app->DrawSebScale(g, a + b * k, 40, app->resCom_->seb[ResCom::RESCOM_SEB_EQUIP_TAB], k, 18,
                        18);
      if (listing)
        form->AddTouch(g, a + b * k, 40, 19, 19, MyFormBase::Enter(GameView::VALUE_PAGE | k));
    }
    // Two nested frames pulse round the current icon, changing every eight draws: the outer side
    // goes between 18 and 20 and the inner between 16 and 18. Moving the corner by `p` as well
    // keeps them centred.
    const int32_t p = (form->draw_ / 8) % 2;
    for (int32_t s = 0; s < 2; ++s) {
      const int32_t side = (p - s) * 2 + 18;
      g->DrawRect(static_cast<float>(b * form->page_ + a - p + s), static_cast<float>(40 - p + s),
                  static_cast<float>(side), static_cast<float>(side), Rgb(22, 232, 22));
    }
  }
  DrawRows(form, g, listing);
  if (Ptr<EquipData> kind = KindAt(form, form->select_)) {
    DrawEquipParamBox(form, g, kind, -1, nullptr, 12, 221, false);
  }
  // The windows on top place themselves, so they must start from the caller's origin and not from
  // the centred one.
  g->SetOrigin(ox, oy);
  if (form->processStep_ == WHARF_SMITH2_ITEM_NUM_SELECT) {
    DrawNumberBox(form, g);
  } else if (!listing) {
    DrawResult(form, g);
    // DrawResult may have left the origin at the window's corner. The touch area below is given in
    // the size of the whole view, so it has to start from 0, 0.
    g->SetOrigin(0, 0);
    // A tap anywhere counts as Select, which both result steps accept: the first to skip the
    // opening, the second to close the window.
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, view->GetGameWidth(), view->GetGameHeight(),
                       GameView::KEYID_SELECT);
  }
}

}  // namespace

// The ticket must be attached before init runs, because its type decides how many lists there are
// and what goes into them.
Ref<SubForm> CreateWharfSmith2(Ptr<ItemData> item) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_SMITH_2);
  form->object_ = item;
  return form;
}

// Ties the functions above to the form. The soft labels match those that StepSelect sets;
// StepNumSelect replaces the left one while the number box is open.
SubFormScreen WharfSmith2Screen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfSmith2,
                       .step = ProWharfSmith2,
                       .draw = DrawWharfSmith2,
                       .touchValue = Smith2TouchValue};
}

}  // namespace marrowtide::form
