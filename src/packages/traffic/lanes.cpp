/*
 * Turns a road graph into one-way lanes for cars. The constructor cuts each road with traffic back
 * from its junctions, lays its lanes and notes at both ends which lanes arrive and which leave.
 * Join can run only once those lists are complete, and adds the lanes across each junction to the
 * end of the same vector. Lanes refer to each other by index there, so their order must not
 * change.
 */
#include "packages/traffic/lanes.h"

namespace traffic {

using namespace engine;

namespace {

constexpr float StreetLimit = 9, CountryLimit = 12;
constexpr float SideAcceleration = 3.2f;  // m/s² in a junction
constexpr float Clearance = 3;            // m between the middles of two cars that pass each other
constexpr float EntrySpacing = 18;        // m

/// Where a lane meets a junction.
struct Mouth {
  int Lane, Road;
  int Rank;  // 0 is the innermost lane
  bool Outermost;
};

float LimitOf(RoadKind kind) {
  return kind == RoadKind::Motorway ? Lane::Unlimited : (kind == RoadKind::Street ? StreetLimit : CountryLimit);
}

Lane Crossing(const Lane& from, const Lane& to, int junction) {
  const Vec3 start = from.Line.Points().back(), end = to.Line.Points().front();
  const Vec3 in = from.Line.DirectionAt(from.Line.Length()), out = to.Line.DirectionAt(0);
  const float handle = Distance(start, end) * 0.38f;
  std::vector<Vec3> points;
  for (int i = 0; i <= 8; ++i) {
    const float t = i / 8.f, s = 1 - t;
    points.push_back(start + in * (handle * 3 * s * s * t) + (end - start - out * handle) * (3 * s * t * t) +
                     (end - start) * (t * t * t));
  }
  Lane lane{Path(points), std::min(from.SpeedLimit, to.SpeedLimit)};
  // Length over turn is the curve's radius: 14 m through 90 degrees (1.57 rad) gives 8.9 m, and so
  // 5.3 m/s. Nearly straight crossings stay unlimited, which also keeps a turn of 0 out of the
  // division.
  const float turn = Angle(in, out) * DegToRad;
  if (turn > 0.15f) lane.BendSpeed = std::sqrt(SideAcceleration * lane.Line.Length() / turn);
  lane.Junction = junction;
  return lane;
}

/// Cars keep their lane, and turn off a motorway from the lane on that side.
bool Connects(const Mouth& in, const Mouth& out, float turn) {
  if (in.Road == out.Road) return false;
  // Rank 0 and outermost at once means a single lane each way. Between two wider roads a car keeps
  // its rank.
  if (!(in.Rank == 0 && in.Outermost) && !(out.Rank == 0 && out.Outermost)) return in.Rank == out.Rank;
  return turn > 0 ? in.Outermost && out.Outermost : in.Rank == 0 && out.Rank == 0;
}

bool ComeClose(const Path& a, const Path& b) {
  for (float along = 0; along < a.Length() + 1; along += 1) {
    const Vec3 point = a.PointAt(along);
    if (FlatDistance(point, b.PointAt(b.Nearest(point))) < Clearance) return true;
  }
  return false;
}

void Join(std::vector<Lane>& lanes, int junction, const std::vector<Mouth>& ins, const std::vector<Mouth>& outs) {
  const int first = static_cast<int>(lanes.size());
  for (const Mouth& in : ins) {
    // The second pass lets a car take any other road, or turn back where there is a single way
    // out. It runs only for a lane that found no match in the first.
    for (const bool anyWay : {false, true}) {
      if (!lanes[in.Lane].Next.empty()) break;
      for (const Mouth& out : outs) {
        // Fetched again for each way out, since the push_back below can move the lanes in memory.
        const Path& line = lanes[in.Lane].Line;
        const float turn = DeltaAngle(line.HeadingAt(line.Length()), lanes[out.Lane].Line.HeadingAt(0));
        if (!Connects(in, out, turn) && !(anyWay && (in.Road != out.Road || outs.size() == 1))) continue;
        lanes[in.Lane].Next.push_back(static_cast<int>(lanes.size()));
        lanes.push_back(Crossing(lanes[in.Lane], lanes[out.Lane], junction));
        lanes.back().Next = {out.Lane};
      }
    }
  }
  for (int a = first; a < static_cast<int>(lanes.size()); ++a) {
    for (int b = first; b < a; ++b) {
      // Lanes from one mouth start at the very same point; cars there follow each other, so this
      // is no conflict.
      if (lanes[a].Line.Points().front() == lanes[b].Line.Points().front()) continue;
      if (!ComeClose(lanes[a].Line, lanes[b].Line)) continue;
      lanes[a].Conflicts.push_back(b);
      lanes[b].Conflicts.push_back(a);
    }
  }
}

void AddEntries(std::vector<EntryPoint>& entries, const Path& line, int index, float endMargin) {
  // With a margin of 25 m, a lane of 70 m gets entries at 8, 26 and 44 m, and one of 33 m or less
  // gets none.
  for (float along = 8; along < line.Length() - endMargin; along += EntrySpacing) {
    entries.push_back({line.PointAt(along), index, along});
  }
}

}  // namespace

LaneMap::LaneMap(const RoadGraph& roads) : Pavements(roads.Pavements) {
  std::vector<std::vector<Mouth>> ins(roads.Junctions.size()), outs(roads.Junctions.size());
  for (int index = 0; index < static_cast<int>(roads.Roads.size()); ++index) {
    const Road& road = roads.Roads[index];
    if (!road.HasTraffic) continue;
    // At most 45% goes at either end, so a tenth is left: 20 m between two radii of 11 m loses 9 m
    // at each end.
    const float longest = road.Line.Length() * 0.45f;
    const Path middle = road.Line.Slice(Clamp(roads.Junctions[road.From].Radius, 2, longest),
                                        road.Line.Length() - Clamp(roads.Junctions[road.To].Radius, 2, longest));
    for (const bool forward : {true, false}) {
      for (int rank = 0; rank < road.Lanes(); ++rank) {
        const Mouth mouth{static_cast<int>(Lanes.size()), index, rank, rank == road.Lanes() - 1};
        Lanes.push_back({(forward ? middle : middle.Reversed()).Shifted(road.LaneOffset(rank)), LimitOf(road.Kind)});
        outs[forward ? road.From : road.To].push_back(mouth);
        ins[forward ? road.To : road.From].push_back(mouth);
        AddEntries(CarEntries, Lanes.back().Line, mouth.Lane, 25);
      }
    }
  }
  for (int junction = 0; junction < static_cast<int>(ins.size()); ++junction) {
    Join(Lanes, junction, ins[junction], outs[junction]);
  }
  for (int index = 0; index < static_cast<int>(Pavements.size()); ++index) {
    AddEntries(WalkerEntries, Pavements[index], index, 0);
  }
}

}  // namespace traffic
