// The exchange post (`TYPE_CORINA_SHOP`), kept by the trader Corina: items made from materials
// by recipe, and, once cheer battles are open, the levelling of a cheer command with items and
// the cheer-slot editor. Before cheer battles the post opens straight on the item trade.
//
// Slots: `processStep_` the step (CORINA_PRO_…); `mode_` the service chosen; `select_`,
// `scrollValue_`, `camY_` the row of the goods or of the cheer list; `value2_` how many of the
// chosen item can be made; `selectX_`, `selectY_` the number chooser's count and row;
// `value3_` the kind of a cheer level-up (0 CP, 1 limit, 2 effect); `dialog_` its question;
// `text_`, `value1_` Corina's reply; `crew_` the crew member beside her; `dummyField_` the
// battle the cheer bar is drawn over (none: the bar shows no gauge); `object_` the goods
// (CorinaGoods).

#include <algorithm>
#include <vector>

#include "game/data/cheer.h"
#include "game/data/fix_event.h"
#include "game/data/item_data.h"
#include "game/ext/lib.h"
#include "game/form/exchange_sort.h"
#include "game/form/sub_form.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/field_base.h"
#include "game/model/battle/search_battle.h"
#include "game/model/player/player.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_links.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/port/shop_reply.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"

namespace marrowtide::form {

using data::Cheer;
using data::ItemData;
using ext::util::Lib;
using game::Player;
using main::AppData;
using main::ResBody;
using main::ResCom;
using main::Rgb;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// The steps form two branches. MODE leads to SELECT and NUM_SELECT for the trade, or to
// LV_COMMAND_SELECT and LV_UP_COMMAND for a cheer level-up. ProCorinaShop runs the step function
// for the value, and DrawCorinaShop picks the picture by the same value.
constexpr int32_t CORINA_PRO_MODE = 0;
constexpr int32_t CORINA_PRO_SELECT = 1;
constexpr int32_t CORINA_PRO_NUM_SELECT = 2;
constexpr int32_t CORINA_PRO_LV_COMMAND_SELECT = 3;
constexpr int32_t CORINA_PRO_LV_UP_COMMAND = 4;

// The services: the item trade, the cheer level-up and the cheer-slot editor.
constexpr int32_t SERVICE_TRADE = 0;
constexpr int32_t SERVICE_CHEER_LV_UP = 1;
// Not named in the code because StepMode reaches this service through its last else; the value
// still has to match the third label in CORINA_SHOP_MODE.
[[maybe_unused]] constexpr int32_t SERVICE_CHEER_CHANGE = 2;
constexpr int32_t SERVICES = 3;
const char16_t* const CORINA_SHOP_MODE[SERVICES] = {u"アイテムを交換", u"声援ｺﾏﾝﾄﾞ強化",
                                                    u"声援ｺﾏﾝﾄﾞ変更"};

constexpr int32_t KINDS = 3;
// Five rows of ROW_H make 5 * 22 = 110 pixels, the height of the clip in DrawGoodsRows, so a
// change to either number has to be carried over to that clip and to the touch area in DrawGoods.
constexpr int32_t ROWS_IN_VIEW = 5;
// One more than fits, since a list stopped between two rows shows part of a sixth.
constexpr int32_t ROWS_DRAWN = 6;
constexpr int32_t ROW_H = 22;
constexpr int32_t EV_CORINA_HELLO = 150;
constexpr int32_t EV_CORINA_BYE = 151;
constexpr int32_t EV_CORINA_CHEER = 187;
constexpr int32_t SE_TRADE = 24;
// Compared with the dialog's `result_` in StepLvUp; any other result counts as a refusal.
constexpr int32_t ANSWER_YES = 0;
// Corina herself, beside the crew member in the portrait frame.
constexpr int32_t RESWINDOW_SEB_EXCHANGE_TRADER = 74;
// Piece numbers in the number sheets, so the counter word and the signs are drawn from the same
// sheet as the digits beside them.
constexpr int32_t COUNTER_PIECES = 22;
constexpr int32_t SIGN_TIMES = 16;
constexpr int32_t SIGN_NEED = 13;

// Built once by InitCorinaShop and kept in the form's `object_`. The order is not rebuilt after a
// trade, so rows keep their places while the post is open.
class CorinaGoods : public Object {
 public:
  const char* TypeName() const override { return "CorinaGoods"; }
  // The items with a recipe: those that can be made when the post opened, then the others.
  std::vector<Ref<ItemData>> goods;
};

Ptr<CorinaGoods> Goods(Ptr<SubForm> form) { return Cast<CorinaGoods>(form->object_); }

int32_t Count(Ptr<SubForm> form) { return static_cast<int32_t>(Goods(form)->goods.size()); }

// Gives null for a row outside the list, which also covers an empty list. StepSelect relies on
// this to ignore the key, and DrawGoodsRows to stop after the last item.
Ptr<ItemData> ItemAt(Ptr<SubForm> form, int32_t i) {
  if (i < 0 || i >= Count(form)) return nullptr;
  return Goods(form)->goods[static_cast<size_t>(i)];
}

// A recipe row holds the material's index in `itemList_` at 0 and the amount one piece takes at 1.
Ptr<ItemData> Material(const Array<int32_t>& row) {
  return AppData::GetInstance()->itemList_[row[0]];
}

// The most pieces of `item` that its materials make.
int32_t MostMade(Ptr<ItemData> item) {
  // Tries one more piece at a time until a material falls short. With 7 held at 2 a piece and 5
  // held at 1 a piece, three pieces need 6 and 3 and pass, while a fourth needs 8 of the first, so
  // the result is 3. The return inside the loop is the only way out, so the recipe must have a row
  // with a positive amount.
  int32_t n = 0;
  for (;;) {
    const int32_t next = n + 1;
    for (int32_t i = 0; i < item->changeScript_.Length(); ++i) {
      const Array<int32_t>& row = item->changeScript_[i];
      if (Material(row)->GetNum() < next * row[1]) return n;
    }
    n = next;
  }
}

void RunEvent(int32_t id) { AppData::GetInstance()->eventList_[id]->ExeEvent(); }

void InitCorinaShop(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ref<CorinaGoods> state = New<CorinaGoods>();
  std::vector<Ref<ItemData>> makeable;
  std::vector<Ref<ItemData>> others;
  for (const Ref<ItemData>& item : app->itemList_) {
    // The item list may hold null entries, and items without a recipe are not traded here. Every
    // item that passes has at least one recipe row, which MostMade and the drawing count on.
    if (item == nullptr || item->changeScript_.IsNull() || item->changeScript_.Length() == 0) {
      continue;
    }
    (item->CheckCreate() ? makeable : others).push_back(item);
  }
  // Each group is sorted by itself before they are joined, so a low `sortID_` never lifts an item
  // that cannot be made above one that can.
  ExchangeSort(makeable, [](const Ref<ItemData>& i) { return i->sortID_; });
  ExchangeSort(others, [](const Ref<ItemData>& i) { return i->sortID_; });
  state->goods = makeable;
  state->goods.insert(state->goods.end(), others.begin(), others.end());
  form->object_ = state;
  // The crew member beside Corina is the first of this party. With no party, or when its first
  // member's crew object is not a Crew, `crew_` is left alone, and DrawHeader skips the figure if
  // it is null.
  Ref<java::util::Vector<game::Human>> party = app->player_->GetSearceForce(false);
  if (party != nullptr && party->Size() > 0) {
    Ptr<Object> crew = party->ElementAt(0)->GetCrew();
    if (Is<game::Crew>(crew)) form->crew_ = Cast<game::Crew>(crew);
  }
  // Count and limit start at one piece, so the materials box shows the needs of a single piece
  // before anything is chosen.
  form->value2_ = 1;
  form->selectX_ = 1;
  form->selectY_ = 0;
  SetShopFukidashi(form, SubForm::LT(u"えへへ、いらっしゃい"));
  // The trade is the default step; only open cheer battles replace it with the service menu.
  // StepSelect asks the same question when going back, so the two checks have to agree.
  form->processStep_ = CORINA_PRO_SELECT;
  bool cheerTalk = false;
  if (app->player_->CheerBattleEnable()) {
    form->processStep_ = CORINA_PRO_MODE;
    // The ordinary greeting is run only if this event reports false, so the two talks do not both
    // start on one visit.
    cheerTalk = app->eventList_[EV_CORINA_CHEER]->ExeEvent();
  }
  if (!cheerTalk) RunEvent(EV_CORINA_HELLO);
}

// Shared by the two places where the post can be left: the service menu, and the goods list when
// there is no service menu to go back to.
void Leave(Ptr<SubForm> form) {
  RunEvent(EV_CORINA_BYE);
  form->Pop();
}

void StepMode(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding SERVICES - 1 steps back without going negative: from 0 it gives (0 + 3 - 1) % 3 = 2,
    // the last service.
    form->mode_ = (form->mode_ + SERVICES - 1) % SERVICES;
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->mode_ = (form->mode_ + 1) % SERVICES;
  }
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_SELECT)) {
    // The goods and the cheer commands share these two slots, so a row left over from one list
    // must not carry into the other, which may be shorter.
    form->select_ = 0;
    form->scrollValue_ = 0;
    if (form->mode_ == SERVICE_TRADE) {
      form->processStep_ = CORINA_PRO_SELECT;
    } else if (form->mode_ == SERVICE_CHEER_LV_UP) {
      form->processStep_ = CORINA_PRO_LV_COMMAND_SELECT;
    } else {
      // The editor is a form of its own laid over this one. The step stays at the service menu,
      // which is therefore what continues when the editor is gone.
      form->Push(New<SubForm>(SubForm::TYPE_CHEER_CMD_CHANGE));
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    Leave(form);
  }
}

void StepSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  form->select_ = form->SlipScrollControl(Count(form), ROWS_IN_VIEW, ROW_H, 1, form->select_);
  Ptr<ItemData> item = ItemAt(form, form->select_);
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && item != nullptr) {
    form->selectX_ = 1;
    form->selectY_ = 0;
    // Worked out afresh on every choice, because an earlier trade may have used up materials that
    // this item shares.
    const int32_t most = MostMade(item);
    if (most < 1) {
      SetShopFukidashi(form, SubForm::LT(u"素材がたりないよ"));
      form->value2_ = 1;
    } else {
      // From here `value2_` is the upper end of the number chooser, so StepNumSelect cannot reach
      // a count the materials do not cover.
      form->value2_ = most;
      form->processStep_ = CORINA_PRO_NUM_SELECT;
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // With cheer battles open the list was entered from the service menu and returns there;
    // otherwise it was the first step, and going back leaves the post.
    if (app->player_->CheerBattleEnable()) {
      form->processStep_ = CORINA_PRO_MODE;
    } else {
      Leave(form);
    }
  }
}

void Trade(Ptr<SubForm> form, Ptr<ItemData> item) {
  const int32_t n = form->selectX_;
  // Checked before any material is touched, so a refusal costs nothing and leaves the chooser open
  // for a smaller count. With 98 held and a maximum of 99, two pieces make 100 and are refused,
  // while one is accepted.
  if (item->GetNum() + n > item->GetMaxNum()) {
    SetShopFukidashi(form, SubForm::LT(u"最大を超えちゃうよ"));
    return;
  }
  for (int32_t i = 0; i < item->changeScript_.Length(); ++i) {
    const Array<int32_t>& row = item->changeScript_[i];
    // The holdings are not compared again here; the count was bounded by MostMade when the item
    // was chosen. Three pieces at 2 a piece take Add(-6).
    Material(row)->Add(-n * row[1]);
  }
  item->Add(n);
  AppData::GetInstance()->PlaySe(SE_TRADE);
  SetShopFukidashi(form, SubForm::LT(u"えへへ、ありがとね!"));
  form->selectX_ = 1;
  form->processStep_ = CORINA_PRO_SELECT;
}

void StepNumSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> keys = form->canvas_;
  Ptr<ItemData> item = ItemAt(form, form->select_);
  if (keys->CheckKeyRepeat(KeyBits::KEY_LEFT)) {
    // The count runs in a ring from 1 to `value2_`. With a limit of 3, left from 1 gives 3 and
    // right from 3 gives 1.
    form->selectX_ = form->selectX_ <= 1 ? form->value2_ : form->selectX_ - 1;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_RIGHT)) {
    form->selectX_ = form->selectX_ >= form->value2_ ? 1 : form->selectX_ + 1;
  } else if (keys->CheckKeyRepeat(KeyBits::KEY_UP) || keys->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->selectY_ = 1 - form->selectY_;
  }
  if (keys->CheckKeyPulse(KeyBits::KEY_SELECT) && item != nullptr) {
    // The first press only moves from the count row to the second row, and a press there trades,
    // so a trade from the count row takes two presses.
    if (form->selectY_ == 0) {
      form->selectY_ = 1;
    } else {
      Trade(form, item);
    }
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // The count goes back to one because DrawGoods uses it for the materials box while listing
    // too; a leftover 5 would show the needs of five pieces for whichever row is marked.
    form->selectX_ = 1;
    form->processStep_ = CORINA_PRO_SELECT;
  }
}

