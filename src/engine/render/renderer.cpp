#include "engine/render/renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <atomic>

#include "engine/math/text.h"
#include "engine/render/camera.h"
#include "engine/render/gl/scene_painter.h"
#include "engine/render/terrain.h"
#include "engine/scene/background.h"
#include "engine/scene/resources.h"
#include "engine/scene/system.h"
#include "engine/ui/draw_list.h"

namespace engine {
namespace {

std::atomic<Renderer*> running = nullptr;

/// A context without a window.
class OffscreenContext {
 public:
  OffscreenContext() {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint wishes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wishes);
    IsCurrent = context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
  }
  ~OffscreenContext() {
    if (context == EGL_NO_CONTEXT) return;
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
  }

  bool IsCurrent = false;

 private:
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

/// Whether a shadow pass leaves the view to another: a pass of kept shadows leaves what moves, and the pass over them
/// what they hold.
bool IsLeftToAnother(const DrawQueue& queue, const View& view) {
  switch (queue.CastersDrawn()) {
    case DrawQueue::Casters::All: return false;
    case DrawQueue::Casters::Still: return !view.StandsStill();
    case DrawQueue::Casters::Moving: return view.IsInKeptShadows();
  }
  return false;
}

void GatherScene(DrawQueue& queue) {
  constexpr float SmallestRadius = 0.6f, SmallestCasterRadius = 3;  // pixels
  const bool shadows = queue.IsShadowPass(), isDay = Atmosphere::Current().Night <= 0;
  const bool coarse = shadows && queue.Seen().Half.x > RenderQuality::Current().ShadowDistance * 1.5f;
  RenderScene& scene = World<RenderScene>();
  if (queue.CastersDrawn() == DrawQueue::Casters::Moving) scene.StillShadowsLeftOut = false;
  for (View* view : scene.Views) {
    if ((shadows && !view->CastsShadow) || (coarse && view->IsFine) || (view->AfterDark && isDay)) continue;
    if (shadows && IsLeftToAnother(queue, *view)) continue;
    const BoundingSphere sphere = view->WorldSphere();
    if (!queue.MayShow(sphere) || !queue.Viewer().Reaches(sphere, view->Object().Layer())) continue;
    const float pixels = sphere.Radius * queue.PixelsPerMetre(queue.DistanceTo(sphere.Center));
    if (pixels < (shadows ? SmallestCasterRadius : SmallestRadius)) continue;
    const size_t first = queue.Items.size();
    view->Submit(queue);
    if (queue.CastersDrawn() == DrawQueue::Casters::Still) view->KeepShadow();
    // What only shows through, as vapour or the far skyline, leaves the map of what moves as the kept one has it.
    if (queue.CastersDrawn() != DrawQueue::Casters::Moving || !queue.CastsFrom(first)) continue;
    queue.Moving.push_back(sphere);
    if (view->StandsStill()) scene.StillShadowsLeftOut = true;
  }
}

/// From the air the shadows must reach farther, and may be coarser.
float ShadowRadius(const Sight& sight) {
  constexpr float HeightPerDoubling = 25;
  constexpr float MostDoublings = 3;
  const Ref<Terrain> terrain = Terrain::Active();
  const float height = terrain ? sight.Eye.Position.y - Max(terrain->SampleHeight(sight.Eye.Position), 0) : 0;
  const float doublings = Min(std::floor(2 * std::log2(1 + Max(height, 0) / HeightPerDoubling)) / 2, MostDoublings);
  return Min(RenderQuality::Current().ShadowDistance * 0.6f * std::exp2(doublings), sight.Far * 0.3f);
}

gl::Shot ShotOf(const Camera& camera, float aspect) {
  gl::Shot shot{Sight(camera, camera.Object().DrawPose(), aspect), camera.OwnAtmosphere.value_or(Atmosphere::Current()),
                GatherScene, camera.Clear == Camera::Backdrop::Sky};
  if (camera.Clear == Camera::Backdrop::Solid) shot.Fill = camera.Background;
  if (shot.Air.Shadows && RenderQuality::Current().ShadowResolution > 0) shot.ShadowRadius = ShadowRadius(shot.From);
  return shot;
}

void ReadPixels(GLuint framebuffer, Texture& image) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const std::span<Rgba> pixels = image.Pixels();
  const int width = image.Width(), height = image.Height();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int y = 0; y < height / 2; ++y) {
    std::ranges::swap_ranges(pixels.subspan(y * width, width), pixels.subspan((height - 1 - y) * width, width));
  }
  image.Touch();
}

