#pragma once

#include "content/models/vehicles/airframe.h"

namespace content {

/// A helicopter's design. Measures are in metres; the origin is on the ground under the mast.
struct HelicopterDesign {
  enum class Body { Bubble, Light, Utility, Sleek, Attack, Heavy, TiltRotor };
  enum Extra : unsigned {
    Wheels = 1,
    DuctedTail = 2,
    Searchlight = 4,
    StubWings = 8,
    Sponsons = 16,
    MastDome = 32,
    TwinFins = 64,
    TallMast = 128,
    Winch = 256
  };

  Body Family;
  float Length, Width, Height;
  int Blades;
  Livery Paint;
  unsigned Extras = 0;

  static constexpr float Belly = 0.42f;

  float Nose() const;
  Fuselage Hull() const;
  float RotorRadius() const { return Length * (Family == Body::TiltRotor ? 0.32f : 0.5f); }
  /// A tilt-rotor's right-hand one.
  Vec3 RotorHub() const;
  Vec3 PilotHips() const;
};

/// Its pieces are "Body", "Skids", "Fin", "Rotor", and either "TailRotor" or "Rotor2".
const VehicleModel& HelicopterModel(const std::string& name, const HelicopterDesign& design);

}  // namespace content
