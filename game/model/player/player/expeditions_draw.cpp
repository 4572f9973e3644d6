// The expedition's display at the corner of the main screen: the course walk or the survey draws
// itself; between them the sailing window shows the ship's progress on a voyage.

#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/battle/search_course.h"
#include "game/model/battle/survey_course.h"
#include "game/model/player/player.h"
#include "game/model/player/player/hooks.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game {

using main::AppData;
using main::ResGame;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::util::Language;

namespace {

// Has to equal the width ProSailing opens to, so that a fully open window gives 105 - 105 = 0 and
// the box rests exactly at ofsX.
constexpr int32_t WINDOW_WIDTH = 105;
constexpr int32_t SAILOR_POSE = 5;
// Progress is kept in hundredths of a percent, which leaves room for small steps in whole numbers.
constexpr int32_t FULL_RATIO = 10000;

}  // namespace

// A course walk hides the sailing window, and the sailing window hides the survey. The result
// tells whether anything was shown; for a walk it is the walk's own answer.
bool Player::DrawSearch(Ptr<Graphics> g, int32_t ofx, int32_t ofy) {
  if (searchCourse_ != nullptr) return searchCourse_->DrawSearch(g, ofx, ofy);
  if (DrawSailing(g, ofx, ofy)) return true;
  if (surveyCourse_ != nullptr) {
    surveyCourse_->Draw(g, ofx, ofy);
    return true;
  }
  return false;
}

bool Player::DrawSailing(Ptr<Graphics> g, int32_t ofsX, int32_t ofsY) {
  const int32_t width = sailingWindowWidth_;
  if (width == 0) {
    // A closed window gives its images back, and the next opening loads them again. This function
    // must therefore still be called after the closing has ended.
    if (resSail_ != nullptr) {
      resSail_->Dispose();
      resSail_ = nullptr;
    }
    return false;
  }
  Ptr<AppData> apdat = AppData::GetInstance();
  if (resSail_ == nullptr) {
    resSail_ = New<ResourceManager>(u"img03.inf", u"seb.inf");
    resSail_->Load(main::SaveIds::RS_RESOURCE, main::ResourceIds::RSRES_SEARCH_BACK);
  }
  int32_t ratio = 0;
  // Both lengths are 0 just after the window opens; the test avoids dividing by them and leaves
  // the ratio at 0. With 50 of 200 covered the ratio is 2500, and overshooting the end is cut to
  // 10000.
  if (sailingMoveLengthNow_ >= 1 && sailingMoveLengthMax_ >= 1) {
    ratio =
        std::min(static_cast<int32_t>(sailingMoveLengthNow_ / sailingMoveLengthMax_ * FULL_RATIO),
                 FULL_RATIO);
  }
  // The shown progress follows the real one an eighth of the way each frame.
  if (oldRatio_ == 0) oldRatio_ = ratio;
  // From 4000 towards 4200 the first step is 200 / 8 = 25. A gap smaller than 8 divides to 0 and
  // is left as it is, less than a tenth of a percent.
  oldRatio_ += (ratio - oldRatio_) / 8;

  // The box keeps its full size and slides: at width 0 it lies wholly to the left of ofsX, and its
  // right end follows the opening width.
  const int32_t x0 = ofsX + width - WINDOW_WIDTH;
  // Switches between 0 and 1 every 20 counts: 10 gives 0, 25 gives 1 - 0 = 1, 45 gives 2 - 2 = 0.
  const int32_t bob = drawSailingAnime_ / 20 - (drawSailingAnime_ / 40) * 2;
  DrawSearchBack(g, resSail_, x0, ofsY, oldRatio_ / 100, drawSailingAnime_ / 4,
                 Language::TranslateText(u"航行中", false));

  const bool atEdge = x0 == PlayerHooks::SafeLeft();
  // DrawSearchBack has cleared its clip, so it is set again to keep the ship inside the frame.
  g->SetClip(x0 + (atEdge ? 2 : 0), ofsY + 18, atEdge ? 101 : 103, 32);
  // The ship's place follows the progress across the window: 50 percent gives 50 * 105 / 100 = 52.
  const int32_t shipX = x0 + (oldRatio_ / 100) * WINDOW_WIDTH / 100;
  apdat->resGame_->DrawSeb(g, shipX, ofsY + bob + 50, ResGame::RESGAME_SEB_EVENT_SHIP, 1);
  // The lower clip cuts the sailor off below the upper part of the picture, and it moves with the
  // bobbing so that the cut stays level with the ship.
  g->SetClip(x0 + (atEdge ? 2 : 0), ofsY + bob + 18, atEdge ? 101 : 103, 18);
  if (!apdat->jobList_.IsNull() && apdat->jobList_.Length() > 0) {
    apdat->jobList_[0]->DrawSample(g, 0, shipX + 13, ofsY + bob + 41, SAILOR_POSE, 0);
  }
  g->SetClip(x0 + (atEdge ? 2 : 0), ofsY + 18, atEdge ? 101 : 103, 32);
  // Drawn last so that this strip lies over the ship and the sailor. It is given half the scroll
  // value of the backdrop.
  apdat->DrawRepeat(g, resSail_, 0, 0, ofsX + width - 103, ofsY + bob - 18, 1, 102,
                    drawSailingAnime_ / 8);
  g->ClearClip();
  return true;
}

}  // namespace marrowtide::game
