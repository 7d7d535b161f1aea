/*
 * Poses a figure from plain numbers such as time, phase, velocity and steering, and keeps no state
 * between calls. Full-body poses set the trunk and the limbs; several start from Stand and then
 * overwrite what differs, so the later call for a part has to be the one that counts. Walking runs
 * from Travel through Stride to Step, with one phase shared by trunk, arms and feet. The weapon
 * and throwing poses measure from where the chest or hips already are, so they belong after a
 * full-body pose.
 */
#include "content/models/people/poses.h"

#include "content/models/people/person.h"

namespace content::poses {
namespace {

using enum HumanBone;
using Weapon = Config::WeaponTypeEnum;

constexpr float LongestStance = 0.85f;  // metres that a planted foot travels under the body

// A sine counted in whole turns: 0 at 0, 1 at 0.25 and -1 at 0.75.
float Cycle(float turns) { return std::sin(turns * 2 * Pi); }
/// Rises from 0 to 1 between two moments.
float During(float from, float to, float phase) { return Ease(InverseLerp(from, to, phase)); }
/// A hand that points forwards with its thumb up, turned by `angles`.
Quat Gripping(Vec3 angles = {}) { return Quat::Euler(angles) * Quat::Euler(-90, 0, 0); }

// The share of a cycle that a foot spends on the ground. Above 0.5 the two feet overlap, as in a
// walk; below it both are in the air for a while, as in a run. The change comes at about 1.94 m/s,
// a fifth of the way from 1.3 to 4.5, where 0.56 - 0.2 * 0.3 = 0.5.
float StanceShare(float speed) { return Lerp(0.56f, 0.26f, InverseLerp(1.3f, 4.5f, speed)); }
// Each leg's own phase is 0 as its foot lands. The right leg is half a cycle away from the left,
// so at phase 0 it stands at 0.5.
float LegPhase(float side, float phase) { return Repeat(phase + (side > 0 ? 0.5f : 0), 1); }

// Places one foot for its own phase: on the ground first, then swinging. The speed must not be
// zero, because the direction is found by dividing by it.
void Step(Figure& figure, float side, Vec3 velocity, float phase, float run) {
  const float speed = velocity.Length(), stance = StanceShare(speed), own = LegPhase(side, phase);
  // Speed over cadence is the ground covered in a cycle, and the stance share of that is what the
  // body covers over a planted foot. At 1.3 m/s this is 1.3 / 1.032 * 0.56, about 0.71 m. At 6 m/s
  // it would be 0.92 m, so the cap applies.
  const Vec3 stride = Scaled(velocity / speed, {0.55f, 0, 1}) * Min(LongestStance, speed / Cadence(speed) * stance);
  const float onwards = Clamp(stride.z / 0.6f, -0.4f, 1);
  // `swing` stays 0 through the stance and reaches 1 at the next landing. The heel starts to rise
  // at 60% of the stance and comes level again during the swing.
  const float swing = InverseLerp(stance, 1, own),
              heelOff = During(stance * 0.6f, stance, own) * (1 - Ease(swing * 1.6f));
  // Runs evenly from 0.5 in front to -0.5 behind while planted, since the body passes over the
  // foot at a steady speed; an eased curve here would make the foot slide. The swing brings it
  // back to 0.5, so the cycle closes without a jump.
  const float along = own < stance ? 0.5f - own / stance : Ease(swing) - 0.5f;
  // Both terms are 0 while `swing` is 0, which keeps a planted foot down. The running term pulls
  // the heel up early: at a quarter of the swing the square root is 0.5, the sine is 1 and it adds
  // 0.3 * 0.75 = 0.225 m.
  const float lift =
      std::sin(Pi * swing) * Lerp(0.06f, 0.14f, run) + run * 0.3f * std::sin(Pi * std::sqrt(swing)) * (1 - swing);
  // Both branches give 1 at the moment of landing, so the toes are already up when the heel
  // touches, and the foot is flat after a quarter of the stance.
  const float heelFirst = own < stance ? 1 - During(0, stance * 0.25f, own) : During(0.6f, 1, swing);
  const Vec3 ankle = Vec3{FootSpread * side + 0.04f * side * Abs(stride.x) * 2,
                          AnkleHeight + lift + 0.07f * heelOff * Abs(onwards), -0.1f * run * onwards} +
                     stride * along;
  // A positive pitch lifts the heel and a negative one the toes. `onwards` weakens both for
  // sideways steps and reverses them for backward ones.
  figure.Foot(side, ankle, {(heelOff * Lerp(32, 60, run) - heelFirst * 14) * onwards, 3 * side, 0});
}

void Stride(Figure& figure, Vec3 velocity, float phase) {
  const float speed = velocity.Length(), run = InverseLerp(1.8f, 3.8f, speed), onwards = velocity.z / speed;
  const float twist = Cycle(phase + 0.25f) * onwards;  // 1 when the left leg is in front
  // The hips dip twice a cycle, once for each foot. A walk is lowest at phase 0.025, just after
  // the landing; a run is lowest at 0.135, while the foot carries the body.
  const float bounce = Lerp(-0.022f * Cycle(2 * phase + 0.2f), -0.035f * Cycle(2 * phase - 0.02f), run);
  const float lean = Lerp(2, 12, run) * onwards;
  // At phase 0.25 the hips are 1.5 cm to the left, over the planted left foot. The shift fades out
  // as the walk becomes a run.
  figure.Hips({-0.015f * Cycle(phase) * (1 - run), HipHeight - Lerp(0.026f, 0.05f, run) + bounce, 0},
              {lean * 0.5f, twist * 6, 0});
  // The back twists against the hips, and the head turns against the back so that the face stays
  // roughly to the front.
  figure.Back({lean * 0.6f, -twist * Lerp(11, 20, run), 0});
  figure.Head({-lean * 0.8f, twist * Lerp(5, 14, run), 0});
  for (const float side : BothSides) {
    Step(figure, side, velocity, phase, run);
    // Opposite in sign to the leg of the same side: with the left leg in front, `twist` is 1 and
    // the left arm gets -1.
    const float swing = twist * side;
    figure.Arm(side, swing * Lerp(22, 42, run) - 8 * run, Lerp(6, 11, run), Lerp(18, 82, run) + swing * 12, -12 * run);
  }
}

/// Turns the chest so that the left shoulder leads, and keeps the head to the front.
Vec3 Blade(Figure& figure, float yaw, float lean) {
  // The spine takes half of the yaw, which spreads the turn over two joints.
  figure.Face(Spine, Quat::Euler(lean, yaw / 2, 0));
  figure.Face(Chest, Quat::Euler(lean, yaw, 0));
  figure.Head({-lean, -yaw, 0});
  // Read after the turn, because callers place the weapon from where the chest ends up.
  return figure.Where(Chest).Position;
}

/// Both hands on a weapon whose grip is near `wrist`.
void Hold(Figure& figure, Weapon weapon, Vec3 wrist, Vec3 angles) {
  // The right hand has the grip. The left hand's offset is given in the weapon's own axes and
  // turned by `angles`, so it stays on the weapon however that is tilted.
  figure.Hand(RightSide, wrist, Gripping(angles));
  const Vec3 support = weapon == Weapon::Pistol ? Vec3{-0.05f, -0.02f, 0.01f} : Vec3{-0.05f, -0.01f, 0.22f};
  figure.Hand(LeftSide, wrist + Quat::Euler(angles) * support, Gripping(angles));
}

}  // namespace

// Sets hips, back, head, feet and arms, so it serves as the base that other poses overwrite. The
// periods of 3.6, 9 and 11 seconds differ, which keeps the idle motion from visibly repeating.
void Stand(Figure& figure, float seconds) {
  const float breath = Cycle(seconds / 3.6f), sway = Cycle(seconds / 9);
  figure.Hips({0.014f * sway, HipHeight - 0.008f, 0}, {0, 0, sway});
  figure.Back({breath, 0, -1.6f * sway});
  figure.Head({-breath, 5 * Cycle(seconds / 11), 0});
  for (const float side : BothSides) {
    figure.Foot(side, {0.12f * side, AnkleHeight, -0.02f * side}, {0, 9 * side, 0});
    figure.Arm(side, -2, 8 + breath * 0.6f, 16, -10);
  }
}

// The phase should advance at this rate, since Step derives the stride from it; at any other rate
// planted feet slide.
float Cadence(float speed) { return 0.85f + 0.14f * speed; }

void Travel(Figure& figure, Vec3 velocity, float phase, float seconds) {
  // From 0.6 m/s the stride replaces standing outright. Below that it is blended over Stand: 0.325
  // m/s gives an even mix.
  const float moving = InverseLerp(0.05f, 0.6f, velocity.Length());
  if (moving >= 1) return Stride(figure, velocity, phase);
  Stand(figure, seconds);
  figure.Mix(moving, [&](Figure& walker) { Stride(walker, velocity, phase); });
}

float FootPlanted(float side, float speed, float phase) {
  // Uses the same phase and share as Step, so the answer matches the drawn foot. Below 0.3 m/s,
  // where standing still dominates the mix, both feet count as planted.
  return speed < 0.3f || LegPhase(side, phase) < StanceShare(speed) ? 1 : 0;
}

void Shuffle(Figure& figure, float phase) {
  Stand(figure, 0);
  for (const float side : BothSides) {
    // The sign of `side` splits the cycle: the right foot rises in the first half and the left in
    // the second, by up to 6 cm.
    figure.Foot(side, {0.12f * side, AnkleHeight + 0.06f * Max(0, Cycle(phase) * side), 0}, {0, 9 * side, 0});
  }
}

void Crouch(Figure& figure, float seconds) {
  figure.Hips({0, 0.44f + 0.004f * Cycle(seconds / 3), -0.12f}, {14, 10, 0});
  figure.Back({14, -10, 0});
  figure.Head({-22, 0, 0});
  figure.Foot(LeftSide, {-0.15f, AnkleHeight, 0.18f}, {0, -5, 0});
  // The rear foot rests on its toes, so its ankle is raised to go with the steep pitch.
  figure.Foot(RightSide, {0.12f, 0.17f, -0.3f}, {55, 10, 0});
  for (const float side : BothSides) figure.Arm(side, 35, 10, 55);
}

void Leap(Figure& figure, float seconds) {
  // Rises to 1 in the first 0.2 s, then sinks to 0.3 between 0.4 and 0.8 s, which leaves the legs
  // partly bent for landing.
  const float tuck = During(0, 0.2f, seconds) - 0.7f * During(0.4f, 0.8f, seconds);
  figure.Hips({0, HipHeight, 0}, {6, 0, 0});
  figure.Back({8 * tuck, 0, 0});
  figure.Leg(LeftSide, 62 * tuck, 3, 80 * tuck + 10);
  figure.Leg(RightSide, 6 * tuck, 3, 65 * tuck + 10);
  figure.Arm(LeftSide, -25 * tuck, 28, 45);
  figure.Arm(RightSide, 40 * tuck, 28, 60);
}

void Flail(Figure& figure, float seconds) {
  figure.Hips({0, HipHeight, 0}, {8, 0, 0});
  for (const float side : BothSides) {
    // `side` puts the two sides in opposite beats, and the arm moves against the leg beside it.
    const float beat = Cycle(seconds * 1.4f) * side;
    figure.Leg(side, 22 + 20 * beat, 6, 45 - 15 * beat);
    figure.Arm(side, 20 - 25 * beat, 70, 40);
  }
}

void Skydive(Figure& figure, float seconds) {
  figure.Hips({0, HipHeight, 0}, {78, 0, 2 * Cycle(seconds * 0.7f)});
  figure.Back({-18, 0, 0});
  figure.Head({-40, 0, 0});
  for (const float side : BothSides) {
    // The offset sets the two sides 0.4 of a turn apart, so the limbs do not flutter as mirror
    // images.
    const float flutter = 3 * Cycle(seconds * 2.3f + side * 0.2f);
    figure.Leg(side, -8, 20, 48 + 2 * flutter);
    figure.Arm(side, 0, 85 + flutter, 70, 80);
  }
}

void Hang(Figure& figure, float seconds) {
  figure.Hips({0, HipHeight, 0}, {-8, 0, 0});
  for (const float side : BothSides) {
    figure.Leg(side, 42 + 5 * Cycle(seconds * 0.4f + side * 0.2f), 4, 60);
    figure.Hand(side, {0.33f * side, 1.76f, 0});
  }
}

void Sit(Figure& figure) {
  figure.Hips({0, SeatedHipHeight, 0}, {-12, 0, 0});
  figure.Back({6, 0, 0});
  figure.Head({6, 0, 0});
  for (const float side : BothSides) {
    figure.Foot(side, {0.13f * side, SeatedHipHeight - 0.17f, 0.7f}, {-35, 0, 0});
    figure.Hand(side, {0.14f * side, SeatedHipHeight + 0.17f, 0.24f});
  }
}

void Drive(Figure& figure, float steering, float aside) {
  Sit(figure);
  figure.Head({6, 14 * steering, 0});
  for (const float side : BothSides) {
    // Turns the hand's place on the wheel about its centre. At full right steering the right hand
    // moves from (0.17, 0) to about (0.11, -0.13), that is downwards.
    const Vec3 rim = Quat::Euler(0, 0, -50 * steering) * Vec3{0.17f * side, 0, 0};
    figure.Hand(side, Vec3{0, SeatedHipHeight + 0.38f, 0.35f} + rim, Gripping({-25, 0, -50 * steering}));
  }
  // Repeats the height and tilt from Sit and changes only the sideways place, after the limbs have
  // been posed about the middle.
  figure.Hips({aside, SeatedHipHeight, 0}, {-12, 0, 0});
}

void Straddle(Figure& figure, float steering) {
  figure.Hips({0, SeatedHipHeight, 0}, {14, 0, -8 * steering});
  figure.Back({12, 10 * steering, 0});
  figure.Head({-22, 0, 0});
  for (const float side : BothSides) {
    figure.Foot(side, {0.33f * side, AnkleHeight, 0.12f}, {0, 10 * side, 0});
    // The hands follow the handlebar: steering right draws the right hand back to 0.39 m and
    // pushes the left out to 0.71 m.
    figure.Hand(side, {0.3f * side, SeatedHipHeight + 0.3f, 0.55f - 0.16f * steering * side});
  }
}

void Talk(Figure& figure, float seconds) {
  Stand(figure, seconds);
  figure.Head({4 * Cycle(seconds * 0.9f), 9 * Cycle(seconds / 3), 3 * Cycle(seconds / 2)});
  for (const float side : BothSides) {
    // The slow second wave swells and stills the quick first one, so gestures come and go.
    const float gesture = Cycle(seconds * 0.6f + side * 0.15f) * Cycle(seconds / 5 + side * 0.1f);
    figure.Arm(side, 10 + 10 * gesture, 12, 70 + 28 * gesture, 18 * gesture);
  }
}

void Phone(Figure& figure, float seconds) {
  Talk(figure, seconds);
  figure.Head({6, 8 * Cycle(seconds / 6), -8});
  // Needs the head in its final place, because the hand is set in the head's own axes. The left
  // arm keeps the gestures from Talk.
  figure.Hand(RightSide, figure.Where(Head).ToWorld({0.12f, -0.02f, 0.05f}), Quat::Euler(165, 0, 0));
}

void Wait(Figure& figure, float seconds) {
  Stand(figure, seconds);
  figure.Head({0, 30 * Cycle(seconds / 8), 0});
  for (const float side : BothSides) figure.Hand(side, {0.22f * side, 1.05f, 0.02f});
}

void Wave(Figure& figure, float seconds) {
  Stand(figure, seconds);
  figure.Arm(RightSide, 0, 115, 45 + 25 * Cycle(seconds * 1.6f), 90);
}

void Salute(Figure& figure, float seconds) {
  Stand(figure, seconds);
  figure.Arm(RightSide, 25, 100, 128, 72);
}

void HandsUp(Figure& figure, float seconds) {
  // Adds to the pose the figure already has; hips, back and legs are left alone.
  figure.Nudge(Head, {10, 0, 0});
  for (const float side : BothSides) figure.Arm(side, 12, 78 + 2 * Cycle(seconds * 3 + side * 0.2f), 88, 80);
}

void Cower(Figure& figure, float seconds, float side) {
  figure.Hips({0, 0.3f, -0.2f}, {52, 12 * side, 0});
  figure.Back({48 + Cycle(seconds * 4), 0, 4 * side});
  figure.Head({25, 0, 0});
  for (const float limb : BothSides) {
    figure.Leg(limb, 118, 8, 155);
    // Measured from the head after hips, back and neck are bent, so the hands cover it and shiver
    // with the back.
    figure.Hand(limb, figure.Where(Head).ToWorld({0.13f * limb, 0.14f, 0}));
  }
}

void Collapse(Figure& figure, int way, float side, float phase) {
  constexpr std::array<Vec3, 3> Lying = {{{-88, 15, 0}, {88, -20, 0}, {-70, 60, 35}}};
  constexpr std::array<Vec3, 3> Resting = {{{0.05f, 0.13f, -0.55f}, {0, 0.14f, 0.45f}, {-0.35f, 0.17f, -0.2f}}};
  // `way` indexes both tables and must be 0, 1 or 2. Changing the side reverses yaw and roll but
  // not pitch, so a backward fall stays backward.
  const Vec3 mirror{1, side, side};
  Stand(figure, 0);
  // First the knees give way: the hips sink and take a fifth of the final turn while the feet stay
  // down.
  figure.Mix(During(0, 0.4f, phase), [&](Figure& buckling) {
    buckling.Hips({0, 0.68f, Resting[way].z * 0.3f}, Scaled(Lying[way], mirror) * 0.2f);
    buckling.Back({way == 1 ? 30.f : -22.f, 12 * side, 0});
    buckling.Head({way == 1 ? 20.f : -30.f, 0, 0});
    for (const float limb : BothSides) {
      buckling.Foot(limb, {0.14f * limb, AnkleHeight, 0});
      buckling.Arm(limb, 45, 35, 50);
    }
  });
  // Overlaps the buckling, and the square makes the fall gather speed: halfway, at phase 0.525,
  // only a quarter of the lying pose shows. From 0.8 it is complete.
  figure.Mix(Square(InverseLerp(0.25f, 0.8f, phase)), [&](Figure& fallen) {
    // A bounce of 3 cm at phase 0.9, back to 0 at phase 1 so that the body lies still.
    const float rebound = std::sin(Pi * InverseLerp(0.8f, 1, phase));
    fallen.Hips(Scaled(Resting[way], {side, 1, 1}) + Vec3::Up * 0.03f * rebound, Scaled(Lying[way], mirror));
    fallen.Back({0, 0, 8 * side});
    fallen.Head({0, 55 * side, 0});
    fallen.Arm(side, 0, 75, 50, 90);
    fallen.Arm(-side, 0, 28, 15, -80);
    fallen.Leg(side, way == 1 ? 0 : 22, 16, way == 1 ? 8 : 48);
    fallen.Leg(-side, 0, 6, 5);
  });
}

void Carry(Figure& figure, Weapon weapon) {
  if (weapon == Weapon::None) return;
  if (weapon == Weapon::Pistol) {
    Hold(figure, weapon, figure.Where(Chest).ToWorld({0.11f, -0.14f, 0.23f}), {42, -12, 0});
  } else {
    // The neck undoes the chest's turn, so the face stays to the front. Both come before the chest
    // is read for the hands.
    figure.Nudge(Chest, {0, 12, 0});
    figure.Nudge(Neck, {0, -12, 0});
    Hold(figure, weapon, figure.Where(Chest).Position + Vec3{0.17f, -0.1f, 0.17f}, {22, -48, 0});
  }
}

void Aim(Figure& figure, Weapon weapon) {
  if (weapon == Weapon::None) return;
  if (weapon == Weapon::Pistol) {
    Hold(figure, weapon, Blade(figure, 8, 3) + Vec3{0.1f, 0.21f, 0.46f}, {});
  } else {
    // A long weapon turns the chest by 34 degrees against 8 for a pistol. Empty angles keep the
    // weapon level and pointing ahead.
    Hold(figure, weapon, Blade(figure, 34, 4) + Vec3{weapon == Weapon::Bazooka ? 0.19f : 0.15f, 0.13f, 0.23f}, {});
    figure.Nudge(Head, {4, 0, -7});
  }
}

void Reload(Figure& figure, Weapon weapon, float phase) {
  const Vec3 chest = Blade(figure, 10, 5);
  const Vec3 wrist = chest + Vec3{0.13f, -0.03f, 0.25f};
  Hold(figure, weapon, wrist, {-28, -35, -20});
  figure.Head({26, -12, 0});
  // The left hand leaves at 0.15, stays at the belt from 0.35 to 0.45 and is back at 0.7. It
  // overrides the support hand that Hold has just placed.
  const float toBelt = During(0.15f, 0.35f, phase) - During(0.45f, 0.7f, phase);
  figure.Hand(LeftSide, Lerp(wrist + Vec3{-0.13f, -0.08f, 0.06f}, chest + Vec3{-0.18f, -0.26f, 0.1f}, toBelt));
}

void Holster(Figure& figure) {
  figure.Nudge(Chest, {0, 14, 0});
  figure.Hand(RightSide, figure.Where(Hips).ToWorld({0.25f, 0.1f, -0.08f}), Gripping({85, 0, 0}));
}

void Throw(Figure& figure, float phase) {
  // The grenade is in the left hand, which lets go at phase 0.6.
  const float windUp = During(0, 0.4f, phase), release = During(0.48f, 0.62f, phase),
              follow = During(0.62f, 0.85f, phase);
  // The yaw goes from -35, with the left shoulder drawn back, to 25 after the release, since the
  // wind-up stays at 1 and 60 is added to it.
  const Vec3 chest = Blade(figure, -35 * windUp + 60 * release, -6 * windUp + 16 * release);
  Vec3 wrist = Lerp(Vec3{-0.15f, -0.1f, 0.25f}, {-0.3f, 0.42f, -0.3f}, windUp);
  // Each stage starts from the end of the one before, and their times do not overlap, so the wrist
  // passes behind the head, forward and down without a jump.
  wrist = Lerp(Lerp(wrist, {-0.14f, 0.48f, 0.45f}, release), {0, -0.1f, 0.42f}, follow);
  figure.Hand(LeftSide, chest + wrist);
  figure.Hand(RightSide, chest + Vec3{0.3f, -0.25f, 0.1f}, Gripping({50, 0, 0}));
}

void Recoil(Figure& figure, float phase) {
  // Strongest at phase 0 and down to a quarter at 0.5. The phase must not pass 1, because the
  // square would grow again.
  const float kick = Square(1 - phase);
  figure.Nudge(Chest, {-2.5f * kick, 1.5f * kick, 0});
  figure.Nudge(RightHand, {-5 * kick, 0, 0});
}

}  // namespace content::poses
