#pragma once

// The development tool that makes the pre-rendered text images: it draws the first queued text on
// a blue screen in colour-coded form (red body, black or white outline rings), captures the
// screen, smooths the stair-steps of the capture, turns the codes into the text's real colours
// with transparency, and writes the image and the hash of its description into the project's
// resource folder. One text takes three updates; the screen closes itself when the queue is empty.

#include <cstdint>
#include <vector>

#include "library/app/form/library_form_base.h"
#include "library/app/graphics_font.h"
#include "library/core/types/rect.h"

namespace selka::tessel::form {

class GraphicsFontForm : public LibraryFormBase {
 public:
  using EngineColor = ui::EngineColor;
  using Pixels = std::vector<EngineColor>;

  // The capture, beside the project's folder.
  static constexpr char16_t TEMP_FILE[] = u"gfont_temp.png";
  // Where the development project keeps its packaged resources.
  static constexpr char16_t RESOURCE_FOLDER[] = u"Assets/Resources/Data/";

  GraphicsFontForm() : LibraryFormBase(FORMID_GRAPHICS_FONT) {}

  bool Init() override;
  bool Update() override;
  void Draw(Ptr<ui::Graphics> g) override;

  // Whether each colour channel of the two pixels differs by less than max / 255.
  static bool CheckPixel(const EngineColor& p1, const EngineColor& p2, int32_t max);
  // Red exceeds each of the other two channels by more than 30 / 255: a pixel of the text body.
  static bool IsRedDominant(const EngineColor& p);
  // Marks, in one row or column, the pixels of repeated stair-step patterns.
  static void AntiAliasing(const Pixels& line, std::vector<bool>& check);
  // Smooths the marked stair-steps of `work` (width × height), twice over every row and then
  // every column, averaging from the untouched `reference`.
  static void Smooth(Pixels& work, const Pixels& reference, int32_t width, int32_t height);
  // The colour-coded capture (rows from the top) turned into the text's colours, cut to the
  // pixels that show; `width` and `height` become the result's size.
  static Pixels Convert(Ptr<util::GraphicsFont::Data> data, const Pixels& pixels, int32_t& width,
                        int32_t& height);
  static Ref<ui::Image> Convert(Ptr<util::GraphicsFont::Data> data, Ptr<ui::Image> image);

  type::Rect captureRect_;
  int32_t frame_ = 0;

 private:
  void Process(Ptr<util::GraphicsFont::Data> data);
};

}  // namespace selka::tessel::form
