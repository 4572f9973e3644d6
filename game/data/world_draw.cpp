// Drawing of the world tables: the kings of the lands, the map icons of ports and exploration
// areas, and the port panel with its quest count and prize meters.

#include "game/data/city.h"
#include "game/data/game_tables.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data {

namespace {

using ext::util::Lib;
using main::ResCom;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

constexpr int32_t SEB_KING_WAIT = 19;
constexpr int32_t SEB_KING_ANGRY = 20;
// Index into the yellow number sheet for the slash between the two quest counts.
constexpr int32_t FRAME_SLASH = 16;
constexpr int32_t SEB_PRIZE_PANEL = 93;
constexpr int32_t SEB_PRIZE_BADGE = 91;
constexpr int32_t SEB_PRIZE_METER = 92;
// A port's icon floats higher than an area's.
constexpr int32_t PORT_RAISE = 10;
// Both mark raises count from the bobbing position without the icon's own raise, so a port's mark
// sits 32 - 10 = 22 above its icon and an area's 25.
constexpr int32_t PORT_MARK_RAISE = 32;
constexpr int32_t AREA_MARK_RAISE = 25;

String Translate(const String& text) {
  return selka::tessel::util::Language::TranslateText(text, true);
}

// The cell at (u, v) of the image of a sprite part, drawn at (x, y) plus the part's offset.
void DrawCell(Ptr<Graphics> g, Ptr<ResourceManager> res, const Array<int32_t>& sp, int32_t u,
              int32_t v, float x, float y) {
  // `u` and `v` count whole cells, not pixels: with a part 24 wide, `u` 2 starts at pixel 48. The
  // part's own source position is not used.
  const int32_t w = sp[Seb::SP_W];
  const int32_t h = sp[Seb::SP_H];
  g->DrawImage(res->img[sp[Seb::SP_TEX_ID]], x + sp[Seb::SP_TRANS_X], y + sp[Seb::SP_TRANS_Y],
               u * w, v * h, static_cast<float>(w), static_cast<float>(h));
}

// The map icon of a port or an area, bobbing with the frame.
void DrawMapIcon(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame, int32_t iconU, int32_t iconV,
                 int32_t bob, int32_t raise) {
  Ptr<ResourceManager> res = GameTables::GetInstance()->resLandMap_;
  // Switches between 0 and 1 every 20 frames: frames 0 to 19 give 0, 20 to 39 give 1.
  res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
               main::ResLandMap::RESLANDMAP_SEB_MAP_ICON, (frame / 20) % 2, 0);
  res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
               main::ResLandMap::RESLANDMAP_SEB_MAP_ICON, 0, 1);
  // Only this third part moves with `bob` and `raise`; the two drawn before it stay at (x, y) and
  // lie beneath it.
  const Array<int32_t> sp = res->seb[main::ResLandMap::RESLANDMAP_SEB_MAP_ICON]->GetSprite(0, 2);
  DrawCell(g, res, sp, iconU, iconV, static_cast<float>(x), static_cast<float>(y + bob - raise));
}

void DrawNewMark(Ptr<Graphics> g, int32_t x, int32_t y) {
  GameTables::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                                              ResCom::RESCOM_SEB_NEW);
}

// The centre is `width / 2` measured from x = 0, so a caller's horizontal offset has no part in
// it.
void DrawCentred(Ptr<Graphics> g, const String& text, int32_t width, int32_t y) {
  g->DrawString(Translate(text), static_cast<float>(width / 2), static_cast<float>(y),
                Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
}

}  // namespace

