// The boxes in which every crew screen, shop and prison shows a crew member: the portrait box,
// the long row of the crew lists, the parameter box with its rising gains, the skill slots, the
// special-ability strip, the parameters of a piece of equipment and the hint of an item in use.
// They only draw and register touch areas, except that showing a new figure marks it seen.
// Their own clips stay inside the clip in force, so that a row half out of its list stays cut.

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/skill.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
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
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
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
using main::ResBody;
using main::ResCom;
using main::ResEnemy;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

// Draws a crew member in the forms the crew screens need, from the small portrait to the full
// parameter box, together with the frames for skills, equipment and items. A long row is a
// portrait plus an information area, and the area's mode selects one of five views, of which a
// monster has two. Animation comes from the frame number the caller passes in or from the form's
// loop counter, so the walk, the blinking and the rising gains hold no state here. Most entry
// points accept a missing figure and then draw an empty box or nothing. Clips are popped by scope
// guards, which keeps them paired on early returns.
constexpr int32_t ANCHOR_CENTER_TOP = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
constexpr int32_t ANCHOR_LEFT_TOP = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
constexpr int32_t ANCHOR_CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;

// The cast is needed because the literal does not fit a signed 32-bit number. The top byte is the
// opacity, 0x80 of 0xFF, and the colour below it is black.
constexpr int32_t HALF_BLACK = static_cast<int32_t>(0x80000000);
constexpr int32_t QUARTER_BLACK = static_cast<int32_t>(0x40000000);
constexpr int32_t COLOR_SUB_TEXT = Rgb(107, 153, 164);

// The colours of the portrait box: by colour type, occupied and empty, each outer frame, inner
// frame, upper fill and lower fill.
constexpr int32_t CHAR_BOX_COLOR[4][2][4] = {
    {{Rgb(50, 142, 95), Rgb(197, 244, 255), Rgb(33, 189, 81), Rgb(197, 244, 255)},
     {Rgb(50, 142, 95), Rgb(197, 244, 255), Rgb(73, 115, 81), Rgb(91, 155, 123)}},
    {{Rgb(26, 61, 195), Rgb(222, 238, 255), Rgb(85, 165, 253), Rgb(222, 238, 255)},
     {Rgb(26, 61, 195), Rgb(222, 238, 255), Rgb(37, 71, 93), Rgb(74, 91, 131)}},
    {{Rgb(93, 64, 17), Rgb(255, 254, 195), Rgb(245, 185, 0), Rgb(255, 254, 195)},
     {Rgb(93, 64, 17), Rgb(255, 254, 195), Rgb(245, 185, 0), Rgb(255, 254, 195)}},
    {{Rgb(160, 0, 0), Rgb(255, 84, 84), Rgb(192, 0, 0), Rgb(255, 84, 84)},
     {Rgb(26, 61, 195), Rgb(222, 238, 255), Rgb(37, 71, 93), Rgb(74, 91, 131)}}};

int32_t Digits(int64_t v) { return Lib::GetNumWidth(v); }

// Keeps any counter within the sheet: frame 13 of 8 becomes 5, and a negative frame becomes 0. A
// sheet without frames counts as having one, so the remainder has no zero divisor.
int32_t FrameOf(Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb, int32_t frame) {
  const int32_t frames = std::max(res->seb[seb]->GetMaxFrame(), 1);
  return IntRem(std::max(frame, 0), frames);
}

// The member walking right, its feet at (x, y); the walk loops over its sheet's frames.
void DrawWalker(Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y, int32_t frame) {
  Ptr<AppData> app = AppData::GetInstance();
  // Monsters have their own walking sheet and resource set, and a height offset that people lack.
  // The frame must be wrapped with the same set that the sheet number belongs to.
  if (Is<Monster>(crew)) {
    const int32_t seb = ResEnemy::RESENEMY_SEB_WALK_RIGHT;
    crew->Draw(g, F(x), F(y + crew->GetHeightOff()), 0, seb, FrameOf(app->resEnemy_, seb, frame));
    return;
  }
  const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT;
  crew->Draw(g, F(x), F(y), 0, seb, FrameOf(app->resBody_, seb, frame));
}

