// The title screen's drawing: the scene, the migration panel, the menu, the save-slot screen and
// the buttons in its corners.

#include "game/boot/title_form.h"
#include "game/config/build_info.h"
#include "game/ids/sheet_ids.h"
#include "game/online/language_form.h"
#include "game/state/app_data.h"
#include "game/state/rgb.h"
#include "game/surface/game_view.h"
#include "library/app/xbox_manager.h"
#include "library/core/java/lang/j_number.h"
#include "library/input/steam_input_manager.h"
#include "library/io/property.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/seb.h"
#include "library/media/text/font.h"
#include "library/media/text/text_format.h"
#include "library/media/text/text_layout.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/string_util.h"

namespace marrowtide::form {

using main::AppData;
using main::OpaqueRgb;
using main::ResCom;
using main::ResGame;
using main::Rgb;
using selka::common::cfg::Config;
using selka::tessel::ui::Font;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::TextLayout;
using selka::tessel::util::Language;
using surface::GameView;

using Graphics = selka::tessel::ui::Graphics;

namespace {

constexpr int32_t TOP_CENTER = Graphics::ANCHOR_TOP | Graphics::ANCHOR_CENTER;
constexpr int32_t CENTER_MIDDLE = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
constexpr int32_t RIGHT_MIDDLE = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE;
constexpr int32_t TOP_RIGHT = Graphics::ANCHOR_TOP | Graphics::ANCHOR_RIGHT;
// The sheets of the other sets that the title draws.
constexpr int32_t RESCOM_SAVE_MARK = 102;
constexpr int32_t RESGAME_RIBBON = 19;
constexpr int32_t RESWINDOW_BUTTON = 88;
// A button's label keeps clear of its frame and of the finger that points into its right end.
constexpr int32_t BUTTON_LABEL_WIDTH = 72;
// The page arrows' frames and the keys they press; both arrows sit on one line.
constexpr int32_t ARROW_LEFT_FRAME = 0;
constexpr int32_t ARROW_RIGHT_FRAME = 1;
constexpr int32_t PAGE_LEFT = 16;
constexpr int32_t PAGE_RIGHT = 18;
// The language button sits this far in from the top right corner.
constexpr int32_t LANGUAGE_BUTTON_ANCHOR = 20;
// Colours as the drawing calls take them, alpha in the top byte.
constexpr int32_t TEXT_GREY = OpaqueRgb(0x1E1E1E);
constexpr int32_t WHITE = OpaqueRgb(0xFFFFFF);
constexpr int32_t BLACK = OpaqueRgb(0x000000);
constexpr int32_t RED = OpaqueRgb(0xFF0000);
constexpr int32_t COMMAND_BG = AppData::COLOR_COMMAND_BG;
constexpr int32_t FONT_BLACK = AppData::COLOR_FONT_BLACK;
constexpr int32_t HALF_ALPHA = 128;
constexpr int32_t BAND_ALPHA = 96;
constexpr int32_t OPAQUE = 255;
// The translated name under the logo, and the narrowest band behind it.
constexpr int32_t TITLE_NAME_FONT = 9;
constexpr int32_t TITLE_NAME_MIN_WIDTH = 80;
constexpr int32_t TITLE_NAME_Y = 200;
constexpr char16_t VERSION_LINE[] = u"ver [2.64]";

Ptr<ResourceManager> Com() { return AppData::GetInstance()->resCom_; }

// A sheet counts as present when its set exists, the set has a sheet array, the index is below its
// length and the entry is not null. The tests must stay in this order, because each one guards the
// next. The lower bound is not tested, so the index must be zero or more.
bool HasSheet(Ptr<ResourceManager> set, int32_t sheet) {
  return set && !set->seb.IsNull() && sheet < set->seb.Length() && set->seb[sheet];
}

void DrawSeb(Ptr<Graphics> g, Ptr<ResourceManager> set, int32_t x, int32_t y, int32_t sheet,
             int32_t frame = 0) {
  // A sheet that is not there is skipped, and the rest of the screen is still drawn.
  if (!HasSheet(set, sheet)) return;
  set->DrawSeb(g, static_cast<float>(x), static_cast<float>(y), sheet, frame);
}

// Play time in seconds as hours, minutes and seconds.
String PlayTime(int32_t seconds) {
  // Hours are neither padded nor wrapped at a day, while minutes and seconds take two digits: 3725
  // gives 1:02:05 and 90000 gives 25:00:00.
  const int32_t hours = seconds / 3600;
  const int32_t minutes = seconds / 60 % 60;
  const int32_t rest = seconds % 60;
  auto two = [](int32_t v) { return (v < 10 ? String(u"0") : String(u"")) + String::FromInt(v); };
  return String::FromInt(hours) + u":" + two(minutes) + u":" + two(rest);
}

// The saves keep money as text. Text that ParseLong rejects with an Exception counts as 0, so one
// bad entry does not stop the slot screen from being drawn.
int64_t Money(const String& text) {
  try {
    return java::lang::JLong::ParseLong(text);
  } catch (const Exception&) {
    return 0;
  }
}

}  // namespace

// Painting order is stacking order here: scene, translated name, menu or slot screen, corner
// buttons, then the veil. processStep_ 1 is the stage in which the menu and the slot screen are
// drawn; at other values one touch area covers the whole screen instead.
void TitleForm::Draw(Ptr<Graphics> g) {
  MyFormBase::Draw(g);
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth();
  const int32_t h = view->GetGameHeight();
  DrawLayout(g);
  // Returning here keeps the menu, the corner buttons and their touch areas out of this frame, so
  // this method offers nothing to tap during a migration.
  if (IsMigration()) {
    DrawMigration(g, w, h);
    return;
  }
  DrawTranslatedTitle(g, w, h);

  if (processStep_ == 1) {
    // While this flag is set, the frame ends with the scene and the translated name; the corner
    // buttons and the veil below are left out as well.
    if (NotificationEnableDialogShowFlag_) return;
    if (state_ == STATE_SAVESLOT) {
      DrawSaveSlot(g);
    } else {
      DrawMenu(g);
      if (Config::DEBUG && Config::SHOW_DEBUG) DrawDebugLines(g, w);
    }
    if (STAR) g->DrawString(u"☆", 2, 1, Graphics::ANCHOR_TOP_LEFT, RED);
  } else {
    // A tap anywhere skips the intro.
    AddTouch(g, 0, 0, w, h, Click(0));
  }

  system::form::LanguageForm::DrawButton(
      g, [this] { OnLanguageChanged(); }, LANGUAGE_BUTTON_ANCHOR);
  if (AppData::IsAccountDeleteEnable) {
    // With language switching on, the button moves down from 15 to 60, clear of the language
    // button in the same corner.
    const int32_t y = Language::IsLanguageSwitch() ? 60 : 15;
    AppData::AccountDeleteButton(g, w - 1, y, Graphics::ANCHOR_RIGHT);
  }
  // The veil goes over the menu and the corner buttons, so it has to follow them. The Steam
  // buttons and the gamer tag below are painted after it and stay uncovered.
  DrawFade(g);

  // The Steam buttons appear only while the title is the top form and in its menu state.
  // processStep_ is not tested, so a running intro does not hide them.
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && app->IsTopForm(this) &&
      state_ == STATE_MENU) {
    using selka::tessel::input::SteamInputManager;
    auto touch = [](Ptr<Graphics> tg, int32_t id, int32_t x, int32_t y, int32_t tw, int32_t th,
                    int32_t value, Ptr<selka::tessel::surface::TouchOption> option) {
      GameView::AddTouch(tg, id, x, y, tw, th, value, option);
    };
    SteamInputManager::DrawButton(g, 20, 20, Graphics::ANCHOR_CENTER, touch);
    SteamInputManager::DrawKeyboardButton(g, 21, 51, Graphics::ANCHOR_CENTER, touch);
  }
  selka::tessel::ui::XboxManager::DrawGamerTag(g);
}

