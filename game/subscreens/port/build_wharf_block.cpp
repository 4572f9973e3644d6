// Building on an empty plot of the island (`TYPE_BUILD_WHARF_BLOCK`): a carousel of the shop
// blocks ever had in stock, turned by the side keys; the middle one is chosen, and a build
// window sends carpenters from the ship (each saves half an hour of work for a surcharge) and
// starts the construction, which runs on in real time after the screen closes.
//
// Slots: `wharfArea_` the plot, `ary1_` the offered blocks (data::WharfBlock), `ary2_` the
// island's shop facilities, `ary3_` the free carpenters (game::Human), `crew_` the speaker,
// `select_` the block in the middle, `value1_` the carousel's move (−1, 0, 1), `frame_` its
// updates, `value2_` and `value3_` the warning balloon's updates and row (−1 none), `value4_`
// the build window's focus (0 carpenters, 1 decide), `value5_` the carpenters sent,
// `processStep_` the step, `resEvent_` the scene.

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/data/weekly_bonus.h"
#include "game/data/wharf_area.h"
#include "game/data/wharf_block.h"
#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/player/player.h"
#include "game/model/world/wharf.h"
#include "game/state/app_data.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::form {

using data::WharfArea;
using data::WharfBlock;
using ext::util::Digits;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using main::Rgb;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The chooser goes from SELECT to MOVE on a side key and to DECIDE on the select key. MOVE falls
// back to SELECT once no side key repeats, and DECIDE goes back on the soft key or ends by closing
// the form.
constexpr int32_t BUILD_WHARF_BLOCK_SELECT = 0;
constexpr int32_t BUILD_WHARF_BLOCK_MOVE = 1;
constexpr int32_t BUILD_WHARF_BLOCK_DECIDE = 2;

// The minutes of work that one carpenter saves.
constexpr int32_t BUILD_WHARF_SPEED = 30;
constexpr int32_t MOVE_FRAMES = 4;
// Warn sets the counter to 20 and each later update lowers it before doing anything else, so the
// balloon stands for the values 20 down to 1.
constexpr int32_t WARNING_FRAMES = 20;
constexpr int32_t BALLOON_COUNT = 27;
constexpr int32_t BALLOON_NO_MONEY = 28;
constexpr int32_t BALLOON_NO_STOCK = 29;
constexpr int32_t EVENT_FIELD = 5;
// Used as an index into `jobList_`, so DrawFigure checks the list's length before reading it.
constexpr int32_t CARPENTER_JOB = 42;
constexpr int32_t FOCUS_CARPENTERS = 0;
constexpr int32_t FOCUS_DECIDE = 1;
// The top of the build window's hint, below the window's corner.
constexpr int32_t HINT_Y = 110;

int32_t Offered(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }
int32_t Carpenters(Ptr<SubForm> form) { return form->ary3_ == nullptr ? 0 : form->ary3_->Size(); }

// Wraps an index from either side, because C++ keeps the sign of a remainder: with 5 blocks, -2
// gives -2, then 3, then 3. The list must not be empty, or the remainder divides by zero; the step
// and the drawing both return early in that case.
Ptr<WharfBlock> BlockAt(Ptr<SubForm> form, int32_t i) {
  const int32_t n = Offered(form);
  return Cast<WharfBlock>(form->ary1_->ElementAt(((i % n) + n) % n));
}

// The work's length in seconds with `carpenters` sent, never under a minute.
int32_t BuildSeconds(Ptr<WharfBlock> block, int32_t carpenters) {
  // For 90 minutes of work, two carpenters leave 5400 - 3600 = 1800 seconds. Three would leave 0,
  // which the next line raises to 60.
  const int32_t t = 60 * block->buildTime_ - 60 * BUILD_WHARF_SPEED * carpenters;
  return t <= 0 ? 60 : t;
}

// The sum is widened to 64 bits before the multiplication, so a high surcharge times many
// carpenters cannot overflow 32 bits. A cost of 5000 with a surcharge of 300 and three carpenters
// gives 5900.
int64_t Price(Ptr<WharfBlock> block, int32_t carpenters) {
  return int64_t{block->GetBuildCost()} + int64_t{block->buildSpeedCost_} * carpenters;
}

