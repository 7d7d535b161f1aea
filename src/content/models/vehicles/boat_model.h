#pragma once

#include "content/models/vehicles/vehicle_model.h"

namespace content {

/// A boat's design. Measures are in metres; the origin is on the water line, amidships.
struct BoatDesign {
  enum class Hull { JetSki, Inflatable, Launch, Yacht, Racer };
  enum Extra : unsigned { Beacons = 1, Canopy = 2, Arch = 4, TwinMotors = 8, Mast = 16 };

  Hull Family;
  float Length, Beam, Freeboard;
  Livery Paint;
  unsigned Extras = 0;

  /// The height of the cockpit's floor.
  float Sole() const { return Family == Hull::JetSki ? Freeboard : Max(0.34f, Freeboard - 0.5f); }
  Vec3 PilotHips() const;
  Vec3 BeaconBase() const;
  bool HasOutboard() const { return Family == Hull::Inflatable || Family == Hull::Racer; }
};

/// Its pieces are "Body" and, where it has an outboard, "Outboard".
const VehicleModel& BoatModel(const std::string& name, const BoatDesign& design);

}  // namespace content