/// Drawing leaves colours multiplied by their alpha; a texture's are not.
void Unmultiply(Texture& image) {
  for (Rgba& pixel : image.Pixels()) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
}

}  // namespace

struct Renderer::Backend {
  explicit Backend(std::unique_ptr<OffscreenContext> own) : context(std::move(own)), painter(device, statistics) {
    glGenVertexArrays(1, &interfaceArray);
    glGenVertexArrays(1, &emptyArray);
    glGenBuffers(1, &interfaceBuffer);
  }
  ~Backend() {
    glDeleteVertexArrays(1, &interfaceArray);
    glDeleteVertexArrays(1, &emptyArray);
    glDeleteBuffers(1, &interfaceBuffer);
  }

  /// Whether the world is drawn straight into the output: a picture of its size, of one sample and not smoothed is, for
  /// a copy over all of it costs a software renderer as much as a tenth of the frame's drawing.
  bool DrawsDirect() const {
    const RenderQuality& quality = RenderQuality::Current();
    return quality.Samples <= 1 && quality.MaxHeight >= height;
  }
  /// Whether smooth edges that the device cannot afford samples for are smoothed afterwards, for far less.
  bool Smooths() const { return RenderQuality::Current().Samples > device.MaxSamples; }
  void PrepareAhead(bool levelChanged);
  void DrawCameras(const std::vector<Rect>& covered);
  void DrawInterface(const DrawList& list);
  void Smooth(const gl::Surface& from);
  void DrawInto(Texture& image, gl::Shot shot);

  std::unique_ptr<OffscreenContext> context;  // none with a window
  RenderStatistics statistics;
  gl::Device device;
  gl::ScenePainter painter;
  gl::Surface scene, resolved, output, picture, resolvedPicture;
  Texture white{1, 1, Color::White};
  GLuint interfaceArray = 0, interfaceBuffer = 0, emptyArray = 0;
  int width = 0, height = 0;
  int settling = 0;  // frames since a scene or a level arrived in which programs may still compile
  bool wasLoading = false;
};

/// A scene's programs compile while it loads and in its first frames, and a new level's in its first frames, and not
/// when play first needs them. Once a scene has settled, the memory that loading it freed goes back to the system.
void Renderer::Backend::PrepareAhead(bool levelChanged) {
  constexpr int SettlingFrames = 60;
  const bool loading = Scenes::IsLoading();
  if (loading && !std::exchange(wasLoading, true)) painter.ReleaseSceneWork();
  wasLoading = loading;
  if (loading || levelChanged) {
    settling = SettlingFrames;
  } else if (settling > 0) {
    if (--settling == 0) Background::ReturnFreedMemory();
  } else {
    return;
  }
  painter.PrepareAProgram(!loading, Smooths());
}

