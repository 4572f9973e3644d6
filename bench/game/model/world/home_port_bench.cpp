// One frame of the home port as the field draws it: the draw list recomputed over the view, every
// visible cell with its cliff sides and slopes registered, 50 walkers registered at the depth the
// port gives them, the list sorted and drawn. Beside it, the plain C++ form of the same drawing:
// the same sprites kept in a vector of structs, sorted by depth and drawn. Both run inside the GUI
// pass of the headless host.
//
// Counter: "entries" is the number of depth-sorted entries a frame draws.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/game/support/start_up.h"
#include "bench/library/gui_pass.h"
#include "game/data/string_array_stream.h"
#include "game/data/wharf_chip_model.h"
#include "game/model/world/map/wharf_chip.h"
#include "game/model/world/map/wharf_map.h"
#include "game/state/app_data.h"
#include "library/io/resource_manager.h"
#include "library/media/seb.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "tests/library/media/sheet_bytes.h"

namespace {

using marrowtide::data::WharfChipModel;
using marrowtide::game::map::GridPoint;
using marrowtide::game::map::WharfMap;
using marrowtide::main::AppData;
using selka::tessel::ui::Graphics;
using selka::tessel::ui::Image;
using selka::tessel::ui::ResourceManager;
using selka::tessel::ui::Seb;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kColumns = 40;
constexpr int kRows = 24;
constexpr int kFigures = 50;

Ref<Image> Picture() {
  Ref<Image> image = Image::CreateImage(64, 64, Image::Format::ARGB32, Image::Filter::Point);
  Array<selka::tessel::ui::EngineColor> pixels(64 * 64);
  for (int32_t i = 0; i < pixels.Length(); ++i) pixels[i] = {0.4f, 0.7f, 0.3f, 1};
  image->SetPixels(0, 0, 64, 64, pixels);
  return image;
}

Ref<Seb> Sheet(Ptr<ResourceManager> res, int32_t frames, int32_t w, int32_t h) {
  media_test::SheetBytes b;
  b.Version1(1, frames).S16(frames);
  for (int32_t f = 0; f < frames; ++f) b.Textured(f, 0, 0, 0, 0, 0, w, h);
  Ref<Seb> seb = New<Seb>(b.Signed());
  seb->SetResource(res);
  return seb;
}

Ref<ResourceManager> Set(int32_t sheets, int32_t frames, int32_t w, int32_t h) {
  Ref<ResourceManager> res = New<ResourceManager>();
  res->img = Array<Ref<Image>>::Of({Picture()});
  res->seb = Array<Ref<Seb>>(sheets);
  for (int32_t i = 0; i < sheets; ++i) res->seb[i] = Sheet(res, frames, w, h);
  return res;
}

Ref<WharfChipModel> Model(int32_t id, int32_t type, int32_t heightSeb) {
  Ref<WharfChipModel> m = New<WharfChipModel>();
  m->id_ = id;
  m->type_ = type;
  m->heightSeb_ = heightSeb;
  m->seb_ = 0;
  m->sizeW_ = m->sizeH_ = 1;
  return m;
}

// A port of grass terraces over a sandy shore and a band of surf, with stone steps between.
Ref<WharfMap> Port() {
  std::string text = "-1\t0\n" + std::to_string(kColumns) + "\t" + std::to_string(kRows) + "\n" +
                     std::to_string(kColumns - 1) + "\t" + std::to_string(kRows / 2) + "\n0";
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int model = c < 6 ? 2 : (c % 9 == 4 ? 1 : 0);
      const int level = c < 10 ? 0 : (c < 20 ? 1 : (c < 30 ? 2 : 3));
      text += "\n" + std::to_string(model) + "\t" + std::to_string(level) + "\t0\t-1\t1";
    }
  }
  Ref<WharfMap> map =
      New<WharfMap>(New<marrowtide::ext::util::StringArrayStream>(String::FromUtf8(text), u"\n"));
  map->UpdataMapInfo();
  return map;
}

void Prepare(Ptr<AppData> app) {
  // The drawing asks the system save for the quality setting.
  if (app->sysSave_ == nullptr) app->InitSystemSaveData();
  app->wharfChipModelList_ = Array<Ref<WharfChipModel>>::Of(
      {Model(0, WharfChipModel::TYPE_SAND, WharfChipModel::HEIGHT_TYPE_GRASS),
       Model(1, WharfChipModel::TYPE_STAIRWAY, WharfChipModel::HEIGHT_TYPE_STONE),
       Model(2, WharfChipModel::TYPE_WAVE, WharfChipModel::HEIGHT_TYPE_NONE)});
  // Sides and slopes follow the cells' own sheets among the set's sheets, three frames a level.
  app->resWharfChip_ = Set(12, 12, 60, 29);
  app->resGame_ = Set(1, 1, 20, 40);
}

