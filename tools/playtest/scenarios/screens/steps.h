#pragma once

#include "engine/storage/preferences.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_dialog.h"
#include "playtest/autopilots/board.h"

// Steps that the scenarios of the screens share.
namespace playtest {

using Preferences::GetInt;
using Preferences::SetInt;

/// What a kill at this moment would leave of a stored number: the value in the saved file, or `fallback`.
int SavedInt(std::string_view key, int fallback = 0);
/// Lets the screen settle, checks that it shows `text`, and takes its picture.
void See(Play& play, std::string_view text, std::string_view picture = {});
/// Waits for the green button `name` to show, presses Enter as a player would, and checks that the key pressed it.
void PressEnterFor(Play& play, std::string_view name);
/// Taps a button that asks for a rewarded video, and closes the video at its end or before.
void WatchVideo(Play& play, std::string_view button, bool toTheEnd = true);
/// Closes an interstitial if one comes up.
void DismissAd(Play& play);
void EnterHeadquarters(Play& play);
/// The car that is free to take at the headquarters, with the officer beside it.
SpawnOne& StandByTheFreeCar(Play& play);
/// Stores the game's first launch as `seconds` before now, as if the player had started it then: for a start to
/// arrange.
void StoreFirstLaunchAgo(std::int64_t seconds);

}  // namespace playtest
