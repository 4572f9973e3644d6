#pragma once

// The configuration of the language archive: for each language code its rank among the offered
// languages and its flags (the player may switch to it, the Create mark, not offered).
//
// The file "config.inf" holds sections of name = value lines. A global or language section may
// carry a build tag ("ja", "en" or "mu"): a tagged header applies only in a build of that tag, an
// untagged one only when no header of its kind was applied before. Codes the file does not name
// get defaults that depend on the build's language mode and on whether an archive is present.

#include <cstdint>
#include <map>
#include <vector>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"

namespace selka::tessel::util {

class LanguageConfig : public Object {
 public:
  // Bits of a settings flag.
  enum Flag : int32_t {
    Switch = 1,
    Create = 2,
    Disable = 4,
    Empty = 255,
  };

  class Settings : public Object {
   public:
    // The code is trimmed and lower-cased.
    Settings(const String& code, int32_t priority, int32_t flag);
    explicit Settings(Ptr<Settings> copy);
    bool Check(int32_t flag) const { return (flag_ & flag) != 0; }

    String code_;
    int32_t priority_ = -1;
    int32_t flag_ = Empty;
  };

  LanguageConfig() = default;

  // Parses the bytes of "config.inf"; null does nothing. A malformed line raises an error that
  // names it; what was read before it stays.
  void Load(const Array<uint8_t>& src);
  static bool TryReadInt(const String& value, int32_t& v);
  static bool TryReadFlag(const String& value, int32_t& v);
  // The settings of a language code: the configured values, else the build's defaults. The
  // answer is cached per code as asked, and the cached object is shared.
  Ref<Settings> GetLanguageSettings(const String& code);
  // Forgets the answers of `GetLanguageSettings`.
  static void ClearSettingCache();

  int32_t version_ = 0;
  int32_t flag_ = Empty;
  std::vector<Ref<Settings>> settings_;
  bool switchable_ = false;
  bool creatable_ = false;
  bool enable_ = false;

 private:
  static std::map<String, Ref<Settings>>& settingCache_();
};

}  // namespace selka::tessel::util
