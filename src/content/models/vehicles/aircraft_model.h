#pragma once

#include "content/models/vehicles/airframe.h"

namespace content {

/// An aircraft's design. Measures are in metres; the origin is on the ground or the water, under the centre of mass.
struct AircraftDesign {
  enum class Body { Cabin, Bubble, Twin, Airliner, FlyingBoat, Fighter };
  enum class Tail { Low, High, Double };
  enum class Power { NoseProp, WingProps, Pushers, TwoJets, FourJets, TailJets, Afterburner };
  enum class Gear { Fixed, Retracting, TailWheel, Floats, Hull };
  enum Extra : unsigned { SecondWing = 1, Canard = 2, Hump = 4, UpperDeck = 8, TipTanks = 16, Winglets = 32 };

  Body Family;
  float Length, Span, Girth, Sweep;  // the sweep in degrees
  Tail Fin;
  Power Engines;
  Gear Legs;
  Livery Paint;
  unsigned Extras = 0;

  bool IsAfloat() const { return Legs == Gear::Floats || Legs == Gear::Hull; }
  bool IsJet() const { return Engines >= Power::TwoJets; }
  float Nose() const;
  float Belly() const;
  float Height() const;
  Fuselage Hull() const;
  /// The right-hand one.
  Foil Wing() const;
  Foil Stabiliser() const;
  /// The middle of the main wheels' contact with the ground, or of the right-hand one.
  Vec3 MainWheel() const;
  float FrontWheel() const { return Nose() * 0.72f; }
  Vec3 PilotHips() const;
  /// Of the propellers, or of the jets' nozzles.
  std::vector<Vec3> EnginePoints() const;
  float PropellerRadius() const { return Min(0.62f * Girth + 0.1f, 1.4f); }
};

/// Its pieces are "Body", "Wings", "AileronL/R", "ElevatorL/R", "Rudder1/2", "Propeller1/2" and "GearFront/Left/Right",
/// each leg with its "...Tyre1/2".
const VehicleModel& AircraftModel(const std::string& name, const AircraftDesign& design);

}  // namespace content
