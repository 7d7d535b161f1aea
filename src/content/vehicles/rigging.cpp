/*
 * Builds the fittings that vehicles have in common and returns them, or stores them in a game
 * component, so that they can be driven later. Assembly shows a model as named pieces, and the
 * free functions hang lights, sounds, effects, sensors and views on a node. Flares and beams start
 * dark and a vehicle's own blasts start hidden. Boarding is set up in a fixed order: AddReach
 * makes the seat's holder and the outer zone, then FitCockpit, which reads that holder, adds the
 * inner zone and the places to sit and to get out.
 */
#include "content/vehicles/rigging.h"

#include "content/kit/effects.h"
#include "content/models/people/boarding.h"
#include "content/models/people/person.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/physics/collider.h"
#include "engine/render/marks.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/explode_all.h"
#include "game/vehicles/lights.h"
#include "game/vehicles/ombre.h"
#include "game/vehicles/vehicle_physics.h"
#include "game/world/water.h"

namespace content::rigging {

namespace {

/// Removes an effect that has had its time.
class Fleeting : public Component {
  void OnStart() override { Object().Destroy(4); }
};

// The sound plays when it is enabled, so the bang comes with the activation of the node and needs
// no call of its own.
void Explode(Node& node, float size) {
  effects::Explosion(node, size);
  AddSound(node, sounds::Explosion(), {.PlayOnEnable = true, .Range = 600});
}

void Splash(Node& node, float size) {
  effects::Splash(node, size);
  AddSound(node, sounds::Splash(), {.PlayOnEnable = true, .Range = 200});
}

}  // namespace

// Each piece gets two nodes, one at the pivot with the piece's name and under it a "Shape" with
// the mesh. Turning the first swings the piece about its pivot, while operator[] hands out the
// second. Only the piece called "Body" carries the distant meshes, so a model needs one to be seen
// from afar.
Assembly::Assembly(Node& parent, const VehicleModel& model, float farFrom) : parent(parent) {
  for (const auto& piece : model.Pieces) {
    MeshView& view =
        Show(parent.AddChild(piece.Name, piece.Pivot.Position, piece.Pivot.Rotation).AddChild("Shape"), piece.Shape);
    view.SetMaterial(materials::Glass(), 1);
    // The pieces outlast the change by the model's radius, since each measures its own distance.
    if (piece.Name == "Body") {
      view.Farther = {{farFrom, model.Whole}};
      // Max keeps the distances in rising order: if `farFrom` lies beyond CoarseFrom, the coarse
      // mesh starts at `farFrom` too.
      if (model.Coarse) view.Farther.push_back({Max(farFrom, CoarseFrom), model.Coarse});
      view.Object().SetLayer(LargeLayer);
    } else {
      // An entry without a mesh ends the piece's view. The margin is half the diagonal of the
      // whole model's box: 2 by 3 by 6 has a diagonal of 7, so pieces last 3.5 m longer. `Whole`
      // must be set for any model with more than a body.
      view.Farther = {{farFrom + model.Whole->Box.Size().Length() / 2}};
    }
  }
}

Ref<Node> Assembly::operator[](std::string_view name) const { return parent.Find(Format("{}/Shape", name)); }

std::vector<Ref<Node>> Assembly::operator()(std::initializer_list<std::string_view> names) const {
  std::vector<Ref<Node>> found;
  for (const auto name : names) {
    // Pieces that the model lacks are skipped, so the result can be shorter than `names` and its
    // indices need not match.
    if (const Ref<Node> piece = (*this)[name]) found.push_back(piece);
  }
  return found;
}

// The child lets one vehicle carry several sources. They are all called "Sound", so keep the
// returned reference and do not look one up by name.
SoundSource& AddVoice(Node& parent, Sound clip, const SourceOptions& options) {
  return AddSound(parent.AddChild("Sound"), std::move(clip), options);
}

Flare& AddFlare(Node& parent, Vec3 position, const Color& tint, float size) {
  Flare& flare = parent.AddChild("Flare", position).Add<Flare>();
  flare.Tint = tint;
  flare.Size = size;
  flare.Brightness = 0;
  return flare;
}

Light& AddBeam(Node& parent, Vec3 position, float dip) {
  Light& light = parent.AddChild("Beam", position, Quat::Euler(dip, 0, 0)).Add<Light>();
  light.Tint = palette::Headlight;
  light.Intensity = 2;
  light.Range = 70;
  light.SpotAngle = 60;
  light.SetEnabled(false);
  return light;
}

// The flares stand 0.14 above the base, with red and blue at 0.3 of the width to either side: on a
// bar 1.2 wide, 0.36 left and right of the white one.
Gyrophare& AddBeacon(Node& parent, Vec3 base, float width) {
  Node& node = parent.AddChild("Beacon", base + Vec3::Up * 0.14f);
  Gyrophare& beacon = node.Add<Gyrophare>();
  beacon.red = AddFlare(node, {-width * 0.3f, 0, 0}, {1, 0.12f, 0.08f}, 1.1f);
  beacon.white = AddFlare(node, {}, Color::White, 0.3f);
  beacon.blue = AddFlare(node, {width * 0.3f, 0, 0}, {0.12f, 0.35f, 1}, 1.1f);
  beacon.MaxBright = 2;
  return beacon;
}

Siren& AddSiren(Node& parent, float range) {
  Siren& siren = AddVoice(parent, {}, {.Loop = true, .Range = range}).Object().Add<Siren>();
  siren.a = {sounds::SirenWail(), sounds::SirenYelp()};
  return siren;
}

Node& AddFlame(Node& parent, Vec3 position, float size) {
  Node& flame = parent.AddChild("Flame", position).SetLocalScale(Vec3::One * size).SetActive(false);
  // The mesh is cached under its name and shared, so `size` goes on the node's scale and must not
  // enter the shape. Both cones run towards -z, a short blue one inside a long, fainter orange
  // one.
  const MeshPtr shape = CachedMesh("exhaust flame", [](MeshBuilder& m) {
    m.Paint({1, 0.45f, 0.15f, 0.6f}).Cone({}, {0, 0, -2.2f}, 0.24f, 0.02f, 8, false);
    m.Paint({0.4f, 0.6f, 1, 0.9f}).Cone({}, {0, 0, -1}, 0.16f, 0.02f, 8);
  });
  Show(flame, shape, materials::Additive()).CastsShadow = false;
  return flame;
}

ParticleEmitter& AddSpray(Node& parent, std::string name, Vec3 position, Vec3 angles, float size) {
  ParticleEmitter& spray = effects::Spray(parent.AddChild(std::move(name), position, Quat::Euler(angles)), size);
  spray.PlayOnEnable = false;
  // It travels with the vehicle, or at speed its few puffs would be left far apart.
  spray.Local = true;
  spray.StartColorMin = spray.StartColorMax = palette::Snow.WithAlpha(0.42f);
  spray.StartLifetime = {0.4f, 0.7f};
  spray.StartSize = {size * 0.5f, size * 0.9f};
  spray.ConeAngle = 12;
  spray.EndSize = 3;
  spray.FadeOut = 0.8f;
  return spray;
}

Node& AddExplosion(Node& parent, std::string name, Vec3 position, float size) {
  // The node is hidden before the effects are added. Otherwise the sound, which plays on being
  // enabled, would go off while the vehicle is being built.
  Node& node = parent.AddChild(std::move(name), position).SetActive(false);
  Explode(node, size);
  return node;
}

Template ExplosionTemplate(float size) {
  return {"Explosion", [size](Node& node) {
            Explode(node, size);
            // Every spawned copy has to clear itself away. The blasts from AddExplosion have no
            // Fleeting, since they are part of the vehicle and wait there.
            node.Add<Fleeting>();
          }};
}

Template SplashTemplate(float size) {
  return {"Splash", [size](Node& node) {
            // The child is pitched by -90 degrees to throw the water upwards, which leaves the
            // spawned root unturned.
            Splash(node.AddChild("Water", {}, Quat::Euler(-90, 0, 0)), size);
            node.Add<Fleeting>();
          }};
}

WaterSplash& AddWaterSplash(Node& vehicle, float size) {
  Node& node = vehicle.AddChild("Splash", {}, Quat::Euler(-90, 0, 0)).SetActive(false);
  Splash(node, size);
  return node.Add<WaterSplash>();
}

void AddGroundSensor(Node& vehicle, Vec2 footprint, bool downwash) {
  Ombre& sensor = vehicle.Add<Ombre>();
  // Water is added to the layers already in the mask, so the sensor finds it as well as the
  // ground.
  sensor.layerGroundMask |= MaskOf(WaterLayer);
  sensor.OmbreOrigin = vehicle;
  sensor.OmbrePosition = vehicle.AddChild("Shadow").SetLayer(SmallLayer);
  Decal& shadow = sensor.OmbrePosition->Add<Decal>();
  // The shadow is larger than the vehicle: a footprint of 2 by 4 gives 2.9 by 5.8.
  shadow.Size = footprint * 1.45f;
  shadow.Tint = {0, 0, 0, 0.5f};

  const Quat upwards = Quat::Euler(-90, 0, 0);
  sensor.WaterPosition = vehicle.AddChild("Ripples", {}, upwards);
  ParticleEmitter& ripples = effects::Dust(*sensor.WaterPosition, downwash ? 2 : 0.4f, palette::Snow);
  ripples.StartLifetime = {0.3f, 0.6f};
  ripples.PlayOnEnable = false;
  if (downwash) {
    ParticleEmitter& dust = effects::Dust(sensor.OmbrePosition->AddChild("Dust", {}, upwards), 1.2f);
    dust.StartColorMin = dust.StartColorMax = palette::Sand.WithAlpha(0.14f);
    dust.PlayOnEnable = false;
    // A cone of 88 degrees, against 12 in AddSpray, spreads the dust and the ripples outwards over
    // the surface, like air pushed down by a rotor. Setting both together keeps them alike over
    // land and water.
    dust.ConeAngle = ripples.ConeAngle = 88;
    dust.Radius = ripples.Radius = 2;
    dust.StartSpeed = ripples.StartSpeed = {6, 10};
  }

  // The burnt mark and the fire share one hidden node, so activating it shows both.
  sensor.CrashPosition = vehicle.AddChild("Scorch").SetActive(false);
  Decal& scorch = sensor.CrashPosition->Add<Decal>();
  scorch.Size = {9, 9};
  scorch.Tint = {0.03f, 0.02f, 0.02f, 0.85f};
  effects::Fire(sensor.CrashPosition->AddChild("Fire", Vec3::Up * 0.5f), 1.6f);
}

// `tip` must be the right wing tip, with a positive x. Green goes there and red on its mirror
// image across the model's middle, as is the rule for aircraft position lights.
LightsManager& AddFlightLights(Node& vehicle, Node& model, Vec3 tip, Vec3 nose, Vec3 strobe) {
  LightsManager& lights = vehicle.Add<LightsManager>();
  lights.flareRight = AddFlare(model, tip, {0.15f, 1, 0.3f}, 1);
  lights.flareLeft = AddFlare(model, tip.WithX(-tip.x), {1, 0.12f, 0.08f}, 1);
  lights.flareLanding = {AddFlare(model, nose, palette::Headlight, 1.6f)};
  lights.lightLanding = {AddBeam(model, nose, 18)};
  lights.flareCollision = {AddFlare(model, strobe, Color::White, 2)};
  return lights;
}

// Both blasts wait hidden at `centre`, the little one at 0.4 of the size: 5 gives 2.
ExplodeAll& AddBreakUp(Node& vehicle, Vec3 centre, float size) {
  Node& node = vehicle.AddChild("Wreck", centre);
  ExplodeAll& breakUp = node.Add<ExplodeAll>();
  breakUp.BigExplosionEffect = AddExplosion(node, "BigExplosion", {}, size);
  breakUp.LittleExplosionEffect = AddExplosion(node, "LittleExplosion", {}, size * 0.4f);
  return breakUp;
}

void AddViews(VehiclePhysics& vehicle, Vec3 chase, Node& model, std::initializer_list<Pose> views) {
  // This is the factor from metres per second to km/h: 10 m/s is 36 km/h.
  vehicle.coefRealVitesse = 3.6f;
  vehicle.CAMERA_NEARCLIP = 1;
  // Assigning the list drops any earlier views and puts the chase view at index 0. That one hangs
  // on the vehicle and the others on the model, so only they follow a movement of the model within
  // the vehicle.
  vehicle.CameraPostions = {vehicle.Object().AddChild("Chase", chase)};
  for (const Pose& view : views) vehicle.CameraPostions.push_back(model.AddChild("View", view.Position, view.Rotation));
}

Node& AddZone(Node& parent, std::string name, Vec3 position, Vec3 size, Vec3 centre) {
  Node& zone = parent.AddChild(std::move(name), position).SetLayer(DefaultLayer);
  zone.Tag = Tag::Interractiv;
  zone.Add<BoxCollider>(size, centre).SetTrigger();
  return zone;
}

// The reach is added on both sides in width and length, but not in height: a doorway of 1 by 2 by
// 1 with a reach of 1.5 gives a zone of 4 by 2 by 4 around the same centre.
Node& AddReach(VehiclePhysics& vehicle, const Cockpit& cockpit) {
  vehicle.goCharacterInterractiveCar = vehicle.Object().AddChild("Seat");
  return AddZone(*vehicle.goCharacterInterractiveCar, "Reach", {},
                 cockpit.Doorway.Size() + Vec3{2, 0, 2} * cockpit.Reach, cockpit.Doorway.Centre());
}

void FitCockpit(InteractiveObject& seat, VehiclePhysics& vehicle, Node& model, const Cockpit& cockpit) {
  Node& holder = *vehicle.goCharacterInterractiveCar;
  const Vec3 door = cockpit.Doorway.Centre().Flat();
  // The node goes to the doorway's centre at height 0, and the collider's offset lifts the box
  // back into place: for a centre of (-1, 1, 0.5) the node is at (-1, 0, 0.5) and the box is
  // centred 1 above it.
  Node& start = AddZone(holder, "Start", door, cockpit.Doorway.Size(), cockpit.Doorway.Centre() - door);
  start.Add<InterractiveStart>();
  seat.interactionStartCollider = start.Get<Collider>();
  seat.animatorTriggerStart = cockpit.Straddled ? boarding::Straddle : boarding::Sit;
  seat.animatorTriggerInterrupt = boarding::LeaveSeat;
  seat.thisVehicle = vehicle;
  // The place is lowered by SeatedHipHeight so that a seated figure's hips, and not its origin,
  // come to `Hips`. It hangs on the model and moves with it, while the exit hangs on the holder
  // under the vehicle's root.
  seat.FinalSitPos = model.AddChild("Pilot", cockpit.Hips + Vec3::Down * SeatedHipHeight);
  seat.FinalOutPos = holder.AddChild("Exit", cockpit.Exit);
}

}  // namespace content::rigging
