// The pirate-ship news and the day's notices. Both open alike: a light band sweeps open across
// the middle of the screen, a small "arrived" banner slides in and blinks until the player taps,
// and then a golden paper shows the article, page by page, or the notices in a list.

#include <algorithm>

#include "game/config/my_config.h"
#include "game/data/information.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/system/screen_helpers.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/calendar.h"
#include "library/core/java/util/vector.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using config::MyConfig;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// One state machine and one drawing path serve both an article and a list of notices, and mode_
// decides where they part. MakeNews or CreateInformation fills the form, InitNews adds the
// headline for notices, and ProNews then moves processStep_ from the band to the paper while
// DrawNews paints whatever step it finds. In the opening steps frame_ times the movement, while
// value2_ runs on through all steps for the sprite animations. Once the paper is up, ProNews hands
// the keys to StepPaper, which turns pages or scrolls until the form is popped.
constexpr int32_t NEWS_MODE_NEWS = 0;
constexpr int32_t NEWS_MODE_INFORMATION = 1;

// The order matters: ProNews moves through the opening by adding 1 to processStep_, and tests for
// "up to STEP_BLINK" to mean that the paper is not open yet.
constexpr int32_t STEP_BAND = 0;
constexpr int32_t STEP_BANNER_IN = 1;
constexpr int32_t STEP_BANNER = 2;
constexpr int32_t STEP_BLINK = 3;
constexpr int32_t STEP_PAPER = 4;

// Each of the opening steps lasts this many frames.
constexpr int32_t OPENING_FRAMES = 10;
// An article page holds six lines of eighteen pixels.
constexpr int32_t NEWS_LINES = 6;
constexpr int32_t LINE_H = 18;
constexpr int32_t PAGE_H = NEWS_LINES * LINE_H;
constexpr int32_t INFO_ROW_H = 16;
constexpr int32_t INFO_SHOWN = 8;
constexpr int32_t SE_ARRIVED = 26;
constexpr int32_t READERS_Y = 176;
// The title plate and its corner marks reach this far above the paper's top.
constexpr int32_t PAPER_TOP_MIN = 10;

constexpr int32_t COLOR_TEXT = Rgb(37, 35, 54);
constexpr int32_t COLOR_BAND = Rgb(101, 160, 182);

