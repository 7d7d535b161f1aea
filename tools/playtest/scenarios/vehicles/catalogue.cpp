// Every vehicle of the catalogue is boarded, started, taken round a circuit, stopped and left.
#include "content/vehicles/catalogue.h"

#include "engine/physics/body.h"
#include "game/core/airplane_maps.h"
#include "game/player/control_manager.h"
#include "game/player/input/buttons.h"
#include "game/player/officer/character.h"
#include "game/vehicles/aircraft/aircraft_physics.h"
#include "game/vehicles/instruments/instruments.h"
#include "game/world/scene_search.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/drive.h"
#include "playtest/autopilots/fly.h"
#include "playtest/autopilots/hover.h"
#include "playtest/scenarios/vehicles/start.h"

namespace playtest {
namespace {

using content::At;
using content::Place;
using content::SpotRow;

/// Compares what the gauges on the screen read with the vehicle's true speed and height.
class GaugeWatch {
 public:
  // The gauges are looked up once, here, so the watch must be built when the vehicle's instruments
  // are already in the scene. It keeps a plain reference to the vehicle and must not be used after
  // that is gone.
  explicit GaugeWatch(const VehiclePhysics& vehicle)
      : vehicle(vehicle), speedometers(AllInScene<ToolSpeed>()), altimeters(AllInScene<ToolAltitude>()) {}

  void Look() {
    const float speed = vehicle.GetBody().Velocity().Length() * 3.6f;  // km/h
    past.push_back(speed);
    // The needles and the readout settle over a second or two: only a steady speed is compared.
    constexpr size_t Settling = 150;
    // Nothing is compared, height included, until 151 speeds have been gathered. From then on the
    // oldest is dropped on each call, which leaves a window of the latest 150.
    if (past.size() <= Settling) return;
    past.erase(past.begin());
    const auto [slowest, fastest] = std::ranges::minmax(past);
    for (const auto& gauge : speedometers) {
      // A gauge may have been destroyed or hidden since the lookup. The floor of 20 km/h also
      // keeps the division below away from zero. At 100 km/h the window may spread over 2 km/h at
      // most.
      if (!gauge || !gauge->Object().IsActive() || speed < 20 || fastest - slowest > speed * 0.02f) continue;
      // The error is relative: a readout of 104 at a true 100 km/h gives 0.04.
      const float off = Abs(std::stof(gauge->textSpeed->Text) - speed) / speed;
      WorstSpeed = Max(WorstSpeed, off);
      ++Readings;
    }
    for (const auto& gauge : altimeters) {
      if (!gauge || !gauge->Object().IsActive() || !gauge->isSeaLevel) continue;
      // The true height is limited to 0 to 999 before comparing, so at 1200 m the gauge is
      // expected to read 999.
      const float height = Clamp(vehicle.Object().Position().y - gauge->seaLevel, 0, 999);
      WorstHeight = Max(WorstHeight, Abs(std::stof(gauge->textAltitude->Text) - height));
    }
  }

  float WorstSpeed = 0;   // a share of the true speed
  float WorstHeight = 0;  // metres
  int Readings = 0;

