/*
 * Drives cars through the physics on flat ground and judges them by where they get to, how fast
 * and at what lean. `AddCar` returns a car with its engine already running, steered by the test
 * through its inputs or, given a route, by an `AiDriver`. `RunUntil` then steps the game until
 * something comes true. `node` refers to the latest car, and that is the one that `Slip` and
 * `lean` measure.
 */
#include <gtest/gtest.h>

#include "content/vehicles/actors.h"
#include "engine/physics/physics.h"
#include "engine/scene/game.h"

namespace content {
namespace {

using driving::AiDriver;
using driving::CarController;

class Driving : public testing::Test {
 protected:
  Driving() {
    // The tiles' tops are at height 0, and together they reach from z = -200 to 1400, enough for
    // the run at 190 km/h.
    for (int tile = 0; tile < 4; ++tile) AddBlock({0, -1, 400.f * tile}, {400, 2, 400});
  }

  static Node& AddBlock(Vec3 centre, Vec3 size) {
    Node& block = Node::Create("Block").SetLayer(GroundLayer).SetPosition(centre);
    block.Add<BoxCollider>(size);
    return block;
  }

  /// A car whose engine runs. Without a route, nobody drives it.
  CarController& AddCar(CarStyle style = CarStyle::Saloon, std::vector<Vec3> route = {}) {
    node = Spawn(
        {"Car", [&](Node& car) { AddAiCar(car, CivilianCar(style, palette::Red), route).SetEnabled(!route.empty()); }});
    CarController& car = *node->Get<CarController>();
    car.canControl = true;
    car.StartEngine();
    // Just over the second that the engine takes to start.
    game.Run(1.1f);
    return car;
  }

  /// False if `done` has not come true in that time. It keeps the car's worst lean.
  bool RunUntil(float seconds, const std::function<bool()>& done) {
    // The condition is asked before each frame and once more at the end, so coming true on the
    // last frame still counts. `lean` is not reset here.
    for (const float end = Clock::Time() + seconds; Clock::Time() < end && !done(); game.Frame()) {
      lean = Max(lean, Angle(node->Up(), Vec3::Up));
    }
    return done();
  }
  float Slip() const { return Angle(node->Get<Body>()->Velocity().Flat(), node->Forward().Flat()); }

