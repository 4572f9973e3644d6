/*
 * Loads the service's news into a news holder and turns it into rotating banners. GetNewsData asks
 * for the list, then for each picture that the cache cannot supply, and goes active only when
 * everything was had; an empty or failed list request falls back to the cached list. The cache is
 * either files under "news/" or one blob in the system save, chosen by a save flag. The news tests
 * make fresh holders to stand for restarts, whereas the banner tests fill the single shared holder
 * directly and step the banner frame by frame.
 */
#include "game/online/news_form.h"

#include <gtest/gtest.h>

#include <string>

#include "game/online/news_banner.h"
#include "game/state/app_data.h"
#include "game/surface/game_view.h"
#include "library/core/exception.h"
#include "library/io/property.h"
#include "library/io/storage.h"
#include "library/util/config.h"
#include "tests/library/app/stack_fixture.h"
#include "tests/library/render/image/image_fixture.h"
#include "tests/library/service/service_fixture.h"
#include "tests/support/fresh_process.h"

namespace marrowtide::system::form {
namespace {

using main::AppData;
using news::NewsBanner;
using selka::tessel::io::Storage;
using selka::tessel::util::Property;
using service_test::ServiceTest;

// A 4 by 4 picture of one colour as raw bytes for the service. The explicit length matters because
// PNG data contains zero bytes, at which a plain C string would end.
std::string Png(uint32_t argb) {
  const Array<uint8_t> png = image_test::SolidPng(4, 4, argb);
  return std::string(reinterpret_cast<const char*>(png.Data()), png.Length());
}

// Checks the file cache alone; news kept in the system save's blob is not seen here.
bool Cached(const std::string& name) {
  return Storage::Exists(Storage::MEDIA_DATAFOLDER, String::FromUtf8("news/" + name));
}

// The news screen reads the service's host once a process: each test reads it in a process of its
// own (ExpectInAFreshProcess), whatever host an earlier test of this program left it.
class NewsTest : public ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    app_ = AppData::CreateForTools();
    app_->sysSave_ =
        New<Property>(AppData::defSysSaveP_(), AppData::defSysSaveI_(), AppData::defSysSaveL_(),
                      AppData::defSysSaveS_(), AppData::defSysSaveB_());
    // The list starts empty while three pictures are on offer, so each test decides what is news
    // by setting the list alone.
    service_->SetNews("");
    service_->PutNewsImage("a.png", Png(0xFFFF0000));
    service_->PutNewsImage("b.png", Png(0xFF00FF00));
    service_->PutNewsImage("bg.png", Png(0xFF0000FF));
  }
  void TearDown() override {
    app_->sysSave_ = nullptr;
    ServiceTest::TearDown();
  }
  // A holder made this way has nothing in its lists yet, so whatever it shows came from the
  // service or from the cache, as after a restart.
  static Ref<NewsForm> Holder() {
    Ref<NewsForm> news = New<NewsForm>();
    news->Init();
    return news;
  }
  // Counts picture downloads so far; an unchanged count is how the tests know that a picture came
  // from the cache.
  size_t ImageRequests() const { return service_->RequestsOf("getImgData.php").size(); }

  Ref<AppData> app_;
};

TEST(NewsImageName, OnlyPlainNamesMayNameACachedFile) {
  // A name from the service becomes part of a path under "news/", so both kinds of slash, "." and
  // "..", control characters and the empty name are refused. "news.bin" is refused as well because
  // the cached list itself lives there, and a picture of that name would overwrite it.
  for (const char16_t* bad : {u"", u".", u"..", u"news.bin", u"../news.bin", u"a/b.png",
                              u"a\\b.png", u"a\x01.png", u"..\\rs"}) {
    EXPECT_FALSE(NewsForm::IsSafeImageName(String::FromUtf16(bad)))
        << String::FromUtf16(bad).ToUtf8();
  }
  EXPECT_FALSE(NewsForm::IsSafeImageName(String()));
  // Dots alone do not disqualify a name: "...png" is an ordinary file name, as are names with
  // spaces or Japanese letters.
  for (const char16_t* good : {u"a.png", u"banner 2.png", u"...png", u"お知らせ.jpg"}) {
    EXPECT_TRUE(NewsForm::IsSafeImageName(String::FromUtf16(good)))
        << String::FromUtf16(good).ToUtf8();
  }
}

