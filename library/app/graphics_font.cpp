/*
 * Keeps one record per file key in renderData_ and decides through Search whether its image still
 * fits the current language and description. Draw asks Search for whatever image the key has,
 * while Create passes the description's hash and treats a miss as work to do. Create then puts the
 * record both in renderData_ and in taskList_ and opens the screen that renders it. The hash ties
 * the two sides together, so everything that feeds DescriptionText decides whether a packaged
 * image is accepted.
 */
#include "library/app/graphics_font.h"

#include <cstdio>

#include "library/app/form/form_manager_base.h"
#include "library/app/form/graphics_font_form.h"
#include "library/app/i_application.h"
#include "library/core/java/lang/j_number.h"
#include "library/core/java/lang/string_ex.h"
#include "library/io/storage.h"
#include "library/lang/language.h"
#include "library/render/geometry/matrix.h"
#include "library/render/graphics/graphics.h"
#include "library/util/config.h"
#include "library/util/log.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

using common::cfg::Config;
using io::Storage;
using ui::Graphics;

namespace {

// Used for the folder name as well as for langCode_, so the comparison in Search can't fail over
// letter case.
String CurrentLanguage() { return java::lang::StringEx::ToLowerCase(Language::GetLanguageCode()); }

// Cuts at the first dot, not the last: "title.v2.png" becomes "title". A null key stays null.
String FileKey(const String& file) {
  if (file.IsNull()) return file;
  const std::u16string_view view = file.View();
  const size_t dot = view.find(u'.');
  return dot == std::u16string_view::npos ? file : String::FromUtf16(view.substr(0, dot));
}

Array<GraphicsFont::EngineColor> FromArgb(const Array<int32_t>& colors) {
  if (colors.IsNull()) return nullptr;
  Array<GraphicsFont::EngineColor> out(colors.Length());
  for (int32_t i = 0; i < colors.Length(); ++i) out[i] = Graphics::ArgbToColor(colors[i]);
  return out;
}

// "255,0,0|0,0,255,128" gives two colours, opaque red and a half-transparent blue. A null text
// gives a null list, which DescriptionText skips.
Array<GraphicsFont::EngineColor> ColorList(const String& s) {
  if (s.IsNull()) return nullptr;
  const Array<String> parts = StringUtil::Split(s, u"|", true);
  Array<GraphicsFont::EngineColor> out(parts.Length());
  for (int32_t i = 0; i < parts.Length(); ++i) out[i] = GraphicsFont::GetColor(parts[i]);
  return out;
}

// The text goes into the description hash, so another number of decimals or another spacing would
// change the computed hashes and make images with stored hashes look stale.
String ColorText(const GraphicsFont::EngineColor& c) {
  char text[80];
  std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
  return String::FromUtf8(text);
}

// Drops white space around the number, such as a line end after it. A blank file gives 0, which
// GetHashCode takes as no stored hash.
int32_t ParseHash(const Array<uint8_t>& bytes) {
  const std::string text(bytes.Data(), bytes.Data() + bytes.Length());
  const size_t begin = text.find_first_not_of(" \t\r\n");
  const size_t end = text.find_last_not_of(" \t\r\n");
  if (begin == std::string::npos) return 0;
  return java::lang::JInteger::ParseInt(String::FromUtf8(text.substr(begin, end - begin + 1)));
}

}  // namespace

// ---- the description ----

GraphicsFont::Data::Data() {
  FontColors = Array<EngineColor>::Of({EngineColor{0, 0, 0, 1}});
  OutlineColors = Array<EngineColor>(0);
  Initialise();
}

GraphicsFont::Data::Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                         const Array<int32_t>& fontColors, const Array<int32_t>& fontColorEasing,
                         int32_t shadowColor, const Array<int32_t>& outlineColors)
    : Data(file, text, fontSize, wideSize, FromArgb(fontColors), fontColorEasing,
           Graphics::ArgbToColor(shadowColor), FromArgb(outlineColors)) {}

