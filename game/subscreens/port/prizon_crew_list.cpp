// The prisoners (`TYPE_PRIZON_CREW_LIST`): the enemies taken on quests and surveys, held in the
// prisons of the ship, each with a bounty paid when handed over at the home port, which also
// raises the world power. A prisoner can instead be hired into the crew for money and medals, or
// let go. The list opens on the ship's prisons, on the prisoners just taken on a quest, on the
// arrival home with prisoners aboard, and at the home port's pick-up office.
//
// Slots: `mode_` which list (PRIZON_CREW_MODE_…); `isBase_` 0 at the home port (or without a
// ship, and always at the office), 1 elsewhere; `select_`, `scrollValue_`, `camY_` the row and
// the scroll; `value1_` the command for one prisoner (0 hire, 1 release or hand over);
// `value2_` the right column (0 bounty, 1 mastered jobs, 2 job); `processStep_` the step;
// `dialog_` the question waiting for its answer; `object_` the rows (PrisonRows).

#include <vector>

#include "game/data/balloon.h"
#include "game/data/city.h"
#include "game/data/fix_event.h"
#include "game/data/job.h"
#include "game/ext/lib.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/deck_fighter.h"
#include "game/model/player/player.h"
#include "game/model/world/map/deck_chip.h"
#include "game/model/world/map/deck_map.h"
#include "game/model/world/map/ship_in_build.h"
#include "game/model/world/map/ship_in_chip.h"
#include "game/model/world/map/ship_in_map.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using ext::util::Lib;
using game::Character;
using game::Crew;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::ResWindow;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Quest and city lists start with a header row wherever they are opened. The other two get one
// only when isBase_ is 0, and they also pad the list with empty cells up to the prison capacity.
constexpr int32_t PRIZON_CREW_MODE_NORMAL = 0;
constexpr int32_t PRIZON_CREW_MODE_QUEST = 1;
constexpr int32_t PRIZON_CREW_MODE_CITY = 2;
constexpr int32_t PRIZON_CREW_MODE_SHOP = 3;

// Only the first two steps have a handler in ProPrizonCrewList. The other two just wait for a
// dialog's answer, so a refusal has to set the step back to PRIZON_CREW_LIST_SELECT or the screen
// would stop taking input.
constexpr int32_t PRIZON_CREW_LIST_SELECT = 0;
constexpr int32_t PRIZON_CREW_LIST_FRIEND = 1;
constexpr int32_t PRIZON_CREW_LIST_TO_MONEY = 2;
constexpr int32_t PRIZON_CREW_LIST_TO_SHIP = 3;

constexpr int32_t COMMAND_HIRE = 0;
constexpr int32_t COMMAND_LET_GO = 1;
constexpr int32_t COLUMNS = 3;
constexpr int32_t ROWS_IN_VIEW = 5;
// One row more than the keys count on, because a dragged list shows parts of two rows. With the
// camera 12 pixels down, row 5 stands at 52 + 24 * 5 - 12 = 160, still inside the clip that ends
// at 166.
constexpr int32_t ROWS_DRAWN = 6;
constexpr int32_t ROW_H = 24;
// The rows' clip, and how far the finger right of the chosen row reaches past it.
constexpr int32_t LIST_CLIP_Y = 52;
constexpr int32_t LIST_CLIP_W = 228;
constexpr int32_t LIST_CLIP_H = 114;
constexpr int32_t FINGER_CLIP_ROOM = 8;
constexpr int32_t HINT_PERIOD = 30;
constexpr int32_t ANSWER_YES = 0;
constexpr int32_t BALLOON_PRISONER = 21;

// Every question shares the one `dialog_` slot and gives the same yes or no, so this value is what
// tells StepAnswer which action the answer belongs to.
enum class Question { None, LetGo, CrewFull, HandOver, ToShip };

// One row: a prisoner, where it is held (storey and prison, −1 for a quest's), and whether it
// is checked for the hand-over; a row without a prisoner is an empty cell, or the header.
struct PrisonRow {
  Ref<Crew> prisoner;
  // `storey` indexes the ship's `inMap_` and `prison` that storey's `prisonChips_`. A negative
  // storey means the prisoner sits in no prison, and the removal code then leaves the ship alone.
  int32_t storey = -1;
  int32_t prison = -1;
  // Rows start checked, so handing over takes everyone unless the player unticks some. Header and
  // empty cells carry true as well, which is why the sums test `prisoner` before this flag.
  bool checked = true;
};

class PrisonRows : public Object {
 public:
  const char* TypeName() const override { return "PrisonRows"; }
  std::vector<PrisonRow> rows;
  // The prisoners of a quest, the list that the event stack holds.
  Ref<java::util::Vector<Crew>> quest;
  // Set by Ask together with `dialog_`, and reset by StepAnswer when the answer is taken.
  Question question = Question::None;
};

// Valid only after InitPrizonCrewList has put a PrisonRows into `object_`; before that the slot
// may still hold a quest's vector of prisoners.
Ptr<PrisonRows> Rows(Ptr<SubForm> form) { return Cast<PrisonRows>(form->object_); }

int32_t Count(Ptr<SubForm> form) { return static_cast<int32_t>(Rows(form)->rows.size()); }

// Returns null for an index outside the list, so callers can pass `select_` or a touched value
// unchecked. The pointer goes into the vector's storage: any insert, erase or append can
// invalidate it, so take what is needed from the row before calling TakeOut.
PrisonRow* RowAt(Ptr<SubForm> form, int32_t i) {
  if (i < 0 || i >= Count(form)) return nullptr;
  return &Rows(form)->rows[static_cast<size_t>(i)];
}

