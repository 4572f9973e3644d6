#pragma once

// The game's session on the maker's service: the service client with the game's managers wired
// in (purchases, friends, recommended apps, medals, notifications, install bonus, migration).
// It fills the client's hooks: start-up, the frame, after each request, the blocks it adds to
// the client's state record and to each game save, a new game and the start of a game save.

#include <atomic>
#include <cstdint>

#include "game/ids/service_flags.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/service/selka_base.h"

namespace java::lang {
class JThread;
}
namespace selka::tessel::form {
class FormBase;
}
namespace marrowtide::main {
class AppData;
}

namespace marrowtide::online {

// The bits of the client's flag word (FLAG_BILLING_IN, ...) are ServiceFlags'.
class SelkaService : public selka::tessel::system::SelkaBase, public main::ServiceFlags {
 public:
  // Attempts of the catalogue refresh at start, a second apart.
  static constexpr int32_t CATALOGUE_ATTEMPTS = 3;

  SelkaService();
  const char* TypeName() const override { return "SelkaService"; }

  // The session, made on first use and registered as the service client.
  static Ptr<SelkaService> GetInstance();

  void OnInit() override;
  void OnStart() override;
  void OnLoad(Ptr<InputStream> stream) override;
  void OnWrite(Ptr<OutputStream> os) override;
  void OnNewGame(bool take) override;
  void OnLoadGame(Ptr<InputStream> stream) override;
  void OnWriteGame(Ptr<OutputStream> os) override;
  void Finish() override;
  void Connected(const String& cgi, const Array<int8_t>& send, bool split) override;
  void Update() override;
  void Save() override;
  void SaveAll() override;
  void OnSaveGameBegin() override;

  // Whether the service knows of a newer version than the running one. From a worker.
  bool CheckAppliVersion();

  bool IsProvisioning() const { return provideThread_.Get() != nullptr; }
  bool IsAutoProvision() const { return autoProvision_; }
  int32_t GetLastFormId() const { return lastFormId_; }

 protected:
  // Pushes `form` and waits until it has closed. Not on the UI thread.
  static void PushAndWait(Ptr<selka::tessel::form::FormBase> form);
  // The purchases waiting for the player, granted on a worker of their own.
  void StartProvisioning();
  void Provide();

  Weak<main::AppData> apdat_;
  Shared<Ref<java::lang::JThread>> provideThread_;
  std::atomic<bool> autoProvision_{true};
  int32_t lastFormId_ = -1;
  // The overlay pushed for the running grant, until it has closed.
  Shared<Ref<selka::tessel::form::FormBase>> overlay_;
};

}  // namespace marrowtide::online
