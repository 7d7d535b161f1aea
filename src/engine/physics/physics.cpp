/*
 * Answers ray, sphere and overlap queries against the collider trees, and switches contacts
 * between layers. A public query first settles the simulation, then walks the trees by bounding
 * box, drops what the filter rejects and runs an exact test on the rest. Searches for the nearest
 * hit shorten their length at each hit, which prunes the remaining walk. CastRay does not settle,
 * so its caller must see to that.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/simulation.h"

namespace engine {

using namespace physics;

namespace {

constexpr float LongestCast = 20000;  // m; stands in for an unlimited distance

/// The stretch of a ray that lies inside a box, and the axis of the face that it enters by (-1: it starts inside).
struct Span {
  float Enter, Leave;
  int Axis = -1;
};

// Cuts the ray with the box's three pairs of faces in turn and keeps the stretch that lies between
// all of them. With a start at x = 0, a rate of 1 and faces at 2 and 5, a length of 10 shrinks to
// 2..5, entered by axis 0.
std::optional<Span> Clip(const Ray& ray, float length, Vec3 low, Vec3 high) {
  Span span{0, length};
  for (int axis = 0; axis < 3; ++axis) {
    const float from = ray.Origin[axis], rate = ray.Direction[axis];
    // A ray parallel to these faces cannot cross them, and dividing by its rate would blow up: it
    // is either outside for its whole length or not limited by this axis.
    if (Abs(rate) < 1e-9f) {
      if (from < low[axis] || from > high[axis]) return {};
      continue;
    }
    const float a = (low[axis] - from) / rate, b = (high[axis] - from) / rate;
    // The strict comparison leaves Axis at -1 when the start is already between the faces on every
    // axis.
    if (Min(a, b) > span.Enter) span = {Min(a, b), span.Leave, axis};
    span.Leave = Min(span.Leave, Max(a, b));
    if (span.Enter > span.Leave) return {};
  }
  return span;
}

std::optional<Span> Clip(const Ray& ray, float length, const btDbvtVolume& box, float padding) {
  return Clip(ray, length, FromBullet(box.Mins()) - Vec3::One * padding, FromBullet(box.Maxs()) + Vec3::One * padding);
}

// The shift brings the collider's own layer to the lowest bit: layers 101 pass a collider on layer
// 2 but not one on layer 1. A collider without a carrier cannot belong to the excepted body.
bool Passes(const Fixture& fixture, const Filter& filter) {
  return (filter.Layers >> fixture.Owner.Layer() & 1) && (filter.Triggers || !fixture.IsTrigger()) &&
         !(fixture.Carrier && &fixture.Carrier->Owner == filter.Except) && !(filter.Skip && filter.Skip(fixture.Owner));
}

/// Visits the colliders near a ray. `length` may shrink meanwhile.
template <class Visit>
void Along(const btDbvtNode* node, const Ray& ray, const float& length, float padding, const Visit& visit) {
  // The length is read through a reference at every node, so a hit found in one branch can rule
  // out the next.
  if (!node || !Clip(ray, length, node->volume, padding)) return;
  if (node->isleaf()) return visit(*static_cast<const Fixture*>(node->data));
  Along(node->childs[0], ray, length, padding, visit);
  Along(node->childs[1], ray, length, padding, visit);
}

template <class Visit>
void Along(const Ray& ray, const float& length, float padding, const Filter& filter, const Visit& visit) {
  const auto filtered = [&](const Fixture& fixture) {
    if (Passes(fixture, filter)) visit(fixture);
  };
  Along(Sim().SolidScenery.m_root, ray, length, padding, filtered);
  Along(Sim().Carried.m_root, ray, length, padding, filtered);
  if (filter.Triggers) Along(Sim().TriggerScenery.m_root, ray, length, padding, filtered);
}

Hit HitOn(const Fixture& fixture, Vec3 point, Vec3 normal, float distance) {
  return {fixture.Owner, fixture.Carrier ? &fixture.Carrier->Owner : nullptr, point, normal, distance};
}

std::optional<Hit> RayOnBox(const Fixture& fixture, const Ray& ray, float length) {
  const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*fixture.Form.Solid).getHalfExtentsWithMargin());
  // The box is tested in its own space, where its faces lie along the axes. The move there only
  // turns and shifts, so distances along the ray stay valid in the world. A vector times the basis
  // is turned by the inverse rotation.
  const Ray local{FromBullet(fixture.World.invXform(ToBullet(ray.Origin))),
                  FromBullet(ToBullet(ray.Direction) * fixture.World.getBasis())};
  const auto span = Clip(local, length, -half, half);
  if (!span || span->Axis < 0) return {};
  // The normal is the box's axis at the entered face, pointed against the ray: moving towards +X,
  // the ray enters by the face that looks to -X.
  const Vec3 normal = FromBullet(fixture.World.getBasis().getColumn(span->Axis)) * -Sign(local.Direction[span->Axis]);
  return HitOn(fixture, ray.At(span->Enter), normal, span->Enter);
}

/// Walks the ray from one edge of the ground's triangles to the next; between two, its height over the ground is
/// linear.
std::optional<Hit> RayOnGround(const Fixture& fixture, const Ray& ray, Span span) {
  const HeightField& field = *fixture.Form.Ground;
  // The ground is taken as shifted but not turned, so the direction needs no change.
  const Ray local{ray.Origin - (FromBullet(fixture.World.getOrigin()) - fixture.Form.Offset), ray.Direction};
  const auto clearance = [&](float distance) {
    const Vec3 point = local.At(distance);
    return point.y - field.HeightAt(point.x, point.z);
  };
  const Vec3 start = local.At(span.Enter), way = ray.Direction;
  // In units of cells, the triangles' edges lie where x, z or x + z is a whole number, so three
  // counters cover all of them.
  const Vec3 grid = Vec3{start.x, start.z, start.x + start.z} / field.Spacing;
  const Vec3 rate = Vec3{way.x, way.z, way.x + way.z} / field.Spacing;
  Vec3 next = Vec3::One * Infinity;
  for (int i = 0; i < 3; ++i) {
    // The distance to the first edge of each family. From 2.3 at a rate of 0.5, edge 3 is 0.7 /
    // 0.5 = 1.4 away; at -0.5, edge 2 is 0.6 away. A family that the ray does not cross stays at
    // infinity and is not chosen before the others.
    if (Abs(rate[i]) > 1e-9f) next[i] = span.Enter + (std::floor(grid[i]) + (rate[i] > 0) - grid[i]) / rate[i];
  }
  for (float from = span.Enter, above = clearance(from); from < span.Leave;) {
    const int edge = next.x <= Min(next.y, next.z) ? 0 : (next.y <= next.z ? 1 : 2);
    const float to = Min(next[edge], span.Leave);
    const float after = clearance(to);
    // Only a crossing from above counts, so a ray that starts under the ground passes out through
    // it. Zero counts as above, or a ray that meets the ground exactly on an edge would slip
    // through.
    if (above >= 0 && after < 0) {
      // A height of 3 that becomes -1 over a stretch of 4 m puts the hit 3 m along it.
      const float distance = from + (to - from) * above / (above - after);
      const Vec3 point = local.At(distance);
      return HitOn(fixture, ray.At(distance), field.NormalAt(point.x, point.z), distance);
    }
    next[edge] += 1 / Abs(rate[edge]);
    from = to;
    above = after;
  }
  return {};
}

btTransform At(Vec3 point) { return ToBullet(Pose{point}); }

std::optional<Hit> RayOn(const Fixture& fixture, const Ray& ray, float length) {
  const btCollisionShape& shape = *fixture.Form.Solid;
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return RayOnBox(fixture, ray, length);
  const auto span = Clip(ray, length, fixture.Box, 0.05f);
  if (!span) return {};
  if (fixture.Form.Ground) return RayOnGround(fixture, ray, *span);

  // Only the stretch near the shape is cast, since the precision falls with the length.
  const btTransform from = At(ray.At(span->Enter)), to = At(ray.At(span->Leave));
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionObject standIn;
  btCollisionWorld::rayTestSingle(from, to, &standIn, &shape, fixture.World, result);
  // A fraction of 0 means that the cast began in contact, which does not count as a hit.
  if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
  // The fraction refers to the clipped stretch: 0.25 between 10 and 14 is a distance of 11 along
  // the whole ray.
  const float distance = Lerp(span->Enter, span->Leave, result.m_closestHitFraction);
  return HitOn(fixture, ray.At(distance), FromBullet(result.m_hitNormalWorld).Normalized(), distance);
}

bool ConvexesTouch(const btConvexShape& a, const btTransform& atA, const btConvexShape& b, const btTransform& atB) {
  // Working near the origin keeps the precision of a pair at the world's edge.
  const btTransform here(atA.getBasis()), there(atB.getBasis(), atB.getOrigin() - atA.getOrigin());
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Distance(&a, here, &b, there, {0, 1, 0}, result)) {
    // The solver measures between the shapes without their margins, so these are added back. A
    // sphere is a mere point to it, with the radius as its margin: one of radius 0.5 touches a
    // bare triangle up to 0.5 m from its centre.
    return result.distance <= a.getMargin() + b.getMargin();
  }
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

struct TriangleSearch : btTriangleCallback {
  TriangleSearch(const btConvexShape& shape, const btTransform& at) : Convex(shape), Where(at) {}

  void processTriangle(btVector3* corners, int, int) override {
    // The callback has no way to end Bullet's walk, so the triangles after the first match are
    // passed over here.
    if (Found) return;
    const btVector3& origin = corners[0];
    // The corners are taken relative to the first one, whose position goes into the transform, so
    // that ConvexesTouch can cancel large coordinates.
    btTriangleShape triangle({0, 0, 0}, corners[1] - origin, corners[2] - origin);
    triangle.setMargin(0);
    Found = ConvexesTouch(Convex, Where, triangle, At(FromBullet(origin)));
  }

  const btConvexShape& Convex;
  btTransform Where;
  bool Found = false;
};

}  // namespace

// The fixture's shape must be either convex or a btConcaveShape, as the cast below relies on it.
// Triangles are handed out in the fixture's space, so the other shape is moved there first.
bool physics::Touches(const btConvexShape& shape, const btTransform& at, const Fixture& fixture) {
  const btCollisionShape& other = *fixture.Form.Solid;
  if (other.isConvex()) return ConvexesTouch(shape, at, static_cast<const btConvexShape&>(other), fixture.World);
  TriangleSearch search(shape, fixture.World.inverseTimes(at));
  btVector3 low, high;
  shape.getAabb(search.Where, low, high);
  static_cast<const btConcaveShape&>(other).processAllTriangles(&search, low, high);
  return search.Found;
}

std::optional<Hit> physics::CastRay(const Ray& ray, float length, const Filter& filter) {
  std::optional<Hit> nearest;
  Along(ray, length, 0, filter, [&](const Fixture& fixture) {
    if (const auto hit = RayOn(fixture, ray, length)) {
      nearest = hit;
      // Later hits have to lie within the new length, so the last one stored is the nearest.
      length = hit->Distance;
    }
  });
  return nearest;
}

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
  Sim().Settle();
  // This also covers a Linecast between two equal points, which finds nothing.
  if (direction.Normalized() == Vec3::Zero || !origin.IsFinite()) return {};
  return CastRay({origin, direction.Normalized()}, Min(maxDistance, LongestCast), filter);
}

std::vector<Hit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter) {
  Sim().Settle();
  const Ray ray{origin, direction.Normalized()};
  const float length = Min(maxDistance, LongestCast);
  std::vector<Hit> hits;
  // The length stays fixed here, since shortening it would lose the colliders behind the first.
  Along(ray, length, 0, filter, [&](const Fixture& fixture) {
    if (const auto hit = RayOn(fixture, ray, length)) hits.push_back(*hit);
  });
  std::ranges::stable_sort(hits, {}, &Hit::Distance);
  return hits;
}

std::optional<Hit> Physics::Linecast(Vec3 from, Vec3 to, const Filter& filter) {
  return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       const Filter& filter) {
  Sim().Settle();
  const Ray ray{origin, direction.Normalized()};
  const btSphereShape sphere(radius);
  float length = Min(maxDistance, LongestCast);
  std::optional<Hit> nearest;
  Along(ray, length, radius, filter, [&](const Fixture& fixture) {
    const auto span = Clip(ray, length, fixture.Box, radius + 0.05f);
    // The sphere may start in contact only if its centre starts inside the padded box, so the
    // costlier test is kept for Enter == 0. Shapes that are not convex are left to the check on
    // the fraction below.
    if (!span || (span->Enter == 0 && fixture.Form.Solid->isConvex() && Touches(sphere, At(origin), fixture))) return;
    const btTransform from = At(ray.At(span->Enter)), to = At(ray.At(span->Leave));
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject standIn;
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &standIn, fixture.Form.Solid.get(), fixture.World, result,
                                        0);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return;
    // The length follows the centre, not the surface: a sphere of radius 0.5 heading straight for
    // a wall 3 m away stops at about 2.5.
    length = Lerp(span->Enter, span->Leave, result.m_closestHitFraction);
    nearest = HitOn(fixture, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld), length);
  });
  return nearest;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, const Filter& filter) {
  Simulation& sim = Sim();
  sim.Settle();
  const btSphereShape sphere(radius);
  std::vector<const Fixture*> found;
  // All three trees are searched whatever the filter says; Passes drops unwanted triggers.
  for (const btDbvt* tree : {&sim.SolidScenery, &sim.Carried, &sim.TriggerScenery}) {
    Within(tree->m_root, btDbvtVolume::FromCR(ToBullet(centre), radius), [&](const Fixture& fixture) {
      if (Passes(fixture, filter) && Touches(sphere, At(centre), fixture)) found.push_back(&fixture);
    });
  }
  // The trees yield colliders in an order that depends on their layout, so sorting by Id makes the
  // result repeatable.
  std::ranges::sort(found, {}, &Fixture::Id);
  std::vector<Ref<Collider>> colliders;
  for (const Fixture* fixture : found) colliders.push_back(fixture->Owner);
  return colliders;
}

void Physics::IgnoreLayers(int a, int b, bool ignore) {
  // The masks are toggled below, so repeating a setting that already holds would reverse it.
  if (ignore == LayersIgnored(a, b)) return;
  Simulation& sim = Sim();
  sim.CollidesWith[a] ^= MaskOf(b);
  // For a layer paired with itself, a second toggle would undo the first. Otherwise both masks
  // change together and stay symmetric.
  if (a != b) sim.CollidesWith[b] ^= MaskOf(a);
  for (Rigid* rigid : sim.Rigids) {
    for (Fixture* fixture : rigid->Fixtures) sim.Freshen(*fixture);
  }
}

bool Physics::LayersIgnored(int a, int b) { return !Sim().Collide(a, b); }

}  // namespace engine
