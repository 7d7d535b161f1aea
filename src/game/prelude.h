#pragma once

#include "engine/scene/scene.h"

namespace game {
using namespace engine;
}  // namespace game
