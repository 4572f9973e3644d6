#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "library/core/object.h"
#include "library/core/string.h"

namespace java::io {
class InputStream;
class OutputStream;
}  // namespace java::io

namespace selka::tessel::util {
class JarInflater;
}

namespace selka::tessel::ui {

// Maps short integer ids to texts, so that a stored record can keep an id in place of a text. The
// system table comes with the resources, its ids chosen by its file; the user table is filled at
// run time, grouped by the current tag, and saved and restored with the application's own data.
// Public ids from USERHEAD on name user entries. UI thread only.
class TextTable {
 public:
  static constexpr int32_t USERHEAD = 1000000;

  struct TextData {
    int32_t id_ = 0;
    String tag_;
    String text_;
  };

  static void SetTag(const String& tag) { tag_ = tag; }
  // The public id of the text under the current tag, registering it when it is new; a slot freed
  // by Clear is taken before the table grows.
  static int32_t Regist(const String& text);
  // The text of a public id, or none for an unknown id or an empty slot.
  static String Get(int32_t id);
  // Empties the user entries of the current tag; the other entries keep their ids.
  static void Clear();
  // Replaces the system table by the archive's "strtbl.txt", or empties it when there is none.
  static void Load(Ptr<util::JarInflater> jar);
  static void Serialize(Ptr<java::io::OutputStream> stream);
  // Replaces the user table by the one in the stream; an empty stream leaves it empty.
  static void Deserialize(Ptr<java::io::InputStream> stream);

 private:
  static inline const String FILE_NAME = u"strtbl.txt";

  static void Put(std::vector<std::optional<TextData>>& table, int32_t id, const String& tag,
                  const String& text);
  static void ParseLine(std::u16string_view line);

  static inline std::vector<std::optional<TextData>> systemTable_;
  static inline std::vector<std::optional<TextData>> userTable_;
  static inline String tag_ = u"";
  static inline String file_;
};

}  // namespace selka::tessel::ui
