// Drawing a reserve casket as it opens on the quest's result screen, and the content boxes that
// the caskets, the net-battle bonuses and the medal shop show.

#include <string>

#include "game/data/balloon.h"
#include "game/data/equip_data.h"
#include "game/data/item_data.h"
#include "game/data/item_element.h"
#include "game/data/ship_in_chip_model.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/crew.h"
#include "game/model/player/egg.h"
#include "game/model/player/player.h"
#include "game/model/player/player/internal.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/media/text/text_format.h"
#include "library/render/graphics/graphics.h"
#include "library/util/graph.h"

namespace marrowtide::game {

using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResGame;
using main::ResWindow;
using selka::tessel::graph::Graph;
using selka::tessel::ui::Graphics;
using selka::tessel::util::Language;

namespace {

using Opening = player_detail::CasketOpening;

// The content boxes' kinds.
constexpr int32_t BOX_POINTS = 0, BOX_EQUIP = 1, BOX_ITEM = 2, BOX_MONEY = 3, BOX_FACILITY = 4,
                  BOX_SELKA = 5;
constexpr int32_t TIMES_FRAME = 13;
constexpr int32_t OPEN_EFFECT = 24;
constexpr int32_t REFUSE_EFFECT = 21;
constexpr int32_t REFUSE_BALLOON = 24;
constexpr int32_t EASE_FRAMES = 10;
constexpr int32_t BOX_TOP = 67;
constexpr int32_t EGG_FIGURE_SEB = 1;
constexpr int32_t CREW_FIGURE_SEB = 2;
// A content box names its equipment, item or facility in white with a grey edge; equipment and
// items in their own text formats.
constexpr int32_t NAME_EDGE = static_cast<int32_t>(0xFF808080);
constexpr char16_t EQUIP_NAME_FORMAT[] = u"10,,+1";
constexpr char16_t ITEM_NAME_FORMAT[] = u"8,,+2";

int32_t Digits(int64_t value) { return static_cast<int32_t>(std::to_string(value).size()); }

// The text format of a content box's name; null for the kinds that name nothing or keep the font.
Ptr<selka::tessel::ui::TextFormat> NameFormat(int32_t type) {
  switch (type) {
    case BOX_EQUIP:
      return Lib::LFs(EQUIP_NAME_FORMAT);
    case BOX_ITEM:
      return Lib::LFs(ITEM_NAME_FORMAT);
    default:
      return nullptr;
  }
}

void DrawBoxName(Ptr<Graphics> g, int32_t type, const String& name, int32_t x, int32_t y) {
  g->SetColor(Graphics::WHITE);
  g->DrawStringBold(NameFormat(type), name, static_cast<float>(x), static_cast<float>(y),
                    NAME_EDGE);
}

// A casket's own label (an egg's rank, an examined item's level, a captive's name) is set as the
// content boxes' names are, centred on the casket.
void DrawCasketLabel(Ptr<Graphics> g, const String& label, int32_t x, int32_t y) {
  g->SetColor(Graphics::WHITE);
  g->DrawStringBold(label, static_cast<float>(x), static_cast<float>(y), NAME_EDGE,
                    Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP);
}

// The name a content box shows for its kind, or empty.
String BoxName(int32_t type, int32_t index) {
  Ptr<AppData> apdat = AppData::GetInstance();
  switch (type) {
    case BOX_EQUIP:
      return apdat->equipList_[index]->GetName();
    case BOX_ITEM:
      return apdat->itemList_[index]->GetName();
    case BOX_FACILITY:
      return apdat->shipInChipModel_[index]->name_;
    default:
      return u"";
  }
}

// The open marks: the opening effect and the sparkle over a fully open box.
void DrawOpenMarks(Ptr<Graphics> g, int32_t x, int32_t y, int32_t frame) {
  Ptr<AppData> apdat = AppData::GetInstance();
  apdat->DrawEffect(g, static_cast<float>(x), static_cast<float>(y - 75), OPEN_EFFECT, frame);
  apdat->resCom_->DrawSeb(g, x - 16, y - 79, ResCom::RESCOM_SEB_GET);
}

// The content box of a casket's reward: {box kind, index, value}.
struct Content {
  int32_t type = BOX_POINTS;
  int32_t index = 0;
  int32_t value = 0;
};

Content NormalContent(const Array<int32_t>& info) {
  const int32_t amount = info.Length() > 2 ? info[2] : 1;
  switch (info[0]) {
    case Opening::REWARD_POINTS:
      return {BOX_POINTS, info[1], amount};
    case Opening::REWARD_EQUIP:
      return {BOX_EQUIP, info[1], 1};
    case Opening::REWARD_ITEM:
      return {BOX_ITEM, info[1], amount};
    case Opening::REWARD_FACILITY:
      return {BOX_FACILITY, info[1], 1};
    default:
      return {BOX_MONEY, 0, info[1]};
  }
}

Content DropContent(const Array<int32_t>& info, int32_t amount) {
  switch (info.Length() > Opening::DROP_KIND ? info[Opening::DROP_KIND] : Opening::DROP_MONEY) {
    case Opening::DROP_RESOURCES:
      return {BOX_POINTS, 0, amount};
    case Opening::DROP_ITEM:
      return {BOX_ITEM, info[Opening::DROP_ID], amount};
    default:
      return {BOX_MONEY, 0, amount};
  }
}

// The width of a content box of `type` whose name is `nameWidth` wide.
int32_t BoxWidth(int32_t type, int32_t value, int32_t nameWidth) {
  switch (type) {
    case BOX_POINTS:
      return Digits(value) * 8 + 53;
    case BOX_EQUIP:
      return nameWidth + 42;
    case BOX_ITEM:
      return value > 1 ? nameWidth + Digits(value) * 8 + 55 : nameWidth + 42;
    case BOX_MONEY:
      return Digits(value) * 8 + 52;
    case BOX_FACILITY:
      return nameWidth + 24;
    case BOX_SELKA:
      return Digits(value) * 8 + 44;
    default:
      return 24;
  }
}

// What a content box holds, from its left at `cx`: the icon, the name and the amount.
void DrawBoxContent(Ptr<Graphics> g, int32_t type, int32_t index, int32_t value, const String& name,
                    int32_t nameWidth, int32_t cx, int32_t y) {
  Ptr<AppData> apdat = AppData::GetInstance();
  switch (type) {
    case BOX_POINTS:
      apdat->resCom_->DrawSeb(g, cx, y, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, index);
      apdat->resCom_->DrawSeb(g, cx + 18, y, ResCom::RESCOM_SEB_NUM_YELLOW_2, TIMES_FRAME);
      apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, value, cx + 29, y);
      break;
    case BOX_EQUIP:
      apdat->equipList_[index]->DrawIcon(g, cx, y);
      DrawBoxName(g, type, name, cx + 18, y);
      break;
    case BOX_ITEM:
      apdat->itemList_[index]->DrawIcon(g, cx, y);
      DrawBoxName(g, type, name, cx + 18, y);
      if (value >= 2) {
        apdat->resCom_->DrawSeb(g, cx + nameWidth + 20, y, ResCom::RESCOM_SEB_NUM_YELLOW_2,
                                TIMES_FRAME);
        apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, value, cx + nameWidth + 31, y);
      }
      break;
    case BOX_MONEY:
      apdat->resCom_->DrawSeb(g, cx, y, ResCom::RESCOM_SEB_ROLL_MONEY);
      Lib::DrawMoney(g, value, cx + 18, y, Graphics::ANCHOR_TOP_LEFT, false);
      break;
    case BOX_FACILITY:
      DrawBoxName(g, type, name, cx, y);
      break;
    case BOX_SELKA:
      apdat->resWindow_->DrawSeb(g, cx, y, ResWindow::RESWINDOW_SEB_SELKA_PT);
      Lib::DrawCommaNum(g, value, cx + 20, y, Graphics::ANCHOR_TOP_LEFT, false, false);
      break;
    default:
      break;
  }
}

