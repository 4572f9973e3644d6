// Drawing of the quest tables: the course-type icon and the objects of exploration events.

#include "game/data/char_model.h"
#include "game/data/course_data.h"
#include "game/data/egg_figure.h"
#include "game/data/enemy_group.h"
#include "game/data/enemy_model.h"
#include "game/data/game_tables.h"
#include "game/data/resident.h"
#include "game/data/search_event.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::data {

namespace {

using main::ResEnemy;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

// Sheet numbers: the course-type icon is taken from the window sheets, the body from the crew
// sheets.
constexpr int32_t SEB_COURSE_TYPE = 40;
constexpr int32_t SEB_BODY = 62;
constexpr int32_t LEADER_MONSTER = 0;
constexpr int32_t LEADER_CREW = 1;

// The layer of sheet 35 that shows a chest or a heart.
int32_t ObjectLayer(int32_t type) {
  // Draw passes only chests and hearts here, so the default layer 1 stands for SHOW_OBJ_BIG_HEART.
  switch (type) {
    case SearchEvent::SHOW_OBJ_WOOD_CASKET:
      return 0;
    case SearchEvent::SHOW_OBJ_CASKET:
      return 2;
    case SearchEvent::SHOW_OBJ_MINI_HEART:
      return 3;
    default:
      return 1;
  }
}

int32_t FrameIn(Ptr<ResourceManager> res, int32_t sheet, int32_t frame) {
  // Wraps a running counter into the sheet's length: with 8 frames, counter 19 gives frame 3. A
  // sheet without frames gives 0, which avoids a division by zero.
  const int32_t frames = res->seb[sheet]->GetMaxFrame();
  return frames > 0 ? frame % frames : 0;
}

}  // namespace

void CourseData::DrawIcon(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<ResourceManager> res = apdat_->resWindow_;
  const Array<int32_t> sp = res->seb[SEB_COURSE_TYPE]->GetSprite(0, 0);
  // The icons lie side by side in one row, so the source column is type_ times the cell width:
  // type 3 with cells 16 wide starts at 48. The sprite's own offset is added to the position.
  g->DrawImage(res->img[sp[Seb::SP_TEX_ID]], static_cast<float>(x + sp[Seb::SP_TRANS_X]),
               static_cast<float>(y + sp[Seb::SP_TRANS_Y]), type_ * sp[Seb::SP_W], sp[Seb::SP_V],
               static_cast<float>(sp[Seb::SP_W]), static_cast<float>(sp[Seb::SP_H]));
}

void SearchEvent::Draw(Ptr<Graphics> g, const Array<int32_t>& obj, int32_t ofx, int32_t ofy,
                       Ptr<java::util::Vector<WalkEgg>> eggs) {
  const int32_t type = obj[OBJ_TYPE];
  // Hidden objects and types outside 1 to 7 end here. The default case below relies on this, since
  // it then receives only chests and hearts.
  if (obj[OBJ_SHOW] == 1 || type < SHOW_OBJ_WOOD_CASKET || type > SHOW_OBJ_BIG_HEART) return;
  const int32_t x = ofx + obj[OBJ_X];
  const int32_t y = ofy + obj[OBJ_Y];
  const Ptr<GameTables> app = apdat_.Get();
  switch (type) {
    case SHOW_OBJ_ENEMY: {
      // The leader is a pair: element 0 tells monster from crew, element 1 is the index into the
      // matching table. Another kind draws nothing.
      const Array<int32_t> leader = app->enemyGroupList_[obj[OBJ_INDEX]]->GetGroupLeader();
      if (leader[0] == LEADER_MONSTER) {
        app->enemyModelList_[leader[1]]->Draw(
            g, x, y, 0, ResEnemy::RESENEMY_SEB_WALK_DOWN,
            FrameIn(app->resEnemy_, ResEnemy::RESENEMY_SEB_WALK_DOWN, obj[OBJ_FRAME]));
      } else if (leader[0] == LEADER_CREW) {
        app->charList_[leader[1]]->Draw(g, static_cast<float>(x), static_cast<float>(y), SEB_BODY,
                                        FrameIn(app->resBody_, SEB_BODY, obj[OBJ_FRAME]));
      }
      break;
    }
    case SHOW_OBJ_RESIDENT:
      app->residentList_[obj[OBJ_INDEX]]->Draw(g, static_cast<float>(x), static_cast<float>(y));
      break;
    case SHOW_OBJ_EGG:
      // The walk may have no egg list at all.
      if (!eggs) break;
      for (Ptr<WalkEgg> egg : *eggs) {
        // The loop goes on after a match, so eggs that share a number are all drawn.
        if (egg->number_ != obj[OBJ_INDEX]) continue;
        Cast<EggFigure>(Ptr<Object>(egg->egg_.GetObject()))->Draw(g, x, y, 1, 0);
      }
      break;
    default:
      // Chests and hearts take their frame from OBJ_STATE, not from the running OBJ_FRAME, so the
      // picture changes only when the state does.
      app->resGame_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                             main::ResGame::RESGAME_SEB_CASKET_LEFT, obj[OBJ_STATE],
                             ObjectLayer(type));
      break;
  }
}

}  // namespace marrowtide::data
