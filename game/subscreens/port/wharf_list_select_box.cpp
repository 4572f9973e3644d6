// One row of the island's list windows, 212 × 53: a picture panel on the left and a text panel
// on the right, for a quest course of the quest board, a hiring tier of the bar, or a cannon of
// the ship's cannon shop.

#include "game/data/cannon.h"
#include "game/data/course_data.h"
#include "game/data/wharf_block.h"
#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Cannon;
using data::CourseData;
using data::WharfBlock;
using ext::util::Digits;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;

namespace {

constexpr int32_t BLOCK_CANNON = -1;
// Half the width of the "NEW" badge, which its sheet centres on the origin.
constexpr int32_t NEW_BADGE_HALF_W = 15;

void DrawCannonPicture(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                       Ptr<Cannon> cannon) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Ship> ship = app->player_->currentShip_;
  app->resDeckObj_->DrawSeb(g, static_cast<float>(x + 27), static_cast<float>(y + 32),
                            cannon->battleRSeb_);
  g->DrawString(form->LF(u"9,,+2"), cannon->name_, static_cast<float>(x + 27),
                static_cast<float>(y + 38), Graphics::ANCHOR_CENTER, Graphics::WHITE);
  if (ship != nullptr && ship->cannonID_ == cannon->id_) {
    // Blue letters in a white outline (the outline takes the call's colour).
    g->SetColor(Rgb(20, 20, 255));
    g->DrawStringBold(form->LF(u"10,,+1"), SubForm::LT(u"装備中"), static_cast<float>(x + 27),
                      static_cast<float>(y + 2), Graphics::WHITE, Graphics::ANCHOR_CENTER);
  }
}

// The price or the upgrade note and the explanation (mode 0), or the three values (mode 1).
void DrawCannonText(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y, int32_t mode,
                    Ptr<Cannon> cannon) {
  Ptr<AppData> app = AppData::GetInstance();
  if (mode == 0) {
    if (cannon->buy_ != Cannon::BOUGHT) {
      const bool poor = app->player_->GetMoney() < cannon->price_;
      Lib::DrawCommaNum(g, poor ? -int64_t{cannon->price_} : cannon->price_,
                        static_cast<float>(x + 205), static_cast<float>(y + 12),
                        Graphics::ANCHOR_RIGHT, true, false, true);
    } else if (cannon->id_ != 0) {
      g->SetColor(Rgb(255, 240, 0));
      g->DrawStringBold(SubForm::LT(u"強化する"), static_cast<float>(x + 161),
                        static_cast<float>(y + 12), Rgb(176, 75, 0), Graphics::ANCHOR_CENTER);
    }
    // The note fits between the bands of the glow that rings a focused row (x + 62 to x + 215,
    // five pixels deep), which would hide its ends.
    g->DrawString(form->LF(u"10,,+1", g, cannon->explain_, 140), cannon->explain_,
                  static_cast<float>(x + 134), static_cast<float>(y + 31), Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_BLACK);
  } else if (mode == 1 && cannon->id_ != 0) {
    const Array<String>& names = Cannon::STATE_LIST();
    const auto line = [&](int32_t type, int32_t lx, int32_t ly) {
      g->DrawString(names[type] + u" " + String::FromInt(cannon->GetState(type)),
                    static_cast<float>(lx), static_cast<float>(ly), Graphics::ANCHOR_TOP_LEFT,
                    AppData::COLOR_FONT_BLACK);
    };
    line(Cannon::STATE_TYPE_INTERVAL, x + 67, y + 12);
    line(Cannon::STATE_TYPE_NUM, x + 67, y + 30);
    line(Cannon::STATE_TYPE_RATIO, SubForm::Jp() ? x + 161 : x + 149, y + 12);
  }
}

void DrawTierPicture(Ptr<Graphics> g, int32_t x, int32_t y, const Array<int32_t>& tier) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resWindow_->DrawSeb(g, static_cast<float>(x + 10), static_cast<float>(y + 5),
                           ResWindow::RESWINDOW_SEB_INTRODUCTION_ICON);
  app->resCom_->DrawSeb(g, static_cast<float>(x + 23), static_cast<float>(y + 10),
                        ResCom::RESCOM_SEB_GRADE, tier[0]);
}

void DrawTierText(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                  const Array<int32_t>& tier) {
  Ptr<AppData> app = AppData::GetInstance();
  app->resCom_->DrawSeb(g, static_cast<float>(x + 83), static_cast<float>(y + 11),
                        ResCom::RESCOM_SEB_GRADE, tier[0]);
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"ランクの人材紹介"), static_cast<float>(x + 94),
                static_cast<float>(y + 11), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_GRAY);
}

void DrawCourse(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<CourseData> course) {
  Ptr<AppData> app = AppData::GetInstance();
  course->DrawIcon(g, x + 13, y + 7);
  course->newDelete_ = 0;
  // The badge's left edge meets the list's, which would cut it further out: the badge is
  // centred on its origin, half its width right of the row's edge.
  if (course->new_ == 0) {
    app->resCom_->DrawSeb(g, static_cast<float>(x + NEW_BADGE_HALF_W), static_cast<float>(y + 4),
                          ResCom::RESCOM_SEB_NEW);
  }
  if (course->IsRankLock()) {
    const int32_t w = 4 * Digits(course->costRank_) + 17;
    app->resCom_->DrawSeb(g, static_cast<float>(x - w + 27), static_cast<float>(y + 10),
                          ResCom::RESCOM_SEB_LOCK);
    app->resGame_->DrawSeb(g, static_cast<float>(x - w + 41), static_cast<float>(y + 17),
                           ResGame::RESGAME_SEB_RANK);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_RED, course->costRank_,
                      static_cast<float>(x - w + 61), static_cast<float>(y + 16));
  }
  const bool spent = course->infinity_ == 1 && course->IsClear();
  if (course->infinity_ == 0) {
    app->resWindow_->DrawSeb(g, static_cast<float>(x + 37), static_cast<float>(y + 4),
                             ResWindow::RESWINDOW_SEB_INFINITY);
  }
  if (spent) Lib::FillAlpha(g, 0x000000, x, y, 54, 53, 128);
  if (course->IsClear()) {
    app->resWindow_->DrawSeb(g, static_cast<float>(x + 8), static_cast<float>(y + 9),
                             ResWindow::RESWINDOW_SEB_CLEAR);
  }
}

