/*
 * Assembles the player's aircraft and the computer-flown ones from a catalogue row. Both share the
 * body, the tyres, the gear animation and the propeller discs. BuildAircraft adds sprung wheels,
 * an engine, lights, effects, a cockpit and cameras around an AircraftPhysics, whereas
 * AddAiAircraft makes the body kinematic and leaves the flying to an AircraftAI. The order matters
 * in places: Tune decides whether there is a gear animation, and the pieces must be linked before
 * blur discs can be made for the propellers.
 */
#include "content/kit/effects.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/actors.h"
#include "content/vehicles/rigging.h"
#include "content/vehicles/templates.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/marks.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/aircraft/engine.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/explode_all.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/spawn_one.h"
#include "game/vehicles/turbulence.h"
#include "game/world/water.h"

namespace content {

using namespace rigging;
using Gear = AircraftDesign::Gear;

namespace {

constexpr float Mass = 1000;  // kg, whatever the size: thrust and lift are accelerations
// Tune also uses this, to work out the force that keeps up a given rate of turn.
constexpr float AngularDrag = 4;

// The tail has no collider low down, so that it clears the runway when the nose comes up.
void AddBody(Node& node, const AircraftDesign& d) {
  Body& body = node.Add<Body>();
  body.Mass = Mass;
  body.AngularDrag = AngularDrag;
  // Pitch and yaw inertia grow with the square of the distance to the front wheel, and the 1 keeps
  // them above zero for tiny designs. A front wheel at 4 m gives 9, hence 9000 kg m² once
  // multiplied by the mass.
  const float arm = Square(d.FrontWheel()) * 0.5f + 1;
  body.SetInertia(Vec3{arm, arm, Square(d.MainWheel().x) + 1} * Mass);
  // The hull's floor is never below 0.9 m, even when the belly is, so that the wheels carry the
  // aircraft. The tail's z is counted back from the nose.
  const float floor = Max(d.Belly(), 0.9f), roof = d.Belly() + d.Height(), half = d.Girth / 2,
              tail = d.Nose() - d.Length;
  std::vector<Vec3> hull;
  for (const Vec3 p : {Vec3{half, floor, d.FrontWheel()},
                       {half, floor, 0},
                       {half * 0.5f, Max(floor + 0.4f, roof - 0.6f), d.Nose()},
                       {half, roof, d.Nose() * 0.4f},
                       {half, roof, tail * 0.3f},
                       {0.2f, floor - tail * 0.36f, tail * 0.85f}}) {
    // Each point is joined by its mirror image, so the six listed make a hull of twelve.
    hull.insert(hull.end(), {p, p.WithX(-p.x)});
  }
  node.Add<ConvexCollider>(hull).Friction = 0.3f;
  const Vec3 wing = d.Wing().Point(0.5f, 0.5f);
  // The wing's box covers 85% of the span and stays at 1.5 m or higher, which keeps low wings from
  // scraping the ground.
  node.Add<BoxCollider>(Vec3{d.Span * 0.85f, 0.2f, d.Wing().TipChord}, Vec3{0, Max(wing.y, 1.5f), wing.z});
}

// Adds a sprung wheel whose tyre touches the ground at `foot` when the aircraft is at rest. These
// wheels have no model of their own; RollingTyre moves the visible tyres.
Wheel& AddWheel(Node& node, Vec3 foot) {
  Wheel& wheel = node.AddChild("Suspension").Add<Wheel>();
  wheel.SuspensionDistance = 0.36f;
  wheel.Sag = 0.3f;
  wheel.Damping = 0.9f;
  wheel.ForwardGrip = 1;
  wheel.SideGrip = 0.55f;
  wheel.Leverage = 0.1f;
  // The mount is raised by the wheel's radius and by the travel left after sagging, here 0.36 *
  // 0.7 = 0.252 m.
  wheel.Object().SetLocalPosition(foot + Vec3::Up * (wheel.Radius + wheel.SuspensionDistance * (1 - wheel.Sag)));
  return wheel;
}

/// Rolls a tyre's model at the pace of the sprung wheel that stands in for it.
class RollingTyre : public Component {
 public:
  Ref<Wheel> Follows;

