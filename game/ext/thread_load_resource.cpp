#include "game/ext/thread_load_resource.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "game/ext/image_atlas_util.h"
#include "game/ext/thread_pool.h"
#include "host/clock/monitor.h"
#include "host/clock/thread.h"
#include "library/core/exception.h"
#include "library/core/scope_guard.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/render/atlas/image_atlas_manager.h"
#include "library/render/image/image.h"
#include "library/util/log.h"

namespace marrowtide::ext::util {

using selka::tessel::io::RecordStore;
using selka::tessel::ui::Image;
using selka::tessel::ui::ImageAtlasManager;
using selka::tessel::util::Log;

namespace {

constexpr char16_t SIZE_TOO_SMALL[] = u"アトラスサイズは256以上に設定してください";
constexpr char16_t SAME_ID_TWICE[] = u"リストの中に同じリソースIDがあります";
constexpr char16_t NOT_SET_UP[] = u"必須情報が設定されていません";
constexpr int32_t ARCHIVE_FORMAT = 3;
// The meter's colour while images are placed.
constexpr int32_t ATLAS_METER[] = {128, 255, 128};

bool Atlased(const Array<int32_t>& entry) { return entry[1] >= 0; }

// The images of an atlased set that may go into an atlas: present, with a name no other atlased
// image has.
std::vector<Ref<Image>> Candidates(Ptr<selka::tessel::ui::ResourceManager> res,
                                   const std::set<String>& duplicates) {
  std::vector<Ref<Image>> out;
  if (!res || res->img.IsNull()) return out;
  for (const Ref<Image>& img : res->img) {
    if (img && !duplicates.contains(img->GetName())) out.push_back(img);
  }
  return out;
}

bool FitsInside(Ptr<Image> img, int32_t size) {
  return img->GetWidth() < size && img->GetHeight() < size;
}

// Waits for a loader's thread to end even through an interruption: the thread writes into the
// state of whoever joins it, which goes once the join returns. The interruption is kept for the
// caller's next wait.
void JoinToTheEnd(host::Thread& thread) {
  bool interrupted = false;
  for (;;) {
    try {
      thread.Join();
      break;
    } catch (const host::Interrupted&) {
      interrupted = true;
    }
  }
  if (interrupted) host::Thread::Current().Interrupt();
}

}  // namespace

int32_t ThreadLoadResource::AdjustImgSize(int32_t size) {
  if (size <= 0) return 0;
  int32_t side = 1;
  while (side < size) side <<= 1;
  return side;
}

void ThreadLoadResource::Init(const Array<Array<int32_t>>& list, GetResourceManager get,
                              SetResourceManager set) {
  // Sets still filling for an earlier list are not this list's.
  FillAheadSlot().reset();
  getRes_ = std::move(get);
  setRes_ = std::move(set);
  rsSndId_ = -1;
  loadSound_ = nullptr;
  loadImg_ = nullptr;
  loadList_.Set(list);
  if (list.IsNull()) return;
  std::set<int32_t> ids;
  for (const Array<int32_t>& entry : list) {
    if (Atlased(entry)) {
      if (entry[1] < ATLAS_SIZE_MIN) {
        Log::Info(SIZE_TOO_SMALL);
        throw IllegalArgumentException();
      }
      const int32_t adjusted = AdjustImgSize(entry[1]);
      if (adjusted != entry[1]) {
        Log::Info(u"rsId " + String::FromInt(entry[0]) + u" のアトラスサイズ調整 " +
                  String::FromInt(entry[1]) + u" → " + String::FromInt(adjusted));
        entry[1] = adjusted;
      }
    }
    if (!ids.insert(entry[0]).second) throw IllegalArgumentException(SAME_ID_TWICE);
  }
}

void ThreadLoadResource::RegistGetFunc(GetResourceManager get) { getRes_ = std::move(get); }
void ThreadLoadResource::RegistSetFunc(SetResourceManager set) { setRes_ = std::move(set); }

void ThreadLoadResource::RegistLoadSound(int32_t rsId, LoadSound sound) {
  rsSndId_ = rsId;
  loadSound_ = std::move(sound);
}

void ThreadLoadResource::RegistLoadImage(LoadImage img) { loadImg_ = std::move(img); }

// Reading an archive waits for the UI thread, which serves its queue only between frames.
// Started together, the reads of all the sets take one turn of it, and the sets, still loaded
// one after another, find their archives ready.
struct ThreadLoadResource::ReadAhead {
  struct Read {
    bool started = false;
    bool done = false;
    Array<uint8_t> data;
    std::exception_ptr failure;
  };
  host::Monitor lock;
  std::map<int32_t, Read> reads;
  std::vector<host::Thread> threads;

