/*
 * Passes inputs to the engine's InputFeed through one static state, so one run at a time can use
 * it. An expert's input is fed at once; a novice's is queued as a closure with a due time on the
 * run's clock, and ReleaseDueInputs feeds what has come due. BeginHands lends the clock and seeds
 * the errors at the start of a run; EndHands must forget the clock before its owner is gone.
 */
#include "playtest/novice.h"

#include <deque>
#include <numbers>
#include <optional>
#include <string>

#include "engine/math/random.h"
#include "engine/scene/clock.h"

namespace playtest {
namespace {

struct Hands {
  bool novice = false;
  const double* clock = nullptr;
  Dice courses{1};
  // In order of due time, since one latency is added to a clock that does not run back; looking at
  // the front is enough.
  std::deque<std::pair<double, std::function<void()>>> onTheirWay;
  Axes held;  // where his hands hold the axes now
  // Each hand's error has its own course for the whole run.
  std::optional<Wander> steering, aiming;
};

Hands& State() {
  static Hands hands;
  return hands;
}

double Now() { return State().clock ? *State().clock : 0; }

/// Feeds the input at once, or puts it on the delay line.
void Send(std::function<void()> feed) {
  Hands& hands = State();
  if (!hands.novice) return feed();
  hands.onTheirWay.emplace_back(Now() + NoviceLatency, std::move(feed));
}

}  // namespace

bool IsNovice() { return State().novice; }

void Hand::SetKey(Key key, bool down) {
  Send([=] { InputFeed::SetKey(key, down); });
}
void Hand::SetAxis(std::string_view name, float value) {
  // Copies the name, because a queued closure may outlive the text that the view points to.
  Send([name = std::string(name), value] { InputFeed::SetAxis(name, value); });
}
void Hand::PointerDown(int id, Vec2 position) {
  Send([=] { InputFeed::PointerDown(id, position); });
}
void Hand::PointerMove(int id, Vec2 position) {
  Send([=] { InputFeed::PointerMove(id, position); });
}
void Hand::PointerUp(int id) {
  Send([=] { InputFeed::PointerUp(id); });
}

void Hand::HoldAxes(const Axes& meant, bool gently) {
  Hands& hands = State();
  Axes wanted = meant;
  if (hands.novice && hands.steering && (meant.Horizontal != 0 || meant.Vertical != 0))
    wanted.Horizontal += hands.steering->Now().x;
  // A step of 2 spans the whole range from -1 to 1, so it sets no limit. At 2.5 strokes a second,
  // a frame of 0.02 s moves a gentle stick by 0.05.
  const float most = hands.novice && gently ? NoviceStickRate * Clock::RealDelta() : 2;
  const auto move = [most](float& held, float to) { held = MoveTowards(held, Clamp(to, -1, 1), most); };
  move(hands.held.Horizontal, wanted.Horizontal);
  move(hands.held.Vertical, wanted.Vertical);
  move(hands.held.Thrust, wanted.Thrust);
  move(hands.held.Strafe, wanted.Strafe);
  SetAxis("Horizontal", hands.held.Horizontal);
  SetAxis("Vertical", hands.held.Vertical);
  SetAxis("Thrust", hands.held.Thrust);
  SetAxis("Strafe", hands.held.Strafe);
}

void Hand::LetGo() {
  State().held = {};
  for (const char* axis : {"Horizontal", "Vertical", "Thrust", "Strafe"}) SetAxis(axis, 0);
}

Vec2 Hand::AimError(float fieldOfView) {
  if (!State().novice || !State().aiming) return {};
  // A view of 20 degrees scales the error to a third, at most 1 degree; views over 60 leave it
  // whole.
  return State().aiming->Now() * Min(1, fieldOfView / NovicePlainView);
}

Wander::Wander(float radius, float period) : radius(radius), period(period) {
  for (float& phase : phases) phase = State().courses.Range(0, 2 * std::numbers::pi_v<float>);
}

Vec2 Wander::Now() const {
  // Two swings of unrelated periods on each side, so that the course never repeats within a mission.
  const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(playtest::Now()) / period;
  const Vec2 swing{0.6f * std::sin(turn + phases[0]) + 0.4f * std::sin(turn * 0.43f + phases[1]),
                   0.6f * std::sin(turn * 0.77f + phases[2]) + 0.4f * std::sin(turn * 0.31f + phases[3])};
  // Each side can reach 1 by itself, so both together could reach 1.41; the clamp keeps the error
  // within the radius.
  return ClampLength(swing, 1) * radius;
}

void BeginHands(bool novice, std::uint64_t seed, const double& seconds) {
  Hands& hands = State();
  hands.novice = novice;
  hands.clock = &seconds;
  // Has to come before the two Wanders, whose constructors draw their phases from it.
  hands.courses = Dice(seed * 0x9e3779b97f4a7c15 + 17);
  hands.onTheirWay.clear();
  hands.held = {};
  hands.steering.emplace(NoviceSteerError, 5);
  hands.aiming.emplace(NoviceAimError, 6);
}

void ReleaseDueInputs() {
  constexpr double Slack = 1e-6;  // seconds, for the sums of frame lengths
  auto& line = State().onTheirWay;
  for (; !line.empty() && line.front().first <= Now() + Slack; line.pop_front()) line.front().second();
}

void DropInputsOnTheirWay() {
  State().onTheirWay.clear();
  State().held = {};
}

void EndHands() { State() = {}; }

}  // namespace playtest
