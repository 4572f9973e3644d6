/*
 * Backs the component base with the work that needs no template: it derives scene object names
 * from C++ types, fills a component's fields from a text resource and copies marked fields into
 * properties. Loading goes line by line: the name before "=" finds the field, the field's C++ type
 * picks the parser, and reflection stores the result. Parsers report bad text by throwing, and
 * LoadSettings logs that and carries on. ApplyFields copies whatever the fields hold when it is
 * called, so settings must be loaded before it to reach the properties.
 */
#include "library/app/interface_base.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <regex>

#include "host/assets/assets.h"
#include "library/core/types/rect.h"
#include "library/render/graphics/graphics.h"
#include "library/util/log.h"

namespace selka::tessel::nimbo::framework_detail {

namespace reflection = util::reflection;
using util::Log;

namespace {

constexpr char SETTINGS_FOLDER[] = "SerializedObjects/";

// Also strips "\r", which LoadSettings leaves at the end of a line because it splits at "\n" only.
// Blank text returns early, since substr would throw on npos.
std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n\f\v");
  if (begin == std::string::npos) return "";
  const size_t end = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(begin, end - begin + 1);
}

[[noreturn]] void NotANumber(const std::string& text) {
  throw NumberFormatException(u"数値ではありません:" + String::FromUtf8(text));
}

// std::from_chars accepts no leading "+", so one is removed first. Text that does not fit N is an
// error rather than a wrapped value: "3000000000" fails for int32_t.
template <class N>
N ParseInteger(const std::string& text) {
  std::string digits = Trimmed(text);
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  N value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The parse must reach the end of the text, otherwise "12px" would pass as 12.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    NotANumber(text);
  }
  return value;
}

// A number in the invariant culture: an optional sign, digits with "," as group separators and
// "." as the decimal point, and an exponent.
double ParseReal(const std::string& text) {
  // Commas are dropped wherever they stand, with no check of the grouping: "1,234.5" gives 1234.5,
  // and "1,5" gives 15.
  std::string digits;
  for (const char c : Trimmed(text)) {
    if (c != ',') digits.push_back(c);
  }
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    NotANumber(text);
  }
  return value;
}

// Case does not matter, but only the two words count: "1" or an empty value throws. The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
bool ParseBool(const std::string& text) {
  std::string word = Trimmed(text);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "true") return true;
  if (word == "false") return false;
  throw IllegalArgumentException(u"真偽値ではありません:" + String::FromUtf8(text));
}

// Searches rather than matches, so brackets or commas around the four parts do no harm, but their
// order is fixed. The pattern takes digits and dots only; a group such as "1.2.3" gets through it
// and is then rejected by ParseReal.
type::RectF ParseRect(const std::string& text) {
  static const std::regex pattern(
      R"(x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+))");
  std::smatch m;
  if (!std::regex_search(text, m, pattern)) {
    throw IllegalArgumentException(u"矩形ではありません:" + String::FromUtf8(text));
  }
  return type::RectF(static_cast<float>(ParseReal(m[1])), static_cast<float>(ParseReal(m[2])),
                     static_cast<float>(ParseReal(m[3])), static_cast<float>(ParseReal(m[4])));
}

// The value of a settings line for a field of that type.
reflection::Value ParseValue(const reflection::FieldInfo& field, const std::string& text) {
  const std::type_index type = field.cppType;
  if (type == typeid(int32_t)) return ParseInteger<int32_t>(text);
  if (type == typeid(int64_t)) return ParseInteger<int64_t>(text);
  if (type == typeid(float)) return static_cast<float>(ParseReal(text));
  if (type == typeid(double)) return ParseReal(text);
  if (type == typeid(bool)) return ParseBool(text);
  if (type == typeid(String)) return String::FromUtf8(text);
  if (type == typeid(type::RectF)) return reflection::ToValue(ParseRect(text));
  if (type == typeid(ui::EngineColor)) {
    // The colour is written as a signed decimal, so opaque white (all 32 bits set) is "-1";
    // "4294967295" is out of range and throws.
    return reflection::ToValue(ui::Graphics::ArgbToColor(ParseInteger<int32_t>(text)));
  }
  throw UnsupportedOperationException(u"un suppoerted type");
}

