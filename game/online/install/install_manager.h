#pragma once

// The cross-application install bonus: the game hands a packet to the platform's bonus flow of
// the maker's sibling applications, which answers with a result and, when a bonus was granted,
// a bonus item. The game then shows the reward, credits it as medals and records which sibling
// application's bonus it received and when.

#include <cstdint>
#include <functional>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io
namespace selka::tessel::util {
class SecureProperty;
class SecureString;
}  // namespace selka::tessel::util
namespace selka::tessel::ui {
class IApplication;
}
namespace selka::tessel::form {
class FormManagerBase;
}
namespace marrowtide::main {
class AppData;
}

namespace marrowtide::system::install::ui {

// One sibling application's state flags, as the flow reports them.
struct GameAppliState {
  static constexpr int32_t FLAG_INSTALL_WVP_RECEIVED = 1;
  int32_t gid_ = 0;
  int32_t flag_ = 0;
  void Serialize(Ptr<java::io::OutputStream> os) const;
  static GameAppliState Read(Ptr<java::io::InputStream> stream);
};

// One granted bonus.
class BonusItem : public Object {
 public:
  const char* TypeName() const override { return "BonusItem"; }

  // From the flow's bonus text, a sibling-application packet; a damaged one raises.
  explicit BonusItem(const String& installBonusInfo);
  // From the bonus's byte form.
  explicit BonusItem(const Array<int8_t>& serverBonusInfo);

  int32_t GetGid() const { return gid_; }
  int32_t GetBonusValue() const { return bonusValue_; }
  int64_t GetReceivedTimeMillis() const { return receivedTimeMillis_; }
  int32_t GetState() const { return state_; }
  int32_t GetInstallDataGid() const { return installDataGid_; }
  const std::vector<GameAppliState>& GetGameAppliStateList() const { return gameAppliStateList_; }
  void ClampBonusValue(int32_t max);

  int32_t gid_ = 0;
  int32_t bonusValue_ = 0;
  int64_t receivedTimeMillis_ = 0;
  int32_t state_ = 0;
  int32_t installDataGid_ = 0;
  std::vector<GameAppliState> gameAppliStateList_;

 private:
  void Read(const Array<int8_t>& data);
};

// The answer of the flow: the plug-in's response code and message.
class IbResult : public Object {
 public:
  const char* TypeName() const override { return "IbResult"; }
  IbResult(int32_t response, const String& message) : response_(response), message_(message) {}
  bool IsSuccess() const { return response_ == 0; }
  int32_t response_ = 0;
  String message_;
};

// The bridge to the platform's bonus flow.
class IbHelper : public Object {
 public:
  static constexpr int32_t RESPONSE_RESULT_OK = 0;
  static constexpr int32_t RESPONSE_RESULT_USER_CANCELED = 1;
  static constexpr int32_t RESPONSE_RESULT_ERROR = 2;
  static constexpr int32_t RESPONSE_RESULT_BONUS_ALREADY_RECEIVED = 3;
  static constexpr int32_t IBHELPER_BAD_RESPONSE = -1;
  static constexpr int32_t IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION = -2;
  static constexpr int32_t IBHELPER_USER_CANCELLED = -3;
  static constexpr int32_t IBHELPER_UNKNOWN_INSTALL_BONUS_RESPONSE = -4;
  static constexpr int32_t IBHELPER_UNKNOWN_ERROR = -5;
  static constexpr char16_t INTENT_ACTION_INSTALL_BONUS[] = u"net.tovrin.android.INSTALL_BONUS";
  static constexpr char16_t INTENT_EXTRA_RESPONSE_CODE[] = u"net.tovrin.android.Response";
  static constexpr char16_t INTENT_EXTRA_INSTALL_BONUS_DATA_VERSION[] =
      u"net.tovrin.android.InstallBonusDataVersion";
  static constexpr char16_t INTENT_EXTRA_INSTALL_BONUS_DATA[] =
      u"net.tovrin.android.InstallBonusData";
  static constexpr char16_t READ_FAILED[] = u"Failed to read install bonus data.";

  using Listener = std::function<void(Ref<IbResult>, Ref<BonusItem>)>;
  // The platform's flow: {response, message, bonus text or null}.
  using Flow = std::function<Array<String>(const String& data, int32_t requestCode)>;

  const char* TypeName() const override { return "IbHelper"; }

  // Runs the flow and hands its result and item to `listener`; a response that is not a
  // number, or no answer at all, raises.
  void LaunchBonusFlow(const String& data, int32_t requestCode, const Listener& listener,
                       const String& extraData);
  void EnableDebugLogging(bool enable) { debugLog_ = enable; }
  void LogDebug(const String& msg);
  void LogError(const String& msg);

  // The platform's flow by default; tests put a scripted one in its place.
  static inline Flow flow_;

