// How a walker looks: the pose for what it does, its height on decks, slopes and stairs, its
// figure or its boat, the pictures of the work in hand, the overlay of meters, gains and signs
// above it, its balloon, and its entry in the field's depth-sorted list.

#include <vector>

#include "game/data/char_model.h"
#include "game/data/deck_obj_model.h"
#include "game/data/drop_item.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/reward_item.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/sprite_parts.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/data/wharf_chip_model.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/ids/zsort_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/actors/merchant.h"
#include "game/model/actors/monster.h"
#include "game/model/actors/sheet_frame.h"
#include "game/model/actors/walk_commands.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_build.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResEffect;
using main::ResEnemy;
using main::ResGame;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;
namespace sprite_parts = data::sprite_parts;

namespace {

// A storey cell of this model is water that a person wades through.
constexpr int32_t MODEL_BATH = 18;
// The balloon floats this far above a walker's feet, and bobs by up to three pixels.
constexpr int32_t BALLOON_HEIGHT = 18;
// The heavy-equipment balloon shows for this many ticks and hides for as many.
constexpr int32_t HEAVY_BLINK_TICKS = 50;
// The number sheet's frame of a plus sign, and the level mark of the mini numbers.
constexpr int32_t NUM_PLUS_FRAME = 14;
// Set five pixels to the left of a count, and drawn only when that count is above one.
constexpr int32_t MINI_TIMES_FRAME = 13;
constexpr int32_t MINI_LEVEL_FRAME = 12;
// A laboratory's work has this in-chip value while its element is in the machine.
constexpr int32_t LABO_ELEMENT_INSIDE = 40;
// Bezier progress runs to 4096; a flying good covers 1/15 of it a tick.
constexpr int32_t BEZIER_FULL = 4096;
// Fifteen steps give 273 * 15 = 4095, one short of BEZIER_FULL, and the sixteenth gives 4368, so
// the user of this step has to cap the product at BEZIER_FULL.
constexpr int32_t BEZIER_STEP = 273;
// Balloon 43 asks a port worker to wait for its share.
constexpr int32_t BALLOON_PORT_WORK = 43;
// The body set's picture of a passenger's seat in a boat.
constexpr int32_t BODY_IMAGE_PASSENGER = 306;
// The number anchors of the overlay.
constexpr int32_t ANCHOR_RIGHT_NUMBER = 2;
constexpr int32_t ANCHOR_LEFT_NUMBER = 4;

// The walkers' drawers were handed to this game object.
Weak<AppData>& DrawersSetFor() {
  // One handle shared by all walkers. It is weak, so that remembering the game object does not
  // keep it alive, and SetUpDrawers compares it to see whether a new game object still needs its
  // drawers.
  static Weak<AppData> app;
  return app;
}

// The type is tested first, so IsNullModel is asked only of a wharf chip. On such a chip Draw
// leaves out the ordinary figure, and DrawBoat draws the boat with its riders instead.
bool IsBoatChip(Ptr<map::ChipBase> chip) { return Is<map::WharfChip>(chip) && chip->IsNullModel(); }

// Lifts balloons clear of tall monsters. Persons and a null crew add nothing.
int32_t HeightOff(Ptr<Crew> crew) {
  return crew != nullptr && crew->Type() == Crew::TYPE_MONSTER ? crew->GetHeightOff() : 0;
}

// A point of a facility: its building's parent chip plus a model point and the drawing offset.
struct Anchor {
  int32_t x = 0;
  int32_t y = 0;
};

// The chip must have a building, which both callers check before they come here. The base is the
// building's parent chip, or the chip itself if there is none, while the point comes from the
// chip's own model. With the parent at (100, 50), an offset of (8, 4) and a point of (10, -6), the
// result is (118, 48).
Anchor ModelPoint(Ptr<map::ShipInChip> chip, const Array<int32_t>& ofs, int32_t point) {
  Ptr<map::ShipInChip> parent = chip->building_->parentChip_.Get();
  if (parent == nullptr) parent = chip;
  Anchor a{parent->GetDrawX() + ofs[0], parent->GetDrawY() + ofs[1]};
  Ptr<data::ShipInChipModel> model = chip->GetModel();
  // A model without this point leaves the anchor at the plain base position; the length check
  // keeps the index inside the list.
  if (model != nullptr && !model->optPoint_.IsNull() && model->optPoint_.Length() > point) {
    a.x += model->optPoint_[point][0];
    a.y += model->optPoint_[point][1];
  }
  return a;
}

// Decides between blue and yellow gain numbers, and whether the bonus sign shows. A crew that is
// not a Character never suits.
bool SuitsJob(Ptr<Crew> crew, Ptr<map::ShipInChip> chip) {
  return Is<Character>(crew) && Cast<Character>(crew)->CheckGoodChip(chip);
}

// Counts decimal digits without the sign: 250 goes to 25 and then 2, which gives 3, and 0 still
// counts as one digit. The knowledge gain uses it to keep the plus sign in front of a number of
// changing width.
int32_t Digits(int32_t v) {
  int32_t n = 1;
  for (v = std::abs(v); v >= 10; v /= 10) ++n;
  return n;
}

}  // namespace

