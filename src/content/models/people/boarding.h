#pragma once

#include "content/prelude.h"

namespace engine {
class Animator;
}

// What a vehicle's template needs to know of the officer's ways of getting in.
namespace content::boarding {

// For `animatorTriggerStart`.
inline constexpr const char* EnterCar = "EnterCar";
inline constexpr const char* Sit = "Sit";            // in a cockpit or at a helm
inline constexpr const char* Straddle = "Straddle";  // on a saddle; the feet are 0.5 m below the hips
// For `animatorTriggerInterrupt`.
inline constexpr const char* LeaveCar = "LeaveCar";
inline constexpr const char* LeaveSeat = "LeaveSeat";

/// A car's start collider stands on the ground by the left door, facing forward. The driver's hips end up this many
/// metres to its right, and `SeatedHipHeight` + `SteerAltitude` above it.
inline constexpr float CarSeatOffset = 0.95f;

/// Makes `hinge`, whose door extends backwards from it on the car's left, swing and sound. For `frontLeftDoor`.
Animator& AddCarDoor(Node& hinge);

}  // namespace content::boarding
