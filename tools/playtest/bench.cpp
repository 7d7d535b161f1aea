/*
 * Measures how fast the game starts, simulates and draws, and returns the figures as one JSON
 * object. MeasureSimulation plays a drive and a mission without drawing; MeasureDrawing then opens
 * a second Play and draws from three viewpoints at three quality levels. Memory is a peak that
 * never falls, so the simulation has to come first for its figure to exclude the drawing. Both
 * halves return bare members, which RunBenchmark puts in braces.
 */
#include "playtest/bench.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>

#include "engine/render/renderer.h"
#include "engine/scene/game.h"
#include "engine/ui/draw_list.h"
#include "game/core/airplane_maps.h"
#include "game/core/manage_mission.h"
#include "game/core/mission_one.h"
#include "game/vehicles/spawn_one.h"
#include "game/world/manage_quality.h"
#include "playtest/autopilots/walk.h"
#include "playtest/scenarios/missions/solutions.h"

namespace playtest {
namespace {

// Given to each of the two Plays on its own, not to the benchmark as a whole.
constexpr float TimeLimit = 1500;

class Stopwatch {
 public:
  /// Seconds since the last lap.
  float Lap() {
    const auto now = std::chrono::steady_clock::now();
    // The exchange makes the end of one lap the start of the next, so no time is lost between
    // them.
    return std::chrono::duration<float>(now - std::exchange(last, now)).count();
  }

 private:
  std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

void SetQuality(QualityEnum quality) {
  Config::Quality = quality;
  // The level n becomes (n + 1) / 2: a value of 0 gives 0.5, and 1 gives 1.
  Config::MyQuality->SetQuality((static_cast<float>(quality) + 1) / 2, false, false);
}

void StandAt(Play& play, const Anchor& anchor) {
  Node& marker = Config::MyAirplaneMaps->Object().AddChild("Viewpoint");
  marker.SetPose({anchor.Position, anchor.Rotation()});
  PlaceOfficer(play, marker);
}

void TakeVehicle(Play& play, content::SpotRow row) {
  SpawnOne& spot = SpotAt(At(row, 0).Position);
  PlaceOfficer(play, *spot.SpawnCharacter);
  Board(play, spot);
}

/// The most memory the process has held so far.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts ru_maxrss in kilobytes.
  return usage.ru_maxrss / 1024;
}

/// A drive through the city's traffic, and the story's first mission from its start to its reward.
std::string MeasureSimulation(const PlayOptions& options) {
  Stopwatch watch;
  Play play(options, TimeLimit);
  SkipFirstLaunch();
  play.Launch();
  play.Until("the menu", [&] { return static_cast<bool>(play.FindWidget("Play")); });
  const float menuReady = watch.Lap();
  PressPlay(play);
  const float worldReady = watch.Lap();
  SetQuality(QualityEnum::Medium);
  TakeVehicle(play, content::SpotRow::HeadquartersParking);

  float worstFrame = 0;
  // Runs with each frame from here on, through the mission too, so `worstFrame` has to outlive the
  // timing.
  const auto timing = play.EachFrame([&] { worstFrame = Max(worstFrame, play.LastFrameCost()); });
  const Game& game = Game::Current();
  // The game's counters run on from its start, so their values before the drive are kept and
  // subtracted after it.
  const double solved = game.SolveSeconds();
  const int steps = game.StepCount();
  const float setOff = play.Seconds();
  // Discards the time spent on boarding, so that the next lap covers the drive alone.
  watch.Lap();
  for (const Place stop : {Place::MallPlaza, Place::CityPark, Place::CitySquare, Place::BigCity})
    DriveTo(play, At(stop).Position, {.Speed = 20});
  // Game seconds per real second: a drive of 120 s played in 40 s gives 3.
  const float factor = (play.Seconds() - setOff) / watch.Lap();
  // The mean solving time of a step during the drive; the mission has no part in it.
  const double step = (game.SolveSeconds() - solved) / (game.StepCount() - steps);
  GetOut(play);

  const Solution first = StorySolutions().front();
  MissionOne& mission = *Config::myMissionManager->GetMissionById(first.Id);
  const float beforeTheJump = worstFrame;
  PlaceOfficer(play, *mission.mySpawn->SpawnCharacter);
  // Takes back what the jump to the mission's start added, since no player would meet that frame
  // in play. The mission itself can still raise the figure.
  worstFrame = beforeTheJump;
  WinMission(play, first, BeginMission(play, mission));

  return Format(R"("realtime_factor": {:.1f}, "worst_frame_ms": {:.1f}, "physics_step_ms": {:.3f}, )"
                R"("menu_ready_s": {:.2f}, "world_ready_s": {:.2f}, "peak_rss_mb": {})",
                factor, worstFrame * 1000, step * 1000, menuReady, worldReady, PeakMegabytes());
}

/// Processor seconds that `clock` has counted.
double ProcessorSeconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct DrawingCost {
  float Seconds = 0;  // of a frame
  // Processor time of a frame, which a busy machine sways far less than the clock: on every thread, and on the one
  // that plays and issues the drawing.
  double AllThreads = 0, MainThread = 0;
  RenderStatistics Counts;
};

/// Raises `worst` to what a frame costs here.
void MeasureView(Play& play, DrawingCost& worst) {
  constexpr int Frames = 20;
  Renderer& renderer = OffscreenRenderer();
  // One frame as a player would get it: simulated, drawn with its interface, and finished before
  // the next begins. The counts keep their highest value, including that of the frame drawn before
  // timing starts.
  const auto draw = [&] {
    play.Frame();
    renderer.Draw(play.Options().Width, play.Options().Height, BuildInterface());
    renderer.Finish();
    worst.Counts.DrawCalls = std::max(worst.Counts.DrawCalls, renderer.Statistics().DrawCalls);
    worst.Counts.Triangles = std::max(worst.Counts.Triangles, renderer.Statistics().Triangles);
  };
  play.Wait(3);
  draw();  // uploads what is new
  Stopwatch watch;
  // The second clock belongs to the calling thread, so this has to run on the thread that plays
  // and draws.
  const double all = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID), main = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int i = 0; i < Frames; ++i) draw();
  // The mean of the 20 frames, kept if it is worse than at earlier views. Each figure is compared
  // separately, so the final ones may stem from different views.
  worst.Seconds = Max(worst.Seconds, watch.Lap() / Frames);
  worst.AllThreads = std::max(worst.AllThreads, (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - all) / Frames);
  worst.MainThread = std::max(worst.MainThread, (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - main) / Frames);
}