// RegistZSort calls this for each walker it enters, so the first test makes repeated calls cheap.
// The draw list holds plain numbers, and these functions turn an entry back into the object to be
// drawn.
void Human::SetUpDrawers(Ptr<AppData> app) {
  if (DrawersSetFor().Get() == app) return;
  DrawersSetFor() = app;
  // The entry's ID is the index that was given to RegistZSort, and it is looked up in humans_[0]
  // only when the entry is drawn. The list must therefore keep its order between entering and
  // drawing.
  app->SetZSortDrawer(AppData::GOBJTYPE_CREW,
                      [](Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object>) {
                        Ptr<AppData> a = AppData::GetInstance();
                        a->humans_[0]
                            ->ElementAt(entry[AppData::GOBJP_ID])
                            ->Draw(g, entry[AppData::GOBJP_X], entry[AppData::GOBJP_Y]);
                      });
  app->SetZSortDrawer(AppData::GOBJTYPE_MERCHANT,
                      [](Ptr<Graphics> g, const Array<int32_t>& entry, Ptr<Object>) {
                        AppData::GetInstance()
                            ->merchants_->ElementAt(entry[AppData::GOBJP_ID])
                            ->Draw(g, entry[AppData::GOBJP_X], entry[AppData::GOBJP_Y]);
                      });
  // Here the crew itself travels with the entry, along with its sheet and frame, so no walker or
  // list index is needed to draw it.
  app->SetZSortDrawer(AppData::GOBJTYPE_CREW_OBJ, [](Ptr<Graphics> g, const Array<int32_t>& entry,
                                                     Ptr<Object> obj) {
    Cast<Crew>(obj)->Draw(g, static_cast<float>(entry[AppData::GOBJP_X]),
                          static_cast<float>(entry[AppData::GOBJP_Y]), 0, entry[AppData::GOBJP_SEB],
                          entry[AppData::GOBJP_FRAME]);
  });
}

// ---- pose and height ----

Array<int32_t> Human::GetDrawInfo() {
  // The pose is settled in layers, each overriding the one before: standing, carrying or walking,
  // then swimming, then overwriteSeb_. Each sheet constant starts a run of sheets that is indexed
  // by dir_.
  const bool person = crew_ != nullptr && crew_->Type() == Crew::TYPE_HUMAN;
  const bool carrying = (itemElementType_ == 0 && itemElementID_ != -1) || itemCapture_ != nullptr;
  int32_t sheet;
  if (person) {
    // Standing is tested before carrying, so a person who stops with something in hand takes the
    // waiting pose, not the lifting one.
    if (drawInfoIsStop_) {
      sheet = (IsDeckBattle() ? ResBody::RESBODY_SEB_EQUIP_WAIT_UP : ResBody::RESBODY_SEB_WAIT_UP) +
              dir_;
    } else if (carrying) {
      sheet = ResBody::RESBODY_SEB_LIFT_WALK_UP + dir_;
    } else {
      sheet = (IsDeckBattle() ? ResBody::RESBODY_SEB_EQUIP_WALK_UP : ResBody::RESBODY_SEB_WALK_UP) +
              dir_;
    }
  } else {
    // There is no waiting sheet on this side: a monster that stands still keeps its walking sheet.
    // A walker without a crew also ends up here, because `person` is false for it.
    sheet = (!drawInfoIsStop_ && carrying ? ResEnemy::RESENEMY_LIFT_WALK_UP
                                          : ResEnemy::RESENEMY_SEB_WALK_UP) +
            dir_;
  }
  // A person wading through a bath swims.
  if (person && Is<map::ShipInMap>(map_.Get())) {
    Ptr<map::ChipBase> under = GetUnderChip();
    if (under != nullptr && Cast<map::ShipInChip>(under)->GetModelID() == MODEL_BATH &&
        Cast<map::ShipInChip>(under)->building_ != nullptr) {
      // The water is measured from the building's parent chip, not from the cell underfoot, so all
      // cells of one bath share the same box. With the parent drawn at (100, 80) it covers x from
      // 100 up to but not including 157, and y from 67 up to but not including 83.
      Ptr<map::ShipInChip> parent = Cast<map::ShipInChip>(under)->building_->parentChip_.Get();
      if (parent != nullptr) {
        const float left = static_cast<float>(parent->GetDrawX());
        const float top = static_cast<float>(parent->GetDrawY() - 13);
        if (x_ >= left && x_ < left + 57 && y_ >= top && y_ < top + 16) {
          sheet = ResBody::RESBODY_SEB_SWIM_WALK_UP + dir_;
          // This changes the walker's own counter and not just the returned value, which holds the
          // swimmer on the first frame. An overriding sheet keeps its count, since its animation
          // would otherwise never advance.
          if (overwriteSeb_ == -1) frame_ = 0;
        }
      }
    }
  }
  // Comes last so that a forced sheet wins over every other pose, swimming included.
  if (overwriteSeb_ != -1) sheet = overwriteSeb_;
  return Array<int32_t>::Of({sheet, frame_});
}

// Callers rely on the order of the two values: the first raises the picture and the second is
// added to the sorting depth.
Array<int32_t> Human::GetHeight() { return walk::FigureHeight(*this); }

// ---- the figure ----

