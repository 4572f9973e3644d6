/*
 * Points the asset root at a folder inside the test's data folder and starts the language code in
 * English with its cache cleared. Tests add files through the packaging helpers, which rewrite the
 * file list and reset the asset reader, so a file has to be packaged before the code that reads it
 * runs. The language, the loaded packs and the asset root are static state that outlives a test,
 * which is why TearDown puts them back.
 */
#pragma once

// A data folder and packaged assets for the language tests; English unless a test says else.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/assets/assets.h"
#include "library/io/asset_reader.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "tests/library/io/archive_writer.h"
#include "tests/library/io/data_folder_fixture.h"

namespace lang_test {

using selka::common::cfg::Config;
using selka::tessel::util::Language;

inline std::vector<uint8_t> Utf8(const std::string& s) { return {s.begin(), s.end()}; }

inline Array<uint8_t> Bytes(const std::string& s) {
  Array<uint8_t> out(static_cast<int32_t>(s.size()));
  for (size_t i = 0; i < s.size(); ++i) out[static_cast<int32_t>(i)] = static_cast<uint8_t>(s[i]);
  return out;
}

class LangTest : public io_test::DataFolderTest {
 protected:
  void SetUp() override {
    io_test::DataFolderTest::SetUp();
    host::assets::SetRoot(root_ / "assets");
    selka::tessel::io::AssetReader::ResetForTest();
    Config::LANGUAGE = 1;
    // Comes after LANGUAGE is assigned, the same order a test needs when it switches the build's
    // language itself.
    Language::InitStaticFields();
    Language::ClearCache();
  }
  void TearDown() override {
    Config::LANGUAGE = -1;
    Language::InitStaticFields();
    Language::LoadLanguagePack(nullptr, nullptr);
    host::assets::SetRoot({});
    selka::tessel::io::AssetReader::ResetForTest();
    io_test::DataFolderTest::TearDown();
  }
  // Packages a file; the file list names every packaged file.
  void Package(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path path = root_ / "assets" / "Data" / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A name packaged twice has its file overwritten and appears twice in the list.
    names_.push_back(name);
    std::string list;
    for (const std::string& n : names_) list += n + "\n";
    const std::filesystem::path listPath = root_ / "assets" / "Data" / "filelist";
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // before the reader is reset.
    std::ofstream(listPath, std::ios::binary) << list;
    selka::tessel::io::AssetReader::ResetForTest();
  }
  void Package(const std::string& name, const std::string& text) { Package(name, Utf8(text)); }
  void PackageArchive(const std::string& name, const std::vector<io_test::ArchiveEntry>& entries) {
    Package(name, io_test::WriteArchive(entries));
  }

  std::vector<std::string> names_;
};

}  // namespace lang_test
