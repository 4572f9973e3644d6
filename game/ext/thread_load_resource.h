#pragma once

// Loads a list of resource sets as work items of a small pool of worker threads, and can place
// the images of chosen sets into run-time texture atlases, following the packing hint saved at
// an earlier start. The boot loader calls it once.

#include <atomic>
#include <cstdint>
#include <functional>

#include "library/core/array.h"
#include "library/core/object.h"
#include "library/core/shared.h"

namespace selka::tessel::ui {
class ResourceManager;
}

namespace marrowtide::ext::util {

class ThreadLoadResource {
 public:
  using GetResourceManager = std::function<Ref<selka::tessel::ui::ResourceManager>(int32_t rsId)>;
  using SetResourceManager =
      std::function<void(int32_t rsId, Ref<selka::tessel::ui::ResourceManager> res)>;
  using LoadSound = std::function<void(Ptr<selka::tessel::ui::ResourceManager> res)>;

  ThreadLoadResource() = delete;

  // The list holds {resource id, atlas size} pairs; a negative size only loads the set.
  static void Init(const Array<Array<int32_t>>& list, GetResourceManager get,
                   SetResourceManager set);
  static void RegistGetFunc(GetResourceManager get);
  static void RegistSetFunc(SetResourceManager set);
  static void RegistLoadSound(int32_t rsId, LoadSound sound);
  // Loads every set of the list, adding to `loadCnt` as work completes, and returns the new
  // atlas hint.
  static Array<int8_t> Load(const Array<int8_t>& atlasDat, std::atomic<int32_t>& loadCnt,
                            std::atomic<int32_t>& loadMax);

  // The colour of the progress meter while images are placed into atlases; null otherwise.
  static Array<int32_t> LOAD_ATLAS_COLOR() { return loadAtlasColor_.Get(); }

 private:
  static inline Shared<Array<int32_t>> loadAtlasColor_;
};

}  // namespace marrowtide::ext::util
