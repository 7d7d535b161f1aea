#include "engine/ui/sprite.h"

#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/ui/atlas.h"

namespace engine {
namespace {

constexpr int IconPixels = 96;
constexpr int DiscPixels = 160;
/// Boxes are painted at twice their size, to stay sharp on large screens.
constexpr int BoxDetail = 2;

template <class Key, class Make>
Sprite Shared(std::map<Key, Sprite>& cache, const Key& key, Make make) {
  const auto found = cache.find(key);
  return found != cache.end() ? found->second : cache[key] = make();
}

/// White where `distance` is negative, down to a depth of `rim` if that is above 0, with smooth edges.
Color Coverage(float distance, float rim) {
  return Color::White.WithAlpha(Clamp01(0.5f - distance) * (rim > 0 ? Clamp01(0.5f + distance + rim) : 1));
}

Color Over(Color top, Color base) {
  const float alpha = top.a + base.a * (1 - top.a);
  return alpha > 0 ? Lerp(base, top, top.a / alpha).WithAlpha(alpha) : base;
}

/// Fills an image from a painter that is given points from the bottom left.
void PaintInto(Texture& image, const std::function<Color(Vec2)>& paint) {
  const int width = image.Width(), height = image.Height();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.At(x, height - 1 - y) = Rgba::From(paint({x + 0.5f, y + 0.5f}));
  }
}

}  // namespace

struct Sprite::Data {
  int width = 0, height = 0, border = 0;
  int detail = 1;  // pixels per unit
  std::function<Color(Vec2)> paint;
  TexturePatch patch;

  /// The image by itself, painted on first use.
  const TexturePtr& Pixels() {
    if (own) return own;
    if (!paint) return patch.Image;
    own = std::make_shared<Texture>(width, height);
    PaintInto(*own, paint);
    return own;
  }
  TexturePtr own{};
  std::vector<Sprite> layers{};  // sampled while it is painted
  // Where the atlas has it, without holding the page: the atlas lets a page go with the scene that began it.
  std::weak_ptr<Texture> page{};
  uint32_t edition = 0;
};

Sprite::Sprite(std::shared_ptr<Texture> texture) {
  if (texture) data = std::make_shared<Data>(Data{texture->Width(), texture->Height(), 0, 1, {}, {texture}});
}

Sprite Sprite::Painted(int width, int height, std::function<Color(Vec2)> paint, int border) {
  Sprite sprite;
  sprite.data = std::make_shared<Data>(Data{width, height, border, 1, std::move(paint), {}});
  return sprite;
}

Sprite Sprite::Icon(std::string_view name) {
  static std::map<std::string, Sprite> cache;
  return Shared(cache, std::string(name), [&] {
    if (!FindIcon(name)) Log::Error(Format("there is no icon \"{}\"", name));
    return Painted(IconPixels, IconPixels,
                   [name = std::string(name), bitmap = std::optional<GlyphBitmap>()](Vec2 at) mutable {
                     if (!bitmap) bitmap = RasteriseIcon(name, IconPixels);
                     const int x = FloorToInt(at.x) - bitmap->Left, y = bitmap->Top - 1 - FloorToInt(at.y);
                     const bool inside = x >= 0 && y >= 0 && x < bitmap->Width && y < bitmap->Height;
                     return Color::White.WithAlpha(inside ? bitmap->Coverage[y * bitmap->Width + x] / 255.f : 0);
                   });
  });
}

Sprite Sprite::RoundedBox(int radius, int rim) {
  static std::map<std::pair<int, int>, Sprite> cache;
  return Shared(cache, {radius, rim}, [&] {
    const int border = (std::max(radius, rim) + 1) * BoxDetail, side = 2 * border + 2;
    const float round = radius * BoxDetail, half = side / 2.f;
    Sprite box = Painted(
        side, side,
        [=](Vec2 at) {
          const float x = Abs(at.x - half) - half + round, y = Abs(at.y - half) - half + round;
          return Coverage(Vec2(Max(x, 0), Max(y, 0)).Length() + Min(Max(x, y), 0) - round, rim * BoxDetail);
        },
        border);
    box.data->detail = BoxDetail;
    return box;
  });
}

Sprite Sprite::Disc(float rim) {
  static std::map<float, Sprite> cache;
  return Shared(cache, rim, [&] {
    constexpr float Half = DiscPixels / 2.f, Radius = Half - 1.5f;
    return Painted(DiscPixels, DiscPixels, [rim](Vec2 at) {
      return Coverage((Distance(at, {Half, Half}) - Radius) / 2, rim < 1 ? rim * Radius / 2 : 0);
    });
  });
}

Sprite Sprite::Layered(Sprite base, Color baseTint, Sprite top, Color topTint, float topScale) {
  const Vec2 size = base.Size();
  Sprite layered = Painted(RoundToInt(size.x), RoundToInt(size.y), [=](Vec2 at) {
    const Vec2 share{at.x / size.x, at.y / size.y}, middle{0.5f, 0.5f};
    return Over(top.Sample((share - middle) / topScale + middle) * topTint, base.Sample(share) * baseTint);
  });
  layered.data->layers = {base, top};
  return layered;
}

Color Sprite::Sample(Vec2 share) const {
  if (!Rect{0, 0, 1, 1}.Contains(share)) return Color::White.WithAlpha(0);
  if (!data) return Color::White;
  const std::span<const Rgba> pixels = data->Pixels()->Pixels();
  const auto pixel = [&](int x, int y) {
    return pixels[ClampInt(data->height - 1 - y, 0, data->height - 1) * data->width + ClampInt(x, 0, data->width - 1)]
        .ToColor();
  };
  const float x = share.x * data->width - 0.5f, y = share.y * data->height - 0.5f;
  const int left = FloorToInt(x), bottom = FloorToInt(y);
  return Lerp(Lerp(pixel(left, bottom), pixel(left + 1, bottom), x - left),
              Lerp(pixel(left, bottom + 1), pixel(left + 1, bottom + 1), x - left), y - bottom);
}

Vec2 Sprite::Size() const { return data ? Vec2(data->width, data->height) / data->detail : Vec2(1, 1); }

int Sprite::Border() const { return data ? data->border / data->detail : 0; }

TexturePatch Sprite::Patch() const {
  static const Sprite plain = Painted(2, 2, [](Vec2) { return Color::White; });
  if (!data) return plain.Patch();
  if (data->patch.Image) return data->patch;
  if (data->edition == AtlasEdition()) {
    if (TexturePtr page = data->page.lock()) return {std::move(page), data->patch.Uv};
  }
  constexpr int LargestInAtlas = 320;
  if (std::max(data->width, data->height) > LargestInAtlas) {
    if (!data->paint) return data->patch = {data->Pixels()};
    // A texture of its own, which lets its pixels go once the renderer has them and paints them again if sampled.
    data->own.reset();
    return data->patch = {Texture::Lazy(
               data->width, data->height, [paint = data->paint](Texture& blank) { PaintInto(blank, paint); }, true)};
  }
  TexturePatch patch = AddToAtlas(*data->Pixels());
  data->page = patch.Image;
  data->patch.Uv = patch.Uv;
  data->edition = AtlasEdition();
  // The atlas has a copy now; a painted image can be painted again if it is sampled, and so can those it was painted
  // from.
  if (data->paint) data->own.reset();
  for (const Sprite& layer : data->layers) {
    if (layer.data && layer.data->paint) layer.data->own.reset();
  }
  return patch;
}

}  // namespace engine