GraphicsFont::Data::Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                         const Array<EngineColor>& fontColors,
                         const Array<int32_t>& fontColorEasing, EngineColor shadowColor,
                         const Array<EngineColor>& outlineColors)
    : File(file),
      Text(text),
      FontSize(fontSize),
      WideSize(wideSize),
      FontColors(fontColors),
      FontColorEasing(fontColorEasing),
      OutlineColors(outlineColors),
      ShadowColor(shadowColor) {
  // The two other constructors with arguments delegate to this one, so the key is cut and the text
  // translated once for each record.
  Initialise();
}

GraphicsFont::Data::Data(const String& file, const String& text, int32_t fontSize, int32_t wideSize,
                         const String& fontColors, const String& fontColorEasing,
                         const String& shadowColor, const String& outlineColors)
    : Data(file, text, fontSize, wideSize, ColorList(fontColors), GetInts(fontColorEasing),
           GetColor(shadowColor), ColorList(outlineColors)) {}

void GraphicsFont::Data::Initialise() {
  File = FileKey(File);
  // The translated text is what gets hashed, so the same description can have a different hash in
  // each language.
  Text = Text.IsNull() ? String(u"") : Language::TranslateText(Text, false);
  langCode_ = CurrentLanguage();
}

void GraphicsFont::Data::Dispose() {
  if (image_ != nullptr) image_->Dispose();
  image_ = nullptr;
}

// The order of the fields is part of the hash. A null list and an empty one both add nothing and
// so hash alike.
String GraphicsFont::Data::DescriptionText() const {
  String text = (File.IsNull() ? String(u"null") : File) + u"," + Text + u"," +
                String::FromInt(FontSize) + u"," + String::FromInt(WideSize) + u"," +
                ColorText(ShadowColor);
  if (!FontColors.IsNull()) {
    for (const EngineColor& c : FontColors) text += u"," + ColorText(c);
  }
  if (!FontColorEasing.IsNull()) {
    for (const int32_t e : FontColorEasing) text += u"," + String::FromInt(e);
  }
  if (!OutlineColors.IsNull()) {
    for (const EngineColor& c : OutlineColors) text += u"," + ColorText(c);
  }
  return text;
}

int32_t GraphicsFont::Data::GetHashCode() const {
  return hashCode_ != 0 ? hashCode_ : DescriptionText().GetHashCode();
}

// ---- the images ----

std::vector<Ref<GraphicsFont::Data>>& GraphicsFont::taskList_ = *new std::vector<Ref<Data>>();
// The table is allocated and never freed, so no destructor releases the records and their images
// while the program shuts down.
std::map<String, Ref<GraphicsFont::Data>>& GraphicsFont::renderData_ =
    *new std::map<String, Ref<Data>>();

String GraphicsFont::GetFolder() { return String(FOLDER) + CurrentLanguage(); }

GraphicsFont::EngineColor GraphicsFont::GetColor(const String& s) {
  if (s.IsNull() || s.IsEmpty()) return EngineColor{0, 0, 0, 0};
  const Array<int32_t> v = GetInts(s);
  // A missing colour channel counts as 0 but a missing alpha as 255, so "255,0,0" is opaque red.
  auto channel = [&v](int32_t i, int32_t missing) {
    return static_cast<float>(i < v.Length() ? v[i] : missing) / 255.0f;
  };
  return EngineColor{channel(0, 0), channel(1, 0), channel(2, 0), channel(3, 255)};
}

Array<int32_t> GraphicsFont::GetInts(const String& s) {
  if (s.IsNull()) return nullptr;
  const Array<String> parts = StringUtil::Split(s, u",");
  Array<int32_t> out(parts.Length());
  for (int32_t i = 0; i < parts.Length(); ++i) out[i] = java::lang::JInteger::ParseInt(parts[i]);
  return out;
}

