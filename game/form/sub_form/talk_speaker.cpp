// Who speaks in a talk window: the portrait beside the text and the name under it, by the kind
// of speaker.

#include "game/data/char_model.h"
#include "game/data/enemy_model.h"
#include "game/data/resident.h"
#include "game/data/talk.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Talk;
using main::AppData;
using main::ResWindow;

namespace {

// The portrait's place, and the lower place of the two animated shop figures.
constexpr int32_t PORTRAIT_X = 195;
constexpr int32_t PORTRAIT_Y = 116;
constexpr int32_t SHOP_FIGURE_Y = 118;
// The side of a resident's cell in its sheet.
constexpr int32_t RESIDENT_CELL = 30;
// The sheets of the figures.
constexpr int32_t RESWINDOW_SEB_SHOP_TRADER = 77;
constexpr int32_t MONSTER_SHEET = 3;
constexpr int32_t BODY_SHEET = 6;

// The frame of an animated sheet at the window's frame counter.
int32_t AnimatedFrame(Ptr<selka::tessel::ui::ResourceManager> res, int32_t sheet, int32_t counter) {
  const int32_t frames = res->seb[sheet]->Length();
  return frames < 1 ? 0 : counter % frames;
}

}  // namespace

String SubForm::DrawTalkSpeaker(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t index = humanCharaIndex_;
  switch (talkType_) {
    case Talk::TYPE_SHOP_TRADER:
      app->resWindow_->DrawSeb(
          g, PORTRAIT_X, SHOP_FIGURE_Y, RESWINDOW_SEB_SHOP_TRADER,
          AnimatedFrame(app->resWindow_, RESWINDOW_SEB_SHOP_TRADER, loopCounter_));
      return LT(u"灯台商会");
    case Talk::TYPE_BAZAAR:
      app->resWindow_->DrawSeb(
          g, PORTRAIT_X, SHOP_FIGURE_Y, ResWindow::RESWINDOW_SEB_BAZAAR,
          AnimatedFrame(app->resWindow_, ResWindow::RESWINDOW_SEB_BAZAAR, loopCounter_));
      return u"Pell";
    case Talk::TYPE_MONSTER: {
      Ptr<data::EnemyModel> model = app->enemyModelList_[index];
      model->Draw(g, PORTRAIT_X, PORTRAIT_Y, 0, MONSTER_SHEET,
                  AnimatedFrame(app->resEnemy_, MONSTER_SHEET, loopCounter_));
      return model->name_;
    }
    case Talk::TYPE_ENEMY_CHAR:
    case Talk::TYPE_CHAR: {
      Ptr<data::CharModel> model = app->charList_[index];
      model->Draw(g, PORTRAIT_X, PORTRAIT_Y, BODY_SHEET,
                  AnimatedFrame(app->resBody_, BODY_SHEET, loopCounter_));
      return talkType_ == Talk::TYPE_CHAR ? model->name_ : model->anotherName_;
    }
    case Talk::TYPE_OPERATOR:
      app->resGame_->DrawSeb(g, PORTRAIT_X, PORTRAIT_Y, main::ResGame::RESGAME_SEB_OPERATOR);
      app->resGame_->seb[main::ResGame::RESGAME_SEB_OPERATOR]->Frame();
      return Talk::operatorName();
    case Talk::TYPE_KING:
      app->player_->DrawMyKingWait(g, PORTRAIT_X, PORTRAIT_Y, true);
      return LT(u"<0>の王", app->player_->saveName_);
    case Talk::TYPE_RESIDENT: {
      Ptr<data::Resident> resident = app->residentList_[index];
      // The residents' cells start at their top left corner, the portrait's place is the feet.
      resident->Draw(g, PORTRAIT_X - RESIDENT_CELL / 2, PORTRAIT_Y - RESIDENT_CELL);
      return resident->name_;
    }
    default:
      return nullptr;
  }
}

}  // namespace marrowtide::form
