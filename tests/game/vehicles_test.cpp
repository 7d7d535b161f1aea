/*
 * Vehicles and their parts are built with the content builders, in an otherwise empty game, and
 * run for simulated seconds. Each test makes its nodes, gives its orders and lets time pass before
 * it checks positions, speeds or events. Limits are often checked from both sides, once before
 * something is due and once after. The tolerances leave room for the physics, which steers and
 * floats the bodies.
 */
#include <gtest/gtest.h>

#include "content/vehicles/actors.h"
#include "content/vehicles/tools.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/scene/game.h"
#include "game/core/config.h"
#include "game/core/utils.h"
#include "game/vehicles/boat/boat_physics.h"
#include "game/vehicles/car/car_helpers.h"
#include "game/vehicles/lights.h"

namespace content {
namespace {

class Vehicles : public testing::Test {
 protected:
  Vehicles() { CosSinFast::InitTab(); }

  // The boat belongs to the game's scene, so the reference is good until its node is destroyed.
  BoatAI& LaunchBoat(const std::vector<Vec3>& course) {
    // The box is 10 high with its centre 5 below the origin, so the water's surface lies at height
    // 0. As a trigger it holds nothing up: the boat has to float by its own forces.
    Node::Create("Sea").SetLayer(WaterLayer).Add<BoxCollider>(Vec3{2000, 10, 2000}, Vec3::Down * 5).SetTrigger();
    Node& waypoints = Node::Create("Course");
    AddCheckPoints(waypoints, course, 1);
    BoatAI& pilot =
        *Spawn({"Boat", [&](Node& node) { AddAiBoat(node, Config::BoatEnum::Default, palette::Red, waypoints); }})
             .Get<BoatAI>();
    pilot.StartMision();
    pilot.canControl = true;
    return pilot;
  }

