/*
 * Puts soldiers and hostages into a scene, each with a model, a body, hit zones, sounds and
 * behaviours. A squad or hostage group comes first, and its members are added as children below
 * it. The number of members already there picks a newcomer's look, unless one is given, and a
 * soldier's weapons, so the order of the calls matters. Both kinds start from AddVictim, and
 * patrols, cover points and attack triggers are added around them afterwards.
 */
#include "content/combat/squads.h"

#include "content/combat/ammunition.h"
#include "content/models/people/graphs.h"
#include "content/models/people/person.h"
#include "content/sounds/body_sounds.h"
#include "game/combat/soldiers/soldier_guns.h"
#include "game/combat/soldiers/soldier_move.h"
#include "game/world/billboards.h"

namespace content {
namespace {

constexpr float CoverReach = 9, Earshot = 70;  // metres

// The sizes go straight to the collider's constructor, so one helper makes spheres and capsules
// alike. The tag sits on the zone's own node, which lets the head carry a different one from the
// trunk.
template <class Shape, class... Size>
Node& AddHitZone(Node& person, const char* name, const char* tag, Size... size) {
  Node& zone = person.AddChild(name);
  zone.Tag = tag;
  zone.Add<Shape>(size...).Friction = 0.15f;
  return zone;
}

/// A person on an upright body, which his animation walks about.
template <class Kind>
Kind& AddVictim(Node& group, const char* name, Vec3 position, float heading, const Look& look,
                AnimationGraphPtr graph) {
  // Starts 3 cm above the given point, so that the body does not begin inside the ground.
  Node& node = group.AddChild(name, position + Vec3::Up * 0.03f, Quat::Yaw(heading)).SetLayer(LooseLayer);
  AddPerson(node, look, std::move(graph));
  auto& body = node.Add<Body>();
  body.Mass = 90;
  // Without the frozen rotation a push or a slope would tip the person over.
  body.FrozenAxes = FrozenRotation;
  auto& victim = node.Add<Kind>();
  // Both sources are created without a clip, since the cries and thuds come as lists, set below.
  victim.AudioDeadScream = AddSound(node, {}, {.Volume = 0.7f, .Range = Earshot});
  victim.AudioDeadImpact = AddSound(node, {}, {.Volume = 0.7f, .Range = Earshot});
  victim.AudioDeadScreamClip = sounds::Cries(look.Male);
  victim.AudioDeadImpactClip = sounds::BodyThuds();
  return victim;
}

Node& AddMarker(Node& soldier) {
  Node& marker = soldier.AddChild("Fleche", Vec3::Up * 2.05f);
  auto& billboard = marker.Add<BillBoardTarget>();
  billboard.ClampSize = {1, 3.5f};
  billboard.DistanceRatio = 0.06f;
  // A single triangle with its tip at the marker's origin, 2.05 above the feet, and a top edge
  // 0.22 wide. The mesh is cached by name, so all soldiers share it.
  const MeshPtr arrow = CachedMesh("soldier/marker", [](MeshBuilder& m) {
    m.Paint(palette::Red).Sheet({{0, 0, 0}, {-0.11f, 0.19f, 0}, {0.11f, 0.19f, 0}});
  });
  // One material for all markers, made on first use. OnTop is what keeps a marker visible behind
  // walls.
  static const auto throughWalls =
      std::make_shared<Material>(Material{.Shade = Shading::Unlit, .Blend = Blending::Alpha, .OnTop = true});
  Show(marker, arrow, throughWalls).CastsShadow = false;
  return marker;
}

void AddBehaviours(Node& node) {
  node.Add<SoldierIdle>();
  // SetPatrol looks this component up later and relies on finding it, also for a soldier who
  // starts without a patrol.
  node.Add<SoldierPatrol>();
  node.Add<SoldierReturnHome>();
  node.Add<SoldierMove>();
  node.Add<SoldierIK>();
  node.Add<SoldierAttack>();
  node.Add<SoldierOnAnimation>();

  // A kinematic body of its own keeps the wide trigger from meeting the scenery.
  Node& reach = node.AddChild("CoverReach").SetLayer(DefaultLayer);
  reach.Add<Body>().SetKinematic(true);
  reach.Add<SphereCollider>(CoverReach).SetTrigger();
  reach.Add<SoldierCover>();

  auto& guns = node.Add<SoldierGuns>();
  // The grips attach to the hands of the model, which AddVictim has put on the node before this
  // function runs.
  AddWeaponHolders(node, guns);
  // Handling sounds carry half as far as the death cries, 35 metres against 70.
  AddHandlingSounds(node, guns, Earshot / 2);
  auto& shoot = node.Add<SoldierShoot>();
  // Tracers are the only projectile set here, which fits the loadouts: none of them holds a
  // launcher. A soldier with a rocket weapon would need more than a new loadout entry.
  shoot.Bullet556 = TracerTemplate();
  shoot.ImpactGeneric = BulletHoleTemplate();
  shoot.ImpactBlood = BloodTemplate();
  // Unlike the player's own mask, this one keeps the player's layers, so soldiers can hit him.
  shoot.layerBulletMask = SoldierBulletLayers;
}

Node& AddWaypoints(Node& group, const std::vector<Vec3>& waypoints) {
  // The container hangs below the group and not below the person, because points attached to him
  // would move along as he walks. The positions are therefore in the group's coordinates.
  Node& container = group.AddChild("Waypoints");
  for (const Vec3 point : waypoints) container.AddChild("Waypoint", point);
  return container;
}

}  // namespace

SoldierManager& AddSquad(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<SoldierManager>();
}

void ForLearners(SoldierManager& squad) {
  squad.DamageBulletRange = {1, 2.5f};
  squad.HealthRange = {60, 100};
}

// The look follows from the number of soldiers already in the squad, so the first gets look 0 and
// a given order of calls yields the same men.
SoldierMain& AddSoldier(SoldierManager& squad, Vec3 position, float heading) {
  return AddSoldier(squad, position, heading,
                    GangsterLook(static_cast<int>(squad.Object().GetAllInChildren<SoldierMain>().size())));
}

SoldierMain& AddSoldier(SoldierManager& squad, Vec3 position, float heading, const Look& look) {
  using enum Config::WeaponEnum;
  // Every other man opens with single shots: four automatic weapons at once leave no time to reach cover.
  static const std::vector<Config::WeaponEnum> loadouts[] = {{Ak47}, {Colt, Uzi}, {Aks}, {Remington, Ak47}};
  // Must be counted before AddVictim, which would include the new man. The loadouts repeat after
  // four: soldiers 0 and 4 both carry the Ak47.
  const std::size_t index = squad.Object().GetAllInChildren<SoldierMain>().size();
  auto& soldier = AddVictim<SoldierMain>(squad.Object(), "Soldier", position, heading, look, SoldierGraph());
  Node& node = soldier.Object();
  soldier.Equipment = loadouts[index % std::size(loadouts)];
  soldier.Fleche = AddMarker(node);

  // The nesting gives two switches: turning off Upright removes trunk and skull but leaves the
  // legs to be hit, and turning off Alive removes all three zones.
  Node& alive = node.AddChild("Alive");
  Node& upright = alive.AddChild("Upright");
  AddHitZone<CapsuleCollider>(upright, "Trunk", Tag::Enemy, 0.28f, 0.85f, Vec3::Up * 1.13f);
  AddHitZone<SphereCollider>(upright, "Skull", Tag::EnemyHead, 0.16f, Vec3::Up * 1.67f);
  AddHitZone<CapsuleCollider>(alive, "Legs", Tag::Enemy, 0.3f, 1.15f, Vec3::Up * 0.575f);
  soldier.ColliderCrounch = upright;
  soldier.ColliderAlive = {alive};
  // The zone for the dead starts inactive, so that it does not interfere with the living. It is a
  // flat box from the ground to 0.08, and its high friction keeps the body from sliding.
  Node& corpse = node.AddChild("Corpse").SetActive(false);
  corpse.Add<BoxCollider>(Vec3{0.3f, 0.08f, 0.3f}, Vec3::Up * 0.04f).Friction = 2;
  soldier.ColliderDead = {corpse};
  AddBehaviours(node);
  return soldier;
}

// Needs a soldier made by AddSoldier, as the patrol component is used without a test. The
// waypoints are placed relative to his squad, which is his parent.
void SetPatrol(SoldierMain& soldier, const std::vector<Vec3>& waypoints) {
  soldier.StatusInit = SoldierMain::StatusEnum::Patrol;
  soldier.Object().Get<SoldierPatrol>()->waypointsContainer = AddWaypoints(*soldier.Object().Parent(), waypoints);
}

SoldierCoverOne& AddCoverPoint(Node& parent, Vec3 position, float heading, SoldierCoverOne::CoverTypeEnum type) {
  Node& node = parent.AddChild("Cover", position, Quat::Yaw(heading));
  node.Tag = Tag::Cover;
  // As a trigger the point can be found by overlap but does not block anybody who walks through
  // it.
  node.Add<SphereCollider>(0.2f).SetTrigger();
  auto& cover = node.Add<SoldierCoverOne>();
  cover.CoverType = type;
  return cover;
}

// The trigger holds just the soldiers listed here. Men who join the squad later are not included,
// so add the soldiers first.
SoldierAttackTrigger& AddAttackTrigger(Node& parent, Vec3 centre, Vec3 size, std::vector<Ref<SoldierMain>> soldiers) {
  Node& node = parent.AddChild("AttackTrigger", centre);
  node.Add<BoxCollider>(size).SetTrigger();
  auto& trigger = node.Add<SoldierAttackTrigger>();
  trigger.AllSodiers = std::move(soldiers);
  return trigger;
}

HostageManager& AddHostageGroup(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<HostageManager>();
}

HostageController& AddHostage(HostageManager& group, Vec3 position, float heading, Vec3 escapeTo) {
  // Counted before the hostage is added and raised by one, so the first hostage gets look 1 and
  // the second look 2.
  const Look look = CivilianLook(1 + static_cast<int>(group.Object().GetAllInChildren<HostageController>().size()));
  auto& hostage = AddVictim<HostageController>(group.Object(), "Hostage", position, heading, look, HostageGraph());
  Node& node = hostage.Object();
  // The animation's own movement carries the hostage along.
  node.Get<Animator>()->AppliesRootMotion = true;
  hostage.Status = HostageController::StatusEnum::None;
  hostage.HandsUpInit = true;
  hostage.CanScared = false;
  hostage.speedForwardDefault = {0.15f, 0.3f};
  hostage.speedRunForwardDefault = {0.3f, 1};
  hostage.speedRunTurnDefault = 1;
  hostage.AudioScaredScreamClip = sounds::Cries(false);
  // The refuge is a node of the group, so it stays in place while the hostage runs, and `escapeTo`
  // is given in the group's coordinates.
  hostage.EscapePositionToInit = group.Object().AddChild("Refuge", escapeTo);
  hostage.ColliderAlive = {AddHitZone<CapsuleCollider>(node, "Standing", Tag::Hostage, 0.25f, 1.8f, Vec3::Up * 0.9f)};
  // The low zone starts inactive, so a standing hostage is hit only through the tall one. It keeps
  // the Hostage tag, whereas a soldier's corpse gets no tag.
  hostage.ColliderDead = {
      AddHitZone<SphereCollider>(node, "Down", Tag::Hostage, 0.3f, Vec3::Up * 0.3f).SetActive(false)};
  return hostage;
}

// Does the same as for a soldier, except that the controller itself holds the waypoints and no
// separate patrol component is needed.
void SetPatrol(HostageController& hostage, const std::vector<Vec3>& waypoints) {
  hostage.StatusInit = HostageController::StatusEnum::Patrol;
  hostage.waypointsContainer = AddWaypoints(*hostage.Object().Parent(), waypoints);
}

}  // namespace content
