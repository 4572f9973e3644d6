// Drawing one entry of the reward lists: its icon, its name and the count, or the points or the
// money it gives.

#include <string>

#include "game/data/base_data.h"
#include "game/data/equip_data.h"
#include "game/data/game_tables.h"
#include "game/data/item_data.h"
#include "game/data/reward_item.h"
#include "game/data/sugoroku_item.h"
#include "game/ext/lib.h"
#include "game/ids/sheet_ids.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/io/resource_manager.h"
#include "library/lang/language.h"
#include "library/render/graphics/graphics.h"
#include "library/util/log.h"

namespace marrowtide::data {

using ext::util::Lib;
using main::ResCom;
using selka::tessel::ui::Graphics;
using selka::tessel::util::Language;

namespace {

constexpr int32_t DEFAULT_NUM_SEB = 30;
// The frame of the number sheet that is drawn just before a count.
constexpr int32_t TIMES_FRAME = 13;
// Sets the alpha byte: 0x808080 becomes 0xFF808080. The work is done unsigned because the result
// does not fit a positive int32_t.
constexpr int32_t Opaque(uint32_t rgb) { return static_cast<int32_t>(0xFF000000U | rgb); }
constexpr int32_t WHITE = Opaque(0xFFFFFF);
constexpr int32_t GREY = Opaque(0x808080);
// The print of a reward's name outside Japanese.
constexpr int32_t LABEL_FONT_SIZE = 8;

// Counts characters, so 1250 gives 4 and a minus sign counts as one more.
int32_t Digits(int64_t value) { return static_cast<int32_t>(std::to_string(value).size()); }

// Where an entry `width` wide starts for the anchor bits: 2 centred, 4 right-aligned.
int32_t AnchoredX(int32_t x, int32_t width, int32_t anchor) {
  // Centring is tested first and wins over right alignment. A width of 55 at x = 100 starts at 73
  // centred, or at 45 right-aligned.
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) return x - width / 2;
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) return x - width;
  return x;
}

// Draw asks only for items, equipment and dice items, so the default is the dice-item colour.
int32_t KindColor(int32_t kind) {
  switch (kind) {
    case RewardItem::KIND_ITEM:
      return Opaque(0xFF0000);
    case RewardItem::KIND_EQUIP:
      return Opaque(0x0000FF);
    default:
      return Opaque(0x00FF00);
  }
}

// The record of an entry of kinds 1, 2 and 4; none for an empty entry.
Ptr<BaseDataExt> RecordOf(const Array<int32_t>& info) {
  // Called inside the try block of Draw, so an index the tables do not hold ends in its log entry.
  Ptr<GameTables> tables = GameTables::GetInstance();
  switch (info[0]) {
    case RewardItem::KIND_ITEM:
      return tables->itemList_[info[1]];
    case RewardItem::KIND_EQUIP:
      return tables->equipList_[info[1]];
    default:
      return tables->sugorokuItem_[info[1]];
  }
}

}  // namespace

void RewardItem::Draw(Ptr<Graphics> g, const Array<int32_t>& info, float posFX, float posFY,
                      int32_t anchor, bool bold, int32_t numSeb, bool balloon) {
  Ptr<GameTables> tables = GameTables::GetInstance();
  // The fraction is cut off here, so everything below is laid out in whole pixels.
  const int32_t x = static_cast<int32_t>(posFX);
  const int32_t y = static_cast<int32_t>(posFY);
  const int32_t sheet = numSeb == -1 ? DEFAULT_NUM_SEB : numSeb;
  try {
    switch (info[0]) {
      case KIND_POINTS: {
        // 29 is the offset of the first digit: 18 for the icon and 11 for the times frame. An
        // amount of 250 is 8 * 3 + 29 = 53 wide. Element 1 picks the icon.
        const int32_t left = AnchoredX(x, 8 * Digits(info[2]) + 29, anchor);
        tables->resCom_->DrawSeb(g, left, y, ResCom::RESCOM_SEB_RESEARCH_POINT_ICON, info[1]);
        tables->resCom_->DrawSeb(g, left + 18, y, sheet, TIMES_FRAME);
        tables->DrawNumImage(g, sheet, info[2], left + 29, y);
        return;
      }
      case KIND_MONEY:
        // Money carries its amount in element 1, where the record kinds have their index.
        Lib::DrawMoney(g, info[1], x, y + 2, anchor, false);
        return;
      case KIND_ITEM:
      case KIND_EQUIP:
      case KIND_DICE_ITEM: {
        Ptr<BaseDataExt> record = RecordOf(info);
        // An empty entry draws nothing and is not logged.
        if (record == nullptr) return;
        const bool japanese = Language::Japanese();
        const bool thai = Language::GetLanguage() == Language::Languages::Thai;
        // The name takes the labels' small print and its own colour; the caller's come back.
        const bool smallPrint = !japanese && !(balloon && thai);
        // The font must change before the name is measured below, or the width would not match the
        // drawn text. Japanese names and Thai balloon text keep the caller's font.
        if (smallPrint) g->PushFont(LABEL_FONT_SIZE);
        const int32_t callerColor = g->GetColor();
        // Runs on every way out, exceptions included, and pops the font only if it was pushed.
        ScopeGuard restore([&] {
          g->SetColor(callerColor);
          if (smallPrint) g->PopFont();
        });
        const String name = record->GetName();
        const int32_t nameWidth = g->StringWidth(name);
        // An entry of two elements counts as one piece.
        const int32_t amount = info.Length() > 2 ? info[2] : 1;
        // 31 is 17 for the icon, 1 for the extra Japanese gap and 13 for the times frame. A name
        // 40 wide with amount 12 takes 40 + 16 + 31 = 87 pixels.
        const int32_t left = AnchoredX(x, nameWidth + 8 * Digits(amount) + 31, anchor);
        // Centred entries outside Japanese move 6 pixels right; the name and count follow, as they
        // are placed from iconX.
        const int32_t iconX = left + ((anchor & Graphics::ANCHOR_CENTER) != 0 && !japanese ? 6 : 0);
        record->DrawIcon(g, iconX, y - 1);
        const int32_t nameX = iconX + 17 + (japanese ? 1 : 0);
        const int32_t color = bold ? KindColor(info[0]) : WHITE;
        if (balloon) {
          if (!balloonTextDrawer_) MissingHook("RewardItem::balloonTextDrawer_");
          // A coloured name gets a white outline, a white one a grey outline, so that text and
          // outline always differ.
          balloonTextDrawer_(g, name, nameX, y, Graphics::ANCHOR_TOP_LEFT, color,
                             bold ? WHITE : GREY);
        } else {
          g->DrawString(name, nameX, y, Graphics::ANCHOR_TOP_LEFT, color);
        }
        tables->resCom_->DrawSeb(g, nameX + nameWidth + 2, y, sheet, TIMES_FRAME);
        tables->DrawNumImage(g, sheet, amount, nameX + nameWidth + 13, y);
        return;
      }
      default:
        return;
    }
  } catch (const Exception& e) {
    // An entry naming what the tables do not hold is shown as nothing, and noted.
    String values = u" err= ";
    // Lists the whole entry, so [1, 900, 2] is logged as " err= 1,900,2,".
    for (int32_t i = 0; i < info.Length(); i++) values = values + String::FromInt(info[i]) + u",";
    Lib::Log(values);
    selka::tessel::util::Log::Info(u"DrawAnalyzeItem", &e);
  }
}

}  // namespace marrowtide::data