void InitBuildWharfBlock(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->ary1_ = New<SubForm::List>();
  const Array<Ref<WharfBlock>>& blocks = app->wharfBlockList_;
  for (int32_t i = 0; i < blocks.Length(); ++i) {
    // A `find_` of 0 is the value that lets a block in. The number in stock is not looked at here,
    // so a block that has run out is still offered and StepChoose answers it with a warning.
    if (blocks[i] != nullptr && blocks[i]->type_ == WharfBlock::TYPE_SHOP &&
        blocks[i]->find_ == 0) {
      form->ary1_->AddElement(blocks[i]);
    }
  }
  Ptr<game::Wharf> dock = app->player_->wharf_;
  Ptr<data::City> city = dock != nullptr ? dock->GetCity() : nullptr;
  // Without a wharf or a city the list is empty rather than null, and the count in the balloon
  // then comes to 1.
  form->ary2_ = city != nullptr ? city->GetShopBuilding()->Untyped() : New<SubForm::List>();
  form->ary3_ = app->GetShipInCarpenter()->Untyped();
  Ref<java::util::Vector<game::Human>> party = app->player_->GetSearceForce(false);
  // The first member of the party speaks. With no party `crew_` is null and the drawing leaves
  // that figure out.
  form->crew_ = party != nullptr && party->Size() > 0 ? party->ElementAt(0)->GetCrew() : nullptr;
  form->value3_ = -1;
  form->SetEvent(EVENT_FIELD);
  app->eventList_[data::FixEvent::EV_WHARF_BUILD_GREETING]->ExeEvent();
}

void Warn(Ptr<SubForm> form, int32_t balloon) {
  form->value2_ = WARNING_FRAMES;
  form->value3_ = balloon;
}

// The carousel at rest: the side keys start a move, SELECT opens the build window.
bool StepChoose(Ptr<SubForm> form);

void StepDecide(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  Ptr<WharfBlock> block = BlockAt(form, form->select_);
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  const int32_t carpenters = Carpenters(form);
  // With no free carpenter the window has no carpenters' row, so the focus is held on decide and
  // the side and vertical keys do nothing.
  if (carpenters == 0) {
    form->value4_ = FOCUS_DECIDE;
  } else {
    // There are just two rows, so up and down both swap the focus.
    if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
      form->value4_ = form->value4_ == FOCUS_CARPENTERS ? FOCUS_DECIDE : FOCUS_CARPENTERS;
    }
    if (form->value4_ == FOCUS_CARPENTERS) {
      if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
        form->value5_ = std::max(0, form->value5_ - 1);
      } else if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
        const int32_t more = form->value5_ + 1;
        // One more carpenter needs three things: money for the price with him included, at least a
        // minute of work left with those already sent, and another free man. For 45 minutes of
        // work the first leaves 15, so a second may still go; that brings the rest to -15, so a
        // third is refused.
        if (player->GetMoney() >= Price(block, more) &&
            block->buildTime_ - BUILD_WHARF_SPEED * form->value5_ >= 1 && carpenters >= more) {
          form->value5_ = more;
        }
      }
    }
  }
  if (!keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    // Going back leaves `value5_` as it is, since StepChoose sets it to 0 whenever the window
    // opens again.
    if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->processStep_ = BUILD_WHARF_BLOCK_SELECT;
    return;
  }
  // SELECT on the carpenters' row only confirms the number and moves the focus on; it takes
  // another SELECT on decide to pay and build.
  if (form->value4_ == FOCUS_CARPENTERS) {
    form->value4_ = FOCUS_DECIDE;
    return;
  }
  Ptr<WharfArea> area = form->wharfArea_;
  // Money is not compared again here. StepChoose let the window open only if the bare cost was
  // covered, and each added carpenter was checked against the full price above. A new way to raise
  // `value5_` would need the same check.
  player->AddMoney(Player::MONEY_TYPE_OTHER, -Price(block, form->value5_));
  block->Add(-1);
  // Both times are in seconds: first what the carpenters save, then the whole work. For 90 minutes
  // and two carpenters they are 3600 and 5400.
  area->Build(block->id_, 60 * BUILD_WHARF_SPEED * form->value5_, 60 * block->buildTime_);
  // The carpenters are taken from the head of the free list as it stood when the screen opened,
  // and each is tied to the plot by its id. The second bound keeps the index inside the list.
  for (int32_t i = 0; i < form->value5_ && i < carpenters; ++i) {
    Ptr<game::Human> h = Cast<game::Human>(form->ary3_->ElementAt(i));
    h->wharfBuildAreaID_ = area->id_;
    h->Clear();
    h->SetState(game::Human::STATE_NORMAL);
  }
  form->Pop();
  app->eventList_[data::FixEvent::EV_WHARF_BUILD_START]->ExeEvent(area->GetbuildTimeStr());
}

