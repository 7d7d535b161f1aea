/*
 * Keeps an image's pixels in memory, paints them on demand, records what has changed for the
 * renderer, and converts them to and from files. A lazy image starts with its size and painter
 * alone: the first call of Pixels runs the painter, and Forget may drop the pixels again, so that
 * a later read repaints them. Touch and Put raise the version, and from it ChangesSince works out
 * which rectangles a holder of an older version lacks, or that it needs the whole image.
 */
#include "engine/render/texture.h"

#include <png.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <fstream>

namespace engine {
namespace {
/// A PNG can come from the network, and its header alone decides how much memory it asks for.
constexpr png_uint_32 LargestSide = 8192;
}  // namespace

Texture::Texture(int width, int height, const Color& fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, Rgba::From(fill)) {}

// The texture is built 0 by 0 so that the constructor allocates no pixels; the real size is set
// afterwards, for Pixels to allocate by.
TexturePtr Texture::Lazy(int width, int height, std::function<void(Texture&)> paint, bool forgets) {
  auto texture = std::make_shared<Texture>(0, 0);
  texture->width = width;
  texture->height = height;
  texture->painter = std::move(paint);
  texture->unpainted = true;
  texture->forgets = forgets;
  return texture;
}

TexturePtr Texture::Banded(int width, int height, std::function<void(int top, std::span<Rgba> band)> paint) {
  // The lambda takes a copy of `paint`, as the original is moved into `bandPainter` below.
  // Painting the image whole is then one band that starts at row 0 and holds all the rows.
  TexturePtr texture = Lazy(
      width, height, [paint](Texture& blank) { paint(0, blank.Pixels()); }, true);
  texture->bandPainter = std::move(paint);
  return texture;
}

std::span<Rgba> Texture::Pixels() {
  if (unpainted) [[unlikely]] {
    // Cleared before the painter runs, because the painter calls Pixels on this same texture and
    // would otherwise start itself again without end.
    unpainted = false;
    pixels.assign(static_cast<size_t>(width) * height, Rgba{0, 0, 0, 0});
    // An image that forgets keeps its painter for the next time; any other gives it up here, which
    // also frees whatever the painter had captured.
    forgets ? painter(*this) : std::exchange(painter, {})(*this);
  }
  return pixels;
}

void Texture::ReadRows(int top, std::span<Rgba> band) const {
  if (PaintsInBands()) return PaintBand(top, band);
  std::ranges::copy(Pixels().subspan(static_cast<size_t>(top) * width, band.size()), band.begin());
}

void Texture::Touch() {
  // With both numbers equal, a `since` from before this call falls below `changedFrom`, and
  // ChangesSince answers that the whole image is needed.
  changedFrom = ++version;
  changes.clear();
}

void Texture::Put(Change change) {
  if (!unpainted) {
    for (int y = 0; y < change.Height; ++y) {
      std::ranges::copy_n(change.Pixels.begin() + static_cast<ptrdiff_t>(y) * change.Width, change.Width,
                          pixels.begin() + static_cast<ptrdiff_t>(change.Y + y) * width + change.X);
    }
  }
  ++version;
  changes.push_back(std::move(change));
  // A renderer that is far behind, or never comes, is sent the whole image instead.
  size_t changed = 0;
  for (const Change& each : changes) changed += each.Pixels.size();
  // Past a quarter of the image the list is dropped: at 100 by 100, changes of 2501 pixels in all
  // go, while 2500 stay. Overlapping rectangles count each time.
  if (changed > static_cast<size_t>(width) * height / 4) {
    changes.clear();
    changedFrom = version;
  }
}

std::optional<std::span<const Texture::Change>> Texture::ChangesSince(uint32_t since) const {
  // Each Put adds one version and one change, so the difference is an index. With `changedFrom` 4
  // and two changes the version is 6: `since` 5 gets the second change, 6 an empty span, and 3
  // nothing.
  if (since < changedFrom || since > version) return std::nullopt;
  return std::span<const Change>(changes).subspan(since - changedFrom);
}

void Texture::Forget() const {
  changedFrom = version;
  // Swapping with an empty vector gives the memory back, where `clear` would keep the capacity.
  std::vector<Change>().swap(changes);
  if (!forgets || unpainted || KeepPixels) return;
  std::vector<Rgba>().swap(pixels);
  unpainted = true;
}

std::span<const Rgba> Texture::Pixels() const { return const_cast<Texture*>(this)->Pixels(); }

TexturePtr Texture::DecodePng(std::span<const uint8_t> bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  // Only the header has been read so far, so an oversized image is turned away before its pixels
  // are allocated. Leaving without the finishing read means freeing libpng's state by hand.
  if (image.width > LargestSide || image.height > LargestSide) {
    png_image_free(&image);
    return {};
  }
  image.format = PNG_FORMAT_RGBA;
  auto texture = std::make_shared<Texture>(image.width, image.height);
  return png_image_finish_read(&image, nullptr, texture->pixels.data(), 0, nullptr) ? texture : nullptr;
}

std::vector<uint8_t> Texture::EncodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
  // An upper bound for the size; the write replaces it with the true length, to which the buffer
  // is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, Pixels().data(), 0, nullptr)) return {};
  bytes.resize(size);
  return bytes;
}

bool Texture::SavePng(const std::string& path) const {
  const std::vector<uint8_t> bytes = EncodePng();
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, so that an error in flushing the last bytes also makes the result
  // false.
  file.close();
  return file.good();
}

bool Texture::SaveJpeg(const std::string& path, int scaledWidth, int quality) const {
  if (width <= 0 || height <= 0 || scaledWidth <= 0) return false;
  // 1920 by 1080 scaled to 320 wide gives 180 rows. A very flat image may round to 0, so at least
  // one row is kept.
  const int scaledHeight =
      std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * scaledWidth / width)));
  std::vector<uint8_t> scaled(static_cast<size_t>(scaledWidth) * scaledHeight * 4);
  const auto* source = reinterpret_cast<const unsigned char*>(Pixels().data());
  if (!stbir_resize_uint8_srgb(source, width, height, 0, scaled.data(), scaledWidth, scaledHeight, 0, 4, 3, 0))
    return false;
  return stbi_write_jpg(path.c_str(), scaledWidth, scaledHeight, 4, scaled.data(), quality) != 0;
}

}  // namespace engine
