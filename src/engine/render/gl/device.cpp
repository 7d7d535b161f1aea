#include "engine/render/gl/device.h"

#include <GLES2/gl2ext.h>

#include <limits>
#include <mutex>

#include "engine/render/atmosphere.h"
#include "engine/scene/log.h"
#include "engine/storage/device.h"

namespace engine::gl {
namespace {

GLuint Compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Log::Error(Format("A shader does not compile: {}", message));
  }
  return shader;
}

Program Link(unsigned features) {
  const GLuint id = glCreateProgram();
  for (const GLuint shader :
       {Compile(GL_VERTEX_SHADER, VertexSource(features)), Compile(GL_FRAGMENT_SHADER, FragmentSource(features))}) {
    glAttachShader(id, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(id);
  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) Log::Error(Format("Shader program {} does not link", features));
  glUseProgram(id);
  const auto uniform = [&](const char* name) { return glGetUniformLocation(id, name); };
  glUniform1i(uniform("image"), ImageUnit);
  glUniform1i(uniform("patterns"), PatternUnit);
  glUniform1i(uniform("noise"), NoiseUnit);
  glUniform1i(uniform("shadowMap"), ShadowUnit);
  return {id,
          uniform("tints"),
          uniform("uvTransform"),
          uniform("bones"),
          uniform("emission"),
          uniform("surface"),
          uniform("lamps"),
          uniform("layer")};
}

template <class T>
void Store(GLenum target, GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

/// A picture of nothing that keeps the driver busy for a while: each pixel goes a number of rounds that each depend on
/// the last.
constexpr const char* BusyVertex = R"(#version 300 es
void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";
constexpr const char* BusyFragment = R"(#version 300 es
precision highp float;
uniform int rounds;
out vec4 colour;
void main() {
  float x = gl_FragCoord.x * 0.01;
  for (int i = 0; i < rounds; ++i) x = fract(x * 1.618 + 0.3);
  colour = vec4(x);
}
)";

std::string_view Text(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

/// A vertex as the device keeps a mesh's: the normal takes ten bits an axis, which the light on it cannot tell from
/// three floats.
struct StoredVertex {
  Vec3 Position;
  uint32_t Normal;
  Vec2 Uv;
  Rgba Tint;
  Finish Surface;
  uint8_t Mask;
};

std::vector<StoredVertex> Stored(const std::vector<Vertex>& vertices) {
  const auto axis = [](float v) { return static_cast<uint32_t>(RoundToInt(Clamp(v, -1, 1) * 511)) & 0x3FF; };
  std::vector<StoredVertex> stored(vertices.size());
  std::ranges::transform(vertices, stored.begin(), [&](const Vertex& v) {
    return StoredVertex{v.Position, axis(v.Normal.x) | axis(v.Normal.y) << 10 | axis(v.Normal.z) << 20,
                        v.Uv,       v.Tint,
                        v.Surface,  v.Mask};
  });
  return stored;
}

template <class Corner>
void Describe(GLenum normalType, int normalSize) {
  const auto describe = [](Attribute input, int size, GLenum type, bool unit, size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, size, type, unit, sizeof(Corner), reinterpret_cast<void*>(offset));
  };
  describe(PositionIn, 3, GL_FLOAT, false, offsetof(Corner, Position));
  describe(NormalIn, normalSize, normalType, normalType != GL_FLOAT, offsetof(Corner, Normal));
  describe(UvIn, 2, GL_FLOAT, false, offsetof(Corner, Uv));
  describe(ColorIn, 4, GL_UNSIGNED_BYTE, true, offsetof(Corner, Tint));
  describe(FinishIn, 4, GL_UNSIGNED_BYTE, true, offsetof(Corner, Surface));
  describe(MaskIn, 1, GL_UNSIGNED_BYTE, false, offsetof(Corner, Mask));
  for (GLuint row = PlacementIn; row < PlacementIn + 3; ++row) {
    glEnableVertexAttribArray(row);
    glVertexAttribDivisor(row, 1);
  }
}

/// How a compact image is kept: sixteen bits a pixel, each channel rounded to the nearest of its shades.
struct CompactForm {
  GLint Format;
  GLenum Layout;
  int Bits[4];  // of red, green, blue and alpha, from the highest bits down
};

constexpr CompactForm WithoutAlpha{GL_RGB565, GL_UNSIGNED_SHORT_5_6_5, {5, 6, 5, 0}},
    WithClearOrSolid{GL_RGB5_A1, GL_UNSIGNED_SHORT_5_5_5_1, {5, 5, 5, 1}},
    WithAlpha{GL_RGBA4, GL_UNSIGNED_SHORT_4_4_4_4, {4, 4, 4, 4}};

std::vector<uint16_t> Packed(std::span<const Rgba> pixels, const CompactForm& form) {
  const auto bits = [](uint8_t channel, int count) {
    const int most = (1 << count) - 1;
    return (channel * most + 127) / 255;
  };
  std::vector<uint16_t> packed(pixels.size());
  const auto [r, g, b, a] = form.Bits;
  std::ranges::transform(pixels, packed.begin(), [&](Rgba pixel) {
    return static_cast<uint16_t>(bits(pixel.r, r) << (g + b + a) | bits(pixel.g, g) << (b + a) | bits(pixel.b, b) << a |
                                 bits(pixel.a, a));
  });
  return packed;
}

Rgba Unpacked(uint16_t pixel, const CompactForm& form) {
  const auto [r, g, b, a] = form.Bits;
  const auto channel = [&](int shift, int count) {
    if (count == 0) return uint8_t{255};
    const int most = (1 << count) - 1;
    return static_cast<uint8_t>(((pixel >> shift & most) * 255 + most / 2) / most);
  };
  return {channel(g + b + a, r), channel(b + a, g), channel(a, b), channel(0, a)};
}

/// How the pixels along a side of `size` make those of the next smaller level, whose side is half as long, rounded
/// down: each takes up to three from `First` on, in the shares given of `Whole`. A side of odd length is spread evenly
/// over the smaller one, so that its last pixel counts as much as the others.
struct Halving {
  struct Taps {
    int First, Count, Shares[3];
  };
  explicit Halving(int size) : Whole(size == 1 ? 1 : size % 2 == 0 ? 2 : size) {
    const int half = std::max(size / 2, 1);
    for (int i = 0; i < half; ++i) {
      if (size == 1)
        Each.push_back({0, 1, {1}});
      else if (size % 2 == 0)
        Each.push_back({2 * i, 2, {1, 1}});
      else
        Each.push_back({2 * i, 3, {half - i, half, i + 1}});
    }
  }
  int Whole;
  std::vector<Taps> Each;
};

/// The next smaller level of an image of `layers` stacked layers, each of `width` by `height` pixels that `read`
/// gives by their index: each pixel the mean of those it covers.
template <typename Read>
std::vector<Rgba> Halved(int width, int height, int layers, Read read) {
  const Halving across(width), down(height);
  const int64_t whole = int64_t{across.Whole} * down.Whole;
  std::vector<Rgba> half(across.Each.size() * down.Each.size() * layers);
  Rgba* into = half.data();
  for (int layer = 0; layer < layers; ++layer) {
    for (const Halving::Taps& rows : down.Each) {
      for (const Halving::Taps& columns : across.Each) {
        int64_t sum[4] = {whole / 2, whole / 2, whole / 2, whole / 2};
        for (int y = 0; y < rows.Count; ++y) {
          const size_t row = static_cast<size_t>(layer * height + rows.First + y) * width + columns.First;
          for (int x = 0; x < columns.Count; ++x) {
            const Rgba pixel = read(row + x);
            const int64_t share = int64_t{rows.Shares[y]} * columns.Shares[x];
            sum[0] += pixel.r * share, sum[1] += pixel.g * share, sum[2] += pixel.b * share, sum[3] += pixel.a * share;
          }
        }
        const auto mean = [&](int channel) { return static_cast<uint8_t>(sum[channel] / whole); };
        *into++ = {mean(0), mean(1), mean(2), mean(3)};
      }
    }
  }
  return half;
}

/// Whether the smaller levels of an image are to be made here. A software renderer makes them by drawing into the
/// image, and then takes it for one that is still being drawn into for as long as it keeps that frame: each frame
/// that shows it would wait for all that came before. For one, they are made on the processor instead, as it would
/// make them; a graphics card is told to make them itself.
bool LevelsAreMadeHere(const Texture& texture, GLenum target, bool software) {
  if (!texture.Mipmaps) return false;
  if (!software) glGenerateMipmap(target);
  return software;
}

/// Hands `put` each level below the first, from the second, `level`, down to a pixel.
template <typename Put>
void PutLevels(int width, int height, int layers, std::vector<Rgba> level, Put put) {
  for (int n = 1;; ++n) {
    width = std::max(width / 2, 1), height = std::max(height / 2, 1);
    put(n, width, height, std::span<const Rgba>(level));
    if (width == 1 && height == 1) return;
    level = Halved(width, height, layers, [&](size_t i) { return level[i]; });
  }
}

/// Filters come before the pixels: a driver may make room for the levels that the filter it has then could read, and
/// an image without levels would keep a chain of them that nothing fills.
void SetFilters(const Texture& texture, GLenum target, bool fineFiltering) {
  const GLint filter = texture.Smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                  !texture.Mipmaps ? filter
                  : fineFiltering  ? GL_LINEAR_MIPMAP_LINEAR
                                   : GL_LINEAR_MIPMAP_NEAREST);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(target, axis, texture.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  if (texture.Mipmaps) {
    const RenderQuality& quality = RenderQuality::Current();
    glTexParameteri(target, GL_TEXTURE_MIN_LOD, quality.TextureMipLimit);
    if (fineFiltering && quality.Anisotropic) glTexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, 8);
  }
}

