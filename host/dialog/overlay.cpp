/*
 * Draws message, text, language and toast boxes as GPU quads over the game's picture and turns
 * keys, clicks and typing into an Answer. Prepare builds a FormState from a Form, and two paths
 * then drive it: Run loops over held frames until that state has an answer, while Open stores one
 * that DrawFrame draws after each repaint and Poll later collects. Within a frame the order is
 * Begin, DrawForm, then Handle, because Begin sets the sizes and DrawForm places the rectangles
 * that Handle tests clicks against. Both paths share Impl's toasts, font and cache of rendered
 * lines.
 */
#include "host/dialog/overlay.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "host/app/app.h"
#include "host/clock/clock.h"
#include "host/gpu/context.h"
#include "host/gpu/gpu.h"
#include "host/input/input.h"
#include "host/text/font.h"

namespace host::dialog {

namespace {

using gpu::Color;
using gpu::Rect;

// The logical canvas the game lays itself out on; the overlay scales with it.
constexpr float DESIGN_WIDTH = 240;
constexpr float DESIGN_HEIGHT = 280;
constexpr int64_t TOAST_SHORT_MS = 2000;
constexpr int64_t TOAST_LONG_MS = 3500;
constexpr int64_t TOAST_FADE_MS = 300;
constexpr int32_t CARET_BLINK_MS = 500;
constexpr int32_t KEY_V = 'v';

// A ship's-log palette: deep navy panels with a brass rim.
constexpr Color SHADE{0, 0, 0, 0.55f};
constexpr Color PANEL{0.09f, 0.13f, 0.21f, 0.97f};
constexpr Color RIM{0.83f, 0.68f, 0.36f, 1};
constexpr Color TITLE{0.98f, 0.86f, 0.55f, 1};
constexpr Color TEXT{0.95f, 0.95f, 0.92f, 1};
constexpr Color BUTTON{0.20f, 0.28f, 0.42f, 1};
constexpr Color BUTTON_FOCUS{0.83f, 0.68f, 0.36f, 1};
constexpr Color BUTTON_TEXT_FOCUS{0.09f, 0.10f, 0.14f, 1};
constexpr Color FIELD{0.03f, 0.05f, 0.09f, 1};
constexpr Color TOAST_BACK{0.03f, 0.04f, 0.07f, 0.85f};

// Toasts fade and the caret blinks on the host's clock, virtual under test.
int64_t NowMs() { return host::TickMillis(); }

// Decodes by the lead byte's high bits, then shifts in six bits for each following byte. For "é"
// (C3 A9), C3 gives 3 and one extra byte, and (3 << 6) | 0x29 is 0xE9.
std::u16string ToU16(const std::string& utf8) {
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    int extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 6) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c >> 3) == 30) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A byte that cannot start a sequence, such as 0x80, yields nothing; stepping over it keeps
      // the loop moving.
      ++i;
      continue;
    }
    ++i;
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    }
    // Code points past 0xFFFF need two UTF-16 units: 0x1F600 less 0x10000 is 0xF600, which splits
    // into D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// The way back from ToU16, used for answers and for text handed to the font. The size of the code
