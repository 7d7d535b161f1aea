/*
 * Turns a boat design into meshes: a hull lofted through cross-sections from stern to bow, then
 * superstructure chosen by hull family, then optional fittings. The small profile functions for
 * width, sheer and edge are shared by hull, tubes, rails and lettering, so a change to one moves
 * everything fixed to it. The seat and beacon positions are computed from the design alone, yet
 * their numbers repeat the cabin and cockpit layout used for the mesh, and the two must be changed
 * together. The finished model is cached under the caller's name.
 */
#include "content/models/vehicles/boat_model.h"

namespace content {

using namespace coachwork;

namespace {

using enum BoatDesign::Hull;
using enum BoatDesign::Extra;

// Used by the cabin mesh and by PilotHips and BeaconBase, so the pilot and the light bar follow
// when it changes.
constexpr float CabinHeight = 1.3f;

/// The strips of the hull's cross-section, from the keel to the middle of the deck.
enum Band { Bottom, Topside, Stripe, Sheer, Gunwale, Coaming, Deck, Centre, BandCount };

// Keeps references to the design and its livery, so the design has to outlive the maker; BoatModel
// uses it as a temporary.
class BoatMaker {
 public:
  // A cockpitEnd of 0 means no cockpit: Section then keeps the deck closed and Hull adds no
  // stations for a step.
  BoatMaker(const BoatDesign& design, Detail detail)
      : d(design),
        paint(d.Paint),
        detail(detail),
        half(d.Beam / 2),
        cockpitEnd(d.Family == Inflatable ? 0.8f : (d.Family == JetSki ? 0 : (d.Family == Racer ? 0.42f : 0.3f))) {}

  VehicleModel Make() const {
    VehicleModel model;
    model.Add("Body", {}, [&](MeshBuilder& m) {
      Hull(m);
      switch (d.Family) {
        case JetSki: Saddle(m); break;
        case Inflatable: Tubes(m), Console(m); break;
        case Racer: Console(m); break;
        case Launch:
        case Yacht: Cabins(m), Rails(m); break;
      }
      Fittings(m);
    });
    // Outboards draws around the top of the transom, so the builder is moved there first. The same
    // point is the piece's pivot.
    const Vec3 transom{0, d.Freeboard, Z(0)};
    if (d.HasOutboard()) model.Add("Outboard", {transom}, [&](MeshBuilder& m) { Outboards(m.Move(transom)); });
    return model;
  }

 private:
  bool Has(BoatDesign::Extra extra) const { return d.Extras & extra; }
  /// `t` runs from the stern (0) to the bow (1).
  float Z(float t) const { return (t - 0.5f) * d.Length; }
  // Half the beam at `t`. The bow keeps 3% of it, so the last ring has some area left for its end
  // cap.
  float Width(float t) const {
    return half *
           Between({{0, 0.92f}, {0.3f, 1}, {0.55f, 0.97f}, {0.72f, 0.8f}, {0.86f, 0.5f}, {0.95f, 0.22f}, {1, 0.03f}},
                   t);
  }
  // The height of the hull's edge, rising with the square of `t`. With a freeboard of 1 it is 1.09
  // amidships and 1.36 at the bow, while a Racer drops to 0.88 there.
  float SheerAt(float t) const { return d.Freeboard * (1 + (d.Family == Racer ? -0.12f : 0.36f) * Square(t)); }
  Vec3 Edge(float t) const { return {Width(t), SheerAt(t), Z(t)}; }