void Renderer::Backend::DrawCameras(const std::vector<Rect>& covered) {
  std::vector<Camera*> cameras = World<RenderScene>().Cameras;
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  // Screens with no world behind them, as the first ones and the loading, need no picture of it copied over the window.
  if (std::ranges::all_of(cameras, [](const Camera* camera) { return camera->Target != nullptr; })) {
    for (const Camera* camera : cameras) DrawInto(*camera->Target, ShotOf(*camera, camera->Aspect()));
    glBindFramebuffer(GL_FRAMEBUFFER, output.Id);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  const RenderQuality& quality = RenderQuality::Current();
  const int sceneHeight = std::min(height, quality.MaxHeight);
  const bool smooth = Smooths();
  const int samples = std::min(quality.Samples, device.MaxSamples);
  const bool direct = DrawsDirect();
  gl::Surface& target = direct ? output : scene;
  if (direct) {
    scene.Release();
    output.Width = width, output.Height = height;
  } else {
    scene.Resize(std::max(width * sceneHeight / height, 1), sceneHeight, samples, true, smooth);
  }
  bool shadowsKept = false;  // by one camera, as another's would stand elsewhere
  glBindFramebuffer(GL_FRAMEBUFFER, target.Id);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Camera* camera : cameras) {
    const Vec2 size(target.Width, target.Height);
    const Vec2 low = Scaled(camera->Viewport.Low(), size), extent = Scaled(camera->Viewport.Size(), size);
    if (camera->Target) {
      DrawInto(*camera->Target, ShotOf(*camera, camera->Aspect()));
    } else if (extent.x >= 1 && extent.y >= 1) {
      gl::Shot shot = ShotOf(*camera, extent.x / extent.y);
      shot.KeepsShadows =
          shot.ShadowRadius > 0 && RenderQuality::Current().KeepsStillShadows && !std::exchange(shadowsKept, true);
      shot.Smoothed = smooth;
      // The interface's pixels, in those of the picture, which may be smaller.
      const Vec2 scale(size.x / static_cast<float>(width), size.y / static_cast<float>(height));
      for (const Rect& rect : covered)
        shot.Covered.push_back({rect.x * scale.x, rect.y * scale.y, rect.width * scale.x, rect.height * scale.y});
      painter.Paint(shot, target, {low.x, low.y, extent.x, extent.y});
    }
  }
  if (smooth) return Smooth(scene);
  if (direct) return;
  // Samples can only be merged into a surface of the same size and format.
  const bool mergeFirst = scene.Samples > 1 && (!context || scene.Height != height);
  if (mergeFirst) {
    resolved.Resize(scene.Width, scene.Height, 1, false);
    scene.CopyTo(resolved.Id, scene.Width, scene.Height);
  }
  (mergeFirst ? resolved : scene).CopyTo(output.Id, width, height);
}

void Renderer::Backend::Smooth(const gl::Surface& from) {
  glBindFramebuffer(GL_FRAMEBUFFER, output.Id);
  glViewport(0, 0, width, height);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST})
    glDisable(capability);
  glUniform4f(device.Use(gl::Smoothing).UvTransform, 1.f / from.Width, 1.f / from.Height, 0, 0);
  glActiveTexture(GL_TEXTURE0 + gl::ImageUnit);
  glBindTexture(GL_TEXTURE_2D, from.Image);
  glBindVertexArray(emptyArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++statistics.DrawCalls;
  ++statistics.Triangles;
}

void Renderer::Backend::DrawInterface(const DrawList& list) {
  using Corner = DrawList::Vertex;
  glBindFramebuffer(GL_FRAMEBUFFER, output.Id);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUniform4f(device.Use(gl::Interface).UvTransform, 2.f / width, 2.f / height, 0, 0);
  glBindVertexArray(interfaceArray);
  glBindBuffer(GL_ARRAY_BUFFER, interfaceBuffer);
  glBufferData(GL_ARRAY_BUFFER, list.Vertices.size() * sizeof(Corner), list.Vertices.data(), GL_STREAM_DRAW);
  for (const GLuint input : {gl::PositionIn, gl::UvIn, gl::ColorIn}) glEnableVertexAttribArray(input);
  glVertexAttribPointer(gl::PositionIn, 2, GL_FLOAT, false, sizeof(Corner), nullptr);
  glVertexAttribPointer(gl::UvIn, 2, GL_FLOAT, false, sizeof(Corner), reinterpret_cast<void*>(offsetof(Corner, Uv)));
  glVertexAttribPointer(gl::ColorIn, 4, GL_UNSIGNED_BYTE, true, sizeof(Corner),
                        reinterpret_cast<void*>(offsetof(Corner, Color)));
  int first = 0;
  for (const DrawList::Batch& batch : list.Batches) {
    device.Bind(gl::ImageUnit, batch.Image ? *batch.Image : white);
    glDrawArrays(GL_TRIANGLES, first, batch.VertexCount);
    first += batch.VertexCount;
    ++statistics.DrawCalls;
  }
  statistics.Triangles += first / 3;
}