 private:
  void OnFrame() override {
    // A tyre holds its angle while the wheel stands still or the aircraft is kinematic.
    if (Follows->Rpm() == 0 || Follows->Object().GetInParents<Body>()->IsKinematic()) return;
    // The visible tyre's radius is half the height of its mesh's bounding box.
    const float radius = Object().Get<MeshView>()->Shape->Box.Size().y / 2;
    // One rpm is 6 degrees per second, and the ratio of the radii keeps the speed at the tread
    // equal. A 0.35 m wheel at 100 rpm turns 600 degrees per second, so a 0.7 m tyre turns 300.
    // Wrapping at 360 stops the angle from growing without limit.
    angle = Repeat(angle + Follows->Rpm() * 6 * Clock::Delta() * Follows->Radius / radius, 360);
    Object().SetLocalAngles({angle, 0, 0});
  }

  float angle = 0;
};

/// Hangs each tyre from its leg, with which it steers, folds and breaks off. Returns the tyres.
std::vector<Ref<Node>> MountTyres(const Assembly& pieces) {
  std::vector<Ref<Node>> tyres;
  for (const char* leg : {"GearFront", "GearLeft", "GearRight"}) {
    for (const auto& tyre : pieces({Format("{}Tyre1", leg), Format("{}Tyre2", leg)})) {
      // The tyre's parent is moved and not the tyre itself, because RollingTyre overwrites the
      // tyre's own local angles and would wipe out any placement kept there.
      tyre->Parent()->SetParent(pieces[leg]);
      tyres.push_back(tyre);
    }
  }
  return tyres;
}

Animator& AddGearAnimation(Node& model) {
  // One graph serves all aircraft, as it names the legs and not particular nodes. Its single clip
  // unfolds the legs, at a pace set by the SpeedGear parameter.
  static const AnimationGraphPtr graph = [] {
    AnimationState down{.Name = "GearOn", .Length = 2, .SpeedParameter = "SpeedGear"};
    for (const auto& [leg, folded] :
         {std::pair{"GearFront", Vec3{90, 0, 0}}, {"GearLeft", {0, 0, 90}}, {"GearRight", {0, 0, -90}}}) {
      // No angle is given at the second key, which is the leg's extended position.
      down.Tracks.push_back({.Bone = leg, .Keys = {{0, folded}, {1, {}}}});
      // A folded leg is shrunk to 1% so that it does not show through the hull, and it regains its
      // full size within the first 0.3 of unfolding.
      down.Tracks.push_back(
          {.Bone = leg, .What = engine::Track::Channel::Scale, .Keys = {{0, Vec3::One * 0.01f}, {0.3f, Vec3::One}}});
    }
    return GraphOf(down);
  }();
  Animator& gear = model.Add<Animator>(graph);
  // Starting here, past the unfolding, shows the legs down from the first frame.
  gear.Play("GearOn", 1);
  return gear;
}

Sound EngineNote(const AircraftDesign& d) { return d.IsJet() ? sounds::Jet() : sounds::Propeller(); }

/// The disc that stands in for a fast propeller.
Ref<Node> AddBlur(Ref<Node> propeller, const AircraftDesign& d) {
  // A design without this propeller yields an empty reference, so callers may ask for both
  // propellers of any aircraft.
  if (!propeller) return {};
  // The disc is a sibling of the propeller, not its child, so it stays visible when the propeller
  // is hidden.
  Node& blur = propeller->Parent()->AddChild("Blur");
  Show(blur.AddChild("Disc", {}, Quat::Euler(90, 0, 0)), RotorDisc(d.PropellerRadius()), materials::Translucent())
      .CastsShadow = false;
  return blur;
}

void AddEngine(Node& node, Node& model, const AircraftDesign& d) {
  Engine& engine = node.Add<Engine>();
  engine.SmokeContainter = model.AddChild("Exhausts");
  engine.maxParticleSmoke = 16;
  for (const Vec3 point : d.EnginePoints()) {
    // A jet smokes from the engine point itself, a piston engine from 0.45 m below and 1 m behind
    // it.
    const Vec3 outlet = d.IsJet() ? point : point + Vec3{0, -0.45f, -1};
    ParticleEmitter& smoke = effects::Smoke(engine.SmokeContainter->AddChild("Smoke", outlet, Quat::Yaw(180)), 0.3f,
                                            palette::Silver.WithAlpha(0.2f));
    smoke.StartLifetime = {0.25f, 0.45f};
    smoke.StartSpeed = {4, 6};
    smoke.PlayOnEnable = false;
    engine.ParticleSmoke.push_back({smoke});
    // Afterburners also get a flame. The first engine point fills TextureFireEngine and the next
    // one TextureFireEngine2, so the two fields cover at most two engines.
    if (d.Engines != AircraftDesign::Power::Afterburner) continue;
    (engine.TextureFireEngine ? engine.TextureFireEngine2 : engine.TextureFireEngine) =
        AddFlame(model, point + Vec3::Back * 0.25f, 1);
  }
}

void Tune(AircraftPhysics& a, const AircraftRow& row) {
  const AircraftDesign& d = row.Design;
  a.THRUST_MAXSPEED = row.TopSpeed;
  a.THRUST_GOAL_ACC = 0.01f;
  a.THRUST_DECROCHE_CURVE = {{0, 0.25f}, {0.3f, 0.08f}, {0.47f, 0}};
  a.ALLCONTROL_SPEED_CURVE = {{0, 0.2f}, {0.5f, 0.9f}, {0.8f, 1}};
  a.COEF_ASCENSION_CURVE = {{0, 0}, {1, 1}};
  a.PITCH_HD_BYSPEED_CURVE = {{0, 0.6f}, {0.6f, 1}};
  a.GROUND_THRUST_CURVE = Curve::Linear({{0, 0}, {0.5f, 0.3f}, {1, 1}});
  a.GROUND_TURN_CURVE = {{0, 1}, {0.15f, 0.7f}, {0.45f, 0.12f}, {1, 0.03f}};
  a.GROUND_TURN_MAX = 20 + d.FrontWheel() * 2.5f;
  a.SPEEDPOURCENT_ASCENSION = 0.08f;
  // A TurnRate of zero in the catalogue means no assisted flight. It also makes the turning force
  // below zero and gives the chase camera wider pitch limits in BuildAircraft.
  a.EasyPitch = row.TurnRate > 0;
  a.PITCH_EZ_SPEED = 25;
  a.ROLL_EZ_SPEED = 20;
  a.ROLL_EZ_MAX = d.Family == AircraftDesign::Body::Airliner ? 24 : 34;
  a.ROLL_EZ_ATT = 1.2f;
  // Drag removes AngularDrag times the current rate each second, so this acceleration settles at
  // TurnRate: a rate of 0.5 needs 2.
  a.TURN_EZ_FORCE = row.TurnRate * AngularDrag;
  // Turning about its own banked axis lowers the nose; this holds it level.
  a.TURN_DECROCHE = row.TurnRate * RadToDeg * SinDeg(a.ROLL_EZ_MAX) * a.PITCH_EZ_SPEED * Clock::DefaultStep * 0.9f;
  a.PITCH_HD_SPEED = 1;
  a.ROLL_HD_SPEED = 2;
  a.TURN_HD_SPEED = 0.9f;
  a.inversePitch = -1;
  a.MODELE_MAXANGLE = 24;
  a.InitEngineOn = false;
  // BuildAircraft reads this to decide on the gear animation, so Tune has to run first.
  a.hasAnimGear = d.Legs == Gear::Retracting;
  a.hasWaterLanding = d.IsAfloat();
  a.StatusInit = d.IsAfloat() ? AircraftPhysics::StatusEnum::Water : AircraftPhysics::StatusEnum::Ground;
}

void LinkPieces(AircraftPhysics& a, const AircraftDesign& d, const Assembly& pieces) {
  a.ModelePitchL = pieces["ElevatorL"];
  a.ModelePitchR = pieces["ElevatorR"];
  a.ModeleRollL = pieces["AileronL"];
  a.ModeleRollR = pieces["AileronR"];
  a.ModeleRudder = pieces["Rudder1"];
  a.ModeleRudder2 = pieces["Rudder2"];
  // A tail-wheeled aircraft leaves the steered front leg unset.
  if (d.Legs != Gear::TailWheel) a.ModeleWheelF = pieces["GearFront"];
  a.ModeleHelice = pieces["Propeller1"];
  a.ModeleHelice2 = pieces["Propeller2"];
  // The discs are made from the propeller references set just above, and stay empty where those
  // are.
  a.ModeleHeliceFast = AddBlur(a.ModeleHelice, d);
  a.ModeleHeliceFast2 = AddBlur(a.ModeleHelice2, d);
  a.allDestructibleGears = pieces({"GearLeft", "GearRight", "GearFront"});

  ExplodeAll& breakUp = AddBreakUp(a.Object(), Vec3::Up * (d.Belly() + 0.5f), 4 + d.Length * 0.4f);
  breakUp.DetachDetailObject =
      pieces({"AileronL", "AileronR", "ElevatorL", "ElevatorR", "Rudder1", "Rudder2", "Propeller1", "Propeller2"});
  breakUp.MainObject = pieces({"Body", "Wings", "GearLeft", "GearRight", "GearFront"});
  a.ExplodeAircraft = breakUp;
}

void AddEffects(AircraftPhysics& a, const AircraftDesign& d) {
  Node& node = a.Object();
  a.WatterSplash = AddWaterSplash(node, 3 + d.Length * 0.2f);
  a.WaterEffect = node.AddChild("WaterEffect");
  a.TrailerEffect = node.AddChild("TrailAnchor");
  // The wing-tip trails start switched off as a group, under one node that can turn both on.
  a.TrailerAutonome = node.AddChild("Trails").SetActive(false);
  a.TrailerAutonome->Add<TrailTurbulenceManager>();
  for (const float side : {-1.f, 1.f}) {
    AddSpray(*a.WaterEffect, "Spray", {side * 1.2f, 0.1f, 0}, {0, side * 160, 0}, 0.9f);
    Node& tip = a.TrailerAutonome->AddChild("Trail", d.Wing().OnSide(side).Point(1, 1));
    tip.Add<TrailTurbulence>();
    Trail& trail = tip.Add<Trail>();
    trail.Time = 0.45f;
    trail.StartWidth = 0.05f + d.Span * 0.004f;
    trail.StartColor = Color::White.WithAlpha(0.45f);
    trail.MinDistance = 1.5f;
  }
  a.AudioStartProp = AddVoice(node, d.IsJet() ? sounds::TurbineUp() : sounds::PistonStarter(), {.Volume = 0.6f});
  a.AudioLoopProp = AddVoice(node, EngineNote(d), {.Volume = 0.6f, .Loop = true, .Range = 400});
  a.myAudioWind = AddVoice(node, sounds::Wind(), {.Loop = true, .Range = 60});
  a.myAudioGear = AddVoice(node, sounds::GearCycle(), {.Volume = 0.6f});
  // The water and wheel loops start silent, as their volume is meant to follow the motion.
  a.myAudioWater = AddVoice(node, sounds::WaterRush(), {.Volume = 0, .Loop = true});
  a.myAudioWheel = AddVoice(node, sounds::WheelRumble(), {.Volume = 0, .Loop = true});
  a.myAudioBrake = AddVoice(node, sounds::TyreChirp(), {.Volume = 0.4f});
  a.myAudioGrounding = AddVoice(node, sounds::TyreChirp(), {.Volume = 0.7f});
}

/// Every spot shows the default aircraft until another is chosen. At a seaplane's berth it is shown on floats.
class FloatsAtBerth : public Component {
 public:
  AircraftDesign Design;

