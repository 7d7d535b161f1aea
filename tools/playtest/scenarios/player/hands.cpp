#include "playtest/play.h"

namespace playtest {
namespace {

/// A novice's inputs reach the game a moment after he decides them, an expert's in the next frame; and the novice lets
/// go as late as he takes hold.
const Scenario latency("hands/latency", 60, [](Play& play) {
  play.Launch();
  // A novice's input is there from the frame that begins that moment later, and is read back once that frame is over.
  const float expected = IsNovice() ? NoviceLatency + play.FrameLength() : 0;
  const auto measure = [&](float value, const char* what) {
    const float decided = play.Seconds();
    Hand::SetAxis("Strafe", value);
    play.Until(
        what, [&] { return Input::Axis("Strafe") == value; }, 2);
    const float took = play.Seconds() - decided;
    play.Expect(Abs(took - expected) < play.FrameLength() / 2,
                Format("{} to take {} s, not {} s", what, Fixed(expected, 2), Fixed(took, 2)));
  };
  measure(1, "taking hold of the axis");
  measure(0, "letting it go");
  const float decided = play.Seconds();
  play.Press(Key::Space);
  play.Expect(play.Seconds() - decided >= (IsNovice() ? NoviceLatency : 0),
              "a press to wait until its effect can be seen");
});

/// While a novice's thumb is on the steering stick it wanders about where he means it, and off the stick it rests; the
/// sticks of what flies he moves no faster than a full stroke in a while, and a new launch finds them let go.
const Scenario sticks("hands/sticks", 60, [](Play& play) {
  play.Launch();
  const auto holdFor = [&](float seconds, const Axes& meant, bool gently) {
    for (int frames = RoundToInt(seconds / play.FrameLength()); frames > 0; --frames) {
      Hand::HoldAxes(meant, gently);
      play.Frame();
    }
  };
  const float lag = IsNovice() ? NoviceLatency : 0;
  holdFor(lag + 0.5f, {.Horizontal = 0.3f, .Vertical = 0.5f}, false);
  float lowest = 1, highest = -1;
  for (int frames = RoundToInt(8 / play.FrameLength()); frames > 0; --frames) {
    holdFor(play.FrameLength(), {.Horizontal = 0.3f, .Vertical = 0.5f}, false);
    lowest = Min(lowest, Input::Axis("Horizontal")), highest = Max(highest, Input::Axis("Horizontal"));
    play.Expect(Input::Axis("Vertical") == 0.5f, "the stick's other axis where he means it");
  }
  const float spread = highest - lowest, off = Max(Abs(highest - 0.3f), Abs(lowest - 0.3f));
  play.Expect(
      IsNovice() ? spread > NoviceSteerError / 4 && off <= NoviceSteerError + 1e-4f : spread == 0 && off < 1e-6f,
      Format("the steering to wander {}, not between {} and {}", IsNovice() ? "a little" : "not at all",
             Fixed(lowest, 3), Fixed(highest, 3)));
  holdFor(lag + 1, {}, false);
  play.Expect(Input::Axis("Horizontal") == 0 && Input::Axis("Vertical") == 0, "the steering to rest off the stick");

  // A fifth of a second on the thrust of what flies.
  holdFor(0.2f, {.Thrust = 1}, true);
  holdFor(lag, {.Thrust = 1}, false);
  const float pushed = IsNovice() ? NoviceStickRate * 0.2f : 1;
  play.Expect(Abs(Input::Axis("Thrust") - pushed) < NoviceStickRate * play.FrameLength() * 1.5f,
              Format("the thrust at {}, not {}", Fixed(pushed, 2), Fixed(Input::Axis("Thrust"), 2)));
  holdFor(0.3f, {.Thrust = 0.6f}, true);
  play.Restart();
  holdFor(play.FrameLength(), {.Thrust = 1}, true);
  play.Wait(lag);
  const float first = IsNovice() ? NoviceStickRate * play.FrameLength() : 1;
  play.Expect(Abs(Input::Axis("Thrust") - first) < 1e-3f,
              Format("a new launch to start the thrust from rest: {}, not {}", Fixed(first, 3),
                     Fixed(Input::Axis("Thrust"), 3)));
});

}  // namespace
}  // namespace playtest