  // One closed ring of 16 points: nine down the right half from keel to deck centre, then the
  // seven off the centre line mirrored back. Each Band value is the strip between the point of
  // that index and the next, so points and enum must stay in step.
  Ring Section(float t) const {
    const float w = Width(t), s = SheerAt(t), bow = Square(InverseLerp(0.55f, 1, t));
    // The keel uses the square of `bow`, so it stays deep for longer than the chine: at t = 0.775
    // `bow` is 0.25 but the keel has made just 0.0625 of its rise. The rim narrows with the hull,
    // which keeps the coaming outside the deck's inner point at the bow.
    const float keel = Lerp(-0.3f, s * 0.62f, Square(bow)), chine = Lerp(0.08f, s * 0.66f, bow),
                rim = Min(0.14f, w * 0.4f);
    // Both limits are exclusive, and Hull places stations just on either side of them.
    const bool cockpit = t > 0.05f && t < cockpitEnd;
    const float deck = cockpit ? d.Sole() : s, crown = cockpit ? 0 : w * 0.1f;
    const Outline right{{0, keel},
                        {w * 0.82f, chine},
                        {w * 0.95f, Lerp(chine, s, 0.68f)},
                        {w * 0.98f, Lerp(chine, s, 0.84f)},
                        {w, s},
                        {w - rim, s + 0.03f},
                        {w - rim * 1.1f, deck},
                        {w * 0.25f, deck + crown},
                        {0, deck + crown}};
    Ring ring;
    for (const Vec2 p : right) ring.push_back({p.x, p.y, Z(t)});
    // Points 0 and 8 lie on the centre line and are left out here, as mirroring them would double
    // them.
    for (int i = BandCount - 1; i > 0; --i) ring.push_back(ring[i].WithX(-ring[i].x));
    return ring;
  }

  void Hull(MeshBuilder& m) const {
    // The pair 0.045 and 0.055 straddles the cockpit's rear limit, and the pair added below
    // straddles its front one. The floor therefore drops within a few thousandths of the length
    // instead of sloping across a whole segment.
    std::vector<float> stations{0, 0.045f, 0.055f, 0.3f, 0.55f, 0.72f, 0.86f, 0.95f, 1};
    if (cockpitEnd > 0) stations.insert(stations.end(), {cockpitEnd - 0.004f, cockpitEnd + 0.004f});
    std::ranges::sort(stations);
    std::vector<Ring> rings;
    for (const float t : stations) rings.push_back(Section(t));
    m.Loft(rings, true, [&](int segment, int side) {
      // Segments outside the station intervals are the two end caps.
      if (segment < 0 || segment + 1 >= std::ssize(stations)) return void(m.Paint(paint.Second, finish::Gloss));
      // Folds the left half onto the bands of the right: with eight bands, side 8 is Centre again
      // and side 15 is Bottom.
      const int band = side < BandCount ? side : 2 * BandCount - 1 - side;
      // Both ends of the segment must lie in the cockpit, so the steep steps at its ends keep the
      // hull's colours.
      const bool sole = band >= Deck && stations[segment] > 0.05f && stations[segment + 1] < cockpitEnd;
      if (sole) return void(m.Paint(d.Family == Inflatable ? palette::Grey : palette::Wood));
      const bool striped = band == Stripe || (band == Centre && d.Family == Racer);
      m.Paint(band == Bottom ? Trim : (striped ? paint.Stripe : (band == Topside ? paint.Second : paint.Main)),
              finish::Gloss);
    });
    // An inflatable carries its word on the tubes instead.
    if (d.Family == Inflatable) return;
    const float low = 0.08f, high = Lerp(low, d.Freeboard, 0.68f);
    m.Paint(InkOn(paint.Second));
    for (const float side : {-1.f, 1.f}) {
      SideLettering(m, paint.Word, (high - low) * 0.55f, side, {0, (low + high) / 2 + 0.02f, Z(0.36f)},
                    [&](float y, float z) {
                      // Undoes Z to get the share of the length, then follows the slope of the
                      // topside between its 0.82 and 0.95 width points. The extra centimetre keeps
                      // the letters off the paint.
                      return Width(z / d.Length + 0.5f) * Lerp(0.82f, 0.95f, InverseLerp(low, high, y)) + 0.01f;
                    });
    }
  }

