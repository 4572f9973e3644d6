// Pre-rendered text images: the description record, finding an image by key, the queue of the
// font-image tool, and the tool's pipeline from a colour-coded capture to the written image.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/app/app.h"
#include "host/assets/assets.h"
#include "host/device/java.h"
#include "host/gpu/gpu.h"
#include "host/phone/phone.h"
#include "host/store/data_folder.h"
#include "library/app/form/graphics_font_form.h"
#include "library/app/graphics_font.h"
#include "library/lang/language.h"
#include "library/platform/display_metrics.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/library/app/stack_fixture.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;
using selka::common::cfg::Config;
using selka::tessel::form::GraphicsFontForm;
using selka::tessel::util::GraphicsFont;
using Color = host::gpu::Color;

// Exercises text images from the description record to the decoded PNG, with files kept in a
// temporary folder. Records made by the fixture go to Create, which queues work in the static
// taskList_; the tool's form takes it from there, recolours a capture and writes the image beside
// its hash. Search and Draw go the other way, from packaged files into the static cache
// renderData_. Both containers outlive a test, so the fixture empties them. The pixel tests need
// none of this and call the form's static functions directly.
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color RED{1, 0, 0, 1};
constexpr Color BLACK{0, 0, 0, 1};

// Reads the whole file as raw bytes. A file that can't be opened gives an empty vector, so a
// missing output shows up as a failed comparison or decode in the caller.
std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A capture of the tool's screen: blue, with a red text body of w × h at (x, y) and a one-pixel
// black ring around it.
std::vector<uint8_t> CapturePng(int width, int height, int x, int y, int w, int h) {
  // The size is widened before multiplying, so the product is not computed in int.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      uint8_t* p = &rgba[(static_cast<size_t>(py) * width + px) * 4];
      // The ring test also covers the body's own pixels, which is why red is set from `body` and
      // blue is cleared by `ring`. For a 20 × 8 body at (40, 40) the ring spans x 39 to 60 and y
      // 39 to 48, a block of 22 × 10.
      const bool ring = px >= x - 1 && px <= x + w && py >= y - 1 && py <= y + h;
      const bool body = px >= x && px < x + w && py >= y && py < y + h;
      p[0] = body ? 255 : 0;
      p[1] = 0;
      p[2] = ring ? 0 : 255;
      p[3] = 255;
    }
  }
  return host::gpu::EncodePng(rgba, width, height);
}

