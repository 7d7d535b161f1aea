/*
 * Finds which colliders touch or overlap in a step, compares that with the step before and tells
 * the components on both sides. GatherContacts reads Bullet's manifolds and GatherOverlaps
 * searches the box trees; both only queue events, and callbacks run later, from Raise. Pairs are
 * keyed by collider Ids with the smaller first, so a pair has one entry whichever side finds it.
 * The maps carry pairs from step to step, which is how a begin is told from a stay or an end.
 */
#include <set>

#include "engine/physics/internal/simulation.h"
#include "engine/scene/guard.h"

namespace engine::physics {
namespace {

// The exact test needs a convex shape on one side, so two non-convex shapes count as apart even
// where their boxes meet.
bool Overlapping(const Fixture& a, const Fixture& b) {
  if (!Intersect(a.Box, b.Box)) return false;
  if (a.Form.Solid->isConvex()) return Touches(static_cast<const btConvexShape&>(*a.Form.Solid), a.World, b);
  return b.Form.Solid->isConvex() && Touches(static_cast<const btConvexShape&>(*b.Form.Solid), b.World, a);
}

Vec3 VelocityOf(const Fixture& fixture) { return fixture.Carrier ? fixture.Carrier->VelocityBefore : Vec3{}; }
// Scenery has no carrier, so each scenery collider counts as a body of its own: a crate across two
// floor pieces makes two pairs of bodies.
std::uint64_t BodyIdOf(const Fixture& fixture) { return fixture.Carrier ? fixture.Carrier->Id : fixture.Id; }

/// Runs a callback on the components of a collider's node and of its body's node.
template <class Callback>
void ForListeners(const Fixture& fixture, const Callback& callback) {
  Node& own = fixture.Owner.Object();
  Node* const carrier = fixture.Carrier ? &fixture.Carrier->Owner.Object() : nullptr;
  // A collider on the body's own node would name that node twice; the null keeps its components
  // from being told twice.
  for (Node* node : {&own, carrier == &own ? nullptr : carrier}) {
    if (!node) continue;
    // A callback may add or remove components. The count is taken beforehand so that additions do
    // not prolong the loop, and the size is checked again so that removals do not run it past the
    // end.
    for (std::size_t i = 0, count = node->Components().size(); i < count; ++i) {
      if (!node->IsAlive() || !node->IsActive() || i >= node->Components().size()) break;
      Component* component = node->Components()[i].get();
      if (component && component->IsAlive()) Guarded(component, [&] { callback(*component); });
    }
  }
}

}  // namespace

// A collider that was switched off has Id 0, and one switched on again has a new Id, so a live
// reference alone does not prove that this is still the same party.
Fixture* Events::Party::Current() const { return Who && Fixture::Of(*Who)->Id == Id ? Fixture::Of(*Who) : nullptr; }

void Events::FindOverlapsOf(const Fixture& fixture) {
  Simulation& sim = Sim();
  const auto consider = [&](const Fixture& other) {
    // Equal carriers rule out two colliders of one body and, as both are then null, two pieces of
    // scenery.
    if (fixture.Carrier == other.Carrier || !(fixture.IsTrigger() || other.IsTrigger())) return;
    if (!sim.Collide(fixture.Owner.Layer(), other.Owner.Layer()) || !Overlapping(fixture, other)) return;
    const Fixture& first = fixture.Id < other.Id ? fixture : other;
    const Fixture& second = fixture.Id < other.Id ? other : fixture;
    // An entry that exists keeps its `New` flag and is only marked as found, so it leads to a stay
    // and not to a second begin.
    overlaps.try_emplace({first.Id, second.Id}, Overlap{Party(first), Party(second)}).first->second.Found = true;
  };
  Within(sim.Carried.m_root, fixture.Box, consider);
  if (!fixture.Carrier) return;
  Within(sim.TriggerScenery.m_root, fixture.Box, consider);
  if (fixture.IsTrigger() && fixture.Carrier->IsDynamic()) Within(sim.SolidScenery.m_root, fixture.Box, consider);
}

// Only what has moved is searched again: a pair of which neither side has moved still overlaps.
void Events::GatherOverlaps() {
  std::erase_if(overlaps, [](const auto& entry) { return !entry.second.A.Current() || !entry.second.B.Current(); });
  // The erase above makes `Current` valid for both sides here. This must run before the next loop
  // resets `FreshIndex`: a pair with a moved side starts as not found and has to be found again.
  for (auto& [key, overlap] : overlaps) {
    overlap.Found = overlap.A.Current()->FreshIndex < 0 && overlap.B.Current()->FreshIndex < 0;
  }
  for (Fixture* fixture : Sim().Fresh) {
    if (!fixture) continue;
    fixture->FreshIndex = -1;
    FindOverlapsOf(*fixture);
  }
  Sim().Fresh.clear();
  for (auto& [key, overlap] : overlaps) {
    const Stage stage = std::exchange(overlap.New, false) ? Stage::Begin : (overlap.Found ? Stage::Stay : Stage::End);
    overlapEvents.emplace_back(stage, overlap);
  }
  std::erase_if(overlaps, [](const auto& entry) { return !entry.second.Found; });
}

// Each manifold gives one pair, taken from its deepest point, the one with the smallest distance.
// A manifold without points is skipped, since it only means that the two objects are near.
void Events::GatherContacts(btDispatcher& dispatcher) {
  std::map<Key, Touch> now;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btManifoldPoint* deepest = nullptr;
    for (int k = 0; k < manifold.getNumContacts(); ++k) {
      const btManifoldPoint& point = manifold.getContactPoint(k);
      if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    if (!deepest) continue;
    const Fixture* a = FixtureAt(manifold.getBody0(), deepest->m_index0);
    const Fixture* b = FixtureAt(manifold.getBody1(), deepest->m_index1);
    Vec3 normal = FromBullet(deepest->m_normalWorldOnB);
    // Bullet's normal points from its second body towards its first. Swapping the sides to put the
    // smaller Id first must therefore turn the normal as well.
    if (a->Id > b->Id) {
      std::swap(a, b);
      normal = -normal;
    }
    now[{a->Id, b->Id}] = {Party(*a),
                           Party(*b),
                           FromBullet(deepest->getPositionWorldOnB()),
                           normal,
                           VelocityOf(*b) - VelocityOf(*a),
                           {std::min(BodyIdOf(*a), BodyIdOf(*b)), std::max(BodyIdOf(*a), BodyIdOf(*b))}};
  }

  // `told` limits stays to one per pair of bodies, and `touching` holds back an end while another
  // pair of colliders still joins the same bodies. If pairs (3,9) and (4,9) belong to one pair of
  // bodies, losing (4,9) alone tells nothing, and losing both tells one end.
  std::set<Key> touching, told;
  for (const auto& [key, touch] : now) {
    touching.insert(touch.Bodies);
    if (!touches.contains(key)) {
      touchEvents.emplace_back(Stage::Begin, touch);
    } else if (told.insert(touch.Bodies).second) {
      touchEvents.emplace_back(Stage::Stay, touch);
    }
  }
  for (const auto& [key, touch] : touches) {
    if (!now.contains(key) && touching.insert(touch.Bodies).second) touchEvents.emplace_back(Stage::End, touch);
  }
  touches = std::move(now);
}

void Events::Tell(Stage stage, const Party& own, const Party& other) {
  static constexpr std::array Callbacks{PhysicsCallbacks::TriggerEnter, PhysicsCallbacks::TriggerStay,
                                        PhysicsCallbacks::TriggerExit};
  if (!own.Current() || !other.Who) return;
  const Collider& collider = *other.Who;
  ForListeners(*own.Current(),
               [&](Component& component) { (component.*Callbacks[static_cast<int>(stage)])(collider); });
}

void Events::Tell(Stage stage, const Touch& touch, bool mirrored) {
  static constexpr std::array Callbacks{PhysicsCallbacks::ContactBegin, PhysicsCallbacks::ContactStay,
                                        PhysicsCallbacks::ContactEnd};
  const Party& own = mirrored ? touch.B : touch.A;
  const Party& other = mirrored ? touch.A : touch.B;
  if (!own.Current() || !other.Who) return;
  // The stored values are as A sees them. If A stands on B with the normal (0,1,0), B is told
  // (0,-1,0); the point is the same for both.
  const float side = mirrored ? -1 : 1;
  const Contact contact{own.Who,     other.Who,           other.Who->AttachedBody(),
                        touch.Point, touch.Normal * side, touch.RelativeVelocity * side};
  ForListeners(*own.Current(), [&](Component& component) {
    if (contact.Other) (component.*Callbacks[static_cast<int>(stage)])(contact);
  });
}

// Both sides hear of a pair even if the first switches itself off on hearing of it: a rocket that bursts still hits.
void Events::Raise() {
  // Both sides are checked once, before the first is told. `Tell` then asks only that the other
  // collider still exists, not that it is still switched on.
  for (const auto& [stage, overlap] : overlapEvents) {
    if (!overlap.A.Current() || !overlap.B.Current()) continue;
    Tell(stage, overlap.A, overlap.B);
    Tell(stage, overlap.B, overlap.A);
  }
  for (const auto& [stage, touch] : touchEvents) {
    if (!touch.A.Current() || !touch.B.Current()) continue;
    Tell(stage, touch, false);
    Tell(stage, touch, true);
  }
  overlapEvents.clear();
  touchEvents.clear();
}

}  // namespace engine::physics
