/*
 * Stores packaged files in the form the game expects, XORing those it descrambles with the record
 * key. AsPackaged ties the steps together: the path is reduced to the name the game asks for, that
 * name decides, and only then is the key fetched.
 */
#include "tools/pack/scramble.h"

#include <stdexcept>

#include "game/state/record_key.h"
#include "library/core/settings.h"

namespace marrowtide::pack {

namespace {

bool EndsWith(const std::string& name, const std::string& end) {
  return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool IsScrambled(const std::string& name) {
  if (name.find('/') != std::string::npos) return false;
  return EndsWith(name, ".dat") || EndsWith(name, ".bytes");
}

void Scramble(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& key) {
  // Empty files return before the key is tested, so they need no key.
  if (bytes.empty()) return;
  if (key.empty()) throw std::invalid_argument("no record key to scramble with");
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

std::vector<uint8_t> RecordKeyBytes(const Settings& settings) {
  const Array<uint8_t> key = marrowtide::main::RecordKey::Get(settings);
  return std::vector<uint8_t>(key.Data(), key.Data() + key.Length());
}

std::string AskedName(const std::string& path) {
  std::string asked, rest = path;
  // Takes one folder at a time off the front of the path: "ui/drawable-hdpi/a.png" becomes
  // "ui/a.png". The last piece is never tested, as no slash follows it.
  for (size_t slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
    const std::string folder = rest.substr(0, slash);
    rest.erase(0, slash + 1);
    if (folder.rfind("drawable-", 0) == 0 || EndsWith(folder, ".lproj")) continue;
    asked += folder + "/";
  }
  return asked + rest;
}

std::vector<uint8_t> AsPackaged(const std::string& path, std::vector<uint8_t> bytes,
                                const Settings& settings) {
  if (IsScrambled(AskedName(path))) Scramble(bytes, RecordKeyBytes(settings));
  return bytes;
}

}  // namespace marrowtide::pack
