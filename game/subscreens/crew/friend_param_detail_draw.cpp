// The drawing of the crew detail: the parameter box and portrait of the member shown, its
// knowledge page, its equipment and the choice of a piece, the gains of an item rising into
// place, and the follow mode's command menu and work orders. It registers the touch areas that
// drive the detail and changes no state.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/char_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/skill.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/human.h"
#include "game/model/actors/monster.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_helpers.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/crew/friend_param_detail.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/balloon.h"
#include "library/media/text/text_format.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::EquipData;
using data::ItemData;
using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Human;
using game::Monster;
using main::AppData;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

constexpr int32_t TOP_LEFT = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
constexpr int32_t TOP_CENTER = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
constexpr int32_t COLOR_LABEL = Rgb(163, 176, 182);
constexpr int32_t KNOW_ROW_H = 19;
constexpr int32_t CLASS_ROW_H = 18;
// A worn piece's icon, from the left of its row, and its name, from the icon; the icon keeps at
// least this gap after the class label.
constexpr int32_t ICON_X = 34;
constexpr int32_t ICON_X_TO_NAME = 20;
constexpr int32_t LABEL_GAP = 3;
// The rows of the worn pieces end where the strength box above them ends, inside the window; the
// shield row's note that the shield needs a skill stays inside its row around its centre.
constexpr int32_t CLASS_ROW_W = 143;
constexpr int32_t SHIELD_NOTE_W = CLASS_ROW_W - 8;
constexpr int32_t CANDIDATE_ROW_H = 20;
constexpr int32_t CANDIDATE_ROWS = 7;
// The weight gauge of the piece choice, under the member's figure.
constexpr int32_t WEIGHT_STEP_W = 12;
constexpr int32_t WEIGHT_STEP_H = 8;
constexpr int32_t WEIGHT_STEP_PITCH = 14;
constexpr int32_t WEIGHT_GAUGE_X = 6;
constexpr int32_t WEIGHT_GAUGE_Y = 158;
constexpr int32_t COLOR_WEIGHT_LIT = Rgb(255, 200, 40);
constexpr int32_t COLOR_WEIGHT_DARK = Rgb(70, 70, 70);
// The balloon over the figure while the focused piece is too heavy for the job.
constexpr int32_t BALLOON_HEAVY = 32;
constexpr int32_t CHOICE_BALLOON_Y = 104;
// The member's figure in the piece choice, its feet, and the team mark over its head.
constexpr int32_t CHOICE_FIGURE_X = 26;
constexpr int32_t CHOICE_FIGURE_Y = 150;
constexpr int32_t TEAM_MARK_X = 2;
constexpr int32_t TEAM_MARK_Y = 64;
// The heavy mark's place on a piece's icon: over its lower right, clear of the name after it.
constexpr int32_t HEAVY_MARK_X = 5;
constexpr int32_t HEAVY_MARK_Y = 6;
// The portrait's balloon: a member who is down, or who carries too much.
constexpr int32_t BALLOON_DOWN = 5;
constexpr int32_t PORTRAIT_BALLOON_Y = 20;
// The inside of the balloon with a monster's level.
constexpr int32_t LEVEL_BALLOON_W = 30;
// The sparkle of a level or a knowledge gained.
constexpr int32_t EFFECT_SPARKLE = 24;
// The frame of the pause after which the experience to come rises into place.
constexpr int32_t GAIN_FROM = 21;
// The frame of the experience's count after which the next-page marker shows.
constexpr int32_t COUNT_DONE = 30;
constexpr int32_t BOX_X = 16;
// The rows beside a person's portrait, from the box's left, and the gap a balloon keeps to them.
constexpr int32_t INFO_DX = 56;
constexpr int32_t BALLOON_GAP = 2;
// The advance of a glyph of the yellow digits.
constexpr int32_t GLYPH_W = 8;
// A monster's experience and its line under its picture, from the parameter box's top.
constexpr int32_t MONSTER_INFO_DY = 134;
constexpr int32_t MONSTER_LINE_DY = 12;
constexpr int32_t BOX_Y = 22;
// The knowledge page's box, under the title from the parameter box's top; a member who knows
// nothing is told so in its middle.
constexpr int32_t KNOW_BOX_X = 8;
constexpr int32_t KNOW_BOX_W = 213;
constexpr int32_t KNOW_BOX_H = 150;

Ptr<ItemData> Item(Ptr<SubForm> form) { return As<ItemData>(form->object_); }

// The worn pieces in place of the information column: in equipment mode, at the view's second
// step, and on the follow mode's second page.
bool IsEquipView(Ptr<SubForm> form) {
  return form->mode_ == FRIEND_PARAM_DETAIL_MODE_EQUIP ||
         (form->mode_ == FRIEND_PARAM_DETAIL_MODE_PARAM && form->processStep_ == 1) ||
         (form->mode_ == FRIEND_PARAM_DETAIL_MODE_PURSUIT && form->page_ == 1);
}

