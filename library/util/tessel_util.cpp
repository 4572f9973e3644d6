#include "library/util/tessel_util.h"

#include <string_view>
#include <vector>

#include "host/app/app.h"
#include "host/gpu/gpu.h"
#include "library/core/exception.h"
#include "library/core/java/lang/j_number.h"
#include "library/util/log.h"

namespace selka::tessel::util {

namespace {

bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The parts of the leading run of digits and dots of a trimmed version text.
std::vector<int32_t> VersionParts(const String& text) {
  std::u16string_view v = text.IsNull() ? std::u16string_view() : text.View();
  while (!v.empty() && IsSpace(v.front())) v.remove_prefix(1);
  size_t end = 0;
  while (end < v.size() && ((v[end] >= u'0' && v[end] <= u'9') || v[end] == u'.')) end++;
  v = v.substr(0, end);
  std::vector<int32_t> parts;
  for (size_t start = 0;;) {
    const size_t dot = std::min(v.find(u'.', start), v.size());
    parts.push_back(
        java::lang::JInteger::ParseInt(String::FromUtf16(v.substr(start, dot - start))));
    if (dot == v.size()) break;
    start = dot + 1;
  }
  return parts;
}

bool AtLeast(const std::vector<int32_t>& running, const std::vector<int32_t>& wanted) {
  const size_t common = std::min(running.size(), wanted.size());
  for (size_t i = 0; i < common; ++i) {
    if (running[i] != wanted[i]) return running[i] > wanted[i];
  }
  return true;
}

}  // namespace

bool TesselUtil::CheckTesselVersion(const String& version) {
  if (auto hit = checkTesselVersionCache_.find(version); hit != checkTesselVersionCache_.end()) {
    return hit->second;
  }
  if (tesselVersion_.IsNull()) tesselVersion_ = String::FromUtf8(host::EngineVersion());
  const bool answer = AtLeast(VersionParts(tesselVersion_), VersionParts(version));
  checkTesselVersionCache_[version] = answer;
  return answer;
}

void TesselUtil::CaptureScreenshot(const String& path) {
  Log::Info(u"[TesselUtil.CaptureScreenshot] ScreenCapture: " + path);
  if (!host::gpu::CaptureScreenshot(path.ToUtf8())) {
    Log::Info(u"[TesselUtil.CaptureScreenshot] failed: " + path);
  }
}

Array<uint8_t> TesselUtil::EncodeToPNG(std::shared_ptr<host::gpu::Texture> tex) {
  if (!tex) throw NullPointerException();
  const std::vector<uint8_t> png = tex->EncodeToPng();
  Array<uint8_t> out(static_cast<int32_t>(png.size()));
  std::copy(png.begin(), png.end(), out.Data());
  return out;
}

bool TesselUtil::LoadImage(std::shared_ptr<host::gpu::Texture> tex, const Array<uint8_t>& data) {
  if (!tex) throw NullPointerException();
  if (data.IsNull()) throw NullPointerException();
  return tex->LoadImage({data.Data(), static_cast<size_t>(data.Length())});
}

bool TesselUtil::Resize(std::shared_ptr<host::gpu::Texture> tex, int32_t width, int32_t height) {
  if (!tex) throw NullPointerException();
  return tex->Resize(width, height);
}

}  // namespace selka::tessel::util