// The building line of a member who builds on the island: the city and the block.
String BuildingText(Ptr<Human> h) {
  Ptr<AppData> app = AppData::GetInstance();
  // An area number outside the list, such as -1, yields an empty line.
  if (h->wharfBuildAreaID_ < 0 || h->wharfBuildAreaID_ >= app->wharfAreaList_.Length()) {
    return u"";
  }
  Ptr<data::WharfArea> area = app->wharfAreaList_[h->wharfBuildAreaID_];
  Ptr<data::City> city = area->GetCity();
  Ptr<data::WharfBlock> block = area->GetBlock();
  return (city == nullptr ? String(u"") : city->GetName()) +
         SubForm::LT(u"<co=25,25,255><0></co>建築中",
                     block == nullptr ? String(u"") : block->name_);
}

void DrawLongName(Ptr<Graphics> g, Ptr<Human> human, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<Monster> monster = As<Monster>(crew);
  // A monster's name starts 12 pixels further right to make room for its model's icon.
  const int32_t nameX = monster != nullptr ? x + 62 : x + 50;
  if (monster != nullptr) monster->GetModel()->DrawIcon(g, F(x + 49), F(y + 5));
  {
    // Names outside Japanese can be long, so they are cut after 94 pixels. For a person that is x
    // + 144, just before the star at x + 146.
    const bool clip = !SubForm::Jp();
    if (clip) g->ClipRect(F(nameX), F(y + 5), 94, 14, true);
    ScopeGuard unclip([&] {
      if (clip) g->PopClip();
    });
    g->DrawString(crew->GetName(), F(nameX), F(y + 5), ANCHOR_LEFT_TOP,
                  crew->IsDead() ? AppData::COLOR_FONT_RED : AppData::COLOR_FONT_BLACK);
  }
  crew->DrawReaderStar(g, x + 146, y + 4);
  // For a builder the city and block take the whole second line. The return leaves out the job,
  // the level and the force mark, which would be drawn over it.
  if (human->IsWharfBuilder()) {
    // The city's and the block's names make a long line: it shrinks to stay in the row.
    g->PushFont(10);
    ScopeGuard font([&] { g->PopFont(); });
    selka::tessel::ui::TextLayout::Draw(g, BuildingText(human), F(x + 46), F(y + 22), 170, 14,
                                        AppData::COLOR_FONT_BLACK, 0, ANCHOR_CENTER_MIDDLE, false);
    return;
  }
  String line;
  if (monster != nullptr) {
    line = SubForm::LT(u"モンスター Lv") + String::FromInt(crew->GetLv());
  } else {
    // Whoever is not a monster is taken to be a person here, and the job calls rely on that. At
    // the top job level a master text replaces the level.
    Ptr<Character> c = As<Character>(crew);
    line = c->IsJobLvMax()
               ? SubForm::LT(u"<0> マスター", c->GetJobName())
               : SubForm::LT(u"<0> Lv<1>", c->GetJobName() + u"\t" + String::FromInt(c->GetLv()));
  }
  g->DrawString(line, F(x + 50), F(y + 24), ANCHOR_LEFT_TOP, COLOR_SUB_TEXT);
  Ptr<AppData> app = AppData::GetInstance();
  // Frame 1 of the mark is for members outside any force, and it stands alone. Members of a force
  // get frame 0, and people also get the force's number, counted from 1 on screen and from 0 in
  // forceID_.
  if (!human->IsForce()) {
    app->resWindow_->DrawSeb(g, F(x + (SubForm::Jp() ? 180 : 176)), F(y + 24),
                             ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, 1);
  } else {
    app->resWindow_->DrawSeb(g, F(x + 160), F(y + 24), ResWindow::RESWINDOW_SEB_BATTLE_INSHIP, 0);
    if (monster == nullptr) {
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, human->forceID_ + 1, F(x + 200),
                        F(y + 25));
    }
  }
}

