/*
 * Turns a helicopter's few measures into a model. A table holds each family's proportions as
 * shares of the overall size; the design's own methods scale them to metres, and the maker places
 * hull, seats, wings and rotors from those same points, so that they stay in step. On the first
 * use of a name CachedModel runs the maker twice, once plain and once in full detail. Places are
 * in the vehicle's space, with x to the right, y up and z towards the nose.
 */
#include "content/models/vehicles/helicopter_model.h"

namespace content {

using namespace coachwork;

namespace {

using enum HelicopterDesign::Body;
using enum HelicopterDesign::Extra;

/// What a family's helicopters have in common. Places are shares of the length.
struct Lines {
  // Counted backwards from the nose. With a Mast of 0.26 and a length of 10, Nose() is 2.6, so the
  // mast's station falls at z = 0, where RotorHub puts a single rotor.
  float Mast, Cockpit, Writing;
  float Squareness;
  std::vector<Fuselage::Station> Stations;
};

// The enum value is the row number, so the rows must stay in the order of Body, and a new family
// needs its row at the matching place. The table is static, so callers may keep the reference.
const Lines& LinesOf(HelicopterDesign::Body family) {
  // clang-format off
  static const Lines Families[] = {
      {.26f, .17f, .3f, 2.2f, {{0, .25f, .26f, .46f, 3, 7}, {.03f, .66f, .1f, .72f, 3, 7}, {.1f, .96f, 0, .96f, 3, 6}, {.22f, 1, 0, 1}, {.33f, .8f, .1f, .94f},
          {.44f, .22f, .55f, .8f}, {1, .09f, .66f, .77f}}},
      {.3f, .19f, .4f, 2.8f, {{0, .2f, .22f, .36f}, {.025f, .58f, .1f, .52f, 5, 7}, {.07f, .84f, .02f, .78f, 4, 7}, {.14f, 1, 0, .98f, 4, 6}, {.24f, 1, 0, 1, 4, 6},
          {.32f, 1, 0, 1}, {.43f, .84f, .12f, .98f}, {.54f, .34f, .52f, .9f}, {1, .13f, .68f, .84f}}},
      {.3f, .16f, .44f, 4, {{0, .3f, .2f, .4f}, {.025f, .7f, .06f, .5f}, {.07f, .92f, 0, .58f, 5, 7}, {.125f, 1, 0, 1, 4, 6}, {.2f, 1, 0, 1, 4, 5}, {.28f, 1, 0, 1, 4, 5},
          {.35f, 1, 0, 1}, {.43f, .86f, .06f, .96f}, {.54f, .38f, .32f, .82f}, {1, .12f, .66f, .88f}}},
      {.37f, .25f, .5f, 2.6f, {{0, .08f, .2f, .27f}, {.04f, .5f, .08f, .42f}, {.11f, .84f, 0, .58f, 5, 7}, {.2f, 1, 0, .98f, 4, 6}, {.29f, 1, 0, 1, 4, 6}, {.37f, 1, 0, 1, 4, 5},
          {.43f, 1, 0, 1}, {.54f, .76f, .1f, .94f}, {.68f, .34f, .32f, .78f}, {1, .12f, .46f, .68f}}},
      {.36f, .24f, .55f, 4.5f, {{0, .35f, .16f, .36f}, {.04f, .75f, .06f, .48f}, {.09f, .9f, 0, .54f, 5, 7}, {.14f, 1, 0, .82f, 5, 7}, {.2f, 1, 0, .88f, 5, 7}, {.235f, 1, 0, 1, 5, 6},
          {.3f, 1, 0, 1}, {.48f, .9f, .04f, .92f}, {.6f, .56f, .14f, .56f}, {1, .22f, .3f, .5f}}},
      {.33f, .12f, .5f, 3.2f, {{0, .3f, .22f, .44f}, {.02f, .66f, .08f, .58f, 5, 7}, {.05f, .88f, .02f, .8f, 4, 7}, {.09f, 1, 0, .98f, 4, 6}, {.14f, 1, 0, 1}, {.5f, 1, 0, 1},
          {.6f, .66f, .3f, 1}, {.68f, .3f, .62f, .98f}, {1, .12f, .78f, .94f}}},
      {.42f, .16f, .62f, 3.6f, {{0, .15f, .22f, .34f}, {.03f, .6f, .06f, .5f}, {.07f, .86f, 0, .62f, 5, 7}, {.13f, 1, 0, .98f, 4, 6}, {.19f, 1, 0, 1}, {.68f, 1, 0, 1}, {1, .55f, .78f, 1}}},
  };
  // clang-format on
  return Families[static_cast<size_t>(family)];
}

class HelicopterMaker {
 public:
  HelicopterMaker(const HelicopterDesign& design, Detail detail)
      : d(design), paint(d.Paint), lines(LinesOf(d.Family)), detail(detail), hull(d.Hull()) {}