void Human::Draw(Ptr<Graphics> g, int32_t px, int32_t py) {
  Ptr<AppData> app = apdat_;
  const bool viewMode = app->IsViewMode();
  const bool boat = IsBoatChip(GetUnderChip());
  // The boat goes down first, so the pictures of the work in hand lie over it. The ordinary figure
  // further down is then skipped, as DrawBoat has already drawn who is aboard.
  if (boat) DrawBoat(g, px, py);
  // The drawing looks at the head without taking it: a handle taken would drop the queue's copy
  // of the head, and the walker would leave its glide at the next tick. Only a visit's elements
  // are drawn.
  const int32_t headId = GetFirstScriptID();
  // Empty for any other head, so every read of an element below has to stay behind a test for
  // SCR_VISIT_ACTION.
  const Array<int32_t> head = headId == SCR_VISIT_ACTION ? LookAtFirstScript() : Array<int32_t>();
  // -1 means no meal, and any other value switches the figure to DrawMeal. The element starts as
  // what the walker carries and is replaced by the studied one during laboratory work.
  int32_t meal = -1;
  int32_t element = itemElementID_;

  if (headId == SCR_VISIT_ACTION && head[VISIT_STEP] == VISIT_STEP_ACTION) {
    if (Ptr<map::ShipInChip> chip = GetVisitChip(); chip != nullptr && chip->building_ != nullptr) {
      Ptr<data::ShipInChipModel> model = chip->GetModel();
      // drawOfs_ was stored by RegistZSort when this walker was entered. Draw receives only the
      // figure's finished position, so this is how the facility's pictures get the same screen
      // offset.
      const Anchor a = ModelPoint(chip, drawOfs_, 0);
      const int32_t inChip = head[VISIT_IN_CHIP_STEP];
      const int32_t type = model == nullptr ? -1 : model->type_;
      if (type == data::ShipInChipModel::TYPE_RESTAURANT) {
        meal = head[VISIT_VALUE_1];
      } else if (type == data::ShipInChipModel::TYPE_LABO) {
        element = head[LABO_ITEM];
        Ptr<data::ItemElement> e = app->itemElementList_[head[LABO_ITEM]];
        const float ax = static_cast<float>(a.x);
        const float ay = static_cast<float>(a.y);
        // The found element is shown until the finds reach their maximum; after that the progress
        // value serves as the time of the smoke effect.
        if (inChip == LABO_STEP_FIND) {
          if (head[LABO_FINDS] < head[LABO_FINDS_MAX]) {
            e->Draw(g, ax, ay + 10);
          } else {
            app->DrawEffect(g, ax, ay, ResEffect::RESEFFECT_SEB_DOWN_SMOKE, head[LABO_PROGRESS]);
          }
        } else if (inChip == LABO_STEP_STUDY) {
          // LABO_SHOW has two uses: in this step one particular value hides the element while the
          // machine holds it, and in the smoke step the same slot is the time of the effect.
          if (head[LABO_SHOW] != LABO_ELEMENT_INSIDE) e->Draw(g, ax, ay + 10);
          // The goal grows with the level. With a break point of 50 and level 2 it is 50 * 3 =
          // 150, so a progress of 75 fills half of the gauge.
          Lib::DrawMater(
              g, ResCom::RESCOM_SEB_ANALYZE_GAUGE, a.x - 12, a.y - 25,
              Lib::GetRatio(head[LABO_PROGRESS], e->breakPoint_ * (head[LABO_LEVEL] + 1)));
        } else if (inChip == LABO_STEP_SMOKE) {
          if (head[LABO_COUNT] != 0) {
            // Count 20 gives 4080 and is used as it is, while count 21 gives 4284 and is cut to
            // 4096, the end of the curve. A count of zero draws no element at all, only the smoke.
            int32_t t = head[LABO_COUNT] * 204;
            if (t >= 4093) t = BEZIER_FULL;
            e->Draw(g, ax, ay - static_cast<float>(Lib::Bezier(0, 60, 0, t)));
          }
          app->DrawEffect(g, ax, ay, ResEffect::RESEFFECT_SEB_UPPER_SMOKE, head[LABO_SHOW]);
        }
        // The box of finds stands at the model's second point and is shown only up to the find
        // step. A single find shows the box alone, without a number.
        if (head[LABO_FINDS] > 0 && inChip <= LABO_STEP_FIND) {
          const Anchor b = ModelPoint(chip, drawOfs_, 1);
          app->DrawAnalyzeBox(g, b.x - 7, b.y - 9, head[LABO_LEVEL]);
          if (head[LABO_FINDS] > 1) {
            app->resCom_->DrawSeb(g, static_cast<float>(b.x - 5), static_cast<float>(b.y - 16),
                                  ResCom::RESCOM_SEB_NUM_MINI, MINI_TIMES_FRAME);
            app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, head[LABO_FINDS],
                              static_cast<float>(b.x), static_cast<float>(b.y - 16));
          }
        }
      } else if (inChip > 1) {
        // The value slots change meaning with the in-chip step. Here the first is the animation's
        // time and the second the points gained, with the fourth choosing between the flying bag
        // and the gain. In the earlier steps the first two are the current and full values of the
        // gauge below.
        if (head[VISIT_VALUE_3] == 0) {
          if (head[VISIT_VALUE_4] == 1) {
            app->DrawEffect(g, static_cast<float>(px), static_cast<float>(py - 28),
                            ResEffect::RESEFFECT_SEB_GET_EFFECT, head[VISIT_VALUE_1]);
            Player::DrawAnalyzeItem(
                g, Array<int32_t>::Of({data::RewardItem::KIND_POINTS, 0, head[VISIT_VALUE_2]}), px,
                py - 32, ANCHOR_RIGHT_NUMBER, true,
                SuitsJob(crew_, chip) ? ResCom::RESCOM_SEB_NUM_BLUE
                                      : ResCom::RESCOM_SEB_NUM_YELLOW_2);
          } else if (head[VISIT_VALUE_4] == 0) {
            app->resGame_->DrawSeb(
                g, static_cast<float>(px),
                static_cast<float>(py + Lib::Bezier(0, -80, -28, head[VISIT_VALUE_1])),
                ResGame::RESGAME_SEB_CASKET_BAG, 0);
          }
        }
      } else if (!viewMode) {
        // Of this facility's pictures only the gauge is dropped in view mode; the bag and the gain
        // are drawn regardless.
        Lib::DrawMater(g, ResCom::RESCOM_SEB_DEVELOP_GAUGE_RED, px - 12, py + 8,
                       Lib::GetRatio(head[VISIT_VALUE_1], head[VISIT_VALUE_2]));
      }
    }
  }
  if (headId == SCR_MERCHANT_SHOP && !viewMode) {
    app->resGame_->DrawSeb(g, static_cast<float>(px), static_cast<float>(py - 26),
                           ResGame::RESGAME_SEB_SHOPPING);
  }
  if (!boat) {
    const Array<int32_t> info = GetDrawInfo();
    const float fx = static_cast<float>(px);
    const float fy = static_cast<float>(py);
    // The order sets the priority: something captured hides the weapon motion, and the weapon
    // motion hides the meal and the carried element.
    if (itemCapture_ != nullptr) {
      if (Is<Character>(crew_)) {
        Cast<Character>(crew_)->DrawCapture(
            g, fx, fy, 0, info[0], info[1], -1,
            Is<Character>(itemCapture_) ? Cast<Character>(itemCapture_) : Ptr<Character>());
      } else if (Is<Monster>(crew_)) {
        Cast<Monster>(crew_)->DrawCapture(g, fx, fy, 0, info[0], info[1], -1, itemCapture_);
      }
    } else if (visitMotionWeapon_ != nullptr && Is<Character>(crew_)) {
      Ptr<Character> person = Cast<Character>(crew_);
      data::CharModel::Draw(g, fx, fy, info[0], info[1], person->gender_, visitMotionWeapon_->id_,
                            -1, person->GetJob(), -1);
    } else {
      // The set must be chosen by the same test as in GetDrawInfo. A sheet number has meaning only
      // within its own set, and its frame count is read from that set before the counter is fitted
      // to it.
      Ptr<selka::tessel::ui::ResourceManager> set =
          crew_->Type() == Crew::TYPE_HUMAN ? app->resBody_ : app->resEnemy_;
      const int32_t frame = SheetFrame(info[1], SheetFrames(set, info[0]));
      if (meal != -1) {
        crew_->DrawMeal(g, fx, fy, 0, info[0], frame, element, meal);
      } else {
        crew_->Draw(g, fx, fy, 0, info[0], frame, element);
      }
    }
  }
  if (headId == SCR_REST_HOUSE && !boat && walk::ThePlayer()->IsEventBattle()) {
    app->resCom_->DrawSeb(g, static_cast<float>(px), static_cast<float>(py - 10),
                          ResCom::RESCOM_SEB_FEEL_ICON_BATU);
  }
}