String Title(Ptr<SubForm> form) {
  Ptr<Crew> crew = DetailCrew(form);
  switch (form->mode_) {
    case FRIEND_PARAM_DETAIL_MODE_EQUIP:
      return SubForm::LT(u"装備変更");
    case FRIEND_PARAM_DETAIL_MODE_USE_ITEM: {
      const String count =
          String::FromInt(form->page_ + 1) + u"/" + String::FromInt(form->pagesNum_);
      if (Item(form) == nullptr) return SubForm::LT(u"クエスト経験値 ") + count;
      return form->value7_ == 1 ? SubForm::LT(u"アイテムを使う") + count
                                : SubForm::LT(u"アイテムを使う");
    }
    default:
      break;
  }
  if (form->select_ == 1) {
    String title = SubForm::LT(u"知識の状態");
    const int32_t jobs = crew == nullptr ? 0 : crew->GetJobChangeNum();
    if (jobs > 0) title = title + SubForm::LT(u" ｼﾞｮﾌﾞ <0>種", String::FromInt(jobs));
    return title;
  }
  if (form->mode_ == FRIEND_PARAM_DETAIL_MODE_PURSUIT && form->page_ == 0) {
    return SubForm::LT(u"タッチでコマンド");
  }
  return SubForm::LT(u"強さを見る");
}

// The portrait's balloon, its tail on the figure at (x, y). A long balloon of another language
// stays inside the screen's left edge and left of the rows beside the portrait, its words set
// smaller to fit as the screen's other texts are; the Japanese balloon stands as it is.
void DrawPortraitBalloon(Ptr<Graphics> g, int32_t balloon, int32_t x, int32_t y) {
  const int32_t left = 2 - g->GetOriginX();
  Ptr<selka::tessel::ui::Balloon> bubble;
  const auto& rows = AppData::GetInstance()->fukidashiList_;
  if (!rows.IsNull() && balloon < rows.Length() && rows[balloon] != nullptr) {
    bubble = rows[balloon]->bal_;
  }
  if (SubForm::Jp() || bubble == nullptr || bubble->Seb == nullptr) {
    data::Balloon::DrawFukidashiRightOf(g, balloon, x, y, left);
    return;
  }
  const int32_t right = BOX_X + INFO_DX - BALLOON_GAP;
  const int32_t ends = bubble->Seb->GetBoundingRect(0)[2] + bubble->Seb->GetBoundingRect(2)[2];
  const int32_t kept = bubble->WidthMax;
  bubble->WidthMax = right - left - ends;
  ScopeGuard restore([&] { bubble->WidthMax = kept; });
  data::Balloon::DrawFukidashiWithin(g, balloon, x, y, left, right);
}

// The member in its framed portrait: the room of the event picture, its figure and balloon.
void DrawPortrait(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> h, Ptr<Crew> crew, int32_t x,
                  int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool monster = Is<Monster>(crew);
  const int32_t w = monster ? 193 : 47;
  g->DrawRect(F(x), F(y), F(w + 1), 77, Rgb(26, 61, 195));
  {
    g->PushClip(F(x + 1), F(y + 1), F(w), 76);
    ScopeGuard unclip([&] { g->PopClip(); });
    if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, F(x - 60), F(y - 4), 0, 0);
    if (crew->IsDead()) g->FillRect(F(x + 1), F(y + 1), F(w), 76, 0x80000000);
    DrawCharWalker(form, g, crew, x + IntDiv(w, 2) + 1, y + 66);
  }
  if (monster) {
    // The monster's level in a balloon over it.
    const int32_t bx = x + IntDiv(w, 2) + 40;
    data::Balloon::DrawFukidashi(g, -LEVEL_BALLOON_W, bx, y + 34);
    app->resWindow_->DrawSeb(g, F(bx - 18), F(y + 11), ResWindow::RESWINDOW_SEB_LV, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, crew->GetLv(), F(bx + 16), F(y + 12), 0,
                      Graphics::ANCHOR_RIGHT);
  }
  // The team's mark goes under the balloon: the balloon's words cover the portrait's top, where
  // the mark stands.
  if (h->IsForce() && !monster) {
    app->resWindow_->DrawSeb(g, F(x + 2), F(y + 2), ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, h->forceID_ + 1, F(x + 38), F(y + 3));
  }
  Ptr<Character> wearer = As<Character>(crew);
  const bool newMember =
      form->mode_ == FRIEND_PARAM_DETAIL_MODE_PARAM && form->humanCharaIndex_ == -1;
  if (wearer != nullptr && !newMember) {
    const int32_t balloon = crew->IsDead() ? BALLOON_DOWN : wearer->GetHeavyFukidashi();
    if (balloon != -1)
      DrawPortraitBalloon(g, balloon, x + IntDiv(w, 2) + 1, y + PORTRAIT_BALLOON_Y);
  }
  // The equipment view has no information column: the level and its gauge stand under the
  // portrait instead.
  Ptr<Character> person = As<Character>(crew);
  if (person != nullptr && IsEquipView(form)) {
    if (person->IsJobLvMax()) {
      app->resWindow_->DrawSeb(g, F(x + 2), F(y + 62), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
    }
    app->resWindow_->DrawSeb(g, F(x + 14), F(y + 63), ResWindow::RESWINDOW_SEB_LV, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, crew->GetLv(), F(x + 45), F(y + 63), 0,
                      Graphics::ANCHOR_RIGHT);
    Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_EXP_GAUGE_S, x + 4, y + 71,
                   crew->GetNextExpRatio());
  }
}

