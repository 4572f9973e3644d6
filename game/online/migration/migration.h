#pragma once

// Data migration between devices: the sending device uploads its system save and its first
// manual slot and shows a data code until the receiving device has taken the data; the receiving
// device enters the code, downloads both records, writes them over its own and restarts.
//
// The migration state lives in one property record, the migration block, which the session
// writes first into the service state record. A host screen shows the state through `Update`
// (cancel soft key and state polling), `Draw` (the data-code overlay) and `DrawButton` (the
// button that opens the migration screen).

#include <cstdint>

#include "game/ids/soft_labels.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::util {
class SecureProperty;
}
namespace selka::tessel::ui {
class Graphics;
class IApplication;
}  // namespace selka::tessel::ui
namespace selka::tessel::form {
class FormBase;
class FormManagerBase;
}  // namespace selka::tessel::form
namespace selka::tessel::surface {
class TouchEvent;
}
namespace marrowtide::main {
class AppData;
}
namespace marrowtide::form {
class SubForm;
}

namespace marrowtide::system::migration::ui {

class Migration : public Object {
 public:
  static constexpr int32_t MIGSAVEP_END = 0;
  static constexpr int32_t MIGSAVEI_MIGRATION_VER = 0;
  static constexpr int32_t MIGSAVEI_MIGRATION_STATE = 1;
  static constexpr int32_t MIGSAVEI_FORCE_MIGRATION = 2;
  static constexpr int32_t MIGSAVEI_END = 3;
  static constexpr int32_t MIGSAVEL_END = 0;
  static constexpr int32_t MIGSAVES_MIGRATION_CODE = 0;
  static constexpr int32_t MIGSAVES_END = 1;
  static constexpr int32_t MIGSAVEB_END = 0;
  // The block's version before its first write, and the application version written since.
  static constexpr int32_t DEFAULT_VERSION = 100;
  static constexpr int32_t WRITE_VERSION = 264;
  // The service's states of a migration.
  static constexpr int32_t MIGRATION_NONE = -1;
  static constexpr int32_t MIGRATION_START = 0;
  static constexpr int32_t MIGRATION_COMPLETE = 1;
  static constexpr int32_t DLGID_MIG_CANCEL = 900;
  // Touch value of the migration button (area kind 3).
  static constexpr int32_t BUTTON_TOUCH_VALUE = 20180622;
  // The host screen asks the service for the state this often.
  static constexpr int64_t CHECK_INTERVAL_MILLIS = 10000;

  const char* TypeName() const override { return "Migration"; }

  // The manager; a plain one is made when the game's has not been.
  static Ptr<Migration> GetInstance();

  virtual void Init();
  // The block for the service state record; marks the record as carrying it.
  Array<int8_t> Write();
  // Slots missing from the stored block keep their defaults.
  void Load(const Array<int8_t>& data);
  bool IsMigrationStarted();
  int32_t GetState();
  void SetState(int32_t state);
  String GetCode();
  void SetCode(const String& code);
  bool IsForceMigration();
  void SetForceMigration(bool force);

  // The host screen's step, once a frame: false while a migration is started.
  bool Update(Ptr<selka::tessel::form::FormBase> form);
  // The data-code overlay: false while a migration is started.
  bool Draw(Ptr<selka::tessel::ui::Graphics> g);
  void DrawButton(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, float scale);
  // False when the touch was the migration button's.
  bool OnTouchEvent(Ptr<selka::tessel::surface::TouchEvent> e);
  static bool GetMigrationReboot();

  Ref<selka::tessel::util::SecureProperty> migSave_;
  Ref<marrowtide::form::SubForm> dialog_;
  int64_t migrationCheckTime_ = 0;
  int32_t CANCEL_SOFT_KEY = main::SoftLabels::SOFT_MODORU;

  // Use GetInstance(): the manager is one per process.
  Migration();

 protected:
  // Read by the UI thread and the migration workers alike.
  static inline Shared<Ref<Migration>> instance_;

  Weak<selka::tessel::ui::IApplication> app_;
  Weak<selka::tessel::form::FormManagerBase> fm_;
  Weak<main::AppData> apdat_;

 private:
  // The block's default sections.
  static Array<Ref<selka::tessel::util::SecureProperty>> defMigSaveP_();
  static Array<int32_t> defMigSaveI_();
  static Array<int64_t> defMigSaveL_();
  static Array<String> defMigSaveS_();
  static Array<Array<int8_t>> defMigSaveB_();
  static Ref<selka::tessel::util::SecureProperty> MakeBlock();
  void AskCancel();
  void PushRequest(int32_t mode);
};

}  // namespace marrowtide::system::migration::ui

namespace marrowtide::system::migration {

// The game's migration manager: the cancel soft key reads "中止".
class MyMigration : public ui::Migration {
 public:
  const char* TypeName() const override { return "MyMigration"; }
  static Ptr<MyMigration> GetInstance();
  void Init() override;
};

}  // namespace marrowtide::system::migration
