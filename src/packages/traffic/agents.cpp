/*
 * Moves traffic cars and walkers by raising steering, brake and throttle values through their
 * events, while something else moves their bodies. A Navigator keeps a randomly chosen run of
 * lanes ahead of its car; Driver takes the lowest speed that bends, queues, junctions and closed
 * stop lines allow on it. Drivers see one another through the network's list and settle junctions
 * by the `claimed` and `awaited` lanes they publish there. Enter must succeed before an agent is
 * put to work, since it sets the network or pavement that the steps rely on.
 */
#include "packages/traffic/agents.h"

#include "engine/physics/physics.h"

namespace traffic {

using namespace engine;

namespace {

constexpr float PlanLength = 90;   // m
constexpr float Braking = 3.5f;    // m/s² that a driver counts on
constexpr float QueueGap = 2.5f;   // m between bumpers
constexpr float LaneReach = 2.1f;  // m from the way within which another car is in it
constexpr float Wheelbase = 0.6f;  // of the length
constexpr float Patience = 25;     // s
constexpr float Courtesy = 4;      // s
// Drivers and walkers take decisions in one step out of four.
constexpr int StepsPerLook = 4;

struct CurrentNetwork {
  Ref<Network> Value;
};

struct StopLines {
  std::vector<Ref<StopLine>> All;
};

/// The speed from which a car can slow to `then` within `distance`.
float SpeedToReach(float then, float distance) { return std::sqrt(Square(then) + 2 * Braking * Max(0, distance)); }

}  // namespace

Ref<Network> Network::Current() { return World<CurrentNetwork>().Value; }
void Network::OnCreate() { World<CurrentNetwork>().Value = this; }

void StopLine::OnCreate() {
  // Lines that have gone are swept out whenever a new one arrives, which keeps the list from
  // growing. AllClosed still tests each entry, as one may have gone since.
  std::erase_if(World<StopLines>().All, [](const auto& line) { return !line; });
  World<StopLines>().All.push_back(this);
}

std::vector<const StopLine*> StopLine::AllClosed() {
  constexpr float OpenFrom = 62;  // degrees up
  std::vector<const StopLine*> closed;
  for (const auto& line : World<StopLines>().All) {
    // A line counts as closed while its forward axis points less than 62 degrees up, so a rising
    // arm holds cars back until it is nearly upright.
    if (line && line->IsLive() && line->Object().Forward().y < SinDeg(OpenFrom)) closed.push_back(line.Get());
  }
  return closed;
}

void Navigator::Begin(const LaneMap& lanes, int lane, float distance) {
  // Keeps the address of the map, which must outlive the navigator's use of it.
  map = &lanes;
  way = {lane};
  travelled = distance;
  Plan();
}

void Navigator::Plan() {
  // Starts below zero so that the part of the first lane already driven doesn't count: 30 m into
  // an 80 m lane leaves 50 m, and lanes are added until 90 m is reached or a lane leads nowhere.
  // Lanes once picked stay, so steering and junction claims agree on the turn.
  float planned = -travelled;
  for (const int lane : way) planned += map->Lanes[lane].Line.Length();
  while (planned < PlanLength && !map->Lanes[way.back()].Next.empty()) {
    way.push_back(Random.Pick(map->Lanes[way.back()].Next));
    planned += map->Lanes[way.back()].Line.Length();
  }
}

void Navigator::Track() {
  const Path& line = LaneAt(0).Line;
  // Progress is taken along the lane and held to 0 to 3 m a step, so a car knocked back or thrown
  // forward doesn't drag its place on the way with it.
  travelled += Clamp(Dot((Object().Position() - line.PointAt(travelled)).Flat(), line.DirectionAt(travelled)), 0, 3);
  if (travelled > line.Length() && way.size() > 1) {
    // The surplus carries over: 81.5 m on an 80 m lane becomes 1.5 m on the next. The last lane is
    // kept, because other code reads the front of `way` unasked.
    travelled -= line.Length();
    way.pop_front();
  }
  Plan();
}

Vec3 Navigator::PointAhead(float distance, float right) const {
  distance += travelled;
  std::size_t index = 0;
  for (; index + 1 < way.size() && distance > LaneAt(index).Line.Length(); ++index) {
    distance -= LaneAt(index).Line.Length();
  }
  // A car that swerves along the road still takes its junctions by the middle.
  const Lane& lane = LaneAt(index);
  // The sideways offset fades out over the 20 m at either end of a lane; 10 m from the end half of
  // it is left.
  const float freedom = lane.Junction >= 0 ? 0 : Clamp01(Min(distance, lane.Line.Length() - distance) / 20);
  return lane.Line.PointAt(distance, right * freedom);
}

bool Driver::Enter(const EntryPoint& entry) {
  network = Network::Current();
  navigator = Object().Get<Navigator>();
  const Filter loose{.Layers = StopsFor};
  for (const auto& collider : Physics::OverlapSphere(entry.Position, 16, loose)) {
    // Colliders without a body, such as fixed scenery, don't block the entry.
    if (collider->AttachedBody()) return false;
  }
  for (const StopLine* line : StopLine::AllClosed()) {
    if (Distance(line->Object().Position(), entry.Position) < 25) return false;
  }
  navigator->Begin(network->Map, entry.Line, entry.Distance);
  Object().SetPose({entry.Position, Quat::Look(navigator->LaneAt(0).Line.DirectionAt(entry.Distance))});
  return true;
}

void Driver::OnEnable() {
  // The first step measures speed from here, so the pose must already be set or the move would
  // count as driving.
  lastPosition = Object().Position();
  speed = standingTime = 0;
  allowedSpeed = Infinity;
  claimed = awaited = -1;
  // Starting from the ID spreads the drivers' looks over different steps.
  steps = ID;
  if (network) network->Drivers.push_back(this);
}

void Driver::OnDisable() {
  // The list holds plain pointers that other drivers follow, so a disabled driver has to leave it.
  if (network) std::erase(network->Drivers, this);
}

bool Driver::IsSpent() const {
  return standingTime > (Crashed ? Patience / 3 : Patience) ||
         FlatDistance(Object().Position(), navigator->PointAhead(0)) > 8;
}

bool Driver::HasLostGround() const { return Object().Position().y < navigator->PointAhead(0).y - 4; }

void Driver::OnTriggerStay(const Collider& other) {
  if (other.IsTrigger() || !(StopsFor >> other.Layer() & 1)) return;
  const Ref<Body> body = other.AttachedBody();
  // Other drivers are left to SpeedForQueue, which knows their speed and their claims.
  if (!body || body->Object().Get<Driver>()) return;
  const float ahead = Object().PointToLocal(body->Object().Position()).z;
  // Keeps the nearest gap until the next look takes it and resets it. For a 4 m car, a body 12 m
  // ahead leaves 12 - 2 - 2.5 = 7.5 m, the last 2.5 standing for the body's own half length.
  if (ahead > 0) sensedGap = Min(sensedGap, ahead - Length / 2 - 2.5f);
}

float Driver::Steering() const {
  const Vec3 aim = Object().PointToLocal(navigator->PointAhead(3.5f + speed * 0.4f, LaneOffset)).Flat();
  if (aim.z < 0) return Sign(aim.x);
  // The curvature of the arc through the aim point. With a `TurnRate` it becomes a share of that
  // yaw rate, otherwise a share of the wheel lock; both are degrees, hence the conversion below.
  const float curvature = 2 * aim.x / Max(1, aim.LengthSquared());
  const float turn =
      TurnRate > 0 ? curvature * speed / TurnRate : std::atan(curvature * Length * Wheelbase) / SteerLock;
  return Clamp(turn * RadToDeg, -1, 1);
}

float Driver::SpeedForBends() const {
  const float daring = Reckless ? 1.5f : 1;
  float most = Infinity, distance = -navigator->Travelled();
  for (std::size_t i = 0; i < navigator->Way().size(); ++i) {
    const Lane& lane = navigator->LaneAt(i);
    // The current lane starts at or behind the car, so its bend speed holds at once; later lanes
    // leave room to brake. A lane for 7 m/s that begins 30 m ahead allows sqrt(49 + 7 * 28), about
    // 15.7 m/s.
    most = Min(most, SpeedToReach(lane.BendSpeed * daring, distance - 2));
    distance += lane.Line.Length();
  }
  const Vec3 here = navigator->PointAhead(0), near = navigator->PointAhead(15), far = navigator->PointAhead(30);
  // Turn per metre over the next 30 m of the way. 30 degrees gives 0.035, and 3.5 m/s² of side
  // pull then allows about 10 m/s; the limit doesn't go below 7 m/s before `daring`.
  const float bend = Angle(near - here, far - near) * DegToRad / 15;
  return Min(most, Max(7, std::sqrt(3.5f / Max(bend, 1e-4f))) * daring);
}

float Driver::SpeedForQueue() const {
  const Vec3 position = Object().Position();
  const float reach = 12 + Square(speed) / (2 * Braking);
  float most = Infinity;
  for (const Driver* other : network->Drivers) {
    const Node& car = other->Object();
    const Vec3 offset = car.Position() - position;
    if (other == this || offset.Length() > reach + other->Length || Dot(offset, Object().Forward()) < 0) continue;
    // A car that waits at another mouth of the junction does not hold up the one that has the way.
    const float alignment = Dot(car.Forward(), Object().Forward());
    if (claimed >= 0 && other->claimed < 0 && !other->Crashed && alignment < 0.3f && Dot(offset, car.Forward()) < 0)
      continue;
    // Walks its own way in 1.5 m steps until a point falls inside the other car's outline, so cars
    // beside a bend don't count. The first hit is the nearest.
    for (float ahead = 2; ahead < reach; ahead += 1.5f) {
      const Vec3 local = car.PointToLocal(navigator->PointAhead(ahead));
      if (Abs(local.x) > LaneReach || Abs(local.z) > other->Length / 2 + 0.8f || Abs(local.y) > 3) continue;
      const float gap = ahead - Length / 2 - QueueGap;
      // Only the part of the other's speed in this direction counts, cut to 70%; an oncoming car
      // counts as standing. Following one at 10 m/s with a 10 m gap allows sqrt(49 + 70), about
      // 10.9 m/s.
      most = Min(most, gap > 0 ? SpeedToReach(other->speed * Max(0, alignment) * 0.7f, gap) : 0);
      break;
    }
  }
  return most;
}

bool Driver::MayCross(int crossing) const {
  const Lane& lane = network->Map.Lanes[crossing];
  for (const Driver* other : network->Drivers) {
    if (other == this) continue;
    if (std::ranges::count(lane.Conflicts, other->claimed) > 0) return false;
    // A steady stream lets in whoever has waited long.
    if (other->standingTime > standingTime + Courtesy && other->standingTime < Patience &&
        std::ranges::count(lane.Conflicts, other->awaited) > 0)
      return false;
    const int theirs = other->navigator->Way().front();
    const float travelled = other->navigator->Travelled();
    const bool queuedAhead = theirs == navigator->Way().front() && travelled > navigator->Travelled();
    if (queuedAhead && other->claimed < 0) return false;
    // A car standing just past the junction would leave this one stranded across it. The crossing
    // lane needs a lane after it, as its first successor is taken for the exit.
    if (theirs == lane.Next.front() && other->speed < 1 && travelled < Length + other->Length + QueueGap) return false;
  }
  return true;
}

float Driver::SpeedForJunction() {
  const auto& way = navigator->Way();
  awaited = -1;
  if (navigator->LaneAt(0).Junction >= 0) {
    claimed = way.front();
    return Infinity;
  }
  // The claim outlasts the junction lane until the tail is out, half a length into the next lane,
  // so that conflicting cars wait for it.
  const bool cleared = navigator->Travelled() > Length / 2;
  if (way.size() < 2 || (cleared && claimed != way[1])) claimed = -1;
  if (way.size() < 2 || claimed == way[1]) return Infinity;
  const float toLine = navigator->LaneAt(0).Line.Length() - navigator->Travelled() - Length / 2 - 1.5f;
  // Asks for the way early enough to brake if refused: within about 20 m at 10 m/s. The claim
  // shows to other drivers at once, so the next one to ask already finds it.
  if (claimed < 0 && toLine < 6 + Square(speed) / (2 * Braking) && MayCross(way[1])) claimed = way[1];
  if (claimed < 0 && toLine < 2 && !Crashed) awaited = way[1];
  return claimed == way[1] ? Infinity : SpeedToReach(0, toLine);
}

float Driver::SpeedForStopLines() const {
  constexpr float HalfWidth = 12, HardBraking = 7;  // m, m/s²
  float most = Infinity;
  for (const StopLine* line : StopLine::AllClosed()) {
    const Vec3 way = line->Object().Forward().Flat().Normalized();
    const Vec3 offset = (line->Object().Position() - Object().Position()).Flat();
    const float gap = Dot(offset, way) - Length / 2;
    if (Dot(way, Object().Forward()) < 0.5f || Abs(Cross(way, offset).y) > HalfWidth) continue;
    // A car that is too near to stop goes through while the arm is still high.
    if (gap > Square(speed) / (2 * HardBraking)) most = Min(most, SpeedToReach(0, gap - QueueGap * 2));
  }
  return most;
}

void Driver::OnStep() {
  if (!network) return;
  const float step = Clock::Delta();
  const Vec3 position = Object().Position();
  // Speed comes from ground really covered, so a car that pushes against something counts as
  // standing.
  speed = FlatDistance(position, std::exchange(lastPosition, position)) / step;
  standingTime = speed < 0.5f ? standingTime + step : 0;
  navigator->Track();

  if (++steps % StepsPerLook == 0) {
    allowedSpeed = Min(SpeedForBends(),
                       Reckless ? Infinity : std::min({SpeedForQueue(), SpeedForJunction(), SpeedForStopLines()}));
    // Stands outside the choice above, so that reckless drivers brake for sensed bodies too.
    allowedSpeed = Min(allowedSpeed, SpeedToReach(0, std::exchange(sensedGap, Infinity) - QueueGap));
    // A car crashed inside a junction keeps its claim and so holds others out; elsewhere it gives
    // the way up.
    if (Reckless || (Crashed && navigator->LaneAt(0).Junction < 0)) claimed = -1;
  }
  float reported = 0;
  if (OnUpdateSpeed) OnUpdateSpeed(reported);
  const bool overLimit = !Reckless && reported > navigator->SpeedLimit();
  const bool stop = Crashed || allowedSpeed < 1;
  // Full brake comes at about 1.4 m/s too fast and full throttle at 2 m/s too slow, so the two
  // don't overlap.
  const float brake = stop ? 1 : Clamp01((speed - allowedSpeed) * 0.7f);
  const float throttle = stop || overLimit ? 0 : Clamp01((allowedSpeed - speed) * 0.5f);
  OnUpdate.Raise(Steering(), brake, throttle, Object().Up().y < 0.3f);
}

bool Walker::Enter(const EntryPoint& entry) {
  // The sphere ends 0.4 m above the entry point, so the pavement itself doesn't count as an
  // obstacle.
  if (!Physics::OverlapSphere(entry.Position + Vec3::Up * 1.2f, 0.8f).empty()) return false;
  pavement = &Network::Current()->Map.Pavements[entry.Line];
  along = entry.Distance;
  Dice& luck = Streams::Of(Stream);
  sense = luck.Chance(0.5f) ? 1 : -1;
  // The side follows the direction of walking, so people going opposite ways keep to different
  // halves of the pavement.
  side = sense * luck.Range(0.35f, 0.7f);
  onPavement = entry.Position;
  Object().SetPose(
      {pavement->PointAt(along, side) + Vec3::Up * 0.05f, Quat::Yaw(HeadingOf(pavement->DirectionAt(along) * sense))});
  return true;
}

bool Walker::IsSpent() const { return FlatDistance(Object().Position(), onPavement) > 12; }
bool Walker::HasLostGround() const { return Object().Position().y < onPavement.y - 3; }

void Walker::OnStep() {
  if (!pavement || ++steps % StepsPerLook != 0) return;
  const Vec3 position = Object().Position();
  const float progress = Dot(position - pavement->PointAt(along), pavement->DirectionAt(along));
  // The goal draws ahead when it is near, which also carries it round a corner.
  const auto goal = [&] { return pavement->PointAt(Repeat(along + sense * 2, pavement->Length()), side); };
  // Ground gained moves the goal on, up to 1 m a look; close to the goal at least 0.3 m is
  // granted, or a walker who has reached it would have nothing to head for. Repeat treats the
  // pavement as a closed loop.
  const float advance = Max(progress * sense, FlatDistance(position, goal()) < 1.5f ? 0.3f : 0);
  along = Repeat(along + sense * Min(advance, 1), pavement->Length());
  onPavement = pavement->PointAt(along);
  const float turn = DeltaAngle(HeadingOf(Object().Forward()), HeadingOf(goal() - position));
  // A 55 degree error gives half steering, and beyond 70 degrees the walker slows to turn.
  OnUpdate.Raise(Clamp(turn / 110, -1, 1), 0, Abs(turn) > 70 ? 0.4f : 1, false);
}

}  // namespace traffic
