// The monster fortune of the farm: for a fee in medals the keeper lays out five eggs behind a
// curtain, the player picks one, and a monster of level 50 of that egg's species is born into the
// farm under the name the player gives it. The draw and the egg chosen are kept with the game, so
// a fortune paid for goes on where it stopped, even after the game was closed.
//
// Slots: `processStep_` the step (MONSTER_LOTTERY_PRO_...); `select_` the egg under the cursor;
// `frame_` the curtain's frame, its last one open; `value1_` the frames of the birth; `value2_`
// 0 until the monster shows, then its frames (its hop); `value3_` the command of the last step
// (0 keep the name, 1 rename); `text_` the newborn's name; `resEvent_` the scene behind the eggs;
// `result_` 0 once a monster is born, else 1.

#include <algorithm>

#include "game/data/balloon.h"
#include "game/data/enemy_model.h"
#include "game/data/resident.h"
#include "game/data/weekly_bonus.h"
#include "game/ext/lib.h"
#include "game/form/screen_shorthands.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/monster.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/eggs/eggs_screens.h"
#include "game/surface/game_view.h"
#include "library/input/canvas.h"
#include "library/input/keys.h"
#include "library/input/panel/main_panel.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/service/selka_base.h"

namespace marrowtide::form {

using data::EnemyModel;
using ext::util::Lib;
using game::Egg;
using game::Monster;
using game::Player;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::ResEgg;
using main::ResEnemy;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The numeric order matters, not just the names: the drawing shows the keeper for steps up to
// CURTAIN_CLOSE and treats the picked egg as hatching from BIRTH on. A new step has to be numbered
// so that both comparisons still hold.
constexpr int32_t MONSTER_LOTTERY_PRO_PAY = 0;
constexpr int32_t MONSTER_LOTTERY_PRO_SET = 1;
constexpr int32_t MONSTER_LOTTERY_PRO_CURTAIN_CLOSE = 2;
constexpr int32_t MONSTER_LOTTERY_PRO_CURTAIN_OPEN = 3;
constexpr int32_t MONSTER_LOTTERY_PRO_SELECT_EGG = 4;
constexpr int32_t MONSTER_LOTTERY_PRO_BIRTH = 5;
constexpr int32_t MONSTER_LOTTERY_PRO_BIRTH_2 = 6;
constexpr int32_t MONSTER_LOTTERY_PRO_BIRTH_3 = 7;

// The fortune's state in the play-through: none waiting, paid for, an egg chosen.
constexpr int32_t LOTTERY_NONE = 0;
// On reopening, PAID starts again at the curtain with the draw that was kept, and CHOSEN goes
// straight to the birth of the egg in `lotteryIndex_`.
constexpr int32_t LOTTERY_PAID = 1;
constexpr int32_t LOTTERY_CHOSEN = 2;

constexpr int32_t PRICE = 10;
constexpr int32_t PRICE_BONUS_DAY = 7;
constexpr int32_t MIDDLE_EGG = 2;
// The shaking ends on the first count above this, so on the 41st step. The breaking picture
// changes every 10 counts, which gives frames 0 to 4 if the sheet has that many.
constexpr int32_t SHAKE_FRAMES = 40;
constexpr int32_t BIRTH_TAIL_FRAMES = 9;
constexpr int32_t SE_BIRTH = 35;
constexpr int32_t JINGLE_BIRTH = 28;
constexpr int32_t BORN_LV = 50;
constexpr int32_t BORN_RACIAL_LV = 2;
constexpr int32_t MONSTER_NAME_MAX = 12;
constexpr int32_t NAME_INPUT_MODE = 2;
constexpr int32_t FARM_KEEPER = 13;
// The hop's middle value, height 0 being its start and its end. Its parameter grows by HOP_STEP a
// frame up to HOP_END, which takes 4096 / 256 = 16 frames.
constexpr int32_t HOP_TOP = -100;
constexpr int32_t HOP_STEP = 256;
constexpr int32_t HOP_END = 4096;
constexpr int32_t MEDAL_ICON_FRAME = 1;

Ptr<Player> ThePlayer() { return App()->player_; }

// The index of the curtain's last frame, one less than the frame count and never below 0, so that
// it can be drawn even for an empty animation.
int32_t CurtainLast() {
  return std::max(App()->resWindow_->seb[ResWindow::RESWINDOW_SEB_CURTAIN]->GetMaxFrame() - 1, 0);
}

int32_t EggCount() {
  const Array<int32_t>& list = ThePlayer()->lotteryList_;
  return list.IsNull() ? 0 : list.Length();
}

// Turns a place in the draw into its species. The result is null for a place outside the list and
// for a kept number outside the species table, so callers test it before use.
Ptr<EnemyModel> EggModel(int32_t i) {
  const Array<int32_t>& list = ThePlayer()->lotteryList_;
  const Array<Ref<EnemyModel>>& models = App()->enemyModelList_;
  if (list.IsNull() || i < 0 || i >= list.Length() || list[i] < 0 || list[i] >= models.Length()) {
    return nullptr;
  }
  return models[list[i]];
}

// A draw kept in the save that names no model (a save of another table) is drawn again, so that
// a fortune paid for always has its eggs.
void KeepDrawUsable() {
  Ptr<Player> player = ThePlayer();
  // An empty draw counts as unusable, and the loop stops at the first egg without a species; one
  // bad entry replaces the whole draw.
  bool usable = EggCount() > 0;
  for (int32_t i = 0; usable && i < EggCount(); ++i) usable = EggModel(i) != nullptr;
  if (usable) return;
  // The state is read before the new draw and written back after it. CHOSEN falls back to PAID
  // because the kept index pointed into the old list: the player picks again but does not pay
  // again.
  const int32_t step = player->lotteryStep_;
  player->InitLotteryState();
  player->lotteryStep_ = step == LOTTERY_NONE ? LOTTERY_NONE : LOTTERY_PAID;
}

// Rainbow for the rare species and those that never hatch from an egg, red for the evolved and
// white for the others.
int32_t EggImage(Ptr<EnemyModel> model) {
  // The rainbow test comes first, so an evolved species that does not hatch gets a rainbow egg and
  // not a red one.
  if (model->evoRank_ == EnemyModel::EVO_RANK_LIMIT || !model->IsBirth()) return Egg::IMG_RAINBOW;
  return model->evoRank_ == EnemyModel::EVO_RANK_HARD ? Egg::IMG_RED : Egg::IMG_WHITE;
}

void InitMonsterLottery(Ptr<SubForm> form) {
  form->SetEvent(5);
  // The curtain starts open. Closing counts down from this frame, and a fortune resumed at the
  // birth skips both curtain steps and needs its eggs in sight from the start.
  form->frame_ = CurtainLast();
}

bool Select(Ptr<SubForm> form) { return form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT); }

