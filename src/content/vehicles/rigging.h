#pragma once

#include "content/kit/synth.h"
#include "content/models/vehicles/vehicle_model.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"

namespace game {
class ExplodeAll;
class Gyrophare;
class InteractiveObject;
class LightsManager;
class Siren;
class VehiclePhysics;
class WaterSplash;
}  // namespace game

// The fittings that the vehicles' templates share.
namespace content::rigging {

/// Shows a model's pieces under one node. From `farFrom` metres the body's view shows the whole model instead, and
/// from `CoarseFrom` its coarse whole if it has one.
class Assembly {
 public:
  Assembly(Node& parent, const VehicleModel& model, float farFrom);

  /// The node that shows the piece, empty if the model has none. Its parent is the piece's pivot, and has its name.
  Ref<Node> operator[](std::string_view name) const;
  /// Those of the pieces that the model has.
  std::vector<Ref<Node>> operator()(std::initializer_list<std::string_view> names) const;

 private:
  Node& parent;
};

/// A sound source on a child of its own.
SoundSource& AddVoice(Node& parent, Sound clip, const SourceOptions& options = {});
/// It starts dark.
Flare& AddFlare(Node& parent, Vec3 position, const Color& tint, float size);
/// A spot light that shines ahead and `dip` degrees down. It starts off.
Light& AddBeam(Node& parent, Vec3 position, float dip);
/// The flashes of a light bar that stands on `base`.
Gyrophare& AddBeacon(Node& parent, Vec3 base, float width);
Siren& AddSiren(Node& parent, float range);
/// An exhaust's flame, which points backwards and starts hidden.
Node& AddFlame(Node& parent, Vec3 position, float size);
/// Spray that waits to be played, thrown along `angles`.
ParticleEmitter& AddSpray(Node& parent, std::string name, Vec3 position, Vec3 angles, float size);
/// It shows its blast, with the bang, when it is activated.
Node& AddExplosion(Node& parent, std::string name, Vec3 position, float size);
Template ExplosionTemplate(float size);
Template SplashTemplate(float size);
WaterSplash& AddWaterSplash(Node& vehicle, float size);

/// The ground sensor with its effects. `footprint` is the shadow's width and length.
void AddGroundSensor(Node& vehicle, Vec2 footprint, bool downwash);
/// Position lights at `tip` and its mirror image, a landing light and a strobe.
LightsManager& AddFlightLights(Node& vehicle, Node& model, Vec3 tip, Vec3 nose, Vec3 strobe);
ExplodeAll& AddBreakUp(Node& vehicle, Vec3 centre, float size);
/// The chase camera's target, then the fixed views.
void AddViews(VehiclePhysics& vehicle, Vec3 chase, Node& model, std::initializer_list<Pose> views);

Node& AddZone(Node& parent, std::string name, Vec3 position, Vec3 size, Vec3 centre);

/// Where the officer boards anything but a car.
struct Cockpit {
  Vec3 Hips;       // in the model's space
  Vec3 Exit;       // where he stands on leaving
  Bounds Doorway;  // in here he is seated at once
  float Reach;     // metres beyond it within which he can ask to get in
  bool Straddled = false;
};
/// Returns the node that is to carry the seat object, for `FitCockpit`.
Node& AddReach(VehiclePhysics& vehicle, const Cockpit& cockpit);
void FitCockpit(InteractiveObject& seat, VehiclePhysics& vehicle, Node& model, const Cockpit& cockpit);
template <class Interaction>
void AddCockpit(VehiclePhysics& vehicle, Node& model, const Cockpit& cockpit) {
  FitCockpit(AddReach(vehicle, cockpit).Add<Interaction>(), vehicle, model, cockpit);
}

}  // namespace content::rigging
