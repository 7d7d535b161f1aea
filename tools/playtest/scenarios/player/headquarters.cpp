/*
 * Plays through the police headquarters as a player would, and takes pictures on the way. The
 * first scenario follows the tutorial of a first launch from room to room, leaves for the city,
 * and comes back to find the second visit's messages and the mission board; the other shoots a
 * round at the range and checks its score. Places inside are given in the building's own space and
 * turned into world positions by WalkInside.
 */
#include "game/combat/shooting_training.h"
#include "game/player/officer/interactive_object.h"
#include "game/player/police_department_scene.h"
#include "playtest/autopilots/aim.h"
#include "playtest/scenarios/player/start.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

// Looked up anew at each call, so that steps after the return from the city use the scene that is
// current then.
PoliceDepartmentScene& Hub() { return *Config::MyAirplaneMaps->MyPoliceDepartmentScene; }
void WalkInside(Play& play, Vec3 place) { WalkTo(play, Hub().Object().PointToWorld(place)); }

void Read(Play& play, std::string_view text, std::string_view picture) {
  play.Until(text, [&] { return play.Shows(text); });
  play.Shot(Format("headquarters/{}", picture));
}

// `Station` picks the component to walk up to, `button` the one to tap under GetIn. The picture is
// taken before the tap, so it shows the room and not the screen that opens.
template <class Station>
void Use(Play& play, std::string_view button) {
  WalkUpTo(play, Hub().Object().GetInChildren<Station>());
  play.Wait(0.5f);
  play.Shot(Format("headquarters/{}", LowerCase(button)));
  play.Tap(Format("GetIn/{}", button));
  play.Wait(1);
}

const Scenario firstVisit("shots/headquarters", 200, [](Play& play) {
  // Has to be stored before the launch, so that the game starts with the choice already made.
  SetInt("consent_choice", 1);
  play.Launch();
  PressPlay(play);
  play.Expect(Config::MyAirplaneMaps->IsInHeadquarters(), "a first launch to start in the headquarters");
  Read(play, "第一天", "welcome");
  play.Until("the controls", [] { return Controls().CanvasAllControl->IsActive(); });
  Read(play, "在开始之前", "lobby");

  WalkInside(play, {-8.6f, 0, 1});
  Read(play, "这里你可以<", "changing_room");
  Use<InteractionCloth>(play, "Clothes");
  play.Tap("Save");
  WalkInside(play, {-2, 0, 1});
  Read(play, "武器装备", "to_armoury");
  WalkInside(play, {8.8f, 0, 1});
  Read(play, "练习瞄准", "armoury");
  Use<InteractionGun>(play, "Weapons");
  play.Tap("Save");
  WalkInside(play, {1, 0, 1});
  Read(play, "祝你好运", "to_exit");
  play.Expect(Hub().TutoArrowExit->IsActive(), "the arrow to the exit");

  const auto outside = [] { return !Config::MyAirplaneMaps->IsInHeadquarters(); };
  // The walk ends as soon as he counts as outside, since the target lies in the building he is
  // leaving.
  WalkTo(play, Hub().Object().PointToWorld({0, 0, -9.4f}), {.Within = 0.2f, .StopWhen = outside});
  play.Until("the city", [&] { return outside() && !Config::MyAirplaneMaps->IsChangingScene(); });
  play.Expect(!Officer().IsInterior && GetInt("police-tuto") == 1, "one visit to be over");

  WalkTo(play, At(Place::HeadquartersDoor).Position, {.Within = 0.3f, .StopWhen = std::not_fn(outside)});
  play.Until("the second visit", [&] { return !outside() && !Config::MyAirplaneMaps->IsChangingScene(); });
  play.Press(Key::Shift);
  Read(play, "不是一个练习用枪的地方", "no_shooting");
  LowerWeapon(play);
  WalkInside(play, {0, 0, 10});
  Read(play, "检查并启动", "briefing_room");
  Use<InteractionDebrief>(play, "Board");
  play.Expect(Config::Step == GameStepEnum::Debrief, "the mission board");
});

const Scenario range("shots/range", 120, [](Play& play) {
  EnterWorld(play);
  EnterHeadquarters(play);
  // Lines him up at x = 12 first, so that the last 3.6 m run straight along the building's z axis.
  WalkInside(play, {12, 0, 3});
  WalkInside(play, {12, 0, 6.6f});
  play.Tap("GetIn/Range");
  const ShootingTraining& training = *Config::MyShootingTraining;
  play.Until("the session", [&] { return training.ActiveSession; });

  bool pictured = false;
  const auto watch = play.EachFrame([&] {
    const auto standing =
        std::ranges::count_if(training.AllTargets, [](const auto& target) { return target->IsAlive; });
    play.Expect(standing <= 3, "no more than three targets to stand");
    // The count stays at 4 for many frames; the exchange lets the first of them take the picture
    // and stops the rest.
    if (training.TouchTarget == 4 && !std::exchange(pictured, true)) play.Shot("headquarters/range_session");
  });
  ShootAt(play, [&]() -> std::optional<Vec3> {
    // Checked before the list is touched, because front() on an empty list is undefined.
    if (!training.ActiveSession) return {};
    return training.CurrentTargets.front()->Target->PointToWorld(Vec3::Up * 1.2f);
  });
  play.Wait(2);
  Read(play, "得分", "range_results");
  play.Expect(training.TouchTarget >= 12 && training.Score > 100,
              Format("a good round, not {} hits and {} points", training.TouchTarget, training.Score));
  // `Bestscore` is expected to hold still the best from before this round, 0, while the stored
  // value is already the new one.
  play.Expect(training.Bestscore == 0 && GetInt(ShootingTraining::BestScoreKey) == training.Score,
              "the new best score to be stored");
  Log::Info(Format("{} hits, {} misses, {} points", training.TouchTarget, training.MissTarget, training.Score));
  play.Tap("RangeResults/Close");
  play.Until(
      "the controls", [] { return Controls().CanvasAllControl->IsActive(); }, 1);
});

}  // namespace
}  // namespace playtest
