#pragma once

// The strip of news banners that a screen can show at the top or the bottom of the game
// screen: picture banners with a caption and an "Ad" mark, an introduction panel that slides in
// after a while, automatic advance, key and touch control, and a tap that opens the banner's
// link. Its content comes from the news holder, so it has banners only once the news is loaded.

#include <cstdint>
#include <vector>

#include "game/form/news_banner_view.h"
#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/string.h"
#include "library/input/keys.h"

namespace selka::tessel::ui {
class Canvas;
class Graphics;
class Image;
class TextLayout;
}  // namespace selka::tessel::ui
namespace selka::tessel::surface {
class TouchOption;
}
namespace marrowtide::main {
class AppData;
}
namespace marrowtide::surface {
class GameView;
}

namespace marrowtide::news {

class NewsBanner : public Object, public form::NewsBannerView {
 public:
  static constexpr int32_t RECOMMEND_TYPE_PREV = 1;
  static constexpr int32_t RECOMMEND_TYPE_NEXT = 2;

  struct Banner {
    static constexpr int32_t Width = 218;
    static constexpr int32_t Height = 70;
    Banner(Ref<selka::tessel::ui::Image> image, String bnrIntro, String intro, String url)
        : Image(std::move(image)),
          BnrIntro(std::move(bnrIntro)),
          Intro(std::move(intro)),
          Url(std::move(url)) {}
    Ref<selka::tessel::ui::Image> Image;
    String BnrIntro;
    String Intro;
    String Url;
  };

  // The keys that scroll the banner and open its link.
  struct KeyConfig {
    struct KeyId {
      int32_t Value = 0;
      int32_t KeyCode() const { return 1 << (Value & 31); }
    };
    KeyConfig(int32_t scrollNext, int32_t scrollPrev, int32_t openBrowser)
        : ScrollNext{scrollNext}, ScrollPrev{scrollPrev}, OpenBrowser{openBrowser} {}
    // The canvas's user keys 4, 5 and 6.
    static KeyConfig Default() {
      using Keys = selka::tessel::ui::KeyBits;
      return KeyConfig(Keys::KEYID_USER4, Keys::KEYID_USER5, Keys::KEYID_USER6);
    }
    KeyId ScrollNext;
    KeyId ScrollPrev;
    KeyId OpenBrowser;
  };

  // A touch area kept for the screen to register when it chooses.
  struct TouchCommand {
    int32_t ID = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
    int32_t Value = 0;
    Ref<selka::tessel::surface::TouchOption> Opt;
  };

  struct OptionFlags {
    static constexpr int32_t None = 0;
    static constexpr int32_t HideIfAdOff = 1;
    static constexpr int32_t TouchTopPriority = 2;
    static constexpr int32_t TouchMinPriority = 4;
    static constexpr int32_t AddTouchManually = 8;
  };

  enum class State : int32_t {
    ShowingBanner = 0,
    ScrollingInIntro = 1,
    ShowingIntro = 2,
    ScrollingInBanner = 3,
  };

  const char* TypeName() const override { return "NewsBanner"; }

  explicit NewsBanner(int32_t drawingScale = 80);
  NewsBanner(KeyConfig keyConfig, int32_t drawingScale, int32_t flag);

  // Hidden in landscape, and with HideIfAdOff while advertising is off.
  bool Visible() const;
  bool HasFlag(int32_t flag) const { return (flag_ & flag) != 0; }
  // The drawing scale in percent: 80 % of it on squarer screens.
  int32_t GetScale() const;
  int32_t GetHeight(bool containsBg) const;
  // One frame of keys, timer and motion.
  void Update() override;
  // Draws at the anchor point of the screen; errors are logged and the banner skipped.
  void Draw(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t anchor,
            bool drawBg) override;
  // Registers the touch areas that the last draw kept (with AddTouchManually).
  void AddTouchManually(Ptr<selka::tessel::ui::Graphics> g);
  // Whether a link may be handed to the system's opener: web and store addresses only.
  static bool IsOpenableLink(const String& url);

  int32_t GetBannerCount() const { return static_cast<int32_t>(recommendList_.size()); }
  State GetState() const { return state_; }
  int32_t GetCurrent() const { return recommend_; }
  const std::vector<TouchCommand>& GetTouchCommands() const { return touchCommands_; }

 private:
  // The frames of one slide (the measured frame rate) and of the wait before the next move.
  int32_t ScrollFrames() const;
  int32_t WaitFrames() const;
  void StartSlide(int32_t type);
  void OpenCurrentLink();
  void UpdateShown();
  void UpdateIntroSlide();
  void UpdateBannerSlide();
  void DrawInner(Ptr<selka::tessel::ui::Graphics> g, int32_t x, int32_t y, int32_t anchor,
                 bool drawBg);
  void DrawBanners(Ptr<selka::tessel::ui::Graphics> g, int32_t left, int32_t top);
  void DrawBanner(Ptr<selka::tessel::ui::Graphics> g, const Banner& banner, int32_t left,
                  int32_t top, int32_t w, int32_t h, bool caption);
  void AddTouchAreas(Ptr<selka::tessel::ui::Graphics> g, int32_t left, int32_t top);
  float DrawingRatio() const;

  Weak<main::AppData> apdat_;
  Ref<selka::tessel::ui::Canvas> canvas_;
  Weak<surface::GameView> view_;
  KeyConfig keyConfig_;
  int32_t drawingScale_ = 80;
  int32_t flag_ = OptionFlags::None;
  Ref<selka::tessel::ui::Image> sozaiImg_;
  std::vector<Banner> recommendList_;
  std::vector<TouchCommand> touchCommands_;
  State state_ = State::ShowingBanner;
  int32_t recommend_ = 0;
  int32_t recommendFrame_ = 0;
  int32_t recommendScrollX_ = 0;
  int32_t recommendScrollX2_ = 0;
  int32_t recommendType_ = 0;
  int32_t introScrollX_ = 0;
  int32_t autoBannerScroll_ = 0;
  Ref<selka::tessel::ui::TextLayout> textlayout_;
};

}  // namespace marrowtide::news
