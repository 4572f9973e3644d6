#pragma once

// The lineup: the maker's other applications that a game can recommend inside itself. The
// manager keeps the list for the current language, picks the entries to show by a weighted
// choice that favours entries never shown, counts how often each application was shown and
// builds each entry's store link. The counts travel in the service state record.

#include <cstdint>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Image;
}

namespace selka::tessel::util {
class JarInflater;
}

namespace selka::tessel::lineup {

// One recommended application in one language.
class LineupData : public Object {
 public:
  const char* TypeName() const override { return "LineupData"; }

  // Fills the entry from its product id and its entry text
  // ("explanation@link@picture suffix@priority@ratios").
  void Load(int32_t gameId, const String& src);
  int32_t GetRatio();
  // Loads the picture from the packaged archive or the cache, without the network.
  bool LoadImage();
  void UnloadImage();
  // "gm" + product id + suffix + ".png".
  String GetFileName() const;
  int32_t GetGameId() const { return gameId_; }
  String GetExplain() const { return explain_; }
  String GetURL() const { return url_; }
  int32_t GetPriority() const { return priority_; }
  Ptr<ui::Image> GetImage() const { return image_; }

  int32_t gameId_ = 0;
  String explain_ = u"";
  String url_ = u"";
  String file_ = u"";
  int32_t priority_ = 0;
  Array<Array<int32_t>> ratio_;
  Ref<ui::Image> image_;
};

class LineupManager : public Object {
 public:
  const char* TypeName() const override { return "LineupManager"; }

  // The manager, once the game's has been made; none before.
  static Ptr<LineupManager> GetInstance();

  void Init() {}
  // The show counts: a 16-bit length, then the low byte of each count.
  Array<int8_t> Write();
  void Load(const Array<int8_t>& data);
  // Refreshes the list and picks `num` entries to show; blocks for its requests.
  void Start(int32_t num);
  Array<Ref<LineupData>> GetLineups();
  bool CheckShowableLineup() const { return !showLineups_.IsNull() && showLineups_.Length() > 0; }
  Array<Ref<LineupData>> GetShowableLineups() const { return showLineups_; }
  void UnloadImage();
  void LoadLineupList(const Array<int8_t>& data);
  static void PutPreferences(const String& key, const Array<int8_t>& data);
  static Array<int8_t> GetPreferences(const String& key);
  static bool ExistPreferences(const String& key);
  // Whether a picture suffix from the server's list keeps the picture's file name inside the
  // lineup folder: no separator, no "..", no control character.
  static bool IsSafeSuffix(const String& suffix);
  // Whether a link is a web address to open as it is, rather than an application id.
  static bool IsWebLink(const String& link);

  // The entries of every language of a list file, with each its picture file name.
  static Array<String> CollectFileNames(const Array<int8_t>& data);
  void SetLinkTemplate();
  // Draws up to `num` entries with a picture and, when enough were found, shows them.
  void Choose(int32_t num, Ptr<util::JarInflater> archive);
  Array<Ref<LineupData>> ParseList(const Array<int8_t>& data) const;

  String appliLinkUrl_ = u"";
  Array<Ref<LineupData>> lineupList_ = Array<Ref<LineupData>>(0);
  Array<int32_t> showCount_ = Array<int32_t>(0);
  Array<Ref<LineupData>> showLineups_ = Array<Ref<LineupData>>(0);

 protected:
  LineupManager() = default;

  static inline Shared<Ref<LineupManager>> instance_;
};

}  // namespace selka::tessel::lineup
