/*
 * Turns an AircraftDesign into a model made of named pieces. The design's methods combine its
 * measures with the proportions its family has in LinesOf(), giving the hull, the foils, the wheel
 * positions and the engine points. AircraftMaker takes those and adds the pieces one by one, with
 * shapes placed in the aircraft's own frame and a pivot for the parts that move. Forward is +Z and
 * the right-hand side is +X; much is built for the right and mirrored. AircraftModel() passes the
 * maker to a cache under the given name.
 */
#include "content/models/vehicles/aircraft_model.h"

namespace content {

using namespace coachwork;

namespace {

using enum AircraftDesign::Body;
using enum AircraftDesign::Power;
using enum AircraftDesign::Gear;
using Tail = AircraftDesign::Tail;

/// What a family's aircraft have in common.
struct Lines {
  float NoseShare;  // of the length, ahead of the centre of mass
  float Tallness;   // height over girth
  float Squareness;
  float WingLevel;     // a share of the body's height
  float Chord, Taper;  // at the root, as a share of the length; and the tip's share of that
  float Cockpit;       // a share of the length
  std::vector<Fuselage::Station> Stations;
};

// Rows follow the order of the Body enum, which is used as the index without a check, so a new
// family needs its row in the same place. In a station such as {.19f, .96f, .02f, .7f, 5, 7} the
// numbers are position, width, low edge, high edge and glazed bands, here 5 and 6, since the end
// is exclusive.
const Lines& LinesOf(AircraftDesign::Body family) {
  // clang-format off
  static const Lines Families[] = {
      {.33f, 1.2f, 3.6f, 1.0f, .20f, .78f, .35f, {{0, .4f, .36f, .66f}, {.04f, .76f, .16f, .7f}, {.19f, .96f, .02f, .7f, 5, 7}, {.27f, 1, 0, 1, 4, 6},
          {.4f, 1, 0, 1, 4, 6}, {.51f, .86f, .06f, .94f}, {.68f, .5f, .24f, .76f}, {1, .12f, .5f, .72f}}},
      {.34f, 1.1f, 2.2f, .14f, .26f, .6f, .42f, {{0, .7f, .18f, .86f}, {.04f, .96f, .04f, .97f}, {.2f, 1, 0, 1}, {.5f, .88f, .04f, .98f}, {.75f, .52f, .24f, .86f}, {1, .1f, .55f, .74f}}},
      {.42f, 1.08f, 2.6f, .12f, .19f, .5f, .27f, {{0, .08f, .3f, .38f}, {.04f, .45f, .14f, .52f}, {.15f, .88f, .02f, .7f, 5, 7}, {.22f, 1, 0, .98f, 4, 6},
          {.29f, 1, 0, 1}, {.62f, 1, 0, 1}, {.82f, .56f, .3f, .92f}, {1, .12f, .66f, .84f}}},
      {.48f, 1.06f, 2, .2f, .22f, .24f, .1f, {{0, .08f, .34f, .42f}, {.015f, .42f, .18f, .58f}, {.048f, .72f, .07f, .72f, 5, 7}, {.068f, .86f, .03f, .88f},
          {.11f, .97f, 0, .98f}, {.16f, 1, 0, 1}, {.7f, 1, 0, 1}, {.85f, .68f, .28f, .97f}, {1, .1f, .72f, .84f}}},
      {.4f, 1.3f, 3.6f, .98f, .17f, .85f, .2f, {{0, .2f, .4f, .55f}, {.04f, .7f, .2f, .66f}, {.12f, .95f, .04f, .72f, 5, 7}, {.17f, 1, 0, 1, 5, 6},
          {.23f, 1, 0, 1}, {.55f, 1, 0, 1}, {.57f, .96f, .1f, 1}, {.8f, .56f, .45f, 1}, {1, .14f, .82f, 1.04f}}},
      {.56f, .9f, 2.6f, .45f, .32f, .28f, .27f, {{0, .03f, .36f, .4f}, {.08f, .4f, .16f, .62f}, {.2f, .68f, .04f, .92f}, {.4f, .95f, 0, 1}, {.7f, 1, 0, .96f}, {1, .55f, .2f, .78f}}},
  };
  // clang-format on
  return Families[static_cast<size_t>(family)];
}

// Make() moves the model out, so an instance serves for one call. It keeps a reference to the
// design, which has to outlive it.
class AircraftMaker {
 public:
  AircraftMaker(const AircraftDesign& design, Detail detail)
      : d(design), paint(d.Paint), detail(detail), hull(d.Hull()), wing(d.Wing()) {}

