/*
 * Turns an animated PNG into full-canvas still PNGs, each with its display time. RebuildAnimation
 * drives the work: ProcessPNGChunks splits the bytes into chunks and gathers each frame's
 * compressed data, then the frames are inflated, unfiltered and drawn in file order onto one
 * canvas, which is packed again as a PNG after each drawing. The canvas carries over between
 * frames, so their order matters. Checks that fail in Require throw, and RebuildAnimation returns
 * the message in place of any frames. The chunk and metadata views point into the caller's bytes,
 * which must outlive them.
 */
#include "game/services/promotion/animated_png.h"

#include <stdexcept>

#include "engine/net/codecs.h"

namespace game {
namespace {

constexpr std::string_view pngHeader{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t LongestSide = 2048, MostFrames = 200;
/// Over all frames, each of which becomes a texture of the whole canvas.
constexpr std::size_t MostPixels = 32 << 20;
constexpr std::size_t HeaderLength = 13, FrameControlLength = 26;

// The values index the BytesPerPixel table in ReadHeader, where the gaps 1 and 5 hold 0 and so are
// refused.
enum ColourType { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, RgbAlpha = 6 };
// Compared with a frame's clearFlag as 0, 1 and 2. Any other value leaves the canvas as drawn,
// like Keep.
enum Dispose { Keep, Clear, Restore };

void Require(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

// Reading past the end throws std::out_of_range, which is not a runtime_error, so callers check
// lengths beforehand. The cast to unsigned char keeps bytes above 127 from turning negative. The
// bytes 00 00 01 02 give 258.
std::size_t BigEndian(std::string_view bytes, std::size_t at, int size = 4) {
  std::size_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

std::string ToBigEndian(std::size_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

struct Chunk {
  std::string_view type, data;
};

/// As far as they are whole.
std::vector<Chunk> ChunksOf(std::string_view bytes) {
  constexpr std::size_t Wrapping = 12;  // length, type and checksum
  std::vector<Chunk> chunks;
  bytes.remove_prefix(std::min(bytes.size(), pngHeader.size()));
  // The size test comes first so that the subtraction cannot wrap below zero. A chunk that claims
  // more bytes than remain ends the loop, and the chunks before it are kept.
  while (bytes.size() >= Wrapping && BigEndian(bytes, 0) <= bytes.size() - Wrapping) {
    chunks.push_back({bytes.substr(4, 4), bytes.substr(8, BigEndian(bytes, 0))});
    bytes.remove_prefix(Wrapping + chunks.back().data.size());
  }
  return chunks;
}

// Both halves are read as signed 16-bit numbers. A denominator of zero, or one that turns
// negative, counts as 100: 3 over 30 and 10 over 0 both give 0.1 seconds.
float DelayOf(std::string_view control) {
  const auto numerator = static_cast<std::int16_t>(BigEndian(control, 20, 2));
  const auto denominator = static_cast<std::int16_t>(BigEndian(control, 22, 2));
  return static_cast<float>(numerator) / (denominator > 0 ? denominator : 100);
}

struct ImageMetaData {
  std::string_view header, colorPaletteBytes, transparencyInfoBytes;
  std::size_t width = 0, height = 0, bytesPerPixel = 0;
  int colorType = 0;
};

struct FrameData {
  std::size_t width, height, x, y;
  float frameTime;
  std::size_t clearFlag, blendOperation;
  std::string stream{};
};

void ReadHeader(ImageMetaData& image, std::string_view header) {
  // Indexed by colour type at 8 bits a sample, so one byte is one sample. Types above 6 never
  // reach the table and keep a size of 0, which the check below refuses.
  constexpr std::size_t BytesPerPixel[] = {1, 0, 3, 1, 2, 0, 4};
  image = {header, {}, {}, BigEndian(header, 0), BigEndian(header, 4), 0, static_cast<int>(BigEndian(header, 9, 1))};
  if (image.colorType <= RgbAlpha) image.bytesPerPixel = BytesPerPixel[image.colorType];
  Require(image.bytesPerPixel > 0 && header[8] == 8 && header[12] == 0,
          "Only 8-bit images without interlacing can be animated.");
}

FrameData ReadFrameControl(const ImageMetaData& image, std::string_view data) {
  Require(data.size() == FrameControlLength, "A frame control chunk has the wrong length.");
  const FrameData frame{BigEndian(data, 4), BigEndian(data, 8),     BigEndian(data, 12),   BigEndian(data, 16),
                        DelayOf(data),      BigEndian(data, 24, 1), BigEndian(data, 25, 1)};
  // Drawing does no bounds checks of its own and relies on this rectangle lying within the canvas.
  Require(frame.width > 0 && frame.height > 0 && frame.x + frame.width <= image.width &&
              frame.y + frame.height <= image.height,
          "A frame lies outside the image.");
  return frame;
}

std::vector<FrameData> ProcessPNGChunks(std::string_view bytes, ImageMetaData& image) {
  const auto chunks = ChunksOf(bytes);
  Require(IsPlausiblePng(bytes) && !chunks.empty(), "The loaded image was not a valid PNG/APNG format.");
  ReadHeader(image, chunks[0].data);
  std::vector<FrameData> frames;
  for (const auto& [type, data] : chunks) {
    if (type == "PLTE") image.colorPaletteBytes = data;
    if (type == "tRNS") image.transparencyInfoBytes = data;
    if (type == "fcTL") frames.push_back(ReadFrameControl(image, data));
    // Tested at every chunk, before any frame is inflated. At 2048 by 2048 a canvas has 4194304
    // pixels, so 8 frames just fit in MostPixels and a ninth is refused.
    Require(frames.size() <= MostFrames && frames.size() * image.width * image.height <= MostPixels,
            "The animation is too large.");
    if (type != "IDAT" && type != "fdAT") continue;
    // Image data belongs to the latest frame control chunk. A plain PNG without one is therefore
    // refused here.
    Require(!frames.empty(), "fcTL information missing before image data chunk!");
    FrameData& frame = frames.back();
    // IDAT data covers the whole canvas, so it overrides whatever rectangle the frame control
    // chunk gave.
    if (type == "IDAT")
      std::tie(frame.x, frame.y, frame.width, frame.height) = std::tuple(0, 0, image.width, image.height);
    // One frame's stream may be spread over several chunks and is joined here. Each fdAT chunk
    // starts with a 4-byte sequence number that is not part of the stream.
    frame.stream += type == "IDAT" ? data : data.substr(std::min<std::size_t>(4, data.size()));
  }
  // The palette is repeated in every rebuilt frame.
  Require(image.colorPaletteBytes.size() <= 768 && image.transparencyInfoBytes.size() <= 256,
          "The palette is too long.");
  Require(!frames.empty(), "The image has no frames.");
  return frames;
}

// Picks the neighbour nearest to left + above - corner; ties go to left, then above. With left 10,
// above 20 and corner 12 the guess is 18, the distances are 8, 2 and 6, and the result is 20.
int PaethPredictor(int left, int above, int corner) {
  const int guess = left + above - corner;
  const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above), toCorner = std::abs(guess - corner);
  if (toLeft <= toAbove && toLeft <= toCorner) return left;
  return toAbove <= toCorner ? above : corner;
}

/// Rows of pixels, each after its filter byte.
class Scanlines {
 public:
  Scanlines(std::size_t width, std::size_t height, std::size_t pixelSize)
      : bytes((width * pixelSize + 1) * height, '\0'), stride(width * pixelSize + 1), pixelSize(pixelSize) {}

  unsigned char* Pixel(std::size_t x, std::size_t y) {
    return reinterpret_cast<unsigned char*>(&bytes[y * stride + 1 + x * pixelSize]);
  }

  // Undoes the row filters in place, top to bottom and left to right, because each guess needs
  // neighbours that are already restored. Neighbours outside the image count as 0.
  void Unfilter() {
    for (std::size_t y = 0; y < bytes.size() / stride; ++y) {
      const int filter = std::exchange(bytes[y * stride], 0);
      Require(filter >= 0 && filter <= 4, "A row has an unknown filter.");
      unsigned char* row = Pixel(0, y);
      for (std::size_t i = 0; filter != 0 && i + 1 < stride; ++i) {
        const int left = i >= pixelSize ? row[i - pixelSize] : 0, above = y > 0 ? Pixel(0, y - 1)[i] : 0;
        const int corner = i >= pixelSize && y > 0 ? Pixel(0, y - 1)[i - pixelSize] : 0;
        const int guesses[] = {0, left, above, (left + above) / 2, PaethPredictor(left, above, corner)};
        // The sum is meant to wrap at 256, as PNG filters work modulo 256.
        row[i] += guesses[filter];
      }
    }
  }

  std::string bytes;

 private:
  std::size_t stride, pixelSize;
};

Scanlines Unpack(const ImageMetaData& image, const FrameData& frame) {
  constexpr std::size_t StreamHeader = 2;
  Scanlines lines(frame.width, frame.height, image.bytesPerPixel);
  Require(frame.stream.size() > StreamHeader, "A frame has no image data.");
  // The two zlib header bytes are skipped because Inflate is given the raw deflate data. The size
  // passed along is that of the filtered rows, filter bytes included.
  auto inflated = engine::Inflate(std::string_view(frame.stream).substr(StreamHeader), lines.bytes.size());
  Require(inflated.has_value(), "A frame's image data is damaged.");
  lines.bytes = std::move(*inflated);
  lines.Unfilter();
  return lines;
}

// Indexed pixels look up their alpha by palette index, and entries beyond the end of the list are
// opaque. Grey and RGB pixels match one key colour stored as two bytes a sample, so an RGB key
// must be 6 bytes long.
bool IsSeeThrough(const ImageMetaData& image, const unsigned char* pixel) {
  const std::string_view key = image.transparencyInfoBytes;
  if (image.colorType == Indexed) return *pixel < key.size() && key[*pixel] == 0;
  if (key.size() != 2 * image.bytesPerPixel) return false;
  for (std::size_t i = 0; i < image.bytesPerPixel; ++i) {
    if (BigEndian(key, 2 * i, 2) != pixel[i]) return false;
  }
  return true;
}

void BlendOver(const ImageMetaData& image, const unsigned char* source, unsigned char* target) {
  const std::size_t size = image.bytesPerPixel;
  if (image.colorType != GreyAlpha && image.colorType != RgbAlpha) {
    if (!IsSeeThrough(image, source)) std::copy_n(source, size, target);
    return;
  }
  // Weights are scaled by 255 to stay in whole numbers. Source 200 at alpha 128 over target 100 at
  // alpha 255 gives weights 32640 and 32385, colour 150 and alpha 255.
  const int over = source[size - 1] * 255, under = target[size - 1] * (255 - source[size - 1]);
  // Leaves the target alone, and also avoids dividing by zero when both pixels are fully
  // transparent.
  if (over == 0) return;
  for (std::size_t i = 0; i + 1 < size; ++i) target[i] = (source[i] * over + target[i] * under) / (over + under);
  target[size - 1] = (over + under) / 255;
}

void ApplyFilteringAndBlending(const ImageMetaData& image, const FrameData& frame, bool blends, Scanlines& canvas) {
  Scanlines lines = Unpack(image, frame);
  for (std::size_t y = 0; y < frame.height; ++y) {
    for (std::size_t x = 0; x < frame.width; ++x) {
      unsigned char* target = canvas.Pixel(frame.x + x, frame.y + y);
      if (blends) {
        BlendOver(image, lines.Pixel(x, y), target);
      } else {
        std::copy_n(lines.Pixel(x, y), image.bytesPerPixel, target);
      }
    }
  }
}

// Reuses the original header, palette and transparency, so the canvas must keep that size and
// pixel layout. Its filter bytes stay 0 because drawing starts after them, which marks each row as
// unfiltered.
std::string EncodeCanvas(const ImageMetaData& image, const Scanlines& canvas) {
  // A frame's own stream header may promise a smaller window than the whole canvas is packed with.
  constexpr std::string_view StreamHeader = "\x78\x01";
  std::string png(pngHeader);
  const auto add = [&](std::string body, std::string_view data) {
    // The body starts as the chunk type. The checksum covers type and data, while the length
    // counts the data alone.
    body += data;
    png += ToBigEndian(data.size()) + body + ToBigEndian(engine::Crc32(body));
  };
  add("IHDR", image.header);
  if (!image.colorPaletteBytes.empty()) add("PLTE", image.colorPaletteBytes);
  if (!image.transparencyInfoBytes.empty()) add("tRNS", image.transparencyInfoBytes);
  add("IDAT", std::string(StreamHeader) + engine::Deflate(canvas.bytes) + ToBigEndian(engine::Adler32(canvas.bytes)));
  add("IEND", "");
  return png;
}

}  // namespace

// The 24 bytes required here are enough to reach the end of the width and height fields.
bool IsPlausiblePng(std::string_view bytes) {
  if (!bytes.starts_with(pngHeader) || bytes.size() < 24 || BigEndian(bytes, 8) != HeaderLength ||
      bytes.substr(12, 4) != "IHDR")
    return false;
  const std::size_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
  return std::min(width, height) > 0 && std::max(width, height) <= LongestSide;
}

// Decodes no pixels. Control chunks of the wrong length are skipped here, whereas RebuildAnimation
// fails on them, so times may be returned for a file that cannot be rebuilt.
std::vector<float> GetBasicPNGInfo(std::string_view bytes) {
  std::vector<float> frameTimes;
  for (const auto& [type, data] : ChunksOf(bytes)) {
    if (type == "fcTL" && data.size() == FrameControlLength && frameTimes.size() < MostFrames)
      frameTimes.push_back(DelayOf(data));
  }
  return frameTimes;
}

RebuiltAnimation RebuildAnimation(std::string_view bytes) try {
  ImageMetaData image;
  const std::vector<FrameData> frames = ProcessPNGChunks(bytes, image);
  Scanlines canvas(image.width, image.height, image.bytesPerPixel);
  RebuiltAnimation animation;
  for (const FrameData& frame : frames) {
    // The copy must be taken before drawing, and only Restore needs it.
    const std::string before = frame.clearFlag == Restore ? canvas.bytes : "";
    // The first frame replaces the pixels outright, as there is nothing beneath it to blend with.
    ApplyFilteringAndBlending(image, frame, frame.blendOperation == 1 && !animation.Frames.empty(), canvas);
    animation.Frames.push_back({EncodeCanvas(image, canvas), frame.frameTime});
    // Disposal follows encoding, so it affects the next frame and not the still just stored. Clear
    // zeroes only the frame's own rectangle.
    if (frame.clearFlag == Restore) canvas.bytes = before;
    for (std::size_t y = 0; frame.clearFlag == Clear && y < frame.height; ++y) {
      std::fill_n(canvas.Pixel(frame.x, frame.y + y), frame.width * image.bytesPerPixel, 0);
    }
  }
  return animation;
} catch (const std::runtime_error& error) {
  return {{}, std::string("Invalid PNG! ") + error.what()};
}

}  // namespace game
