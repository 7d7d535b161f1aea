#pragma once

#include "content/map/scenery/scenery.h"

/// The small things of the island. Templates are for what moves, blinks or can be knocked over; functions on a lot
/// model what cannot.
namespace content::fixtures {

// Loose props.
const Template& StreetLamp();  // its arm reaches along +Z
const Template& TrafficLight();
const Template& Bench();
const Template& Bin();
const Template& Hydrant();
const Template& Cone();
const Template& Barrel();
const Template& Crate();
const Template& HayBale();
const Template& Parasol();
const Template& GlassPane();
const Template& Buoy();

/// The red double flash on masts and towers.
const Template& WarningLight();
/// A barrier across a road of that width, which runs along its +Z.
Template Barrier(float roadWidth);
/// A striped arm along +Z.
MeshPtr BarrierArm(float length);
const Template& SpeedCamera();
const Template& WindSock();
const Template& RadarDish();

void LightPool(Lot& lot, Vec2 center, float radius);
/// A street lamp with its pool of light.
void Lamp(Lot& lot, Vec2 at, float turn);
void BusShelter(Lot&& lot);
void ParkedCar(Lot&& lot);
void Helipad(Lot&& lot, float radius = 9);
void ParkingBay(Lot&& lot);
/// A shipping container, along Z.
void Container(Lot&& lot);
void Fence(Lot& lot, Vec2 from, Vec2 to, float height, const Color& color, Pattern pattern);
/// A ring of paint.
void Circle(MeshBuilder& m, const Vec3& center, float radius, float width);

}  // namespace content::fixtures
