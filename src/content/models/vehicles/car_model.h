#pragma once

#include "content/models/vehicles/vehicle_model.h"

namespace content {

enum class CarStyle {
  Saloon,
  Hatchback,
  Estate,
  Cruiser,
  Executive,
  Limousine,
  Cabriolet,
  Coupe,
  Muscle,
  Sports,
  Supercar,
  Suv,
  Offroader,
  Armoured,
  Pickup,
  Van
};

/// What is bolted on.
enum CarExtra : unsigned {
  Beacons = 1,
  PushBar = 2,
  Spoiler = 4,
  RoofRack = 8,
  SpareWheel = 16,
  BonnetStripe = 32,
  TaxiSign = 64,
  TwoTone = 128
};

struct CarLook {
  CarStyle Style = CarStyle::Saloon;
  Livery Paint{};
  unsigned Extras = 0;
};

/// A car in one colour.
CarLook CivilianCar(CarStyle style, const Color& paint);
CarLook Taxi();
CarLook PatrolCar();
/// One of a fixed, varied set of everyday cars, for any index.
CarLook EverydayCar(int index);

/// A style's measures in metres. The origin is on the ground under the middle, and lengthwise positions are z.
struct CarShape {
  float Length, Width, Clearance, WheelRadius;
  float FrontAxle, RearAxle;
  float NoseHeight, BeltHeight, TailHeight, RoofHeight;
  float ScreenBase, RoofFront, RoofRear, BackBase;

  float HalfTrack() const { return Width / 2 - WheelRadius * 0.26f; }
  /// 0 front left, 1 front right, 2 rear left, 3 rear right.
  Vec3 WheelCentre(int corner) const {
    return {corner % 2 ? HalfTrack() : -HalfTrack(), WheelRadius, corner < 2 ? FrontAxle : RearAxle};
  }
  Vec3 DriverHips() const {
    return {-Width * 0.2f, Min(RoofHeight - 0.92f, BeltHeight - 0.32f), Min(RoofFront - 0.3f, ScreenBase - 0.85f)};
  }
  Vec3 BeaconBase() const { return {0, RoofHeight + 0.03f, RoofFront - Min(0.45f, (RoofFront - RoofRear) / 2)}; }
  /// The right-hand ones.
  Vec3 Headlight() const { return {Width * 0.29f, NoseHeight - 0.11f, Length / 2}; }
  Vec3 TailLight() const { return {Width * 0.32f, TailHeight - 0.17f, -Length / 2}; }
};

const CarShape& ShapeOf(CarStyle style);

/// Its pieces are "Body", "Door", "FrontBumper", "RearBumper", "Mirror", "Steering" and "Wheel0" to "Wheel3".
const VehicleModel& CarModel(const CarLook& look);
/// For traffic that turns its own wheels: all the rest as one opaque mesh, and one wheel about its centre.
MeshPtr CarBodyMesh(const CarLook& look);
MeshPtr CarWheelMesh(CarStyle style);

}  // namespace content
