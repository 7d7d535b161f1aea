#pragma once

// Everything that a component is written against.

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/math/text.h"
#include "engine/scene/clock.h"
#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/scene/system.h"
#include "engine/scene/template.h"
