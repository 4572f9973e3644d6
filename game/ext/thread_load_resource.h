#pragma once

// Loads a list of resource sets (numbered archives of record store 1) as work items of the
// loader's thread pool, and can place the images of chosen sets into run-time texture atlases,
// following the packing hint saved at an earlier start or packing them afresh. The boot loader
// hands it its list, its callbacks and the hint of the system save once per start, and stores
// the hint that comes back.
//
// An entry of the list is {resource id, atlas size}: a negative size only loads the set; a size
// of 256 or more also places its images into square atlases of that side, rounded up to a power
// of two.
//
// The caller may let the sets load ahead while it waits for something else (`LoadAhead`): they
// then fill one after another, in list order, on a thread of their own, and `Load` stores each
// in its turn once it is ready.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"
#include "library/core/string.h"

namespace selka::tessel::ui {
class Image;
class ResourceManager;
}  // namespace selka::tessel::ui

namespace marrowtide::ext::util {

class ThreadLoadResource {
 public:
  using ResourceManager = selka::tessel::ui::ResourceManager;
  using GetResourceManager = std::function<Ref<ResourceManager>(int32_t rsId)>;
  using SetResourceManager = std::function<void(int32_t rsId, Ref<ResourceManager> res)>;
  using LoadSound = std::function<void(Ptr<ResourceManager> res)>;
  using LoadImage = std::function<void(int32_t rsId, Ptr<ResourceManager> res)>;

  // The smallest side an atlas may have.
  static constexpr int32_t ATLAS_SIZE_MIN = 256;

  ThreadLoadResource() = delete;

  // Stores the list and the callbacks and checks the list; raises an exception on a bad one
  // (an atlas size below 256, a resource id twice).
  static void Init(const Array<Array<int32_t>>& list, GetResourceManager get,
                   SetResourceManager set);
  static void RegistGetFunc(GetResourceManager get);
  static void RegistSetFunc(SetResourceManager set);
  // The set `rsId` is filled by `sound` instead of from its archive.
  static void RegistLoadSound(int32_t rsId, LoadSound sound);
  // Every other set is filled by `img` instead of from its archive.
  static void RegistLoadImage(LoadImage img);
  // Starts filling the sets of the list ahead of `Load`, one after another in list order, on a
  // thread of their own; call it after `Init` and the registrations. Nothing is stored and no
  // progress is counted until `Load`, and a set whose filling failed raises its failure there.
  // Without a thread, `Load` fills every set itself.
  static void LoadAhead();
  // Loads every set of the list and places the atlased images, adding to `loadCnt` as work
  // completes, and returns the new atlas hint. Raises the first failure of a work item once all
  // are done.
  static Array<int8_t> Load(const Array<int8_t>& atlasDat, std::atomic<int32_t>& loadCnt,
                            std::atomic<int32_t>& loadMax);
  // Blocks until the pool is idle; `count` grows with the items done and ends `max` above where
  // it started.
  static void LoadWait(std::atomic<int32_t>& count, int32_t max);
  // 0 for a size of 0 or less, else the smallest power of two that is at least `size`.
  static int32_t AdjustImgSize(int32_t size);

  // The colour of the progress meter while images are placed into atlases; none otherwise.
  static Array<int32_t> LOAD_ATLAS_COLOR() { return loadAtlasColor_.Get(); }

  static inline Shared<Array<Array<int32_t>>> loadList_;

 private:
  struct ReadAhead;
  struct FillAhead;

  static void LoadResource(int32_t rsId);
  // A new set for `rsId`, filled by its loader or from its archive.
  static Ref<ResourceManager> Fill(int32_t rsId, ReadAhead* read);
  // Starts reading the archives of the sets that load from their archive, all at once.
  static std::shared_ptr<ReadAhead> StartReadAhead(const Array<Array<int32_t>>& list);
  // The archive of `rsId`: the bytes of `read` when it holds them, else read now.
  static Array<uint8_t> Archive(ReadAhead* read, int32_t rsId);
  // Moves the image into the atlas `atlas`; −1 takes it out of atlases.
  static void SetImageAtlas(Ptr<selka::tessel::ui::Image> image, int32_t atlas);
  static void PlaceWithHint(Ptr<ResourceManager> res, std::atomic<int32_t>& loadCnt);
  // Packs the images of one set, largest first, into atlases from `atlasId` on.
  static void Pack(Ptr<ResourceManager> res, int32_t size, const std::set<String>& duplicates,
                   int32_t& atlasId, std::atomic<int32_t>& loadCnt);

  static inline GetResourceManager getRes_;
  static inline SetResourceManager setRes_;
  static inline int32_t rsSndId_ = -1;
  static inline LoadSound loadSound_;
  static inline LoadImage loadImg_;
  static inline Shared<Array<int32_t>> loadAtlasColor_;
  // Set while `Load` runs; only the pool's worker reads it then.
  static inline std::shared_ptr<ReadAhead> readAhead_;
  // Set from `LoadAhead` to the end of `Load`'s load phase. Never destroyed: a process that ends
  // while the sets fill does not wait for them.
  static std::shared_ptr<FillAhead>& FillAheadSlot();
};

}  // namespace marrowtide::ext::util