void StepCommandSelect(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t n = app->cheerList_.Length();
  form->select_ = form->SlipScrollControl(n, ROWS_IN_VIEW, ROW_H, 1, form->select_);
  // The range check keeps an empty cheer list from entering the next step, where ChosenCheer
  // indexes the list with `select_` directly.
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT) && form->select_ >= 0 &&
      form->select_ < n) {
    form->value3_ = 0;
    form->processStep_ = CORINA_PRO_LV_UP_COMMAND;
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    form->processStep_ = CORINA_PRO_MODE;
  }
}

// The command's name and its effect in the command's colour, each in the player's language.
String TagName(Ptr<Cheer> cheer) {
  // The colour index is clamped into the table, so one outside it takes the first or last colour.
  // An entry of 255, 0, 0 produces `<co=255,0,0>` around the effect name, with a space before the
  // tag in languages other than Japanese.
  const Array<Array<int32_t>>& colours = Cheer::COLOR();
  const Array<int32_t>& rgb = colours[std::clamp(cheer->nameColor_, 0, colours.Length() - 1)];
  const String open = SubForm::Jp() ? String(u"<co=") : String(u" <co=");
  return SubForm::LT(cheer->name_) + open + String::FromInt(rgb[0]) + u"," +
         String::FromInt(rgb[1]) + u"," + String::FromInt(rgb[2]) + u">" +
         SubForm::LT(cheer->effectName_) + u"</co>";
}

// Does no range check of its own: it may be called only once StepCommandSelect has accepted the
// row.
Ptr<Cheer> ChosenCheer(Ptr<SubForm> form) {
  return AppData::GetInstance()->cheerList_[form->select_];
}

// Refusals come first: the kind at its maximum, then the first item that falls short. Those
// dialogs are pushed without being kept in `dialog_`, so StepLvUp never takes their closing for a
// yes.
void AskLvUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Cheer> cheer = ChosenCheer(form);
  const int32_t kind = form->value3_;
  if (cheer->IsLvMax(kind)) {
    form->Push(SubForm::MakeDialog(SubForm::LT(u"これ以上強化できません")));
    return;
  }
  const Array<int32_t> cost = cheer->GetLvUpCost(kind);
  // A null cost list skips the loop and goes straight to the question, and entries that need
  // nothing are passed over. LvUp walks the costs under the same conditions, so it charges what
  // was checked here.
  for (int32_t i = 0; !cost.IsNull() && i < cost.Length(); ++i) {
    const int32_t need = cheer->GetLvUpCostNum(kind, i);
    Ptr<ItemData> item = app->itemList_[cost[i]];
    if (need > 0 && item->GetNum() < need) {
      form->Push(SubForm::MakeDialog(SubForm::LT(u"<0>がたりません", item->name_)));
      return;
    }
  }
  Ref<SubForm> dialog =
      SubForm::MakeDialog(SubForm::LT(u"アイテムを消費して<br><0>をレベルアップします",
                                      SubForm::LT(Cheer::NAME_LIST()[kind])),
                          SubForm::BUTTONSTR_HAI_IIE);
  // The dialog is both kept and pushed: the push shows it, and the kept reference lets StepLvUp
  // read the answer later.
  form->dialog_ = dialog;
  form->Push(dialog);
}

void LvUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Cheer> cheer = ChosenCheer(form);
  const int32_t kind = form->value3_;
  // Read before the level rises, since the result form is given the old value along with the
  // improved command.
  const int32_t before = cheer->GetShowParam(kind);
  const Array<int32_t> cost = cheer->GetLvUpCost(kind);
  // The costs are taken before Lvup, with the command still at the level AskLvUp checked them for.
  for (int32_t i = 0; !cost.IsNull() && i < cost.Length(); ++i) {
    const int32_t need = cheer->GetLvUpCostNum(kind, i);
    if (need > 0) app->itemList_[cost[i]]->Add(-need);
  }
  cheer->GetLvUpCost(kind, true);
  cheer->Lvup(kind);
  form->Push(CreateCheerCmdLvUp(cheer, kind, before));
}

void StepLvUp(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  // A kept dialog means the question has been put, so this update only handles its answer. The
  // reference is cleared before LvUp, so the answer is used once, and the return keeps keys from
  // being read in the same update.
  if (form->dialog_ != nullptr) {
    const bool yes = form->dialog_->result_ == ANSWER_YES;
    form->dialog_ = nullptr;
    if (yes) LvUp(form);
    return;
  }
  if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_UP)) {
    // Adding 2 in a ring of three is one step back: 0 becomes 2, and 2 becomes 1.
    form->value3_ = (form->value3_ + 2) % KINDS;
  } else if (form->canvas_->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
    form->value3_ = (form->value3_ + 1) % KINDS;
  }
  if (form->canvas_->CheckKeyPulse(KeyBits::KEY_SELECT)) {
    AskLvUp(form);
  } else if (app->IsPushSoftLabel(AppData::SOFT_MODORU)) {
    // `select_` is left as it is, so the list comes back with the same command marked.
    form->processStep_ = CORINA_PRO_LV_COMMAND_SELECT;
  }
}

// Every update draws the forms and ages Corina's reply first, then runs exactly one step. A step
// changed by a key is therefore drawn and handled from the next update on.
bool ProCorinaShop(Ptr<SubForm> form, bool) {
  form->DrawAllForms();
  AgeShopFukidashi(form);
  switch (form->processStep_) {
    case CORINA_PRO_MODE:
      StepMode(form);
      break;
    case CORINA_PRO_SELECT:
      StepSelect(form);
      break;
    case CORINA_PRO_NUM_SELECT:
      StepNumSelect(form);
      break;
    case CORINA_PRO_LV_COMMAND_SELECT:
      StepCommandSelect(form);
      break;
    case CORINA_PRO_LV_UP_COMMAND:
      StepLvUp(form);
      break;
    default:
      break;
  }
  return true;
}

// ---- drawing ----

void DrawHeader(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  app->DrawSubBox(g, 13, 9, 213, 26);
  g->DrawString(form->mode_ == SERVICE_TRADE ? SubForm::LT(u"コリナの怪しい交易所")
                                             : SubForm::LT(u"声援ｺﾏﾝﾄﾞ強化"),
                120, 17, Graphics::ANCHOR_CENTER, Graphics::WHITE);
  if (HasShopFukidashi(form)) DrawShopFukidashi(form, g, 13, 13, 213, 90, 28, 3, 120, 16);
  // Two nested rectangles leave thin coloured borders around the gradient that forms the
  // portrait's background.
  g->DrawRect(58, 37, 130, 21, Rgb(255, 99, 221));
  g->DrawRect(59, 38, 128, 19, Rgb(133, 14, 107));
  Lib::FillVerticalRect(g, 60, 39, 127, 18, Rgb(232, 125, 209), Rgb(255, 226, 214));
  {
    // The clip starts at 27, ten pixels above the frame's top edge at 37, so heads may rise over
    // the frame, while at 57 the figures are cut off at the bottom.
    g->PushClip(60, 27, 127, 30);
    ScopeGuard clip([&] { g->PopClip(); });
    app->resWindow_->DrawSeb(g, 95, 61, RESWINDOW_SEB_EXCHANGE_TRADER);
    if (form->crew_ != nullptr) {
      form->crew_->Draw(g, 156, 59, 0, ResBody::RESBODY_SEB_EQUIP_WAIT_DOWN, 0);
    }
  }
  // Drawn after the portraits, so these two lines lie over the lower edge of the figures.
  g->FillRect(60, 56, 127, 1, Rgb(168, 89, 27));
  g->FillRect(60, 57, 127, 1, Rgb(222, 138, 42));
}