// While the game is handed over to another device the title shows only the data code.
void TitleForm::DrawMigration(Ptr<Graphics> g, int32_t w, int32_t h) {
  Ptr<AppData> app = AppData::GetInstance();
  // The panel is placed from the screen's centre: at a height of 240, top is 40 and the panel
  // covers 160 to 240. The blue box is inset by 2 on each side of the white one, which leaves a
  // white border.
  const int32_t top = (h - 160) / 2;
  g->SetColor(WHITE);
  app->FillArcRect(g, w / 2 - 105, top + 120, 210, 80, 3);
  g->SetColor(Rgb(0, 60, 120));
  app->FillArcRect(g, w / 2 - 103, top + 122, 206, 76, 2);
  // State 0 means that the code still has to be entered on the other device. Any other value is
  // read as completed, which relies on Draw calling this only when IsMigration() holds.
  const bool handedOver = app->sysSave_->ints[AppData::SYSSAVEI_MIGRATION_STATE] == 0;
  String text;
  if (Jp()) {
    text = handedOver
               ? String(
                     u"移行先の端末を起動して、\nﾃﾞｰﾀｺｰﾄﾞを入力してください。\n\nﾃﾞｰﾀｺｰﾄﾞ『<co="
                     u"255,255,0><0></co>』")
               : String(
                     u"データの移行が完了しました。\nこちらのアプリは削除して下さい。\nﾃﾞ"
                     u"ｰﾀｺｰﾄﾞ『<0>』");
  } else {
    text = handedOver ? String(
                            u"Start up the device you want to transfer data to and enter the "
                            u"data code.\n\nData code: <0>")
                      : String(u"Data transfer complete. Please delete this app.\nData code: <0>");
  }
  // The code is put in after the language is chosen, so every text above must contain the <0>
  // mark. The Japanese hand-over text also wraps the mark in a colour tag.
  text = selka::tessel::util::StringUtil::Replace(
      text, u"<0>", app->sysSave_->strs[AppData::SYSSAVES_MIGRATION_CODE]);
  TextLayout::Draw(g, text, static_cast<float>(w / 2 - 100), static_cast<float>(top + 125), 200, 70,
                   WHITE, 6, CENTER_MIDDLE, false);
}

