/*
 * Assembles complete cars from a shape, a set of model pieces and a few tuning numbers, either for
 * the player or for computer-driven traffic. Both kinds go through AddChassis, which adds the
 * body, wheels, lamps and sounds and returns the controller. The player's car then gets tuning,
 * anti-roll bars, breakable parts, seat zones, effects and a camera, while the other gets a still
 * driver and a route. The model pieces must exist before the wheels look them up by name.
 */
#include "content/kit/effects.h"
#include "content/models/people/boarding.h"
#include "content/models/people/person.h"
#include "content/vehicles/actors.h"
#include "content/vehicles/rigging.h"
#include "content/vehicles/templates.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/marks.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/car/car_physics.h"
#include "game/vehicles/lights.h"
#include "game/world/debris.h"
#include "game/world/water.h"

namespace content {

using namespace rigging;
using driving::CarController;

namespace {

constexpr float Mass = 1500;          // kg
constexpr float DetailDistance = 30;  // metres

// The hull rises towards both ends, so that it rides up a kerb or a slope instead of digging in.
void AddBody(Node& node, const CarShape& s) {
  Body& body = node.Add<Body>();
  body.Mass = Mass;
  body.Drag = 0.05f;
  body.AngularDrag = 0.5f;
  body.SetCentreOfMass({0, s.Clearance + 0.3f, (s.FrontAxle + s.RearAxle) / 2});
  // Solid box formula, mass / 12 times the sum of two squared sides, with 1 and 3 in place of the
  // squared height. The larger 3 makes the car slower to roll: a width of 2 gives (4 + 3) * 125 =
  // 875 about the long axis.
  body.SetInertia(Vec3{Square(s.Length) + 1, Square(s.Length) + Square(s.Width), Square(s.Width) + 3} * (Mass / 12));
  const float half = s.Width / 2, nose = s.Length / 2, floor = Max(s.Clearance, 0.3f);
  std::vector<Vec3> hull;
  // Ten points of the right-hand side; the loop adds the mirror image of each, which makes twenty
  // hull vertices. A point with x at zero would be added twice.
  for (const Vec3 p : {Vec3{half, floor, s.FrontAxle},
                       {half, floor, s.RearAxle},
                       {half * 0.85f, floor + 0.18f, nose},
                       {half * 0.9f, floor + 0.18f, -nose},
                       {half * 0.85f, Max(s.NoseHeight, 0.85f), nose},
                       {half * 0.9f, s.TailHeight, -nose},
                       {half, s.BeltHeight, s.FrontAxle},
                       {half, s.BeltHeight, s.RearAxle},
                       {half * 0.7f, s.RoofHeight, s.RoofFront},
                       {half * 0.7f, s.RoofHeight, s.RoofRear}}) {
    hull.insert(hull.end(), {p, p.WithX(-p.x)});
  }
  // Grip comes from the wheels, so the hull is nearly frictionless and slides along a wall instead
  // of catching on it.
  node.Add<ConvexCollider>(hull).Friction = 0.08f;
}

// Corners 0 and 1 are the front wheels, 2 and 3 the rear, with the even number on the left. The
// mount sits above the wheel centre by the travel left at rest, 0.26 * (1 - 0.36) = 0.166, so that
// the settled spring puts the wheel where the model shows it.
driving::CarWheel AddWheel(Node& node, const CarShape& s, const Assembly& pieces, int corner) {
  constexpr float Travel = 0.26f, Sag = 0.36f;
  Wheel& wheel = node.AddChild("Suspension", s.WheelCentre(corner) + Vec3::Up * (Travel * (1 - Sag))).Add<Wheel>();
  wheel.Radius = s.WheelRadius;
  wheel.SuspensionDistance = Travel;
  wheel.Sag = Sag;
  wheel.Damping = 0.55f;
  wheel.ForwardGrip = 1.8f;
  wheel.PeakSlip = 0.08f;
  wheel.Leverage = 0.3f;
  const bool front = corner < 2;
  // Front wheels leave here with an empty trail, so code that uses a wheel's skid mark has to
  // allow for none.
  if (front) return {wheel, pieces[Format("Wheel{}", corner)]->Parent(), {}, true};

  Trail& mark = node.AddChild("SkidMark", s.WheelCentre(corner).WithY(0.06f)).Add<Trail>();
  mark.Time = 6;
  mark.StartWidth = mark.EndWidth = 0.22f;
  mark.StartColor = {0.04f, 0.04f, 0.05f, 0.5f};
  mark.EndColor = mark.StartColor.WithAlpha(0);
  mark.MinDistance = 0.6f;
  mark.Flat = true;
  mark.Emitting = false;
  return {wheel, pieces[Format("Wheel{}", corner)]->Parent(), mark, false};
}

void AddLamps(Node& node, const CarShape& s, driving::CarLamps& lamps) {
  for (const float side : {-1.f, 1.f}) {
    // A side of -1 mirrors the lamp to the left, and 1.03 moves it 3% further from the car's
    // middle, 2 to 2.06 for example, to keep the flare clear of the bodywork.
    const Vec3 head = Scaled(s.Headlight(), {side, 1, 1.03f}), tail = Scaled(s.TailLight(), {side, 1, 1.03f});
    lamps.Head.push_back(AddFlare(node, head, palette::Headlight, 1));
    lamps.Tail.push_back(AddFlare(node, tail, palette::TailLight, 0.8f));
    for (const Vec3 lamp : {head, tail}) {
      (side < 0 ? lamps.Left : lamps.Right)
          .push_back(AddFlare(node, lamp.WithX(side * s.Width * 0.44f), palette::Orange, 0.7f));
    }
  }
  lamps.Beam = AddBeam(node, s.Headlight().WithX(0) + Vec3::Up * 0.4f, 8);
}

/// What every driven car has. Its sounds fade out within `earshot` metres, or not at all with 0.
CarController& AddChassis(Node& node, const CarShape& s, const Assembly& pieces, float earshot) {
  AddBody(node, s);
  CarController& car = node.Add<CarController>();
  // Push the wheels in corner order: BuildCar pairs them by index, 0 with 1 and 2 with 3, for its
  // anti-roll bars.
  for (int corner = 0; corner < 4; ++corner) car.Wheels.push_back(AddWheel(node, s, pieces, corner));
  AddLamps(node, s, car.Lamps);
  for (const auto& panel : pieces({"Body", "Door", "FrontBumper", "RearBumper", "Mirror"}))
    car.Panels.push_back(panel->Get<MeshView>());
  car.ExhaustFlame = AddFlame(node, {s.Width * 0.25f, s.Clearance + 0.08f, -s.Length / 2}, 0.35f);
  car.useExhaustFlame = s.RoofHeight < 1.4f;
  car.EngineSound = AddVoice(node, sounds::CarEngine(), {.Volume = 0.35f, .Loop = true, .Range = earshot});
  car.StartSound = AddVoice(node, sounds::CarStarter(), {.Volume = 0.5f, .Range = earshot});
  car.SkidSound = AddVoice(node, sounds::TyreSqueal(), {.Volume = 0, .Loop = true, .Range = earshot});
  // Low, light cars rev high; tall ones growl.
  car.MaxPitch = Lerp(2.9f, 1.7f, InverseLerp(1.2f, 1.9f, s.RoofHeight));
  return car;
}

void AddSeat(CarPhysics& car, const CarShape& s, Node& doorHinge) {
  Node& holder = car.Object().AddChild("Seat");
  car.goCharacterInterractiveCar = holder;
  auto& seat = AddZone(holder, "Reach", {}, {s.Width + 5, 2, s.Length + 5}, Vec3::Up * 1.1f).Add<InteractionCar>();
  car.interactionCar = seat;
  const Vec3 hips = s.DriverHips(), door = hips.Flat() + Vec3::Left * boarding::CarSeatOffset;
  Node& start = AddZone(holder, "Start", door, {0.5f, 2, 0.7f}, Vec3::Up * 1.1f);
  start.Add<InterractiveStart>();
  seat.interactionStartCollider = start.Get<Collider>();

  // A corner zone stands 0.9 outside the bodywork, so that the walk from one to the next clears
  // the car.
  const auto corner = [&](float side, float end, Ref<Collider> next) {
    Node& zone = AddZone(holder, "Corner", {side * (s.Width / 2 + 0.9f), 0, end * (s.Length / 2 + 0.9f)},
                         {0.4f, 2, 0.4f}, Vec3::Up * 1.1f);
    zone.Add<InterractiveCheck>().nextCheck = next;
    return zone.Get<Collider>();
  };
  // The zones form a chain round one end of the car: from the back right corner the way leads to
  // the back left, then to the start zone at the door. The left corners must be made first,
  // because the right ones take them as their next step.
  seat.checkColliderFL = corner(-1, 1, seat.interactionStartCollider);
  seat.checkColliderBL = corner(-1, -1, seat.interactionStartCollider);
  seat.checkColliderFR = corner(1, 1, seat.checkColliderFL);
  seat.checkColliderBR = corner(1, -1, seat.checkColliderBL);
  seat.animatorTriggerStart = boarding::EnterCar;
  seat.animatorTriggerInterrupt = boarding::LeaveCar;
  seat.thisVehicle = car;
  seat.SteerAltitude = hips.y - SeatedHipHeight;
  seat.frontLeftDoor = boarding::AddCarDoor(doorHinge);
  // The figure's origin lies SeatedHipHeight below its hips, so the node is lowered by that much
  // to bring the hips to the seat.
  seat.FinalSitPos = holder.AddChild("Driver", hips + Vec3::Down * SeatedHipHeight);
  seat.FinalOutPos = holder.AddChild("Exit", door.WithX(-s.Width / 2 - 0.6f));
}

void AddEffects(CarPhysics& car, const CarShape& s) {
  Node& node = car.Object();
  // The emitter sits 9 ahead of the car and faces backwards. A streak covers 50 * 0.35 = 17.5 in
  // its life, so it dies about 8.5 behind the car's origin.
  ParticleEmitter& streaks = node.AddChild("SpeedTrail", {0, 1.5f, 9}, Quat::Yaw(180)).Add<ParticleEmitter>();
  streaks.SetMaterial(materials::Spark());
  streaks.Shape = ParticleEmitter::Form::Box;
  streaks.BoxSize = {9, 3, 1};
  streaks.Local = true;
  streaks.Rate = 45;
  streaks.StartSpeed = 50;
  streaks.StartLifetime = 0.35f;
  streaks.StartSize = 0.05f;
  streaks.Stretch = 0.05f;
  streaks.StartColorMin = streaks.StartColorMax = Color::White.WithAlpha(0.45f);

  for (const int corner : {2, 3})
    car.waterWheels.push_back(AddSpray(node, "Spray", s.WheelCentre(corner), {0, 180, 0}, 1));
  car.myAudioWater = AddVoice(node, sounds::WaterRush(), {.Loop = true});
  car.LittleExplosionEffect = AddExplosion(node, "Explosion", {0, s.NoseHeight, s.FrontAxle}, 2);
  car.heliSplash = SplashTemplate(4);

  // Wheels would drive on along the bed: the car is lost once the water reaches its air intake.
  Node& intake = node.AddChild("Intake", {0, 0.95f, 0}).SetLayer(DefaultLayer);
  // The cube reaches from 0.85 to 1.05 above the car's origin, so shallower water does not set it
  // off.
  intake.Add<BoxCollider>(Vec3::One * 0.2f).SetTrigger();
  intake.Add<WaterTop>().OnWater.Subscribe(car, &CarPhysics::FailedWater);
}

}  // namespace

void BuildCar(Node& root, const CarRow& row) {
  const CarShape& s = ShapeOf(row.Look.Style);
  Node& node = root.AddChild("Car").SetLayer(PlayerLayer);
  node.Tag = Tag::Player;
  const Assembly pieces(node, row.Model(), DetailDistance);
  CarController& controller = AddChassis(node, s, pieces, 0);
  controller.maximumBrideSpeedDefaultInit = row.TopSpeed;
  controller.Acceleration = row.Acceleration;
  controller.Cornering = row.Cornering;

  LightsManagerCar& lights = node.Add<LightsManagerCar>();
  lights.gyros = {AddBeacon(node, s.BeaconBase(), s.Width * 0.6f)};
  lights.audioSiren = AddSiren(node, 250);
  node.Add<FlipHelper>().MaxFlippedTime = 3;
  for (int axle = 0; axle < 2; ++axle) {
    AntiRollBar& bar = node.Add<AntiRollBar>();
    bar.WheelL = controller.Wheels[axle * 2].Collider;
    bar.WheelR = controller.Wheels[axle * 2 + 1].Collider;
  }

  CarPhysics& car = node.Add<CarPhysics>();
  AddGroundSensor(node, {s.Width, s.Length}, false);
  const auto breakable = [&](std::string_view name) -> Ref<DestructableCarPart> {
    return pieces[name]->Add<DestructableCarPart>();
  };
  car.destructLeft = {breakable("FrontBumper"), breakable("Door")};
  car.destructRight = {breakable("RearBumper"), breakable("Mirror")};
  // Must be set before AddSeat, which dereferences it. The parent of the door's mesh serves as the
  // hinge.
  car.DoorLeft = pieces["Door"]->Parent();
  car.SteerModel = pieces["Steering"];
  AddSeat(car, s, *car.DoorLeft);
  AddEffects(car, s);
  AddViews(car, {}, node, {});
  // Longer and taller cars push the camera back: a length of 4.5 and a roof of 1.4 give 4.275 +
  // 2.8 = 7.075.
  car.CAMERA_DistanceDefault = s.Length * 0.95f + s.RoofHeight * 2;
  car.CAMERA_AngleDefault = 13;
  car.CAMERA_VectorUP = s.RoofHeight - 0.1f;
  car.CAMERA_NEARCLIP = 0.5f;
  car.SpawnYOffset = 0.02f;
}

driving::AiDriver& AddAiCar(Node& node, const CarLook& look, std::vector<Vec3> route) {
  const CarShape& s = ShapeOf(look.Style);
  node.SetLayer(LooseLayer);
  // The Assembly lasts only for this statement, so AddChassis may keep the nodes and components it
  // finds there, but no reference to the Assembly itself.
  CarController& car = AddChassis(node, s, Assembly(node, CarModel(look), DetailDistance), 120);
  car.canControl = false;
  Show(node.AddChild("Driver", s.DriverHips() + Vec3::Down * SeatedHipHeight),
       StillPerson(CivilianLook(static_cast<int>(look.Style)), Stance::Driving))
      .Farther = {{DetailDistance}};
  node.AddChild("Shadow", Vec3::Up * 0.06f).Add<Decal>().Size = Vec2{s.Width, s.Length} * 1.4f;
  node.Add<CollisionHelper>();

  auto& driver = node.Add<driving::AiDriver>();
  driver.Route = std::move(route);
  driver.ObstacleLayers = MaskOf(LooseLayer, PlayerLayer);
  // Here beacons depend on the look, whereas BuildCar fits them to any player's car. A limousine
  // gets them even without the flag.
  if (look.Extras & Beacons || look.Style == CarStyle::Limousine) {
    GyroManage& beacons = node.Add<GyroManage>();
    beacons.gyro1 = AddBeacon(node, s.BeaconBase(), s.Width * 0.6f);
    beacons.audioSiren = AddSiren(node, 120);
    driver.BeaconSwitched.Subscribe(beacons, &GyroManage::SetForceGyro);
  }
  return driver;
}

}  // namespace content