  VehicleModel Make() const {
    VehicleModel model;
    model.Add("Body", {}, [&](MeshBuilder& m) {
      hull.Skin(m, detail, paint);
      hull.Write(m, paint, lines.Writing, 0.66f, Min(0.3f, d.Length * 0.026f));
      if (d.Family == Heavy || d.Family == TiltRotor) hull.Portholes(m, 0.2f, 0.42f, 0.53f, 0.4f);
      // Plain detail has dark, opaque glass, behind which seats would not show.
      if (detail == Detail::Full) m.Mirrored([&] { Seat(m, d.PilotHips()); });
      d.Family == TiltRotor ? TiltWing(m) : Engines(m);
      Equipment(m);
    });
    // The piece keeps this name with wheels too, so a search by name finds either kind.
    model.Add("Skids", {}, [&](MeshBuilder& m) { m.Mirrored([&] { Has(Wheels) ? WheelLegs(m) : Skid(m); }); });
    model.Add("Fin", {hull.Middle(1, 0.5f)}, [&](MeshBuilder& m) { Tail(m); });
    const auto rotor = [&](const char* name, Vec3 hub) {
      model.Add(name, {hub}, [&](MeshBuilder& m) {
        // Add has already shifted the builder by minus the hub. Moving by the hub cancels that,
        // which centres the blades on the piece's own origin, the point it turns about.
        RotorBlades(m.Move(hub), d.Blades, d.RotorRadius(), d.Blades == 2 ? 0.36f : 0.28f, paint.Stripe);
      });
    };
    rotor("Rotor", d.RotorHub());
    if (d.Family == TiltRotor) {
      rotor("Rotor2", Scaled(d.RotorHub(), {-1, 1, 1}));
    } else {
      model.Add("TailRotor", {TailHub()}, [&](MeshBuilder& m) {
        // The quarter turn about z stands the rotor on edge, facing sideways. A ducted one has a
        // fixed radius of 0.4 m; an open one scales, so a length of 12 gives 1.02 m.
        RotorBlades(m.Move(TailHub()).Turn({0, 0, 90}), Has(DuctedTail) ? 7 : (d.Blades > 3 ? 4 : 2),
                    Has(DuctedTail) ? 0.4f : d.Length * 0.085f, 0.12f, palette::Red);
      });
    }
    return model;
  }

 private:
  bool Has(HelicopterDesign::Extra extra) const { return d.Extras & extra; }
  float FinHeight() const { return d.Length * 0.13f + (Has(DuctedTail) ? 0.4f : 0); }
  bool HasPylon() const { return d.Family == Utility || d.Family == Attack || d.Family == Heavy; }

  // A duct takes precedence over a pylon. A pylon carries the hub at 80% of the fin's height: a
  // length of 15 gives a fin of 1.95 m and a hub 1.56 m above the end of the tail. Without a duct
  // the hub sits to the left, beside the fin.
  Vec3 TailHub() const {
    const Vec3 end = hull.Middle(1, 0.5f);
    if (Has(DuctedTail)) return end + Vec3{0, 0.1f, -0.45f};
    return end + (HasPylon() ? Vec3{-0.22f, FinHeight() * 0.8f, -0.45f} : Vec3{-0.2f, 0, 0.1f});
  }

