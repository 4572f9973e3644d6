#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/data/net_bonus.h"
#include "library/core/exception.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace java::util {
template <typename T>
class Vector;
}  // namespace java::util
namespace marrowtide::form {
class GameForm;
class SubForm;
}  // namespace marrowtide::form

namespace marrowtide::data {
class CourseData;
class LandArea;
class WharfArea;
}  // namespace marrowtide::data
namespace marrowtide::game::map {
class MapBase;
}  // namespace marrowtide::game::map

namespace marrowtide::game {

class Character;
class Crew;
class NetBattleData;
class SearchBattle;

// The screens that the play-through opens and asks about. They live above the game in progress,
// so the game hands them over once at start-up (`main::RegisterPlayerHooks`). An opener that
// has not been handed over raises MissingHookException when it is called; tests hand over their
// own.
struct PlayerHooks {
  // ---- screens ----

  // A plain sub-screen of screen type `type`.
  std::function<Ref<form::SubForm>(int32_t type)> subForm;
  // A plain message dialog with `text`.
  std::function<Ref<form::SubForm>(const String& text)> message;
  // The camera moves to the point (x, y) of `map` and fixed event `eventID` starts there.
  std::function<Ref<form::SubForm>(int32_t eventID, Ptr<map::MapBase> map, float x, float y)>
      cameraMoveToEvent;
  // The crew members that a net battle brought.
  std::function<Ref<form::SubForm>(Ptr<java::util::Vector<Character>> crews)> netBattleCrew;
  // The visit of the prison of the city the ship is in.
  std::function<Ref<form::SubForm>()> visitCityPrison;
  // The opening of land area `index`.
  std::function<Ref<form::SubForm>(int32_t index)> openLandMap;
  // The captives that a cleared quest brought, for the prison.
  std::function<Ref<form::SubForm>(Ptr<java::util::Vector<Crew>> crews)> questClearPrison;
  // The report of a quest course walked to its end, and of a land area surveyed.
  std::function<Ref<form::SubForm>(Ptr<data::CourseData> course)> questClear;
  std::function<Ref<form::SubForm>(Ptr<data::LandArea> area)> surveyClear;
  // The large view of a walk's field battle while the player cheers it on.
  std::function<Ref<form::SubForm>(Ptr<SearchBattle> battle, Ptr<data::CourseData> course)>
      questBattle;
  // The defeat dialog after the `loseCount`-th loss of a walk or a survey, `obj` its course or
  // land area; it answers 0 to try again.
  std::function<Ref<form::SubForm>(int32_t loseCount, Ptr<Object> obj)> loseDialog;
  // The talk window of message `msgID`, spoken by `talkChar` of speaker kind `charType`.
  std::function<Ref<form::SubForm>(int32_t msgID, int32_t charType, int32_t talkChar)> talk;
  // The notice that home-port area `area` rose a level.
  std::function<Ref<form::SubForm>(Ptr<data::WharfArea> area)> wharfBlockLvUp;
  // The medal bank.
  std::function<Ref<form::SubForm>()> medalBank;
  // The shortage screen of cost kind `mode`, with its dialog `text` and tab-separated `buttons`.
  std::function<Ref<form::SubForm>(int32_t mode, const String& text, const String& buttons)>
      lowCostDialog;

  // ---- net and friend battles ----

  // The battle view against `data`; it writes the outcome into the net-battle manager.
  std::function<Ref<form::SubForm>(Ptr<NetBattleData> data)> netBattle;
  std::function<Ref<form::SubForm>(Ptr<NetBattleData> data)> friendBattle;
  // The worker that fetches opponents in `mode`, or sends the result `info` when it is not null.
  std::function<Ref<form::SubForm>(int32_t mode, const Array<int32_t>& info)> netBattleData;
  // The win screen after beating `data`, and the clear screen that grants the ship's bonus.
  std::function<Ref<form::SubForm>(Ptr<NetBattleData> data)> netBattleWin;
  std::function<Ref<form::SubForm>()> netBattleClear;
  // The clear screen of a friend battle won against the friend called `name`.
  std::function<Ref<form::SubForm>(const String& name)> friendBattleClear;
  // The result screens; each grants `bonus` when there is one.
  std::function<Ref<form::SubForm>(bool win, Ptr<data::NetBonus::Bonus> bonus)> netBattleResult;
  std::function<Ref<form::SubForm>(bool win, Ptr<data::NetBonus::Bonus> bonus)> friendBattleResult;

  // Pushes `form` over the screen being processed.
  std::function<void(Ptr<form::SubForm> form)> push;
  // Whether a sub-screen of type `type` is anywhere on the screen stack.
  std::function<bool(int32_t type)> isOpen;
  // Whether the top screen plays at full speed: the main screen in its main state, or a quest
  // battle.
  std::function<bool()> isLivePlay;
  // The main screen drops its cached overlay picture, when it exists.
  std::function<void()> clearOverlay;
  // The main screen centres its camera on the player's ship and redraws its field.
  std::function<void()> centreOnShip;
  // The left and right padding of the main view's safe area, in pixels.
  std::function<int32_t()> safeAreaLeft;
  std::function<int32_t()> safeAreaRight;
  // The medal wallet drops the medals whose time has run out.
  std::function<void()> expireMedals;
  // The most medals the wallet holds.
  std::function<int32_t()> medalMax;

  static PlayerHooks& Get();

  // The safe area's paddings, 0 while no view has been handed over.
  static int32_t SafeLeft() { return Get().safeAreaLeft ? Get().safeAreaLeft() : 0; }
  static int32_t SafeRight() { return Get().safeAreaRight ? Get().safeAreaRight() : 0; }

  // Calls opener `fn`, named `name` in the error when it has not been handed over.
  template <typename R, typename... P, typename... A>
  static R Call(const std::function<R(P...)>& fn, const char* name, A&&... args) {
    if (!fn) MissingHook(name);
    return fn(std::forward<A>(args)...);
  }
};

}  // namespace marrowtide::game
