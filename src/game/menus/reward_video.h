#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

/// Asks for the rewarded video, and calls `onReward` once if it is watched to its end. Only one request waits at a
/// time: it goes with the next request, with a video that closes unrewarded, and with `owner`.
void RequestRewardVideo(Component& owner, std::function<void()> onReward);
/// Drops the waiting request if it is `owner`'s.
void CancelRewardVideo(const Component& owner);

}  // namespace game