  VehicleModel Make() {
    model.Add("Body", {}, [&](MeshBuilder& m) {
      Body(m);
      // The last argument must equal the start passed to AddFlap() below: the fixed trailing edge
      // ends there and the flap begins, 0.05 for the stabiliser, 0.1 for a fin and 0.55 for the
      // wing. A mismatch would leave a gap or an overlap.
      m.Mirrored([&] { d.Stabiliser().Model(m, paint.Main, paint.Stripe, 0.05f); });
      for (const Foil& fin : Fins()) fin.Model(m, paint.Second, paint.Stripe, 0.1f);
    });
    model.Add("Wings", {}, [&](MeshBuilder& m) { m.Mirrored([&] { Wing(m), Engine(m); }); });
    for (const float side : {-1.f, 1.f}) {
      const char* letter = side < 0 ? "L" : "R";
      wing.OnSide(side).AddFlap(model, Format("Aileron{}", letter), paint.Second, 0.55f);
      d.Stabiliser().OnSide(side).AddFlap(model, Format("Elevator{}", letter), paint.Second, 0.05f);
    }
    int count = 0;
    for (const Foil& fin : Fins()) fin.AddFlap(model, Format("Rudder{}", ++count), paint.Stripe, 0.1f);
    if (!d.IsJet()) Propellers();
    if (d.Legs != Hull) Undercarriage();
    return std::move(model);
  }

 private:
  bool Has(AircraftDesign::Extra extra) const { return d.Extras & extra; }

  void Body(MeshBuilder& m) const {
    const bool small = d.Family == Cabin;
    // Only the cabin family hands its detail to Skin(); with Plain, Skin() stops before the
    // interior lining.
    hull.Skin(m, small ? detail : Detail::Plain, paint);
    hull.Write(m, paint, small ? 0.63f : 0.66f, 0.66f, d.Girth * 0.2f);
    if (small && detail == Detail::Full) m.Mirrored([&] { Seat(m, d.PilotHips()); });
    if (d.Family == Twin) hull.Portholes(m, 0.33f, 0.58f, 0.53f, d.Girth * 0.2f);
    if (d.Family == FlyingBoat) hull.Portholes(m, 0.28f, 0.5f, 0.55f, 0.4f);
    // With an upper deck the lower row drops from 0.55 to 0.41 to make room for the second row at
    // 0.66.
    if (d.Family == Airliner) hull.Portholes(m, 0.13f, 0.76f, Has(AircraftDesign::UpperDeck) ? 0.41f : 0.55f, 0.26f);
    if (Has(AircraftDesign::UpperDeck)) hull.Portholes(m, 0.15f, 0.72f, 0.66f, 0.26f);
    if (Has(AircraftDesign::Hump)) {
      Pod(m.Paint(paint.Main, finish::Gloss), hull.Middle(0.075f, 0.9f), d.Length * 0.4f, d.Girth * 0.78f,
          d.Girth * 0.72f, 0.35f);
      m.Paint(palette::Glass, finish::Glass)
          .Box(hull.Middle(0.1f, 0.9f) + Vec3::Up * (d.Girth * 0.06f), {d.Girth * 0.5f, 0.3f, 1.4f});
    }
    if (d.Family != Bubble && d.Family != Fighter) return;
    const Vec3 hips = d.PilotHips();
    Seat(m, hips);
    PaintGlass(m, detail);
    // For these families PilotHips() lies 0.42 below the top of the hull, so adding 0.42 centres
    // the canopy on the hull's top line and sinks its lower half. Section(0) then returns to the
    // section that unglazed parts use.
    m.Smooth()
        .Ellipsoid(hips + Vec3{0, 0.42f, d.Family == Fighter ? -0.25f : 0},
                   {0.42f, 0.56f, d.Family == Fighter ? 1.7f : 1.05f}, 12)
        .Smooth(false)
        .Section(0);
  }

