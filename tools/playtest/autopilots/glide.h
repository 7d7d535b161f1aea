#pragma once

#include "playtest/play.h"

// The officer in the air, steered with the axes.
namespace playtest {

/// Runs towards `beyond` until he is falling freely.
void RunOffEdge(Play& play, Vec3 beyond);
/// Opens or closes the glider with its button.
void SetGlider(Play& play, bool open);
/// Falling or gliding as he is, makes for the point and paces himself to meet it at its height. Returns when he has
/// passed it, is on the ground, or `stopWhen` holds.
void GlideThrough(Play& play, Vec3 point, const std::function<bool()>& stopWhen = {});
/// Opens the glider and comes down on the spot.
void GlideTo(Play& play, Vec3 spot);

}  // namespace playtest
