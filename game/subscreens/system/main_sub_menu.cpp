// The system sub-menu, the panel of three of the main menu's buttons: the information and
// system list, the orders to the crew, or the belongings. A row opens another screen, hands a
// confirmation to the main menu, or switches the game screen's state; the main menu pushes what
// the row chose.

#include <algorithm>

#include "game/data/campaign.h"
#include "game/data/city.h"
#include "game/data/enemy_model.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/medal_item.h"
#include "game/data/treasure.h"
#include "game/ext/lib.h"
#include "game/field/game_form.h"
#include "game/form/sub_form.h"
#include "game/ids/resource_ids.h"
#include "game/ids/save_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/actors/human.h"
#include "game/model/battle/search_course.h"
#include "game/model/player/player.h"
#include "game/model/world/ship.h"
#include "game/model/world/world_vehicle.h"
#include "game/state/app_data.h"
#include "game/subscreens/crew/crew_screens.h"
#include "game/subscreens/port/port_screens.h"
#include "game/subscreens/system/main_menu.h"
#include "game/subscreens/system/system_screens.h"
#include "game/surface/game_view.h"
#include "library/core/java/util/vector.h"
#include "library/core/settings.h"
#include "library/input/canvas.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/platform/selka_plugin.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"

namespace marrowtide::form {

using game::Player;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResourceIds;
using main::ResWindow;
using main::Rgb;
using main::SaveIds;
using selka::common::cfg::Config;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::KeyBits;
using surface::GameView;

namespace {

// Special actions of the rows; a value of 0 or more is a screen type.
constexpr int32_t ACTION_NONE = -1;
// The negative actions share one field with the screen types, and ChooseRow switches over both
// together, so each value must differ from the others and stay below 0.
constexpr int32_t ACTION_EXIT = -2;
constexpr int32_t ACTION_TITLE = -3;
constexpr int32_t ACTION_RECOMMENDED_SHOP = -4;
constexpr int32_t ACTION_LOG = -5;
constexpr int32_t ACTION_PRIZE_TERMS = -6;
constexpr int32_t ACTION_FRIEND = -7;
constexpr int32_t ACTION_OLD_CHAT = -8;
constexpr int32_t ACTION_FRIEND_CHAT = -9;
constexpr int32_t ACTION_OFFERS = -10;
constexpr int32_t ACTION_MANUAL = -11;

// `argument` matters only where ChooseRow reads it: for the item list it is passed on as the
// list's kind (0, 1 or 2), and for the friend list 2 picks the farewell screen. DrawItemRow also
// uses it, to tell the item row from the equipment row.
struct SubMenuRow {
  const char16_t* caption;
  int32_t action;
  int32_t argument;
};

// The rows of every list, by index.
constexpr SubMenuRow SUB_MENU[] = {
    {u"セーブ", SubForm::TYPE_SAVE, 0},
    {u"遊び方", ACTION_MANUAL, 0},
    {u"解析ログ", ACTION_LOG, 0},
    {u"懸賞金リスト", ACTION_NONE, 0},
    {u"船の情報", SubForm::TYPE_INFO, 0},
    {u"設定を変更", SubForm::TYPE_CONFIG, 0},
    {u"師匠メンバー", ACTION_NONE, 0},
    {u"確保者ﾘｽﾄ", SubForm::TYPE_PRIZON_CREW_LIST, 0},
    {u"施設一覧", ACTION_NONE, 0},
    {u"ゲーム終了", ACTION_EXIT, 0},
    {u"タイトルへ", ACTION_TITLE, 0},
    {u"戦闘メンバー", SubForm::TYPE_EDIT_FORCE, 0},
    {u"仲間リスト", SubForm::TYPE_FRIEND_LIST, 0},
    {u"パワーアップ", SubForm::TYPE_ITEM_LIST, 2},
    {u"装備を変える", SubForm::TYPE_FRIEND_PARAM_DETAIL, 0},
    {u"おわかれする", SubForm::TYPE_FRIEND_LIST, 2},
    {u"入手した秘宝", SubForm::TYPE_TREASURE_LIST, 0},
    {u"アイテムをみる", SubForm::TYPE_ITEM_LIST, 1},
    {u"装備品をみる", SubForm::TYPE_ITEM_LIST, 0},
    {u"メダルをゲット", SubForm::TYPE_MEDAL_SHOP, 0},
    {u"オススメショップ", ACTION_RECOMMENDED_SHOP, 0},
    {u"ごほうび条件", ACTION_PRIZE_TERMS, 0},
    {u"島情報", SubForm::TYPE_CITY_INFO, 0},
    {u"号令", SubForm::TYPE_ALL_SIGNAL, 0},
    {u"フレンド", ACTION_FRIEND, 0},
    {u"育てたﾓﾝｽﾀｰ図鑑", SubForm::TYPE_PICTURE_BOOK, 0},
    {u"ﾒﾀﾞﾙ購入履歴", SubForm::TYPE_MEDAL_HISTORY_2, 0},
    {u"討伐ミッション", SubForm::TYPE_CAMPAIGN, 0},
    {u"更新情報", SubForm::TYPE_UPDATE_INFO, 0},
    {u"旧ﾁｬｯﾄ 終了予定", ACTION_OLD_CHAT, 0},
    {u"フレンド募集チャット", ACTION_FRIEND_CHAT, 0},
    {u"メダルを獲得", ACTION_OFFERS, 0},
};

// These are positions in SUB_MENU, not screen types. A row inserted into or taken out of the table
// shifts every later position, so these constants must be renumbered with it: with a new row put
// before "設定を変更", SUB_MENU_CONFIG would have to become 6.
constexpr int32_t SUB_MENU_SAVE = 0;
constexpr int32_t SUB_MENU_MANUAL = 1;
constexpr int32_t SUB_MENU_LOG = 2;
constexpr int32_t SUB_MENU_SHIP_INFO = 4;
constexpr int32_t SUB_MENU_CONFIG = 5;
constexpr int32_t SUB_MENU_CAPTURE = 7;
constexpr int32_t SUB_MENU_EXIT = 9;
constexpr int32_t SUB_MENU_TITLE = 10;
constexpr int32_t SUB_MENU_BATTLE_EDIT = 11;
constexpr int32_t SUB_MENU_FRIEND_LIST = 12;
constexpr int32_t SUB_MENU_POWER_UP = 13;
constexpr int32_t SUB_MENU_EQUIP = 14;
constexpr int32_t SUB_MENU_GOOD_BYE = 15;
constexpr int32_t SUB_MENU_TREASURE = 16;
constexpr int32_t SUB_MENU_LOOK_ITEM = 17;
constexpr int32_t SUB_MENU_LOOK_EQUIP = 18;
constexpr int32_t SUB_MENU_GET_MEDAL = 19;
// Position 20 is the row whose action is ACTION_RECOMMENDED_SHOP, whatever the constant's name
// suggests.
constexpr int32_t SUB_MENU_HEAL_STAMINA = 20;
constexpr int32_t SUB_MENU_SHOW_PRIZE = 21;
constexpr int32_t SUB_MENU_ISLAND_INFO = 22;
constexpr int32_t SUB_MENU_ALL_WORK = 23;
constexpr int32_t SUB_MENU_PICTURE_BOOK = 25;
constexpr int32_t SUB_MENU_CAMPAIN = 27;

// The page of the outside chat service's group; an operator sets it.
constexpr std::string_view KEY_FRIEND_CHAT_URL = "friend_chat_url";

constexpr int32_t ITEM_TYPE_POWER_UP = 1;
constexpr int32_t WEEKLY_BONUS_POWER_UP = 8;
constexpr int32_t SEARCH_BACK_FORMAT = 3;

// The layout of the lists.
constexpr int32_t ROW_X = 26;
constexpr int32_t ROW_W = 178;
constexpr int32_t ROW_H = 24;
// A 24-pixel row at a pitch of 29 leaves a gap of 5. The key scrolling, the touch scrolling and
// the drawing all take this one value; if they differed, the cursor, the drag and the picture
// would drift apart.
constexpr int32_t ROW_PITCH = 29;
constexpr int32_t LIST_TOP = 23;
// The finger right of the chosen row reaches this far past the list's clip, which cut off its
// cuff: the chosen row is drawn in a clip wider by as much.
constexpr int32_t FINGER_CLIP_ROOM = 8;
// The count boxes at the right end of some rows, and the room a caption keeps from them.
constexpr int32_t BOX_MARGIN = 5;
// The box widths are read twice, by CountBoxWidth to keep the caption clear and by the drawing to
// place the box, so changing one here moves both. For this one the left edge is 26 + 178 - 55 - 5
// = 144.
constexpr int32_t PRISON_BOX_W = 55;
constexpr int32_t CAMPAIGN_BOX_W = 38;
// The crew's box holds "12/12", five digits of 8 pixels, as the ship's largest berths fill: at 41
// pixels wide a count of ten or more ran out of its left edge.
constexpr int32_t CREW_BOX_W = 47;
constexpr int32_t POWER_UP_BOX_W = 31;
constexpr int32_t CAPTION_GAP = 4;
// The weekly bonus's gift box stands on the power-up row's foot just left of its count box, with
// its own room kept from the caption; the sheet's origin is under the box's middle.
constexpr int32_t WEEKLY_ICON_W = 18;
constexpr int32_t WEEKLY_ICON_GAP = 2;
// The number font draws a character as the frame of its code less '0': its slash, frame 16, is
// the character '@'.
constexpr char16_t NUM_SLASH[] = u"@";

Ref<SubForm> NotAvailable() { return SubForm::MakeDialog(SubForm::LT(u"この機能は準備中です")); }

// Turns a position in the shown list, such as `select_`, into a position in SUB_MENU. There is no
// range check here, so callers keep `index` between 0 and RowCount - 1.
int32_t RowAt(Ptr<SubForm> form, int32_t index) {
  return Cast<java::util::ValueBox<int32_t>>(form->ary1_->ElementAt(index))->Value();
}

// A form whose list is not built yet counts as empty, so it draws no rows and accepts no choice.
int32_t RowCount(Ptr<SubForm> form) { return form->ary1_ == nullptr ? 0 : form->ary1_->Size(); }

// The list holds objects, so the number is boxed; RowAt unboxes it with the same type. `ary1_`
// must already exist.
void AddRow(Ptr<SubForm> form, int32_t row) {
  form->ary1_->AddElement(New<java::util::ValueBox<int32_t>>(row));
}

bool HasShip() { return AppData::GetInstance()->player_->currentShip_ != nullptr; }

// Needs `mode_` to be set. The ship, the monsters and the debug switch are tested only when this
// runs, so the rows stay as they are until it runs again. The order of the AddRow calls is the
// order on the screen.
void InitMainSubMenu(Ptr<SubForm> form) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  // A fresh list each time keeps a second init from adding the rows twice.
  form->ary1_ = New<SubForm::List>();
  switch (form->mode_) {
    case MAIN_SUB_MENU_SYSTEM:
      for (int32_t row : {SUB_MENU_SAVE, SUB_MENU_CAMPAIN, SUB_MENU_MANUAL}) AddRow(form, row);
      // Without a current ship these four rows are left out altogether rather than shown disabled.
      if (HasShip()) {
        for (int32_t row :
             {SUB_MENU_LOG, SUB_MENU_CAPTURE, SUB_MENU_SHIP_INFO, SUB_MENU_ISLAND_INFO}) {
          AddRow(form, row);
        }
      }
      if (player->IsMonsterEnable()) AddRow(form, SUB_MENU_PICTURE_BOOK);
      AddRow(form, SUB_MENU_SHOW_PRIZE);
      AddRow(form, SUB_MENU_CONFIG);
      if (Config::DEBUG) AddRow(form, SUB_MENU_TITLE);
      AddRow(form, SUB_MENU_EXIT);
      break;
    case MAIN_SUB_MENU_FRIEND:
      for (int32_t row : {SUB_MENU_BATTLE_EDIT, SUB_MENU_FRIEND_LIST, SUB_MENU_POWER_UP}) {
        AddRow(form, row);
      }
      if (HasShip()) AddRow(form, SUB_MENU_ALL_WORK);
      AddRow(form, SUB_MENU_EQUIP);
      AddRow(form, SUB_MENU_GOOD_BYE);
      // Init can find a resource set from an earlier run; it is disposed of before its only
      // reference here is overwritten. Only the crew's mode loads one, for the band that
      // DrawTeamsBand draws.
      if (form->resEvent_ != nullptr) form->resEvent_->Dispose();
      form->resEvent_ = New<selka::tessel::ui::ResourceManager>(u"img02.inf", u"seb.inf");
      form->resEvent_->Load(SaveIds::RS_RESOURCE, ResourceIds::RSRES_SEARCH_BACK,
                            SEARCH_BACK_FORMAT);
      break;
    case MAIN_SUB_MENU_ITEM:
      // The treasure row must stay first: DrawMainSubMenu gives the row at position 0 the tall box
      // of 48 pixels, which the treasure chest's icon needs.
      for (int32_t row : {SUB_MENU_TREASURE, SUB_MENU_HEAL_STAMINA, SUB_MENU_GET_MEDAL,
                          SUB_MENU_LOOK_ITEM, SUB_MENU_LOOK_EQUIP}) {
        AddRow(form, row);
      }
      break;
    // Any other mode, MAIN_SUB_MENU_MAP_CHANGE among them, keeps an empty list, and ProMainSubMenu
    // then returns before it looks up a row.
    default:
      break;
  }
}

// The screen a row opens; null for a row that does nothing here.
Ref<SubForm> ChooseRow(Ptr<SubForm>, int32_t index) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const SubMenuRow& row = SUB_MENU[index];
  switch (row.action) {
    case ACTION_NONE:
      return nullptr;
    case ACTION_EXIT:
    case ACTION_TITLE: {
      // Both rows ask the same kind of yes/no question, and nothing is ended here. `dialogId_` is
      // what tells the two questions apart once the dialog has been handed over.
      Ref<SubForm> ask = SubForm::MakeDialog(
          SubForm::LT(row.action == ACTION_EXIT ? String(u"ゲームを終了します")
                                                : String(u"タイトルに戻ります")),
          SubForm::LT(SubForm::BUTTONSTR_HAI_IIE), 1);
      ask->dialogId_ =
          row.action == ACTION_EXIT ? SubForm::DIALOG_ID_APPLI_END : SubForm::DIALOG_ID_TITLE;
      return ask;
    }
    case ACTION_PRIZE_TERMS:
      return CreateShowPrizeTermList();
    case ACTION_OLD_CHAT:
      return CreateChatView();
    case ACTION_FRIEND_CHAT:
      // The browser opens as a side effect; the null result then means that there is no screen to
      // push and the sub-menu stays where it is.
      selka::tessel::ui::Canvas::OpenBrowser(
          Settings::Global().GetString(KEY_FRIEND_CHAT_URL, u""));
      return nullptr;
    case ACTION_OFFERS:
      // The check comes before the offers screen is created, so under a tracking restriction the
      // player gets the instructions for lifting it and CreateTapjoy is not called.
      if (selka::tessel::native::SelkaPlugin::IsTapjoyRestriction()) {
        return SubForm::MakeDialog(SubForm::LT(
            u"Tapjoyの機能をご利用する際には\n追跡型広告制限を解除し、アプリを再起動してください。"
            u"\n設定アプリ > プライバシー > 広告 > 追跡型広告制限"));
      }
      return CreateTapjoy();
    case ACTION_MANUAL:
    case ACTION_RECOMMENDED_SHOP:
    case ACTION_FRIEND: {
      // The manual, the recommended shop and the friend screen are screens of the service.
      const OnlineScreens& online = GetOnlineScreens();
      // `screen` stays null when the matching hook is not set, and the player then gets the "not
      // ready" dialog. Otherwise the screen is wrapped in the version check. Each hook is tested
      // before it is called, since an empty one cannot be.
      Ref<MyFormBase> screen;
      if (row.action == ACTION_FRIEND && online.friendScreen != nullptr) {
        screen = online.friendScreen();
      } else if (row.action != ACTION_FRIEND && online.shopScreen != nullptr) {
        // The manual and the recommended shop come from the same hook and differ only in the mode
        // passed to it.
        screen = online.shopScreen(row.action == ACTION_MANUAL ? ONLINE_SHOP_MANUAL
                                                               : ONLINE_SHOP_RECOMMENDED);
      }
      return screen == nullptr ? NotAvailable() : CreateCheckVersion(screen);
    }
    case SubForm::TYPE_FRIEND_LIST:
      return row.argument == 2 ? CreateFriendGoodBye() : CreateFriendList();
    case SubForm::TYPE_FRIEND_PARAM_DETAIL: {
      // The equipment screen gets a new list holding only those whose GetCrew() is a
      // game::Character. With a character, another kind of member and a character in `humans_[0]`,
      // it gets two people, so positions in `people` do not match positions in the crew.
      Ref<java::util::Vector<game::Human>> people = New<java::util::Vector<game::Human>>();
      Ptr<java::util::Vector<game::Human>> crew = app->humans_[0];
      for (int32_t i = 0; crew != nullptr && i < crew->Size(); ++i) {
        if (Is<game::Character>(crew->ElementAt(i)->GetCrew())) {
          people->AddElement(crew->ElementAt(i));
        }
      }
      return CreateFriendParamDetail(FRIEND_PARAM_DETAIL_MODE_EQUIP, people, 0);
    }
    case SubForm::TYPE_ITEM_LIST:
      // The argument comes straight from the table: 2 for the power-up row, 1 for the item row, 0
      // for the equipment row.
      return CreateItemList(row.argument);
    case SubForm::TYPE_CITY_INFO: {
      Ptr<game::WorldVehicle> vehicle =
          player->currentShip_ == nullptr ? nullptr : player->currentShip_->parent_.Get();
      // `city` stays null in three cases: there is no current ship, the ship has no parent
      // vehicle, or IsVisitCity() is true. CreateCityInfo is called either way.
      Ptr<data::City> city =
          vehicle == nullptr || vehicle->IsVisitCity() ? nullptr : vehicle->GetCity();
      return CreateCityInfo(city);
    }
    case SubForm::TYPE_CAMPAIGN:
      return CreateCheckVersion(New<SubForm>(SubForm::TYPE_CAMPAIGN));
    default:
      // For plain screens the action is the screen type itself, so a new one needs only a table
      // row. A new negative action needs its own case above, or it would end up here as a form
      // type.
      return New<SubForm>(row.action);
  }
}