void DrawKnowledge(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ItemData> item = Item(form);
  const bool all = form->mode_ == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && item != nullptr;
  const bool blinkOff = IntRem(IntDiv(form->frame_, 8), 2) == 1;
  int32_t row = 0;
  for (int32_t k = 0; k < AppData::KNOW_END; ++k) {
    if (!all && crew->knowLv_[k] <= 0 && crew->knowExp_[k] <= 0) continue;
    const int32_t ry = y + KNOW_ROW_H * row++;
    const bool target =
        item != nullptr && item->IsKnowUp() && (item->IsAllKnowUp() || item->GetKnowUpType() == k);
    if (!(target && blinkOff)) AppData::DrawKnowIcon(g, k, x, ry);
    g->DrawString(SubForm::LT(AppData::KNOW_STR_LIST()[k]), F(x + 18), F(ry), TOP_LEFT,
                  AppData::COLOR_FONT_BLACK);
    const int32_t lv = crew->knowLv_[k];
    if (lv > 0) {
      app->DrawNumImage(
          g, lv >= Crew::KNOW_LV_MAX ? ResCom::RESCOM_SEB_NUM_3_0 : ResCom::RESCOM_SEB_NUM_BLUE, lv,
          F(x + 120), F(ry + 1), 0, Graphics::ANCHOR_RIGHT);
    }
    // The knowledge rises: a sparkle over its level.
    if (target && form->value6_ > 0) {
      app->DrawEffect(g, F(x + 114), F(ry + 6), EFFECT_SPARKLE, form->value6_, false);
    }
    crew->DrawKnowMater(g, k, x + 126, ry + 4);
  }
  if (row == 0) {
    g->DrawString(SubForm::LT(u"取得知識はありません"), F(KNOW_BOX_X + KNOW_BOX_W / 2),
                  F(BOX_Y + KNOW_BOX_H / 2), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE,
                  AppData::COLOR_FONT_BLACK);
  }
}

// A piece's name in `room` pixels from (x, y): the longer names of other languages shrink, but
// no smaller than can still be read, and what is left over is cut at the end of the room.
void DrawPieceName(Ptr<SubForm> form, Ptr<Graphics> g, const String& name, int32_t x, int32_t y,
                   int32_t room, int32_t height, int32_t color) {
  constexpr int32_t SMALLEST_NAME_FONT = 9;
  g->ClipRect(F(x), F(y - 2), F(room), F(height), true);
  ScopeGuard unclip([&] { g->PopClip(); });
  Ptr<selka::tessel::ui::TextFormat> fit = form->LF(nullptr, g, name, room - 1);
  if (fit != nullptr && fit->GetFont() < SMALLEST_NAME_FONT) {
    fit = form->LF(String::FromInt(SMALLEST_NAME_FONT) + u",,+" +
                   String::FromInt((13 - SMALLEST_NAME_FONT) / 2));
  }
  if (fit != nullptr) {
    g->DrawString(fit, name, F(x), F(y), TOP_LEFT, color);
  } else {
    g->DrawString(name, F(x), F(y), TOP_LEFT, color);
  }
}

// The heavy mark on the icon at (x, y) of a worn piece that is too heavy for the job.
void DrawHeavyMark(Ptr<Graphics> g, Ptr<Character> c, Ptr<EquipData> worn, int32_t x, int32_t y) {
  if (c->GetJob()->CheckWeight(worn, c)) return;
  AppData::GetInstance()->resWindow_->DrawSeb(g, F(x + HEAVY_MARK_X), F(y + HEAVY_MARK_Y),
                                              ResWindow::RESWINDOW_SEB_SMITH_WEIGHT, 0);
}

// The worn pieces, one row a class; in equipment mode at the class choice the rows are touched.
void DrawEquipment(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<Character> c = As<Character>(crew);
  if (c == nullptr) {
    g->DrawString(SubForm::LT(u"装備できません"), F(x + 80), F(y + 40), TOP_CENTER,
                  AppData::COLOR_FONT_RED);
    return;
  }
  const bool choosing = form->mode_ == FRIEND_PARAM_DETAIL_MODE_EQUIP && form->processStep_ == 0;
  // The icons stand clear of the widest label, which in some languages is wider than the usual
  // column; the names follow the icons.
  int32_t iconX = x + ICON_X;
  for (int32_t d = 0; d < EquipData::CLASS_END; ++d) {
    const int32_t w = g->StringWidth(SubForm::LT(EquipData::classList()[d]));
    iconX = std::max(iconX, x + w + LABEL_GAP);
  }
  const int32_t nameX = iconX + ICON_X_TO_NAME;
  for (int32_t d = 0; d < EquipData::CLASS_END; ++d) {
    const int32_t ry = y + CLASS_ROW_H * d;
    if (choosing) {
      form->FillCommandArea(g, form->value2_ == d, x - 2, ry - 2, CLASS_ROW_W, CLASS_ROW_H - 2,
                            SubForm::Drug(GameView::VALUE_2 | d, true));
    }
    g->DrawString(SubForm::LT(EquipData::classList()[d]), F(x), F(ry + 2), TOP_LEFT, COLOR_LABEL);
    Ptr<EquipData> worn = c->GetEquip(d);
    if (worn != nullptr) {
      worn->DrawIcon(g, F(iconX), F(ry), true);
      DrawHeavyMark(g, c, worn, iconX, ry);
      // A long name shrinks to the rest of its row, inside the window, and is shown whole.
      const int32_t room = x - 2 + CLASS_ROW_W - nameX;
      const String name = worn->GetName();
      Ptr<selka::tessel::ui::TextFormat> fit = form->LF(u"", g, name, room);
      g->ClipRect(F(nameX), F(ry - 2), F(room), CLASS_ROW_H, true);
      ScopeGuard unclip([&] { g->PopClip(); });
      if (fit == nullptr) {
        g->DrawString(name, F(nameX), F(ry + 2), TOP_LEFT, AppData::COLOR_FONT_BLACK);
      } else {
        g->DrawString(fit, name, F(nameX), F(ry + 2), TOP_LEFT, AppData::COLOR_FONT_BLACK);
      }
    } else {
      DrawEquipBox(g, iconX, ry);
      g->DrawString(SubForm::LT(u"なし"), F(nameX), F(ry + 2), TOP_LEFT, AppData::COLOR_FONT_GRAY);
    }
    if (d == EquipData::CLASS_SHIELD && c->GetSetSkill(data::Skill::TYPE_EQUIP_SHIELD) == nullptr) {
      g->FillRect(F(x - 2), F(ry - 2), CLASS_ROW_W, CLASS_ROW_H - 2,
                  static_cast<int32_t>(0xC0404040));
      // Other languages say it at more length: the font shrinks until it fits the row.
      const String need =
          SubForm::LT(u"ｽｷﾙ｢<co=0,0,255><0></co>｣が必要", data::Skill::GetEquipShieldName());
      Ptr<selka::tessel::ui::TextFormat> fit =
          form->LF(nullptr, g, WithoutColourTags(need), SHIELD_NOTE_W);
      if (fit != nullptr) {
        g->DrawString2(fit, need, F(x - 2 + CLASS_ROW_W / 2), F(ry + 2), TOP_CENTER,
                       AppData::COLOR_FONT_WHITE);
      } else {
        g->DrawString2(need, F(x - 2 + CLASS_ROW_W / 2), F(ry + 2), TOP_CENTER,
                       AppData::COLOR_FONT_WHITE);
      }
    }
  }
}

