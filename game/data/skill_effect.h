#pragma once

#include <cstdint>

#include "library/core/java/util/vector.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}  // namespace selka::tessel::ui

namespace marrowtide::data {

// A player of scripted effect animations: a script of commands (show an effect sprite, wait, move
// a sprite along an eased line or a Bezier curve) becomes running effects that advance one step
// an update and draw themselves through the game's effect drawing.
//
// Use: UnPack (or GetCopy of an unpacked effect), SetTarget and SetUserInfo, PushScript, then
// Updata once an update until it reports the end, with DrawEffect in each frame's drawing.
class SkillEffect : public Object {
 public:
  static constexpr int32_t SCRDATA_SEB = 0;
  static constexpr int32_t SCRDATA_WAIT = 1;
  static constexpr int32_t SCRDATA_SEB_STOP_MOVE = 2;
  static constexpr int32_t SCRDATA_FLASH = 3;
  static constexpr int32_t SCRDATA_SEB_MOVE = 4;
  static constexpr int32_t SCRDATA_BEZIER = 5;

  static constexpr int32_t SCR_SEB = 0;
  static constexpr int32_t SCR_WAIT = 1;
  static constexpr int32_t SCR_SEB_STOP_MOVE = 2;
  static constexpr int32_t SCR_FLASH = 3;
  static constexpr int32_t SCR_SEB_MOVE = 4;
  static constexpr int32_t SCR_BEZIER = 5;

  static constexpr int32_t EFF_TYPE_SEB = 0;
  static constexpr int32_t EFF_TYPE_STOP_MOVE = 1;
  static constexpr int32_t EFF_TYPE_SEB_MOVE = 2;
  static constexpr int32_t EFF_TYPE_BEZIER = 3;

  using Row = Array<int32_t>;
  using List = java::util::Vector<Row>;

  // A new effect whose script is the int table of the tab-separated text `s`.
  static Ref<SkillEffect> UnPack(const String& s);
  Ref<SkillEffect> GetCopy() const;

  void SetTarget(int32_t type, int32_t index, float x, float y, float z);
  void SetUserInfo(int32_t type, int32_t index, int32_t skillID, float x, float y, float z);

  // Starts the script from its beginning.
  void PushScript();
  void AddCommandSeb(int32_t seb, int32_t x, int32_t y);
  void AddCommandWait(int32_t wait);
  void AddCommandSebStopMove(int32_t seb, int32_t sebFrame, int32_t moveFrame, int32_t startX,
                             int32_t startY, int32_t endX, int32_t endY);
  void AddCommandFlash();
  void AddCommandSebMove(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                         int32_t endX, int32_t endY);
  void AddCommandBezier(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                        int32_t powX, int32_t powY, int32_t endX, int32_t endY);
  void InsertCommandWait(int32_t wait);
  void AddEffectSeb(int32_t seb, int32_t x, int32_t y);
  void AddEffectStopMove(int32_t seb, int32_t sebFrame, int32_t moveFrame, int32_t startX,
                         int32_t startY, int32_t endX, int32_t endY);
  void AddEffectSebMove(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY,
                        int32_t endX, int32_t endY);
  void AddEffectBezier(int32_t seb, int32_t moveFrame, int32_t startX, int32_t startY, int32_t powX,
                       int32_t powY, int32_t endX, int32_t endY);

  // Runs the pending commands up to the next wait; always true.
  bool Script();
  void UpdataEffect();
  // One update; true once the script and every effect have finished.
  bool Updata();
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g);
  void DrawEffect(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);

  Array<Array<int32_t>> scriptData_;
  float x_ = 0, y_ = 0, z_ = 0;
  int32_t hitType_ = -1;
  int32_t hitIndex_ = -1;
  int32_t userType_ = -1;
  int32_t userIndex_ = -1;
  int32_t userSkillID_ = -1;
  float userX_ = 0, userY_ = 0, userZ_ = 0;
  bool hitTiming_ = false;
  Ref<List> script_;
  Ref<List> effect_;
};

}  // namespace marrowtide::data