// The goods in sight, a row each with its icon, its name (grey where the materials fall short)
// and the count held; while listing, each row is touched to choose it. True when the chosen
// row is among them.
bool DrawGoodsRows(Ptr<SubForm> form, Ptr<Graphics> g, bool listing) {
  Ptr<AppData> app = AppData::GetInstance();
  g->PushClip(4, 66, 260, 110);
  ScopeGuard clip([&] { g->PopClip(); });
  bool chosenShown = false;
  for (int32_t k = 0; k < ROWS_DRAWN; ++k) {
    // Starts at the first row in view and works with list positions, so `i` can be compared with
    // `select_` and handed to ItemAt directly.
    const int32_t i = form->scrollValue_ + k;
    Ptr<ItemData> item = ItemAt(form, i);
    if (item == nullptr) break;
    // The row's place in the whole list less the camera's offset. Row 4 with the camera at 44
    // stands at 69 + 88 - 44 = 113.
    const int32_t y = 69 + ROW_H * i - FloatToInt(form->camY_);
    if (i == form->select_) chosenShown = true;
    if (listing) {
      // The row number is packed into the touch value, so a touch names the row it hit. Outside
      // the listing step no areas are laid, and the list cannot be changed under the number
      // chooser.
      form->FillCommandArea(g, i == form->select_, 24, y - 3, 196, 17,
                            MyFormBase::Camera(GameView::VALUE_SELECT | i));
    }
    item->DrawIcon(g, 28, static_cast<float>(y - 2));
    // Asked again at every draw, unlike the order of the list, so an item can turn grey after a
    // trade and still stand among the first group.
    const bool makeable = item->CheckCreate();
    g->SetColor(makeable ? Graphics::WHITE : Rgb(202, 202, 202));
    g->DrawStringBold(item->name_, 46, static_cast<float>(y),
                      makeable ? Rgb(128, 128, 255) : Rgb(124, 124, 124));
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, item->GetNum(), 201,
                      static_cast<float>(y), 0, Graphics::ANCHOR_RIGHT);
    if (SubForm::Jp()) {
      app->resCom_->DrawSeb(g, 202, static_cast<float>(y), ResCom::RESCOM_SEB_NUM_YELLOW_2,
                            COUNTER_PIECES);
    }
  }
  return chosenShown;
}

