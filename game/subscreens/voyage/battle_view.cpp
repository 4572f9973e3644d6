// What the battle views of quest and net battles draw over the battle: a small box a fighter with
// its gauges and figure, and the telop that announces a fired cheer command or battle item.

#include "game/data/cheer.h"
#include "game/data/enemy_model.h"
#include "game/data/item_data.h"
#include "game/ext/cache_array.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/monster.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/net_battle.h"
#include "game/model/battle/search_battle.h"
#include "game/model/battle/search_fighter.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/voyage/voyage_screens.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::FighterBase;
using main::AppData;
using main::ResBody;
using main::ResEnemy;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;

namespace {

// Colours from the outside in: two nested outlines, the strip behind the gauges, and the ground
// behind the figure. Both sets below use the same inner and body colour, so the inner outline
// stands out only beside the header strip.
struct BoxColours {
  int32_t outer, inner, header, body;
};

constexpr BoxColours PLAYER_BOX{Rgb(26, 61, 195), Rgb(222, 238, 255), Rgb(85, 165, 253),
                                Rgb(222, 238, 255)};
constexpr BoxColours ENEMY_BOX{Rgb(93, 64, 17), Rgb(255, 254, 195), Rgb(245, 185, 0),
                               Rgb(255, 254, 195)};
constexpr int32_t NIGHTMARE_RATIO = 200;
// The armed waiting pose facing down, of the enemy's side.
constexpr int32_t BODY_EQUIP_WAIT_DOWN = 62;
// Also the distance the telop slides on its way in and out, so box width and travel change
// together.
constexpr int32_t TELOP_W = 193;
constexpr int32_t TELOP_IN = 6;
constexpr int32_t TELOP_OUT = 24;
constexpr int32_t QUEST_TELOP_RAISE = 30;

// One gauge of 21 pixels for `now` of `max`, with its highlight once it is about a fifth full.
void DrawGauge(Ptr<Graphics> g, int32_t x, int32_t y, int32_t now, int32_t max, int32_t bar,
               int32_t shine) {
  g->FillRect(static_cast<float>(x), static_cast<float>(y), 21, 2, Rgb(30, 30, 30));
  const int32_t p = Lib::GetRatio(now, max);
  // The ratio is used as a percentage and rounded down to whole pixels: 50 gives 1050 / 100 = 10
  // of the 21.
  g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p * 21 / 100), 2,
              bar);
  // True from 20 percent on, since 19 * 21 is exactly 399. At 20 the bar is 4 pixels wide and its
  // highlight 3, on the upper of the bar's two pixel rows.
  if (p * 21 > 399) {
    g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p * 21 / 100 - 1),
                1, shine);
  }
}

}  // namespace

// Draws from the outside in, each fill covering part of the one before, with (x, y) as the top
// left corner. The fighter must have a crew, as its gauges and figure are read from there without
// a check.
void DrawFighterBox(Ptr<Graphics> g, Ptr<game::SearchFighter> s, int32_t x, int32_t y) {
  const bool player = s->groupType_ == FighterBase::GROUP_TYPE_PLAYER;
  const BoxColours& c = player ? PLAYER_BOX : ENEMY_BOX;
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), 28, 33, c.outer);
  g->DrawRect(static_cast<float>(x + 1), static_cast<float>(y + 1), 26, 31, c.inner);
  g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 2), 25, 30, c.body);
  g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 2), 25, 10, c.header);
  Ptr<game::Crew> crew = s->crew_;
  DrawGauge(g, x + 4, y + 4, crew->battleHP_, crew->GetParam(AppData::PARAM_HP), Rgb(255, 62, 0),
            Rgb(255, 122, 0));
  DrawGauge(g, x + 4, y + 8, crew->battleSP_, crew->GetParam(AppData::PARAM_SP), Rgb(0, 195, 0),
            Rgb(0, 255, 0));
  {
    // Keeps the figure below the header strip, so a tall one cannot cover the gauges. The guards
    // undo their settings in reverse order when this block ends: first the render mode, then the
    // clip.
    g->PushClip(static_cast<float>(x + 2), static_cast<float>(y + 12), 25, 21);
    ScopeGuard unclip([&] { g->PopClip(); });
    const bool person = crew->Type() == game::Crew::TYPE_HUMAN;
    const int32_t sheet =
        person ? (player ? ResBody::RESBODY_SEB_EQUIP_WAIT_RIGHT : BODY_EQUIP_WAIT_DOWN)
               : (player ? ResEnemy::RESENEMY_SEB_WALK_RIGHT : ResEnemy::RESENEMY_SEB_WALK_DOWN);
    // The test for a person comes first, so the cast to Monster is not reached for human crew.
    const bool nightmare = !person && Cast<game::Monster>(crew)->nightmareFlag_ == 0;
    if (nightmare) g->SetRenderMode(Graphics::OP_REPL, NIGHTMARE_RATIO, 0);
    ScopeGuard unmode([&] {
      if (nightmare) g->SetRenderMode();
    });
    crew->Draw(g, static_cast<float>(x + 14), static_cast<float>(y + 34 + crew->GetHeightOff()), 0,
               sheet, 0);
  }
  // Drawn after the block has ended, so the icon is not clipped and may overlap the header and the
  // box's left edge.
  if (crew->Type() != game::Crew::TYPE_HUMAN) {
    Cast<game::Monster>(crew)->GetModel()->DrawIcon(g, static_cast<float>(x),
                                                    static_cast<float>(y + 10));
  }
}