bool StepChoose(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  form->value1_ = 0;
  // The two tests are not exclusive: if both side keys repeat in one update, the right one wins.
  if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) form->value1_ = -1;
  if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) form->value1_ = 1;
  if (form->value1_ != 0) {
    // A warning speaks of the block being left behind, so a move drops it at once and the count
    // balloon returns.
    form->value2_ = 0;
    form->value3_ = -1;
    form->frame_ = 0;
    form->processStep_ = BUILD_WHARF_BLOCK_MOVE;
    return true;
  }
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    Ptr<WharfBlock> block = BlockAt(form, form->select_);
    // The cost is compared without any surcharge, as carpenters are optional. Money comes before
    // stock, so a block that fails on both shows the money warning.
    if (app->player_->GetMoney() < block->GetBuildCost()) {
      Warn(form, BALLOON_NO_MONEY);
    } else if (block->num_ <= 0) {
      Warn(form, BALLOON_NO_STOCK);
    } else {
      form->value5_ = 0;
      form->value4_ = Carpenters(form) == 0 ? FOCUS_DECIDE : FOCUS_CARPENTERS;
      form->processStep_ = BUILD_WHARF_BLOCK_DECIDE;
      StepDecide(form);
    }
    return true;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) form->Pop();
  return true;
}

// Ends a move on its fourth update, or at once when a side key repeats. In the second case the
// step stays MOVE and the new direction starts from frame 0, which is how a held key turns the
// carousel without a stop at rest.
void StepMove(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  ++form->frame_;
  int32_t d = 0;
  if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    d = 1;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    d = -1;
  }
  if (d != 0) form->frame_ = MOVE_FRAMES;
  if (form->frame_ < MOVE_FRAMES) return;
  const int32_t n = Offered(form);
  // This must use `value1_` before the next direction replaces it below. Adding `n` once is
  // enough, because `select_` is at least 0 and the move at least -1: from block 0 of 5, a move
  // left gives 4.
  form->select_ = (form->select_ + form->value1_ + n) % n;
  form->frame_ = 0;
  form->value1_ = d;
  if (d == 0) form->processStep_ = BUILD_WHARF_BLOCK_SELECT;
}

bool ProBuildWharfBlock(Ptr<SubForm> form, bool) {
  // With no shop block ever had, there is nothing to offer: the plot stays empty.
  if (Offered(form) == 0) {
    form->Pop();
    return true;
  }
  // Counted down before the step runs, so a warning raised in this update keeps its full length.
  // Below zero the counter is held at 0 and the balloon's row is cleared.
  if (--form->value2_ < 0) {
    form->value2_ = 0;
    form->value3_ = -1;
  }
  switch (form->processStep_) {
    case BUILD_WHARF_BLOCK_MOVE:
      form->DrawAllForms();
      StepMove(form);
      break;
    case BUILD_WHARF_BLOCK_DECIDE:
      form->DrawAllForms();
      StepDecide(form);
      break;
    default:
      StepChoose(form);
      break;
  }
  return true;
}

// Only the build window keeps the pause of keys after a change of step, so that a held side
// key goes on turning the carousel.
bool KeepsKeys(int32_t step) { return step != BUILD_WHARF_BLOCK_DECIDE; }