  Game game;
};

TEST_F(Vehicles, ACarOnItsRoofOrItsSideIsRightedAndOneOnASlopeIsNot) {
  Config::Step = GameStepEnum::Playing;
  // Rolls to either side are covered. The upward axis has a height of 0.07 at 86 degrees and 0.17
  // at -80, but 0.82 at 35, which counts as a slope.
  const std::pair<float, bool> cases[] = {{180, true}, {86, true}, {-80, true}, {35, false}, {0, false}};
  std::vector<Node*> cars;
  for (const auto& [roll, righted] : cases) {
    cars.push_back(&Node::Create("Car").SetPose({{0, 1, 0}, Quat::Euler(0, 40, roll)}));
    cars.back()->Add<FlipHelper>().MaxFlippedTime = 3;
  }
  // Half a second short of MaxFlippedTime, and the next run goes half a second past it.
  game.Run(2.5f);
  for (const Node* car : cars) EXPECT_EQ(car->Position().y, 1) << "righted too soon";
  game.Run(1);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const auto [roll, righted] = cases[i];
    // Righting lifts a car by 2, from 1 to 3. The cars have no body to make them fall, so the
    // heights can be compared exactly.
    EXPECT_EQ(cars[i]->Position().y, righted ? 3 : 1) << roll << " degrees";
    EXPECT_NEAR(cars[i]->Up().y, righted ? 1 : CosDeg(roll), 1e-4f) << roll << " degrees";
    EXPECT_NEAR(cars[i]->Angles().y, 40, 0.01f) << roll << " degrees";
  }
  // This setting outlives the test's game, so it is put back for the tests that follow.
  Config::Step = GameStepEnum::Init;
}

TEST_F(Vehicles, ABoatFloatsRoundItsCourseAndStopsPastTheLastMark) {
  BoatAI& pilot = LaunchBoat({{0, 0, 150}, {150, 0, 250}, {300, 0, 150}, {300, 0, 0}});
  game.Run(4);
  EXPECT_NEAR(pilot.carController->Speed, pilot.carController->maxVelocity, 1);
  EXPECT_NEAR(pilot.Object().Position().y, 0, 0.15f);
  game.Run(36);
  EXPECT_TRUE(pilot.isFinnished);
  EXPECT_LT(pilot.carController->Speed, 1);
  // The boat coasts to a stop after the last mark, so it is allowed up to 70 metres from it.
  EXPECT_LT(Distance(pilot.Object().Position(), {300, 0, 0}), 70);
}

TEST_F(Vehicles, ABoatWithACapOfZeroOrWithoutACourseLiesStill) {
  BoatAI& held = LaunchBoat({{100, 0, 100}});
  held.carController->SetMaxSpeed(0);
  game.Run(2);
  EXPECT_EQ(held.carController->Speed01, 0);
  EXPECT_LT(held.Object().Position().Length(), 0.2f);
  // The next boat starts at the same place, so this one must be gone at once.
  held.Object().DestroyNow();

  BoatAI& idle = LaunchBoat({});
  game.Run(2);
  EXPECT_LT(idle.Object().Position().Length(), 0.2f);
}

TEST_F(Vehicles, AnAiAircraftFliesItsChainObeysItsMarksAndStopsAtTheEnd) {
  const auto chain =
      AddCheckPoints(Node::Create("Route"),
                     {{0, 0, 0}, {0, 0, 200}, {100, 60, 600}, {500, 30, 600}, {800, 0, 600}, {1000, 0, 600}}, 30);
  // A 2 takes the gear up, as checked after 26 seconds, and a 1 puts it down again for the end.
  chain[2]->LandingGear = 2;
  chain[3]->LandingGear = 1;
  chain[3]->FollowStop = true;
  AircraftAI& pilot =
      *Spawn({"Aircraft", [](Node& node) { AddAiAircraft(node, Config::AircraftEnum::G100); }}).Get<AircraftAI>();
  int stops = 0;
  pilot.SetStopFollowEvent.Listen([&] { ++stops; });
  pilot.SetGoalAndGo(chain[0]);
  game.Run(26);
  EXPECT_FALSE(pilot.GearON);
  game.Run(50);
  EXPECT_TRUE(pilot.GearON);
  EXPECT_EQ(stops, 1);
  // At the end of the chain the pilot switches itself off, and the aircraft stays within a metre
  // of the last mark.
  EXPECT_FALSE(pilot.IsEnabled());
  EXPECT_LT(Distance(pilot.Object().Position(), {1000, 0, 600}), 1);
}

TEST_F(Vehicles, TheLadderPaysOutToItsLimitHangsTogetherAndHaulsIn) {
  Node& hook = Node::Create("PlayerLadder").SetPosition({0, 50, 0});
  Ladder& ladder = *Spawn({"Winch", [&](Node& node) { AddLadder(node, hook); }}).GetInChildren<Ladder>();
  game.Frame();
  ladder.ExtandRope();
  game.Run(14);
  EXPECT_GE(ladder.allLadder.size(), 9u);
  EXPECT_LE(ladder.allLadder.size(), 10u);
  EXPECT_EQ(ladder.TargetSpeed(), 0);
  // The front piece is the lowest, nine piece heights under the hook at 50. It is also the one
  // left after hauling in, back at the hook.
  EXPECT_NEAR(ladder.allLadder.front()->Position().y, 50 - 9 * ladder.HeightLadder, 0.5f);

  ladder.RetractRope();
  game.Run(14);
  ASSERT_EQ(ladder.allLadder.size(), 1u);
  EXPECT_NEAR(ladder.allLadder.front()->Position().y, 50, 0.01f);
}

TEST_F(Vehicles, TheStrobeFlashesTwiceEveryTwoSecondsUntilItIsSwitchedOff) {
  Node& node = Node::Create("Aircraft");
  LightsManager& lights = node.Add<LightsManager>();
  lights.flareCollision = {node.Add<Flare>()};
  const auto countFlashes = [&](int frames) {
    int flashes = 0;
    for (bool lit = false; frames-- > 0; game.Frame()) {
      const bool now = lights.flareCollision[0]->Brightness > 0;
      // Counts a frame that is lit after one that was not, so a flash lasting several frames
      // counts once: off, on, on, off, on makes 2.
      flashes += !std::exchange(lit, now) && now;
    }
    return flashes;
  };
  lights.SetLightCollision(true);
  // At 60 frames a second this is 3 seconds, which holds the pair of one cycle and the pair of the
  // next.
  EXPECT_EQ(countFlashes(3 * 60), 4);
  lights.SetLightCollision(false);
  EXPECT_EQ(countFlashes(3 * 60), 0);
}

TEST_F(Vehicles, OneIndicatorPutsTheOtherOut) {
  Node& node = Node::Create("Car");
  node.Add<driving::CarController>();
  LightsManagerCar& lights = node.Add<LightsManagerCar>();
  lights.SetIndicatorL(true);
  lights.SetIndicatorR(true);
  EXPECT_FALSE(lights.bIndicatorL);
  EXPECT_EQ(node.Get<driving::CarController>()->indicator, driving::CarController::Indicator::Right);
}

TEST_F(Vehicles, ARocketHomesOnItsTargetAndEndsOnlyOnce) {
  WeaponSystem& pod = Node::Create("Pod").Add<WeaponSystem>();
  // The pod is here only to receive the rocket's report of a miss, so its own updates are switched
  // off.
  pod.SetEnabled(false);
  int misses = 0;
  pod.SetEventRocketMissed.Listen([&] { ++misses; });
  Node& target = Node::Create("Target").SetPosition({15, -10, 150});
  target.Tag = Tag::Demolition;
  target.Add<BoxCollider>(Vec3::One * 4);
  // The Ref turns empty once the rocket is destroyed, which is how the test sees that it has
  // ended.
  const auto fire = [&]() -> Ref<Rocket> {
    Rocket& rocket = *Spawn(RocketTemplate()).Get<Rocket>();
    rocket.myWeaponS = pod;
    rocket.currentTarget = target;
    rocket.VitesseChercheuseX = rocket.VitesseChercheuseY = 0.2f;
    return rocket;
  };
  const Ref<Rocket> first = fire();
  game.Run(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(misses, 0);

  // Long frames hold several steps, in each of which it could expire again.
  const Ref<Rocket> second = fire();
  game.Run(0.5f);
  // With its target gone in mid-flight, this rocket can only run out of time, and that must be
  // reported as a single miss.
  target.DestroyNow();
  game.Run(4, 10);
  EXPECT_FALSE(second);
  EXPECT_EQ(misses, 1);
}

}  // namespace
}  // namespace content