class GraphicsFontTest : public StackTest {
 protected:
  void SetUp() override {
    StackTest::SetUp();
    // mkdtemp fills in the X characters in place, so the pattern must be a writable string and not
    // a literal.
    std::string pattern = (fs::temp_directory_path() / "mt-gfont-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    host::DataFolder::SetCurrent(std::make_shared<host::DataFolder>(root_ / "data"));
    host::java::ClearClasses();
    host::phone::Install();
    previousAssets_ = host::assets::Root();
    host::assets::SetRoot(root_ / "assets");
    // The tool reads and writes relative paths such as gfont_temp.png, so the working directory
    // moves into the temporary folder. The old one has to be saved before that move.
    previousDir_ = fs::current_path();
    fs::current_path(root_);
    Config::ROOT_FOLDER = u"";
  }
  // Images are disposed while the cache still holds their records, and only then is the cache
  // cleared. The working directory and the assets root are put back before the temporary folder is
  // deleted, so neither is left pointing at a removed path.
  void TearDown() override {
    for (auto& [file, data] : GraphicsFont::renderData_) data->Dispose();
    GraphicsFont::renderData_.clear();
    GraphicsFont::taskList_.clear();
    Config::TESSEL_EDITOR = false;
    fs::current_path(previousDir_);
    host::assets::SetRoot(previousAssets_);
    StackTest::TearDown();
    host::DataFolder::SetCurrent(nullptr);
    fs::remove_all(root_);
  }
  // An image and its hash file in the packaged folder of the current language.
  void Ship(const std::string& file, int width, const std::string& hash) {
    // Language-dependent, like the lookup itself: the folder comes from GetFolder at the time of
    // the call.
    const fs::path folder = root_ / "assets" / "Data" / GraphicsFont::GetFolder().ToUtf8();
    fs::create_directories(folder);
    // Filling the bytes with 255 makes an opaque white image, 8 rows high, which stands out
    // against a black screen.
    const std::vector<uint8_t> rgba(static_cast<size_t>(width) * 8 * 4, 255);
    const std::vector<uint8_t> png = host::gpu::EncodePng(rgba, width, 8);
    std::ofstream(folder / (file + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // An empty hash writes no hash file at all, which gives an image without a recorded
    // description.
    if (!hash.empty()) std::ofstream(folder / (file + "_hash.txt")) << hash;
  }
  // Colours are packed as alpha, red, green, blue. 0xFFFFCC00 is opaque with red 255, green 204
  // and blue 0, so it reads as (1, 0.8, 0, 1); the outline 0xFF000080 is a blue of 128. The casts
  // are there because these values exceed the positive range of int32_t.
  Ref<GraphicsFont::Data> Gold(const String& file) {
    return New<GraphicsFont::Data>(file, u"Ahoy", 12, 0, Array<int32_t>::Of({int32_t(0xFFFFCC00)}),
                                   nullptr, 0, Array<int32_t>::Of({int32_t(0xFF000080)}));
  }

  fs::path root_, previousAssets_, previousDir_;
};

TEST_F(GraphicsFontTest, ARecordKeysItsFileAndHashesItsDescription) {
  const std::string code = selka::tessel::util::Language::GetLanguageCode().ToUtf8();
  std::string lower = code;
  // tolower is undefined for negative values other than EOF, hence the step through unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Guards the next check: if the code had no capital letter, the folder comparison could not show
  // that the name is lower-cased.
  EXPECT_NE(code, lower);
  EXPECT_EQ(GraphicsFont::GetFolder().ToUtf8(), "graphics_font/" + lower);
  Ref<GraphicsFont::Data> title = Gold(u"title.png");
  EXPECT_EQ(title->File, String(u"title"));
  EXPECT_EQ(title->FontColors[0], (Color{1, 0.8f, 0, 1}));
  // The extension is dropped from the key, so "title.png" and "title" describe the same image and
  // must hash alike.
  EXPECT_EQ(title->GetHashCode(), Gold(u"title")->GetHashCode());
  Ref<GraphicsFont::Data> other = Gold(u"title");
  // A changed field must change the hash, because a differing hash is what marks a written image
  // as out of date.
  other->WideSize = 1;
  EXPECT_NE(title->GetHashCode(), other->GetHashCode());
  other->hashCode_ = 77;
  EXPECT_EQ(other->GetHashCode(), 77) << "a hash read from its file wins";

  // A record made without arguments still has one fill colour, so code that takes the first fill
  // finds one; the outline list is empty instead.
  Ref<GraphicsFont::Data> plain = New<GraphicsFont::Data>();
  EXPECT_EQ(plain->FontSize, 12);
  ASSERT_EQ(plain->FontColors.Length(), 1);
  EXPECT_EQ(plain->FontColors[0], BLACK);
  EXPECT_EQ(plain->OutlineColors.Length(), 0);

  // The text form separates colours with "|" and channels with commas. A fourth channel is the
  // alpha, here 128 of 255, and leaving it out means opaque. The empty shadow text becomes a fully
  // transparent colour.
  Ref<GraphicsFont::Data> texts = New<GraphicsFont::Data>(
      u"sail", u"Sail", 16, 2, u"255,255,255|0,0,255,128", u"100, -100", u"", u"0,0,0");
  ASSERT_EQ(texts->FontColors.Length(), 2);
  EXPECT_EQ(texts->FontColors[1], (Color{0, 0, 1, 128 / 255.0f}));
  EXPECT_EQ(texts->FontColorEasing[1], -100);
  EXPECT_EQ(texts->ShadowColor, (Color{0, 0, 0, 0}));
}

TEST_F(GraphicsFontTest, ColoursAndNumbersAreReadFromTexts) {
  // Spaces around the numbers are ignored, and both null and empty texts give transparent black.
  // The null row is turned into a default String in the loop, since FromUtf16 is meant for real
  // text.
  const struct {
    const char16_t* text;
    Color color;
  } cases[] = {
      {u"255,0,0", RED},
      {u"0,0,255,128", {0, 0, 1, 128 / 255.0f}},
      {u" 0 , 255 , 0 ", {0, 1, 0, 1}},
      {u"", {0, 0, 0, 0}},
      {nullptr, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GraphicsFont::GetColor(c.text == nullptr ? String() : String::FromUtf16(c.text)),
              c.color);
  }
  EXPECT_TRUE(GraphicsFont::GetInts(nullptr).IsNull());
  const Array<int32_t> ints = GraphicsFont::GetInts(u"3, -4,5");
  ASSERT_EQ(ints.Length(), 3);
  EXPECT_EQ(ints[1], -4);
}

TEST_F(GraphicsFontTest, AnImageIsFoundByKeyAndAStaleOneIsNot) {
  // Searching before the files exist also shows that a miss is not remembered: the same key is
  // found once they are shipped.
  EXPECT_EQ(GraphicsFont::Search(u"title"), nullptr);
  // The blank and the line break around 4242 check that the hash file's text is trimmed before it
  // is read as a number.
  Ship("title", 300, " 4242\n");
  Ptr<GraphicsFont::Data> found = GraphicsFont::Search(u"title");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->hashCode_, 4242);
  EXPECT_EQ(found->image_->GetWidth(), 300);
  EXPECT_EQ(GraphicsFont::Search(u"title"), found) << "kept in the cache";
  EXPECT_EQ(GraphicsFont::Search(u"title", 4242), found);
  // Passing a hash asks for an image of one particular description, so 17 against the stored 4242
  // gives null although the file is there.
  EXPECT_EQ(GraphicsFont::Search(u"title", 17), nullptr) << "another description";

  // A record of another language is read again from the current language's folder.
  Ptr<GraphicsFont::Data> again = GraphicsFont::Search(u"title");
  const String current = again->langCode_;
  again->langCode_ = u"xx-yy";
  Ptr<GraphicsFont::Data> reloaded = GraphicsFont::Search(u"title");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, again);
  EXPECT_EQ(reloaded->langCode_, current);
}

TEST_F(GraphicsFontTest, OnlyTheEditorQueuesAndOnlyAtDoubleScale) {
  GraphicsFont::Create(Gold(u"title"), false);
  EXPECT_TRUE(GraphicsFont::taskList_.empty()) << "outside the editor nothing is made";

  Config::TESSEL_EDITOR = true;
  Config::PRINT = true;
  // At scale 100 Create refuses and says so in the log, queueing nothing; at 200 the same call is
  // accepted.
  app_->SetScaleRatio(100);
  testing::internal::CaptureStderr();
  GraphicsFont::Create(Gold(u"title"), false);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("画面の横幅を 480 にしてください。"), std::string::npos) << log;
  EXPECT_TRUE(GraphicsFont::taskList_.empty());