// Six parameters in three columns of two rows, HP and SP with gauges.
void DrawLongParams(Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  // One x offset for each parameter. Even ones take the upper row and odd ones the lower, so
  // parameter 3 is at x + 116 and y + 23.
  static constexpr int32_t COLUMN[] = {51, 51, 116, 116, 169, 169};
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t cx = x + COLUMN[i];
    const int32_t ry = y + (i % 2 == 0 ? 6 : 23);
    app->resWindow_->DrawSeb(g, F(cx - 2), F(ry), ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT_BOLD, i);
    const int32_t v = crew->GetParam(i);
    if (i < 2) {
      const bool low = i == 0 ? crew->IsDying() : crew->IsFewMP();
      // HP and SP print the current value, not the maximum. The gauge below shows how the two
      // compare, and the number turns red when the value is low.
      const int32_t now = i == 0 ? crew->battleHP_ : crew->battleSP_;
      app->DrawNumImage(g, low ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE, now,
                        F(cx + 38), F(ry + 1), 0, Graphics::ANCHOR_CENTER);
      g->FillRect(F(cx + 16), F(ry + 12), 43, 2, Rgb(44, 53, 42));
      const int32_t ratio = i == 0 ? crew->GetHPRatio() : crew->GetMPRatio();
      // The gauge is 43 wide, so a ratio of 50 fills 50 * 43 / 100 = 21 pixels, rounded down.
      g->FillRect(F(cx + 16), F(ry + 12), F(IntDiv(ratio * 43, 100)), 2, Rgb(255, 96, 167));
    } else {
      const int32_t right = i < 4 ? 49 : 46;
      // Numbers of five digits or more are set one pixel closer together, to stay clear of the
      // parameter's name on their left.
      app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, v, F(cx + right), F(ry + 2),
                        Digits(v) > 4 ? -1 : 0, Graphics::ANCHOR_RIGHT);
    }
  }
}

// The knowledge kinds in four columns; the targets of `item` blink.
void DrawLongKnowledge(Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y, int32_t frame,
                       Ptr<ItemData> item) {
  Ptr<AppData> app = AppData::GetInstance();
  // The targets show for 12 frames and hide for 12: frames 0 to 11 are on, 12 to 23 off, and 24
  // starts again.
  const bool blinkOff = IntRem(IntDiv(frame, 12), 2) == 1;
  for (int32_t k = 0; k < AppData::KNOW_END; ++k) {
    const int32_t cx = x + 48 + IntDiv(k, 2) * 42;
    const int32_t ry = y + (k % 2 == 0 ? 6 : 23);
    // An item that raises all knowledge makes every kind blink, and otherwise just the kind it
    // names does. Without an item, or with one of another sort, nothing blinks.
    const bool target =
        item != nullptr && item->IsKnowUp() && (item->IsAllKnowUp() || item->GetKnowUpType() == k);
    const int32_t lv = crew->knowLv_[k];
    // The icon and the level blink, while the gauge below is drawn in every frame and marks the
    // place.
    if (!(target && blinkOff)) {
      AppData::DrawKnowIcon(g, k, cx, ry);
      if (lv > 0) {
        const bool max = lv >= Crew::KNOW_LV_MAX;
        app->DrawNumImage(g, max ? ResCom::RESCOM_SEB_NUM_3_0 : ResCom::RESCOM_SEB_NUM_BLUE, lv,
                          F(cx + 28), F(ry - (max ? 1 : 0)), 0, Graphics::ANCHOR_CENTER);
      }
    }
    g->FillRect(F(cx + 16), F(ry + 12), 23, 2, Rgb(44, 53, 42));
    // At the top level the gauge is simply full, so the experience for a further level is not
    // asked for.
    const int32_t ratio =
        lv >= Crew::KNOW_LV_MAX ? 100 : Lib::GetRatio(crew->knowExp_[k], crew->GetKnowLvExp(k));
    const auto& c = AppData::KNOW_COLOR[k];
    g->FillRect(F(cx + 16), F(ry + 12), F(IntDiv(ratio * 23, 100)), 2, Rgb(c[0], c[1], c[2]));
  }
}

