/*
 * Turns raw input events into a steady picture for each frame. `InputFeed` queues key and pointer
 * changes and sums up mouse, wheel and text in the world's `InputState`; `BeginFrame` then applies
 * as much as one frame can show, and `Input` reads the result. Presses and releases are also
 * latched until `EndStep`, for code that runs in the clock's steps rather than once a frame. The
 * screen's settings are kept per world as well.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"
#include "engine/input/screen.h"
#include "engine/scene/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/system.h"

namespace engine {
namespace {

struct AxisKeys {
  std::string_view name;
  Key negative, positive, otherNegative = Key::None, otherPositive = Key::None;
};

// The order matters: an entry's index is also its index in `InputState::axes`, which must not be
// longer than this table.
constexpr AxisKeys Axes[] = {{"Horizontal", Key::A, Key::D, Key::Left, Key::Right},
                             {"Vertical", Key::S, Key::W, Key::Down, Key::Up},
                             {"Thrust", Key::Control, Key::Shift},
                             {"Strafe", Key::Q, Key::E}};
// A held key reaches full deflection in a quarter of a second, and a released one is back at 0 in
// an eighth.
constexpr float AxisRise = 4, AxisFall = 8;  // full deflections a second

struct ScreenState {
  int width = 1280, height = 720, targetFrameRate = 0;
  bool keepAwake = false;
};

InputState& State() { return World<InputState>(); }
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
// While the keys are captured they read as up here, though `down` goes on tracking them; axes
// driven by keys fall back to 0.
bool Reaches(const InputState::Keys& keys, Key key) { return !State().keysCaptured && keys[Bit(key)]; }

InputState::AxisValue& FindAxis(std::string_view name) {
  const auto found = std::ranges::find(Axes, name, &AxisKeys::name);
  // An unknown name throws, both when an axis is read and when it is fed.
  if (found == std::end(Axes)) throw std::invalid_argument(Format("there is no axis \"{}\"", name));
  return State().axes[found - Axes];
}

}  // namespace

void InputState::BeginFrame(float seconds) {
  // With the clock stopped no step will come to take a latched press, and it must not fire much later.
  if (Clock::Scale() == 0) EndStep();
  // Must come before the axes are eased, which look at `down`.
  ApplyKeys();
  ApplyPointers();
  // A stopped game's controls stand still too: a key held across a pause moves its axis no further meanwhile.
  EaseAxes(Clock::Scale() > 0 ? seconds : 0);
  // What was fed since the last frame is shown for one frame, and the sums start again from
  // nothing.
  mousePush = std::exchange(fedMousePush, {});
  wheel = std::exchange(fedWheel, 0);
  typed = std::exchange(fedText, {});
}

void InputState::EndStep() { pressedSinceStep = releasedSinceStep = {}; }

void InputState::ApplyKeys() {
  pressed = released = {};
  for (; !keyChanges.empty(); keyChanges.pop_front()) {
    const auto [key, isDown] = keyChanges.front();
    // Repeats of a key that is already in that state are dropped.
    if (down[Bit(key)] == isDown) continue;
    // A key changes once a frame at most, so a quick tap is not lost. With A down, A up and B down
    // queued, the first frame presses A, and the second releases it and presses B. Stopping here,
    // rather than skipping the change, keeps the order among keys.
    if ((pressed | released)[Bit(key)]) break;
    down[Bit(key)] = isDown;
    (isDown ? pressed : released)[Bit(key)] = true;
  }
  // Gathered over frames, as a frame may pass without a step.
  pressedSinceStep |= pressed;
  releasedSinceStep |= released;
}

void InputState::ApplyPointers() {
  // A lifted finger has been seen for its one frame and goes now; the others lose their flags and
  // their movement.
  std::erase_if(touches, [](const Touch& touch) { return touch.Ended; });
  for (Touch& touch : touches) touch = {touch.Id, touch.Position, {}};
  for (; !pointerChanges.empty(); pointerChanges.pop_front()) {
    const auto [kind, id, position] = pointerChanges.front();
    const auto touch = std::ranges::find(touches, id, &Touch::Id);
    // A finger's landing and its lifting each get a frame of their own.
    if (touch != touches.end() && (touch->Began || touch->Ended)) break;
    // The mouse also moves without a button held, when it has no touch. `PointerUp` brings no
    // position, so it must not count.
    if (id == InputFeed::MouseId && kind != PointerChange::Up) mouse = position;
    if (touch == touches.end()) {
      // Moves and lifts of a pointer that is not down have no touch to act on.
      if (kind == PointerChange::Down) touches.push_back({id, position, {}, true});
    } else if (kind == PointerChange::Up) {
      touch->Ended = true;
    } else {
      // Several moves in one frame add up: from x = 10 to 12 and then 15 gives 5.
      touch->Delta += position - std::exchange(touch->Position, position);
    }
  }
}

void InputState::EaseAxes(float seconds) {
  for (std::size_t i = 0; i < axes.size(); ++i) {
    const AxisKeys& keys = Axes[i];
    const auto held = [&](Key a, Key b) { return Reaches(down, a) || Reaches(down, b) ? 1.f : 0.f; };
    const float goal = held(keys.positive, keys.otherPositive) - held(keys.negative, keys.otherNegative);
    float& value = axes[i].fromKeys;
    // On a reversal the axis starts from the centre instead of easing back first: at 0.8 with the
    // opposite key held for 0.016 seconds, it goes to 0 and then to -0.064.
    if (value * goal < 0) value = 0;
    value = MoveTowards(value, goal, (goal == 0 ? AxisFall : AxisRise) * seconds);
  }
}

// Relies on the order of `Key`: letters, digits, then the keys of `Others` from `Up` on, which
// must be listed in the same order.
std::string KeyName(Key key) {
  constexpr const char* Others[] = {"↑",    "↓",   "←",     "→",    "Space", "Enter", "Esc",
                                    "Back", "Tab", "Shift", "Ctrl", "Alt",   "RMB",   "LMB"};
  if (key == Key::None || key == Key::Count) return "";
  if (key <= Key::Z) return ToUtf8('A' + Bit(key) - Bit(Key::A));
  if (key <= Key::Num9) return ToUtf8('0' + Bit(key) - Bit(Key::Num0));
  return Others[Bit(key) - Bit(Key::Up)];
}

bool Input::IsDown(Key key) { return Reaches(State().down, key); }
// Within a step the latched set answers, so a press that came in a frame without a step is still
// seen by the next one.
bool Input::WasPressed(Key key) { return Reaches(Clock::InStep() ? State().pressedSinceStep : State().pressed, key); }
bool Input::WasReleased(Key key) {
  return Reaches(Clock::InStep() ? State().releasedSinceStep : State().released, key);
}

float Input::Axis(std::string_view name) {
  const auto& axis = FindAxis(name);
  // Keys and fed values add up, so a full key and a half-tilted stick still give 1. A fed value
  // holds until it is set again or `ReleaseAll` clears it.
  return Clamp(axis.fromKeys + axis.fed, -1, 1);
}

const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::WasPointerPressed() { return std::ranges::any_of(Touches(), &Touch::Began); }
Vec2 Input::MousePosition() { return State().mouse; }
bool Input::IsMouseCaptured() { return State().mouseCaptured; }
float Input::WheelTurn() { return State().wheel; }
const std::string& Input::TypedText() { return State().typed; }
Vec3 Input::Acceleration() { return State().acceleration; }

void InputFeed::SetKey(Key key, bool down) {
  if (key != Key::None) State().keyChanges.push_back({key, down});
}
void InputFeed::SetAxis(std::string_view name, float value) { FindAxis(name).fed = value; }
void InputFeed::PointerDown(int id, Vec2 at) {
  State().pointerChanges.push_back({InputState::PointerChange::Down, id, at});
}
void InputFeed::PointerMove(int id, Vec2 at) {
  State().pointerChanges.push_back({InputState::PointerChange::Move, id, at});
}
void InputFeed::PointerUp(int id) { State().pointerChanges.push_back({InputState::PointerChange::Up, id, {}}); }
void InputFeed::PushMouse(Vec2 by) { State().fedMousePush += by; }
void InputFeed::TurnWheel(float notches) { State().fedWheel += notches; }
void InputFeed::Type(std::string_view text) { State().fedText += text; }
void InputFeed::SetAcceleration(Vec3 acceleration) { State().acceleration = acceleration; }

void InputFeed::ReleaseAll() {
  InputState& state = State();
  // Pending changes go first, or a queued press could leave a key down. The releases are then
  // queued like any others, so the game sees them in its next `BeginFrame`.
  state.keyChanges.clear();
  state.pointerChanges.clear();
  for (std::size_t key = 0; key < state.down.size(); ++key) {
    if (state.down[key]) SetKey(static_cast<Key>(key), false);
  }
  for (auto& axis : state.axes) axis.fed = 0;
  // A touch that has already ended is gone by then, and its second lift has no effect.
  for (const Touch& touch : state.touches) PointerUp(touch.Id);
}

int Screen::Width() { return World<ScreenState>().width; }
int Screen::Height() { return World<ScreenState>().height; }
void Screen::Resize(int width, int height) {
  // At least 1 each way, so that dividing by a side stays possible with an empty window.
  World<ScreenState>().width = std::max(width, 1);
  World<ScreenState>().height = std::max(height, 1);
}
int Screen::TargetFrameRate() { return World<ScreenState>().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { World<ScreenState>().targetFrameRate = framesPerSecond; }
bool Screen::KeepsAwake() { return World<ScreenState>().keepAwake; }
void Screen::SetKeepAwake(bool on) { World<ScreenState>().keepAwake = on; }

}  // namespace engine