// A row's label at (x, y), left of its value at x + 30: a longer word of another language shrinks
// to the room, so that it stays clear of the value.
void DrawInfoLabel(Ptr<SubForm> form, Ptr<Graphics> g, const String& label, int32_t x, int32_t y) {
  constexpr int32_t LABEL_ROOM = 28;
  Ptr<selka::tessel::ui::TextFormat> fit = form->LF(nullptr, g, label, LABEL_ROOM);
  if (fit != nullptr) {
    g->DrawString(fit, label, F(x), F(y), TOP_LEFT, COLOR_LABEL);
  } else {
    g->DrawString(label, F(x), F(y), TOP_LEFT, COLOR_LABEL);
  }
}

// The job, the experience, the skill slots and the worn pieces of a person.
void DrawInfo(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> c = As<Character>(crew);
  const int32_t gain = form->mode_ == FRIEND_PARAM_DETAIL_MODE_USE_ITEM ? form->value4_ : 0;
  auto exp = [&](int32_t ry) {
    g->DrawString(u"EXP", F(x), F(ry), TOP_LEFT, COLOR_LABEL);
    Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_EXP_GAUGE_S, x + 30, ry + 4,
                   crew->GetNextExpRatio());
    if (crew->IsLvMax()) {
      app->resCom_->DrawSeb(g, F(x + 120), F(ry), ResCom::RESCOM_SEB_MAX, 0);
    } else {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, crew->GetNextExp(), F(x + 150), F(ry + 1),
                        0, Graphics::ANCHOR_RIGHT);
    }
    if (form->mode_ != FRIEND_PARAM_DETAIL_MODE_USE_ITEM) return;
    // The experience still to come rises into place late in the pause, then stays while any is
    // left to count.
    const int32_t step = form->processStep_;
    if (gain > 0 && (step == USE_ITEM_RISE || step == USE_ITEM_EXPERIENCE ||
                     (step == USE_ITEM_PAUSE && form->value3_ > GAIN_FROM))) {
      const int32_t slide =
          step == USE_ITEM_PAUSE
              ? Graph::Easing(20, 0, 5, std::min(form->value3_ - GAIN_FROM, 5), 80)
              : 0;
      app->resCom_->DrawSeb(g, F(x + 100), F(ry + 12 + slide), ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, gain, F(x + 108), F(ry + 12 + slide));
    }
    if (step >= USE_ITEM_EXPERIENCE && form->value6_ > 0) {
      app->DrawEffect(g, F(x + 136), F(ry + 4), EFFECT_SPARKLE, form->value6_, false);
    }
    if (step >= USE_ITEM_EXPERIENCE && crew->GetLv() > form->select2_) {
      // The sheet's plus glyph, then the levels gained, ending over the experience figure's
      // right end: a "+" in the digit text is no frame of the sheet, and a person's row placed
      // at x + 160 ran off the screen's right edge.
      const int32_t levels = crew->GetLv() - form->select2_;
      const int32_t left =
          x + 150 - GLYPH_W * (1 + static_cast<int32_t>(String::FromInt(levels).Length()));
      app->resCom_->DrawSeb(g, F(left), F(ry - 10), ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, levels, F(left + GLYPH_W), F(ry - 10),
                        0, Graphics::ANCHOR_LEFT);
    }
    // Items give more experience this week.
    if (app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_POWERUP_EXP_UP)) {
      app->resGame_->DrawSeb(g, F(x - 22), F(ry + 6), main::ResGame::RESGAME_SEB_WEEKLY_BONUS_ADD,
                             0);
    }
  };
  if (c == nullptr) {
    exp(y);
    g->DrawString2(SubForm::LT(u"職業:<co=255,0,0>魔物使い</co>とｸｴｽﾄに参加できる"), F(x + 94),
                   F(y + MONSTER_LINE_DY), TOP_CENTER, AppData::COLOR_FONT_BLACK);
    return;
  }
  DrawInfoLabel(form, g, SubForm::LT(u"職業"), x, y);
  g->DrawString(SubForm::LT(u"<0> Lv<1>", c->GetJobName() + u"\t" + String::FromInt(c->GetLv())),
                F(x + 30), F(y), TOP_LEFT, Rgb(122, 171, 194));
  exp(y + 18);
  DrawInfoLabel(form, g, SubForm::LT(u"ｽｷﾙ"), x, y + 36);
  DrawSkillSlot(g, c, x + 30, y + 36);
  DrawInfoLabel(form, g, SubForm::LT(u"装備"), x, y + 54);
  for (int32_t d = 0; d < EquipData::CLASS_END; ++d) {
    Ptr<EquipData> worn = c->GetEquip(d);
    if (worn != nullptr) {
      worn->DrawIcon(g, F(x + 30 + 20 * d), F(y + 52));
      DrawHeavyMark(g, c, worn, x + 30 + 20 * d, y + 52);
    } else {
      DrawEquipBox(g, x + 30 + 20 * d, y + 52);
    }
  }
}

