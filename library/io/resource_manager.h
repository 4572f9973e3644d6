#pragma once

// Resource sets: the images, sprite sheets and sounds that one archive's list files name.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "library/core/core.h"
#include "library/io/jar_inflater.h"
#include "library/media/seb.h"

namespace java::io {
class InputStream;
}

namespace selka::tessel::ui {

class Graphics;
class Image;
class SoundBase;
struct CodeModule;

// Every screen draws from resource sets: it creates its sets, loads them from archive records of
// record store 1 (the boot screen from a packaged archive), draws their sheets by number and
// disposes of them when it ends. A set reads an archive's list files first (`LoadReady`) and then
// loads the listed files (`LoadStart`). Images and sheets are only memory until they are drawn,
// so the loading thread makes them itself and a loader thread never waits for the frames; the
// sounds, which join the player's list, are made in slices on the UI thread. List lines are file
// entries, optionally numbered "12<TAB>face.png", with options after commas; entries beginning
// "../" name files shared with other sets and are loaded by a second `LoadStart` from another
// archive.
class ResourceManager : public Object {
 public:
  // List kinds; the index of a kind is the index of its list.
  static constexpr int32_t RES_IMAGE = 0;
  static constexpr int32_t RES_SEB = 1;
  static constexpr int32_t RES_SOUND = 2;
  static constexpr int32_t RES_FIGURE = 3;
  static constexpr int32_t RES_ACT_TABLE = 4;
  static constexpr int32_t RES_TEXTURE = 5;
  static constexpr int32_t RES_GROUP = 6;
  static constexpr int32_t RES_KINDS = 7;

  // Sound kinds, by the end of the lower-cased file name.
  static constexpr int32_t SOUND_MLD = 0;
  static constexpr int32_t SOUND_MMF = 1;
  static constexpr int32_t SOUND_SPF = 2;
  static constexpr int32_t SOUND_MIDI = 3;
  static constexpr int32_t SOUND_WAVE = 4;
  static constexpr int32_t SOUND_JET = 5;
  static constexpr int32_t SOUND_OGG = 6;
  static const Array<String>& SOUND_EXT();
  static const Array<String>& LIST_FILE();

  // The slice length of loading, in milliseconds.
  static int32_t YieldTime;
  // The sets loaded and not yet disposed, as they stand: the boot's loaders load and dispose
  // sets on their own threads.
  static std::vector<Ref<ResourceManager>> All();

  // One step of `StartAsyncTask`: takes an index, returns true while there is more to do.
  using AsyncProcessMethod = std::function<bool(int32_t index)>;

  // A set with its seven list-file names; a null argument keeps the default of its kind, an
  // empty one switches the kind off, and a name without "." gets ".inf".
  explicit ResourceManager(const String& imgList = String(), const String& sebList = String(),
                           const String& sndList = String(), const String& figList = String(),
                           const String& actList = String(), const String& texList = String(),
                           const String& grpList = String());

  // ---- Loading ------------------------------------------------------------------------------

  void Load(const Array<uint8_t>& data, int32_t m3dVer = 3);
  void Load(Ptr<util::JarInflater> jar, int32_t m3dVer = 3);
  void Load(const String& directory, int32_t m3dVer = 3);
  void Load(int32_t rsId, int32_t rcId, int32_t m3dVer = 3);
  void Load(const std::vector<util::JarInflater::EmbeddedResource>& assembly, const String& name);
  // The game's set of that name, from the game's code module.
  void Load(const CodeModule& module, const String& name);
  // A set of the library's own, from the library's resources.
  void LoadLibrary(const String& name);
  void LoadReady(Ptr<util::JarInflater> jar);
  void LoadReady(const Array<uint8_t>& data);
  void LoadStart(Ptr<util::JarInflater> jar, int32_t m3dVer = 3);
  void LoadStart(const Array<uint8_t>& data, int32_t m3dVer = 3);
  void Dispose(bool keepFileList = false);

  int32_t GetProgTotal() const { return loadNum_; }
  int32_t GetProgNow() const { return loadCnt_; }
  int32_t GetProgLevel() const;
  void SetLoadFileList(int32_t type, const Array<String>& list);
  Ptr<ResourceManager> SetRecordNameBits(int32_t bits);
  int32_t GetRecordNameBits() const { return recordNameBits_; }
  String GetFolderName() const { return folderName_; }
  void SetFolderName(const String& folderName);
  bool CheckFileEffective(const String& file) const;
  static String GetFileName(const String& file);
  bool IsLoaded() const { return loaded_; }
  // The entries of one kind, by entry number.
  Array<String> GetList(int32_t type) const { return list_[type]; }
  static void StartAsyncTask(int32_t yieldTime, const AsyncProcessMethod& method);