// In a language other than Japanese and American English the logo's name is written under it.
void TitleForm::DrawTranslatedTitle(Ptr<Graphics> g, int32_t w, int32_t h) {
  // The name waits until no fade is running, and the slot screen does without it.
  if (Jp() || fadeType_ != FADE_NONE || state_ != STATE_MENU) return;
  const String code = Language::GetLanguageCode();
  // The null and empty tests must come before CharAt(0), which needs a first character.
  if (code.IsNull() || code.IsEmpty() || code == String(u"en-US") || code.CharAt(0) == u'*') {
    return;
  }
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<ResourceManager> set = app->resTitle_;
  int32_t menuHeight = 0;
  // The height comes from a sprite of the menu sheet. Without the sheet or a frame in it the
  // height stays 0, and only the screen's height decides the position below.
  if (HasSheet(set, RESTITLE_MENU) && set->seb[RESTITLE_MENU]->GetMaxFrame() > 0) {
    menuHeight = set->seb[RESTITLE_MENU]->GetSprite(0, 0)[selka::tessel::ui::Seb::SP_H];
  }
  // On a low screen the menu reaches up to the name, which then moves 30 to the right. With a menu
  // 58 high, a screen height of 240 gives 177, not above 200, so the name moves; a height of 320
  // gives 257 and it stays centred.
  const int32_t x = h - menuHeight - 5 <= TITLE_NAME_Y ? w / 2 + 30 : w / 2;
  const String name = LT(u"マロウタイドQV");
  Ptr<selka::tessel::ui::TextFormat> lf = LF(String::FromInt(TITLE_NAME_FONT));
  // The band is at least 80 wide plus 1 on each side: a name 60 wide gets a band of 82, starting
  // 41 left of x.
  const int32_t t = std::max(g->StringWidth(lf, name), TITLE_NAME_MIN_WIDTH);
  const int32_t band = TITLE_NAME_FONT + (app->isTH() ? 4 : 1);
  // The two weights, 96 and 159, add up to 255. The mode is reset right after the band so that the
  // name itself is not blended.
  g->SetRenderMode(Graphics::OP_ADD, BAND_ALPHA, OPAQUE - BAND_ALPHA);
  g->FillRect(static_cast<float>(x - t / 2 - 1), 199.5f, static_cast<float>(t + 2),
              static_cast<float>(band), BLACK);
  g->SetRenderMode();
  g->DrawString(lf, name, static_cast<float>(x), TITLE_NAME_Y, TOP_CENTER, WHITE);
}

void TitleForm::DrawDebugLines(Ptr<Graphics> g, int32_t w) {
  g->DrawString(VERSION_LINE, 2, 2, Graphics::ANCHOR_TOP_LEFT, RED);
  g->DrawString(u"DEBUG MODE", 0, 36, Graphics::ANCHOR_TOP_LEFT, RED);
  g->DrawString(BuildInfos::BuildInfo::BUILD_TIMESTAMP, static_cast<float>(w - 2), 36, TOP_RIGHT,
                RED);
}

// ---- the menu ----

