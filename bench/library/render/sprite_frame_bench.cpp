// A frame of 2,000 sprites cut from one sheet, drawn through `Graphics` on the screen and through
// an offscreen, beside the same quads sent to the same target as one mesh in one raw call. Each
// case runs inside the GUI pass of the headless host, which holds the GL context.
//
// Every frame ends in glFinish, so that the figures hold the GPU's work as well as ours.
// Counters: "allocs" counts heap allocations per frame once the context is warm (it should be 0);
// "calls" counts draw calls per frame.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <functional>
#include <vector>

#include "bench/library/gui_pass.h"
#include "host/gpu/context.h"
#include "host/gpu/gpu.h"
#include "library/render/graphics/graphics.h"
#include "library/render/image/image.h"
#include "library/render/offscreen.h"
#include "tests/support/counting_new.h"

namespace selka::tessel::ui {
namespace {

namespace gpu = host::gpu;
using G = Graphics;

constexpr int kWidth = 480;
constexpr int kHeight = 320;
constexpr int kSprites = 2000;
constexpr int kCell = 16;
constexpr int kSheetCells = 4;  // a 4 × 4 sheet of 16-pixel cells
constexpr int kSheetSize = kCell * kSheetCells;
constexpr int kWarmFrames = 3;

struct Sprite {
  float x, y;
  int sx, sy;
};

// Spread over the target, each a different cell of the sheet in turn.
std::vector<Sprite> Layout() {
  std::vector<Sprite> sprites;
  sprites.reserve(kSprites);
  for (int i = 0; i < kSprites; ++i) {
    const int cell = i % (kSheetCells * kSheetCells);
    sprites.push_back({static_cast<float>((i * 37) % (kWidth - kCell)),
                       static_cast<float>((i * 53) % (kHeight - kCell)),
                       (cell % kSheetCells) * kCell, (cell / kSheetCells) * kCell});
  }
  return sprites;
}

Ref<Image> MakeSheet() {
  Ref<Image> sheet =
      Image::CreateImage(kSheetSize, kSheetSize, Image::Format::ARGB32, Image::Filter::Point);
  Array<EngineColor> pixels(kSheetSize * kSheetSize);
  for (int y = 0; y < kSheetSize; ++y) {
    for (int x = 0; x < kSheetSize; ++x) {
      const float edge = (x % kCell == 0 || y % kCell == 0) ? 0.0f : 1.0f;
      pixels[y * kSheetSize + x] = EngineColor{static_cast<float>(x) / kSheetSize,
                                               static_cast<float>(y) / kSheetSize, 0.5f, edge};
    }
  }
  sheet->SetPixels(0, 0, kSheetSize, kSheetSize, pixels);
  return sheet;
}

void DrawSprites(Ptr<Graphics> g, Ptr<Image> sheet, const std::vector<Sprite>& sprites) {
  for (const Sprite& s : sprites) {
    g->DrawScaledImage(sheet, s.x, s.y, kCell, kCell, s.sx, s.sy, kCell, kCell);
  }
}

void RunInGuiPass(benchmark::State& state, const std::function<void()>& body) {
  bench::RunInGuiPass(state, kWidth, kHeight, body);
}

// Times `frame` after warming it up, counting allocations and draw calls per frame.
void TimeFrames(benchmark::State& state, const std::function<void()>& frame) {
  // The host's loop flushes what the GUI pass held back once the pass is over, as here.
  for (int i = 0; i < kWarmFrames; ++i) {
    frame();
    gpu::immediate::Flush();
    glFinish();
  }
  int64_t allocations = 0;
  const int64_t calls = gpu::detail::DrawCalls();
  for (auto _ : state) {
    {
      const counting_new::Counter counter;
      frame();
      gpu::immediate::Flush();
      allocations += counter.Count();
    }
    glFinish();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["calls"] = benchmark::Counter(
      static_cast<double>(gpu::detail::DrawCalls() - calls), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * kSprites);
}

void SpritesThroughGraphicsOnScreen(benchmark::State& state) {
  RunInGuiPass(state, [&] {
    const Ref<Image> sheet = MakeSheet();
    const std::vector<Sprite> sprites = Layout();
    Ref<Graphics> g;
    TimeFrames(state, [&] {
      G::InitGUIGroup();
      if (!g) g = New<Graphics>();
      g->ResetRender();
      DrawSprites(g, sheet, sprites);
      G::EndGUIGroup();
    });
  });
}
BENCHMARK(SpritesThroughGraphicsOnScreen)->Unit(benchmark::kMicrosecond);

void SpritesThroughGraphicsOffscreen(benchmark::State& state) {
  RunInGuiPass(state, [&] {
    const Ref<Image> sheet = MakeSheet();
    const std::vector<Sprite> sprites = Layout();
    Ref<Offscreen> offscreen = Offscreen::CreateOffscreen(
        [&](Ptr<Graphics> g, Ptr<Offscreen>) {
          DrawSprites(g, sheet, sprites);
          return true;
        },
        nullptr,
        [](int32_t& w, int32_t& h, int32_t& format, int32_t& filter) {
          w = kWidth;
          h = kHeight;
          format = filter = -1;
        },
        0, 1);
    TimeFrames(state, [&] { offscreen->Render(); });
    offscreen->Dispose();
  });
}
BENCHMARK(SpritesThroughGraphicsOffscreen)->Unit(benchmark::kMicrosecond);

// The same quads as one textured, alpha-blended mesh in one call.
std::shared_ptr<gpu::Mesh> RawMesh(const std::vector<Sprite>& sprites) {
  std::vector<gpu::Vec3> positions;
  std::vector<gpu::Vec2> uv;
  std::vector<gpu::Color> colors(sprites.size() * 4, gpu::Color{1, 1, 1, 1});
  std::vector<int> indices;
  const float unit = 1.0f / kSheetSize;
  for (const Sprite& s : sprites) {
    const int base = static_cast<int>(positions.size());
    const float y = static_cast<float>(kHeight) - s.y;  // the pixel matrix counts from the bottom
    positions.insert(
        positions.end(),
        {{s.x, y, 0}, {s.x + kCell, y, 0}, {s.x + kCell, y - kCell, 0}, {s.x, y - kCell, 0}});
    const float u0 = s.sx * unit, u1 = (s.sx + kCell) * unit;
    const float v0 = 1 - s.sy * unit, v1 = 1 - (s.sy + kCell) * unit;
    uv.insert(uv.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  std::shared_ptr<gpu::Mesh> mesh = gpu::Mesh::Create();
  mesh->SetVertices(positions);
  mesh->SetUv(uv);
  mesh->SetColors(colors);
  mesh->SetTriangles(indices);
  return mesh;
}

std::shared_ptr<gpu::Material> RawMaterial(Ptr<Image> sheet) {
  std::shared_ptr<gpu::Material> material = gpu::Material::Create(gpu::Shader::Compile(
      "Shader \"Bench/Sprite\" { SubShader { Tags { \"Queue\"=\"Transparent\" } Pass { Lighting "
      "Off Cull Off ZWrite Off Blend SrcAlpha OneMinusSrcAlpha SetTexture [_MainTex] { combine "
      "texture * primary } } } }"));
  material->SetTexture("_MainTex", sheet->GetImage());
  return material;
}

void RawMeshTo(benchmark::State& state, bool offscreen) {
  RunInGuiPass(state, [&] {
    const Ref<Image> sheet = MakeSheet();
    Ref<Graphics> g = New<Graphics>();
    g->DrawImage(sheet, 0, 0);  // makes the sheet's texture
    const std::vector<Sprite> sprites = Layout();
    const std::shared_ptr<gpu::Mesh> mesh = RawMesh(sprites);
    const std::shared_ptr<gpu::Material> material = RawMaterial(sheet);
    std::shared_ptr<gpu::RenderTexture> target;
    if (offscreen) target = gpu::RenderTexture::Create(512, 512);
    const std::shared_ptr<gpu::RenderTexture> screen = gpu::RenderTarget();
    TimeFrames(state, [&] {
      if (target) gpu::SetRenderTarget(target);
      gpu::immediate::PushMatrix();
      gpu::immediate::LoadPixelMatrix();
      material->SetPass(0);
      gpu::DrawMeshNow(*mesh, gpu::Matrix4::Identity());
      gpu::immediate::PopMatrix();
      if (target) gpu::SetRenderTarget(screen);
    });
  });
}

void SpritesRawMeshOnScreen(benchmark::State& state) { RawMeshTo(state, false); }
BENCHMARK(SpritesRawMeshOnScreen)->Unit(benchmark::kMicrosecond);

void SpritesRawMeshOffscreen(benchmark::State& state) { RawMeshTo(state, true); }
BENCHMARK(SpritesRawMeshOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace selka::tessel::ui
