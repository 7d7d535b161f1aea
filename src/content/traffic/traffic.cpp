/*
 * Builds the everyday traffic: cars, pedestrians, the spawners that produce them and the lane
 * network they belong to. RegisterTraffic hands the builders to Resources under fixed names.
 * BuildSpawners then fills two spawners with one builder per model index, and each builder
 * assembles a complete car or pedestrian on the node it is given. Looks depend on the index alone,
 * so ModelCars can make the same car models ahead of time that BuildTrafficCar later asks for.
 */
#include "content/content.h"
#include "content/kit/effects.h"
#include "content/kit/synth.h"
#include "content/map/places.h"
#include "content/missions/markers.h"
#include "content/models/people/person.h"
#include "content/models/vehicles/car_model.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/rigging.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/marks.h"
#include "game/vehicles/traffic/pedestrian.h"
#include "game/vehicles/traffic/traffic_car.h"
#include "game/vehicles/traffic/traffic_handlers.h"
#include "game/world/lifetimes.h"
#include "packages/traffic/spawner.h"

namespace content {
namespace {

constexpr int CarModels = 12, PedestrianModels = 12;
// The length of the trigger box that AddDriver puts ahead of each car.
constexpr float SensorReach = 22;  // metres

// The lane map is derived from Roads() on the first call and shared from then on.
const traffic::LaneMap& Lanes() {
  static const traffic::LaneMap lanes(Roads());
  return lanes;
}

Sound TrafficEngine() {
  static const Sound sound = SynthLoop(1, [](Track& track) {
    // Both tones complete whole cycles in the one-second loop, so they join up where it repeats.
    track.Add(Tone{.Hz = 52, .Shape = Wave::Saw, .LowPass = 420}).Add(Tone{.Hz = 104, .Gain = 0.4f});
    track.Add(Hiss{.LowHz = 150, .HighHz = 900, .Gain = 0.5f});
  });
  return sound;
}

/// Lights a car's lamps after dusk.
class NightLamps : public Component {
 public:
  std::vector<Ref<Flare>> Lamps;