// A monster in its boat is one ready picture. For persons the boat sheet serves only as a layout:
// its first place is the hull, and each pair after it is one seat, made of a body and a job
// picture that come from elsewhere.
void Human::DrawBoat(Ptr<Graphics> g, int32_t x, int32_t y) {
  Ptr<AppData> app = apdat_;
  if (crew_->Type() == Crew::TYPE_MONSTER) {
    const int32_t sheet = ResEnemy::RESENEMY_SEB_BORT_UP + dir_;
    crew_->Draw(g, static_cast<float>(x), static_cast<float>(y), 0, sheet,
                SheetFrame(frame_, SheetFrames(app->resEnemy_, sheet)));
    return;
  }
  const int32_t sheet = ResBody::RESBODY_SEB_BOAT_UP + dir_;
  const int32_t frames = SheetFrames(app->resBody_, sheet);
  // Has to come before `frame_ % frames`, which would divide by zero for a sheet without frames.
  if (frames < 1) return;
  const Array<Array<int32_t>> places = app->resBody_->seb[sheet]->GetSprites(frame_ % frames);
  if (places.IsNull() || places.Length() == 0) return;
  auto drawAt = [&](Ptr<selka::tessel::ui::Image> image, const Array<int32_t>& place) {
    sprite_parts::DrawPart(g, image, static_cast<float>(x + place[Seb::SP_TRANS_X]),
                           static_cast<float>(y + place[Seb::SP_TRANS_Y]), place[Seb::SP_U],
                           place[Seb::SP_V], place[Seb::SP_W], place[Seb::SP_H],
                           sprite_parts::FlipOf(place));
  };
  const Array<int32_t> hull = sprite_parts::Line(app->resGame_, ResGame::RESGAME_SEB_BOAT);
  drawAt(app->resGame_->GetImage(hull[Seb::SP_TEX_ID]), places[0]);

  // The gathered members of the expedition ride along; else the walker rows alone.
  struct Passenger {
    Ptr<Human> walker;
    int32_t place;
  };
  std::vector<Passenger> riders;
  Ref<java::util::Vector<Human>> force = walk::ThePlayer()->GetSearceForce(false);
  bool gathered = false;
  for (int32_t i = 0; force != nullptr && i < force->Size(); ++i) {
    // One member with searchMeeting_ at 0 is enough to show the whole party. The seating below
    // turns away only those at 1, so the two tests are not opposites of each other.
    if (force->ElementAt(i) != nullptr && force->ElementAt(i)->searchMeeting_ == 0) gathered = true;
  }
  if (gathered) {
    // Places 1 and 2 belong to member 0, places 3 and 4 to member 1, and so on; seven places
    // therefore seat three. The force needs no null check here, because `gathered` can be true
    // only after the loop above has walked through it.
    for (int32_t j = 1; j + 1 < places.Length() && j / 2 < force->Size(); j += 2) {
      Ptr<Human> member = force->ElementAt(j / 2);
      // A missing or turned away member leaves the seat empty, since a place belongs to an index
      // in the force and is not filled from behind.
      if (member != nullptr && member->searchMeeting_ != 1) riders.push_back({member, j});
    }
  } else if (places.Length() > 2) {
    // A lone rower uses places 1 and 2, so at least three places are needed.
    riders.push_back({Ptr<Human>(this), 1});
  }
  // Those further back are drawn first; the order of equal ones shows.
  for (size_t i = 0; i < riders.size(); ++i) {
    // This exchange sort does not keep equal riders in order. Heights 5, 5, 3 become 3, 5, 5 with
    // the two fives swapped, because the first one trades places with the 3. A stable sort would
    // change who overlaps whom.
    for (size_t j = riders.size() - 1; j > i; --j) {
      if (places[riders[j].place][Seb::SP_TRANS_Y] < places[riders[i].place][Seb::SP_TRANS_Y]) {
        std::swap(riders[i], riders[j]);
      }
    }
  }
  for (const Passenger& rider : riders) {
    // A rider whose crew is not a Character takes a seat but is not drawn.
    if (!Is<Character>(rider.walker->crew_)) continue;
    Ptr<Character> person = Cast<Character>(rider.walker->crew_);
    drawAt(app->resBody_->GetImage(BODY_IMAGE_PASSENGER), places[rider.place]);
    Ptr<data::Job> job = person->GetJob();
    // Drawn after the body so that it lies on top. Without a job only this picture is left out.
    if (job != nullptr) drawAt(job->GetImg(person->gender_, 0), places[rider.place + 1]);
  }
}

