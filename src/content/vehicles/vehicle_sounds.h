/*
 * Declares the synthesised clips of vehicles, parted into those made to run round without a break
 * and those that play through once.
 */
#pragma once

#include "content/kit/synth.h"

namespace content::sounds {

// Loops
Sound CarEngine();
Sound TyreSqueal();
Sound SirenWail();
Sound SirenYelp();
Sound Outboard();
Sound WaterRush();
Sound Rotor();
Sound Propeller();
Sound Jet();
Sound WheelRumble();
Sound Grinding();
Sound Motor();

// One-shots
Sound CarStarter();
Sound PistonStarter();
Sound TurbineUp();
Sound TurbineDown();
Sound GearCycle();
Sound TyreChirp();
Sound Thud();
Sound Latch();
Sound RocketLaunch();

}  // namespace content::sounds
