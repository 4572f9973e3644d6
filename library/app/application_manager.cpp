/*
 * Boots game modules in place of the running application and lets the running game work with
 * another module's data while it stays up. Boot swaps applications through a registered main
 * object, releasing resources before the next application is made. Play data and system records
 * are reached by entering a module's context (record folder and scrambler key), doing the work,
 * and leaving it through a scope guard even on an exception. Only one folder backup is held, so a
 * context must be left before another is entered. Static field snapshots and registered keys live
 * in static tables that the methods look up by module name.
 */
#include "library/app/application_manager.h"

#include <algorithm>

#include "library/app/code_module.h"
#include "library/app/i_application.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/io/asset_reader.h"
#include "library/io/byte_cast.h"
#include "library/io/encrypter.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/io/stream_util.h"
#include "library/media/sound_player.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "library/util/config.h"
#include "library/util/exceptions.h"
#include "library/util/log.h"

namespace selka::tessel::ui {

using common::cfg::Config;
using util::Encrypter;
using util::Log;
using util::StreamUtil;

namespace {

// Stands in as the root's name when there is no entry module.
constexpr char16_t DEFAULT_ROOT_NAME[] = u"game";
constexpr char16_t MAIN_OBJECT[] = u"main";
constexpr char16_t MAIN_OBJECT_CAPITAL[] = u"Main";

// Allocated once and never freed, so the map can be used from other static initialisers and stays
// alive through process exit.
std::map<String, ApplicationManager::MainObject>& MainObjects() {
  static auto* objects = new std::map<String, ApplicationManager::MainObject>();
  return *objects;
}

// A scoped enum has no bit operators, so flags are combined and tested through their integer
// values.
int32_t Bits(ApplicationManager::BootFlags f) { return static_cast<int32_t>(f); }

std::vector<const CodeModule*>& Modules() {
  static auto* modules = new std::vector<const CodeModule*>();
  return *modules;
}

// Null, empty and whitespace-only names are all blank, since all_of is true for an empty range.
// The test covers U+0020 and the control characters below it; a full-width space (U+3000) counts
// as text.
bool IsBlank(const String& s) {
  if (s.IsNull()) return true;
  return std::all_of(s.View().begin(), s.View().end(), [](char16_t c) { return c <= u' '; });
}

// Puts a in place of {0} and b in place of {1}; a null value becomes empty text, and a mark that
// is not in the text is passed over.
String Format(const char16_t* text, const String& a, const String& b = nullptr) {
  std::u16string s(text);
  const auto put = [&s](std::u16string_view mark, const String& value) {
    const size_t at = s.find(mark);
    if (at != std::u16string::npos) s.replace(at, mark.size(), value.IsNull() ? u"" : value.View());
  };
  put(u"{0}", a);
  put(u"{1}", b);
  return String::FromUtf16(s);
}

// Gives the null argument of the snapshot methods its meaning, the entry module. The result is
// still null when there is no entry module, so callers check it.
const CodeModule* ModuleOrRoot(const CodeModule* assembly) {
  return assembly != nullptr ? assembly : IApplication::GetEntryAssembly();
}

// A type's name without its namespace.
std::string SimpleName(const std::string& full) {
  // Cuts after the last dot or colon, so both "a.b.Foo" and "a::b::Foo" give "Foo"; a name with
  // neither is returned whole.
  const size_t dot = full.find_last_of(".:");
  return dot == std::string::npos ? full : full.substr(dot + 1);
}

// Opens store 0 of the module with the key registered for its name, or with a null key array when
// none is registered.
Ref<io::RecordStore> OpenStore(const String& name) {
  Ptr<SecureByteArray> key = ApplicationManager::GetEncryptionKey(name);
  return io::RecordStore::OpenRecordStore(0, name, key ? key->Get() : Array<uint8_t>(nullptr));
}

}  // namespace

// A module whose full name is already known, the root included, is ignored, so the first
// registration of a name stands.
void ApplicationManager::RegistAssembly(const CodeModule* module) {
  if (module != nullptr && FindAssembly(String::FromUtf8(module->fullName)) == nullptr) {
    Modules().push_back(module);
  }
}

// The entry module is compared first and needs no registration; the others follow in order of
// registration. Null means that no module has the name.
const CodeModule* ApplicationManager::FindAssembly(const String& name) {
  if (name.IsNull()) return nullptr;
  const std::string wanted = name.ToUtf8();
  if (const CodeModule* root = IApplication::GetEntryAssembly(); root && root->fullName == wanted) {
    return root;
  }
  for (const CodeModule* m : Modules()) {
    if (m->fullName == wanted) return m;
  }
  return nullptr;
}

String ApplicationManager::RootAssemblyName() {
  const CodeModule* root = IApplication::GetEntryAssembly();
  return root ? String::FromUtf8(root->fullName) : String(DEFAULT_ROOT_NAME);
}

void ApplicationManager::RunOnUi(const std::function<void()>& body) {
  // The body is captured by reference, which holds only because the final true makes the caller
  // wait until it has run.
  IApplication::RunOnUiThread([&body] { body(); }, true);
}

// ---- booting ----

void ApplicationManager::SetMainObject(const String& name, MainObject attach) {
  if (attach) {
    MainObjects()[name] = std::move(attach);
  } else {
    // An empty function removes the entry, so Boot never finds a name without something to call.
    MainObjects().erase(name);
  }
}

void ApplicationManager::Boot(const String& assemblyName, int32_t arg, BootFlags bootFlags) {
  RunOnUi([&] {
    auto found = MainObjects().find(MAIN_OBJECT);
    if (found == MainObjects().end()) found = MainObjects().find(MAIN_OBJECT_CAPITAL);
    if (found == MainObjects().end()) {
      throw Exception(u"シーンに「main」または「Main」という名前のオブジェクトが存在しません。");
    }
    // A copy, because attaching destroys the running application, and the map entry could be
    // replaced or erased while the call is still running.
    const MainObject attach = found->second;
    const bool toRoot = assemblyName.IsNull() || assemblyName.IsEmpty();
    // A boot to the root always carries BackToRoot, whatever the caller passed: Default (1)
    // becomes 1 | 32 = 33.
    if (toRoot) bootFlags = static_cast<BootFlags>(Bits(bootFlags) | Bits(BootFlags::BackToRoot));
    bootArg_ = arg;
    bootFlag_ = bootFlags;
    Offscreen::DisposeAll();
    if (toRoot) {
      // firstEntry_ is set by the first boot of a named module. Until then there is nothing to go
      // back to, and the running application is kept.
      if (firstEntry_ == nullptr || !firstEntry_->makeApplication) return;
      ReleaseAllResource();
      // The folder and the current module are set before makeApplication, so the new application
      // is already built under the root's settings.
      Config::ROOT_FOLDER = u"";
      currentAssembly_ = nullptr;
      currentAssemblyName_ = RootAssemblyName();
      attach(firstEntry_->makeApplication());
      io::AssetReader::ClearExistCache();
      return;
    }
    // The module and its application factory are both checked before ReleaseAllResource, so a
    // wrong name raises an exception while the running application still has its resource sets and
    // images.
    const CodeModule* module = FindAssembly(assemblyName);
    if (module == nullptr) throw Exception(u"「" + assemblyName + u"」のDLLが見つかりません。");
    // Without an application class the running one stays: the engine would otherwise run on
    // with no application at all.
    if (!module->makeApplication) {
      throw Exception(u"「" + assemblyName + u"」の Main クラスが見つかりません。");
    }
    // Remembers the module that was running before the first switch, so it must come before
    // currentAssembly_ changes. Later boots leave it alone, and a boot with an empty name returns
    // to it.
    if (firstEntry_ == nullptr) firstEntry_ = ModuleOrRoot(currentAssembly_);
    ReleaseAllResource();
    // A module's files sit in a folder of its own name: "sub" gives "sub/".
    Config::ROOT_FOLDER = assemblyName + u"/";
    currentAssembly_ = module;
    currentAssemblyName_ = assemblyName;
    attach(module->makeApplication());
    Config::ADMOB_ENABLE = (Bits(bootFlags) & Bits(BootFlags::AdMob)) != 0;
    io::AssetReader::ClearExistCache();
  });
}

void ApplicationManager::ReleaseAllResource() {
  SoundPlayer::GetInstance()->StopAll();
  // A copy of the list, so the loop does not depend on what Dispose does to the live one. Counting
  // down with i-- > 0 visits index 0 last and ends without the unsigned index wrapping; null
  // entries are skipped.
  const std::vector<Ref<ResourceManager>> sets = ResourceManager::All();
  for (size_t i = sets.size(); i-- > 0;) {
    if (sets[i]) sets[i]->Dispose();
  }
  // Listed only after the resource sets are disposed, so it reflects what their disposal left.
  const std::vector<Ref<Image>> images = Image::All();
  for (size_t i = images.size(); i-- > 0;) {
    if (images[i]) images[i]->Dispose();
  }
}

// ---- static fields ----

bool ApplicationManager::CheckBackupedStaticFields(const CodeModule* assembly) {
  const CodeModule* module = ModuleOrRoot(assembly);
  return module != nullptr && assemblyTable_.count(module->fullName) != 0;
}

// Builds the whole snapshot first and then stores it under the module's full name, replacing an
// earlier one. Fields marked skip are left out here and on restore.
void ApplicationManager::BackupStaticFields(const CodeModule* assembly) {
  const CodeModule* module = ModuleOrRoot(assembly);
  if (module == nullptr) return;
  AssemblyData data;
  data.Name = module->fullName;
  for (const CodeModule::StaticField& field : module->staticFields) {
    if (field.skip) continue;
    AssemblyData::TypeData& type = data.Types[SimpleName(field.typeName)];
    type.Name = SimpleName(field.typeName);
    try {
      // The getter runs before the map entry is made, so a field whose getter throws is logged,
      // gets no entry and is later passed over by RestoreStaticFields.
      type.Fields[field.name] = field.get();
    } catch (const Exception& e) {
      Log::Info(String::FromUtf8(field.typeName + "." + field.name), &e);
    }
  }
  assemblyTable_[module->fullName] = std::move(data);
}

// Writes back only the fields found in the snapshot; a field without a saved value keeps its
// present one. A setter that throws is logged and the rest still follow. The snapshot is kept, so
// it can be restored again.
void ApplicationManager::RestoreStaticFields(const CodeModule* assembly) {
  const CodeModule* module = ModuleOrRoot(assembly);
  if (module == nullptr) return;
  const auto found = assemblyTable_.find(module->fullName);
  if (found == assemblyTable_.end()) return;
  for (const CodeModule::StaticField& field : module->staticFields) {
    if (field.skip) continue;
    const auto type = found->second.Types.find(SimpleName(field.typeName));
    if (type == found->second.Types.end()) continue;
    const auto saved = type->second.Fields.find(field.name);
    if (saved == type->second.Fields.end()) continue;
    try {
      field.set(saved->second);
    } catch (const Exception& e) {
      Log::Info(String::FromUtf8(field.typeName + "." + field.name), &e);
    }
  }
}

// ---- plug-ins and record contexts ----

std::shared_ptr<plugin::IContainerPlugin> ApplicationManager::GetContainerPlugin(
    const String& assemblyName) {
  const CodeModule* module = FindAssembly(assemblyName);
  if (module == nullptr) {
    Log::Error(
        Format(u"[ApplicationManager.GetContainerPlugin] アセンブリ {0} の読み込みに失敗しました。",
               assemblyName));
    return nullptr;
  }
  if (!module->containerPlugin) {
    Log::Info(
        Format(u"[ApplicationManager.GetContainerPlugin] {0} に IContainerPlugin "
               u"を実装したクラスが見つかりません。",
               assemblyName));
    return nullptr;
  }
  // The factory is called on each request, unlike the root plug-in, which is kept once made.
  std::shared_ptr<plugin::IContainerPlugin> made = module->containerPlugin();
  if (!made) {
    Log::Info(
        Format(u"[ApplicationManager.GetContainerPlugin] {0} "
               u"のコンテナプラグインメソッドの呼び出しに失敗しました。\r\n{0} "
               u"のコンテナプラグインクラスの生成に失敗しました。",
               assemblyName));
  }
  return made;
}

std::shared_ptr<plugin::IRootPlugin> ApplicationManager::GetRootPlugin() {
  // Only a plug-in that was really made is kept; after a failure rootPlugin_ stays null and the
  // next call tries again.
  if (rootPlugin_) return rootPlugin_;
  const String name = RootAssemblyName();
  const CodeModule* module = IApplication::GetEntryAssembly();
  if (module == nullptr) {
    Log::Error(Format(
        u"[ApplicationManager.GetRootPlugin] アセンブリ {0} の読み込みに失敗しました。", name));
    return nullptr;
  }
  if (!module->rootPlugin) {
    Log::Info(Format(
        u"[ApplicationManager.GetRootPlugin] {0} に IRootPlugin を実装したクラスが見つかりません。",
        name));
    return nullptr;
  }
  rootPlugin_ = module->rootPlugin();
  if (!rootPlugin_) {
    Log::Info(
        Format(u"[ApplicationManager.GetRootPlugin] {0} "
               u"のルートプラグインメソッドの呼び出しに失敗しました。\r\n{0} "
               u"のルートプラグインクラスの生成に失敗しました。",
               name));
  }
  return rootPlugin_;
}

std::shared_ptr<plugin::IContainerPlugin> ApplicationManager::BeginContainerPlugin(
    const String& assemblyName) {
  // Fetched before anything is changed, so a null result means there is no context to leave and
  // the caller must not call EndAssemblyCall.
  std::shared_ptr<plugin::IContainerPlugin> container = GetContainerPlugin(assemblyName);
  if (!container) return nullptr;
  rootFolderBackup_ = Config::ROOT_FOLDER;
  // A blank name or the root's own gives the record root itself; another module, say "sub", gives
  // "sub/".
  Config::ROOT_FOLDER = !IsBlank(assemblyName) && assemblyName != RootAssemblyName()
                            ? assemblyName + u"/"
                            : String(u"");
  // Setup follows each folder change made by the context methods, here and when the context is
  // left.
  io::RecordStore::Setup();
  Encrypter::BackupKey();
  // A registered key goes before the one the plug-in offers. With neither, the scrambler keeps the
  // key it already had.
  Ptr<SecureByteArray> key = GetEncryptionKey(assemblyName);
  if (key) {
    Encrypter::SetEncryptionKey(key->Get());
  } else if (Ref<SecureByteArray> own = container->GetEncryptionKey()) {
    Encrypter::SetEncryptionKey(own->Get());
  }
  return container;
}

// Undoes BeginContainerPlugin or EnterRootContext, which fill the same two backups: the folder
// here and the key inside Encrypter.
void ApplicationManager::EndAssemblyCall() {
  Config::ROOT_FOLDER = rootFolderBackup_;
  io::RecordStore::Setup();
  Encrypter::RestoreKey();
}

// Changes the folder but not the key. The key is still backed up, so one that the root plug-in
// sets during the call does not outlast it.
void ApplicationManager::EnterRootContext() {
  rootFolderBackup_ = Config::ROOT_FOLDER;
  Encrypter::BackupKey();
  Config::ROOT_FOLDER = u"";
  io::RecordStore::Setup();
}

void ApplicationManager::LeaveRootContext() { EndAssemblyCall(); }

std::optional<std::map<String, Ref<Object>>> ApplicationManager::GetGamePlayData(
    const String& assemblyName, const Array<String>& args) {
  std::optional<std::map<String, Ref<Object>>> result;
  // Runs on the UI thread with the caller waiting; the result stays empty when the module has no
  // container plug-in.
  RunOnUi([&] {
    std::shared_ptr<plugin::IContainerPlugin> container = BeginContainerPlugin(assemblyName);
    if (!container) return;
    ScopeGuard leave([] { EndAssemblyCall(); });
    result = container->GetGamePlayData(args);
  });
  return result;
}

// A record that fails its integrity check is read again under each registered key in turn; the
// first that works stays in force for the records after it.
Array<uint8_t> ApplicationManager::ReadSystemRecord(const String& assemblyName) {
  // Stays null when the module has no container plug-in, which differs from a module without
  // records: that gives a bundle holding just the count 0.
  Array<uint8_t> bundle;
  RunOnUi([&] {
    if (!BeginContainerPlugin(assemblyName)) return;
    ScopeGuard leave([] { EndAssemblyCall(); });
    Ref<io::RecordStore> store = OpenStore(assemblyName);
    // Declared after the leave guard and so run before it: the store is closed while its module's
    // folder and key are still in force.
    ScopeGuard close([&store] { store->CloseRecordStore(); });
    Ref<java::io::ByteArrayOutputStream> out = New<java::io::ByteArrayOutputStream>();
    const int32_t n = store->GetNumRecords();
    StreamUtil::WriteInt(out, n);
    for (int32_t i = 0; i < n; i++) {
      Array<uint8_t> record;
      try {
        record = store->ReadRecord(i);
      } catch (const util::IllegalFileException&) {
        bool read = false;
        for (const auto& [name, key] : encryptionKeyTable_) {
          try {
            // The key set here replaces the module's only until the context is left, when
            // EndAssemblyCall restores the caller's.
            Encrypter::SetEncryptionKey(key->Get());
            record = store->ReadRecord(i);
            Log::Info(
                Format(u"[ApplicationManager.ReadSystemRecord] "
                       u"{0}「{1}」の暗号化キーが適用されていました。",
                       assemblyName, name));
            read = true;
            break;
          } catch (const Exception&) {
          }
        }
        // Rethrows the integrity failure that started the search, not the last error met while
        // trying keys.
        if (!read) throw;
      }
      if (record.IsNull()) throw util::IllegalFileException(u"no record " + String::FromInt(i));
      StreamUtil::Write(out, io::ToSigned(record), true);
    }
    bundle = io::ToUnsigned(out->ToByteArray());
  });
  return bundle;
}

// The reverse of ReadSystemRecord: takes the count, then writes each payload at its position in
// the bundle, from 0. Records at or beyond the count are not touched.
void ApplicationManager::WriteSystemRecord(const String& assemblyName, const Array<uint8_t>& data) {
  RunOnUi([&] {
    if (!BeginContainerPlugin(assemblyName)) return;
    ScopeGuard leave([] { EndAssemblyCall(); });
    Ref<io::RecordStore> store = OpenStore(assemblyName);
    ScopeGuard close([&store] { store->CloseRecordStore(); });
    Ref<java::io::ByteArrayInputStream> in =
        New<java::io::ByteArrayInputStream>(io::ToSigned(data));
    const int32_t n = StreamUtil::ReadInt(in);
    for (int32_t i = 0; i < n; i++) {
      const Array<int8_t> record = StreamUtil::Read(in, true);
      // A bundle that ends before its count is reached raises an exception here; the records
      // before this one have already been handed to the store.
      if (record.IsNull()) throw IllegalArgumentException(u"no record " + String::FromInt(i));
      store->WriteRecord(i, io::ToUnsigned(record));
    }
  });
}

// ---- keys ----

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName) {
  if (IsBlank(assemblyName) || GetEncryptionKey(assemblyName)) return;
  std::shared_ptr<plugin::IContainerPlugin> container = GetContainerPlugin(assemblyName);
  if (!container) return;
  // The plug-in's code may change the scrambler's key while it supplies its own, so the present
  // key is put back afterwards, also when the plug-in throws.
  Encrypter::BackupKey();
  ScopeGuard restore([] { Encrypter::RestoreKey(); });
  RegisterEncryptionKey(assemblyName, container->GetEncryptionKey());
}