// One box of the carousel; the boxes beside the chosen one are dimmed.
void DrawBuildBox(Ptr<Graphics> g, int32_t x, int32_t y, Ptr<WharfBlock> block, bool select,
                  bool sale) {
  Ptr<AppData> app = AppData::GetInstance();
  if (!select) g->SetRenderMode(Graphics::OP_REPL, 144, 0);
  // The guard resets the drawing mode on each way out, including the early returns below, so a
  // dimmed box does not dim what is drawn next.
  ScopeGuard mode([&] { Lib::ClearAlpha(g); });
  app->resWindow_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                           ResWindow::RESWINDOW_SEB_FOUNDATION);
  if (x < -66) return;
  // The box's interior runs from x + 5 to x + 72, cut to the window's 5 to 224. At rest the left
  // neighbour stands at x = -25 and shows 5 to 47, and the right one at 177 shows 182 to 224, so
  // both show 42 pixels. A box with nothing left inside stops here.
  const int32_t left = std::max(x + 5, 5);
  const int32_t right = std::min(x + 72, 224);
  if (right <= left) return;
  g->PushClip(static_cast<float>(left), static_cast<float>(y + 5), static_cast<float>(right - left),
              67);
  ScopeGuard clip([&] { g->PopClip(); });
  block->Draw(g, static_cast<float>(x + 7), static_cast<float>(y + 20));
  // Drawing changes the block: the flag is cleared for each box whose interior is visible, the
  // dimmed neighbours included. Boxes that returned above keep theirs.
  block->newDelete_ = 0;
  if (block->new_ == 0) {
    app->resCom_->DrawSeb(g, static_cast<float>(x + 5), static_cast<float>(y + 5),
                          ResCom::RESCOM_SEB_NEW);
  }
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, block->num_, static_cast<float>(x + 70),
                    static_cast<float>(y + 5), 0, Graphics::ANCHOR_RIGHT);
  const int32_t digits = Digits(block->num_);
  // The sign before the number moves 8 pixels left for each digit, as the number is aligned on its
  // right: one digit puts it at x + 53, two at x + 45.
  app->resCom_->DrawSeb(g, static_cast<float>(x + 61 - 8 * digits), static_cast<float>(y + 6),
                        ResCom::RESCOM_SEB_NUM_YELLOW_2, 13);
  // The price stands on the box's floor: two pixels above the place its layout gives, so that the
  // digits' foot and a comma's tail are not cut by the interior's clip.
  const int64_t cost = block->GetBuildCost();
  // A price the player cannot pay is passed as a negative number. Having exactly the cost is
  // enough, the same limit as in StepChoose.
  const bool poor = app->player_->GetMoney() < cost;
  Lib::DrawCommaNum(g, poor ? -cost : cost, static_cast<float>(x + 38), static_cast<float>(y + 60),
                    Graphics::ANCHOR_CENTER, true, false, true);
  if (select && sale) {
    app->resGame_->DrawSeb(g, static_cast<float>(x + 38), static_cast<float>(y + 42),
                           ResGame::RESGAME_SEB_WEEKLY_BONUS_SALE);
  }
}

void DrawFigure(Ptr<SubForm> form, Ptr<Graphics> g, int32_t seb, int32_t x, int32_t y,
                Ptr<game::Crew> crew) {
  Ptr<AppData> app = AppData::GetInstance();
  // At least one frame, since the count divides the loop counter on the next line.
  const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
  const int32_t frame = form->loopCounter_ % frames;
  if (crew != nullptr) {
    crew->Draw(g, static_cast<float>(x), static_cast<float>(y), 0, seb, frame);
  } else if (app->jobList_.Length() > CARPENTER_JOB) {
    app->jobList_[CARPENTER_JOB]->DrawSample(g, 0, static_cast<float>(x), static_cast<float>(y),
                                             seb, frame);
  }
}

