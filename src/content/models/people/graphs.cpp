/*
 * Builds the animation state graphs for five kinds of people and hands each out as one shared
 * instance. Poses are computed rather than read from clips: a state's procedure wraps the bones in
 * a Figure and calls a function from poses, passing along values read from the moment's owner.
 * Because that input comes from the animator being posed, many people can play one graph. The
 * makers start from HumanGraph, add states through the helpers for movement, weapons, death and
 * boarding, and then connect them by flags, triggers or reaching the end of a state.
 */
#include "content/models/people/graphs.h"

#include "content/models/people/boarding.h"
#include "content/models/people/person.h"
#include "content/models/people/poses.h"
#include "game/player/officer/character_interaction.h"

namespace content {
namespace {

using Poser = std::function<void(Figure&, const Moment&)>;
using VelocityOf = Vec3 (*)(const Animator&);

// States that name no layer pose the whole body. Weapon handling and recoil have layers of their
// own, so a shot can kick the arms without interrupting an aim or a reload.
constexpr int ArmsLayer = 1, RecoilLayer = 2;
constexpr float HostageTurnRate = 300;  // degrees per second

std::shared_ptr<AnimationGraph> HumanGraph() {
  return std::make_shared<AnimationGraph>(std::vector<std::string>(HumanBoneNames.begin(), HumanBoneNames.end()));
}

// Turns a pose function into the state's Procedure. The Figure is a short-lived wrapper over the
// bones passed in, made anew for each call, so a poser must keep nothing in it between calls.
AnimationState Posed(AnimationState state, Poser poser) {
  state.Procedure = [poser](const Moment& moment, std::span<BonePose> bones) {
    Figure figure(bones);
    poser(figure, moment);
  };
  return state;
}

/// A pose that lasts until something else happens.
AnimationState Held(const char* name, void (*pose)(Figure&, float)) {
  return Posed({.Name = name, .Length = 8, .Loops = true},
               [pose](Figure& figure, const Moment& moment) { pose(figure, moment.Seconds); });
}

/// Steps that keep pace with a velocity. With `turnRate` or without, it is also the root motion.
AnimationState Locomotion(const char* name, VelocityOf velocity, float (*turnRate)(const Animator&) = nullptr) {
  // The velocity function feeds the step tempo, the root motion and the pose alike, which keeps
  // the feet in step with the ground covered. It is a plain function pointer, so the lambdas
  // passed here can't capture anything. Only the length sets the tempo: walking backwards steps as
  // fast as walking forwards, and the direction matters only to Travel and the root motion.
  return Posed({.Name = name,
                .Loops = true,
                .Tempo = [=](const Animator& animator) { return poses::Cadence(velocity(animator).Length()); },
                .Motion =
                    [=](const Moment& moment) {
                      return RootMotion{velocity(moment.Owner), turnRate ? turnRate(moment.Owner) : 0};
                    }},
               [=](Figure& figure, const Moment& moment) {
                 poses::Travel(figure, velocity(moment.Owner), moment.Phase, moment.Seconds);
               });
}

auto Is(ParameterName flag) {
  return [flag](const Animator& animator) { return animator.GetBool(flag); };
}
auto IsNot(ParameterName flag) {
  return [flag](const Animator& animator) { return !animator.GetBool(flag); };
}

/// A state that `from` gives way to for as long as a flag is set.
void AddWhile(AnimationGraph& graph, const char* from, ParameterName flag, AnimationState state, float fade = 0.25f) {
  // The name is copied first because the state is moved into the graph on the next line, and both
  // connections still need it.
  const std::string name = state.Name;
  graph.Add(std::move(state));
  graph.Connect({.From = from, .To = name, .When = Is(flag), .Fade = fade});
  // The two conditions are exact opposites, so the state holds steadily while the flag is set and
  // never bounces back early.
  graph.Connect({.From = name, .To = from, .When = IsNot(flag), .Fade = fade});
}

/// A state that a trigger of the same name enters from anywhere.
void AddTriggered(AnimationGraph& graph, AnimationState state, float fade = 0.2f) {
  const std::string name = state.Name;
  graph.Add(std::move(state));
  // With no From, the connection applies whatever state is playing. State and trigger share one
  // string, so renaming the state also renames the trigger that its callers must set.
  graph.Connect({.To = name, .Trigger = name, .Fade = fade});
}

Config::WeaponTypeEnum WeaponOf(const Moment& moment) {
  return static_cast<Config::WeaponTypeEnum>(moment.Owner.GetInt("WeaponType"));
}

/// `reloadTime` is in seconds. With the parameter "Dead" set the arms let go.
void AddWeaponHandling(AnimationGraph& graph, float reloadTime) {
  // The weapon is read anew for each pose, so a change of "WeaponType" alters the grip without any
  // transition. Aim and Reload work the same way.
  graph.Add(Posed({.Name = "Carry", .Layer = ArmsLayer},
                  [](Figure& figure, const Moment& moment) { poses::Carry(figure, WeaponOf(moment)); }));
  // Without a procedure this state poses nothing on the arms layer, which leaves the arms to the
  // fall below it.
  graph.Add({.Name = "Limp", .Layer = ArmsLayer});
  // The condition asks for the state "Dead", not for a flag. AddDeath supplies that state to the
  // soldier; the officer's graph, which also uses this function, has none.
  graph.Connect({.To = "Limp", .When = [](const Animator& animator) { return animator.IsInState("Dead"); }});
  AddWhile(graph, "Carry", "Aim",
           Posed({.Name = "Aim", .Layer = ArmsLayer},
                 [](Figure& figure, const Moment& moment) { poses::Aim(figure, WeaponOf(moment)); }),
           0.18f);

  // Adds a one-shot arm movement that its own trigger starts from any arm state and that leaves by
  // itself when its length is up.
  const auto addGesture = [&](const char* name, float length, Poser poser) {
    AddTriggered(graph, Posed({.Name = name, .Layer = ArmsLayer, .Length = length}, std::move(poser)));
    // The exit to "Aim" is added before the unconditional one to "Carry". In the other order,
    // someone still aiming would first drop the weapon to the carrying pose and then raise it
    // again.
    graph.Connect({.From = name, .To = "Aim", .When = Is("Aim"), .AtEnd = true, .Fade = 0.3f});
    graph.Connect({.From = name, .To = "Carry", .AtEnd = true, .Fade = 0.3f});
  };
  // The pose follows the phase, so the whole movement stretches to fit: halfway comes after 1 s
  // for the officer's 2 s reload and after 0.75 s for the soldier's 1.5 s.
  addGesture("Reload", reloadTime,
             [](Figure& figure, const Moment& moment) { poses::Reload(figure, WeaponOf(moment), moment.Phase); });
  // This pose ignores time altogether. The arms simply hold it for half a second, and the fades in
  // and out make the movement.
  addGesture("ChangeWeapon", 0.5f, [](Figure& figure, const Moment&) { poses::Holster(figure); });
  addGesture("Grenade", 1.3f, [](Figure& figure, const Moment& moment) { poses::Throw(figure, moment.Phase); });

  // The resting state of the recoil layer. It has no pose, so between shots the arms keep whatever
  // the arms layer gives them.
  graph.Add({.Name = "Steady", .Layer = RecoilLayer});
  // A kick lasts only 0.18 s, so the default fade of 0.2 s would outlast it and the recoil would
  // never show in full. Hence the fade of 0.02 s.
  AddTriggered(graph,
               Posed({.Name = "Shooting", .Layer = RecoilLayer, .Length = 0.18f},
                     [](Figure& figure, const Moment& moment) { poses::Recoil(figure, moment.Phase); }),
               0.02f);
  graph.Connect({.From = "Shooting", .To = "Steady", .AtEnd = true, .Fade = 0});
}

// Adds the fall. In both graphs that use it, no connection leads out of "Dead", and the state
// doesn't loop, so a body stays down.
void AddDeath(AnimationGraph& graph) {
  AddTriggered(graph,
               Posed({.Name = "Dead", .Tag = Tag::DontMove, .Length = 1.05f},
                     [](Figure& figure, const Moment& moment) {
                       // "DeadRandom" and "DeadMirror" are read for every pose, so they should be
                       // set before the trigger and left alone during the fall; a change halfway
                       // would switch to another fall.
                       poses::Collapse(figure, moment.Owner.GetInt("DeadRandom"),
                                       moment.Owner.GetBool("DeadMirror") ? LeftSide : RightSide, moment.Phase);
                     }),
               0.12f);
}

// Sideways and forward input, each multiplied by its direction parameter, in metres per second.
// "Vertical" at 0.5 with "WalkDirection" at 1 gives 3 m/s ahead. While "IsMove" is off the result
// is zero, whatever the axes still hold.
Vec3 OfficerVelocity(const Animator& animator) {
  if (!animator.GetBool("IsMove")) return {};
  return Vec3{animator.GetFloat("Horizontal") * animator.GetFloat("StrafeDirection"), 0,
              animator.GetFloat("Vertical") * animator.GetFloat("WalkDirection")} *
         OfficerTopSpeed;
}

AnimationState OfficerOnFoot() {
  AnimationState state = Locomotion("GetGround", OfficerVelocity);
  // Makes a curve for one foot. It uses the same velocity and phase as the steps themselves, so
  // the curve agrees with the visible foot.
  const auto planted = [](float side) {
    return [side](const Moment& moment) {
      return poses::FootPlanted(side, OfficerVelocity(moment.Owner).Length(), moment.Phase);
    };
  };
  // "FootstepCurve" falls from 0.5 to -0.5 over a cycle and crosses zero at phase 0.5, so its sign
  // tells which half of the stride is playing.
  state.Floats = {{"FootstepCurve", [](const Moment& moment) { return 0.5f - moment.Phase; }},
                  {"LeftFoot", planted(LeftSide)},
                  {"RightFoot", planted(RightSide)}};
  return state;
}

/// From standing at a car's door (0), through stooping in its frame, to the driver's seat (1).
void ClimbIntoCar(Figure& figure, float share) {
  poses::Stand(figure, 0);
  // The two blends split the climb in half. At share 0.25 Ease gets 0.5 here and -0.5 for the
  // seat, so he is partly stooped and not yet seated; at 0.5 the stoop is complete; from there the
  // seated pose covers it. Ease therefore has to hold its end values for input outside 0 to 1.
  figure.Mix(Ease(share * 2), [](Figure& stooping) {
    stooping.Hips({boarding::CarSeatOffset * 0.4f, 0.68f, -0.08f}, {14, 12, -10});
    stooping.Back({26, 0, -12});
    stooping.Foot(LeftSide, {0.08f, AnkleHeight, 0});
    stooping.Foot(RightSide, {0.72f, 0.34f, 0.38f});
    stooping.Hand(LeftSide, {0.1f, 1, 0.45f});
    stooping.Hand(RightSide, {0.8f, 0.9f, 0.4f});
  });
  figure.Mix(Ease(share * 2 - 1), [](Figure& seated) { poses::Drive(seated, 0, boarding::CarSeatOffset); });
}

// Expects "GetGround" to be in the graph already, since the ways out of the car and off a seat
// lead there.
void AddBoarding(AnimationGraph& graph) {
  // Wraps a method of AnimatorEvents as an event handler. The component is fetched and used
  // without a check, so the model's node must carry one before either climbing state plays.
  const auto tell = [](void (AnimatorEvents::*event)()) {
    return [event](Node& model) { (*model.Get<AnimatorEvents>().*event)(); };
  };
  const auto steering = [](const Moment& moment) { return moment.Owner.GetFloat("Steering"); };

  AddTriggered(graph, Posed({.Name = boarding::EnterCar,
                             .Length = 1.5f,
                             .Events = {{0.1f, tell(&AnimatorEvents::PlayInteractionAudio)},
                                        {0.93f, tell(&AnimatorEvents::StartInteraction)}}},
                            [](Figure& figure, const Moment& moment) {
                              // He stands until phase 0.3 and is seated by 0.92, which is 0.45 s
                              // to 1.38 s of the 1.5 s.
                              ClimbIntoCar(figure, InverseLerp(0.3f, 0.92f, moment.Phase));
                              // A half sine brings the right hand out to the door and back:
                              // nothing at phase 0, full reach at 0.2, nothing again at 0.4. It is
                              // mixed in after the climb, so it wins while the two overlap.
                              figure.Mix(std::sin(Pi * InverseLerp(0, 0.4f, moment.Phase)), [](Figure& opening) {
                                opening.Hand(RightSide, {0.3f, 1.02f, 0.35f});
                              });
                            }));
  graph.Add(Posed({.Name = "Drive"}, [=](Figure& figure, const Moment& moment) {
    // The same seat offset as at the end of ClimbIntoCar, so the hips don't jump when this state
    // takes over; only the steering is new.
    poses::Drive(figure, steering(moment), boarding::CarSeatOffset);
  }));
  graph.Connect({.From = boarding::EnterCar, .To = "Drive", .AtEnd = true});
  AddTriggered(graph, Posed({.Name = boarding::LeaveCar,
                             .Length = 2.05f,
                             .Events = {{0.98f, tell(&AnimatorEvents::RetrieveControlToCharacter)}}},
                            [](Figure& figure, const Moment& moment) {
                              // The limits are swapped to run the climb backwards. Up to phase 0.2
                              // the share is 1 and he still sits, at 0.43 it is 0.5 and he stoops,
                              // and from 0.66 on it is 0 and he stands.
                              ClimbIntoCar(figure, InverseLerp(0.66f, 0.2f, moment.Phase));
                            }));
  graph.Connect({.From = boarding::LeaveCar, .To = "GetGround", .AtEnd = true});

  // Unlike "Drive", this passes no seat offset, as nobody climbs in from a door here. The zero
  // fade cuts straight to the seat.
  AddTriggered(graph,
               Posed({.Name = boarding::Sit},
                     [=](Figure& figure, const Moment& moment) { poses::Drive(figure, steering(moment)); }),
               0);
  AddTriggered(graph,
               Posed({.Name = boarding::Straddle},
                     [=](Figure& figure, const Moment& moment) { poses::Straddle(figure, steering(moment)); }),
               0);
  graph.Connect({.To = "GetGround", .Trigger = boarding::LeaveSeat, .Fade = 0});
}

AnimationGraphPtr MakeOfficerGraph() {
  const auto graph = HumanGraph();
  graph->Add(OfficerOnFoot());
  // Leaving a seat comes before the fall that may follow it in the same frame.
  AddBoarding(*graph);
  // OfficerOnFoot has already added this state, so only the way back to it is made here.
  graph->Connect({.To = "GetGround", .Trigger = "GetGround", .Fade = 0.12f});
  AddTriggered(*graph, Held("GetJump", poses::Leap), 0.08f);
  AddTriggered(*graph, Held("GetFallLight", poses::Flail), 0.3f);
  // Falling and flying share a pose and a fade; only the state's name tells them apart.
  AddTriggered(*graph, Held("GetFalling", poses::Skydive), 0.6f);
  AddTriggered(*graph, Held("GetFlying", poses::Skydive), 0.6f);
  AddTriggered(*graph, Held("GetParagliding", poses::Hang), 0.5f);
  graph->Connect({.From = "GetParagliding", .To = "GetGround", .When = IsNot("Airborne")});
  AddTriggered(*graph, Held("GetCrounch", poses::Crouch), 0.3f);
  // Walking off ends the crouch. The limit of 0.8 m/s is about 13% of full input, so a slight
  // touch leaves him down.
  graph->Connect({.From = "GetCrounch",
                  .To = "GetGround",
                  .When = [](const Animator& animator) { return OfficerVelocity(animator).Length() > 0.8f; },
                  .Fade = 0.3f});
  AddWeaponHandling(*graph, 2);
  return graph;
}

AnimationGraphPtr MakeSoldierGraph() {
  const auto graph = HumanGraph();
  AnimationState move = Locomotion("Move", [](const Animator& animator) {
    // A patrol's half input is a stroll, and sideways steps are short.
    const float forward = animator.GetFloat("Vertical");
    // Forward input of 0.5 is cut to 0.35, a stroll of 1.26 m/s; from 0.9 up nothing is cut, so
    // full input gives 3.6 m/s. Full sideways input gives about 1.5 m/s.
    return Vec3{animator.GetFloat("Horizontal") * 0.42f, 0, forward * Lerp(0.7f, 1, InverseLerp(0.5f, 0.9f, forward))} *
           SoldierTopSpeed;
  });
  // The capture copies the walking procedure before the assignment replaces it. Capturing the
  // state by reference instead would make the new procedure call itself without end.
  move.Procedure = [travel = move.Procedure](const Moment& moment, std::span<BonePose> bones) {
    travel(moment, bones);
    // Talking is laid over the steps and reaches full strength when "TalkMixer" is 0.5; at 0.25 it
    // is half mixed in.
    Figure(bones).Mix(Clamp01(moment.Owner.GetFloat("TalkMixer") * 2),
                      [&](Figure& talking) { poses::Talk(talking, moment.Seconds); });
  };
  graph->Add(move);
  AddDeath(*graph);
  // The state and its flag share this spelling, and the connection from "Turn" below repeats it,
  // so they have to change together.
  AddWhile(*graph, "Move", "Crounch", Held("Crounch", poses::Crouch));
  AddWhile(*graph, "Move", "CoverStand", Held("CoverStand", poses::Stand));
  AddWhile(*graph, "Move", "Turn",
           Posed({.Name = "Turn", .Length = 0.6f, .Loops = true},
                 [](Figure& figure, const Moment& moment) { poses::Shuffle(figure, moment.Phase); }),
           0.15f);
  // A shortcut: a turning soldier can crouch at once instead of going back through "Move" when the
  // turn ends.
  graph->Connect({.From = "Turn", .To = "Crounch", .When = Is("Crounch")});
  AddWeaponHandling(*graph, 1.5f);
  return graph;
}

AnimationGraphPtr MakeHostageGraph() {
  const auto graph = HumanGraph();
  graph->Add(Locomotion(
      "Move", [](const Animator& animator) { return Vec3::Forward * animator.GetFloat("Speed") * HostageTopSpeed; },
      [](const Animator& animator) { return animator.GetFloat("AngularSpeed") * HostageTurnRate; }));
  AddDeath(*graph);
  AddWhile(*graph, "Move", "Grounded",
           Posed({.Name = "Grounded"},
                 [](Figure& figure, const Moment& moment) {
                   poses::Cower(figure, moment.Seconds, moment.Owner.GetBool("GroundedMirror") ? LeftSide : RightSide);
                 }),
           0.5f);
  graph->Add({.Name = "HandsDown", .Layer = ArmsLayer});
  graph->Add(Posed({.Name = "HandsUp", .Layer = ArmsLayer},
                   [](Figure& figure, const Moment& moment) { poses::HandsUp(figure, moment.Seconds); }));
  // Death overrides the flag, so the hands come down even if "HandsUp" is still set. The two
  // connections below use this test and its opposite, so exactly one of them applies at a time.
  const auto surrenders = [](const Animator& animator) {
    return animator.GetBool("HandsUp") && !animator.IsInState("Dead");
  };
  graph->Connect({.To = "HandsUp", .When = surrenders, .Fade = 0.4f});
  graph->Connect({.To = "HandsDown", .When = std::not_fn(surrenders), .Fade = 0.4f});
  return graph;
}

AnimationGraphPtr MakePedestrianGraph() {
  // Turns the "Speed" parameter into metres per second: 2 gives 0.7 and 6 gives 2.05. It is static
  // so that the velocity lambda below can use it without a capture.
  static const Curve paceBySpeed = Curve::Linear({{1.5f, 0}, {2.5f, 1.4f}, {5, 1.5f}, {7, 2.6f}});
  const auto turnRate = [](const Animator& animator) { return animator.GetFloat("AngularSpeed"); };
  // Just above the standing value of 1.5. The pace at 1.55 is only 0.07 m/s, so the switch between
  // standing and walking makes no visible jump in speed.
  const auto walks = [](const Animator& animator) { return animator.GetFloat("Speed") > 1.55f; };
  const auto graph = HumanGraph();
  graph->Add(Locomotion(
      "Locomotion.Idle", [](const Animator&) { return Vec3{}; }, turnRate));
  graph->Add(Locomotion(
      "Locomotion.WalkRun",
      [](const Animator& animator) { return Vec3::Forward * paceBySpeed.Evaluate(animator.GetFloat("Speed")); },
      turnRate));
  graph->Connect({.To = "Locomotion.WalkRun", .When = walks});
  graph->Connect({.To = "Locomotion.Idle", .When = std::not_fn(walks)});
  return graph;
}

// Makes no connections at all: a state lasts until the caller plays another by name.
AnimationGraphPtr MakeExtraGraph() {
  const auto graph = HumanGraph();
  graph->Add(Held("Idle", poses::Stand));
  for (AnimationState state : {Locomotion("Walk", [](const Animator&) { return Vec3::Forward * 1.4f; }),
                               Locomotion("Run", [](const Animator&) { return Vec3::Forward * 3.5f; })}) {
    // The legs still step at the given speed, but moving the node is left to the caller, who has
    // to match that speed or the feet will slide.
    state.Motion = nullptr;
    graph->Add(state);
  }
  graph->Add(Held("phonelong", poses::Phone));
  graph->Add(Held("waiting", poses::Wait));
  graph->Add(Held("Talk", poses::Talk));
  graph->Add(Held("Wave", poses::Wave));
  graph->Add(Held("Salute", poses::Salute));
  graph->Add(Held("Sit", [](Figure& figure, float) { poses::Sit(figure); }));
  graph->Add(Held("Straddle", [](Figure& figure, float) { poses::Straddle(figure, 0); }));
  return graph;
}

// Make is a template argument so that each maker gets its own static graph; passed as an ordinary
// argument, the first graph built would be returned for all of them. Building happens once, on
// first use, even with several threads. Callers share the result, so a change to it would reach
// everybody who plays it.
template <AnimationGraphPtr (*Make)()>
AnimationGraphPtr Shared() {
  static const AnimationGraphPtr graph = Make();
  return graph;
}

}  // namespace

AnimationGraphPtr OfficerGraph() { return Shared<MakeOfficerGraph>(); }
AnimationGraphPtr SoldierGraph() { return Shared<MakeSoldierGraph>(); }
AnimationGraphPtr HostageGraph() { return Shared<MakeHostageGraph>(); }
AnimationGraphPtr PedestrianGraph() { return Shared<MakePedestrianGraph>(); }
AnimationGraphPtr ExtraGraph() { return Shared<MakeExtraGraph>(); }

}  // namespace content