// Medals are checked first, then room on the farm, and only when both suffice is anything taken.
// Room has to be settled before payment, because Welcome adds the newborn without asking again.
void StepPay(Ptr<SubForm> form) {
  Ptr<Player> player = ThePlayer();
  if (Select(form)) {
    const int32_t price = GetLotteryCost();
    if (player->GetResearchPoint(Player::POINT_MEDAL) < price) {
      form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, price));
    } else if (!player->IsAddFarmMonster()) {
      form->Push(SubForm::LT(u"ﾓﾝｽﾀｰ牧場が一杯です"));
    } else {
      player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -price);
      // The state is set after InitLotteryState, in the same order as in KeepDrawUsable, so that
      // PAID is what remains beside the fresh draw.
      player->InitLotteryState();
      player->lotteryStep_ = LOTTERY_PAID;
      selka::tessel::system::SelkaBase::GetInstance()->AccessCounter(
          selka::tessel::system::SelkaBase::ACCESSCOUNT_COMMON, u"lottery");
      form->processStep_ = MONSTER_LOTTERY_PRO_SET;
    }
  } else if (App()->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // Leaving by the soft key is handled in this step alone; once the fee is paid, the screen
    // closes through Welcome.
    form->Pop();
  }
}

void StepSelectEgg(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  const int32_t count = EggCount();
  // The test for a count above 0 also keeps the remainder from dividing by zero. Adding count - 1
  // moves left without going negative: with five eggs, 0 becomes 4 % 5 = 4, and right from 4 gives
  // 5 % 5 = 0.
  if (count > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    form->select_ = IntRem(form->select_ + count - 1, count);
  } else if (count > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->select_ = IntRem(form->select_ + 1, count);
  } else if (Select(form) && form->select_ >= 0 && form->select_ < count) {
    // The choice goes to the player's data as well as to the form, so that CreateMonsterLottery
    // can resume with this very egg and the pick cannot be made a second time.
    ThePlayer()->lotteryStep_ = LOTTERY_CHOSEN;
    ThePlayer()->lotteryIndex_ = form->select_;
    form->processStep_ = MONSTER_LOTTERY_PRO_BIRTH;
  }
}