// The cheer battles are switched on and off from the crew's list, except during a quest battle.
void ToggleCheerBattle(Ptr<SubForm> form) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<game::SearchCourse> course = app->player_->searchCourse_;
  // Both the course and its battle are tested, so a course without a battle running still lets the
  // setting change.
  if (course != nullptr && course->battle_ != nullptr) {
    Ref<SubForm> refusal = SubForm::MakeDialog(SubForm::LT(u"クエスト戦闘時は<br>変更できません"));
    // The refusal is pushed at once instead of being left in `dialog_`, because the same step may
    // go on to put a chosen row's screen there. It goes onto the parent if there is one, else onto
    // this form.
    Ptr<MyFormBase> parent = form->parent_.Get();
    if (parent != nullptr) {
      parent->Push(refusal);
    } else {
      form->Push(refusal);
    }
    return;
  }
  // The reference points into the save data, so the assignment below changes the setting itself.
  // Any value other than 0 counts as on and becomes 0.
  int32_t& cheer = app->save_->ints[AppData::SAVEI_CHEER_BATTLE];
  cheer = cheer == 0 ? 1 : 0;
}

// The result is false only after the log row has switched the game form's state; in every other
// case it is true, including when a row has put a screen into `dialog_`.
bool ProMainSubMenu(Ptr<SubForm> form, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<selka::tessel::ui::Canvas> canvas = form->canvas_;
  // Clearing it first means that a screen chosen in an earlier step is not offered a second time.
  form->dialog_ = nullptr;
  const int32_t n = RowCount(form);
  switch (form->mode_) {
    case MAIN_SUB_MENU_SYSTEM:
      // Five is the number of whole rows that the clip in DrawMainSubMenu holds: 4 * 29 + 24 =
      // 140. The crew's list holds four: 3 * 29 + 24 = 111. These counts and the clip heights must
      // change together.
      form->select_ = form->SlipScrollControl(n, 5, ROW_PITCH, 1, form->select_);
      break;
    case MAIN_SUB_MENU_FRIEND:
      form->select_ = form->SlipScrollControl(n, 4, ROW_PITCH, 1, form->select_);
      // The same condition decides whether the cheer button is drawn, so the key does nothing
      // while the button is absent.
      if (app->player_->CheerBattleEnable() && canvas->CheckKeyPulse(KeyBits::KEY_1)) {
        ToggleCheerBattle(form);
      }
      break;
    case MAIN_SUB_MENU_ITEM:
      // The belongings do not scroll, so the cursor simply wraps round. Adding n before
      // subtracting keeps the dividend from going negative: with 5 rows, up from row 0 gives (0 +
      // 5 - 1) % 5 = 4. The n > 0 test keeps an empty list from dividing by zero.
      if (n > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_UP)) {
        form->select_ = IntRem(form->select_ + n - 1, n);
      } else if (n > 0 && canvas->CheckKeyRepeat(KeyBits::KEY_DOWN)) {
        form->select_ = IntRem(form->select_ + 1, n);
      }
      break;
    default:
      break;
  }
  // The test for an empty list must come before the clamp below, whose upper bound would otherwise
  // be -1, less than its lower one, which std::clamp does not allow.
  if (n == 0 || !canvas->CheckKeyPulse(KeyBits::KEY_SELECT)) return true;
  const int32_t index = RowAt(form, std::clamp(form->select_, 0, n - 1));
  // The log is a state of the game form and not a sub-form. It must be caught before ChooseRow,
  // whose default case would take the negative action for a form type.
  if (SUB_MENU[index].action == ACTION_LOG) {
    app->frmGame_->ChangeState(GameForm::STATE_LOG_PAGE);
    return false;
  }
  form->dialog_ = ChooseRow(form, index);
  return true;
}

