#pragma once

// Hands a text, a link and optionally a picture to the phone's share chooser, so that the player
// can post them to a social network or send them. A text is shared at once; a screenshot share
// first has the screen framework capture the current screen to a picture file and shares it once
// the file is there. The chooser itself belongs to the platform; no screen of the game shares,
// this is a facility of the library.

#include <functional>

#include "library/app/scene.h"
#include "library/core/core.h"

namespace selka::tessel::util {

class SNSShareUtil {
 public:
  SNSShareUtil() = delete;

  // Called when a screenshot share has its picture.
  using OnCaptureCompleted = std::function<void()>;

  // Runs the sharing routine on its temporary scene object: without a picture it opens the
  // chooser at once; with one it waits, frame after frame, for the picture file to exist and
  // opens the chooser at the end of the frame after the one in which it first saw the file.
  class ShareBehaviour : public ui::Component {
   public:
    static constexpr char16_t OBJECT_NAME[] = u"SNSShare";
    void Begin(const String& text, const String& url, const String& imagePath);
    void OnEndOfFrame() override;

   private:
    void Open();
    String text_;
    String url_;
    String imagePath_;
    bool seen_ = false;
  };

  // Shares a translated text ("<br>" as line breaks) and a link, without a picture.
  static void ShareText(const String& text, const String& url);
  // Starts the sharing routine; `imagePath` none shares no picture.
  static void Share(const String& text, const String& url, const String& imagePath = nullptr);
  // Captures the screen at the canvas's size, then shares text, link and the first picture taken;
  // `method` is called when the capture has ended, and a capture that took no picture shares
  // nothing.
  static void ShareScreenshot2(const String& text, const String& url,
                               OnCaptureCompleted method = nullptr);
  // Out of service: the shared storage cannot be reached. Logs so and calls `method` on the UI
  // thread two seconds later; nothing is shared.
  static void ShareScreenshot(const String& text, const String& url,
                              OnCaptureCompleted method = nullptr);
  // The end of a screenshot share's capture with the pictures it took: `method` first, then the
  // first picture, found under the shared storage's folder, is shared with the text and link.
  static void ShareCaptured(const String& text, const String& url, const OnCaptureCompleted& method,
                            const Array<String>& files);
  // The one capture size of a share: the canvas's width and height ("240:280,_share_screenshot").
  static Array<String> GetCaptureTables();

  // The folder of the device's shared storage under which the captures are kept.
  static constexpr char16_t SHARED_FOLDER[] = u"/tovrin/";
  // How long the out-of-service share waits before it answers.
  static constexpr int64_t OUT_OF_SERVICE_WAIT = 2000;
};

}  // namespace selka::tessel::util
