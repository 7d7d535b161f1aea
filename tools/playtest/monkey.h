#pragma once

#include "playtest/play.h"

namespace playtest {

/// Launches the game and plays it at random. Besides what fails any scenario, it fails on a fall through the ground and
/// on a screen that offers no way on. It logs what it has reached.
void PlayAtRandom(Play& play, float minutes);

}  // namespace playtest
