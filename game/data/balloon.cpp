/*
 * Reads one bubble row column by column, so the reads must keep the table's order, and builds its
 * drawable bubble once, ready for every later draw by number.
 */
#include "game/data/balloon.h"

#include "game/data/game_tables.h"
#include "game/data/string_array_stream.h"
#include "game/ids/sheet_ids.h"
#include "library/io/resource_manager.h"
#include "library/media/balloon.h"

namespace marrowtide::data {

void Balloon::DataLoad(Ptr<ext::util::StringArrayStream> sa) {
  id_ = sa->GetInt();
  text_ = sa->GetString();
  checkImg_ = sa->GetByte();
  color_ = sa->GetInt();
  bal_ = New<selka::tessel::ui::Balloon>(text_, color_ == 0 ? TEXT_BLUE : TEXT_RED);
  // The content check reads the tables without the resource sets.
  auto common = apdat_->resCom_;
  if (common != nullptr && !common->seb.IsNull()) {
    bal_->Seb = common->seb[main::ResCom::RESCOM_SEB_SYSTEM_BALLOON];
  }
}

}  // namespace marrowtide::data
