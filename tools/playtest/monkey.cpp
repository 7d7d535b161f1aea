/*
 * Plays at random from a seeded source until the minutes asked for are over. PlayAtRandom stores
 * some progress, launches the game, then repeats Act, which draws a move by weight and makes it.
 * Meanwhile Play calls Watch after a frame of play, to note what has been reached and to fail on a
 * fall. The times of the last visit and of the last thing to tap either push the run on from where
 * chance alone would stay, or fail it.
 */
#include "playtest/monkey.h"

#include <set>

#include "engine/scene/game.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay.h"
#include "engine/ui/pointer.h"
#include "game/core/airplane_maps.h"
#include "game/core/mission_one.h"
#include "game/player/camera_move.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/spawn_one.h"
#include "playtest/autopilots/board.h"
#include "playtest/autopilots/hands.h"
#include "playtest/autopilots/walk.h"

namespace playtest {
namespace {

constexpr float LongestDeadEnd = 60, LongestStay = 55;  // seconds
constexpr float DeepestSinking = 15;                    // metres below the ground

bool IsOutInTheWorld() {
  const Ref<AirplaneMaps> maps = Config::MyAirplaneMaps;
  return maps && maps->hasSpawnedMapObjects() && !maps->IsInHeadquarters() && !maps->IsChangingScene() &&
         Config::IsPlayingOrReady();
}

bool IsStrolling() {
  return IsOutInTheWorld() && !Config::MyAirplaneMaps->CurrentMission &&
         Config::PlayerControl == Config::PlayerControlEnum::Character && Config::MyCharacter->canControl &&
         Config::MyCharacter->Status == Character::StatusEnum::Ground;
}

class Monkey {
 public:
  explicit Monkey(Play& play) : play(play), dice(play.Options().Seed) {}

  /// Odd seeds are a new player's; even ones have won some of the story and have coins to spend.
  void ArrangeProgress() {
    if (play.Options().Seed % 2 == 1) return;
    SkipFirstLaunch();
    const int lastWon = dice.Int(11, 65);
    for (int id = 11; id <= lastWon; ++id) Preferences::SetInt(Format("mission_{}", id), 3);
    Preferences::SetInt("coins", 200000);
  }

  void Act() {
    struct Move {
      int Weight;
      void (Monkey::*Make)();
    };
    // The weights add up to 100, the bound of the roll below. A change to one needs a change to
    // another, or the search may find no move.
    static constexpr Move Moves[] = {{34, &Monkey::TapWidget}, {6, &Monkey::TapAnywhere}, {10, &Monkey::Drag},
                                     {24, &Monkey::Steer},     {14, &Monkey::HoldKey},    {10, &Monkey::VisitSpot},
                                     {2, &Monkey::LeaveApp}};
    if (play.Seconds() > lastVisit + LongestStay) MoveOn();
    // The roll is lowered by one weight after another until it falls below zero: 45 becomes 11,
    // then 5, then -5, which picks Drag.
    int roll = dice.Int(0, 100);
    (this->*std::ranges::find_if(Moves, [&](const Move& move) { return (roll -= move.Weight) < 0; })->Make)();
    // LeaveApp runs no frame, and VisitSpot may return without one; this wait keeps the clock
    // going for them too.
    play.Wait(dice.Range(0.05f, 0.6f));
    if (Game::Current().QuitRequested()) play.Restart();
    // After something was found to tap, the search rests for 5 s. While nothing is found
    // lastChoice stays as it is, until the 60 s are over.
    if (play.Seconds() > lastChoice + 5 && (Overlay::FindButton("") || !Pointers::ReachableWidgets().empty()))
      lastChoice = play.Seconds();
    play.Expect(play.Seconds() < lastChoice + LongestDeadEnd, "something to tap within a minute");
  }

  void Watch() {
    steps.insert(static_cast<int>(Config::Step));
    if (!IsOutInTheWorld()) return;
    controls.insert(static_cast<int>(Config::PlayerControl));
    if (const auto mission = Config::MyAirplaneMaps->CurrentMission) missions.insert(mission->Id);
    const Vec3 at = Config::MyCamera->targetPosition;
    // Both must hold. Where the sea bed is 40 m down, a camera 20 m below the sea is still above
    // the bed; in a tunnel through a hill it is under the ground but above the sea.
    if (at.y < content::GroundHeight(at.x, at.z) - DeepestSinking && at.y < content::SeaLevel - DeepestSinking)
      throw Failure(Format("fell through the ground at {}", Describe(at)));
  }

  void Report() const {
    Log::Info(Format("Reached {} game steps, {} ways of moving, {} missions and {} widgets", steps.size(),
                     controls.size(), missions.size(), taps.size()));
  }

 private:
  Vec2 AnyPoint() {
    return {dice.Range(0.f, 1.f) * play.Options().Width, dice.Range(0.f, 1.f) * play.Options().Height};
  }

