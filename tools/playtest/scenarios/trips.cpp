// Going to and fro between the menu and the world must leave nothing behind.

#include <malloc.h>

#include "playtest/autopilots/board.h"

namespace playtest {
namespace {

struct Footprint {
  std::size_t Components = 0;
  std::size_t HeapBytes = 0;
};

Footprint Measure() {
  const auto heap = mallinfo2();
  // mallinfo2 counts blocks that malloc maps directly in hblkhd and not in uordblks, so both are
  // needed for large buffers to show up.
  Footprint footprint{0, heap.uordblks + heap.hblkhd};
  for (const Ref<Node>& root : Node::Roots()) footprint.Components += root->GetAllInChildren<Component>().size();
  return footprint;
}

const Scenario trips("flow/twenty_trips", 1200, [](Play& play) {
  constexpr int Trips = 20, WarmUpTrips = 5;
  constexpr std::size_t Slack = 1 << 20;  // bytes: models that are first needed late are kept
  SkipFirstLaunch();
  play.Launch();
  Footprint settled;
  for (int trip = 1; trip <= Trips; ++trip) {
    PressPlay(play);
    play.Wait(3);
    play.Tap("PauseButton");
    play.Tap("Home");
    play.Until("the menu", [&] { return static_cast<bool>(play.FindWidget("Play")); });
    play.Wait(2);
    // The first trips may load things that are then kept, so the baseline is taken after trip 5.
    // Whatever the remaining 15 trips pile up is what the checks below see.
    if (trip == WarmUpTrips) settled = Measure();
  }
  const Footprint last = Measure();
  Log::Info(Format("After trip {}: {} components, {} kB. After trip {}: {} components, {} kB", WarmUpTrips,
                   settled.Components, settled.HeapBytes >> 10, Trips, last.Components, last.HeapBytes >> 10));
  // Components must match exactly, so one node left behind or lost fails. The heap is bounded from
  // above only: shrinking is fine.
  play.Expect(last.Components == settled.Components, "as many components as before");
  play.Expect(last.HeapBytes <= settled.HeapBytes + Slack, "no more memory than before");
});

}  // namespace
}  // namespace playtest
