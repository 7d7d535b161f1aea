#pragma once

#include <string_view>

namespace game {

inline constexpr const char* MenuScene = "Menu";
inline constexpr const char* WorldScene = "FreeFlight";
inline constexpr const char* GarageScene = "Garage";

/// Lets the sound play again, unless the player has muted it.
void ResumeSound();
/// Stops game time and the sound behind a dialog, or lets both run again.
void FreezeGame(bool frozen);
/// Loads another scene, with time and sound running.
void LeaveFor(std::string_view scene);

}  // namespace game