// ---- the overlay ----

void Human::DrawOpt(Ptr<Graphics> g, int32_t ofX, int32_t ofY, bool deck) {
  // hide_ reads the other way round from its name: 0 means hidden. RegistZSort makes the same
  // tests, so a walker without a figure shows no meters or balloons either.
  if (hide_ == 0 || hideCount_ >= 1 || wharfBuildAreaID_ != -1 || map_ == nullptr) return;
  Ptr<AppData> app = apdat_;
  const bool viewMode = app->IsViewMode();
  const Array<int32_t> pos = GetDrawPos();
  const Array<int32_t> height = GetHeight();
  const int32_t px = pos[0] + ofX;
  int32_t py = ofY + pos[1] - drawH_ / walk::HEIGHT_UNIT - height[0];
  // Looked at, not taken (see Draw); a walk's move, the common head, has no elements drawn.
  const int32_t headId = GetFirstScriptID();
  // The empty array is never read: no script is kept out of the switch, and a move falls to its
  // default case.
  const Array<int32_t> head =
      headId == -1 || headId == SCR_MOVE ? Array<int32_t>() : LookAtFirstScript();
  const float fx = static_cast<float>(px);

  // The `deck` flag splits the work between two kinds of call. Picking up a drop is drawn only
  // when it is set, and the balloon at the end only when it is not.
  if (!(headId == SCR_GET_DROP_ITEM && !deck) && headId != -1) {
    switch (headId) {
      case SCR_REST_HOUSE: {
        Ptr<map::ChipBase> under = GetUnderChip();
        if (under == nullptr || viewMode || head[1] != 1) break;
        Anchor a{px, py};
        if (Is<map::ShipInChip>(under)) {
          Ptr<map::ShipInChip> chip = Cast<map::ShipInChip>(under);
          Ptr<data::ShipInChipModel> model = chip->GetModel();
          if (model != nullptr && model->IsVisitModel()) {
            // RegistZSort puts the resting figure at this same visit point, so the meter has to
            // follow it there and not stay at the walker's own position.
            a = {model->visitPoint_[0][0] + chip->GetDrawX() + ofX,
                 model->visitPoint_[0][1] + chip->GetDrawY() + ofY};
          }
        }
        // Three pairs of current and full values are shown one after another on a single meter.
        // With 10 of 10, 3 of 6 and 0 of 4 the first is full, so the meter shows 50. It reads full
        // only when all three are.
        int32_t ratio = Lib::GetRatio(head[2], head[3]);
        if (ratio == 100) ratio = Lib::GetRatio(head[4], head[5]);
        if (ratio == 100) ratio = Lib::GetRatio(head[6], head[7]);
        Lib::DrawMater(g, ResCom::RESCOM_SEB_DEVELOP_GAUGE, a.x - 12, a.y + 4, ratio);
        break;
      }
      case SCR_BUILD: {
        if (viewMode) break;
        if (head[1] == 1) {
          if (Ptr<map::ShipInChip> site = GetWorkBuildChip()) {
            Lib::DrawMater(
                g, ResCom::RESCOM_SEB_DEVELOP_GAUGE, px - 12, py + 4,
                Lib::GetRatio(site->building_->buildTime_, site->building_->GetBuildTimeMax()));
          }
        } else if (head[1] == 3) {
          // Nothing is drawn in this step. The changed height is for DrawFukidashi after the
          // switch, so that a balloon follows the figure, which RegistZSort moves by the same
          // amounts.
          py -= 20;
          const int32_t remaining = SheetFrames(app->resBody_, overwriteSeb_) - 1 - frame_;
          if (remaining >= 0 && remaining <= 5) py += Graph::Easing(0, 20, 5, 5 - remaining, 80);
        }
        break;
      }
      case SCR_VISIT_ACTION:
        DrawVisitOverlay(g, head, px, py, ofX, ofY, viewMode);
        break;
      case SCR_WHARF_SHOP:
        DrawPortWorkOverlay(g, head, px, py);
        break;
      case SCR_GET_DROP_ITEM: {
        const int32_t t = head[4];
        if (head[3] != 0) break;
        if (head[1] == 1) {
          app->DrawEffect(g, fx, static_cast<float>(py - 28), ResEffect::RESEFFECT_SEB_GET_EFFECT,
                          t);
          const int32_t kind = head[5];
          if (kind == data::RewardItem::KIND_ITEM) {
            Player::DrawAnalyzeItem2(
                g, Array<int32_t>::Of({data::RewardItem::KIND_ITEM, head[6], head[7]}), px, py - 32,
                ANCHOR_RIGHT_NUMBER, true, -1);
          } else {
            // The second place of a reward means different things by kind: money needs its amount
            // there, taken from head[7], while points pass head[6] and head[7] on in order.
            const Array<int32_t> reward =
                kind == data::RewardItem::KIND_MONEY
                    ? Array<int32_t>::Of({data::RewardItem::KIND_MONEY, head[7], 0})
                    : Array<int32_t>::Of({data::RewardItem::KIND_POINTS, head[6], head[7]});
            Player::DrawAnalyzeItem(g, reward, px, py - 32, ANCHOR_RIGHT_NUMBER, true, -1);
          }
        } else if (head[1] == 0) {
          // During a pickup itemElementLv_ selects the drop list and itemElementID_ the entry in
          // it.
          Ptr<data::DropItem> table = app->dropItemList_[itemElementLv_];
          table->DrawCenter(g, itemElementID_, fx,
                            static_cast<float>(py + Lib::Bezier(-20, -80, -28, t)));
          // The bag runs on its own count, head[2], and the item above it on `t`. The bag rises 20
          // pixels over 14 ticks and changes its picture from count 14 on, once it is up.
          app->resGame_->DrawSeb(g, fx,
                                 static_cast<float>(py - Graph::Easing(0, 20, 14, head[2], 100)),
                                 ResGame::RESGAME_SEB_CASKET_BAG, head[2] > 13 ? 1 : 0);
        }
        break;
      }
      case SCR_GO_DECK_BATTLE:
        if (!IsBoatChip(GetUnderChip())) {
          app->resGame_->DrawSeb(g, fx, static_cast<float>(py - 20),
                                 ResGame::RESGAME_SEB_FRIEND_WAIT);
        }
        break;
      default:
        break;
    }
  }
  if (deck) return;
  DrawFukidashi(g, headId, px, py);
}