void OpenNameEntry(Ptr<SubForm> form) {
  form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_NONE);
  const String label = vxl::panel::MainPanel::IsSupportsLanguage() ? SubForm::LT(u"仲間の名前")
                                                                   : String(u"Crewmate Name");
  Ref<vxl::panel::MainPanel> panel =
      New<vxl::panel::MainPanel>(label, form->text_, MONSTER_NAME_MAX, NAME_INPUT_MODE, nullptr);
  // The answer arrives through a callback that may outlive the screen. The weak reference keeps
  // the panel from holding the screen alive, and the lock fails once it is gone. A null result
  // leaves the name as it was.
  Weak<SubForm> self(form);
  panel->Show(form->canvas_, [self](const String& result) {
    Ref<SubForm> screen = self.Lock();
    if (screen != nullptr && !result.IsNull()) screen->text_ = result;
  });
}

// The newborn joins the farm under its name, a new draw waits for the next fortune, and the game
// is saved.
void Welcome(Ptr<SubForm> form) {
  Ptr<Player> player = ThePlayer();
  Ptr<EnemyModel> model = EggModel(form->select_);
  // Without a species nothing is changed and the screen stays in the naming step.
  if (model == nullptr) return;
  Ref<Monster> monster = New<Monster>(model, BORN_LV, BORN_RACIAL_LV);
  // The same mark that OpenBookEntry sets when a species is bought for the monster book.
  model->newFind_ = 1;
  monster->Evolutioned();
  monster->SetName(form->text_);
  player->AddFarmMonster(monster);
  // The draw is renewed before the save, so that the saved game never holds the newborn together
  // with the fortune it came from.
  player->InitLotteryState();
  App()->AutoSave(true);
  // ProMonsterLottery writes 1 here at the start of each step, so this 0 lasts only because the
  // form is popped right after it.
  form->result_ = 0;
  form->Pop();
}

void StepName(Ptr<SubForm> form) {
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // There are only two rows, so up and down do the same thing: they swap 0 and 1.
  if (canvas->CheckKeyPulse(KeyBits::KEY_UP) || canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value3_ = form->value3_ == 0 ? 1 : 0;
  } else if (Select(form)) {
    if (form->value3_ == 1) {
      OpenNameEntry(form);
    } else {
      Welcome(form);
    }
  }
}

