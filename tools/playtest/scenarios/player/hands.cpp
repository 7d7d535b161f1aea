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

}  // namespace
}  // namespace playtest
