#include <gtest/gtest.h>

#include "content/vehicles/templates.h"
#include "engine/physics/physics.h"
#include "engine/scene/game.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/car/car_physics.h"
#include "packages/driving/car_controller.h"

namespace content {
namespace {

using driving::CarController;

/// Every car of the catalogue on a flat road, taken as a player would take it.
class CarHandling : public testing::Test {
 protected:
  static constexpr float KerbFromRoute = 6;  // metres to the left of where the car starts its turn

  CarHandling() {
    Config::Step = GameStepEnum::Playing;
    Node::Create("Road").SetLayer(GroundLayer).SetPosition({0, -1, 0}).Add<BoxCollider>(Vec3{1000, 2, 1000});
  }
  ~CarHandling() override { Config::Step = GameStepEnum::Init; }

  /// Boards it as the control switch would, without the rest of the world: the handbrake off and the engine running.
  Node& AddCar(const CarRow& row) {
    Node& car = *Spawn({"Car", [&](Node& node) { BuildCar(node, row); }}).Find("Car");
    car.Get<game::CarPhysics>()->CancelAllCalls();  // it would park itself
    car.Get<Body>()->Drag = 0.05f;
    CarController& controller = *car.Get<CarController>();
    controller.handbrakeInput = 0;
    controller.StartEngine();
    game.Run(1.1f);
    return car;
  }

  /// A pavement along the left of the road, as high as the town's kerbs.
  static Node& AddPavement() {
    Node& pavement = Node::Create("Pavement").SetLayer(GroundLayer);
    pavement.SetPosition({-KerbFromRoute - 500, 0.07f, 0}).Add<BoxCollider>(Vec3{1000, 0.14f, 1000});
    return pavement;
  }

  Game game;
};

/// What lies where the car turns: nothing, a kerb that it mounts, or the debris of a crash on the road, standing on
/// edge.
enum class Surface { Road, Kerb, Debris };

TEST_F(CarHandling, EveryCarTurnsAtFullLockOnTheRoadOverAKerbAndThroughDebrisOnItsWheels) {
  for (const Surface surface : {Surface::Road, Surface::Kerb, Surface::Debris}) {
    const Ref<Node> pavement = surface == Surface::Kerb ? AddPavement() : Ref<Node>{};
    for (const CarRow& row : Cars()) {
      for (const float kmh : {40.f, 70.f, 100.f}) {
        SCOPED_TRACE(Format("{} at {} km/h, surface {}", row.Name, kmh, static_cast<int>(surface)));
        Node& car = AddCar(row);
        CarController& controller = *car.Get<CarController>();
        controller.maximumBrideSpeedCurrent = kmh;
        controller.gasInput = 1;
        for (int frame = 0; frame < 20 * 30 && controller.ForwardSpeed() * 3.6f < kmh - 3; ++frame)
          game.Frame(1.f / 30);
        ASSERT_GT(controller.ForwardSpeed() * 3.6f, kmh - 3);
        std::vector<Ref<Node>> debris;
        for (int i = 0; surface == Surface::Debris && i < 6; ++i) {
          const Pose pose{car.PointToWorld({i % 2 ? 0.8f : -0.8f, 0.3f, 6 + i * 2.5f}), Quat::Euler(0, 30.f * i, 80)};
          Node& part = Node::Create("Panel").SetLayer(LooseLayer).SetPose(pose);
          part.Add<BoxCollider>(Vec3{0.6f, 0.05f, 0.45f});
          part.Add<Body>().Mass = 25;  // as a crash throws them
          debris.push_back(part);
        }

        controller.steerInput = -1;
        const float heading = car.Angles().y;
        float lowest = 1, leftmost = 0, turned = 0;
        for (int frame = 0; frame < 4 * 30; ++frame) {
          game.Frame(1.f / 30);  // the frame rate of the low level
          lowest = Min(lowest, car.Up().y);
          leftmost = Min(leftmost, car.Position().x);
          turned = Max(turned, Abs(DeltaAngle(heading, car.Angles().y)));
        }
        EXPECT_GT(turned, 90);
        if (surface == Surface::Kerb) {
          EXPECT_LT(leftmost, -KerbFromRoute - 2) << "it never mounted the pavement";
        }
        EXPECT_GT(lowest, CosDeg(15)) << "it leant to " << std::acos(Clamp(lowest, -1, 1)) * RadToDeg << " degrees";
        EXPECT_GT(car.Up().y, CosDeg(5));
        for (const Ref<Node>& part : debris) {
          if (part) part->DestroyNow();
        }
        car.Root().DestroyNow();
      }
    }
    if (pavement) pavement->DestroyNow();
  }
}

TEST_F(CarHandling, EveryCarLeftOnItsSideOrItsRoofIsBackOnItsWheelsSoon) {
  int onItsSide = 0;
  for (const CarRow& row : Cars()) {
    for (const float roll : {90.f, -90.f, 180.f}) {
      SCOPED_TRACE(Format("{} rolled {} degrees", row.Name, roll));
      Node& car = AddCar(row);
      car.SetPose({car.Position() + Vec3::Up * 1.5f, Quat::Euler(0, 30, roll)});
      game.Run(1.5f);
      onItsSide += Abs(roll) == 90 && Abs(car.Up().y) < 0.1f;
      game.Run(car.Get<game::FlipHelper>()->MaxFlippedTime + 0.5f);
      EXPECT_GT(car.Up().y, CosDeg(5));
      car.Root().DestroyNow();
    }
  }
  EXPECT_GT(onItsSide, 0) << "no car came to rest on its side";
}

}  // namespace
}  // namespace content
