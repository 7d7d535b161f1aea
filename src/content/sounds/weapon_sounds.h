#pragma once

#include "content/kit/synth.h"
#include "game/core/config.h"

namespace content::sounds {

/// The report of a class of weapons.
Sound Shot(Config::WeaponTypeUIEnum category);
Sound MagazineChange();
Sound RocketLoading();
Sound Holstering();
Sound Cocking();
Sound DryFire();
Sound PinPull();
Sound GrenadeBounce();
Sound SmokeHiss();
const std::vector<Sound>& PlateHits();

}  // namespace content::sounds