// The job's weight limit for pieces of class `equipClass`: three steps, light to heavy, those the
// job can carry lit.
void DrawWeightGauge(Ptr<Graphics> g, Ptr<data::Job> job, int32_t equipClass, int32_t x,
                     int32_t y) {
  if (job == nullptr || job->weight_.Length() < 2) return;
  const int32_t limit = job->weight_[equipClass == EquipData::CLASS_WEAPON ? 0 : 1];
  for (int32_t step = EquipData::WEIGHT_LIGHT; step <= EquipData::WEIGHT_HEAVY; ++step) {
    const int32_t sx = x + WEIGHT_STEP_PITCH * step;
    g->FillRect(F(sx), F(y), WEIGHT_STEP_W, WEIGHT_STEP_H, Rgb(16, 16, 16));
    g->FillRect(F(sx + 1), F(y + 1), WEIGHT_STEP_W - 2, WEIGHT_STEP_H - 2,
                step <= limit ? COLOR_WEIGHT_LIT : COLOR_WEIGHT_DARK);
  }
}

// The member standing with its feet at (x, y), trying on `piece`: a weapon or a shield takes the
// place of the one worn; any other piece does not show on the figure.
void DrawTryOn(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c, Ptr<EquipData> piece,
               int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t seb = main::ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT;
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  int32_t weapon = c->equip_ == nullptr ? -1 : c->equip_[EquipData::CLASS_WEAPON];
  int32_t shield = c->equip_ == nullptr ? -1 : c->equip_[EquipData::CLASS_SHIELD];
  if (piece != nullptr && piece->class_ == EquipData::CLASS_WEAPON) weapon = piece->id_;
  if (piece != nullptr && piece->class_ == EquipData::CLASS_SHIELD) shield = piece->id_;
  data::CharModel::Draw(g, seb, IntRem(form->loopCounter_, frames), c->gender_, weapon, shield,
                        c->GetJob(), -1, F(x), F(y), nullptr, 0);
}

