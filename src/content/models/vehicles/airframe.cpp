/*
 * Builds the parts that aircraft share: bodies, foils with hinged flaps, rotors and pods. A
 * Fuselage keeps a list of stations from nose to tail and one cross profile; StationAt() and
 * Surface() interpolate between them, and the skin, the portholes and the lettering take their
 * positions from that. A Foil draws its fixed shape in Model() and leaves open the stretch of
 * trailing edge that AddFlap() fills with a movable piece. The band table and the hinge constants
 * tie these steps together.
 */
#include "content/models/vehicles/airframe.h"

namespace content {

using namespace coachwork;

namespace {

constexpr std::array BandEdges{0.f, 0.05f, 0.22f, 0.38f, 0.5f, 0.76f, 0.94f, 1.f};
constexpr int Bands = BandEdges.size() - 1, StripeBand = 3;
constexpr float PillarWidth = 0.07f;            // metres
constexpr float Hinge = 0.74f, FlapEnd = 0.9f;  // shares of the chord and of the span

// A ring climbs the right side and comes down the left, with 14 sides for 7 bands: side 7 maps to
// band 6 and side 13 to band 0.
int BandOf(int side) { return side < Bands ? side : 2 * Bands - 1 - side; }

Vec3 Across(const Foil& foil, float span) {
  return (foil.Upright ? Vec3::Right : Vec3::Up) * (Lerp(foil.RootChord, foil.TipChord, span) * foil.Thickness / 2);
}

void TrailingEdge(MeshBuilder& m, const Foil& foil, float from, float to) {
  const auto wedge = [&](float span) {
    return Ring{foil.Point(span, Hinge) + Across(foil, span) * 0.55f, foil.Point(span, 1),
                foil.Point(span, Hinge) - Across(foil, span) * 0.55f};
  };
  m.Loft({wedge(from), wedge(to)});
}

}  // namespace

Fuselage::Fuselage(std::vector<Station> outline, Vec3 keel, Vec3 size, float squareness) : keel(keel), size(size) {
  // The profile is a superellipse, round at squareness 2 and boxier above. At up = 0.22 the width
  // share is 0.83 for 2 and 0.96 for 3.6.
  for (const float up : BandEdges)
    profile.push_back({up, std::pow(1 - std::pow(Abs(2 * up - 1), squareness), 1 / squareness)});
  // StationAt() reads stations, so the plain outline has to be in place before the loop and stay
  // unchanged until it ends.
  stations = outline;
  std::vector<Station> framed;
  for (size_t i = 0; i < outline.size(); ++i) {
    framed.push_back(outline[i]);
    // Between two glazed stretches a pillar goes in: this station loses its glass and a new one 7
    // cm further back restores it. On an 8 m hull, a station at 0.27 is followed by one at
    // 0.27875. The next station must lie further off than that.
    if (i == 0 || outline[i].GlassTo == 0 || outline[i - 1].GlassTo == 0) continue;
    framed.back().GlassTo = 0;
    framed.push_back(StationAt(outline[i].At + PillarWidth / size.z));
  }
  stations = framed;
}

Fuselage::Station Fuselage::StationAt(float along) const {
  size_t next = 1;
  while (next + 1 < stations.size() && stations[next].At < along) ++next;
  const Station &a = stations[next - 1], &b = stations[next];
  const float t = InverseLerp(a.At, b.At, along);
  return {along, Lerp(a.Width, b.Width, t), Lerp(a.Low, b.Low, t), Lerp(a.High, b.High, t), a.GlassFrom, a.GlassTo};
}

Vec3 Fuselage::Surface(float along, float up) const {
  const Station s = StationAt(along);
  return keel + Scaled(size, {s.Width / 2 * Between(profile, up), Lerp(s.Low, s.High, up), -along});
}

Ring Fuselage::RingOf(const Station& station) const {
  Ring ring;
  for (const float up : BandEdges) ring.push_back(Surface(station.At, up));
  // Top and bottom points have no width and aren't repeated. Mirroring about the keel rather than
  // x = 0 lets a float off the centre line use this too.
  for (int i = Bands - 1; i > 0; --i) ring.push_back(ring[i].WithX(2 * keel.x - ring[i].x));
  return ring;
}

void Fuselage::Skin(MeshBuilder& m, Detail detail, const Livery& paint) const {
  std::vector<Ring> rings;
  for (const Station& station : stations) rings.push_back(RingOf(station));
  const int last = static_cast<int>(stations.size()) - 1;
  const auto isGlass = [&](int segment, int band) {
    return segment >= 0 && segment < last && band >= stations[segment].GlassFrom && band < stations[segment].GlassTo;
  };
  m.Smooth().Loft(rings, true, [&](int segment, int side) {
    const int band = BandOf(side);
    if (isGlass(segment, band)) return PaintGlass(m, detail);
    m.Section(0).Paint(band == StripeBand ? paint.Stripe : (band < StripeBand ? paint.Second : paint.Main),
                       finish::Gloss);
  });
  m.Section(0).Smooth(false);

  const auto glazed = [](const Station& station) { return station.GlassTo > 0; };
  const int from = static_cast<int>(std::ranges::find_if(stations, glazed) - stations.begin());
  if (detail == Detail::Plain || from > last) return;
  // Index of the first ring after the glazing, so the rear bulkhead closes the cabin there. The
  // last station has to be unglazed for that ring to exist.
  const int to = static_cast<int>(stations.rend() - std::find_if(stations.rbegin(), stations.rend(), glazed));
  m.Paint(Upholstery).Face(rings[from], Vec3::Back).Face(rings[to], Vec3::Forward);
  for (int segment = from; segment < to; ++segment) {
    const Ring &a = rings[segment], &b = rings[segment + 1];
    for (int side = 0; side < 2 * Bands; ++side) {
      const int next = (side + 1) % (2 * Bands);
      if (!isGlass(segment, BandOf(side)))
        m.Face({a[side], a[next], b[next], b[side]}, Middle(stations[segment].At, 0.5f) - (a[side] + a[next]) / 2);
    }
  }
}

void Fuselage::Portholes(MeshBuilder& m, float from, float to, float up, float across) const {
  const float length = across / size.z, height = across * 1.15f / size.y;
  const auto corner = [&](float along, float level) { return Surface(along, level) + Vec3{0.025f, 0, 0}; };
  m.Paint(palette::Glass, finish::Glass).Mirrored([&] {
    // Steps of twice the length make gaps as wide as the windows. At 0.26 m on a 60 m hull, 0.13
    // to 0.76 gives 73 a side.
    for (float at = from; at < to; at += length * 2) {
      m.Face({corner(at, up), corner(at + length, up), corner(at + length, up + height), corner(at, up + height)},
             Vec3::Right);
    }
  });
}

void Fuselage::Write(MeshBuilder& m, const Livery& paint, float along, float up, float height) const {
  const auto halfWidth = [&](float y, float z) {
    const float at = (keel.z - z) / size.z;
    // Turns a point's z and y back into shares of the hull, so that letters follow its curve 2 cm
    // off the skin.
    return Surface(at, InverseLerp(Surface(at, 0).y, Surface(at, 1).y, y)).x + 0.02f;
  };
  m.Paint(InkOn(up < BandEdges[StripeBand] ? paint.Second : paint.Main));
  for (const float side : {-1.f, 1.f}) SideLettering(m, paint.Word, height, side, Middle(along, up), halfWidth);
}

void Foil::Model(MeshBuilder& m, const Color& color, const Color& tip, float flapFrom) const {
  const auto section = [&](float span) {
    const Vec3 half = Across(*this, span);
    return Ring{Point(span, 0),
                Point(span, 0.1f) + half * 0.8f,
                Point(span, 0.32f) + half,
                Point(span, Hinge) + half * 0.55f,
                Point(span, Hinge) - half * 0.55f,
                Point(span, 0.2f) - half * 0.8f};
  };
  m.Loft({section(0), section(FlapEnd), section(1)}, true,
         [&](int segment, int) { m.Paint(segment > 0 ? tip : color, finish::Gloss); });
  TrailingEdge(m.Paint(tip, finish::Gloss), *this, FlapEnd, 1);
  if (flapFrom > 0) TrailingEdge(m.Paint(color.Shaded(0.93f), finish::Gloss), *this, 0, Min(flapFrom, FlapEnd));
}

void Foil::AddFlap(VehicleModel& model, std::string name, const Color& color, float flapFrom) const {
  const Vec3 axis = Upright ? Vec3::Up : Vec3::Right, line = (Point(1, Hinge) - Point(0, Hinge)).Normalized();
  // The hinge line of a left-hand foil points to -X; flipping it to agree with the axis makes
  // equal angles turn both sides the same way.
  const Pose pivot{Point(flapFrom, Hinge), Quat::FromTo(axis, line * Sign(Dot(line, axis)))};
  model.Add(std::move(name), pivot,
            [&](MeshBuilder& m) { TrailingEdge(m.Paint(color, finish::Gloss), *this, flapFrom, FlapEnd); });
}

void RotorBlades(MeshBuilder& m, int blades, float radius, float chord, const Color& tip) {
  m.Paint(palette::Steel, finish::Satin)
      .Cone({0, -chord * 0.4f, 0}, {0, chord * 0.7f, 0}, chord * 0.9f, chord * 0.35f, 8);
  for (int blade = 0; blade < blades; ++blade) {
    m.At({}, {0, 25 + 360.f * blade / blades, 8}, [&] {
      m.Paint(palette::Charcoal, finish::Satin).Box({0, 0, radius * 0.46f}, {chord, 0.035f, radius * 0.88f});
      m.Paint(tip).Box({0, 0, radius * 0.95f}, {chord, 0.035f, radius * 0.1f});
    });
  }
}

MeshPtr RotorDisc(float radius) {
  return CachedMesh(Format("rotor disc {}", radius), [&](MeshBuilder& m) {
    constexpr int Sectors = 24;
    for (int i = 0; i < Sectors; ++i) {
      const Vec3 from = DirectionOf(360.f * i / Sectors) * radius, to = DirectionOf(360.f * (i + 1) / Sectors) * radius;
      // Alpha climbs from 0.05 to 0.16 and restarts every 6 sectors, so the 24 sectors read as
      // four blurred blades.
      m.Paint(palette::Charcoal.WithAlpha(0.05f + 0.022f * (i % 6)))
          .Face({from * 0.15f, from * 0.92f, to * 0.92f, to * 0.15f}, Vec3::Up);
      m.Paint(palette::White.WithAlpha(0.18f)).Face({from * 0.92f, from, to, to * 0.92f}, Vec3::Up);
    }
  });
}

void Pod(MeshBuilder& m, Vec3 nose, float length, float width, float height, float bluntness) {
  std::vector<Ring> rings;
  // Each key is a share of the length and of the full size. With bluntness 0.35 the sizes are
  // 0.35, 0.805, 1, 0.92 and 0.21.
  for (const Vec2 key : Outline{{0, bluntness},
                                {0.1f, Lerp(bluntness, 1, 0.7f)},
                                {0.3f, 1},
                                {0.65f, 0.92f},
                                {1, Max(0.2f, bluntness * 0.6f)}}) {
    rings.push_back(EllipseRing(nose + Vec3::Back * (length * key.x), width * key.y, height * key.y, 10));
  }
  m.Smooth().Loft(rings).Smooth(false);
}

}  // namespace content
