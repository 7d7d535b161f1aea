#pragma once

#include "content/prelude.h"

namespace content {

/// The playable officer: his physics body, his dressed model with its ragdoll, and his shadow.
void BuildOfficer(Node& root, bool male);

/// The glider, which waits hidden until the officer opens it.
void AddGlider(Node& scene);

}  // namespace content