  void Saddle(MeshBuilder& m) const {
    const Vec3 hips = d.PilotHips(), bar = hips + Vec3{0, 0.36f, 0.5f};
    m.Paint(paint.Second, finish::Gloss).Taper({0, d.Freeboard, hips.z - 0.2f}, {0.5f, 1.5f}, {0.36f, 1.25f}, 0.28f);
    m.Paint(Trim, finish::Satin).BevelBox(hips + Vec3{0, -0.15f, -0.2f}, {0.38f, 0.16f, 1.25f}, 0.05f);
    std::vector<Ring> cowl;
    for (const Vec2 key : Outline{{0.47f, 0.36f}, {0.56f, 0.62f}, {0.68f, 0.52f}, {0.84f, 0.24f}, {0.96f, 0.04f}}) {
      // Each ring reaches 5 cm below the deck's edge height, so no gap shows under the cowl.
      cowl.push_back(BevelRing({0, SheerAt(key.x) + key.y / 2 - 0.03f, Z(key.x)}, Width(key.x) * 1.45f, key.y + 0.04f,
                               Min(0.1f, key.y * 0.3f), 0.5f));
    }
    m.Smooth()
        .Loft(cowl, true, [&](int segment, int) { m.Paint(segment == 0 ? paint.Second : paint.Main, finish::Gloss); })
        .Smooth(false);
    m.Paint(palette::Glass, finish::Glass)
        .Taper(bar + Vec3{0, -0.28f, 0.25f}, {0.36f, 0.3f}, {0.26f, 0.04f}, 0.24f, {0, -0.1f});
    m.Paint(Trim).Beam(bar + Vec3{0, -0.35f, 0.15f}, bar, 0.07f).Box(bar, {0.68f, 0.04f, 0.04f});
  }

  void Tubes(MeshBuilder& m) const {
    const float radius = 0.27f;
    std::vector<Vec3> path;
    // The first point lies behind the stern, so the tubes reach past the transom.
    for (const float t : {-0.05f, 0.3f, 0.55f, 0.72f, 0.86f, 0.95f}) path.push_back(Edge(t));
    path.push_back(Edge(0.985f).WithX(0));
    // Walks back over the first six points, mirrored, so one tube runs from the right stern round
    // the bow to the left stern. The bow point, path[6], is already on the centre line and is not
    // repeated.
    for (int i = 5; i >= 0; --i) path.push_back(path[i].WithX(-path[i].x));
    m.Paint(paint.Main, finish::Satin).Smooth().Tube(path, radius, 8);
    m.Paint(paint.Stripe)
        .Mirrored([&] { m.Cone(path[0], path[0] + Vec3::Back * 0.4f, radius, 0.08f, 8); })
        .Smooth(false);
    m.Paint(InkOn(paint.Main));
    for (const float side : {-1.f, 1.f})
      SideLettering(m, paint.Word, 0.2f, side, Edge(0.4f), [&](float, float) { return half + radius; });
  }

  /// An open helm: seats, a wheel and a screen.
  void Console(MeshBuilder& m) const {
    const Vec3 hips = d.PilotHips();
    const float w = d.Family == Racer ? half * 0.8f : 0.45f, top = hips.y + 0.35f, z = hips.z + 0.62f;
    // A Racer's hips are off centre, so mirroring gives a seat beside the pilot's.
    m.Mirrored([&] { Seat(m, hips, d.Family == Racer ? paint.Stripe : Upholstery); });
    m.Paint(palette::White, finish::Gloss)
        .Taper({0, d.Sole(), z + 0.35f}, {w * 2, 0.9f}, {w * 1.9f, 0.55f}, top - d.Sole(), {0, -0.1f});
    m.Paint(Trim)
        .Torus(hips + Vec3{0, 0.4f, 0.48f}, {0, -0.4f, 1}, 0.17f, 0.022f, 10, 4)
        .Block({hips.x, d.Sole(), hips.z}, {0.36f, hips.y - d.Sole() - 0.18f, 0.4f});
    const float rise = 0.36f;
    Pane(m, detail, Trim,
         {Vec3{-w * 0.9f, top, z + 0.5f},
          {w * 0.9f, top, z + 0.5f},
          {w * 0.8f, top + rise, z + 0.1f},
          {-w * 0.8f, top + rise, z + 0.1f}},
         {0, 1, 1}, 0.025f);
    m.Paint(palette::Cream).BevelBox({0, d.Sole() + 0.25f, Z(0.1f)}, {d.Beam * 0.62f, 0.5f, 0.5f}, 0.06f);
  }

