#pragma once

#include "content/prelude.h"

namespace content {

/// The range's targets, glass, counters and results.
void AddShootingRange(Node& headquarters);

}  // namespace content