 private:
  // The spot is looked up at the start and not while building, since the builder is not told which
  // spot the aircraft belongs to.
  void OnStart() override {
    const AircraftPhysics& aircraft = *Object().Get<AircraftPhysics>();
    const auto spot = aircraft.CurrentSpawn.As<AirplaneSpawnOne>();
    // Nothing changes without an aircraft spot, away from a water mission, or once another
    // aircraft than the default is chosen there.
    if (!spot || !spot->IsWaterMission || spot->AircraftID == Config::AircraftEnum::Default) return;
    aircraft.MainModel->SetActive(false);
    // Design is this component's own copy, so the catalogue's row keeps its wheels.
    Design.Legs = Gear::Floats;
    Show(Object().AddChild("OnFloats").SetLayer(LargeLayer), AircraftModel("default on floats", Design).Whole);
  }
};

/// Degrees by which a tail-wheeled model leans back about its main wheels until its tail stands on the ground.
float TailDownAngle(const AircraftDesign& d) {
  const Vec3 tail = d.Hull().Middle(0.93f, 0.2f) + Vec3::Down * 0.42f - d.MainWheel();
  // The tail point is measured from the main wheels and lies behind them, so -tail.z is positive.
  // A tail 1 m above and 5 m behind them gives about -11.3 degrees.
  return -std::atan(tail.y / -tail.z) * RadToDeg;
}

}  // namespace

void BuildAircraft(Node& root, const AircraftRow& row) {
  const AircraftDesign& d = row.Design;
  const Fuselage hull = d.Hull();
  Node& node = root.AddChild("Aircraft").SetLayer(PlayerLayer);
  const Vec3 axle = d.MainWheel().WithX(0);
  // The tilt node sits at the main axle and the model is shifted back by as much. With no tilt the
  // design's coordinates therefore match those of the aircraft, while any rotation pivots on the
  // main wheels.
  Node& tilt = node.AddChild("Tilt", axle);
  Node& model = tilt.AddChild("Model", -axle);
  const Assembly pieces(model, row.Model(), 25 + d.Length * 1.5f);
  AddBody(node, d);
  AntiRollBar& bar = node.Add<AntiRollBar>();
  // The sprung main wheels stand behind the origin by a fifth of the distance to the front wheel,
  // whatever the drawn legs show: 4 m in front means 0.8 m behind.
  const Vec3 main{d.MainWheel().x, 0, -d.FrontWheel() * 0.2f};
  bar.WheelR = AddWheel(node, main);
  bar.WheelL = AddWheel(node, main.WithX(-main.x));
  Turbulence& turbulence = node.Add<Turbulence>();
  turbulence.AmpY = 4;
  // The component is present but has no effect until it is enabled.
  turbulence.SetEnabled(false);
  AddEngine(node, model, d);
  LightsManager& lights =
      AddFlightLights(node, model, d.Wing().Point(1.01f, 0.2f), hull.Middle(0.06f, 0) + Vec3::Down * 0.1f,
                      hull.Middle(0.5f, 1) + Vec3::Up * 0.25f);

  AircraftPhysics& aircraft = node.Add<AircraftPhysics>();
  Tune(aircraft, row);
  // The front wheel is added for every type of gear. A tail-wheeled aircraft thus also rolls on
  // three wheels with a nose wheel, and just its model is leaned back below.
  aircraft.FrontWheel = AddWheel(node, {0, 0, d.FrontWheel()});
  // All the tyres take their pace from the left main wheel, each correcting for its own radius.
  for (const auto& tyre : MountTyres(pieces)) tyre->Add<RollingTyre>().Follows = bar.WheelL;
  aircraft.COM = node.AddChild("CentreOfMass", {0, 0.8f, 0});
  aircraft.thisLights = lights;
  aircraft.MainModel = tilt;
  if (aircraft.hasAnimGear) aircraft.AnimGear = AddGearAnimation(model);
  if (d.Legs == Gear::TailWheel) {
    aircraft.FixHorizontalAngle = true;
    aircraft.HorizontalAngle = TailDownAngle(d);
  }
  AddGroundSensor(node, {d.Girth * 2, d.Length * 0.7f}, false);
  if (row.Id == Config::AircraftEnum::Default) node.Add<FloatsAtBerth>().Design = d;
  LinkPieces(aircraft, d, pieces);
  AddEffects(aircraft, d);

  // A seaplane is boarded from its pontoon.
  const float side = d.Girth / 2 + 1.2f;
  // On land the pilot steps out to the left, clear of the fuselage and at most 5 m forward. A
  // girth of 1.6 m puts the exit at x = -2. Afloat, the exit is on top of the hull.
  const Vec3 exit =
      d.IsAfloat() ? Vec3{0, d.Belly() + d.Height() + 0.1f, 0} : Vec3{-side, 0.05f, Min(d.Nose() - 0.3f, 5)};
  const Bounds doorway =
      d.IsAfloat() ? Bounds{{-7.5f, 0.2f, -6}, {7.5f, 5, 6}} : Bounds{{-side, 0.2f, -3}, {side, 2.5f, d.Nose() + 0.8f}};
  AddCockpit<InteractionAirplane>(
      aircraft, model, {.Hips = d.PilotHips(), .Exit = exit, .Doorway = doorway, .Reach = d.IsAfloat() ? 0 : 5.f});
  const Vec3 wingView = d.Wing().OnSide(-1).Point(0.6f, 1) + Vec3{0, 1, -d.Length * 0.3f};
  AddViews(aircraft, Vec3::Up * (d.Belly() + d.Height()), model,
           {{d.PilotHips() + Vec3{0, 0.76f, 0.22f}}, {wingView, Quat::Euler(4, 14, 0)}});
  // The camera backs off with size: a 10 m aircraft is watched from 15 m.
  aircraft.CAMERA_DistanceDefault = 3.5f + d.Length * 1.15f;
  aircraft.CAMERA_AngleDefault = 12;
  aircraft.CAMERA_VectorUP = d.Length * 0.02f;
  aircraft.CAMERA_maxAngleCamFollowPitch = aircraft.EasyPitch ? Vec2{20, -12} : Vec2{50, -40};
}

AircraftAI& AddAiAircraft(Node& node, Config::AircraftEnum id) {
  const AircraftRow& row = RowOf(Aircraft(), id);
  const AircraftDesign& d = row.Design;
  Node& model = node.SetLayer(LooseLayer).AddChild("Model");
  const Assembly pieces(model, row.Model(), 400);
  MountTyres(pieces);
  for (const auto& propeller : pieces({"Propeller1", "Propeller2"})) {
    AddBlur(propeller, d);
    // The blurred disc takes the propeller's place for good, as this engine is never shown at
    // rest.
    propeller->SetActive(false);
  }
  AddBody(node, d);
  // AddBody has to come first, since it creates the body and sets the larger drag that is replaced
  // here.
  node.Get<Body>()->SetKinematic(true).AngularDrag = 0.3f;

  AircraftAI& pilot = node.Add<AircraftAI>();
  pilot.MAXSPEED = 32;
  // The distance follows from the two speeds: with a LANDSPEED of 0.5 it would be 32 / 0.5 * 0.95
  // = 60.8.
  pilot.LANDDISTANCE = pilot.MAXSPEED / pilot.LANDSPEED * 0.95f;
  pilot.ACCTURN = pilot.ACCROLL = 1.5f;
  pilot.audioEngine = AddVoice(node, EngineNote(d), {.Loop = true, .Range = 300});
  if (d.Legs == Gear::Retracting) pilot.AnimGear = AddGearAnimation(model);
  return pilot;
}

}  // namespace content
