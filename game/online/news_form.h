#pragma once

// The news of the maker's common service: a short list of recommendation banners, each with a
// picture, a caption, an introduction text and a link. The holder fetches the list and the
// pictures, keeps both on the device and serves them to the news banner. It is a screen class
// by descent but only ever used as the one holder of the news; the banner shows nothing until
// `GetNewsData` has loaded the list and every picture.

#include <atomic>
#include <cstdint>
#include <vector>

#include "game/form/my_form_base.h"
#include "library/core/array.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Image;
}

namespace marrowtide::system::form {

class NewsForm : public marrowtide::form::MyFormBase {
 public:
  static constexpr int32_t FORMID_NEWS = 913;
  static constexpr char16_t PRE_DIR[] = u"news/";
  static constexpr char16_t FILE_NAME[] = u"news.bin";
  static constexpr int32_t IMG_NAME = 0;
  static constexpr int32_t INTRO = 1;
  static constexpr int32_t BNR_INTRO = 2;
  static constexpr int32_t URL = 3;
  static constexpr char16_t DELIMITER = u'#';
  // The fields every entry must hold.
  static constexpr int32_t FIELD_COUNT = 4;
  // The system save holds the blob cache once it has this many blobs.
  static constexpr int32_t BLOB_COUNT_MIN = 21;

  // One item of the blob cache.
  class NewsData : public Object {
   public:
    const char* TypeName() const override { return "NewsForm.NewsData"; }
    NewsData() = default;
    NewsData(const String& key, const Array<int8_t>& data) : key_(key), data_(data) {}
    Array<int8_t> Write() const;
    void Read(const Array<int8_t>& b);
    String key_;
    Array<int8_t> data_;
  };

  const char* TypeName() const override { return "NewsForm"; }
  String ToString() const override { return u"NewsForm"; }

  NewsForm();
  // The holder, made and initialised on first use.
  static Ptr<NewsForm> GetInstance();

  bool Init() override;
  bool Finish() override { return MyFormBase::Finish(); }

  // Loads the news from the service, or else from the cache, and every picture. It sends
  // requests and must run on a worker.
  void GetNewsData();
  bool GetNewsDataFrmSrv();
  Array<String> GetNewsDataListFrmSrv();
  bool GetNewsDataFrmDevice();
  Array<int8_t> GetImgDataFrmSrv(const String& imgName);
  static Array<String> GetDataFromList(const Array<String>& dataList, int32_t type);
  static String GetLangCodeByNews();
  void SetNewsDataToDevice();

  // ---- the cache: files, or entries of a system-save blob ----
  static bool IsPreferencesMode();
  void PutPreferences(const String& key, const Array<int8_t>& data);
  Array<int8_t> GetPreferences(const String& key);
  bool ExistPreferences(const String& key);
  void SaveData(const String& key, const Array<int8_t>& data);
  void SaveData(const Array<String>& keys, const Array<Array<int8_t>>& datas);
  void SaveData(const std::vector<Ref<NewsData>>& list);
  const std::vector<Ref<NewsData>>& GetData();
  Array<int8_t> SearchData(const String& key);
  bool ExistData(const String& key);
  static bool CheckSystemData();
  // A name from the service's reply that may name a cached file: not empty, not "." or "..",
  // not the list file, and without separators or control characters.
  static bool IsSafeImageName(const String& name);

  Array<Ref<selka::tessel::ui::Image>> GetBnrImgList() const { return bnrImgList_.Get(); }
  Array<String> GetIntroList() const { return introList_.Get(); }
  Array<String> GetBnrIntroList() const { return bnrIntroList_.Get(); }
  Array<String> GetUrlList() const { return urlList_.Get(); }
  bool isNewsActive() const { return active_; }

  // The base address of the common service, ending in "/"; empty when no host is set.
  static String Domein();
  static inline const char16_t cgiPath_[] =
      u"com/cgi/getCommonNews.php?lang=<0>&platform=<1>&gid=<2>";
  static String imgPath_;

  int32_t platform_ = 0;
  Shared<Array<int8_t>> byteDataList_;
  Shared<Array<String>> imgNameList_;
  Shared<Array<Array<int8_t>>> byteImgList_;
  Shared<Array<Ref<selka::tessel::ui::Image>>> bnrImgList_;
  Shared<Array<String>> introList_;
  Shared<Array<String>> bnrIntroList_;
  Shared<Array<String>> urlList_;
  std::atomic<bool> active_{false};
  std::vector<Ref<NewsData>> dataList_;
  bool dataListLoaded_ = false;

 private:
  void FillLists(const Array<String>& entries);
  void WriteBlob();

  static inline Ref<NewsForm>* news_ = new Ref<NewsForm>();
};

}  // namespace marrowtide::system::form