// Null while the player has no ship, which is a normal state here; the quest list works without
// one.
Ptr<game::Ship> TheShip() { return AppData::GetInstance()->player_->currentShip_; }

bool AtHome(Ptr<SubForm> form) { return form->isBase_ == 0; }

// The row count cannot answer this, because the header and the empty cells are rows too.
bool HasPrisoner(Ptr<SubForm> form) {
  for (const PrisonRow& row : Rows(form)->rows) {
    if (row.prisoner != nullptr) return true;
  }
  return false;
}

Ptr<Character> Person(const PrisonRow& row) { return Cast<Character>(row.prisoner); }

// The ship's prisoners, storey by storey and prison by prison.
void AddShipPrisoners(Ptr<SubForm> form) {
  Ptr<game::Ship> ship = TheShip();
  // Leaves the list as it is when there is no ship or no interior. Storeys without prisons, chips
  // without a building and buildings without a captive list are skipped in the same way further
  // down.
  if (ship == nullptr || ship->inMap_.IsNull()) return;
  for (int32_t s = 0; s < ship->inMap_.Length(); ++s) {
    Ptr<game::map::ShipInMap> storey = ship->inMap_[s];
    if (storey == nullptr || storey->prisonChips_ == nullptr) continue;
    for (int32_t p = 0; p < storey->prisonChips_->Size(); ++p) {
      Ptr<game::map::ShipInBuild> build = storey->prisonChips_->ElementAt(p)->building_;
      if (build == nullptr || build->captureCrew_ == nullptr) continue;
      for (int32_t i = 0; i < build->captureCrew_->Size(); ++i) {
        // Rows are appended, so a header pushed beforehand stays at row 0. Storing `s` and `p`
        // lets the later removals go straight back to the prison this prisoner came from.
        Rows(form)->rows.push_back({build->captureCrew_->ElementAt(i), s, p, true});
      }
    }
  }
}

void InitPrizonCrewList(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<PrisonRows> state = New<PrisonRows>();
  // This has to be read before `object_` is replaced below. A set `ary2_` is the sign that the
  // slot holds a quest's vector; without it the slot is not looked at.
  state->quest = form->ary2_ != nullptr ? Cast<java::util::Vector<Crew>>(form->object_)
                                        : Ptr<java::util::Vector<Crew>>(nullptr);
  // The new state must be in place before any rows are added, since AddShipPrisoners and Count
  // reach it through `object_`. Clearing `ary2_` afterwards keeps a later set-up from taking these
  // rows for a quest's vector.
  form->object_ = state;
  form->ary2_ = nullptr;
  Ptr<game::Ship> ship = TheShip();
  Ptr<game::WorldVehicle> vehicle = ship != nullptr ? ship->parent_.Get() : nullptr;
  // Home means that the vehicle carrying the ship is visiting a city and that this city has id 0;
  // at any other city the list behaves as it does at sea.
  const bool home = vehicle != nullptr && vehicle->IsVisitCity() && vehicle->GetCity() != nullptr &&
                    vehicle->GetCity()->id_ == 0;
  // The conditional applies to the whole chain of `||`, so any one of the three gives 0. The
  // pick-up office therefore pays bounties even when the ship is not at the home port.
  form->isBase_ = ship == nullptr || home || form->mode_ == PRIZON_CREW_MODE_SHOP ? 0 : 1;
  std::vector<PrisonRow>& rows = state->rows;
  switch (form->mode_) {
    case PRIZON_CREW_MODE_QUEST:
      rows.push_back({});
      // Prisoners fresh from a quest are in no prison yet, hence -1 for both places. A missing
      // list leaves just the header, and StepSelect then closes the screen.
      for (int32_t i = 0; state->quest != nullptr && i < state->quest->Size(); ++i) {
        rows.push_back({state->quest->ElementAt(i), -1, -1, true});
      }
      break;
    case PRIZON_CREW_MODE_CITY:
      rows.push_back({});
      AddShipPrisoners(form);
      break;
    default:
      if (ship == nullptr) break;
      AddShipPrisoners(form);
      while (Count(form) < app->player_->prizonCrewMax_->Get()) rows.push_back({});
      // The header goes in after the padding so that it does not use up a cell. With a capacity of
      // 4 and 2 prisoners, the list at home has 1 + 2 + 2 = 5 rows, and away from home 4.
      if (AtHome(form)) rows.insert(rows.begin(), PrisonRow{});
      break;
  }
}

// Takes the prisoner of row `i` out of its prison and of the quest's list; its row becomes an
// empty cell at the end.
void TakeOut(Ptr<SubForm> form, int32_t i) {
  Ptr<PrisonRows> state = Rows(form);
  // A copy, not a reference: the erase below shifts the rows, and the prisoner and its place are
  // still needed until then.
  PrisonRow row = state->rows[static_cast<size_t>(i)];
  Ptr<game::Ship> ship = TheShip();
  if (row.storey >= 0 && ship != nullptr) {
    Ptr<game::map::ShipInBuild> build =
        ship->inMap_[row.storey]->prisonChips_->ElementAt(row.prison)->building_;
    build->captureCrew_->RemoveElement(row.prisoner);
  }
  // The quest's list is the vector handed to CreateQuestClearPrizon, so a prisoner hired or let go
  // here must leave it as well, or its holder would still count that prisoner.
  if (state->quest != nullptr) state->quest->RemoveElement(row.prisoner);
  // Erasing one row and appending an empty one keeps the row count, so the selection and the
  // scroll stay in range, and it keeps the prisoners packed ahead of the empty cells. Taking row 2
  // from header, A, B, C gives header, A, C, empty, with the cursor now on C.
  state->rows.erase(state->rows.begin() + i);
  state->rows.push_back({});
}

