// The pop-up command menu of a crew member, its work-order variant, the farewell button and the
// command buttons of the crew screens. The menu shows the member at its top, one row a command,
// and for the power-up row the two shortcuts that use an item on the member or on the team.

#include <algorithm>

#include "game/data/enemy_model.h"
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
#include "game/surface/game_view.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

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
using selka::tessel::ui::Graphics;
using surface::GameView;

namespace {

// Draws the pop-up menus of the crew screens: the command menu of one member, the work-order panel
// for one figure or for the whole crew, and the smaller buttons and marks beside them. Each menu
// dims the screen, opens a select box and then works in coordinates relative to that box, with a
// guard putting the caller's origin back at the end. Rows register their touch areas while they
// are drawn, with the row index merged into the value passed in. Two thin entry points share the
// work-order panel and differ in where the ticks come from and in whether a confirm row closes it.
constexpr int32_t ANCHOR_CENTER_TOP = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
// The rows are centred on 66, half of this width, by literals in DrawSubCommand and
// DrawSortieNote. A new width means changing those too.
constexpr int32_t MENU_W = 132;
// The menu is 30 high a row plus 25, so four commands make a box of 145. The note under a
// monster's menu and the power-up shortcuts are placed from the same step.
constexpr int32_t ROW_STEP = 30;
// The shortcut icons beside the power-up row: one member, the whole team.
constexpr int32_t ICON_USE_ON_MEMBER = 16;
constexpr int32_t ICON_USE_ON_TEAM = 13;
// How far the work orders' hint strip (a mini box 20 high, 4 below the panel) reaches below it,
// with the 2 pixels it keeps above the soft keys' moulding.
constexpr int32_t HINT_BELOW_BOX = 4 + 20 + 2;

// Both callers have clipped to the title strip, which ends at y 20. The feet at 22 fall outside
// it, so just the upper part of the figure appears.
void DrawHeadWalker(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew) {
  DrawCharWalker(form, g, crew, 27, 22);
}

// `farewell` stands for any command to be shown in red. DrawSubCommand sets it for the goodbye
// command and also for the one its caller names as the alarm command.
void DrawCommandLabel(Ptr<SubForm> form, Ptr<Graphics> g, const String& text, int32_t x, int32_t y,
                      bool focus, bool farewell) {
  Ptr<selka::tessel::ui::TextFormat> lf = form->LF(u"10,,+1");
  if (focus) {
    g->SetColor(farewell ? Rgb(255, 0, 0) : Rgb(200, 119, 41));
    g->DrawStringBold(lf, text, F(x), F(y), Rgb(253, 244, 235), ANCHOR_CENTER_TOP);
  } else {
    g->DrawString(lf, text, F(x), F(y), ANCHOR_CENTER_TOP,
                  farewell ? AppData::COLOR_FONT_RED : AppData::COLOR_FONT_BLACK);
  }
}

// The panel of work orders, for one figure or, without one, for the whole crew.
void DrawWorkPanel(Ptr<SubForm> form, Ptr<Graphics> g, const String& title, Ptr<Human> h,
                   int32_t flag, int32_t focus, int32_t valueID, bool allCrew) {
  Ptr<AppData> app = AppData::GetInstance();
  // The origin is reset to the screen's corner before the dimming and moves again with the box.
  // The guard puts the caller's origin back however the function ends.
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  g->SetOrigin(0, 0);
  SubForm::FillFullAlpha(g);
  const Array<Human::WorkKind>& kinds = Human::CREW_WORK_LIST();
  // For the whole crew any figure passed in is ignored. A single panel without a figure falls back
  // to the tighter row pitch and has no head in its title.
  const bool figure = !allCrew && h != nullptr;
  const int32_t c = figure ? 30 : 28;
  // The whole-crew panel has one more row than there are kinds of work: the confirm row at the
  // end.
  const int32_t n = kinds.Length() + (allCrew ? 1 : 0);
  // The panel stands as high as keeps the hint strip under it whole above the soft keys: in the
  // smallest screen the all-hands panel, centred, put half the strip under them.
  const int32_t boxH = c * n + 40;
  const int32_t gameH = GameView::GetInstance()->GetGameHeight();
  // This is the gap under a centred panel, less what the hint strip needs. With a screen 300 high
  // and a panel of 236, the gap is 32 and the lift 32 - 26 = 6. On a shorter screen of 276 it is
  // 20 - 26 = -6, which moves the panel up. The smaller of this and the usual window offset is
  // used.
  const int32_t lift = gameH - boxH - HINT_BELOW_BOX - (gameH - boxH) / 2;
  SubForm::DrawSelectBox(g, 152, boxH, std::min(SubForm::WINDOW_OFFSET_Y, lift));
  // A title, when given, takes the place of the figure's head, name and arrows. The row pitch
  // still follows the figure.
  if (!title.IsNull()) {
    g->DrawString(title, 76, 5, ANCHOR_CENTER_TOP, AppData::COLOR_FONT_WHITE);
  } else if (figure) {
    form->DrawLRArrow(g, 9, 11, 134);
    Ptr<Crew> crew = Cast<Crew>(h->GetCrew());
    g->PushClip(2, 2, 128, 18);
    ScopeGuard unclip([&] { g->PopClip(); });
    if (crew != nullptr) {
      DrawHeadWalker(form, g, crew);
      g->DrawString(form->LF(u"10,,+1"), crew->GetName(), 41, 5,
                    Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
    }
  }
  int32_t y = figure ? 36 : 35;
  // With a figure the rows stand at 36, 70, 104 and so on, otherwise at 35, 64, 93. The step is
  // larger than the `c` that sizes the panel, by 4 or by 1, so each added kind of work uses up
  // some of the 40 spare pixels in its height.
  const int32_t advance = figure ? c + 4 : c + 1;
  for (int32_t i = 0; i < n; ++i, y += advance) {
    app->resWindow_->DrawSeb(g, 76, F(y - 7), ResWindow::RESWINDOW_SEB_MINI_BUTTON, 0);
    const bool focused = i == focus;
    if (i < kinds.Length()) {
      form->FillCommandArea(g, focused, 27, y - 2, 97, 16, SubForm::Drug(valueID | i, true));
      SubForm::DrawCommandStringE(form->LF(u"10,+6,+1"), g, focused, SubForm::LT(kinds[i].name), 76,
                                  y, ANCHOR_CENTER_TOP, AppData::COLOR_FONT_BLACK);
      // Frame 1 is the ticked box. Each kind of work owns a bit, so several can be ticked at once.
      app->resWindow_->DrawSeb(g, 25, F(y - 2), ResWindow::RESWINDOW_SEB_CHECK_BOX,
                               (flag & kinds[i].bit) != 0 ? 1 : 0);
    } else {
      form->FillCommandArea(g, focused, 27, y - 2, 97, 16, SubForm::Drug_sel(valueID | i, false));
      SubForm::DrawCommandString(g, focused, SubForm::LT(u"決定"), 76, y, ANCHOR_CENTER_TOP,
                                 AppData::COLOR_FONT_BLACK);
    }
  }
  // The strip is 214 wide under a panel of 152, and (152 - 214) / 2 = -31 centres it.
  SubForm::DrawMiniBox(g, -31, boxH + 4, 214);
  String hint = u"";
  // A focus on no row leaves the hint empty, though its strip is still drawn.
  if (focus >= 0 && focus < kinds.Length()) {
    hint = SubForm::LT(u"<0>の確率が上がります", SubForm::LT(kinds[focus].name));
  } else if (allCrew && focus == kinds.Length()) {
    hint = SubForm::LT(u"船員に反映します");
  }
  g->DrawString(hint, 76, F(c * n + 48), ANCHOR_CENTER_TOP, AppData::COLOR_FONT_BLACK);
}

// The menu's title strip: the member's head and name, cut between the arrows that turn to the
// next member, and the star of a member at the top level.
void DrawMenuHead(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, bool arrows) {
  if (arrows) form->DrawLRArrow(g, 9, 11, 114);
  // Without a member the strip keeps its arrows and nothing else.
  if (crew == nullptr) return;
  {
    g->PushClip(2, 2, 128, 18);
    ScopeGuard unclip([&] { g->PopClip(); });
    DrawHeadWalker(form, g, crew);
    // This second clip lies inside the one for the strip. The guards unwind in reverse order, so
    // the name's clip is popped first and the strip's after it. Each must be popped exactly once,
    // hence the same condition on both sides.
    const bool clip = !SubForm::Jp() && arrows;
    // The name is cut between the arrows, not under its own line: as tall as the title strip.
    if (clip) g->ClipRect(41, 2, 76, 18, true);
    ScopeGuard unclipName([&] {
      if (clip) g->PopClip();
    });
    g->DrawString(form->LF(u"10,,+1"), crew->GetName(), 41, 5,
                  Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_WHITE);
  }
  // The star is drawn at y 0, above the strip's clip that starts at 2, so it has to wait until the
  // block has popped that clip.
  if (crew->IsLvMax()) {
    AppData::GetInstance()->resWindow_->DrawSeb(g, 13, 0, ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
  }
}

// After the job row's label at `r`, the star and count of the jobs the person has mastered.
void DrawMasteredJobs(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Character> person,
                      const String& label, int32_t r) {
  if (person == nullptr || person->masterJob_ == nullptr || person->masterJob_->Size() == 0) return;
  Ptr<AppData> app = AppData::GetInstance();
  // The label is centred on 66, so this is its right end: a label 40 wide gives (40 + 132) / 2 =
  // 86, with the star at 88 and the count at 98. The font must be the one DrawCommandLabel uses,
  // or the star will overlap the text or drift away from it.
  const int32_t m = IntDiv(g->StringWidth(form->LF(u"10,,+1"), label) + MENU_W, 2);
  app->resWindow_->DrawSeb(g, F(m + 2), F(r + 25), ResWindow::RESWINDOW_SEB_MASTER_STAR, 0);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, person->masterJob_->Size(), F(m + 12),
                    F(r + 25), 0, Graphics::ANCHOR_LEFT);
}

// Under a monster's menu of `n` rows: how many monsters fight and may fight, or the rank it
// needs to join a battle.
void DrawSortieNote(Ptr<Graphics> g, Ptr<Monster> monster, int32_t n) {
  Ptr<game::Player> player = AppData::GetInstance()->player_;
  // The note is wider than the menu, and (132 - 214) / 2 = -41 centres it. It starts 2 pixels
  // below the menu's lower edge.
  SubForm::DrawMiniBox(g, -41, ROW_STEP * n + 27, 214);
  // The tab separates the values for <0> and <1> in the text.
  const String text = monster->CheckSortie()
                          ? SubForm::LT(u"戦闘参加 <0>/<1>体",
                                        String::FromInt(player->GetBattleMonsterNum()) + u"\t" +
                                            String::FromInt(player->GetBattleMonsterMax()))
                          : SubForm::LT(u"ランク<co=255,0,0><0></co>以上で戦闘に参加できます",
                                        String::FromInt(monster->GetSortieCost()));
  g->DrawString2(text, F(66), F(ROW_STEP * n + 30), Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP,
                 AppData::COLOR_FONT_BLACK);
}

}  // namespace

// `command` must not be null, while `human` may be: the menu then has no head, arrows or
// shortcuts. The row with the power-up command is noted in the loop, because its two shortcuts are
// placed after all rows are drawn.
void DrawSubCommand(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<java::util::Vector<Object>> command,
                    int32_t focusType, int32_t focus, Ptr<HumanList> human, int32_t humanIndex,
                    bool teamPowerup, int32_t alarmCommand) {
  Ptr<AppData> app = AppData::GetInstance();
  const float originX = g->GetOriginFX();
  const float originY = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(originX, originY); });
  const int32_t n = command->Size();
  SubForm::FillFullAlpha(g);
  SubForm::DrawSelectBox(g, MENU_W, ROW_STEP * n + 25);
  Ptr<Human> h = FigureAt(human, humanIndex);
  Ptr<Crew> crew = h == nullptr ? Ptr<Crew>() : Cast<Crew>(h->GetCrew());
  const bool several = human != nullptr && human->Size() >= 2;
  const int32_t focusedId = CommandAt(command, focus);
  // The arrows are drawn in one place at a time. They sit in the title while another command has
  // the focus, and on the power-up row itself when that one has it.
  DrawMenuHead(form, g, crew, several && focusedId != FRIEND_COMMAND_POWER_UP);
  int32_t powerUpRow = -1;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = 6 + ROW_STEP * i;
    const int32_t id = CommandAt(command, i);
    const bool focused = i == focus;
    app->resWindow_->DrawSeb(g, 66, F(ROW_STEP * i + 24), ResWindow::RESWINDOW_SEB_MINI_BUTTON, 0);
    form->FillCommandArea(g, focused, 17, r + 22, 97, 16,
                          focused && focusedId != FRIEND_COMMAND_POWER_UP,
                          SubForm::Drug(focusType | i, true));
    DrawSubCommandMenuIcon(g, id, 9, r + 21);
    String label = SubForm::LT(Cast<FriendCommandEntry>(command->ElementAt(i))->label_);
    if (id == FRIEND_COMMAND_POWER_UP && teamPowerup) label = SubForm::LT(u"ﾁｰﾑﾊﾟﾜｰｱｯﾌﾟ");
    // The flag runs the other way round from the label: isExtForce_ at 0 shows ON with a ticked
    // box, and any other value shows OFF with an empty one.
    if (id == FRIEND_COMMAND_ENTER_BATTLE && h != nullptr) {
      label = label + (SubForm::Jp() ? String(u"") : String(u" ")) +
              (h->isExtForce_ == 0 ? String(u"ON") : String(u"OFF"));
      app->resWindow_->DrawSeb(g, 10, F(r + 22), ResWindow::RESWINDOW_SEB_CHECK_BOX,
                               h->isExtForce_ == 0 ? 1 : 0);
    }
    DrawCommandLabel(form, g, label, 66, r + 24, focused,
                     id == FRIEND_COMMAND_GOOD_BYE || id == alarmCommand);
    // For a monster the cast to a person gives null, and DrawMasteredJobs then draws nothing.
    if (id == FRIEND_COMMAND_JOB) DrawMasteredJobs(form, g, As<Character>(crew), label, r);
    if (id == FRIEND_COMMAND_POWER_UP) {
      powerUpRow = i;
      if (focused && several) form->DrawLRArrow(g, 9, r + 30, 114, false);
      // The shade goes on after the icon and the label so that it covers both. It changes the look
      // alone: the row is still handled as a command above, so refusing the power-up is left to
      // whoever acts on it.
      if (crew != nullptr && crew->IsLvMax()) g->FillRect(6, F(r + 18), 121, 25, 0x80000000);
    }
  }
  if (several && powerUpRow >= 0) {
    // Row 2 puts both icons at 96. They stand outside the box, at -20 on the left and at 152 on
    // the right of its 132 pixels, and their values differ in the last bit: 0 for the member, 1
    // for the team.
    const int32_t y = ROW_STEP * powerUpRow + 36;
    form->AddTouchShortcut(g, ICON_USE_ON_MEMBER, -20, y, GameView::VALUE_POWERUP | 0);
    form->AddTouchShortcut(g, ICON_USE_ON_TEAM, 152, y, GameView::VALUE_POWERUP | 1);
  }
  Ptr<Monster> monster = As<Monster>(crew);
  if (monster != nullptr) DrawSortieNote(g, monster, n);
}

