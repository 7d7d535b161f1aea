/*
 * Builds the equipment that mission builders share and wires it to the mission's script. A caller
 * passes in a script that already exists; the functions create nodes and components, store
 * references to them in the script's fields, and subscribe the script's handlers to the events of
 * the new parts. The mesh builders at the top supply the pieces that the turret puts together at
 * run time. Parts that depend on one another are made in order: a component first, then the
 * subscription or the child that needs it.
 */
#include "content/missions/equipment.h"

#include "content/kit/effects.h"
#include "content/kit/screen_kit.h"
#include "content/kit/synth.h"
#include "content/screens/shared_parts.h"
#include "content/vehicles/tools.h"
#include "engine/physics/collider.h"
#include "game/missions/driving/ramming.h"
#include "game/missions/flying/cargo.h"
#include "game/missions/flying/demolition.h"
#include "game/missions/flying/emergencies.h"
#include "game/missions/flying/turrets.h"
#include "game/missions/searches.h"
#include "game/vehicles/tools/aimant.h"
#include "game/vehicles/tools/weapon_system.h"
#include "packages/driving/ai_driver.h"

namespace content {
namespace {

// The turn of -90 degrees about X stands the node's forward axis upright, so an emitter placed
// here sends its smoke vertically instead of along the vehicle.
Node& AddExhaust(Node& parent, Vec3 position) { return parent.AddChild("Smoke", position, Quat::Euler(-90, 0, 0)); }

constexpr float TowerHeight = 15;  // metres: a turret stands clear of the trees

void ModelTurretTower(MeshBuilder& m) {
  // Gives a point on one of the four legs, at one of four levels. The tower tapers: level 0 lies 4
  // m from the axis at height 0, level 3 lies 2.65 m from it at 15 m. Side 4 gives 405 degrees,
  // the same direction as side 0, so the braces below can ask for side + 1 without wrapping it.
  const auto corner = [](int side, int level) {
    return DirectionOf(45 + 90.f * side) * (4 - 0.45f * level) + Vec3::Up * (TowerHeight * level / 3);
  };
  for (int side = 0; side < 4; ++side) {
    // The leg starts 2 m below the site, so no gap shows under it where the ground slopes away.
    // The last Paint sets the colour for the braces that follow.
    m.Paint(palette::Charcoal).Beam(corner(side, 0) + Vec3::Down * 2, corner(side, 3), 0.45f).Paint(palette::Rust);
    for (int level = 0; level < 3; ++level) {
      // Two crossing braces fill the panel between neighbouring legs. They share the corner
      // function with the legs, so a change to the taper moves both together.
      m.Beam(corner(side, level), corner(side + 1, level + 1), 0.2f);
      m.Beam(corner(side + 1, level), corner(side, level + 1), 0.2f);
    }
  }
}

// The top of the cylinder, at 1.5 m, is where AddTurret hangs the mount. Change one and the other
// has to follow.
void ModelTurretBase(MeshBuilder& m) {
  m.Paint(palette::Concrete)
      .Cone({0, -0.5f, 0}, {0, 1, 0}, 2.6f, 2, 8)
      .Paint(palette::Charcoal)
      .Cylinder({0, 1, 0}, {0, 1.5f, 0}, 1.2f);
}

void ModelTurretMount(MeshBuilder& m) {
  m.Paint(palette::Olive, finish::Satin).BevelBox({0, 0.6f, 0}, {2.2f, 1.2f, 1.6f}, 0.2f);
  m.Paint(palette::Steel)
      .Beam({-0.8f, 1.2f, 0}, {-0.8f, 3, 0}, 0.08f)
      .Paint(palette::Red, finish::Glow)
      .Sphere({-0.8f, 3, 0}, 0.18f, 6);
}

// The tubes point along +X, with their red tips ending at 2.3 m. Their inner faces lie at z =
// 0.85, just outside the mount's body, which ends at 0.8, so they can tilt without cutting into
// it.
void ModelTurretTubes(MeshBuilder& m) {
  for (const float z : {-1.25f, 1.25f}) {
    m.Paint(palette::Olive, finish::Satin).BevelBox({0.3f, 0, z}, {3, 1.1f, 0.8f}, 0.12f);
    for (const float y : {-0.27f, 0.27f}) m.Paint(palette::Red).Cone({1.8f, y, z}, {2.3f, y, z}, 0.2f, 0, 6);
  }
}

}  // namespace

// The sound sits on the smoke's own node, so the bang comes from the place where the smoke rises.
void FitRamTarget(RamTarget& target) {
  target.ProgressUI = AddLifeBar(target.Object(), 2.8f);
  Node& smoke = AddExhaust(target.Object(), {0, 1, 1.2f});
  target.crashedSmokes = effects::Smoke(smoke, 1.4f);
  AddSound(smoke, sounds::Explosion(), {.Range = 300});
}

// Puts an AI car on the lane, `from` metres along it, and makes it a target to ram. The car
// reports to the script through MyMissionDestroy, but it isn't entered in the script's list of
// cars: the caller does that with the returned driver.
driving::AiDriver& AddFugitive(MissionKit& kit, RamMission& script, const CarLook& look, const Path& lane, float from,
                               float topKmh) {
  driving::AiDriver& car = kit.AiCar(look, lane, from, topKmh);
  auto& target = car.Object().Add<ArrestCarOne>();
  target.myAudioDetect = kit.Speaker(sounds::Counting(), true, 0.6f);
  target.MyMissionDestroy.Subscribe(script, &RamMission::EventDestroyObject);
  FitRamTarget(target);
  return car;
}

void AddRadarSearch(MissionKit& kit, RadarSearch& script, Node& target, float range) {
  // The canvas and the mark are created switched off, and the script gets references to both so
  // that it can show them. The radar needs the canvas as its parent, so the canvas comes first.
  script.RadarCanvas = AddCanvas(kit.Root, "Radar", 1).Object().SetActive(false);
  script.myRadar = AddRadar(*script.RadarCanvas);
  script.myRadar->Target = target;
  script.myRadar->MaxDistanceDetection = range;
  Node& marks = AddCanvas(kit.Root, "Radar mark").Object();
  script.RadarTargetUI = AddIcon(marks, "center_focus_weak", Centred({72, 72})).Object().SetActive(false);
  script.RadarTargetParticle = AddBeacon(target, 60, palette::Sky);
}

void AddRocketJob(MissionKit& kit, RocketMission& script, const Anchor& pad) {
  script.myRockets = AddRocketPod(kit.Root);
  script.myRockets->SetEventRocketMissed.Subscribe(script, &RocketMission::EventRocketsMissed);
  script.DestinationPos = kit.Helipad(pad);
}

TurretOne& AddTurret(Node& site) {
  AddThing(site, CachedMesh("turret/tower", ModelTurretTower), {});
  // Everything that fights hangs from this node, 15 m above the site, while the tower's mesh stays
  // on the site itself. The tag, the collider and the TurretOne share the node.
  Node& node = site.AddChild("Turret", Vec3::Up * TowerHeight);
  TurretOne& turret = node.Add<TurretOne>();
  node.Tag = Tag::Demolition;
  node.Add<BoxCollider>(Vec3{9, 11, 9}, Vec3{0, 0.5f, 0});
  Show(node, CachedMesh("turret/base", ModelTurretBase));
  turret.Pillier = Show(node.AddChild("Mount", {0, 1.5f, 0}), CachedMesh("turret/mount", ModelTurretMount)).Object();
  // The tubes are a child of the mount, so turning the mount carries them along, while the tubes
  // can be tilted alone.
  turret.Barrel =
      Show(turret.Pillier->AddChild("Tubes", {0, 1.1f, 0}), CachedMesh("turret/tubes", ModelTurretTubes)).Object();
  // The muzzle lies 7 m out, 4.7 m beyond the rocket tips, so a new rocket starts clear of the
  // turret's own mesh. The yaw of 90 degrees turns the rocket's forward axis from Z to X, the way
  // the tubes point.
  turret.SpawnRocket = turret.Barrel->AddChild("Muzzle", {7, 0, 0}, Quat::Yaw(90));
  turret.AllChildren = {turret.Barrel, turret.Pillier};
  turret.TipsFleche = AddPointer(node, 6, 2, palette::Red);
  turret.RocketT = RocketTemplate();
  turret.BigExplosion = ExplosionTemplate();
  return turret;
}

Node& AddMagnetJob(MissionKit& kit, DockerMission& script, const Anchor& load, const Anchor& platform,
                   const Anchor& pad) {
  script.MyAimant = AddMagnet(kit.Root);
  script.MyAimant->GetAttachEvent.Subscribe(script, &DockerMission::EventGetAttach);
  // The three goals are numbered in the order of the work: pick up the load, take it to the
  // platform, land on the helipad.
  script.DestinationPos1 = kit.Goal("Load", load, 7);
  script.DestinationPos2 = kit.Goal("Platform", platform, 10);
  script.DestinationPos3 = kit.Helipad(pad);
  script.CurrentSpeed = 20;
  kit.SlowZone(load, 70, 14);
  kit.SlowZone(platform, 70, 14);
  // The drop zone is a second node at the platform, apart from the goal marker there. Its
  // DockerEnd tells the script of what is delivered, and the highlight returned to the caller
  // belongs to it.
  Node& zone = kit.Point("Drop zone", platform);
  MissionKit::Volume(zone, {28, 4, 28})
      .Add<DockerEnd>()
      .SetOneMoreTrashEvent.Subscribe(script, &DockerMission::EventGetOneMoreTrash);
  return AddHighlight(zone, 26);
}

CanMagnet& AddLoad(MissionKit& kit, MeshPtr shape, const Anchor& at) {
  // The lowest point of the shape decides how far the load is lifted. With Low.y at -0.8 the move
  // is Down * -0.8, or 0.8 m up, and the load rests on the anchor instead of sinking in. The
  // height is read into a local before the shape is moved away in the next statement. The shape
  // must not be null.
  const float keel = shape->Box.Low.y;
  return AddMagnetLoad(kit.Point("Load", at).Move(Vec3::Down * keel), std::move(shape));
}

void FitEmergency(MissionKit& kit, Emergency& script, float smokeSize) {
  script.audioWarning = kit.Speaker(sounds::Alarm(), true, 0.3f);
  script.audioDetach = kit.Speaker(sounds::Explosion(), false, 0.7f);
  // The trail's node is placed at the start and handed to the script; nothing here ties it to the
  // aircraft.
  script.SmokeEffect = kit.Point("Smoke trail", kit.Start);
  // Three times the usual rate, because a moving source spreads its puffs over a long track.
  effects::Smoke(AddExhaust(*script.SmokeEffect, {0, 1.5f, -1}), smokeSize).Rate *= 3;
}

}  // namespace content