// point picks one to four bytes: 0x20AC becomes E2 82 AC.
std::string ToUtf8(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) {
      // The increment inside the expression consumes the second unit, so the loop does not encode
      // it again. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

// Characters the player sees, surrogate pairs counting once.
size_t CharacterCount(const std::u16string& text) {
  size_t count = 0;
  for (const char16_t c : text) {
    // Second halves of pairs are skipped, so "a" followed by D83D DE00 counts as 2 although it
    // holds three units.
    if (c < 0xDC00 || c > 0xDFFF) ++count;
  }
  return count;
}

// Removes both halves when the text ends in a pair, since a first half left alone would be no
// character. An empty text stays empty.
void DropLastCharacter(std::u16string& text) {
  if (text.empty()) return;
  const char16_t last = text.back();
  text.pop_back();
  if (last >= 0xDC00 && last <= 0xDFFF && !text.empty()) text.pop_back();
}

// One clickable choice of a form.
struct Choice {
  std::string label;
  // A button code, or in a language form the index into Form::languages.
  int32_t code;
  // In screen pixels with y growing downward; LayoutList or LayoutRow sets it anew each time the
  // form is drawn.
  Rect rect;
};

// What one form shows and what the player has done to it so far.
struct FormState {
  Form form;
  std::vector<Choice> choices;
  size_t focus = 0;
  // Kept as UTF-16 while it is edited; AnswerOf converts it back to UTF-8.
  std::u16string text;
  bool editable = false;
  // Once set, Handle ignores further input. An opened form then waits, undrawn, for Poll to take
  // it.
  std::optional<Answer> answer;
  // A form opened without holding the game was asked for by the game's own input of this frame
  // (Return on a name row): it takes the player's keys and clicks from the next frame on.
  bool opening = false;
};

const char* DefaultLabel(int32_t code) {
  switch (code) {
    case BUTTON_YES:
      return "Yes";
    case BUTTON_NO:
      return "No";
    case BUTTON_CANCEL:
      return "Cancel";
    default:
      return "OK";
  }
}

std::string OrDefault(const std::string& label, int32_t code) {
  return label.empty() ? DefaultLabel(code) : label;
}

FormState Prepare(const Form& form) {
  FormState state;
  state.form = form;
  switch (form.kind) {
    case Kind::Message: {
      const std::vector<int32_t> codes = ButtonCodes(form.type);
      for (size_t i = 0; i < codes.size(); ++i) {
        // The form may name fewer buttons than its type has. With two codes and one label, the
        // second button gets its label from DefaultLabel.
        const std::string given = i < form.buttons.size() ? form.buttons[i] : std::string();
        state.choices.push_back({OrDefault(given, codes[i]), codes[i], {}});
      }
      // A question opens on the answer that closing it gives ("No" of "Yes" and "No"), so that
      // Return pressed straight after the key that asked it, such as Escape asking whether to
      // quit, changes nothing.
      const int32_t safe = Dismissed(form).code.value_or(BUTTON_OK);
      // If no button carries that code, the focus stays on the first one.
      for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == safe) state.focus = i;
      }
      break;
    }
    case Kind::Text:
    case Kind::Input:
      state.editable = true;
      state.text = ToU16(form.text);
      // The confirming choice must stay first: Handle answers Enter in a text form with
      // choices[0].
      state.choices.push_back({OrDefault(form.positive, BUTTON_OK), BUTTON_OK, {}});
      state.choices.push_back({OrDefault(form.negative, BUTTON_CANCEL), BUTTON_CANCEL, {}});
      break;
    case Kind::Language:
      for (size_t i = 0; i < form.languages.size(); ++i) {
        state.choices.push_back({form.languages[i], static_cast<int32_t>(i), {}});
      }
      // Keeps the focus inside the list: index 7 of five languages becomes 4, and a negative index
      // becomes 0. For an empty list the upper bound works out to 0 as well.
      state.focus = static_cast<size_t>(
          std::clamp<int32_t>(form.index, 0, std::max<int32_t>(0, form.languages.size() - 1)));
      break;
  }
  return state;
}

Answer AnswerOf(const FormState& state, const Choice& choice) {
  switch (state.form.kind) {
    case Kind::Message:
      return {choice.code, std::nullopt};
    case Kind::Text:
    case Kind::Input:
      // The text goes along with whichever button was chosen, so a caller must look at the code to
      // tell confirming from cancelling.
      return {choice.code, ToUtf8(state.text)};
    case Kind::Language:
      return {choice.code, std::nullopt};
  }
  return {};
}

struct ToastEntry {
  std::string text;
  // The clock time in milliseconds at which DrawToasts drops the entry.
  int64_t until;
  int64_t length;
};

}  // namespace

struct Overlay::Impl {
  // Taken by Overlay's methods; Impl's own methods expect it to be held and never lock it. A
  // std::mutex cannot be taken twice by one thread, so nothing called under it may lock it again.
  std::mutex lock;
  std::optional<FormState> open;
  std::vector<ToastEntry> toasts;
  std::shared_ptr<gpu::Texture> white;
  std::shared_ptr<text::Font> font;
  float scale = 1;
  float width = 0, height = 0;

