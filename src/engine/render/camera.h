#pragma once

#include <array>
#include <optional>

#include "engine/render/atmosphere.h"
#include "engine/render/view.h"

namespace engine {

/// Looks along its node's +Z. Enabled cameras are drawn in the order of their `Depth`.
class Camera : public EngineComponent {
 public:
  enum class Backdrop { Sky, Solid, Keep };

  float FieldOfView = 60;  // degrees, vertical
  float NearClip = 0.3f;
  float FarClip = 1000;
  float OrthographicSize = 0;  // half the height seen, in metres; 0 is perspective
  int Depth = 0;
  uint32_t CullingMask = ~0u;                  // a bit per layer
  std::array<float, 32> LayerCullDistances{};  // 0: the far clip
  bool LayerCullSpherical = false;             // by distance from the eye rather than by depth
  Rect Viewport{0, 0, 1, 1};                   // its part of the screen
  Backdrop Clear = Backdrop::Sky;
  Color Background{0, 0, 0, 1};
  std::optional<Atmosphere> OwnAtmosphere;
  TexturePtr Target;  // when set, it draws into this image at every frame, and not on the screen

  /// The enabled camera tagged "MainCamera", else the first enabled one that draws on the screen.
  static Ref<Camera> Main();

  /// The size in pixels of what it draws into.
  Vec2 PixelSize() const;
  float Aspect() const;
  /// Pixels from the bottom left of the screen; z is the depth in metres, negative behind the camera.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  /// The same, in 0..1 across its viewport.
  Vec3 WorldToViewportPoint(const Vec3& world) const;
  Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
  /// From the near plane, through that pixel.
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ViewportPointToRay(const Vec2& viewport) const;

  bool Sees(const BoundingSphere& sphere, int layer) const;
  /// Draws what it sees now into `image`, enabled or not. False, and the image untouched, when no renderer runs.
  bool RenderTo(Texture& image) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