 private:
  void OnFrame() override {
    // The brightness is overwritten each frame, so a value set from elsewhere does not last.
    for (const auto& lamp : Lamps) lamp->Brightness = Atmosphere::Current().Night;
  }
};

void AddLamps(Node& root, const CarShape& shape) {
  auto& lamps = root.Add<NightLamps>().Lamps;
  for (const float side : {-1.f, 1.f}) {
    // The side mirrors x, and the 1.03 moves the flares 3% farther from the middle along z, so
    // that the bodywork does not swallow them.
    const Vec3 outside{side, 1, 1.03f};
    lamps.push_back(rigging::AddFlare(root, Scaled(shape.Headlight(), outside), palette::Headlight, 1));
    lamps.push_back(rigging::AddFlare(root, Scaled(shape.TailLight(), outside), palette::TailLight, 0.6f));
  }
}

void AddWheels(TSSimpleCar& car, CarStyle style) {
  for (int corner = 0; corner < 4; ++corner) {
    Node& hub = car.RealCar->AddChild("Wheel");
    Wheel& wheel = hub.Add<Wheel>();
    wheel.Radius = ShapeOf(style).WheelRadius;
    wheel.SuspensionDistance = 0.25f;
    // Corners 0 and 1 are the front ones. The stronger grip at the back keeps the tail from
    // sliding out before the nose does.
    wheel.SideGrip = corner < 2 ? 1.4f : 2.2f;
    wheel.Leverage = 0.25f;
    // The hub sits above the wheel's designed centre by the travel left once the spring has
    // sagged, so the car rests at its designed height. A Sag of 0.3 would give 0.25 * 0.7 = 0.175
    // m.
    hub.SetLocalPosition(ShapeOf(style).WheelCentre(corner) + Vec3::Up * (wheel.SuspensionDistance * (1 - wheel.Sag)));
    Show(hub.AddChild("Model"), CarWheelMesh(style)).CastsShadow = false;
    (corner < 2 ? car.FrontWheels : car.BackWheels).push_back(wheel);
  }
}

void AddDriver(Node& root, const CarLook& look) {
  const CarShape& shape = ShapeOf(look.Style);
  root.Add<traffic::Navigator>();
  auto& driver = root.Add<traffic::Driver>();
  driver.Type = look.Style == CarStyle::Van ? traffic::VehicleType::Heavy : traffic::VehicleType::Light;
  driver.Length = shape.Length;
  driver.StopsFor = MaskOf(PlayerLayer, PlayerBodyLayer, LooseLayer);
  // The centre lies half of the combined length ahead, so the box starts exactly at the front
  // bumper. For a car 4.4 m long the centre is at 13.2 m and the box spans 2.2 to 24.2 m.
  driver.PlayerSensor = root.AddChild("Sensor", {0, 1.3f, (shape.Length + SensorReach) / 2})
                            .Add<BoxCollider>(Vec3{shape.Width + 0.4f, 1.2f, SensorReach})
                            .SetTrigger();
}

void BuildTrafficCar(Node& root, int index) {
  const CarLook look = EverydayCar(index);
  const CarShape& shape = ShapeOf(look.Style);
  root.SetLayer(LooseLayer).Tag = Tag::TrafficCar;
  root.Add<Body>().Mass = 1400;
  // The collider leaves the lowest 0.3 m to the wheels and stops 0.1 m below the roof. A roof at
  // 1.5 m gives a height of 1.1 m, centred at 0.85 m.
  const float floor = 0.3f, height = shape.RoofHeight - floor - 0.1f;
  root.Add<BoxCollider>(Vec3{shape.Width, height, shape.Length}, Vec3{0, floor + height / 2, 0}).Friction = 0.3f;
  AddSound(root, TrafficEngine(), {.Volume = 0.3f, .Loop = true, .PlayOnEnable = true, .Range = 45});
  root.AddChild("Shadow", {0, 0.04f, 0}).Add<Decal>().Size = {shape.Width * 1.6f, shape.Length * 1.35f};
  AddLamps(root, shape);
  AddDriver(root, look);

  auto& car = root.Add<TSSimpleCar>();
  // Vans and taxis are exempt from arrest.
  car.CanBeArrested = look.Style != CarStyle::Van && !(look.Extras & TaxiSign);
  car.carCanCrash = true;
  car.brakeTorque = 1100;
  car.RefreshTime = 0.1f;
  car.CoM = root.AddChild("CoM", {0, 0.45f, 0.1f});
  const VehicleModel& model = CarModel(look);
  MeshView& imposter = Show(root.AddChild("Imposter"), model.Whole);
  imposter.Farther = {{CoarseFrom, model.Coarse}};
  car.ImposterCar = imposter.Object();
  car.RealCar = Show(root.AddChild("Real"), CarBodyMesh(look)).Object();
  AddWheels(car, look.Style);
  car.ArrestBeacon = AddPointer(root, shape.RoofHeight + 1, 1.3f, palette::Red);
  Node& bonnet = root.AddChild("Smoke", {0, shape.NoseHeight, shape.FrontAxle}, Quat::Euler(-90, 0, 0));
  car.crashedSmokes = effects::Smoke(bonnet, 1);
  AddSound(bonnet, sounds::Crash(index), {.Range = 120});
}

void BuildPedestrian(Node& root, int index) {
  Animator& animator = AddPerson(root, CivilianLook(index), PedestrianGraph());
  animator.AppliesRootMotion = true;
  animator.DetailDistance = 45;
  // This comes after AddPerson so that the nodes of the person's model are covered too.
  root.SetLayerOfTree(SmallLayer).Tag = Tag::Pedestrian;
  Body& body = root.Add<Body>();
  body.Mass = 20;
  // A person is moved by the animation and must stay upright when bumped, so physics may not
  // rotate the body.
  body.FrozenAxes = FrozenRotation;
  root.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0}).Friction = 0;
  root.Add<traffic::Walker>();
  // The trigger is 5 m square and, being 3 m high around 2.2 m, reaches from 0.7 to 3.7 m above
  // the ground. Its contacts go to the controller on the root.
  Node& space = root.AddChild("Personal space", {0, 2.2f, 0});
  space.Add<BoxCollider>(Vec3{5, 3, 5}).SetTrigger();
  space.Add<PedestrianContactTrigger>().myController = root.Add<PedestrianController>();
}

traffic::Spawner& AddSpawner(Node& root, const char* name, int models, void (*build)(Node&, int)) {
  auto& spawner = root.AddChild(name).Add<traffic::Spawner>();
  // Each entry captures its own index by value, so a model's builder gives the same look every
  // time it runs.
  for (int index = 0; index < models; ++index)
    spawner.Models.push_back({name, [=](Node& node) { build(node, index); }});
  return spawner;
}

void BuildSpawners(Node& root) {
  auto& handler = root.Add<TrafficSpawnerHandler>();
  handler.carTrafficSpawner = AddSpawner(root, "Traffic car", CarModels, BuildTrafficCar);
  handler.pedTrafficSpawner = AddSpawner(root, "Pedestrian", PedestrianModels, BuildPedestrian);
  handler.pedTrafficSpawner->Spawns = traffic::Spawner::Kind::Pedestrians;
  handler.pedTrafficSpawner->MaxDistance = 100;
}

// The results are dropped on purpose: these are the lookups that BuildTrafficCar makes, done
// before a car needs them.
void ModelCars() {
  for (int index = 0; index < CarModels; ++index) {
    CarModel(EverydayCar(index));
    CarBodyMesh(EverydayCar(index));
  }
}

}  // namespace

// Lanes and ModelCars are passed beside the builders as preparation: they add nothing to a scene
// and just make what the builders look up.
void RegisterTraffic() {
  Resources::Register(
      "Traffic/Manager", [](Node& root) { root.Add<traffic::Network>(Lanes()); }, [] { Lanes(); });
  Resources::Register("Traffic/Spawners", BuildSpawners, ModelCars);
  Resources::Register("WatterSplashCar", [](Node& root) {
    effects::Splash(root.AddChild("Splash", {}, Quat::Euler(-90, 0, 0)), 5);
    AddSound(root, sounds::Splash(), {.PlayOnEnable = true, .Range = 200});
    root.Add<DestroyTime>().timeDestroy = 4;
  });
}

}  // namespace content
