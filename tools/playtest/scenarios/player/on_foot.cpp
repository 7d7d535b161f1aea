/*
 * Drives the officer through movement, falls, gliding, drowning, getting in and out of a car, and
 * the camera's behaviour, and compares what happens with measured numbers. Scenarios first put him
 * at a named place, then steer with held axes, key presses and taps. A held axis stays as it is
 * until the next Hold, so an empty Hold is what stops him. Frame watchers run alongside the waits
 * and catch what a check at the end would miss.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/core/manage_mission.h"
#include "game/core/results/lost_gui.h"
#include "game/player/officer/body_effects.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"
#include "game/vehicles/spawn_one.h"
#include "playtest/autopilots/glide.h"
#include "playtest/scenarios/missions/solutions.h"
#include "playtest/scenarios/player/start.h"
#include "playtest/scenarios/screens/steps.h"

namespace playtest {
namespace {

using Status = Character::StatusEnum;

// `centre` and `size` are in the anchor's frame, with `centre` at the middle of the block: one
// that rests on the ground needs a `centre.y` of half its height.
void AddBlock(const Anchor& anchor, Vec3 centre, Vec3 size) {
  Node::Create("Block")
      .SetLayer(GroundLayer)
      .SetPose({anchor.Position, anchor.Rotation()})
      .Add<BoxCollider>(size, centre);
}

const Scenario walk("officer/walk", 60, [](Play& play) {
  const Anchor start = At(Place::Runway14L).Moved(0, 30);
  StartAt(play, start);
  // Stacks eight slabs into stairs. Their far ends all lie at z = 34, while the near end moves
  // from 14 by 0.32 m a step to 16.24, and the top one ends 8 * 0.16 = 1.28 m up.
  for (int step = 0; step < 8; ++step) {
    const auto up = static_cast<float>(step);
    AddBlock(start, {0, 0.16f * up + 0.08f, 24 + 0.16f * up}, {8, 0.16f, 20 - 0.32f * up});
  }
  const Vec3 before = OfficerPosition();
  play.Wait(2);
  ExpectNear(play, Distance(before, OfficerPosition()), 0, 0.01f, "the creep of an untouched stick");

  Hold({.Vertical = 1});
  // At 5.4 m/s he covers at most 8.1 m in this time, so the speed is read on the flat, before the
  // stairs begin at 14 m.
  play.Wait(1.5f);
  ExpectNear(play, Officer().SpeedForward, 5.4f, 0.2f, "his running speed");
  float highest = 0;
  const auto watch = play.EachFrame([&] { highest = Max(highest, OfficerPosition().y - before.y); });
  // Brings the run to about 22 m at most, which is on the top slab and well short of its end at 34
  // m.
  play.Wait(2.6f);
  Hold({});
  play.Wait(0.5f);
  ExpectNear(play, OfficerPosition().y - before.y, 1.28f, 0.05f, "the height of the stairs that he has climbed");
  // The wider tolerance allows for a small hop at the steps, which the resting height above does
  // not show.
  ExpectNear(play, highest, 1.28f, 0.25f, "the highest that they have thrown him");

  play.Press(Key::Space);
  play.Until(
      "the jump", [] { return Officer().Status == Status::Jumping; }, 0.1f);
  play.Until(
      "the landing", [] { return Officer().Status == Status::Ground; }, 1.3f);
  // The watcher is still running, so `highest` now includes the jump: 1.28 m of stairs and 1.1 m
  // above them.
  ExpectNear(play, highest, 1.28f + 1.1f, 0.2f, "the top of the jump");

  // Kept from before he backs up, to show that pulling the stick back does not turn him round.
  const float heading = Officer().Object().Angles().y;
  Hold({.Vertical = -1});
  play.Wait(1);
  ExpectNear(play, Officer().SpeedForward, -1.8f, 0.1f, "his speed backwards");
  ExpectNear(play, DeltaAngle(heading, Officer().Object().Angles().y), 0, 0.5f, "his turn while backing");
});

/// Lets the body come to rest, and checks that it lies in one piece.
void ExpectRagdoll(Play& play, Ref<Node> hips, std::string_view picture) {
  play.Wait(1.2f);
  play.Shot(picture);
  // A part that had come loose would drift away from the hips, so more than a metre between them
  // counts as broken.
  for (const Ref<Body>& part : hips->GetAllInChildren<Body>()) {
    play.Expect(part->IsEnabled() && Distance(part->Object().Position(), hips->Position()) < 1,
                part->Object().Name + " to hang on the ragdoll");
  }
}

const Scenario fall("officer/fall", 60, [](Play& play) {
  StartAt(play, At(Place::TowerEdge).Moved(0, -6));
  // Looked up before the fall and kept, so that the ragdoll is measured from the bone he had while
  // alive.
  const Ref<Node> hips = Officer().animator->Bone(HumanBone::Hips);
  // The target lies 30 m beyond the edge, so he is still running when the ground ends.
  RunOffEdge(play, At(Place::TowerEdge).Local(0, 0, 30));
  play.Wait(1);
  play.Shot("officer/free_fall");
  play.Expect(!Weapons().CurrentWeaponPhysics, "the weapon to be put away");
  play.Until("his death", [] { return Officer().IsDead(); });
  ExpectRagdoll(play, hips, "officer/ragdoll");
  play.Until("the reason", [&] { return play.Shows("你摔倒了"); });
  play.Tap("Lost/Respawn");
  // Asks for the officer afresh in each frame, so it sees the one who is there after the respawn.
  play.Until("a new officer", [] { return Officer().Status == Status::Ground && Weapons().CurrentWeaponPhysics; });
});

const Scenario glide("officer/glide", 120, [](Play& play) {
  StartAt(play, At(Place::TowerEdge).Moved(0, -6));
  RunOffEdge(play, At(Place::TowerEdge).Local(0, 0, 30));
  SetGlider(play, true);
  // Gives the sink time to become steady before it is measured.
  play.Wait(3);
  play.Shot("officer/glider");
  ExpectNear(play, Officer().SpeedAltitude, -2.7f, 0.4f, "the glider's sink");
  // Compares with the park's level, so the ground below him at this moment has to be within 1.5 m
  // of that height.
  ExpectNear(play, Officer().myOmbre->HeightAboveGround(), OfficerPosition().y - At(Place::CityPark).Position.y, 1.5f,
             "his height");
  GlideTo(play, At(Place::CityPark).Position);
  play.Until(
      "the weapon", [] { return Officer().Status == Status::Ground && Weapons().CurrentWeaponPhysics; }, 5);
  // An upward component above 0.99 allows a lean of about 8 degrees.
  play.Expect(Officer().animator->IsInState("GetGround") && Officer().Object().Up().y > 0.99f, "him to stand");
});

const Scenario drown("officer/drown", 60, [](Play& play) {
  StartAt(play, At(Place::Quay));
  // The stick stays forward, so he walks off the quay and keeps going until the message appears.
  Hold({.Vertical = 1});
  play.Until(
      "the reason", [&] { return play.Shows("你淹死了"); }, 30);
  play.Expect(Officer().IsDead() && Config::Step == GameStepEnum::Lost, "the run to be lost");
});

const Scenario car("officer/car", 90, [](Play& play) {
  using State = CharacterInteraction::State;
  EnterWorld(play);
  SpawnOne& spot = StandByTheFreeCar(play);
  Board(play, spot);
  const Ref<Node> vehicle = OwnVehicle();
  play.Wait(1);
  play.Tap("GetOut");
  for (int picture = 0; picture < 4; ++picture) {
    play.Wait(0.45f);
    play.Shot(Format("officer/out_of_car_{}", picture));
  }
  play.Until("the weapon", [] { return Officer().canControl && Weapons().CurrentWeaponPhysics; });

  // The leave button calls off the walk to the seat, and doing so at once must not leave him unarmed.
  WalkTo(play, vehicle->PointToWorld({2.4f, 0, -0.5f}), {.Within = 0.4f});
  play.Press(Key::F);
  play.Until(
      "the walk", [] { return Officer().interaction->GetState() == State::WalkToInteraction; }, 1);
  play.Tap("GetOut");
  // Checked straight after the tap, with no wait between, because the walk has to end at once.
  play.Expect(Officer().interaction->GetState() == State::Move, "the walk to be called off");
  // Leaves time for anything still pending from the cancelled walk to take effect before his state
  // is checked.
  play.Wait(1.5f);
  play.Expect(Officer().canControl && Weapons().CurrentWeaponPhysics &&
                  Config::PlayerControl == Config::PlayerControlEnum::Character,
              "him to be armed again, and on foot");

  play.Tap("GetBackIn");
  const auto watch = play.EachFrame([&] {
    const Vec3 place = vehicle->PointToLocal(OfficerPosition());
    // Holds while physics still moves him: in the car's space (0.5, 0, 1) would be inside the body
    // and fail, while (0.5, 0, 2.3) is past its end and passes.
    if (Officer().followPhysics) play.Expect(Abs(place.x) > 0.8f || Abs(place.z) > 2, "him to walk round the car");
  });
  play.Until("the door", [] { return !Officer().followPhysics; });
  for (int picture = 0; picture < 4; ++picture) {
    play.Wait(0.33f);
    play.Shot(Format("officer/into_car_{}", picture));
  }
  play.Until(
      "the wheel", [] { return Config::PlayerControl == Config::PlayerControlEnum::Car; }, 1);
  const Vec3 hips = vehicle->PointToLocal(Officer().animator->Bone(HumanBone::Hips)->Position());
  play.Expect(hips.x < 0 && hips.x > -0.7f, "him to sit in the left seat");
});

const Scenario camera("officer/camera", 90, [](Play& play) {
  const Anchor start = At(Place::Runway14L).Moved(0, 30);
  StartAt(play, start);
  constexpr float WallFace = -3.8f;  // behind where he starts
  // Centred 0.2 m behind `WallFace` and 0.4 m thick, so its near side lies exactly at -3.8.
  AddBlock(start, {0, 2, WallFace - 0.2f}, {8, 4, 0.4f});
  // Distance in front of the start along its heading; behind it the value is negative, as for the
  // wall.
  const auto along = [&](Vec3 point) { return Pose{start.Position, start.Rotation()}.ToLocal(point).z; };
  CameraMove& rig = *Config::MyCamera;
  Hold({.Vertical = 1});
  play.Wait(3);
  Vec3 last = rig.Object().DrawPose().Position;
  for (int frame = 0; frame < 40; ++frame) {
    play.Frame();
    const Vec3 now = rig.Object().DrawPose().Position;
    // Measures frame by frame, since an average over the run would hide a stutter. The exchange
    // hands over the old position and stores the new one for the next round.
    ExpectNear(play, Distance(std::exchange(last, now), now) / play.FrameLength(), 5.4f, 0.35f,
               "the camera's speed in a frame");
  }
  Hold({});
  play.Wait(0.5f);

  // He backs up to the wall, which comes between him and where the camera would be.
  Hold({.Vertical = -1});
  // He has some 15 m or more to walk back at 1.8 m/s, hence the generous limit.
  play.Until(
      "him to back up to the wall", [&] { return along(OfficerPosition()) - WallFace < 1.8f; }, 30);
  Hold({});
  play.Wait(0.5f);
  play.Expect(along(rig.Object().Position()) > WallFace + 0.05f, "the camera to stay out of the wall");
});

/// A mission's intro: its shot in slow motion lasts as long in real time at any frame rate, and the skip button ends
/// the next one at once.
const Scenario cutAway("officer/cut_away", 120, [](Play& play) {
  ArriveAt(play, 52);
  const CameraMove& rig = *Config::MyCamera;
  play.Until("the intro's shot", [&] { return rig.isDecroching; });
  // The wait returns after the frame in which the shot began, so that frame's length is taken off.
  const float began = play.Seconds() - play.FrameLength();
  play.Wait(1);
  // The tolerance is 0: the scale has to be exactly this value.
  ExpectNear(play, Clock::Scale(), 0.22f, 0, "the slow motion");
  play.Until("the shot's end", [&] { return !rig.isDecroching; });
  Log::Info(Format("the cut-away took {:.2f} s", play.Seconds() - began));
  ExpectNear(play, play.Seconds() - began, 5, 0.05f, "its length");
  play.Expect(Clock::Scale() == 1 && Clock::Step() == Clock::DefaultStep, "the usual clock after it");

  play.Tap("PauseButton");
  play.Tap("Pause/Retry");
  play.Wait(1);
  LeaveResult(play, *Config::MyManageDialog->myLostGui->BtRetryMission);
  BeginMission(play, *Config::myMissionManager->GetMissionById(52));
  play.Until("the retried intro's shot", [&] { return rig.isDecroching; });
  // Half a second into a shot of five, so its end can come from the skip and not from running out.
  play.Wait(0.5f);
  play.Tap("Skip");
  play.Expect(!rig.isDecroching && Clock::Scale() == 1 && Clock::Step() == Clock::DefaultStep,
              "skipping to restore the clock");
});

}  // namespace
}  // namespace playtest
