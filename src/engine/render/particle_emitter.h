#pragma once

#include <vector>

#include "engine/render/view.h"

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
  Spread(float value = 0) : Min(value), Max(value) {}
  Spread(float min, float max) : Min(min), Max(max) {}
  float Min, Max;
};

/// Throws out small pictures that face the camera. Its material gives the picture and the blending (a soft dot
/// when it has none). Particles are for the eye only: they draw nothing from the game's random source.
class ParticleEmitter : public View {
 public:
  enum class Form { Cone, Sphere, Box, Mesh };

  float Duration = 1;  // seconds of emission, when it does not loop
  bool Loop = true;
  bool PlayOnEnable = true;
  bool Prewarm = false;  // starts as if it had been running
  bool EmissionEnabled = true;
  float Rate = 10;  // particles per second
  int Burst = 0;    // particles at once, when it starts
  int MaxParticles = 300;

  Form Shape = Form::Cone;  // a cone opens about +Z; a box throws along +Z
  float ConeAngle = 15;     // degrees
  float Radius = 0.1f;
  Vec3 BoxSize{1, 1, 1};
  MeshPtr ShapeMesh;  // particles start at its vertices
  float ShapeScale = 1;

  Spread StartLifetime = 1;  // seconds
  Spread StartSpeed = 1;     // m/s
  Spread StartSize = 1;      // metres
  Color StartColorMin{1, 1, 1, 1}, StartColorMax{1, 1, 1, 1};

  Color EndTint{1, 1, 1, 1};  // multiplies the colour at the end of a life
  float EndSize = 1;          // multiplies the size at the end of a life
  float FadeIn = 0.1f;        // shares of a life
  float FadeOut = 0.5f;
  Vec3 Acceleration{0, 0, 0};  // m/s², in the world: gravity, wind, buoyancy
  float Drag = 0;              // per second
  float Spin = 0;              // degrees per second, either way
  float Stretch = 0;           // seconds of its motion that a particle is drawn out over: rain, sparks
  bool Local = false;          // particles move with the node

  /// These act on the emitters below it too.
  void Play();
  /// Ends the emission; particles already out live on.
  void Stop();
  void Clear();
  void Emit(int count);
  /// True from Play until Stop, or until a run that does not loop has ended and its last particle is gone.
  bool IsPlaying() const;
  int ParticleCount() const;

  BoundingSphere WorldSphere() const override;
  void Submit(DrawQueue& queue) override;

 private:
  struct Particle {
    Vec3 Start, Velocity;
    Color Tint;
    float Birth, Life, Size, Angle, Spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void Begin();
  void Add(float age, const Vec3& shift);
  float Draw(const Spread& spread);
  Vec3 DrawDirection();

  std::vector<Particle> particles;
  Vec3 lastPosition;
  float clock = 0, runTime = 0, owed = 0;
  uint32_t seed = 0;
  bool playing = false, burstDue = false;
};

}  // namespace engine