  /// One storey with windows all round, between two shares of the length.
  void Cabin(MeshBuilder& m, float from, float to, float floor, float width, float rake) const {
    const float sill = floor + 0.5f, top = floor + CabinHeight, back = Z(from), front = Z(to), narrow = width * 0.86f;
    // Starts 0.2 below the floor and ends at the sill. The foot is 0.8 longer than the top and the
    // top is shifted back 0.4, so the rear stays upright and the slope falls entirely at the
    // front.
    m.Paint(paint.Main, finish::Gloss)
        .Taper({0, floor - 0.2f, (back + front) / 2 + 0.4f}, {width * 2, front - back + 0.8f},
               {width * 2, front - back}, 0.7f, {0, -0.4f});
    const auto base = [&](float t, float side) { return Vec3{side * width, sill, Lerp(back, front, t)}; };
    // The roof edge starts 0.1 ahead of the rear wall and stops `rake` short of the front, which
    // slants both end windows.
    const auto eave = [&](float t, float side) { return Vec3{side * narrow, top, Lerp(back + 0.1f, front - rake, t)}; };
    Pane(m, detail, paint.Main, {base(1, -1), base(1, 1), eave(1, 1), eave(1, -1)}, {0, 0.5f, 1}, 0.07f);
    Pane(m, detail, paint.Main, {base(0, 1), base(0, -1), eave(0, -1), eave(0, 1)}, Vec3::Back, 0.14f);
    // Panes are about 1.4 m long: a 5.6 m cabin gets four a side, and a short one still gets two.
    const int panes = std::max(2, RoundToInt((front - back) / 1.4f));
    m.Mirrored([&] {
      for (int i = 0; i < panes; ++i) {
        const float a = static_cast<float>(i) / panes, b = a + 1.f / panes;
        Pane(m, detail, paint.Main, {base(a, 1), base(b, 1), eave(b, 1), eave(a, 1)}, Vec3::Right, 0.07f);
      }
    });
    // The roof's upper face ends 0.09 above `top`, the same 0.09 that BeaconBase adds. It
    // overhangs the rear by 0.55 and the front by 0.15.
    m.Paint(d.Family == Launch ? paint.Second : paint.Main, finish::Gloss)
        .BevelBox({0, top + 0.04f, (back + front - rake) / 2 - 0.2f},
                  {narrow * 2 + 0.2f, 0.1f, front - rake - back + 0.7f}, 0.04f);
  }

  void Cabins(MeshBuilder& m) const {
    if (d.Family == Launch) return Cabin(m, 0.32f, 0.64f, d.Freeboard, half * 0.68f, Has(Mast) ? 0.15f : 0.9f);
    Cabin(m, 0.24f, 0.66f, d.Freeboard, half * 0.72f, 1.3f);
    // The upper floor is 0.1 above the lower storey's top, just clear of its roof, while the walls
    // reach down into that roof.
    Cabin(m, 0.3f, 0.54f, d.Freeboard + CabinHeight + 0.1f, half * 0.54f, 1);
    m.Paint(palette::Wood).Box({0, 0.25f, Z(0) - 0.4f}, {d.Beam * 0.8f, 0.1f, 0.9f});
  }

  void Rails(MeshBuilder& m) const {
    m.Paint(palette::Chrome, finish::Gloss).Mirrored([&] {
      // Starting on the hull's edge makes the first length of rail climb from the deck; after
      // that, each beam joins the previous post's top to the new one.
      Vec3 last = Edge(0.45f);
      for (const float t : {0.55f, 0.72f, 0.86f, 0.98f}) {
        const Vec3 foot = Edge(t).WithX(Width(t) * 0.93f), top = foot + Vec3::Up * 0.55f;
        m.Beam(foot, top, 0.03f).Beam(std::exchange(last, top), top, 0.035f);
      }
    });
  }

