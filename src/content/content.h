#pragma once

namespace content {

/// The scene that the game opens with.
inline constexpr const char* FirstScene = "Menu";

/// Registers every resource and scene. Calling it again does nothing.
void RegisterAll();

// One for each area of the content.
void RegisterMap();
void RegisterScenes();
void RegisterPlayer();
void RegisterTraffic();
void RegisterServices();

}  // namespace content
