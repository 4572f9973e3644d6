// Display texts come from packs and the service as well as from the game. Any text must lay out
// without failing, and every block must lie within the prepared text it was cut from.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "library/core/exception.h"
#include "library/core/string.h"
#include "library/media/text/text_layout.h"
#include "library/util/config.h"

using selka::tessel::ui::TextLayout;

// Fontconfig keeps its configuration and font list for the life of the process and frees them
// only on an explicit finish, which nothing here calls: not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// Without a data folder the device's locale cannot be read, so every question of the layout about
// the language would raise and be answered as Japanese anew. Answer it as Japanese at once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  selka::common::cfg::Config::LANGUAGE = 0;
  return 0;
}

// A line is measured again as each character joins it; the shaping takes over what it shaped of
// the shorter line, but each measuring still copies and looks up the whole line, so the cost of a
// line grows with the square of its length. The game's longest texts are a few hundred bytes and
// wrap in their windows; what it lays out unwrapped is a label or a line. Longer inputs say nothing
// more.
constexpr size_t MAX_TEXT_BYTES = 1024;
constexpr size_t MAX_UNWRAPPED_BYTES = 160;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > MAX_TEXT_BYTES) return 0;
  const bool wrapped = (data[0] & 2) != 0;
  if (!wrapped && size > MAX_UNWRAPPED_BYTES) return 0;
  const String text =
      String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  try {
    Ref<TextLayout> lay = New<TextLayout>((data[0] & 1) != 0, true);
    lay->SetSize(wrapped ? 60.0f : -1.0f, (data[0] & 4) ? 40.0f : -1.0f);
    lay->SetTextFormat((data[0] & 8) != 0);
    lay->SetLineSpace(data[0] >> 4);
    lay->SetText(text);
    for (const auto& b : lay->GetTextBlocks()) {
      if (b->length_ < 0 || b->text_.Length() != (b->start_ == -1 ? 0 : b->length_)) {
        __builtin_trap();
      }
    }
    lay->Flush();
    if (!lay->IsEnd()) __builtin_trap();
    (void)lay->StringWidth();
    (void)lay->GetHeight();
  } catch (const NotBuiltException&) {
    // The language layer is not there yet: nothing of the layout ran.
  }
  // The layout keeps the translations and marked-up layouts of the texts it met until the game's
  // frames age them out: the game's texts are few, but here each input adds its own, and the
  // fuzzer runs an input that leaves blocks behind once more under a scan of the whole heap.
  TextLayout::ClearCache();
  Collect();
  return 0;
}
