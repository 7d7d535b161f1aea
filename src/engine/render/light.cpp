/*
 * Feeds lamps to the draw queue in two forms. A light adds an entry to the queue's list of lamps,
 * while flares and halo lights add a camera-facing glow through one shared routine. Shadow passes
 * get neither.
 */
#include "engine/render/light.h"

#include "engine/render/draw_queue.h"

namespace engine {
namespace {

/// A glow is drawn a little nearer than its lamp, or the lamp's housing would cut it.
void SubmitGlow(DrawQueue& queue, const Vec3& position, float size, const Color& tint) {
  constexpr float SmallestPixels = 7;
  const float distance = queue.DistanceTo(position);
  const float nearer = Min(size * 0.4f, distance * 0.3f);
  const float seen = Max(size, SmallestPixels / queue.PixelsPerMetre(distance));
  // Shrinks in step with the move towards the eye, so the glow looks as big as at the lamp: size 1
  // at 10 m moves 0.4 m and is scaled by 0.96.
  const float half = seen / 2 * (1 - nearer / Max(distance, 0.01f));
  queue.BeginQuads(stock::Glare(), position);
  queue.AddSprite(MoveTowards(position, queue.Viewer().Eye.Position, nearer), queue.Viewer().Right * half,
                  queue.Viewer().Up * half, tint);
}

}  // namespace

BoundingSphere Light::WorldSphere() const { return {Object().Position(), Range}; }

void Light::Submit(DrawQueue& queue) {
  if (queue.IsShadowPass() || Intensity <= 0) return;
  const Pose pose = Object().DrawPose();
  if (Halo) return SubmitGlow(queue, pose.Position, Range * 0.3f, Tint.WithAlpha(Clamp01(Intensity)));
  constexpr float FarthestLit = 150;  // metres beyond its range
  const float distance = queue.DistanceTo(pose.Position);
  if (distance > Range + FarthestLit) return;
  // -2 is below any cosine and stands for no cone. The last value falls with distance: intensity 1
  // and range 10 give 1 at the lamp, 0.5 at 10 m.
  queue.Lamps.push_back({pose.Position, pose.Forward(), Tint.Shaded(Intensity), Range,
                         SpotAngle > 0 ? CosDeg(SpotAngle / 2) : -2, Intensity * Range / (distance + Range)});
}

BoundingSphere Flare::WorldSphere() const { return {Object().Position(), Size * Max(Brightness, 1) + 1}; }

void Flare::Submit(DrawQueue& queue) {
  if (queue.IsShadowPass() || Brightness <= 0) return;
  SubmitGlow(queue, Object().DrawPose().Position, Size * Max(Brightness, 0.5f),
             Tint.WithAlpha(Clamp01(Brightness * 1.5f)));
}

}  // namespace engine
