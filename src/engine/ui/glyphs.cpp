/*
 * Paints single glyphs with FreeType, from a text font or an icon font, and keeps the results in
 * the interface's atlas. FindGlyph rounds the size asked for, looks in its cache, and only on a
 * miss rasterises the glyph, puts a rim around it and adds it to the atlas. The fonts open on
 * first use, and their lock guards each use of a face. Advances are cached apart from the images,
 * in ems, as they do not depend on the painted size.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <mutex>

#include "engine/math/text.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/atlas.h"
#include "engine/ui/font.h"

namespace engine {
namespace {

constexpr const char* TextFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* IconFontPath =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr const char* IconNamesPath = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

/// A font file that the rasteriser reads in the pieces it asks for. Mapped whole into memory instead, each page of
/// it that a glyph has touched would stay there.
struct FontFile {
  explicit FontFile(const char* path) : descriptor(open(path, O_RDONLY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status)) return;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.value = descriptor;
    stream.read = [](FT_Stream from, unsigned long offset, unsigned char* into, unsigned long count) -> unsigned long {
      // Asked for nothing, it is told whether it may go there.
      if (count == 0) return offset <= from->size ? 0 : 1;
      // Each read names its own offset, so no file position has to be kept. A failure counts as 0
      // bytes, fewer than asked, which FreeType takes for an error.
      const ssize_t read = pread(static_cast<int>(from->descriptor.value), into, count, static_cast<off_t>(offset));
      return read > 0 ? static_cast<unsigned long>(read) : 0;
    };
  }
  // A copy would close the same descriptor twice.
  FontFile(const FontFile&) = delete;
  ~FontFile() {
    if (descriptor >= 0) close(descriptor);
  }

  /// Empty when the file cannot be read.
  FT_Face Open(FT_Library library) {
    if (descriptor < 0) return nullptr;
    FT_Open_Args source{};
    source.flags = FT_OPEN_STREAM;
    source.stream = &stream;
    FT_Face face = nullptr;
    return FT_Open_Face(library, &source, 0, &face) ? nullptr : face;
  }

  int descriptor;
  FT_StreamRec stream{};
};

struct Fonts {
  Fonts() {
    FT_Init_FreeType(&library);
    for (const auto& [file, face] : {std::pair{&textFile, &text}, {&iconFile, &icons}}) {
      *face = file->Open(library);
      if (!*face)
        throw std::runtime_error(Format("cannot open the font {}", file == &textFile ? TextFontPath : IconFontPath));
    }
    // The lines of interest read: "name": e034,
    for (const std::string& line : Split(Files::Read(IconNamesPath).value_or(""), '\n')) {
      const auto pieces = Split(line, '"');
      if (pieces.size() != 3 || !pieces[2].starts_with(": ")) continue;
      // Parsing stops at the comma, so ": e034," read from its third character stores 0xe034.
      // Without the file the map stays empty and FindIcon returns 0 for every name.
      std::from_chars(pieces[2].data() + 2, pieces[2].data() + pieces[2].size(), iconNames[pieces[1]], 16);
    }
  }
  ~Fonts() { FT_Done_FreeType(library); }

  // The icons sit in Unicode's private use area, U+E000 to U+F8FF.
  FT_Face FaceOf(char32_t codePoint) const { return codePoint >= 0xe000 && codePoint < 0xf900 ? icons : text; }

  std::mutex lock;
  // They outlive the library, which reads them until it is done.
  FontFile textFile{TextFontPath}, iconFile{IconFontPath};
  FT_Library library = nullptr;
  FT_Face text = nullptr, icons = nullptr;
  std::map<std::string, std::uint32_t, std::less<>> iconNames;
  std::unordered_map<char32_t, float> advances;
};

Fonts& TheFonts() {
  static Fonts fonts;
  return fonts;
}

GlyphBitmap Rasterise(char32_t codePoint, int pixels, float swellPixels) {
  Fonts& fonts = TheFonts();
  // A face has one current size and one glyph slot, so the lock is held until the pixels are
  // copied out.
  const std::scoped_lock guard(fonts.lock);
  const FT_Face face = fonts.FaceOf(codePoint);
  FT_Glyph glyph = nullptr;
  FT_Set_Pixel_Sizes(face, 0, pixels);
  if (FT_Load_Char(face, codePoint, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) || FT_Get_Glyph(face->glyph, &glyph))
    return {};
  if (FT_Stroker stroker; swellPixels > 0 && !FT_Stroker_New(fonts.library, &stroker)) {
    // The radius is in 64ths of a pixel: 1.5 pixels become 96.
    FT_Stroker_Set(stroker, RoundToInt(swellPixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
  }
  GlyphBitmap result;
  // Success swaps the outline for its bitmap and frees the outline. On failure the glyph is still
  // the outline, so the call at the end has exactly one thing to free either way.
  if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = drawn->bitmap;
    result = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), drawn->left, drawn->top};
    for (int y = 0; y < result.Height; ++y) {
      // Rows may be padded to the pitch; the result holds them packed, Width bytes each.
      const auto* row = bitmap.buffer + y * bitmap.pitch;
      result.Coverage.insert(result.Coverage.end(), row, row + result.Width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

/// Small text is painted at its exact size; large or growing text shares a few sizes.
int PaintedSize(float pixels) {
  // 30.4 gives 30, 45 gives 48 and 100 gives 96; 200 would give 192 and is held at 160.
  const int step = pixels <= 32 ? 1 : (pixels <= 64 ? 8 : 32);
  return ClampInt(RoundToInt(pixels / step) * step, 6, 160);
}

}  // namespace

char32_t FindIcon(std::string_view name) {
  const auto found = TheFonts().iconNames.find(name);
  return found == TheFonts().iconNames.end() ? 0 : found->second;
}

GlyphBitmap RasteriseIcon(std::string_view name, int pixels) { return Rasterise(FindIcon(name), pixels, 0); }

float GlyphAdvance(char32_t codePoint) {
  Fonts& fonts = TheFonts();
  const std::scoped_lock guard(fonts.lock);
  // A glyph that cannot be loaded keeps the 0 and is not tried again.
  const auto [entry, isNew] = fonts.advances.try_emplace(codePoint, 0);
  const FT_Face face = fonts.FaceOf(codePoint);
  if (isNew && !FT_Load_Char(face, codePoint, FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
  }
  return entry->second;
}

bool HasGlyph(char32_t codePoint) {
  const std::scoped_lock guard(TheFonts().lock);
  return FT_Get_Char_Index(TheFonts().FaceOf(codePoint), codePoint) != 0;
}

const GlyphImage& FindGlyph(char32_t codePoint, float pixels, float swell) {
  static std::unordered_map<std::uint64_t, GlyphImage> painted;
  static uint32_t edition = AtlasEdition();
  // The patches belong to one edition of the atlas, so a new one makes them all stale. References
  // returned earlier end here too.
  if (edition != AtlasEdition()) {
    painted.clear();
    edition = AtlasEdition();
  }
  const int size = PaintedSize(pixels);
  // The code point takes the top 32 bits, the size the next 16, and the swell, in thousandths of
  // an em, the low 16. A swell below 0 or above 65 would spill into the size.
  const std::uint64_t key = std::uint64_t{codePoint} << 32 | size << 16 | RoundToInt(swell * 1000);
  const auto [entry, isNew] = painted.try_emplace(key);
  if (!isNew) return entry->second;

  const GlyphBitmap bitmap = Rasterise(codePoint, size, swell * size);
  // A clear rim lets the edges fade when the glyph is not drawn pixel for pixel.
  const int width = bitmap.Width + 2, height = bitmap.Height + 2;
  Texture image(width, height, Color::White.WithAlpha(0));
  for (int y = 0; y < bitmap.Height; ++y) {
    for (int x = 0; x < bitmap.Width; ++x) image.At(x + 1, y + 1).a = bitmap.Coverage[y * bitmap.Width + x];
  }
  const float em = 1.f / size;
  // The box grows by the rim, and its y is the bottom edge. At size 48, a bitmap 30 high with Top
  // 30 stands on the baseline: height is 32, so the box starts at (30 + 1 - 32) / 48, one pixel
  // below it.
  return entry->second = {AddToAtlas(image),
                          {(bitmap.Left - 1) * em, (bitmap.Top + 1 - height) * em, width * em, height * em}};
}

}  // namespace engine
