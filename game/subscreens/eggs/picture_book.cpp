// The monster book, opened from the system menu: a grid of the species by book number, from the
// first to one past the highest found, the found ones with their figure and the others locked.
// A found species opens its page; a locked one that hatches from eggs can be opened for medals,
// which puts it in the book at once.
//
// Slots: `ary1_` the entries, species in book order; `select_` the entry under the cursor;
// `scrollValue_` and `camY_` the first entry in view and the grid's pixel offset; `dialog_` the
// page or the medal question that the book waits on.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/form_manager.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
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
using game::Player;
using main::AppData;
using main::ResCom;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The "×" before the count of a species on the farm.
constexpr int32_t NUM_MINI_TIMES = 13;

int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<EnemyModel> Entry(Ptr<SubForm> form, int32_t index) {
  if (index < 0 || index >= Count(form)) return nullptr;
  return Cast<EnemyModel>(form->ary1_->ElementAt(index));
}

// Every species up to one past the highest found number, in book order; all new marks that the
// book shows are kept until it has shown them.
void SetPictureBook(Ptr<SubForm> form) {
  const Array<Ref<EnemyModel>>& models = App()->enemyModelList_;
  int32_t next = 0;
  for (int32_t i = 0; i < models.Length(); ++i) {
    models[i]->newDelete_ = 1;
    if (models[i]->IsFind()) next = std::max(next, models[i]->sortID_ + 1);
  }
  Ref<java::util::Vector<Object>> list = New<java::util::Vector<Object>>();
  for (int32_t i = 0; i < models.Length(); ++i) {
    if (models[i]->sortID_ <= next) list->AddElement(models[i]);
  }
  // Ties of book numbers do not occur in the table; the order is written as the game shows it.
  for (int32_t p = 0; p < list->Size() - 1; ++p) {
    for (int32_t q = list->Size() - 1; q > p; --q) {
      if (Cast<EnemyModel>(list->ElementAt(q))->sortID_ <
          Cast<EnemyModel>(list->ElementAt(p))->sortID_) {
        Ref<Object> swap = list->ElementAt(p);
        list->SetElementAt(list->ElementAt(q), p);
        list->SetElementAt(swap, q);
      }
    }
  }
  form->ary1_ = list;
}

void InitPictureBook(Ptr<SubForm> form) { SetPictureBook(form); }

// The found species in table order, for paging from one page to the next.
Ref<java::util::Vector<EnemyModel>> FoundModels() {
  Ref<java::util::Vector<EnemyModel>> found = New<java::util::Vector<EnemyModel>>();
  const Array<Ref<EnemyModel>>& models = App()->enemyModelList_;
  for (int32_t i = 0; i < models.Length(); ++i) {
    if (models[i]->IsFind()) found->AddElement(models[i]);
  }
  return found;
}

void OpenEntry(Ptr<SubForm> form, Ptr<EnemyModel> model) {
  if (model->IsFind()) {
    Ref<java::util::Vector<EnemyModel>> found = FoundModels();
    form->dialog_ = CreatePictureBookDetail(found, found->IndexOf(model));
    form->Push(form->dialog_);
  } else if (model->IsBirth()) {
    AskBookEntry(form, model);
  } else {
    form->Push(SubForm::LT(u"このモンスターはメダルで<br>情報を開けません"));
  }
}

// What the page or the question left: the page puts the cursor on the species it showed last;
// "yes" opens the page of the species under the cursor.
void ReadChild(Ptr<SubForm> form) {
  Ref<SubForm> child = form->dialog_;
  form->dialog_ = nullptr;
  if (child->type_ == SubForm::TYPE_PICTURE_BOOK_DETAIL) {
    if (Entry(form, child->result_) != nullptr) form->select_ = child->result_;
    form->SlipScrollUpdate(form->select_, Count(form), BOOK_KEYED, BOOK_ROW_H, BOOK_COLUMNS);
    return;
  }
  Ptr<EnemyModel> model = Entry(form, form->select_);
  if (child->result_ != 0 || model == nullptr) return;
  if (OpenBookEntry(form, model)) SetPictureBook(form);
}

bool ProPictureBook(Ptr<SubForm> form, bool) {
  if (form->dialog_ != nullptr) {
    ReadChild(form);
    return true;
  }
  form->select_ =
      form->SlipScrollControl(Count(form), BOOK_KEYED, BOOK_ROW_H, BOOK_COLUMNS, form->select_);
  Ptr<EnemyModel> model = Entry(form, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && model != nullptr) {
    OpenEntry(form, model);
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  }
  return true;
}

// ---- drawing ----

int32_t FoundCount(Ptr<SubForm> form) {
  int32_t found = 0;
  for (int32_t i = 0; i < Count(form); ++i) {
    if (Entry(form, i)->IsFind()) ++found;
  }
  return found;
}