  std::vector<Foil> Fins() const {
    const float chord = d.Length * (d.Family == Fighter ? 0.22f : 0.17f), height = d.Length * 0.16f + 0.15f;
    const Vec3 root = hull.Middle(0.97f - chord / d.Length, 0.8f);
    const Foil fin{root, root + Vec3{0, height, -chord * (d.IsJet() ? 0.8f : 0.5f)}, chord, chord * 0.52f, 0.09f, true};
    if (d.Fin != Tail::Double) return {fin};
    Foil right = fin;
    right.Root.x = d.Family == Fighter ? d.Girth * 0.55f : d.Stabiliser().Tip.x * 0.8f;
    right.Root.y -= 0.2f;
    right.Tip.x = right.Root.x + 0.25f;
    return {right, right.OnSide(-1)};
  }

  void Wing(MeshBuilder& m) const {
    wing.Model(m, d.Family == Airliner ? palette::Silver : paint.Main, paint.Stripe, 0.55f);
    const auto strut = [&](Vec3 from, Vec3 to) { m.Paint(palette::Silver, finish::Satin).Beam(from, to, 0.06f); };
    if (d.Family == Cabin) strut(hull.Surface(0.33f, 0.15f), wing.Point(0.48f, 0.3f));
    if (Has(AircraftDesign::SecondWing)) {
      const Vec3 lift{0, d.Height() + 0.45f, 0.55f};
      const Foil upper{wing.Root + lift, (wing.Tip + lift).WithY(wing.Root.y + lift.y), wing.RootChord * 0.8f,
                       wing.TipChord};
      upper.Model(m, paint.Second, paint.Stripe);
      for (const float chord : {0.2f, 0.65f}) {
        for (const float span : {0.1f, 0.72f}) strut(wing.Point(span, chord), upper.Point(span, chord));
      }
    }
    if (Has(AircraftDesign::Canard)) {
      const Vec3 root = hull.Middle(0.03f, 0.5f);
      Foil{root, root + Vec3{1.6f, 0, -0.15f}, 0.65f, 0.45f}.Model(m, paint.Main, paint.Stripe);
    }
    if (Has(AircraftDesign::Winglets)) {
      Foil{wing.Tip,      wing.Tip + Vec3{0.25f, wing.TipChord * 0.9f, -wing.TipChord * 0.7f},
           wing.TipChord, wing.TipChord * 0.4f,
           0.08f,         true}
          .Model(m, paint.Second, paint.Second);
    }
    // The struts and foils above leave other paints, so the tanks and outriggers need this reset.
    m.Paint(paint.Second, finish::Gloss);
    if (Has(AircraftDesign::TipTanks)) Pod(m, wing.Tip + Vec3{0, 0, 0.5f}, wing.TipChord + 1.1f, 0.4f, 0.4f, 0.15f);
    if (d.Legs != Hull) return;
    const Vec3 outrigger = wing.Point(0.88f, 0);
    Pod(m, outrigger.WithY(0.55f), 2.2f, 0.5f, 0.55f, 0.2f);
    m.Beam(wing.Point(0.88f, 0.4f), wing.Point(0.88f, 0.4f).WithY(0.6f), 0.1f, 0.4f);
  }