  // Must run before anything is drawn or measured in a frame. The sizes are read afresh, so a
  // resized screen takes effect at once. The smaller ratio wins so the design fits both ways: 480
  // by 840 gives min(2, 3) = 2.
  void Begin() {
    width = static_cast<float>(gpu::detail::ScreenFramebufferWidth());
    height = static_cast<float>(gpu::detail::ScreenFramebufferHeight());
    scale = std::min(width / DESIGN_WIDTH, height / DESIGN_HEIGHT);
    // A single white pixel serves every solid area, because the quad's tint multiplies it into the
    // wanted colour.
    if (!white) {
      white = gpu::Texture::Create(1, 1);
      white->SetPixel(0, 0, {1, 1, 1, 1});
      white->Apply();
    }
    if (!font) font = text::Font::Builtin();
  }

  Rect Screen() const { return {0, 0, width, height}; }

  void Fill(const Rect& r, Color color) {
    const gpu::detail::GuiQuad quad{r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1};
    gpu::detail::DrawGuiQuads(white->PrepareForDrawing(), false, color, &quad, 1, Screen());
  }

  // The rim is a full rectangle with a smaller one painted over it: 100 by 40 with thickness 2
  // leaves 96 by 36 for the fill. A translucent fill therefore lets a little of the rim colour
  // through.
  void Frame(const Rect& r, Color fill, Color rim, float thickness) {
    Fill(r, rim);
    Fill({r.x + thickness, r.y + thickness, r.width - 2 * thickness, r.height - 2 * thickness},
         fill);
  }

  // Rounds a design size to whole pixels, never below 1: 11 at scale 1.5 is 16.5 and becomes 17.
  int Px(float design) const { return std::max(1, static_cast<int>(design * scale + 0.5f)); }

  float Measure(const std::string& line, int size) {
    return font->MeasureWidth(ToU16(line), size, text::FontStyle::kNormal);
  }

  // A rendered line: its picture and where its top lies below the line's top (negative when a
  // glyph reaches above the line).
  struct Line {
    std::shared_ptr<gpu::Texture> texture;
    int top = 0;
  };
  // Keyed by text and pixel size. Colour is not part of the key, since the picture is white and
  // tinted when drawn. Run and Poll empty the cache when a form ends, so it does not go on growing
  // from form to form.
  std::map<std::pair<std::string, int>, Line> rendered;