  app_->SetScaleRatio(200);
  GraphicsFont::Create(Gold(u"title"), false);
  GraphicsFont::Create(Gold(u"mast"), false);
  EXPECT_EQ(GraphicsFont::taskList_.size(), 2u);
  // The form only becomes visible on the stack after a frame has run. Two queued texts must still
  // lead to a single form, which works through the list.
  Frame();
  EXPECT_TRUE(Is<GraphicsFontForm>(manager_->GetTopForm()));
  EXPECT_EQ(manager_->Count(), 1) << "one tool screen for the whole queue";

  // An image whose hash matches the description is up to date.
  GraphicsFont::taskList_.clear();
  GraphicsFont::renderData_.clear();
  // The hash is taken from a second record with the same values, so it matches what Create
  // computes for its own. The picture's size plays no part in the check.
  Ship("keel", 40, std::to_string(Gold(u"keel")->GetHashCode()));
  GraphicsFont::Create(Gold(u"keel"), false);
  EXPECT_TRUE(GraphicsFont::taskList_.empty());
  GraphicsFont::Create(Gold(u"keel"), true);
  EXPECT_EQ(GraphicsFont::taskList_.size(), 1u) << "enforced";
}

TEST_F(GraphicsFontTest, TheToolTurnsACaptureIntoTheImageAndItsHash) {
  Config::TESSEL_EDITOR = true;
  app_->SetScaleRatio(200);
  Ref<GraphicsFont::Data> data = Gold(u"flag");
  GraphicsFont::Create(data, false);
  Frame();
  Ptr<GraphicsFontForm> form = Cast<GraphicsFontForm>(manager_->GetTopForm());
  // The screen as the engine captured it: the text's 20 × 8 body at (40, 40), at double size.
  const std::vector<uint8_t> png = CapturePng(120, 80, 40, 40, 20, 8);
  // Skips the frames in which the form would draw and request a capture, so the next Update picks
  // up the file written below.
  form->frame_ = 2;
  // Given in layout units, half the capture's pixels: doubled, it covers x 20 to 100 and y 20 to
  // 70, which encloses the text. Taken unscaled it would end at x 50 and cut through the body.
  form->captureRect_ = selka::tessel::type::Rect(10, 10, 40, 25);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Update opens the file.
  std::ofstream("gfont_temp.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  form->Update();
  EXPECT_EQ(form->GetProcessMode(), selka::tessel::form::FormManagerBase::MODE_FINISH)
      << "the last text made, it closes";
  EXPECT_TRUE(GraphicsFont::taskList_.empty());
  EXPECT_FALSE(fs::exists("gfont_temp.png"));

  // The tool writes into the project's resource tree under the working directory, not into the
  // packaged assets folder that Ship fills.
  const fs::path folder = fs::path("Assets/Resources/Data") / GraphicsFont::GetFolder().ToUtf8();
  const std::vector<uint8_t> hash = ReadFile(folder / "flag_hash.txt");
  EXPECT_EQ(std::string(hash.begin(), hash.end()), std::to_string(data->GetHashCode()));
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(host::gpu::DecodeImage(ReadFile(folder / "flag.png.bytes"), rgba, w, h));
  EXPECT_EQ(w, 22) << "cut to the body and its ring";
  EXPECT_EQ(h, 10);
  // With the one-pixel ring cut flush, the body occupies x 1 to 20 and y 1 to 8. So (10, 5) lies
  // inside it and (0, 0) is a corner of the ring.
  auto at = [&](int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(10, 5), (std::vector<int>{255, 204, 0, 255})) << "the body takes the fill";
  EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 128, 255})) << "the ring takes the outline";
  ASSERT_NE(data->image_, nullptr);
  EXPECT_EQ(data->image_->GetWidth(), 22);
}