  /// The engines of the right-hand side.
  void Engine(MeshBuilder& m) const {
    const float size = d.Girth * (d.Engines == FourJets ? 0.38f : 0.5f);
    for (const Vec3 point : d.EnginePoints()) {
      // Mirroring the Wings piece supplies the left-hand engines. The nose engine sits at x = 0,
      // which the first test lets through, so it needs its own.
      if (point.x < 0 || d.Engines == NoseProp) continue;
      m.Paint(d.Engines == Afterburner ? paint.Main : paint.Second, finish::Gloss);
      if (d.Engines == WingProps) {
        Pod(m, point + Vec3::Back * 0.1f, wing.RootChord + 1.2f, size, size * 1.1f);
      } else if (d.Engines == Pushers) {
        m.At(point, {0, 180, 0}, [&] { Pod(m, {0, 0, -0.1f}, wing.RootChord + 1.2f, size, size); });
      } else {
        Jet(m, point, d.Engines == Afterburner ? d.Length * 0.58f : size * 2.3f,
            d.Engines == Afterburner ? d.Girth * 0.62f : size);
      }
    }
  }

  void Jet(MeshBuilder& m, Vec3 nozzle, float length, float size) const {
    const Vec3 intake = nozzle + Vec3::Forward * length;
    Pod(m, intake, length, size, size, 0.9f);
    // Afterburner engines sit in the hull and get no pylon. For tail jets the beam runs inwards to
    // the body, for slung ones up to the wing.
    if (d.Engines != Afterburner)
      m.Beam(nozzle + Vec3::Forward * (length * 0.4f),
             nozzle + (d.Engines == TailJets ? Vec3{-size, 0, length * 0.4f} : Vec3{0, size * 0.62f, -0.2f}),
             size * 0.2f, size * 0.3f);
    m.Paint(palette::Black).Disc(intake + Vec3::Forward * 0.02f, Vec3::Forward, size * 0.39f, 10);
    m.Paint(palette::Steel, finish::Gloss)
        .Cone(nozzle, nozzle + Vec3::Back * (size * 0.35f), size * 0.27f, size * 0.2f, 8);
    m.Cone(intake, intake + Vec3::Forward * (size * 0.16f), size * 0.13f, 0.01f, 6);
  }

  void Propellers() {
    int count = 0;
    for (const Vec3 hub : d.EnginePoints()) {
      model.Add(Format("Propeller{}", ++count), {hub}, [&](MeshBuilder& m) {
        // RotorBlades() builds around its local Y axis. The quarter turn lays that axis along the
        // aircraft, forwards, or backwards for pushers.
        m.At(hub, {d.Engines == Pushers ? -90.f : 90.f, 0, 0}, [&] {
          RotorBlades(m, d.Family == Cabin ? 2 : (d.Family == Bubble ? 3 : 4), d.PropellerRadius(), 0.15f,
                      palette::Yellow);
          m.Paint(paint.Stripe, finish::Gloss).Smooth().Cone({0, -0.08f, 0}, {0, 0.34f, 0}, 0.19f, 0.02f, 8);
        });
      });
    }
  }