// ---- drawing ----

bool AnyMonsterUnseen() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->enemyModelList_.Length(); ++i) {
    // A `new_` of 0 counts as not yet looked at, contrary to what the name suggests. Only monsters
    // already found can raise the badge.
    if (app->enemyModelList_[i]->IsFind() && app->enemyModelList_[i]->new_ == 0) return true;
  }
  return false;
}

bool AnyItemUnseen(bool powerUp) {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
    Ptr<data::ItemData> item = app->itemList_[i];
    // Splits the items between two badges: true looks at the power-ups, for the crew's list, and
    // false at all the other items, for the belongings.
    if ((item->type_ == ITEM_TYPE_POWER_UP) != powerUp) continue;
    if (item->find_ == 0 && item->new_ == 0) return true;
  }
  return false;
}

bool AnyEquipUnseen() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->equipList_.Length(); ++i) {
    if (app->equipList_[i]->find_ == 0 && app->equipList_[i]->new_ == 0) return true;
  }
  return false;
}

bool AnyTreasureUnseen() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->treasureList_.Length(); ++i) {
    if (app->treasureList_[i]->find_ == 0 && app->treasureList_[i]->new_ == 0) return true;
  }
  return false;
}

bool AnyMedalItemNew() {
  Ptr<AppData> app = AppData::GetInstance();
  for (int32_t i = 0; i < app->medalList_.Length(); ++i) {
    if (app->medalList_[i]->IsNew()) return true;
  }
  return false;
}

