#pragma once

#include "game/prelude.h"

namespace content {
using namespace engine;
using namespace game;
}  // namespace content