// Reads the entry at the head of the field's script without changing it: head[0] is its kind,
// head[1] the command or item, and head[3] the count that drives the slide. Quest and net battles
// have their own kind numbers, so the field's class is settled first; any other field draws
// nothing.
void DrawBattleCommandTelop(Ptr<Graphics> g, Ptr<game::FieldBase> field) {
  int32_t commandID = -1;
  int32_t itemID = -1;
  int32_t raise = 0;
  if (Is<game::SearchBattle>(field)) {
    commandID = game::SearchBattle::SCR_BATTLE_COMMAND;
    itemID = game::SearchBattle::SCR_BATTLE_ITEM;
    raise = QUEST_TELOP_RAISE;
  } else if (Is<game::NetBattle>(field)) {
    commandID = game::NetBattle::SCR_BATTLE_COMMAND;
    itemID = game::NetBattle::SCR_BATTLE_ITEM;
  } else {
    return;
  }
  if (field->script_ == nullptr || field->script_->Size() == 0) return;
  const Array<int32_t> head = field->script_->ElementAt(0);
  // Other kinds of entry leave here, before head[1] and head[3] are read.
  if (head[0] != commandID && head[0] != itemID) return;

  const int32_t ox = g->GetOriginX();
  const int32_t oy = g->GetOriginY();
  // Puts the caller's origin back on every way out, including an exception.
  ScopeGuard restore([&] { g->SetOrigin(static_cast<float>(ox), static_cast<float>(oy)); });
  Lib::SetCenterOrigin(g);
  g->SetOrigin(static_cast<float>(g->GetOriginX()), static_cast<float>(g->GetOriginY() - raise));

  // The telop enters from -193 during counts 0 to 5, rests at 0 from 6 to 24, and leaves to the
  // right from 25, where e - 25 restarts the easing at 0.
  const int32_t e = head[3];
  int32_t o = 0;
  if (e < TELOP_IN) {
    o = Graph::Easing(-TELOP_W, 0, 5, e, 0);
  } else if (e > TELOP_OUT) {
    o = Graph::Easing(0, TELOP_W, 5, e - 25, 0);
  }
  Ptr<AppData> app = AppData::GetInstance();
  // Box and text both add o, so they slide as one; the text's centre at o + 120 is the middle of a
  // box that starts at o + 24 and is 193 wide.
  app->DrawSubBox(g, o + 24, 81, TELOP_W, 26);

  String text;
  int32_t colour = Rgb(0, 0, 255);
  if (head[0] == commandID) {
    Ptr<java::util::Vector<data::Cheer>> cheers = app->player_->GetCheerCommand();
    // A null list skips the loop, and the first cheer of the matching type wins.
    for (int32_t i = 0; cheers != nullptr && i < cheers->Size(); ++i) {
      Ptr<data::Cheer> cheer = cheers->ElementAt(i);
      if (cheer->type_ != head[1]) continue;
      text = SubForm::LT(cheer->name_) + (SubForm::Jp() ? String(u"") : String(u" ")) +
             SubForm::LT(cheer->effectName_) + SubForm::LT(u"発動!!");
      break;
    }
    // Without a match the box is still drawn, with empty text.
    if (text.IsNull()) text = u"";
    // Red marks a command whose effect type the field does not confirm; items stay blue.
    if (!field->CheckCommandEffectType(head[1])) colour = Rgb(255, 0, 0);
  } else {
    // The index is checked before the item list is read; an unknown item gives an empty text.
    const bool known = head[1] >= 0 && head[1] < app->itemList_.Length();
    text = known ? SubForm::LT(u"<0>を使用!!", app->itemList_[head[1]]->GetName()) : String(u"");
  }
  g->SetColor(colour);
  g->DrawStringBold(text, static_cast<float>(o + 120), 89, Graphics::WHITE,
                    Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER);
}

}  // namespace marrowtide::form