bool AnyWalkerUnseen() {
  Ptr<java::util::Vector<game::Human>> crew = AppData::GetInstance()->humans_[0];
  // `humans_[0]` can be null; the loop is then skipped and nobody counts as unseen.
  for (int32_t i = 0; crew != nullptr && i < crew->Size(); ++i) {
    if (crew->ElementAt(i)->new_ == 0) return true;
  }
  return false;
}

void DrawBadge(Ptr<Graphics> g, int32_t x, int32_t y) {
  AppData::GetInstance()->resCom_->DrawSeb(g, static_cast<float>(x), static_cast<float>(y),
                                           ResCom::RESCOM_SEB_NEW, 0);
}

// A small counter box: outline, fill and "value/max" or the value alone in the number font.
void DrawCountBox(Ptr<Graphics> g, int32_t x, int32_t y, int32_t w, int32_t outline, int32_t fill,
                  const String& text) {
  // The fill covers w by 15 pixels. DrawRect covers one pixel more than the size it is given, so w
  // - 1 and 14 put the outline exactly on the fill's edge.
  g->FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), 15, fill);
  g->DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w - 1), 14, outline);
  // The text is anchored at its right end, 4 pixels inside the box, and grows to the left. "12/12"
  // takes 40 pixels, so in the crew's box of 47 it begins 3 pixels from the left edge.
  AppData::GetInstance()->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_BLUE, text,
                                       static_cast<float>(x + w - 4), static_cast<float>(y + 4), 0,
                                       Graphics::ANCHOR_RIGHT);
}

