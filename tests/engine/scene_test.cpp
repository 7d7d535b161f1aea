/*
 * Runs whole games frame by frame and checks what the engine does in each. Witnesses write a word
 * for each callback into one shared string, and many tests compare it with the exact text they
 * expect, so order, repeats and absences all count. Told empties the string as it reads it, so
 * each check covers only what came since the last one. Other tests compare values instead, such as
 * clocks, axes, poses, handles and random draws.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/background.h"
#include "engine/scene/game.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Writes each callback into a shared diary, and can be given something to do in them.
class Witness : public Component {
 public:
  Witness(std::string& diary, std::string name) : diary(diary), name(std::move(name)) {}

  std::function<void()> InFrame, InStep;

  void Note(std::string_view what) { diary += Format("{}.{} ", name, what); }
  void Ring() { Note("ring"); }
  void Knock() { Note("knock"); }
  // The first number is noted inside StartRoutine, before any frame runs; each later one needs the
  // pause to pass again.
  Routine Count(Pause pause) {
    for (int i = 0;; ++i) {
      Note(std::to_string(i));
      co_await pause;
    }
  }
  // Stopping all routines does not cut off the code that is running: it goes on to its next
  // co_await and is not resumed from there. Outer, which awaits this one, ends with it.
  Routine StopAllFromInside() {
    co_await NextFrame();
    StopAllRoutines();
    Note("goes on");
    co_await NextFrame();
    Note("never");
  }
  Routine Outer() {
    co_await StopAllFromInside();
    Note("never");
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnStep() override {
    if (InStep) InStep();
  }
  void OnFrame() override {
    if (InFrame) InFrame();
  }

  std::string& diary;
  std::string name;
};

class Scene : public testing::Test {
 protected:
  std::string Told() { return std::exchange(diary, ""); }
  // The frame gets create, enable and start over with, and Told drops them along with anything
  // else noted so far.
  Witness& Started(const char* name) {
    auto& witness = Node::Create(name).Add<Witness>(diary, name);
    game.Frame();
    Told();
    return witness;
  }

  // Must stay above the game: members are destroyed in reverse order, and witnesses hold a
  // reference to this string.
  std::string diary;
  Game game;
};

// The builder finishes before any callback runs, and then parents come before children, whatever
// order they were added in. Hidden gets its create only once it and its parent are both active;
// child is enabled again but neither created nor started twice.
TEST_F(Scene, CallbacksRunInHierarchyOrderAndWaitForTheFirstActivation) {
  Node& root = Spawn({"Root", [&](Node& node) {
                        node.AddChild("Hidden").SetActive(false).Add<Witness>(diary, "hidden");
                        node.AddChild("Child").Add<Witness>(diary, "child");
                        node.Add<Witness>(diary, "root");
                        diary += "built ";
                      }});
  EXPECT_EQ(Told(), "built root.create child.create root.enable child.enable ");
  game.Run(0.1f);
  EXPECT_EQ(Told(), "root.start child.start ");
  root.SetActive(false);
  root.Find("Hidden")->SetActive(true);
  EXPECT_EQ(Told(), "root.disable child.disable ");
  root.SetActive(true);
  game.Frame();
  EXPECT_EQ(Told(), "hidden.create root.enable hidden.enable child.enable hidden.start ");
}

TEST_F(Scene, AFrameRunsStepsThenFramesThenCallsThenRoutinesThenDestruction) {
  Witness& a = Started("a");
  a.InStep = [&] { a.Note("step"); };
  a.InFrame = [&] { a.Note("frame"); };
  a.StartRoutine(a.Count(NextFrame()));
  a.CallAfter(0, &Witness::Ring);
  // Destroy only marks the object: it still gets its step, frame, call and routine in the coming
  // frame and goes at the end of it.
  a.Object().Destroy();
  game.Frame(0.02f);
  EXPECT_EQ(Told(), "a.0 a.step a.frame a.ring a.1 a.disable a.destroy ");
}

TEST_F(Scene, AHandleDiesWithItsTargetEvenWhenItsSlotIsUsedAgain) {
  const Ref<Witness> witness = Started("a");
  const Ref<Node> child = witness->Object().AddChild("Child");
  witness->Object().DestroyNow();
  // New nodes may take over the freed slots, and the old handles must not come alive through them.
  for (int i = 0; i < 10; ++i) Node::Create("Other");
  EXPECT_FALSE(witness);
  EXPECT_FALSE(child);
  EXPECT_TRUE(child == nullptr);
}

TEST_F(Scene, AnEmptyHandleAbandonsOnlyItsOwnCallback) {
  Witness &a = Started("a"), &b = Started("b");
  // The empty handle is followed before Note is entered, so nothing from a reaches the diary.
  a.InFrame = [&] { a.Note(Ref<Node>()->Name); };
  b.InFrame = [&] { b.Note("frame"); };
  const Log::Capture log;
  game.Frame();
  EXPECT_EQ(Told(), "b.frame ");
  EXPECT_TRUE(log.Contains("Witness on \"a\": used an empty Ref<engine::Node>"));
}

TEST_F(Scene, ACallbackMayDestroyItselfAndOthers) {
  Witness &a = Started("a"), &b = Started("b"), &c = Started("c");
  b.InFrame = c.InFrame = [&] { diary += "frame "; };
  // b goes before its turn, so the single "frame " is c's. The running function is a member of a,
  // so a's memory has to last until the callback returns.
  a.InFrame = [&] {
    b.Object().DestroyNow();
    a.Object().DestroyNow();
    a.Note("still here");
  };
  game.Frame();
  EXPECT_EQ(Told(), "b.disable b.destroy a.disable a.destroy a.still here frame ");
}

// Knocks fall at 0.1 and 0.2 within the first 0.25 seconds, although StopAllRoutines has run by
// then: it leaves delayed calls alone.
TEST_F(Scene, RoutinesAndDelayedCallsEndSeparately) {
  Witness& a = Started("a");
  a.CallAfter(0.5f, &Witness::Ring);
  a.CallRepeating(0.1f, 0.1f, &Witness::Knock);
  a.StartRoutine(a.Outer());
  game.Run(0.25f);
  EXPECT_EQ(Told(), "a.goes on a.knock a.knock ");

  a.StartRoutine(a.Count(Wait(0.1f)));
  a.CancelCall(&Witness::Knock);
  // Disabling the component does not end its routine, which still counts to 1 after 0.1 seconds.
  a.SetEnabled(false);
  game.Run(0.15f);
  EXPECT_EQ(Told(), "a.0 a.disable a.1 ");
  // Deactivating the object does end the routine, yet the ring due at 0.5 seconds still comes.
  a.Object().SetActive(false);
  game.Run(1);
  EXPECT_EQ(Told(), "a.ring ");
}

TEST_F(Scene, TheTimeScaleGovernsStepsAndGameTimeButNotFramesOrRealTime) {
  Witness& a = Started("a");
  int steps = 0;
  a.InStep = [&] {
    ++steps;
    EXPECT_NEAR(Clock::RealDelta(), 0.02f, 1e-5f);
  };
  Clock::SetScale(0);
  a.CallAfter(0.1f, &Witness::Ring);
  // Waits in real time, so one second at scale 0 still gives counts at 0, 0.4 and 0.8, while the
  // ring and the steps stand still.
  RoutineHandle counting = a.StartRoutine(a.Count(WaitReal(0.4f)));
  game.Run(1);
  counting.Stop();
  EXPECT_EQ(Told(), "a.0 a.1 a.2 ");
  EXPECT_EQ(steps, 0);

  // A step of 0.0044 game seconds at scale 0.22 lasts 0.0044 / 0.22 = 0.02 real seconds, hence
  // about 50 steps in one second.
  Clock::SetScale(0.22f);
  Clock::SetStep(0.0044f);
  game.Run(1);
  EXPECT_EQ(Told(), "a.ring ");
  EXPECT_NEAR(steps, 50, 4);

  // An overlong frame is cut to LongestFrame, and real time advances by the cut length too.
  const float before = Clock::RealTime();
  game.Frame(30);
  EXPECT_NEAR(Clock::RealTime() - before, Game::LongestFrame, 1e-4f);
}

// The key is down and up again before any frame. A slow frame can hold several steps and a fast
// one none, yet the press must be neither repeated nor lost.
TEST_F(Scene, AKeyPressReachesExactlyOneStepAtAnyFrameRate) {
  Witness& a = Started("a");
  a.InStep = [&] { diary += Input::WasPressed(Key::Space) ? "x" : ""; };
  for (const float rate : {20.f, 240.f}) {
    InputFeed::SetKey(Key::Space, true);
    InputFeed::SetKey(Key::Space, false);
    game.Run(0.5f, rate);
    EXPECT_EQ(Told(), "x") << rate;
  }
}

TEST_F(Scene, AKeyHeldAcrossAPauseMovesItsAxisOnlyWhileTheGameRuns) {
  InputFeed::SetKey(Key::Right, true);
  game.Frame(0.05f);
  const float eased = Input::Axis("Horizontal");
  Clock::SetScale(0);
  game.Run(1, 20);
  EXPECT_EQ(Input::Axis("Horizontal"), eased);
  Clock::SetScale(1);
  game.Frame(0.05f);
  // Equal only while the axis eases linearly and has not reached its end.
  EXPECT_NEAR(Input::Axis("Horizontal"), 2 * eased, 1e-6f);
  InputFeed::SetKey(Key::Right, false);
}

TEST_F(Scene, WhatMovesInStepsIsDrawnMovingEvenly) {
  Witness& a = Started("a");
  a.Object().SetInterpolated(true);
  const Node& child = a.Object().AddChild("Child", Vec3::Up);
  // At 144 units a second and 144 frames a second, the drawn pose must advance 1 unit a frame,
  // though steps and frames do not line up.
  a.InStep = [&] { a.Object().Move(Vec3::Right * Clock::Delta() * 144); };
  game.Run(0.1f, 144);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = child.DrawPose().Position.x;
    game.Frame(1.f / 144);
    EXPECT_NEAR(child.DrawPose().Position.x - before, 1, 0.01f);
  }
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Node& parent = Node::Create("Parent").SetPose({{10, 0, 0}, Quat::Yaw(90)}).SetLocalScale({2, 2, 2});
  Node& child = Node::Create("Child").SetPosition({12, 0, 0});
  child.SetParent(parent);
  // The child is 2 along x from the parent; scale 2 halves that, and the 90 degree yaw turns x
  // into local z.
  EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 1}), 1e-4f);
  parent.Move(Vec3::Up);
  EXPECT_LT(Distance(child.Position(), {12, 1, 0}), 1e-4f);
  // With false the local pose stays, so (0, 0, 1) becomes the world position.
  child.SetParent({}, false);
  EXPECT_LT(Distance(child.Position(), {0, 0, 1}), 1e-4f);
}

TEST_F(Scene, AListenerGoesWithItsOwnerAndMayLeaveDuringARaise) {
  Witness &a = Started("a"), &b = Started("b"), &c = Started("c");
  Event<int> event;
  // Removes b before its turn in the same raise, so b never rings, while c is still reached.
  event.Subscribe(a, [&](int) { event.Unsubscribe(b); });
  event.Subscribe(b, &Witness::Ring);
  event.Subscribe(c, &Witness::Knock);
  event.Raise(1);
  c.DestroyNow();
  event.Raise(2);
  EXPECT_EQ(Told(), "c.knock c.disable c.destroy ");
}

TEST_F(Scene, AHeldLoadWaitsAtNineTenthsAndSparesWhatIsKept) {
  Scenes::Register("Next", [](Node& scene) { scene.AddChild("Arrival"); });
  const Ref<Node> old = Node::Create("Old"), kept = Node::Create("Kept");
  kept->KeepAcrossScenes();
  const auto load = Scenes::LoadAsync("Next");
  // Holds the load at 0.9 with the old scene alive; once allowed, a single frame completes the
  // switch.
  load->AllowActivation = false;
  game.Run(0.1f);
  EXPECT_FLOAT_EQ(load->Progress, 0.9f);
  EXPECT_TRUE(old);
  load->AllowActivation = true;
  game.Frame();
  EXPECT_TRUE(load->IsDone && kept && !old && Node::FindInScene("Arrival"));
}

TEST_F(Scene, AnActionPostedWhileTheQueueDrainsRunsInTheNextFrame) {
  MainQueue::Post([&] { MainQueue::Post([&] { diary += "third "; }); });
  MainQueue::Post([&] { diary += "second "; });
  game.Frame();
  EXPECT_EQ(Told(), "second ");
  game.Frame();
  EXPECT_EQ(Told(), "third ");
}

TEST_F(Scene, WorkersGiveWayToTheGameByTheirPriority) {
  const int game = getpriority(PRIO_PROCESS, 0);
  // A higher niceness means a lower priority and 19 is the top, so a high start leaves the workers
  // no room to differ.
  if (game > 19 - 10) GTEST_SKIP() << "the tests run too near the lowest priority to see the workers' below it";
  constexpr LoadingPriority Priorities[] = {LoadingPriority::High, LoadingPriority::Normal, LoadingPriority::Low};
  std::array<int, 3> niceness{};
  for (int i = 0; i < 3; ++i) {
    Background::SetPriority(Priorities[i]);
    Background::Run([&niceness, i] { niceness[i] = getpriority(PRIO_PROCESS, 0); });
  }
  // The results are read right after this frame, so the test relies on the tasks having finished
  // by then.
  this->game.Frame();
  Background::SetPriority(LoadingPriority::Normal);
  EXPECT_EQ(niceness[0], game);
  EXPECT_GT(niceness[1], game);
  EXPECT_GT(niceness[2], niceness[1]);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), game);
}

TEST(Streams, EachPurposeRepeatsWithTheGamesSeedAndLeavesTheGamesDrawsAlone) {
  const auto draws = [](std::uint64_t seed) {
    Game game({.Seed = seed});
    // A copy of the game's dice: if the streams drew from Random, its next number would differ
    // from the copy's.
    const Dice before = Random;
    std::vector<std::uint32_t> drawn;
    for (const auto purpose : {"clouds", "sounds", "clouds"}) drawn.push_back(Streams::Of(purpose).Next());
    EXPECT_EQ(Dice(before).Next(), Random.Next()) << "a stream of its own must not shift the game's draws";
    return drawn;
  };
  const std::vector<std::uint32_t> first = draws(7);
  EXPECT_EQ(first, draws(7)) << "a new game starts every stream again";
  EXPECT_NE(first, draws(8));
  EXPECT_NE(first[0], first[1]) << "each purpose has a stream unlike the others";
  EXPECT_NE(first[0], first[2]) << "a stream goes on from where it was";
}

}  // namespace
}  // namespace engine