void Ask(Ptr<SubForm> form, const String& text, Question question) {
  Ref<SubForm> dialog = SubForm::MakeDialog(text, SubForm::BUTTONSTR_HAI_IIE);
  // The dialog and its question are stored as a pair before the push. Once the dialog has closed,
  // ProPrizonCrewList finds `dialog_` set and hands the answer to StepAnswer instead of reading
  // keys.
  form->dialog_ = dialog;
  Rows(form)->question = question;
  form->Push(dialog);
}

// Uses the same test as HandOver, a prisoner that is checked, so the amount in the header is the
// amount paid. Change the two together. The sum is 64 bits wide because it adds up many prices.
int64_t CheckedBounty(Ptr<SubForm> form) {
  int64_t sum = 0;
  for (const PrisonRow& row : Rows(form)->rows) {
    if (row.prisoner != nullptr && row.checked) sum += Person(row)->GetPrizePrice();
  }
  return sum;
}

// Tells an empty choice apart from a choice whose bounties add up to nothing, which the sum alone
// could not do.
int32_t CheckedCount(Ptr<SubForm> form) {
  int32_t n = 0;
  for (const PrisonRow& row : Rows(form)->rows) {
    if (row.prisoner != nullptr && row.checked) ++n;
  }
  return n;
}

void AskToShip(Ptr<SubForm> form) {
  Ask(form, SubForm::LT(u"まとめて船へ移します<br><co=128,128,128>※拠点に連れていきましょう※</co>"),
      Question::ToShip);
  form->processStep_ = PRIZON_CREW_LIST_TO_SHIP;
}

// The whole list at once: handed over at home (or without a ship), moved aboard elsewhere.
void AskAll(Ptr<SubForm> form) {
  Ptr<game::Ship> ship = TheShip();
  if (AtHome(form) || ship == nullptr) {
    // With a ship the rows can be unticked, so an empty choice ignores the key. Without one no
    // check boxes are offered, all rows keep their initial check, and the wording drops the part
    // about checked enemies.
    if (ship != nullptr && CheckedCount(form) == 0) return;
    const String head = ship != nullptr ? SubForm::LT(u"チェックした敵を<br>") : String(u"");
    Ask(form, head + SubForm::LT(u" まとめて賞金と交換します"), Question::HandOver);
    form->processStep_ = PRIZON_CREW_LIST_TO_MONEY;
    return;
  }
  // Reached only with a ship away from home. No bounty is paid there, so the prisoners can only be
  // taken aboard.
  AskToShip(form);
}

void SetSoftLabels(Ptr<SubForm> form) {
  // The labels decide which soft keys StepSelect can react to, so they are set before the keys are
  // read. In the select step the quest list offers no SOFT_MODORU: with a ship its keys open the
  // ship's prisons or move everyone aboard, without one the right key settles.
  if (form->processStep_ != PRIZON_CREW_LIST_SELECT) {
    form->SetSoftLabel(AppData::SOFT_NONE, AppData::SOFT_MODORU);
  } else if (form->mode_ != PRIZON_CREW_MODE_QUEST) {
    form->SetSoftLabel(AppData::SOFT_KIRIKAE, AppData::SOFT_MODORU);
  } else if (TheShip() != nullptr) {
    form->SetSoftLabel(AppData::SOFT_ROUYA, AppData::SOFT_HUNEHE);
  } else {
    form->SetSoftLabel(AppData::SOFT_NONE,
                       AtHome(form) ? AppData::SOFT_SEISAN : AppData::SOFT_HUNEHE);
  }
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  // This is how the quest and city lists close once their last prisoner has been hired or let go.
  // The other two modes are caught earlier, in ProPrizonCrewList, which adds a message.
  if (!HasPrisoner(form)) {
    form->Pop();
    return;
  }
  SetSoftLabels(form);
  // The count includes the header and the empty cells, so the cursor may rest on a row without a
  // prisoner; the code below tests for that each time.
  form->select_ = form->SlipScrollControl(Count(form), ROWS_IN_VIEW, ROW_H, 1, form->select_);
  PrisonRow* row = RowAt(form, form->select_);
  // Checks matter only when handing over at home with a ship, and DrawPrisoner shows the boxes
  // under the same condition. Left and right do the same thing, as there are just two states.
  if (AtHome(form) && TheShip() != nullptr && row != nullptr && row->prisoner != nullptr &&
      (form->canvas_->CheckKeyRepeat(KeyBits::KEY_LEFT) ||
       form->canvas_->CheckKeyRepeat(KeyBits::KEY_RIGHT))) {
    row->checked = !row->checked;
  }
  const bool settle = app->IsPushSoftLabel(AppData::SOFT_SEISAN);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) || settle) {
    // Prisoners are kept packed ahead of the empty cells, and at least one is known to exist here.
    // A row 0 without a prisoner can therefore only be the header, even in modes that also have
    // empty cells.
    const bool header = form->select_ == 0 && row != nullptr && row->prisoner == nullptr;
    if (settle || header) {
      AskAll(form);
    } else if (row != nullptr && row->prisoner != nullptr) {
      // The choice for one prisoner opens on hiring each time, whatever was chosen for the one
      // before.
      form->value1_ = COMMAND_HIRE;
      form->processStep_ = PRIZON_CREW_LIST_FRIEND;
    }
    return;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->Pop();
  } else if (app->IsPushSoftLabel(AppData::SOFT_ROUYA)) {
    // Puts a second screen of this same type on top, with rows and a state of its own; the quest
    // list below stays as it is and resumes when that one closes.
    form->Push(New<SubForm>(SubForm::TYPE_PRIZON_CREW_LIST));
  } else if (app->IsPushSoftLabel(AppData::SOFT_HUNEHE)) {
    AskToShip(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_KIRIKAE)) {
    // Cycles 0, 1, 2 and back to 0, in the order of the column names in DrawPrizonCrewList and of
    // the cases in DrawPrisoner.
    form->value2_ = (form->value2_ + 1) % COLUMNS;
  }
}

