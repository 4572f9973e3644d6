/*
 * Loads a short list of news entries and their pictures from the service, or from the device's
 * cache when that fails, and publishes them as parallel lists. GetNewsData drives it: it obtains
 * the list, then the pictures by name, then writes the cache, and raises active_ last. The cache
 * is either separate files or entries packed into one blob of the system save, and a flag in that
 * save decides which. Init sets the picture address, so picture requests rely on the holder having
 * come from GetInstance.
 */
#include "game/online/news_form.h"

#include <mutex>
#include <vector>

#include "game/config/my_config.h"
#include "game/state/app_data.h"
#include "library/core/exception.h"
#include "library/core/java/io/input_stream.h"
#include "library/core/java/io/output_stream.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/java/net/url_coding.h"
#include "library/core/settings.h"
#include "library/io/byte_cast.h"
#include "library/io/property.h"
#include "library/io/storage.h"
#include "library/io/stream_util.h"
#include "library/lang/language.h"
#include "library/render/image/image.h"
#include "library/service/http.h"
#include "library/service/selka_base.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace marrowtide::system::form {

using marrowtide::main::AppData;
using marrowtide::main::SaveIds;
using selka::tessel::io::Http;
using selka::tessel::io::Storage;
using selka::tessel::io::ToSigned;
using selka::tessel::io::ToUnsigned;
using selka::tessel::system::SelkaBase;
using selka::tessel::ui::Image;
using selka::tessel::util::Log;
using selka::tessel::util::StreamUtil;
using selka::tessel::util::StringUtil;

namespace {

// Has no leading slash, because Domein already ends in one.
constexpr char16_t IMG_FOLDER[] = u"com/news/android/res/";
constexpr char16_t IMG_CGI[] = u"getImgData.php?img=";
constexpr char16_t LOG_SERVER_FAILED[] =
    u"サーバ取得に失敗したため、端末からお知らせ情報を復帰します。";
constexpr char16_t LOG_IMAGE_FAILED[] = u"バナー画像の取得に失敗しました。";
constexpr char16_t LOG_NOTHING[] = u"表示できるお知らせ情報がありません。";
// The cache lives in files (1) or in the system save's blob (0).
constexpr int32_t SAVE_FLAG_FILES = 1;
// WriteBlob sets this value, so once a blob has been stored the later lookups go to the blob.
constexpr int32_t SAVE_FLAG_BLOB = 0;
constexpr bool SECURED = true;

bool IsEmpty(const Array<int8_t>& data) { return data.IsNull() || data.Length() == 0; }

}  // namespace

// ---- NewsData ----

Array<int8_t> NewsForm::NewsData::Write() const {
  // The key goes first and the bytes second; Read takes them back in the same order, so the two
  // must change together.
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteString(os, key_);
  StreamUtil::Write(os, data_, true);
  return os->ToByteArray();
}

void NewsForm::NewsData::Read(const Array<int8_t>& b) {
  Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(b);
  key_ = StreamUtil::ReadString(in);
  data_ = StreamUtil::Read(in, true);
}

// ---- the holder ----

NewsForm::NewsForm() : MyFormBase(FORMID_NEWS) {}

// The lock stays held through Init, so a second thread waits until the holder is fully set up.
// Init must not call back into here, as the mutex is not recursive.
Ptr<NewsForm> NewsForm::GetInstance() {
  static std::mutex lock;
  std::lock_guard guard(lock);
  if (!*news_) {
    *news_ = New<NewsForm>();
    (*news_)->Init();
  }
  return *news_;
}

// The host is read once and kept for the rest of the run, so a later change of the setting has no
// effect. A host "abc" gives "abc/"; an empty host stays empty, which is what the request methods
// test for.
String NewsForm::Domein() {
  static const String domein = [] {
    String host = ::Settings::Global().GetString(
        config::MyConfig::DEBUG ? SelkaBase::KEY_COMMON_DEV_HOST : SelkaBase::KEY_COMMON_HOST, u"");
    if (!host.IsEmpty() && !host.View().ends_with(u'/')) host = host + u"/";
    return host;
  }();
  return domein;
}

String NewsForm::imgPath_ = u"";

bool NewsForm::Init() {
  MyFormBase::Init();
  imgPath_ = Domein() + IMG_FOLDER;
  platform_ = 0;
  return true;
}

// The service takes the code without its hyphen, so "zh-TW" is sent as "zhTW".
String NewsForm::GetLangCodeByNews() {
  return StringUtil::Replace(selka::tessel::util::Language::GetLanguageCode(), u"-", u"");
}

