// The names of the game's tables, measured as the screens draw them: every name of a table
// against the room of each place that shows it, in Japanese and in English, with the game's own
// faces, text formats and measuring. A place is where a screen draws a name in a bounded width:
// a list's column up to the gauge, count or price beside it, a box that a title is centred in.
// The game boots to its title, which loads the tables and the sprite sets that the digits beside
// some names are drawn from.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/boot/boot_form.h"
#include "game/data/campaign.h"
#include "game/data/cannon.h"
#include "game/data/char_model.h"
#include "game/data/cheer.h"
#include "game/data/city.h"
#include "game/data/course_data.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/information.h"
#include "game/data/item_data.h"
#include "game/data/job.h"
#include "game/data/land.h"
#include "game/data/land_area.h"
#include "game/data/medal_item.h"
#include "game/data/name_data.h"
#include "game/data/prize.h"
#include "game/data/ship_in_chip_model.h"
#include "game/data/skill.h"
#include "game/data/treasure.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_block.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/state/app_data.h"
#include "host/assets/assets.h"
#include "host/gpu/gpu.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/string_util.h"
#include "tests/support/fresh_game.h"
#include "tests/support/game_play_through.h"
#include "tests/support/in_locale.h"
#include "tests/support/scenario.h"

namespace {

using marrowtide::ext::util::Lib;
using marrowtide::main::AppData;
using marrowtide::main::ResCom;
using marrowtide::main::ResWindow;
using namespace marrowtide::data;
using selka::tessel::ui::Font;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Seb;
using selka::tessel::ui::TextFormat;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;

// How a place anchors its text at the place's x: by its left end, its centre or its right end.
enum class Anchor { Left, Centre, Right };

// The languages a place is measured in: a place that draws a text another way in one language
// (a text layout of its own) is measured in the other alone.
enum class In { Both, Japanese, English };

// How a place fits a long text: not at all, in English by setting it smaller until it fits
// (`MyFormBase::LF` with a width), which Japanese does not do, or in every language (a text
// layout given a box). A text set smaller than the smallest face the screens draw their own words
// in cannot be read: it must fit at that face.
enum class Fit { None, NarrowedInEnglish, Narrowed };
constexpr int32_t SMALLEST_FACE = 8;

// The popup notice's frame once it is in, its layers (the frame and the line of text), the
// frame's border and how far an English text may reach past the line on either side, as the
// game object draws them.
constexpr int32_t POPUP_FRAME_SHOWN = 1;
constexpr int32_t POPUP_FRAME = 0;
constexpr int32_t POPUP_TEXT_LINE = 3;
constexpr int32_t POPUP_BORDER = 3;
constexpr int32_t POPUP_TEXT_WIDEN = 12;

// The news paper's ornaments, by their frames, and where the paper hangs them on its title plate.
constexpr int32_t NEWS_ANCHOR = 0;
constexpr int32_t NEWS_WHEEL = 1;
constexpr int32_t NEWS_ANCHOR_X = 24;
constexpr int32_t NEWS_WHEEL_X = 130;

// A text as a place shows it, and where that depends on the record (a price, a count beside it)
// the room's left or right end for this one; -1 takes the place's own. A record that the place
// does not show gives no text.
struct Shown {
  String text;
  int32_t left = -1;
  int32_t right = -1;
};

// Where a screen draws a table's names: the text anchored at `x` must stay inside `left` to
// `right` (the first pixel of what stands beside it, or a box's edge). The text format moves `x`
// and sets the size in English only, as the drawing does; a bold text has an outline of a pixel
// round it.
struct Place {
  const char* where;
  const char16_t* format;
  Anchor anchor;
  int32_t x;
  int32_t left;
  int32_t right;
  std::function<std::vector<Shown>()> texts;
  In in = In::Both;
  bool bold = false;
  Fit fit = Fit::None;
  // Whether the place draws its text through a text layout of its own, with the layout's face.
  bool laidOut = false;
};

// Every named record of a table, each shown as `dress` makes its text of it.
template <class T>
std::vector<Shown> Each(const Array<Ref<T>>& table, const std::function<Shown(Ptr<T>)>& dress) {
  std::vector<Shown> shown;
  for (int32_t i = 0; i < table.Length(); ++i) {
    if (table[i] == nullptr || table[i]->name_.IsNull() || table[i]->name_.IsEmpty()) continue;
    shown.push_back(dress(table[i]));
  }
  return shown;
}

template <class T>
std::vector<Shown> Names(const Array<Ref<T>>& table) {
  return Each<T>(table, [](Ptr<T> record) { return Shown{record->name_}; });
}

// The names of a table, each filled into a text of the screens ("<0>の使用").
template <class T>
std::vector<Shown> Dressed(const Array<Ref<T>>& table, const String& text) {
  return Each<T>(table, [&text](Ptr<T> record) { return Shown{Lib::LT(text, record->name_)}; });
}

// The digits that a place draws beside a name are laid out through a scratch drawing context,
// which reaches no screen, to find where they start.

// The left end of a price in the shops' digits with the money unit, right-aligned at x.
int32_t PriceLeft(Ptr<Graphics> scratch, int64_t price, int32_t x) {
  return Lib::DrawCommaNum(scratch, price, static_cast<float>(x), 0, Graphics::ANCHOR_RIGHT, true,
                           false, true)[0];
}

// The width of a count in the yellow digits.
int32_t CountWidth(Ptr<Graphics> scratch, int64_t count) {
  return AppData::GetInstance()->DrawNumImage(scratch, ResCom::RESCOM_SEB_NUM_YELLOW_2,
                                              String::FromInt(count), 0, 0, 0,
                                              Graphics::ANCHOR_TOP_LEFT);
}

// The shops' goods, each before its price: the buying price of what a shop sells and the
// selling price of anything held.
template <class T>
std::vector<Shown> Goods(Ptr<Graphics> scratch, const Array<Ref<T>>& table, int32_t priceX,
                         int32_t gap) {
  std::vector<Shown> shown;
  for (int32_t i = 0; i < table.Length(); ++i) {
    Ptr<T> record = table[i];
    if (record == nullptr || record->name_.IsNull() || record->name_.IsEmpty()) continue;
    if (record->shopLv_ >= 0) {
      shown.push_back({record->name_, -1, PriceLeft(scratch, record->GetBuyPrice(), priceX) - gap});
    }
    shown.push_back({record->name_, -1, PriceLeft(scratch, record->GetSalePrice(), priceX) - gap});
  }
  return shown;
}

// Items before the most of them that can be held, right-aligned at x.
std::vector<Shown> ItemsBeforeCount(Ptr<Graphics> scratch, int32_t countX, int32_t gap) {
  return Each<ItemData>(AppData::GetInstance()->itemList_, [=](Ptr<ItemData> item) {
    return Shown{item->name_, -1, countX - CountWidth(scratch, item->GetMaxNum()) - gap};
  });
}

// Whether the bottom bar names a facility before the knowledge it teaches (a facility that levels
// up and teaches one), or after its price.
bool TeachesInTheBar(Ptr<ShipInChipModel> m) { return m->IsLvup() && m->IsGetKnowChip(); }

// The facilities that the bottom bar names after their price, which starts at x, each right of
// the price's end.
std::vector<Shown> FacilitiesAfterTheirPrice(Ptr<Graphics> scratch, int32_t priceX, int32_t gap) {
  return Each<ShipInChipModel>(
      AppData::GetInstance()->shipInChipModel_, [&](Ptr<ShipInChipModel> model) {
        if (TeachesInTheBar(model)) return Shown{};
        const int32_t priceEnd =
            Lib::DrawCommaNum(scratch, model->buildCost_->Get(), static_cast<float>(priceX), 0,
                              Graphics::ANCHOR_LEFT, true, true, true)[1];
        return Shown{model->name_, priceEnd + gap, -1};
      });
}

// The facilities that the bottom bar names before "獲得知識", which ends at x, each left of it.
std::vector<Shown> FacilitiesBeforeTheirKnowledge(int32_t labelRight, int32_t gap) {
  Ref<Font> font = New<Font>();
  const int32_t label = font->StringWidth(TextFormat::Create(u"10,+5,+1"), Lib::LT(u"獲得知識"));
  return Each<ShipInChipModel>(AppData::GetInstance()->shipInChipModel_,
                               [&](Ptr<ShipInChipModel> model) {
                                 if (!TeachesInTheBar(model)) return Shown{};
                                 return Shown{model->name_, -1, labelRight - label - gap};
                               });
}

// The prisoners' titles on the prison's list, each left of its job, which ends at x 203: the
// pirates of every land and the rivals, not the template of the player's leaders (place 0). A
// title starts past the prisoner's level, at x 68 for a level of two digits (the first three
// lands' boardings); the Icewhale Reach's pirates, met at level 125, start five pixels further
// right, which their short titles leave room for.
std::vector<Shown> PrisonersBeforeTheirJob() {
  constexpr int32_t JOB_END = 203;
  constexpr int32_t GAP = 3;
  constexpr int32_t LEADER_TEMPLATE = 0;
  Ptr<AppData> app = AppData::GetInstance();
  Ref<Font> font = New<Font>();
  std::vector<Shown> shown;
  for (int32_t i = LEADER_TEMPLATE + 1; i < app->charList_.Length(); ++i) {
    Ptr<CharModel> c = app->charList_[i];
    if (c == nullptr || c->anotherName_.IsNull() || c->jobID_ < 0 ||
        c->jobID_ >= app->jobList_.Length()) {
      continue;
    }
    const int32_t job = font->StringWidth(app->jobList_[c->jobID_]->name_);
    shown.push_back({c->anotherName_, -1, JOB_END - job - GAP});
  }
  return shown;
}

// The ports that the sail dialog names, each with a strength of three digits (the home port,
// which takes the crew's own name, aside).
std::vector<Shown> PortsAndStrength(Ptr<AppData> app, const String& strength) {
  constexpr int32_t STRONGEST = 125;
  return Each<City>(app->cityList_, [&](Ptr<City> city) {
    if (city->IsBase()) return Shown{};
    return Shown{Lib::LT(city->name_) + strength + String::FromInt(STRONGEST)};
  });
}

// The lines of the notices, as the notice board cuts each notice and weekly bonus at its breaks
// once it is translated.
std::vector<Shown> NoticeLines() {
  Ptr<AppData> app = AppData::GetInstance();
  std::vector<Shown> shown;
  const auto add = [&shown](const String& text) {
    if (text.IsNull()) return;
    const Array<String> lines = selka::tessel::util::StringUtil::Split(
        Language::TranslateText(text, true), u"<br>", false, false, false);
    for (int32_t i = 0; i < lines.Length(); ++i) shown.push_back({lines[i]});
  };
  for (int32_t i = 0; i < app->informationList_.Length(); ++i) {
    if (app->informationList_[i] != nullptr) add(app->informationList_[i]->text_);
  }
  for (int32_t i = 0; i < app->weeklyBonusList_.Length(); ++i) {
    if (app->weeklyBonusList_[i] != nullptr) add(app->weeklyBonusList_[i]->informationText_);
  }
  return shown;
}

// The places, by the screens that draw them.
std::vector<Place> Places(Ptr<Graphics> scratch) {
  Ptr<AppData> app = AppData::GetInstance();
  const auto equips = [app] { return Names(app->equipList_); };
  const auto items = [app] { return Names(app->itemList_); };
  const auto skills = [app] { return Names(app->skillList_); };
  const auto jobs = [app] { return Names(app->jobList_); };
  const auto monsters = [app] { return Names(app->enemyModelList_); };
  const auto blocks = [app] { return Names(app->wharfBlockList_); };
  const auto cheers = [app] {
    std::vector<Shown> shown;
    for (const Shown& name : Names(app->cheerList_)) shown.push_back(name);
    for (const Shown& effect :
         Each<Cheer>(app->cheerList_, [](Ptr<Cheer> c) { return Shown{c->effectName_}; })) {
      shown.push_back(effect);
    }
    return shown;
  };
  const auto prizes = [app] {
    return Each<Prize>(app->prizeList_, [](Ptr<Prize> p) { return Shown{p->GetName()}; });
  };
  // The popup's frame and its line of text, from its sheet: a Japanese text starts at the line
  // and may reach the frame's border; an English one is narrowed into the line widened by
  // POPUP_TEXT_WIDEN on either side.
  Ptr<Seb> popupSheet = app->resCom_->seb[ResCom::RESCOM_SEB_POPUP];
  const Array<int32_t> frame = popupSheet->GetSprite(POPUP_FRAME_SHOWN, POPUP_FRAME);
  const Array<int32_t> line = popupSheet->GetSprite(POPUP_FRAME_SHOWN, POPUP_TEXT_LINE);
  const int32_t lineW = line[Seb::SP_W];
  const int32_t frameEnd =
      frame[Seb::SP_TRANS_X] + frame[Seb::SP_W] - POPUP_BORDER - line[Seb::SP_TRANS_X];
  // The news paper's title plate carries an anchor and a ship's wheel, from their sheet, at the
  // places the paper hangs them; its title stands between the two.
  Ptr<Seb> ornaments = app->resWindow_->seb[ResWindow::RESWINDOW_SEB_NEWS_CORNERS];
  // A sheet hands out one record a layer, which the next frame's record overwrites.
  const Array<int32_t> anchor = ornaments->GetSprite(NEWS_ANCHOR, 0);
  const int32_t anchorEnd = NEWS_ANCHOR_X + anchor[Seb::SP_TRANS_X] + anchor[Seb::SP_W];
  const int32_t wheelStart = NEWS_WHEEL_X + ornaments->GetSprite(NEWS_WHEEL, 0)[Seb::SP_TRANS_X];
  using A = Anchor;
  return {
      // The smithy and its item strengthening, which set a long English name smaller.
      {"smithy, list of pieces (to the gauge)", u"10,,+1", A::Left, 84, 0, 158, equips, In::Both,
       false, Fit::NarrowedInEnglish},
      {"smithy, materials (to the ×)", u"10,,+1", A::Left, 122, 0, 199, equips, In::Both, false,
       Fit::NarrowedInEnglish},
      {"smithy, main piece's plate", nullptr, A::Centre, 46, 3, 90, equips, In::Both, false,
       Fit::NarrowedInEnglish},
      {"smithy, result panel (to the gauge)", nullptr, A::Left, 76, 0, 166, equips, In::Both, false,
       Fit::NarrowedInEnglish},
      {"item strengthening, list of pieces (to the gauge)", nullptr, A::Left, 84, 0, 158, equips,
       In::Both, false, Fit::NarrowedInEnglish},
      {"item strengthening, the number box's title", nullptr, A::Centre, 66, 4, 128, items},
      // The shops, the item lists and the farm.
      {"shop, equipment (to the price)", u"8,,+2", A::Left, 38, 0, 0,
       [=] { return Goods(scratch, app->equipList_, 169, 2); }},
      {"shop, items (to the price)", u"8,,+2", A::Left, 38, 0, 0,
       [=] { return Goods(scratch, app->itemList_, 169, 2); }},
      {"item list, equipment (to the ×)", nullptr, A::Left, 37, 0, 188, equips},
      {"item list, items (to the ×)", nullptr, A::Left, 37, 0, 188, items},
      {"item list, an equipment's description (left of the shortcuts)", nullptr, A::Centre, 109, 11,
       208,
       [app] {
         return Each<EquipData>(app->equipList_,
                                [](Ptr<EquipData> e) { return Shown{Lib::LT(e->explain_)}; });
       },
       In::Both, false, Fit::NarrowedInEnglish},
      {"item use, the title", nullptr, A::Centre, 119, 13, 226,
       [app] { return Dressed(app->itemList_, u"<0>の使用"); }},
      {"farm, a full egg's command box (its button)", nullptr, A::Centre, 66, 19, 113,
       [app] {
         return std::vector<Shown>{
             {Lib::LT(u"<0>を使う", app->itemList_[ItemData::EX_ID_EGG_GROW_UP]->GetName())}};
       },
       In::Both, false, Fit::NarrowedInEnglish},
      {"exchange post, a recipe (to the count)", nullptr, A::Left, 46, 0, 0,
       [=] { return ItemsBeforeCount(scratch, 201, 2); }, In::Both, true},
      {"exchange post, a material (to the count)", u"8,,+2", A::Left, 75, 0, 0,
       [=] { return ItemsBeforeCount(scratch, 201, 2); }, In::Japanese},
      {"exchange post, a material (to the count)", u"8,,+2", A::Left, 83, 0, 0,
       [=] { return ItemsBeforeCount(scratch, 209, 2); }, In::English},
      {"farm, feed list, equipment (to the ×)", u"8,,+2", A::Left, 103, 0, 187, equips},
      {"farm, feed list, items (to the ×)", u"8,,+2", A::Left, 103, 0, 187, items},
      {"net battle, items (to the ×)", u"9,,+1", A::Left, 65, 0, 149, items},
      // The crew.
      {"crew list, a monster's name (to its stars)", nullptr, A::Left, 62, 0, 146, monsters},
      {"crew list, a member's name (to the stars)", nullptr, A::Left, 50, 0, 146,
       [app] { return Names(app->nameList_); }},
      {"crew box, a monster's name (to its stars)", u"10,,+1", A::Left, 22, 0, 109, monsters},
      {"crew box, a member's name (to the stars)", u"10,-4,+1", A::Left, 10, 0, 109,
       [app] { return Names(app->nameList_); }},
      {"crew, a job's ability line", nullptr, A::Centre, 113, 0, 226,
       [app] {
         return Each<Job>(app->jobList_, [](Ptr<Job> job) {
           const String explain = Lib::LT(job->GetExplain());
           return Shown{
               Lib::LT(u"特殊技能:") +
               (Language::Japanese() ? explain : String(u" ") + Lib::GetEraseTagStr(explain, u""))};
         });
       },
       In::Both, false, Fit::Narrowed},
      {"skill setting, a skill's row (to its cost)", nullptr, A::Left, 18, 0, 132, skills},
      {"skill setting, the job", nullptr, A::Left, 58, 0, 221,
       [app] { return Dressed(app->jobList_, u"職業:<0>"); }},
      {"tavern, a candidate's job (to the level)", nullptr, A::Left, 30, 0, 184, jobs},
      {"job mastery, the job (to Lv)", u"10,-4,+2", A::Left, 67, 0, 125, jobs, In::Japanese},
      {"job mastery, the job (to Lv)", u"10,-4,+2", A::Left, 67, 0, 131, jobs, In::English},
      {"job mastery, the skill learnt", nullptr, A::Centre, 120, 22, 215,
       [app] { return Dressed(app->skillList_, u"ｽｷﾙ:<0>を習得!"); }},
      {"free battle team, a member's own skill", nullptr, A::Centre, 120, 13, 227,
       [app] { return Dressed(app->skillList_, u"固有:<0>"); }},
      // The port.
      {"king's hall, titles (to the stamp)", u"10,,+1", A::Left, 34, 0, 180, prizes},
      {"king's hall, a title won", nullptr, A::Centre, 120, 0, 240, prizes},
      {"king's hall, a treasure won", nullptr, A::Centre, 120, 0, 240,
       [app] { return Dressed(app->treasureList_, u"秘宝 ｢<0>｣ ゲット"); }},
      {"king's hall, a land and its number", nullptr, A::Centre, 120, 15, 228,
       [app] {
         return Each<Land>(app->landList_,
                           [](Ptr<Land> land) { return Shown{Lib::LT(land->name_) + u" 4/4"}; });
       }},
      {"treasure list, a treasure and its level", nullptr, A::Centre, 120, 24, 217,
       [app] {
         return Each<Treasure>(app->treasureList_, [](Ptr<Treasure> t) {
           return Shown{Lib::LT(t->name_) + Lib::LT(u"  Lv") + u"10"};
         });
       }},
      {"treasure improved, the treasure", nullptr, A::Centre, 139, 72, 206,
       [app] { return Names(app->treasureList_); }},
      {"island destinations, a building (to Lv)", u"10,-3,+1", A::Left, 22, 0, 96, blocks},
      {"a building's window, its name (to Lv)", nullptr, A::Left, 45, 0, 139, blocks},
      {"building, the build box's title", u"10,,+1", A::Centre, 71, 4, 138,
       [app] { return Dressed(app->wharfBlockList_, u"<0>の建築"); }},
      {"building, the chosen building", nullptr, A::Centre, 114, 8, 221, blocks},
      {"quest board, its name (to the quest count)", nullptr, A::Left, 38, 0, 120, blocks,
       In::Japanese},
      {"cannon shop, a cannon's picture", u"9,,+2", A::Centre, 27, 0, 55,
       [app] { return Names(app->cannonList_); }},
      {"cannon shop, a cannon's note (inside the focus glow)", u"10,,+1", A::Centre, 134, 64, 204,
       [app] {
         return Each<Cannon>(app->cannonList_, [](Ptr<Cannon> c) { return Shown{c->explain_}; });
       },
       In::Both, false, Fit::NarrowedInEnglish},
      {"quest board, a course (to the box's edge)", u"10,-4,+1", A::Left, 67, 0, 211,
       [app] { return Names(app->courseDataList_); }},
      {"quest teams, the quest (between クエスト and the teams)", nullptr, A::Centre, 120, 75, 168,
       [app] { return Names(app->courseDataList_); }, In::Japanese},
      {"quest teams, the quest (to the teams)", nullptr, A::Left, 25, 0, 168,
       [app] { return Names(app->courseDataList_); }, In::English},
      {"quest departure, the title", nullptr, A::Centre, 120, 13, 227,
       [app] { return Dressed(app->courseDataList_, u"<0>へ 出発!!"); }},
      {"facility bar, a facility and what it does", nullptr, A::Centre, 120, 0, 240,
       [app] {
         return Each<ShipInChipModel>(app->shipInChipModel_, [](Ptr<ShipInChipModel> m) {
           return Shown{m->name_ + u":" + m->explain_};
         });
       },
       In::Japanese},
      {"facility bar, a facility and what it does", u"10,,+1", A::Left, 4, 0, 236,
       [app] {
         return Each<ShipInChipModel>(app->shipInChipModel_, [](Ptr<ShipInChipModel> m) {
           return Shown{Lib::LT(m->name_) + u": " + Lib::LT(m->explain_)};
         });
       },
       In::English, false, Fit::NarrowedInEnglish},
      {"facility bar, a facility after its price", nullptr, A::Right, 232, 0, 240,
       [=] { return FacilitiesAfterTheirPrice(scratch, 28, 2); }},
      {"facility bar, a facility before the knowledge it teaches", u"10,,+1", A::Left, 80, 0, 0,
       [] { return FacilitiesBeforeTheirKnowledge(212, 2); }, In::Japanese},
      {"facility bar, a facility before the knowledge it teaches", u"10,,+1", A::Left, 80, 0, 0,
       [] { return FacilitiesBeforeTheirKnowledge(217, 2); }, In::English},
      {"building, the count box's title", nullptr, A::Centre, 66, 4, 128,
       [app] { return Names(app->shipInChipModel_); }},
      // The label before the knowledge a facility teaches ends at its icon, which stands 8 px
      // further left beside a bonus; in English a long label is set smaller to start in the box.
      {"facility details, the knowledge label", u"10,+2,+1", A::Right, 117, 86, 240,
       [] { return std::vector<Shown>{{Lib::LT(u" 知識")}}; }, In::Japanese},
      {"facility details, the knowledge label", u"10,+2,+1", A::Right, 109, 86, 240,
       [] { return std::vector<Shown>{{Lib::LT(u" 知識")}}; }, In::English, false,
       Fit::NarrowedInEnglish},
      {"facility details, what it does", u"10,,+1", A::Centre, 114, 12, 217,
       [app] {
         return Each<ShipInChipModel>(app->shipInChipModel_,
                                      [](Ptr<ShipInChipModel> m) { return Shown{m->explain_}; });
       },
       In::Both, false, Fit::NarrowedInEnglish},
      {"the build popup, a facility's explanation", nullptr, A::Left, 0, 0, frameEnd,
       [app] {
         return Each<ShipInChipModel>(app->shipInChipModel_,
                                      [](Ptr<ShipInChipModel> m) { return Shown{m->explain_}; });
       },
       In::Japanese, false, Fit::None, true},
      {"the build popup, a facility's explanation", nullptr, A::Centre, lineW / 2,
       -POPUP_TEXT_WIDEN, lineW + POPUP_TEXT_WIDEN,
       [app] {
         return Each<ShipInChipModel>(app->shipInChipModel_,
                                      [](Ptr<ShipInChipModel> m) { return Shown{m->explain_}; });
       },
       In::English, false, Fit::NarrowedInEnglish},
      {"prison, a prisoner's title (to its job)", nullptr, A::Left, 68, 0, 0,
       PrisonersBeforeTheirJob},
      // The voyage.
      {"world map, a survey area's name", nullptr, A::Centre, 120, 0, 240,
       [app] {
         return Each<LandArea>(app->landAreaList_,
                               [](Ptr<LandArea> area) { return Shown{area->GetNameA(true)}; });
       }},
      {"survey, the sail dialog's area and its strength", nullptr, A::Centre, 120, 24, 217,
       [app] {
         return Each<LandArea>(app->landAreaList_, [](Ptr<LandArea> area) {
           return Shown{area->GetNameA(false) + u"  敵の強さ Lv" + String::FromInt(area->enemyLv_)};
         });
       },
       In::Japanese},
      {"survey, the sail dialog's area and its strength", nullptr, A::Centre, 120, 28, 213,
       [app] {
         return Each<LandArea>(app->landAreaList_, [](Ptr<LandArea> area) {
           return Shown{area->GetNameA(false) + Lib::LT(u"  敵の強さ Lv") +
                        String::FromInt(area->enemyLv_)};
         });
       },
       In::English, false, Fit::NarrowedInEnglish},
      {"port information, the sail dialog's port and its strength", nullptr, A::Centre, 120, 24,
       217, [app] { return PortsAndStrength(app, u"  敵の強さ Lv"); }, In::Japanese},
      {"port information, the sail dialog's port and its strength", nullptr, A::Centre, 120, 28,
       213, [app] { return PortsAndStrength(app, Lib::LT(u"  敵の強さ Lv")); }, In::English, false,
       Fit::NarrowedInEnglish},
      // The farm and the book.
      {"the full egg's command box, the tonic's use", nullptr, A::Centre, 66, 17, 114,
       [app] {
         const int32_t tonic = ItemData::EX_ID_EGG_GROW_UP;
         return std::vector<Shown>{{Lib::LT(u"<0>を使う", app->itemList_[tonic]->name_)}};
       },
       In::Both, false, Fit::NarrowedInEnglish},
      // An egg takes at most nine of a material (five and its rank, up to four).
      {"feeding an egg, the use command and its count", nullptr, A::Centre, 119, 43, 198,
       [app] {
         std::vector<Shown> shown;
         const auto use = [](const String& name) { return Lib::LT(u"<0>を使う", name) + u" ×9"; };
         for (const Shown& item : Names(app->itemList_)) shown.push_back({use(item.text)});
         for (const Shown& piece : Names(app->equipList_)) shown.push_back({use(piece.text)});
         return shown;
       }},
      {"monster book, a monster (to its size)", nullptr, A::Left, 28, 0, 130, monsters},
      {"monster book, a monster's description (inside its box)", u"10,,+1", A::Centre, 114, 12, 216,
       [app] {
         return Each<EnemyModel>(app->enemyModelList_,
                                 [](Ptr<EnemyModel> m) { return Shown{m->explain_}; });
       },
       In::Both, false, Fit::NarrowedInEnglish},
      {"monster book, a monster's skill", nullptr, A::Centre, 115, 42, 189,
       [app] { return Dressed(app->skillList_, u"ｽｷﾙ:<0>"); }},
      {"final evolution, a monster (to its stars)", nullptr, A::Left, 50, 0, 146, monsters,
       In::Japanese},
      // The battle commands' boxes, a name over its effect.
      {"battle commands, a command's box", nullptr, A::Centre, 15, 0, 29, cheers, In::Japanese},
      {"battle commands, a command's box", u"8,,+2", A::Centre, 15, 0, 29, cheers, In::English},
      // The explanation of the chosen command under the list of the commands to change or buy.
      {"battle commands, a command's explanation (inside its box)", nullptr, A::Centre, 120, 13,
       227,
       [app] {
         return Each<Cheer>(app->cheerList_, [](Ptr<Cheer> c) {
           return Shown{selka::tessel::util::StringUtil::Replace(
               Lib::LT(c->explain_), u"<0>", String::FromInt(c->GetEffectRatio()))};
         });
       }},
      // The medals, the campaigns and the notices.
      {"medal shop, an offer (between its badge and the frame)", nullptr, A::Centre, 139, 80, 198,
       [app] { return Names(app->medalList_); }, In::Both, false, Fit::NarrowedInEnglish},
      {"medal shop, the purchase's title", nullptr, A::Centre, 120, 24, 217,
       [app] { return Dressed(app->medalList_, u"<0>の購入"); }},
      {"weekly bonuses, a bonus", u"10,,+1", A::Centre, 110, 0, 221,
       [app] { return Names(app->weeklyBonusList_); }},
      {"campaigns, a campaign", u"10,,+1", A::Centre, 138, 60, 217,
       [app] { return Names(app->campaignList_); }},
      {"campaigns, a target monster", nullptr, A::Left, 67, 0, 217, monsters},
      {"campaigns, the prize", u"10,,+1", A::Centre, 120, 24, 217,
       [app] {
         return Each<Campaign>(app->campaignList_, [](Ptr<Campaign> c) {
           const String label =
               Lib::LT(u"景品:") + (Language::Japanese() ? String(u"") : String(u" "));
           return Shown{label + c->GetPrizeName()};
         });
       }},
      {"news, the headline", nullptr, A::Centre, 94, 2, 185,
       [app] {
         std::vector<Shown> shown;
         for (int32_t i = 0; i < app->newsHeadLine_.Length(); ++i) {
           shown.push_back({app->newsHeadLine_[i]});
         }
         return shown;
       }},
      {"news, the title (between the anchor and the wheel)", nullptr, A::Centre, 94, anchorEnd,
       wheelStart,
       [] {
         return std::vector<Shown>{{Lib::LT(u"海賊船ニュース")}, {Lib::LT(u"おしらせ")}};
       }},
      {"notices, a line", u"9,,+2", A::Centre, 94, 10, 180, NoticeLines},
  };
}

// The width of a text as a text layout of the game draws it.
int32_t LaidOutWidth(const String& text) {
  Ref<TextLayout> layout = New<TextLayout>();
  layout->SetText(text);
  layout->Flush();
  return layout->StringWidth();
}

// How to play, page by page, laid out as its screen lays out a page: in Japanese at the page's
// width in the screen's face, in English wider and smaller; a page must end within the page's
// height. The pages are written to fit, so a page that runs out is a fault of the text.
std::string HelpPagesPastTheirPage() {
  constexpr int32_t PAGE_W = 146;
  constexpr int32_t PAGE_H = 124;
  constexpr int32_t PAGE_LINE_SPACE = 6;
  constexpr int32_t TRANSLATED_W = 186;
  constexpr int32_t TRANSLATED_FONT = 10;
  Ptr<AppData> app = AppData::GetInstance();
  const bool japanese = Language::Japanese();
  std::string found;
  for (int32_t i = 0; i < app->helpText_.Length(); ++i) {
    Ref<TextLayout> layout = New<TextLayout>();
    if (!japanese) layout->SetFontSize(TRANSLATED_FONT);
    layout->SetSize(static_cast<float>(japanese ? PAGE_W : TRANSLATED_W), PAGE_H);
    layout->SetLineSpace(PAGE_LINE_SPACE);
    layout->SetText(Lib::LT(app->helpText_[i]));
    layout->Flush();
    if (layout->GetHeight() <= PAGE_H) continue;
    found += "  how to play, page " + std::to_string(i + 1) + ": " +
             std::to_string(layout->GetHeight()) + " px high in " + std::to_string(PAGE_H) + "\n";
  }
  return found;
}

// The marks that Japanese never sets at the start of a line: closing punctuation and brackets,
// the middle dot, the long vowel mark and the small kana, each of which belongs to the character
// before it. A line that opens with one reads as a break in the wrong place ("見つけまし" over
// "ょう。"); the text layout does not carry them back, so the texts are written to break before
// the character they follow.
constexpr char16_t NO_LINE_START[] =
    u"、。，．・：；」』）】〕!?！？ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮｧｨｩｪｫｯｬｭｮｰﾞﾟ";

// Where a text laid out in `width` (and `height`, when it has one) starts a line with a mark of
// NO_LINE_START or runs past its height, a line each, named by `where`.
std::string BadBreaks(const std::string& where, const String& text, int32_t width, int32_t height,
                      int32_t lineSpace) {
  Ref<TextLayout> layout = New<TextLayout>();
  layout->SetSize(static_cast<float>(width), static_cast<float>(height > 0 ? height : 0));
  layout->SetLineSpace(lineSpace);
  layout->SetText(text);
  layout->Flush();
  std::string found;
  if (height > 0 && layout->GetHeight() > height) {
    found += "  " + where + ": " + std::to_string(layout->GetHeight()) + " px high in " +
             std::to_string(height) + "\n";
  }
  const std::u16string_view marks(NO_LINE_START);
  std::string line;
  float lineY = -1;
  for (const Ref<TextLayout::TextBlock>& block : layout->GetTextBlocks()) {
    if (block->text_.IsNull() || block->text_.IsEmpty()) continue;
    if (block->y_ != lineY) {
      if (lineY >= 0 && marks.find(block->text_.View()[0]) != std::u16string_view::npos) {
        found += "  " + where + ": \"" + line + "\" over \"" + block->text_.ToUtf8() + "\"\n";
      }
      lineY = block->y_;
      line.clear();
    }
    line += block->text_.ToUtf8();
  }
  return found;
}

// The Japanese texts that a text layout breaks into lines, laid out as their screens lay them
// out: the pages of the conversations in the talk window, the pages of how to play and the news
// articles.
std::string JapaneseBadBreaks() {
  constexpr int32_t TALK_W = 172;
  constexpr int32_t TALK_H = 60;
  constexpr int32_t TALK_LINE_SPACE = 4;
  constexpr int32_t PAGE_W = 146;
  constexpr int32_t PAGE_LINE_SPACE = 6;
  constexpr int32_t HELP_ENTRIES = 56;
  Ptr<AppData> app = AppData::GetInstance();
  std::string found;
  for (int32_t i = 0; i < app->talkList_.Length(); ++i) {
    if (app->talkList_[i] == nullptr || app->talkList_[i]->txt_.IsNull()) continue;
    const Array<String> pages =
        selka::tessel::util::StringUtil::Split(app->talkList_[i]->txt_, u"\t", true);
    for (int32_t k = 0; k < pages.Length(); ++k) {
      found += BadBreaks("conversation " + std::to_string(i) + ", page " + std::to_string(k + 1),
                         pages[k], TALK_W, TALK_H, TALK_LINE_SPACE);
    }
  }
  // The pages that the game writes itself stand as it writes them; the rest are the help table's,
  // which a placeholder for each of its entries finds.
  constexpr char16_t TABLE_PAGE[] = u"-";
  Array<String> placeholders(HELP_ENTRIES);
  for (int32_t i = 0; i < placeholders.Length(); ++i) placeholders[i] = TABLE_PAGE;
  const Array<String> sources = marrowtide::form::BootForm::BuildHelpText(placeholders);
  for (int32_t i = 0; i < app->helpText_.Length(); ++i) {
    if (i < sources.Length() && sources[i] != TABLE_PAGE) continue;
    found += BadBreaks("how to play, page " + std::to_string(i + 1), app->helpText_[i], PAGE_W, 0,
                       PAGE_LINE_SPACE);
  }
  for (int32_t i = 0; i < app->newsText_.Length(); ++i) {
    found += BadBreaks("news " + std::to_string(i), app->newsText_[i], PAGE_W, 0, PAGE_LINE_SPACE);
  }
  return found;
}

std::string Utf8(const String& text) { return Language::TranslateText(text, true).ToUtf8(); }

// Every text of every place that runs past its room, a line each: the place, the text, its
// width and the room.
std::string Overflows() {
  Ref<Font> font = New<Font>();
  Ref<Font> smallest = New<Font>();
  smallest->SetSize(SMALLEST_FACE, true);
  Ref<Graphics> scratch = New<Graphics>(nullptr, host::gpu::Camera::Create());
  const bool japanese = Language::Japanese();
  std::string found;
  for (const Place& place : Places(scratch)) {
    if (place.in == (japanese ? In::English : In::Japanese)) continue;
    // The texts first: the text format below is the one the game shares, which measuring them
    // must not make again.
    const std::vector<Shown> texts = place.texts();
    Ptr<TextFormat> lf =
        place.format == nullptr ? nullptr : TextFormat::Create(String::FromUtf16(place.format));
    const int32_t x =
        lf != nullptr && !japanese ? static_cast<int32_t>(lf->GetX(place.x)) : place.x;
    // A narrowed text is measured at the smallest face: through a text format in English, and
    // in Japanese, where a format sets no size, in a font of that size.
    const bool narrowed =
        place.fit == Fit::Narrowed || (place.fit == Fit::NarrowedInEnglish && !japanese);
    if (narrowed && !japanese) lf = TextFormat::Create(String::FromInt(SMALLEST_FACE) + u",,");
    Ptr<Font> measure = narrowed && japanese ? Ptr<Font>(smallest) : Ptr<Font>(font);
    const int32_t outline = place.bold ? 1 : 0;
    for (const Shown& shown : texts) {
      if (shown.text.IsNull()) continue;
      const int32_t width =
          (place.laidOut ? LaidOutWidth(shown.text) : measure->StringWidth(lf, shown.text)) +
          2 * outline;
      const int32_t left = shown.left >= 0 ? shown.left : place.left;
      const int32_t right = shown.right >= 0 ? shown.right : place.right;
      const int32_t start = place.anchor == Anchor::Left    ? x - outline
                            : place.anchor == Anchor::Right ? x + outline - width
                                                            : x - width / 2;
      if (start >= left && start + width <= right) continue;
      const int32_t room = place.anchor == Anchor::Left    ? right - x
                           : place.anchor == Anchor::Right ? x - left
                                                           : 2 * std::min(x - left, right - x);
      found += std::string("  ") + place.where + ": \"" + Utf8(shown.text) + "\" " +
               std::to_string(width) + " px in " + std::to_string(room) + "\n";
    }
  }
  return found;
}

class NamesFit : public ::testing::Test {
 protected:
  // Boots the game in `locale` and measures every place.
  static std::string Measure(const char* locale) {
    const test_support::InLocale inLocale(locale);
    test_support::WholeGameDriver game("names-fit-");
    std::string found;
    game.driver.AddValue("measured", [&found] {
      found = Overflows() + HelpPagesPastTheirPage() +
              (Language::Japanese() ? JapaneseBadBreaks() : std::string());
      return std::string("yes");
    });
    const scenario::Result result = game.driver.Run("screen TitleForm 400\nexpect measured yes\n");
    host::assets::SetRoot({});
    EXPECT_TRUE(result.passed) << result.Report();
    std::filesystem::remove_all(game.out);
    return found;
  }

  test_support::FreshGame fresh_;
};

TEST_F(NamesFit, EveryNameFitsWhereItIsDrawnInJapanese) {
  const std::string found = Measure("ja_JP.UTF-8");
  EXPECT_EQ(found, "") << "what runs past its room:\n" << found;
}

TEST_F(NamesFit, EveryNameFitsWhereItIsDrawnInEnglish) {
  const std::string found = Measure("en_US.UTF-8");
  EXPECT_EQ(found, "") << "what runs past its room:\n" << found;
}

}  // namespace