  void Engines(MeshBuilder& m) const {
    const Vec3 roof = hull.Middle(lines.Mast, 1);
    const float length = d.Length * (d.Family == Bubble ? 0.2f : 0.32f), width = d.Width * 0.58f;
    m.Paint(paint.Main, finish::Gloss);
    Pod(m, roof + Vec3{0, 0, length * 0.33f}, length, width, d.Family == Bubble ? 0.5f : 0.85f, 0.35f);
    if (Has(TallMast)) m.Taper(roof, {0.25f, 0.7f}, {0.12f, 0.3f}, d.RotorHub().y - roof.y - 0.15f);
    m.Paint(palette::Steel, finish::Satin).Cylinder(roof, d.RotorHub(), 0.09f, 6);
    if (Has(MastDome))
      m.Paint(paint.Second).Smooth().Ellipsoid(d.RotorHub() + Vec3::Up * 0.42f, {0.5f, 0.22f, 0.5f}).Smooth(false);
    // A bubble stops at its one pod and mast; the paired intakes and exhausts are for the others.
    if (d.Family == Bubble) return;
    m.Mirrored([&] {
      const bool outboard = d.Family == Attack || d.Family == Heavy;
      const Vec3 intake =
          roof + (d.Family == Attack ? Vec3{d.Width * 0.68f, -0.4f, 0.1f} : Vec3{width * 0.36f, 0.12f, length * 0.4f});
      // An outboard exhaust starts 2.4 m behind its intake, close to the length of the 2.5 m pod;
      // the rest leave from the roof behind the mast.
      const Vec3 exhaust = outboard ? intake + Vec3::Back * 2.4f : roof + Vec3{width * 0.2f, 0.1f, -length * 0.55f};
      if (outboard) {
        Pod(m.Paint(paint.Main, finish::Gloss), intake, 2.5f, 0.7f, 0.7f, 0.85f);
        m.Paint(palette::Black).Disc(intake + Vec3::Forward * 0.02f, Vec3::Forward, 0.24f, 8);
      }
      m.Paint(palette::Charcoal, finish::Satin).Cylinder(exhaust, exhaust + Vec3{0.12f, 0.08f, -0.5f}, 0.14f, 6);
    });
  }

  void TiltWing(MeshBuilder& m) const {
    const Vec3 hub = d.RotorHub(), root = hull.Middle(lines.Mast, 1) + Vec3{0, 0.1f, 0.9f};
    m.Mirrored([&] {
      Foil{root, root.WithX(hub.x), 2, 1.8f, 0.18f}.Model(m, paint.Main, paint.Stripe);
      // The pod is laid out along z, so a quarter turn about x stands it upright at the rotor's
      // hub.
      m.Paint(paint.Second, finish::Gloss).At(hub, {-90, 0, 0}, [&] { Pod(m, {0, 0, -0.1f}, 3, 0.95f, 1.1f, 0.4f); });
    });
  }

  void Tail(MeshBuilder& m) const {
    const Vec3 end = hull.Middle(1, 0.5f);
    const float chord = d.Length * 0.085f, reach = d.Length * (d.Family == TiltRotor ? 0.17f : 0.11f);
    const Vec3 plane = hull.Middle(d.Family == TiltRotor ? 0.92f : 0.8f, 0.5f);
    m.Mirrored([&] {
      Foil{plane, plane + Vec3{reach, 0, -0.08f}, chord * 0.7f, chord * 0.55f}.Model(m, paint.Main, paint.Stripe);
      const float tall = d.Family == TiltRotor ? 2.1f : 0.75f;
      // Three tenths of a twin fin hang below the tailplane: of 2.1 m, 0.63 are below and 1.47
      // above.
      const Vec3 foot = plane + Vec3{reach, -tall * 0.3f, 0.05f};
      if (Has(TwinFins))
        Foil{foot, foot + Vec3{0, tall, -0.3f}, chord * 0.9f, chord * 0.6f, 0.1f, true}.Model(m, paint.Second,
                                                                                              paint.Stripe);
    });
    if (d.Family == TiltRotor) return;
    // With a duct the offsets add up to 0.55 m straight above the end of the tail, so the fin
    // rises from the upper part of the ring.
    const Vec3 root = Has(DuctedTail) ? TailHub() + Vec3{0, 0.45f, 0.45f} : end + Vec3::Forward * (chord * 0.9f);
    Foil{root, end + Vec3{0, FinHeight(), Has(DuctedTail) ? -0.6f : -0.2f}, chord * 1.1f, chord * 0.6f, 0.14f, true}
        .Model(m, paint.Second, paint.Stripe);
    if (Has(DuctedTail)) {
      m.Paint(paint.Second, finish::Gloss).Smooth().Torus(TailHub(), Vec3::Right, 0.54f, 0.15f, 14, 6).Smooth(false);
    } else if (!HasPylon()) {
      Foil{root, end + Vec3{0, -FinHeight() * 0.55f, 0.1f}, chord * 0.9f, chord * 0.4f, 0.1f, true}.Model(
          m, paint.Second, paint.Stripe);
    }
  }