// Where and how far a casket's opening has come: its place, the opening's step and frame, the
// content box's place once risen and on its way up.
struct CasketFrame {
  int32_t x;
  int32_t y;
  int32_t step;
  int32_t frame;
  int32_t boxY;
  int32_t risingY;
};

// An egg or an examined item, which waits in the warehouse: refused, it stays out with a
// grumble; taken, its label box widens over it.
void DrawStoredCasket(Ptr<Graphics> g, Ptr<Player::ReserveCasket> casket, const CasketFrame& at) {
  Ptr<AppData> apdat = AppData::GetInstance();
  const int32_t x = at.x;
  const int32_t y = at.y;
  const bool egg = casket->kind == Player::RESERVE_CASKET_EGG;
  if (at.step == Opening::STORE_REFUSED) {
    apdat->DrawEffect(g, static_cast<float>(x), static_cast<float>(y), REFUSE_EFFECT, at.frame);
    data::Balloon::DrawFukidashi(g, REFUSE_BALLOON, x, y - 28);
    return;
  }
  if (egg) {
    Cast<Egg>(casket->content)->Draw(g, x, y, EGG_FIGURE_SEB, 0);
  } else {
    apdat->itemElementList_[casket->info[1]]->Draw(g, x, y);
    const Array<int32_t>& info = casket->info;
    if (info.Length() > Opening::GROUP_COUNT && info[Opening::GROUP_COUNT] > 1) {
      apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, info[Opening::GROUP_COUNT], x,
                          y - 19);
    }
  }
  if (at.step == Opening::STORE_RISING)
    Lib::DrawWide(g, apdat->resWindow_, ResWindow::RESWINDOW_SEB_MINI_BOX, x - 12, at.risingY, 24);
  if (at.step < Opening::STORE_WIDENING) return;
  const String label =
      egg ? Language::TranslateText(u"たまご Lv", false) +
                String::FromInt(Cast<Egg>(casket->content)->GetRank())
          : Language::TranslateText(apdat->itemElementList_[casket->info[1]]->name_, false) +
                Language::TranslateText(u" Lv", false) + String::FromInt(casket->info[2] + 1);
  const int32_t full = g->StringWidth(label) + 24;
  const int32_t w =
      at.step == Opening::STORE_WIDENING ? Graph::Easing(0, full, EASE_FRAMES, at.frame, 0) : full;
  Lib::DrawWide(g, apdat->resWindow_, ResWindow::RESWINDOW_SEB_MINI_BOX, x - w / 2, at.boxY, w);
  if (at.step == Opening::STORE_OPENING) {
    DrawCasketLabel(g, label, x, y - 63);
    DrawOpenMarks(g, x, y, at.frame);
  }
}