  Game game;
  Ref<Node> node;
  float lean = 0;  // degrees
};

TEST_F(Driving, TheEngineTakesASecondToStartUnlessItIsKilled) {
  CarController& car = AddCar();
  car.StartEngine();
  game.Run(0.9f);
  EXPECT_FALSE(car.engineRunning);
  game.Run(0.2f);
  EXPECT_TRUE(car.engineRunning);

  car.StartEngine();
  game.Run(0.5f);
  // Killed halfway through its start, the engine must not come on later, and the gas must not move
  // the car.
  car.KillEngine();
  car.gasInput = 1;
  game.Run(2);
  EXPECT_FALSE(car.engineRunning);
  EXPECT_LT(node->Position().Flat().Length(), 0.2f);
}

TEST_F(Driving, ItRunsStraightUpThroughTheGearsToItsCapThenBrakesAndReverses) {
  CarController& car = AddCar();
  car.maximumBrideSpeedCurrent = 190;
  car.gasInput = 1;
  EXPECT_TRUE(RunUntil(5, [&] { return car.ForwardSpeed() * 3.6f > 100; }));
  game.Run(12);
  EXPECT_NEAR(car.ForwardSpeed() * 3.6f, 190, 1);
  EXPECT_EQ(car.Gear(), car.Gears);
  EXPECT_LT(Abs(node->Position().x), 2);

  car.gasInput = -1;
  car.brakeInput = 1;
  // From 190 km/h, about 53 m/s, to 8 m/s backwards in 6.5 s takes more than 9 m/s² on average.
  EXPECT_TRUE(RunUntil(6.5f, [&] { return car.ForwardSpeed() < -8; }));
  car.canControl = false;
  EXPECT_TRUE(RunUntil(2, [&] { return Abs(car.ForwardSpeed()) < 0.05f; }));
}

TEST_F(Driving, AtFullLockEveryStyleLeansAndGripsButSlidesUnderTheHandbrake) {
  for (const CarStyle style :
       {CarStyle::Saloon, CarStyle::Supercar, CarStyle::Van, CarStyle::Offroader, CarStyle::Limousine}) {
    SCOPED_TRACE(static_cast<int>(style));
    lean = 0;
    CarController& car = AddCar(style);
    car.maximumBrideSpeedCurrent = 100;
    car.gasInput = 1;
    game.Run(5);
    car.steerInput = 1;
    // Expecting false also makes it run the full two seconds, in which the lean is gathered.
    EXPECT_FALSE(RunUntil(2, [&] { return Slip() > 12; }));
    EXPECT_GT(node->Angles().y, 50);
    EXPECT_GT(lean, 1);
    car.handbrakeInput = 1;
    EXPECT_TRUE(RunUntil(1.5f, [&] { return Slip() > 25; }));
    EXPECT_LT(lean, 10);
    node->DestroyNow();
  }
}

TEST_F(Driving, AKerbTakenAtASlantNeitherStopsNorFlipsIt) {
  // The kerb's edge is at x = 2 and its top 0.18 m up; the car comes along x = 0 and steers across
  // it.
  AddBlock({52, 0.09f, 100}, {100, 0.18f, 200});
  CarController& car = AddCar(CarStyle::Supercar);
  car.gasInput = 1;
  game.Run(4);
  car.steerInput = 1;
  // Never true, so this only passes the time while keeping the worst lean.
  RunUntil(2, [] { return false; });
  EXPECT_GT(node->Position().x, 10);
  EXPECT_GT(car.ForwardSpeed(), 22);
  EXPECT_LT(lean, 15);
}

TEST_F(Driving, TheDriverKeepsToItsRouteResumesAfterAStopAndFinishesItsLaps) {
  CarController& car = AddCar(CarStyle::Saloon, {{0, 0, 150}, {100, 0, 150}, {100, 0, -30}, {0, 0, -30}, {0, 0, 0}});
  AiDriver& driver = *node->Get<AiDriver>();
  driver.TotalLap = 2;
  driver.SpeedRatio = 0.5f;
  game.Run(6);
  EXPECT_NEAR(car.ForwardSpeed() * 3.6f, driver.MaximumSpeed / 2, 3);
  car.canControl = false;
  game.Run(4);
  EXPECT_LT(Abs(car.ForwardSpeed()), 0.1f);

  car.canControl = true;
  driver.SpeedRatio = 1;
  float farthestOff = 0;
  EXPECT_TRUE(RunUntil(75, [&] {
    const Vec3 p = node->Position();
    // The distance to the nearest of the four lines that the route's sides lie on.
    farthestOff = Max(farthestOff, std::min({Abs(p.x), Abs(p.x - 100), Abs(p.z - 150), Abs(p.z + 30)}));
    return driver.isFinnished;
  }));
  EXPECT_EQ(driver.lap, 2);
  EXPECT_LT(farthestOff, 3.5f);
  game.Run(2);
  EXPECT_LT(node->Position().Length(), 3);
}

TEST_F(Driving, TheDriverPassesAStandingCarAndGetsOffItsRoof) {
  AddBlock({0, 0.8f, 70}, {1.9f, 1.6f, 4.5f}).SetLayer(LooseLayer);
  CarController& car = AddCar(CarStyle::Saloon, {{0, 0, 300}});
  game.Run(2);
  // It also stops once the car is slow, so a driver stuck behind the block fails the next check
  // without waiting.
  EXPECT_TRUE(RunUntil(6, [&] { return node->Position().z > 85 || car.ForwardSpeed() < 5; }));
  EXPECT_GT(node->Position().z, 85);

  // Upside down, 2 m up and at rest: the driver has to right the car before it can finish.
  node->SetPose({node->Position() + Vec3::Up * 2, Quat::Euler(0, 0, 180)});
  node->Get<Body>()->SetVelocity({});
  EXPECT_TRUE(RunUntil(25, [&] { return node->Get<AiDriver>()->isFinnished; }));
}

}  // namespace
}  // namespace content