TEST_F(NewsTest, TheServersNewsLoadsAndIsCachedInFilesThenServesWithoutIt) {
  test_support::ExpectInAFreshProcess([&] {
    // Entries are separated by "|" and their four fields by "#": picture, intro, caption and link.
    // The last entry supplies the background picture and fills the other fields with "-".
    service_->SetNews(
        "a.png#Intro A#Caption A#https://a.test/|b.png#Intro B#Caption B#"
        "https://b.test/|bg.png#-#-#-");
    Ref<NewsForm> news = Holder();
    news->GetNewsData();
    ASSERT_TRUE(news->isNewsActive());
    // The background counts as an entry here, so two banners give a length of 3.
    ASSERT_EQ(news->GetBnrImgList().Length(), 3);
    // The banner intro list holds the third field and the intro list the second, which is easy to
    // swap.
    EXPECT_EQ(news->GetBnrIntroList()[1].ToUtf8(), "Caption B");
    EXPECT_EQ(news->GetIntroList()[0].ToUtf8(), "Intro A");
    EXPECT_EQ(news->GetUrlList()[0].ToUtf8(), "https://a.test/");
    const auto query = service_->RequestsOf("getCommonNews.php").at(0).query;
    EXPECT_EQ(query.at("platform"), "0");
    EXPECT_EQ(query.at("gid"), "100");
    // The language is sent without a hyphen, so a tag such as "en-US" would fail here.
    EXPECT_EQ(query.at("lang").find('-'), std::string::npos);
    EXPECT_EQ(ImageRequests(), 3u);
    for (const char* name : {"a.png", "b.png", "bg.png", "news.bin"}) EXPECT_TRUE(Cached(name));
    // With working file storage the system save holds nothing of the news.
    EXPECT_EQ(app_->sysSave_->ints[AppData::SYSSAVEI_NEWS_BANNER_SAVE_FLAG], 1);
    EXPECT_EQ(app_->sysSave_->bins[AppData::SYSSAVEB_NEWS_BANNER].Length(), 0);

    // An empty reply falls back to the cache, whose pictures are never fetched again.
    service_->SetNews("");
    // A new holder has to find the list in news.bin and the pictures in their files, so the count
    // of three downloads must not grow.
    Ref<NewsForm> later = Holder();
    later->GetNewsData();
    EXPECT_TRUE(later->isNewsActive());
    EXPECT_EQ(later->GetBnrIntroList()[0].ToUtf8(), "Caption A");
    EXPECT_EQ(ImageRequests(), 3u);

    // A failed request does the same.
    service_->SetFault("getCommonNews.php", test::LoopbackService::Fault::ErrorCode, 500, "down");
    Ref<NewsForm> offline = Holder();
    offline->GetNewsData();
    EXPECT_TRUE(offline->isNewsActive());
  });
}

TEST_F(NewsTest, NothingToShowLeavesTheBannerOff) {
  test_support::ExpectInAFreshProcess([&] {
    // One bad entry turns off the whole news, even where the other picture could be had: in the
    // second case a.png exists and only missing.png does not.
    struct Case {
      const char* what;
      const char* reply;
    } cases[] = {
        {"no news anywhere", ""},
        {"a picture that cannot be had", "a.png#I#C#U|missing.png#-#-#-"},
        {"a name that climbs out of the cache", "../a.png#I#C#U|bg.png#-#-#-"},
        {"a name of the list file", "news.bin#I#C#U|bg.png#-#-#-"},
    };
    for (const Case& c : cases) {
      service_->SetNews(c.reply);
      Ref<NewsForm> news = Holder();
      news->GetNewsData();
      EXPECT_FALSE(news->isNewsActive()) << c.what;
      // The list must not be cached when its load failed, or a later start without the service
      // would bring the same bad list back.
      EXPECT_FALSE(Cached("news.bin")) << c.what;
    }
    // The unsafe names were never asked for.
    for (const auto& request : service_->RequestsOf("getImgData.php")) {
      EXPECT_NE(request.clear.at("img"), "../a.png");
      EXPECT_NE(request.clear.at("img"), "news.bin");
    }
    // An entry without its four fields fails the load.
    service_->SetNews("a.png#I#C#U|");
    // The trailing "|" opens an entry that has no fields. Unlike the cases above, this does not
    // just leave the banner off but throws, so a caller of GetNewsData has to expect an exception.
    EXPECT_THROW(Holder()->GetNewsData(), Exception);
  });
}