// A captive won in battle, whose name box rises and widens over it.
void DrawCaptive(Ptr<Graphics> g, Ptr<Crew> crew, const CasketFrame& at) {
  Ptr<AppData> apdat = AppData::GetInstance();
  crew->Draw(g, at.x, at.y, 0, CREW_FIGURE_SEB, 0);
  if (at.step == Opening::SHUT) return;
  const String name = crew->GetName();
  const int32_t full = g->StringWidth(name) + 24;
  const int32_t w =
      at.step == Opening::WIDENING ? Graph::Easing(0, full, EASE_FRAMES, at.frame, 0) : full;
  const bool rising = at.step == Opening::RISING;
  Lib::DrawWide(g, apdat->resWindow_, ResWindow::RESWINDOW_SEB_MINI_BOX, at.x - w / 2,
                rising ? at.risingY : at.boxY, rising ? 24 : w);
  if (at.step >= Opening::OPENING) {
    DrawCasketLabel(g, name, at.x, at.y - 63);
    DrawOpenMarks(g, at.x, at.y, at.frame);
  }
}

}  // namespace

void Player::DrawGetCasketBox(Ptr<Graphics> g, int32_t type, int32_t index, int32_t value,
                              int32_t x, int32_t y, int32_t easingLength, int32_t easingFrame,
                              int32_t anchor, bool showFrame) {
  const String name = BoxName(type, index);
  const int32_t nameWidth = name.IsEmpty() ? 0 : g->StringWidth(NameFormat(type), name);
  const int32_t width = BoxWidth(type, value, nameWidth);
  if (showFrame) {
    const int32_t w = Graph::Easing(0, width, easingLength, easingFrame, 0);
    Lib::DrawWide(g, AppData::GetInstance()->resWindow_, ResWindow::RESWINDOW_SEB_MINI_BOX,
                  x - w / 2, y, w);
  }
  if (easingFrame < easingLength) return;
  int32_t cx = x + 12;
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) cx -= width / 2;
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) cx -= width;
  DrawBoxContent(g, type, index, value, name, nameWidth, cx, y);
}

