#pragma once

#include <array>
#include <bitset>
#include <deque>

#include "engine/input/input.h"

namespace engine {

/// What `Input` reads and `InputFeed` writes. Only the engine uses it directly.
struct InputState {
  using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;
  struct KeyChange {
    Key key;
    bool down;
  };
  struct PointerChange {
    enum Kind { Down, Move, Up } kind;
    int id;
    Vec2 position;
  };
  struct AxisValue {
    float fromKeys = 0, fed = 0;
  };

  /// Applies what was fed since the last frame.
  void BeginFrame(float seconds);
  void EndStep();

  Keys down, pressed, released, pressedSinceStep, releasedSinceStep;
  std::array<AxisValue, 4> axes;
  std::vector<Touch> touches;
  Vec2 mouse{-1, -1}, mousePush, fedMousePush;
  bool mouseCaptured = false;
  float wheel = 0, fedWheel = 0;
  std::string typed, fedText;
  Vec3 acceleration{0, 0, -1};
  std::deque<KeyChange> keyChanges;
  std::deque<PointerChange> pointerChanges;
  /// While a text is being typed, keys do not reach the game.
  bool keysCaptured = false;

 private:
  void ApplyKeys();
  void ApplyPointers();
  void EaseAxes(float seconds);
};

}  // namespace engine