// A cached picture that no longer decodes is fetched again and cached anew, also while the
// list itself comes from the cache; a picture that cannot be decoded is never cached.
TEST_F(NewsTest, ABrokenCachedPictureIsFetchedAgain) {
  test_support::ExpectInAFreshProcess([&] {
    service_->SetNews("a.png#I#C#U|bg.png#-#-#-");
    // The first load fills the cache with both pictures and the list. Its holder lives only inside
    // the lambda, so the rounds below cannot draw on pictures it had in memory.
    ASSERT_TRUE([&] {
      Ref<NewsForm> news = Holder();
      news->GetNewsData();
      return news->isNewsActive();
    }());
    const Array<uint8_t> broken = Array<uint8_t>::Of({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    // The first round gets the list from the service, the second, with an empty reply, from the
    // cache. The picture is broken anew in each because the round before repaired it.
    for (const char* server : {"a.png#I#C#U|bg.png#-#-#-", ""}) {
      Storage::Write(Storage::MEDIA_DATAFOLDER, true, u"news/a.png", broken);
      service_->SetNews(server);
      const size_t before = ImageRequests();
      Ref<NewsForm> news = Holder();
      news->GetNewsData();
      EXPECT_TRUE(news->isNewsActive()) << server;
      // Exactly one more download: a.png is fetched again while bg.png, still intact, comes from
      // its file.
      EXPECT_EQ(ImageRequests(), before + 1) << server;
      EXPECT_GT(news->GetBnrImgList()[0]->GetWidth(), 0) << server;
      // The file is as long as the real picture again, so the download was also written back over
      // the nine broken bytes.
      EXPECT_EQ(Storage::Read(Storage::MEDIA_DATAFOLDER, true, u"news/a.png").Length(),
                static_cast<int32_t>(Png(0xFFFF0000).size()))
          << server;
    }

    // The service sends a picture that does not decode: nothing is shown and nothing cached.
    service_->PutNewsImage("c.png", "not a png");
    service_->SetNews("c.png#I#C#U|bg.png#-#-#-");
    Ref<NewsForm> news = Holder();
    news->GetNewsData();
    // The cache still holds the earlier list with a.png, yet it is not shown: the fallback is for
    // an empty or failed list, not for a list whose picture is bad.
    EXPECT_FALSE(news->isNewsActive());
    EXPECT_FALSE(Cached("c.png"));
  });
}

TEST_F(NewsTest, APictureTwoEntriesNameIsFetchedOnce) {
  test_support::ExpectInAFreshProcess([&] {
    service_->SetNews("a.png#I#C#U|a.png#J#D#V|bg.png#-#-#-");
    Ref<NewsForm> news = Holder();
    news->GetNewsData();
    ASSERT_TRUE(news->isNewsActive());
    // Three entries name two different pictures, so two downloads suffice, and both a.png entries
    // share one image.
    EXPECT_EQ(ImageRequests(), 2u);
    EXPECT_EQ(news->GetBnrImgList()[1], news->GetBnrImgList()[0]);
  });
}

TEST_F(NewsTest, AnImageNameTravelsEncoded) {
  test_support::ExpectInAFreshProcess([&] {
    // Sent unencoded, the "&" would end the parameter and the service would look for "a b"; the
    // space needs encoding too.
    service_->PutNewsImage("a b&c.png", Png(0xFFFFFFFF));
    service_->SetNews("a b&c.png#I#C#U|bg.png#-#-#-");
    Ref<NewsForm> news = Holder();
    news->GetNewsData();
    EXPECT_TRUE(news->isNewsActive());
    EXPECT_EQ(service_->RequestsOf("getImgData.php").at(0).clear.at("img"), "a b&c.png");
  });
}

TEST_F(NewsTest, TheBlobCacheMergesItsItemsAndSurvivesARestart) {
  test_support::ExpectInAFreshProcess([&] {
    // With the flag at 0 the news goes into the system save's blob instead of files, which is why
    // no news.bin appears below.
    app_->sysSave_->ints[AppData::SYSSAVEI_NEWS_BANNER_SAVE_FLAG] = 0;
    service_->SetNews("a.png#I#C#U|bg.png#-#-#-");
    Ref<NewsForm> news = Holder();
    news->GetNewsData();
    ASSERT_TRUE(news->isNewsActive());
    EXPECT_FALSE(Cached("news.bin"));
    EXPECT_GT(app_->sysSave_->bins[AppData::SYSSAVEB_NEWS_BANNER].Length(), 0);
    news->SaveData(u"a.png", service_test::Bytes("new"));
    // The blob holds three items, the list, a.png and bg.png. Saving a.png again replaces its
    // item, where an append would make four.
    EXPECT_EQ(news->GetData().size(), 3u);

    // This holder knows only what it reads from the system save, so finding "new" shows that
    // SaveData reached the blob and not just the first holder's memory.
    Ref<NewsForm> again = Holder();
    EXPECT_EQ(service_test::Text(again->SearchData(u"a.png")), "new");
    EXPECT_TRUE(again->ExistData(u"news.bin"));
    EXPECT_FALSE(again->ExistData(u"b.png"));
    // A blob that does not parse counts as empty.
    app_->sysSave_->bins[AppData::SYSSAVEB_NEWS_BANNER] = service_test::Bytes("\x7f\0\0\0");
    EXPECT_TRUE(Holder()->GetData().empty());
  });
}

// The banner reads the one news holder, so these tests fill it by hand. Its screen manager has
// measured no frame rate, as before the first frame of a game.
class BannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppData::CreateForTools();
    manager_ = New<app_test::TestManager>();
    view_ = surface::GameView::GetInstance();
    // Full scale and a tall 240 by 400 view make a banner visible at its given size; tests that
    // need another shape change it themselves.
    view_->SetScaleRatio(100);
    view_->SetSize(240, 400);
    // The lists belong together by index, so all four must have the same length. The third entry
    // plays the background.
    Ptr<NewsForm> news = NewsForm::GetInstance();
    Array<Ref<selka::tessel::ui::Image>> images(3);
    for (int32_t i = 0; i < 3; ++i)
      images[i] = selka::tessel::ui::Image::Load(image_test::SolidPng(8, 8, 0xFF808080));
    news->bnrImgList_.Set(images);
    news->bnrIntroList_.Set(Array<String>::Of({String(u"A"), String(u"B"), String(u"-")}));
    news->introList_.Set(Array<String>::Of({String(u"a"), String(u"b"), String(u"-")}));
    news->urlList_.Set(
        Array<String>::Of({String(u"https://a"), String(u"file:///etc"), String(u"-")}));
    news->active_ = true;
  }
  void TearDown() override {
    // The news holder and the configuration outlive the test, so both are switched off again. The
    // kept manager is put back before the test's own is let go.
    NewsForm::GetInstance()->active_ = false;
    selka::common::cfg::Config::ADMOB_ENABLE = false;
    managerKept_.PutBack();
    manager_ = nullptr;
  }
  app_test::ManagerKept managerKept_;
  Ref<app_test::TestManager> manager_;
  Ref<surface::GameView> view_;
};

