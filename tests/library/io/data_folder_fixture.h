#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/device/java.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/core/object.h"
#include "library/io/encrypter.h"
#include "library/io/record_store.h"
#include "library/platform/selka_plugin.h"
#include "library/util/config.h"

namespace io_test {

// A fresh data folder for each test, made current, with the record folder set up, the scrambler
// at its initial key and the configuration of a phone build outside the editor.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "mt-io-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    folder_ = std::make_shared<host::DataFolder>(root_ / "data");
    host::DataFolder::SetCurrent(folder_);
    // The phone build asks the phone's classes for its locale and zone.
    host::java::ClearClasses();
    host::phone::Install();
    Config::ROOT_FOLDER = u"";
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::TESSEL_EDITOR = false;
    // The debug build's offer of packaged test saves has a test of its own.
    Config::DEBUG = false;
    selka::tessel::native::SelkaPlugin::Init(0, false);
    selka::tessel::util::Encrypter::SetEncryptionKey(Array<uint8_t>::Of({0}));
    selka::tessel::io::RecordStore::SetResourceFiles(nullptr);
    selka::tessel::io::RecordStore::SetPreferenceMode(false);
    selka::tessel::io::RecordStore::Setup();
  }
  void TearDown() override {
    Config::APPLI_TYPE = Config::APPLITYPE_ANDROID;
    Config::TESSEL_EDITOR = true;
    Config::DEBUG = true;
    Config::ROOT_FOLDER = u"";
    host::DataFolder::SetCurrent(nullptr);
    folder_.reset();
    Collect();
    std::filesystem::remove_all(root_);
  }

  using Config = selka::common::cfg::Config;

  std::filesystem::path RecordFolder() const { return folder_->Files() / "rs"; }

  std::filesystem::path root_;
  std::shared_ptr<host::DataFolder> folder_;
};

}  // namespace io_test
