#include "content/headquarters/headquarters.h"

#include "content/map/places.h"
#include "engine/physics/collider.h"
#include "game/player/police_department_scene.h"

namespace content {

Template HeadquartersTemplate() {
  return {"Headquarters", [](Node&) {}};
}

void AddHeadquartersDoors(Node& parent) {
  for (const Place place : {Place::HeadquartersDoor, Place::PortPoliceDoor, Place::TownPoliceDoor}) {
    const Anchor anchor = At(place);
    Node& node = parent.AddChild(NameOf(place), anchor.Position, anchor.Rotation());
    node.Add<BoxCollider>(Vec3{3, 2.4f, 1}, Vec3{0, 1.2f, 0.3f}).SetTrigger();
    auto& door = node.Add<SceneInterraction>();
    door.ChangeSceneTo = AirplaneMaps::SceneStatusEnum::PoliceDepartment;
    door.SpawnCharacter = node.AddChild("Spawn", {0, 0.1f, 6});
  }
}

}  // namespace content
