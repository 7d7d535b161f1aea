/*
 * Keeps agents around the camera by reusing them instead of destroying them. At most ten times a
 * second, OnFrame has Review switch off those that should go and count the rest; if they are fewer
 * than Count, AddOne places a single one, taken from SpareAgent. Review must come first, as it
 * also drops references to agents that no longer exist, which SpareAgent would follow unchecked.
 */
#include "packages/traffic/spawner.h"

namespace traffic {

using namespace engine;

namespace {

constexpr float ReviewPeriod = 0.1f;  // s
constexpr float FillingTime = 2;      // s
constexpr float NearestEntry = 35;    // m
constexpr float RangeSlack = 6;       // m past a range before it counts as left
constexpr float JumpDistance = 120;   // m

}  // namespace

void Spawner::OnEnable() { fillingTime = FillingTime; }

void Spawner::OnDisable() {
  for (const auto& agent : agents) {
    if (agent) agent->Object().SetActive(false);
  }
}

void Spawner::OnDestroy() {
  if (pool) pool->Destroy();
}

void Spawner::OnFrame() {
  wait -= Clock::Delta();
  if (wait > 0 || !Network::Current()) return;
  wait = ReviewPeriod;
  const Vec3 position = Object().Position();
  const bool jumped = FlatDistance(position, std::exchange(lastPosition, position)) > JumpDistance;
  // Counted by reviews: 2 s allow about 20 of them, and so up to 20 agents near the camera.
  fillingTime = jumped ? FillingTime : fillingTime - ReviewPeriod;
  if (Review() < Count) AddOne();
}

bool Spawner::IsInView(Vec3 position) const {
  return Angle((position - Object().Position()).Flat(), Object().Forward().Flat()) < 65;
}

int Spawner::Review() {
  std::erase_if(agents, [](const auto& agent) { return !agent; });
  int inPlay = 0;
  for (const auto& agent : agents) {
    Node& node = agent->Object();
    if (!node.IsActive()) continue;
    const float distance = FlatDistance(node.Position(), Object().Position());
    const bool unseen = distance > NearestEntry && !IsInView(node.Position());
    // With a MaxDistance of 170 m, unseen agents go beyond 119 m, while AddOne puts them out of
    // sight no farther than 93.5 m; the gap keeps new ones from being taken away at once.
    const bool unwanted = agent->IsSpent() || inPlay >= Count || distance > MaxDistance * 0.7f;
    if (!agent->KeepAlive && (distance > MaxDistance + RangeSlack || agent->HasLostGround() || (unseen && unwanted))) {
      node.SetActive(false);
      continue;
    }
    ++inPlay;
    // With a CloseRange of 20 m, an agent becomes close within 20 m and stays so up to 26 m, so
    // that one near the edge does not raise the events over and over.
    const bool close = Distance(node.Position(), Object().Position()) < CloseRange + (agent->close ? RangeSlack : 0);
    if (close != std::exchange(agent->close, close)) (close ? agent->OnCloseRange : agent->OnFarRange).Raise();
  }
  return inPlay;
}

Agent& Spawner::SpareAgent() {
  // As many agents as there are models are made before one is used again; after that, a new one is
  // made only when none is idle. Models must not be empty, or the remainder below divides by zero.
  if (agents.size() >= Models.size()) {
    for (std::size_t tried = 0; tried < agents.size(); ++tried) {
      Agent& agent = *agents[nextSpare++ % agents.size()];
      if (!agent.Object().IsActiveSelf()) return agent;
    }
  }
  if (!pool) pool = Node::Create(Spawns == Kind::Cars ? "Traffic" : "Pedestrians");
  const Template& model = Models[agents.size() % Models.size()];
  const auto buildHidden = [&](Node& node) {
    model.Build(node);
    node.SetActive(false);
  };
  agents.push_back(Spawn({model.Name, buildHidden}, pool).Get<Agent>());
  agents.back()->ID = static_cast<int>(agents.size()) - 1;
  return *agents.back();
}

void Spawner::AddOne() {
  const LaneMap& map = Network::Current()->Map;
  const Vec3 centre = Object().Position();
  const float inner = fillingTime > 0 ? NearestEntry : MaxDistance - Offset;
  std::vector<const EntryPoint*> candidates;
  for (const EntryPoint& entry : Spawns == Kind::Cars ? map.CarEntries : map.WalkerEntries) {
    const float squared = (entry.Position - centre).Flat().LengthSquared();
    if (squared > Square(MaxDistance) || squared < Square(NearestEntry)) continue;
    // Out of sight, an agent may appear nearer, so that a player who stands still is passed from behind too.
    const bool fits = IsInView(entry.Position) ? squared > Square(inner) : squared < Square(MaxDistance * 0.55f);
    if (fits) candidates.push_back(&entry);
  }
  if (candidates.empty()) return;
  Agent& agent = SpareAgent();
  // Pedestrians walk only at some graphics levels: their draws go on a stream of their own, so that the rest of the
  // game draws the same at every level.
  Dice& luck = Spawns == Kind::Cars ? Random : Streams::Of(Walker::Stream);
  if (!agent.Enter(*luck.Pick(candidates))) return;
  // Left over from its last time in play, a true flag would keep OnCloseRange from being raised.
  agent.close = false;
  agent.Object().SetActive(true);
}

}  // namespace traffic
