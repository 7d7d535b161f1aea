/*
 * Declares the scene builders that RegisterScenes registers under their scenes' names.
 */
#pragma once

#include "content/prelude.h"

namespace content {

void BuildMenuScene(Node& scene);
void BuildWorldScene(Node& scene);
void BuildGarageScene(Node& scene);

}  // namespace content