// The choice's title over the band at the top; a language whose words are wider shrinks it to
// fit the band.
void DrawChoiceTitle(Ptr<SubForm> form, Ptr<Graphics> g, const String& title) {
  Ptr<selka::tessel::ui::TextFormat> lf = form->LF(u"", g, title, 212);
  if (lf == nullptr) {
    g->DrawString(title, 120, 14, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  } else {
    g->DrawString(lf, title, 120, 14, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  }
}

// The band of a weapon choice: the focused kind's strength, and a tab a kind under it, dimmed
// where the member has no piece of that kind.
void DrawWeaponTabs(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawChoiceTitle(form, g, EquipData::GetWeaponTypeExplain(form->tab_));
  for (int32_t t = 0; t < EquipData::WEAPON_TYPE_MAX; ++t) {
    const int32_t x = 16 + 32 * t;
    g->FillRect(F(x), 40, 26, 22, t == form->tab_ ? Rgb(32, 224, 32) : Rgb(85, 165, 253));
    // The tab sheet's pictures are 18 pixels square from their top left.
    app->resCom_->DrawSeb(g, F(x + 4), 42, ResCom::RESCOM_SEB_EQUIP_TAB, t);
    if (form->list2_ != nullptr && form->list2_[t] == 1) {
      g->FillRect(F(x), 40, 26, 22, 0x80000000);
    }
    form->AddTouch(g, x, 40, 26, 22, SubForm::Drug(GameView::VALUE_TAB | t, false));
  }
}

// The band of any other class: the piece worn now. Its name is translated before it joins the
// label, which no row of the table matches.
void DrawWornPieceTitle(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c) {
  Ptr<EquipData> worn = c->GetEquip(form->value2_);
  DrawChoiceTitle(form, g,
                  SubForm::LT(u"現在:　") +
                      SubForm::LT(worn == nullptr ? String(u"そうびなし") : worn->GetName()));
}

// Where the list of candidates stands; its height is always CANDIDATE_ROWS rows.
struct CandidateBox {
  int32_t x;
  int32_t y;
  int32_t w;
};

// The gold box of three frames that holds the candidates.
void DrawCandidateFrame(Ptr<Graphics> g, const CandidateBox& box) {
  const int32_t h = CANDIDATE_ROW_H * CANDIDATE_ROWS + 4;
  g->DrawRect(F(box.x), F(box.y), F(box.w - 1), F(h - 1), Rgb(244, 236, 198));
  g->DrawRect(F(box.x + 1), F(box.y + 1), F(box.w - 3), F(h - 3), Rgb(221, 201, 137));
  g->DrawRect(F(box.x + 2), F(box.y + 2), F(box.w - 5), F(h - 5), Rgb(155, 117, 0));
  Lib::FillGradationRectV(g, box.x + 3, box.y + 3, box.w - 6, h - 6, Rgb(180, 146, 50),
                          Rgb(162, 125, 14), 1);
}

// The candidates' rows in sight, each touched to focus it: the worn piece framed in green, the
// icon with its weight and affinity marks, the name and the stock. A piece too heavy for the
// job is written in red, one out of stock in grey.
void DrawCandidateRows(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c,
                       const CandidateBox& box, int32_t n) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<EquipData> worn = c->GetEquip(form->value2_);
  g->PushClip(F(box.x), F(box.y + 2), F(box.w), F(CANDIDATE_ROW_H * CANDIDATE_ROWS));
  ScopeGuard unclip([&] { g->PopClip(); });
  // The names stand clear of the weight marks, the wider of which reaches past the icon.
  int32_t nameX = box.x + 26;
  for (int32_t frame = 0; frame < 2; ++frame) {
    const Array<int32_t> mark =
        app->resWindow_->seb[ResWindow::RESWINDOW_SEB_SMITH_WEIGHT]->GetSprite(frame, 0);
    nameX = std::max(nameX, box.x + 18 + mark[selka::tessel::ui::Seb::SP_TRANS_X] +
                                mark[selka::tessel::ui::Seb::SP_W] + 1);
  }
  for (int32_t i = 0; i <= CANDIDATE_ROWS && form->scrollValue_ + i < n; ++i) {
    const int32_t index = form->scrollValue_ + i;
    Ptr<EquipData> e = Cast<EquipData>(form->ary2_->ElementAt(index));
    const int32_t y = box.y + 2 + CANDIDATE_ROW_H * index - FloatToInt(form->camY_);
    const bool focus = index == form->select_;
    form->AddTouchSlipClick(g, box.x, y, box.w, CANDIDATE_ROW_H, GameView::VALUE_SELECT | index,
                            false);
    if (focus) {
      g->FillRect(F(box.x + 2), F(y), F(box.w - 4), CANDIDATE_ROW_H - 1, AppData::COLOR_COMMAND_BG);
    }
    if (worn != nullptr && worn->id_ == e->id_) {
      g->DrawRect(F(box.x + 2), F(y), F(box.w - 5), CANDIDATE_ROW_H - 2, Rgb(32, 224, 32));
    }
    e->DrawIcon(g, F(box.x + 6), F(y + 2));
    if (e->weight_ != EquipData::WEIGHT_NORMAL) {
      app->resWindow_->DrawSeb(g, F(box.x + 18), F(y + 4), ResWindow::RESWINDOW_SEB_SMITH_WEIGHT,
                               e->weight_ == EquipData::WEIGHT_LIGHT ? 1 : 0);
    }
    const int8_t fit = c->GetJob()->WeaponCompatibility(e, c);
    if (fit != data::Job::NONE) {
      app->resCom_->DrawSeb(g, F(box.x + 2), F(y + 10), ResCom::RESCOM_SEB_AFFINITY,
                            fit == data::Job::GOOD ? 3 : 1);
    }
    const bool heavy = !c->GetJob()->CheckWeight(e, c);
    const int32_t color = heavy              ? AppData::COLOR_FONT_RED
                          : e->GetNum() == 0 ? Rgb(128, 128, 128)
                          : focus            ? AppData::COLOR_FONT_BLACK
                                             : AppData::COLOR_FONT_WHITE;
    // The name ends before the stock, which is right-aligned at the row's end.
    const String stock = u"×" + String::FromInt(e->GetNum());
    const int32_t stockX = box.x + box.w - 6 - g->StringWidth(stock);
    DrawPieceName(form, g, e->GetName(), nameX, y + 3, stockX - 2 - nameX, CANDIDATE_ROW_H, color);
    g->DrawString(stock, F(box.x + box.w - 6), F(y + 3),
                  Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, color);
  }
}

// The pieces of the class, over a dimmed screen, with the parameters of the focused one.
void DrawChoice(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  const bool weapons = form->value2_ == EquipData::CLASS_WEAPON;
  const CandidateBox box{weapons ? 48 : 62, 70, weapons ? 182 : 164};
  app->DrawSubBox(g, 10, 8, 220, 26);
  if (weapons) {
    DrawWeaponTabs(form, g);
  } else {
    DrawWornPieceTitle(form, g, c);
  }
  const int32_t n = form->ary2_ == nullptr ? 0 : form->ary2_->Size();
  Ptr<EquipData> focused = form->select_ >= 0 && form->select_ < n
                               ? Cast<EquipData>(form->ary2_->ElementAt(form->select_))
                               : Ptr<EquipData>();
  DrawTryOn(form, g, c, focused, CHOICE_FIGURE_X, CHOICE_FIGURE_Y);
  Ptr<Human> h = c->human_.Get();
  if (h != nullptr && h->IsForce()) {
    app->resWindow_->DrawSeb(g, F(TEAM_MARK_X), F(TEAM_MARK_Y),
                             ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, 0);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, h->forceID_ + 1, F(TEAM_MARK_X + 34),
                      F(TEAM_MARK_Y + 1));
  }
  DrawWeightGauge(g, c->GetJob(), form->value2_, WEIGHT_GAUGE_X, WEIGHT_GAUGE_Y);
  DrawCandidateFrame(g, box);
  // Seven whole rows show and an eighth while the list stands between two; the drag counts it,
  // so that the last piece stops at the box's foot.
  form->AddTouchSlipScroll(g, box.x, box.y + 2, box.w, CANDIDATE_ROW_H * CANDIDATE_ROWS,
                           CANDIDATE_ROW_H, n, CANDIDATE_ROWS + 1, 1);
  DrawCandidateRows(form, g, c, box, n);
  if (focused == nullptr) return;
  if (!c->GetJob()->CheckWeight(focused, c)) {
    data::Balloon::DrawFukidashi(g, BALLOON_HEAVY, 26, CHOICE_BALLOON_Y);
  }
  app->resCom_->DrawSeb(g, F(box.x - 2),
                        F(box.y + 12 + CANDIDATE_ROW_H * (form->select_ - form->scrollValue_)),
                        ResCom::RESCOM_SEB_FINGER_R, 0);
  DrawEquipParamBox(form, g, focused, c->jobID_, c, 13, 218,
                    form->value2_ == EquipData::CLASS_SHIELD);
}