TEST(GraphicsFontPixels, TheBodyIsGradedAndTheShadowFallsTwoRowsBelow) {
  // Two fill colours grade the body's rows from the first to the second.
  Ref<GraphicsFont::Data> data = New<GraphicsFont::Data>(
      u"g", u"g", 12, 0, Array<int32_t>::Of({int32_t(0xFFFFFFFF), int32_t(0xFF000000)}), nullptr,
      int32_t(0xFF0000FF), Array<int32_t>(0));
  // The capture is 3 wide and 6 high on blue, with a red column one pixel wide in its top three
  // rows.
  const int32_t w = 3, h = 6;
  GraphicsFontForm::Pixels capture(static_cast<size_t>(w) * h, BLUE);
  for (int32_t y = 0; y < 3; ++y) capture[y * w + 1] = RED;
  // These go in as the capture's size and come back as the result's, here from 3 × 6 to 1 × 5, so
  // indexes into `out` must use the new width.
  int32_t cw = w, ch = h;
  const GraphicsFontForm::Pixels out = GraphicsFontForm::Convert(data, capture, cw, ch);
  EXPECT_EQ(cw, 1);
  EXPECT_EQ(ch, 5) << "three rows of body and two of shadow";
  EXPECT_EQ(out[0], (Color{1, 1, 1, 1}));
  // At width 1 the index is the row. Rows 0 to 2 are body, darkening from white towards black; a
  // shadow two rows lower covers rows 2 to 4, with row 2 hidden by the body.
  EXPECT_GT(out[1].r, out[2].r);
  EXPECT_EQ(out[4], (Color{0, 0, 1, 1})) << "the shadow's colour";
}

TEST(GraphicsFontPixels, StairStepsAreMarkedButFlatLinesAndTheBodyAreNot) {
  const Color grey{0.5f, 0.5f, 0.5f, 1}, white{1, 1, 1, 1};
  std::vector<bool> check;
  GraphicsFontForm::AntiAliasing(GraphicsFontForm::Pixels(12, grey), check);
  EXPECT_EQ(std::count(check.begin(), check.end(), true), 0);
  GraphicsFontForm::AntiAliasing(GraphicsFontForm::Pixels(12, RED), check);
  EXPECT_EQ(std::count(check.begin(), check.end(), true), 0);

  GraphicsFontForm::Pixels stairs;
  // Builds grey, grey, white four times over, so indexes 0, 3 and 6 each start a group.
  // AntiAliasing receives no width and sees the 12 pixels as one run.
  for (int i = 0; i < 4; ++i) stairs.insert(stairs.end(), {grey, grey, white});
  GraphicsFontForm::AntiAliasing(stairs, check);
  EXPECT_FALSE(check[0]) << "the first step is the pattern itself";
  EXPECT_TRUE(check[3]);
  EXPECT_TRUE(check[6]);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

using selka::tessel::ui::Graphics;

constexpr int SCREEN_W = 240;
constexpr int SCREEN_H = 280;

// Runs frames of the headless window: each updates `step` and draws through a fresh screen
// context; the last screen on which something was drawn is kept, rows from the top.
class ToolWindow : public host::AppCallbacks {
 public:
  // `draw` answers whether it drew anything.
  ToolWindow(std::function<void()> step, std::function<bool(Ptr<Graphics>)> draw)
      : step_(std::move(step)), draw_(std::move(draw)) {}
  void OnFrame() override {
    if (step_) step_();
  }
  // Other GUI events arrive here too, and drawing on them would be wrong. The group opened before
  // the drawing must be closed after it, and drew_ carries the answer to OnAfterFrame.
  void OnGui(const host::GuiEvent& e) override {
    if (e.type != host::GuiEventType::kRepaint) return;
    selka::tessel::util::DisplayMetrics::WidthPixels = SCREEN_W;
    selka::tessel::util::DisplayMetrics::HeightPixels = SCREEN_H;
    Graphics::InitGUIGroup();
    Ref<Graphics> g = New<Graphics>();
    g->ResetRender();
    drew_ = draw_(g);
    Graphics::EndGUIGroup();
  }
  // Reading back only after a frame that drew keeps the last useful picture, even when later
  // frames stay blank.
  void OnAfterFrame() override {
    if (drew_) rgba_ = host::gpu::ReadScreen(width_, height_);
  }
  // Gives red, green and blue without the alpha. It needs a picture, so a frame must have drawn
  // before it is called.
  std::vector<int> At(int x, int y) const {
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2]};
  }

  std::vector<uint8_t> rgba_;
  int width_ = 0, height_ = 0;

 private:
  std::function<void()> step_;
  std::function<bool(Ptr<Graphics>)> draw_;
  bool drew_ = false;
};