/// A compact image, in sixteen bits a pixel.
void FillCompact(const Texture& texture, bool software) {
  const auto alphaIs = [&](auto test) { return std::ranges::all_of(texture.Pixels(), test, &Rgba::a); };
  // Opaque, it keeps more shades in the same memory.
  const CompactForm& form = texture.Opaque || alphaIs([](uint8_t a) { return a == 255; }) ? WithoutAlpha
                            : alphaIs([](uint8_t a) { return a == 0 || a == 255; })       ? WithClearOrSolid
                                                                                          : WithAlpha;
  std::vector<uint16_t> packed = Packed(texture.Pixels(), form);
  // An image that forgets lets its pixels go before the renderer makes its own copy, not after.
  texture.Forget();
  const auto put = [&](int level, int width, int height, const std::vector<uint16_t>& pixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, level, form.Format, width, height, 0, form.Bits[3] ? GL_RGBA : GL_RGB, form.Layout,
                 pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  };
  const int width = texture.Width(), height = texture.Height();
  put(0, width, height, packed);
  if (!LevelsAreMadeHere(texture, GL_TEXTURE_2D, software)) return;
  // From the compact pixels, as the renderer would make them.
  std::vector<Rgba> second = Halved(width, height, 1, [&](size_t i) { return Unpacked(packed[i], form); });
  std::vector<uint16_t>().swap(packed);
  PutLevels(width, height, 1, std::move(second), [&](int level, int levelWidth, int levelHeight, auto pixels) {
    put(level, levelWidth, levelHeight, Packed(pixels, form));
  });
}