// The bounty and the power of one prisoner handed over.
void PayBounty(Ptr<Character> prisoner) {
  // Pays for a single prisoner. HandOver adds up the same two amounts itself for a whole list, so
  // a change to what a prisoner is worth belongs in both places.
  Ptr<Player> player = AppData::GetInstance()->player_;
  player->AddMoney(Player::MONEY_TYPE_OTHER, prisoner->GetPrizePrice());
  player->worldPow_->Set(player->worldPow_->Get() + prisoner->GoodByePow());
}

void Hire(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  PrisonRow* row = RowAt(form, form->select_);
  if (row == nullptr || row->prisoner == nullptr) return;
  // The tests run from crew limit to money to medals, and nothing is changed until all have
  // passed. At the limit the step is left alone, because StepAnswer resets it once the question is
  // answered.
  if (!player->IsCrewAddCheck()) {
    Ask(form, SubForm::LT(u"これ以上船員を増やせません\n船員と別れますか"), Question::CrewFull);
    return;
  }
  // Kept in its own reference because TakeOut erases the row; after that call `row` must not be
  // used any more.
  Ref<Character> prisoner = Person(*row);
  const int64_t price = prisoner->GetPrizeFriendPrice();
  const int32_t medals = prisoner->GetFriendMedalCost();
  // Set before the money and medal tests, so the player is back in the list after a failed attempt
  // as well as after a hire.
  form->processStep_ = PRIZON_CREW_LIST_SELECT;
  // Having exactly the price is enough: with a price of 500, 499 is refused and 500 accepted. The
  // medal test below works the same way.
  if (player->GetMoney() < price) {
    app->eventList_[data::FixEvent::EV_NO_MONEY]->ExeEvent();
    return;
  }
  if (player->GetResearchPoint(Player::POINT_MEDAL) < medals) {
    form->Push(Player::CreateLowCostDialog(Player::LOW_COST_MEDAL, medals));
    return;
  }
  // The prisoner leaves the prison and both costs are paid before the next screen is pushed, so
  // that screen starts with the hire already settled here.
  TakeOut(form, form->select_);
  player->AddMoney(Player::MONEY_TYPE_OTHER, -price);
  player->AddResearchPoint(Player::RESEARCH_ADD_GAME, Player::POINT_MEDAL, -medals);
  form->Push(CreateDecideNewFriend(prisoner));
}

void StepFriend(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  SetSoftLabels(form);
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP) ||
      form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    // With two commands, up and down both simply switch to the other one.
    form->value1_ = form->value1_ == COMMAND_HIRE ? COMMAND_LET_GO : COMMAND_HIRE;
  }
  if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = PRIZON_CREW_LIST_SELECT;
    return;
  }
  if (!form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) return;
  if (form->value1_ == COMMAND_LET_GO) {
    // The wording follows the same AtHome test that LetGo uses to decide on payment: settling at
    // home, setting free elsewhere. Hiring asks no such question and goes straight to its checks.
    const String end = AtHome(form) ? SubForm::LT(u"清算しますか") : SubForm::LT(u"逃がしますか");
    Ask(form, SubForm::LT(u"仲間にせず<br>") + end, Question::LetGo);
  } else {
    Hire(form);
  }
}

// One prisoner let go, paid for at home.
void LetGo(Ptr<SubForm> form) {
  PrisonRow* row = RowAt(form, form->select_);
  if (row == nullptr || row->prisoner == nullptr) return;
  // Held separately because TakeOut removes the row, while the bounty and the power are read from
  // the prisoner afterwards. Away from home the prisoner just goes, with no money and no power.
  Ref<Character> prisoner = Person(*row);
  TakeOut(form, form->select_);
  if (AtHome(form)) PayBounty(prisoner);
}

void HandOver(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  // Both totals are gathered over all checked rows first and booked once at the end, so the
  // closing message can show exactly what was added.
  int64_t bounty = 0;
  int64_t power = 0;
  Ptr<game::Ship> ship = TheShip();
  for (const PrisonRow& row : Rows(form)->rows) {
    if (row.prisoner == nullptr || !row.checked) continue;
    bounty += Person(row)->GetPrizePrice();
    power += Person(row)->GoodByePow();
    if (row.storey >= 0 && ship != nullptr) {
      // Only the prison's own list shrinks here. `rows` is left alone, which keeps this loop's
      // iteration valid; the form is popped afterwards anyway.
      ship->inMap_[row.storey]
          ->prisonChips_->ElementAt(row.prison)
          ->building_->captureCrew_->RemoveElement(row.prisoner);
    }
  }
  player->AddMoney(Player::MONEY_TYPE_OTHER, bounty);
  player->worldPow_->Set(static_cast<int32_t>(player->worldPow_->Get() + power));
  // Popped first, so that the message lies on whatever was under the list and closing it does not
  // lead back here. The tab separates the arguments: the first fills <0>, the second <1>.
  form->Pop();
  form->Push(
      SubForm::MakeDialog(SubForm::LT(u"<0>Ｇで引き渡し<br>勢力が<1>人増えた",
                                      MyFormBase::Comma(bounty) + u"\t" + String::FromInt(power))));
}