void DrawCourseText(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                    Ptr<CourseData> course) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t r = course->GetRank();
  app->resCom_->DrawSeb(g, static_cast<float>(x + 62), static_cast<float>(y + 4),
                        ResCom::RESCOM_SEB_GRADE, r / 10);
  const int32_t s = std::max(0, r % 10);
  for (int32_t k = 0; k < s; ++k) {
    app->resCom_->DrawSeb(g, static_cast<float>(x + 72 + 8 * k), static_cast<float>(y + 7),
                          ResCom::RESCOM_SEB_NUM_BLUE, 14);
  }
  app->resGame_->DrawSeb(g, static_cast<float>(x + 8 * s + 73), static_cast<float>(y + 6),
                         ResGame::RESGAME_SEB_RANK);
  // The course's name is what the player reads the board by: grey on the pale panel is too
  // faint for it, so it takes the black of the panel's other texts.
  g->DrawString(form->LF(u"10,-4,+1"), course->name_, static_cast<float>(x + 67),
                static_cast<float>(y + 21), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  const int32_t score = course->questScore_ != nullptr ? course->questScore_->Get() : 0;
  if (score > 0) {
    g->DrawString(form->LF(u"10,+12,+1"), SubForm::LT(u"<0>pt", MyFormBase::Comma(score)),
                  static_cast<float>(x + 191), static_cast<float>(y + 21),
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_GRAY);
  }
  if (course->infinity_ == 1 && course->IsClear()) {
    Lib::FillAlpha(g, 0x000000, x + 55, y, 158, 53, 128);
  }
}

}  // namespace

void DrawWharfListSelectBox(Ptr<SubForm> form, Ptr<Graphics> g, int32_t x, int32_t y,
                            int32_t blockType, int32_t shopType, Ptr<Object> data) {
  Ptr<AppData> app = AppData::GetInstance();
  const float fx = static_cast<float>(x);
  const float fy = static_cast<float>(y);
  g->DrawRect(fx, fy, 53, 52, Rgb(105, 84, 7));
  Lib::FillGradationRectV(g, x + 1, y + 1, 52, 51, Rgb(246, 246, 246), Rgb(169, 169, 169), 2);
  g->FillRect(fx + 2, fy + 2, 50, 49, Rgb(122, 122, 122));
  g->DrawRect(fx + 3, fy + 3, 47, 30, Rgb(232, 195, 155));
  g->FillRect(fx + 4, fy + 4, 46, 29, Rgb(255, 227, 170));

  // The row's kind comes from the block; an entry of another kind is the caller's fault and
  // raises the cast error.
  const bool cannon = blockType == BLOCK_CANNON;
  const bool course = blockType == WharfBlock::TYPE_SEARCH;
  const bool tier = blockType == WharfBlock::TYPE_SHOP && shopType == WharfBlock::SHOP_TYPE_BAR;
  int32_t cost = 0;
  if (tier) {
    const Array<int32_t> pair = Cast<java::util::ValueBox<Array<int32_t>>>(data)->Value();
    cost = pair[1];
    app->resCom_->DrawSeb(g, fx + 6, fy + 36, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 1);
  } else if (course) {
    Ptr<CourseData> c = Cast<CourseData>(data);
    cost = c->GetCost();
    if (c->costType_ == 1) {
      app->resGame_->DrawSeb(g, fx + (SubForm::Jp() ? 5 : 3), fy + 40, ResGame::RESGAME_SEB_STAMINA,
                             1);
    } else {
      app->resCom_->DrawSeb(g, fx + 6, fy + 36, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, 0);
    }
  }
  if (cost > 0) {
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, cost, fx + (SubForm::Jp() ? 35 : 42),
                      fy + 38, 0, Graphics::ANCHOR_CENTER);
  }
  if (cannon) {
    DrawCannonPicture(form, g, x, y, Cast<Cannon>(data));
  } else if (tier) {
    DrawTierPicture(g, x, y, Cast<java::util::ValueBox<Array<int32_t>>>(data)->Value());
  } else if (course) {
    DrawCourse(g, x, y, Cast<CourseData>(data));
  }
  g->DrawRect(fx + 55, fy, 157, 52, Rgb(148, 105, 25));
  g->FillRect(fx + 56, fy + 1, 156, 51, Rgb(248, 235, 204));
  app->DrawBoxCorner(g, x + 55, y, 158, 53);
  if (cannon) {
    DrawCannonText(form, g, x, y, shopType, Cast<Cannon>(data));
  } else if (tier) {
    DrawTierText(form, g, x, y, Cast<java::util::ValueBox<Array<int32_t>>>(data)->Value());
  } else if (course) {
    DrawCourseText(form, g, x, y, Cast<CourseData>(data));
  }
}

}  // namespace marrowtide::form