// Only notices get their headline here, from the game's own clock; an article returns at once
// because MakeNews has already given it one.
void InitNews(Ptr<SubForm> form) {
  if (form->mode_ != NEWS_MODE_INFORMATION) return;
  Ptr<AppData> app = AppData::GetInstance();
  Ref<java::util::JCalendar> c = app->GetCalendar(app->player_->GetTime() * 1000);
  // The calendar counts months from 0 and weekdays from 1 for Sunday. So January becomes 1 for
  // display, and Sunday becomes 0 to index the name tables.
  const int32_t month = c->Get(java::util::JCalendar::MONTH) + 1;
  const int32_t day = c->Get(java::util::JCalendar::DAY_OF_MONTH);
  const int32_t weekday = c->Get(java::util::JCalendar::DAY_OF_WEEK) - 1;
  const int32_t hour = c->Get(java::util::JCalendar::HOUR_OF_DAY);
  static const char16_t* const SHORT[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
  static const char16_t* const LONG[] = {u"日曜", u"月曜", u"火曜", u"水曜",
                                         u"木曜", u"金曜", u"土曜"};
  // Japanese uses the one-character weekday as it stands, while other languages look up the
  // translation of the longer name. The clamp keeps the index inside both seven-entry tables.
  const int32_t w = std::clamp(weekday, 0, 6);
  const String dayName =
      SubForm::Jp() ? String::FromUtf16(SHORT[w]) : SubForm::LT(String::FromUtf16(LONG[w]));
  static const char16_t* const ZONES[] = {u"朝", u"夕", u"夜"};
  const int32_t zone = std::clamp(data::Information::GetTimeZone(hour), 0, 2);
  // Month and day go in as one tab-separated string for the <0> and <1> marks, so March 5 is
  // passed as "3" tab "5". The weekday in brackets and the time of day are appended afterwards.
  form->newsHeadLine_ =
      SubForm::LT(u"<0>月<1>日", String::FromInt(month) + u"\t" + String::FromInt(day)) + u"(" +
      dayName + u") " + SubForm::LT(String::FromUtf16(ZONES[zone]));
}

void ClosePaper(Ptr<SubForm> form) { form->Pop(); }

// Handles the keys once the paper is open. Each branch that closes the paper returns at once, so
// the back key tested at the end cannot pop a second form in the same frame.
void StepPaper(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  form->frame_ = IntRem(form->frame_ + 1, 20);
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  bool select = canvas->CheckKeyPulse(KeyBits::KEY_SELECT);
  if (form->mode_ == NEWS_MODE_INFORMATION) {
    const int32_t lines = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
    form->SlipScrollControlDirect(lines, 7, INFO_ROW_H, 1, false);
    if (select) {
      ClosePaper(form);
      return;
    }
  } else {
    // With debug commands on, holding key 6 counts as a select in each frame, which runs quickly
    // through the pages and closes the paper.
    if (Config::DEBUG_CMD && canvas->CheckKeyState(KeyBits::KEY_6)) select = true;
    // An empty text gives a page count of 0. Raising it to 1 keeps the remainders below from
    // dividing by zero and lets a select close the paper.
    const int32_t pages = std::max(form->pagesNum_, 1);
    if (canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
      // Adding pages - 1 steps back without going negative: from page 0 of 3, (0 + 2) % 3 gives
      // page 2. The left and right keys therefore wrap round.
      form->page_ = IntRem(form->page_ + pages - 1, pages);
    } else if (canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
      form->page_ = IntRem(form->page_ + 1, pages);
    } else if (select) {
      // Unlike the side keys, select does not wrap: it goes forward a page at a time and closes
      // the paper on the last one.
      if (form->page_ + 1 >= pages) {
        ClosePaper(form);
        return;
      }
      form->page_ += 1;
    }
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) ClosePaper(form);
}

bool ProNews(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  form->DrawAllForms();
  app->resWindow_->seb[ResWindow::RESWINDOW_SEB_NEWS_SHINE]->Frame();
  form->value2_ = form->value2_ >= SubForm::COUNTER_WRAP ? 0 : form->value2_ + 1;
  // value1_ serves as a played-once flag, so the arrival sound starts on the first step and is not
  // restarted by later frames.
  if (form->value1_ == 0) {
    form->value1_ = 1;
    app->PlaySe(SE_ARRIVED);
  }
  if (form->mode_ == NEWS_MODE_INFORMATION && form->processStep_ <= STEP_BLINK) {
    form->NewsBannerRun();
  }
  switch (form->processStep_) {
    case STEP_BAND:
    case STEP_BANNER_IN:
    case STEP_BANNER:
      // The three timed steps share this counter. frame_ is raised before the test, so with a
      // limit of 10 the step changes on the eleventh call, and the reset to 0 gives the next step
      // a fresh count. Taps are not read until the blinking step.
      if (++form->frame_ > OPENING_FRAMES) {
        form->frame_ = 0;
        form->processStep_ += 1;
      }
      break;
    case STEP_BLINK:
      // Select and the back key do the same here: both open the paper, and leaving the screen
      // takes another press.
      if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) ||
          app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        form->NewsBannerCancel();
        form->processStep_ = STEP_PAPER;
      }
      break;
    default:
      StepPaper(form);
      break;
  }
  return true;
}