// Every prisoner aboard: into the prisons with room, the last first; the rest onto the deck.
void MoveToShip(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::Ship> ship = TheShip();
  // Every prisoner is gathered, checked or not, and those already aboard are taken out of their
  // prisons first. The cells they free count as room again when the prisons are filled below.
  std::vector<Ref<Crew>> pending;
  for (const PrisonRow& row : Rows(form)->rows) {
    if (row.prisoner == nullptr) continue;
    pending.push_back(row.prisoner);
    if (row.storey >= 0) {
      ship->inMap_[row.storey]
          ->prisonChips_->ElementAt(row.prison)
          ->building_->captureCrew_->RemoveElement(row.prisoner);
    }
  }
  for (int32_t s = 0; !ship->inMap_.IsNull() && s < ship->inMap_.Length(); ++s) {
    Ptr<game::map::ShipInMap> storey = ship->inMap_[s];
    if (storey == nullptr || storey->prisonChips_ == nullptr) continue;
    for (int32_t p = 0; p < storey->prisonChips_->Size(); ++p) {
      Ptr<game::map::ShipInBuild> build = storey->prisonChips_->ElementAt(p)->building_;
      // Room is tested again before each prisoner, so a prison is filled until it is full and the
      // search then moves on. With A, B, C pending and room for two, C and then B go in, and A is
      // left for the deck.
      while (build != nullptr && !pending.empty() && build->IsPrizonEmpty()) {
        build->captureCrew_->AddElement(pending.back());
        pending.pop_back();
      }
    }
  }
  Ptr<game::map::DeckMap> deck = ship->deck_;
  Ref<java::util::Vector<game::map::DeckChip>> empty =
      deck != nullptr ? deck->GetEmptyChip() : nullptr;
  for (const Ref<Crew>& prisoner : pending) {
    if (empty == nullptr || empty->Size() == 0) break;
    // Each remaining prisoner gets a random empty deck cell from a list fetched once before the
    // loop. The cell's grid position is then turned into the centre point at which the captive is
    // placed.
    Ptr<game::map::DeckChip> chip = empty->ElementAt(Lib::GetRand(empty->Size()));
    const game::map::GridPoint p = deck->GetCellCenter(chip->GetAX(), chip->GetAY());
    game::DeckFighter::CreateCaptureCrew(app->player_->dropItems_, prisoner, p.x, p.y);
  }
  form->Pop();
}

void StepAnswer(Ptr<SubForm> form) {
  Ref<SubForm> dialog = form->dialog_;
  // Slot and question are cleared before the answer is acted on; otherwise the next step would
  // take the same answer again. The local reference keeps the dialog at hand so that its result
  // can still be read.
  form->dialog_ = nullptr;
  const bool yes = dialog->result_ == ANSWER_YES;
  const Question question = Rows(form)->question;
  Rows(form)->question = Question::None;
  switch (question) {
    case Question::LetGo:
      if (yes) LetGo(form);
      form->processStep_ = PRIZON_CREW_LIST_SELECT;
      break;
    case Question::CrewFull:
      // A yes opens the farewell screen only; the hire is not retried, so the player picks the
      // prisoner again afterwards.
      if (yes) form->Push(CreateFriendGoodBye());
      form->processStep_ = PRIZON_CREW_LIST_SELECT;
      break;
    case Question::HandOver:
      if (yes) {
        // On a yes the action pops this form, so no step needs restoring. A no must return to the
        // select step, since the waiting step handles no keys. The same holds for moving aboard
        // below.
        HandOver(form);
      } else {
        form->processStep_ = PRIZON_CREW_LIST_SELECT;
      }
      break;
    case Question::ToShip:
      if (yes) {
        MoveToShip(form);
      } else {
        form->processStep_ = PRIZON_CREW_LIST_SELECT;
      }
      break;
    case Question::None:
      break;
  }
}

bool ProPrizonCrewList(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  // Runs on every step, ahead of the dialog check, so it also catches the moment when the last
  // prisoner has been hired or let go. The quest list is left out because it has to work without a
  // ship.
  if (form->mode_ == PRIZON_CREW_MODE_NORMAL || form->mode_ == PRIZON_CREW_MODE_SHOP) {
    if (TheShip() == nullptr) {
      form->Pop();
      form->Push(SubForm::MakeDialog(SubForm::LT(u"船がありません")));
      return true;
    }
    if (!HasPrisoner(form)) {
      form->Pop();
      form->Push(SubForm::MakeDialog(SubForm::LT(u"牢屋に囚人がいません")));
      return true;
    }
  }
  // The screen steps again only once the question on top of it has closed.
  if (form->dialog_ != nullptr) {
    StepAnswer(form);
    return true;
  }
  switch (form->processStep_) {
    case PRIZON_CREW_LIST_SELECT:
      StepSelect(form);
      break;
    case PRIZON_CREW_LIST_FRIEND:
      StepFriend(form);
      break;
    default:
      break;
  }
  return true;
}

// A check box tap flips the row's check.
bool PrisonTouchValue(Ptr<SubForm> form, int32_t type, int32_t value) {
  if (type != GameView::VALUE_CHECK_BOX) return false;
  // `value` is the row's index in the whole list, as DrawPrisoner registers it, not its position
  // on screen. The tap counts as handled even if the row holds no prisoner.
  if (PrisonRow* row = RowAt(form, value); row != nullptr && row->prisoner != nullptr) {
    row->checked = !row->checked;
  }
  return true;
}

// ---- drawing ----

String Title(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  switch (form->mode_) {
    case PRIZON_CREW_MODE_NORMAL:
      return SubForm::LT(u"牢屋内の確保者  <0>/<1>人",
                         String::FromInt(player->GetPrisonCrewNum()) + u"\t" +
                             String::FromInt(player->prizonCrewMax_->Get()));
    case PRIZON_CREW_MODE_SHOP:
      return SubForm::LT(u"引取出張所");
    default:
      return SubForm::LT(u"賞金首");
  }
}