void DrawLongWork(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> human, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  g->DrawRect(F(x + 49), F(y + 3), 40, 35, Rgb(50, 142, 95));
  g->FillRect(F(x + 50), F(y + 4), 38, 33, Rgb(197, 244, 255));
  g->FillRect(F(x + 51), F(y + 5), 37, 32, Rgb(197, 244, 255));
  // The font is pushed for the heading alone and must be popped before the rest, or the red text
  // for a missing bedroom would use it too.
  g->PushFont(SubForm::Jp() ? 10 : 9);
  g->DrawString(SubForm::LT(u"寝室"), F(x + 69), F(y + 7), ANCHOR_CENTER_TOP,
                AppData::COLOR_FONT_BLACK);
  g->PopFont();
  // A member with a house shows its level as a frame of the sheet. One without gets the word for
  // none, in red.
  if (human->GetHouseChip() != nullptr) {
    app->resWindow_->DrawSeb(g, F(x + 53), F(y + 23), ResWindow::RESWINDOW_SEB_UP_OR_DOWN,
                             human->homeLevel_);
  } else {
    g->DrawString(SubForm::LT(u"なし"), F(x + 69), F(y + 25), ANCHOR_CENTER_TOP,
                  AppData::COLOR_FONT_RED);
  }
  const Array<Human::WorkKind>& kinds = Human::CREW_WORK_LIST();
  for (int32_t i = 0; i < kinds.Length(); ++i) {
    // The kinds fill two columns, 62 apart, in rows 18 high. Kind 3 comes to x + 153 and y + 24.
    const int32_t cx = x + 91 + 62 * (i % 2);
    const int32_t ry = y + 6 + 18 * IntDiv(i, 2);
    app->resWindow_->DrawSeb(g, F(cx + 6), F(ry - 2), ResWindow::RESWINDOW_SEB_CHECK_BOX,
                             human->CheckWork(kinds[i].bit, false) ? 1 : 0);
    g->DrawString(form->LF(u"9,-7,+2"), SubForm::LT(kinds[i].shortName), F(cx + 31), F(ry),
                  ANCHOR_LEFT_TOP, AppData::COLOR_FONT_BLACK);
  }
}

void DrawLongAbility(Ptr<Graphics> g, Ptr<Character> c, int32_t x, int32_t y) {
  g->DrawString(SubForm::LT(u"特殊技能"), F(x + 50), F(y + 5), ANCHOR_LEFT_TOP, COLOR_SUB_TEXT);
  // Most explanations are longer than the row: the line shrinks until it fits.
  selka::tessel::ui::TextLayout::Draw(g, SubForm::LT(c->GetJobExplain()), F(x + 47), F(y + 23), 167,
                                      14, AppData::COLOR_FONT_BLACK, 0, ANCHOR_CENTER_MIDDLE,
                                      false);
}

// A plus sign and the gain `add`, clipped to the value's cell, sliding up into place.
void DrawGain(Ptr<Graphics> g, int32_t add, int32_t cellX, int32_t cellY, int32_t cellW,
              int32_t cellH, int32_t signX, int32_t valueX, int32_t rowY, int32_t t) {
  Ptr<AppData> app = AppData::GetInstance();
  // In its first five frames the gain rises from up to 20 pixels below its place and then stays
  // put. The clip hides what lies outside the cell, so the number seems to come up from under its
  // edge.
  const int32_t slide = t < 5 ? Graph::Easing(20, 0, 5, t, 80) : 0;
  g->ClipRect(F(cellX), F(cellY), F(cellW), F(cellH), true);
  ScopeGuard unclip([&] { g->PopClip(); });
  // The number is centred on valueX and spreads both ways as it gets longer, so the plus sign
  // moves 4 pixels left for each digit. A gain of 120 puts it 12 pixels left of signX.
  app->resCom_->DrawSeb(g, F(signX - 4 * Digits(add)), F(rowY + slide),
                        ResCom::RESCOM_SEB_NUM_YELLOW_2, 14);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, add, F(valueX), F(rowY + slide), 0,
                    Graphics::ANCHOR_CENTER);
}

}  // namespace

// `w` and `h` are the full outer size. Each outline is passed one less than it covers, so a width
// of 100 gives outlines of 99 and 97 and a fill of 96.
void DrawWindowSubFrame(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t h) {
  g->DrawRect(F(x), F(y), F(w - 1), F(h - 1), Rgb(191, 172, 147));
  g->DrawRect(F(x + 1), F(y + 1), F(w - 3), F(h - 3), Rgb(241, 232, 216));
  g->FillRect(F(x + 2), F(y + 2), F(w - 4), F(h - 4), Rgb(246, 247, 243));
}

// Appears just for people whose equipment is heavy. DrawCharBox calls it when `balloon` is set.
// With that off, a screen can draw the balloon itself later, above whatever it has put over the
// portrait.
void DrawCharBoxBalloon(Ptr<Graphics> g, Ptr<Human> human, int32_t x, int32_t y) {
  if (human == nullptr) return;
  Ptr<Character> person = As<Character>(Cast<Crew>(human->GetCrew()));
  if (person == nullptr || !person->IsHeavyEquip()) return;
  data::Balloon::DrawFukidashi(g, data::Balloon::FUKIDASHI_OMOI, x + 20, y + 36, -5, -4);
}