String RowCaption(int32_t index) {
  Ptr<Player> player = AppData::GetInstance()->player_;
  String caption = SubForm::LT(String::FromUtf16(SUB_MENU[index].caption));
  // Only the order to the whole crew shows its current state in the caption, so its text, and with
  // it its width, can change from one frame to the next.
  if (index != SUB_MENU_ALL_WORK) return caption;
  const String state = player->allWorkEnable_ != 0 ? String(u"個別") : String(u"全体");
  // Japanese puts the state and "行動中" after the caption. The other languages have a different word
  // order, so each piece is translated separately and "行動中" comes first.
  if (SubForm::Jp()) return caption + u" : " + state + u"行動中";
  return SubForm::LT(u"行動中") + u" " + caption + u" : " + SubForm::LT(state);
}

// The width of the count box at the right end of a row of the lists, or 0 for a row without one.
int32_t CountBoxWidth(Ptr<SubForm> form, int32_t index) {
  // Must name the same rows for which DrawSystemExtras and DrawFriendExtras draw a box; a box
  // missing here could be drawn over its caption.
  if (form->mode_ == MAIN_SUB_MENU_SYSTEM) {
    switch (SUB_MENU[index].action) {
      case SubForm::TYPE_PRIZON_CREW_LIST:
        return PRISON_BOX_W;
      case SubForm::TYPE_CAMPAIGN:
        return CAMPAIGN_BOX_W;
      default:
        return 0;
    }
  }
  if (index == SUB_MENU_FRIEND_LIST) return CREW_BOX_W;
  if (index == SUB_MENU_POWER_UP) {
    const bool weekly = AppData::GetInstance()->player_->CheckWeeklyBonus(WEEKLY_BONUS_POWER_UP);
    // With the weekly bonus the icon and its gap count as part of the box, 31 + 18 + 2 = 51, so
    // the caption keeps clear of both.
    return POWER_UP_BOX_W + (weekly ? WEEKLY_ICON_W + WEEKLY_ICON_GAP : 0);
  }
  return 0;
}

// A row of the system or the crew's list. A caption stands in the middle of its row, but one that
// would reach the row's count box stands in the room left of the box instead, as the wider
// captions of some languages do.
void DrawListRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t index, int32_t y, bool focus,
                 const Array<int32_t>& touch) {
  const String caption = RowCaption(index);
  const int32_t boxW = CountBoxWidth(form, index);
  if (boxW == 0) {
    form->DrawSubMenuBox(g, caption, ROW_X, y, ROW_W, ROW_H, focus, touch);
    return;
  }
  // The box is drawn with an empty caption because the caption is placed separately below.
  form->DrawSubMenuBox(g, String(u""), ROW_X, y, ROW_W, ROW_H, focus, touch);
  // Half the caption's width, rounded up: 75 pixels give 38, so an odd width does not pass the
  // limit by a pixel.
  const int32_t half = IntDiv(g->GetFont()->StringWidth(caption) + 1, 2);
  const int32_t limit = ROW_X + ROW_W - boxW - BOX_MARGIN - CAPTION_GAP;
  // On the prison row `limit` is 26 + 178 - 55 - 5 - 4 = 140. A caption 100 wide has a half of 50;
  // centred at 115 it would end at 165, so it moves to 90 and spans 40 to 140. The outer max wins
  // over the limit: a caption 130 wide stands at 91, starting at the row's left edge and running
  // on towards the box.
  const int32_t cx = std::max(std::min(ROW_X + IntDiv(ROW_W, 2), limit - half), ROW_X + half);
  MyFormBase::DrawCommandString(g, focus, caption, cx, y + IntDiv(ROW_H, 2),
                                MyFormBase::ANCHOR_CENTER_MIDDLE);
}

