// Screenshots at fixed output sizes: the store pages' pictures, the sharing picture and the debug
// captures. A run pauses the game, may switch to full screen and changes the canvas's aspect for
// each size, so it is a sequence of steps on a worker thread that hands every engine operation to
// the UI thread and lets a few frames pass between them, so that each change is drawn first.
//
// Every wait of a run is bounded: a screenshot the engine never writes, frames that stop coming or
// pictures that keep coming out unusable end the run as a failure, with its toast, rather than
// leaving the game paused for good.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/clock/clock.h"
#include "library/app/form/form_manager_base.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/j_thread.h"
#include "library/core/java/lang/string_ex.h"
#include "library/core/scope_guard.h"
#include "library/input/canvas.h"
#include "library/input/touch/surface_base.h"
#include "library/io/byte_cast.h"
#include "library/platform/selka_plugin.h"
#include "library/render/image/image.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/tessel_util.h"

namespace selka::tessel::form {

using common::cfg::Config;
using common::cfg::Platforms;
using java::lang::JThread;
using java::lang::StringEx;
using ui::Canvas;
using ui::IApplication;
using ui::Image;
using util::Log;

namespace {

// Frames that pass between two steps of a run, so that the last change is on the screen.
constexpr int32_t FRAMES_BETWEEN_STEPS = 10;
constexpr int64_t POLL_MILLIS = 10;
// How long one step may wait for its frames or its file before the run gives up.
constexpr int64_t STEP_TIMEOUT_MILLIS = 5000;
// How often one size is taken again when its picture comes out unusable.
constexpr int32_t UNUSABLE_RETRIES = 3;
// A picture smaller than this both ways was taken before the screen was drawn.
constexpr int32_t MIN_PICTURE_SIDE = 100;
constexpr int32_t OPAQUE_BLACK = static_cast<int32_t>(0xFF000000);
constexpr float PERCENT = 100;
constexpr float ROUNDING = 0.1f;

// The built-in sizes when the caller gives none.
Array<String> BuiltInTables(int32_t screenWidth, int32_t screenHeight) {
  if (screenWidth == 1280 && screenHeight == 720) {
    return Array<String>::Of({u"1280:720,_1280_720_switch"});
  }
  if (screenWidth == 1920 && screenHeight == 1080) {
    return Array<String>::Of({u"1920:1080,_1920_1080_androidLand"});
  }
  if (Config::LANDSCAPE_GAME) return Array<String>::Of({u"2796:1290,_i67", u"2732:2048,_iPro"});
  return Array<String>::Of({u"1290:2796,_i67", u"2048:2732,_iPro"});
}

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

String Trim(const String& text) {
  int32_t begin = 0, end = text.Length();
  while (begin < end && IsSpace(text.CharAt(begin))) ++begin;
  while (end > begin && IsSpace(text.CharAt(end - 1))) --end;
  return StringEx::SubstringJ(text, begin, end);
}

// The text before and after the first `separator`; all of it and null when there is none.
void SplitAt(const String& text, char16_t separator, String& first, String& rest) {
  const int32_t at = StringEx::IndexOf(text, separator);
  if (at < 0) {
    first = text;
    rest = String();
    return;
  }
  first = StringEx::SubstringJ(text, 0, at);
  rest = StringEx::SubstringJ(text, at + 1);
}

int32_t ParseSize(const String& text) { return java::lang::JInteger::ParseInt(Trim(text)); }

// The whole file; null when it cannot be read.
Array<int8_t> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  Array<int8_t> out(static_cast<int32_t>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i)
    out[static_cast<int32_t>(i)] = static_cast<int8_t>(bytes[i]);
  return out;
}

bool FileExists(const String& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(path.ToUtf8()), error);
}

String ThreeDigits(int32_t value) {
  String digits = String::FromInt(value);
  while (digits.Length() < 3) digits = u"0" + digits;
  return digits;
}

}  // namespace

// The settings a run found at its start, which it puts back at its end, and what it has saved.
class FormManagerBase::CaptureRun : public Object {
 public:
  Ref<surface::SurfaceBase> view;
  Array<String> tables;
  OnCaptureCompleted method;
  bool toTmpDirectory = false;
  bool wasPaused = false;
  bool wasFullscreen = false;
  bool admobEnabled = false;
  // The frame count of the latest step; written by the worker and by UI steps, never at once.
  std::atomic<int32_t> stopFrame{0};
  std::vector<String> files;
};

void FormManagerBase::Capture(Ptr<surface::SurfaceBase> view, Array<String> captureTables,
                              OnCaptureCompleted method, bool saveToTmpDirectory, bool fullscreen) {
  Ref<FormManagerBase> self(this);
  Ref<surface::SurfaceBase> target = view;
  RequestStoragePermission(
      [self, target, captureTables, method, saveToTmpDirectory, fullscreen](bool granted) {
        if (granted) self->Capture2(target, captureTables, method, saveToTmpDirectory, fullscreen);
      });
}

