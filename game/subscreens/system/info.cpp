// The ship's records: the time played, the days logged in running, and eighteen counters of the
// play-through in a list. They are counted once, when the screen opens.

#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/prize.h"
#include "game/data/ship_data.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/net_battle_manager.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using surface::GameView;

// One row of the records: its label and its value. Two values stand for the rows of the free
// battles, whose labels and values the drawing makes.
struct InfoRow final : Object {
  InfoRow(const String& l, int32_t v) : label(l), value(v) {}
  const char* TypeName() const override { return "InfoRow"; }
  String label;
  int32_t value;
};

namespace {

// These marks travel in the value of a row and are compared with it when drawing. A real counter
// equal to one of them would be drawn as a battle row, so they must stay outside the counters'
// range.
constexpr int32_t INFO_DRAW_LIST_FREE_BATTLE_WIN = -1000;
constexpr int32_t INFO_DRAW_LIST_FREE_BATTLE_LOSE = -1001;
constexpr int32_t ROW_H = 16;
// The list is 128 high and shows eight full rows of 16. The ninth fills the gap at the bottom
// while the list stands between two rows.
constexpr int32_t SHOWN = 9;

// Counts the entries whose find_ is 0; in these tables zero is the mark of a found entry, not of a
// missing one. A null table counts as 0.
template <typename T>
int32_t CountOwned(const Array<Ref<T>>& table) {
  int32_t n = 0;
  for (int32_t i = 0; !table.IsNull() && i < table.Length(); ++i) {
    if (table[i]->find_ == 0) ++n;
  }
  return n;
}

// Rows appear in the order they are added.
void AddInfo(Ptr<SubForm> form, const String& s, int32_t value) {
  form->ary1_->AddElement(New<InfoRow>(s, value));
}

// Builds a new list each time it runs. The values are copied into the rows, so later changes in
// the game do not show until it runs again. The free battles are the exception: their totals are
// read while drawing.
void InitInfo(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->ary1_ = New<SubForm::List>();
  // No row is focused at first; -1 matches no index in DrawInfo.
  form->select_ = -1;
  int32_t islands = 0;
  for (int32_t i = 0; i < app->cityList_.Length(); ++i) {
    // The city with id 0 is left out of the count. As with find_, a zero in isArraive_ is what
    // counts, and the same holds for isGet_ and destroy_ below.
    if (app->cityList_[i]->id_ != 0 && app->cityList_[i]->isArraive_ == 0) ++islands;
  }
  int32_t quests = 0;
  for (int32_t i = 0; i < app->courseDataList_.Length(); ++i) {
    if (app->courseDataList_[i]->IsClear()) ++quests;
  }
  int32_t crew = 0;
  int32_t best = 0;
  int32_t sum = 0;
  Ptr<java::util::Vector<game::Human>> walkers = app->humans_.IsNull() ? nullptr : app->humans_[0];
  for (int32_t i = 0; walkers != nullptr && i < walkers->Size(); ++i) {
    Ptr<Object> member = walkers->ElementAt(i)->GetCrew();
    // Walkers that are not crew add neither to the head count nor to the levels, so the average
    // divides by crew members alone.
    if (!Is<game::Crew>(member)) continue;
    const int32_t lv = Cast<game::Crew>(member)->GetLv();
    // The first member sets the highest level outright and later ones are compared with it. This
    // relies on crew being raised only at the end of the pass.
    best = crew == 0 ? lv : std::max(best, lv);
    sum += lv;
    ++crew;
  }
  int32_t prizes = 0;
  for (int32_t i = 0; i < app->prizeList_.Length(); ++i) {
    if (app->prizeList_[i]->isGet_ == 0) ++prizes;
  }
  int32_t sunk = 0;
  for (int32_t i = 0; i < app->shipList_.Length(); ++i) {
    if (app->shipList_[i]->destroy_ == 0) ++sunk;
  }
  int32_t monsters = 0;
  for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
    if (app->enemyModelList_[i]->IsFind()) ++monsters;
  }
  AddInfo(form, SubForm::LT(u"全勢力"), player->GetWorldPow());
  AddInfo(form, SubForm::LT(u"クエストスコア"), player->GetTotalQuestScore());
  AddInfo(form, SubForm::LT(u"島の発見数"), islands);
  AddInfo(form, SubForm::LT(u"達成ｸｴｽﾄ"), quests);
  AddInfo(form, SubForm::LT(u"倒した敵の数"), player->enemyDownAllNum_->Get());
  AddInfo(form, SubForm::LT(u"船員"), crew);
  // With no crew the highest level is 0, as the average is.
  AddInfo(form, SubForm::LT(u"最高 Lv"), best);
  // The division drops the fraction: levels 3, 4 and 4 add up to 11 and show 3. The test keeps an
  // empty crew from dividing by zero.
  AddInfo(form, SubForm::LT(u"平均 Lv"), crew == 0 ? 0 : IntDiv(sum, crew));
  AddInfo(form, SubForm::LT(u"船内施設種"), CountOwned(app->shipInChipModel_));
  AddInfo(form, SubForm::LT(u"発見した装備"), CountOwned(app->equipList_));
  AddInfo(form, SubForm::LT(u"発見した秘宝"), CountOwned(app->treasureList_));
  AddInfo(form, SubForm::LT(u"貰った褒美"), prizes);
  // The shown speed starts from 1, so a ship with no bonus from either source still reads 1.
  AddInfo(form, SubForm::LT(u"船の速度"),
          player->shipAddSpeed_->Get() + player->GetShipSailorSpeed() + 1);
  AddInfo(form, SubForm::LT(u"撃破海賊船数"), sunk);
  AddInfo(form, SubForm::LT(u"孵化ﾓﾝｽﾀｰ種"), monsters);
  // The losing row has to follow the winning one directly, because it is drawn indented beneath it
  // without repeating the heading.
  AddInfo(form, u"", INFO_DRAW_LIST_FREE_BATTLE_WIN);
  AddInfo(form, u"", INFO_DRAW_LIST_FREE_BATTLE_LOSE);
  AddInfo(form, SubForm::LT(u"セルカポイント"), player->GetSelkaPoint());
}

