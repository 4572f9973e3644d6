#pragma once

#include <cstdint>

#include "game/data/base_data.h"
#include "game/ext/ex_long.h"
#include "library/core/array.h"

namespace selka::tessel::ui {
class Image;
}  // namespace selka::tessel::ui

namespace selka::tessel::util {
class JarInflater;
}  // namespace selka::tessel::util

namespace marrowtide::data {

// One of the maker's other applications, for the install bonus; a free bonus record instead
// gives its bonus on one day of every month. Records when the bonus was received.
class Install : public BaseData {
 public:
  Install();

  void DataLoad(Ptr<ext::util::StringArrayStream> sa) override;
  void NewGame() override;
  // Saved part: long getTime_, byte new_; 9 bytes.
  void Save(Ptr<java::io::DataOutputStream> os) override;
  void Load(Ptr<java::io::DataInputStream> is) override;

  bool IsCurrentLanguageApp();
  String GetAppName();
  String GetAppID();
  // Loads the application's icon from the archive, the English one in English when there is one.
  void LoadIcon(Ptr<selka::tessel::util::JarInflater> jar);
  bool IsGet() { return getTime_->Get() > 0; }
  // Whether a free bonus record gives its bonus today.
  bool IsAddBonus();

  Ref<ext::util::ExInt> getNum_;
  // The number of the other application; names its icon files.
  int32_t gid_ = 0;
  // 1 for a free bonus record.
  int8_t free_ = 0;
  // [Japanese, other languages].
  Array<String> appName_;
  Array<String> appID_;

  // When the bonus was received; 0 while not.
  Ref<ext::util::ExLong> getTime_;
  int8_t new_ = 0;
  int8_t newDelete_ = 1;
  int8_t isInstall_ = 1;
  Ref<selka::tessel::ui::Image> icon_;

 private:
  // Entry 0 in Japanese, entry 1 otherwise.
  static String ForLanguage(const Array<String>& entries);
};

}  // namespace marrowtide::data
