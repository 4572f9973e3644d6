// The farewell: a member leaves the ship for good. Its equipment goes back to the stock, the
// fleet's influence grows, what it knew is partly written into knowledge books, and once the
// player has read the last page the member is gone from the crew. Everything but the leaving
// happens as the scene opens.
//
// Slots: `goodByeHuman_` the leaving member's figure; `text_` the headline; `textAry_` the pages
// of the message; `page_` the page shown; `processStep_` 0 while the headline types, 1 for the
// pages; `frame_` the frames of the step or page; `resEvent_` the farewell scene.

#include "game/data/balloon.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using data::ItemData;
using ext::util::Lib;
using game::Crew;
using game::Human;
using main::AppData;
using main::ResBody;
using main::ResCom;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using selka::tessel::util::StringUtil;

namespace {

constexpr int32_t STEP_HEADLINE = 0;
constexpr int32_t STEP_PAGES = 1;
// The farewell scene of the event pictures.
constexpr int32_t EVENT_FAREWELL = 3;
// A knowledge of a higher level leaves books behind, a quarter of its level.
constexpr int32_t KNOWLEDGE_LEFT_FROM = 4;
constexpr int32_t BOOKS_PER_LEVELS = 4;
// A page can be turned from its 17th frame; the message box unrolls over as many.
constexpr int32_t PAGE_FRAMES = 17;
constexpr int32_t BOX_W = 213;
constexpr int32_t BOX_H = 66;
// The balloon over the member walking away.
constexpr int32_t BALLOON_FAREWELL = 34;

// Each knowledge above the threshold adds a quarter of its level to every book of that kind.
bool LeaveKnowledge(Ptr<Crew> crew) {
  Ptr<AppData> app = AppData::GetInstance();
  bool left = false;
  for (int32_t kind = 0; kind < AppData::KNOW_END; ++kind) {
    const int32_t lv = crew->knowLv_[kind];
    if (lv < KNOWLEDGE_LEFT_FROM) continue;
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      Ptr<ItemData> item = app->itemList_[i];
      if (item == nullptr || !item->IsKnowUp() || item->IsAllKnowUp()) continue;
      if (item->GetKnowUpType() != kind) continue;
      item->Add(IntDiv(lv, BOOKS_PER_LEVELS));
      left = true;
    }
  }
  return left;
}

void InitGoodBye(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Human> h = form->goodByeHuman_;
  Ptr<Crew> crew = Cast<Crew>(h->GetCrew());
  crew->GoodBye();
  h->Clear();
  Ptr<game::map::ShipInChip> bed = h->GetHouseChip();
  if (bed != nullptr) bed->building_->humanHouseID_ = -1;
  const String name = crew->GetName().IsNull() ? String(u"") : crew->GetName();
  form->text_ = SubForm::LT(u"<0>は船から降りた…", name);
  const int32_t pow = crew->GoodByePow();
  Ref<java::util::Vector<String>> pages = New<java::util::Vector<String>>();
  pages->AddElement(SubForm::LT(u"装備をそっと返し…<br>新しい人生を歩み始めました。<br>勢力 +<0>",
                                String::FromInt(pow)));
  if (LeaveKnowledge(crew)) {
    pages->AddElement(
        SubForm::LT(u"<0>は<br>自身の知識の一部を書き残し<br>アイテムに追加した", name));
  }
  form->textAry_ = Array<String>(pages->Size());
  for (int32_t i = 0; i < pages->Size(); ++i) form->textAry_[i] = pages->ElementAt(i);
  app->player_->worldPow_->Add(pow);
  form->SetEvent(EVENT_FAREWELL);
}

// The member leaves the crew for good.
void Leave(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  app->humans_[0]->RemoveElement(form->goodByeHuman_);
  RunTutorial(data::FixEvent::EV_GOOD_BYE);
  form->Pop();
}

bool ProGoodBye(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  form->frame_ += 1;
  if (form->processStep_ == STEP_HEADLINE) {
    if (IntDiv(form->frame_, 2) > form->text_.Length() + 3) {
      form->frame_ = 0;
      form->processStep_ = STEP_PAGES;
    }
    return true;
  }
  if (form->frame_ < PAGE_FRAMES) return true;
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) &&
      !AppData::GetInstance()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    return true;
  }
  form->page_ += 1;
  form->frame_ = 0;
  if (form->page_ >= form->textAry_.Length()) Leave(form);
  return true;
}

void DrawMessage(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t x = IntDiv(240 - BOX_W, 2);
  const int32_t y = 166;
  const int32_t shown = std::min(100, IntDiv(form->frame_ * 100, PAGE_FRAMES));
  const int32_t h = IntDiv(BOX_H * shown, 100);
  if (h <= 0) return;
  g->PushClip(F(x), F(y), F(BOX_W), F(h));
  ScopeGuard unclip([&] { g->PopClip(); });
  g->FillRect(F(x), F(y), F(BOX_W), F(BOX_H), main::Rgb(24, 40, 96));
  g->DrawRect(F(x), F(y), F(BOX_W - 1), F(BOX_H - 1), main::Rgb(145, 211, 255));
  const int32_t page = std::clamp(form->page_, 0, form->textAry_.Length() - 1);
  const Array<String> lines = StringUtil::Split(form->textAry_[page], u"<br>");
  for (int32_t i = 0; i < lines.Length(); ++i) {
    g->DrawString2(lines[i], 120, F(y + 8 + 18 * i), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                   AppData::COLOR_FONT_WHITE);
  }
  app->resCom_->DrawSeb(g, F(x + BOX_W - 12), F(y + BOX_H - 10), ResCom::RESCOM_SEB_PUSH_BLINK, 0);
}

void DrawGoodBye(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  AddSelectAnywhere(form, g);
  Lib::SetCenterOrigin(g);
  // The headline types one character every two frames, placed as if it were whole.
  app->DrawSubBox(g, 20, 30, 200, 26);
  String headline = form->text_;
  if (form->processStep_ == STEP_HEADLINE) {
    const int32_t typed = std::clamp(IntDiv(form->frame_, 2), 0, form->text_.Length());
    headline = String::FromUtf16(form->text_.View().substr(0, static_cast<size_t>(typed)));
  }
  const int32_t left = 120 - IntDiv(g->StringWidth(form->text_), 2);
  g->DrawString(headline, F(left), 36, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP,
                AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  Ptr<Crew> crew = Cast<Crew>(form->goodByeHuman_->GetCrew());
  g->FillRect(106, 143, 30, 5, 0x40000000);
  const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WAIT_DOWN;
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  crew->Draw(g, 121, 145, 0, seb, IntRem(form->loopCounter_, frames));
  data::Balloon::DrawFukidashi(g, BALLOON_FAREWELL, 121, 108);
  if (form->processStep_ == STEP_PAGES) DrawMessage(form, g);
}

}  // namespace

SubFormScreen GoodByeScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitGoodBye,
                       .step = ProGoodBye,
                       .draw = DrawGoodBye};
}

}  // namespace marrowtide::form