void DrawPaper(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool news = form->mode_ == NEWS_MODE_NEWS;
  // The paper stands higher for an article, but never so high that its title plate, which
  // reaches above the paper, leaves the top of a short game area.
  const int32_t top =
      std::max(IntDiv(MyConfig::SCREEN_HEIGHT - 181 - (news ? 44 : 0), 2), PAPER_TOP_MIN);
  // From here on all coordinates are relative to the paper's upper left corner, with the 188 pixel
  // wide paper centred across the screen.
  g->SetOrigin(static_cast<float>(IntDiv(MyConfig::SCREEN_WIDTH - 188, 2)),
               static_cast<float>(top));
  g->DrawRect(0, 0, 187, 180, Rgb(74, 33, 17));
  g->DrawRect(1, 1, 185, 178, Rgb(255, 217, 59));
  ext::util::Lib::FillGradationRectV(g, 2, 2, 184, 177, Rgb(200, 148, 10), Rgb(189, 160, 84), 4);
  g->DrawString(form->newsHeadLine_, 94, 22, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  app->DrawBox(g, 10, 36, 170, 119);
  if (news) {
    if (form->textLay_ != nullptr) {
      g->PushClip(10, 36, 170, 118);
      // Each page moves the text up by 108 pixels. Drawn from y 46, a page ends at 154, which is
      // also the clip's lower edge (36 + 118), so the next page's first line stays hidden.
      form->textLay_->Draw(g, 23, 46, static_cast<float>(form->page_ * PAGE_H));
      g->PopClip();
    }
  } else {
    const int32_t lines = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
    form->AddTouchSlipScroll(g, 10, 36, 170, 118, INFO_ROW_H, lines, INFO_SHOWN, 1);
    form->DrawSlipScroll(g, 182, 40, 119, lines, INFO_SHOWN, form->select_, form->scrollValue_, 1);
    g->PushClip(10, 36, 170, 118);
    for (int32_t i = 0; i < INFO_SHOWN; ++i) {
      const int32_t index = form->scrollValue_ + i;
      if (index >= lines) break;
      // The row's place comes from its index in the whole list less the camera offset in pixels,
      // so rows can glide by part of a row during a touch scroll. The touch value below carries i,
      // the row on the screen, and not the list index.
      const int32_t y = 42 + INFO_ROW_H * index - FloatToInt(form->camY_);
      const String line =
          Cast<java::util::ValueBox<String>>(form->ary1_->ElementAt(index))->Value();
      g->DrawString(form->LF(u"9,,+2"), line, 94, static_cast<float>(y),
                    Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
      form->AddTouchSlipClick(g, 0, y, 188, INFO_ROW_H, GameView::VALUE_SELECT | i, false);
    }
    g->PopClip();
  }
  app->DrawSubBox(g, 8, -8, 172, 26);
  String title = SubForm::LT(news ? String(u"海賊船ニュース") : String(u"おしらせ"));
  if (news && form->pagesNum_ > 1) {
    title =
        title + u" " + String::FromInt(form->page_ + 1) + u"/" + String::FromInt(form->pagesNum_);
  }
  g->DrawString(title, 94, -1, Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  if (news && form->pagesNum_ > 1) {
    // The arrows shift by one pixel every 20 counts of draw_, in opposite directions, so they nod
    // towards each other and back.
    const int32_t b = IntRem(IntDiv(form->draw_, 20), 2);
    app->resCom_->DrawSeb(g, static_cast<float>(25 + b), 5, ResCom::RESCOM_SEB_SCROLL_ARROW, 0);
    app->resCom_->DrawSeb(g, static_cast<float>(168 - b), 5, ResCom::RESCOM_SEB_SCROLL_ARROW, 1);
  }
  app->resWindow_->DrawSeb(g, 24, -4, ResWindow::RESWINDOW_SEB_NEWS_CORNERS, 0);
  app->resWindow_->DrawSeb(g, 130, -4, ResWindow::RESWINDOW_SEB_NEWS_CORNERS, 1);
  if (app->jobList_.Length() > 0) {
    Ptr<data::Job> job = app->jobList_[0];
    // The frame counts are held to at least 1 because they divide value2_ below. The two readers
    // may have different counts, so each loops at its own length.
    const int32_t male =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT]->GetMaxFrame(), 1);
    const int32_t female =
        std::max(app->resBody_->seb[ResBody::RESBODY_SEB_EQUIP_WALK_DOWN]->GetMaxFrame(), 1);
    // The two readers stand on the paper's foot, below the article's last line.
    job->DrawSample(g, 0, 10, READERS_Y, ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT,
                    IntRem(form->value2_, male));
    job->DrawSample(g, 1, 179, READERS_Y, ResBody::RESBODY_SEB_EQUIP_WALK_DOWN,
                    IntRem(form->value2_, female));
  }
}

void DrawNews(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<GameView> view = form->view_.Get();
  const int32_t gw = view->GetGameWidth();
  const int32_t gh = view->GetGameHeight();
  const int32_t y0 = IntDiv(gh, 2) + MyFormBase::WINDOW_OFFSET_Y;
  const bool information = form->mode_ == NEWS_MODE_INFORMATION;
  // A touch anywhere acts as a key click, except while the notices are listed, where it would
  // compete with the touch areas of the rows and the scrolling.
  if (!(information && form->processStep_ == STEP_PAPER)) {
    GameView::AddTouch(g, GameView::ID_KEYCLICK, 0, 0, gw, gh, 0);
  }
  switch (form->processStep_) {
    case STEP_BAND: {
      // The band grows about the middle from 1 by 1 to the full width by 40 pixels. The following
      // steps draw it at that final size.
      const int32_t w = Graph::Easing(1, gw, OPENING_FRAMES, form->frame_, 80);
      const int32_t h = Graph::Easing(1, 40, OPENING_FRAMES, form->frame_, 80);
      ext::util::Lib::FillAlpha(g, COLOR_BAND, IntDiv(gw - w, 2), y0 - IntDiv(h, 2), w, h, 128);
      break;
    }
    case STEP_BANNER_IN:
    case STEP_BANNER:
    case STEP_BLINK: {
      ext::util::Lib::FillAlpha(g, COLOR_BAND, 0, y0 - 20, gw, 40, 128);
      int32_t bx = IntDiv(gw, 2) - 79;
      // The banner starts 240 pixels to the right and eases to its resting place. At frame 10 the
      // offset is dropped altogether, so it stands exactly where the next step draws it.
      if (form->processStep_ == STEP_BANNER_IN && form->frame_ < OPENING_FRAMES) {
        bx += Graph::Easing(240, 0, OPENING_FRAMES, form->frame_, 80);
      }
      DrawReceivedNews(form, g, bx, y0 - 19, form->value2_, form->processStep_ == STEP_BLINK);
      break;
    }
    default:
      DrawPaper(form, g);
      break;
  }
}

}  // namespace

