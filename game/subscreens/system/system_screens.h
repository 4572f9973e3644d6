#pragma once

// The system screens: the main menu and the system sub-menu, the options, news and information,
// the records, analysis log and update notes, the start of a game and its new-game worker, the
// auto-save, the web page and the version check, the data transfer, and the camera moves.
// Here are what other screens call of them and the register call of their rows; each screen type
// has a file of its own in this folder.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Graphics;
}
namespace marrowtide::data {
class LandArea;
}
namespace marrowtide::game::map {
class MapBase;
}

namespace marrowtide::form {

class MyFormBase;
class SubForm;

// What the high-score consent screen calls once the player may send a score.
class SentHighScore : public Object {
 public:
  const char* TypeName() const override { return "SentHighScore"; }
  virtual void Invoke() = 0;
};

// ---- news and information ----
// The news screen of article `id`; `arg` fills its placeholders (tab-separated).
Ref<SubForm> MakeNews(int32_t id, const String& arg);
// The information screen listing `strs`, one line each.
Ref<SubForm> CreateInformation(const Array<String>& strs);
// The small "arrived" banner of the news screen at (x, y).
void DrawReceivedNews(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y,
                      int32_t frame, bool blink);

// ---- the main menu and the system sub-menu ----
// The system sub-menu in mode `type` (system, crew orders or belongings).
Ref<SubForm> CreateMainSubMenu(int32_t type);
// Counts the crew who have no house and draws the count at (x, y) unless `checkNum`; returns it.
int32_t DrawNoHouseAllCrew(Ptr<SubForm> form, Ptr<selka::tessel::ui::Graphics> g, int32_t x,
                           int32_t y, bool checkNum);

// ---- web pages and the version check ----
// Asks the service whether this version may go on, then opens `form` in its own place.
Ref<SubForm> CreateCheckVersion(Ptr<MyFormBase> form);
// Opens `url` in the platform browser and closes.
Ref<SubForm> CreateWeb(const String& url);
Ref<SubForm> CreateChatView();
Ref<SubForm> CreateTapjoy();
// Ends the application, or goes back to the title, once the frame is done.
Ref<SubForm> CreateAppliEnd();
Ref<SubForm> CreateGoTitle();
Ref<SubForm> CreateNotesPage();
Ref<SubForm> CreateThisAppliPage();
// The online friends' service, which stands above the sub-screens: the game's start-up hands
// its calls in. A call left null counts as a service that is not there.
struct FriendService {
  // The player has registered a friend name.
  bool (*isNameRegistered)() = nullptr;
  // The friend name's input screen, which closes with result 1 once a name is registered.
  Ref<MyFormBase> (*nameInput)() = nullptr;
  // Friend requests wait for an answer.
  bool (*hasRequests)() = nullptr;
};
void SetFriendService(const FriendService& service);
const FriendService& GetFriendService();

// The shop screens of the purchase service, which also stands above the sub-screens.
constexpr int32_t ONLINE_SHOP_MANUAL = 8;
constexpr int32_t ONLINE_SHOP_RECOMMENDED = 5;
struct OnlineScreens {
  // The shop screen of `type` (the manual or the recommended shop).
  Ref<MyFormBase> (*shopScreen)(int32_t type) = nullptr;
  // The friend screen for the player's current state.
  Ref<MyFormBase> (*friendScreen)() = nullptr;
  // The recommended shop with its stamina refill chosen, for a stamina shortage.
  Ref<MyFormBase> (*healStamina)() = nullptr;
  // The recommended shop with its item-capacity offer chosen, for the item list.
  Ref<MyFormBase> (*itemMaxUp)() = nullptr;
};
void SetOnlineScreens(const OnlineScreens& screens);
const OnlineScreens& GetOnlineScreens();

// Restoring purchases opens no screen of its own: the result is always null.
Ref<SubForm> CreateRestore(bool fundSettlement, Ptr<MyFormBase> form);
// Asks the player to agree to sending a high score, then calls `score`.
Ref<SubForm> CreateAgreeToHighScore(Ref<SentHighScore> score);

// ---- camera moves ----
// Glides the field camera to map point (posX, posY) over `wait` frames.
Ref<SubForm> CreateMoveCamera(int32_t posX, int32_t posY, int32_t wait);
// Fades out, glides and zooms to (x, y) of `map`, and runs fixed event `eventID` there.
Ref<SubForm> CreateCameraMoveToEvent(int32_t eventID, Ptr<game::map::MapBase> map, float x,
                                     float y);
// The enlargement of city `index`.
Ref<SubForm> CreateCitySizeUp(int32_t index);
// The opening of land area `area` on the world map.
Ref<SubForm> CreateOpenLandArea(Ptr<data::LandArea> area);
// The notice that medals bought before this game have arrived.
Ref<SubForm> CreateBuyedMedalReceive();

// Fills the rows of the system screens.
void RegisterSystemScreens();

}  // namespace marrowtide::form