/// An image painted band by band, so that nobody holds all of its pixels. Nor are they at hand to make its levels from.
void FillInBands(const Texture& texture) {
  constexpr int BandRows = 32;
  const int width = texture.Width(), height = texture.Height();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  std::vector<Rgba> band;
  for (int top = 0; top < height; top += BandRows) {
    const int rows = std::min(BandRows, height - top);
    band.assign(static_cast<size_t>(width) * rows, Rgba{0, 0, 0, 0});
    texture.PaintBand(top, band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
  if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

/// An image of full colour, of one layer or, for `GL_TEXTURE_2D_ARRAY`, of all its layers.
void FillFullColour(const Texture& texture, GLenum target, bool software) {
  const int layers = target == GL_TEXTURE_2D_ARRAY ? texture.Layers : 1;
  const int width = texture.Width(), height = texture.Height() / layers;
  const auto put = [&](int level, int levelWidth, int levelHeight, std::span<const Rgba> pixels) {
    if (target == GL_TEXTURE_2D_ARRAY) {
      glTexImage3D(target, level, GL_RGBA8, levelWidth, levelHeight, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
    } else {
      glTexImage2D(target, level, GL_RGBA8, levelWidth, levelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
  };
  const std::span<const Rgba> pixels = texture.Pixels();
  put(0, width, height, pixels);
  if (LevelsAreMadeHere(texture, target, software))
    PutLevels(width, height, layers, Halved(width, height, layers, [&](size_t i) { return pixels[i]; }), put);
}

}  // namespace

void Surface::Resize(int width, int height, int samples, bool withDepth, bool readable) {
  readable = readable && samples <= 1;
  if (width == Width && height == Height && samples == Samples && readable == (Image != 0) && withDepth == HasDepth)
    return;
  Release();
  Width = width, Height = height, Samples = samples, HasDepth = withDepth;
  glGenFramebuffers(1, &Id);
  glBindFramebuffer(GL_FRAMEBUFFER, Id);
  glGenRenderbuffers(2, buffers);
  if (readable) {
    glGenTextures(1, &Image);
    glBindTexture(GL_TEXTURE_2D, Image);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Image, 0);
  }
  for (int i = readable ? 1 : 0; i < (withDepth ? 2 : 1); ++i) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[i]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, i ? GL_DEPTH24_STENCIL8 : GL_RGBA8,
                                     width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, i ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              buffers[i]);
  }
}

void Surface::CopyTo(GLuint target, int targetWidth, int targetHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, Width, Height, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                    Width == targetWidth && Height == targetHeight ? GL_NEAREST : GL_LINEAR);
}

void Surface::Release() {
  if (!Id) return;
  glDeleteFramebuffers(1, &Id);
  glDeleteRenderbuffers(2, buffers);
  glDeleteTextures(1, &Image);
  Id = Image = 0;
  Width = Height = Samples = 0;
  HasDepth = false;
}

/// Meshes and textures can die on any thread, and after the device; their names wait here for the context.
struct Device::Garbage {
  std::mutex Lock;
  std::vector<DeviceMesh> Meshes;
  std::vector<GLuint> Textures;
};

struct Device::Copy {
  std::weak_ptr<Garbage> Bin;
  DeviceMesh Shape;
  GLuint Image = 0;
  uint32_t Version = 0;

  ~Copy() {
    const auto bin = Bin.lock();
    if (!bin) return;
    const std::scoped_lock lock(bin->Lock);
    if (Shape.Array) bin->Meshes.push_back(Shape);
    if (Image) bin->Textures.push_back(Image);
  }
};

Device::Device() : Name(Text(GL_RENDERER)), garbage(std::make_shared<Garbage>()) {
  glGetIntegerv(GL_MAX_SAMPLES, &MaxSamples);
  // Drawn on the processor, extra samples cost nearly as much as extra pixels.
  software = IsSoftwareRenderer(Name);
  if (software) MaxSamples = 1;
  // Fewer, larger pieces leave its threads waiting longer; more, smaller ones cost the issuing thread and the threads'
  // meeting at the end of each piece more than they gain.
  if (software) HandoverTriangles = 10000;
  affordsFineFiltering = !software && Text(GL_EXTENSIONS).find("texture_filter_anisotropic") != std::string_view::npos;
}

Device::~Device() {
  CollectGarbage();
  for (const auto& [features, program] : programs) glDeleteProgram(program.Id);
}

void Device::CollectGarbage() {
  const std::scoped_lock lock(garbage->Lock);
  for (const DeviceMesh& mesh : std::exchange(garbage->Meshes, {})) {
    glDeleteVertexArrays(1, &mesh.Array);
    glDeleteBuffers(3, mesh.Buffers);
  }
  for (const GLuint texture : std::exchange(garbage->Textures, {})) glDeleteTextures(1, &texture);
}

void Device::ForgetEarlierFrames() {
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!software) return;
  // A driver that draws on the processor keeps the work of each frame it had in hand at once, and with it the targets
  // and textures that frame drew with and the memory it sorted its triangles in, until it takes that one up again for
  // a new frame; it takes the first one it has finished. It finishes frames in the order they came, so while one that
  // keeps it busy is being drawn, each frame sent after it takes up another: enough of them pass through all it keeps.
  //
  // Each of the game's passes, pieces of a view and changes of target is a frame to it: at most 13 in one frame of the
  // game, counted at every level over the benchmark's views and in the window, so it keeps no more than that. A few
  // more are sent, as each one beyond those it keeps makes it keep one more, of some 64 kB, for good.
  constexpr int Frames = 16;  // behind the busy one
  // The busy frame is drawn into a square of one of the driver's tiles, which one thread draws: it takes as long
  // however many threads there are, and each frame behind it clears no more than a tile.
  constexpr int Tile = 64;
  // Rounds of each of its pixels at first: 7 to 13 ms on one thread of a loaded machine, several times as long as
  // sending the frames behind it. If it was done before the last was sent, all goes again with twice the rounds, up to
  // a busy frame of about a tenth of a second, for a thread that a busy machine keeps waiting its turn.
  constexpr int FirstRounds = 2000, Tries = 5;
  const GLuint busyWork = glCreateProgram();
  for (const GLuint shader : {Compile(GL_VERTEX_SHADER, BusyVertex), Compile(GL_FRAGMENT_SHADER, BusyFragment)}) {
    glAttachShader(busyWork, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(busyWork);
  GLint arrayBefore = 0, viewportBefore[4] = {};
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &arrayBefore);
  glGetIntegerv(GL_VIEWPORT, viewportBefore);
  GLuint colour = 0, target = 0, noCorners = 0;
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Tile, Tile);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glGenVertexArrays(1, &noCorners);
  glBindVertexArray(noCorners);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_SCISSOR_TEST}) glDisable(capability);
  glViewport(0, 0, Tile, Tile);
  glUseProgram(busyWork);
  current = nullptr;
  for (int attempt = 0, rounds = FirstRounds; attempt < Tries; ++attempt, rounds *= 2) {
    glUniform1i(glGetUniformLocation(busyWork, "rounds"), rounds);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    const GLsync drawing = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    bool busy = true;
    for (int sent = 0; busy && sent < Frames; ++sent) {
      glClear(GL_COLOR_BUFFER_BIT);
      glFlush();
      busy = glClientWaitSync(drawing, 0, 0) == GL_TIMEOUT_EXPIRED;
    }
    glDeleteSync(drawing);
    if (busy) break;
  }
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindVertexArray(arrayBefore);
  glViewport(viewportBefore[0], viewportBefore[1], viewportBefore[2], viewportBefore[3]);
  glDeleteVertexArrays(1, &noCorners);
  glDeleteProgram(busyWork);
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &colour);
}

