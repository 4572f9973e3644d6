// A facility's moment (`TYPE_WHARF_BLOCK_LV_LIMIT`): the scene of the island with the facility
// on its pedestal and two crew jumping for joy, and a text revealed from the top: the level cap
// raised by an investment, or the facility levelled up by its visitors. Keys wait until the text
// is out; the notice closes on a key or by itself after five seconds.
//
// Slots: `mode_` which moment (WHARF_BLOCK_EVENT_MODE_…), `wharfArea_` the facility,
// `eventText_` the text, `frame_` the updates since it opened, `resEvent_` the scene.

#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::WharfArea;
using data::WharfBlock;
using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

constexpr int32_t WHARF_BLOCK_EVENT_MODE_LV_LIMIT = 0;
constexpr int32_t WHARF_BLOCK_EVENT_MODE_LV_UP = 1;

constexpr int32_t EVENT_FIELD = 5;
constexpr int32_t SE_FANFARE = 44;
constexpr int32_t EV_MESSAGE_LV_LIMIT = 6;
// The text is out after this many updates, and the notice leaves by itself after the last.
constexpr int32_t REVEAL_FRAMES = 17;
constexpr int32_t CLOSE_FRAMES = 100;

String PortName() {
  Ptr<game::Player> player = AppData::GetInstance()->player_;
  if (player->currentShip_ == nullptr) return u"";
  Ptr<game::WorldVehicle> vehicle = player->currentShip_->parent_.Get();
  Ptr<data::City> city = vehicle != nullptr ? vehicle->GetCity() : nullptr;
  return city != nullptr ? city->GetName() : String(u"");
}

void InitWharfBlockLvLimit(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<WharfArea> area = form->wharfArea_;
  Ptr<WharfBlock> block = area->GetBlock();
  if (form->mode_ == WHARF_BLOCK_EVENT_MODE_LV_UP) {
    const int32_t level = area->lv_->Get();
    area->lv_->Set(level - 1);
    const int32_t before = area->GetPower();
    area->lv_->Set(level);
    const int32_t after = area->GetPower();
    form->eventText_ =
        SubForm::LT(u"<0>の<1>が<br>レベル<2>になりました!<br>勢力 +<3>人",
                    PortName() + u"\t" + block->name_ + u"\t" + String::FromInt(level + 1) + u"\t" +
                        AppData::CommaSeparate(after - before));
  } else {
    const Array<String>& messages = app->evMessageList_;
    const String message = EV_MESSAGE_LV_LIMIT < messages.Length()
                               ? SubForm::LT(messages[EV_MESSAGE_LV_LIMIT])
                               : String(u"");
    form->eventText_ =
        app->Replace(message, block->name_ + u"\t" + String::FromInt(block->unlockLv_) + u"\t" +
                                  String::FromInt(block->blockInfo_.Length()));
  }
  app->PlayBgm(-1);
  app->PlaySe(SE_FANFARE);
  form->SetEvent(EVENT_FIELD);
}

bool ProWharfBlockLvLimit(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  ++form->frame_;
  const bool key = form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
                   app->IsPushSoftLabel(AppData::SOFT_MODORU);
  if (form->frame_ <= REVEAL_FRAMES || !(key || form->frame_ > CLOSE_FRAMES)) return true;
  form->Pop();
  if (form->mode_ == WHARF_BLOCK_EVENT_MODE_LV_UP) {
    app->player_->UpdateWharfShopLv();
    if (form->wharfArea_->IsLvMax()) {
      app->eventList_[data::FixEvent::EV_WHARF_BLOCK_LIMIT]->ExeEvent();
    }
  }
  return true;
}

void DrawJoy(Ptr<Graphics> g, Ptr<SubForm> form, int32_t seb, int32_t x) {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->jobList_.Length() == 0) return;
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  app->jobList_[0]->DrawSample(g, 0, static_cast<float>(x), 157, seb, form->loopCounter_ % frames);
}

void DrawWharfBlockLvLimit(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<WharfBlock> block = form->wharfArea_->GetBlock();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  AddTapSelects(g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 13, 39, 213, 26);
  const String title = form->mode_ == WHARF_BLOCK_EVENT_MODE_LV_UP
                           ? SubForm::LT(u"レベルアップ!")
                           : SubForm::LT(u"<0> へ投資", block->name_);
  g->DrawString(title, 119, 46, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  app->resWindow_->DrawSeb(g, 81, 84, ResWindow::RESWINDOW_SEB_FOUNDATION);
  {
    g->PushClip(86, 89, 67, 67);
    ScopeGuard clip([&] { g->PopClip(); });
    block->Draw(g, 88, 104);
  }
  DrawJoy(g, form, ResBody::RESBODY_SEB_JOY_JUMP_RIGHT, 37);
  DrawJoy(g, form, ResBody::RESBODY_SEB_JOY_JUMP_LEFT, 210);
  form->DrawEventText(g, form->eventText_, REVEAL_FRAMES);
  // The push mark stands in the message box and is uncovered with the text, last.
  {
    g->PushClip(13, 168, 213,
                static_cast<float>(66 * Lib::GetRatio(form->frame_, REVEAL_FRAMES) / 100));
    ScopeGuard unclip([&] { g->PopClip(); });
    app->resCom_->DrawSeb(g, 215, 225, ResCom::RESCOM_SEB_NEXT);
  }
}

Ref<SubForm> MakeMoment(Ptr<WharfArea> area, int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_WHARF_BLOCK_LV_LIMIT);
  form->wharfArea_ = area;
  form->mode_ = mode;
  return form;
}

}  // namespace

Ref<SubForm> CreateWharfBlockLvLimit(Ptr<WharfArea> area) {
  return MakeMoment(area, WHARF_BLOCK_EVENT_MODE_LV_LIMIT);
}

Ref<SubForm> CreateWharfBlockLvUp(Ptr<WharfArea> area) {
  return MakeMoment(area, WHARF_BLOCK_EVENT_MODE_LV_UP);
}

SubFormScreen WharfBlockLvLimitScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitWharfBlockLvLimit,
                       .step = ProWharfBlockLvLimit,
                       .draw = DrawWharfBlockLvLimit};
}

}  // namespace marrowtide::form