void TitleForm::DrawMenu(Ptr<Graphics> g) {
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth();
  const int32_t h = view->GetGameHeight();
  // The menu keeps its place within the 240-wide layout, centred on the screen: a width of 320
  // gives x0 = 40. Vertically it hangs from the bottom edge.
  const int32_t x0 = (w - DEFAULT_WIDTH) / 2;
  Ptr<ResourceManager> set = AppData::GetInstance()->resTitle_;
  if (Ptr<selka::tessel::ui::Image> board = set ? set->GetImage(RESTITLE_MENU) : nullptr) {
    // The board is joined from two strips of one image: 58 rows from its top, then 9 rows from row
    // 91. The second starts at h - 17, exactly where the first ends.
    g->DrawImage(board, static_cast<float>(x0), static_cast<float>(h - 75), 0, 0, 100, 58);
    g->DrawImage(board, static_cast<float>(x0), static_cast<float>(h - 17), 0, 91, 100, 9);
  }
  for (int32_t i = 0; i < MENU_END; ++i) {
    const int32_t y = h - 73 + 29 * i;
    const bool selected = selMenu_ == i;
    if (selected) {
      g->FillRect(static_cast<float>(x0 + 8), static_cast<float>(y + 7), 80, 17, Rgb(21, 229, 254));
      // The marker moves by one pixel every 8 counts of seaFrame_: 1 down for counts 0 to 7, back
      // up for 8 to 15.
      DrawSeb(g, set, x0 + 79, y + ((seaFrame_ / 8) % 2 == 0 ? 1 : 0), RESTITLE_FOCUS);
    }
    g->SetColor(selected ? Rgb(254, 251, 234) : Rgb(133, 225, 250));
    g->DrawStringBold(LF(u"10,,+1"), LT(String::FromUtf16(menuList_[i])),
                      static_cast<float>(x0 + 47), static_cast<float>(y + 10), Rgb(60, 124, 191),
                      TOP_CENTER);
    // The touch area matches the highlight bar, and the line number is packed into the low bits of
    // the touch value.
    AddTouch(g, x0 + 8, y + 7, 80, 17, Drug(GameView::VALUE_SELMENU | i));
  }
}

// ---- the save-slot screen ----

