/*
 * Gives each particle its starting values once and afterwards works out its place, size and tint
 * from its age, so nothing is moved from frame to frame. Begin arms a run, and the next
 * OnLateFrame drops expired particles, fires the burst and then emits at Rate through Add. Submit
 * turns what is alive into quads, and WorldSphere bounds it for culling. Ages are measured on the
 * emitter's own clock, which advances only while it plays or has particles left.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/clock.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

struct EmitterSeeds {
  uint32_t Next = 0;
};

/// A node that jumps farther than this in a frame was moved, and leaves no particles on the way.
constexpr float LongestGlide = 30;

}  // namespace

void ParticleEmitter::OnEnable() {
  View::OnEnable();
  // The multiplier is odd, so successive counts give different seeds until the 32-bit counter
  // wraps.
  seed = ++World<EmitterSeeds>().Next * 2654435761u;
  if (PlayOnEnable) Begin();
}

void ParticleEmitter::OnDisable() {
  View::OnDisable();
  particles.clear();
  playing = false;
}

void ParticleEmitter::Begin() {
  // A run still emitting is left alone, but one that has passed its Duration may restart while its
  // last particles live.
  if (playing && (Loop || runTime < Duration)) return;
  playing = burstDue = true;
  runTime = owed = 0;
}

void ParticleEmitter::Play() {
  for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->playing = false;
}

void ParticleEmitter::Clear() {
  for (const auto& emitter : Object().GetAllInChildren<ParticleEmitter>()) emitter->particles.clear();
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < count; ++i) Add(0, {});
}

bool ParticleEmitter::IsPlaying() const { return playing; }
int ParticleEmitter::ParticleCount() const { return static_cast<int>(particles.size()); }

float ParticleEmitter::Draw(const Spread& spread) {
  // The upper 24 bits fit a float exactly, giving a fraction from 0 to just below 1.
  seed = seed * 1664525u + 1013904223u;
  return LerpUnclamped(spread.Min, spread.Max, static_cast<float>(seed >> 8) / (1 << 24));
}

Vec3 ParticleEmitter::DrawDirection() {
  // Equal steps of z cover equal areas of a sphere, so directions spread evenly; a ConeAngle of 60
  // draws z from 0.5 to 1.
  const float z = Draw({Shape == Form::Cone ? CosDeg(ConeAngle) : -1, 1});
  const float turn = Draw({0, 2 * Pi}), across = std::sqrt(1 - z * z);
  return {across * std::cos(turn), across * std::sin(turn), z};
}

void ParticleEmitter::Add(float age, const Vec3& shift) {
  if (ParticleCount() >= MaxParticles) return;
  Vec3 direction = Shape == Form::Box ? Vec3::Forward : DrawDirection();
  // The root spreads a cone's starts evenly over its disc: a draw of 0.25 lands at half the
  // Radius.
  Vec3 start = (Shape == Form::Cone ? direction.WithZ(0).Normalized() : direction) * (Radius * std::sqrt(Draw({0, 1})));
  if (Shape == Form::Box) {
    for (int axis = 0; axis < 3; ++axis) start[axis] = BoxSize[axis] * Draw({-0.5f, 0.5f});
  } else if (Shape == Form::Mesh && ShapeMesh && !ShapeMesh->Vertices.empty()) {
    const auto& vertices = ShapeMesh->Vertices;
    start = vertices[static_cast<size_t>(Draw({0, 1 << 20})) % vertices.size()].Position * ShapeScale;
  }
  if (!Local) {
    start = Object().PointToWorld(start) + shift;
    direction = Object().DirectionToWorld(direction);
  }
  particles.push_back({start, direction * Draw(StartSpeed), Lerp(StartColorMin, StartColorMax, Draw({0, 1})),
                       clock - age, Draw(StartLifetime), Draw(StartSize), Spin > 0 ? Draw({0, 360}) : 0,
                       Draw({-Spin, Spin})});
}

void ParticleEmitter::OnLateFrame() {
  if (!playing && particles.empty()) return;
  const float dt = Clock::Delta();
  clock += dt;
  std::erase_if(particles, [&](const Particle& p) { return clock - p.Birth >= p.Life; });
  if (!playing) return;

  const Vec3 position = Object().Position();
  // Must be read before lastPosition is overwritten; a fresh run has no valid last position, so
  // its way back is zero.
  const Vec3 back = burstDue || Distance(position, lastPosition) > LongestGlide ? Vec3{} : lastPosition - position;
  lastPosition = position;
  if (std::exchange(burstDue, false) && EmissionEnabled) {
    Emit(Burst);
    const int warm = Prewarm ? std::min(static_cast<int>(Rate * StartLifetime.Min), MaxParticles) : 0;
    // Ages stay below the shortest lifetime: at Rate 10 and a minimum of 2 s, 20 particles are
    // aged from about 1.9 s down to 0.1 s.
    for (int i = warm; i > 0; --i) Add(StartLifetime.Min * static_cast<float>(i) / static_cast<float>(warm + 1), {});
  }
  runTime += dt;
  if (!Loop && runTime >= Duration) {
    playing = !particles.empty();
  } else if (EmissionEnabled && Rate > 0 && dt > 0) {
    // Fractions carry over between frames. With Rate 100, dt 0.025 and 0.5 owed, three particles
    // get ages 0.02, 0.01 and 0, the first set 80% of the way back to the last position.
    for (owed += Rate * dt; owed >= 1; --owed) {
      const float age = Min((owed - 1) / Rate, dt);
      Add(age, back * (age / dt));
    }
  }
}

BoundingSphere ParticleEmitter::WorldSphere() const {
  if (particles.empty()) return {Object().Position(), 0};
  Bounds box;
  for (const Particle& particle : particles) box.Include(particle.Start);
  BoundingSphere sphere = Local ? SphereAbout(box) : BoundingSphere{box.Centre(), box.Size().Length() / 2};
  const float life = StartLifetime.Max;
  sphere.Radius +=
      Abs(StartSpeed.Max) * life + Acceleration.Length() * life * life / 2 + StartSize.Max * Max(EndSize, 1);
  return sphere;
}

void ParticleEmitter::Submit(DrawQueue& queue) {
  if (queue.IsShadowPass() || particles.empty()) return;
  const Sight& viewer = queue.Viewer();
  const Mat4 space = Local ? Object().DrawMatrix() : Mat4{};
  queue.BeginQuads(SharedMaterial() ? *Materials.front() : stock::Dot(), Object().Position());
  for (const Particle& p : particles) {
    // The flight has a closed form, so a particle costs nothing until it is drawn.
    const float age = clock - p.Birth, share = age / p.Life;
    const float slowed = std::exp(-Drag * age);
    // Integrals of the decaying speed, once for velocity and twice for acceleration; without drag
    // they become age and age²/2, which also avoids dividing by zero.
    const float coasted = Drag > 0 ? (1 - slowed) / Drag : age;
    const float pushed = Drag > 0 ? (age - coasted) / Drag : age * age / 2;
    const Vec3 center = space.Point(p.Start + p.Velocity * coasted) + Acceleration * pushed;
    const float half = p.Size * Lerp(1, EndSize, 1 - Square(1 - share)) / 2;
    Color tint = p.Tint * Lerp(Color::White, EndTint, share);
    if (FadeIn > 0) tint.a *= Clamp01(share / FadeIn);
    if (FadeOut > 0) tint.a *= Clamp01((1 - share) / FadeOut);
    // One that would fill the screen fades away instead.
    tint.a *= Clamp01(Dot(center - viewer.Eye.Position, viewer.Forward) /
                          (1.5f * Max(half, Stretch * p.Velocity.Length() * 2)) -
                      0.7f);
    if (tint.a < 0.01f) continue;

    if (Stretch > 0) {
      // Half the path covered in Stretch seconds at the present velocity, the derivative of the
      // flight above.
      const Vec3 motion = (space.Direction(p.Velocity) * slowed + Acceleration * coasted) * (Stretch / 2);
      const Vec3 across = Cross(motion, center - viewer.Eye.Position).Normalized();
      queue.AddSprite(center, across * half, motion + motion.Normalized() * half, tint);
    } else {
      const float angle = p.Angle + p.Spin * age, c = CosDeg(angle) * half, s = SinDeg(angle) * half;
      queue.AddSprite(center, viewer.Right * c + viewer.Up * s, viewer.Up * c - viewer.Right * s, tint);
    }
  }
}

}  // namespace engine