TEST_F(BannerTest, EveryEntryButTheLastIsABannerAndTheTimerMovesThemOn) {
  Ref<NewsBanner> banner = New<NewsBanner>();
  ASSERT_EQ(banner->GetBannerCount(), 2);
  // Without a measured frame rate a slide takes one frame and the wait four.
  for (int32_t i = 0; i < 5; ++i) banner->Update();
  // The banner is shown for four frames and the fifth update starts the slide. One more ends it,
  // and the intro then waits and slides in the same way: 5 + 1 + 5 + 1 = 12 updates lead to the
  // second banner, index 1.
  EXPECT_EQ(banner->GetState(), NewsBanner::State::ScrollingInIntro);
  banner->Update();
  EXPECT_EQ(banner->GetState(), NewsBanner::State::ShowingIntro);
  for (int32_t i = 0; i < 5; ++i) banner->Update();
  EXPECT_EQ(banner->GetState(), NewsBanner::State::ScrollingInBanner);
  banner->Update();
  EXPECT_EQ(banner->GetState(), NewsBanner::State::ShowingBanner);
  EXPECT_EQ(banner->GetCurrent(), 1);
}

TEST_F(BannerTest, ScaleVisibilityAndLinks) {
  Ref<NewsBanner> banner = New<NewsBanner>(100);
  EXPECT_EQ(banner->GetScale(), 100);
  EXPECT_EQ(banner->GetHeight(true), 72);
  // At 3 : 4 a width of 240 goes with a height of 320, so a height of 300 is squarer and the scale
  // falls from 100 to 80.
  view_->SetSize(240, 300);  // squarer than 3 : 4 draws smaller
  EXPECT_EQ(banner->GetScale(), 80);
  EXPECT_TRUE(banner->Visible());
  view_->SetSize(300, 240);
  // A view wider than it is high hides the banner altogether.
  EXPECT_FALSE(banner->Visible());
  banner->Update();
  EXPECT_EQ(banner->GetState(), NewsBanner::State::ShowingBanner);
  // The tall size is restored first, so that the advertising setting alone decides whether the
  // next banner shows.
  view_->SetSize(240, 400);
  Ref<NewsBanner> ad =
      New<NewsBanner>(NewsBanner::KeyConfig::Default(), 80, NewsBanner::OptionFlags::HideIfAdOff);
  EXPECT_FALSE(ad->Visible());
  selka::common::cfg::Config::ADMOB_ENABLE = true;
  EXPECT_TRUE(ad->Visible());

  for (const char16_t* url : {u"https://a.test/x", u"http://a.test", u"market://details?id=x"}) {
    EXPECT_TRUE(NewsBanner::IsOpenableLink(String::FromUtf16(url)));
  }
  for (const char16_t* url :
       {u"file:///etc/passwd", u"javascript:x", u"/home", u"", u"https://", u"intent://x"}) {
    EXPECT_FALSE(NewsBanner::IsOpenableLink(String::FromUtf16(url)))
        << String::FromUtf16(url).ToUtf8();
  }
  EXPECT_FALSE(NewsBanner::IsOpenableLink(String()));
}

}  // namespace
}  // namespace marrowtide::system::form