  void Fittings(MeshBuilder& m) const {
    const Vec3 top = d.BeaconBase();
    if (Has(Canopy)) {
      // Half its thickness below the beacon base, so its upper face is where the light bar stands.
      m.Paint(paint.Second, finish::Satin).BevelBox(top + Vec3::Down * 0.04f, {1.5f, 0.08f, 1.9f}, 0.03f);
      m.Paint(palette::Chrome).Mirrored([&] {
        for (const float z : {-0.7f, 0.7f}) m.Beam({0.5f, d.Sole(), top.z + z}, top + Vec3{0.62f, -0.05f, z}, 0.045f);
      });
    }
    if (Has(Arch)) {
      const Vec3 foot = Edge(0.16f).WithX(half * 0.85f), knee{half * 0.62f, top.y - 0.05f, top.z};
      m.Paint(paint.Stripe, finish::Gloss)
          .Mirrored([&] { m.Beam(foot, knee, 0.1f, 0.16f); })
          .Box(knee.WithX(0), {knee.x * 2 + 0.1f, 0.08f, 0.36f});
    }
    if (Has(Mast)) {
      const Vec3 foot = top + Vec3::Back * 0.9f;
      m.Paint(palette::White, finish::Gloss)
          .Taper(foot, {0.3f, 0.45f}, {0.08f, 0.1f}, 1.2f, {0, -0.3f})
          .Box(foot + Vec3{0, 0.7f, 0.1f}, {1.1f, 0.09f, 0.14f});
    }
    if (Has(Beacons)) LightBar(m, top, 0.95f);
  }

  void Outboards(MeshBuilder& m) const {
    m.Mirrored([&] {
      const float x = Has(TwinMotors) ? 0.3f : 0;
      m.Paint(d.Family == Racer ? palette::White : palette::Black, finish::Gloss)
          .BevelBox({x, 0.22f, -0.3f}, {0.42f, 0.5f, 0.62f}, 0.1f);
      m.Paint(paint.Stripe).Box({x, 0.16f, -0.3f}, {0.43f, 0.06f, 0.5f});
      // Relative to the transom, the leg runs from 0.05 down to 0.25 below the water line,
      // whatever the freeboard.
      m.Paint(palette::Charcoal).Box({x, -d.Freeboard / 2 - 0.1f, -0.3f}, {0.13f, d.Freeboard + 0.3f, 0.3f});
    });
  }

  const BoatDesign& d;
  const Livery& paint;
  Detail detail;
  float half;
  float cockpitEnd;  // a share of the length
};

}  // namespace

// The distances mirror BoatMaker: a Launch's pilot sits 1.5 m behind its cabin front at 0.64 of
// the length (0.14 from amidships), a Yacht's 1.6 m behind the upper cabin's front at 0.54, and a
// Racer's 0.85 m behind the cockpit's end at 0.42.
Vec3 BoatDesign::PilotHips() const {
  switch (Family) {
    case JetSki: return {0, Freeboard + 0.5f, -Length * 0.08f};
    case Inflatable: return {0, Sole() + 0.62f, -Length * 0.12f};
    case Racer: return {-Beam * 0.17f, Sole() + 0.35f, -Length * 0.08f - 0.85f};
    case Launch: return {-Beam * 0.13f, Freeboard + 0.36f, Length * 0.14f - 1.5f};
    case Yacht: return {0, Freeboard + CabinHeight + 0.46f, Length * 0.04f - 1.6f};
  }
  return {};
}

// Where the light bar stands, and the anchor for canopy, arch and mast. For a Yacht the 0.19 is
// the 0.1 between storeys plus the roof's 0.09.
Vec3 BoatDesign::BeaconBase() const {
  if (Family == Launch) return {0, Freeboard + CabinHeight + 0.09f, 0};
  if (Family == Yacht) return {0, Freeboard + 2 * CabinHeight + 0.19f, -Length * 0.06f};
  return Extras & Arch ? Vec3{0, Freeboard + (Family == Racer ? 0.7f : 1.35f), -Length * 0.38f}
                       : Vec3{0, PilotHips().y + 1.15f, PilotHips().z + 0.3f};
}

// The name identifies the cached model, so two different designs must not share one.
const VehicleModel& BoatModel(const std::string& name, const BoatDesign& design) {
  return CachedModel(name, [&](Detail detail) { return BoatMaker(design, detail).Make(); });
}

}  // namespace content
