#include "library/io/jar_inflater.h"

#include <algorithm>

#include "library/core/java/io/input_stream.h"
#include "library/io/asset_reader.h"
#include "library/io/byte_cast.h"
#include "library/io/jar_format.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/util/config.h"
#include "library/util/log.h"

namespace selka::tessel::util {

using selka::common::cfg::Config;
using selka::tessel::io::AssetReader;
using selka::tessel::io::Storage;
using selka::tessel::io::ToSigned;

namespace {

constexpr char16_t BYTES_SUFFIX[] = u".bytes";
constexpr char16_t ARCHIVE_SUFFIX[] = u".dat";
constexpr char16_t CUSTOM_FOLDER_PREFIX[] = u"lib\\";
constexpr int COPY_BUFFER = 1024;

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

Array<uint8_t> ToArray(std::span<const uint8_t> bytes) {
  Array<uint8_t> array(static_cast<int32_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), array.Data());
  return array;
}

Ref<java::io::InputStream> StreamOver(const Array<uint8_t>& bytes) {
  return New<java::io::ByteArrayInputStream>(ToSigned(bytes));
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         LowerAscii(text.substr(text.size() - suffix.size())) == suffix;
}

}  // namespace

JarInflater::JarInflater(const Array<uint8_t>& data) {
  if (data.IsNull()) throw NullPointerException();
  Install(jar_format::Read(std::span<const uint8_t>(data.Data(), data.Length())));
}

JarInflater::JarInflater(Ptr<java::io::InputStream> stream) { _load(stream); }

JarInflater::JarInflater(const String& directory) {
  std::string folder = directory.ToUtf8();
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  directory_ = String::FromUtf8(folder);
  const String archiveName =
      String::FromUtf8(folder.substr(0, folder.size() - 1)) + String(ARCHIVE_SUFFIX);
  for (const String& candidate : {archiveName, directory_ + archiveName}) {
    Ref<java::io::InputStream> stream = GetResourceAsStream(candidate);
    if (stream == nullptr) continue;
    try {
      _load(stream);
    } catch (...) {
      stream->Close();
      throw;
    }
    stream->Close();
    break;
  }
}

JarInflater::JarInflater(const std::vector<EmbeddedResource>& assembly, const String& name) {
  const std::string wanted = "." + name.ToUtf8();
  for (const EmbeddedResource& resource : assembly) {
    const std::string resourceName = resource.name.ToUtf8();
    const size_t at = resourceName.find(wanted);
    if (at == std::string::npos) continue;
    const std::string rest = resourceName.substr(at + wanted.size());
    if (!rest.empty() && rest != ".bytes") continue;
    const std::string base = name.ToUtf8();
    const size_t dot = base.rfind('.');
    customFolder_ = String(CUSTOM_FOLDER_PREFIX) +
                    String::FromUtf8(dot == std::string::npos ? base : base.substr(0, dot));
    Install(
        jar_format::Read(std::span<const uint8_t>(resource.data.Data(), resource.data.Length())));
    return;
  }
  if (!Storage::Exists(Storage::MEDIA_RESOURCE, name)) {
    throw Exception(String(u"No resource assmbly. \"") + name + String(u"\""));
  }
  const Array<uint8_t> data = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  if (data.IsNull()) throw NullPointerException();
  Install(jar_format::Read(std::span<const uint8_t>(data.Data(), data.Length())));
}

JarInflater::~JarInflater() = default;

void JarInflater::_load(Ptr<java::io::InputStream> stream) {
  Array<int8_t> buffer(COPY_BUFFER);
  const jar_format::Source source = [&](uint8_t* out, size_t length) -> size_t {
    const int want = static_cast<int>(std::min<size_t>(length, COPY_BUFFER));
    const int n = stream->Read(buffer, 0, want);
    if (n <= 0) return 0;
    std::copy_n(reinterpret_cast<const uint8_t*>(buffer.Data()), n, out);
    return static_cast<size_t>(n);
  };
  Install(jar_format::Read(source));
}

void JarInflater::Install(jar_format::Archive&& archive) {
  files_ = std::make_unique<std::unordered_map<std::string, FileInfo>>();
  order_.clear();
  for (const jar_format::Entry& entry : archive.entries) {
    const std::string key = LowerAscii(entry.name);
    FileInfo info{String::FromUtf8(entry.name), entry.offset, entry.size, entry.flag};
    // A name given twice keeps its first place in the order and its last entry.
    if (files_->insert_or_assign(key, std::move(info)).second) order_.push_back(key);
  }
  data_ = std::move(archive.data);
}

String JarInflater::ConvertExtension(const String& file) const {
  if (file.IsNull()) return file;
  const String converted = Config::ConvertExtension(file);
  if (directory_.IsNull()) return converted;
  const std::string name = converted.ToUtf8();
  if (EndsWithIgnoringCase(name, ".inf") || EndsWithIgnoringCase(name, ".ini")) {
    return String::FromUtf8(name.substr(0, name.size() - 4) + ".txt");
  }
  return converted;
}