  void Undercarriage() {
    const float radius = d.Legs == TailWheel ? 0.36f : 0.16f + d.Girth * 0.09f, top = d.Belly() + d.Height() * 0.2f;
    const auto leg = [&](const char* name, Vec3 root, Vec3 foot, float size) {
      // Raising the hub by the tyre's radius rests the tyre on the foot point.
      const Vec3 hub = foot + Vec3::Up * size;
      model.Add(name, {root}, [&](MeshBuilder& m) {
        m.Paint(palette::Silver, finish::Satin).Beam(root, hub, 0.04f + size * 0.16f);
        if (d.Legs == Fixed)
          Pod(m.Paint(paint.Second, finish::Gloss), hub + Vec3{0, 0.08f, 0.4f}, 1, 0.3f, 0.42f, 0.3f);
      });
      // The test on x keeps the airliner's nose leg to one tyre. Spacing of 2.1 radii leaves a
      // gap: with a radius of 0.5 the centres are 1.05 apart and the tyres 1.0 across.
      for (int i = 0; i < (d.Family == Airliner && foot.x != 0 ? 2 : 1); ++i) {
        const Vec3 centre = hub + Vec3::Back * (size * 2.1f * i);
        model.Add(Format("{}Tyre{}", name, i + 1), {centre}, [&](MeshBuilder& m) {
          Wheel(m, Detail::Plain, centre, size, size * (d.Family == Airliner ? 1.4f : 0.7f), palette::Silver);
        });
      }
    };
    for (const float side : {-1.f, 1.f}) {
      const char* name = side < 0 ? "GearLeft" : "GearRight";
      const Vec3 foot = d.MainWheel().WithX(d.MainWheel().x * side);
      // A retracting leg hangs from the wing straight above its wheel, except on the flying boat
      // and the cabin family, whose legs start at the side of the body.
      const bool underWing = d.Legs == Retracting && d.Family != FlyingBoat && d.Family != Cabin;
      const Vec3 root{underWing ? foot.x : side * d.Girth * 0.35f, underWing ? wing.Root.y + 0.1f : top, foot.z};
      if (d.Legs == Floats) {
        model.Add(name, {root}, [&](MeshBuilder& m) { Float(m, root, foot); });
      } else {
        leg(name, root, foot, radius);
      }
    }
    const Vec3 tail = hull.Middle(0.93f, 0.2f);
    // The tail wheel is named GearFront like a nose wheel, so code that looks up the third leg
    // finds it under the same name in both layouts.
    if (d.Legs == TailWheel) leg("GearFront", tail, tail + Vec3::Down * 0.42f, 0.11f);
    if (d.Legs == Fixed || d.Legs == Retracting)
      leg("GearFront", {0, top + 0.1f, d.FrontWheel()}, {0, 0, d.FrontWheel()}, radius * 0.9f);
  }

  void Float(MeshBuilder& m, Vec3 root, Vec3 foot) const {
    const std::vector<Fuselage::Station> lines{
        {0, .15f, .7f, .95f}, {.08f, .7f, .3f, 1}, {.25f, 1, 0, 1}, {.56f, 1, 0, 1}, {1, .25f, .6f, .9f}};
    // The origin is on the water, so a keel at -0.2 sinks the float by 20 cm, and its top at 0.42
    // covers the ends of the beams at 0.35 and 0.38.
    Fuselage(lines, {foot.x, -0.2f, d.Nose() + 0.2f}, {0.7f, 0.62f, d.Length * 0.72f}, 3)
        .Skin(m, Detail::Plain, {palette::Silver, paint.Second, paint.Stripe});
    m.Paint(palette::Silver, finish::Satin);
    for (const float z : {0.9f, -0.8f})
      m.Beam(root.WithZ(z * 0.7f), {foot.x, 0.35f, z}, 0.07f).Beam({0, 0.38f, z}, {foot.x, 0.38f, z}, 0.05f);
  }

