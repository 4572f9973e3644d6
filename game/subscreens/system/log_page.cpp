// The analysis log: the last results of the crew's analysis work, newest first, in batches of
// alternating shade. The game screen keeps the page while it is in its log state and runs and
// draws it itself.

#include "game/data/item_element.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::TextLayout;
using surface::GameView;

namespace {

constexpr int32_t ROW_H = 16;
constexpr int32_t SHOWN = 11;
// The mark of an entry: the item element, its count less one, and the batch.
constexpr int32_t MARK_ELEMENT = 0;
constexpr int32_t MARK_COUNT = 1;
constexpr int32_t MARK_BATCH = 2;
// The batch header's time, and the start of the analysed item right of it.
constexpr int32_t HEADER_X = 36;
constexpr int32_t HEADER_X_END = 89;

Ptr<java::util::Vector<Player::AnalyzeLog>> Entries() {
  Ptr<Player> player = AppData::GetInstance()->player_;
  return player == nullptr ? nullptr : player->logAnalyzeResult_;
}

int32_t EntryCount() {
  Ptr<java::util::Vector<Player::AnalyzeLog>> log = Entries();
  return log == nullptr ? 0 : log->Size();
}

void InitLogPage(Ptr<SubForm> form) { form->select_ = -1; }

bool ProLogPage(Ptr<SubForm> form, bool) {
  form->SlipScrollControlDirect(EntryCount(), 10, ROW_H, 1, true);
  return true;
}

String TwoDigits(int32_t v) { return MyFormBase::Format(v, 2, u'0'); }

// The day of the month as English writes it before a time: 1st, 2nd, 3rd, 4th, 11th, 22nd.
String OrdinalDay(int32_t day) {
  const int32_t tens = IntRem(IntDiv(day, 10), 10);
  const int32_t ones = IntRem(day, 10);
  String suffix = u"th";
  if (tens != 1 && ones == 1) suffix = u"st";
  if (tens != 1 && ones == 2) suffix = u"nd";
  if (tens != 1 && ones == 3) suffix = u"rd";
  return String::FromInt(day) + suffix;
}

void DrawBatchHeader(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Player::AnalyzeLog> entry, int32_t y,
                     bool focus) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::JCalendar> c = app->GetCalendar(entry->time * 1000);
  // "日" has no English of its own: the day is written the English way there.
  const int32_t day = c->Get(java::util::JCalendar::DAY_OF_MONTH);
  String when = SubForm::Jp() ? TwoDigits(day) + u"日" : OrdinalDay(day) + u" ";
  when = when + TwoDigits(c->Get(java::util::JCalendar::HOUR_OF_DAY)) + u":" +
         TwoDigits(c->Get(java::util::JCalendar::MINUTE));
  const int32_t ink = focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE;
  if (SubForm::Jp()) {
    // The small size of the text format is for other languages: Japanese sets the header in the
    // full-size font, whose time would run under the item beside it, so it shrinks to the room.
    Ref<TextLayout> header = New<TextLayout>(true, true);
    header->SetFont(g->GetFont());
    header->SetSize(HEADER_X_END - HEADER_X, ROW_H);
    header->SetColor(ink);
    header->SetText(when);
    header->Flush();
    header->Draw(g, HEADER_X, static_cast<float>(y + 3));
  } else {
    g->DrawString(form->LF(u"8,,+2"), when, HEADER_X, static_cast<float>(y + 3),
                  Graphics::ANCHOR_TOP_LEFT, ink);
  }
  const Array<int32_t>& mark = entry->info;
  const int32_t element = mark[MARK_ELEMENT];
  if (element >= 0 && element < app->itemElementList_.Length()) {
    g->PushClip(8, 63, 219, 166);
    app->itemElementList_[element]->Draw(g, 21, static_cast<float>(y + 21));
    g->PopClip();
  }
  app->resCom_->DrawSeb(g, 12, static_cast<float>(y + 9), ResCom::RESCOM_SEB_NUM_MINI_SMALL, 12);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI_SMALL, mark[MARK_COUNT] + 1, 23,
                    static_cast<float>(y + 9));
}

void DrawLogPage(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = form->view_.Get();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  g->PushClip(0, 25, static_cast<float>(view->GetGameWidth()),
              static_cast<float>(view->GetGameHeight()));
  ext::util::Lib::DrawRepeat(g, app->resWindow_, ResWindow::RESWINDOW_SEB_LOG_BACK, 0, 0,
                             view->GetGameWidth());
  ext::util::Lib::SetCenterOrigin(g);
  g->DrawRect(4, 54, 227, 179, Rgb(139, 133, 125));
  g->DrawRect(5, 55, 225, 177, Rgb(182, 179, 174));
  ext::util::Lib::FillGradationRectV(g, 6, 56, 224, 176, Rgb(83, 83, 83), Rgb(131, 131, 131), 4);
  app->DrawSubBox(g, 13, 40, 213, 26);
  g->DrawString(SubForm::LT(u"解析ログ"), 120, 48, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  const int32_t n = EntryCount();
  if (n == 0) {
    g->DrawString(SubForm::LT(u"まだログはありません"), 118, 134,
                  Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
    g->PopClip();
    return;
  }
  form->AddTouchSlipScroll(g, 8, 69, 219, 160, ROW_H, n, SHOWN, 1);
  form->DrawSlipScroll(g, 234, 71, 157, n, SHOWN, form->select_, form->scrollValue_, 1);
  g->PushClip(8, 69, 219, 160);
  Ptr<java::util::Vector<Player::AnalyzeLog>> log = Entries();
  int32_t lastBatch = -1;
  for (int32_t i = 0; i < SHOWN && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    Ptr<Player::AnalyzeLog> entry = log->ElementAt(index);
    const int32_t batch = entry->info[MARK_BATCH];
    const int32_t y = 69 + ROW_H * index - FloatToInt(form->camY_);
    const bool focus = index == form->select_;
    if (IntRem(batch, 2) == 0)
      g->FillRect(8, static_cast<float>(y), 219, ROW_H, Rgb(143, 143, 143));
    form->AddTouchSlipClick(g, 8, y, 219, ROW_H, GameView::VALUE_SELECT | index, false);
    if (focus) g->FillRect(8, static_cast<float>(y), 219, ROW_H, AppData::COLOR_COMMAND_BG);
    if (i == 0 || batch != lastBatch) DrawBatchHeader(form, g, entry, y, focus);
    lastBatch = batch;
    Player::DrawAnalyzeItem(g, entry->content, 91.0f, static_cast<float>(y + 1), 1, false,
                            focus ? AppData::COLOR_FONT_BLACK : AppData::COLOR_FONT_WHITE);
  }
  g->PopClip();
  g->PopClip();
}

}  // namespace

SubFormScreen LogPageScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_MAP,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MENU,
                       .init = InitLogPage,
                       .step = ProLogPage,
                       .draw = DrawLogPage};
}

}  // namespace marrowtide::form
