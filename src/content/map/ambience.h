#pragma once

#include "content/kit/synth.h"

/// The sounds of the island itself.
namespace content::sounds {

// Loops.
Sound Birds();
Sound Crickets();
Sound CrossingBell();
Sound TrainRumble();

Sound Shatter();
/// A small electric motor.
Sound Servo();

}  // namespace content::sounds
