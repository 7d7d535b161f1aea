/*
 * Assembles the player's boats and the computer-steered ones on one shared base. AddBoat gives a
 * node its body, model, motor, water effects and BoatPhysics, and returns the model's node for
 * whatever is mounted on it. BuildBoat then applies the catalogue's speed and turning and adds
 * beacons, a cockpit and cameras. AddAiBoat instead uses a repainted design without beacons, seats
 * a still figure at the helm and adds a BoatAI that is given the waypoints.
 */
#include "content/kit/effects.h"
#include "content/models/people/person.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/actors.h"
#include "content/vehicles/rigging.h"
#include "content/vehicles/templates.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/marks.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/lights.h"

namespace content {

using namespace rigging;

namespace {

// The missions' floor on the engine's power, and their impulses, suit a hull this light.
constexpr float Mass = 15, YawInertia = 30;
// Multiplied by YawInertia this gives the steering torque in AddBoat, 30 * 7 = 210, which balances
// the damping at one radian per second.
constexpr float YawDamping = 7;  // per second, in the water

// Works on a copy, so the police boat's own row in the catalogue is untouched.
BoatDesign Civilian(Config::BoatEnum model, Color paint) {
  BoatDesign design = RowOf(Boats(), model).Design;
  design.Paint = {paint, paint.Shaded(0.6f), palette::White};
  design.Extras &= ~BoatDesign::Beacons;
  return design;
}

const VehicleModel& CivilianModel(Config::BoatEnum model, Color paint) {
  // The name contains both the model and the packed paint, so boats that differ in colour alone do
  // not share a name.
  return BoatModel(Format("boat {} {:x}", static_cast<int>(model), paint.Packed()), Civilian(model, paint));
}

void AddBody(Node& node, const BoatDesign& d) {
  Body& body = node.Add<Body>();
  body.Mass = Mass;
  // The centre of mass is pinned to the node's origin, whatever the shape of the collider added
  // below.
  body.SetCentreOfMass({});
  body.SetInertia({YawInertia, YawInertia, 8});
  // An inflatable's tubes add 0.25 m on each side to the beam.
  const float half = d.Beam / 2 + (d.Family == BoatDesign::Hull::Inflatable ? 0.25f : 0), end = d.Length / 2;
  std::vector<Vec3> hull;
  // The outline runs from the stern past the shoulder to a bow 30% as wide. Mirrored and taken at
  // two heights, its three points become twelve.
  for (const Vec2 p : Outline{{half, -end}, {half, end * 0.35f}, {half * 0.3f, end}}) {
    for (const float y : {0.f, d.Freeboard + 0.1f}) hull.insert(hull.end(), {{p.x, y, p.y}, {-p.x, y, p.y}});
  }
  node.Add<ConvexCollider>(hull).Friction = 0.05f;
}

/// Streaks of foam across a wake: churned in the middle, with a crest along each side.
const MaterialPtr& WakeMaterial() {
  static const MaterialPtr material = [] {
    constexpr int Size = 128;
    const MaterialPtr foam = materials::Tinted(Color::White, materials::Translucent());
    // The texture is a single column, as the foam varies across the wake and not along it.
    foam->MainTexture = std::make_shared<Texture>(1, Size);
    for (int y = 0; y < Size; ++y) {
      // The distance from the wake's middle is close to 0 at the two central texels and 0.992 at
      // the outermost.
      const float out = Abs(y + 0.5f - Size / 2) / (Size / 2);
      // The churned middle fades out at 0.5, the crest is centred on 0.76 and reaches 0.22 to
      // either side, and a thin film lies under both.
      const float body =
          Ease(1 - out / 0.5f) + 0.75f * Ease(1 - Abs(out - 0.76f) / 0.22f) + 0.14f * Ease((1 - out) * 5);
      foam->MainTexture->At(0, y) = Rgba::From(Color::White.WithAlpha(body * (0.55f + 0.6f * Noise(y * 0.35f, 3.5f))));
    }
    return foam;
  }();
  return material;
}

void AddWaterEffects(Node& node, const BoatDesign& d) {
  Node& water = node.AddChild("Water Effects");
  // A 2 m beam gives 0.6; the limits keep the spray visible on a jet ski and modest on a wide
  // hull.
  const float size = Clamp(d.Beam * 0.3f, 0.45f, 0.9f);
  AddSpray(water, "LeftWaterEject", {-d.Beam * 0.45f, 0.1f, d.Length * 0.12f}, {-16, -152, 0}, size);
  AddSpray(water, "RightWaterEject", {d.Beam * 0.45f, 0.1f, d.Length * 0.12f}, {-16, 152, 0}, size);
  ParticleEmitter& foam = AddSpray(water, "WaterDrag", {}, {0, 180, 0}, size * 0.6f);
  foam.Shape = ParticleEmitter::Form::Box;
  foam.BoxSize = {d.Beam, 0, 0.5f};
  // Without acceleration and outside the boat's own space, the foam stays on the water where it
  // was shed and falls behind.
  foam.Acceleration = {};
  foam.Local = false;
  ParticleEmitter& wave = effects::Splash(water.AddChild("WaterSplashWave"), 1);
  wave.PlayOnEnable = false;
  AddSound(wave.Object(), sounds::Splash(), {.Volume = 0.6f, .Range = 120});
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the side and the whole division the end: 0 is at the left towards the
    // stern, 3 at the right towards the bow, each 0.3 of the length from the middle.
    const Vec3 corner{d.Beam * (i % 2 - 0.5f), 0, d.Length * (i / 2 - 0.5f) * 0.6f};
    effects::Splash(water.AddChild(Format("WaterSplashEject{}", i + 1), corner, Quat::Euler(-90, 0, 0)), size)
        .PlayOnEnable = false;
  }

