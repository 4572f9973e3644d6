// The result box that the battle results share: a blue "victory" or red "defeat" banner over the
// first members of the expedition, cheering or on their knees, with their speech bubble and, after
// a defeat, the caskets still waiting in the reserve.

#include "game/data/balloon.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t BALLOON_WIN = 35;
constexpr int32_t BALLOON_LOSE = 23;
constexpr int32_t DIGIT_TIMES = 13;

// One member of the expedition, cheering after a win and beaten after a loss.
void DrawMember(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<game::Human> human, int32_t x, int32_t y,
                int32_t sheet) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t frame =
      game::SheetFrame(form->loopCounter_, game::SheetFrames(app->resBody_, sheet));
  Cast<game::Crew>(human->GetCrew())
      ->Draw(g, static_cast<float>(x), static_cast<float>(y), 0, sheet, frame);
}

}  // namespace

void DrawWinLoseBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, bool win) {
  Ptr<AppData> app = AppData::GetInstance();
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 126, 91, Rgb(163, 139, 89));
  g->DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), 124, 89, Rgb(252, 242, 187));
  g->DrawRect(static_cast<float>(x + 2), static_cast<float>(y + 2), 122, 19,
              win ? Rgb(0, 80, 232) : Rgb(188, 56, 0));
  Lib::FillGradationRectV(g, x + 3, y + 3, 121, 18, win ? Rgb(24, 192, 255) : Rgb(236, 96, 0),
                          win ? Rgb(0, 128, 189) : Rgb(139, 43, 0), 2);
  g->DrawString(SubForm::LT(win ? String(u"勝利!!") : String(u"敗北…")), 120,
                static_cast<float>(y + 6), Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  Lib::FillGradationRectV(g, x + 2, y + 22, 123, 41, win ? Rgb(172, 216, 254) : Rgb(39, 39, 39),
                          win ? Rgb(212, 235, 255) : Rgb(147, 147, 147), 2);
  app->resWindow_->DrawSeb(g, static_cast<float>(x + 2), static_cast<float>(y + 90),
                           ResWindow::RESWINDOW_SEB_LOSE_BACK, 0);

  // A team holds no more members than its leader's level, so a young expedition may have only
  // its leader to show.
  Ref<java::util::Vector<game::Human>> force = app->player_->GetSearceForce(false);
  const int32_t sheet = win ? ResBody::RESBODY_SEB_BANZAI_RIGHT : ResBody::RESBODY_SEB_LOSE_RIGHT;
  if (force != nullptr && force->Size() > 0) {
    DrawMember(form, g, force->ElementAt(0), x + 73, y + 79, sheet);
    if (force->Size() > 1) DrawMember(form, g, force->ElementAt(1), x + 53, y + 79, sheet);
    data::Balloon::DrawFukidashi(g, win ? BALLOON_WIN : BALLOON_LOSE, x + 73, y + 54);
  }

  const int32_t caskets = app->player_->reserveCasket_->Size();
  if (win || caskets < 1) return;
  app->resGame_->DrawSeb(g, static_cast<float>(x + 45), static_cast<float>(y + 82),
                         ResGame::RESGAME_SEB_QUEST_GET_CASKET, 0);
  app->resCom_->DrawSeb(g, static_cast<float>(x + 59), static_cast<float>(y + 82),
                        ResCom::RESCOM_SEB_NUM_YELLOW_2, DIGIT_TIMES);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, caskets, static_cast<float>(x + 70),
                    static_cast<float>(y + 82));
}

}  // namespace marrowtide::form