const JarInflater::FileInfo* JarInflater::_search(const String& name) const {
  if (name.IsNull() || files_ == nullptr) return nullptr;
  const String key = String::FromUtf8(
      LowerAscii(ConvertExtension(String::FromUtf8(Trim(name.ToUtf8()))).ToUtf8()));
  for (const String& candidate : AssetReader::GetAccessFilesList(key)) {
    const auto found = files_->find(LowerAscii(candidate.ToUtf8()));
    if (found != files_->end()) return &found->second;
  }
  return nullptr;
}

Array<uint8_t> JarInflater::CustomResource(const FileInfo& info) const {
  if (customFolder_.IsNull()) return nullptr;
  return AssetReader::GetCustomResource(customFolder_, info.Name);
}

Array<uint8_t> JarInflater::EntryBytes(const FileInfo& info) const {
  return ToArray(jar_format::Content(data_, info.Offset));
}

Ref<java::io::InputStream> JarInflater::GetInputStream(const String& name) {
  const String file = ConvertExtension(name);
  if (!directory_.IsNull()) {
    Ref<java::io::InputStream> packaged = GetResourceAsStream(directory_ + file);
    if (packaged != nullptr) return packaged;
  }
  const FileInfo* info = _search(file);
  if (info == nullptr) return nullptr;
  const Array<uint8_t> custom = CustomResource(*info);
  if (!custom.IsNull()) return StreamOver(custom);
  Array<uint8_t> bytes = EntryBytes(*info);
  if ((info->Flag & FLAG_DEFLATE) != 0 && info->Size >= 1) {
    throw Exception(u"JarInflater.getInputStream() 圧縮には対応していません");
  }
  if (UseLanguagePack) bytes = Language::ConvertLanguagePack(file, bytes);
  return StreamOver(bytes);
}

Array<uint8_t> JarInflater::GetData(const String& name) {
  const String file = ConvertExtension(name);
  if (!directory_.IsNull()) {
    const Array<uint8_t> packaged =
        Storage::Read(Storage::MEDIA_RESOURCE, false, directory_ + file);
    if (!packaged.IsNull()) return packaged;
  }
  if (GetSize(name) == -1) {
    if (Config::PRINT) {
      Log::Info(String(u"JarInflater.getData: [") + file + String(u"]が見つかりません"));
    }
    return nullptr;
  }
  Ref<java::io::InputStream> stream = GetInputStream(name);
  if (stream == nullptr) return nullptr;
  std::vector<uint8_t> all;
  Array<int8_t> buffer(COPY_BUFFER);
  for (int n; (n = stream->Read(buffer, 0, COPY_BUFFER)) > 0;) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(buffer.Data());
    all.insert(all.end(), bytes, bytes + n);
  }
  return ToArray(all);
}

int32_t JarInflater::GetSize(const String& name) {
  const String file = ConvertExtension(name);
  if (!directory_.IsNull()) {
    const Array<uint8_t> packaged =
        Storage::Read(Storage::MEDIA_RESOURCE, false, directory_ + file);
    if (!packaged.IsNull()) return packaged.Length();
  }
  const FileInfo* info = _search(file);
  if (info == nullptr) return -1;
  const Array<uint8_t> custom = CustomResource(*info);
  return custom.IsNull() ? info->Size : custom.Length();
}

bool JarInflater::Exist(const String& name) {
  const String file = ConvertExtension(name);
  if (!directory_.IsNull()) return CheckResourceAsStream(directory_ + file);
  return _search(file) != nullptr;
}

Array<String> JarInflater::GetFiles() const {
  if (files_ == nullptr) return nullptr;
  Array<String> names(static_cast<int32_t>(order_.size()));
  for (size_t i = 0; i < order_.size(); ++i) {
    names[static_cast<int32_t>(i)] = String::FromUtf8(order_[i]);
  }
  return names;
}

void JarInflater::Close() {
  data_.clear();
  data_.shrink_to_fit();
  directory_ = nullptr;
  files_.reset();
  order_.clear();
}

Ref<java::io::InputStream> JarInflater::GetResourceAsStream(const String& file) const {
  try {
    const String name = ConvertExtension(file);
    if (AssetReader::Exist(name)) return AssetReader::GetInputStream(name);
    const String bytes = name + String(BYTES_SUFFIX);
    if (AssetReader::Exist(bytes)) return AssetReader::GetInputStream(bytes);
  } catch (const NotBuiltException&) {
    throw;
  } catch (const Exception&) {
    // A packaged file that cannot be probed counts as missing.
  }
  return nullptr;
}

bool JarInflater::CheckResourceAsStream(const String& file) const {
  try {
    const String name = ConvertExtension(file);
    return AssetReader::Exist(name) || AssetReader::Exist(name + String(BYTES_SUFFIX));
  } catch (const NotBuiltException&) {
    throw;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace selka::tessel::util