Array<String> NewsForm::GetNewsDataListFrmSrv() {
  try {
    if (Domein().IsEmpty()) throw IOException(u"no common host");
    const String args = GetLangCodeByNews() + u"\t" + String::FromInt(platform_) + u"\t" +
                        String::FromInt(config::MyConfig::PID);
    // The placeholders take the values as they are: a language code is not a text to translate.
    String cgi = String(cgiPath_);
    // Part i replaces the placeholder <i>, so the order in args must follow the numbering in
    // cgiPath_: language, platform, then the game's number.
    const Array<String> parts = StringUtil::Split(args, u"\t");
    for (int32_t i = 0; i < parts.Length(); ++i) {
      cgi = StringUtil::Replace(cgi, u"<" + String::FromInt(i) + u">", parts[i]);
    }
    const Array<int8_t> reply = SelkaBase::Connect(Domein() + cgi);
    // The raw reply is kept because it is what gets cached; GetNewsDataFrmDevice later splits
    // those same bytes in the same way.
    byteDataList_.Set(reply);
    if (IsEmpty(reply)) return nullptr;
    // Entries are separated by "|" and the fields within one by DELIMITER, as in
    // "a.png#intro#caption#address|b.png#...".
    return StringUtil::Split(java::lang::JString::New(reply), u"|");
  } catch (const Exception& e) {
    Log::Info(LOG_SERVER_FAILED, &e);
    return nullptr;
  }
}

// Picks one column out of the entries, so result i belongs to entry i. There is no check on the
// number of fields; FillLists makes it beforehand.
Array<String> NewsForm::GetDataFromList(const Array<String>& dataList, int32_t type) {
  Array<String> out(dataList.Length());
  for (int32_t i = 0; i < dataList.Length(); ++i) {
    const Array<String> fields =
        StringUtil::Split(dataList[i], String::FromUtf16(&DELIMITER, 1), false, false, false);
    out[i] = fields[type];
  }
  return out;
}

// Every entry must hold its four fields; the lists are replaced whole, never changed in place.
void NewsForm::FillLists(const Array<String>& entries) {
  // The whole list is checked before the first Set, so a malformed entry throws while the earlier
  // lists are still complete.
  for (int32_t i = 0; i < entries.Length(); ++i) {
    const Array<String> fields =
        StringUtil::Split(entries[i], String::FromUtf16(&DELIMITER, 1), false, false, false);
    if (fields.Length() < FIELD_COUNT) {
      throw IndexOutOfBoundsException(u"news entry without its four fields");
    }
  }
  imgNameList_.Set(GetDataFromList(entries, IMG_NAME));
  introList_.Set(GetDataFromList(entries, INTRO));
  bnrIntroList_.Set(GetDataFromList(entries, BNR_INTRO));
  urlList_.Set(GetDataFromList(entries, URL));
}

bool NewsForm::GetNewsDataFrmSrv() {
  const Array<String> entries = GetNewsDataListFrmSrv();
  if (entries.IsNull()) return false;
  FillLists(entries);
  return true;
}

// False means that nothing is cached. Otherwise the stored reply becomes the current one and goes
// through the same parsing as a fresh reply.
bool NewsForm::GetNewsDataFrmDevice() {
  const Array<int8_t> cached = GetPreferences(FILE_NAME);
  if (IsEmpty(cached)) return false;
  byteDataList_.Set(cached);
  FillLists(StringUtil::Split(java::lang::JString::New(cached), u"|"));
  return true;
}

// The name is encoded because it travels as a query value. An empty reply and a failed request
// both give null, so the caller has one case to test.
Array<int8_t> NewsForm::GetImgDataFrmSrv(const String& imgName) {
  try {
    if (Domein().IsEmpty()) throw IOException(u"no common host");
    const Array<int8_t> data =
        Http::Connect(imgPath_ + IMG_CGI + java::net::URLEncoder::Encode(imgName), nullptr, false);
    if (IsEmpty(data)) return nullptr;
    return data;
  } catch (const Exception& e) {
    Log::Info(LOG_IMAGE_FAILED, &e);
    return nullptr;
  }
}