  Trail& wake = water.AddChild("Wake", {0, 0.12f, -d.Length * 0.4f}).Add<Trail>();
  wake.Time = 2.5f;
  wake.SetMaterial(WakeMaterial());
  wake.StartWidth = d.Beam * 1.2f;
  // The wake spreads as it ages: behind a 2 m beam it widens from 2.4 to 14 m.
  wake.EndWidth = d.Beam * 7;
  wake.StartColor = Color::White.WithAlpha(0.8f);
  wake.MinDistance = 1.5f;
  wake.Flat = true;
}

void AddHarbourBeacon(Node& model, Vec3 base) {
  Node& node = model.AddChild("Beacon", base + Vec3::Up * 0.14f);
  // Each lamp is a child of the beacon's node, which must therefore exist before the two calls
  // below.
  const auto lamp = [&](float x, const Color& tint) -> Light& {
    Light& light = node.AddChild("Lamp", Vec3::Right * x).Add<Light>();
    light.Tint = tint;
    light.Range = 4;
    light.Halo = true;
    return light;
  };
  GyrophareLight& beacon = node.Add<GyrophareLight>();
  beacon.red = lamp(-0.3f, {1, 0.12f, 0.08f});
  beacon.blue = lamp(0.3f, {0.12f, 0.35f, 1});
  beacon.MaxBright = 1.5f;
  beacon.isActive = true;
}

/// Returns the boat, and in `model` the node below the hull in whose space the design is measured.
BoatPhysics& AddBoat(Node& node, const BoatDesign& d, const VehicleModel& meshes, float earshot, Ref<Node>& model) {
  AddBody(node, d);
  // The hull pitches about its stern, which keeps the sea out of the cockpit.
  const Vec3 pivot{0, 0, -d.Length * 0.38f};
  model = node.AddChild("船", pivot).AddChild("Model", -pivot);
  const Assembly pieces(*model, meshes, 45);
  // A boat without an outboard gets a bare node at the top of its stern, so that the motor's sound
  // and spray have a place in either case.
  Node& motor = d.HasOutboard() ? *pieces["Outboard"]->Parent() : model->AddChild("", {0, d.Freeboard, -d.Length / 2});
  motor.Name = "Motor";
  AddSound(motor, sounds::Outboard(), {.Loop = true, .Range = earshot}).Pitch = 0.4f;
  AddSpray(motor, "MotorWaterEject", {0, -d.Freeboard, -0.4f}, {-25, 180, 0}, 0.3f);
  AddWaterEffects(node, d);

  BoatPhysics& boat = node.Add<BoatPhysics>();
  boat.enginePower = 270;
  boat.steerPower = YawInertia * YawDamping;
  boat.waterLinearDrag = {9, 10, 0.85f};
  boat.waterLine = 0.35f;
  boat.rayOffset = 2.5f;
  // Long hulls pitch less: 6 m gives 6 degrees, 12 m gives 3, and beyond 14.4 m the floor of 2.5
  // holds. Roll likewise shrinks with the beam.
  boat.pitchOscilationMaxAngle = {Clamp(36 / d.Length, 2.5f, 7), 1};
  boat.rollOscilationMaxAngle = 24 / d.Beam;
  boat.oscilationForce = 2.2f;
  // With no outboard to swing, the motor's node keeps still when steering.
  boat.motorRotationLimite = d.HasOutboard() ? 25 : 0;
  // Shorter boats sound higher. At 6 m the limits are 0.45 and 1.3, and from 10 m on they are 0.6
  // times that.
  boat.motorSoundPitchLimit = Vec2{0.45f, 1.3f} * Clamp(6 / d.Length, 0.6f, 1.4f);
  boat.maxDragEffectOffsetDueToVelocity = 1;
  boat.waterDragEffectOffset = d.Length / 2 + 0.5f;
  return boat;
}

}  // namespace

