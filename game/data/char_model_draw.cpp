/*
 * Assembles figures from sheet frames whose lines place one part each. For crew, a line's texture
 * field is a layer code, not an image number: the full CharModel::Draw turns it into an image from
 * the job, the equipment or a shared set. Lines are drawn in sheet order, so later parts cover
 * earlier ones. The shorter overloads and the job sample all end in that method, while residents
 * and merchants have simpler sheets and loops of their own.
 */
#include "game/data/carried_figure.h"
#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/item_element.h"
#include "game/data/job.h"
#include "game/data/merchant_data.h"
#include "game/data/resident.h"
#include "game/data/sprite_parts.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::data {

using main::ResBody;
using main::ResGame;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::Seb;

namespace {

// Layer codes of a body sheet's lines.
constexpr int32_t LAYER_BODY = 0;
constexpr int32_t LAYER_ARM = 1;
constexpr int32_t LAYER_HEAD = 2;
constexpr int32_t LAYER_WEAPON = 3;
constexpr int32_t LAYER_MEAL = 4;
// Many of the codes between the named ones belong to SharedBodyImage. A number used in both places
// would be taken by the named case first.
constexpr int32_t LAYER_SLEEP = 9;
constexpr int32_t LAYER_TOOL = 10;
constexpr int32_t LAYER_GOAL_FLAG = 11;
constexpr int32_t LAYER_CARRIED = 15;
constexpr int32_t LAYER_SHIELD = 23;
// The held tool every figure shares, in the weapon set.
constexpr int32_t SHARED_TOOL_IMAGE = 3;
// A captive is drawn this far from the carrier's line.
constexpr int32_t CAPTIVE_DX = 20;
constexpr int32_t CAPTIVE_DY = 22;

// Gives null for a set without images or an index outside it. The meal and merchant layers go
// through here because their index comes from a caller or from data.
Ptr<Image> ImageIn(Ptr<selka::tessel::ui::ResourceManager> set, int32_t index) {
  if (set->img.IsNull() || index < 0 || index >= set->img.Length()) return nullptr;
  return set->GetImage(index);
}

// The image that the first line of a sheet of the game set names, as the marks use it.
Ptr<Image> MarkImage(Ptr<GameTables> app, int32_t sheet) {
  // Just the image is taken from the mark's sheet; position and source rectangle still come from
  // the body sheet's line.
  return app->resGame_->GetImage(sprite_parts::Line(app->resGame_, sheet)[Seb::SP_TEX_ID]);
}

// The shared body-set images of the layers 5 to 8, 14, 16 to 22, 24 and 25.
int32_t SharedBodyImage(int32_t layer) {
  switch (layer) {
    case 5:
      return 301;
    case 6:
      return 300;
    case 7:
      return 302;
    case 8:
      return 303;
    case 14:
      return 307;
    case 24:
      return 315;
    case 25:
      return 316;
    default:
      // Layers 16 to 22 map to consecutive images: 16 gives 308 and 22 gives 314. The result −1
      // tells the caller that the code has no shared image.
      return layer >= 16 && layer <= 22 ? 308 + layer - 16 : -1;
  }
}

}  // namespace

// Equipment slots 0 and 1 are the weapon and the shield. The other slots are not passed on, since
// head and body pictures come from the job.
void CharModel::Draw(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame) {
  Draw(g, seb, frame, gender_, equip_[0], equip_[1], apdat_->jobList_[jobID_], -1, x, y, nullptr);
}

void CharModel::Draw(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame, int32_t gender,
                     int32_t weaponID, int32_t shieldID, Ptr<Job> job, int32_t itemElementID) {
  Draw(g, seb, frame, gender, weaponID, shieldID, job, itemElementID, x, y, nullptr);
}