void FormManagerBase::Capture2(Ptr<surface::SurfaceBase> view, Array<String> captureTables,
                               OnCaptureCompleted method, bool saveToTmpDirectory,
                               bool fullscreen) {
  Ref<CaptureRun> run = New<CaptureRun>();
  run->view = view;
  run->method = std::move(method);
  run->toTmpDirectory = saveToTmpDirectory;
  run->wasPaused = IsPause();
  if (!run->wasPaused) SetPause(true);
  if (captureTables.IsNull()) {
    int32_t width = 0, height = 0;
    GetScreenSize(width, height);
    captureTables = BuiltInTables(width, height);
  }
  run->tables = captureTables;
  run->admobEnabled = Config::ADMOB_ENABLE;
  if (Config::TESSEL_EDITOR) Config::ADMOB_ENABLE = false;
  run->wasFullscreen = IsCanvasFullscreen();
  if (fullscreen) SetCanvasFullscreen(true);
  capturing_ = true;
  run->stopFrame = AppFrames();
  Ref<FormManagerBase> self(this);
  New<JThread>(std::function<void()>([self, run] { RunCapture(self, run); }))->Start();
}

void FormManagerBase::RunCapture(Ref<FormManagerBase> self, Ref<CaptureRun> run) {
  try {
    for (int32_t i = 0; i < run->tables.Length(); ++i) self->CaptureEntry(run, run->tables[i]);
    if (run->method) {
      Array<String> files(static_cast<int32_t>(run->files.size()));
      for (size_t i = 0; i < run->files.size(); ++i) files[static_cast<int32_t>(i)] = run->files[i];
      run->method(files);
    }
  } catch (const Exception& e) {
    const String text = e.Message().IsNull() ? e.ToString() : e.Message();
    IApplication::RunOnUiThread([self, text] { self->ShowToast(text); }, true);
  }
  IApplication::RunOnUiThread([self, run] { self->EndCapture(run); }, true);
}

void FormManagerBase::CaptureEntry(Ptr<CaptureRun> run, const String& entry) {
  String sizePart, suffix;
  SplitAt(entry, u',', sizePart, suffix);
  sizePart = Trim(sizePart);
  suffix = suffix.IsNull() ? String() : Trim(suffix);
  for (int32_t attempt = 0;; ++attempt) {
    int32_t width = 0, height = 0;
    String name = u"temporary_screenshot" + String::FromInt(captureCount_) + u".png";
    ++captureCount_;
    if (!sizePart.IsEmpty()) {
      String w, h;
      SplitAt(sizePart, u':', w, h);
      width = ParseSize(w);
      height = ParseSize(h.IsNull() ? String(u"") : h);
    }
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    const String folder = app ? app->GetDataPath() : String();
    // The engine writes its screenshots into the data folder on the phones, as in the editor.
    // Before the data folder is known they go to the working folder, never to the root.
    const bool inDataFolder = Config::TESSEL_EDITOR || Config::Platform() == Platforms::iOS ||
                              Config::Platform() == Platforms::Android;
    const String path =
        inDataFolder && !folder.IsNull() && !folder.IsEmpty() ? folder + u"/" + name : name;
    WaitFramesOnUiThread(run, [this, width, height] {
      if (width != 0) SetCanvasAspectRatio(width, height);
    });
    WaitFramesOnUiThread(run, [this, path] { TakeScreenshot(path); });
    const int64_t deadline = host::TickMillis() + STEP_TIMEOUT_MILLIS;
    while (!FileExists(path)) {
      if (host::TickMillis() >= deadline) {
        throw IOException(u"スクリーンショットが書き込まれませんでした: " + path);
      }
      JThread::Sleep(POLL_MILLIS);
    }
    Ref<FormManagerBase> self(this);
    Ref<CaptureRun> held(run);
    const bool usable = IApplication::RunOnUiThread(
        [self, held, path, width, height, suffix] {
          const bool done = self->ProcessCapture(held, path, width, height, suffix);
          held->stopFrame = self->AppFrames();
          return done;
        },
        true);
    if (usable) return;
    if (attempt + 1 >= UNUSABLE_RETRIES) {
      throw IOException(u"スクリーンショットが正しく撮影できませんでした: " + entry);
    }
  }
}

void FormManagerBase::WaitFramesOnUiThread(Ptr<CaptureRun> run, const std::function<void()>& step) {
  Ref<FormManagerBase> self(this);
  Ref<CaptureRun> held(run);
  const int64_t deadline = host::TickMillis() + STEP_TIMEOUT_MILLIS;
  for (;;) {
    const bool done = IApplication::RunOnUiThread(
        [self, held, &step] {
          const int32_t frames = self->AppFrames();
          if (frames - held->stopFrame < FRAMES_BETWEEN_STEPS) return false;
          held->stopFrame = frames;
          step();
          return true;
        },
        true);
    if (done) return;
    if (host::TickMillis() >= deadline) {
      throw IllegalStateException(u"スクリーンショットの撮影中に画面が更新されませんでした。");
    }
    JThread::Sleep(POLL_MILLIS);
  }
}