// `wait` chooses the sheet and `left` the sprite, while `kingIndex` chooses the column in the
// image: the source x is the index times the sprite width, in place of the sprite's own.
void Land::DrawKing(Ptr<Graphics> g, int32_t x, int32_t y, bool wait, bool left,
                    int32_t kingIndex) {
  Ptr<ResourceManager> res = apdat_->resGame_;
  const int32_t sheet = wait ? SEB_KING_WAIT : SEB_KING_ANGRY;
  const Array<int32_t> sp = res->seb[sheet]->GetSprite(left ? 0 : 1, 0);
  // Packs the two mirror flags into one mode: 1 for U, 2 for V, 3 for both.
  const int32_t flip = sp[Seb::SP_REVERS_U] + 2 * sp[Seb::SP_REVERS_V];
  if (flip != 0) g->SetFlipMode(flip);
  g->DrawImage(res->img[sp[Seb::SP_TEX_ID]], static_cast<float>(x + sp[Seb::SP_TRANS_X]),
               static_cast<float>(y + sp[Seb::SP_TRANS_Y]), kingIndex * sp[Seb::SP_W],
               sp[Seb::SP_V], static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
  // The flip mode stays set on the graphics object, so without this reset whatever is drawn next
  // would be mirrored too.
  if (flip != 0) g->SetFlipMode(0);
}

void City::DrawIcon(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame) {
  // Each of the eight table steps lasts 4 frames, so the bob repeats every 32: frame 13 reads
  // entry 3, frame 45 again entry 3. `frame` must not be negative, or the index would be.
  const int32_t bob = moveTable_()[(frame / 4) % 8];
  DrawMapIcon(g, x, y, frame, iconU_, iconV_, bob, PORT_RAISE);
  if (isArraive_ == 1) DrawNewMark(g, x, y + bob - PORT_MARK_RAISE);
}

void LandArea::Draw(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame) {
  const int32_t bob = moveTable_()[(frame / 4) % 8];
  DrawMapIcon(g, x, y, frame, iconU_, iconV_, bob, 0);
  // The test runs opposite to a port's: here 0 shows the mark, while City::DrawIcon shows it at 1.
  if (new_ == 0) DrawNewMark(g, x, y + bob - AREA_MARK_RAISE);
}

// Sums the cleared and available courses over the city's search areas. Both numbers are anchored
// at their right edge, so further digits grow to the left and the slash keeps its place.
void City::DrawQuestNum(Ptr<Graphics> g, int32_t x, int32_t y) {
  int64_t cleared = 0;
  int64_t available = 0;
  ForAreas(WharfBlock::TYPE_SEARCH, [&](Ptr<WharfArea> area) {
    cleared += area->GetClearCourseNum();
    available += area->GetCourseMax();
  });
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, cleared, static_cast<float>(x + 46),
                       static_cast<float>(y - 1), 0, Graphics::ANCHOR_RIGHT);
  apdat_->resCom_->DrawSeb(g, static_cast<float>(x + 49), static_cast<float>(y - 1),
                           ResCom::RESCOM_SEB_NUM_YELLOW_2, FRAME_SLASH);
  apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, available, static_cast<float>(x + 73),
                       static_cast<float>(y - 1), 0, Graphics::ANCHOR_RIGHT);
}

void City::DrawCityInfo(Ptr<Graphics> g, int32_t ofx, int32_t ofy, int32_t width, bool base,
                        bool drawPrize) {
  // With the prize row the text moves up by 8: for `ofy` 100 the first centred line sits at 210
  // instead of 218.
  const int32_t y0 = drawPrize ? ofy - 8 : ofy;
  // Tested first, so with `base` set the base city shows its own text whatever `isArraive_` holds.
  // With `base` false it is treated like any other city.
  if (IsBase() && base) {
    DrawCentred(g, u"冒険の拠点", width, y0 + 118);
    DrawCentred(g, u"王様が住んでいます", width, y0 + 134);
  } else if (isArraive_ != 0) {
    // Uses `ofy` rather than `y0`, because this case returns before the prize row and needs no
    // room for it.
    DrawCentred(g, u"何があるかわからない場所", width, ofy + 118);
    DrawCentred(g, u"準備をして出かけましょう", width, ofy + 134);
    return;
  } else {
    g->DrawString(Translate(u"ｸｴｽﾄ制覇"), static_cast<float>(ofx + 46),
                  static_cast<float>(y0 + 117));
    g->DrawString(Translate(u"建築数/軒"), static_cast<float>(ofx + 46),
                  static_cast<float>(y0 + 135));
    DrawQuestNum(g, ofx + 111, y0 + 118);
    apdat_->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, GetShopBuildNum(),
                         static_cast<float>(ofx + 184), static_cast<float>(y0 + 136), 0,
                         Graphics::ANCHOR_RIGHT);
  }
  if (drawPrize) DrawCityPrize(g, ofx + 16, y0 + 149);
}

void City::DrawCityPrize(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<ResourceManager> res = apdat_->resGame_;
  res->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), SEB_PRIZE_PANEL);
  // Each kind has a fixed column 39 wide, so a missing prize leaves its place empty and the others
  // do not move up. Kind 2 has its badge at x + 123 and its meter at x + 144.
  for (int32_t k = 0; k < PRIZE_KINDS; ++k) {
    // This check also stands before the read of `prizeExp_[k]`, which is then done only for prizes
    // the city has.
    if (!HasPrize(k)) continue;
    res->DrawSeb(g, static_cast<float>(x + 45 + 39 * k), static_cast<float>(y), SEB_PRIZE_BADGE, k);
    // Each kind has its own experience, but all are measured against the one `prizeMax_`.
    Lib::DrawMater(g, res, SEB_PRIZE_METER, x + 66 + 39 * k, y + 2,
                   Lib::GetRatio(int64_t{prizeExp_[k]->Get()}, int64_t{prizeMax_}));
  }
}

}  // namespace marrowtide::data