// The count of items to use, over everything.
void DrawCount(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<ItemData> item = Item(form);
  if (item == nullptr) return;
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  SubForm::DrawSelectBox(g, 152, 100);
  g->DrawString(item->GetName(), 76, 5, TOP_CENTER, AppData::COLOR_FONT_WHITE);
  form->FillCommandArea(g, form->selectY_ == 0, 27, 34, 97, 16,
                        SubForm::Drug(GameView::VALUE_SELECT_Y | 0, true));
  SubForm::DrawCommandString(
      g, form->selectY_ == 0,
      String::FromInt(form->selectX_) + u" / " + String::FromInt(item->GetNum()), 76, 36,
      TOP_CENTER, AppData::COLOR_FONT_BLACK);
  if (form->selectY_ == 0) form->DrawLRArrow(g, 22, 42, 108);
  form->FillCommandArea(g, form->selectY_ == 1, 27, 68, 97, 16,
                        SubForm::Drug(GameView::VALUE_SELECT_Y | 1, true));
  SubForm::DrawCommandString(g, form->selectY_ == 1, SubForm::LT(u"決定"), 76, 70, TOP_CENTER,
                             AppData::COLOR_FONT_BLACK);
}

// A command draws its label in the colour last set: the one not chosen, left in whatever the box
// before it drew with, could not be seen.
void DrawPresentation(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> c) {
  g->SetColor(AppData::COLOR_FONT_BLACK);
  DrawCommand(form, g, SubForm::LT(u"戦闘に参加"), 58, 160, Graphics::ANCHOR_CENTER,
              form->selectX_ == 0, form->selectX_ == 0,
              SubForm::Drug(GameView::VALUE_SELECT_X | 0, true));
  g->SetColor(AppData::COLOR_FONT_BLACK);
  DrawCommand(form, g, SubForm::LT(u"閉じる"), 170, 160, Graphics::ANCHOR_CENTER,
              form->selectX_ == 1, form->selectX_ == 1,
              SubForm::Drug(GameView::VALUE_SELECT_X | 1, true));
  if (c != nullptr) DrawJobExSkillBox(g, c, 13, 182);
}

// The knowledge page: what the member knows, and the count box of an item in use or a hint.
void DrawKnowledgePage(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew) {
  DrawWindowSubFrame(g, KNOW_BOX_X, BOX_Y, KNOW_BOX_W, KNOW_BOX_H);
  DrawKnowledge(form, g, crew, 14, BOX_Y + 6);
  if (form->mode_ == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && Item(form) != nullptr) {
    DrawUseItemNumBox(g, 7, 178, Item(form));
  } else {
    SubForm::DrawMiniBox(g, 7, 178, 214);
    g->DrawString2(SubForm::LT(u"知識ｱｯﾌﾟで<co=0,84,255>変更可能ｼﾞｮﾌﾞ</co>が増加"), 114, 181,
                   TOP_CENTER, AppData::COLOR_FONT_BLACK);
  }
}

