// The effect records over a fighter: the floating numbers and words, the hit and smoke
// animations, their stacking and ageing each tick, and the attack sounds.

#include "game/data/equip_data.h"
#include "game/data/job.h"
#include "game/ext/cache_array.h"
#include "game/ext/digits.h"
#include "game/ext/lib.h"
#include "game/ids/resource_ids.h"
#include "game/ids/sheet_ids.h"
#include "game/model/actors/character.h"
#include "game/model/actors/crew.h"
#include "game/model/battle/fighter_base.h"
#include "game/model/battle/fighter_base/effect_records.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/util/vector.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace marrowtide::game {

using ext::util::Digits;
using ext::util::Lib;
using main::AppData;
using main::ResCom;
using main::ResEffect;
using main::ResGame;
using main::ResourceIds;
using selka::common::cfg::Config;
using selka::tessel::util::Log;

namespace {

// Element [5] of a sprite record is its height.
constexpr int32_t SPRITE_HEIGHT = 5;
// The fixed room, in the same units as a sprite's height, that a money text takes in the stack.
// The stacking pass adds it as it stands instead of measuring a sheet.
constexpr int32_t MONEY_STACK = 10;
constexpr int32_t SP_STACK = 14;
// StepText lowers the delay before testing it, so 3 goes to 2, 1, 0 and the first rise falls on
// the third tick.
constexpr int32_t TEXT_DELAY = 3;

namespace record = fighter_effect;

// A number that rises over the fighter once the text delay is over: money gained, strength lost.
Array<int32_t> RisingNumber(int32_t kind, int32_t value) {
  // STACK is not set here because UpdataEffect assigns it on every tick, before it ages the
  // record.
  Array<int32_t> e(record::number::LENGTH);
  e[0] = kind;
  e[record::text::DELAY] = TEXT_DELAY;
  e[record::number::VALUE] = value;
  return e;
}

// Measures layer 0 only, so the frame asked for must show a sprite there.
int32_t SheetHeight(Ptr<selka::tessel::ui::ResourceManager> res, int32_t sheet, int32_t frame) {
  return res->seb[sheet]->GetSprite(frame, 0)[SPRITE_HEIGHT];
}

// The sheet is looked up in the effect set, so a sheet number stored in an animation record must
// be an index into resEffect_.
int32_t FrameCount(int32_t sheet) {
  return AppData::GetInstance()->resEffect_->seb[sheet]->GetMaxFrame();
}

// One step of an animation record, whose elements `fresh` and `frame` are its marker of a record
// made this tick and its frame: false once it has played through.
bool StepAnimation(const Array<int32_t>& e, int32_t fresh, int32_t frame, int32_t sheet) {
  // The first step only clears the marker, which leaves the opening frame in place for that tick
  // whenever the record was added.
  if (e[fresh] == 1) {
    e[fresh] = 0;
    return true;
  }
  // Wrapping to 0 is the sign of the end. With a sheet of 4 frames the passes give fresh, 1, 2, 3,
  // 0, so the fifth pass returns false; a sheet of one frame ends on the second.
  e[frame] = (e[frame] + 1) % FrameCount(sheet);
  return e[frame] != 0;
}

// One step of a rising text: false once it has risen `rise` steps.
bool StepText(const Array<int32_t>& e, int32_t rise) {
  // The delay keeps falling below 0 once the rise has begun, hence the test for <= 0. From a delay
  // of 3, a limit of R steps is passed on tick R + 3, and a negative `rise` sets no limit.
  e[record::text::DELAY]--;
  if (e[record::text::DELAY] <= 0) e[record::text::RISE]++;
  return rise < 0 || e[record::text::RISE] <= rise;
}

}  // namespace