  // The whole of every glyph, descenders included, white with the coverage in alpha.
  Line Render(const std::string& line, int size) {
    const text::LineLayout layout = font->Layout(ToU16(line), size, text::FontStyle::kNormal);
    // The picture starts as the line's own box and grows to take in glyphs that stick out. With a
    // line height of 14 and a glyph starting at -2, top is -2 and the picture 16 rows high.
    int top = 0, bottom = layout.lineHeight;
    int right = static_cast<int>(layout.advance + 1);
    for (const text::PlacedGlyph& g : layout.glyphs) {
      top = std::min(top, g.y);
      bottom = std::max(bottom, g.y + g.height);
      right = std::max(right, g.x + g.width);
    }
    const int w = std::max(1, right);
    const int h = std::max(1, bottom - top);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    for (const text::PlacedGlyph& g : layout.glyphs) {
      for (int row = 0; row < g.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
          const int px = g.x + col;
          const int py = g.y - top + row;
          if (px < 0 || px >= w || py < 0 || py >= h) continue;
          uint8_t* out = &rgba[(static_cast<size_t>(py) * w + px) * 4];
          out[0] = out[1] = out[2] = 255;
          // Glyph boxes may overlap, and the larger coverage wins; plain assignment would let the
          // empty corner of one glyph erase part of its neighbour.
          out[3] = std::max(out[3], g.coverage[row * g.width + col]);
        }
      }
    }
    Line result;
    result.texture = gpu::Texture::Create(w, h);
    result.texture->SetRgba(0, 0, w, h, rgba);
    result.texture->Apply();
    result.top = top;
    return result;
  }

  // One line with its top-left at (x, y), clipped to `clip`.
  void Text(const std::string& line, float x, float y, int size, Color color, const Rect& clip) {
    if (line.empty()) return;
    // The lookup inserts an empty entry for a new line, and its null texture is the sign that it
    // still has to be rendered.
    Line& cached = rendered[{line, size}];
    if (!cached.texture) cached = Render(line, size);
    const float w = static_cast<float>(cached.texture->Width());
    const float h = static_cast<float>(cached.texture->Height());
    const float top = y + static_cast<float>(cached.top);
    // The rows went up top first, so the top of the picture is at v = 0.
    const gpu::detail::GuiQuad quad{x, top, x + w, top + h, 0, 1, 1, 0};
    gpu::detail::DrawGuiQuads(cached.texture->PrepareForDrawing(), false, color, &quad, 1, clip);
  }

  // Lines no wider than `maxWidth`, broken at spaces where a line has one, else anywhere.
  std::vector<std::string> Wrap(const std::string& text, int size, float maxWidth) {
    // An empty paragraph adds no line: "a\n\nb" gives two lines and an empty text none, which is
    // how DrawForm knows to leave out a title or body and its spacing.
    std::vector<std::string> out;
    std::u16string all = ToU16(text);
    size_t start = 0;
    while (start <= all.size()) {
      size_t end = all.find(u'\n', start);
      if (end == std::u16string::npos) end = all.size();
      std::u16string paragraph = all.substr(start, end - start);
      while (!paragraph.empty()) {
        size_t fit = paragraph.size();
        // At least one unit is always taken, even if it is wider than the limit; otherwise nothing
        // would be erased below and the loop would never end.
        while (fit > 1 && font->MeasureWidth(paragraph.substr(0, fit), size,
                                             text::FontStyle::kNormal) > maxWidth) {
          --fit;
        }
        if (fit < paragraph.size()) {
          // The search includes the unit just past the fit. In "hello world" with a fit of 5 it
          // finds the space at 5, so the line takes six units, is trimmed to "hello", and the next
          // starts at "world".
          const size_t space = paragraph.rfind(u' ', fit);
          if (space != std::u16string::npos && space > 0) fit = space + 1;
        }
        std::u16string line = paragraph.substr(0, fit);
        while (!line.empty() && line.back() == u' ') line.pop_back();
        out.push_back(ToUtf8(line));
        paragraph.erase(0, fit);
      }
      if (end == all.size()) break;
      start = end + 1;
    }
    return out;
  }

  // Measures everything first, since the panel is centred and needs its full height, then draws
  // from the top down. The layout must be finished before DrawChoices reads the rectangles.
  void DrawForm(FormState& state) {
    Fill(Screen(), SHADE);
    const Form& form = state.form;
    const float pad = 8 * scale;
    const float panelWidth = std::min(width - 2 * pad, 216 * scale);
    const int titleSize = Px(13);
    const int bodySize = Px(11);
    const float inner = panelWidth - 2 * pad;
    const std::vector<std::string> title = Wrap(form.title, titleSize, inner);
    const std::vector<std::string> body = Wrap(form.message, bodySize, inner);
    const float titleLine = static_cast<float>(font->LineHeight(titleSize));
    const float bodyLine = static_cast<float>(font->LineHeight(bodySize));
    const float buttonHeight = 22 * scale;
    const bool list = form.kind == Kind::Language;
    // These terms must mirror the steps that y takes below: a height added in one place only would
    // push the choices out of the panel or leave a gap.
    float contentHeight = title.size() * titleLine + (title.empty() ? 0 : pad * 0.5f) +
                          body.size() * bodyLine + (body.empty() ? 0 : pad);
    if (state.editable) contentHeight += buttonHeight + pad;
    // A long list of languages takes two columns, and rows no higher than the screen allows.
    const float room = height - 4 * pad - contentHeight;
    const size_t count = state.choices.size();
    const float step = buttonHeight + pad * 0.5f;
    // For example, at scale 1 and height 280 with 20 of content, room is 280 - 32 - 20 = 228 and
    // step is 26. Eight languages need 208 and stay in one column; ten need 260 and go into two
    // columns of five rows.
    const size_t columns = list && count * step > room ? 2 : 1;
    const size_t rows = (count + columns - 1) / columns;
    // With no choices there are no rows, and the test avoids dividing by zero.
    const float rowStep = rows > 0 ? std::min(step, room / static_cast<float>(rows)) : step;
    const float choicesHeight = list ? rows * rowStep : buttonHeight;
    const float panelHeight = std::min(height - 2 * pad, pad * 2 + contentHeight + choicesHeight);
    const Rect panel{(width - panelWidth) / 2, (height - panelHeight) / 2, panelWidth, panelHeight};
    Frame(panel, PANEL, RIM, std::max(1.0f, 1.5f * scale));
    const Rect clip{panel.x + pad * 0.5f, panel.y + pad * 0.5f, panel.width - pad,
                    panel.height - pad};
    float y = panel.y + pad;
    for (const std::string& line : title) {
      Text(line, panel.x + (panelWidth - Measure(line, titleSize)) / 2, y, titleSize, TITLE, clip);
      y += titleLine;
    }
    if (!title.empty()) y += pad * 0.5f;
    for (const std::string& line : body) {
      Text(line, panel.x + pad, y, bodySize, TEXT, clip);
      y += bodyLine;
    }
    if (!body.empty()) y += pad;
    if (state.editable) DrawField(state, {panel.x + pad, y, inner, buttonHeight}, bodySize);
    if (state.editable) y += buttonHeight + pad;
    if (list) {
      LayoutList(state, panel.x + pad, y, inner, columns, rowStep, pad);
    } else {
      LayoutRow(state, panel.x + pad, y, inner, buttonHeight, pad);
    }
    DrawChoices(state, bodySize);
  }

  // The buttons, or the languages, where the layout put them; the focused one stands out.
  void DrawChoices(const FormState& state, int labelSize) {
    for (size_t i = 0; i < state.choices.size(); ++i) {
      const Choice& c = state.choices[i];
      const bool focused = i == state.focus;
      Frame(c.rect, focused ? BUTTON_FOCUS : BUTTON, RIM, std::max(1.0f, scale));
      // A label too long for its button is set smaller rather than cut.
      int size = labelSize;
      while (size > Px(7) && Measure(c.label, size) > c.rect.width - 6 * scale) --size;
      const float textWidth = Measure(c.label, size);
      const float lineHeight = static_cast<float>(font->LineHeight(size));
      Text(c.label, c.rect.x + (c.rect.width - textWidth) / 2,
           c.rect.y + (c.rect.height - lineHeight) / 2, size, focused ? BUTTON_TEXT_FOCUS : TEXT,
           c.rect);
    }
  }

  void DrawField(const FormState& state, const Rect& field, int size) {
    Frame(field, FIELD, RIM, std::max(1.0f, scale));
    const std::string shown = ToUtf8(state.text);
    const float textWidth = Measure(shown, size);
    const float lineHeight = static_cast<float>(font->LineHeight(size));
    // Leaves four design units free at each side. A text 150 wide in a room of 120 starts 30
    // further left.
    const float room = field.width - 8 * scale;
    // Long texts scroll so that their end, where the caret is, stays in view.
    const float x = field.x + 4 * scale - std::max(0.0f, textWidth - room);
    const float y = field.y + (field.height - lineHeight) / 2;
    // Clips the scrolled text short of the rim. The caret is filled without this clip, but for a
    // long text it lands three design units inside the field's right edge.
    const Rect inside{field.x + 2 * scale, field.y, field.width - 4 * scale, field.height};
    Text(shown, x, y, size, TEXT, inside);
    // Lit during even half seconds of the clock: shown from 0 to 499 ms, hidden from 500 to 999.
    if ((NowMs() / CARET_BLINK_MS) % 2 == 0) {
      Fill({x + textWidth + scale, y, std::max(1.0f, scale), lineHeight}, TITLE);
    }
  }

  // Entries down the columns, in order.
  void LayoutList(FormState& state, float x, float y, float inner, size_t columns, float rowStep,
                  float pad) {
    const float gap = pad * 0.5f;
    const float w = (inner - gap * (columns - 1)) / columns;
    // Has to round up just as DrawForm does, since rowStep was chosen for that number of rows.
    // Seven entries in two columns make four rows, so entry 5 lands in column 1, row 1.
    const size_t rows = (state.choices.size() + columns - 1) / columns;
    for (size_t i = 0; i < state.choices.size(); ++i) {
      const size_t column = i / rows;
      const size_t row = i % rows;
      // The rows stand rowStep apart, but each is shorter by the gap, which leaves space between
      // neighbours.
      state.choices[i].rect = {x + column * (w + gap), y + row * rowStep, w, rowStep - gap};
    }
  }

  void LayoutRow(FormState& state, float x, float y, float inner, float h, float pad) {
    const float gap = pad * 0.75f;
    const size_t n = std::max<size_t>(1, state.choices.size());
    // Equal widths that fill the row: three buttons in 200 with gaps of 6 get (200 - 12) / 3,
    // about 62.7 each.
    const float w = (inner - gap * (n - 1)) / n;
    for (size_t i = 0; i < state.choices.size(); ++i) {
      state.choices[i].rect = {x + i * (w + gap), y, w, h};
    }
  }

  void DrawToasts() {
    const int64_t now = NowMs();
    // Expired entries go before layout, so they take no room in the stack.
    std::erase_if(toasts, [now](const ToastEntry& t) { return t.until <= now; });
    float bottom = height * 0.86f;
    const int size = Px(11);
    const float line = static_cast<float>(font->LineHeight(size));
    // Walks from the newest toast, which sits lowest, and stacks older ones above it.
    for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
      // Stays at 1 until the last 300 ms, then falls evenly: with 150 ms left it is 0.5, and the
      // backing's 0.85 becomes 0.425.
      const float alpha =
          std::clamp(static_cast<float>(it->until - now) / TOAST_FADE_MS, 0.0f, 1.0f);
      const std::vector<std::string> wrapped = Wrap(it->text, size, width - 40 * scale);
      float widest = 0;
      for (const std::string& l : wrapped) widest = std::max(widest, Measure(l, size));
      const float h = wrapped.size() * line + 8 * scale;
      const Rect r{(width - widest) / 2 - 8 * scale, bottom - h, widest + 16 * scale, h};
      Color back = TOAST_BACK;
      back.a *= alpha;
      Fill(r, back);
      float y = r.y + 4 * scale;
      for (const std::string& l : wrapped) {
        Text(l, (width - Measure(l, size)) / 2, y, size, {TEXT.r, TEXT.g, TEXT.b, alpha}, r);
        y += line;
      }
      bottom = r.y - 4 * scale;
    }
  }

  // The player's keys, clicks and typing of this frame.
  void Handle(FormState& state) {
    // Run after DrawForm in the same frame, so clicks are tested against what has just been laid
    // out.
    if (state.answer) return;
    const bool list = state.form.kind == Kind::Language;
    const size_t n = state.choices.size();
    const int next = list ? input::kDown : input::kRight;
    const int previous = list ? input::kUp : input::kLeft;
    if (n > 0 && (input::GetKeyDown(next) || input::GetKeyDown(input::kTab))) {
      state.focus = (state.focus + 1) % n;
    }
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: from 0 of 3
    // it goes to 2.
    if (n > 0 && input::GetKeyDown(previous)) state.focus = (state.focus + n - 1) % n;
    const input::Position mouse = input::MousePosition();
    const float mx = mouse.x;
    // The mouse is measured from the bottom of the screen and the rectangles from the top: at
    // height 560 a mouse y of 100 becomes 460.
    const float my = height - mouse.y;
    for (size_t i = 0; i < n; ++i) {
      const Rect& r = state.choices[i].rect;
      const bool inside = mx >= r.x && mx < r.x + r.width && my >= r.y && my < r.y + r.height;
      if (inside && input::GetMouseButtonDown(input::kLeftButton)) {
        state.answer = AnswerOf(state, state.choices[i]);
        return;
      }
    }
    // Typing comes before Enter is looked at, so letters typed in the same frame as Enter are part
    // of the answer.
    if (state.editable) Type(state);
    // Tested before Enter, so a frame with both keys closes the form as dismissed.
    if (input::GetKeyDown(input::kEscape)) {
      state.answer = Dismissed(state.form);
      return;
    }
    const bool enter = input::GetKeyDown(input::kReturn) || input::GetKeyDown(input::kKeypadEnter);
    if (enter && n > 0) {
      // In a text form Enter confirms, whatever button has the focus.
      const Choice& chosen = state.editable ? state.choices[0] : state.choices[state.focus];
      state.answer = AnswerOf(state, chosen);
    }
  }

  void Type(FormState& state) {
    const bool control = input::GetKey(input::kLeftControl) || input::GetKey(input::kRightControl);
    // Zero stands for no limit, as it does for a maxLength of zero or less.
    const size_t limit = state.form.maxLength > 0 ? static_cast<size_t>(state.form.maxLength) : 0;
    bool refused = false;  // the last letter found no room: so does its second half
    auto take = [&](const std::u16string& text, bool backspaces) {
      for (const char16_t c : text) {
        // Only typed input may delete. In a pasted text the same character falls to the control
        // test below and is dropped.
        if (backspaces && c == u'\b') {
          DropLastCharacter(state.text);
          continue;
        }
        // One line of text: line breaks and other controls of a pasted text are left out.
        if (c < 0x20 || c == 0x7F) continue;
        const bool secondHalf = c >= 0xDC00 && c <= 0xDFFF;
        // Only a first half or a plain character is tested against the limit. With a limit of 3
        // and two characters present, the first half of a pair raises the count to 3, yet its
        // second half must still get in, so it follows the verdict on the first.
        refused = secondHalf ? refused : limit > 0 && CharacterCount(state.text) >= limit;
        if (!refused) state.text.push_back(c);
      }
    };
    // The frame's letters and Backspaces in the order they were typed, so that a quick hand and
    // a held Backspace each take effect as often as they were pressed.
    take(ToU16(input::TypedEdits()), true);
    if (control && input::GetKeyDown(KEY_V)) {
      if (char* clip = SDL_GetClipboardText()) {
        take(ToU16(clip), false);
        // SDL hands over an allocated copy that the caller must free with SDL_free.
        SDL_free(clip);
      }
    }
  }
};

