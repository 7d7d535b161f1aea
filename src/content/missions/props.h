#pragma once

#include "content/kit/mesh_builder.h"
#include "content/models/people/look.h"
#include "content/models/vehicles/car_model.h"
#include "game/core/config.h"

namespace game {
class HostageManager;
class SoldierManager;
}  // namespace game

// The set dressing of missions. Positions are in the parent's space, on the ground.
namespace content {

enum class Prop {
  Crates,    // 1 m high, to crouch behind
  Sandbags,  // the same
  TallCrates,
  Barrels,
  Barrier,  // a police barrier
  Cone,
  Loot,
  Uranium,
  Tent,
  Log,
  Boulder,
  Planks,
  Container,
  SpikeStrip,
  Suitcase,
  Parasol,
};

MeshPtr PropMesh(Prop prop);
/// Shows a mesh, with a solid box round it unless `solid` is cleared.
Node& AddThing(Node& parent, MeshPtr mesh, Vec3 position, float heading = 0, bool solid = true);
inline Node& AddProp(Node& parent, Prop prop, Vec3 position, float heading = 0, bool solid = true) {
  return AddThing(parent, PropMesh(prop), position, heading, solid);
}
inline Node& AddParkedCar(Node& parent, const CarLook& look, Vec3 position, float heading) {
  return AddThing(parent, CarModel(look).Whole, position, heading);
}
/// Someone who stands and plays one of the extras' states.
Node& AddBystander(Node& parent, const Look& look, Vec3 position, float heading, const char* state = "Idle");
/// Flames, smoke and their crackle; the emitters are "Flames" and "Flames/Smoke".
Node& AddBlaze(Node& parent, Vec3 position, float size);
Template ExplosionTemplate();

/// A bystander whom the player's vehicle must not touch.
Node& AddSurvivor(Node& parent, const Look& look, Vec3 position);

Look LeaderLook();
CarLook Limousine();
/// The gang's black cars.
CarLook GangCar(CarStyle style = CarStyle::Muscle);

/// A squad of up to eight, dug in among crates within 15 m of the parent's origin, against an attack from -Z.
SoldierManager& AddStronghold(Node& parent, int soldiers, Prop cover = Prop::Crates);
/// Up to three hostages at the sides of a stronghold, each guarded by one of its squad.
HostageManager& AddCaptives(Node& parent, SoldierManager& squad, int hostages);

}  // namespace content