void DrawCharBox(Ptr<Graphics> g, Ptr<Human> human, int32_t colorType, int32_t x, int32_t y,
                 int32_t frame, bool isDeckBattle, bool isSearch, bool balloon) {
  Ptr<AppData> app = AppData::GetInstance();
  // An unknown colour type is pulled into the table's range, and a missing figure selects the
  // colours of the empty box. The frame is drawn before the null checks below, so an empty place
  // still shows.
  const auto& colors = CHAR_BOX_COLOR[std::clamp(colorType, 0, 3)][human == nullptr ? 1 : 0];
  g->DrawRect(F(x), F(y), 41, 38, colors[0]);
  g->DrawRect(F(x + 1), F(y + 1), 39, 36, colors[1]);
  g->FillRect(F(x + 2), F(y + 2), 38, 14, colors[2]);
  g->FillRect(F(x + 2), F(y + 16), 38, 21, colors[3]);
  if (human == nullptr) return;
  Ptr<Crew> crew = Cast<Crew>(human->GetCrew());
  if (crew == nullptr) return;
  Ptr<Character> person = As<Character>(crew);
  const bool dead = crew->IsDead();
  // The shade for the dead and for builders is laid over the box before the figure, the star and
  // the level, so those are not darkened by it.
  if (dead || human->IsWharfBuilder()) g->FillRect(F(x), F(y), 42, 39, HALF_BLACK);
  const bool heavy = person != nullptr && person->IsHeavyEquip();
  {
    g->ClipRect(F(x + 2), F(y + 16), 38, 21, true);
    ScopeGuard unclip([&] { g->PopClip(); });
    // The feet stand at y + 39, below the clip's lower edge at y + 37, so they are cut off. Heavy
    // equipment sinks the figure another 8 pixels.
    DrawWalker(g, crew, x + 20, y + 39 + (heavy ? 8 : 0), frame);
  }
  int32_t e = 0;
  if (person != nullptr && person->IsJobLvMax()) {
    app->resWindow_->DrawSeb(g, F(x + 2), F(y + 2), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
    e = 3;
  }
  // A monster's level can need four digits, and then the label moves 2 left and the number 2
  // right. At level 1000 the label is at x + 7 and the number ends at x + 36. People are shifted
  // by `e` instead, when the star takes up space.
  const int32_t f = person == nullptr && Digits(crew->GetLv()) >= 4 ? 2 : 0;
  app->resCom_->DrawSeb(g, F(x + e - f + 9), F(y + 4), ResCom::RESCOM_SEB_NUM_MINI, 12);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, crew->GetLv(), F(x + e + f + 34), F(y + 4), 0,
                    Graphics::ANCHOR_RIGHT);
  // Zero is the value that brings up the badge. Any other value shows the experience gauge.
  if (human->new_ == 0) {
    // The badge takes the gauge's place, its top left where the gauge starts.
    app->resCom_->DrawSebAnchor(g, F(x + 10), F(y + 13), ResCom::RESCOM_SEB_NEW, 0,
                                Graphics::ANCHOR_TOP_LEFT);
    human->newDelete_ = false;
  } else {
    Lib::DrawMater(g, app->resWindow_, ResWindow::RESWINDOW_SEB_EXP_GAUGE_S, x + 10, y + 13,
                   crew->GetNextExpRatio());
  }
  if (heavy && balloon) DrawCharBoxBalloon(g, human, x, y);
  if (dead) app->resWindow_->DrawSeb(g, F(x + 21), F(y + 19), ResWindow::RESWINDOW_SEB_KEGA, 0);
  // The search mark wins when a figure is both searching and in the battle deck. A screen that
  // turns isSearch off lets the battle mark show for such a figure.
  if (human->IsSearch() && isSearch) {
    g->FillRect(F(x), F(y), 42, 39, QUARTER_BLACK);
    app->resWindow_->DrawSeb(g, F(x + 21), F(y + 37), ResWindow::RESWINDOW_SEB_QUEST, 0);
  } else if (human->IsDeckBattle() && isDeckBattle) {
    g->FillRect(F(x), F(y), 42, 39, QUARTER_BLACK);
    app->resWindow_->DrawSeb(g, F(x + 21), F(y + 37), ResWindow::RESWINDOW_SEB_BATTLE_NOW, 0);
  }
}

void DrawCharLongBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> human, int32_t x, int32_t y,
                     bool focus, int32_t mode, int32_t frame, Ptr<ItemData> item) {
  g->FillRect(F(x + 2), F(y), 216, 1, Rgb(174, 205, 232));
  // Just the focused row walks, and the others hold frame 0. The information area still gets the
  // running frame, so blinking targets keep the same beat in every row.
  DrawCharBox(g, human, CHAR_BOX_GREEN, x + 3, y + 1, focus ? frame : 0);
  DrawCharLongInfo(form, g, human, x, y, mode, frame, item);
}

void DrawCharLongInfo(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Human> human, int32_t x, int32_t y,
                      int32_t mode, int32_t frame, Ptr<ItemData> item) {
  if (human == nullptr) return;
  Ptr<Crew> crew = Cast<Crew>(human->GetCrew());
  if (crew == nullptr) return;
  // A monster alternates between the name and the parameters: mode 2 shows view 0 and mode 3 shows
  // view 1. This also keeps monsters out of the knowledge, work and ability views, the last of
  // which needs a person.
  const int32_t view = Is<Monster>(crew) ? IntRem(mode, 2) : mode;
  switch (view) {
    case 1:
      DrawLongParams(g, crew, x, y);
      break;
    case 2:
      DrawLongKnowledge(g, crew, x, y, frame, item);
      break;
    case 3:
      DrawLongWork(form, g, human, x, y);
      break;
    case 4:
      DrawLongAbility(g, As<Character>(crew), x, y);
      break;
    // Mode 0 and any mode above 4 fall back to the name view.
    default:
      DrawLongName(g, human, crew, x, y);
      break;
  }
}

// `addParam` may be null, but otherwise it needs an entry for each of the six parameters. As
// `frame` advances, a gain takes over the cell of the value it belongs to. A null member leaves
// the empty box.
void DrawParamBox(Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y,
                  const Array<int32_t>& addParam, int32_t frame, bool prizeParam) {
  Ptr<AppData> app = AppData::GetInstance();
  DrawParamBoxEmpty(g, x, y, true);
  if (crew == nullptr) return;
  Ptr<Monster> monster = As<Monster>(crew);
  {
    const bool clip = !SubForm::Jp();
    if (clip) g->ClipRect(F(x + 6), F(y + 4), 102, 14, true);
    ScopeGuard unclip([&] {
      if (clip) g->PopClip();
    });
    if (monster != nullptr) {
      monster->GetModel()->DrawIcon(g, F(x + 9), F(y + 4));
      g->DrawString(SubForm::LFs(u"10,,+1"), crew->GetName(), F(x + 22), F(y + 4), ANCHOR_LEFT_TOP,
                    AppData::COLOR_FONT_WHITE);
    } else {
      g->DrawString(SubForm::LFs(u"10,-4,+1"), crew->GetName(), F(x + 10), F(y + 4),
                    ANCHOR_LEFT_TOP, AppData::COLOR_FONT_WHITE);
    }
  }
  crew->DrawReaderStar(g, x + 109, y + 2);
  // The player's bonuses are added just for a member that has no figure attached, and when the
  // caller asks for it.
  const bool prize = prizeParam && crew->human_.Get() == nullptr;
  auto value = [&](int32_t i) {
    int32_t v = crew->GetParam(i);
    if (prize) v += app->player_->paramAdd_[i]->Get();
    return v;
  };
  auto gainAt = [&](int32_t i, int32_t& t) {
    // The gains start three frames apart. Parameter 4 begins at frame 13, where t is 1, and until
    // then its cell shows the plain value. A gain of 0 never replaces the value.
    t = frame - 3 * i;
    return addParam != nullptr && addParam[i] != 0 && t > 0;
  };
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t c = 96 * i;
    const int32_t now = i == 0 ? crew->battleHP_ : crew->battleSP_;
    const int32_t max = value(i);
    const int32_t nowDigits = Digits(now);
    const bool low = i == 0 ? crew->IsDying() : crew->IsFewMP();
    // From six digits on, the current value changes to the small sheet, which has its own red
    // version for a low value.
    const int32_t nowSeb =
        nowDigits >= 6 ? (low ? ResCom::RESCOM_SEB_NUM_MINI_RED : ResCom::RESCOM_SEB_NUM_MINI)
                       : (low ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_BLUE);
    // Spacing goes with the sheet: small digits are set one pixel wider, five full-size digits one
    // pixel closer, and shorter numbers as they are.
    const int32_t nowPad = nowDigits >= 6 ? 1 : nowDigits == 5 ? -1 : 0;
    app->DrawNumImage(g, nowSeb, now, F(x + c + 53), F(y + 21 + (nowDigits >= 6 ? 1 : 0)), nowPad,
                      Graphics::ANCHOR_RIGHT);
    int32_t t = 0;
    // The gain covers the maximum, while the current value to its left has already been drawn and
    // stays. The `continue` keeps the maximum from being drawn underneath.
    if (gainAt(i, t)) {
      DrawGain(g, addParam[i], x + c + 61, y + 21, 37, 12, x + c + 70, x + c + 79,
               Digits(addParam[i]) >= 6 ? y + 22 : y + 21, t);
      continue;
    }
    const int32_t maxDigits = Digits(max);
    // If either number uses the small digits, the maximum moves down a pixel, which keeps the pair
    // on one line.
    const bool big = maxDigits >= 6 || nowDigits >= 6;
    const int32_t maxPad = maxDigits >= 6 ? 1 : maxDigits == 5 ? -1 : nowPad;
    app->DrawNumImage(g, maxDigits >= 6 ? ResCom::RESCOM_SEB_NUM_MINI : ResCom::RESCOM_SEB_NUM_BLUE,
                      max, F(x + c + 62), F(y + 21 + (big ? 1 : 0)), maxPad, Graphics::ANCHOR_LEFT);
  }
  // The other four parameters share one row, 48 apart: parameter 2 is centred at x + 34 and
  // parameter 5 at x + 178. Their cells are narrower, so the small digits start at five digits
  // here, not at six.
  for (int32_t i = 2; i < 6; ++i) {
    int32_t t = 0;
    if (gainAt(i, t)) {
      DrawGain(g, addParam[i], x + 48 * i - 77, y + 34, 32, 14, x + 48 * i - 68, x + 48 * i - 59,
               Digits(addParam[i]) >= 5 ? y + 38 : y + 37, t);
      continue;
    }
    const int32_t v = value(i);
    const int32_t digits = Digits(v);
    app->DrawNumImage(g, digits >= 5 ? ResCom::RESCOM_SEB_NUM_MINI : ResCom::RESCOM_SEB_NUM_BLUE, v,
                      F(x + 48 * i - 62), F(y + 37 + (digits >= 5 ? 1 : 0)),
                      digits >= 5   ? 1
                      : digits == 4 ? -1
                                    : 0,
                      Graphics::ANCHOR_CENTER);
  }
}

