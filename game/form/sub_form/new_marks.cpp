// The NEW marks. A record stays "new" (`new_` 0) until a screen has shown it: a list that draws a
// record's mark clears its `newDelete_`, and when the sub-screen closes every record it showed
// loses the mark for good. The walking figures count as shown on every sub-screen that opens
// while a game is in progress.

#include "game/data/campaign.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/land_area.h"
#include "game/data/treasure.h"
#include "game/data/wharf_block.h"
#include "game/form/sub_form.h"
#include "game/model/actors/human.h"
#include "game/state/app_data.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::form {

using main::AppData;

namespace {

// Records whose mark this screen showed lose it; owned-only tables also need `find_` 0.
template <bool ownedOnly = false, typename T>
void ClearShown(const Array<Ref<T>>& list) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < list.Length(); ++i) {
    Ptr<T> entry = list[i];
    if (entry == nullptr || entry->newDelete_ != 0) continue;
    if constexpr (ownedOnly) {
      if (entry->find_ != 0) continue;
    }
    entry->new_ = 1;
  }
}

// Items and equipment start every screen afresh.
template <typename T>
void ResetShown(const Array<Ref<T>>& list) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < list.Length(); ++i) {
    if (list[i] != nullptr) list[i]->newDelete_ = 1;
  }
}

// The first figure list belongs to a game in progress; before one there is none.
Ptr<java::util::Vector<game::Human>> Figures() {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->humans_ == nullptr || app->humans_.Length() == 0) return nullptr;
  return app->humans_[0];
}

}  // namespace

void SubForm::MarkFiguresShown() {
  Ptr<java::util::Vector<game::Human>> figures = Figures();
  if (figures == nullptr) return;
  for (int32_t i = 0; i < figures->Size(); ++i) figures->ElementAt(i)->newDelete_ = 1;
}

void SubForm::ClearNewMarks() {
  Ptr<AppData> app = AppData::GetInstance();
  ClearShown<true>(app->itemList_);
  ResetShown(app->itemList_);
  ClearShown<true>(app->equipList_);
  ResetShown(app->equipList_);
  ClearShown(app->courseDataList_);
  ClearShown(app->wharfBlockList_);
  ClearShown(app->jobList_);
  ClearShown(app->campaignList_);
  ClearShown(app->landAreaList_);
  Ptr<java::util::Vector<game::Human>> figures = Figures();
  if (figures != nullptr) {
    for (int32_t i = 0; i < figures->Size(); ++i) {
      Ptr<game::Human> human = figures->ElementAt(i);
      if (human->newDelete_ == 0) human->new_ = 1;
    }
  }
  ClearShown<true>(app->treasureList_);
  if (app->enemyModelList_ != nullptr) {
    for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
      Ptr<data::EnemyModel> model = app->enemyModelList_[i];
      if (model != nullptr && model->IsFind() && model->newDelete_ == 0) model->new_ = 1;
    }
  }
}

}  // namespace marrowtide::form
