/*
 * Builds the inside of the police headquarters as a scene, and the doors in the city that lead to
 * it. BuildHeadquarters puts one PoliceDepartmentScene on the root and hands it to the helpers
 * that need it, which store their nodes in its fields and subscribe its methods to doors and
 * buttons; the hub must therefore exist before they run. Doors and stations share AddTrigger,
 * which makes their invisible boxes. Walls and furniture come from Furnish, so the coordinates
 * here must agree with the rooms modelled there.
 */
#include "content/headquarters/headquarters.h"

#include "content/headquarters/range.h"
#include "content/headquarters/rooms.h"
#include "content/kit/mesh_builder.h"
#include "content/map/places.h"
#include "content/player/hints.h"
#include "content/screens/furniture.h"
#include "content/screens/shared_parts.h"
#include "content/sounds/body_sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/debrief.h"
#include "game/player/officer/interactive_object.h"
#include "game/player/police_department_scene.h"
#include "game/world/gates.h"
#include "game/world/lifetimes.h"

namespace content {
namespace {

using namespace rooms;
using Hub = PoliceDepartmentScene;

// Floor positions that match the furniture in rooms.cpp: the wardrobe stands on the dark disc of
// the changing room, and the weapon counter begins at x = 14.7, just beyond a trigger that ends at
// 13.4 + 1.2 = 14.6. Move both together.
constexpr Vec3 Wardrobe{-12, 0, 1}, WeaponDesk{13.4f, 0, 1}, Board{0, 0, 15}, Booth{12, 0, 6.1f};

// `size` is width and depth on the ground. The box is 2.4 m high and lifted by half of that, so it
// starts at the base.
Node& AddTrigger(Node& parent, const char* name, Vec3 base, Vec2 size, float heading = 0) {
  Node& node = parent.AddChild(name, base, Quat::Yaw(heading));
  node.Add<BoxCollider>(Vec3{size.x, 2.4f, size.y}, Vec3::Up * 1.2f).SetTrigger();
  return node;
}

/// A place where the officer is offered a screen, marked by a ring on the floor.
template <class Interaction>
Node& AddStation(Node& parent, const char* name, Vec3 place, Vec2 size) {
  Node& node = AddTrigger(parent, name, place, size);
  node.Tag = Tag::Interractiv;
  node.Add<Interaction>();
  const MeshPtr ring = CachedMesh("headquarters/station", [](MeshBuilder& m) {
    m.Paint(palette::Sky).Move(Vec3::Up * 0.02f).Scale({1, 0.2f, 1}).Torus({}, Vec3::Up, 0.75f, 0.05f, 28, 4);
  });
  Show(node, ring, materials::Emissive()).CastsShadow = false;
  return node;
}

// The origin is the hinge, and the leaf reaches from there along +X, so turning its node swings
// it.
void ModelLeaf(MeshBuilder& m) {
  // 0.13 is half of the 0.26 m door post, which is centred on the edge of the doorway; a leaf thus
  // fills the gap from post to middle.
  constexpr float Width = DoorWidth / 2 - 0.13f;
  m.Paint(palette::Silver, Finish{.Glow = 50})
      .Box({Width / 2, 0.5f, 0}, {Width, 1, 0.05f})
      .Box({Width / 2, 2.35f, 0}, {Width, 0.34f, 0.05f});
  for (const float x : {0.09f, Width - 0.09f}) m.Box({x, 1.59f, 0}, {0.18f, 1.18f, 0.05f});
  m.Paint(palette::Navy).Box({Width * 0.6f, 1.05f, 0}, {Width * 0.6f, 0.06f, 0.12f});
  // A section of its own lets AddDoors give the pane a glass material, as slot 1.
  m.Section(1).Paint(palette::Sky.WithAlpha(0.25f)).Box({Width / 2, 1.59f, 0}, {Width - 0.3f, 1.2f, 0.01f});
}

/// Swing doors whose `heading` points into the lobby.
DoorsAutomatic& AddDoors(Node& parent, Vec3 place, float heading) {
  Node& node = AddTrigger(parent, "Doors", place, {DoorWidth, 3.6f}, heading);
  AddSound(node, {}, {.Volume = 0.35f});
  auto& doors = node.Add<DoorsAutomatic>();
  doors.doorOpen = sounds::DoorOpening();
  doors.doorClose = sounds::DoorShutting();
  for (const float side : {-1.f, 1.f}) {
    // The right leaf is the left one turned by 180 degrees, so one mesh serves both and their free
    // edges meet in the middle.
    const float shut = side < 0 ? 0 : 180;
    Node& leaf = node.AddChild("Leaf", Vec3::Right * side * (DoorWidth / 2 - 0.13f), Quat::Yaw(shut));
    Show(leaf, CachedMesh("headquarters/leaf", ModelLeaf)).SetMaterial(materials::Glass(), 1);
    // The shut angle, then two open ones: 0, 88 and -88 for the left leaf, 180, 92 and 268 for the
    // right. Both leaves swing to the same side, away from `heading` with the first open angle and
    // along it with the second.
    doors.AllDoors.push_back({leaf, shut, shut - 88 * side, shut + 88 * side});
  }
  return doors;
}

void AddRoomDoors(Node& root, Hub& hub) {
  for (const auto& [place, heading, tip] : {std::tuple{ChangingRoomDoor, 90.f, &Hub::TipsVestiaireEnter},
                                            {ArmouryDoor, -90.f, &Hub::TipsGunsEnter},
                                            {BriefingDoor, 180.f, &Hub::TipsMissionsEnter}}) {
    DoorsAutomatic& doors = AddDoors(root, place, heading);
    doors.TutoEnter.Subscribe(hub, tip);
    doors.TutoExit.Subscribe(hub, &Hub::TipsExit);
  }
}

void AddWayOut(Node& root) {
  DoorsAutomatic& airlock = AddDoors(root, AirlockDoor, 0);
  Node& node = airlock.Object();
  airlock.IsSecurity = true;
  // The lock is a separate, inactive child that fills the whole doorway, so passage can be barred
  // without touching the leaves or the trigger.
  airlock.SecurityColisionWait = node.AddChild("Lock").SetActive(false);
  airlock.SecurityColisionWait->Add<BoxCollider>(Vec3{DoorWidth, DoorHeight, 0.1f}, Vec3::Up * DoorHeight / 2);
  const auto addLamp = [&](const char* name, Color color, float radius) -> Node& {
    const MeshPtr lamp = CachedMesh(Format("headquarters/{}", name), [&](MeshBuilder& m) {
      m.Paint(color).Sphere({1.55f, 1.9f, 0.12f}, radius);
    });
    return Show(node.AddChild(name), lamp, materials::Emissive()).Object();
  };
  addLamp("GreenLamp", palette::Lime, 0.08f);
  // Both lamps sit in one spot. The red one is a centimetre larger in radius and hides the green
  // one whenever it is shown, so it alone has to be switched.
  airlock.IsSecurityRed = {addLamp("RedLamp", palette::Red, 0.09f)};

  auto& street = AddTrigger(root, "StreetDoor", StreetDoor, {3.6f, 2}).Add<SceneInterraction>();
  // 2.5 m into the lobby lies beyond the airlock doors' trigger, which reaches 1.8 m to each side.
  street.SpawnCharacter = root.AddChild("AirlockSpawn", AirlockDoor + Vec3::Forward * 2.5f);
}

/// A golden pointer that bobs before a door.
Node& AddMarker(Node& root, const char* name, Vec3 door) {
  // Half a turn is enough for a seamless loop, because the four-sided pointer looks the same after
  // 180 degrees.
  static const AnimationGraphPtr bobbing = GraphOf(
      {.Length = 1.6f,
       .Loops = true,
       .Tracks = {{.What = engine::Track::Channel::Position, .Keys = {{0, {}}, {0.5f, Vec3::Up * 0.18f}, {1, {}}}},
                  {.Keys = {{0, {}}, {1, {0, 180, 0}}}, .Eased = false}}});
  const Vec3 lobby{0, 0, 1};
  Node& marker = root.AddChild(name, MoveTowards(door, lobby, 0.8f) + Vec3::Up * 2.05f);
  Show(marker, CachedMesh("headquarters/marker", [](MeshBuilder& m) {
         m.Paint(palette::Yellow, Finish{.Glow = 130}).Lathe({{0, 0}, {0.2f, 0.3f}, {0, 0.46f}}, 4);
       }));
  marker.Add<Animator>(bobbing);
  return marker;
}

/// A row of chevrons on the floor, which creep from the lobby's middle to a door.
Node& AddArrow(Node& root, const char* name, float heading) {
  constexpr float Pitch = 0.9f;
  // Each loop moves the row by exactly one pitch, so a chevron ends where the next one began and
  // the jump back can't be seen. The track finds the child by the name Chevrons.
  static const AnimationGraphPtr creeping = GraphOf({.Length = 0.7f,
                                                     .Loops = true,
                                                     .Tracks = {{.Bone = "Chevrons",
                                                                 .What = engine::Track::Channel::Position,
                                                                 .Keys = {{0, {}}, {1, Vec3::Forward * Pitch}},
                                                                 .Eased = false}}});
  Node& arrow = root.AddChild(name, {0, 0, 1}, Quat::Yaw(heading));
  const MeshPtr chevrons = CachedMesh("headquarters/arrow", [](MeshBuilder& m) {
    // Six chevrons, from 0.6 to 5.1 m; the last tip at 5.5 m creeps to 6.4 m, still short of the
    // walls 7 m from the middle.
    for (float z = 0.6f; z < 5.5f; z += Pitch) {
      m.Paint(palette::Lime)
          .ExtrudeY({{0, z + 0.4f}, {0.45f, z}, {0.45f, z - 0.22f}, {0, z + 0.18f}, {-0.45f, z - 0.22f}, {-0.45f, z}},
                    0.02f, 0.05f);
    }
  });
  Show(arrow.AddChild("Chevrons"), chevrons, materials::Emissive()).CastsShadow = false;
  arrow.Add<Animator>(creeping);
  return arrow;
}

/// The briefing room stays shut on the first visit.
Node& AddBarrier(Node& root) {
  Node& barrier = root.AddChild("ClosedDoors", BriefingDoor + Vec3::Back * 2);
  Show(barrier, CachedMesh("headquarters/barrier", [](MeshBuilder& m) {
         m.Mirrored([&] {
           m.Paint(palette::Chrome, finish::Gloss)
               .Cylinder({1.4f, 0, 0}, {1.4f, 1, 0}, 0.035f)
               .Cone({1.4f, 0, 0}, {1.4f, 0.05f, 0}, 0.18f, 0.12f);
           m.Paint(palette::Yellow)
               .Beam({0, 0.88f, 0}, {1.4f, 0.9f, 0}, 0.01f, 0.1f)
               .Beam({1.4f, 0.9f, 0}, {1.4f, 0.9f, 1.9f}, 0.01f, 0.1f);
         });
       }));
  // Reaches from the posts back to the doorway, and is 3 m high so that nobody gets over it.
  barrier.Add<BoxCollider>(Vec3{2.8f, 3, 2}, Vec3{0, 1.5f, 1});
  return barrier;
}

void AddGuides(Node& root, Hub& hub) {
  hub.TipsVestiaireGO = AddMarker(root, "ChangingRoomTip", ChangingRoomDoor);
  hub.TipsGunsGO = AddMarker(root, "ArmouryTip", ArmouryDoor);
  hub.TipsMissionsGO = AddMarker(root, "BriefingTip", BriefingDoor);
  hub.TipsExitGO = AddMarker(root, "ExitTip", AirlockDoor);
  hub.TutoArrowChange = AddArrow(root, "ToChangingRoom", -90);
  hub.TutoArrowWeapon = AddArrow(root, "ToArmoury", 90);
  hub.TutoArrowExit = AddArrow(root, "ToExit", 180);
  hub.CloseDoorsGO = AddBarrier(root);
}

void AddInterface(Node& root, Hub& hub) {
  Node& canvas = AddCanvas(root, "HeadquartersScreens", HintOrder).Object();
  hub.CanvasAll = canvas;
  AddInstructionLine(canvas, hub);

  Node& buttons = AddGroup(canvas, "Shortcuts", RightBox(16, 16, 664, 60));
  hub.CanvasBouttons = buttons;
  float left = 0;
  const auto addShortcut = [&](const char* name, const char* text, const char* icon, void (Hub::*handler)()) -> Node& {
    // Each call takes the current left edge and moves it on by a button of 160 and a gap of 8.
    // Four end at 3 * 168 + 160 = 664, the width of the group.
    Button& button = AddButton(buttons, name, Box(std::exchange(left, left + 168), 0, 160, 60),
                               {.Text = text, .Icon = icon, .Tint = theme::Glass, .TextSize = 18});
    button.Clicked.Subscribe(hub, handler);
    return button.Object();
  };
  addShortcut("Outfit", "外观\nOutfit", "checkroom", &Hub::OnClickAvatar);
  addShortcut("Weapons", "武器\nWeapons", "gps_fixed", &Hub::OnClickGuns);
  Node& missions = addShortcut("Missions", "任务\nMissions", "assignment", &Hub::OnClickDebrief);
  addShortcut("Exit", "离开\nLeave", "logout", &Hub::OnClickExit1);
  // Both hints hang at the same place on the Missions button, so they would cover each other if
  // shown together.
  hub.TutoMission = AddHint(missions, "选择任务\nPick a mission", Align::Bottom, {30, 0});
  hub.TutoMiniMission = AddHint(missions, "还有支线任务\nSide missions too", Align::Bottom, {30, 0});

  const Question leave =
      AddQuestion(canvas, "LeaveHeadquarters", {"离开 Leave", "logout"}, "前往城市？\nGo out into the city?");
  hub.CanvasExitConfirmation = leave.Screen;
  leave.Yes->Clicked.Subscribe(hub, [&hub] { hub.OnClickExit2(true); });
  leave.No->Clicked.Subscribe(hub, [&hub] { hub.OnClickExit2(false); });
  hub.FadeOut = AddPicture(canvas, "Dazzle", Inset(), {}, Color::Clear);
}

void BuildHeadquarters(Node& root) {
  auto& hub = root.Add<Hub>();
  Furnish(root);
  AddRoomDoors(root, hub);
  AddWayOut(root);
  AddGuides(root, hub);
  AddShootingRange(root);
  AddInterface(root, hub);
  hub.MyDebrief = AddMissionBoard(root);

  AddStation<InteractionCloth>(root, "Wardrobe", Wardrobe, {2.4f, 2.4f});
  AddStation<InteractionGun>(root, "WeaponDesk", WeaponDesk, {2.4f, 3});
  AddStation<InteractionDebrief>(root, "Board", Board, {3, 2.4f});
  AddStation<InteractionTargetShooting>(root, "Booth", Booth, {RangeWidth, 1.8f})
      .Add<SafeAreaShoot>()
      .SafdeAreaShootEvent.Subscribe(hub, &Hub::SetSafeAreaShoot);
  hub.Spawn = root.AddChild("Spawn", AirlockDoor + Vec3{0, 0.02f, 2.6f});
  // Yaw 80 looks into the room, with the mirror wall behind; -100 likewise turns its back on the
  // weapon counter.
  hub.SpawnAvatar = root.AddChild("SpawnAvatar", Wardrobe, Quat::Yaw(80));
  hub.SpawnGuns = root.AddChild("SpawnGuns", WeaponDesk, Quat::Yaw(-100));
}

}  // namespace

Template HeadquartersTemplate() { return {"Headquarters", BuildHeadquarters}; }

void AddHeadquartersDoors(Node& parent) {
  for (const Place place : {Place::HeadquartersDoor, Place::PortPoliceDoor, Place::TownPoliceDoor}) {
    const Anchor anchor = At(place);
    auto& door =
        AddTrigger(parent, NameOf(place), anchor.Local(0, 0, 0.3f), {3, 1}, anchor.Heading).Add<SceneInterraction>();
    door.ChangeSceneTo = AirplaneMaps::SceneStatusEnum::PoliceDepartment;
    // Six metres out, far from the trigger, which reaches only half a metre, so that whoever
    // appears here doesn't set it off at once.
    door.SpawnCharacter = door.Object().AddChild("Spawn", {0, 0.1f, 6});
  }
}

}  // namespace content
