/*
 * Keeps the current reply and its age in the form itself, so setting, ageing and drawing share
 * that state and a later reply replaces the earlier one.
 */
#include "game/subscreens/port/shop_reply.h"

#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using main::AppData;
using main::ResCom;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t REPLY_FRAMES = 20;

}  // namespace

void SetShopFukidashi(Ptr<SubForm> form, const String& text) {
  form->text_ = text;
  form->value1_ = 0;
}

bool HasShopFukidashi(Ptr<SubForm> form) {
  return !form->text_.IsNull() && form->text_.Length() > 0;
}

void AgeShopFukidashi(Ptr<SubForm> form) {
  if (!HasShopFukidashi(form)) return;
  // Counting from 0, the 20th update reaches 20 and keeps the reply; the 21st makes 21 and clears
  // it.
  if (++form->value1_ > REPLY_FRAMES) {
    form->text_ = u"";
    form->value1_ = 0;
  }
}

// Draws the strip whatever `text_` holds, so a caller that wants nothing shown without a reply has
// to test HasShopFukidashi itself.
void DrawShopFukidashi(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, int32_t width,
                       int32_t tailX, int32_t tailY, int32_t tailFrame, int32_t textX,
                       int32_t textY) {
  Ptr<AppData> app = AppData::GetInstance();
  ext::util::Lib::DrawWide(g, app->resCom_, ResCom::RESCOM_SEB_FUKIDASHI_BASE, x, y, width);
  app->resCom_->DrawSeb(g, static_cast<float>(tailX), static_cast<float>(tailY),
                        ResCom::RESCOM_SEB_FUKIDASHI_BASE, tailFrame);
  g->DrawString(form->text_, static_cast<float>(textX), static_cast<float>(textY),
                Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

}  // namespace marrowtide::form
