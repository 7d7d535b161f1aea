#include "engine/ui/atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr int PageSize = 1024;
// What overflows the first page of a scene is most often a little: the pages after it start at a sixteenth of its
// pixels, and each is twice the one before up to its size.
constexpr int SmallestPage = PageSize / 4;
constexpr int Margin = 1;  // repeats the edge, so that filtering never reads a neighbour
constexpr Rgba Clear{255, 255, 255, 0};

/// An image as a page keeps it, to paint the page again for a renderer that has none of it: a white one by its alpha
/// alone.
struct Piece {
  int x = 0, y = 0;  // where its margin begins on the page
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // when every pixel is white
  std::vector<Rgba> colours;        // otherwise

  Piece(const Texture& image, int x, int y) : x(x), y(y), width(image.Width()), height(image.Height()) {
    const std::span<const Rgba> pixels = image.Pixels();
    if (std::ranges::all_of(pixels, [](Rgba p) { return p.r == 255 && p.g == 255 && p.b == 255; })) {
      alpha.reserve(pixels.size());
      for (const Rgba& pixel : pixels) alpha.push_back(pixel.a);
    } else {
      colours.assign(pixels.begin(), pixels.end());
    }
  }

  /// Paints it with its margin into the rows of `band` that it covers: `stride` pixels to a row, the first of them
  /// at `left` and `top` on the page.
  void PaintInto(std::span<Rgba> band, int left, int top, int stride) const {
    const int bandRows = static_cast<int>(band.size()) / stride;
    const int first = std::max(y, top), last = std::min(y + height + 2 * Margin, top + bandRows);
    for (int row = first; row < last; ++row) {
      const size_t from = static_cast<size_t>(ClampInt(row - y - Margin, 0, height - 1)) * width;
      Rgba* into = &band[static_cast<size_t>(row - top) * stride + (x - left)];
      for (int column = 0; column < width + 2 * Margin; ++column) {
        const size_t at = from + ClampInt(column - Margin, 0, width - 1);
        into[column] = colours.empty() ? Rgba{255, 255, 255, alpha[at]} : colours[at];
      }
    }
  }
};

/// A texture that keeps no pixels once the renderer has them: it is sent each new image alone, and painted again
/// from its pieces, a band of rows at a time, for a renderer that has none of it.
struct Page {
  explicit Page(int size) : Size(size), nodes(size) { stbrp_init_target(&packer, size, size, nodes.data(), size); }

  int Size;
  std::shared_ptr<std::vector<Piece>> pieces = std::make_shared<std::vector<Piece>>();
  TexturePtr image = Texture::Banded(Size, Size, [pieces = pieces, size = Size](int top, std::span<Rgba> band) {
    std::ranges::fill(band, Clear);
    for (const Piece& piece : *pieces) piece.PaintInto(band, 0, top, size);
  });
  stbrp_context packer;
  std::vector<stbrp_node> nodes;
};

}  // namespace

uint32_t AtlasEdition() { return Scenes::Begun(); }

TexturePatch AddToAtlas(const Texture& image) {
  const int width = image.Width(), height = image.Height();
  static std::unique_ptr<Page> page;
  static std::vector<TexturePtr> pages;  // of this edition
  static uint32_t pageEdition = 0;
  if (!page || pageEdition != AtlasEdition()) {
    pages.clear();
    pages.push_back((page = std::make_unique<Page>(PageSize))->image);
    pageEdition = AtlasEdition();
  }
  stbrp_rect place{};
  place.w = width + 2 * Margin;
  place.h = height + 2 * Margin;
  if (place.w > PageSize || place.h > PageSize) throw std::length_error("an image is too large for the atlas");
  while (!stbrp_pack_rects(&page->packer, &place, 1)) {
    int size = pages.size() == 1 ? SmallestPage : std::min(page->Size * 2, PageSize);
    while (size < std::max(place.w, place.h)) size *= 2;
    pages.push_back((page = std::make_unique<Page>(size))->image);
  }

  const Piece& piece = page->pieces->emplace_back(image, place.x, place.y);
  Texture::Change change{place.x, place.y, place.w, place.h, std::vector<Rgba>(static_cast<size_t>(place.w) * place.h)};
  piece.PaintInto(change.Pixels, place.x, place.y, place.w);
  page->image->Put(std::move(change));
  const float texel = 1.f / static_cast<float>(page->Size);
  return {page->image, {(place.x + Margin) * texel, (place.y + Margin) * texel, width * texel, height * texel}};
}

}  // namespace engine
