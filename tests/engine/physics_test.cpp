/*
 * Sets up small scenes, advances them by whole physics steps of 0.02 s and compares the outcome
 * with figures worked out by hand. The fixture builds boxes, ground and cars from nodes, and a
 * Probe on a node counts the contact and trigger calls it receives. A box without a Body is fixed
 * scenery; adding a Body lets it move. The tests cover forces, contacts, sleep, triggers, casts,
 * wheels and joints, and they advance time through Steps, so durations are exact in steps, not
 * frames.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/physics/joint.h"
#include "engine/physics/wheel.h"
#include "engine/scene/game.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Counts what its node is told.
struct Probe : Component {
  // Begins goes up first, so First keeps the earliest contact and later ones leave it alone.
  void OnContactBegin(const Contact& contact) override { ++Begins, First = Begins == 1 ? contact : First; }
  void OnContactStay(const Contact&) override { ++Stays; }
  void OnContactEnd(const Contact&) override { ++Ends; }
  void OnTriggerEnter(const Collider&) override {
    ++Enters;
    if (HideOnEnter) Object().SetActive(false);
  }
  void OnTriggerStay(const Collider&) override { ++Insides; }
  void OnTriggerExit(const Collider&) override { ++Exits; }

  int Begins = 0, Stays = 0, Ends = 0, Enters = 0, Insides = 0, Exits = 0;
  bool HideOnEnter = false;
  Contact First;
};

class PhysicsTest : public testing::Test {
 protected:
  static Node& Box(Vec3 position, Vec3 size = Vec3::One) {
    Node& node = Node::Create("Box").SetPosition(position);
    node.Add<BoxCollider>(size);
    return node;
  }
  // Centred half a unit down, so that its top is at y 0.
  static Node& Floor() { return Box({0, -0.5f, 0}, {400, 1, 400}); }
  // Ground of 41 by 41 heights spaced 10 apart, 400 on a side from the corner at (2000, 2000). The
  // height grows along x alone: at x 2120 with a rise of 0.25 it is 30.
  static Node& Slope(float rise) {
    auto field = std::make_shared<HeightField>(HeightField{41, 41, 10});
    for (int i = 0; i < 41 * 41; ++i) field->Heights.push_back(i % 41 * 10 * rise);
    Node& node = Node::Create("Ground").SetPosition({2000, 0, 2000});
    node.Add<HeightFieldCollider>(field);
    return node;
  }
  // Adds four wheels in the order front left, front right, rear left, rear right. The list keeps
  // growing, so with several cars the wheels of car i begin at i * 4.
  Body& Car(Vec3 position) {
    Node& node = Box(position, {1.8f, 0.8f, 4.2f});
    Body& body = node.Add<Body>();
    body.Mass = 1400;
    body.SetCentreOfMass({0, -0.2f, 0.3f});
    for (const Vec3 hub :
         {Vec3{-0.8f, -0.2f, 1.4f}, {0.8f, -0.2f, 1.4f}, {-0.8f, -0.2f, -1.4f}, {0.8f, -0.2f, -1.4f}}) {
      wheels.push_back(&node.AddChild("Wheel", hub).Add<Wheel>());
    }
    return body;
  }
  // Frames of 0.01 s are shorter than a step, so it counts the steps taken, not the frames.
  void Steps(int count) {
    for (const int goal = game.StepCount() + count; game.StepCount() < goal;) game.Frame(0.01f);
  }

  Game game;
  std::vector<Wheel*> wheels;
};

TEST_F(PhysicsTest, DragIsARatePerSecondAppliedAfterForces) {
  Body& body = Box({}).Add<Body>();
  body.Mass = 2;
  body.Drag = 18;
  body.SetVelocity({10, 0, 0});
  body.AddForce({100, 0, 0});
  body.AddForce({0, 0, 4}, ForceMode::Impulse);
  body.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
  // The force waits for the next step; the velocity just set is still unchanged.
  EXPECT_EQ(body.Velocity().x, 10);
  Steps(1);
  // The force adds 100 / 2 * 0.02 = 1 to the 10, and drag then leaves 1 - 18 * 0.02 = 0.64 of it.
  // The impulse adds 4 / 2 = 2 along z and is damped alike.
  EXPECT_NEAR(body.Velocity().x, 11 * 0.64f, 1e-4f);
  EXPECT_NEAR(body.Velocity().y, -9.81f * 0.02f * 0.64f, 1e-4f);
  EXPECT_NEAR(body.Velocity().z, 2 * 0.64f, 1e-4f);
  // The 50 asked for is held to 7.
  EXPECT_NEAR(body.AngularVelocity().y, 7, 1e-4f);
  EXPECT_GT(body.Object().Forward().x, 0.1f);
}

TEST_F(PhysicsTest, ContactsNameTheChildAndStayOncePerBodyPair) {
  Floor().Tag = "Floor";
  Node& table = Node::Create("Table").SetPosition({0, 2, 0});
  Body& body = table.Add<Body>();
  Probe& probe = table.Add<Probe>();
  // A disabled component still hears of contacts.
  probe.SetEnabled(false);
  for (const float x : {-1.f, 1.f}) table.AddChild("Leg", {x, 0, 0}).Add<BoxCollider>().Object().Tag = "Leg";
  Steps(60);
  EXPECT_NEAR(table.Position().y, 0.5f, 0.03f);
  // One begin comes for each leg, but stays and the end are told once for the whole table.
  EXPECT_EQ(probe.Begins, 2);
  EXPECT_TRUE(probe.First.Own->HasTag("Leg") && probe.First.Other->HasTag("Floor"));
  EXPECT_NEAR(probe.First.Normal.y, 1, 1e-3f);
  // A fall of 1.5 ends at about 5.4 a second. The sign is that of the other body's velocity minus
  // one's own, so a floor struck from above gives a positive y.
  EXPECT_NEAR(probe.First.RelativeVelocity.y, 5.5f, 0.4f);
  const int stays = probe.Stays;
  Steps(10);
  EXPECT_EQ(probe.Stays, stays + 10);
  body.SetVelocity({0, 5, 0});
  Steps(5);
  EXPECT_EQ(probe.Ends, 1);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportGoesOrIsIgnored) {
  for (const int way : {0, 1, 2}) {
    // The floors get layers 4, 5 and 6, so ignoring layer 6 affects the third one alone.
    Node& floor = Box({way * 20.f, -0.5f, 0}, {5, 1, 5}).SetLayer(4 + way);
    Body& body = Box({way * 20.f, 0.5f, 0}).Add<Body>();
    Steps(200);
    ASSERT_TRUE(body.IsSleeping());
    if (way == 0) floor.DestroyNow();
    if (way == 1) floor.Get<Collider>()->SetTrigger();
    if (way == 2) Physics::IgnoreLayers(0, 6);
    // One second of free fall is about 4.9, enough to pass -3 if the body wakes up promptly.
    Steps(50);
    EXPECT_LT(body.Object().Position().y, -3) << way;
  }
}

TEST_F(PhysicsTest, TriggersSeeKinematicTeleportedAndRestingBodies) {
  Node& zone = Box({}, {4, 4, 4});
  zone.Get<Collider>()->SetTrigger();
  Probe& probe = zone.Add<Probe>();
  // Scenery inside the zone without a Body is not reported.
  Box({1, 0, 0});
  Node& visitor = Box({50, 0, 0});
  Probe& own = visitor.Add<Probe>();
  visitor.Add<Body>().SetKinematic(true);
  visitor.AddChild("Second").Add<SphereCollider>();
  Steps(2);
  EXPECT_EQ(probe.Enters, 0);
  visitor.SetPosition({});
  Steps(4);
  // The visitor has two colliders on one body, and each enters by itself. Both the zone and the
  // visitor are told.
  EXPECT_EQ(probe.Enters, 2);
  EXPECT_EQ(own.Enters, 2);
  // The step of entering counts as no stay, so three steps remain for two colliders.
  EXPECT_EQ(probe.Insides, 6);
  // Switching the zone off forgets who was inside without an exit call, so both colliders enter
  // afresh.
  zone.SetActive(false).SetActive(true);
  Steps(1);
  EXPECT_EQ(probe.Enters, 4);
  EXPECT_EQ(probe.Exits, 0);
  zone.SetPosition({0, 20, 0});
  Steps(1);
  EXPECT_EQ(probe.Exits, 2);
}

TEST_F(PhysicsTest, AGateThatSwitchesItselfOffHearsOfOneColliderOnly) {
  Node& gate = Box({});
  gate.Get<Collider>()->SetTrigger();
  Probe& probe = gate.Add<Probe>();
  probe.HideOnEnter = true;
  Node& car = Box({});
  car.Add<Body>();
  car.AddChild("Roof").Add<BoxCollider>();
  Steps(2);
  // Both of the car's colliders overlap the gate, but the first call switches it off, and the
  // second must not follow.
  EXPECT_EQ(probe.Enters, 1);
}

TEST_F(PhysicsTest, ARocketDoesNotTunnel) {
  Box({0, 0, 50}, {40, 40, 0.1f});
  for (int i = 0; i < 8; ++i) {
    // At 150 a second a rocket covers 3 in a step, far more than the wall's 0.1. The shifted
    // starts vary where in a step it meets the wall.
    Node& rocket = Node::Create("Rocket").SetPosition({i * 2.f, 0, i * 0.31f});
    rocket.Add<SphereCollider>(0.15f);
    Probe& probe = rocket.Add<Probe>();
    rocket.Add<Body>().SetVelocity({0, 0, 150});
    Steps(25);
    EXPECT_EQ(probe.Begins, 1);
    EXPECT_NEAR(probe.First.RelativeVelocity.z, -150, 1);
    EXPECT_LT(rocket.Position().z, 50);
  }
}

TEST_F(PhysicsTest, CastsFilterAndSkipTheColliderTheyStartIn) {
  Box({}).Add<CapsuleCollider>();
  Box({0, 0, 5}).Get<Collider>()->SetTrigger();
  Box({0, 0, 10}).SetLayer(9);
  Node::Create("Far").SetPosition({0, 0, 900}).Add<CapsuleCollider>();
  // The direction need not have length 1. The box and capsule around the start are skipped, and so
  // is the trigger, leaving the face at 9.5.
  EXPECT_NEAR(Physics::Raycast({}, {0, 0, 3}, 100)->Distance, 9.5f, 1e-4f);
  EXPECT_NEAR(Physics::Raycast({}, Vec3::Forward, 100, {.Triggers = true})->Distance, 4.5f, 1e-4f);
  EXPECT_NEAR(Physics::Raycast({}, Vec3::Forward, Infinity, {.Layers = MaskOf(0)})->Distance, 899.5f, 0.02f);
  EXPECT_EQ(Physics::RaycastAll({}, Vec3::Forward, 1000).size(), 2u);
  EXPECT_FALSE(Physics::Linecast({}, {0, 0, 9}));
  // The box's edge is 0.2 to the side of the sphere's path, so it touches 0.46 before the face, at
  // about 9.04.
  EXPECT_NEAR(Physics::SphereCast({0.7f, 0, 0}, 0.5f, Vec3::Forward, 100)->Distance, 9.05f, 0.05f);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 3).size(), 1u);
  // The nearest edge is 2.12 away, although the sphere's bounding box does overlap the box.
  EXPECT_TRUE(Physics::OverlapSphere({2, 2, 10}, 2).empty());

  Slope(0.25f);
  const auto hit = Physics::Raycast({2003, 30, 2007}, {1, 0, 1}, 1000);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Point.x, 2120, 0.01f);
  EXPECT_NEAR(Angle(hit->Normal, {-0.25f, 1, 0}), 0, 0.1f);
  EXPECT_NEAR(Physics::Raycast({2040, 30, 2040}, Vec3::Down, 100)->Distance, 20, 0.01f);
}

TEST_F(PhysicsTest, AWalkerCrossesTheGroundsSeamsSmoothly) {
  Slope(0);
  Node& walker = Node::Create("Walker").SetPosition({2005, 1, 2005});
  // Without friction the ground doesn't slow the walker, so 6 a second for 8 s takes it from 2005
  // to 2053.
  walker.Add<CapsuleCollider>(0.3f, 2.f).Friction = 0;
  Body& body = walker.Add<Body>();
  body.FrozenAxes = FrozenRotation;
  for (int i = 0; i < 400; ++i) {
    // The vertical speed is kept, so that a bump at a seam would show in the height.
    body.SetVelocity({6, body.Velocity().y, 3});
    Steps(1);
    ASSERT_NEAR(walker.Position().y, 1, 0.03f);
  }
  EXPECT_NEAR(walker.Position().x, 2053, 0.2f);
}

TEST_F(PhysicsTest, ACarRestsAtItsSagThenDrivesSteersAndBrakes) {
  Floor();
  Body& car = Car({0, 3, 0});
  Probe& probe = car.Object().Add<Probe>();
  Steps(200);
  for (const Wheel* wheel : wheels) EXPECT_NEAR(wheel->Extension(), 0.18f, 0.01f);
  EXPECT_LT(car.Velocity().Length(), 0.01f);
  // Wheels cause no contact calls, so zero means that the car's box stayed clear of the floor.
  EXPECT_EQ(probe.Begins, 0);

  wheels[2]->MotorTorque = wheels[3]->MotorTorque = 980;
  Steps(250);
  // Two wheels push with 980 / 0.35 = 2800 each; 5600 over a mass of 1400 is 4, which makes 20
  // after 5 s.
  EXPECT_NEAR(car.Velocity().z, 20, 0.3f);
  EXPECT_NEAR(car.Object().Position().x, 0, 0.3f);
  EXPECT_NEAR(wheels[0]->Rpm(), 20 / 0.35f * 30 / Pi, 10);

  wheels[2]->MotorTorque = wheels[3]->MotorTorque = 0;
  wheels[0]->SteerAngle = wheels[1]->SteerAngle = 25;
  Steps(100);
  EXPECT_GT(car.Velocity().x, 5);
  EXPECT_GT(car.Object().Up().y, 0.97f);

  for (Wheel* wheel : wheels) wheel->BrakeTorque = 3000;
  Steps(150);
  EXPECT_LT(car.Velocity().Length(), 0.05f);
}

TEST_F(PhysicsTest, AWheelStandsOnTheGroundAndHeavyOrFixedBodiesButNotOnALightLooseOne) {
  Floor();
  const struct {
    float mass;
    bool kinematic, standsOnIt;
  } cases[] = {{25, false, false}, {Wheel::LightestFooting * 2, false, true}, {25, true, true}};
  for (int i = 0; i < 3; ++i) {
    const float x = i * 10.f;
    // The block rests on the floor under the front left wheel with its top at 0.2. A wheel that
    // ignores it finds the floor at 0 instead.
    Body& block = Box({x - 0.8f, 0.1f, 1.4f}, {0.6f, 0.2f, 0.6f}).Add<Body>();
    block.Mass = cases[i].mass;
    block.SetKinematic(cases[i].kinematic);
    Car({x, 1.2f, 0});
  }
  Steps(200);
  for (int i = 0; i < 3; ++i) {
    const Wheel& frontLeft = *wheels[i * 4];
    ASSERT_TRUE(frontLeft.IsGrounded()) << i;
    EXPECT_NEAR(frontLeft.Ground().Point.y, cases[i].standsOnIt ? 0.2f : 0, 0.02f) << i;
  }
}

TEST_F(PhysicsTest, ABrakedCarHoldsOnASlope) {
  Slope(0.2f);
  Body& car = Car({2100, 21, 2100});
  // Turned by 40 degrees, the car is pulled both along and across its wheels, so braking alone
  // can't hold it; sideways grip has to help.
  car.Object().SetAngles({0, 40, 0});
  for (Wheel* wheel : wheels) wheel->BrakeTorque = 1500;
  Steps(150);
  const Vec3 parked = car.Object().Position();
  Steps(500);
  EXPECT_LT(Distance(parked, car.Object().Position()), 0.1f);
}

TEST_F(PhysicsTest, AChainUnderAKinematicLinkCarriesALoadUntilItIsReleased) {
  Body& winch = Node::Create("Winch").SetPosition({0, 50, 0}).Add<Body>().SetKinematic(true);
  Body* above = &winch;
  for (int i = 0; i < 4; ++i) {
    Body& link = Box({0, 49.5f - i, 0}, {0.3f, 0.8f, 0.3f}).Add<Body>();
    link.Mass = 2;
    link.Drag = 1;
    auto& joint = link.Object().Add<BallJoint>();
    // Half a unit above each link's centre is midway to the next one up, or the winch itself for
    // the first.
    joint.Anchor = {0, 0.5f, 0};
    joint.Connect(above);
    above = &link;
  }
  Body& load = Box({0, 45, 0}).Add<Body>();
  load.Mass = 8;
  auto& grip = load.Object().Add<FixedJoint>().Connect(above);
  for (int i = 0; i < 500; ++i) {
    // The winch speeds up over 200 steps to 0.4 a step, 20 a second. The load starts 5 below it,
    // so 5.5 allows the chain a stretch of a tenth.
    winch.Object().Move({Min(i * 0.002f, 0.4f), 0, 0});
    Steps(1);
    ASSERT_LT(Distance(winch.Object().Position(), load.Object().Position()), 5.5f);
  }
  grip.DestroyNow();
  Steps(100);
  EXPECT_LT(load.Object().Position().y, 35);
}

TEST_F(PhysicsTest, AHingeTurnsAboutItsAxisWithinItsLimits) {
  Body& post = Node::Create("Post").Add<Body>().SetKinematic(true);
  Body& door = Box({0, 0, 1}).Add<Body>();
  auto& hinge = door.Object().Add<HingeJoint>();
  // The anchor puts the hinge at the post, one unit behind the door's centre. Gravity then swings
  // the door nose down, a positive angle, until the limit of 40 stops it.
  hinge.Anchor = {0, 0, -1};
  hinge.MinAngle = -10;
  hinge.MaxAngle = 40;
  hinge.Connect(post);
  Steps(150);
  EXPECT_NEAR(door.Object().Angles().x, 40, 2);
}

}  // namespace
}  // namespace engine
