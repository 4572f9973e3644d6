// Real pixels: the loop runs headless on the offscreen video driver and the tests read back what
// was drawn.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "host/app/app.h"
#include "host/gpu/context.h"
#include "host/gpu/gpu.h"
#include "host/gpu/gui.h"
#include "tests/support/temp_folder.h"

namespace host::gpu {
namespace {

// Checks drawing by running a short loop with steps given as closures and comparing single pixels
// with colours worked out from the shapes drawn. Resources are mostly made in the create step or
// on a repaint, while the loop runs; drawing happens on repaint, and the after step usually copies
// the screen into a local that the test inspects once the loop has returned. The closures capture
// the test's locals by reference, so those must outlive the run. Two vertical directions meet
// here: drawing under the pixel matrix counts y up from the bottom, while GUI drawing and screen
// reads count down from the top, hence the kHeight - n in many expectations.
constexpr int kWidth = 240;
constexpr int kHeight = 280;

// An application whose steps are given by the test.
struct TestApp : AppCallbacks {
  // An empty function means the step is skipped, so a test sets just the steps it needs.
  std::function<void()> create, repaint, after;
  std::function<void(int, int)> resize;
  void OnCreate() override {
    if (create) create();
  }
  // The loop may hand over GUI events of other types; those are dropped here, so a test's drawing
  // and its frame counting run on repaints alone.
  void OnGui(const GuiEvent& e) override {
    if (e.type == GuiEventType::kRepaint && repaint) repaint();
  }
  void OnAfterFrame() override {
    if (after) after();
  }
  void OnResize(int w, int h) override {
    if (resize) resize(w, h);
  }
};

// Returns the status of Run, which the tests require to be 0 before they look at any pixel. The
// app is taken by reference, so what its closures stored is still there afterwards.
int RunFrames(TestApp& app, int frames) {
  AppConfig config;
  config.windowWidth = kWidth;
  config.windowHeight = kHeight;
  config.maxFrames = frames;
  return Run(app, config);
}

// The screen as the tests see it: RGBA rows from the top.
struct Screen {
  // Four bytes a pixel, row after row with no padding, which is what the index in At relies on.
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // ReadScreen fills in the width and height as well as returning the bytes, so the size follows
  // the real screen and can differ from kWidth by kHeight, as it does under a reduced resolution.
  static Screen Read() {
    Screen s;
    s.rgba = ReadScreen(s.width, s.height);
    return s;
  }
  // x from the left, y from the top.
  std::array<int, 4> At(int x, int y) const {
    // At 240 wide, At(5, 275) starts at byte (275 * 240 + 5) * 4 = 264020. The cast makes the
    // product a size_t. Nothing checks the range: x and y must lie inside the screen.
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// Routes the colour set before each vertex into the pass. A shader without this block ignores that
// colour, which the texture row test makes use of.
constexpr const char* kBind =
    "BindChannels { Bind \"Vertex\", vertex Bind \"texcoord\", texcoord Bind \"Color\", color }";

// Splices passState as plain text into a one-pass shader, so a test can state blend, depth and
// stencil rules inline. Each call compiles a shader and makes a new material; tests that draw over
// several frames therefore keep the result.
std::shared_ptr<Material> ShapeMaterial(const std::string& passState,
                                        const char* queue = "Geometry") {
  return Material::Create(
      Shader::Compile("Shader \"T\" { SubShader { Tags { \"Queue\"=\"" + std::string(queue) +
                      "\" } Pass { Lighting Off Cull Off " + passState + " " + kBind + " } } }"));
}

std::shared_ptr<Material> OpaqueShape() { return ShapeMaterial("ZWrite On Blend Off"); }
std::shared_ptr<Material> TransparentShape() {
  // The second pair of factors is for alpha alone. Drawing alpha 0.5 over an opaque pixel gives
  // 0.5 * 1 + 1 * (1 - 0.5) = 1, so the target stays opaque; with SrcAlpha there it would fall to
  // 0.75.
  return ShapeMaterial("ZWrite Off Blend SrcAlpha OneMinusSrcAlpha, One OneMinusSrcAlpha",
                       "Transparent");
}

// A quad in pixels of the target, y up.
void Quad(float x, float y, float w, float h, Color c) {
  immediate::Begin(immediate::Mode::kQuads);
  // Set once before the first vertex; it stays current for all four corners.
  immediate::Color(c);
  immediate::TexCoord(0, 0);
  immediate::Vertex(x, y, 0);
  immediate::TexCoord(1, 0);
  immediate::Vertex(x + w, y, 0);
  immediate::TexCoord(1, 1);
  immediate::Vertex(x + w, y + h, 0);
  immediate::TexCoord(0, 1);
  immediate::Vertex(x, y + h, 0);
  immediate::End();
}

TEST(RenderTest, QuadsOfOneStateAreOneDrawCallAndLandWherePlaced) {
  TestApp app;
  std::shared_ptr<Material> red, blue;
  // Starts at -1 so that a repaint that never ran cannot pass for a count.
  int64_t calls = -1;
  Screen screen;
  app.repaint = [&] {
    // Made on the first repaint, when the loop is already running, and kept for later ones.
    if (!red) {
      red = OpaqueShape();
      blue = OpaqueShape();
    }
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    // The counter runs on across draws, so the test takes the difference between two readings.
    const int64_t before = detail::DrawCalls();
    red->SetPass(0);
    // Left edges at 0, 20 and so on to 180, each quad 10 wide, which leaves gaps of 10 pixels
    // between them.
    for (int i = 0; i < 10; ++i) Quad(i * 20.0f, 0, 10, 10, {1, 0, 0, 1});
    // Quads may still be waiting in the batch; without the flush the second reading could miss
    // their draw call.
    immediate::Flush();
    calls = detail::DrawCalls() - before;
    blue->SetPass(0);  // a material of equal state draws on in the same batch
    Quad(0, 100, 240, 10, {0, 0, 1, 1});
    immediate::PopMatrix();
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(calls, 1);
  // Pixel rows count up from the bottom; the screen reads from the top.
  EXPECT_EQ(screen.At(5, kHeight - 5), (std::array<int, 4>{255, 0, 0, 255}));
  // x = 15 falls in the gap between the quads at 0..10 and 20..30, so the black background must
  // show.
  EXPECT_EQ(screen.At(15, kHeight - 5), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(screen.At(185, kHeight - 5), (std::array<int, 4>{255, 0, 0, 255}));
  // Row 280 - 105 = 175 from the top is row 104 from the bottom, inside the blue bar at 100..110.
  EXPECT_EQ(screen.At(120, kHeight - 105), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST(RenderTest, TextureRowsCountFromTheBottom) {
  TestApp app;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;
  Screen screen;
  app.repaint = [&] {
    if (!texture) {
      // Point filtering keeps each texel a flat block of 50 by 50 pixels when drawn at 100 by 100,
      // so the samples need no tolerance.
      texture = Texture::Create(2, 2, TextureFormat::kArgb32, FilterMode::kPoint);
      texture->SetPixel(0, 0, {1, 0, 0, 1});  // bottom-left
      texture->SetPixel(1, 0, {0, 0, 1, 1});
      texture->SetPixel(0, 1, {0, 1, 0, 1});  // top-left
      texture->SetPixel(1, 1, {1, 1, 1, 1});
      texture->Apply();
      material = Material::Create(Shader::Compile(
          "Shader \"Selka/Unc/Texture-Opaque\" { SubShader { Pass { ZWrite On Blend Off "
          "SetTexture [_MainTex] { combine texture } } } }"));
      material->SetTexture("_MainTex", texture);
    }
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    material->SetPass(0);
    Quad(0, 0, 100, 100, {0.2f, 0.2f, 0.2f, 1});  // no binding: the colour does not count
    immediate::PopMatrix();
    // Placed from x = 140, clear of the quad at 0..100, so both directions are tested on one
    // screen.
    gui::DrawTexture({140, 0, 100, 100}, *texture, {0, 0, 1, 1});
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(screen.At(10, kHeight - 10), (std::array<int, 4>{255, 0, 0, 255}));
  // Row 190 from the top is row 89 from the bottom, in the upper half of the quad, hence texel (0,
  // 1), green.
  EXPECT_EQ(screen.At(10, kHeight - 90), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(90, kHeight - 10), (std::array<int, 4>{0, 0, 255, 255}));
  // The GUI pass draws from the top-left, with the texture's top row at the top.
  EXPECT_EQ(screen.At(150, 10), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(150, 90), (std::array<int, 4>{255, 0, 0, 255}));
  // Reading the texture back uses the same direction as SetPixel: row 1 is the upper one.
  EXPECT_EQ(texture->GetRgba(0, 1, 1, 1), (std::vector<uint8_t>{0, 255, 0, 255}));
}

// Loader threads make and fill textures; the UI thread uploads them when it first draws them.
TEST(RenderTest, PixelsSetOnAnotherThreadAreUploadedWhenDrawn) {
  TestApp app;
  std::shared_ptr<Texture> texture;
  Screen screen;
  app.create = [&] {
    // The texture is assigned on this thread and read on the UI thread; the join below orders the
    // two, so no lock is needed.
    std::thread loader([&] {
      texture = Texture::Create(4, 4);
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {1, 1, 0, 1});
      }
      texture->Apply();
      EXPECT_THROW(RenderTexture::Create(4, 4), GpuError);  // only the UI thread holds the GPU
    });
    // The thread must be joined before it goes out of scope: destroying a joinable std::thread
    // ends the process.
    loader.join();
  };
  app.repaint = [&] { gui::DrawTexture({0, 0, 40, 40}, *texture, {0, 0, 1, 1}); };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(screen.At(20, 20), (std::array<int, 4>{255, 255, 0, 255}));
}

TEST(RenderTest, BlendingFollowsThePassState) {
  TestApp app;
  std::shared_ptr<Material> opaque, half, add, sub;
  Screen screen;
  app.repaint = [&] {
    // All four materials are made together, so testing one pointer is enough.
    if (!opaque) {
      opaque = OpaqueShape();
      half = TransparentShape();
      // Alpha 1 makes the source factor 1, so the quad is added in full: red 0.5 + 0.5 = 1, while
      // green and blue stay at 0.5, giving 255, 128, 128.
      add = ShapeMaterial("ZWrite Off Blend SrcAlpha One", "Transparent");
      // RevSub takes the source from what is already there: 0.5 - 0.25 = 0.25, 0.5 - 0.5 = 0 and
      // 0.5 - 0 = 0.5, giving 64, 0, 128. A plain Sub would give zero in red and blue instead.
      sub = ShapeMaterial("ZWrite Off Blend SrcAlpha One BlendOp RevSub", "Transparent");
    }
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    // The grey base must come first, since the three quads after it blend with what the target
    // holds. They sit side by side so that none blends with another.
    opaque->SetPass(0);
    Quad(0, 0, 240, 280, {0.5f, 0.5f, 0.5f, 1});
    half->SetPass(0);
    Quad(0, 0, 60, 60, {1, 1, 1, 0.5f});
    add->SetPass(0);
    Quad(60, 0, 60, 60, {0.5f, 0, 0, 1});
    sub->SetPass(0);
    Quad(120, 0, 60, 60, {0.25f, 0.5f, 0, 1});
    immediate::PopMatrix();
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  // Allows 2 steps either way, because 0.5 has no exact 8-bit value (127.5) and rounding may
  // differ between drivers. Alpha is not compared.
  auto near = [](std::array<int, 4> got, std::array<int, 3> want) {
    for (int i = 0; i < 3; ++i) {
      if (std::abs(got[i] - want[i]) > 2) return false;
    }
    return true;
  };
  // Half white over grey: 1 * 0.5 + 0.5 * 0.5 = 0.75, which is 191 of 255.
  EXPECT_TRUE(near(screen.At(30, kHeight - 30), {191, 191, 191}));
  EXPECT_TRUE(near(screen.At(90, kHeight - 30), {255, 128, 128}));
  EXPECT_TRUE(near(screen.At(150, kHeight - 30), {64, 0, 128}));
}

TEST(RenderTest, TheStencilClipLimitsClippedDrawing) {
  TestApp app;
  std::shared_ptr<Material> writer, clipped, clear;
  Screen screen;
  app.repaint = [&] {
    if (!writer) {
      // Blend Zero One keeps the colour already there, so this quad changes the stencil and leaves
      // no visible mark; its white must not show up in the result.
      writer = ShapeMaterial("ZWrite Off Blend Zero One Stencil { Ref 1 Comp always Pass replace }",
                             "Transparent");
      // Passes where the reference 0 differs from the stored value, that is, where the writer has
      // left a 1.
      clipped = ShapeMaterial("ZWrite On Blend Off Stencil { Ref 0 Comp NotEqual }");
      // Sets the stencil to 0 wherever it draws. ColorMask 0 keeps its white off the screen, and
      // ZTest Always lets it through whatever the depth buffer holds.
      clear = ShapeMaterial(
          "ZWrite On ZTest Always ColorMask 0 Stencil { Ref 0 Comp always Pass replace }");
    }
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    // The order matters: reset the stencil, mark the square, then draw through it. Marking before
    // the reset would wipe the square, and nothing green would appear.
    clear->SetPass(0);
    Quad(0, 0, 240, 280, {1, 1, 1, 1});
    writer->SetPass(0);
    Quad(50, 50, 40, 40, {1, 1, 1, 1});
    clipped->SetPass(0);
    Quad(0, 0, 240, 280, {0, 1, 0, 1});
    immediate::PopMatrix();
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  // Column 70, row 69 from the bottom, lies within the marked square at 50..90. The two samples
  // that follow lie outside it, one below and to the left, one to the right.
  EXPECT_EQ(screen.At(70, kHeight - 70), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(20, kHeight - 20), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(screen.At(120, kHeight - 70), (std::array<int, 4>{0, 0, 0, 255}));
}

TEST(RenderTest, AnOffscreenCameraRendersItsMeshesIntoItsTexture) {
  TestApp app;
  std::shared_ptr<Camera> camera;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Screen screen;
  app.create = [&] {
    camera = Camera::Create();
    camera->target = RenderTexture::Create(64, 64);
    camera->target->SetFilter(FilterMode::kPoint);
    // Half of the 64 pixel height; with the camera centred on (32, 32), the view spans 0..64 both
    // ways and one unit is one pixel.
    camera->orthographicHalfHeight = 32;
    camera->position = {32, 32, -10};
    camera->clearFlags = Camera::ClearFlags::kSolidColor;
    camera->backgroundColor = {0, 0, 1, 1};
    mesh = Mesh::Create();
    // Covers the left half of the view over its full height, leaving the right half to the clear
    // colour.
    const Vec3 corners[] = {{0, 0, 0}, {32, 0, 0}, {32, 64, 0}, {0, 64, 0}};
    const Color colors[] = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    mesh->SetVertices(corners);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    material = OpaqueShape();
    camera->onPostRender = [&] {
      // DrawMeshNow takes no material, so the pass has to be set just before it.
      material->SetPass(0);
      DrawMeshNow(*mesh, Matrix4::Identity());
    };
  };
  // With a single frame to run, this shows the mesh only because the camera has rendered before
  // the repaint.
  app.repaint = [&] { gui::DrawTexture({0, 0, 64, 64}, *camera->target, {0, 0, 1, 1}); };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(screen.At(10, 30), (std::array<int, 4>{255, 0, 0, 255}));
  // x = 50 is right of the mesh, where the camera's blue background remains; x = 100 below is past
  // the 64 pixel picture, on the bare screen.
  EXPECT_EQ(screen.At(50, 30), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(screen.At(100, 30), (std::array<int, 4>{0, 0, 0, 255}));
}

// A mesh that overhangs its target fills the whole target and nothing is lost at its edges; drawn
// through a viewport that is only a part of the target, the same mesh stays inside that part.
TEST(RenderTest, AMeshOverhangingItsTargetIsClippedToTheViewport) {
  TestApp app;
  std::shared_ptr<Camera> whole, part;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Screen screen;
  app.create = [&] {
    mesh = Mesh::Create();
    // The first four corners overhang the 0..64 target by 8.12 on each side, a distance that falls
    // between pixels. The last three make a triangle hundreds of units out; its slanted edge is
    // the line x + y = 100, so the target's corner near (64, 64) is covered by the quad alone.
    const Vec3 corners[] = {{-8.12f, -8.12f, 0}, {72.12f, -8.12f, 0}, {72.12f, 72.12f, 0},
                            {-8.12f, 72.12f, 0}, {-500, -500, 0},     {600, -500, 0},
                            {-500, 600, 0}};
    // One colour for each of the seven corners.
    const std::vector<Color> red(7, Color{1, 0, 0, 1});
    const int triangles[] = {0, 1, 2, 0, 2, 3, 4, 5, 6};
    mesh->Fill(corners, {}, red, triangles);
    material = OpaqueShape();
    // Builds two cameras alike but for the viewport, so any difference between the pictures comes
    // from it.
    for (const bool partly : {false, true}) {
      std::shared_ptr<Camera> camera = Camera::Create();
      camera->target = RenderTexture::Create(64, 64);
      camera->target->SetFilter(FilterMode::kPoint);
      camera->orthographicHalfHeight = 32;
      camera->position = {32, 32, -10};
      camera->clearFlags = Camera::ClearFlags::kSolidColor;
      camera->backgroundColor = {0, 0, 1, 1};
      // The loop variable is captured by value, as the callback runs after the loop has ended; the
      // mesh and material belong to the test and are safe to hold by reference.
      camera->onPostRender = [&, partly] {
        // Leaves a margin of 16 on all four sides, so the part covers pixels 16..47 in x and y
        // whichever way y counts.
        if (partly) immediate::Viewport({16, 16, 32, 32});
        material->SetPass(0);
        DrawMeshNow(*mesh, Matrix4::Identity());
      };
      (partly ? part : whole) = std::move(camera);
    }
  };
  app.repaint = [&] {
    gui::DrawTexture({0, 0, 64, 64}, *whole->target, {0, 0, 1, 1});
    gui::DrawTexture({100, 0, 64, 64}, *part->target, {0, 0, 1, 1});
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  const std::array<int, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  // The four extreme pixels and the centre: a clip that cut a row or column too many would show
  // blue here.
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {32, 32}}) {
    EXPECT_EQ(screen.At(x, y), red) << x << "," << y;
  }
  // The first and last pixels inside the part; its picture starts at x = 100 on the screen.
  for (const auto& [x, y] : {std::pair{16, 16}, {47, 47}, {16, 47}, {47, 16}}) {
    EXPECT_EQ(screen.At(100 + x, y), red) << x << "," << y;
  }
  // 15 and 48 are the pixels just outside the part on each side, where the clear colour must have
  // survived.
  for (const auto& [x, y] : {std::pair{15, 32}, {48, 32}, {32, 15}, {32, 48}, {0, 0}, {63, 63}}) {
    EXPECT_EQ(screen.At(100 + x, y), blue) << x << "," << y;
  }
}

// The next context gives out the same GL names again: a texture or mesh of a context that has
// ended, dropped while another runs, must not free what the new context made under its name.
TEST(RenderTest, WhatADeadContextMadeIsDroppedWithoutFreeingTheNextContextsObjects) {
  // Declared outside the first run's block, so both objects live on after that context has ended.
  std::shared_ptr<RenderTexture> old;
  std::shared_ptr<Mesh> oldMesh;
  const Vec3 corners[] = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}};
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  const std::vector<Color> green(4, Color{0, 1, 0, 1});
  {
    TestApp first;
    first.create = [&] {
      old = RenderTexture::Create(8, 8);
      oldMesh = Mesh::Create();
    };
    first.repaint = [&] {
      immediate::PushMatrix();
      immediate::LoadPixelMatrix();
      OpaqueShape()->SetPass(0);
      oldMesh->Fill(corners, {}, green, triangles);
      DrawMeshNow(*oldMesh, Matrix4::Identity());
      immediate::PopMatrix();
    };
    ASSERT_EQ(RunFrames(first, 1), 0);
  }
  TestApp second;
  std::shared_ptr<Camera> camera;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Screen screen;
  second.create = [&] {
    camera = Camera::Create();
    camera->target = RenderTexture::Create(8, 8);
    // No callback is set: the camera just clears, so its target is plain red and would show a
    // wrongly freed texture at once.
    camera->clearFlags = Camera::ClearFlags::kSolidColor;
    camera->backgroundColor = {1, 0, 0, 1};
    mesh = Mesh::Create();
    mesh->Fill(corners, {}, green, triangles);
    material = OpaqueShape();
  };
  second.repaint = [&] {
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    material->SetPass(0);
    DrawMeshNow(*mesh, Matrix4::Identity());
    immediate::PopMatrix();
    // Dropped in the first frame, while the new context's mesh and target exist and are still
    // needed by the next frame.
    old.reset();
    oldMesh.reset();
    gui::DrawTexture({20, 0, 8, 8}, *camera->target, {0, 0, 1, 1});
  };
  int frame = 0;
  // The second frame counts, because its mesh draw comes after the old objects were dropped; in
  // the first frame the mesh had been drawn before that.
  second.after = [&] {
    if (++frame == 2) screen = Screen::Read();
  };
  ASSERT_EQ(RunFrames(second, 2), 0);
  EXPECT_EQ(screen.At(4, kHeight - 4), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(24, 4), (std::array<int, 4>{255, 0, 0, 255}));
}

// A texture outlives the context it was first drawn in, as the pictures a game keeps do when its
// window is made again: drawn in the next context it shows its own pixels, not what that context
// holds under the old name.
TEST(RenderTest, ATextureKeptFromAnEndedContextDrawsItsPixelsInTheNext) {
  std::shared_ptr<Texture> kept;
  {
    TestApp first;
    // Drawing the texture, not just filling it, makes this context upload it and give it a name.
    first.repaint = [&] {
      kept = Texture::Create(1, 1, TextureFormat::kArgb32, FilterMode::kPoint);
      kept->SetPixel(0, 0, {0, 0, 1, 1});
      kept->Apply();
      gui::DrawTexture({0, 0, 8, 8}, *kept, {0, 0, 1, 1});
    };
    ASSERT_EQ(RunFrames(first, 1), 0);
  }
  TestApp second;
  std::shared_ptr<Texture> fresh;
  Screen screen;
  second.repaint = [&] {
    // The new context's first texture is likely to be given the kept one's old name.
    fresh = Texture::Create(1, 1, TextureFormat::kArgb32, FilterMode::kPoint);
    fresh->SetPixel(0, 0, {1, 0, 0, 1});
    fresh->Apply();
    // Drawn before the kept texture, so its red pixel is already in place if both have the same
    // name. Use of a stale name would then turn the second square red as well.
    gui::DrawTexture({0, 0, 8, 8}, *fresh, {0, 0, 1, 1});
    gui::DrawTexture({20, 0, 8, 8}, *kept, {0, 0, 1, 1});
  };
  second.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(second, 1), 0);
  EXPECT_EQ(screen.At(4, 4), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(screen.At(24, 4), (std::array<int, 4>{0, 0, 255, 255}));
}

// A mesh and a render texture outlive the context they were made in, as a game's kept field
// picture and batches do when its window is made again: in the next context the mesh draws its own
// geometry and the target takes and shows its own pixels, not those of what that context made
// under their old names.
TEST(RenderTest, AMeshAndATargetKeptFromAnEndedContextUseTheirOwnBuffersInTheNext) {
  // An 8 by 8 quad whose left edge is x, so meshes given different x land apart on the screen.
  const auto corners = [](float x) {
    return std::vector<Vec3>{{x, 0, 0}, {x + 8, 0, 0}, {x + 8, 8, 0}, {x, 8, 0}};
  };
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  std::shared_ptr<Mesh> keptMesh;
  std::shared_ptr<RenderTexture> keptTarget;
  {
    TestApp first;
    first.create = [&] { keptTarget = RenderTexture::Create(8, 8); };
    first.repaint = [&] {
      immediate::PushMatrix();
      immediate::LoadPixelMatrix();
      OpaqueShape()->SetPass(0);
      keptMesh = Mesh::Create();
      keptMesh->Fill(corners(0), {}, std::vector<Color>(4, Color{1, 0, 0, 1}), triangles);
      DrawMeshNow(*keptMesh, Matrix4::Identity());
      immediate::PopMatrix();
    };
    ASSERT_EQ(RunFrames(first, 1), 0);
  }
  TestApp second;
  std::shared_ptr<Mesh> fresh;
  std::shared_ptr<RenderTexture> freshTarget;
  std::shared_ptr<Material> material;
  Screen screen;
  second.create = [&] {
    // The new context's first buffers and target are likely to be given the kept ones' names.
    freshTarget = RenderTexture::Create(8, 8);
    fresh = Mesh::Create();
    fresh->Fill(corners(40), {}, std::vector<Color>(4, Color{0, 1, 0, 1}), triangles);
    material = OpaqueShape();
  };
  second.repaint = [&] {
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    material->SetPass(0);
    // The fresh mesh draws first; if the kept one then used buffers under an old name, it would
    // repeat the green quad at 40 and leave nothing at 0.
    DrawMeshNow(*fresh, Matrix4::Identity());
    DrawMeshNow(*keptMesh, Matrix4::Identity());
    immediate::PopMatrix();
    // The kept target is cleared first on purpose: were both bound under one name, the yellow
    // clear that follows would overwrite its blue. The flags of Clear are depth, then colour.
    SetRenderTarget(keptTarget);
    Clear(false, true, {0, 0, 1, 1});
    SetRenderTarget(freshTarget);
    Clear(false, true, {1, 1, 0, 1});
    // Back to the screen, or the two pictures would be drawn into the target bound last.
    SetRenderTarget(nullptr);
    gui::DrawTexture({80, 0, 8, 8}, *keptTarget, {0, 0, 1, 1});
    gui::DrawTexture({100, 0, 8, 8}, *freshTarget, {0, 0, 1, 1});
  };
  second.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(second, 1), 0);
  EXPECT_EQ(screen.At(4, kHeight - 4), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(screen.At(44, kHeight - 4), (std::array<int, 4>{0, 255, 0, 255}));
  EXPECT_EQ(screen.At(84, 4), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(screen.At(104, 4), (std::array<int, 4>{255, 255, 0, 255}));
}

// A mesh filled in one call draws as one given array by array: colours past the end of their
// array are white, and a setter afterwards changes only what it sets. A bad index fills nothing.
TEST(RenderTest, AMeshFilledInOneCallDrawsItsVerticesAndColours) {
  const auto corners = [](float x) {
    return std::vector<Vec3>{{x, 100, 0}, {x + 40, 100, 0}, {x + 40, 140, 0}, {x, 140, 0}};
  };
  const std::vector<Vec2> uv(4);
  const std::vector<Color> red(4, Color{1, 0, 0, 1});
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  TestApp app;
  std::shared_ptr<Mesh> colored, plain, recolored;
  std::shared_ptr<Material> material;
  Screen screen;
  app.create = [&] {
    colored = Mesh::Create();
    colored->Fill(corners(0), uv, red, triangles);
    plain = Mesh::Create();
    // Neither texture coordinates nor colours are given, so all four corners fall past the end of
    // the colours and come out white.
    plain->Fill(corners(60), {}, {}, triangles);
    recolored = Mesh::Create();
    recolored->Fill(corners(120), uv, red, triangles);
    // Replaces the red of the fill; positions and indices must survive, as the green sample at x =
    // 140 and the count of six indices show.
    recolored->SetColors(std::vector<Color>(4, Color{0, 1, 0, 1}));
    material = OpaqueShape();
  };
  app.repaint = [&] {
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    material->SetPass(0);
    for (const auto& mesh : {colored, plain, recolored}) DrawMeshNow(*mesh, Matrix4::Identity());
    immediate::PopMatrix();
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(colored->VertexCount(), 4u);
  EXPECT_EQ(recolored->IndexCount(), 6u);
  // Row 160 from the top is row 119 from the bottom, the middle of the quads at 100..140.
  const int y = kHeight - 120;
  EXPECT_EQ(screen.At(20, y), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(screen.At(80, y), (std::array<int, 4>{255, 255, 255, 255}));
  EXPECT_EQ(screen.At(140, y), (std::array<int, 4>{0, 255, 0, 255}));
  // x = 50 lies between the quads at 0..40 and 60..100.
  EXPECT_EQ(screen.At(50, y), (std::array<int, 4>{0, 0, 0, 255}));

  // Filled after the loop has returned, so the index check has to work without a running loop.
  const std::shared_ptr<Mesh> bad = Mesh::Create();
  // With four vertices the valid indices are 0..3; 4 is the first one past the end and -1 lies
  // below the start.
  for (const int index : {4, -1}) {
    // A good fill first gives the mesh contents, so the zero counts below show that the refused
    // fill empties it and does not leave the earlier triangles.
    bad->Fill(corners(0), uv, red, triangles);
    const int wrong[] = {0, 1, index};
    EXPECT_THROW(bad->Fill(corners(0), uv, red, wrong), GpuError) << index;
    EXPECT_EQ(bad->VertexCount(), 0u) << index;
    EXPECT_EQ(bad->IndexCount(), 0u) << index;
  }
}

TEST(RenderTest, TheBlurAveragesFourTaps) {
  TestApp app;
  std::shared_ptr<RenderTexture> source, blurred;
  std::shared_ptr<Material> white;
  std::shared_ptr<Texture> read;
  app.repaint = [&] {
    source = RenderTexture::Create(16, 16);
    // Point filtering on both targets, so that a tap takes one texel and adds no smoothing of its
    // own to the average.
    source->SetFilter(FilterMode::kPoint);
    blurred = RenderTexture::Create(16, 16);
    blurred->SetFilter(FilterMode::kPoint);
    white = OpaqueShape();
    SetRenderTarget(source);
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    white->SetPass(0);
    Quad(0, 0, 8, 16, {1, 1, 1, 1});  // the left half white, the right half clear black
    immediate::PopMatrix();
    SetRenderTarget(nullptr);
    BlurFourTap(*source, *blurred, 1);
    // ReadPixels takes its pixels from the bound target, so the blurred one is bound again for the
    // copy and released afterwards.
    SetRenderTarget(blurred);
    read = Texture::Create(16, 16);
    read->ReadPixels(0, 0, 16, 16, 0, 0);
    SetRenderTarget(nullptr);
  };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(read->GetRgba(3, 8, 1, 1), (std::vector<uint8_t>{255, 255, 255, 255}));
  // Alpha is averaged as well: where all the taps land on clear black, it stays 0.
  EXPECT_EQ(read->GetRgba(12, 8, 1, 1), (std::vector<uint8_t>{0, 0, 0, 0}));
  // At the edge two taps fall on each side.
  for (int x : {7, 8}) {
    // The white half ends after column 7. Two white taps and two clear ones average 2 * 255 / 4 =
    // 127.5, so columns 7 and 8 both come out near 128, in alpha too.
    const auto p = read->GetRgba(x, 8, 1, 1);
    EXPECT_NEAR(p[0], 128, 2) << x;
    EXPECT_NEAR(p[3], 128, 2) << x;
  }
}

TEST(RenderTest, AGroupClipsGuiDrawingButNotGeometry) {
  TestApp app;
  std::shared_ptr<Texture> white;
  std::shared_ptr<Material> shape;
  Screen screen;
  app.repaint = [&] {
    if (!white) {
      white = Texture::Create(1, 1);
      white->SetPixel(0, 0, {1, 1, 1, 1});
      shape = OpaqueShape();
    }
    // Covers 20..120 across and 20..70 down. The inner group's offset counts from here, so it
    // starts at (30, 30), and its 200 by 200 is cut to the parent's right and bottom edges.
    gui::BeginGroup({20, 20, 100, 50});
    gui::BeginGroup({10, 10, 200, 200});  // clipped by its parent too
    gui::DrawTexture({0, 0, 300, 300}, *white, {0, 0, 1, 1});
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    shape->SetPass(0);
    // A strip at x = 0..10 over the full height, outside both groups; it has to appear although
    // they are still open.
    Quad(0, 0, 10, 280, {0, 1, 0, 1});
    immediate::PopMatrix();
    gui::EndGroup();
    gui::EndGroup();
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  EXPECT_EQ(screen.At(35, 35), (std::array<int, 4>{255, 255, 255, 255}));
  EXPECT_EQ(screen.At(25, 25), (std::array<int, 4>{0, 0, 0, 255}));  // outside the inner group
  // x = 125 is inside the inner group's own width, 30..230, but past the parent's edge at 120.
  EXPECT_EQ(screen.At(125, 35), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(screen.At(5, 200), (std::array<int, 4>{0, 255, 0, 255}));
  // Both groups were closed during the repaint, so there is none left to end.
  EXPECT_THROW(gui::EndGroup(), std::logic_error);
}

TEST(RenderTest, ALabelCoversWhatCalcSizeMeasures) {
  TestApp app;
  gui::TextStyle style;
  style.size = 24;
  style.color = {1, 1, 1, 1};
  // Mixes Latin letters with Han characters and half-width katakana, so the measured width has to
  // agree with the drawing across scripts.
  const std::u16string text = u"Marrowtide 海賊ｱｲ";
  Vec2 size;
  Screen screen;
  app.repaint = [&] {
    size = gui::CalcSize(text, style);
    // The box is 1 pixel wide while the text is over 100, so the label must draw past it without
    // wrapping or clipping.
    gui::Label({10, 100, 1, 50}, text, style);
  };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 1), 0);
  // Starts as an inside-out box: the first lit pixel sets all four sides, and right stays -1 if no
  // pixel is lit.
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // White text on black, so red alone tells the brightness; faint pixels at glyph edges are
      // left out.
      if (screen.At(x, y)[0] > 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "no text drawn";
  EXPECT_GE(left, 10);
  // Allows up to 4 pixels of blank space before the first glyph, and the check on the right edge
  // allows 6 after the last.
  EXPECT_LE(left, 14);
  EXPECT_LE(right, 10 + size.x);
  EXPECT_GE(right, 10 + size.x - 6);
  EXPECT_GE(top, 100);
  EXPECT_LE(bottom, 100 + size.y);
  // Guards against a measured width too small for the comparisons above to mean much.
  EXPECT_GT(size.x, 100);
}

TEST(RenderTest, AScaledFramebufferServesAReducedResolution) {
  TestApp app;
  std::vector<std::pair<int, int>> sizes;
  Screen screen;
  // Half the window's size in each direction, asked for before the first repaint.
  app.create = [&] { SetResolution(120, 140); };
  app.resize = [&](int w, int h) { sizes.emplace_back(w, h); };
  app.repaint = [&] { Clear(false, true, {0, 1, 0, 1}); };
  app.after = [&] { screen = Screen::Read(); };
  ASSERT_EQ(RunFrames(app, 2), 0);
  ASSERT_FALSE(sizes.empty());
  // Just the last report is checked, so an earlier one with another size does no harm.
  EXPECT_EQ(sizes.back(), (std::pair<int, int>{120, 140}));
  EXPECT_EQ(screen.width, 120);
  EXPECT_EQ(screen.height, 140);
  // The window itself keeps its 240 pixels; what shrinks is the screen that is drawn and read.
  EXPECT_EQ(WindowAreaWidth(), kWidth);
  // The request is made through a free function, not tied to this app, so it is withdrawn before
  // other tests run.
  SetResolution(0, 0);
}

TEST(RenderTest, AScreenshotIsAPngOfTheFrame) {
  TestApp app;
  const auto folder = test_support::MakeTempFolder("mt-render-shot-");
  // Two asked for in one frame both get it.
  const auto paths = {folder / "shot.png", folder / "again.png"};
  app.repaint = [&] {
    Clear(false, true, {1, 0, 0, 1});
    // True means the request was accepted; the files are opened after the loop has returned.
    for (const auto& path : paths) EXPECT_TRUE(CaptureScreenshot(path.string()));
  };
  ASSERT_EQ(RunFrames(app, 1), 0);
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(DecodeImage(png, rgba, w, h)) << path;
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_EQ(rgba[0], 255);
    EXPECT_EQ(rgba[1], 0);
  }
  // A folder that does not exist makes the request fail by its return value, with no exception.
  EXPECT_FALSE(CaptureScreenshot("/nonexistent-folder/x.png"));
  std::filesystem::remove_all(folder);
}

// Frames that are not rasterised leave the screen as it was, yet draw into render textures; a
// frame whose screenshot is asked before it draws is drawn whole.
TEST(RenderTest, AFrameLeftUnrasterisedStillDrawsItsRenderTextures) {
  TestApp app;
  const auto folder = test_support::MakeTempFolder("mt-render-unrasterised-");
  std::shared_ptr<Material> white;
  std::shared_ptr<RenderTexture> target;
  std::shared_ptr<Texture> read;
  std::vector<Screen> screens;
  int frame = 0;
  app.repaint = [&] {
    ++frame;
    if (!white) white = OpaqueShape();
    // Frame 1 is drawn; 2 and 3 are not, but frame 3 asks for a screenshot first.
    if (frame == 3) {
      EXPECT_TRUE(CaptureScreenshot((folder / "shot.png").string()));
    }
    const Color colour = frame == 1 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    // Red for frame 1, blue for the later ones, so a screen that still shows frame 1 can be told
    // from one drawn anew.
    Clear(true, true, colour);
    // Draws into a render texture in the middle of a frame whose screen drawing is left out, then
    // goes back to the screen for the white square.
    if (frame == 2) {
      target = RenderTexture::Create(16, 16);
      SetRenderTarget(target);
      immediate::PushMatrix();
      immediate::LoadPixelMatrix();
      white->SetPass(0);
      Quad(0, 0, 16, 16, {0, 1, 0, 1});
      immediate::PopMatrix();
      read = Texture::Create(16, 16);
      read->ReadPixels(0, 0, 16, 16, 0, 0);
      SetRenderTarget(nullptr);
    }
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    white->SetPass(0);
    Quad(0, 0, 10, 10, {1, 1, 1, 1});
    immediate::PopMatrix();
  };
  app.after = [&] {
    // The screen is copied before rasterising is turned off; the switch thus affects the frames
    // after the first.
    screens.push_back(Screen::Read());
    SetScreenRasterised(false);
  };
  const int status = RunFrames(app, 3);
  // Turned on again before the status is checked: a failed ASSERT returns at once and would leave
  // the setting off for later tests.
  SetScreenRasterised(true);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[0].At(100, 100), (std::array<int, 4>{255, 0, 0, 255}));
  EXPECT_EQ(screens[0].At(5, kHeight - 5), (std::array<int, 4>{255, 255, 255, 255}));
  // Frame 2 cleared and drew nothing on the screen, but its render texture holds its quad.
  EXPECT_EQ(screens[1].rgba, screens[0].rgba);
  EXPECT_EQ(read->GetRgba(8, 8, 1, 1), (std::vector<uint8_t>{0, 255, 0, 255}));
  // Frame 3's screenshot has the frame drawn.
  std::ifstream in(folder / "shot.png", std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), {});
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(DecodeImage(png, rgba, w, h));
  // The first pixel is the top-left one, away from the white square at the bottom left, so it
  // shows the clear colour.
  EXPECT_EQ(std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4),
            (std::vector<uint8_t>{0, 0, 255, 255}));
  EXPECT_EQ(screens[2].At(100, 100), (std::array<int, 4>{0, 0, 255, 255}));
  std::filesystem::remove_all(folder);
}

// A render texture that only the screen shows is left out with the screen, and tells that its
// pixels lack what was left out until a draw is rasterised into it again; a depth clear does not
// count as one.
TEST(RenderTest, AScreenOnlyRenderTextureIsLeftOutWithTheScreen) {
  TestApp app;
  const auto folder = test_support::MakeTempFolder("mt-render-screen-only-");
  std::shared_ptr<Material> white;
  std::shared_ptr<RenderTexture> target;
  std::vector<std::vector<uint8_t>> pixels;
  // Takes two entries a frame, one after the depth clear and one after the quad has been drawn and
  // read back.
  std::vector<bool> leftOut;
  int frame = 0;
  app.repaint = [&] {
    ++frame;
    if (!white) white = OpaqueShape();
    // One target serves all three frames, since the test is about what an earlier frame left in
    // it.
    if (!target) {
      target = RenderTexture::Create(16, 16);
      target->SetScreenOnly(true);
    }
    // Frame 1 is rasterised, 2 is not, 3 is not but asks for a screenshot first.
    if (frame == 3) {
      EXPECT_TRUE(CaptureScreenshot((folder / "shot.png").string()));
    }
    SetRenderTarget(target);
    // Clears depth but not colour, so the picture of the frame before is still there if the quad
    // is left out.
    Clear(true, false, {});
    leftOut.push_back(target->PictureLeftOut());
    immediate::PushMatrix();
    immediate::LoadPixelMatrix();
    white->SetPass(0);
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The frame count starts at 1 and the run has three frames, so the index stays within 0..2.
    Quad(0, 0, 16, 16, colours[frame - 1]);
    immediate::PopMatrix();
    std::shared_ptr<Texture> read = Texture::Create(16, 16);
    read->ReadPixels(0, 0, 16, 16, 0, 0);
    leftOut.push_back(target->PictureLeftOut());
    pixels.push_back(read->GetRgba(8, 8, 1, 1));
    SetRenderTarget(nullptr);
  };
  app.after = [&] { SetScreenRasterised(false); };
  const int status = RunFrames(app, 3);
  // As in the test before, the setting is put back ahead of any check that could return early.
  SetScreenRasterised(true);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(pixels.size(), 3u);
  EXPECT_EQ(pixels[0], (std::vector<uint8_t>{255, 0, 0, 255}));
  // Frame 2's green quad was left out, so the red of frame 1 is still in the target.
  EXPECT_EQ(pixels[1], (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(pixels[2], (std::vector<uint8_t>{0, 0, 255, 255}));
  // Frame 1 lacks nothing. Frame 2 reports a gap at both readings. Frame 3 still does after its
  // depth clear, and stops once its quad is rasterised for the screenshot.
  EXPECT_EQ(leftOut, (std::vector<bool>{false, false, true, true, true, false}));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace host::gpu