const Program& Device::Use(unsigned features) {
  const auto [entry, isNew] = programs.try_emplace(features);
  if (isNew) entry->second = Link(features);
  if (std::exchange(current, &entry->second) != &entry->second) glUseProgram(current->Id);
  return *current;
}

void Device::DropPrograms(unsigned features) {
  DropProgramsIf([features](unsigned of) { return (of & features) != 0; });
}

void Device::DropAllPrograms() {
  DropProgramsIf([](unsigned) { return true; });
}

void Device::DropProgramsIf(const std::function<bool(unsigned features)>& test) {
  std::erase_if(programs, [&](const auto& entry) {
    if (!test(entry.first)) return false;
    if (current == &entry.second) current = nullptr;
    glDeleteProgram(entry.second.Id);
    return true;
  });
}

Device::Copy& Device::CopyOf(const DeviceCopy& slot, bool& isNew) {
  auto* copy = static_cast<Copy*>(slot.Handle.get());
  isNew = !copy || copy->Bin.expired();
  if (isNew) {
    slot.Handle = std::make_shared<Copy>();
    copy = static_cast<Copy*>(slot.Handle.get());
    copy->Bin = garbage;
  }
  return *copy;
}

void Device::DescribeVertices() { Describe<Vertex>(GL_FLOAT, 3); }

