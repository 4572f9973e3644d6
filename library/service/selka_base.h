#pragma once

#include <cstdint>
#include <vector>

#include "library/core/object.h"
#include "library/core/string.h"
#include "library/util/game_appli.h"

namespace selka::tessel::system {

// The client of the maker's game service.
class SelkaBase : public Object {
 public:
  // A running connection, listed while it lasts; disposing it takes it off the list.
  class Connection : public Object {
   public:
    void Dispose();
  };

  // The client; an inert one when none has been created, never none.
  static Ptr<SelkaBase> GetInstance();
  // Lists a new connection (with retry off) and returns it.
  Ref<Connection> ReadyConnection();
  // Asks the service for its time and sets the server clock with it; a failed request raises an
  // exception with the HTTP client's error text, a reply that is no number a format error.
  void ConnectTime();
  // The maker's application list, as last loaded.
  std::vector<appli::GameAppli> GetAppList(bool reload, bool all);

  // The client's per-frame work; may change screens.
  virtual void Update();
  virtual void Finish();
  // Perform the reserved save: the system save, or every save.
  virtual void Save();
  virtual void SaveAll();
  // Called around every game save, on the UI thread.
  virtual void OnSaveGameBegin();
  virtual void OnSaveGameEnd();
  void SetGameState(bool playing);
  // Sends a push text to a friend through the notification service; none key sends without one.
  void ConnectNotificationSend(const String& friendId, const String& text, const String& key);
  int32_t GetAsyncConnectNum();
  static void ExecuteAsyncConnects();

  bool login_ = false;
  bool isPlaying_ = false;
  // 0 none, 1 save, 2 save all; a reservation only rises.
  int32_t reserveSave = 0;
  bool reserveSaveEnable = true;
};

}  // namespace selka::tessel::system