void TitleForm::DrawSaveSlot(Ptr<Graphics> g) {
  Ptr<AppData> app = AppData::GetInstance();
  Ptr<GameView> view = GameView::GetInstance();
  const int32_t w = view->GetGameWidth();
  const int32_t h = view->GetGameHeight();
  const bool any = IsEnableSaveData();
  // When either slot holds a save, d is 1 and the whole screen sits 10 higher. Every y below
  // subtracts 10 * d, so a new element must do the same to stay in line with the window.
  const int32_t d = any ? 1 : 0;
  app->DrawWindow(g, 198, 151, -5 - 10 * d,
                  LT(u"セーブスロット") + u" " + String::FromInt(selectSave_ + 1) + u"/2");

  const float oldX = g->GetOriginFX();
  const float oldY = g->GetOriginFY();
  // From here on, coordinates are those of a 240 by 240 area centred on the screen: 320 by 300
  // gives an origin of (40, 30). The guard restores the old origin on every way out, because Draw
  // goes on in screen coordinates afterwards.
  g->SetOrigin(static_cast<float>((w - DEFAULT_WIDTH) / 2), static_cast<float>((h - 240) / 2));
  ScopeGuard origin([&] { g->SetOrigin(oldX, oldY); });

  // The ribbon and the operator are cut to the title bar's strip, x 29 to 210. The clip has to be
  // cleared before the arrows, as the right one stands at 211 or beyond.
  g->SetClip(29, static_cast<float>(51 - 10 * d), 181, 23);
  DrawSeb(g, app->resGame_, 43, 78 - 10 * d, RESGAME_RIBBON, 1);
  DrawSeb(g, app->resGame_, 199, 78 - 10 * d, ResGame::RESGAME_SEB_OPERATOR);
  g->ClearClip();

  // An inactive form gets neither arrows nor their touch areas. HasSheet also guards the direct
  // use of the sheet below.
  if (Active() && HasSheet(Com(), ResCom::RESCOM_SEB_SCROLL_ARROW)) {
    Ptr<selka::tessel::ui::Seb> arrow = Com()->seb[ResCom::RESCOM_SEB_SCROLL_ARROW];
    // The arrows are centred on their points, which stand inside the ends of the title bar.
    const int32_t bob = (frame_ % 20) / 5;
    const int32_t y = 48 - 10 * d;
    // bob steps through 0, 1, 2, 3, five frames each, then starts over. It is subtracted on the
    // left and added on the right, so both arrows nudge outwards, and their touch areas move
    // along.
    DrawSeb(g, Com(), 42 - bob, y, ResCom::RESCOM_SEB_SCROLL_ARROW, ARROW_LEFT_FRAME);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 42 - bob, y, arrow, ARROW_LEFT_FRAME, PAGE_LEFT);
    DrawSeb(g, Com(), 211 + bob, y, ResCom::RESCOM_SEB_SCROLL_ARROW, ARROW_RIGHT_FRAME);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 211 + bob, y, arrow, ARROW_RIGHT_FRAME, PAGE_RIGHT);
  }

  String heading = u"最初から始める";
  // Focus 0 is the automatic save. Any other focus, the buttons included, shows the heading for
  // loading a save.
  if (any) heading = saveSlotFocus_ == 0 ? u"中断データから再開" : u"セーブデータを読込";
  g->DrawString(LT(heading), 120, static_cast<float>(58 - 10 * d), TOP_CENTER, Rgb(60, 100, 200));

  for (int32_t row = 0; row < 2; ++row) DrawSlotRow(g, row, d, any);

  // White, with a dark shadow so that it reads on the light paper of the window.
  g->SetColor(WHITE);
  DrawStringShadow(g, LT(u"データを選択してください"), 120, 165 - 10 * d, TOP_CENTER);

  const bool carryOver = CarryOverMode();
  int32_t k = 0;
  for (int32_t j = 0; j < saveSlotMenu_.Length(); ++j) {
    if (!IsButton(j)) continue;
    // With carry-over, the 85-wide buttons stand at 34 and 123, 4 apart. Otherwise the place is
    // fixed at 77, so the menu must then hold no more than one button.
    const int32_t x = carryOver ? 34 + 89 * k : 77;
    // k counts only the buttons and sets the place, while j is the index in the whole menu. Focus
    // and touch values use j, so the two must not be swapped.
    DrawSaveSlotButton(g, saveSlotMenu_[j], x, 201 - 10 * d, j == saveSlotFocus_, j);
    ++k;
  }

  // The date of the carry-over data shows only while its button has the focus, and the box is left
  // out when there is no date.
  if (IsButton(saveSlotFocus_) && saveSlotMenu_[saveSlotFocus_] == SAVE_SLOT_TAKE) {
    const String made = app->GetTakeDataTime();
    if (!made.IsNull() && !made.IsEmpty()) {
      DrawMiniBox(g, 21, 227 - 10 * d, 198);
      const String text = En() ? made : made + LT(u"作成");
      g->DrawString(text, 120, static_cast<float>(231 - 10 * d), TOP_CENTER, FONT_BLACK);
    }
  }
}

