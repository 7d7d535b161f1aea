/*
 * Builds the playable officer, his paraglider and the animated car doors out of nodes and
 * components. BuildOfficer makes the physics body first, because BuildModel writes the animator,
 * the eye point and the voices into the Character on that body. Body, model and shadow are
 * siblings tied together by such references. Within the model the skeleton comes first, since
 * holders, ragdoll and sounds look up its bones or animator.
 */
#include "content/player/officer_template.h"

#include "content/combat/ammunition.h"
#include "content/models/people/boarding.h"
#include "content/models/people/figure.h"
#include "content/models/people/graphs.h"
#include "content/models/people/officer.h"
#include "content/models/people/person.h"
#include "content/sounds/body_sounds.h"
#include "content/sounds/common_sounds.h"
#include "content/vehicles/rigging.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/marks.h"
#include "game/player/officer/body_effects.h"
#include "game/player/officer/body_pose.h"
#include "game/player/officer/character.h"
#include "game/player/officer/character_interaction.h"
#include "game/player/officer/interactive_object.h"

namespace content {

using namespace rigging;

namespace {

using enum HumanBone;

// The ground mask for the foot IK and the shadow's probe. PlayerBodyLayer, which the officer's
// root gets, is not listed, so his own body does not count as ground.
constexpr unsigned GroundLayers =
    1u << DefaultLayer | 1u << GroundLayer | 1u << SmallLayer | 1u << MediumLayer | 1u << LargeLayer | 1u << ExtraLayer;
// The top of the canopy's arc and the arc's radius, so the arc's centre lies 4.7 - 3.7 = 1 m up.
constexpr float CanopyHeight = 4.7f, CanopyRadius = 3.7f;  // metres

/// A capsule of the ragdoll, which hangs `Length` metres below its bone, or stands above it when that is negative.
struct RagdollPart {
  HumanBone Bone, Parent;
  float Length, Radius, Mass;
  Vec2 Limits;  // a ball joint's swing and twist; a hinge's range
  bool Hinge = false;
};

// Parents must stand above their children, since a joint looks up the Body that its parent's row
// has already added. The hips name themselves as parent and get no joint. Elbows range from -135
// to 0 degrees and knees from 0 to 130, so they fold in opposite directions.
constexpr RagdollPart RagdollParts[] = {
    {Hips, Hips, -0.14f, 0.12f, 16},
    {Chest, Hips, -0.2f, 0.13f, 20, {28, 20}},
    {Head, Chest, -0.22f, 0.1f, 6, {35, 45}},
    {LeftUpperArm, Chest, 0.26f, 0.05f, 4, {100, 45}},
    {LeftLowerArm, LeftUpperArm, 0.34f, 0.045f, 3, {-135, 0}, true},
    {RightUpperArm, Chest, 0.26f, 0.05f, 4, {100, 45}},
    {RightLowerArm, RightUpperArm, 0.34f, 0.045f, 3, {-135, 0}, true},
    {LeftUpperLeg, Hips, 0.4f, 0.07f, 8, {65, 20}},
    {LeftLowerLeg, LeftUpperLeg, 0.46f, 0.06f, 5, {0, 130}, true},
    {RightUpperLeg, Hips, 0.4f, 0.07f, 8, {65, 20}},
    {RightLowerLeg, RightUpperLeg, 0.46f, 0.06f, 5, {0, 130}, true},
};

void AddRagdoll(Node& model) {
  for (const RagdollPart& part : RagdollParts) {
    Node& bone = BoneOf(model, part.Bone);
    auto& body = bone.Add<Body>();
    body.Mass = part.Mass;
    body.Drag = 0.1f;
    body.AngularDrag = 2;
    // Body and collider start disabled, which leaves the bones to the animator.
    body.SetEnabled(false);
    // The centre lies half a length along the bone: 0.26 for an upper arm puts it 0.13 m below,
    // while -0.14 for the hips puts it 0.07 m above.
    bone.Add<CapsuleCollider>(part.Radius, Abs(part.Length), Vec3::Down * part.Length / 2).SetEnabled(false);
    bone.Add<BloodPart>();
    if (part.Bone == part.Parent) continue;
    const Ref<Body> parent = BoneOf(model, part.Parent).Get<Body>();
    if (part.Hinge) {
      auto& hinge = bone.Add<HingeJoint>();
      hinge.MinAngle = part.Limits.x;
      hinge.MaxAngle = part.Limits.y;
      hinge.Connect(parent);
    } else {
      auto& ball = bone.Add<BallJoint>();
      ball.Axis = Vec3::Up;
      ball.SwingLimit = part.Limits.x;
      ball.TwistLimit = part.Limits.y;
      ball.Connect(parent);
    }
  }
  model.Add<RagdollController>().Hips = BoneOf(model, Hips);
}

// Points added under a bone move with it, so what hangs there follows the animation.
void AddHolders(Node& model) {
  auto& holders = model.Add<GunCharacter>();
  AddWeaponHolders(model, holders);
  Node& head = BoneOf(model, Head);
  holders.CapHolder = head.AddChild("CapPoint", {0, 0.23f, 0});
  holders.HairHolder = head.AddChild("HairPoint", {0, 0.18f, 0.06f});
  holders.GlassHolder = head.AddChild("GlassPoint", {0, 0.1f, 0.1f});
  holders.FaceHolder = head.AddChild("FacePoint", {0, 0.03f, 0.09f});
  holders.BodyHolder = BoneOf(model, Chest);
  holders.BodyBottomHolder = BoneOf(model, LeftUpperLeg).AddChild("TrousersPoint", Vec3::Down * 0.25f);
}

// Needs officer.animator, which BuildModel sets beforehand and the footstep controller takes over
// here.
void AddBodySounds(Node& model, Character& officer, bool male) {
  Node& feet = model.AddChild("Feet");
  AddSound(feet, {}, {.Volume = 0.5f});
  auto& steps = feet.Add<FootStepController>();
  steps.dirtSounds = sounds::Footsteps();
  steps.animator = officer.animator;

  officer.myJumpAudio = AddVoice(model, {}).Object().Add<JumpAudio>();
  officer.myJumpAudio->audioJumpStart = sounds::JumpStarts();
  officer.myJumpAudio->audioJumpEnd = sounds::Landings();
  officer.AudioWind = AddVoice(model, sounds::Wind(), {.Volume = 0.8f, .Loop = true});

  auto& blood = AddVoice(model, {}).Object().Add<BloodController>();
  blood.audioHurt = sounds::Cries(male);
  blood.audioHit = sounds::BodyThuds();
  blood.effectBlood = BloodTemplate();
}

void BuildModel(Node& model, Character& officer, bool male) {
  AddOfficerModel(model, male);
  officer.animator = model.Get<Animator>();
  officer.Head = BoneOf(model, Head).AddChild("Eyes", {0, 0.08f, 0});
  officer.GliderPos = model.AddChild("GliderPos");
  model.Add<AnimatorMovement>();
  model.Add<AnimatorEvents>();
  model.Add<CharacterSteer>();
  model.Add<CharacterIK>().groundLayerMask = GroundLayers;
  auto& aim = model.Add<IKController>();
  // The aim's angles are taken from his feet, and a level aim looks this far up from there.
  aim.OffsetAngleChest = {0, -13};
  aim.OffsetAngleChestAIM = -2;
  AddHolders(model);
  AddRagdoll(model);
  AddBodySounds(model, officer, male);
}

void ModelCanopy(MeshBuilder& m) {
  constexpr int Cells = 12;
  constexpr float Span = 62;  // degrees of arc to either side
  std::vector<Ring> ribs;
  for (int i = 0; i <= Cells; ++i) {
    // across runs from -1 at one tip to 1 at the other. The chord is 2.3 m in the middle and 2.3 *
    // sqrt(0.25) = 1.15 m at the tips.
    const float across = static_cast<float>(i) / Cells * 2 - 1, chord = 2.3f * std::sqrt(1 - 0.75f * Square(across));
    Ring& rib = ribs.emplace_back(AirfoilRing({0, CanopyRadius, chord / 2}, chord, chord * 0.13f));
    // Tilts the rib about the arc's centre, then lifts it by 1 m. A tip, at 62 degrees, ends near
    // 3.7 * cos(62) + 1 = 2.74 m.
    for (Vec3& point : rib) point = Quat::Euler(0, 0, across * Span) * point + Vec3::Up * (CanopyHeight - CanopyRadius);
    // Lines go to ribs 0, 2, 4, 8, 10 and 12; the middle rib belongs to neither side.
    if (i % 2 != 0 || i == Cells / 2) continue;
    // A positive turn about z carries the top towards negative x, so a rib with a negative across
    // hangs at positive x and takes the riser there.
    const Vec3 riser{across < 0 ? 0.33f : -0.33f, 1.82f, 0};
    m.Paint(palette::Charcoal).Beam(riser, rib.front(), 0.012f).Beam(riser, rib[3], 0.012f);
  }
  m.Loft(ribs, true, [&](int cell, int) {
    // The tip cells, 0 and 11, are red. Integer division pairs the rest: 1 and 2 blue, 3 and 4
    // white, 5 and 6 blue, and so on, the same from either tip.
    m.Paint(cell < 1 || cell > Cells - 2 ? palette::Red : ((cell + 1) / 2 % 2 ? palette::PoliceBlue : palette::White),
            Finish{.Glow = 60});
  });
  m.Paint(palette::Black).Mirrored([&] { m.Beam({0.33f, 1.82f, 0}, {0.14f, 1.42f, -0.12f}, 0.03f, 0.01f); });
  m.Paint(palette::Orange).BevelBox({0, 1.18f, -0.24f}, {0.32f, 0.46f, 0.17f}, 0.04f);
}

}  // namespace

void BuildOfficer(Node& root, bool male) {
  root.SetLayer(PlayerBodyLayer);
  Node& node = root.AddChild("Body");
  auto& body = node.Add<Body>();
  body.Mass = 80;
  body.FrozenAxes = FrozenRotation;
  // Raised by half its height, so that its lower end meets the node's origin at his feet.
  node.Add<CapsuleCollider>(0.26f, 1.8f, Vec3::Up * 0.9f);
  auto& officer = node.Add<Character>();
  node.Add<CharacterInteraction>();
  officer.CharacterSpeed = OfficerTopSpeed;
  officer.speedAngleTurn = 0.04f;
  officer.speedSpeedLerp = 0.1f;
  officer.JUMP_HEIGHT = 5;
  officer.GLIDER_SPEED_TURN = 45;
  officer.heliSplash = SplashTemplate(1.5f);
  officer.ParagliderPivot = node.AddChild("ParagliderPivot", Vec3::Up * 2.8f);
  BuildModel(root.AddChild("Model"), officer, male);

  Node& shadow = root.AddChild("Shadow");
  shadow.SetInterpolated(true);
  shadow.Add<Decal>().Size = {0.95f, 0.95f};
  auto& probe = shadow.Add<OmbreCharacter>();
  probe.myCharacter = node;
  probe.layerGroundMask = GroundLayers;
  officer.thisOmbre = shadow;
}

void AddGlider(Node& scene) {
  // Key times are fractions of Length: the canopy is widest, at 1.08, after 0.75 * 0.8 = 0.6 s,
  // then settles to full size. The track finds its target by the name of the Canopy child.
  static const AnimationGraphPtr unfolding = GraphOf(
      {.Name = "GliderOn",
       .Length = 0.8f,
       .SpeedParameter = "Speed",
       .Tracks = {
           {.Bone = "Canopy",
            .What = engine::Track::Channel::Scale,
            .Keys = {
                {0, {0.08f, 0.45f, 0.2f}}, {0.4f, {0.3f, 1.05f, 0.6f}}, {0.75f, {1.08f, 0.97f, 1}}, {1, Vec3::One}}}}});
  Node& node = scene.AddChild("Paraglider");
  Show(node.AddChild("Canopy"), CachedMesh("glider/canopy", ModelCanopy));
  node.Add<Animator>(unfolding);
  auto& glider = node.Add<ParagliderManager>();
  glider.audioOn = AddVoice(node, sounds::CanopyOpening());
  glider.audioOff = AddVoice(node, sounds::CanopyRelease());
  glider.GoBarre = Show(node.AddChild("Bar"),
                        CachedMesh("glider/bar",
                                   [](MeshBuilder& m) {
                                     m.Paint(palette::Silver).Cylinder({-0.4f, 1.82f, 0}, {0.4f, 1.82f, 0}, 0.02f);
                                   }))
                       .Object();
}

// The hinge carries both CarDoor and Animator, because the graph's events look up CarDoor on the
// node they are given.
Animator& boarding::AddCarDoor(Node& hinge) {
  static const AnimationGraphPtr graph = [] {
    constexpr Vec3 Open{0, 62, 0};
    // Times are fractions of length, and opens + 0.2 must come before shuts to keep the keys in
    // order. DoorIn starts at 0.1 * 1.8 = 0.18 s, stands open from 0.54 s and begins to shut at
    // about 1.4 s.
    const auto swing = [&](const char* name, float length, float opens, float shuts) {
      return AnimationState{.Name = name,
                            .Length = length,
                            .Tracks = {{.Keys = {{opens, {}}, {opens + 0.2f, Open}, {shuts, Open}, {1, {}}}}},
                            .Events = {{opens, [](Node& door) { door.Get<CarDoor>()->PlayOpenDoorSound(); }},
                                       {0.97f, [](Node& door) { door.Get<CarDoor>()->PlayCloseDoorSound(); }}}};
    };
    auto made = std::make_shared<AnimationGraph>();
    made->Add({.Name = "Shut"});
    made->Add(swing("DoorIn", 1.8f, 0.1f, 0.78f));
    made->Add(swing("DoorOut", 2, 0.02f, 0.78f));
    return made;
  }();
  AddSound(hinge, {}, {.Range = 40});
  auto& door = hinge.Add<CarDoor>();
  door.doorOpenSound = sounds::DoorOpening();
  door.doorCloseSound = sounds::DoorShutting();
  return hinge.Add<Animator>(graph);
}

}  // namespace content
