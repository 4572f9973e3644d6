// A page of the monster book: a found species with its parameters, its figure walking in the
// scene of the book, its skill, the egg colours it hatches from and its description. Left and
// right turn the pages of the species it was opened over; back closes it and leaves the book's
// cursor on the species shown last.
//
// Slots: `ary1_` the species to page through; `focus_` the one shown; `resEvent_` the scene
// behind the figure; `result_` on closing, the book number − 1 of the species shown.

#include <algorithm>

#include "game/data/enemy_model.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/subscreens/eggs/monster_book.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::EnemyModel;
using main::AppData;
using main::ResEnemy;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;

namespace {

// The book's scene of the detail page.
constexpr int32_t BOOK_SCENE = 1;

int32_t Count(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

Ptr<EnemyModel> Shown(Ptr<SubForm> form) {
  if (form->focus_ < 0 || form->focus_ >= Count(form)) return nullptr;
  return Cast<EnemyModel>(form->ary1_->ElementAt(form->focus_));
}

void InitPictureBookDetail(Ptr<SubForm> form) { form->SetEvent(BOOK_SCENE); }

bool ProPictureBookDetail(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  const int32_t count = Count(form);
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (count > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->focus_ = IntRem(form->focus_ + count - 1, count);
  } else if (count > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->focus_ = IntRem(form->focus_ + 1, count);
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Ptr<EnemyModel> model = Shown(form);
    form->result_ = model == nullptr ? -1 : model->sortID_;
    form->Pop();
  }
  return true;
}

void DrawPicture(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EnemyModel> model) {
  Ptr<AppData> app = App();
  if (form->resEvent_ != nullptr) {
    g->PushClip(16, 76, 194, 73);
    ScopeGuard unclip([&] { g->PopClip(); });
    form->resEvent_->DrawSeb(g, 16, 76, 0, 0);
  }
  g->DrawRect(16, 76, 193, 72, Rgb(165, 92, 66));
  if (model == nullptr) return;
  const int32_t frames =
      std::max(app->resEnemy_->seb[ResEnemy::RESENEMY_SEB_WALK_DOWN]->GetMaxFrame(), 1);
  model->Draw(g, 114, 147, 0, ResEnemy::RESENEMY_SEB_WALK_DOWN, IntRem(form->loopCounter_, frames));
}

void DrawSkill(Ptr<Graphics> g, Ptr<EnemyModel> model) {
  // The skill table keeps its names untranslated.
  g->DrawRect(41, 78, 148, 16, AppData::COLOR_FONT_WHITE);
  g->FillRect(42, 79, 147, 15, Rgb(149, 235, 255));
  g->DrawString(SubForm::LT(u"ｽｷﾙ:") + SubForm::LT(model->GetShowSkillName()), 115, 81,
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

void DrawPictureBookDetail(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<EnemyModel> model = Shown(form);
  form->DrawWindow(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y, SubForm::LT(u"ﾓﾝｽﾀｰの詳細"),
                   form->focus_, Count(form), true, false, true);
  DrawPictureBookParamBox(g, model, 15, 22);
  DrawPicture(form, g, model);
  if (model == nullptr) return;
  DrawSkill(g, model);
  DrawMonsterColorRatio(form, g, model, 3, 148);
  MyFormBase::DrawMiniBox(g, 7, 181, 214);
  g->DrawString(form->LF(u"10,,+1", g, model->explain_, 205), model->explain_, 114, 185,
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

}  // namespace

Ref<SubForm> CreatePictureBookDetail(Ref<java::util::Vector<EnemyModel>> models, int32_t index) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_PICTURE_BOOK_DETAIL);
  form->ary1_ = models == nullptr ? nullptr : models->Untyped();
  const int32_t count = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
  form->focus_ = index >= 0 && index < count ? index : 0;
  return form;
}

SubFormScreen PictureBookDetailScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitPictureBookDetail,
                       .step = ProPictureBookDetail,
                       .draw = DrawPictureBookDetail};
}

}  // namespace marrowtide::form