// The box below the parameters, by the mode: the equipment's and its shortcuts, the presentation
// of a candidate, a person's job skills, or the mark of a battle member.
void DrawParameterFoot(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> h, Ptr<Crew> crew,
                       Ptr<Character> c) {
  const int32_t mode = form->mode_;
  const int32_t step = form->processStep_;
  if (mode == FRIEND_PARAM_DETAIL_MODE_EQUIP && c != nullptr) {
    DrawEquipParamBox(form, g, c->GetEquip(form->value2_), c->jobID_, crew, 13, 170,
                      form->value2_ == EquipData::CLASS_SHIELD);
    if (step == 0) {
      for (int32_t i = 0; i < FRIEND_PARAM_DETAIL_SHORTCUT_MAX; ++i) {
        form->AddTouchShortcut(g, GameView::ID_EXT_BUTTON, form->friendParamShortCutList_[i][0],
                               25 + 60 * i, 207, form->friendParamShortCutList_[i][1]);
      }
    }
  } else if (mode == FRIEND_PARAM_DETAIL_MODE_PARAM && form->humanCharaIndex_ == -1 && step == 0) {
    DrawPresentation(form, g, c);
  } else if (c != nullptr) {
    DrawJobExSkillBox(g, c, 13, 178);
  } else if (h->IsForce() || h->isExtForce_ == 0) {
    g->SetColor(AppData::COLOR_FONT_BLACK);
    g->DrawStringBold(SubForm::LT(u"戦闘メンバー"), 114, 180, Rgb(211, 237, 252), TOP_CENTER);
  }
  if (mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && Item(form) != nullptr &&
      (step == USE_ITEM_CHOOSE || CountingUses(step))) {
    DrawUseItemNumBox(g, 7, 160, Item(form));
  }
}

// The parameter page: the parameters, the portrait, the equipment or the member's details, and
// the box below them.
void DrawParameterPage(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> h, Ptr<Crew> crew,
                       Ptr<Character> c, bool equipView) {
  // The gains to come slide into their cells one after another while the window pauses; as
  // they are added, the box shows the values themselves rising.
  const bool coming =
      form->mode_ == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && form->processStep_ == USE_ITEM_PAUSE;
  DrawParamBox(g, crew, BOX_X, BOX_Y, coming ? form->list1_ : Array<int32_t>(), form->value3_);
  DrawPortrait(form, g, h, crew, BOX_X, BOX_Y + 56);
  if (equipView) {
    DrawEquipment(form, g, crew, BOX_X + INFO_DX, BOX_Y + 58);
  } else if (Is<Monster>(crew)) {
    // A monster's picture is as wide as the box: its experience stands under it.
    DrawInfo(form, g, crew, BOX_X + 4, BOX_Y + MONSTER_INFO_DY);
  } else {
    DrawInfo(form, g, crew, BOX_X + INFO_DX, BOX_Y + 60);
  }
  DrawParameterFoot(form, g, h, crew, c);
}

// What the step of the mode lays over the page: the blinking push mark of the experience, the
// equipment's choice, the count of uses, the pursuit's commands or its work orders.
void DrawStepOverlays(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> h, Ptr<Character> c) {
  const int32_t mode = form->mode_;
  const int32_t step = form->processStep_;
  if (mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && step == USE_ITEM_EXPERIENCE &&
      form->value3_ > COUNT_DONE) {
    AppData::GetInstance()->resCom_->DrawSeb(g, 198, 160, ResCom::RESCOM_SEB_PUSHBLINK_2, 0);
  }
  if (mode == FRIEND_PARAM_DETAIL_MODE_EQUIP && step == 1 && c != nullptr) DrawChoice(form, g, c);
  if (mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && CountingUses(step)) DrawCount(form, g);
  if (mode == FRIEND_PARAM_DETAIL_MODE_PURSUIT && step == 1) {
    DrawSubCommand(form, g, form->ary2_, GameView::VALUE_FOCUS, form->focus_, DetailList(form),
                   form->value1_, false);
  }
  if (mode == FRIEND_PARAM_DETAIL_MODE_PURSUIT && step == 2) {
    DrawSubCommandCheckBox(form, g, SubForm::LT(u"行動選択"), h, form->value8_, GameView::VALUE_8);
  }
}

}  // namespace

void DrawFriendParamDetail(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<Human> h = DetailHuman(form);
  Ptr<Crew> crew = DetailCrew(form);
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const int32_t mode = form->mode_;
  const int32_t step = form->processStep_;
  if ((mode == FRIEND_PARAM_DETAIL_MODE_PURSUIT || mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM) &&
      (step == 0 || (mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && step >= USE_ITEM_PAUSE &&
                     step <= USE_ITEM_EXPERIENCE))) {
    AddSelectAnywhere(form, g);
  }
  const int32_t lift = mode == FRIEND_PARAM_DETAIL_MODE_EQUIP      ? 27
                       : mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM ? 0
                                                                   : 8;
  const int32_t n = form->ary1_ == nullptr ? 0 : form->ary1_->Size();
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y - lift, Title(form), form->value1_,
                   n > 1 ? n : 0);
  if (h == nullptr || crew == nullptr) return;
  Ptr<Character> c = As<Character>(crew);
  const bool equipView = IsEquipView(form);
  // A person's parameter and knowledge pages, two, with a classic bar at the right; hidden
  // under the command box and the count box.
  const bool overlay = (mode == FRIEND_PARAM_DETAIL_MODE_PURSUIT && step != 0) ||
                       (mode == FRIEND_PARAM_DETAIL_MODE_USE_ITEM && CountingUses(step));
  if (c != nullptr && !equipView && !overlay) {
    AppData::GetInstance()->DrawVerticalScroll(g, 224, BOX_Y, 3, 150, form->select_, 1, 1);
  }
  if (form->select_ == 1 && !equipView) {
    DrawKnowledgePage(form, g, crew);
  } else {
    DrawParameterPage(form, g, h, crew, c, equipView);
  }
  DrawStepOverlays(form, g, h, c);
}

}  // namespace marrowtide::form