// A hashCode of 0 accepts any description, which leaves the language as the only test for a cached
// record.
Ptr<GraphicsFont::Data> GraphicsFont::Search(const String& file, int32_t hashCode) {
  std::map<String, Ref<Data>>& cache = renderData_;
  const auto cached = cache.find(file);
  if (cached != cache.end()) {
    Ptr<Data> record = cached->second;
    const bool stale = record->langCode_ != CurrentLanguage() ||
                       (hashCode != 0 && record->GetHashCode() != hashCode);
    if (!stale) return record;
    record->Dispose();
  }
  const String base = GetFolder() + u"/" + file;
  const Array<uint8_t> png = Storage::Read(Storage::MEDIA_RESOURCE, false, base + u".png");
  if (png.IsNull()) return nullptr;
  // Only the key and the stored hash are filled in; the other fields keep their defaults. Without
  // a hash file the hash is that of this nearly empty description, so a caller that asks for a
  // particular hash will normally get nothing.
  Ref<Data> record = New<Data>();
  record->File = file;
  const Array<uint8_t> hash = Storage::Read(Storage::MEDIA_RESOURCE, false, base + u"_hash.txt");
  if (!hash.IsNull()) record->hashCode_ = ParseHash(hash);
  // Tested before the image is decoded, so a rejected file costs no decoding and never enters the
  // table.
  if (hashCode != 0 && record->GetHashCode() != hashCode) return nullptr;
  record->image_ = ui::Image::Load(png);
  cache[file] = record;
  return record;
}

bool GraphicsFont::Draw(Ptr<Graphics> g, const String& file, float x, float y, float widthMax,
                        int32_t anchor) {
  Ptr<Data> record = Search(file);
  // A record queued by Create is in the table before it has an image, so finding the record is not
  // enough.
  if (record == nullptr || record->image_ == nullptr) return false;
  Ptr<ui::Image> image = record->image_;
  const float w = static_cast<float>(image->GetWidth());
  const float h = static_cast<float>(image->GetHeight());
  float a = 0.5f;
  // An image 400 wide would be drawn 200 wide; with a widthMax of 150 the scale becomes 150 / 400
  // = 0.375.
  if (widthMax != -1 && w * 0.5f > widthMax) a = widthMax / w;
  constexpr int32_t VERTICAL =
      Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
  // Without a vertical anchor, an image shrunk further is centred in the height it would have at
  // half size. For h = 80 and a = 0.375 that is (40 - 30) / 2 = 5 down; at a = 0.5 the shift is 0.
  if ((anchor & VERTICAL) == 0) y += (h * 0.5f - a * h) * 0.5f;
  g->PushMatrix(ui::Matrix::ScaleTemporary(a, a, 0, 0));
  g->BeginLocalCoordination(x, y);
  const std::array<int32_t, 2> at =
      Graphics::GetAnchorPosition(0, 0, image->GetWidth(), image->GetHeight(), anchor);
  g->DrawImage(image, static_cast<float>(at[0]), static_cast<float>(at[1]));
  g->EndLocalCoordination();
  g->PopMatrix();
  return true;
}

void GraphicsFont::Create(Ptr<Data> data, bool enforce) {
  if (!Config::TESSEL_EDITOR) return;
  // A record that is already queued is found here too, so repeated calls with the same description
  // queue it once unless enforce is set.
  Ptr<Data> existing = Search(data->File, data->GetHashCode());
  if (existing != nullptr) {
    if (!enforce) return;
    existing->Dispose();
    renderData_.erase(data->File);
  }
  // Draw halves the images, so they have to be rendered at exactly twice the design size. A
  // description turned away here is not stored, and a later call tries it again.
  if (ui::IApplication::GetScaleRatio(false) != RENDER_SCALE_RATIO) {
    Log::Info(u"[GraphicsFont.Create] 画面の横幅を 480 にしてください。");
    return;
  }
  renderData_[data->File] = Ref<Data>(data);
  taskList_.push_back(Ref<Data>(data));
  Ptr<form::FormManagerBase> manager = form::FormManagerBase::GetInstance();
  // While the rendering screen is on top, further descriptions just join its queue.
  if (!Is<form::GraphicsFontForm>(manager->GetTopForm())) {
    manager->Push(New<form::GraphicsFontForm>());
  }
}

}  // namespace selka::tessel::util