// On the UI thread: false when the picture was taken too early and the size must be taken again.
bool FormManagerBase::ProcessCapture(Ptr<CaptureRun> run, const String& path, int32_t width,
                                     int32_t height, const String& suffix) {
  const std::filesystem::path file(path.ToUtf8());
  const Array<int8_t> data = ReadWholeFile(file);
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  Ref<Image> image;
  try {
    if (data.IsNull()) throw IOException(u"スクリーンショットが読めません: " + path);
    image = Image::Load(io::ToUnsigned(data), Image::Format::ARGB32, Image::Filter::Trilinear);
    // Its pixels are read and scaled at once.
    image->Use();
  } catch (const Exception& e) {
    Log::Info(&e);
    return true;
  }
  ScopeGuard dispose([&] {
    if (image) image->Dispose();
  });
  const int32_t w = image->GetWidth(), h = image->GetHeight();
  if (w < MIN_PICTURE_SIDE && h < MIN_PICTURE_SIDE) return false;
  try {
    if (width == 0) {
      const float ratio = IApplication::GetScaleRatio(false);
      const int32_t x = run->view->GetX(), y = run->view->GetY();
      const int32_t vw = run->view->GetWidth(), vh = run->view->GetHeight();
      image->Resize(static_cast<int32_t>(static_cast<float>(vw) * PERCENT / ratio + ROUNDING),
                    static_cast<int32_t>(static_cast<float>(vh) * PERCENT / ratio - 1 + ROUNDING),
                    x, y, vw, vh - 1);
    } else {
      const int32_t needed = static_cast<int32_t>(
          static_cast<float>(w) * static_cast<float>(height) / static_cast<float>(width) +
          ROUNDING);
      if (h >= needed) {
        image->Resize(width, height, 0, 0, w, needed);
      } else {
        // Too short for the output's aspect: padded with black below.
        Ref<Image> padded =
            Image::CreateImage(w, needed, Image::Format::ARGB32, Image::Filter::Trilinear);
        Array<int32_t> pixels(w * needed);
        for (int32_t i = 0; i < pixels.Length(); ++i) pixels[i] = OPAQUE_BLACK;
        image->GetARGBPixels(0, 0, w, h, pixels, 0);
        padded->SetARGBPixels(0, 0, w, needed, pixels);
        image->Dispose();
        image = padded;
        image->Resize(width, height, 0, 0, w, needed);
      }
    }
    String name = u"{date}_gm" + ThreeDigits(Config::PID);
    if (!suffix.IsEmpty()) name = name + suffix;
    name = name + u".png";
    const Array<int8_t> png = io::ToSigned(util::TesselUtil::EncodeToPNG(image->GetTexture2D()));
    const String saved = SaveScreenshot(name, png, run->toTmpDirectory);
    if (!saved.IsNull()) run->files.push_back(saved);
  } catch (const Exception& e) {
    Log::Info(&e);
  }
  return true;
}

void FormManagerBase::EndCapture(Ptr<CaptureRun> run) {
  if (!run->wasPaused) SetPause(false);
  capturing_ = false;
  SetCanvasFullscreen(run->wasFullscreen);
  SetCanvasAspectRatio(0, 0);
  if (Config::TESSEL_EDITOR) Config::ADMOB_ENABLE = run->admobEnabled;
}

// ---- the engine and the platform ----------------------------------------------------------

void FormManagerBase::RequestStoragePermission(std::function<void(bool)> answered) {
  IApplication::GetCurrentApp()->RequestPermission(
      IApplication::Permissions::WRITE_EXTERNAL_STORAGE, String(), false,
      [answered](bool permitted) {
        answered(permitted);
        // A refusal ends the capture quietly, without the permission's error message.
        return false;
      });
}

int32_t FormManagerBase::AppFrames() { return IApplication::TotalFrames(); }

void FormManagerBase::GetScreenSize(int32_t& width, int32_t& height) {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  width = app ? app->ScreenWidth() : 0;
  height = app ? app->ScreenHeight() : 0;
}

bool FormManagerBase::IsCanvasFullscreen() { return Canvas::GetInstance()->IsFullscreen(); }

void FormManagerBase::SetCanvasFullscreen(bool enable) {
  Canvas::GetInstance()->Fullscreen(enable);
}

void FormManagerBase::SetCanvasAspectRatio(int32_t width, int32_t height) {
  if (width == 0) {
    Canvas::GetInstance()->SetAspectRatio();
  } else {
    Canvas::GetInstance()->SetAspectRatio(width, height);
  }
}

void FormManagerBase::TakeScreenshot(const String& path) {
  util::TesselUtil::CaptureScreenshot(path);
}

String FormManagerBase::SaveScreenshot(const String& name, const Array<int8_t>& png,
                                       bool toTmpDirectory) {
  String saved;
  const bool ok = toTmpDirectory ? native::SelkaPlugin::SaveToTmpCaptureDirectory(name, png, saved)
                                 : native::SelkaPlugin::SaveToSd(name, png, saved);
  return ok ? saved : String();
}

}  // namespace selka::tessel::form
