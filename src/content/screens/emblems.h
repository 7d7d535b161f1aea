#pragma once

#include <vector>

#include "content/prelude.h"
#include "game/core/ranks/rank_manager.h"

// The painted pictures that the screens share.
namespace content::emblems {

Sprite Coin();
Sprite Star();
Sprite DimStar();
/// An arrowhead that points up.
Sprite Arrow();
Sprite Helicopter();
/// White rays that spread from a middle.
Sprite Rays();
/// The game's own shield.
Sprite Crest();
/// The twelve ranks, from the lowest.
const std::vector<RankItem>& Ranks();

}  // namespace content::emblems