// The build window: the time, the carpenters (when any are free), the price and decide.
void DrawDecide(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<WharfBlock> block) {
  Ptr<AppData> app = AppData::GetInstance();
  // The origin goes to the screen's corner so that the dimming starts there; the guard in
  // DrawBuildWharfBlock puts the old origin back afterwards.
  g->SetOrigin(0, 0);
  MyFormBase::FillFullAlpha(g);
  const bool withCarpenters = Carpenters(form) > 0;
  // Four rows make the box 103 high and three make it 83, so the hint at 110 clears it either way.
  const int32_t rows = withCarpenters ? 4 : 3;
  MyFormBase::DrawSelectBox(g, 142, 20 * rows + 23);
  g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"<0>の建築", block->name_), 71, 5,
                Graphics::ANCHOR_CENTER, Graphics::WHITE);
  // Each block below takes the next row, so without carpenters the price and decide move up by
  // one: the price from 71 to 51, decide from 91 to 71.
  int32_t j = 0;
  const auto rowY = [&](int32_t k) { return 31 + 20 * k; };
  {
    const int32_t b = rowY(j++);
    g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"所要(分)"), 19, static_cast<float>(b - 6),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
    const int32_t t = BuildSeconds(block, form->value5_);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM2, t / 60, 105, static_cast<float>(b - 5), 0,
                      Graphics::ANCHOR_RIGHT);
    app->resCom_->DrawSeb(g, 105, static_cast<float>(b - 5), ResCom::RESCOM_SEB_NUM2, 10);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM2, MyFormBase::Format(t % 60, 2, u'0'), 124,
                      static_cast<float>(b - 5), 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
  if (withCarpenters) {
    const int32_t b = rowY(j++);
    const bool focus = form->value4_ == FOCUS_CARPENTERS;
    form->FillCommandArea(g, focus, 17, b - 8, 108, 15,
                          MyFormBase::Enter(GameView::VALUE_4 | FOCUS_CARPENTERS));
    if (focus) form->DrawLRArrow(g, 11, b, 120);
    MyFormBase::DrawCommandStringE(SubForm::Jp() ? nullptr : form->LF(u"10,,+1"), g, focus,
                                   SubForm::LT(u"派遣人数"), 19, b - 6, Graphics::ANCHOR_TOP_LEFT,
                                   AppData::COLOR_FONT_BLACK);
    // Japanese text has one more glyph after the numbers, so they stand 10 pixels further left to
    // make room.
    const bool jp = SubForm::Jp();
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, form->value5_, jp ? 91 : 101,
                      static_cast<float>(b - 5), 0, Graphics::ANCHOR_RIGHT);
    app->resCom_->DrawSeb(g, jp ? 91 : 101, static_cast<float>(b - 6),
                          ResCom::RESCOM_SEB_NUM_YELLOW_2, 16);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, Carpenters(form), jp ? 115 : 125,
                      static_cast<float>(b - 5), 0, Graphics::ANCHOR_RIGHT);
    if (jp)
      app->resCom_->DrawSeb(g, 116, static_cast<float>(b - 4), ResCom::RESCOM_SEB_NUM_YELLOW_2, 21);
  }
  {
    const int32_t b = rowY(j++);
    g->DrawString(form->LF(u"10,,+1"), SubForm::LT(u"建築費"), 19, static_cast<float>(b - 6),
                  Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
    Lib::DrawMoney(g, Price(block, form->value5_), 124, static_cast<float>(b - 6),
                   Graphics::ANCHOR_RIGHT, true);
  }
  {
    const int32_t b = rowY(j++);
    g->FillRect(16, static_cast<float>(b - 10), 110, 18, Rgb(206, 233, 255));
    const bool focus = form->value4_ == FOCUS_DECIDE;
    form->FillCommandArea(g, focus, 17, b - 8, 108, 15,
                          MyFormBase::Slist(GameView::VALUE_4 | FOCUS_DECIDE));
    MyFormBase::DrawCommandString(g, focus, SubForm::LT(u"決定"), 71, b - 6,
                                  Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  }
  // The hint stands at one place under the box, with or without the carpenters' row.
  const String hint = SubForm::LT(u"職業｢大工｣派遣で早く完成できる");
  // The box is 16 wider than the text and stays centred on 71, like the text: a width of 100 puts
  // it from 13 to 129.
  const int32_t w = g->StringWidth(hint);
  MyFormBase::DrawMiniBox(g, (126 - w) / 2, HINT_Y, w + 16);
  g->DrawString(hint, 71, HINT_Y + 4, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
}

void DrawBuildWharfBlock(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  const int32_t n = Offered(form);
  if (n == 0) return;
  Ptr<AppData> app = AppData::GetInstance();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  const bool deciding = form->processStep_ == BUILD_WHARF_BLOCK_DECIDE;
  form->DrawWindowBase(g, 229, 182, 0, MyFormBase::WINDOW_OFFSET_Y,
                       SubForm::LT(u"島に建築する ") + String::FromInt(form->select_ + 1) + u"/" +
                           String::FromInt(n),
                       8, !deciding);
  if (form->resEvent_ != nullptr) {
    g->PushClip(2, 22, 225, 80);
    ScopeGuard clip([&] { g->PopClip(); });
    form->resEvent_->DrawSeb(g, 0, 22, 0, 0);
  }
  const bool moving = form->processStep_ == BUILD_WHARF_BLOCK_MOVE;
  int32_t o = 0;
  if (moving && form->value1_ != 0) {
    // The boxes slide against the move: going right shifts them towards -101, one box's pitch. The
    // next block thus nears the middle, and when StepMove changes `select_` and the shift drops to
    // 0, the picture goes on without a jump.
    o = Graph::Easing(0, form->value1_ == -1 ? 101 : -101, 3, form->frame_, 100);
  }
  const bool sale = app->player_->CheckWeeklyBonus(data::WeeklyBonus::TYPE_WHARF_BUILD_PRICE_HALF);
  {
    g->PushClip(2, 22, 225, 80);
    ScopeGuard clip([&] { g->PopClip(); });
    // Five boxes, though three are in view at rest: during a move an outer one slides into a
    // neighbour's place, from 278 to 177. With fewer than five blocks the same block fills several
    // boxes.
    for (int32_t k = -2; k <= 2; ++k) {
      DrawBuildBox(g, 76 + 101 * k + o, 24, BlockAt(form, form->select_ + k), k == 0 && !moving,
                   sale);
    }
  }
  if (!deciding) {
    // The middle box takes a touch as SELECT only at rest, while no other block is sliding through
    // its place.
    if (!moving) {
      Ptr<selka::tessel::ui::Seb> pedestal =
          app->resWindow_->seb[ResWindow::RESWINDOW_SEB_FOUNDATION];
      GameView::AddTouch(g, GameView::ID_KEYCLICK, 76, 24, pedestal, 0, GameView::KEYID_SELECT);
    }
    form->DrawLRArrow(g, 66, 51, 95);
  }
  DrawFigure(form, g, ResBody::RESBODY_SEB_HAND_RIGHT, 53, 101, nullptr);
  if (form->crew_ != nullptr) {
    DrawFigure(form, g, ResBody::RESBODY_SEB_EQUIP_WAIT_DOWN, 175, 101, form->crew_);
  }
  Ptr<WharfBlock> block = BlockAt(form, form->select_);
  if (form->value2_ >= 1 && form->value3_ != -1) {
    data::Balloon::DrawFukidashi(g, form->value3_, 175, 80);
  } else {
    // Starts at 1 to count the shop about to be built: two of this type on the island give 3.
    // Facilities without a block are passed over.
    int32_t same = 1;
    for (int32_t i = 0; form->ary2_ != nullptr && i < form->ary2_->Size(); ++i) {
      Ptr<WharfBlock> built = Cast<WharfArea>(form->ary2_->ElementAt(i))->GetBlock();
      if (built != nullptr && built->shopType_ == block->shopType_) ++same;
    }
    const int32_t side = SubForm::Jp()                ? data::Balloon::VALUE_SIDE_LEFT
                         : app->isSC() || app->isTC() ? data::Balloon::VALUE_SIDE_CENTER
                                                      : data::Balloon::VALUE_SIDE_RIGHT;
    data::Balloon::DrawFukidashiValue(g, BALLOON_COUNT, 175, 80, same,
                                      ResCom::RESCOM_SEB_NUM_YELLOW_2, side);
  }
  app->DrawSubBox(g, 8, 104, 213, 74);
  g->DrawString(block->name_, 114, 115, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  g->DrawString(form->LF(u"10,,+1", g, block->explain_, 205), block->explain_, 114, 141,
                Graphics::ANCHOR_CENTER, Graphics::WHITE);
  // Drawn last, because the build window dims and covers what is already on the screen.
  if (deciding) DrawDecide(form, g, block);
}

}  // namespace

// The functions named here keep no state of their own; what must last between updates is in the
// form's slots.
SubFormScreen BuildWharfBlockScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .keepsKeys = KeepsKeys,
                       .init = InitBuildWharfBlock,
                       .step = ProBuildWharfBlock,
                       .draw = DrawBuildWharfBlock};
}

}  // namespace marrowtide::form