// A null figure is passed on as a null member and gives the empty box. The player's bonuses are
// never added through this form.
void DrawParamBox(Ptr<Graphics> g, Ptr<Human> human, int32_t x, int32_t y,
                  const Array<int32_t>& addParam, int32_t frame) {
  DrawParamBox(g, human == nullptr ? Ptr<Crew>() : Cast<Crew>(human->GetCrew()), x, y, addParam,
               frame, false);
}

void DrawSkillSlot(Ptr<Graphics> g, Ptr<Character> c, int32_t x, int32_t y, int32_t changeIndex) {
  // `at` runs on through both loops, so the free boxes follow the last icon. Skills costing 2 and
  // 1 with one slot free give icons at x, x + 18 and x + 36 and a box at x + 54.
  int32_t at = x;
  for (int32_t i = 0; i < c->skill_->Size(); ++i) {
    // The skill about to be replaced is left out, and the same index goes to GetSkillEmptySlot
    // below. An index that matches no skill, such as -1, leaves all of them in.
    if (i == changeIndex) continue;
    Ptr<data::Skill> skill = c->GetSkill(i);
    for (int32_t k = 0; k < skill->cost_; ++k, at += 18) skill->DrawIcon(g, F(at), F(y));
  }
  for (int32_t k = 0; k < c->GetSkillEmptySlot(changeIndex); ++k, at += 18) DrawSkillBox(g, at, y);
}

// The box covers 14 pixels with its outline, so the step of 18 in DrawSkillSlot leaves a gap of 4.
void DrawSkillBox(Ptr<Graphics> g, int32_t x, int32_t y) {
  g->DrawRect(F(x), F(y), 13, 13, Rgb(124, 174, 193));
  Lib::FillGradationRectV(g, x + 1, y + 1, 12, 12, Rgb(13, 36, 46), Rgb(139, 184, 200), 1);
}