void CharModel::Draw(Ptr<Graphics> g, int32_t seb, int32_t frame, int32_t gender, int32_t weaponID,
                     int32_t shieldID, Ptr<Job> job, int32_t itemElementID, float x, float y,
                     Ptr<CarriedFigure> itemCapture, int32_t meal) {
  auto app = GameTables::GetInstance();
  // The try spans the whole loop, so a failure at the third line leaves the first two parts drawn
  // and drops the rest.
  try {
    const auto& equips = app->equipList_;
    auto pick = [&](int32_t id) {
      // An id outside the table, such as −1 for an empty slot, becomes null, and the layer that
      // needs it is then skipped.
      return id >= 0 && id < equips.Length() ? Ptr<EquipData>(equips[id]) : nullptr;
    };
    Ptr<EquipData> weapon = pick(weaponID);
    Ptr<EquipData> shield = pick(shieldID);
    auto body = app->resBody_;
    const Array<Array<int32_t>> lines = body->seb[seb]->GetSprites(frame);
    for (int32_t i = 0; i < lines.Length(); ++i) {
      const Array<int32_t>& sp = lines[i];
      // A layer that shows nothing at this frame.
      if (sp.IsNull()) continue;
      const int32_t layer = sp[Seb::SP_TEX_ID];
      Ptr<Image> image;
      // Each case either sets `image` for the shared DrawPart call below or uses `continue`, which
      // moves on to the next line of the sheet and draws nothing more for this one.
      switch (layer) {
        case LAYER_BODY:
          image = job->GetImg(gender, Job::IMG_BODY);
          break;
        case LAYER_ARM:
          image = job->GetImg(gender, Job::IMG_ARM);
          break;
        case LAYER_HEAD:
          image = job->GetImg(gender, Job::IMG_HEAD);
          break;
        case LAYER_WEAPON:
          if (weapon == nullptr) continue;
          image = weapon->GetImg();
          break;
        case LAYER_MEAL:
          // Callers that pass no `meal` get image 0 of the meal set.
          image = ImageIn(app->resMeal_, meal);
          break;
        case LAYER_SLEEP:
          image = MarkImage(app, ResGame::RESGAME_SEB_ZZZ);
          break;
        case LAYER_TOOL:
          image = app->resWeapon_->GetImage(SHARED_TOOL_IMAGE);
          break;
        case LAYER_GOAL_FLAG:
          image = MarkImage(app, ResGame::RESGAME_SEB_GOAL_FLAG);
          break;
        case LAYER_CARRIED:
          // A captive takes precedence: when one is given, the item element is not drawn. The
          // captive draws itself, so DrawPart is bypassed.
          if (itemCapture != nullptr) {
            // The captive's animation follows the carrier's frame, wrapped to its own sheet: with
            // 4 frames there, carrier frame 10 shows frame 2.
            const int32_t frames = body->seb[ResBody::RESBODY_SEB_CAPTURE]->GetMaxFrame();
            itemCapture->Draw(g,
                              static_cast<float>(FloatToInt(x) + CAPTIVE_DX + sp[Seb::SP_TRANS_X]),
                              static_cast<float>(FloatToInt(y) + CAPTIVE_DY + sp[Seb::SP_TRANS_Y]),
                              0, ResBody::RESBODY_SEB_CAPTURE, IntRem(frame, frames));
            continue;
          }
          // This test must come before the lookup, because −1 is not a valid index.
          if (itemElementID == -1) continue;
          image = app->itemElementList_[itemElementID]->GetImg();
          break;
        case LAYER_SHIELD:
          if (shield == nullptr) continue;
          image = shield->GetImg();
          break;
        default:
          // Codes with neither a case above nor a shared image, such as 12 and 13, draw nothing.
          if (SharedBodyImage(layer) < 0) continue;
          image = body->GetImage(SharedBodyImage(layer));
          break;
      }
      // Offset and source rectangle come from the sheet whatever the image is, so the pictures of
      // different jobs or weapons must share one layout to fit the same line.
      sprite_parts::DrawPart(g, image, x + static_cast<float>(sp[Seb::SP_TRANS_X]),
                             y + static_cast<float>(sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
                             sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H], sprite_parts::FlipOf(sp));
    }
  } catch (const Exception&) {
    // A figure that cannot be assembled is left out; the frame goes on.
    if (selka::common::cfg::Config::DEBUG) {
      selka::tessel::util::Log::Info(u"CharModel.draw() err seb=" + String::FromInt(seb) +
                                     u" frame=" + String::FromInt(frame));
    }
  }
}

// The −1 values leave out the shield and the item element, so the sample shows the job with its
// sample weapon alone.
void Job::DrawSample(Ptr<Graphics> g, int32_t gender, float x, float y, int32_t seb,
                     int32_t frame) {
  CharModel::Draw(g, seb, frame, gender, sampleWeapon_, -1, this, -1, x, y, nullptr);
}

// The frame is the shared sheet's current one, not a parameter, so residents drawn between two
// advances of that sheet show the same pose.
void Resident::Draw(Ptr<Graphics> g, float x, float y) {
  auto set = apdat_->resGame_;
  Ptr<Seb> sheet = set->seb[ResGame::RESGAME_SEB_CHARACTER];
  const Array<Array<int32_t>> lines = sheet->GetSprites(sheet->GetCurFrame());
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const Array<int32_t>& sp = lines[i];
    // A negative texture number marks a line that shows nothing.
    if (sp[Seb::SP_TEX_ID] < 0) continue;
    // The sheet's source rectangle serves as the base cell, and the icon coordinates shift it in
    // steps of ICON_STEP: `iconU_` 2 reads two steps further right.
    sprite_parts::DrawPart(
        g, set->GetImage(sp[Seb::SP_TEX_ID]), x + static_cast<float>(sp[Seb::SP_TRANS_X]),
        y + static_cast<float>(sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U] + ICON_STEP * iconU_,
        sp[Seb::SP_V] + ICON_STEP * iconV_, sp[Seb::SP_W], sp[Seb::SP_H]);
  }
}

void MerchantData::Draw(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame) {
  auto set = apdat_->resMerchant_;
  const Array<Array<int32_t>> lines = set->seb[seb]->GetSprites(frame);
  for (int32_t i = 0; i < lines.Length(); ++i) {
    const Array<int32_t>& sp = lines[i];
    Ptr<Image> image;
    // In a merchant sheet, texture 0 stands for this merchant's own image and 1 for the shared
    // one; other numbers leave `image` null.
    if (sp[Seb::SP_TEX_ID] == 0) image = ImageIn(set, imgID_);
    if (sp[Seb::SP_TEX_ID] == 1) image = ImageIn(set, SHARED_IMAGE);
    sprite_parts::DrawPart(g, image, x + static_cast<float>(sp[Seb::SP_TRANS_X]),
                           y + static_cast<float>(sp[Seb::SP_TRANS_Y]), sp[Seb::SP_U],
                           sp[Seb::SP_V], sp[Seb::SP_W], sp[Seb::SP_H], sprite_parts::FlipOf(sp));
  }
}

}  // namespace marrowtide::data