bool ProInfo(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  // The 8 is the number of rows that fit whole, one less than SHOWN, which also counts the partly
  // visible one.
  form->SlipScrollControlDirect(form->ary1_->Size(), 8, ROW_H, 1, true);
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_HOUBI)) {
    // The prize list opens on top and this screen stays beneath it, unlike the back key, which
    // closes it.
    form->Push(CreateShowPrizeTermList());
  }
  return true;
}

// Minutes and seconds are padded to two digits and hours are not: 3725 seconds give 1:02:05. Hours
// do not roll over into days, so 90000 seconds give 25:00:00.
String PlayTime(int32_t seconds) {
  const int32_t h = IntDiv(seconds, 3600);
  const int32_t m = IntRem(IntDiv(seconds, 60), 60);
  const int32_t s = IntRem(seconds, 60);
  return String::FromInt(h) + u":" + MyFormBase::Format(m, 2, u'0') + u":" +
         MyFormBase::Format(s, 2, u'0');
}

// The play time, the login days and the battle totals are read on each draw; the other numbers
// come from the rows InitInfo made.
void DrawInfo(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  form->DrawWindow(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y,
                   SubForm::LT(u"<0>の情報", player->saveName_));
  // The play time and the login streak stand on the window's pale paper, where white would not
  // read: they take the window's dark text colour.
  const int32_t ink = AppData::COLOR_FONT_BLACK;
  g->DrawString(SubForm::LT(u"起動"), 14, 23, Graphics::ANCHOR_TOP_LEFT, ink);
  g->DrawString(PlayTime(app->save_->ints[AppData::SAVEI_PLAY_TIME]), 110, 23,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, ink);
  g->DrawString(SubForm::LT(u"<0>日連続ﾛｸﾞｲﾝ中", int64_t{player->loginDays_->Get()}), 215, 23,
                Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT, ink);
  app->DrawSubBox(g, 11, 38, 207, 139);
  const int32_t n = form->ary1_->Size();
  form->AddTouchSlipScroll(g, 21, 45, 187, 128, ROW_H, n, SHOWN, 1);
  form->DrawSlipScroll(g, 221, 46, 125, n, SHOWN, form->select_, form->scrollValue_, 1);
  g->PushClip(21, 45, 187, 128);
  // The second condition stops at the end of the list: with 18 rows and scrollValue_ at 10, only
  // indexes 10 to 17 are drawn.
  for (int32_t i = 0; i < SHOWN && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    Ptr<InfoRow> row = Cast<InfoRow>(form->ary1_->ElementAt(index));
    // The row's bottom line, worked out from its place in the whole list less the scrolled pixels,
    // so rows glide instead of jumping. With camY_ at 20, row 1 has y = 58 + 16 - 20 = 54, and its
    // text starts at 41, partly above the list's top edge at 45.
    const int32_t y = 58 + ROW_H * index - FloatToInt(form->camY_);
    const bool focus = index == form->select_;
    if (focus) {
      // The finger is placed at x 208, just where the list's own clip ends (21 + 187), so it gets
      // a clip reaching to 229. The pop brings the list's clip back for the rest of the row.
      g->PushClip(21, 45, 208, 128);
      g->FillRect(21, static_cast<float>(y - 15), 187, 14, AppData::COLOR_COMMAND_BG);
      app->resCom_->DrawSeb(g, 208, static_cast<float>(y - 8), ResCom::RESCOM_SEB_FINGER_L, 0);
      g->PopClip();
    }
    form->AddTouchSlipClick(g, 21, y - 13, 187, ROW_H, GameView::VALUE_SELECT | index, false);
    String label = row->label;
    int64_t value = row->value;
    if (row->value == INFO_DRAW_LIST_FREE_BATTLE_WIN) {
      label = SubForm::LT(u"Free対戦") + u" " + SubForm::LT(u"勝利");
      // Without a battle manager both totals read 0.
      value = player->netManager_ == nullptr ? 0 : player->netManager_->GetTotalWin();
    } else if (row->value == INFO_DRAW_LIST_FREE_BATTLE_LOSE) {
      // The indent is the width of the heading on the row above, so the word for losses lines up
      // under the word for wins in any language.
      const int32_t indent = g->StringWidth(SubForm::LT(u"Free対戦") + u" ");
      MyFormBase::DrawCommandString(g, focus, SubForm::LT(u"敗北"), 29 + indent, y - 13);
      // The label has been drawn already; making it null skips the common label drawing below,
      // while the number still goes through it.
      label = String();
      value = player->netManager_ == nullptr ? 0 : player->netManager_->GetTotalLose();
    }
    if (!label.IsNull()) MyFormBase::DrawCommandString(g, focus, label, 29, y - 13);
    // A count stands alone: no leading plus, no unit mark behind it.
    ext::util::Lib::DrawCommaNum(g, value, 196, static_cast<float>(y - 12), Graphics::ANCHOR_RIGHT,
                                 true, true);
    g->FillRect(21, static_cast<float>(y), 187, 1, Rgb(54, 99, 245));
  }
  g->PopClip();
}

}  // namespace

// The two soft labels are the ones ProInfo polls, so a label changed here has to be changed there
// too.
SubFormScreen InfoScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_HOUBI,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitInfo,
                       .step = ProInfo,
                       .draw = DrawInfo};
}

}  // namespace marrowtide::form