  void Skid(MeshBuilder& m) const {
    const float x = d.Width * 0.5f + 0.25f, front = d.Nose() * 0.68f, back = -d.Length * 0.11f;
    m.Paint(palette::Charcoal, finish::Satin)
        .Tube({{x, 0.05f, back}, {x, 0.05f, front - 0.3f}, {x, 0.1f, front}, {x, 0.24f, front + 0.2f}}, 0.05f, 5);
    // The struts end at a height of 0.66 m, above the belly's 0.42, so that they reach into the
    // hull.
    for (const float z : {front - 0.7f, back + 0.35f})
      m.Tube({{x, 0.05f, z}, {x - 0.12f, 0.42f, z}, {d.Width * 0.25f, 0.66f, z}}, 0.04f, 5);
  }

  void WheelLegs(MeshBuilder& m) const {
    for (const Vec3 hub :
         {Vec3{d.Width * 0.5f + 0.2f, 0.28f, -d.Length * 0.09f}, Vec3{0.16f, 0.22f, d.Nose() * 0.65f}}) {
      // The hub's height doubles as the radius, which makes the wheel just touch the ground.
      Wheel(m, Detail::Plain, hub, hub.y, 0.18f, palette::Silver);
      m.Paint(palette::Steel).Beam(hub, {hub.x * 0.55f, 0.9f, hub.z}, 0.08f);
    }
  }

  void Equipment(MeshBuilder& m) const {
    const Vec3 chin = hull.Middle(0.06f, 0) + Vec3::Down * 0.1f;
    if (Has(Searchlight)) {
      m.Paint(palette::Charcoal, finish::Satin).Smooth().Sphere(chin, 0.19f, 8).Smooth(false);
      m.Paint(palette::Headlight, finish::Glow).Disc(chin + Vec3::Forward * 0.19f, Vec3::Forward, 0.1f, 8);
    }
    if (Has(Sponsons))
      m.Paint(paint.Second, finish::Gloss).Mirrored([&] {
        Pod(m, {d.Width * 0.56f, 0.95f, d.Length * 0.1f}, d.Length * 0.28f, 0.85f, 0.85f, 0.25f);
      });
    // What follows is for stub wings alone, so other equipment has to be added before this return.
    if (!Has(StubWings)) return;
    m.Paint(palette::Black).Cylinder(chin, chin + Vec3{0, -0.05f, 1}, 0.045f, 5).Sphere(chin, 0.2f, 6);
    m.Mirrored([&] {
      // The root lies on the centre line, so the mirrored halves meet inside the hull.
      const Vec3 root{0, 1.35f, 0.6f};
      Foil{root, root + Vec3{2, -0.12f, -0.15f}, 1.1f, 0.8f}.Model(m, paint.Main, paint.Second);
      for (const float x : {1.15f, 1.8f}) Pod(m.Paint(paint.Second), {x, 1, 0.9f}, 1.5f, 0.38f, 0.38f, 0.8f);
    });
  }

  // Members are initialised in this order, and the ones below read the design, so it must stay
  // first. Being a reference, it must also outlive the maker.
  const HelicopterDesign& d;
  const Livery& paint;
  const Lines& lines;
  Detail detail;
  Fuselage hull;
};

}  // namespace

float HelicopterDesign::Nose() const { return Length * LinesOf(Family).Mast; }

Fuselage HelicopterDesign::Hull() const {
  return {LinesOf(Family).Stations, {0, Belly, Nose()}, {Width, Height, Length}, LinesOf(Family).Squareness};
}

// A tilt-rotor's hub is a rotor's radius plus 0.3 of the width from the middle. With a length of
// 17 and a width of 2 that is 5.44 + 0.6 = 6.04 m, so the blade tips stay 0.6 m from the centre
// line and the two rotors cannot touch.
Vec3 HelicopterDesign::RotorHub() const {
  if (Family == TiltRotor) return {RotorRadius() + Width * 0.3f, Belly + Height + 1.9f, 0};
  return {0, Belly + Height + (Extras & TallMast ? 1 : (Family == Bubble ? 0.55f : 0.75f)), 0};
}

// Measured down from the roof at the cockpit's station, so a change of hull height moves the seat
// as well. An attack helicopter's pilot sits in the middle, the others' on the left.
Vec3 HelicopterDesign::PilotHips() const {
  return Hull().Middle(LinesOf(Family).Cockpit, 1) + Vec3{Family == Attack ? 0 : -Width * 0.19f, -1.04f, 0};
}

// The name alone identifies the model: a second design under a used name gets the first one's
// meshes.
const VehicleModel& HelicopterModel(const std::string& name, const HelicopterDesign& design) {
  return CachedModel(name, [&](Detail detail) { return HelicopterMaker(design, detail).Make(); });
}

}  // namespace content