// Expects the elements of a visit in `head`, which are read without a length check. The goods of a
// shopping visit and the gain in knowledge belong to different steps, so one call draws at most
// one of them.
void Human::DrawVisitOverlay(Ptr<Graphics> g, const Array<int32_t>& head, int32_t px, int32_t py,
                             int32_t ofX, int32_t ofY, bool viewMode) {
  Ptr<map::ShipInChip> chip = GetVisitChip();
  if (chip == nullptr || chip->building_ == nullptr) return;
  Ptr<AppData> app = apdat_;
  const int32_t step = head[VISIT_STEP];
  if (step == VISIT_STEP_ACTION && head[VISIT_IN_CHIP_STEP] > LABO_STEP_FIND &&
      !shopGoods_.IsNull()) {
    // A shopping visit: the goods on the counter, and the bought ones flying off.
    const Anchor b = ModelPoint(chip, drawOfs_, 1);
    // The box shows one less than the stored count: a stored 3 appears as 2, and a stored 1 leaves
    // no box.
    const int32_t n = shopGoods_[GOODS_LEFT] - 1;
    if (n > 0) {
      app->DrawAnalyzeBox(g, b.x - 7, b.y - 9, shopGoods_[GOODS_LEVEL]);
      if (n > 1) {
        app->resCom_->DrawSeb(g, static_cast<float>(b.x - 5), static_cast<float>(b.y - 16),
                              ResCom::RESCOM_SEB_NUM_MINI, MINI_TIMES_FRAME);
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, n, static_cast<float>(b.x),
                          static_cast<float>(b.y - 16));
      }
    }
    if (shopGoods_[GOODS_CARRIED] == 1) {
      const int32_t sx = b.x - 7;
      const int32_t sy = b.y;
      Ptr<map::MapBase> map = map_.Get();
      // The target cell can be placed only on the storey being drawn. For any other storey the
      // good rises from the counter instead of flying to a cell.
      const bool sameStorey =
          Is<map::ShipInMap>(map) && shopGoods_[GOODS_STOREY] == Cast<map::ShipInMap>(map)->level_;
      if (sameStorey) {
        const map::GridPoint centre =
            map->GetCellCenter(shopGoods_[GOODS_AX], shopGoods_[GOODS_AY]);
        const int32_t tx = centre.x + ofX - 8;
        const int32_t ty = centre.y + ofY - 16;
        // The middle point of the curve lies halfway across and 100 pixels above the midpoint of
        // start and end. With sx 100, sy 100 and a target of (200, 151), the flight starts at
        // (100, 91) and is pulled towards (150, 21). The cap holds the good at its target once the
        // ticks run past the end.
        const Array<int32_t> at =
            Graph::Bezier(sx, sy - 9, sx + (tx - sx) / 2, sy + (ty - sy + 9) / 2 - 109, tx, ty,
                          std::min(shopGoods_[GOODS_TICKS] * BEZIER_STEP, BEZIER_FULL));
        app->DrawShopGoods(g, at[0], at[1], shopGoods_[GOODS_LEVEL]);
      } else {
        app->DrawShopGoods(g, sx, sy - Graph::Easing(0, 200, 15, shopGoods_[GOODS_TICKS], 20) - 13,
                           shopGoods_[GOODS_LEVEL]);
      }
    }
    return;
  }
  if (step != VISIT_STEP_GET_KNOW || viewMode) return;
  // A knowledge gain: the kind, its meter and level, and the gain sliding in and counting down.
  const int32_t k = head[VISIT_VALUE_3];
  AppData::DrawKnowIcon(g, k, px - 20, py - 36);
  crew_->DrawKnowMater(g, k, px - 4, py - 27, true);
  app->resCom_->DrawSeb(g, static_cast<float>(px - 24), static_cast<float>(py - 26),
                        ResCom::RESCOM_SEB_NUM_MINI, MINI_LEVEL_FRAME);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, crew_->knowLv_[k], static_cast<float>(px - 9),
                    static_cast<float>(py - 26));
  // Cuts the number off outside a window of 32 by 14 pixels, so it seems to slide in from behind
  // the left edge. The clip must be cleared before anything outside the window is drawn.
  g->SetClip(px - 4, py - 38, 32, 14);
  const int32_t inChip = head[VISIT_IN_CHIP_STEP];
  // In the first step the number moves in from 50 pixels to the left over 10 ticks. In the next it
  // stands still while its value runs down to zero over 20 ticks, both timed by the same slot.
  const int32_t c = inChip == 0 ? Graph::Easing(-50, 0, 10, head[VISIT_VALUE_1], 100) : 0;
  int32_t v = head[VISIT_VALUE_2];
  if (inChip == 1) v = Graph::Easing(v, 0, 20, head[VISIT_VALUE_1], 0);
  const bool suits = SuitsJob(crew_, chip);
  const int32_t numbers = suits ? ResCom::RESCOM_SEB_NUM_BLUE : ResCom::RESCOM_SEB_NUM_YELLOW_2;
  app->DrawNumImage(g, numbers, v, static_cast<float>(px + c + 27), static_cast<float>(py - 36), 0,
                    ANCHOR_LEFT_NUMBER);
  // Each digit takes 8 pixels, so the sign moves with the width: at `px + c - 5` for 250 and at
  // `px + c + 11` for 9. It closes up to the number as the value counts down.
  app->resCom_->DrawSeb(g, static_cast<float>(px + c - 8 * Digits(v) + 19),
                        static_cast<float>(py - 34), numbers, NUM_PLUS_FRAME);
  g->ClearClip();
  if (suits) {
    app->resGame_->DrawSeb(g, static_cast<float>(px + 4), static_cast<float>(py - 36),
                           ResGame::RESGAME_SEB_BUILD_BONUS);
  }
}