void DrawCell(Ptr<SubForm> form, Ptr<Graphics> g, int32_t i, int32_t x, int32_t y, bool front) {
  Ptr<AppData> app = App();
  Ptr<EnemyModel> model = Entry(form, i);
  DrawPictureBookBox(form, g, model, x, y, 40, 52, i == form->select_, -1);
  if (front) form->AddTouch(g, x, y, 40, 52, SubForm::Camera(GameView::VALUE_SELECT | i, false));
  const int32_t kept = model == nullptr ? 0 : app->player_->GetFarmMonsterNum(model);
  if (kept > 0) {
    app->resCom_->DrawSeb(g, F(x + 1), F(y + 45), ResCom::RESCOM_SEB_NUM_MINI, NUM_MINI_TIMES);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, kept, F(x + 10), F(y + 44));
  }
}

void DrawGrid(Ptr<SubForm> form, Ptr<Graphics> g, bool front) {
  Ptr<AppData> app = App();
  const int32_t size = Count(form);
  if (front) {
    form->AddTouchSlipScroll(g, 10, 22, 208, 108, BOOK_ROW_H, size - 1, BOOK_KEYED, BOOK_COLUMNS);
  }
  form->DrawSlipScroll(g, 222, 16, 123, size, BOOK_DRAWN, form->select_, form->scrollValue_,
                       BOOK_COLUMNS);
  const int32_t camY = FloatToInt(form->camY_);
  const int32_t first = std::max(form->scrollValue_, 0);
  const int32_t end =
      std::min(first + BOOK_DRAWN, IntDiv(size + BOOK_COLUMNS - 1, BOOK_COLUMNS) * BOOK_COLUMNS);
  int32_t fingerX = 0;
  int32_t fingerY = 0;
  bool focusDrawn = false;
  {
    g->PushClip(10, 22, 208, 108);
    ScopeGuard unclip([&] { g->PopClip(); });
    for (int32_t i = first; i < end; ++i) {
      const int32_t x = 10 + 42 * IntRem(i, BOOK_COLUMNS);
      const int32_t y = 22 + BOOK_ROW_H * IntDiv(i, BOOK_COLUMNS) - camY;
      DrawCell(form, g, i, x, y, front);
      if (i == form->select_) {
        focusDrawn = true;
        fingerX = x;
        fingerY = y;
      }
    }
  }
  if (focusDrawn && front) {
    g->PushClip(-10, 22, 248, 108);
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, F(fingerX + 41), F(fingerY + 26), ResCom::RESCOM_SEB_FINGER_L, 0);
  }
}

void DrawFocusedInfo(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<EnemyModel> model = Entry(form, form->select_);
  if (model == nullptr || model->IsFind()) {
    DrawPictureBookParamBox(g, model, 16, 133);
    return;
  }
  App()->DrawSubBox(g, 16, 133, 197, 53);
  const String text = model->IsBirth()
                          ? SubForm::LT(u"メダル <0>枚で<br>No.<1>の情報を開きます",
                                        String::FromInt(model->GetBookOpenCost()) + u"\t" +
                                            String::FromInt(model->sortID_ + 1))
                          : SubForm::LT(u"このモンスターはメダルで<br>情報を開けません");
  selka::tessel::ui::TextLayout::Draw(g, text, 16, 133, 197, 53, AppData::COLOR_FONT_WHITE, 6,
                                      MyFormBase::ANCHOR_CENTER_MIDDLE, false);
}

void DrawPictureBook(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const bool front = form->Active();
  const String title = SubForm::LT(u"育てたﾓﾝｽﾀｰの図鑑  <0>種", FoundCount(form));
  App()->DrawWindow(g, 229, 183, 0, MyFormBase::WINDOW_OFFSET_Y, title, true, true, true);
  DrawGrid(form, g, front);
  DrawFocusedInfo(form, g);
}

}  // namespace

void AskBookEntry(Ptr<SubForm> form, Ptr<EnemyModel> model) {
  form->Push(SubForm::LT(u"メダル <0>枚で<br>No.<1>の情報を開きますか",
                         String::FromInt(model->GetBookOpenCost()) + u"\t" +
                             String::FromInt(model->sortID_ + 1)),
             SubForm::LT(SubForm::BUTTONSTR_HAI_IIE));
}

bool OpenBookEntry(Ptr<SubForm> form, Ptr<EnemyModel> model) {
  Ptr<Player> player = App()->player_;
  const int32_t price = model->GetBookOpenCost();
  if (player->GetResearchPoint(Player::POINT_MEDAL) < price) {
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, price));
    return false;
  }
  player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -price);
  model->newFind_ = 1;
  form->Push(CreateOpenMonsterBookNotice(model));
  return true;
}

SubFormScreen PictureBookScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitPictureBook,
                       .step = ProPictureBook,
                       .draw = DrawPictureBook};
}

}  // namespace marrowtide::form
