/*
 * Registers the officer's prefabs by name and assembles the player's side of the world scene:
 * input, camera, control canvases, hints and glider. BuildPlayerSystems puts the input components
 * and their response curves on one Control node, then passes its ControlManager on to the builders
 * of canvases and hints.
 */
#include "content/content.h"
#include "content/headquarters/headquarters.h"
#include "content/player/controls.h"
#include "content/player/hints.h"
#include "content/player/officer_template.h"
#include "content/scenes/world_parts.h"
#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "game/core/airplane_maps.h"
#include "game/player/avatar.h"
#include "game/player/camera_move.h"
#include "game/player/control_manager.h"
#include "game/player/input/input_clavier.h"
#include "game/player/input/player_move.h"
#include "game/world/manage_quality.h"

namespace content {
namespace {

// The scene must already hold a ManageQuality, which is dereferenced here to list the camera;
// BuildWorldScene therefore runs BuildEnvironment first.
CameraMove& AddCamera(Node& scene) {
  Node& node = scene.AddChild("Camera");
  node.Tag = "MainCamera";
  scene.GetInChildren<ManageQuality>()->allCamera.push_back(node.Add<Camera>());
  node.Add<Listener>();
  auto& rig = node.Add<CameraMove>();
  rig.InitDistance = 12;
  rig.CAR_minAngleY = {-10, 55};
  rig.CAR_rotationDamping = 0.08f;
  rig.CAR_cameraChangeSpeed = rig.AIRPLANE_cameraChangeSpeed = rig.CHAR_cameraChangeSpeed = 1.5f;
  rig.AIRPLANE_minAngleY = {-35, 65};
  rig.CHAR_DistanceDefault = 3.4f;
  rig.CHAR_AngleDefault = 8;
  rig.CHAR_minAngleY = {-30, 50};
  rig.CHAR_minAngleAIM = {.Yaw = {-10, 10}, .Pitch = {-45, 55}};
  rig.CHAR_rotationDamping = 0.06f;
  rig.CHAR_VectorRIGHTAIM = {0.62f, 0.85f};

  Node& canvas = AddCanvas(scene, "CutAway", HintOrder).Object();
  Button& skip = AddButton(canvas, "Skip", At(Align::BottomRight, {-24, 24}, {210, 60}),
                           {.Text = "跳过 Skip", .Icon = "skip_next", .Tint = theme::Glass, .Shortcut = Key::Return});
  // The rig both receives the click and keeps the button's node.
  skip.Clicked.Subscribe(rig, &CameraMove::OnClickSkipCinematic);
  rig.SkipCinematicBT = skip.Object();
  return rig;
}

void AddResponseCurves(Node& node) {
  // An untouched stick reads 0.01, which must move nothing.
  const Curve direct = Curve::Linear({{0.02f, 0}, {1, 1}});
  // Half a stick gives only 0.38, for finer steering near the centre. The direct curve is straight
  // beyond its dead zone: 0.51 gives (0.51 - 0.02) / 0.98 = 0.5.
  const Curve gentle{{0.02f, 0}, {0.5f, 0.38f}, {1, 1}};
  auto& curves = node.Add<ControlSettings>();
  curves.TURN_CURVE_STICK = curves.TURN_CURVE_TILT = curves.TURN_ATTENUATION = gentle;
  curves.TURN_CURVE_WHEEL = {{0, 0}, {0.5f, 0.6f}, {1, 1}};
  // The faster the car, the less it may turn: 0.85 of the input is left at 40, and 0.15 at 90.
  curves.SPEED_ATTENUATION_TURN = {{0, 1}, {40, 0.85f}, {70, 0.45f}, {90, 0.15f}};
  curves.AIRPLANE_PITCH_INPUT = curves.AIRPLANE_ROLL_INPUT = curves.AIRPLANE_THRUST_INPUT = direct;
  curves.HELICOPTER_FORWARD = curves.HELICOPTER_TURN = curves.HELICOPTER_THRUST = curves.HELICOPTER_STRAFE = direct;
  curves.HELICOPTER_TURNATMAXSPEED = {{0, 1}, {1, 0.7f}};
  curves.HELICOPTER_FORWARDSPEED = {{0, 0.35f}, {1, 0.6f}};
}

}  // namespace

void RegisterPlayer() {
  Resources::Register("AvatarManager", [](Node& node) { node.Add<AvatarManager>(); });
  Resources::Register("character/CharacterMale", [](Node& root) { BuildOfficer(root, true); });
  Resources::Register("character/CharacterFemale", [](Node& root) { BuildOfficer(root, false); });
}

void BuildPlayerSystems(Node& scene, AirplaneMaps& maps) {
  Node& node = scene.AddChild("Control");
  auto& control = node.Add<ControlManager>();
  node.Add<InputClavier>();
  node.Add<PlayerMove>();
  // The right side of an assignment runs first, so InputGyro joins the node before InputTactil.
  node.Add<InputTactil>().inGyro = node.Add<InputGyro>();
  AddResponseCurves(node);
  // AddCamera runs before the canvases are built, as its rig is an argument. The hints follow
  // because they attach to widgets that must exist.
  AddControlCanvases(scene, control, AddCamera(scene));
  AddControlHints(control);
  AddGlider(scene);
  maps.PoliceDepartmentPrefab = HeadquartersTemplate();
  // Among the spawn points, the doors are shut while a map mission runs.
  AddHeadquartersDoors(*maps.SpawnContainer);
}

}  // namespace content
