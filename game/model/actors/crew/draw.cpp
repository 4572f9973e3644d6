// What the screens draw of every crew member: the knowledge meters and the leader's stars; and
// the frame counts of the motions the walkers and the exploration party loop.

#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/sheet_frame.h"
#include "game/state/app_data.h"

namespace marrowtide::game {

using main::AppData;
using selka::tessel::ui::Graphics;

namespace {

// The full mark beside a knowledge meter; the leader's stars, frame 1 lit and 0 dark.
constexpr int32_t KNOW_MAX_MARK_X = 13;
constexpr int32_t STAR_STEP = 14;

}  // namespace

void Crew::DrawKnowMater(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, bool isShort) {
  const bool full = IsKnowLvMax(type);
  const int32_t percent = full ? 100 : ext::util::Lib::GetRatio(knowExp_[type], GetKnowLvExp(type));
  AppData::DrawKnowMater(g, type, percent, x, y, isShort);
  if (full)
    AppData::GetInstance()->resCom_->DrawSeb(g, x + KNOW_MAX_MARK_X, y,
                                             main::ResCom::RESCOM_SEB_MAX);
}

void Crew::DrawReaderStar(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<selka::tessel::ui::ResourceManager> window = AppData::GetInstance()->resWindow_;
  for (int32_t i = 0; i < STAR_MAX; ++i) {
    window->DrawSeb(g, x + STAR_STEP * i, y, main::ResWindow::RESWINDOW_SEB_RANK_STAR,
                    i < GetReaderLv() ? 1 : 0);
  }
}

int32_t Crew::GetMotionMaxFrame(int32_t motion) {
  Ptr<AppData> app = AppData::GetInstance();
  if (type_ == TYPE_HUMAN) return SheetFrames(app->resBody_, GetMotionToSeb(motion));
  if (type_ == TYPE_MONSTER) return SheetFrames(app->resEnemy_, GetMotionToSeb(motion));
  return 1;
}

}  // namespace marrowtide::game