const DeviceMesh& Device::Upload(const Mesh& mesh) {
  bool isNew = false;
  DeviceMesh& copy = CopyOf(mesh.Device, isNew).Shape;
  if (!isNew) return copy;
  glGenVertexArrays(1, &copy.Array);
  glBindVertexArray(copy.Array);
  glGenBuffers(3, copy.Buffers);
  const std::vector<Vertex> unpacked = mesh.IsPacked() ? mesh.Unpacked() : std::vector<Vertex>();
  const std::vector<Vertex>& vertices = mesh.IsPacked() ? unpacked : mesh.Vertices;
  if (vertices.size() <= std::numeric_limits<uint16_t>::max() + size_t{1}) {
    copy.IndexType = GL_UNSIGNED_SHORT;
    copy.IndexSize = sizeof(uint16_t);
    Store(GL_ELEMENT_ARRAY_BUFFER, copy.Buffers[0], std::vector<uint16_t>(mesh.Indices.begin(), mesh.Indices.end()));
  } else {
    Store(GL_ELEMENT_ARRAY_BUFFER, copy.Buffers[0], mesh.Indices);
  }
  Store(GL_ARRAY_BUFFER, copy.Buffers[1], Stored(vertices));
  Describe<StoredVertex>(GL_INT_2_10_10_10_REV, 4);
  if (!mesh.Weights.empty()) {
    Store(GL_ARRAY_BUFFER, copy.Buffers[2], mesh.Weights);
    glEnableVertexAttribArray(WeightsIn);
    glVertexAttribPointer(WeightsIn, 4, GL_UNSIGNED_BYTE, false, sizeof(BoneWeight), nullptr);
  }
  for (const Vertex& vertex : vertices) {
    copy.Box.Include(vertex.Position);
    if (vertex.Surface.Gloss) copy.Features |= Shiny;
    if (vertex.Surface.Pattern) copy.Features |= Patterned;
  }
  constexpr size_t PieceIndices = DeviceMesh::PieceTriangles * 3;
  if (mesh.Weights.empty() && !vertices.empty() && mesh.Indices.size() > PieceIndices) {
    copy.Pieces.resize((mesh.Indices.size() + PieceIndices - 1) / PieceIndices);
    for (size_t i = 0; i < mesh.Indices.size(); ++i)
      copy.Pieces[i / PieceIndices].Include(vertices[mesh.Indices[i]].Position);
  }
  copy.Hollow = mesh.HasForgotten();
  mesh.Uploaded();
  return copy;
}