  ~ReadAhead() {
    for (host::Thread& thread : threads) JoinToTheEnd(thread);
  }
};

std::shared_ptr<ThreadLoadResource::ReadAhead> ThreadLoadResource::StartReadAhead(
    const Array<Array<int32_t>>& list) {
  if (loadImg_) return nullptr;
  auto ahead = std::make_shared<ReadAhead>();
  ReadAhead* shared = ahead.get();
  for (const Array<int32_t>& entry : list) {
    const int32_t rsId = entry[0];
    if (rsId == rsSndId_ && loadSound_) continue;
    ahead->reads[rsId];
  }
  host::Monitor::Guard hold(ahead->lock);
  for (auto& [id, read] : ahead->reads) {
    const int32_t rsId = id;
    ReadAhead::Read* slot = &read;
    host::Thread thread(
        [shared, slot, rsId] {
          Array<uint8_t> data;
          std::exception_ptr failure;
          try {
            data = RecordStore::ReadRecord(RecordStore::RESOURCE_STORE, rsId);
          } catch (...) {
            failure = std::current_exception();
          }
          host::Monitor::Guard done(shared->lock);
          slot->data = std::move(data);
          slot->failure = failure;
          slot->done = true;
          shared->lock.NotifyAll();
        },
        "archive reader");
    try {
      thread.Start();
    } catch (const std::system_error&) {
      // Without a thread of its own the set reads its archive when it loads.
      continue;
    }
    read.started = true;
    ahead->threads.push_back(std::move(thread));
  }
  return ahead;
}

Array<uint8_t> ThreadLoadResource::Archive(ReadAhead* ahead, int32_t rsId) {
  if (ahead != nullptr) {
    host::Monitor::Guard hold(ahead->lock);
    const auto found = ahead->reads.find(rsId);
    if (found != ahead->reads.end() && found->second.started) {
      while (!found->second.done) ahead->lock.Wait();
      const ReadAhead::Read read = std::move(found->second);
      ahead->reads.erase(found);
      if (read.failure) std::rethrow_exception(read.failure);
      return read.data;
    }
  }
  return RecordStore::ReadRecord(RecordStore::RESOURCE_STORE, rsId);
}

// The sets filled ahead of `Load`, one after another in list order, on a thread of their own,
// which reads the archives through a read-ahead of its own. Dropping it stops the thread after
// the set it is filling.
struct ThreadLoadResource::FillAhead {
  struct Slot {
    bool done = false;
    Ref<ResourceManager> res;
    std::exception_ptr failure;
  };
  host::Monitor lock;
  std::map<int32_t, Slot> slots;
  bool dropped = false;
  host::Thread thread;

