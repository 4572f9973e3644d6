#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "host/device/java.h"
#include "host/dialog/dialogs.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/core/object.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace platform_test {

// A fresh data folder and phone for each test, the plug-in started, on the phone platform unless
// a test chooses another.
class PlatformTest : public ::testing::Test {
 protected:
  using Config = selka::common::cfg::Config;
  using SelkaPlugin = selka::tessel::native::SelkaPlugin;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-platform-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "marrowtide"));
    host::java::ClearClasses();
    host::phone::Install();
    host::dialog::Script::Reset();
    Config::ROOT_FOLDER = u"";
    UsePhone();
    // The phone keeps the scheduled notifications for the process's life.
    SelkaPlugin::CancelNotifications(false, true);
  }
  void TearDown() override {
    host::dialog::Script::Reset();
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::TESSEL_EDITOR = true;
    Config::ROOT_FOLDER = u"";
    host::DataFolder::SetCurrent(nullptr);
    Collect();
    std::filesystem::remove_all(root_);
  }

  void UsePhone() {
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::TESSEL_EDITOR = false;
    SelkaPlugin::Init(0, false);
  }
  // A platform that the plug-in does not serve, outside the editor.
  void UseOther(int32_t appliType = Config::APPLITYPE_STEAM) {
    Config::APPLI_TYPE = appliType;
    Config::TESSEL_EDITOR = false;
  }
  void UseEditor() { Config::TESSEL_EDITOR = true; }

  std::filesystem::path root_;
};

}  // namespace platform_test
