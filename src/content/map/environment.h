#pragma once

#include "content/prelude.h"

namespace engine {
class Terrain;
}
namespace game {
class WeatherChange;
}

// The pieces of `BuildEnvironment` that also serve a scene without the game's managers.
namespace content {

/// The terrain, and everything on it that can be bumped into.
Terrain& AddLand(Node& parent);
/// The surface of the sea, the lake and the river.
void AddSea(Node& parent);
/// The sky with its clouds, rain, snow and sounds.
WeatherChange& AddWeather(Node& parent);

}  // namespace content