// Where the walkers stand: spread over the port's cells.
std::vector<GridPoint> Walkers(Ptr<WharfMap> map) {
  std::vector<GridPoint> at;
  for (int i = 0; i < kFigures; ++i) {
    at.push_back(map->GetCellCenter(8 + (i * 7) % (kColumns - 10), (i * 11) % kRows));
  }
  return at;
}

void HomePortFrameSorted(benchmark::State& state) {
  bench_game::StartUp();
  bench_game::ToolsGameObject tools;
  bench::RunInGuiPass(state, kWidth, kHeight, [&] {
    Ptr<AppData> app = AppData::CreateForTools();
    Prepare(app);
    Ref<WharfMap> map = Port();
    const std::vector<GridPoint> walkers = Walkers(map);
    const GridPoint centre = map->GetCellPos(kColumns / 2, kRows / 2);
    const int32_t ofX = kWidth / 2 - centre.x, ofY = kHeight / 2 - centre.y;
    Ref<Graphics> g;
    int64_t entries = 0;
    for (auto _ : state) {
      Graphics::InitGUIGroup();
      if (!g) g = New<Graphics>();
      g->ResetRender();
      map->SetDrawArea(-ofX, -ofY, kWidth, kHeight, 0, 0, 0, 0, true);
      map->RegistZSort(ofX, ofY, kWidth, kHeight);
      for (const GridPoint& w : walkers) {
        app->InsertGameObject(AppData::ZLIST_NORMAL, AppData::GOBJTYPE_GAME, 0,
                              map->GetDepth(w.x, w.y), 0, 0, ofX + w.x, ofY + w.y, 0, -1, 255,
                              nullptr);
      }
      entries += app->gameObjectSize_[AppData::ZLIST_NORMAL];
      app->Zsort(AppData::ZLIST_NORMAL);
      app->DrawZSortObjects(g, AppData::ZLIST_NORMAL, -1, false);
      app->ClearZSortObjects(AppData::ZLIST_NORMAL);
      Graphics::EndGUIGroup();
    }
    state.counters["entries"] =
        benchmark::Counter(static_cast<double>(entries), benchmark::Counter::kAvgIterations);
  });
}
BENCHMARK(HomePortFrameSorted)->Unit(benchmark::kMicrosecond);

// The same sprites as plain structs: the cells of the view and the walkers, each with its depth,
// sorted stably and drawn with the same picture.
void HomePortFramePlain(benchmark::State& state) {
  bench_game::ToolsGameObject tools;
  bench::RunInGuiPass(state, kWidth, kHeight, [&] {
    Ptr<AppData> app = AppData::CreateForTools();
    Prepare(app);
    Ref<WharfMap> map = Port();
    const std::vector<GridPoint> walkers = Walkers(map);
    const GridPoint centre = map->GetCellPos(kColumns / 2, kRows / 2);
    const int32_t ofX = kWidth / 2 - centre.x, ofY = kHeight / 2 - centre.y;
    struct Sprite {
      int64_t depth;
      int32_t x, y, w, h;
    };
    std::vector<Sprite> sprites;
    Ref<Image> picture = app->resWharfChip_->img[0];
    Ref<Graphics> g;
    for (auto _ : state) {
      Graphics::InitGUIGroup();
      if (!g) g = New<Graphics>();
      g->ResetRender();
      sprites.clear();
      for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
          const int32_t x = ofX + 30 * (c - r), y = ofY + 15 * (c + r);
          if (x < -60 || y < -60 || x > kWidth || y > kHeight + 60) continue;
          sprites.push_back({int64_t{(c + r) * 29} * 1000, x, y, 60, 29});
        }
      }
      for (const GridPoint& w : walkers) {
        sprites.push_back({int64_t{map->GetDepth(w.x, w.y)} * 1000, ofX + w.x, ofY + w.y, 20, 40});
      }
      std::stable_sort(sprites.begin(), sprites.end(),
                       [](const Sprite& a, const Sprite& b) { return a.depth < b.depth; });
      for (const Sprite& s : sprites) {
        g->DrawImage(picture, static_cast<float>(s.x), static_cast<float>(s.y), 0, 0,
                     static_cast<float>(s.w), static_cast<float>(s.h));
      }
      Graphics::EndGUIGroup();
    }
  });
}
BENCHMARK(HomePortFramePlain)->Unit(benchmark::kMicrosecond);

}  // namespace