// Called right after the row itself, so everything here lies on top of the row's box and caption.
void DrawSystemExtras(Ptr<SubForm> form, Ptr<Graphics> g, int32_t index, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const int32_t right = ROW_X + ROW_W;
  switch (SUB_MENU[index].action) {
    case SubForm::TYPE_PRIZON_CREW_LIST:
      DrawCountBox(g, right - PRISON_BOX_W - BOX_MARGIN, y + 5, PRISON_BOX_W, Rgb(132, 140, 156),
                   Rgb(64, 83, 153),
                   String::FromInt(player->GetPrisonCrewNum()) + NUM_SLASH +
                       String::FromInt(player->prizonCrewMax_->Get()));
      break;
    case SubForm::TYPE_PICTURE_BOOK:
      if (AnyMonsterUnseen()) DrawBadge(g, right - 14, y + 2);
      break;
    case SubForm::TYPE_CAMPAIGN: {
      Ref<java::util::Vector<data::Campaign>> active = player->GetActiveCampaign();
      int32_t open = 0;
      bool unseen = false;
      bool reportable = false;
      // Only campaigns with `get_` equal to 1 go into the number, but an unseen one raises the
      // badge whatever its `get_` is. With no active campaigns the box shows 0.
      for (int32_t i = 0; active != nullptr && i < active->Size(); ++i) {
        Ptr<data::Campaign> c = active->ElementAt(i);
        if (c->get_ == 1) ++open;
        if (c->new_ == 0) unseen = true;
        if (c->get_ == 1 && c->IsGetState() == 1) reportable = true;
      }
      DrawCountBox(g, right - CAMPAIGN_BOX_W - BOX_MARGIN, y + 5, CAMPAIGN_BOX_W,
                   Rgb(132, 140, 156), Rgb(64, 83, 153), String::FromInt(open));
      // The badge takes the place of the reportable mark; while any campaign is unseen the mark is
      // not drawn.
      if (unseen) {
        DrawBadge(g, right - 14, y + 2);
      } else if (reportable && IntRem(IntDiv(form->loopCounter_, 12), 2) == 0) {
        // The mark blinks: shown for 12 counts of the loop counter, hidden for the next 12.
        app->resGame_->DrawSeb(g, static_cast<float>(right - 50), static_cast<float>(y + 12),
                               ResGame::RESGAME_SEB_CAMPAINGN_TARGET, 0);
      }
      break;
    }
    case SubForm::TYPE_UPDATE_INFO:
      if (app->sysSave_->ints[AppData::SYSSAVEI_UPDATE_INFO_NEW] == 0) {
        DrawBadge(g, right - 14, y + 2);
      }
      break;
    case ACTION_FRIEND: {
      const FriendService& friends = GetFriendService();
      // The hook may be unset, in which case there is simply no badge.
      if (friends.hasRequests != nullptr && friends.hasRequests()) DrawBadge(g, right - 14, y + 2);
      break;
    }
    default:
      break;
  }
}

void DrawFriendExtras(Ptr<SubForm>, Ptr<Graphics> g, int32_t index, int32_t y) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<Player> player = app->player_;
  const int32_t right = ROW_X + ROW_W;
  if (index == SUB_MENU_FRIEND_LIST) {
    DrawCountBox(
        g, right - CREW_BOX_W - BOX_MARGIN, y + 5, CREW_BOX_W, Rgb(132, 140, 156), Rgb(64, 83, 153),
        String::FromInt(player->GetCrewNum()) + NUM_SLASH + String::FromInt(player->GetCrewMax()));
    if (AnyWalkerUnseen()) DrawBadge(g, right - 14, y + 2);
  } else if (index == SUB_MENU_POWER_UP) {
    int32_t held = 0;
    for (int32_t i = 0; i < app->itemList_.Length(); ++i) {
      if (app->itemList_[i]->type_ == ITEM_TYPE_POWER_UP) held += app->itemList_[i]->GetNum();
    }
    // The count box is drawn without the list's clip. The pop below must follow, or the rows drawn
    // after this one would run out of the list.
    g->PushClip();
    g->ClearClip();
    DrawCountBox(g, right - POWER_UP_BOX_W - BOX_MARGIN, y + 5, POWER_UP_BOX_W, Rgb(226, 243, 255),
                 Rgb(98, 163, 255), String::FromInt(held));
    g->PopClip();
    const bool badge = AnyItemUnseen(true);
    // With no power-ups held the row is darkened. This comes after the caption and the count box,
    // which dim with it, but before the weekly icon and the badge, which stay bright. The row can
    // still be chosen.
    if (held < 1) {
      ext::util::Lib::FillAlpha(g, Rgb(0, 0, 0), ROW_X, y, ROW_W, ROW_H, 128);
    }
    // Placed at x 184 from the row's top, the box's feet stood on that top and the box rose over
    // the crew list's count above, under the badge; it keeps to its own row, clear of the badge.
    if (player->CheckWeeklyBonus(WEEKLY_BONUS_POWER_UP)) {
      // The count box begins at 204 - 31 - 5 = 168, so the icon's middle is at 168 - 2 - 9 = 157.
      // That fills the room which CountBoxWidth reserved.
      const int32_t boxLeft = right - POWER_UP_BOX_W - BOX_MARGIN;
      app->resGame_->DrawSeb(g, static_cast<float>(boxLeft - WEEKLY_ICON_GAP - WEEKLY_ICON_W / 2),
                             static_cast<float>(y + ROW_H - 1), ResGame::RESGAME_SEB_BONUS_WEEKLY,
                             0);
    }
    if (badge) DrawBadge(g, right - 14, y + 2);
  }
}

