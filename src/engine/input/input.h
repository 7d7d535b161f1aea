#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// clang-format off
/// Keys by their place on the keyboard. Escape is also a phone's back key.
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Up, Down, Left, Right, Space, Return, Escape, Backspace, Tab, Shift, Control, Alt, MouseRight,
  MouseLeft,  // only while the mouse is captured; otherwise that button is a finger
  Count
};
// clang-format on

/// A short name to show on a widget.
std::string KeyName(Key key);

/// A finger on the screen. The mouse is one while its left button is down.
struct Touch {
  int Id = 0;
  Vec2 Position;  // screen pixels
  Vec2 Delta;     // since the last frame
  bool Began = false;
  bool Ended = false;  // lifted in this frame; it is gone in the next
};

namespace Input {

bool IsDown(Key key);
/// True in the frame in which the key went down. Inside a physics step, true in the first step after it.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// From -1 to 1, eased: "Horizontal" (A D, arrows), "Vertical" (S W, arrows), "Thrust" (Control, Shift), "Strafe" (Q
/// E).
float Axis(std::string_view name);

const std::vector<Touch>& Touches();
/// A finger or the mouse button went down in this frame.
bool WasPointerPressed();
Vec2 MousePosition();
/// The mouse is dragging a widget by a key (see `Hotkey`): it has no cursor, and no edge of the screen stops it.
bool IsMouseCaptured();
/// Notches of the mouse wheel in this frame, positive away from the player.
float WheelTurn();
/// The characters typed in this frame, in UTF-8.
const std::string& TypedText();
/// In g. Without a tilt sensor it reads (0, 0, -1).
Vec3 Acceleration();

}  // namespace Input

/// Where input comes from: the window, or a test. What is fed takes effect at the start of the next frame; a press and
/// a release fed together last one frame.
namespace InputFeed {

inline constexpr int MouseId = -1;

void SetKey(Key key, bool down);
/// An analogue value, added to the axis's keys.
void SetAxis(std::string_view name, float value);
void PointerDown(int id, Vec2 position);
/// For the mouse, also while its button is up.
void PointerMove(int id, Vec2 position);
void PointerUp(int id);
/// The motion of a captured mouse, in pixels.
void PushMouse(Vec2 by);
void TurnWheel(float notches);
void Type(std::string_view text);
void SetAcceleration(Vec3 acceleration);
/// Lets go of every key, axis and finger.
void ReleaseAll();

}  // namespace InputFeed

}  // namespace engine