void Renderer::Backend::DrawInto(Texture& image, gl::Shot shot) {
  constexpr int PictureSamples = 4;
  // Where the level asks for smooth edges and the device cannot afford the samples, a picture is drawn at twice its
  // size and halved, each of its pixels the mean of four: it is drawn once, and then shown for long.
  const int scale = RenderQuality::Current().Samples > 1 && device.MaxSamples < PictureSamples ? 2 : 1;
  const int width = image.Width() * scale, height = image.Height() * scale;
  picture.Resize(width, height, std::min(PictureSamples, device.MaxSamples), true);
  resolvedPicture.Resize(image.Width(), image.Height(), 1, false);
  if (!shot.Fill) shot.Fill = Color::Clear;
  painter.Paint(shot, picture, Rect(0, 0, width, height));
  picture.CopyTo(resolvedPicture.Id, image.Width(), image.Height());
  ReadPixels(resolvedPicture.Id, image);
  Unmultiply(image);
}

Renderer::Renderer(std::unique_ptr<Backend> made) : backend(std::move(made)) { running = this; }
Renderer::~Renderer() { running = nullptr; }
Renderer* Renderer::Current() { return running; }

std::unique_ptr<Renderer> Renderer::Start(std::string& error) {
  GLint version = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &version);
  if (version < 3) {
    error = "OpenGL ES 3 is not available";
    return {};
  }
  return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Backend>(nullptr)));
}

std::unique_ptr<Renderer> Renderer::StartOffscreen(std::string& error) {
  auto context = std::make_unique<OffscreenContext>();
  if (!context->IsCurrent) {
    error = Format("no OpenGL ES 3 context without a window (EGL error {:#x})", eglGetError());
    return {};
  }
  return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Backend>(std::move(context))));
}

void Renderer::Draw(int width, int height, const DrawList& overlay) {
  if (width <= 0 || height <= 0) return;
  // A lazy picture may itself be drawn, which cannot happen in the middle of the frame; one painted in bands is
  // painted as it is sent.
  for (const DrawList::Batch& batch : overlay.Batches) {
    if (batch.Image && !backend->device.Holds(*batch.Image) && !batch.Image->PaintsInBands()) batch.Image->Pixels();
  }
  backend->device.CollectGarbage();
  backend->statistics = {};
  backend->width = width;
  backend->height = height;
  // Without a window the output is a surface of its own, which takes the world's depth when the world is drawn into it.
  if (backend->context) backend->output.Resize(width, height, 1, backend->DrawsDirect());
  const bool levelChanged = backend->painter.ReleaseWhatTheLevelLacks();
  if (!backend->context) backend->PrepareAhead(levelChanged);
  backend->DrawCameras(overlay.Covered);
  backend->DrawInterface(overlay);
}

Texture Renderer::Capture() {
  Texture image(backend->width, backend->height);
  ReadPixels(backend->output.Id, image);
  for (Rgba& pixel : image.Pixels()) pixel.a = 255;
  return image;
}

void Renderer::Finish() { glFinish(); }

void Renderer::DrawInto(Texture& image, const Camera& camera) {
  backend->DrawInto(image, ShotOf(camera, static_cast<float>(image.Width()) / image.Height()));
}

void Renderer::DrawInto(Texture& image, const StillLife& still) {
  const float distance = Distance(still.Eye, still.Target);
  const Sight sight({still.Eye, Quat::Look(still.Target - still.Eye)}, still.FieldOfView, 0,
                    static_cast<float>(image.Width()) / image.Height(), distance / 20, distance * 4);
  const auto gather = [&](DrawQueue& queue) { queue.AddMesh(*still.Shape, still.Materials, {}); };
  backend->DrawInto(image, {sight, still.Lighting, gather, false, still.Background});
}

const RenderStatistics& Renderer::Statistics() const { return backend->statistics; }
std::string Renderer::DeviceName() const { return backend->device.Name; }

}  // namespace engine
