#pragma once

#include "content/prelude.h"

namespace content {

/// The inside of the police headquarters, with its tips, its screens and its shooting range.
Template HeadquartersTemplate();

/// The doors of the island's three police stations, which all lead into it.
void AddHeadquartersDoors(Node& parent);

}  // namespace content