  /// Of two widgets it takes the one tapped less often, which leads it into the corners.
  void TapWidget() {
    if (const auto button = Overlay::FindButton(""); button && dice.Chance(0.75f)) return play.TapAt(*button);
    const std::vector<Ref<Node>> widgets = Pointers::ReachableWidgets();
    if (widgets.empty()) return;
    // Looks with `contains` first, because `[]` would add an untapped widget to the map and raise
    // the count that Report gives.
    const auto timesTapped = [&](const Ref<Node>& one) { return taps.contains(one->Path()) ? taps[one->Path()] : 0; };
    const Ref<Node> widget = std::ranges::min({dice.Pick(widgets), dice.Pick(widgets)}, {}, timesTapped);
    ++taps[widget->Path()];
    play.TapAt(widget->Get<Frame>()->ScreenPoint());
  }

  /// Takes a step towards standing in the open world, from which it can visit something new.
  void MoveOn() {
    if (IsStrolling()) return VisitSpot();
    if (const auto button = Overlay::FindButton("")) return play.TapAt(*button);
    const bool inMission = Config::MyAirplaneMaps && Config::MyAirplaneMaps->CurrentMission;
    // The first name within reach is tapped, one to a call, so the order is the preference:
    // "Continue" is tried long before "PauseButton".
    for (const char* name : {"Continue", "Respawn", "Loading/Go", "Play", "Yes", "Exit", "Back", "Cancel", "Close",
                             inMission ? "PauseButton" : "GetOut", "PauseButton"}) {
      if (const Ref<Node> widget = play.FindWidget(name)) return play.TapAt(widget->Get<Frame>()->ScreenPoint());
    }
  }

  void TapAnywhere() { play.TapAt(AnyPoint()); }

  void Drag() {
    // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open and
    // the same seed must give the same drag.
    const Vec2 from = AnyPoint();
    play.Drag(from, AnyPoint());
  }

  void Steer() {
    Hold({dice.Range(-1.f, 1.f), dice.Range(-0.6f, 1.4f), dice.Range(-0.6f, 1.4f), dice.Range(-0.5f, 0.5f)});
    if (IsOutInTheWorld()) play.Wait(dice.Range(0.5f, 6.f));
  }

  void HoldKey() {
    const auto key = static_cast<Key>(dice.Int(1, static_cast<int>(Key::Count)));
    Hand::SetKey(key, true);
    play.Wait(dice.Range(0.05f, 1.5f));
    Hand::SetKey(key, false);
  }

  void LeaveApp() {
    InputFeed::ReleaseAll();
    Game::Current().SetFocused(false);
    Game::Current().SetPaused(true);
    Game::Current().SetPaused(false);
    Game::Current().SetFocused(true);
  }

  /// Chance alone would hardly ever find a vehicle or a mission, so the officer is put beside one and walks up to it.
  void VisitSpot() {
    if (!IsStrolling()) return;
    const Ref<SpawnOne> spot = dice.Pick(Config::MyAirplaneMaps->AllSpawn);
    // Leaves lastVisit as it was, so an overdue visit is tried again at the next move.
    if (!spot->Object().IsActive()) return;
    lastVisit = play.Seconds();
    Hold({});
    PlaceOfficer(play, *spot->SpawnCharacter);
    if (!IsStrolling()) return;
    const auto object =
        (spot->CurrentVehicle ? *spot->CurrentVehicle : spot->Object()).GetInChildren<InteractiveObject>();
    if (!object) return;
    const float end = play.Seconds() + 10;
    WalkTo(play, object->Object().Position(), {.StopWhen = [&] {
             return !IsStrolling() || Config::MyCharacter->interaction->currentInteractiveObject ||
                    play.Seconds() > end;
           }});
    if (IsStrolling() && Config::MyCharacter->interaction->currentInteractiveObject) GoIn();
  }

  void GoIn() {
    // Drawn once, so that the screens that follow are answered with the same aim.
    const bool forMission = dice.Chance(0.75f);
    const auto onward = [&] { return WayIn(forMission); };
    for (int screen = 0; screen < 3 && play.Within(8, [&] { return static_cast<bool>(onward()); }); ++screen) {
      play.Wait(1);
      if (const Ref<Node> button = onward()) play.TapAt(button->Get<Frame>()->ScreenPoint());
      play.Wait(1);
    }
  }

  Play& play;
  Dice dice;
  float lastChoice = 0, lastVisit = 0;
  std::map<std::string, int> taps;
  std::set<int> steps, controls, missions;
};

// Registers itself when the program starts. Its 5 minutes are 300 s of the 400 s allowed.
const Scenario shortRun("monkey", 400, [](Play& play) { PlayAtRandom(play, 5); });

}  // namespace

void PlayAtRandom(Play& play, float minutes) {
  Monkey monkey(play);
  monkey.ArrangeProgress();
  play.Launch();
  // Play keeps a weak pointer, so the watch lasts as long as this handle. Declared after `monkey`,
  // it goes first, and no call can reach a destroyed Monkey.
  const auto watching = play.EachFrame([&] { monkey.Watch(); });
  while (play.Seconds() < minutes * 60) monkey.Act();
  monkey.Report();
}

}  // namespace playtest