void DrawTeamsBand(Ptr<SubForm> form, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // The background exists only once init has run in the crew's mode; without it the frame and the
  // members are still drawn.
  if (form->resEvent_ != nullptr) {
    g->PushClip(3, 136, 223, 40);
    ext::util::Lib::DrawRepeat(g, form->resEvent_, 0, 3, 136, 223);
    g->PopClip();
  }
  g->DrawRect(3, 136, 222, 39, Rgb(10, 61, 109));
  Ptr<java::util::Vector<java::util::Vector<game::Human>>> forces = app->player_->GetForce();
  // Each team that is not empty is shown by its first member. They are collected first because the
  // number of them decides where the first one stands.
  std::vector<Ptr<game::Human>> leaders;
  for (int32_t i = 0; forces != nullptr && i < forces->Size(); ++i) {
    Ptr<java::util::Vector<game::Human>> team = forces->ElementAt(i);
    if (team != nullptr && team->Size() > 0) leaders.push_back(team->ElementAt(0));
  }
  const int32_t n = static_cast<int32_t>(leaders.size());
  for (int32_t i = 0; i < n; ++i) {
    Ptr<game::Human> h = leaders[static_cast<size_t>(i)];
    // Centres the line on x 114, the middle of the band, at 36 pixels apiece: three leaders stand
    // at 78, 114 and 150, two at 96 and 132. Every second one stands 7 pixels higher.
    const int32_t x = 114 - IntDiv((n - 1) * 36, 2) + 36 * i;
    const int32_t y = i % 2 == 0 ? 172 : 165;
    Ptr<Object> member = h->GetCrew();
    if (Is<game::Crew>(member)) {
      Cast<game::Crew>(member)->Draw(g, static_cast<float>(x), static_cast<float>(y), 0, 0,
                                     IntRem(form->loopCounter_, 4));
    }
    // The mark stands on the member at its feet, as on the crew's boxes: over the head it rose
    // out of the band, which is too low for both, and covered the list's last row.
    const auto markX = static_cast<float>(x + 1);
    const auto markY = static_cast<float>(y - 2);
    // A member who is both searching and in a battle gets only the quest mark.
    if (h->IsSearch()) {
      app->resWindow_->DrawSeb(g, markX, markY, ResWindow::RESWINDOW_SEB_QUEST, 0);
    } else if (h->IsDeckBattle()) {
      app->resWindow_->DrawSeb(g, markX, markY, ResWindow::RESWINDOW_SEB_BATTLE_NOW, 0);
    }
  }
}

// The cheer-battle button; its touch area is the button's own sheet.
void DrawCheerButton(Ptr<SubForm>, Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  // Frame 1 is the button while the setting is off, frame 0 while it is on. The touch area below
  // takes the same place and frame, so it fits the picture.
  const int32_t frame = app->save_->ints[AppData::SAVEI_CHEER_BATTLE] == 0 ? 1 : 0;
  app->resCom_->DrawSeb(g, -3, 130, ResCom::RESCOM_SEB_CHEER_BUTTON, frame);
  GameView::AddTouch(g, GameView::ID_KEYCLICK, -3, 130,
                     app->resCom_->seb[ResCom::RESCOM_SEB_CHEER_BUTTON], frame, 1);
}

// The belongings' icons are drawn from their top left corner: each is centred in the rows' icon
// cell, the treasure chest of the tall first row standing on its floor.
struct CellIcon {
  int32_t w;
  int32_t h;
};
// The middle of the icon column that DrawItemRow paints from x 24, 37 pixels wide.
constexpr int32_t ICON_CELL_X = 42;
constexpr CellIcon ITEM_ICON{16, 16};
constexpr CellIcon CUTLASS_ICON{25, 12};
constexpr CellIcon MEDAL_ICON{24, 26};
constexpr CellIcon SHOP_ICON{24, 26};
constexpr CellIcon TREASURE_ICON{36, 46};
// Counted from the row's top: the chest of 46 pixels starts 1 pixel down and ends at 47, inside
// the tall row's 48.
constexpr int32_t TREASURE_FLOOR = 47;

void DrawCellIcon(Ptr<selka::tessel::ui::ResourceManager> set, Ptr<Graphics> g, int32_t sheet,
                  int32_t frame, CellIcon icon, float cy) {
  // Turns the cell's middle into the icon's top left corner: the cutlass, 25 by 12, starts at x 42
  // - 12 = 30 and 6 pixels above `cy`. The sizes in the CellIcon constants must therefore match
  // the sheets.
  set->DrawSeb(g, static_cast<float>(ICON_CELL_X - IntDiv(icon.w, 2)),
               cy - static_cast<float>(IntDiv(icon.h, 2)), sheet, frame);
}

void DrawItemRow(Ptr<SubForm> form, Ptr<Graphics> g, int32_t i, int32_t index, int32_t y,
                 int32_t h) {
  Ptr<AppData> app = AppData::GetInstance();
  const SubMenuRow& row = SUB_MENU[index];
  const bool highlighted =
      row.action == ACTION_RECOMMENDED_SHOP || row.action == SubForm::TYPE_MEDAL_SHOP;
  // The touch value carries the row's position in the shown list, as `select_` does, and not its
  // position in SUB_MENU.
  form->DrawSubMenuBox(g, RowCaption(index), ROW_X, y, ROW_W, h, i == form->select_,
                       highlighted ? 1 : 0, SubForm::Drug(GameView::VALUE_SELECT | i));
  // Painted after the row's box, whose left part it covers, and before the icon, which stands on
  // it.
  ext::util::Lib::FillGradationRectV(g, 24, y, 37, h, Rgb(117, 197, 255), Rgb(27, 148, 255), 4);
  g->DrawRect(24, static_cast<float>(y), 36, static_cast<float>(h - 1), Rgb(116, 213, 255));
  const int32_t right = ROW_X + ROW_W;
  const float cy = static_cast<float>(y + IntDiv(h, 2));
  switch (row.action) {
    case SubForm::TYPE_TREASURE_LIST:
      app->resWindow_->DrawSeb(g, static_cast<float>(ICON_CELL_X - IntDiv(TREASURE_ICON.w, 2)),
                               static_cast<float>(y + TREASURE_FLOOR - TREASURE_ICON.h),
                               ResWindow::RESWINDOW_SEB_TREASURE_ICON, 0);
      if (AnyTreasureUnseen()) DrawBadge(g, right - 14, y + 2);
      break;
    case SubForm::TYPE_ITEM_LIST:
      if (row.argument == 1) {
        DrawCellIcon(app->resGame_, g, ResGame::RESGAME_SEB_ITEM_ICON, 0, ITEM_ICON, cy);
        if (AnyItemUnseen(false)) DrawBadge(g, right - 14, y + 2);
      } else if (row.argument == 0) {
        DrawCellIcon(app->resWindow_, g, ResWindow::RESWINDOW_SEB_CUTLASS, 0, CUTLASS_ICON, cy);
        if (AnyEquipUnseen()) DrawBadge(g, right - 14, y + 2);
      }
      break;
    case SubForm::TYPE_MEDAL_SHOP:
      DrawCellIcon(app->resWindow_, g, ResWindow::RESWINDOW_SEB_MEDAL_ICON,
                   IntRem(form->loopCounter_, 4), MEDAL_ICON, cy);
      break;
    case ACTION_RECOMMENDED_SHOP:
      DrawCellIcon(app->resWindow_, g, ResWindow::RESWINDOW_SEB_BAZAAR_SHOP,
                   IntRem(form->loopCounter_, 4), SHOP_ICON, cy);
      // Without new medal items the sale mark stays on. With one, the sale mark and the badge take
      // turns, 20 counts of the loop counter each.
      if (!AnyMedalItemNew() || IntRem(IntDiv(form->loopCounter_, 20), 2) == 0) {
        app->resWindow_->DrawSeb(g, 165, static_cast<float>(y - 6), ResWindow::RESWINDOW_SEB_SALE,
                                 0);
      } else {
        DrawBadge(g, right - 14, y + 2);
      }
      break;
    default:
      break;
  }
}

