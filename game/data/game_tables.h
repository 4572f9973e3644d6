#pragma once

// What the master-data records see of the game object that holds them: the tables they refer to
// each other by, the resource sets they draw from, the two saves, the walkers and the player of
// the game in progress, and the few services of the game object that a record calls (the drawn
// numbers and effects, the popups, the fixed events, the language, and what the helper library
// reads of it: the common sprite set, the quality setting and the calendar). The game object
// derives from it, fills the tables at boot and implements the services; a record reaches it
// through BaseData::apdat_ or GameTables::GetInstance().

#include <cstdint>

#include "game/data/player_facts.h"
#include "game/data/talk.h"
#include "game/ext/lib_host.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace selka::tessel::util {
class Property;
}
namespace selka::tessel::ui {
class Graphics;
class ResourceManager;
}  // namespace selka::tessel::ui
namespace marrowtide::game {
class Human;
class Merchant;
class Player;
}  // namespace marrowtide::game

namespace marrowtide::data {

class FixEvent;
class ShipData;
class DeckChipModel;
class DeckObjModel;
class ShipInChipModel;
class CharModel;
class EquipData;
class EnemyModel;
class EnemyGroup;
class Skill;
class Job;
class BulletData;
class ItemData;
class ItemElement;
class LandChipModel;
class Land;
class City;
class WharfChipModel;
class WharfArea;
class WharfBlock;
class SearchEvent;
class CourseData;
class JobRank;
class NameData;
class WharfHide;
class LandArea;
class DropItem;
class Prize;
class Treasure;
class MerchantData;
class SugorokuData;
class SugorokuItem;
class Balloon;
class Install;
class MedalItem;
class Cannon;
class WeeklyBonus;
class NetBonus;
class Campaign;
class Cheer;
class Information;
class Resident;

class GameTables : public ext::util::LibHost {
 public:
  // The six crew parameters.
  static constexpr int32_t PARAM_HP = 0;
  static constexpr int32_t PARAM_SP = 1;
  static constexpr int32_t PARAM_ATK = 2;
  static constexpr int32_t PARAM_DEF = 3;
  static constexpr int32_t PARAM_SPD = 4;
  static constexpr int32_t PARAM_WISE = 5;
  static constexpr int32_t PARAM_END = 6;
  static constexpr int32_t PARAM_RANK_END = 6;

  // The walker lists, by the HUMAN_ indices: the crew is list HUMAN_CREW.
  static constexpr int32_t HUMAN_CREW = 0;
  static constexpr int32_t HUMAN_END = 1;

  GameTables() = default;
  GameTables(const GameTables&) = delete;
  GameTables& operator=(const GameTables&) = delete;
  ~GameTables() override;

  // The game object that is alive, or null while there is none. A weak link: the object that a
  // new game object replaces goes, and this then names the new one.
  static Ptr<GameTables> GetInstance() { return instance_.Get(); }

  // The names of the six crew parameters, translated.
  static const Array<String>& PARAM_LIST();
  // `value` with a comma between every three digits.
  static String CommaSeparate(int64_t value);

  // ---- the game object's services that the records call ----