// Returns the host's exit status, which the tests expect to be 0. The frame limit ends the run, as
// nothing in the window closes it.
int RunWindow(ToolWindow& window, int frames) {
  host::AppConfig config;
  config.windowWidth = SCREEN_W;
  config.windowHeight = SCREEN_H;
  config.maxFrames = frames;
  const int status = host::Run(window, config);
  Collect();
  return status;
}

TEST_F(GraphicsFontTest, AnImageIsDrawnAtHalfSizeOrShrunkToItsWidth) {
  Ship("bar", 300, "");
  // Width -1 asks for the normal half size, 150 of 300 pixels, and 100 asks for a shrunken one.
  // The checks at x 148 and 152, then 98 and 102, straddle those right edges.
  ToolWindow window(nullptr, [](Ptr<Graphics> g) {
    GraphicsFont::Draw(g, u"bar", 0, 10, -1, Graphics::ANCHOR_TOP_LEFT);
    return GraphicsFont::Draw(g, u"bar", 0, 40, 100, Graphics::ANCHOR_TOP_LEFT);
  });
  ASSERT_EQ(RunWindow(window, 2), 0);
  EXPECT_EQ(window.At(148, 11), (std::vector<int>{255, 255, 255})) << "half of 300";
  EXPECT_EQ(window.At(152, 11), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(window.At(98, 41), (std::vector<int>{255, 255, 255})) << "a third of 300";
  EXPECT_EQ(window.At(102, 41), (std::vector<int>{0, 0, 0}));
  // The null context is never needed here, since no image named "mast" was shipped.
  EXPECT_FALSE(GraphicsFont::Draw(nullptr, u"mast", 0, 0, -1, 0)) << "no image, nothing drawn";
}

TEST_F(GraphicsFontTest, TheToolDrawsCapturesAndWritesAText) {
  Config::TESSEL_EDITOR = true;
  app_->SetScaleRatio(200);
  Ref<GraphicsFont::Data> data =
      New<GraphicsFont::Data>(u"crest", u"Ahoy!", 16, 1, u"255,255,255|255,200,0", u"0",
                              u"0,0,0,160", u"40,20,0|255,255,255");
  GraphicsFont::Create(data, false);
  Frame();
  Ptr<GraphicsFontForm> form = Cast<GraphicsFontForm>(manager_->GetTopForm());
  ToolWindow window([form] { form->Update(); },
                    [form](Ptr<Graphics> g) {
                      form->Draw(g);
                      // The queue empties once the text is finished, so the window keeps the
                      // colour-coded screen from before that and not the one after it.
                      return !GraphicsFont::taskList_.empty();
                    });
  ASSERT_EQ(RunWindow(window, 4), 0);
  // The text in its codes: a red body inside its rings on blue.
  EXPECT_EQ(window.At(2, 2), (std::vector<int>{0, 0, 255}));
  EXPECT_GT(form->captureRect_.Width, 40);
  EXPECT_TRUE(GraphicsFont::taskList_.empty());
  const fs::path folder = fs::path("Assets/Resources/Data") / GraphicsFont::GetFolder().ToUtf8();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(host::gpu::DecodeImage(ReadFile(folder / "crest.png.bytes"), rgba, w, h));
  // The rectangle is in layout units while the written image is in pixels at scale 200, so even
  // after cropping the image comes out wide compared with it.
  EXPECT_GT(w, form->captureRect_.Width - 21) << "the text at double size";
  EXPECT_GT(h, 16);
}

}  // namespace
}  // namespace app_test
