// The pictures of the shop's text pages: the notes' window with its page arrows, the message box
// with its button, and the how-to-play window, whose last page shows the game's name over a
// small seascape.

#include "game/config/my_config.h"
#include "game/data/job.h"
#include "game/ids/sheet_ids.h"
#include "game/online/billing/billing_form.h"
#include "game/online/fills/fills.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::system::billing::ui {

using main::AppData;
using main::ResGame;
using main::Rgb;
using marrowtide::online::DrawGradation;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Sheets of the game set on the about page: the ship and the islet.
constexpr int32_t RESGAME_SEB_ABOUT_ISLET = 58;
// The sample figures of the about page: the first job on deck and a lookout.
constexpr int32_t ABOUT_JOB_DECK = 0;
constexpr int32_t ABOUT_JOB_LOOKOUT = 44;
constexpr int32_t MANUAL_W_JAPANESE = 180;
constexpr int32_t MANUAL_W_TRANSLATED = 220;

constexpr int32_t TOP_CENTER = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;

// Draws nothing when the job list is too short for the index or has no entry there.
void DrawJobSample(Ptr<Graphics> g, int32_t job, float x, float y, int32_t seb) {
  Ptr<AppData> app = AppData::GetInstance();
  if (job < 0 || job >= app->jobList_.Length() || app->jobList_[job] == nullptr) return;
  app->jobList_[job]->DrawSample(g, 0, x, y, seb, 0);
}

}  // namespace

void BillingForm::DrawTextPage(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // Puts the origin back on each way out, including that of the message box, which moves it to 0,
  // 0.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  const Array<String> pages = TextPages();
  const int32_t count = pages.IsNull() ? 0 : pages.Length();
  switch (type_) {
    case TYPE_MARKET_NOTES: {
      // The page number counts from 0 inside and from 1 on show: the first of 3 pages reads 1/3.
      const String title =
          LT(u"購入の注意点") + u" " + String::FromInt(page_ + 1) + u"/" + String::FromInt(count);
      DrawWindow(g, 180, 180, title, 7, 25, 9, WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW);
      app->DrawBox(g, 37, 55, 203, 202);
      // There is no layout when TurnPage found no pages.
      if (textLay_ != nullptr) textLay_->Draw(g, 48, 70);
      return;
    }
    case TYPE_HTTP_CONNECT_ERR:
      app->DrawWindowBase(g, 190, 180, 0, LT(u"メッセージ"), true);
      app->DrawBox(g, 10, 24, 172, 127);
      if (textLay_ != nullptr) textLay_->Draw(g, 16, 38);
      DrawCommand(g, LT(u"了解"), 95, 159, Graphics::ANCHOR_CENTER, true, 1, true);
      // Measured from the screen's corner, a tap anywhere counts as the button. The box has to be
      // drawn before this, while the origin is still the window's.
      g->SetOrigin(0, 0);
      AddTouch(g, 0, 0, g->GetWidth(), g->GetHeight(), Click());
      return;
    default:
      break;
  }
  const bool jp = Jp();
  const int32_t width = jp ? MANUAL_W_JAPANESE : MANUAL_W_TRANSLATED;
  // Half of the 40 pixels by which the translated window is wider. It moves the page's centre from
  // 90 to 110, the middle of 220.
  const int32_t o = jp ? 0 : 20;
  DrawWindow(g, width, 180, 0, WINDOW_OFFSET_Y, LT(u"遊び方"), page_, count, true);
  app->DrawBox(g, 8, 27, width - 14, 147);
  // The last page is drawn by hand below, and its own text, though laid out by TurnPage, is not
  // shown. With no help texts at all, 0 < -1 fails and the about page appears as well.
  if (page_ < count - 1) {
    if (textLay_ != nullptr) textLay_->Draw(g, 20, 41);
    return;
  }
  // The about page.
  g->DrawString(LT(u"このゲームについて"), static_cast<float>(90 + o), 43, TOP_CENTER,
                AppData::COLOR_FONT_BLACK);
  DrawGradation(g, 10 + o, 63, 0, 0, 162, 54, 100, 215, 251, 219, 254, 255);
  app->resGame_->DrawSeb(g, static_cast<float>(36 + o), 116, ResGame::RESGAME_SEB_EVENT_SHIP, 1);
  {
    // The figure shows only inside this 21 by 19 opening at the ship. The block ends the clip
    // before the lookout is drawn, who stands at 159 and would otherwise be cut away.
    g->PushClip(static_cast<float>(40 + o), 85, 21, 19);
    ScopeGuard clip([&] { g->PopClip(); });
    DrawJobSample(g, ABOUT_JOB_DECK, static_cast<float>(49 + o), 107, 5);
  }
  DrawJobSample(g, ABOUT_JOB_LOOKOUT, static_cast<float>(159 + o), 99, 2);
  app->resGame_->DrawSeb(g, static_cast<float>(139 + o), 116, RESGAME_SEB_ABOUT_ISLET, 0);
  // Painted after the ship, the figures and the islet, so it covers whatever of them reaches below
  // 116.
  DrawGradation(g, 10 + o, 116, 0, 0, 162, 10, 0, 230, 252, 0, 206, 234);
  g->DrawString(LT(String::FromUtf16(config::MyConfig::APPLICATION_NAME)),
                static_cast<float>(90 + o), 134, TOP_CENTER, AppData::COLOR_FONT_BLACK);
  g->DrawString(LT(u"マロウタイドQV 制作チーム"), static_cast<float>(90 + o), 150, TOP_CENTER,
                AppData::COLOR_FONT_BLACK);
}

}  // namespace marrowtide::system::billing::ui