  // The digits of `value` from the frames of common sheet `seb`, placed at (x, y) by `anchor`,
  // each character `padding` apart; header and footer letters are frames of the same sheet.
  virtual void DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, int64_t value, float x,
                            float y, int32_t padding = 0, int32_t anchor = 1) = 0;
  virtual void DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, const String& header,
                            int64_t value, const String& footer, float x, float y,
                            int32_t padding = 0, int32_t anchor = 1) = 0;
  virtual void DrawNumImage(Ptr<selka::tessel::ui::Graphics> g,
                            Ptr<selka::tessel::ui::ResourceManager> res, int32_t seb,
                            const String& header, int64_t value, const String& footer, float x,
                            float y, int32_t padding, int32_t anchor) = 0;
  // A text of digits and sheet letters; returns its width.
  virtual int32_t DrawNumImage(Ptr<selka::tessel::ui::Graphics> g, int32_t seb, const String& value,
                               float x, float y, int32_t padding = 0, int32_t anchor = 17) = 0;
  // Draws a frame of effect sheet `seb` (the sheet's current frame unless given), playing its
  // sound marker when `se` and flashing its hit marker when `hit`.
  virtual void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb) = 0;
  virtual void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb,
                          bool se) = 0;
  virtual void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, float x, float y, int32_t seb,
                          int32_t frame, bool se = true, bool hit = false,
                          int32_t overrideSeID = -1) = 0;
  virtual int32_t GetEffectMaxFrame(int32_t seb) = 0;
  // Whether frame `frame` of effect sheet `seb` carries the hit marker.
  virtual bool CheckEffectHit(int32_t seb, int32_t frame) = 0;
  // Queues a popup notice for the game screen unless the same text is queued already.
  virtual void AddPopup(const String& txt) = 0;
  virtual void AddPopup(const String& txt, int32_t charID, int32_t time) = 0;
  // Queues fixed event `index`; false when there is no such event, or when it may run once a
  // game and has run.
  virtual bool StartEvent(int32_t index, int32_t charType = Talk::TALK_DEFAULT,
                          int32_t charIndex = 0, const String& rep = u"") = 0;
  bool StartEvent(int32_t index, const String& rep) {
    return StartEvent(index, Talk::TALK_DEFAULT, 0, rep);
  }
  virtual bool isEN() const = 0;
  virtual bool isSC() const = 0;
  virtual bool isTC() const = 0;
  virtual bool isKO() const = 0;

  // Resource sets, filled by the boot loader.
  Ref<selka::tessel::ui::ResourceManager> resCom_, resTitle_, resGame_, resDeckBase_, resDeckObj_,
      resShipInChip_, resItemElement_, resLandMap_, resWharfChip_, resHead_, resBody_, resArm_,
      resWeapon_, resMeal_, resEnemy_, resBullet_, resEffect_, resWindow_, resMerchant_, resEgg_,
      resSound_;

  // The system save and the save of the game in progress (null until one is started or loaded).
  Ref<selka::tessel::util::Property> sysSave_;
  Ref<selka::tessel::util::Property> save_;

  // Master data, filled once by the boot loader.
  Array<String> characterSource_, newsText_, newsHeadLine_, helpText_;
  Array<Ref<Talk>> talkList_;
  Array<Ref<FixEvent>> eventList_;
  Array<Ref<ShipData>> shipList_;
  Array<Ref<DeckChipModel>> deckChipModel_;
  Array<Ref<DeckObjModel>> deckObjModel_;
  Array<Ref<ShipInChipModel>> shipInChipModel_;
  Array<Ref<CharModel>> charList_;
  Array<Ref<EquipData>> equipList_;
  Array<Ref<EnemyModel>> enemyModelList_;
  Array<Ref<EnemyGroup>> enemyGroupList_;
  Array<Ref<Skill>> skillList_;
  Array<Ref<Job>> jobList_;
  Array<Ref<BulletData>> bulletData_;
  Array<Ref<ItemData>> itemList_;
  Array<Ref<ItemElement>> itemElementList_;
  Array<Ref<LandChipModel>> landChipModel_;
  Array<Ref<Land>> landList_;
  Array<Ref<City>> cityList_;
  Array<Ref<WharfChipModel>> wharfChipModelList_;
  Array<Ref<WharfArea>> wharfAreaList_;
  Array<Ref<WharfBlock>> wharfBlockList_;
  Array<Ref<SearchEvent>> searchEventList_;
  Array<Ref<CourseData>> courseDataList_;
  Array<Ref<JobRank>> jobRankList_;
  Array<Ref<NameData>> nameList_;
  Array<Ref<WharfHide>> wharfHideList_;
  Array<Ref<LandArea>> landAreaList_;
  Array<Ref<DropItem>> dropItemList_;
  Array<Ref<Prize>> prizeList_;
  Array<Ref<Treasure>> treasureList_;
  Array<Ref<MerchantData>> merchantList_;
  Array<Ref<SugorokuData>> sugorokuList_;
  Array<Ref<SugorokuItem>> sugorokuItem_;
  Array<Ref<Balloon>> fukidashiList_;
  Array<Ref<Install>> installList_;
  Array<Ref<MedalItem>> medalList_;
  Array<Ref<Cannon>> cannonList_;
  Array<Ref<WeeklyBonus>> weeklyBonusList_;
  Array<Ref<NetBonus>> netBonusList_;
  Array<Ref<Campaign>> campaignList_;
  Array<Ref<Cheer>> cheerList_;
  Array<String> evMessageList_;
  Array<Ref<Information>> informationList_;
  Array<Ref<Resident>> residentList_;
  Array<String> updateInfo_;
  int32_t updateInfoVer_ = 0;

  // The game in progress: the walker lists by the HUMAN_ indices, the merchants and the player.
  Array<Ref<java::util::Vector<game::Human>>> humans_;
  Ref<java::util::Vector<game::Merchant>> merchants_;
  Ref<game::Player> player_;

  // The player of the game in progress, as the records ask of it; null while there is none.
  Ptr<PlayerFacts> GetPlayer() const;

 protected:
  // Called by the game object once it is made: from then on GetInstance names it.
  static void SetInstance(Ptr<GameTables> tables) { instance_ = tables; }

 private:
  static inline Weak<GameTables> instance_;
};

}  // namespace marrowtide::data
