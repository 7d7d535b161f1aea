/*
 * Builds the player's helicopter from a catalogue row: colliders and body, flight limits, spinning
 * rotors, effects, break-up, cockpit and camera views. The colliders sit on the main node, while
 * the visible pieces hang under a separate model node. The physics component is the hub: the
 * helpers fill in its references to rotors, sounds and effects, and the rotor controllers point
 * back to it. The rotor's collider is kept from the first step so that the break-up can be told to
 * remove it.
 */
#include "content/kit/effects.h"
#include "content/vehicles/rigging.h"
#include "content/vehicles/templates.h"
#include "content/vehicles/tools.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/marks.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/explode_all.h"
#include "game/vehicles/helicopter/helicopter_physics.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/ombre.h"
#include "game/world/flashes.h"
#include "game/world/water.h"

namespace content {

using namespace rigging;

namespace {

constexpr float Mass = 1000;  // kg

Node& AddPart(Node& node, const char* tag) {
  Node& part = node.AddChild(tag);
  part.Tag = tag;
  return part;
}

/// Returns the rotor's collider, which a wreck does without.
Node& AddBody(Node& node, const HelicopterDesign& d) {
  Body& body = node.Add<Body>();
  body.Mass = Mass;
  body.Drag = 1.2f;
  body.AngularDrag = 3;
  // Fixed for all designs rather than worked out from their size, so that long and short
  // helicopters answer alike to the same torque.
  body.SetInertia(Vec3{2.5f, 1.6f, 2} * Mass);
  const float nose = d.Nose();
  // Spans heights 0 to 0.4 and has high friction, so that a landed helicopter stays put; the
  // fuselage boxes have little and slide off what they touch.
  AddPart(node, Tag::Landing)
      .Add<BoxCollider>(Vec3{d.Width + 0.6f, 0.4f, nose * 1.3f}, Vec3{0, 0.2f, nose * 0.1f})
      .Friction = 1.5f;
  // The box ends level with the roof but starts 0.3 above the belly, which leaves the first
  // contact with the ground to the landing box. A height of 1.6 gives a box 1.3 tall, centred at
  // belly + 0.95.
  AddPart(node, Tag::Body)
      .Add<BoxCollider>(Vec3{d.Width, d.Height - 0.3f, nose * 1.7f}, Vec3{0, d.Belly + 0.15f + d.Height / 2, 0})
      .Friction = 0.1f;
  // The centre is kept at 1.8 or higher, so the boom's underside never comes below 1.6, even on a
  // design with a low tail.
  const Vec3 boom = d.Hull().Middle(0.75f, 0.7f);
  AddPart(node, Tag::Body)
      .Add<BoxCollider>(Vec3{0.4f, 0.4f, d.Length * 0.45f}, boom.WithY(Max(boom.y, 1.8f)))
      .Friction = 0.1f;
  std::vector<Vec3> disc;
  // Steps of 45 degrees go round twice: points 0 to 7 form the lower octagon and 8 to 15 the upper
  // one, 0.2 above it. At 0.8 of the radius, a rotor of 4 collides only within 3.2, which forgives
  // a brush with the blade tips.
  for (int i = 0; i < 16; ++i)
    disc.push_back(DirectionOf(45.f * i) * (d.RotorRadius() * 0.8f) +
                   Vec3::Up * (d.RotorHub().y + (i < 8 ? -0.1f : 0.1f)));
  Node& rotor = AddPart(node, Tag::Pale);
  rotor.Add<ConvexCollider>(disc).Friction = 0;
  return rotor;
}

// A design without this rotor passes an empty reference and gets an empty controller back. The
// sign of the rate sets the direction, so the second main rotor turns against the first.
Ref<HeliRotorController> Spin(Ref<Node> rotor, HelicopterPhysics& helicopter, HeliRotorController::Axis axis,
                              float rate) {
  if (!rotor) return {};
  auto& controller = rotor->Add<HeliRotorController>();
  controller.RotateAxis = axis;
  controller.CoefPale4 = rate;
  controller.myHeli = helicopter;
  return controller;
}

void AddRotors(HelicopterPhysics& helicopter, const HelicopterDesign& d, const Assembly& pieces) {
  using enum HeliRotorController::Axis;
  const auto blur = [&](Ref<Node> blades) -> Ref<Node> {
    if (!blades) return {};
    MeshView& disc = Show(blades->AddChild("Blur"), RotorDisc(d.RotorRadius()), materials::Translucent());
    disc.CastsShadow = false;
    return disc.Object();
  };
  helicopter.PropSlow = pieces["Rotor"];
  helicopter.PropSlow2 = pieces["Rotor2"];
  helicopter.PropFast = blur(helicopter.PropSlow);
  helicopter.PropFast2 = blur(helicopter.PropSlow2);
  helicopter.MainRotorController = Spin(helicopter.PropSlow, helicopter, Y, 1);
  helicopter.MainRotorController2 = Spin(helicopter.PropSlow2, helicopter, Y, -1);
  helicopter.SubRotorController = Spin(pieces["TailRotor"], helicopter, X, 1);
  // The Ombre component and its position node must already be there, so AddRotors has to run after
  // the rigging that provides them.
  Node& shadow = helicopter.Object().Get<Ombre>()->OmbrePosition->AddChild("RotorShadow");
  Decal& streak = shadow.Add<Decal>();
  streak.Size = {0.9f, d.RotorRadius() * 2.2f};
  streak.Tint = {0, 0, 0, 0.22f};
  helicopter.MainRotorOmbre = Spin(shadow, helicopter, Y, 1);
  // Unlike the second rotor and the tail rotor, the main one is used without a check, so a design
  // must have it.
  helicopter.Pale1ColForSparks = helicopter.PropSlow->Parent();
  helicopter.rotatePaleStart = 150;
}

void AddEffects(HelicopterPhysics& helicopter, const HelicopterDesign& d) {
  Node& node = helicopter.Object();
  Node& sparks = node.AddChild("Sparks");
  effects::Sparks(sparks, 2).PlayOnEnable = false;
  AddSound(sparks, sounds::Grinding(), {.Volume = 0.6f, .Loop = true});
  helicopter.SparksEffects = sparks.Add<SparksEffect>();
  helicopter.WatterSplash = AddWaterSplash(node, 5);

  ParticleEmitter& exhaust =
      effects::Smoke(node.AddChild("Exhaust", {0, d.Belly + d.Height + 0.2f, -d.Length * 0.22f}, Quat::Yaw(180)), 0.35f,
                     palette::Grey.WithAlpha(0.22f));
  exhaust.StartLifetime = {0.4f, 0.7f};
  exhaust.StartSpeed = {2, 3};
  exhaust.PlayOnEnable = false;
  helicopter.ParticleSmoke = {{exhaust}};
  helicopter.maxParticleSmoke = 20;

  helicopter.SoundPale = AddVoice(node, sounds::Rotor(), {.Volume = 0.7f, .Loop = true});
  helicopter.SoundStartEngine = AddVoice(node, sounds::TurbineUp(), {.Volume = 0.5f});
  helicopter.SoundStopEngine = AddVoice(node, sounds::TurbineDown(), {.Volume = 0.5f, .Range = 120});
  helicopter.SoundGroundHit = AddVoice(node, sounds::Thud());
}

}  // namespace

void BuildHelicopter(Node& root, const HelicopterRow& row) {
  const HelicopterDesign& d = row.Design;
  const Fuselage hull = d.Hull();
  Node& node = root.AddChild("Helicopter").SetLayer(PlayerLayer);
  Node& model = node.AddChild("Model");
  const Assembly pieces(model, row.Model(), 45);
  Node& rotorCollider = AddBody(node, d);
  LightsManager& lights =
      AddFlightLights(node, model, hull.Surface(0.3f, 0.3f) + Vec3::Right * 0.1f,
                      hull.Middle(0.02f, 0) + Vec3::Forward * 0.2f, hull.Middle(1, 1) + Vec3::Up * 1.2f);

  auto& helicopter = node.Add<HelicopterPhysics>();
  helicopter.FORWARD_MAXSPEED = row.TopSpeed;
  helicopter.TURN_MAXSPEED = row.TurnRate;
  helicopter.ALTITUDE_ACC = 15;
  helicopter.ALTITUDE_INERTIE_ACC = helicopter.ALTITUDE_INERTIE_ATT = 1.6f;
  helicopter.STRAFE_ACC = 18;
  helicopter.FORWARD_TILT_ACC = 11;
  helicopter.TURN_TILT_ACC = 22;
  helicopter.SimuleDragY = 1.5f;
  helicopter.forceUp_turbulance = 0.3f;
  helicopter.CenterMass = node.AddChild("CentreOfMass", {0, 0.7f, 0});
  helicopter.CameraPos = node.AddChild("PhotoMount", {0, 0.1f, d.Nose() + 0.3f});
  Node& hook = node.AddChild("PlayerLadder", {0, 0.55f, 0});
  // The hook node is made for any helicopter, but only a design with a winch gets the ladder.
  if (d.Extras & HelicopterDesign::Winch) AddLadder(root, hook);
  helicopter.thisLights = lights;
  AddGroundSensor(node, {d.Width * 1.4f, d.Length * 0.6f}, true);
  AddRotors(helicopter, d, pieces);
  AddEffects(helicopter, d);

  ExplodeAll& breakUp = AddBreakUp(node, Vec3::Up * 1.2f, 7);
  breakUp.DetachDetailObject = pieces({"Rotor", "Rotor2", "TailRotor", "Fin", "Skids"});
  breakUp.MainObject = {pieces["Body"]};
  breakUp.RemoveColider = {rotorCollider};
  helicopter.ExplodeAircraft = breakUp;

  // One metre beyond the fuselage: a width of 1.7 gives 1.85, and the exit lies a little further
  // out at -2.15, just outside the doorway zone.
  const float side = d.Width / 2 + 1;
  AddCockpit<InteractionHelicopter>(helicopter, model,
                                    {.Hips = d.PilotHips(),
                                     .Exit = {-side - 0.3f, 0.05f, d.Nose() * 0.4f},
                                     .Doorway = {{-side, 0.2f, -2.5f}, {side, 2.2f, d.Nose() + 0.8f}},
                                     .Reach = 3});
  AddViews(helicopter, Vec3::Up * (d.Height + 0.6f), model,
           {{d.PilotHips() + Vec3{0, 0.7f, 0.22f}, Quat::Euler(6, 0, 0)},
            {{0, 0.2f, d.Nose() + 0.2f}, Quat::Euler(35, 0, 0)}});
  helicopter.CAMERA_DistanceDefault = 5.5f + d.Length;
  helicopter.CAMERA_AngleDefault = 18;
  helicopter.CAMERA_VectorUP = 0.3f;
  helicopter.SpawnYOffset = 0.03f;
}

}  // namespace content
