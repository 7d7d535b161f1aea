/*
 * Builds the main menu and the garage from shared parts: a camera with its own dusk, a rooftop, a
 * skyline, a plinth and patrol cars. The Model functions shape meshes that are cached by name,
 * while the Add functions hang nodes under a stage and return what the caller has to wire up.
 * BuildMenuScene connects the officer previews and the screens to Menu46 and leaves the stage
 * inactive. BuildGarageScene shows one turning car, with keys that act on it.
 */
#include "content/catalogues/economy.h"
#include "content/kit/effects.h"
#include "content/kit/model_picture.h"
#include "content/models/vehicles/car_model.h"
#include "content/models/weapons.h"
#include "content/scenes/scenes.h"
#include "content/screens/furniture.h"
#include "content/screens/screens.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/catalogue.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/core/scene_flow.h"
#include "game/core/start_up.h"
#include "game/menus/canvas_fitting.h"
#include "game/menus/menu46.h"
#include "game/menus/selvarn_menu.h"
#include "game/menus/unlocks/character_ui.h"
#include "game/menus/widgets.h"
#include "game/world/animations.h"
#include "game/world/billboards.h"
#include "game/world/distance_culling.h"
#include "game/world/lifetimes.h"
#include "game/world/movers.h"

// The main menu and the garage, which share a stage: a rooftop above the city at dusk.
namespace content {
namespace {

// Shared by the mesh, the officers' stands and the garage car, so that whatever stands on the
// plinth touches its top.
constexpr float PlinthHeight = 0.12f;

Atmosphere Dusk() {
  return {.ToSun = Vec3(-0.5f, 0.5f, -0.7f).Normalized(),
          .SunColor = {0.66f, 0.56f, 0.46f},
          .SkyLight = {0.5f, 0.56f, 0.76f},
          .GroundLight = {0.34f, 0.35f, 0.46f},
          .Zenith = Color::Hex(0x0E2A66),
          .Horizon = Color::Hex(0x8A7FB8),
          .CloudColor = Color::Hex(0xE9A9A0),
          .CloudCover = 0.3f,
          .Night = 0.75f,
          .FogDensity = 0.0032f};
}

// Three rows of 17 towers, each row farther off, more widely spaced and taller. Row 0 lies about
// 120 m away with 26 m between columns, row 2 about 230 m away with 40 m.
void ModelSkyline(MeshBuilder& m) {
  Dice dice(12);
  constexpr Pattern facades[] = {Pattern::Windows, Pattern::RibbonWindows, Pattern::TallWindows, Pattern::CurtainWall};
  for (int row = 0; row < 3; ++row) {
    for (int column = -8; column <= 8; ++column) {
      // The bases lie 42 m below the rooftop, so the viewer looks out over the city from above the
      // street.
      const Vec3 base(column * (26.f + row * 7) + dice.Range(-6, 6), -42, 120.f + row * 55 + dice.Range(-12, 12));
      // Width, height and depth are whole numbers of bays and storeys, the units of the facade
      // patterns.
      const Vec3 size(BayWidth * dice.Int(5, 8), StoreyHeight * (dice.Int(10, 16) + row * 3), BayWidth * 6);
      m.Paint(Lerp(palette::Navy, palette::Slate, dice.Value()), dice.Pick(facades)).Block(base, size);
      m.Paint(palette::Navy).Block(base + Vec3::Up * size.y, {size.x * 0.5f, 2.5f, 8});
      // About a third of the towers get a mast with a red light; the rest end here.
      if (!dice.Chance(0.35f)) continue;
      const Vec3 mast = base + Vec3::Up * (size.y + 11);
      m.Cylinder(base + Vec3::Up * size.y, mast, 0.2f, 4).Paint(palette::TailLight, finish::Glow).Sphere(mast, 0.5f, 5);
    }
  }
}

// The floor reaches from z = -14 to z = 22, where the parapet and railing close it off. Both
// scenes' cameras stand above it and look towards that edge.
void ModelRooftop(MeshBuilder& m) {
  m.Paint(palette::Charcoal.Shaded(1.25f), Pattern::Grain).Floor({0, 0, 4}, {70, 36});
  m.Paint(palette::Steel).BevelBox({0, 0.3f, 22}, {70, 0.6f, 0.5f}, 0.05f);
  for (float x = -33; x <= 33; x += 3) {
    m.Paint(palette::Silver).Cylinder({x, 0.6f, 22}, {x, 1.3f, 22}, 0.04f, 5);
    // Sits just in front of the parapet's near face at z = 21.75, where the camera sees it.
    m.Paint(palette::Lamp, finish::Glow).Box({x, 0.35f, 21.72f}, {0.4f, 0.08f, 0.05f});
  }
  m.Paint(palette::Silver).Beam({-35, 1.3f, 22}, {35, 1.3f, 22}, 0.06f);
  // A painted ring, raised 12 mm so that it does not coincide with the floor. Its inner radius of
  // 3.25 leaves room for the garage's plinth, which has a radius of 3.
  m.Paint(palette::Yellow).Lathe({{3.4f, 0.012f}, {3.25f, 0.012f}}, 48);
}

// Has a radius of 1, so a caller's horizontal scale is the radius in metres.
void ModelPlinth(MeshBuilder& m) {
  m.Smooth().Paint(palette::Navy, finish::Gloss).Lathe({{1, 0}, {1, PlinthHeight - 0.03f}, {0.96f, PlinthHeight}}, 40);
  m.Paint(palette::Steel, finish::Satin).Disc({0, PlinthHeight, 0}, Vec3::Up, 0.96f, 40);
  m.Paint(palette::Sky, finish::Glow).Torus({0, PlinthHeight * 0.45f, 0}, Vec3::Up, 1, 0.022f, 40, 4);
}

/// Returns the camera's node.
Node& AddStage(Node& stage, Vec3 eye, Vec3 target) {
  Node& view = stage.AddChild("Camera", eye).LookAt(target);
  auto& camera = view.Add<Camera>();
  camera.FieldOfView = 34;
  camera.OwnAtmosphere = Dusk();
  Show(stage.AddChild("Rooftop"), CachedMesh("Menu/Rooftop", ModelRooftop)).CastsShadow = false;
  Show(stage.AddChild("Skyline"), CachedMesh("Menu/Skyline", ModelSkyline)).CastsShadow = false;
  return view;
}

/// A patrol car whose beacons take turns.
Node& AddPatrolCar(Node& parent, Vec3 position, float heading) {
  Node& car = parent.AddChild("PatrolCar", position, Quat::Yaw(heading));
  Show(car, CarModel(PatrolCar()).Whole);
  Node& bar = car.AddChild("Beacons", ShapeOf(PatrolCar().Style).BeaconBase() + Vec3::Up * 0.12f);
  // The side's sign sets the lamp's place and colour, and later its turn in the flashing.
  for (const float side : {-1.f, 1.f}) {
    Node& lamp = bar.AddChild("Lamp", {side * 0.36f, 0, 0});
    auto& flare = lamp.Add<Flare>();
    flare.Size = 2.2f;
    flare.Tint = lamp.Add<Light>().Tint = side < 0 ? palette::TailLight : theme::Accent;
  }
  const auto flash = [](Node& beacons, float phase) {
    for (Node* lamp : beacons.ChildList()) {
      // The sine's sign chooses the lamp. At phase 0.25 it is 1, so the lamp at positive x is full
      // and the other dark; at 0.75 they have swapped. Squaring softens the start and end: at
      // phase 0.125 the glow is 0.5.
      const float glow = Square(Max(0, SinDeg(phase * 360) * Sign(lamp->LocalPosition().x)));
      lamp->Get<Flare>()->Brightness = glow;
      lamp->Get<Light>()->Intensity = glow * 0.8f;
    }
  };
  // The driver reads Flare and Light from each child of bar, so a child without them must not be
  // added there.
  bar.Add<Animator>(GraphOf({.Length = 1.3f, .Loops = true, .Drive = flash}));
  return car;
}

// Assembles the first helicopter of the catalogue, which must not be empty. Each piece becomes a
// child under its own name, and Find relies on those names to reach the two rotors.
void AddHoveringHelicopter(Node& node) {
  for (const VehicleModel::Piece& piece : Helicopters().front().Model().Pieces) {
    Show(node.AddChild(piece.Name).SetLocalPose(piece.Pivot), piece.Shape).SetMaterial(materials::Glass(), 1);
  }
  auto& rotors = node.Add<RotateHeliMenu>();
  rotors.transform1 = node.Find("Rotor");
  rotors.transform2 = node.Find("TailRotor");
  rotors.CoefPale1 = rotors.CoefPale2 = 5;
}

Node& AddShimmer(Node& parent) {
  // The quarter turn lays the emitter's flat box level with the ground, around the figure's feet.
  Node& shimmer = parent.AddChild("Shimmer", {0, 0.1f, 0}, Quat::Euler(-90, 0, 0));
  auto& sparks = shimmer.Add<ParticleEmitter>();
  sparks.SetMaterial(materials::Spark());
  // One burst: 0.7 s at 50 a second makes about 35 sparks, and the last is gone 1.5 s after that.
  sparks.Loop = false;
  sparks.Duration = 0.7f;
  sparks.Rate = 50;
  sparks.Shape = ParticleEmitter::Form::Box;
  sparks.BoxSize = {1.3f, 1.3f, 0};
  sparks.StartSpeed = {0.5f, 1.4f};
  sparks.StartSize = {0.02f, 0.05f};
  sparks.StartLifetime = 1.5f;
  sparks.StartColorMin = sparks.StartColorMax = palette::Sky;
  return shimmer;
}

/// A place on the plinth where a figure faces the camera.
Node& AddStand(Node& parent) { return parent.AddChild("Stand", {0, PlinthHeight, 0}, Quat::Yaw(180)); }

/// A weapon floats beside the officer, farther out on a wider screen.
Node& AddWeaponStand(Node& parent, float side) {
  // The side is -1 for left and 1 for right; multiplying by it mirrors the offsets and the
  // weapon's heading.
  Node& place = parent.AddChild("Weapon", {side, 0.62f, 0});
  place.Add<CanvasRatioGun>().Xpos = Vec2(0.56f, 0.85f) * side;
  // The mesh does not depend on the side, so both stands share one cached copy; the sideways shift
  // goes on the node instead. It lies at z = 0.3, behind the weapon as the camera sees it.
  const MeshPtr halo = CachedMesh("Menu/Halo", [](MeshBuilder& m) {
    m.Paint(palette::Sky.WithAlpha(0.55f)).Disc({0, 0, 0.3f}, Vec3::Back, 0.27f, 32);
    m.Paint(palette::White.WithAlpha(0.8f)).Torus({0, 0, 0.3f}, Vec3::Back, 0.27f, 0.006f, 32, 3);
  });
  Show(place.AddChild("Halo", {side * 0.04f, -0.04f, 0}), halo, materials::Translucent()).CastsShadow = false;
  Node& turning = place.AddChild("Turning").SetLocalScale(Vec3::One * 0.8f);
  turning.SetLocalAngles({0, 90 * side, 0});
  auto& sway = turning.Add<SinRotate>();
  sway.HzX = 0.7f;
  sway.DistX = 25;
  // The tilt is a node of its own beneath the swaying one, so the sway does not overwrite it. The
  // weapon's model goes here.
  return turning.AddChild("Tilt", {0, 0, -0.08f}, Quat::Euler(-25, 0, 0));
}

SelvarnMenu& AddOwnOfficer(Node& stage) {
  Node& node = stage.AddChild("OwnOfficer");
  auto& preview = node.Add<SelvarnMenu>();
  preview.modelParent = AddStand(node);
  preview.gun1Parent = AddWeaponStand(node, -1);
  preview.gun2Parent = AddWeaponStand(node, 1);
  preview.TransitionEffect = AddShimmer(node);
  preview.RotateAutoHz = 0.5f;
  preview.RotateAutoAmp = 16;
  preview.CurrentEquipment = IssuedWeapons;
  preview.AllMissionsId = {11, 12, 13, 14, 21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53, 61, 62, 63, 64};
  // Walks the enum's numbers, so the weapons from Glock to CarlGustav must stay contiguous, with
  // these two at the ends.
  for (int id = static_cast<int>(Config::WeaponEnum::Glock); id <= static_cast<int>(Config::WeaponEnum::CarlGustav);
       ++id) {
    const auto weapon = static_cast<Config::WeaponEnum>(id);
    // The lambda copies the weapon, because the template may build its model long after this loop
    // has moved on.
    preview.AllWeapons.push_back({weapon, {"Model", [weapon](Node& model) { WeaponModel(model, weapon); }}});
  }
  return preview;
}

CharacterUI& AddOfficerCollection(Node& stage, Menu46& menu) {
  // Starts hidden, so that it does not share the plinth with the officer from AddOwnOfficer.
  Node& node = stage.AddChild("Collection").SetActive(false);
  auto& officers = node.Add<CharacterUI>();
  officers.MyMenu = menu;
  officers.modelParent = AddStand(node);
  officers.TransitionEffect = AddShimmer(node);
  officers.audioLink = AddVoice(node, "Unlocked", sounds::Unlock());
  // These are the ids 0 to 7 for which RegisterScenes registers the charmodel resources; change
  // both together.
  for (int id = 0; id < 8; ++id) {
    auto& officer = node.Add<CharacterUIOne>();
    officer.Id = id;
    PriceOfficer(officer);
    officers.AllChars.push_back(officer);
  }
  return officers;
}

// Stacks keys upwards from the bottom right corner and returns the click event for the caller to
// subscribe to. Rows are 76 apart and keys 64 high, which leaves a gap of 12.
Event<>& AddGarageKey(Node& canvas, int row, const char* name, const char* text, const char* icon) {
  return AddButton(canvas, name, At(Align::BottomRight, {-32, 28 + row * 76.f}, {250, 64}),
                   {.Text = text, .Icon = icon, .Tint = theme::Raised, .TextSize = 22})
      .Clicked;
}

/// The car on show has lights, but an empty tank.
void AddShowroomKeys(Node& canvas, Node& car) {
  // A child of the car, so the lights turn with it on the turntable. It stays dark until the key
  // is pressed.
  Node& lamps = car.AddChild("Headlights", {0, 0.7f, ShapeOf(PatrolCar().Style).FrontAxle + 1}).SetActive(false);
  for (const float side : {-0.62f, 0.62f}) lamps.AddChild("Lamp", {side, 0, 0}).Add<Flare>().Size = 2.4f;
  auto& timer = lamps.Add<AutoDesactive>();
  // A press shows the lamps and then sets the timer that hides them again after 6 s.
  AddGarageKey(canvas, 1, "Lights", "车灯 Lights", "lightbulb").Subscribe(timer, [&timer] {
    timer.Object().SetActive(true);
    timer.SetAutoDesactivate(6);
  });
  const Template notice{"NoFuel", [](Node& node) {
                          node.Add<Frame>().SetOffset({0, 200}).SetSize({500, 60});
                          AddLabel(node, "Text", Inset(), "没有燃料 No fuel",
                                   {.Size = 36, .Tint = theme::Gold, .Bold = true, .Outlined = true});
                          node.Add<NoFuel>();
                        }};
  // The notice is copied because it is local to this function, while the canvas belongs to the
  // scene and is held by reference. Each press spawns a notice.
  AddGarageKey(canvas, 0, "Start", "启动 Start", "power_settings_new").Listen([notice, &canvas] {
    Spawn(notice, canvas);
  });
}

/// For developers: the car against the flat picture that could stand in for it from afar.
void AddWorkshop(Node& canvas, Node& stage, Node& car) {
  canvas.Add<DebugSmoke>();
  stage.Add<RuntimeBatch>().AddChildObjsToArray();
  Node& picture = stage.AddChild("StandIn", {0, 1.1f, 0}).SetActive(false);
  // A rectangle of 5.4 by 3.6 m about its centre: corner (0, 0) of the picture lands at (-2.7,
  // -1.8). Being static, the card and its material are made once and reused on later visits to the
  // garage.
  static const MeshPtr card = [] {
    const auto mesh = std::make_shared<Mesh>();
    for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
      mesh->Vertices.push_back({{(uv.x - 0.5f) * 5.4f, (uv.y - 0.5f) * 3.6f, 0}, Vec3::Back, uv});
    // Two triangles that share the diagonal from corner 0 to corner 2.
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    mesh->RecalculateBounds();
    return mesh;
  }();
  static const auto print =
      std::make_shared<Material>(Material{.MainTexture = ModelPicture([] { return CarModel(PatrolCar()).Whole; }),
                                          .Shade = Shading::Unlit,
                                          .Blend = Blending::Alpha,
                                          .TwoSided = true});
  print->MainTexture->Pixels();  // has it drawn now, as that cannot happen in the middle of drawing the scene
  Show(picture, card, print).CastsShadow = false;
  picture.Add<BillBoardY>();
  // The car starts visible and the picture hidden; the three keys below call BillboardOne to
  // switch between them.
  auto& choice = stage.Add<BillboardOne>();
  choice.theMesh = car;
  choice.theBB = picture;
  AddGarageKey(canvas, 4, "Model", "Model", "view_in_ar").Subscribe(choice, &BillboardOne::SetMESH);
  AddGarageKey(canvas, 3, "Picture", "Picture", "image").Subscribe(choice, &BillboardOne::SetBB);
  AddGarageKey(canvas, 2, "Neither", "Neither", "visibility_off").Subscribe(choice, &BillboardOne::SetNO);
}

}  // namespace

void BuildMenuScene(Node& scene) {
  scene.AddChild("StartUp").Add<StartUp>();
  AddToasts(scene);
  Node& node = scene.AddChild("MainMenu");
  // Listener and music sit on the menu's node rather than the stage, which starts inactive.
  node.Add<Listener>();
  AddSound(node, sounds::Music(), {.Volume = 0.35f, .Loop = true});
  auto& menu = node.Add<Menu46>();

  Node& stage = scene.AddChild("Stage").SetActive(false);
  // Hands the inactive stage to the menu.
  menu.my3DModel = stage;
  AddStage(stage, {0, 1.45f, -4.9f}, {0, 1.02f, 0}).Add<CameraCulling>();
  Show(stage.AddChild("Plinth"), CachedMesh("Menu/Plinth", ModelPlinth));
  AddPatrolCar(stage, {-1.9f, 0, 8.5f}, 148);
  AddPatrolCar(stage, {3.2f, 0, 12.5f}, 215);
  AddHoveringHelicopter(stage.AddChild("Helicopter", {5.6f, 8.6f, 52}, Quat::Euler(7, 240, -6)));
  menu.mySelvarnMenu = AddOwnOfficer(stage);
  // The collection is an argument, so it exists before the screens are built, and the menu already
  // has its stage and preview by then.
  BuildMenuScreens(menu, AddOfficerCollection(stage, menu));
}

void BuildGarageScene(Node& scene) {
  Node& stage = scene.AddChild("Stage");
  stage.Add<Listener>();
  AddSound(stage, sounds::Music(), {.Volume = 0.35f, .Loop = true, .PlayOnEnable = true});
  AddStage(stage, {0, 2.4f, -9}, {0, 0.9f, 0}).Add<CullingLayerTest>();
  // Widened to a radius of 3 for the car but kept at its height, so PlinthHeight still holds for
  // the car's position. The car hangs under the stage, not the plinth, and so is not stretched.
  Show(stage.AddChild("Plinth").SetLocalScale({3, 1, 3}), CachedMesh("Menu/Plinth", ModelPlinth));
  Node& car = AddPatrolCar(stage, {0, PlinthHeight, 0}, 140);
  auto& turntable = car.Add<RotationWheel>();
  turntable.direction = Vec3::Up;
  turntable.speed = 18;

  Node& canvas = AddCanvas(scene, "Garage", DialogOrder).Object();
  AddLabel(canvas, "Title", Box(32, 20, 420, 64), "车库 Garage",
           {.Size = 40, .Alignment = Align::Left, .Bold = true, .Outlined = true});
  AddButton(canvas, "Menu", At(Align::BottomLeft, {32, 28}, {280, 72}),
            {.Text = "菜单 Menu", .Icon = "home", .Shortcut = Key::Escape})
      .Clicked.Listen([] { LeaveFor(MenuScene); });
  AddShowroomKeys(canvas, car);
  // The workshop keys take rows 2 to 4, above the two showroom keys.
  if (Config::DEBUG) AddWorkshop(canvas, stage, car);
}

}  // namespace content