// The materials that `count` of `chosen` take, centred in the box under the list: each with
// the number held and the number needed, in red where the hold falls short.
void DrawMaterialsNeeded(Ptr<SubForm> form, Ptr<Graphics> g, Ptr<ItemData> chosen, int32_t count) {
  Ptr<AppData> app = AppData::GetInstance();
  const int32_t rows = chosen->changeScript_.Length();
  // Outside Japanese the counter word after the hold is not drawn, and the whole row moves 8
  // pixels to the right.
  const int32_t dx = SubForm::Jp() ? 0 : 8;
  for (int32_t j = 0; j < rows; ++j) {
    const Array<int32_t>& row = chosen->changeScript_[j];
    Ptr<ItemData> material = Material(row);
    // Rows are 18 pixels apart, and the start moves up by half that for each row. One material
    // stands at 206, two at 197 and 215, three at 188, 206 and 224.
    const int32_t y = 215 - 9 * rows + 18 * j;
    const int32_t need = count * row[1];
    const bool shortOf = material->GetNum() < need;
    material->DrawIcon(g, static_cast<float>(55 + dx), static_cast<float>(y - 5));
    g->DrawString(form->LF(u"8,,+2"), material->name_, static_cast<float>(75 + dx),
                  static_cast<float>(y - 2), Graphics::ANCHOR_TOP_LEFT,
                  shortOf ? Rgb(255, 0, 0) : Graphics::WHITE);
    // A hold of three digits or more stands further right, by a digit for each past two.
    const String owned = String::FromInt(material->GetNum());
    // A hold of 120 gives 8 * 3 - 16 = 8 pixels; 99 gives none.
    const int32_t push = owned.Length() < 3 ? 0 : 8 * owned.Length() - 16;
    app->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, material->GetNum(),
                      static_cast<float>(push + (SubForm::Jp() ? 201 : 209)),
                      static_cast<float>(y - 1), 0, Graphics::ANCHOR_RIGHT);
    if (SubForm::Jp()) {
      app->resCom_->DrawSeb(g, static_cast<float>(push + 202), static_cast<float>(y - 1),
                            ResCom::RESCOM_SEB_NUM_YELLOW_2, COUNTER_PIECES);
    }
    app->resCom_->DrawSeb(g, static_cast<float>(178 + dx), static_cast<float>(y - 1),
                          ResCom::RESCOM_SEB_NUM_YELLOW_2, SIGN_TIMES);
    const int32_t seb = shortOf ? ResCom::RESCOM_SEB_NUM_RED : ResCom::RESCOM_SEB_NUM_YELLOW_2;
    // The number is aligned to its right end, so its drawn width is needed to put the sign before
    // it. A width of 16 in Japanese places the sign at 177 - 16 - 11 = 150.
    const int32_t needW =
        app->DrawNumImage(g, seb, String::FromInt(need), static_cast<float>(177 + dx),
                          static_cast<float>(y - 1), 0, Graphics::ANCHOR_RIGHT);
    app->resCom_->DrawSeb(g, static_cast<float>(177 + dx - needW - 11), static_cast<float>(y), seb,
                          SIGN_NEED);
  }
}

// The goods that can be made, and under them what the chosen one takes.
void DrawGoods(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  const bool listing = form->processStep_ == CORINA_PRO_SELECT;
  g->FillRect(0, 60, 240, 118, Rgb(252, 145, 229));
  g->FillRect(0, 63, 240, 112, Rgb(255, 226, 214));
  // The gradient ends 6 pixels above the plain fill and in the same colour, so the strip below it
  // continues without an edge.
  Lib::FillVerticalRect(g, 0, 63, 240, 106, Rgb(232, 125, 209), Rgb(255, 226, 214));
  const int32_t n = Count(form);
  if (listing) {
    form->AddTouchSlipScroll(g, 4, 66, 260, 110, ROW_H, n, ROWS_DRAWN, 1);
    form->DrawSlipScroll(g, 236, 66, 110, n, ROWS_DRAWN, form->select_, form->scrollValue_, 1);
  }
  const bool chosenShown = DrawGoodsRows(form, g, listing);
  app->DrawSubBox(g, 13, 181, 213, 58);
  g->DrawString(form->LF(u"8,,+2"), SubForm::LT(u"素材"), SubForm::Jp() ? 53 : 61, 203,
                Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP, Graphics::WHITE);
  Ptr<ItemData> chosen = ItemAt(form, form->select_);
  // When the marked row is scrolled out of sight, or there are no goods, the box keeps only its
  // heading, so materials are not listed for an item that cannot be seen.
  if (chosen == nullptr || !chosenShown) return;
  // While listing, the count is 1 and the needs are for a single piece; in the number chooser they
  // grow with the count as it changes.
  DrawMaterialsNeeded(form, g, chosen, form->selectX_);
  if (form->processStep_ == CORINA_PRO_NUM_SELECT) {
    SelectBox(form, g, chosen->name_, form->value2_, SubForm::LT(u"交換する"));
  }
}