void DrawHeader(Ptr<SubForm> form, Ptr<Graphics> g, int32_t y) {
  const int32_t blue = Rgb(128, 128, 255);
  g->SetColor(Graphics::WHITE);
  // The missing ship is tested first because AtHome is true in that case too. The cases match
  // AskAll: settle everything, move aboard, nothing checked, settle the checked ones.
  if (TheShip() == nullptr) {
    g->DrawStringBold(SubForm::LT(u"<0>Ｇ清算する", MyFormBase::Comma(CheckedBounty(form))), 114,
                      static_cast<float>(y), blue, Graphics::ANCHOR_CENTER);
  } else if (!AtHome(form)) {
    g->DrawStringBold(SubForm::LT(u"まとめて船へ"), 114, static_cast<float>(y), blue,
                      Graphics::ANCHOR_CENTER);
  } else if (CheckedCount(form) == 0) {
    g->DrawStringBold(SubForm::LT(u"チェックされていません"), 114, static_cast<float>(y),
                      Rgb(255, 128, 128), Graphics::ANCHOR_CENTER);
  } else {
    g->DrawString(SubForm::LT(u"ﾁｪｯｸした敵を"), 17, static_cast<float>(y),
                  Graphics::ANCHOR_TOP_LEFT, Rgb(128, 128, 128));
    g->DrawStringBold(SubForm::LT(u"<0>G清算", MyFormBase::Comma(CheckedBounty(form))), 213,
                      static_cast<float>(y), blue, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
}

void DrawPrisoner(Ptr<SubForm> form, Ptr<Graphics> g, const PrisonRow& row, int32_t i, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Character> person = Person(row);
  const bool focus = i == form->select_;
  {
    // Within the list's clip: a row dragged part way out of the list is cut at its edge.
    g->ClipRect(23, static_cast<float>(y - 2), 21, 17, true);
    ScopeGuard clip([&] { g->PopClip(); });
    const int32_t seb = ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT;
    // At least 1, because it is the divisor below. Only the selected prisoner walks: at loop count
    // 10 with 4 frames it shows frame 2, while the others stand on frame 0.
    const int32_t frames = std::max(app->resBody_->seb[seb]->GetMaxFrame(), 1);
    person->Draw(g, 35, static_cast<float>(y + 22), 0, seb,
                 focus ? form->loopCounter_ % frames : 0);
  }
  if (AtHome(form) && TheShip() != nullptr) {
    app->resWindow_->DrawSeb(g, 9, static_cast<float>(y - 2), ResWindow::RESWINDOW_SEB_CHECK_BOX,
                             row.checked ? 1 : 0);
    // The box stays visible behind the view of one prisoner but takes taps only in the list step,
    // so a touch there cannot flip a check unseen.
    if (form->processStep_ == PRIZON_CREW_LIST_SELECT) {
      GameView::AddTouch(g, GameView::ID_KEYCLICK, 5, y - 6, 24, 24, GameView::VALUE_CHECK_BOX | i);
    }
    if (focus && form->processStep_ == PRIZON_CREW_LIST_SELECT) form->DrawLRArrow(g, 8, y + 6, 213);
  }
  app->resWindow_->DrawSeb(g, 47, static_cast<float>(y), ResWindow::RESWINDOW_SEB_RANK_STAR, 1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_MINI, person->GetLv(), 56, static_cast<float>(y + 8));
  // The level's tiny digits (5 px a glyph) hang over the plate's right side; a level of two
  // digits or more would reach into the name, which starts past them.
  const int32_t levelEnd = 56 + 5 * Lib::GetNumWidth(person->GetLv()) + 2;
  // A level of 7 ends at 56 + 5 + 2 = 63, so the name starts at the usual 64; a level of 12 ends
  // at 68 and pushes the name there.
  g->DrawString(person->GetAnotherName(), static_cast<float>(std::max(64, levelEnd)),
                static_cast<float>(y + 2), Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  switch (form->value2_) {
    case 0:
      Lib::DrawMoney(g, person->GetPrizePrice(), 205, static_cast<float>(y + 2),
                     Graphics::ANCHOR_RIGHT, true);
      break;
    case 1: {
      // A character without a list of mastered jobs counts as having none, and the column then
      // stays blank instead of showing a zero.
      const int32_t masters = person->masterJob_ != nullptr ? person->masterJob_->Size() : 0;
      if (masters > 0) {
        app->resWindow_->DrawSeb(g, 171, static_cast<float>(y + 2),
                                 ResWindow::RESWINDOW_SEB_MASTER_STAR);
        app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, masters, 189,
                          static_cast<float>(y + 2), 0, Graphics::ANCHOR_CENTER);
      }
      break;
    }
    default:
      if (person->GetJob() != nullptr) {
        g->DrawString(person->GetJob()->name_, 203, static_cast<float>(y + 2),
                      Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, AppData::COLOR_FONT_BLACK);
      }
      break;
  }
}

void DrawList(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool listing = form->processStep_ == PRIZON_CREW_LIST_SELECT;
  const int32_t n = Count(form);
  g->DrawRect(10, 44, 208, 128, Rgb(191, 172, 147));
  g->DrawRect(11, 45, 206, 126, Rgb(219, 208, 196));
  g->FillRect(12, 46, 205, 125, Rgb(246, 247, 243));
  // Scrolling and row taps are registered only while the list itself is in use, not while a
  // question or the view of one prisoner is open.
  if (listing) {
    form->AddTouchSlipScroll(g, 0, LIST_CLIP_Y, LIST_CLIP_W, LIST_CLIP_H, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, 221, 44, 128, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  }
  g->PushClip(0, LIST_CLIP_Y, LIST_CLIP_W, LIST_CLIP_H);
  ScopeGuard clip([&] { g->PopClip(); });
  for (int32_t k = 0; k < ROWS_DRAWN; ++k) {
    const int32_t i = form->scrollValue_ + k;
    const PrisonRow* row = RowAt(form, i);
    // Rows are contiguous, so the first missing index means that the list has ended.
    if (row == nullptr) break;
    // The position comes from the absolute index and the pixel camera, not from `k`, which lets
    // rows glide between whole steps: with the camera at 24, row 1 stands at 52 + 24 - 24 = 52,
    // the top of the clip.
    const int32_t y = LIST_CLIP_Y + ROW_H * i - FloatToInt(form->camY_);
    const bool focus = i == form->select_;
    if (listing) {
      // A first tap on a row selects it, a second one on it chooses it; a finger dragging the
      // list chooses nothing.
      form->FillCommandArea(g, focus, 16, y - 1, 196, 15, false, Array<int32_t>());
      form->AddTouchSlipClick(g, 16, y - 1, 196, 15, GameView::VALUE_SELECT | i, true);
      if (focus) {
        // The finger's cuff reaches past the list's clip, which cut it off: it is drawn in a
        // clip wider by as much, the rows' own height.
        g->PushClip(0, LIST_CLIP_Y, LIST_CLIP_W + FINGER_CLIP_ROOM, LIST_CLIP_H);
        app->resCom_->DrawSeb(g, SubForm::Jp() ? 215 : 218, static_cast<float>(y + 6),
                              ResCom::RESCOM_SEB_FINGER_L);
        g->PopClip();
      }
    }
    if (row->prisoner != nullptr) {
      DrawPrisoner(form, g, *row, i, y);
    } else if (i == 0 && (form->mode_ == PRIZON_CREW_MODE_QUEST ||
                          form->mode_ == PRIZON_CREW_MODE_CITY || AtHome(form))) {
      // The same row that StepSelect treats as the header. Any other row without a prisoner is
      // drawn as an empty cell.
      DrawHeader(form, g, y);
    } else {
      g->DrawRect(23, static_cast<float>(y - 1), 16, 14, Rgb(120, 120, 120));
      g->FillRect(24, static_cast<float>(y), 15, 13, Rgb(137, 137, 137));
      g->DrawString(SubForm::LT(u"空"), SubForm::Jp() ? 26 : 42, static_cast<float>(y),
                    Graphics::ANCHOR_TOP_LEFT,
                    SubForm::Jp() ? Graphics::WHITE : Rgb(128, 128, 128));
    }
    g->FillRect(12, static_cast<float>(y + 16), 205, 1, Rgb(241, 232, 216));
  }
}

// The hiring price in money and medals: "<gold>と", the medal icon, the medals and
// "で「仲間」にします", centred together in the price box.
void DrawMedalPrice(Ptr<Graphics> g, int64_t price, int32_t medals) {
  Ptr<AppData> app = AppData::GetInstance();
  const String head = SubForm::LT(u"<0>Ｇと", MyFormBase::Comma(price));
  const String tail = SubForm::LT(u"で「仲間」にします");
  const int32_t digitsW = 8 * Lib::GetNumWidth(medals);
  const int32_t headW = g->StringWidth(head);
  // The parts are measured first so that the group can be centred on 120. With a head of 60, a
  // tail of 90 and 12 medals the width is 60 + 2 + 18 + 16 + 2 + 90 = 188, so it starts at 26 and
  // the tail at 124. Change a gap here and in the drawing below together.
  const int32_t width = headW + 2 + 18 + digitsW + 2 + g->StringWidth(tail);
  const int32_t x = 120 - width / 2;
  constexpr int32_t TOP_LEFT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT;
  g->DrawString(head, static_cast<float>(x), 169, TOP_LEFT, AppData::COLOR_FONT_WHITE);
  const int32_t icon = x + headW + 2;
  app->resCom_->DrawSeb(g, static_cast<float>(icon), 167, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON,
                        1);
  app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, medals, static_cast<float>(icon + 18), 170);
  g->DrawString(tail, static_cast<float>(icon + 18 + digitsW + 2), 169, TOP_LEFT,
                AppData::COLOR_FONT_WHITE);
}

void DrawOnePrisoner(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const PrisonRow* row = RowAt(form, form->select_);
  if (row == nullptr || row->prisoner == nullptr) return;
  Ptr<Character> person = Person(*row);
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  // SetCenterOrigin moves the origin for this view; the guard puts it back on leaving, so the
  // caller's later drawing is not shifted.
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  MyFormBase::FillFullAlpha(g);
  Lib::SetCenterOrigin(g);
  app->DrawSubBox(g, 24, 61, 193, 26);
  g->DrawString(person->GetAnotherName(), 120, 69, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  Lib::FillVerticalRect(g, 0, 91, 240, 73, Rgb(247, 218, 114), Rgb(255, 253, 201));
  g->FillRect(0, 91, 240, 1, Rgb(214, 152, 41));
  g->FillRect(0, 164, 240, 1, Rgb(214, 152, 41));
  if (app->jobList_.Length() > 0) {
    app->jobList_[0]->DrawSample(g, 0, 37, 159, ResBody::RESBODY_SEB_EQUIP_WALK_RIGHT, 0);
    app->jobList_[0]->DrawSample(g, 0, 87, 159, ResBody::RESBODY_SEB_EQUIP_WALK_DOWN, 0);
  }
  person->Draw(g, 62, 153, 0, ResBody::RESBODY_SEB_CAPTURE, 0);
  data::Balloon::DrawFukidashi(g, BALLOON_PRISONER, 62, 134);
  const int32_t masters = person->masterJob_ != nullptr ? person->masterJob_->Size() : 0;
  if (masters > 0) {
    const int32_t bx = SubForm::Jp() ? 26 : 16;
    app->resWindow_->DrawSeb(g, static_cast<float>(bx), 98, ResWindow::RESWINDOW_SEB_MASTER_BADGE);
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, masters, static_cast<float>(bx + 20),
                      104);
  }
  const String release = AtHome(form) ? SubForm::LT(u"清算する") : SubForm::LT(u"逃がす");
  // Each box carries its command number in the touch value, the same number that `value1_` holds
  // for the highlighted one.
  form->_drawSelectBox(g, SubForm::LT(u"仲間にひきこむ"), 106, 100, form->value1_ == COMMAND_HIRE,
                       MyFormBase::Slist(GameView::VALUE_1 | COMMAND_HIRE, true));
  form->_drawSelectBox(g, release, 106, 133, form->value1_ == COMMAND_LET_GO,
                       MyFormBase::Slist(GameView::VALUE_1 | COMMAND_LET_GO, true));
  app->DrawSubBox(g, 2, 168, 236, 26);
  // Stays null when DrawMedalPrice has drawn the price itself, which keeps the text below from
  // being drawn over it.
  String line;
  if (form->value1_ == COMMAND_LET_GO && AtHome(form)) {
    line = SubForm::LT(u"<0>Ｇで「<co=255,25,25>清算</co>」します",
                       MyFormBase::Comma(person->GetPrizePrice()));
  } else if (person->GetFriendMedalCost() < 1) {
    line =
        SubForm::LT(u"<0>Ｇで「仲間」にします", MyFormBase::Comma(person->GetPrizeFriendPrice()));
  } else {
    DrawMedalPrice(g, person->GetPrizeFriendPrice(), person->GetFriendMedalCost());
  }
  if (!line.IsNull()) {
    // Drawn through TextLayout because the settling line carries colour markup inside its text.
    selka::tessel::ui::TextLayout::Draw(g, line, 120, 175, Graphics::WHITE, Graphics::ANCHOR_CENTER,
                                        false);
  }
  DrawJobExSkillBox(g, person, 14, 198);
}

void DrawPrizonCrewList(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  // Without a ship the step function replaces this list with a message, so nothing is drawn for it
  // until then.
  if (form->mode_ == PRIZON_CREW_MODE_NORMAL && TheShip() == nullptr) return;
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  form->DrawWindow(g, 229, 181, 0, MyFormBase::WINDOW_OFFSET_Y, Title(form));
  // Must stay in the order of the cases on `value2_` in DrawPrisoner, or the heading would name
  // the wrong column.
  static const char16_t* const COLUMN_NAMES[COLUMNS] = {u"賞金額", u"ｼﾞｮﾌﾞﾏｽﾀｰ", u"職業"};
  const String column = SubForm::LT(String::FromUtf16(COLUMN_NAMES[form->value2_ % COLUMNS]));
  // The column's name stands on the window's pale paper: in its dark text colour, to be read.
  if (SubForm::Jp()) {
    g->DrawString(column, 169, 27, Graphics::ANCHOR_TOP_LEFT, AppData::COLOR_FONT_BLACK);
  } else {
    g->DrawString(column, 217, 27, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP,
                  AppData::COLOR_FONT_BLACK);
  }
  DrawList(form, g);
  MyFormBase::DrawMiniBox(g, 8, 177, 214);
  String hint;
  if (AtHome(form) || TheShip() == nullptr) {
    hint = SubForm::LT(u"仲間にするか引き渡すか決めて下さい");
  } else if ((form->loopCounter_ / HINT_PERIOD) % 2 == 0) {
    hint = SubForm::LT(u"仲間にするか逃がすか決めてください");
  } else {
    hint = SubForm::LT(u"拠点に戻ると賞金が受け取れます");
  }
  g->DrawString(hint, 114, 181, Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  // Drawn last, as it covers the list. The step stays PRIZON_CREW_LIST_FRIEND while its question
  // is open, so this view remains behind the dialog.
  if (form->processStep_ == PRIZON_CREW_LIST_FRIEND) DrawOnePrisoner(form, g);
}

// Only the mode is fixed here. The rows and `isBase_` are worked out in InitPrizonCrewList, from
// the ship as it is at that time.
Ref<SubForm> MakePrison(int32_t mode) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_PRIZON_CREW_LIST);
  form->mode_ = mode;
  return form;
}

}  // namespace

Ref<SubForm> CreateQuestClearPrizon(Ref<java::util::Vector<Crew>> prisoners) {
  Ref<SubForm> form = MakePrison(PRIZON_CREW_MODE_QUEST);
  // The list rides in `object_` until the set-up takes it; `ary2_` marks that it came.
  form->object_ = prisoners;
  form->ary2_ = New<SubForm::List>();
  return form;
}

Ref<SubForm> CreatVisitCityPrizon() { return MakePrison(PRIZON_CREW_MODE_CITY); }

Ref<SubForm> CreatePrizonShop() { return MakePrison(PRIZON_CREW_MODE_SHOP); }

// The labels given here are the starting ones; SetSoftLabels replaces them from the first select
// step on, according to mode, step and ship.
SubFormScreen PrizonCrewListScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_KIRIKAE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitPrizonCrewList,
                       .step = ProPrizonCrewList,
                       .draw = DrawPrizonCrewList,
                       .touchValue = PrisonTouchValue};
}

}  // namespace marrowtide::form