// The step picks the picture: the bag flies up at 0, the research points show at 1, and the area's
// experience is held at 2 and counted down at 3. A marker other than zero replaces all of these
// with the waiting balloon.
void Human::DrawPortWorkOverlay(Ptr<Graphics> g, const Array<int32_t>& head, int32_t px,
                                int32_t py) {
  Ptr<AppData> app = apdat_;
  // {501, area, step, motion frame, progress, marker, research points, experience, counter}
  const int32_t step = head[2];
  const int32_t t = head[4];
  if (head[5] != 0) {
    DrawBalloon(g, BALLOON_PORT_WORK, px, py - HeightOff(crew_) - BALLOON_HEIGHT);
    return;
  }
  const float fx = static_cast<float>(px);
  if (step == 1) {
    app->DrawEffect(g, fx, static_cast<float>(py - 28), ResEffect::RESEFFECT_SEB_GET_EFFECT, t);
    Player::DrawAnalyzeItem(g, Array<int32_t>::Of({data::RewardItem::KIND_POINTS, 0, head[6]}), px,
                            py - 32, ANCHOR_RIGHT_NUMBER, true, -1);
  } else if (step == 0) {
    app->resGame_->DrawSeb(g, fx, static_cast<float>(py + Lib::Bezier(0, -80, -28, t)),
                           ResGame::RESGAME_SEB_CASKET_BAG, 0);
  } else if (step == 2 || step == 3) {
    // The area number comes from the script, so it is checked against the list before it is used
    // as an index.
    if (head[1] < 0 || head[1] >= app->wharfAreaList_.Length()) return;
    Ptr<data::WharfArea> area = app->wharfAreaList_[head[1]];
    Ptr<data::WharfBlock::BlockInfo> block = area->GetBlockInfo();
    const bool top = area->IsLvMax();
    app->resGame_->DrawSeb(g, static_cast<float>(px - 27), static_cast<float>(py - 32),
                           ResGame::RESGAME_SEB_EXP);
    // The meter is full at the top level and also when the area has no block, in which case
    // needExp_ must not be read.
    Lib::DrawMater(
        g, ResCom::RESCOM_SEB_KNOW_MATER, px - 8, py - 32,
        top || block == nullptr ? 100 : Lib::GetRatio(area->exp_->Get(), block->needExp_));
    if (top) {
      app->resCom_->DrawSeb(g, static_cast<float>(px + 4), static_cast<float>(py - 32),
                            ResCom::RESCOM_SEB_MAX);
    } else {
      const int32_t amount = head[7];
      // Step 2 holds the full amount; step 3 runs it down to zero over 20 ticks on its own
      // counter, head[8].
      const int32_t shown = step == 2 ? amount : Graph::Easing(amount, 0, 20, head[8], 100);
      // A comma number: the yellow digits with the sheet's own comma glyph between the groups of
      // three, no sign and no unit mark.
      Lib::DrawCommaNum(g, shown, static_cast<float>(px + 19), static_cast<float>(py - 32),
                        ANCHOR_RIGHT_NUMBER, true, true);
    }
  }
}