bool NewsForm::IsSafeImageName(const String& name) {
  if (name.IsNull() || name.IsEmpty()) return false;
  // The list is cached beside the pictures under FILE_NAME, so a picture of that name would
  // overwrite it.
  if (name == u"." || name == u".." || name == FILE_NAME) return false;
  for (char16_t c : name.View()) {
    if (c == u'/' || c == u'\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

namespace {

// An image object without a decoded picture inside is treated as a failure too, so callers need
// only test for null.
Ref<Image> Decoded(const Array<int8_t>& data) {
  if (IsEmpty(data)) return nullptr;
  Ref<Image> image = Image::Load(ToUnsigned(data));
  return image && image->GetImage() ? image : nullptr;
}

}  // namespace

// A name that could reach another file counts as a picture that cannot be had. A cached picture
// that no longer reads or decodes is fetched again and cached anew; a picture that cannot be
// decoded counts as one that cannot be had, so that it never reaches the cache.
void NewsForm::GetNewsData() {
  // The cache is read only when the service gave no list.
  const bool fromServer = GetNewsDataFrmSrv();
  if (!fromServer && !GetNewsDataFrmDevice()) {
    Log::Info(LOG_NOTHING);
    return;
  }
  const Array<String> names = imgNameList_.Get();
  const int32_t n = names.Length();
  Array<Ref<Image>> images(n);
  Array<Array<int8_t>> bytes(n);
  std::vector<int32_t> repaired;
  for (int32_t i = 0; i < n; ++i) {
    // One unusable name ends the whole load: the pictures gathered so far are dropped and active_
    // keeps its earlier value.
    if (!IsSafeImageName(names[i])) return;
    // A picture that two entries name is had once a load.
    int32_t same = 0;
    while (same < i && names[same] != names[i]) ++same;
    // For names a, b, a the search at index 2 stops at 0 and reuses that result; when no earlier
    // name matches, it runs up to i itself.
    if (same < i) {
      bytes[i] = bytes[same];
      images[i] = images[same];
      continue;
    }
    // A cached picture is taken by name alone, so new contents under an old name are not fetched
    // while the cached copy still decodes.
    const bool cached = ExistPreferences(names[i]);
    Array<int8_t> data = cached ? GetPreferences(names[i]) : GetImgDataFrmSrv(names[i]);
    Ref<Image> image = Decoded(data);
    // Only a damaged cached copy earns a request here; a picture that was just fetched without
    // success is not asked for again.
    if (!image && cached) {
      data = GetImgDataFrmSrv(names[i]);
      image = Decoded(data);
      if (image) repaired.push_back(i);
    }
    if (!image) return;
    bytes[i] = data;
    images[i] = image;
  }
  // These must be set before the cache is written, as SetNewsDataToDevice takes the bytes from
  // byteImgList_.
  byteImgList_.Set(bytes);
  bnrImgList_.Set(images);
  if (fromServer) {
    SetNewsDataToDevice();
  } else {
    // The list came from the cache and is already there, so only the pictures fetched again need
    // writing.
    for (int32_t i : repaired) PutPreferences(names[i], bytes[i]);
  }
  // Set last, so that a reader on another thread who sees true also finds every list filled.
  active_ = true;
}

void NewsForm::SetNewsDataToDevice() {
  const Array<String> names = imgNameList_.Get();
  const Array<Array<int8_t>> images = byteImgList_.Get();
  if (IsPreferencesMode()) {
    // The list file is written after the pictures, so a write cut short among them leaves the
    // earlier list in place.
    for (int32_t i = 0; i < names.Length() && i < images.Length(); ++i) {
      PutPreferences(names[i], images[i]);
    }
    PutPreferences(FILE_NAME, byteDataList_.Get());
    return;
  }
  // The pictures go as one batch because each SaveData call writes out the whole system save.
  SaveData(names, images);
  SaveData(FILE_NAME, byteDataList_.Get());
}

// ---- the cache ----

bool NewsForm::IsPreferencesMode() {
  Ptr<AppData> app = AppData::GetInstance();
  // Without a system save there is nowhere to keep a blob, so files are used.
  if (!app->sysSave_) return true;
  return app->sysSave_->ints[SaveIds::SYSSAVEI_NEWS_BANNER_SAVE_FLAG] == SAVE_FLAG_FILES;
}

void NewsForm::PutPreferences(const String& key, const Array<int8_t>& data) {
  if (IsPreferencesMode()) {
    try {
      // Null data is written as an empty file; GetNewsData then finds a picture that does not
      // decode and fetches it again.
      Storage::Write(Storage::MEDIA_DATAFOLDER, SECURED, PRE_DIR + key,
                     ToUnsigned(data.IsNull() ? Array<int8_t>(0) : data));
      return;
    } catch (const Exception& e) {
      Log::Info(e.ToString());
      SaveData(PRE_DIR + key, data);
      return;
    }
  }
  SaveData(key, data);
}

Array<int8_t> NewsForm::GetPreferences(const String& key) {
  if (IsPreferencesMode()) {
    try {
      const Array<uint8_t> data = Storage::Read(Storage::MEDIA_DATAFOLDER, SECURED, PRE_DIR + key);
      return data.IsNull() ? nullptr : ToSigned(data);
    } catch (const Exception& e) {
      Log::Info(e.ToString());
      return SearchData(PRE_DIR + key);
    }
  }
  return SearchData(key);
}

bool NewsForm::ExistPreferences(const String& key) {
  if (IsPreferencesMode()) {
    try {
      Ref<Storage> storage = Storage::Open(Storage::MEDIA_DATAFOLDER, SECURED);
      const bool exists = storage->Exists(PRE_DIR + key);
      storage->Close();
      return exists;
    } catch (const Exception& e) {
      Log::Info(e.ToString());
      return ExistData(PRE_DIR + key);
    }
  }
  return ExistData(key);
}

// When this is false, lookups in the blob find nothing and SaveData does nothing.
bool NewsForm::CheckSystemData() {
  Ptr<AppData> app = AppData::GetInstance();
  return app->sysSave_ && !app->sysSave_->bins.IsNull() &&
         app->sysSave_->bins.Length() >= BLOB_COUNT_MIN;
}

const std::vector<Ref<NewsForm::NewsData>>& NewsForm::GetData() {
  if (dataListLoaded_) return dataList_;
  // Set before the parsing, so a missing or damaged blob is tried once and not again. From then on
  // dataList_ is the working copy, and changes made to the blob elsewhere are not noticed.
  dataListLoaded_ = true;
  dataList_.clear();
  if (!CheckSystemData()) return dataList_;
  const Array<int8_t> blob = AppData::GetInstance()->sysSave_->bins[SaveIds::SYSSAVEB_NEWS_BANNER];
  if (IsEmpty(blob)) return dataList_;
  try {
    Ref<java::io::ByteArrayInputStream> in = New<java::io::ByteArrayInputStream>(blob);
    const int32_t count = StreamUtil::ReadInt(in);
    for (int32_t i = 0; i < count; ++i) {
      Ref<NewsData> entry = New<NewsData>();
      entry->Read(StreamUtil::Read(in, true));
      dataList_.push_back(entry);
    }
  } catch (const Exception& e) {
    Log::Info(e.ToString());
    // Entries read before the error are dropped as well, so the list is either complete or empty.
    dataList_.clear();
  }
  return dataList_;
}

Array<int8_t> NewsForm::SearchData(const String& key) {
  for (const Ref<NewsData>& entry : GetData()) {
    if (entry->key_ == key) return entry->data_;
  }
  return nullptr;
}

bool NewsForm::ExistData(const String& key) { return !SearchData(key).IsNull(); }

void NewsForm::SaveData(const String& key, const Array<int8_t>& data) {
  SaveData(std::vector<Ref<NewsData>>{New<NewsData>(key, data)});
}

void NewsForm::SaveData(const Array<String>& keys, const Array<Array<int8_t>>& datas) {
  std::vector<Ref<NewsData>> list;
  for (int32_t i = 0; i < keys.Length() && i < datas.Length(); ++i) {
    list.push_back(New<NewsData>(keys[i], datas[i]));
  }
  SaveData(list);
}

void NewsForm::SaveData(const std::vector<Ref<NewsData>>& list) {
  if (!CheckSystemData()) return;
  // Called for its effect: it fills dataList_ from the stored blob. Without it, WriteBlob would
  // replace the stored entries with the new items alone.
  GetData();
  for (const Ref<NewsData>& item : list) {
    bool replaced = false;
    for (const Ref<NewsData>& entry : dataList_) {
      if (entry->key_ == item->key_) {
        entry->data_ = item->data_;
        replaced = true;
        break;
      }
    }
    // A known key has its bytes replaced, so saving adds no duplicates. Entries are not removed,
    // so pictures that left the news stay in the blob.
    if (!replaced) dataList_.push_back(item);
  }
  WriteBlob();
}

// Needs a passed CheckSystemData, as it uses the system save without testing it. The layout is a
// count followed by one block per entry, which GetData reads back.
void NewsForm::WriteBlob() {
  Ref<java::io::ByteArrayOutputStream> os = New<java::io::ByteArrayOutputStream>();
  StreamUtil::WriteInt(os, static_cast<int32_t>(dataList_.size()));
  for (const Ref<NewsData>& entry : dataList_) StreamUtil::Write(os, entry->Write(), true);
  Ptr<AppData> app = AppData::GetInstance();
  app->sysSave_->bins[SaveIds::SYSSAVEB_NEWS_BANNER] = os->ToByteArray();
  // Changed together with the blob and before SaveSystem, so that one save holds both.
  app->sysSave_->ints[SaveIds::SYSSAVEI_NEWS_BANNER_SAVE_FLAG] = SAVE_FLAG_BLOB;
  app->SaveSystem();
}

}  // namespace marrowtide::system::form