  // Declared before the members whose initialisers read it, since C++ initialises in declaration
  // order.
  const AircraftDesign& d;
  const Livery& paint;
  Detail detail;
  Fuselage hull;
  Foil wing;
  VehicleModel model;
};

}  // namespace

float AircraftDesign::Nose() const { return Length * LinesOf(Family).NoseShare; }

float AircraftDesign::Belly() const {
  if (IsAfloat()) return Legs == Gear::Hull ? -0.25f : 1.05f;
  return Family == Airliner ? 1.7f : (Family == Cabin || Family == FlyingBoat ? 0.62f : 0.9f);
}

float AircraftDesign::Height() const { return Girth * LinesOf(Family).Tallness * (Extras & UpperDeck ? 1.16f : 1); }

Fuselage AircraftDesign::Hull() const {
  const Lines& lines = LinesOf(Family);
  return {lines.Stations, {0, Belly(), Nose()}, {Girth, Height(), Length}, lines.Squareness};
}

Foil AircraftDesign::Wing() const {
  const Lines& lines = LinesOf(Family);
  const float chord = Length * lines.Chord, half = Span / 2, back = half * std::tan(Sweep * DegToRad);
  // Moves a swept wing forward so that it stays balanced around the origin. With a span of 30 and
  // 25 degrees of sweep, back is 7.0: the root shifts 2.8 ahead and the tip ends 4.2 behind,
  // before the chord's share.
  const Vec3 root{0, Belly() + Height() * lines.WingLevel, chord * 0.3f + back * 0.4f};
  return {root, root + Vec3{half, half * (lines.WingLevel > 0.4f ? 0.02f : 0.09f), -back}, chord, chord * lines.Taper,
          IsJet() ? 0.08f : 0.13f};
}

Foil AircraftDesign::Stabiliser() const {
  const float chord = Length * (Family == Fighter ? 0.18f : 0.125f), half = Span * (Family == Fighter ? 0.27f : 0.18f);
  Vec3 root = Hull().Middle(0.99f - chord / Length, 0.6f);
  // Puts the stabiliser near the tip of the fin. The height and the 0.17 chord repeat numbers in
  // Fins(), so change them together.
  if (Fin == Tail::High)
    root = Hull().Middle(0.8f, 0.8f) + Vec3{0, Length * 0.16f + 0.15f, -Length * 0.17f * (IsJet() ? 0.75f : 0.45f)};
  return {root, root + Vec3{half, 0.05f, -half * std::tan((Sweep + 6) * DegToRad)}, chord, chord * 0.55f, 0.08f};
}

Vec3 AircraftDesign::MainWheel() const {
  // With a nose wheel at distance f ahead, the main wheels stand 0.2 f behind the origin, so they
  // carry f / 1.2 f, about 83%, of the weight. With a tail wheel they stand ahead of the origin
  // instead.
  return {Max(1.15f, Span * 0.11f), 0, Legs == TailWheel ? 0.6f : -FrontWheel() * 0.2f};
}

Vec3 AircraftDesign::PilotHips() const {
  const float along = LinesOf(Family).Cockpit;
  if (Family == Bubble || Family == Fighter) return Hull().Middle(along, 1) + Vec3::Down * 0.42f;
  return Hull().Middle(along, 1) + Vec3{-Girth * (Family == Cabin ? 0.2f : 0.1f), Family == Cabin ? -0.98f : -1.1f, 0};
}

std::vector<Vec3> AircraftDesign::EnginePoints() const {
  const Foil wing = Wing();
  const auto pair = [](Vec3 right) { return std::vector{right, right.WithX(-right.x)}; };
  const auto slung = [&](float span, float drop) { return wing.Point(span, 0.1f) + Vec3::Down * (Girth * drop); };
  // The share of the half span that leaves 0.3 m between blade tips and body. With a girth of 2
  // the radius is 1.34, so the hub is 1 + 1.34 + 0.3 = 2.64 out; on a span of 16 that is 0.33.
  const float outboard = (Girth / 2 + PropellerRadius() + 0.3f) / (Span / 2);
  switch (Engines) {
    case NoseProp: return {Hull().Middle(0, 0.5f) + Vec3::Forward * 0.08f};
    case WingProps: return pair(wing.Point(outboard, 0) + Vec3{0, 0.2f, 1.2f});
    case Pushers: return pair(wing.Point(outboard, 1) + Vec3{0, 0.3f, -0.7f});
    case TwoJets: return pair(slung(0.33f, 0.3f));
    case FourJets:
      return {slung(0.32f, 0.25f), slung(0.6f, 0.25f), Scaled(slung(0.32f, 0.25f), {-1, 1, 1}),
              Scaled(slung(0.6f, 0.25f), {-1, 1, 1})};
    case TailJets: return pair(Hull().Surface(0.8f, 0.62f) + Vec3::Right * (Girth * 0.42f));
    case Afterburner:
      return pair(Hull().Middle(1, 0.45f) + Vec3::Right * (Girth * (Fin == Tail::Double ? 0.5f : 0.2f)));
  }
  return {};
}

const VehicleModel& AircraftModel(const std::string& name, const AircraftDesign& design) {
  // The name is the only key passed, so each design needs its own.
  return CachedModel(name, [&](Detail detail) { return AircraftMaker(design, detail).Make(); });
}

}  // namespace content
