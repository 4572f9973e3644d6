/*
 * Parses SVG text with librsvg, draws it through cairo into a premultiplied ARGB surface, and
 * converts that row by row into tightly packed RGBA bytes. Size checks come before the surface is
 * allocated, and each failed step throws SvgError. The cairo and librsvg objects sit in
 * unique_ptrs, so a throw at any step releases them.
 */
#include "host/svg/svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <string>

namespace host::svg {

namespace {

struct HandleFree {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

[[noreturn]] void Fail(const std::string& reason, GError* error) {
  // The message is copied out before the error that owns it is freed.
  const std::string detail = error != nullptr ? std::string(": ") + error->message : "";
  if (error != nullptr) g_error_free(error);
  throw SvgError(reason + detail);
}

// Cairo keeps pixels as native 32-bit words of premultiplied alpha, red, green and blue.
void Unpremultiply(const uint8_t* row, int width, uint8_t* out) {
  for (int x = 0; x < width; ++x) {
    uint32_t word = 0;
    std::memcpy(&word, row + x * 4, 4);
    const uint32_t a = word >> 24;
    uint32_t rgb[3] = {(word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF};
    // Zero alpha would divide by zero below; such a pixel becomes all zeros.
    if (a == 0) {
      rgb[0] = rgb[1] = rgb[2] = 0;
    } else if (a < 255) {
      // Divides the alpha back out, rounding to nearest: c = 64 at a = 128 gives (16320 + 64) /
      // 128 = 128. The cap keeps a channel larger than its alpha within a byte.
      for (uint32_t& c : rgb) c = std::min<uint32_t>(255, (c * 255 + a / 2) / a);
    }
    out[x * 4 + 0] = static_cast<uint8_t>(rgb[0]);
    out[x * 4 + 1] = static_cast<uint8_t>(rgb[1]);
    out[x * 4 + 2] = static_cast<uint8_t>(rgb[2]);
    out[x * 4 + 3] = static_cast<uint8_t>(a);
  }
}

}  // namespace

Raster Rasterise(std::string_view text) {
  GError* error = nullptr;
  // Made from bytes with no base address, the handle can load nothing that the text names
  // outside itself.
  std::unique_ptr<RsvgHandle, HandleFree> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle) Fail("not an SVG picture", error);

  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
    throw SvgError("the picture needs a width and a height in pixels");
  // Whole sizes make the int casts below exact, and the upper limit bounds the pixel buffer at
  // 4096 x 4096 x 4 bytes, 64 MiB.
  if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE ||
      width != std::floor(width) || height != std::floor(height))
    throw SvgError("a picture is 1 to " + std::to_string(MAX_SIDE) + " whole pixels a side, not " +
                   std::to_string(width) + " x " + std::to_string(height));

  Raster raster;
  raster.width = static_cast<int>(width);
  raster.height = static_cast<int>(height);
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height));
  // Cairo reports a failed creation through the surface's status, not a null pointer.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw SvgError("no room to draw the picture");
  {
    std::unique_ptr<cairo_t, ContextFree> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
      Fail("the picture does not draw", error);
  }
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(surface.get());

  const uint8_t* pixels = cairo_image_surface_get_data(surface.get());
  // Cairo may pad its rows, so the source advances by stride while the output advances by width *
  // 4.
  const int stride = cairo_image_surface_get_stride(surface.get());
  raster.rgba.resize(static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height) * 4);
  for (int y = 0; y < raster.height; ++y)
    Unpremultiply(pixels + static_cast<ptrdiff_t>(y) * stride, raster.width,
                  raster.rgba.data() + static_cast<size_t>(y) * raster.width * 4);
  return raster;
}

}  // namespace host::svg
