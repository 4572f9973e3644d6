#pragma once

#include <cstdint>
#include <functional>

#include "game/data/base_data.h"
#include "library/core/array.h"
#include "library/core/java/util/vector.h"

namespace marrowtide::data {

class Land;
class WharfArea;

// A port of the world map. The first one is the player's home port, whose level grows with the
// base enlargements of the treasures; every level has its own home-port map, areas and hidden
// areas. The merchants' trading at a port earns prize experience of four kinds, and each time a
// kind's counter passes the port's threshold one prize of that kind is drawn from its table.
class City : public BaseData {
 public:
  // The layout of the home-port map at one level.
  class WharfInfo : public Object {
   public:
    int32_t mapIndex_ = 0;
    // Places in the home-port area and hidden-area tables.
    Array<int32_t> area_;
    Array<int32_t> hide_;
  };

  static constexpr int32_t PRIZE_KINDS = 4;
  // The merchant timer never rises above this many seconds.
  static constexpr int32_t MERCHANT_TIME = 3600;
  // The fixed event that follows a prize.
  static constexpr int32_t PRIZE_EVENT = 173;
  // How many draws a prize takes; the last that succeeds wins.
  static constexpr int32_t PRIZE_DRAWS = 1000;

  // The bobbing of the map icon, one entry per four frames.
  static const Array<int32_t>& moveTable_();

  City();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: byte new_, int lv_, byte isArraive_, the four prize counters as an int array,
  // int merchantTime_; 31 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  bool IsBase() const { return id_ == 0; }
  // "未開拓地" for an unexplored port; the home port is named after the player's crew.
  String GetName();
  // The land whose port list names this port, or none.
  Ptr<Land> GetLand();
  int32_t GetUseStamina();

  int32_t GetLv() const { return lv_; }
  // Raises the level unless it is the last; whether it rose.
  bool LvUp();
  Ptr<WharfInfo> GetWharfInfo() { return GetWharfInfo(lv_); }
  // `lv` must be a level of the port.
  Ptr<WharfInfo> GetWharfInfo(int32_t lv) { return wharfInfo_[lv]; }
  // The current level's shop areas, followed, when `empty` is set, by its empty plots.
  Ref<java::util::Vector<WharfArea>> GetShopBuilding(bool empty = false);
  int32_t GetShopBuildNum();
  int32_t GetPower();
  // Whether the hidden area `id` belongs to any level of the port.
  bool CheckHideArea(int32_t id);

  // Adds prize experience of a kind; passing the threshold draws a prize.
  void AddPrizeExp(int32_t type, int32_t value);
  // Draws one prize of a kind: the item's count rises and the player is told.
  void GetPrize(int32_t type);

  void DrawIcon(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t frame);
  void DrawQuestNum(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);
  void DrawCityInfo(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy, int32_t width,
                    bool base, bool drawPrize = true);
  void DrawCityPrize(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);

  String name_;
  // 0 marks a snowy island, drawn with the snow sheets.
  int8_t snowLand_ = 1;
  int32_t iconU_ = 0;
  int32_t iconV_ = 0;
  int32_t arriveEvent_ = 0;
  int32_t prizeMax_ = 0;
  // One table per prize kind; rows [chance in percent, place in the item table].
  Array<Array<Array<int32_t>>> prizeList_;
  String explain_;
  Array<Ref<WharfInfo>> wharfInfo_;

  int8_t new_ = 0;
  int32_t lv_ = 0;
  // 0 once the player has arrived, 1 while the port is unexplored.
  int8_t isArraive_ = 1;
  Array<Ref<ext::util::ExInt>> prizeExp_;
  Ref<ext::util::ExInt> merchantTime_;
  // The place of the land that lists this port; set by the loader.
  int32_t landIndex_ = -1;
  // Cleared by a screen that shows the port as new; not saved.
  int8_t newDelete_ = 1;

 private:
  // Whether the prize table of a kind exists and has rows.
  bool HasPrize(int32_t type) const;
  // The current level's areas whose block type is `type`.
  void ForAreas(int32_t type, const std::function<void(Ptr<WharfArea>)>& each);
};

}  // namespace marrowtide::data
