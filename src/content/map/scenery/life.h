#pragma once

#include "content/map/scenery/scenery.h"

/// What moves and sounds about the island without being part of any rule.
namespace content::life {

/// Somebody on the telephone, who stays where he is.
Template Caller(int look, bool officer = false);
/// Two people in conversation.
Template Chat(int look);
/// A screen that shows one advertisement after another.
Template AdvertScreen(Vec2 size);
/// Rippling water, level.
Template Pool(Vec2 size);
/// A tethered balloon with a caption that can be read from any side.
Template Balloon(const std::string& caption);
/// A police station's blue lamp.
const Template& BlueLamp();
/// They are gone as soon as anybody comes near.
const Template& Pigeons();
const Template& RoofFan();
const Template& ChimneySmoke();
const Template& BeachBall();
const Template& Dumpster();
/// The sound of waves.
const Template& Surf();
/// A vehicle of the catalogue that is only there to be seen.
Template Exhibit(int vehicle);

/// Gulls that wheel over the given points.
Node& AddGulls(Node& parent, const std::vector<Vec3>& points);

}  // namespace content::life
