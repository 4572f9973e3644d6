#pragma once

// Decorated texts (gradient fill, one or two outlines, a drop shadow, thickened strokes) drawn as
// ready-made images instead of being rendered each frame. Each text is described by a `Data`
// record and named by a file key; its image ships among the packaged resources in a folder of the
// language, beside the hash of its description, so that a changed description is noticed. `Draw`
// finds the image by key and draws it at half size. Inside the development editor, `Create` queues
// the descriptions whose image is missing or stale, and the font-image screen renders them.

#include <cstdint>
#include <map>
#include <vector>

#include "library/core/core.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {
class Graphics;
}

namespace selka::tessel::util {

class GraphicsFont {
 public:
  GraphicsFont() = delete;
  using EngineColor = ui::EngineColor;

  class Data : public Object {
   public:
    // The defaults: size 12, no extra stroke, one opaque black fill, no outline, no shadow.
    Data();
    // Colours as packed ARGB numbers.
    Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
         const Array<int32_t>& fontColors, const Array<int32_t>& fontColorEasing,
         int32_t shadowColor, const Array<int32_t>& outlineColors);
    Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
         const Array<EngineColor>& fontColors, const Array<int32_t>& fontColorEasing,
         EngineColor shadowColor, const Array<EngineColor>& outlineColors);
    // Colours as texts ("255,0,0" or "0,0,255,128"), lists of them separated by "|", easings as
    // comma-separated numbers.
    Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
         const String& fontColors, const String& fontColorEasing, const String& shadowColor,
         const String& outlineColors);

    // Disposes and forgets the image.
    void Dispose();
    // The hash read from the hash file, else the hash of the description.
    int32_t GetHashCode() const override;
    // The text the description hash is made of.
    String DescriptionText() const;

    // The file key: everything from the first "." is cut off.
    String File;
    String Text = u"";
    int32_t FontSize = 12;
    int32_t WideSize = 0;
    Array<EngineColor> FontColors;
    Array<int32_t> FontColorEasing;
    Array<EngineColor> OutlineColors;
    EngineColor ShadowColor{0, 0, 0, 0};

    Ref<ui::Image> image_;
    String langCode_;
    int32_t hashCode_ = 0;

   private:
    void Initialise();
  };

  // Draws the image of `file` at (x, y) at half size, or shrunk to `widthMax` (−1 for no limit);
  // false when there is no image.
  static bool Draw(Ptr<ui::Graphics> g, const String& file, float x, float y, float widthMax,
                   int32_t anchor);
  // Inside the development editor, queues `data` for rendering unless an image of the same
  // description exists (`enforce` renders it again all the same).
  static void Create(Ptr<Data> data, bool enforce);
  // The record of `file`, its image loaded; none when the image file is absent, or when the
  // record's hash differs from a non-zero `hashCode`.
  static Ptr<Data> Search(const String& file, int32_t hashCode = 0);
  // "graphics_font/" + the lower-case language code.
  static String GetFolder();
  // Three channels and an optional alpha, 0 to 255, separated by commas; transparent black for
  // an empty or missing text.
  static EngineColor GetColor(const String& s);
  // Comma-separated integers; none for none.
  static Array<int32_t> GetInts(const String& s);

  // The records waiting to be rendered, oldest first. Both tables live as long as the program.
  static std::vector<Ref<Data>>& taskList_;
  // The records whose image is loaded or queued, by file key.
  static std::map<String, Ref<Data>>& renderData_;

  static constexpr char16_t FOLDER[] = u"graphics_font/";
  // The display scale at which the images are rendered: twice the design size.
  static constexpr float RENDER_SCALE_RATIO = 200;
};

}  // namespace selka::tessel::util
