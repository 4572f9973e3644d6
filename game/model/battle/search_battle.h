#pragma once

#include <cstdint>

#include "game/model/battle/field_base.h"
#include "library/core/string.h"

namespace java::io {
class DataInputStream;
class DataOutputStream;
}  // namespace java::io
namespace selka::tessel::ui {
class Canvas;
class Graphics;
class Offscreen;
class ResourceManager;
}  // namespace selka::tessel::ui
namespace marrowtide::data {
class Cannon;
}  // namespace marrowtide::data
namespace marrowtide::form {
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::game {

class FighterBase;

// The side-view battle of exploration: the player's team on the left against one or more enemy
// groups on the right, in a band that slides open over the lower part of the screen. A course
// walk runs it tick by tick, or hands it to the quest-battle screen when the play-through fights
// cheer battles; a land survey fights its boss in it; the exchange post keeps an empty one for
// the timers of the cheer commands. Whoever made it owns it and disposes of it.
class SearchBattle : public FieldBase {
 public:
  static constexpr int32_t STATE_WINDOW_OPEN = 0;
  static constexpr int32_t STATE_BATTLE = 1;
  // A front line is being refilled.
  static constexpr int32_t STATE_STUFF = 2;
  static constexpr int32_t STATE_BATTLE_END = 3;
  // The next team comes in.
  static constexpr int32_t STATE_NEXT_START = 4;
  static constexpr int32_t OPEN_STATE_OPEN = 0;
  static constexpr int32_t OPEN_STATE_CLOSE = 1;
  // The band's full height.
  static constexpr int32_t WINDOW_HEIGHT = 68;
  static constexpr int32_t OPENING_MAX_FRAME = 20;
  static constexpr int32_t CAM_START_POS = -180;

  static constexpr int32_t SCR_BATTLE_START = 0;
  static constexpr int32_t SCR_CHANGE_STATE = 1;
  static constexpr int32_t SCR_LINE_STUFF = 2;
  static constexpr int32_t SCR_BATTLE_END = 3;
  static constexpr int32_t SCR_START_TALK = 4;
  static constexpr int32_t SCR_END_TALK = 5;
  static constexpr int32_t SCR_NEXT_START = 6;
  static constexpr int32_t SCR_BATTLE_COMMAND = 7;
  static constexpr int32_t SCR_BATTLE_ITEM = 8;
  static constexpr int32_t SCR_CANNON_DAMAGE = 9;
  static constexpr int32_t SCR_RESERVE_CLEAR = 10;

  // A field to load into, or, with no set, the empty field of the exchange post.
  explicit SearchBattle(Ptr<selka::tessel::ui::ResourceManager> res);
  // A battle of a course walk against enemy group `groupID`.
  SearchBattle(Ptr<selka::tessel::ui::ResourceManager> res, int32_t groupID, int32_t enemyLv,
               bool isBossBattle);
  // A battle of a course walk (`isSurvey` 1) or of a land survey (0).
  SearchBattle(Ptr<selka::tessel::ui::ResourceManager> res, int32_t groupID, int32_t enemyLv,
               int8_t isSurvey);

  bool IsBattleState() override;
  bool IsTripleLine() override;
  void AddCommandBattleCommand(int32_t type) override;
  void AddCommandCheerReserveClear() override;
  void AddCommandBattleItem(int32_t itemID) override;

  // Whether the battle belongs to an event of the world: a land survey or a pirate battle.
  bool IsSurvey();
  // Builds the player's force; `isSurvey` as in the constructor.
  void CreatePlayerForce(int8_t isSurvey);
  bool NightmareEnable(int8_t isSurvey, bool isBossBattle);
  // Adds `nightmareCount` nightmare monsters to the enemy force.
  void AddNightmare(int32_t nightmareCount, int32_t enemyLv);
  // Sets the same battle up for another try after a defeat.
  void ContinueInit(int8_t isSurvey);

  // One frame of the band's move; true once it is complete.
  bool OpenWindow(int32_t openLength);
  bool CloseWindow(int32_t closeLength);
  bool MoveWindow(int32_t state, int32_t length);

  // The quest-battle screen's driver, once a frame: the logic steps due this frame. False once
  // the battle is over.
  bool CheerUpdate(Ptr<form::SubForm> form, Ptr<selka::tessel::ui::Canvas> canvas);
  // One step; `form` is the screen that shows the battle, or null. False once it is over.
  bool Update(Ptr<form::SubForm> form);
  // Updates every fighter and takes out the fallen; the side whose front line must be refilled,
  // or -1.
  int32_t ForceUpdate();
  // Works through the field's commands; always true.
  bool Script(Ptr<form::SubForm> form);

  void AddCommandBattleStart();
  void AddCommandStartTalk();
  void AddCommandChangeState(int32_t state);
  // `win` is the winning side, 0 the player's.
  void AddCommandBattleEnd(int8_t win);
  void AddCommandEndTalk();
  void AddCommandStuff(int32_t type);
  void AddCommandNextStart();
  void AddCommandCannonDamage();

  // One cannon hit of the ship's `cannon` on `target`, standing in line `line`.
  static void CommandCannonDamage(Ptr<FighterBase> target, Ptr<data::Cannon> cannon, int32_t line);

  void Save(Ptr<java::io::DataOutputStream> os);
  void Load(Ptr<java::io::DataInputStream> var_in);
  void LoadFinal();
  // Releases the band's offscreen.
  void Dispose();

  // ---- drawing ----

  // Makes the band's offscreen once.
  void CreateOffScreen(int32_t w, int32_t h);
  void ScreenLayout(int32_t& width, int32_t& height, int32_t& format, int32_t& filterMode);
  bool StaticRender(Ptr<selka::tessel::ui::Graphics> g,
                    Ptr<selka::tessel::ui::Offscreen> offscreen);
  // The gauge strip of the band.
  bool RenderScreen(Ptr<selka::tessel::ui::Graphics> g,
                    Ptr<selka::tessel::ui::Offscreen> offscreen);
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t ofx, int32_t ofy);
  // Nightmare monsters in front, and during the walk-in the enemy level, team name and marks.
  void DrawFrontInfo(Ptr<selka::tessel::ui::Graphics> g, int32_t boxX, int32_t boxY);
  // A framed name box centred on x, or as near it as keeps the box on the screen; returns the
  // centre it was drawn at.
  int32_t DrawNameBox(Ptr<selka::tessel::ui::Graphics> g, const String& name, int32_t x, int32_t y);
  // The large view of the quest-battle screen, with the cannon shot's flight.
  void DrawCheerBattle(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y);

  // ---- fields ----

  // The background strips: 0 behind the fighters, 1 in front; null for an empty field.
  Ref<selka::tessel::ui::ResourceManager> resBg_;
  int32_t state_ = STATE_WINDOW_OPEN;
  int32_t openState_ = OPEN_STATE_OPEN;
  int32_t openFrame_ = 0;
  // The band's height, 0 to WINDOW_HEIGHT.
  int32_t openHeight_ = 0;
  // The battle's own enemy group.
  int32_t enemyGroupID_ = 0;
  int32_t cameraX_ = -200;
  // 1 for a fresh battle, 0 once continued after a defeat.
  int8_t isContinue_ = 1;
  // 0 for a boss battle.
  int8_t isBossBattle_ = 1;
  // The requested level times the play-through's enemy-level ratio.
  int32_t enemyLv_ = 0;
  Ref<selka::tessel::ui::Offscreen> offScreen_;

 private:
  // The set-up the constructors share.
  void _init(Ptr<selka::tessel::ui::ResourceManager> res, int32_t groupID, int32_t enemyLv,
             int8_t isSurvey, bool isBossBattle);
};

}  // namespace marrowtide::game