Overlay::Overlay() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because destroying the unique_ptr needs its full type.
Overlay::~Overlay() = default;

std::shared_ptr<Overlay> Overlay::Install() {
  auto overlay = std::make_shared<Overlay>();
  SetPresenter(overlay);
  // The draw callback holds only a weak pointer, so it does not keep the overlay alive; once the
  // overlay is gone the callback does nothing.
  std::weak_ptr<Overlay> weak = overlay;
  host::SetOverlay([weak] {
    if (auto o = weak.lock()) o->DrawFrame();
  });
  return overlay;
}

// Blocks until the form is answered. Its state is local, so a form set by Open is left untouched.
// The lock is taken anew for each held frame, which lets Toast get in between frames.
Answer Overlay::Run(const Form& form) {
  FormState state = Prepare(form);
  int frame = 0;
  bool shown = false;
  SDL_StartTextInput();
  host::HoldFrames([&] {
    shown = true;
    Impl& m = *impl_;
    std::lock_guard guard(m.lock);
    m.Begin();
    m.DrawForm(state);
    m.DrawToasts();
    // Runs with the lock held, after drawing and before input is handled; the hook must not call
    // Open, Poll, Toast or DrawFrame on this overlay.
    if (onHeldFrame) onHeldFrame(frame);
    ++frame;
    m.Handle(state);
    // True asks for another held frame; false ends the hold once there is an answer.
    return !state.answer.has_value();
  });
  impl_->rendered.clear();
  // Without a window nothing could be shown: the form is closed unanswered.
  if (!shown || !state.answer) return Dismissed(form);
  return *state.answer;
}

