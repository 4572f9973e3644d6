#pragma once

// The application container: several game modules in one process. The root module is the game
// itself; other modules, registered by name, keep a snapshot of their static state, a record
// folder of their own under the record root and a record scramble key of their own. The running
// game can read another module's play data and system records through that module's container
// plug-in, and call the root module's plug-in (the shared coin wallet), without switching the
// running application. This game calls none of these entry points; the application object takes
// and restores the snapshot at its creation when several packages share the process.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/core/core.h"
#include "library/core/values/secure_byte_array.h"

namespace selka::tessel::plugin {

using util::SecureByteArray;

// What a game module offers other modules.
class IContainerPlugin {
 public:
  virtual ~IContainerPlugin() = default;
  virtual std::map<String, Ref<Object>> GetGamePlayData(const Array<String>& args) = 0;
  virtual Ref<SecureByteArray> GetEncryptionKey() = 0;
};

// What the root module offers: the shared coin wallet.
class IRootPlugin {
 public:
  virtual ~IRootPlugin() = default;
  virtual int32_t GetCoin() = 0;
  virtual bool CheckCoin(int32_t num) = 0;
  virtual bool UseCoin(int32_t num) = 0;
};

}  // namespace selka::tessel::plugin

namespace selka::tessel::ui {

struct CodeModule;
class IApplication;
using util::SecureByteArray;

class ApplicationManager {
 public:
  ApplicationManager() = delete;

  enum class BootFlags : int32_t {
    Default = 1,
    AdMob = 4,
    OpenAppliPurchasing = 8,
    OpenPointPurchasing = 16,
    BackToRoot = 32,
    OpenMonthlyPurchasing = 64
  };

  // The snapshot of one module's static fields: by simple type name, then by field name.
  struct AssemblyData {
    struct TypeData {
      std::string Name;
      std::map<std::string, std::any> Fields;
    };
    std::string Name;
    std::map<std::string, TypeData> Types;
  };

  // Arrays are copied to any depth; anything else is shared as it is.
  template <class T>
  static T CopyValue(const T& o);

  // The scene object that carries the running application: attaching a new application destroys
  // the running one and starts the new one in its place. The engine registers it as "main".
  using MainObject = std::function<void(Ref<IApplication>)>;
  static void SetMainObject(const String& name, MainObject attach);

  static void Boot(const String& assemblyName, BootFlags bootFlags) {
    Boot(assemblyName, 0, bootFlags);
  }
  // Boots the named module in place of the running application, or the root module again when
  // the name is empty; on the UI thread, the caller waiting.
  static void Boot(const String& assemblyName, int32_t arg, BootFlags bootFlags);
  // Stops every sound and disposes every resource set and image, the newest first.
  static void ReleaseAllResource();

  // Modules that can be reached by name; the entry module is the root.
  static void RegistAssembly(const CodeModule* module);
  static const CodeModule* FindAssembly(const String& name);
  static String RootAssemblyName();

  // None means the root module.
  static bool CheckBackupedStaticFields(const CodeModule* assembly = nullptr);
  static void BackupStaticFields(const CodeModule* assembly = nullptr);
  static void RestoreStaticFields(const CodeModule* assembly = nullptr);

  // The module's play data through its container plug-in; none without one.
  static std::optional<std::map<String, Ref<Object>>> GetGamePlayData(const String& assemblyName,
                                                                      const Array<String>& args);
  // Every record of the module's store 0 as a bundle: a count, then each length and payload.
  static Array<uint8_t> ReadSystemRecord(const String& assemblyName);
  static void WriteSystemRecord(const String& assemblyName, const Array<uint8_t>& data);

  // Calls `func` with the root module's plug-in (none when it has none) in the root's record
  // folder; the folder and the scrambler's key are put back afterwards.
  template <class R>
  static R InvokeRootPlugin(std::function<R(plugin::IRootPlugin*)> func);

  static void RegisterEncryptionKey(const String& assemblyName);
  static void RegisterEncryptionKey(const String& assemblyName, Ref<SecureByteArray> key);
  static Ptr<SecureByteArray> GetEncryptionKey(const String& assemblyName);
  static String SearchKeyAssembly(Ptr<SecureByteArray> key);

  static std::shared_ptr<plugin::IContainerPlugin> GetContainerPlugin(const String& assemblyName);
  static std::shared_ptr<plugin::IRootPlugin> GetRootPlugin();
  // Enters the module's record context (its folder and key); none without a plug-in, and then
  // nothing changes. Calls do not nest.
  static std::shared_ptr<plugin::IContainerPlugin> BeginContainerPlugin(const String& assemblyName);
  static void EndAssemblyCall();

  static void ResetBootFlag() { bootFlag_ = BootFlags::Default; }
  static bool IsRootApplication() { return currentAssembly_ == nullptr; }
  static const CodeModule* Current() { return currentAssembly_; }
  static String currentAssemblyName() { return currentAssemblyName_; }
  static int32_t BootArg() { return bootArg_; }
  static BootFlags BootFlag() { return bootFlag_; }

  static inline const CodeModule* firstEntry_ = nullptr;
  static inline const CodeModule* currentAssembly_ = nullptr;
  static inline String currentAssemblyName_;
  static inline int32_t bootArg_ = 0;
  static inline BootFlags bootFlag_ = static_cast<BootFlags>(0);
  static inline std::shared_ptr<plugin::IRootPlugin> rootPlugin_;
  static inline String rootFolderBackup_ = u"";
  // Registered keys, in order of registration.
  static inline std::vector<std::pair<String, Ref<SecureByteArray>>> encryptionKeyTable_;
  static inline std::map<std::string, AssemblyData> assemblyTable_;

 private:
  template <class T>
  struct IsArray : std::false_type {};
  template <class U>
  struct IsArray<Array<U>> : std::true_type {};
  // Runs on the UI thread, the caller waiting; a failure reaches the caller.
  static void RunOnUi(const std::function<void()>& body);
  static void EnterRootContext();
  static void LeaveRootContext();
};

template <class T>
T ApplicationManager::CopyValue(const T& o) {
  if constexpr (IsArray<T>::value) {
    if (o.IsNull()) return o;
    T copy(o.Length());
    for (int32_t i = 0; i < o.Length(); i++) copy[i] = CopyValue(o[i]);
    return copy;
  } else {
    return o;
  }
}

template <class R>
R ApplicationManager::InvokeRootPlugin(std::function<R(plugin::IRootPlugin*)> func) {
  std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
  RunOnUi([&] {
    EnterRootContext();
    ScopeGuard leave([] { LeaveRootContext(); });
    if (!func) throw IllegalArgumentException(u"func");
    if constexpr (std::is_void_v<R>) {
      func(GetRootPlugin().get());
    } else {
      result.emplace(func(GetRootPlugin().get()));
    }
  });
  if constexpr (!std::is_void_v<R>) return std::move(*result);
}

}  // namespace selka::tessel::ui
