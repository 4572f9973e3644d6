/*
 * Reads a deck tile from master data and measures the wall that Draw uses to raise it.
 */
#include "game/data/deck_chip_model.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"

namespace marrowtide::data {

using selka::tessel::ui::Seb;

void DeckChipModel::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  name_ = sa->GetString();
  type_ = sa->GetInt();
  walk_ = sa->GetByte();
  fixHeight_ = sa->GetByte();
  bodySeb_ = sa->GetInt();
  floorSeb_ = sa->GetInt();
  slopeSeb_ = sa->GetInt();
  heightSeb_ = sa->GetInt();
  subHeightSeb_ = sa->GetInt();
}

// The value of height only separates flat from raised; the result comes from the sprite of
// heightFrame.
int32_t DeckChipModel::GetHeight(int32_t heightFrame, int32_t height) {
  // subHeightSeb_ gives a height to a tile without a wall sheet; Draw then raises the tile but
  // paints no wall.
  const int32_t sheet = heightSeb_ != NO_SEB ? heightSeb_ : subHeightSeb_;
  if (sheet == NO_SEB || height == 0) return 0;
  Ptr<Seb> seb = apdat_->resDeckBase_->seb[sheet];
  return seb->GetSprite(heightFrame, 0)[Seb::SP_H];
}

}  // namespace marrowtide::data
