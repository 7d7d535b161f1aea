#pragma once

#include "content/prelude.h"
#include "engine/animation/animation_graph.h"

namespace content {

/// Metres per second at a full input. The officer's is also his `CharacterSpeed`.
inline constexpr float OfficerTopSpeed = 6, SoldierTopSpeed = 3.6f, HostageTopSpeed = 4.2f;

AnimationGraphPtr OfficerGraph();
AnimationGraphPtr SoldierGraph();
AnimationGraphPtr HostageGraph();

}  // namespace content
