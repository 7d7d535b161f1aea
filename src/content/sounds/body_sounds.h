#pragma once

#include "content/kit/synth.h"

/// Steps, voices and falls. Each list holds a few takes of the same thing.
namespace content::sounds {

const std::vector<Sound>& Footsteps();
const std::vector<Sound>& JumpStarts();
const std::vector<Sound>& Landings();
const std::vector<Sound>& BodyThuds();
const std::vector<Sound>& Cries(bool male);
Sound DoorOpening();
Sound DoorShutting();
Sound CanopyOpening();
Sound CanopyRelease();

}  // namespace content::sounds
