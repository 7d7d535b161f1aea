/*
 * Draws ribbons and flat decals as quads in the draw queue, outside shadow passes. A trail records
 * and expires its points late in the frame, and submission then builds the ribbon from what is
 * left. Points stay in order of birth, which both expiry and drawing rely on.
 */
#include "engine/render/marks.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/clock.h"

namespace engine {

void Trail::OnDisable() {
  View::OnDisable();
  // With no points left, the first one after enabling cannot join to an old place.
  points.clear();
}

void Trail::OnLateFrame() {
  clock += Clock::Delta();
  points.erase(points.begin(), std::ranges::find_if(points, [&](const Point& p) { return clock - p.Birth < Time; }));
  // Updated before the return below, so that a pause is noticed. The first point after a gap is
  // unjoined and skips the distance test.
  const bool joined = std::exchange(wasEmitting, Emitting) && !points.empty();
  if (!Emitting) return;
  const Vec3 position = Object().Position();
  if (!joined || Distance(position, points.back().Position) >= MinDistance) points.push_back({position, clock, joined});
}

BoundingSphere Trail::WorldSphere() const {
  Bounds box;
  box.Include(Object().Position());
  for (const Point& point : points) box.Include(point.Position);
  return {box.Centre(), box.Size().Length() / 2 + Max(StartWidth, EndWidth)};
}

void Trail::Submit(DrawQueue& queue) {
  if (queue.IsShadowPass() || points.size() < 2) return;
  const size_t last = points.size() - 1;
  const auto edge = [&](size_t i, float side) {
    // While emitting, the newest end follows the node, which may have moved up to MinDistance
    // since that point.
    const Vec3 position = i == last && Emitting ? Object().DrawPose().Position : points[i].Position;
    // Runs between the joined neighbours, so the two quads that meet at a point share the same
    // edge there.
    const Vec3 along = points[i < last && points[i + 1].Joined ? i + 1 : i].Position -
                       points[i > 0 && points[i].Joined ? i - 1 : i].Position;
    const Vec3 across = Cross(along, Flat ? Vec3::Up : queue.Viewer().Eye.Position - position).Normalized();
    // With Time 1, a point aged 0.5 is halfway: widths 0.2 and 0 give 0.1.
    const float share = (clock - points[i].Birth) / Time;
    return DrawQueue::Corner{position + across * (side * Lerp(StartWidth, EndWidth, share) / 2),
                             {0.5f, 0.5f + side / 2},
                             Lerp(StartColor, EndColor, share)};
  };
  queue.BeginQuads(SharedMaterial() ? *Materials.front() : stock::Ribbon(), Object().Position());
  for (size_t i = 1; i <= last; ++i) {
    if (points[i].Joined) queue.AddQuad({edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
  }
}

BoundingSphere Decal::WorldSphere() const {
  return SphereAbout({{-Size.x / 2, 0, -Size.y / 2}, {Size.x / 2, 0, Size.y / 2}});
}

void Decal::Submit(DrawQueue& queue) {
  if (queue.IsShadowPass() || Tint.a <= 0) return;
  const Mat4 world = Object().DrawMatrix();
  queue.BeginQuads(SharedMaterial() ? *Materials.front() : stock::Stain(), world.Position());
  queue.Items.back().Distance = Infinity;  // under whatever else is seen through
  queue.AddSprite(world.Position(), world.Column(0) * (Size.x / 2), world.Column(2) * (Size.y / 2), Tint);
}

}  // namespace engine