void Human::DrawFukidashi(Ptr<Graphics> g, int32_t headId, int32_t px, int32_t py) {
  // A balloon that has been set takes precedence, so the heavy-equipment sign appears only when
  // there is none.
  if (fukidashiNo_ != -1) {
    // The offset changes every four ticks and runs 0, 1, 2, 3 before it jumps back to 0. At time
    // 22 it is 22 / 4 = 5, then 5 % 4 = 1, which puts the balloon one pixel lower.
    const int32_t bob = ((fukidashiTime_ / 4) % 8) % 4;
    DrawBalloon(g, fukidashiNo_, px, py - HeightOff(crew_) + bob - BALLOON_HEIGHT);
    return;
  }
  if (headId != SCR_MOVE || !Is<Character>(crew_)) return;
  Ptr<Character> person = Cast<Character>(crew_);
  // The walker's own tick counter keeps the rhythm of the field's ticks.
  if (!person->IsHeavyEquip() || (loopFrame_ / HEAVY_BLINK_TICKS) % 2 != 0) return;
  const int32_t balloon = person->GetHeavyFukidashi();
  if (balloon != -1) DrawBalloon(g, balloon, px, py - BALLOON_HEIGHT);
}

// ---- the draw list ----

void Human::RegistZSort(Ptr<map::MapBase> map, int32_t index, int32_t ofX, int32_t ofY) {
  // The last test keeps a walker out of the lists of maps it is not on, so this can be called for
  // any map.
  if (hide_ == 0 || hideCount_ >= 1 || wharfBuildAreaID_ != -1 || map_.Get() != map) return;
  Ptr<AppData> app = apdat_;
  SetUpDrawers(app);
  const Array<int32_t> p = GetDrawPos();
  const Array<int32_t> height = GetHeight();
  const int32_t h = height[0];
  const int32_t b = height[1];
  // Kept for Draw, which runs later from the sorted list and needs the offset to place facility
  // pictures.
  drawOfs_[0] = ofX;
  drawOfs_[1] = ofY;
  // Looked at, not taken (see Draw).
  const int32_t headId = GetFirstScriptID();
  // The place of the picture and the place used for sorting are given separately, so a figure can
  // be drawn away from where it stands without changing what it is in front of.
  auto enter = [&](int32_t x, int32_t y, int32_t depthX, int32_t depthY) {
    depth_ = map->GetDepth(depthX, depthY + h) + b;
    app->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_CREW, index, depth_,
                          crew_->Type(), dir_, x, y - h);
  };
  if (headId == SCR_REST_HOUSE) {
    Ptr<map::ChipBase> under = GetUnderChip();
    if (Is<map::ShipInChip>(under)) {
      Ptr<data::ShipInChipModel> model = Cast<map::ShipInChip>(under)->GetModel();
      if (model != nullptr && model->IsVisitModel()) {
        // A resting walker lies at the house's visit point.
        enter(ofX + model->visitPoint_[0][0] + under->GetDrawX(),
              ofY + model->visitPoint_[0][1] + under->GetDrawY(), p[0], p[1]);
        return;
      }
    }
  }
  if (headId == SCR_BUILD) {
    // Without a site the walker is not dropped but goes on to the ordinary entry below.
    if (Ptr<map::ShipInChip> site = GetWorkBuildChip()) {
      int32_t x = p[0] + ofX;
      int32_t y = p[1] + ofY;
      switch (LookAtFirstScript()[1]) {
        case 1: {
          const int32_t stage = site->building_->GetBuildFrame();
          if (stage == 2) {
            y -= 20;
          } else if (stage == 1) {
            y -= 8;
            x -= 30;
          }
          break;
        }
        case 2:
          y -= 20;
          break;
        case 3: {
          y -= 20;
          // The last six frames bring the figure down again. On a sheet of 14 frames, frame 8
          // leaves 5 and adds nothing, while frame 13 leaves 0 and adds the full 20, which cancels
          // the lift above.
          const int32_t remaining = SheetFrames(app->resBody_, overwriteSeb_) - 1 - frame_;
          if (remaining >= 0 && remaining <= 5) y += Graph::Easing(0, 20, 5, 5 - remaining, 80);
          break;
        }
        default:
          break;
      }
      // The depth still comes from the standing position, so climbing and jumping at the site do
      // not alter the sorting.
      enter(x, y, p[0], p[1]);
      return;
    }
  }
  // Resting and building walkers have already been entered above, so this test concerns only the
  // ordinary figure.
  if (crew_->Type() != Crew::TYPE_HUMAN && crew_->Type() != Crew::TYPE_MONSTER) return;
  // A large monster on the deck is entered in six pieces, so that it sorts against what stands
  // beside and behind it.
  if (Is<map::DeckMap>(map) && Is<Monster>(crew_) && Cast<Monster>(crew_)->GetModel() != nullptr &&
      Cast<Monster>(crew_)->GetModel()->size_ == 2) {
    for (int32_t i = 0; i < 2; ++i) {
      for (int32_t j = 0; j < 3; ++j) {
        // All six pieces share one drawing position and differ in depth. The columns are sampled
        // at 10 pixels left, at the centre and 10 right, the outer two also 10 further down, and
        // the first row is sorted 70 above the second. After the loops depth_ holds the value of
        // the last piece.
        depth_ =
            map->GetDepth(p[0] - 10 + 10 * j, (j == 1 ? p[1] : p[1] + 10) + h) + b - 70 * i + 70;
        // The place that holds the crew type in an ordinary entry carries the piece here: 0, 1 and
        // 2 for the first row and 100, 101 and 102 for the second.
        app->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_CREW_DIV, index, depth_,
                              j + 100 * i, dir_, ofX + p[0], ofY + p[1] - h);
      }
    }
    return;
  }
  // The height is added to the depth position and taken from the drawn one: a raised figure
  // appears higher on the screen while its depth is taken further down the map.
  depth_ = map->GetDepth(p[0], p[1] + h) + b;
  app->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_CREW, index, depth_, crew_->Type(),
                        dir_, ofX + p[0], ofY + p[1] - h);
}

}  // namespace marrowtide::game