// A record that cannot be stepped (its sheet is not in the set) takes every record with it: the
// fighter fights on without them rather than stopping the battle's tick.
void FighterBase::UpdataEffect() {
  try {
    Ptr<AppData> app = AppData::GetInstance();
    // Stacking: the newest text sits highest.
    int32_t s = 0;
    // Each text takes the height summed so far and then adds its own: a money text followed by a
    // strength text get 0 and 10, and the next text would get 24. Animations take no room. The
    // local `e` shares its elements with the record in the list, so writing through it is enough.
    for (int32_t i = 0; i < effect_->Size(); i++) {
      const Array<int32_t> e = effect_->ElementAt(i);
      switch (e[0]) {
        case EFFECT_HIT_INFO_DAMAGE_NUM:
          e[record::damage_num::STACK] = s;
          // Frame 0 gives the height for the whole number, whatever its digits are.
          s += SheetHeight(app->resCom_, e[record::damage_num::SHEET], 0);
          break;
        case EFFECT_HIT_INFO:
          // A record too short to hold a verdict is passed over here, before the verdict is read,
          // and is removed by the ageing pass below.
          if (e.Length() >= record::hit_info::LENGTH) {
            e[record::text::STACK] = s;
            s += SheetHeight(app->resGame_, ResGame::RESGAME_SEB_SKILL_FONT,
                             record::VerdictFrame(e[record::hit_info::VERDICT]));
          }
          break;
        case EFFECT_ADD_MONEY:
          e[record::text::STACK] = s;
          s += MONEY_STACK;
          break;
        case EFFECT_SUB_SP:
          e[record::text::STACK] = s;
          s += SP_STACK;
          break;
        default:
          break;
      }
    }
    // Ageing, newest first, so that a removal leaves the records still to come in place.
    for (int32_t i = effect_->Size() - 1; i >= 0; i--) {
      const Array<int32_t> e = effect_->ElementAt(i);
      bool keep = true;
      switch (e[0]) {
        case EFFECT_HIT_INFO_DAMAGE_NUM:
          e[record::damage_num::DELAY]--;
          if (e[record::damage_num::DELAY] <= 0) e[record::damage_num::RISE]++;
          // The limit grows with the result of Digits: where it is 3, the number stays until RISE
          // exceeds 3 * DAMAGE_TABLE_LENGTH, so longer numbers remain longer.
          keep = e[record::damage_num::RISE] <=
                 Digits(e[record::damage_num::POINTS]) * DAMAGE_TABLE_LENGTH;
          break;
        case EFFECT_HIT_INFO:
          // The length test must come first: it keeps StepText off a short record and makes `keep`
          // false for it.
          keep = e.Length() >= record::hit_info::LENGTH && StepText(e, DAMAGE_TABLE_LENGTH * 2);
          break;
        case EFFECT_ADD_MONEY:
        case EFFECT_SUB_SP:
          keep = StepText(e, DAMAGE_TABLE_LENGTH * 2);
          break;
        case EFFECT_DAMAGE:
          keep = StepAnimation(e, record::damage::FRESH, record::damage::FRAME,
                               e[record::damage::SHEET]);
          break;
        case EFFECT_GUN_SMOKE:
          // Smoke records carry no sheet of their own, so the sheet is fixed here.
          keep = StepAnimation(e, record::smoke::FRESH, record::smoke::FRAME,
                               ResEffect::RESEFFECT_SEB_GUN_SMOKE);
          break;
        case EFFECT_NORMAL:
          keep = StepAnimation(e, record::normal::FRESH, record::normal::FRAME,
                               e[record::normal::SHEET]);
          break;
        // A kind without a case is neither stacked nor aged, and stays until the whole list is
        // emptied.
        default:
          break;
      }
      // Places were given out before this pass, so a record removed now still held its room this
      // tick; the texts after it close the gap on the next one.
      if (!keep) effect_->RemoveElementAt(i);
    }
  } catch (const Exception& e) {
    effect_->RemoveAllElements();
    if (Config::DEBUG) Log::Info(String(u"FighterBase.UpdataEffect() ") + e.ToString());
  }
}

// Counts by kind over the whole list, including texts that are still waiting out their delay.
int32_t FighterBase::GetEffectNum(int32_t type) {
  int32_t n = 0;
  for (int32_t i = 0; i < effect_->Size(); i++) {
    if (effect_->ElementAt(i)[0] == type) n++;
  }
  return n;
}

// `seb` must be a sheet of the effect set, because StepAnimation asks that set for the frame
// count.
void FighterBase::AddEffectNormal(int32_t seb) {
  Array<int32_t> e(record::normal::LENGTH);
  e[0] = EFFECT_NORMAL;
  e[record::normal::SHEET] = seb;
  e[record::normal::FRESH] = 1;
  effect_->AddElement(e);
}

void FighterBase::AddEffHitInfo(int32_t type) {
  Array<int32_t> e(record::hit_info::LENGTH);
  e[0] = EFFECT_HIT_INFO;
  e[record::text::DELAY] = TEXT_DELAY;
  e[record::hit_info::VERDICT] = type;
  effect_->AddElement(e);
}

// VerdictFrame has no case for a miss, so its word is measured by the default frame, 7.
void FighterBase::AddEffHitInfoMiss() { AddEffHitInfo(HIT_INFO_MISS); }
void FighterBase::AddEffectHitInfoGuard() { AddEffHitInfo(HIT_INFO_GUARD); }
void FighterBase::AddEffectHitInfoReflect() { AddEffHitInfo(HIT_INFO_REFLECT); }
void FighterBase::AddEffectHitInfoCancel() { AddEffHitInfo(HIT_INFO_CANCEL); }

