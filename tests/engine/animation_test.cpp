/*
 * Plays small animation graphs in a running Game and reads back what they did to the nodes, the
 * graph's state and its events. The fixture spawns a node with an arm and an Animator, and a
 * single track lifts that arm. Tests set parameters or triggers, let the game run for some seconds
 * and then compare, with room for frames that don't end on exact times.
 */
#include <gtest/gtest.h>

#include "content/models/people/person.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game.h"

namespace engine {
namespace {

class AnimationTest : public testing::Test {
 protected:
  /// A node with a child named "Arm".
  Animator& Animate(AnimationGraphPtr graph) {
    const auto build = [&](Node& node) {
      node.AddChild("Arm", {1, 0, 0});
      node.Add<Animator>(graph);
    };
    return *Spawn({"Thing", build}).Get<Animator>();
  }
  // Key times are fractions of the state's length, and values are offsets from the arm's rest
  // position: a key with x 0 leaves the arm at x 1.
  static Track Lift(float from, float to) {
    return {
        .Bone = "Arm", .What = Track::Channel::Position, .Keys = {{0, {0, from, 0}}, {1, {0, to, 0}}}, .Eased = false};
  }
  static Vec3 ArmOf(const Animator& animator) { return animator.Object().Find("Arm")->LocalPosition(); }

  Game game;
};

TEST_F(AnimationTest, AStatePlaysEitherWayFromAnyTimeAndHoldsItsEnds) {
  Animator& gear = Animate(GraphOf({.Name = "Gear", .Length = 2, .SpeedParameter = "Speed", .Tracks = {Lift(0, 4)}}));
  gear.SetFloat("Speed", 1);
  game.Run(3);
  // Three seconds over a length of 2 make 1.5: the time runs on while the pose holds its last key.
  EXPECT_EQ(ArmOf(gear), Vec3(1, 4, 0));
  EXPECT_NEAR(gear.NormalizedTime(), 1.5f, 0.02f);

  gear.SetFloat("Speed", -1);
  // Half a second backwards from the end leaves 0.75 of the lift to 4, which is 3.
  gear.Play("Gear", 1);
  game.Run(0.5f);
  EXPECT_NEAR(ArmOf(gear).y, 3, 0.05f);
}

TEST_F(AnimationTest, ATriggerWaitsForItsTransitionWhichFadesAndUsesItUp) {
  auto graph = std::make_shared<AnimationGraph>();
  graph->Add({.Name = "Low", .Tracks = {Lift(0, 0)}});
  graph->Add({.Name = "High", .Tag = "Raised", .Tracks = {Lift(2, 2)}});
  graph->Connect({.From = "Low", .To = "High", .Trigger = "Go", .AtEnd = true, .Fade = 0.5f});
  graph->Connect({.From = "High", .To = "Low", .AtEnd = true, .Fade = 0});
  Animator& animator = Animate(graph);
  animator.SetTrigger("Go");
  game.Run(0.9f);
  EXPECT_TRUE(animator.IsInState("Low"));
  // The fade starts near 1 s, so at 1.27 s the arm is about halfway from 0 to 2.
  game.Run(0.37f);
  EXPECT_TRUE(animator.HasTag("Raised") && animator.IsInTransition());
  EXPECT_NEAR(ArmOf(animator).y, 1, 0.25f);
  // High ends near 2 s and Low near 3 s, so a trigger still set would show High again at 3.77 s.
  game.Run(2.5f);
  EXPECT_TRUE(animator.IsInState("Low"));
}

TEST_F(AnimationTest, EventsFireOnceALapAtAnyFrameRateAndMayDestroyTheAnimator) {
  for (const float rate : {12.f, 144.f}) {
    int laps = 0;
    const auto count = [&](Node& node) {
      if (++laps == 4) node.DestroyNow();
    };
    const Ref<Animator> animator = Animate(GraphOf({.Length = 0.5f, .Loops = true, .Events = {{0, count}}}));
    // Laps begin at 0, 0.5 and 1 s, hence 3. The one at 1.5 s destroys the node from inside its
    // own event, and no later lap may count.
    game.Run(1.25f, rate);
    EXPECT_EQ(laps, 3);
    game.Run(2, rate);
    EXPECT_EQ(laps, 4);
    EXPECT_FALSE(animator);
  }
}

TEST_F(AnimationTest, RootMotionWalksFarFromTheCameraAndStopsAtAWall) {
  Node::Create("Camera").SetPosition({0, 0, -900}).Add<Camera>();
  Node::Create("Wall").SetPosition({0, 0, 6}).Add<BoxCollider>(Vec3{10, 10, 1});
  Animator& walker = Animate(GraphOf({.Motion = [](const Moment&) { return RootMotion{Vec3::Forward * 4}; }}));
  walker.AppliesRootMotion = true;
  walker.DetailDistance = 10;
  game.Run(0.5f);
  EXPECT_NEAR(walker.Object().Position().z, 2, 0.1f);

  // With no floor, gravity would drop the walker beneath the wall. The wall's face is at 5.5, so a
  // sphere of radius 0.5 stops with its centre at 5.
  walker.Object().Add<Body>().UseGravity = false;
  walker.Object().Add<SphereCollider>(0.5f);
  game.Run(3);
  EXPECT_NEAR(walker.Object().Position().z, 5, 0.1f);
}

TEST_F(AnimationTest, AHandReachesItsGoalAndTheHeadLooksAtIt) {
  Node& node = Spawn({"Person", [](Node& person) { content::AddPerson(person, {}, content::ExtraGraph()); }}, {5, 0, 5},
                     Quat::Yaw(70));
  Animator& person = *node.Get<Animator>();
  const Pose goal{node.PointToWorld({0.1f, 1.4f, 0.4f}), Quat::Euler(-90, 70, 0)};
  person.OnInverseKinematics.Listen([&] {
    person.Reach(HumanBone::LeftHand, goal, 1, 1);
    person.LookAt(goal.Position, 1);
  });
  game.Run(0.2f);
  const Node &hand = *person.Bone(HumanBone::LeftHand), &head = *person.Bone(HumanBone::Head);
  EXPECT_LT(Distance(hand.Position(), goal.Position), 0.005f);
  EXPECT_LT(Angle(hand.Rotation(), goal.Rotation), 0.5f);
  EXPECT_LT(Angle(head.Forward(), goal.Position - head.Position()), 4);
}

}  // namespace
}  // namespace engine