// The ticks are read straight from the figure's own orders, and there is no confirm row. A null
// figure shows every box empty.
void DrawSubCommandCheckBox(Ptr<SubForm> form, Ptr<Graphics> g, const String& title, Ptr<Human> h,
                            int32_t focus, int32_t valueID) {
  DrawWorkPanel(form, g, title, h, h == nullptr ? 0 : h->crewWorkType_, focus, valueID, false);
}

// The ticks come from `flag`, which the caller holds, and not from any one figure. The panel
// therefore ends in a confirm row, whose hint says that the orders will be applied to the crew.
void DrawSubCommandAllCrewCheckBox(Ptr<SubForm> form, Ptr<Graphics> g, const String& title,
                                   int32_t flag, int32_t focus, int32_t valueID) {
  DrawWorkPanel(form, g, title, nullptr, flag, focus, valueID, true);
}

void DrawGoodByeCommandBox(Ptr<SubForm> form, Ptr<Graphics> g, const String& s, int32_t x,
                           int32_t y, bool focus) {
  // The button has no touch area of its own, because a tap anywhere on the screen counts as
  // pressing it.
  AddSelectAnywhere(form, g);
  g->DrawRect(F(x), F(y), 101, 21, Rgb(56, 115, 227));
  g->DrawRect(F(x + 1), F(y + 1), 99, 19, Rgb(129, 166, 237));
  g->FillRect(F(x + 2), F(y + 2), 98, 18, focus ? Rgb(225, 244, 254) : Rgb(64, 83, 153));
  if (focus) {
    g->FillRect(F(x + 4), F(y + 3), 94, 16, AppData::COLOR_COMMAND_BG);
    AppData::GetInstance()->resCom_->DrawSeb(g, F(x + 105), F(y + 10), ResCom::RESCOM_SEB_FINGER_L,
                                             0);
  }
  g->DrawString(s, F(x + 51), F(y + 5), ANCHOR_CENTER_TOP,
                focus ? Rgb(11, 49, 93) : AppData::COLOR_FONT_WHITE);
}

