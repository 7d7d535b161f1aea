/*
 * Checks NextShotIn by looping it in a coroutine, as an automatic weapon would, and counting the
 * shots over simulated time. One test compares the count with the ideal rate at several frame
 * rates, the other feeds in one very long frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/game.h"
#include "game/combat/weapons/shoot_manager.h"

namespace game {
namespace {

/// Holds the trigger of a weapon that fires every `interval`, and counts its shots.
class Trigger : public Component {
 public:
  float interval = 0.1f;
  int shots = 0;

 private:
  void OnStart() override { StartRoutine(Fire()); }
  Routine Fire() {
    // Kept outside the loop, so that one due time serves the whole burst.
    double due = Clock::PreciseTime();
    for (;;) {
      ++shots;
      co_await Wait(NextShotIn(due, interval));
    }
  }
};

TEST(FireRate, HoldsAtAnyFrameRate) {
  for (const float interval : {0.065f, 0.085f, 0.115f, 0.16f}) {
    for (const float framesPerSecond : {30.f, 60.f, 144.f}) {
      Game game;
      Trigger& trigger = Node::Create("Gun").Add<Trigger>();
      trigger.interval = interval;
      game.Run(6, framesPerSecond);
      // Rounding each wait of 0.085 s up to whole frames at 30 a second would give 0.1 s, so about
      // 60 shots instead of 70.6.
      EXPECT_NEAR(trigger.shots, 6 / interval, 1.5f) << interval << " s at " << framesPerSecond << " frames a second";
    }
  }
}

TEST(FireRate, StartsTheCountAnewAfterAHitch) {
  Game game;
  Trigger& trigger = Node::Create("Gun").Add<Trigger>();
  game.Frame();
  // One second spans ten intervals, yet the short frame after it may add no shot to catch up.
  game.Frame(1);
  const int afterHitch = trigger.shots;
  game.Frame(1.f / 60);
  EXPECT_EQ(trigger.shots, afterHitch) << "a hitch is no reason for a burst";
}

}  // namespace
}  // namespace game