void ApplicationManager::RegisterEncryptionKey(const String& assemblyName,
                                               Ref<SecureByteArray> key) {
  // The first key registered for a name stands; a later call for that name changes nothing.
  if (IsBlank(assemblyName) || GetEncryptionKey(assemblyName)) return;
  encryptionKeyTable_.emplace_back(assemblyName, key);
}

Ptr<SecureByteArray> ApplicationManager::GetEncryptionKey(const String& assemblyName) {
  for (const auto& [name, key] : encryptionKeyTable_) {
    if (name == assemblyName) return key;
  }
  return nullptr;
}

// Finds whose key this is by comparing bytes, not object identity. When two modules share a key,
// the one registered first is named; a null key or no match gives a null name.
String ApplicationManager::SearchKeyAssembly(Ptr<SecureByteArray> key) {
  if (!key) return nullptr;
  const Array<uint8_t> wanted = key->Get();
  for (const auto& [name, registered] : encryptionKeyTable_) {
    if (!registered) continue;
    const Array<uint8_t> bytes = registered->Get();
    // The lengths must match before std::equal, which is given no end for the second array and
    // would read past a shorter one.
    if (bytes.IsNull() || wanted.IsNull() || bytes.Length() != wanted.Length()) continue;
    if (std::equal(bytes.begin(), bytes.end(), wanted.begin())) return name;
  }
  return nullptr;
}

}  // namespace selka::tessel::ui