// Replaces any form already open, along with an answer that Poll has not yet collected.
void Overlay::Open(const Form& form) {
  std::lock_guard guard(impl_->lock);
  impl_->open = Prepare(form);
  impl_->open->opening = true;
}

std::optional<Answer> Overlay::Poll() {
  std::lock_guard guard(impl_->lock);
  // Nothing is returned both when no form is open and when one still waits for the player.
  if (!impl_->open || !impl_->open->answer) return std::nullopt;
  Answer answer = *impl_->open->answer;
  // The form goes with its answer, so each answer is handed out once.
  impl_->open.reset();
  impl_->rendered.clear();
  return answer;
}

void Overlay::Toast(const std::string& text, bool longDuration) {
  std::lock_guard guard(impl_->lock);
  const int64_t length = longDuration ? TOAST_LONG_MS : TOAST_SHORT_MS;
  impl_->toasts.push_back({text, NowMs() + length, length});
}

void Overlay::DrawFrame() {
  std::lock_guard guard(impl_->lock);
  Impl& m = *impl_;
  if (!m.open && m.toasts.empty()) return;
  m.Begin();
  // An answered form is no longer drawn, even if Poll has not collected it yet.
  if (m.open && !m.open->answer) {
    m.DrawForm(*m.open);
    if (m.open->opening) {
      m.open->opening = false;
    } else {
      m.Handle(*m.open);
    }
  }
  // Drawn last, so toasts lie over an open form.
  m.DrawToasts();
}

}  // namespace host::dialog