std::string MeasureDrawing(const PlayOptions& options) {
  constexpr std::pair<const char*, QualityEnum> Levels[] = {
      {"low", QualityEnum::Low}, {"medium", QualityEnum::Medium}, {"high", QualityEnum::High}};
  OffscreenRenderer();
  Play play(options, TimeLimit);
  EnterWorld(play);
  std::map<QualityEnum, DrawingCost> costs;
  const auto measure = [&] {
    for (const auto& [name, quality] : Levels) {
      SetQuality(quality);
      // The first access creates a zeroed entry, which the first view then raises.
      MeasureView(play, costs[quality]);
    }
  };
  for (const Anchor& view : {content::Roads().Kerb(At(Place::BankStreet).Position), At(Place::Quay).Moved(0, 0, 90)}) {
    StandAt(play, view);
    measure();
  }
  // The third view is from the air, so it needs a flight; its measuring starts from a hover, as
  // HoverTo settles by default.
  TakeVehicle(play, content::SpotRow::HeadquartersHelipads);
  HoverTo(play, At(Place::BigCity).Position + Vec3::Up * 170);
  measure();

  std::string figures;
  for (const auto& [name, quality] : Levels) {
    const DrawingCost& cost = costs[quality];
    // Each piece starts with a comma, because it follows the members of the simulation. The rate
    // comes from the worst view: 0.02 s a frame gives 50.
    figures += Format(R"(, "{}": {{"fps": {:.1f}, "cpu_ms": {:.1f}, "main_cpu_ms": {:.1f}, "draw_calls": {}, )"
                      R"("triangles": {}}})",
                      name, 1 / cost.Seconds, cost.AllThreads * 1000, cost.MainThread * 1000, cost.Counts.DrawCalls,
                      cost.Counts.Triangles);
  }
  return figures + Format(R"(, "peak_rss_drawn_mb": {})", PeakMegabytes());
}

}  // namespace

std::string RunBenchmark(const PlayOptions& options) {
  // Kept in a variable of its own because the order in which the operands of + are evaluated is
  // not fixed, and the drawing must not run first.
  const std::string simulation = MeasureSimulation(options);
  return "{" + simulation + MeasureDrawing(options) + "}";
}

}  // namespace playtest