// Row 0 is the shown slot's automatic save, row 1 its manual save.
void TitleForm::DrawSlotRow(Ptr<Graphics> g, int32_t row, int32_t d, bool any) {
  Ptr<AppData> app = AppData::GetInstance();
  // The rows start at 73 and 120, or at 63 and 110 when raised; the boxes are 41 high, which
  // leaves a gap of 6.
  const int32_t y = 73 - 10 * d + 47 * row;
  const bool autoRow = row == 0;
  const bool focused = saveSlotFocus_ == row;
  const bool top = app->IsTopForm(this);
  app->DrawBox(g, 29, y, 181, 41);

  if (IsEnableSaveData(row, selectSave_)) {
    const int32_t s = selectSave_;
    if (focused) g->FillRect(79, static_cast<float>(y + 6), 94, 14, COMMAND_BG);
    AddTouch(g, 29, y, 181, 41, Drug(VALUE_SAVE_FOCUS | row));
    DrawSeb(g, Com(), 39, y + 6, RESCOM_SAVE_MARK, autoRow ? 1 : 0);
    const Ref<selka::tessel::util::Property>& save = app->sysSave_;
    // The entries of the two slots lie side by side, so the slot number is added to the first
    // slot's index. The same holds for the time and the money below.
    const String name =
        save->strs[(autoRow ? AppData::SYSSAVES_AUTO1_NAME : AppData::SYSSAVES_SAVE1_NAME) + s];
    TextLayout::Draw(LF(u"10,,"), g, name, 79, static_cast<float>(y + 7), 94, 12, TEXT_GREY, 4,
                     CENTER_MIDDLE, false);
    // Despite DATE in the index names, the value is used as play time in seconds.
    const int32_t seconds =
        save->ints[(autoRow ? AppData::SYSSAVEI_AUTO1_DATE : AppData::SYSSAVEI_SAVE1_DATE) + s];
    TextLayout::Draw(g, PlayTime(seconds), 39, static_cast<float>(y + 25), 60, 12, FONT_BLACK, 0,
                     RIGHT_MIDDLE, false);
    const String money =
        save->strs[(autoRow ? AppData::SYSSAVES_AUTO1_MONEY : AppData::SYSSAVES_SAVE1_MONEY) + s];
    TextLayout::Draw(g, AppData::CommaSeparate(Money(money)) + LT(u"Ｇ"), 101,
                     static_cast<float>(y + 25), 100, 12, FONT_BLACK, 0, RIGHT_MIDDLE, false);
    // The finger is left out while another form lies on top of the title.
    if (focused && top) DrawSeb(g, Com(), 181, y + 12, ResCom::RESCOM_SEB_FINGER_L);
    return;
  }

  // An empty automatic row gets no touch area, as there is nothing to resume. The black layer dims
  // the whole box, label included, and the finger is drawn after it to stay bright.
  if (autoRow) {
    DrawSeb(g, Com(), 39, y + 15, RESCOM_SAVE_MARK, 1);
    g->DrawString(LT(u"中断データなし"), 126, static_cast<float>(y + 15), TOP_CENTER, TEXT_GREY);
    g->SetRenderMode(Graphics::OP_ADD, HALF_ALPHA, OPAQUE - HALF_ALPHA);
    g->FillRect(29, static_cast<float>(y), 181, 41, BLACK);
    g->SetRenderMode();
    if (focused && top) DrawSeb(g, Com(), 177, y + 21, ResCom::RESCOM_SEB_FINGER_L);
    return;
  }
  if (focused) g->FillRect(85, static_cast<float>(y + 14), 82, 14, Rgb(200, 200, 255));
  // Only row 1 gets here. Unlike the automatic row it stays tappable when empty, with the same
  // touch value as a filled manual row.
  AddTouch(g, 29, y, 181, 41, Drug(VALUE_SAVE_FOCUS | 1));
  DrawSeb(g, Com(), 39, y + 15, RESCOM_SAVE_MARK, 0);
  // With no save in either slot the row offers a new start; if one exists anywhere, it is called a
  // free slot.
  g->DrawString(LT(any ? u"空きスロット" : u"新規スタート"), 126, static_cast<float>(y + 15),
                TOP_CENTER, TEXT_GREY);
  if (focused && top) DrawSeb(g, Com(), 177, y + 21, ResCom::RESCOM_SEB_FINGER_L);
}

void TitleForm::DrawSaveSlotButton(Ptr<Graphics> g, int32_t type, int32_t x, int32_t y, bool select,
                                   int32_t value) {
  Ptr<AppData> app = AppData::GetInstance();
  // Every type other than SAVE_SLOT_TAKE gets the label for starting from the beginning.
  const String label = type == SAVE_SLOT_TAKE ? LT(u"周回ﾌﾟﾚｲ") : LT(u"はじめから");
  DrawSeb(g, app->resWindow_, x, y, RESWINDOW_BUTTON);
  if (select) {
    g->FillRect(static_cast<float>(x + 2), static_cast<float>(y + 2), 81, 18, COMMAND_BG);
    DrawSeb(g, Com(), x + 81, y + 11, ResCom::RESCOM_SEB_FINGER_L);
  }
  // A translated label wider than the button, as "From the start" is, is set smaller to fit.
  Ptr<selka::tessel::ui::TextFormat> fit =
      g->StringWidth(label) > BUTTON_LABEL_WIDTH ? LF(u"", g, label, BUTTON_LABEL_WIDTH) : nullptr;
  // fit is null when the label is at most 72 wide, and the label is then drawn without a format of
  // its own.
  if (fit) {
    g->DrawString(fit, label, static_cast<float>(x + 42), static_cast<float>(y + 5), TOP_CENTER,
                  select ? BLACK : WHITE);
  } else {
    g->DrawString(label, static_cast<float>(x + 42), static_cast<float>(y + 5), TOP_CENTER,
                  select ? BLACK : WHITE);
  }
  AddTouch(g, x, y, 85, 22, Drug(VALUE_SAVE_FOCUS | value));
}

}  // namespace marrowtide::form