// The colour follows the `groupType` passed in, not the fighter's own groupType_. Whichever sheet
// is chosen must belong to resCom_, where UpdataEffect measures it.
void FighterBase::AddEffHitInfoDamageNum(int32_t groupType, int32_t point, int8_t critical) {
  Array<int32_t> e(record::damage_num::LENGTH);
  e[0] = EFFECT_HIT_INFO_DAMAGE_NUM;
  e[record::damage_num::POINTS] = point;
  e[record::damage_num::DELAY] = TEXT_DELAY;
  const bool own = groupType == GROUP_TYPE_PLAYER;
  if (critical != 0) {
    e[record::damage_num::SHEET] = own ? ResCom::RESCOM_SEB_NUM_BLUE : ResCom::RESCOM_SEB_NUM_RED;
  } else {
    e[record::damage_num::SHEET] = own ? ResCom::RESCOM_SEB_NUM_3_0 : ResCom::RESCOM_SEB_NUM_3_1;
  }
  effect_->AddElement(e);
}

// The offset is drawn once and kept in the record, so the animation stays in one spot while
// repeated strikes scatter. The vertical part is zero or negative.
void FighterBase::AddEffectDamage(int32_t seb, int8_t critical, Ptr<Crew> crew) {
  const int32_t ox = Lib::GetRand(-10, 10);
  const int32_t oy = -Lib::Random(10);
  Array<int32_t> e(record::damage::LENGTH);
  e[0] = EFFECT_DAMAGE;
  e[record::damage::DX] = ox;
  e[record::damage::DY] = oy;
  e[record::damage::SHEET] = seb;
  e[record::damage::FRESH] = 1;
  e[record::damage::NORMAL] = critical;
  // Stays -1 when the sheet is 0, when the striker is not a Character, or when a person has no
  // weapon and the witch test fails.
  e[record::damage::WEAPON] = -1;
  if (seb != 0 && Is<Character>(crew)) {
    Ptr<Character> person = Cast<Character>(crew);
    Ptr<data::EquipData> weapon = person->GetEquipWeapon();
    // Tested before the weapon's own type, so that a person who passes it gets the witch's sound
    // in place of the weapon's.
    if (person->CheckMoveExSkill(data::Job::EX_WITCH, weapon)) {
      e[record::damage::WEAPON] = WITCH_WEAPON_TYPE;
    } else if (weapon != nullptr) {
      e[record::damage::WEAPON] = weapon->type_;
    }
  }
  effect_->AddElement(e);
}

// HitScript passes the position from elements 6 and 7 of the muzzle sprite, and the fighter's
// facing at that moment.
void FighterBase::AddEffectGunSmoke(int32_t x, int32_t y, int32_t dir) {
  Array<int32_t> e(record::smoke::LENGTH);
  e[0] = EFFECT_GUN_SMOKE;
  e[record::smoke::X] = x;
  e[record::smoke::Y] = y;
  e[record::smoke::DIR] = dir;
  e[record::smoke::FRESH] = 1;
  effect_->AddElement(e);
}

void FighterBase::AddEffectAddMoney(int32_t money) {
  effect_->AddElement(RisingNumber(EFFECT_ADD_MONEY, money));
}

void FighterBase::AddEffectSubSP(int32_t point) {
  effect_->AddElement(RisingNumber(EFFECT_SUB_SP, point));
}

// A type without a case, such as the -1 of a strike without a weapon, keeps the plain damage
// sound.
void FighterBase::PlayAttackSe(int32_t type) {
  int32_t se = ResourceIds::RESSND_SE_DAMAGE;
  switch (type) {
    case data::EquipData::TYPE_SWORD:
    case data::EquipData::TYPE_AX:
    case data::EquipData::TYPE_SPEAR:
      se = ResourceIds::RESSND_SE_SLASH;
      break;
    case data::EquipData::TYPE_BOW:
      se = ResourceIds::RESSND_SE_ARROW;
      break;
    case data::EquipData::TYPE_GUN:
      se = ResourceIds::RESSND_SE_GUN;
      break;
    case WITCH_WEAPON_TYPE:
      se = ResourceIds::RESSND_SE_MAGIC;
      break;
    default:
      break;
  }
  AppData::GetInstance()->PlaySe(se);
}

}  // namespace marrowtide::game