void DrawSubCommandMenuIcon(Ptr<Graphics> g, int32_t command, int32_t x, int32_t y) {
  // The placeholder row is never drawn: a command without an icon leaves through the default
  // branch.
  int32_t row = -1;
  switch (command) {
    case FRIEND_COMMAND_EQUIP:
      row = 0;
      break;
    case FRIEND_COMMAND_POWER_UP:
    // Powering up one member shares its icon with the general power-up command.
    case FRIEND_COMMAND_SINGLE_POWER_UP:
      row = 1;
      break;
    case FRIEND_COMMAND_SKILL:
      row = 2;
      break;
    case FRIEND_COMMAND_JOB:
      row = 3;
      break;
    case FRIEND_COMMAND_ACTION:
      row = 4;
      break;
    default:
      return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::ResourceManager> res = app->resWindow_;
  app->DrawSebV(g, x, y, res->seb[ResWindow::RESWINDOW_SEB_CREW_MENU_ICON], res->img, 0, row);
}

// `crew` must not be null. The sheet number and the resource set have to be chosen together, since
// a monster's walk is in one set and a person's in another. Monsters are also shifted by their own
// height offset.
void DrawCharWalker(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<Crew> crew, int32_t x, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool monster = Is<Monster>(crew);
  const int32_t seb =
      monster ? ResEnemy::RESENEMY_SEB_WALK_RIGHT : ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT;
  // A monster's walk loops as a person's does: past the sheet's last frame it showed nothing.
  Ptr<selka::tessel::ui::ResourceManager> set = monster ? app->resEnemy_ : app->resBody_;
  // The counter wraps over the frames of the sheet: 50 on a sheet of 8 shows frame 2. The lower
  // bound of 1 keeps an empty sheet from causing a division by zero.
  const int32_t frame = IntRem(form->loopCounter_, std::max(set->seb[seb]->GetMaxFrame(), 1));
  crew->Draw(g, F(x), F(y + (monster ? crew->GetHeightOff() : 0)), 0, seb, frame);
}

Array<int32_t> DrawCommand(Ptr<SubForm> form, Ptr<Graphics> g, const String& str, int32_t x,
                           int32_t y, int32_t anchor, bool active, bool cursor,
                           const Array<int32_t>& touch) {
  return form->DrawCommand(g, str, x, y, anchor, active, 4, cursor, touch);
}

void DrawEventPushMark(Ptr<SubForm> form, Ptr<Graphics> g, int32_t seb, int32_t unrollFrames) {
  // The mark unrolls downwards as the clip grows from no height to 66 pixels. Halfway through
  // `unrollFrames` the ratio is 50, and 33 pixels are open.
  const int32_t shown = IntDiv(66 * Lib::GetRatio(form->frame_, unrollFrames), 100);
  g->PushClip(13, 168, 213, F(shown));
  ScopeGuard unclip([&] { g->PopClip(); });
  AppData::GetInstance()->resCom_->DrawSeb(g, 215, 225, seb, 0);
}

void AddSelectAnywhere(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<GameView> view = form->view_.Get();
  if (view == nullptr) return;
  // Touch areas are given relative to the current origin, so the origin is taken off again to
  // reach the screen's corner. With the origin at (54, 80) the area starts at (-54, -80) and still
  // covers the whole view.
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -g->GetOriginX(), -g->GetOriginY(),
                     view->GetGameWidth(), view->GetGameHeight(), 0);
}

}  // namespace marrowtide::form