  ~FillAhead() {
    {
      host::Monitor::Guard hold(lock);
      dropped = true;
    }
    // The thread stops after the set it is filling.
    JoinToTheEnd(thread);
  }
};

std::shared_ptr<ThreadLoadResource::FillAhead>& ThreadLoadResource::FillAheadSlot() {
  static auto* slot = new std::shared_ptr<FillAhead>();
  return *slot;
}

Ref<ThreadLoadResource::ResourceManager> ThreadLoadResource::Fill(int32_t rsId, ReadAhead* read) {
  Ref<ResourceManager> res = New<ResourceManager>();
  if (rsId == rsSndId_ && loadSound_) {
    loadSound_(res);
  } else if (loadImg_) {
    loadImg_(rsId, res);
  } else {
    res->Load(Archive(read, rsId), ARCHIVE_FORMAT);
  }
  return res;
}

void ThreadLoadResource::LoadAhead() {
  FillAheadSlot().reset();
  const Array<Array<int32_t>> list = loadList_.Get();
  if (list.IsNull()) return;
  auto ahead = std::make_shared<FillAhead>();
  std::vector<int32_t> order;
  for (const Array<int32_t>& entry : list) {
    order.push_back(entry[0]);
    ahead->slots[entry[0]];
  }
  FillAhead* shared = ahead.get();
  std::shared_ptr<ReadAhead> read = StartReadAhead(list);
  ahead->thread = host::Thread(
      [shared, order, read] {
        for (const int32_t rsId : order) {
          {
            host::Monitor::Guard hold(shared->lock);
            if (shared->dropped) return;
          }
          Ref<ResourceManager> res;
          std::exception_ptr failure;
          bool aborted = false;
          try {
            res = Fill(rsId, read.get());
          } catch (const ThreadAbort&) {
            // The application ends: this set and those after it raise the abort where they load.
            failure = std::current_exception();
            aborted = true;
          } catch (...) {
            failure = std::current_exception();
          }
          host::Monitor::Guard done(shared->lock);
          for (auto& [id, slot] : shared->slots) {
            if (id != rsId && (!aborted || slot.done)) continue;
            slot.res = id == rsId ? std::move(res) : nullptr;
            slot.failure = failure;
            slot.done = true;
          }
          shared->lock.NotifyAll();
          if (aborted) return;
        }
      },
      "set loader");
  try {
    ahead->thread.Start();
  } catch (const std::system_error&) {
    // Without a thread of its own every set is filled when it loads.
    return;
  }
  FillAheadSlot() = std::move(ahead);
}

void ThreadLoadResource::LoadResource(int32_t rsId) {
  if (Ref<ResourceManager> old = getRes_(rsId)) old->Dispose();
  Ref<ResourceManager> res;
  if (std::shared_ptr<FillAhead> ahead = FillAheadSlot()) {
    host::Monitor::Guard hold(ahead->lock);
    const auto found = ahead->slots.find(rsId);
    if (found != ahead->slots.end()) {
      while (!found->second.done) ahead->lock.Wait();
      FillAhead::Slot slot = std::move(found->second);
      ahead->slots.erase(found);
      if (slot.failure) std::rethrow_exception(slot.failure);
      res = std::move(slot.res);
    }
  }
  if (!res) res = Fill(rsId, readAhead_.get());
  setRes_(rsId, res);
}

void ThreadLoadResource::LoadWait(std::atomic<int32_t>& count, int32_t max) {
  const int32_t start = count;
  int32_t pending = ThreadPool::GetWorkCount();
  while (ThreadPool::IsWork()) {
    ThreadPool::WaitForChange(pending);
    const int32_t now = ThreadPool::GetWorkCount();
    if (now < pending) {
      count += pending - now;
      pending = now;
    }
  }
  count = start + max;
}

Array<int8_t> ThreadLoadResource::Load(const Array<int8_t>& atlasDat, std::atomic<int32_t>& loadCnt,
                                       std::atomic<int32_t>& loadMax) {
  const Array<Array<int32_t>> list = loadList_.Get();
  if (list.IsNull() || !getRes_ || !setRes_) throw IllegalStateException(NOT_SET_UP);

  // The sets load one after another, in list order. A failure of an earlier load is not this
  // one's.
  ThreadPool::ForgetExceptions();
  ThreadPool::SetThreadMin();
  if (!FillAheadSlot()) readAhead_ = StartReadAhead(list);
  {
    ScopeGuard readDone([] {
      readAhead_.reset();
      FillAheadSlot().reset();
    });
    for (const Array<int32_t>& entry : list) {
      const int32_t rsId = entry[0];
      ThreadPool::QueueThread([rsId](Ptr<Object>) { LoadResource(rsId); }, nullptr);
    }
    LoadWait(loadCnt, list.Length());
  }

  // A name that two atlased images share goes into no atlas.
  std::vector<std::pair<String, std::vector<int32_t>>> names;
  for (const Array<int32_t>& entry : list) {
    if (!Atlased(entry)) continue;
    Ref<ResourceManager> res = getRes_(entry[0]);
    if (!res || res->img.IsNull()) continue;
    for (const Ref<Image>& img : res->img) {
      if (!img) continue;
      const String name = img->GetName();
      for (auto& [known, ids] : names) {
        if (known != name) continue;
        ids.push_back(entry[0]);
        Log::Info(u"rsId : " + String::FromInt(entry[0]) + u" " + name +
                  u" は画像名が重複してるためアトラス化しません");
      }
      names.push_back({name, {entry[0]}});
    }
  }
  std::set<String> duplicates;
  for (const auto& [name, ids] : names) {
    if (ids.size() >= 2) duplicates.insert(name);
  }

  bool hintMode = false;
  if (ImageAtlasUtil::Load(atlasDat, list)) {
    hintMode = true;
    for (const Array<int32_t>& entry : list) {
      if (Atlased(entry) &&
          !ImageAtlasUtil::Check(entry[1], Candidates(getRes_(entry[0]), duplicates))) {
        hintMode = false;
      }
    }
    if (hintMode) {
      Log::Info(u"[ use hint mode ]");
      ImageAtlasUtil::SetHint();
    }
  }

  int32_t placed = 0;
  for (const Array<int32_t>& entry : list) {
    if (!Atlased(entry)) continue;
    for (const Ref<Image>& img : Candidates(getRes_(entry[0]), duplicates)) {
      if (FitsInside(img, entry[1])) ++placed;
    }
  }
  const int32_t savedCnt = loadCnt;
  const int32_t savedMax = loadMax;
  if (placed > 0) {
    loadMax = placed;
    loadCnt = 0;
    loadAtlasColor_.Set(Array<int32_t>::Of({ATLAS_METER[0], ATLAS_METER[1], ATLAS_METER[2]}));
  }

  int32_t atlasId = 0;
  for (const Array<int32_t>& entry : list) {
    if (!Atlased(entry)) continue;
    Ref<ResourceManager> res = getRes_(entry[0]);
    if (hintMode) {
      PlaceWithHint(res, loadCnt);
    } else {
      Pack(res, entry[1], duplicates, atlasId, loadCnt);
    }
    ++atlasId;
  }

  loadAtlasColor_.Set(Array<int32_t>());
  loadMax = savedMax;
  loadCnt = savedCnt;
  return ImageAtlasUtil::Save();
}

void ThreadLoadResource::SetImageAtlas(Ptr<Image> image, int32_t atlas) {
  image->SetImageAtlasId(atlas);
}

void ThreadLoadResource::PlaceWithHint(Ptr<ResourceManager> res, std::atomic<int32_t>& loadCnt) {
  if (!res) return;
  const auto pairs = ImageAtlasUtil::GetImgList(res->img);
  ThreadPool::SetThreadMax();
  for (const auto& [img, index] : pairs) {
    Ref<Image> image = img;
    const int32_t atlas = index;
    ThreadPool::QueueThread([image, atlas](Ptr<Object>) { SetImageAtlas(image, atlas); }, nullptr);
  }
  LoadWait(loadCnt, static_cast<int32_t>(pairs.size()));
}

void ThreadLoadResource::Pack(Ptr<ResourceManager> res, int32_t size,
                              const std::set<String>& duplicates, int32_t& atlasId,
                              std::atomic<int32_t>& loadCnt) {
  Ptr<ImageAtlasManager> manager = ImageAtlasManager::GetInstance();
  manager->CreateImageAtlas(atlasId, size, size, Image::Format::ARGB32, Image::Filter::Default);
  std::vector<Ref<Image>> images;
  for (const Ref<Image>& img : Candidates(res, duplicates)) {
    if (FitsInside(img, size)) images.push_back(img);
  }
  // Largest area first, by this exchange order, so that the same set always packs the same way
  // and a saved hint keeps matching.
  auto area = [](const Ref<Image>& img) { return int64_t{img->GetWidth()} * img->GetHeight(); };
  for (size_t i = 0; i + 1 < images.size(); ++i) {
    for (size_t j = images.size() - 1; j > i; --j) {
      if (area(images[i]) < area(images[j])) std::swap(images[i], images[j]);
    }
  }
  for (const Ref<Image>& img : images) {
    bool fresh = false;
    while (img->SetImageAtlasId(atlasId) == Image::Result::Over && !fresh) {
      // Full: the image goes on into a new atlas, unless a new one cannot take it either.
      ++atlasId;
      manager->CreateImageAtlas(atlasId, size, size, Image::Format::ARGB32, Image::Filter::Default);
      fresh = true;
    }
    ++loadCnt;
  }
}

}  // namespace marrowtide::ext::util
