#include "engine/ui/atlas.h"

#include <stb/stb_rect_pack.h>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int PageSize = 1024;
constexpr int Margin = 1;  // repeats the edge, so that filtering never reads a neighbour

struct Page {
  Page() { stbrp_init_target(&packer, PageSize, PageSize, nodes, PageSize); }

  TexturePtr image = std::make_shared<Texture>(PageSize, PageSize, Color{1, 1, 1, 0});
  stbrp_context packer;
  stbrp_node nodes[PageSize];
};

}  // namespace

TexturePatch AddToAtlas(const Texture& image) {
  const int width = image.Width(), height = image.Height();
  static std::unique_ptr<Page> page = std::make_unique<Page>();
  stbrp_rect place{};
  place.w = width + 2 * Margin;
  place.h = height + 2 * Margin;
  if (place.w > PageSize || place.h > PageSize) throw std::length_error("an image is too large for the atlas");
  while (!stbrp_pack_rects(&page->packer, &place, 1)) page = std::make_unique<Page>();

  for (int y = 0; y < place.h; ++y) {
    for (int x = 0; x < place.w; ++x) {
      page->image->At(place.x + x, place.y + y) =
          image.At(ClampInt(x - Margin, 0, width - 1), ClampInt(y - Margin, 0, height - 1));
    }
  }
  page->image->Touch();
  constexpr float Texel = 1.f / PageSize;
  return {page->image, {(place.x + Margin) * Texel, (place.y + Margin) * Texel, width * Texel, height * Texel}};
}

}  // namespace engine
