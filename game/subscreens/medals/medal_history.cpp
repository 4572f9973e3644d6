// The older medal history: two lists, the shop's purchase log and the player's own medal
// history, switched with the left and right keys, newest first. It draws nothing of its own and
// no screen of the game opens it; it needs the play-through's clock and closes without one.
//
// Slots: `mode_` MODE_PURCHASES or MODE_HISTORY; `select_` the row; `object_` the shown list
// (`MedalHistoryList`).

#include <vector>

#include "game/form/sub_form.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/medals/medal_wallet.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"

namespace marrowtide::form {

using main::AppData;
using selka::tessel::ui::KeyBits;

namespace {

constexpr int32_t MODE_PURCHASES = 0;
constexpr int32_t MODE_HISTORY = 1;
constexpr int32_t ROWS_SHOWN = 8;
constexpr int32_t ROW_H = 18;

// The rows of the list shown, newest first: purchase records, or the player's history entries.
class MedalHistoryList : public Object {
 public:
  const char* TypeName() const override { return "MedalHistoryList"; }
  int32_t Size() const { return static_cast<int32_t>(purchases.size() + history.size()); }
  std::vector<Ref<Object>> purchases;
  std::vector<Array<int64_t>> history;
};

Ptr<MedalHistoryList> Rows(Ptr<SubForm> form) { return Cast<MedalHistoryList>(form->object_); }

void ChangeMedalHistory(Ptr<SubForm> form, int32_t mode) {
  Ref<MedalHistoryList> rows = New<MedalHistoryList>();
  if (mode == MODE_PURCHASES) {
    Ref<java::util::Vector<Object>> log =
        MedalWallet::Call(MedalWallet::Get().purchaseLog, "MedalWallet::purchaseLog");
    for (int32_t i = log == nullptr ? -1 : log->Size() - 1; i >= 0; --i) {
      rows->purchases.push_back(log->ElementAt(i));
    }
  } else {
    Ptr<java::util::Vector<Array<int64_t>>> history =
        AppData::GetInstance()->player_->medalHistory_;
    for (int32_t i = history == nullptr ? -1 : history->Size() - 1; i >= 0; --i) {
      rows->history.push_back(history->ElementAt(i));
    }
  }
  form->object_ = rows;
  form->select_ = 0;
  form->scrollValue_ = 0;
  form->ResetSlipCameraValue();
  form->camY_ = 0;
  form->DrawAllForms();
}

void InitMedalHistory(Ptr<SubForm> form) {
  form->mode_ = MODE_PURCHASES;
  ChangeMedalHistory(form, form->mode_);
}

bool ProMedalHistory(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  if (app->player_->GetTime() == 0) {
    form->Pop();
    form->Push(SubForm::MakeDialog(SubForm::LT(u"時刻が取得できていません")));
    return true;
  }
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT) || canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->mode_ = form->mode_ == MODE_PURCHASES ? MODE_HISTORY : MODE_PURCHASES;
    ChangeMedalHistory(form, form->mode_);
  }
  form->select_ = form->SlipScrollControl(Rows(form)->Size(), ROWS_SHOWN, ROW_H, 1, form->select_);
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

}  // namespace

SubFormScreen MedalHistoryScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitMedalHistory,
                       .step = ProMedalHistory};
}

}  // namespace marrowtide::form
