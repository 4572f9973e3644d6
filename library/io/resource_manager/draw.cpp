// Drawing a set's sheets by number, the residency of its images and the per-draw archive cache.

#include <climits>

#include "library/app/i_application.h"
#include "library/io/record_store.h"
#include "library/io/resource_manager.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"

namespace selka::tessel::ui {

namespace {

// Drawing runs in steps: RenderSeb and RenderSebAnchor set the depth and pass each layer on to
// DrawSeb or DrawSebAnchor, which settle the frame and call the sheet's _draw with the set's img
// and CustomImages. Apart from that, ForEachImage walks img on the UI thread in slices of this
// many milliseconds, and the passes that load or release the images are built on it. Sets that
// came from a record reread their bytes through a process-wide list of archives, which stay open
// until CloseJarCache.
constexpr int32_t RESIDENCY_SLICE_MILLIS = 200;

// Wraps a frame number into the sheet's range: frame 7 of 5 becomes 2. A sheet with no frames
// returns the number unchanged, since a remainder by zero is undefined. A negative frame keeps its
// sign, as -1 % 5 is -1.
int32_t Reduce(int32_t frame, int32_t frames) { return frames == 0 ? frame : frame % frames; }

}  // namespace

// ---- Drawing ------------------------------------------------------------------------------------

void ResourceManager::DrawSeb(Ptr<Graphics> g, float x, float y, int32_t n) {
  Ptr<Seb> sheet = seb[n];
  // The overloads that are handed a frame skip this call; here the sheet's own current frame is
  // drawn.
  sheet->PushThisFrameRender();
  sheet->_draw(g, x, y, img, &CustomImages, sheet->GetCurFrame(), -1);
}

void ResourceManager::DrawSeb(Ptr<Graphics> g, float x, float y, int32_t n, int32_t frame) {
  DrawSeb(g, x, y, n, frame, -1);
}

void ResourceManager::DrawSeb(Ptr<Graphics> g, float x, float y, int32_t n, int32_t frame,
                              int32_t layer) {
  Ptr<Seb> sheet = seb[n];
  sheet->_draw(g, x, y, img, &CustomImages, Reduce(frame, sheet->GetMaxFrame()), layer);
}

std::array<float, 2> ResourceManager::GetSebAnchorPosition(float x, float y, int32_t n,
                                                           int32_t frame, int32_t anchor) {
  // r holds left, top, width and height. Subtracting left and top cancels the frame's own offset:
  // with x = y = 0 and a rectangle of -10, -20, 40, 60, the anchor is worked out from 10, 20, 40,
  // 60.
  const Array<int16_t> r = seb[n]->GetBoundingRect(frame);
  return Graphics::GetAnchorPositionF(x - r[0], y - r[1], r[2], r[3], anchor);
}

void ResourceManager::DrawSebAnchor(Ptr<Graphics> g, float x, float y, int32_t n, int32_t anchor) {
  Ptr<Seb> sheet = seb[n];
  sheet->PushThisFrameRender();
  const int32_t frame = sheet->GetCurFrame();
  // Asked for at 0, 0 so that the result is only the shift for the anchor; x and y go to _draw
  // separately and must not be counted twice.
  const std::array<float, 2> at = GetSebAnchorPosition(0, 0, n, frame, anchor);
  sheet->SetOffset(at[0], at[1]);
  // The offset is state on the sheet, which later draws share, so the guard clears it even when
  // _draw throws.
  ScopeGuard clear([&] { sheet->ClearOffset(); });
  sheet->_draw(g, x, y, img, &CustomImages, frame, -1);
}

void ResourceManager::DrawSebAnchor(Ptr<Graphics> g, float x, float y, int32_t n, int32_t frame,
                                    int32_t anchor) {
  DrawSebAnchor(g, x, y, n, frame, -1, anchor);
}

void ResourceManager::DrawSebAnchor(Ptr<Graphics> g, float x, float y, int32_t n, int32_t frame,
                                    int32_t layer, int32_t anchor) {
  Ptr<Seb> sheet = seb[n];
  // Reduced before the anchor is worked out, so the bounding rectangle and the drawing use the
  // same frame.
  const int32_t reduced = Reduce(frame, sheet->GetMaxFrame());
  const std::array<float, 2> at = GetSebAnchorPosition(0, 0, n, reduced, anchor);
  sheet->SetOffset(at[0], at[1]);
  ScopeGuard clear([&] { sheet->ClearOffset(); });
  sheet->_draw(g, x, y, img, &CustomImages, reduced, layer);
}

void ResourceManager::RenderSeb(Ptr<Graphics> g, float x, float y, float depth, int32_t n) {
  RenderSeb(g, x, y, depth, n, seb[n]->GetCurFrame());
}

void ResourceManager::RenderSeb(Ptr<Graphics> g, float x, float y, float depth, int32_t n,
                                int32_t frame) {
  // Each group is a run of layers, start to GetLast inclusive, with one depth. With depth 10 and a
  // group of depth 3 covering layers 2 to 4, SetDepth gets 13 and layers 2, 3 and 4 are drawn in
  // that order. A null result draws nothing.
  const Array<Ref<DepthInfo>> groups = seb[n]->GetDepthInfo(frame, 1, 0, INT_MAX);
  if (groups.IsNull()) return;
  for (const Ref<DepthInfo>& group : groups) {
    g->SetDepth(static_cast<float>(group->depth) + depth);
    for (int32_t layer = group->start; layer <= group->GetLast(); ++layer) {
      DrawSeb(g, x, y, n, frame, layer);
    }
  }
}

void ResourceManager::RenderSeb(Ptr<Graphics> g, float x, float y, float depth, int32_t n,
                                int32_t frame, int32_t layer) {
  g->SetDepth(depth);
  DrawSeb(g, x, y, n, frame, layer);
}

void ResourceManager::RenderSebAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t n,
                                      int32_t anchor) {
  RenderSebAnchor(g, x, y, depth, n, seb[n]->GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t n,
                                      int32_t frame, int32_t anchor) {
  const Array<Ref<DepthInfo>> groups = seb[n]->GetDepthInfo(frame, 1, 0, INT_MAX);
  if (groups.IsNull()) return;
  for (const Ref<DepthInfo>& group : groups) {
    g->SetDepth(static_cast<float>(group->depth) + depth);
    for (int32_t layer = group->start; layer <= group->GetLast(); ++layer) {
      DrawSebAnchor(g, x, y, n, frame, layer, anchor);
    }
  }
}

void ResourceManager::RenderSebAnchor(Ptr<Graphics> g, float x, float y, float depth, int32_t n,
                                      int32_t frame, int32_t layer, int32_t anchor) {
  g->SetDepth(depth);
  DrawSebAnchor(g, x, y, n, frame, layer, anchor);
}

// ---- Images -------------------------------------------------------------------------------------

Ptr<Image> ResourceManager::GetImage(int32_t texId) const {
  // A custom image replaces the set's own under the same number, but only while it is present and
  // not disposed; otherwise the lookup falls back to img.
  const auto it = CustomImages.find(texId);
  if (it != CustomImages.end() && it->second && !it->second->IsDisposed()) return it->second;
  return img[texId];
}

void ResourceManager::ForEachImage(const std::function<void(Ptr<Image>)>& step) {
  if (img.IsNull()) return;
  // This local keeps the walk on one array even if img is assigned a new one between two slices.
  const Array<Ref<Image>> images = img;
  StartAsyncTask(RESIDENCY_SLICE_MILLIS, [&](int32_t i) {
    // StartAsyncTask runs at least one step, so an empty set arrives here with i = 0 and must stop
    // before indexing.
    if (i >= images.Length()) return false;
    if (images[i]) step(images[i]);
    return i + 1 < images.Length();
  });
}

void ResourceManager::UseAllImages() {
  ForEachImage([](Ptr<Image> image) { image->Use(); });
}

void ResourceManager::UnuseAllImages() {
  ForEachImage([](Ptr<Image> image) { image->Unuse(); });
}

void ResourceManager::LoadJarImages() {
  const bool fromRecord = rsId_ != -1;
  ForEachImage([&](Ptr<Image> image) {
    // Entries marked bin in a set read from a record get their bytes put back from the archive
    // here and are not put to use; the other images take the Use path below.
    if (image->useBin_ && fromRecord) {
      Ptr<util::JarInflater> jar = OpenJarCache(rsId_, rcId_);
      Array<uint8_t> src = jar->GetData(image->file_);
      // The palette is applied only when both files were read; otherwise the image keeps its own
      // colours.
      if (!image->paletteFile_.IsNull() && !src.IsNull()) {
        const Array<uint8_t> palette = jar->GetData(image->paletteFile_);
        if (!palette.IsNull()) src = Image::OverwritePaletteData(src, palette);
      }
      image->src_ = src;
      const String option = Image::GetOptionFile(image->file_);
      image->optSrc_ = jar->Exist(option) ? jar->GetData(option) : Array<uint8_t>();
      return;
    }
    image->Use();
    image->lockExpiration_ = true;
  });
}

void ResourceManager::DisposeJarImages() {
  const bool fromRecord = rsId_ != -1;
  ForEachImage([&](Ptr<Image> image) {
    image->Unuse();
    // Only a set with a record can fetch these bytes again, as LoadJarImages does, so other sets
    // keep theirs.
    if (fromRecord) {
      image->src_ = nullptr;
      image->optSrc_ = nullptr;
    }
    image->lockExpiration_ = true;
  });
}

// ---- Archive cache ------------------------------------------------------------------------------

std::vector<ResourceManager::JarCache>& ResourceManager::jarCache_() {
  // Allocated once and never deleted, so no destructor runs at exit. The list has no lock;
  // LoadJarImages reaches it inside steps run on the UI thread.
  static auto* cache = new std::vector<JarCache>();
  return *cache;
}

// Looks the pair of ids up first, so that several images of one record share one inflater and the
// record is read once. The new entry is stored before returning because the list's Ref is what
// keeps the returned pointer alive.
Ptr<util::JarInflater> ResourceManager::OpenJarCache(int32_t rsId, int32_t rcId) {
  for (const JarCache& entry : jarCache_()) {
    if (entry.RsId == rsId && entry.RcId == rcId) return entry.Jar;
  }
  Ref<util::JarInflater> jar = New<util::JarInflater>(io::RecordStore::ReadRecord(rsId, rcId));
  jarCache_().push_back({rsId, rcId, jar});
  return jar;
}

// Closes the newest archive first, then drops the list's Refs. Pointers obtained from OpenJarCache
// must not be used afterwards.
void ResourceManager::CloseJarCache() {
  std::vector<JarCache>& cache = jarCache_();
  for (auto it = cache.rbegin(); it != cache.rend(); ++it) it->Jar->Close();
  cache.clear();
}

}  // namespace selka::tessel::ui
