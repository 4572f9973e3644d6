// The lines of archive entries: members of StringUtil that read through the archive reader,
// which sits above the text helpers.

#include "library/core/java/io/input_stream.h"
#include "library/core/java/lang/j_string.h"
#include "library/core/scope_guard.h"
#include "library/io/jar_inflater.h"
#include "library/io/stream_util.h"
#include "library/util/string_util.h"

namespace selka::tessel::util {

Array<String> StringUtil::LoadStringArray(Ptr<JarInflater> jar, const String& fileName,
                                          bool zeroSkip) {
  Ref<java::io::InputStream> stream = jar->GetInputStream(fileName);
  if (!stream) return nullptr;
  ScopeGuard close([&] { stream->Close(); });
  return LoadStringArray(stream, zeroSkip);
}

Array<String> StringUtil::LoadStringArray(Ptr<java::io::InputStream> stream, bool zeroSkip) {
  const String text = java::lang::JString::New(StreamUtil::Read(stream));
  return Split(text, u"\n", false, zeroSkip, false);
}

}  // namespace selka::tessel::util