// Runs one frame of the fortune and moves on by at most one step. PAY waits for the fee,
// SELECT_EGG for the pick and the last step for the name; the others run on counters.
bool ProMonsterLottery(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = App();
  form->DrawAllForms();
  form->SetSoftLabel(AppData::SOFT_NONE, form->processStep_ == MONSTER_LOTTERY_PRO_PAY
                                             ? AppData::SOFT_MODORU
                                             : AppData::SOFT_NONE);
  // Counts only once the birth has set it to 1, and goes on through the naming step. As it runs
  // before the switch, the frame that starts it still ends at 1.
  if (form->value2_ != 0) form->value2_ += 1;
  form->result_ = 1;
  switch (form->processStep_) {
    case MONSTER_LOTTERY_PRO_PAY:
      StepPay(form);
      break;
    // Paid fortunes enter here, whether just bought or resumed, which puts the cursor on the
    // middle egg before the curtain moves.
    case MONSTER_LOTTERY_PRO_SET:
      form->select_ = MIDDLE_EGG;
      form->processStep_ = MONSTER_LOTTERY_PRO_CURTAIN_CLOSE;
      break;
    case MONSTER_LOTTERY_PRO_CURTAIN_CLOSE:
      form->frame_ -= 1;
      if (form->frame_ < 0) {
        // The counter is held at 0 because the drawing uses it as a frame number. From the next
        // step on, the eggs are drawn where the keeper stood, and the closed curtain hides the
        // exchange.
        form->frame_ = 0;
        form->processStep_ = MONSTER_LOTTERY_PRO_CURTAIN_OPEN;
      }
      break;
    case MONSTER_LOTTERY_PRO_CURTAIN_OPEN:
      form->frame_ += 1;
      if (form->frame_ > CurtainLast()) {
        form->frame_ = CurtainLast();
        form->processStep_ = MONSTER_LOTTERY_PRO_SELECT_EGG;
      }
      break;
    case MONSTER_LOTTERY_PRO_SELECT_EGG:
      StepSelectEgg(form);
      break;
    case MONSTER_LOTTERY_PRO_BIRTH:
      form->value1_ += 1;
      if (form->value1_ > SHAKE_FRAMES) {
        app->PlaySe(SE_BIRTH);
        // `value1_` is shared by the shaking and the hatching, so each hands it on at 0.
        form->value1_ = 0;
        form->processStep_ = MONSTER_LOTTERY_PRO_BIRTH_2;
      }
      break;
    case MONSTER_LOTTERY_PRO_BIRTH_2:
      form->value1_ += 1;
      // The hop's clock starts with the hatching, while the broken egg is still shown; when the
      // monster appears at `value1_` 3, `value2_` is 3 too.
      if (form->value1_ == 1) form->value2_ = 1;
      if (form->value1_ >
          app->GetEffectMaxFrame(ResEffect::RESEFFECT_SEB_DOWN_SMOKE) + BIRTH_TAIL_FRAMES) {
        Ptr<EnemyModel> model = EggModel(form->select_);
        // The species' own name is the newborn's name until the player changes it.
        form->text_ = model == nullptr ? String(u"") : model->name_;
        form->value1_ = 0;
        form->jingle_ = JINGLE_BIRTH;
        form->processStep_ = MONSTER_LOTTERY_PRO_BIRTH_3;
      }
      break;
    // The naming step has no successor; it repeats until Welcome closes the form.
    default:
      StepName(form);
      break;
  }
  return true;
}

// ---- drawing ----