void DrawCheer(Ptr<SubForm> form, Ptr<Graphics> g) {
  const bool listing = form->processStep_ == CORINA_PRO_LV_COMMAND_SELECT;
  DrawCheerCmdList(form, g, 0, 60, listing);
  // The button is drawn through a function held in PortLinks, looked up by Need under the given
  // name. It gets the marked row, so it follows the selection in the list.
  PortLinks::Need(PortLinks::Get().drawCheerButton, "drawCheerButton")(
      form, g, 4, 204, Ptr<game::FieldBase>(form->dummyField_.Get()), true, form->select_, true);
  if (form->processStep_ != CORINA_PRO_LV_UP_COMMAND) return;
  Ptr<Cheer> cheer = ChosenCheer(form);
  // The window offset is shared by all forms, so it is saved and put back by the guard however
  // this function ends. Until then, everything drawn below uses the offset raised by 60.
  const int32_t keep = MyFormBase::WINDOW_OFFSET_Y;
  ScopeGuard offset([&] { MyFormBase::WINDOW_OFFSET_Y = keep; });
  MyFormBase::WINDOW_OFFSET_Y = keep - 60;
  const Array<String> rows = Array<String>::Of(
      {SubForm::LT(u"CP Lvアップ"), SubForm::LT(u"ﾘﾐｯﾄ Lvアップ"), SubForm::LT(u"効果 Lvアップ")});
  // Drag-select rows: a first touch marks a kind, a second on it asks for the level-up.
  const Array<int32_t> box = form->DrawSubCommandBox(g, TagName(cheer), rows, form->value3_,
                                                     GameView::VALUE_3, nullptr, nullptr, true);
  // The boxes below hang from the command box's lower edge, so they follow its height. With the
  // edge at 120, the explanation box stands at 124, its text at 127 and the cost box at 146.
  const int32_t bottom = box[1] + box[3];
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  // Centres the 240-pixel layout across the game's width: a width of 320 moves the origin 40 to
  // the right. The vertical origin becomes 0 because `bottom` already carries the height.
  g->SetOrigin(static_cast<float>((GameView::GetInstance()->GetGameWidth() - 240) / 2), 0);
  static const char16_t* const EXPLAIN[KINDS] = {u"消費CPを減少します", u"効果時間を強化します",
                                                 u"効果量を強化します"};
  MyFormBase::DrawMiniBox(g, 13, bottom + 4, 214);
  g->DrawString(SubForm::LT(String::FromUtf16(EXPLAIN[form->value3_ % KINDS])), 120,
                static_cast<float>(bottom + 7), Graphics::ANCHOR_CENTER, AppData::COLOR_FONT_BLACK);
  DrawCheerCommandLvUpCostBox(form, g, 0, bottom + 26, form->value3_, cheer);
}

void DrawCorinaShop(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  // Saved before any branch, so the guard restores the caller's origin after the early return of
  // the service menu as well.
  const float ox = g->GetOriginFX();
  const float oy = g->GetOriginFY();
  ScopeGuard restore([&] { g->SetOrigin(ox, oy); });
  // The service menu is drawn alone, before the origin is centred and without the header or
  // Corina's portrait.
  if (form->processStep_ == CORINA_PRO_MODE) {
    Array<String> rows(SERVICES);
    for (int32_t i = 0; i < SERVICES; ++i) {
      rows[i] = SubForm::LT(String::FromUtf16(CORINA_SHOP_MODE[i]));
    }
    form->DrawSubCommandBox(g, SubForm::LT(u"交易所"), rows, form->mode_, GameView::VALUE_MODE);
    return;
  }
  Lib::SetCenterOrigin(g);
  DrawHeader(form, g);
  if (form->processStep_ == CORINA_PRO_SELECT || form->processStep_ == CORINA_PRO_NUM_SELECT) {
    DrawGoods(form, g);
  } else {
    DrawCheer(form, g);
  }
}

}  // namespace

// Binds the three entry points together: init fills the slots that step and draw read, so it has
// to run before either. The right soft label is the one each step checks in order to go back.
SubFormScreen CorinaShopScreen() {
  return SubFormScreen{.softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .init = InitCorinaShop,
                       .step = ProCorinaShop,
                       .draw = DrawCorinaShop};
}

}  // namespace marrowtide::form