void DrawMainSubMenu(Ptr<SubForm> form, Ptr<Graphics> g, bool) {
  Ptr<AppData> app = AppData::GetInstance();
  static const char16_t* const TITLES[] = {u"情報", u"", u"仲間への指示", u"もちもの"};
  // The clamp keeps an unexpected mode from reading past the four titles; it only affects the
  // title, not the list.
  form->DrawWindow(g, 229, 191, 0, MyFormBase::WINDOW_OFFSET_Y - 6,
                   SubForm::LT(String::FromUtf16(TITLES[std::clamp(form->mode_, 0, 3)])));
  const int32_t n = RowCount(form);
  // The belongings all fit, so they need no clip or scrolling. The tall first row starts at 21 and
  // the others at 72, 99, 126 and 153, the last ending at 177.
  if (form->mode_ == MAIN_SUB_MENU_ITEM) {
    int32_t y = 21;
    for (int32_t i = 0; i < n; ++i) {
      const int32_t h = i == 0 ? 48 : ROW_H;
      DrawItemRow(form, g, i, RowAt(form, i), y, h);
      y += h + 3;
    }
    return;
  }
  const bool system = form->mode_ == MAIN_SUB_MENU_SYSTEM;
  // One row more than the whole rows that fit, so that a list halted between two rows shows a part
  // at both ends.
  const int32_t drawn = system ? 6 : 5;
  const int32_t clipH = system ? 140 : 111;
  const int32_t clipW = system && SubForm::Jp() ? 178 : 181;
  // The drag counts every row drawn, the one a scroll brings partly into view too, so that the
  // last row stops at the list's foot; the keys keep the cursor among the whole rows.
  form->AddTouchSlipScroll(g, ROW_X, LIST_TOP, clipW, clipH, ROW_PITCH, n, drawn, 1);
  form->DrawSlipScroll(g, 212, LIST_TOP, system ? clipH : 118, n, drawn, form->select_,
                       form->scrollValue_, 1);
  const auto drawRow = [&](int32_t i) {
    const int32_t index = RowAt(form, i);
    // `camY_` is the scroll in pixels: at 29, row 1 stands at the list's top, 23, and row 0 lies
    // above the clip.
    const int32_t y = LIST_TOP + ROW_PITCH * i - FloatToInt(form->camY_);
    // A row of the scrolling list lets a drag through to the list, and only a tap chooses it.
    DrawListRow(form, g, index, y, i == form->select_,
                SubForm::Camera(GameView::VALUE_SELECT | i, true));
    if (system) {
      DrawSystemExtras(form, g, index, y);
    } else {
      DrawFriendExtras(form, g, index, y);
    }
  };
  // `scrollValue_` is the first row drawn; the min stops the loop at the list's end when fewer
  // than `drawn` rows are left.
  const int32_t last = std::min(form->scrollValue_ + drawn, n);
  g->PushClip(ROW_X, LIST_TOP, static_cast<float>(clipW), static_cast<float>(clipH));
  for (int32_t i = form->scrollValue_; i < last; ++i) {
    // The chosen row is left out here and drawn on its own afterwards, on top of its neighbours.
    if (i != form->select_) drawRow(i);
  }
  g->PopClip();
  // A drag can move the chosen row out of view; it is then not drawn at all, though it stays
  // chosen.
  if (form->select_ >= form->scrollValue_ && form->select_ < last) {
    g->PushClip(ROW_X, LIST_TOP, static_cast<float>(clipW + FINGER_CLIP_ROOM),
                static_cast<float>(clipH));
    drawRow(form->select_);
    g->PopClip();
  }
  // Drawn after the list and outside its clip. The band begins at y 136, just below the crew
  // list's clip, which ends at 23 + 111 = 134.
  if (!system) {
    DrawTeamsBand(form, g);
    if (app->player_->CheerBattleEnable()) DrawCheerButton(form, g);
  }
}

}  // namespace

// `type` is one of the MAIN_SUB_MENU modes and is stored before init runs, since init builds the
// rows from it. The form returned here has no rows yet.
Ref<SubForm> CreateMainSubMenu(int32_t type) {
  Ref<SubForm> form = New<SubForm>(SubForm::TYPE_MAIN_SUB_MENU);
  form->mode_ = type;
  return form;
}

// Joins the file's own functions to the form type. Init has to come first: step and draw work from
// the rows it builds, and until then they find an empty list.
SubFormScreen MainSubMenuScreen() {
  return SubFormScreen{.softLeft = SubFormScreen::SoftLabels::SOFT_SAVE,
                       .softRight = SubFormScreen::SoftLabels::SOFT_MODORU,
                       .menu = true,
                       .init = InitMainSubMenu,
                       .step = ProMainSubMenu,
                       .draw = DrawMainSubMenu};
}

}  // namespace marrowtide::form