  bool debugLog_ = false;
  String debugTag_ = u"IbHelper";
};

class InstallManager : public Object {
 public:
  static constexpr int32_t REQUEST_CODE = 11000;
  static constexpr int32_t LAYOUT_PIRATE_TASTE = 0;
  static constexpr int32_t LAYOUT_SOCIAL_TASTE_FOR_CARD_CHANGE = 1;
  static constexpr int32_t LAYOUT_SOCIAL_TASTE_FOR_SOCIAL = 2;
  static constexpr int32_t LAYOUT_CARD_CHANGE_TASTE = 3;
  static constexpr int32_t LAYOUT_SOCIAL_TASTE_DAY_OF_WEEK = 4;
  static constexpr int32_t LAYOUT_SELKA_POINT_TASTE = 5;
  static constexpr int32_t STATE_NONE = -1;
  static constexpr int32_t STATE_RECEIVE = 0;
  static constexpr int32_t STATE_PROVISION = 1;
  static constexpr int32_t YES = 0;
  static constexpr int32_t NO = 1;
  static constexpr int32_t INSTALLSAVEP_END = 0;
  static constexpr int32_t INSTALLSAVEI_FALG = 0;
  static constexpr int32_t INSTALLSAVEI_END = 1;
  static constexpr int32_t INSTALLSAVEL_END = 0;
  static constexpr int32_t INSTALLSAVES_END = 0;
  static constexpr int32_t INSTALLSAVEB_INSTALL_BONUS = 0;
  static constexpr int32_t INSTALLSAVEB_GAME_APPLI_STATE_LIST = 1;
  static constexpr int32_t INSTALLSAVEB_END = 2;
  // The wait while the companion application's activity closes.
  static constexpr int64_t BOOT_WAIT_MILLIS = 1000;

  // When a sibling application's bonus was received.
  struct InstallDataInfo {
    int32_t gid_ = 0;
    int64_t gottenTime_ = 0;
  };

  const char* TypeName() const override { return "InstallManager"; }

  // The manager, once the game's has been made; none before.
  static Ptr<InstallManager> GetInstance();

  virtual void Init();
  virtual Array<Array<int32_t>> GetBonusItemRateTable();
  Array<int8_t> WriteSendData();
  // Runs the flow on the calling worker: true when the plug-in answered. Failures reach the
  // caller, after the service client has saved.
  bool LaunchBonusFlow();
  virtual bool ExecuteApplyBonus(Ptr<BonusItem> item);
  virtual void Provisioning(Ptr<BonusItem> item);
  InstallDataInfo* SearchInstallDataInfo(int32_t gid);
  Ptr<IbHelper> GetIbHelper();
  void Load(const Array<int8_t>& data);
  Array<int8_t> Write();
  // The bonuses belong to the device, not to a game: a new or a loaded game leaves them as
  // they are.
  void NewGame(bool) {}
  void LoadGame(const Array<int8_t>&) {}
  Array<int8_t> WriteGame();
  void LogDebug(const String& msg);
  void LogError(const String& msg);

  int32_t LAYOUT_ID = 0;
  String BONUS_NAME = u"ﾎﾞｰﾅｽ";
  int32_t BONUS_MAX = 100;

  Ref<selka::tessel::util::SecureProperty> installSave_;
  bool hasReceivedToday_ = false;
  int64_t lastReceivedTimeMillis_ = 0;
  int32_t state_ = STATE_NONE;
  std::vector<InstallDataInfo> installList_;
  std::vector<GameAppliState> gameAppliStateList_;
  Ref<IbHelper> helper_;
  Shared<Ref<IbResult>> ibResult_;
  Shared<Ref<BonusItem>> ibBonus_;

 protected:
  InstallManager();

  static inline Shared<Ref<InstallManager>> instance_;

  Weak<selka::tessel::ui::IApplication> app_;
  Weak<selka::tessel::form::FormManagerBase> fm_;
  Weak<main::AppData> apdat_;

 private:
  // The block's default sections: one flag and the two packed lists.
  static Array<Ref<selka::tessel::util::SecureProperty>> defInstallSaveP_();
  static Array<int32_t> defInstallSaveI_();
  static Array<int64_t> defInstallSaveL_();
  static Array<String> defInstallSaveS_();
  static Array<Array<int8_t>> defInstallSaveB_();
  static Ref<selka::tessel::util::SecureProperty> MakeBlock();
  void WaitForCompanionToClose();
  bool RunFlow();
};

}  // namespace marrowtide::system::install::ui

namespace marrowtide::system::install {

// The game's install bonus: medals, at most 100, credited with a reward pop-up.
class MyInstall : public ui::InstallManager {
 public:
  // The medal log type of an install bonus.
  static constexpr int32_t LOGTYPE_INSTALL = 6;

  const char* TypeName() const override { return "MyInstall"; }
  static Ptr<MyInstall> GetInstance();
  void Init() override { InstallManager::Init(); }
  Array<Array<int32_t>> GetBonusItemRateTable() override;
  bool ExecuteApplyBonus(Ptr<ui::BonusItem> item) override;
  void Provisioning(Ptr<ui::BonusItem> item) override;

  // Use GetInstance(): the manager is one per process.
  MyInstall();
};

}  // namespace marrowtide::system::install