// Splits at the first "=", so a value may hold more of them: "title = a=b" sets "title" to "a=b".
// An unregistered type arrives as null and fails like an unknown field.
void ReadLine(const reflection::TypeInfo* type, Ptr<Object> component, const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) {
    throw IllegalArgumentException(u"「=」がありません:" + String::FromUtf8(line));
  }
  const std::string name = Trimmed(line.substr(0, equals));
  const std::string value = Trimmed(line.substr(equals + 1));
  const reflection::FieldInfo* field =
      type != nullptr ? type->FindField(name, false, reflection::Access::NonPublic) : nullptr;
  if (field == nullptr) {
    throw IllegalArgumentException(
        u"フィールド名が見つかりません:" +
        String::FromUtf8((type != nullptr ? type->fullName : std::string()) + "." + name));
  }
  field->set(component, ParseValue(*field, value));
}

}  // namespace

std::string FullNameOf(const std::type_info& type) {
  if (const reflection::TypeInfo* known = reflection::Registry::Find(type)) return known->fullName;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to be released with std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1)) {
    name.replace(at, 2, ".");
  }
  return name;
}

// "a.b.Outer+Inner" gives "Inner"; a name without a separator comes back whole.
std::string SimpleNameOf(const std::string& fullName) {
  const size_t cut = fullName.find_last_of(".+");
  return cut == std::string::npos ? fullName : fullName.substr(cut + 1);
}

// A name that does not fit the pattern is used unchanged. Something must stand between the two
// words, so "SelkaInterface" stays as it is.
String ObjectName(const std::string& simpleName) {
  static const std::regex pattern("Selka([a-zA-Z0-9]+)Interface");
  std::smatch m;
  if (std::regex_search(simpleName, m, pattern)) return String::FromUtf8(m[1].str());
  return String::FromUtf8(simpleName);
}

// Drops one trailing underscore at most. The second emptiness check matters for "_", which is
// empty by then.
std::string PropertyNameOf(const std::string& fieldName) {
  std::string name = fieldName;
  if (!name.empty() && name.back() == '_') name.pop_back();
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// A missing resource is no error and leaves the fields as they are. The inner try confines a
// failure to its line; the outer one catches a failure of the load itself.
void LoadSettings(const reflection::TypeInfo* type, Ptr<Object> component,
                  const std::string& simpleName) {
  try {
    // The engine's text resources ship among the packaged assets, one file a resource.
    const std::optional<std::vector<uint8_t>> data =
        host::assets::Load(std::string(SETTINGS_FOLDER) + simpleName + ".txt");
    if (!data) return;
    const std::string text(data->begin(), data->end());
    size_t start = 0;
    for (;;) {
      const size_t end = text.find('\n', start);
      try {
        // The last line may lack a "\n"; npos as the length then takes the rest of the text.
        ReadLine(type, component, text.substr(start, end == std::string::npos ? end : end - start));
      } catch (const Exception& e) {
        Log::Info(&e);
      }
      if (end == std::string::npos) break;
      start = end + 1;
    }
  } catch (const Exception& e) {
    Log::Info(&e);
  }
}

void ApplyFields(const reflection::TypeInfo* type, Ptr<Object> component,
                 const std::vector<SelkaFrameworkFieldAccessor>& accessors, bool onCreate) {
  if (type == nullptr) return;
  std::map<std::string, const SelkaFrameworkFieldAccessor*> byName;
  // The map points into `accessors`, which must outlive this call. If two accessors share a name,
  // the later one wins.
  for (const SelkaFrameworkFieldAccessor& a : accessors) byName[a.Name.ToUtf8()] = &a;
  for (const reflection::FieldInfo& field : type->fields) {
    if (field.isStatic) continue;
    const SelkaFrameworkFieldAttribute* mark = field.Attribute<SelkaFrameworkFieldAttribute>();
    if (mark == nullptr || mark->OnCreate != onCreate) continue;
    const std::string propertyName = PropertyNameOf(field.name);
    const reflection::PropertyInfo* property =
        type->FindProperty(propertyName, false, reflection::Access::Public);
    if (property != nullptr && property->set) {
      property->set(component, field.get(component));
      continue;
    }
    // Reached when there is no property or it has no setter. Accessors are keyed by the raw field
    // name, "volume_" and not "Volume".
    const auto accessor = byName.find(field.name);
    if (accessor != byName.end() && accessor->second->SetMethod) {
      accessor->second->SetMethod(field.get(component));
      continue;
    }
    Log::Error(u"プロパティ「" + String::FromUtf8(propertyName) + u"」が見つかりません");
  }
}

}  // namespace selka::tessel::nimbo::framework_detail