void DrawEquipBox(Ptr<Graphics> g, int32_t x, int32_t y) {
  g->DrawRect(F(x), F(y), 15, 15, Rgb(124, 174, 193));
  Lib::FillGradationRectV(g, x + 1, y + 1, 14, 14, Rgb(13, 36, 46), Rgb(139, 184, 200), 1);
}

void DrawJobExSkillBox(Ptr<Graphics> g, Ptr<Character> c, int32_t x, int32_t y) {
  DrawJobExSkillBox2(g, c, x, y, 232);
}

void DrawJobExSkillBox2(Ptr<Graphics> g, Ptr<Character> c, int32_t x, int32_t y, int32_t w) {
  // Most job descriptions are longer than the one line of the box: the line shrinks until it
  // fits, in every language.
  const String label = SubForm::LT(u"特殊技能:");
  const String explain = SubForm::LT(c->GetJobExplain());
  // Words in other languages stand apart from the label ("Ability: A crack shot…"); Japanese runs
  // on.
  SubForm::DrawMiniBox(
      g, x - 9, y, w,
      label + (SubForm::Jp() ? explain : String(u" ") + Lib::GetEraseTagStr(explain, u"")),
      AppData::COLOR_FONT_BLACK);
}

void DrawEquipParamBox(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EquipData> equip, int32_t job,
                       Ptr<Crew> crew, int32_t x, int32_t y, bool isShield, int32_t pitch) {
  Ptr<AppData> app = AppData::GetInstance();
  SubForm::DrawMiniBox(g, x - 7, y, 229);
  if (isShield && equip != nullptr) {
    // A shield's strip changes every 60 frames between three contents: the parameters, the
    // explanation and the damage cut. At counter 130 the phase is 130 / 60 = 2, the damage cut.
    // Phase 0 falls through to the parameters below.
    const int32_t phase = IntRem(IntDiv(form->loopCounter_, 60), 3);
    if (phase != 0) {
      const String text =
          phase == 1 ? equip->GetShieldExplain() : equip->GetShieldDamageCutRatioText();
      g->DrawString2(text, F(x + 107), F(y + 3), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                     AppData::COLOR_FONT_BLACK);
      return;
    }
  }
  if (equip == nullptr) return;
  // A job number outside the list becomes null, and the parameters are then asked for without a
  // job.
  Ptr<data::Job> jobData = job >= 0 && job < app->jobList_.Length() ? app->jobList_[job] : nullptr;
  for (int32_t p = 0; p < 6; ++p) {
    // All six names are drawn so the strip keeps its layout, and a value of 0 simply leaves its
    // place blank.
    app->resWindow_->DrawSeb(g, F(x - 3 + pitch * p), F(y + 2),
                             ResWindow::RESWINDOW_SEB_PARAM_STR_SHORT, p);
    const int32_t v = equip->GetParam(p, jobData, As<Character>(crew));
    // The strip is pale: the white digits would show only their outlines, so a gain is blue.
    if (v != 0) {
      Lib::DrawMiniNum(g, v, x + 21 + pitch * p, y + 5, Graphics::ANCHOR_CENTER,
                       ResCom::RESCOM_SEB_NUM_MINI_BLUE);
    }
  }
}

// `item` must not be null, since its name and its count are both read without a check.
void DrawUseItemNumBox(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<data::BaseDataExt> item) {
  Ptr<AppData> app = AppData::GetInstance();
  SubForm::DrawMiniBox(g, x, y, 214);
  const String name = item->GetName();
  g->DrawString2(SubForm::LT(u"<co=128,128,128>ﾀｯﾁで｢</co><co=30,30,30><0></co><co=128,128,"
                             u"128>｣使用</co><co=0,132,255>残</co>",
                             name),
                 F(x + 103), F(y + 3), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                 AppData::COLOR_FONT_BLACK);
  // The same sentence is measured without its colour tags, so this text must stay in step with the
  // tagged one above, or the count will land in the wrong place.
  const int32_t w = g->StringWidth(SubForm::LT(u"ﾀｯﾁで｢<0>｣使用 残", name));
  // The text is centred on x + 103, so its right end depends on its width. At a width of 101 it
  // ends near x + 153, and the count starts at x + 115 + 101 - 61 = x + 155, just behind it.
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, item->GetNum(),
                    F(x + 115 + w - IntDiv(w + 21, 2)), F(y + 4), 0, Graphics::ANCHOR_LEFT);
}

}  // namespace marrowtide::form