void BuildBoat(Node& root, const BoatRow& row) {
  const BoatDesign& d = row.Design;
  Ref<Node> model;
  BoatPhysics& boat = AddBoat(root.AddChild("Boat").SetLayer(PlayerLayer), d, row.Model(), 150, model);
  boat.maxVelocity = row.TopSpeed;
  // This scales the torque that AddBoat has set, so it must follow that call: a TurnRate of 1.2
  // gives 252.
  boat.steerPower *= row.TurnRate;
  if (d.Extras & BoatDesign::Beacons) AddHarbourBeacon(*model, d.BeaconBase());
  // One zone for all boats, wide enough to reach the pontoon whichever is chosen.
  AddCockpit<InteractionBoat>(boat, *model,
                              {.Hips = d.PilotHips(),
                               .Exit = {0, d.Freeboard + 0.15f, -d.Length * 0.34f},
                               .Doorway = {{-7.5f, 0.1f, -7}, {7.5f, 5, 7}},
                               .Reach = 0,
                               .Straddled = d.Family == BoatDesign::Hull::JetSki});
  AddViews(boat, Vec3::Up * (d.PilotHips().y + 0.6f), *model, {});
  boat.CAMERA_DistanceDefault = 5.5f + d.Length;
  boat.CAMERA_AngleDefault = 15;
  boat.CAMERA_VectorUP = -0.3f;
  boat.SpawnYOffset = -0.04f;
}

BoatAI& AddAiBoat(Node& node, Config::BoatEnum id, Color paint, Node& waypoints) {
  const BoatDesign d = Civilian(id, paint);
  Ref<Node> model;
  BoatPhysics& boat = AddBoat(node.SetLayer(LooseLayer), d, CivilianModel(id, paint), 150, model);
  boat.maxVelocity = 24;
  const Stance stance = d.Family == BoatDesign::Hull::JetSki ? Stance::Straddling : Stance::Driving;
  // The figure's origin is lowered by the height of its seated hips, which puts the hips on the
  // design's seat. Its entry for 120 m names no mesh.
  Show(model->AddChild("Pilot", d.PilotHips() + Vec3::Down * SeatedHipHeight),
       StillPerson(CivilianLook(static_cast<int>(id)), stance))
      .Farther = {{120}};
  BoatAI& pilot = node.Add<BoatAI>();
  pilot.waypointsContainer = waypoints;
  return pilot;
}

// Goes through the same lookup as AddAiBoat, so the mesh matches the boat for the same model and
// paint.
MeshPtr CivilianBoatMesh(Config::BoatEnum model, Color paint) { return CivilianModel(model, paint).Whole; }

}  // namespace content
