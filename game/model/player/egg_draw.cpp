// Drawing a monster egg and its rank stars.

#include "game/ids/sheet_ids.h"
#include "game/model/player/egg.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::game {

using main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// Every egg sheet is one drawing for all the pictures: the bodies are images 0 to 7, a second
// layer of the same colour 30 to 37, and image 50 a part that all share.
constexpr int32_t SECOND_LAYER_FIRST = 30;
constexpr int32_t SECOND_LAYER_OFFSET = 30;
constexpr int32_t SHARED_PART = 50;
constexpr int32_t RANK_STARS = 5;
constexpr int32_t RANK_STAR_STEP = 14;

// Maps a sprite's part number to an image for picture `imgID`. The shared part must be tested
// first, because 50 lies past the start of the second layer and would otherwise be shifted too.
// With `imgID` 4, part 0 gives image 4, part 30 gives 34 and part 50 stays 50.
int32_t EggImage(int32_t part, int32_t imgID) {
  if (part == SHARED_PART) return SHARED_PART;
  if (part < SECOND_LAYER_FIRST) return imgID;
  return imgID + SECOND_LAYER_OFFSET;
}

}  // namespace

void Egg::Draw(Ptr<Graphics> g, int32_t x, int32_t y, int32_t seb, int32_t frame) {
  DrawEgg(g, x, y, GetImgIndex(), seb, frame);
}

void Egg::Draw(Ptr<Graphics> g, int32_t x, int32_t y, int32_t imgID, int32_t seb, int32_t frame) {
  DrawEgg(g, x, y, imgID, seb, frame);
}

void Egg::DrawEgg(Ptr<Graphics> g, int32_t x, int32_t y, int32_t imgID, int32_t seb, int32_t frame,
                  int32_t lift) {
  Ptr<ResourceManager> res = AppData::GetInstance()->resEgg_;
  const Array<Array<int32_t>> parts = res->seb[seb]->GetSprites(frame);
  for (int32_t i = 0; i < parts.Length(); i++) {
    const Array<int32_t>& p = parts[i];
    // A negative number has to be skipped before EggImage sees it: being below 30, it would come
    // back as `imgID` and draw a body.
    if (p[Seb::SP_TEX_ID] < 0) continue;
    // The lift is taken off y below, so a positive value raises the part; the shared part keeps
    // its place.
    const int32_t raised = p[Seb::SP_TEX_ID] == SHARED_PART ? 0 : lift;
    g->DrawImage(res->GetImage(EggImage(p[Seb::SP_TEX_ID], imgID)),
                 static_cast<float>(x + p[Seb::SP_TRANS_X]),
                 static_cast<float>(y + p[Seb::SP_TRANS_Y] - raised), p[Seb::SP_U], p[Seb::SP_V],
                 static_cast<float>(p[Seb::SP_W]), static_cast<float>(p[Seb::SP_H]));
  }
}

void Egg::DrawRankStar(Ptr<Graphics> g, int32_t x, int32_t y, int32_t addNum) {
  Ptr<ResourceManager> res = AppData::GetInstance()->resWindow_;
  for (int32_t i = 0; i < RANK_STARS; i++) {
    // `rank_` counts from 0, hence the + 1: rank 2 with `addNum` 1 lights stars 0 to 3 and leaves
    // the last unlit. A sum above 5 simply lights all five.
    const int32_t lit = i < rank_ + 1 + addNum ? 1 : 0;
    res->DrawSeb(g, static_cast<float>(x + RANK_STAR_STEP * i), static_cast<float>(y),
                 main::ResWindow::RESWINDOW_SEB_RANK_STAR, lit);
  }
}

}  // namespace marrowtide::game