 private:
  const VehiclePhysics& vehicle;
  std::vector<Ref<ToolSpeed>> speedometers;
  std::vector<Ref<ToolAltitude>> altimeters;
  // Speeds in km/h, oldest first, one for each call of Look.
  std::vector<float> past;
};

/// Runs `circuit` in the vehicle `id`, taken at the first spot of `row`. It must reach `leastSpeed`, in m/s.
void TakeOut(Play& play, int id, SpotRow row, float leastSpeed, const std::function<void(const Anchor&)>& circuit) {
  // A Ref and not a plain reference, because the vehicle may be destroyed on leaving and the last
  // check asks whether it still exists.
  const Ref<VehiclePhysics> vehicle = StartAboard(play, row, id);
  float fastest = 0;
  GaugeWatch gauges(*vehicle);
  auto watch = play.EachFrame([&] {
    // The speed is tested before `fastest` is raised, so the picture is taken once, in the first
    // frame that reaches the least speed.
    if (fastest < leastSpeed && vehicle->Speed >= leastSpeed) play.Shot("under-way");
    fastest = Max(fastest, vehicle->Speed);
    gauges.Look();
  });
  play.Wait(1.5f);
  play.Shot("aboard");
  circuit(At(row, 0));
  // The callback uses the vehicle and the gauges, so it has to end before the officer gets out and
  // the vehicle may vanish.
  watch.reset();
  play.Expect(fastest >= leastSpeed, Format("{:.0f} m/s, not {:.0f}", leastSpeed, fastest));
  Log::Info(Format("The speedometer was off by {:.1f}% at worst, in {} readings; the altimeter by {:.1f} m",
                   gauges.WorstSpeed * 100, gauges.Readings, gauges.WorstHeight));
  // With no readings the worst error would still be 0 and pass, hence the demand for at least one.
  play.Expect(gauges.Readings > 0 && gauges.WorstSpeed < 0.05f, "the speedometer to read true");
  play.Expect(gauges.WorstHeight < 1.5f, "the altimeter to read true");
  // An upward part of 0.95 allows a lean of about 18 degrees.
  play.Expect(!vehicle->IsCrashed && vehicle->Object().Up().y > 0.95f, "the vehicle to stand whole and upright");
  // Read while the vehicle still exists, since GetOut may remove it.
  const bool afloat = vehicle->GroundType == Config::GroundEnum::Water;
  GetOut(play);
  play.Wait(2.6f);
  play.Shot("left");
  play.Expect(Config::IsPlayingOrReady() && Config::MyCharacter->canControl, "the officer to be on his feet");
  // Leaving on the water is a respawn, which clears the vehicle away.
  play.Expect(afloat ? !vehicle : vehicle->GetBody().IsKinematic(), "the vehicle to have been put away");
}

void Drive(Play& play, const content::CarRow& row) {
  TakeOut(play, static_cast<int>(row.Id), SpotRow::HeadquartersParking, 20, [&](const Anchor& home) {
    DriveTo(play, At(Place::CityStation).Position);
    DriveTo(play, home.Position);
  });
}

void Hover(Play& play, const content::HelicopterRow& row) {
  // The speed asked for is a share of the catalogue's own top speed, so a changed row changes the
  // demand with it.
  TakeOut(play, static_cast<int>(row.Id), SpotRow::CityHelipads, row.TopSpeed * 0.75f, [&](const Anchor& home) {
    HoverTo(play, home.Local(450, 130, 0), {.Within = 30, .Settle = false});
    LandHelicopter(play, At(Place::TowerHelipad).Position);
    play.Wait(1);
  });
}

void Fly(Play& play, const content::AircraftRow& row) {
  const bool afloat = row.Design.IsAfloat();
  // Berths are for whatever floats. On land a span over 20 goes to the airliner stands, so exactly
  // 20 still uses the ordinary ones.
  const SpotRow stands =
      afloat ? SpotRow::SeaplaneBerths : (row.Design.Span > 20 ? SpotRow::AirlinerStands : SpotRow::AirportStands);
  TakeOut(play, static_cast<int>(row.Id), stands, row.TopSpeed * 0.95f, [&](const Anchor& home) {
    const Anchor runway = afloat ? At(Place::WestSea) : At(Place::Runway14L);
    if (!afloat) LineUp(play, runway);
    TakeOff(play, 40);
    const AircraftPhysics& aircraft = *Config::MyControl->MyAircraft;
    // Aircraft without animated gear skip this. The others get 2.2 seconds between the tap and the
    // check for the gear to travel.
    if (aircraft.hasAnimGear) {
      play.Tap(Config::MyControl->ctrlGears->Object());
      play.Wait(2.2f);
      play.Expect(!aircraft.GearON, "the gear to be up");
    }
    play.Shot("flying");
    // A seaplane comes down on a line shifted 900 from its own berth; the rest return to the
    // runway they left.
    LandAircraft(play, afloat ? home.Moved(0, 900) : runway);
  });
}

void Sail(Play& play, const content::BoatRow& row) {
  TakeOut(play, static_cast<int>(row.Id), SpotRow::CityBerths, row.TopSpeed * 0.9f, [&](const Anchor& home) {
    // Straight out for 300, across by 150 and back for 200, with the corners rounded so that the
    // boat can hold its speed through them.
    const Path course({home.Local(0, 0, 20), home.Local(0, 0, 320), home.Local(150, 0, 320), home.Local(150, 0, 120)});
    DriveAlong(play, course.Rounded(60), {.Speed = row.TopSpeed});
    play.Expect(Config::MyAirplaneMaps->audioSea->IsPlaying(), "the berth's next boat not to have silenced the sea");
  });
}

template <class Row>
void Register(const char* kind, std::span<const Row> rows, void (*script)(Play&, const Row&)) {
  // Each script keeps a reference to its row, so the rows must outlive the scenarios. The Scenario
  // object itself is a temporary, so nothing may rely on its address. A car with id 3 becomes
  // "vehicle/car/3".
  for (const Row& row : rows)
    Scenario(Format("vehicle/{}/{}", kind, static_cast<int>(row.Id)), 600,
             [&row, script](Play& play) { script(play, row); });
}

// The value is of no interest: initialising it is what runs the registration. This happens during
// static initialisation, so the catalogue's functions must already work then.
const bool registered = [] {
  Register("car", content::Cars(), Drive);
  Register("helicopter", content::Helicopters(), Hover);
  Register("aircraft", content::Aircraft(), Fly);
  Register("boat", content::Boats(), Sail);
  return true;
}();

}  // namespace
}  // namespace playtest