void Player::DrawGetCasketBox(Ptr<Graphics> g, int32_t type, int32_t index, int32_t value,
                              int32_t x, int32_t y) {
  DrawGetCasketBox(g, type, index, value, x, y, 1, 1, Graphics::ANCHOR_LEFT, false);
}

void Player::DrawReserveCasket(Ptr<Graphics> g, int32_t casketIndex, int32_t x, int32_t y,
                               const Array<int32_t>& scr) {
  if (casketIndex < 0 || casketIndex >= reserveCasket_->Size()) return;
  Ptr<AppData> apdat = AppData::GetInstance();
  Ptr<ReserveCasket> casket = reserveCasket_->ElementAt(casketIndex);
  const int32_t frame = scr[Opening::COUNTER];
  const int32_t step = scr[Opening::STEP];
  const int32_t sub = casket->kind == RESERVE_CASKET_BATTLE ? casket->info[0] : -1;
  const int32_t boxY = y - BOX_TOP;
  const int32_t riseFrom =
      casket->kind == RESERVE_CASKET_NORMAL || sub == Opening::BATTLE_DROP ? 10 : 20;
  const CasketFrame at{.x = x,
                       .y = y,
                       .step = step,
                       .frame = frame,
                       .boxY = boxY,
                       .risingY = y - Graph::Easing(riseFrom, BOX_TOP, EASE_FRAMES, frame, 0)};
  if (casket->kind == RESERVE_CASKET_EGG || sub == Opening::BATTLE_ANALYZE) {
    DrawStoredCasket(g, casket, at);
    return;
  }
  if (sub == Opening::BATTLE_CAPTURE) {
    DrawCaptive(g, Cast<Crew>(casket->content), at);
    return;
  }

  // A casket of the course, or of dropped items, with its content box rising out of it.
  const bool drop = sub == Opening::BATTLE_DROP;
  const int32_t sheet =
      drop ? ResGame::RESGAME_SEB_CASKET_BAG : ResGame::RESGAME_SEB_RESERVE_CASKET;
  apdat->resGame_->DrawSeb(g, x, y + (drop ? 0 : 1), sheet, step > Opening::SHUT ? 1 : 0);
  const Array<int32_t>& info = casket->info;
  if (drop && info.Length() > Opening::DROP_COUNT && info[Opening::DROP_COUNT] > 1) {
    apdat->DrawNumImage(g, ResCom::RESCOM_SEB_NUM_YELLOW_2, info[Opening::DROP_COUNT], x, y - 19);
  }
  if (step == Opening::SHUT) return;
  const Content content = drop ? DropContent(info, scr[Opening::AMOUNT]) : NormalContent(info);
  if (step >= Opening::OPENING && content.type == BOX_FACILITY) {
    apdat->resWindow_->DrawSeb(g, x, boxY, ResWindow::RESWINDOW_SEB_FOUNDATION);
    g->SetClip(x - 34 + 4, y - 63, 69, 69);
    apdat->shipInChipModel_[content.index]->Draw(g, x - 34 + 9, y - 29);
    g->ClearClip();
  }
  const int32_t top = step == Opening::RISING ? at.risingY : boxY;
  DrawGetCasketBox(g, content.type, content.index, content.value, x, top, EASE_FRAMES,
                   step == Opening::WIDENING ? frame : EASE_FRAMES);
  if (step >= Opening::OPENING) DrawOpenMarks(g, x, y, frame);
}

}  // namespace marrowtide::game