void DrawKeeper(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  if (FARM_KEEPER < app->residentList_.Length() && app->residentList_[FARM_KEEPER] != nullptr) {
    app->residentList_[FARM_KEEPER]->Draw(g, 120, 155);
  }
  const String line = SubForm::LT(u"何が出るかな？");
  data::Balloon::DrawFukidashi(g, -(g->StringWidth(line) - 8), 120, 125);
  g->DrawString(line, 120, 107, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  static_cast<void>(form);
}

int32_t HopHeight(Ptr<SubForm> form) {
  // Frame 1 gives 256 and frame 16 gives 4096; the cap holds the parameter there, as `value2_`
  // keeps counting.
  return Lib::Bezier(0, HOP_TOP, 0, std::min(form->value2_ * HOP_STEP, HOP_END));
}

// Draws the picked egg by step: breaking, then broken for counts 0 to 2, then the hopping monster,
// and at last the monster standing still. `model` must not be null; DrawEggs skips such eggs
// before calling.
void DrawChosen(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<EnemyModel> model, int32_t x, int32_t y) {
  Ptr<AppData> app = App();
  const int32_t last =
      std::max(app->resEgg_->seb[ResEgg::RESEGG_SEB_EGG_BREAK]->GetMaxFrame() - 1, 0);
  const int32_t step = form->processStep_;
  if (step == MONSTER_LOTTERY_PRO_BIRTH_3) {
    model->Draw(g, x, y, 0, ResEnemy::RESENEMY_SEB_WALK_DOWN, 0);
    return;
  }
  if (step == MONSTER_LOTTERY_PRO_BIRTH) {
    // Counts 0 to 9 show frame 0, 10 to 19 frame 1 and so on, held at the sheet's last frame.
    Egg::DrawEgg(g, x, y, EggImage(model), ResEgg::RESEGG_SEB_EGG_BREAK,
                 std::min(IntDiv(form->value1_, 10), last));
  } else if (form->value1_ < 3) {
    Egg::DrawEgg(g, x, y, EggImage(model), ResEgg::RESEGG_SEB_EGG_BREAK, last);
  } else {
    model->Draw(g, x, y, HopHeight(form), ResEnemy::RESENEMY_SEB_WALK_DOWN, 0);
  }
  // Drawn last so that the smoke lies over the egg or monster. Its frame is the step's own
  // counter, and the naming step has returned before this point.
  Lib::DrawScaleSeb(g, app->resEffect_, x, y, ResEffect::RESEFFECT_SEB_DOWN_SMOKE, form->value1_,
                    2.0f);
}

void DrawEggs(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  const int32_t step = form->processStep_;
  for (int32_t i = 0; i < EggCount(); ++i) {
    Ptr<EnemyModel> model = EggModel(i);
    if (model == nullptr) continue;
    // Eggs stand 44 pixels apart, every second one 12 lower. Egg 1 has its left edge at 17 + 44 =
    // 61, its centre at 76 and its foot at 146 + 12 = 158.
    const int32_t e = 17 + 44 * i;
    const int32_t b = IntRem(i, 2) == 1 ? 12 : 0;
    const int32_t cx = e + 15;
    const int32_t cy = 146 + b;
    if (i == form->select_ && step >= MONSTER_LOTTERY_PRO_BIRTH) {
      DrawChosen(form, g, model, cx, cy);
    } else {
      Egg::DrawEgg(g, cx, cy, EggImage(model), ResEgg::RESEGG_SEB_EGG_PLACE, 0);
    }
    const Array<String>& sizes = EnemyModel::SIZE_STR();
    if (model->size_ >= 0 && model->size_ < sizes.Length()) {
      g->SetColor(Rgb(30, 30, 255));
      g->DrawStringBold(sizes[model->size_], F(e + 7), F(138 + b), AppData::COLOR_FONT_WHITE);
    }
    model->DrawIcon(g, F(e + 15), F(138 + b));
    if (step == MONSTER_LOTTERY_PRO_SELECT_EGG) {
      if (form->Active()) {
        // The egg's index travels in the low bits of the touch value, and areas are registered
        // only while this screen is the active one.
        GameView::AddTouch(g, GameView::ID_ENTER, e, 106 + b, 30, 40, GameView::VALUE_SELECT | i);
      }
      if (i == form->select_) {
        // The finger bobs by 0 to 3 pixels, moving every second count: counts 0 to 7 give 0, 0, 1,
        // 1, 2, 2, 3, 3.
        app->resCom_->DrawSeb(g, F(e + 15), F(106 + b + IntRem(IntDiv(form->loopCounter_, 2), 4)),
                              ResCom::RESCOM_SEB_FINGER_D, 0);
      }
    }
  }
}

void DrawNameChoice(Ptr<SubForm> form, Ptr<Graphics> g) {
  // The order of the rows is the meaning of `value3_`: StepName takes row 0 as keeping the name
  // and row 1 as renaming.
  static constexpr const char16_t* ROWS[] = {u"よろしく", u"名前を変えちゃう"};
  App()->DrawSubBox(g, 13, 165, 213, 72);
  // The level is written out in the text, so it has to be changed together with BORN_LV. The name
  // is read from `text_` each frame and shows a renaming at once.
  g->DrawString(SubForm::LT(u"Lv50 <0> 誕生!", form->text_), 120, 170, Graphics::ANCHOR_CENTER,
                AppData::COLOR_FONT_WHITE);
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t y = 193 + 24 * i;
    form->FillCommandArea(g, i == form->value3_, 43, y - 2, 155, 16,
                          SubForm::Drug(GameView::VALUE_3 | i, true));
    g->DrawString(SubForm::LT(String::FromUtf16(ROWS[i])), 119, F(y), Graphics::ANCHOR_CENTER,
                  AppData::COLOR_FONT_WHITE);
  }
}

