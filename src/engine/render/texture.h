#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A colour as it is stored in pixels and vertices.
struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Rgba From(const Color& color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  static uint8_t Byte(float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Rgba&) const = default;
};

/// The renderer's copy of a mesh or a texture. It goes with its owner, and a copied owner starts without one.
struct DeviceCopy {
  DeviceCopy() = default;
  DeviceCopy(const DeviceCopy&) {}
  DeviceCopy& operator=(const DeviceCopy&) {
    Handle.reset();
    return *this;
  }
  mutable std::shared_ptr<void> Handle;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// An image in memory. Row 0 is the top; alpha is not premultiplied.
class Texture {
 public:
  Texture(int width, int height, const Color& fill = {0, 0, 0, 0});

  /// An image whose pixels are painted only when somebody first reads or draws them. One that `forgets` lets them go
  /// once the renderer has its own copy, and paints them again if they are read after that; its painter must only
  /// compute, and never draw, unless the image is shown in the interface alone, whose images are painted before a
  /// frame.
  static TexturePtr Lazy(int width, int height, std::function<void(Texture&)> paint, bool forgets = false);
  /// An image that forgets, painted a band of rows at a time: the renderer is given it band by band, so that it never
  /// holds all the pixels, and whoever reads them has them painted whole. `paint` is given the first row of a band and
  /// its pixels, `width` to a row; like any painter it must only compute, and never draw.
  static TexturePtr Banded(int width, int height, std::function<void(int top, std::span<Rgba> band)> paint);
  /// Whether the renderer can be given it band by band now: a banded image whose pixels are not painted.
  bool PaintsInBands() const { return unpainted && bandPainter; }
  /// Paints rows of an image that `PaintsInBands` into `band`, without keeping them.
  void PaintBand(int top, std::span<Rgba> band) const { bandPainter(top, band); }
  /// Rows of the image from `top` into `band`, `width` to a row: painted anew, and not kept, for an image painted in
  /// bands whose pixels are not at hand; read from its pixels for any other.
  void ReadRows(int top, std::span<Rgba> band) const;
  /// Empty when the bytes are no readable PNG.
  static TexturePtr DecodePng(std::span<const uint8_t> bytes);

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<Rgba> Pixels();
  std::span<const Rgba> Pixels() const;
  Rgba& At(int x, int y) { return Pixels()[static_cast<size_t>(y) * width + x]; }
  Rgba At(int x, int y) const { return Pixels()[static_cast<size_t>(y) * width + x]; }

  /// A rectangle of new pixels, rows from the top.
  struct Change {
    int X = 0, Y = 0, Width = 0, Height = 0;
    std::vector<Rgba> Pixels;
  };

  /// Says that the pixels have changed, so that they are sent to the renderer again.
  void Touch();
  /// Puts new pixels in a rectangle. A renderer that has the image as it was is sent that rectangle alone. The pixels
  /// of an image that is not painted now stay unpainted, so its painter must paint the change as well.
  void Put(Change change);
  /// The changes that bring the image from `since` up to date, oldest first, when all of them are still known.
  std::optional<std::span<const Change>> ChangesSince(uint32_t since) const;
  /// Frees the changes, and the pixels of an image that forgets unless they are kept, once they are sent to the
  /// renderer.
  void Forget() const;
  uint32_t Version() const { return version; }

  std::vector<uint8_t> EncodePng() const;
  bool SavePng(const std::string& path) const;
  /// Scaled to `scaledWidth`, the height in proportion; `quality` from 1 to 100.
  bool SaveJpeg(const std::string& path, int scaledWidth, int quality) const;

  bool Repeat = false;      // tiles, instead of stretching its border
  bool Smooth = true;       // filtered between pixels
  bool Mipmaps = false;     // for images seen much smaller than they are
  bool Compact = false;     // the renderer may keep it in half the memory, with fewer shades
  bool Opaque = false;      // its alpha is for the game alone, so a compact copy leaves it out
  bool KeepPixels = false;  // an image that forgets keeps them while something reads them
  int Layers = 1;           // above 1 the image is that many equal tiles, top to bottom: see Material::Patterns
  DeviceCopy Device;

 private:
  int width, height;
  uint32_t version = 1;
  mutable uint32_t changedFrom = 1;  // the version before the first of `changes`
  mutable std::vector<Change> changes;
  mutable std::vector<Rgba> pixels;
  mutable std::function<void(Texture&)> painter;
  std::function<void(int top, std::span<Rgba> band)> bandPainter;
  mutable bool unpainted = false;
  bool forgets = false;
};

}  // namespace engine
