#pragma once

#include "engine/math/vector.h"

/// The surface that the game is shown on, in pixels counted from the bottom left. It is 1280 x 720 without a window.
namespace engine::Screen {

int Width();
int Height();
inline Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
/// Set by the window, or by a test.
void Resize(int width, int height);

/// The frame rate that the main loop does not exceed; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// Keeps the screen saver away.
bool KeepsAwake();
void SetKeepAwake(bool on);

}  // namespace engine::Screen
