/*
 * Converts points between the world, a camera's viewport and the screen, and keeps enabled cameras
 * listed in the world's RenderScene. Each conversion builds a new Sight from the node's pose and
 * the present pixel size, so a moved node or resized window needs no update here. The screen
 * versions wrap the viewport ones by applying or undoing the camera's pixel rectangle, and a ray
 * is drawn through two points converted at different depths.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

Sight SightOf(const Camera& camera) { return {camera, camera.Object().WorldPose(), camera.Aspect()}; }

/// The part of the screen, or all of its image, in pixels.
Rect PixelRect(const Camera& camera) {
  if (camera.Target) return Rect(0, 0, camera.Target->Width(), camera.Target->Height());
  const Vec2 screen(Screen::Width(), Screen::Height());
  const Vec2 low = Scaled(camera.Viewport.Low(), screen), size = Scaled(camera.Viewport.Size(), screen);
  // At least one pixel each way, because ToViewport and Aspect divide by this size.
  return {low.x, low.y, Max(size.x, 1), Max(size.y, 1)};
}

Vec2 ToViewport(const Camera& camera, const Vec2& screen) {
  const Rect rect = PixelRect(camera);
  return {(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height};
}

}  // namespace

void Camera::OnEnable() { World<RenderScene>().Cameras.push_back(this); }
void Camera::OnDisable() { std::erase(World<RenderScene>().Cameras, this); }

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : World<RenderScene>().Cameras) {
    // The tag wins wherever it stands in the list, even on a camera with a Target. With neither
    // kind of camera the result is null.
    if (camera->Object().Tag == "MainCamera") return camera;
    if (!first && !camera->Target) first = camera;
  }
  return first;
}

Vec2 Camera::PixelSize() const { return PixelRect(*this).Size(); }
float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Sight sight = SightOf(*this);
  const Vec3 local = sight.Eye.ToLocal(world);
  // A tiny depth is held at 0.1 mm, on its own side of the eye, to keep the divisions below
  // finite. At 60 degrees half.y is 0.577 per metre, so a point 10 m ahead and 5.77 m up gives 0.5
  // + 5.77 / 5.77 / 2 = 1, the top edge.
  const Vec2 half = sight.Half * (sight.Orthographic ? 1 : Sign(local.z) * Max(Abs(local.z), 1e-4f));
  return {0.5f + local.x / half.x / 2, 0.5f + local.y / half.y / 2, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
  const Sight sight = SightOf(*this);
  // The perspective view widens with depth, so at z = 0 every viewport point lands on the eye.
  const Vec2 half = sight.Half * (sight.Orthographic ? 1 : viewport.z);
  return sight.Eye.ToWorld({(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z});
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Rect rect = PixelRect(*this);
  const Vec3 viewport = WorldToViewportPoint(world);
  return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  const Vec2 viewport = ToViewport(*this, screen.XY());
  return ViewportToWorldPoint({viewport.x, viewport.y, screen.z});
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
  // Far enough apart for single precision, kilometres from the origin.
  constexpr float Baseline = 100;
  const Vec3 origin = ViewportToWorldPoint({viewport.x, viewport.y, NearClip});
  return {origin, (ViewportToWorldPoint({viewport.x, viewport.y, NearClip + Baseline}) - origin).Normalized()};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const { return ViewportPointToRay(ToViewport(*this, screen)); }

bool Camera::Sees(const BoundingSphere& sphere, int layer) const { return SightOf(*this).Holds(sphere, layer); }

bool Camera::RenderTo(Texture& image) const {
  Renderer* renderer = Renderer::Current();
  if (renderer) renderer->DrawInto(image, *this);
  return renderer != nullptr;
}

}  // namespace engine
