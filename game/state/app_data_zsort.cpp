// The depth-sorted drawing of a field. Every map and object on the field registers entries, the
// list is sorted by depth and drawn back to front. The game object draws the kinds made of its own
// sheets and master data; the kinds that belong to the walkers, fighters, ships, maps and the
// player are drawn by the drawers those parts set at start-up.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/enemy_model.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/land_area.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/numbers.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::main {

using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

namespace {

// An entry's alpha from this value on switches the canvas to additive drawing.
constexpr int32_t ALPHA_ADDITIVE = 1000;
// Alphas 1000 to 1255 carry an additive strength of 0 to 255.
constexpr int32_t ALPHA_ADDITIVE_MAX = 1255;
// An entry with this value sets no mode of its own and is drawn whatever mode the canvas is in.
constexpr int32_t ALPHA_PLAIN = 255;
// A facility drawn faint (not yet lived in) keeps this share of its colour.
constexpr int32_t FAINT_RATIO = 96;
// The battle mark's place above the pirate ship being fought.
constexpr int32_t BATTLE_NOW_DX = 11;
// For a ship at (100, 80) the mark goes to (111, 55).
constexpr int32_t BATTLE_NOW_DY = -25;

// The clip of one piece of a divided figure: column code c and row code q of a = c + 100 q.
void SetDivisionClip(Ptr<Graphics> g, int32_t x, int32_t y, int32_t a) {
  const int32_t c = a % 100;
  const int32_t q = a / 100;
  // For a = 102, c is 2 and q is 1: the clip starts at x - 40 + 60 = x + 20 and y + 30 - 60 = y -
  // 30 and measures 40 by 40. Odd columns are 20 wide and even ones 40; odd rows are 40 high and
  // even ones 30.
  const int32_t cx = (c == 1 ? x : x - 40) + (c == 2 ? 60 : 0);
  const int32_t cy = y + 30 * q - 60;
  const int32_t cw = c % 2 != 0 ? 20 : 40;
  const int32_t ch = q % 2 != 0 ? 40 : 30;
  g->SetClip(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(cw),
             static_cast<float>(ch));
}

// A chip drawn in two parts whose heights are cut to the limits packed in `id`.
void DrawHeightLimited(Ptr<Graphics> g, Ptr<ResourceManager> res, const Array<int32_t>& entry) {
  using Z = ZSortIds;
  Ptr<Seb> seb = res->seb[entry[Z::GOBJP_SEB]];
  const int32_t frame = entry[Z::GOBJP_FRAME];
  // Both limits are measured against the height of the entry's own frame, even when the parts
  // drawn come from its neighbours.
  const int32_t full = seb->GetSprite(frame, 0)[Seb::SP_H];
  // Zero means no limit, and a limit above the full height is cut back to it.
  auto limit = [full](int32_t value) { return value == 0 || value > full ? full : value; };
  // The id field holds two heights here: 0x0014000A limits the first part to 10 and the second to
  // 20. The unsigned shift keeps a set top bit from turning the upper height negative.
  const int32_t limLow = limit(entry[Z::GOBJP_ID] & 0xFFFF);
  const int32_t limHigh = limit(ShiftRightUnsigned(entry[Z::GOBJP_ID], 16));
  // Frames come in groups of three: the first part, the second part, and a number that stands for
  // both. Frame 7 belongs to the group starting at 6 and draws 7 alone; frame 8 draws 6 and then
  // 7.
  const int32_t first = frame - frame % 3;
  auto part = [&](int32_t partFrame, int32_t height) {
    const Array<int32_t> sp = seb->GetSprite(partFrame, 0);
    // Position and texture origin stay the same whatever the height, so a limit removes rows from
    // the bottom of the sprite.
    g->DrawImage(res->GetImage(sp[Seb::SP_TEX_ID]),
                 static_cast<float>(entry[Z::GOBJP_X] + sp[Seb::SP_TRANS_X]),
                 static_cast<float>(entry[Z::GOBJP_Y] + sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
                 sp[Seb::SP_V], static_cast<float>(sp[Seb::SP_W]), static_cast<float>(height));
  };
  switch (frame % 3) {
    case 0:
      part(first, limLow);
      break;
    case 1:
      part(first + 1, limHigh);
      break;
    default:
      part(first, limLow);
      part(first + 1, limHigh);
      break;
  }
}

}  // namespace

// ---- the lists ----

void AppData::ClearZSortObjects() {
  for (int32_t list = 0; list < ZLIST_END; ++list) ClearZSortObjects(list);
}

// Only the count is reset. The records stay allocated for the next frame, and the object slots
// keep their old contents until an insertion overwrites them.
void AppData::ClearZSortObjects(int32_t listId) { gameObjectSize_[listId] = 0; }

void AppData::InsertGameObject(int32_t zlist, int32_t type, int32_t id, int32_t depth, int32_t seb,
                               int32_t frame, int32_t x, int32_t y, int32_t flag, int32_t layer,
                               int32_t alpha, Ptr<Object> opt) {
  const int32_t n = gameObjectSize_[zlist];
  Array<Array<int32_t>>& records = gameObjects_[zlist];
  // A full list grows by a fixed step. The existing records are carried over as they are, so their
  // contents and order do not change.
  if (n == records.Length()) {
    Array<Array<int32_t>> grown(n + GAME_OBJECT_MAX);
    Array<Ref<Object>> grownObjects(n + GAME_OBJECT_MAX);
    for (int32_t i = 0; i < n; ++i) {
      grown[i] = records[i];
      grownObjects[i] = gameOptObj_[zlist][i];
    }
    // Each new slot needs a record of its own, because the code below fills the record already in
    // the slot and does not create one.
    for (int32_t i = n; i < grown.Length(); ++i) grown[i] = Array<int32_t>(GOBJP_END);
    // records refers to the member itself, so this replaces the stored list and the lines below
    // already see the grown one.
    records = grown;
    gameOptObj_[zlist] = grownObjects;
  }
  Array<int32_t> record = records[n];
  record[GOBJP_TYPE] = type;
  record[GOBJP_ID] = id;
  record[GOBJP_DEPTH] = depth;
  record[GOBJP_SEB] = seb;
  record[GOBJP_FRAME] = frame;
  record[GOBJP_X] = x;
  record[GOBJP_Y] = y;
  record[GOBJP_FLAG] = flag;
  record[GOBJP_LAYER] = layer;
  record[GOBJP_ALPHA] = alpha;
  // Sorting moves the records but not the objects beside them. This number, the entry's place at
  // insertion, is what leads from a sorted record back to its object.
  record[GOBJP_INDEX] = n;
  gameOptObj_[zlist][n] = Ref<Object>(opt);
  gameObjectSize_[zlist] = n + 1;
}

void AppData::InsertGameObject(int32_t zlist, int32_t type, int32_t depth, int32_t x, int32_t y,
                               Ptr<Object> obj) {
  // The fields this form does not take are filled with -1 for id, sheet, frame and layer, 0 for
  // the flag, and the plain alpha.
  InsertGameObject(zlist, type, -1, depth, -1, -1, x, y, 0, -1, ALPHA_PLAIN, obj);
}

void AppData::InsertGameObject(int32_t zlist, int32_t type, int32_t depth, int32_t seb,
                               int32_t frame, int32_t x, int32_t y, Ptr<Object> obj) {
  InsertGameObject(zlist, type, -1, depth, seb, frame, x, y, 0, -1, ALPHA_PLAIN, obj);
}

// ---- sorting ----

void AppData::Zsort(int32_t zlist, bool /*quick*/) {
  const int32_t n = gameObjectSize_[zlist];
  if (n < 1) return;
  // The key array is shared by all lists and only grows, so it may hold stale keys beyond n. That
  // is why the count is passed to the sort separately.
  if (gameObjectDepth_.Length() < n) gameObjectDepth_ = Array<int64_t>(n);
  const Array<Array<int32_t>>& records = gameObjects_[zlist];
  // Equal depths keep the order of insertion, exactly while a list holds fewer than 1000
  // entries; a depth of INT_MAX still fits in 64 bits.
  for (int32_t i = 0; i < n; ++i) {
    // Depth 5 at places 3 and 4 gives 5003 and 5004, so the earlier entry is drawn first. The
    // product is formed in 64 bits, as a large depth would overflow 32.
    gameObjectDepth_[i] = int64_t{records[i][GOBJP_DEPTH]} * 1000 + i;
  }
  ext::util::Lib::QuickSort(gameObjectDepth_, n, records);
  // The depth is replaced by the entry's rank and the original value is gone. Entries inserted
  // after this would be compared with ranks, so register everything before sorting.
  for (int32_t i = 0; i < n; ++i) records[i][GOBJP_DEPTH] = i;
}

void AppData::ShellSort(const Array<Array<int32_t>>& ary, int32_t length) {
  // The gap halves down to 1, for example 5, 2, 1 for ten entries, and the last round is a plain
  // insertion sort over nearly ordered data. It compares the depth fields directly and does not
  // use the key array.
  for (int32_t gap = length / 2; gap > 0; gap /= 2) {
    for (int32_t i = gap; i < length; ++i) {
      const Array<int32_t> entry = ary[i];
      int32_t j = i;
      // An entry moves in front of every earlier entry of equal or larger depth.
      while (j >= gap && ary[j - gap][GOBJP_DEPTH] >= entry[GOBJP_DEPTH]) {
        ary[j] = ary[j - gap];
        j -= gap;
      }
      ary[j] = entry;
    }
  }
}

void AppData::QuickSort(const Array<Array<int32_t>>& a, int32_t size) {
  // The order comes from the keys in gameObjectDepth_, not from the depth fields, so the first
  // size keys must have been filled for these same records, as Zsort does.
  ext::util::Lib::QuickSort(gameObjectDepth_, size, a);
}

// The result is the index of the larger of the first two different depths, or -1 when all in i to
// j are equal. Depths 4, 4, 7 give the index of 7, and 4, 4, 2 give i. Choosing the larger one
// ensures that Partition finds at least one smaller depth and leaves neither side empty.
int32_t AppData::Pivot(const Array<Array<int32_t>>& a, int32_t i, int32_t j) {
  const int32_t first = a[i][GOBJP_DEPTH];
  for (int32_t k = i + 1; k <= j; ++k) {
    if (a[k][GOBJP_DEPTH] != first) return a[k][GOBJP_DEPTH] > first ? k : i;
  }
  return -1;
}

// x is a depth, not an index. The result is the first index of the part whose depths are x or
// more: 3, 8, 2, 9 with x = 8 becomes 3, 2, 8, 9 and returns 2.
int32_t AppData::Partition(const Array<Array<int32_t>>& a, int32_t i, int32_t j, int32_t x) {
  int32_t l = i;
  int32_t r = j;
  while (l <= r) {
    while (l <= j && a[l][GOBJP_DEPTH] < x) ++l;
    while (r >= i && a[r][GOBJP_DEPTH] >= x) --r;
    if (l > r) break;
    const Array<int32_t> swap = a[l];
    a[l] = a[r];
    a[r] = swap;
    ++l;
    --r;
  }
  return l;
}

// ---- drawing ----

void AppData::SetZSortDrawer(int32_t type, ZSortDrawer drawer) {
  // A type outside the table throws through at(). Setting a kind again replaces its earlier
  // drawer.
  zsortDrawers_.at(static_cast<size_t>(type)) = std::move(drawer);
}

void AppData::DrawZSortObjects(Ptr<Graphics> g, int32_t zlist, int32_t typeBits, bool checkDepth) {
  // Its answer is not used here; asking may reset the stored quality setting.
  CheckQuality();
  // This is read once before the loop, so an additive mode set by one entry does not make the
  // later ones count as blended.
  const bool blending =
      g->GetRenderModeOperator() != Graphics::OP_REPL || g->GetRenderModeSrcRatio() != 255;
  const int32_t n = gameObjectSize_[zlist];
  for (int32_t i = 0; i < n; ++i) {
    const Array<int32_t> entry = gameObjects_[zlist][i];
    const int32_t type = entry[GOBJP_TYPE];
    // Each kind has one bit, so kind 3 is drawn when typeBits contains 8.
    if ((typeBits & ShiftLeft(1, type)) == 0) continue;
    const int32_t alpha = entry[GOBJP_ALPHA];
    // While the canvas is already blended for the whole pass, entries with an alpha of their own
    // are left out, since their mode would replace the caller's.
    if (alpha != ALPHA_PLAIN && blending) continue;
    if (alpha >= ALPHA_ADDITIVE) {
      // The mode stays for the following entries and after the pass.
      const int32_t a = std::min(alpha, ALPHA_ADDITIVE_MAX);
      // Alpha 1100 adds the sprite at 100 and keeps 155 of what lies below. Values above 1255
      // count as 1255.
      g->SetRenderMode(Graphics::OP_ADD, a - ALPHA_ADDITIVE, ALPHA_ADDITIVE_MAX - a);
    }
    if (checkDepth) continue;
    // The object is looked up by the place at insertion, since i is the place after sorting.
    DrawZSortEntry(g, entry, gameOptObj_[zlist][entry[GOBJP_INDEX]]);
  }
}

void AppData::DrawZSortEntry(Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object> obj) {
  const int32_t type = entry[GOBJP_TYPE];
  const int32_t id = entry[GOBJP_ID];
  const int32_t seb = entry[GOBJP_SEB];
  const int32_t frame = entry[GOBJP_FRAME];
  const int32_t x = entry[GOBJP_X];
  const int32_t y = entry[GOBJP_Y];
  const auto fx = static_cast<float>(x);
  const auto fy = static_cast<float>(y);
  switch (type) {
    case GOBJTYPE_EFFECT:
      DrawEffect(g, fx, fy, seb, frame, true, false, -1);
      return;
    case GOBJTYPE_SHIP_IN_CHIP:
      // A flag of 0 marks the faint look. The mode is reset after the drawing, or the entries that
      // follow would be faint as well.
      if (entry[GOBJP_FLAG] == 0) g->SetRenderMode(Graphics::OP_REPL, FAINT_RATIO, 0);
      shipInChipModel_[id]->Draw(g, fx, fy, frame, entry[GOBJP_LAYER]);
      if (entry[GOBJP_FLAG] == 0) g->SetRenderMode();
      return;
    case GOBJTYPE_COM:
      resCom_->DrawSeb(g, fx, fy, seb, frame);
      return;
    case GOBJTYPE_GAME:
      resGame_->DrawSeb(g, fx, fy, seb, frame);
      // The mark needs an explicit id of 0. The short forms of InsertGameObject store -1, so ships
      // registered through them get none.
      if (seb == ResGame::RESGAME_SEB_PIRATE_ENEMY_SHIP && id == 0) {
        resWindow_->DrawSeb(g, fx + BATTLE_NOW_DX, fy + BATTLE_NOW_DY,
                            ResWindow::RESWINDOW_SEB_BATTLE_NOW);
      }
      return;
    case GOBJTYPE_DECK_BASE:
      resDeckBase_->DrawSeb(g, fx, fy, seb, frame);
      return;
    case GOBJTYPE_WHARF_CHIP:
      // -1 is what the form of InsertGameObject without a sheet or frame stores; it selects the
      // call that takes no frame.
      if (frame == -1) {
        resWharfChip_->DrawSeb(g, fx, fy, seb);
      } else {
        resWharfChip_->DrawSeb(g, fx, fy, seb, frame);
      }
      return;
    case GOBJTYPE_WHARF_CHIP_HEIGHT:
      // For this kind and the next the id field carries two packed heights, not an index.
      DrawHeightLimited(g, resWharfChip_, entry);
      return;
    case GOBJTYPE_WHARF_HIDE:
      DrawHeightLimited(g, resGame_, entry);
      return;
    case GOBJTYPE_LAND_SEARCH:
      landAreaList_[id]->Draw(g, x, y, frame);
      return;
    case GOBJTYPE_LAND_SEARCH_SELECT:
      resGame_->DrawSeb(
          g, fx, fy,
          id != 0 ? ResGame::RESGAME_SEB_LAND_CURSOR : ResGame::RESGAME_SEB_LAND_PARENT_CURSOR);
      return;
    case GOBJYUPE_ENEMY_MODEL: {
      const int32_t flag = entry[GOBJP_FLAG];
      // The flag packs two numbers, and both are passed on negated: 20015 becomes -2 and -15.
      enemyModelList_[id]->Draw(g, x, y, -(flag / 10000), seb, frame, -(flag % 10000));
      return;
    }
    case GOBJTYPE_ITEM_ELEMENT:
      // The entry is useless without its object, which must be an ItemElement.
      Cast<data::ItemElement>(obj)->Draw(g, fx, fy);
      return;
    case GOBJTYPE_DECK_SLOPE:
      resDeckBase_->DrawSeb(g, fx, fy, seb, frame, entry[GOBJP_LAYER]);
      return;
    case GOBJTYPE_DECK_BUILD_LAYER:
      resDeckObj_->DrawSeb(g, fx, fy, seb, frame, entry[GOBJP_LAYER]);
      return;
    case GOBJTYPE_JOB:
      jobList_[id]->DrawSample(g, entry[GOBJP_LAYER], fx, fy, seb, frame);
      return;
    case GOBJTYPE_SEARCH_DROP_ITEM:
      DrawSearchDropItem(g, x, y, obj);
      return;
    case GOBJTYPE_BALLOON:
      data::Balloon::DrawFukidashi(g, id, x, y);
      return;
    case GOBJTYPE_CREW_DIV:
    case GOBJTYPE_DECK_FIGHTER_DIV: {
      // In these two kinds the sheet field holds the piece code. The clip limits the whole figure
      // to that piece and must be cleared afterwards, or the later entries are cut too.
      SetDivisionClip(g, x, y, seb);
      const int32_t whole = type == GOBJTYPE_CREW_DIV ? GOBJTYPE_CREW : GOBJTYPE_DECK_FIGHTER;
      // The drawer of the whole figure receives the entry unchanged, so its type field still names
      // the divided kind and its sheet field the piece code.
      DrawRegisteredEntry(g, whole, entry, obj);
      g->ClearClip();
      return;
    }
    case GOBJTYPE_CREW:
    case GOBJTYPE_DECK_FIGHTER:
    case GOBJTYPE_SHIP:
    case GOBJTYPE_DECK_BUILD:
    case GOBJTYPE_BULLET:
    case GOBJTYPE_ANIME_NUM:
    case GOBJTYPE_LAND_CHIP:
    case GOBJTYPE_SEARCH_FIGHTER:
    case GOBJTYPE_CREW_OBJ:
    case GOBJTYPE_WHARF_BUILD:
    case GOBJTYPE_MERCHANT:
    case GOBJTYPE_EGG:
    case GOBJTYPE_NET_BONUS:
      DrawRegisteredEntry(g, type, entry, obj);
      return;
    default:
      // Unnamed kinds (-1, 4, 7 and beyond 33) draw nothing.
      return;
  }
}

void AppData::DrawRegisteredEntry(Ptr<Graphics> g, int32_t type, const Array<int32_t>& entry,
                                  Ptr<Object> obj) {
  const ZSortDrawer& drawer = zsortDrawers_.at(static_cast<size_t>(type));
  // The part that owns this kind must have called SetZSortDrawer before its first entry is drawn.
  if (!drawer) MissingHook("AppData::DrawZSortObjects for this kind of entry");
  drawer(g, entry, obj);
}

void AppData::DrawSearchDropItem(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<Object> obj) {
  // The entry's object carries the drop, and its kind decides which of the other fields are used.
  Ptr<ZSortDrop> drop = Cast<ZSortDrop>(obj);
  switch (drop->kind_) {
    case 2: {
      // A captured crew member is drawn by the drawer of the crew objects. It expects a full
      // record, so one is made here for this call, with the crew member as the object.
      Array<int32_t> figure(GOBJP_END);
      figure[GOBJP_TYPE] = GOBJTYPE_CREW_OBJ;
      figure[GOBJP_SEB] = ResBody::RESBODY_SEB_CAPTURE;
      figure[GOBJP_X] = x;
      figure[GOBJP_Y] = y;
      DrawRegisteredEntry(g, GOBJTYPE_CREW_OBJ, figure, drop->crew_);
      return;
    }
    case 1:
      resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                        ResGame::RESGAME_SEB_CASKET_BAG, 0);
      return;
    case 0:
      // Here id_ is an index into the item list, which the other two kinds do not use.
      itemElementList_[drop->id_]->Draw(g, static_cast<float>(x), static_cast<float>(y),
                                        drop->level_);
      return;
    default:
      return;
  }
}

}  // namespace marrowtide::main