// Draws the banner with its upper left corner at x, y. It reads the mode from the form to choose
// the wording, but takes the animation count and the blinking from the caller.
void DrawReceivedNews(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame,
                      bool blink) {
  Ptr<AppData> app = AppData::GetInstance();
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 163, 36, Rgb(41, 72, 77));
  g->DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), 161, 34, Rgb(220, 194, 113));
  g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 2), 160, 33, Rgb(141, 113, 60));
  g->PushClip(static_cast<float>(x + 2), static_cast<float>(y + 2), 160, 33);
  g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 32), 160, 3, Rgb(108, 173, 242));
  // b flips between 0 and 1 every 12 frames. It moves the two banner sprites in opposite
  // directions, and the push mark shows only while it is 0, so the mark is on for 12 frames and
  // off for 12.
  const int32_t b = IntRem(IntDiv(frame, 12), 2);
  app->resWindow_->DrawSeb(g, static_cast<float>(x + 6), static_cast<float>(y + b + 19),
                           ResWindow::RESWINDOW_SEB_NEWS_BANNER, 0);
  app->resWindow_->DrawSeb(g, static_cast<float>(x + 129), static_cast<float>(y - b + 6),
                           ResWindow::RESWINDOW_SEB_NEWS_BANNER, 1);
  g->PopClip();
  const int32_t cx = x + 82;
  const int32_t centre = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
  if (form->mode_ == NEWS_MODE_INFORMATION) {
    g->DrawString(SubForm::LT(u"今日のおしらせ"), static_cast<float>(cx),
                  static_cast<float>(y + 13), centre, AppData::COLOR_FONT_WHITE);
  } else {
    g->DrawString(SubForm::LT(u"海賊船ニュース"), static_cast<float>(cx), static_cast<float>(y + 5),
                  centre, AppData::COLOR_FONT_WHITE);
    g->DrawString(SubForm::LT(u"最新号到着"), static_cast<float>(cx), static_cast<float>(y + 21),
                  centre, AppData::COLOR_FONT_WHITE);
  }
  if (blink && b == 0) {
    app->resCom_->DrawSeb(g, static_cast<float>(x + 154), static_cast<float>(y + 29),
                          ResCom::RESCOM_SEB_PUSH_BLINK, 0);
  }
}

// The id indexes both the article texts and their headlines, so it must be valid in both tables.
// The argument is put into the text before layout, since its length affects the line breaks and
// the page count.
Ref<SubForm> MakeNews(int32_t id, const String& arg) {
  Ptr<AppData> app = AppData::GetInstance();
  const String text = app->Replace(app->newsText_[id], arg);
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_NEWS);
  form->x_ = 0;
  form->y_ = 0;
  form->select_ = 0;
  form->text_ = text;
  form->textLay_ = SubForm::CreateTextLayout(146, 106, 3000, COLOR_TEXT, 6, text);
  form->textLay_->Flush();
  form->page_ = 0;
  // Turns the height into lines of 18 pixels, then rounds up to pages of six. A height of 120
  // gives 126 / 18 = 7 lines and (7 + 5) / 6 = 2 pages; a height of 102 gives 6 lines and 1 page.
  form->pagesNum_ = IntDiv(IntDiv(form->textLay_->GetHeight() + 6, LINE_H) + 5, NEWS_LINES);
  form->mode_ = NEWS_MODE_NEWS;
  form->newsHeadLine_ = app->newsHeadLine_[id];
  return form;
}

// Each string is boxed because the list holds objects, and DrawPaper casts it back. A null array
// gives an empty list, so the paper opens without rows.
Ref<SubForm> CreateInformation(const Array<String>& strs) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_INFORMATION);
  form->mode_ = NEWS_MODE_INFORMATION;
  form->ary1_ = New<SubForm::List>();
  for (int32_t i = 0; !strs.IsNull() && i < strs.Length(); ++i) {
    form->ary1_->AddElement(New<java::util::ValueBox<String>>(strs[i]));
  }
  return form;
}

SubFormScreen NewsScreen() {
  return SubFormScreen{.init = InitNews, .step = ProNews, .draw = DrawNews};
}

// Shares all its functions with the article screen; the mode set by CreateInformation makes the
// difference. The back label is declared here from the start, whereas for an article StepPaper
// sets it when the paper opens.
SubFormScreen InformationScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitNews,
                       .step = ProNews,
                       .draw = DrawNews};
}

}  // namespace marrowtide::form