void DrawPayButton(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = App();
  // The button is drawn with an empty label, as its text, the medal and the price are laid over it
  // separately.
  form->DrawExButton(g, u"", AppData::COLOR_FONT_WHITE, 120, 176, Graphics::ANCHOR_CENTER, true,
                     MyFormBase::KEYID_SELECT, true);
  selka::tessel::ui::TextLayout::Draw(g, SubForm::LT(u"卵を選択"), 72, 184, 60, 12,
                                      AppData::COLOR_FONT_WHITE, 6,
                                      MyFormBase::ANCHOR_CENTER_MIDDLE, false);
  app->resCom_->DrawSeb(g, 132, 182, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, MEDAL_ICON_FRAME);
  const int32_t price = GetLotteryCost();
  // The same test as in StepPay. A red price does not disable the button; pressing it opens the
  // shortage offer.
  const bool short_ = ThePlayer()->GetResearchPoint(Player::POINT_MEDAL) < price;
  app->DrawNumImage(g, short_ ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_YELLOW_2, price,
                    148, 184);
}

void DrawMonsterLottery(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = App();
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  Lib::SetCenterOrigin(g);
  const int32_t step = form->processStep_;
  app->DrawSubBox(g, 13, 39, 213, 26);
  g->DrawString(SubForm::LT(step == MONSTER_LOTTERY_PRO_SELECT_EGG ? String(u"たまごを選んでね")
                                                                   : String(u"モンスターおみくじ")),
                120, 46, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_WHITE);
  if (form->resEvent_ != nullptr) form->resEvent_->DrawSeb(g, 0, 82, 0, 0);
  if (step <= MONSTER_LOTTERY_PRO_CURTAIN_CLOSE) {
    DrawKeeper(form, g);
  } else {
    DrawEggs(form, g);
  }
  // The curtain comes after the keeper or the eggs so that it covers them, and before the boxes
  // and buttons so that they stay readable.
  app->resWindow_->DrawSeb(g, 0, 82, ResWindow::RESWINDOW_SEB_CURTAIN, form->frame_);
  if (step == MONSTER_LOTTERY_PRO_BIRTH_3) DrawNameChoice(form, g);
  if (step == MONSTER_LOTTERY_PRO_SELECT_EGG) {
    form->DrawExButton(g, SubForm::LT(u"孵化する"), AppData::COLOR_FONT_WHITE, 120, 176,
                       Graphics::ANCHOR_CENTER, true, MyFormBase::KEYID_SELECT, false);
  }
  if (step == MONSTER_LOTTERY_PRO_PAY) DrawPayButton(form, g);
  // The origin was moved to centre the screen; the caller's own is put back for whatever is drawn
  // next.
  g->SetOrigin(ox, oy);
}

}  // namespace

// Asked anew by both the button and the payment, so the price shown and the price taken follow the
// same rule: 7 medals while the weekly bonus holds, otherwise 10.
int32_t GetLotteryCost() {
  return ThePlayer()->CheckWeeklyBonus(data::WeeklyBonus::TYPE_MONSTER_LOTTERY) ? PRICE_BONUS_DAY
                                                                                : PRICE;
}

Ref<SubForm> CreateMonsterLottery() {
  // Has to come first: it may replace the draw and turn CHOSEN into PAID, and the tests below rely
  // on the outcome.
  KeepDrawUsable();
  Ptr<Player> player = ThePlayer();
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_MONSTER_LOTTERY);
  if (player->lotteryStep_ == LOTTERY_CHOSEN && player->lotteryIndex_ >= 0 &&
      player->lotteryIndex_ < EggCount()) {
    form->processStep_ = MONSTER_LOTTERY_PRO_BIRTH;
    form->select_ = player->lotteryIndex_;
  } else if (player->lotteryStep_ != LOTTERY_NONE) {
    // Also reached by a chosen egg whose index lies outside the draw, which is then picked again.
    // With nothing paid, neither branch applies and the form stays at its initial step.
    player->lotteryStep_ = LOTTERY_PAID;
    form->processStep_ = MONSTER_LOTTERY_PRO_SET;
  }
  return form;
}

SubFormScreen MonsterLotteryScreen() {
  // Only the starting label; ProMonsterLottery sets both labels again on each step.
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitMonsterLottery,
                       .step = ProMonsterLottery,
                       .draw = DrawMonsterLottery};
}

}  // namespace marrowtide::form