void Device::Bind(Unit unit, const Texture& texture) {
  const GLenum target = unit == PatternUnit ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
  bool isNew = false;
  Copy& copy = CopyOf(texture.Device, isNew);
  if (isNew) glGenTextures(1, &copy.Image);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(target, copy.Image);
  if (copy.Version != texture.Version()) {
    const auto changes = isNew ? std::nullopt : ChangesFrom(texture, copy.Version);
    if (changes) {
      for (const Texture::Change& change : *changes) {
        glTexSubImage2D(target, 0, change.X, change.Y, change.Width, change.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                        change.Pixels.data());
      }
    } else {
      Fill(texture, target);
    }
    copy.Version = texture.Version();
  }
  texture.Forget();
}

bool Device::Holds(const Texture& texture) const {
  const auto* copy = static_cast<const Copy*>(texture.Device.Handle.get());
  return copy && !copy->Bin.expired() && (copy->Version == texture.Version() || ChangesFrom(texture, copy->Version));
}

std::optional<std::span<const Texture::Change>> Device::ChangesFrom(const Texture& texture, uint32_t version) {
  // Only an image kept as it is given takes a rectangle of it alone.
  if (texture.Layers > 1 || texture.Compact || texture.Mipmaps) return std::nullopt;
  return texture.ChangesSince(version);
}

void Device::Fill(const Texture& texture, GLenum target) const {
  SetFilters(texture, target, affordsFineFiltering);
  if (target == GL_TEXTURE_2D_ARRAY) return FillFullColour(texture, target, software);
  if (texture.Compact) return FillCompact(texture, software);
  if (texture.PaintsInBands()) return FillInBands(texture);
  FillFullColour(texture, target, software);
}

}  // namespace engine::gl