  // Loaders that need no set.
  static Ref<Image> LoadImage(const Array<uint8_t>& src, int32_t format = -1,
                              int32_t filterMode = -1);
  static Ref<Image> LoadImage(Ptr<java::io::InputStream> stream, int32_t format = -1,
                              int32_t filterMode = -1);
  static Ref<Seb> LoadSeb(const Array<uint8_t>& src);
  static Ref<Seb> LoadSeb(Ptr<java::io::InputStream> stream);
  static Ref<SoundBase> LoadSound(const String& file, int32_t format);
  [[noreturn]] static Ref<SoundBase> LoadSound(const Array<uint8_t>& src, int32_t format);
  [[noreturn]] static Ref<SoundBase> LoadSound(Ptr<java::io::InputStream> stream, int32_t format);

  // ---- Drawing ------------------------------------------------------------------------------

  void DrawSeb(Ptr<Graphics> g, float x, float y, int32_t seb);
  void DrawSeb(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame);
  void DrawSeb(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame, int32_t layer);
  void DrawSebAnchor(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t anchor);
  void DrawSebAnchor(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame, int32_t anchor);
  void DrawSebAnchor(Ptr<Graphics> g, float x, float y, int32_t seb, int32_t frame, int32_t layer,
                     int32_t anchor);
  void RenderSeb(Ptr<Graphics> g, float x, float y, float depth, int32_t seb);
  void RenderSeb(Ptr<Graphics> g, float x, float y, float depth, int32_t seb, int32_t frame);
  void RenderSeb(Ptr<Graphics> g, float x, float y, float depth, int32_t seb, int32_t frame,
                 int32_t layer);
  void RenderSebAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t seb, int32_t anchor);
  void RenderSebAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t seb, int32_t frame,
                       int32_t anchor);
  void RenderSebAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t seb, int32_t frame,
                       int32_t layer, int32_t anchor);
  // Where sheet `seb` must be drawn so that its frame's box is anchored at (x, y).
  std::array<float, 2> GetSebAnchorPosition(float x, float y, int32_t seb, int32_t frame,
                                            int32_t anchor);
  std::array<float, 2> GetSebAnchorPositionF(float x, float y, int32_t sheet, int32_t frame,
                                             int32_t anchor) {
    return GetSebAnchorPosition(x, y, sheet, frame, anchor);
  }

  // ---- Images -------------------------------------------------------------------------------

  // The live replacement for the texture id, else the set's own image.
  Ptr<Image> GetImage(int32_t texId) const;
  void UseAllImages();
  void UnuseAllImages();
  void LoadJarImages();
  void DisposeJarImages();

  // The archives of record-backed images, kept open until the end of the current draw.
  static Ptr<util::JarInflater> OpenJarCache(int32_t rsId, int32_t rcId);
  static void CloseJarCache();

  Array<Ref<Image>> img;
  Array<Ref<Seb>> seb;
  Array<Ref<SoundBase>> sound;
  ImageMap CustomImages;

 private:
  struct JarCache {
    int32_t RsId;
    int32_t RcId;
    Ref<util::JarInflater> Jar;
  };
  static std::vector<JarCache>& jarCache_();

  void BeginSource(int32_t rsId, int32_t rcId);
  void LoadAndClose(Ref<util::JarInflater> jar);
  void Reset(bool keepFileList);
  void ReadList(Ptr<util::JarInflater> jar, int32_t kind);
  void MergeLanguageVariant(Ptr<util::JarInflater> jar, int32_t kind);
  void NumberLines();
  void Renumber();
  // Loads the kinds below `kinds` from their positions on; true when the slice ended early.
  bool LoadSlice(Ptr<util::JarInflater> jar, std::array<int32_t, 3>& positions, int32_t kinds);
  void LoadImageEntry(Ptr<util::JarInflater> jar, int32_t index);
  void LoadSebEntry(Ptr<util::JarInflater> jar, int32_t index);
  void LoadSoundEntry(int32_t index);
  void ApplyOptionFiles(Ptr<util::JarInflater> jar);
  void PutIntoAtlases();
  void ForEachImage(const std::function<void(Ptr<Image>)>& step);

  Array<Array<String>> list_;
  Array<String> listFile_;
  String directory_;
  String folderName_;
  int32_t rsId_ = -1;
  int32_t rcId_ = -1;
  int32_t loadNum_ = 0;
  int32_t loadCnt_ = 0;
  bool loaded_ = false;
  int32_t recordNameBits_ = 255;
  // The entry number that each list line gives, or -1, while the first load runs.
  std::vector<std::vector<int32_t>> numbers_;
  // The sheet file names of the load in progress, by load position.
  std::vector<String> sebFiles_;
};

}  // namespace selka::tessel::ui
