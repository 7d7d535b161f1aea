/*
 * Builds the body, limbs and clothes of a person as skinned meshes. Tables of level cuts describe
 * the trunk, arm and leg, and Sleeve lofts a stretch of one at a chosen distance from the body, so
 * skin and clothing share one shape and stack as layers. Weight functions bind points to bones by
 * their resting height and side. Paint, mask, bones and smoothing are state in the shared mesh
 * builder that carries over from call to call, so the order of calls matters.
 */
#include "content/models/people/figure.h"
#include "content/models/people/tailor.h"
#include "game/player/avatar.h"

namespace content {
namespace {

using enum HumanBone;

// `ArmX` is a distance from the middle; the others are heights in metres on the resting body.
constexpr float ArmX = 0.2f, Shoulder = 1.452f, Wrist = 0.9f, ShortSleeve = 1.24f, Waist = 1, Neckline = 1.51f;

/// Follows `lower` below `from` and `upper` above `to`.
BoneWeight Between(HumanBone lower, HumanBone upper, float from, float to, float y) {
  // The weight is the share of the first bone, `upper`. Between 0.99 and 1.13, a point at 1.06
  // belongs half to each.
  return {static_cast<uint8_t>(upper), static_cast<uint8_t>(lower), Rgba::Byte(InverseLerp(from, to, y))};
}

BoneWeight OnTrunk(const Vec3& p) {
  // Both branches give the whole weight to the spine at 1.13, so the skin has no break where they
  // meet.
  return p.y < 1.13f ? Between(Hips, Spine, 0.99f, 1.13f, p.y) : Between(Spine, Chest, 1.13f, 1.3f, p.y);
}

BoneWeight OnArm(const Vec3& p) {
  // The arms hang at rest, so the hand is the lowest bone, and the sign of x tells left from
  // right.
  const auto [upper, lower, hand] =
      p.x < 0 ? std::array{LeftUpperArm, LeftLowerArm, LeftHand} : std::array{RightUpperArm, RightLowerArm, RightHand};
  // At a height of 1 both branches give the lower arm alone. Moving a blend range across that
  // height would tear the mesh.
  return p.y < 1 ? Between(hand, lower, 0.88f, 0.92f, p.y) : Between(lower, upper, 1.1f, 1.2f, p.y);
}

BoneWeight OnLeg(const Vec3& p) {
  const auto [upper, lower, foot] =
      p.x < 0 ? std::array{LeftUpperLeg, LeftLowerLeg, LeftFoot} : std::array{RightUpperLeg, RightLowerLeg, RightFoot};
  // The branches meet at 0.7, where only the upper leg counts, and at 0.3, where only the lower
  // leg does.
  if (p.y > 0.7f) return Between(upper, Hips, 0.8f, 0.99f, p.y);
  return p.y > 0.3f ? Between(lower, upper, 0.44f, 0.56f, p.y) : Between(foot, lower, 0.1f, 0.14f, p.y);
}

/// How far a top stands off the body.
float EaseOf(TopStyle top) {
  // ChestPoint and BackPoint add the same distance, so whatever is fixed to a top moves out with
  // it.
  if (top == TopStyle::Armour) return 0.03f;
  return top == TopStyle::Jacket || top == TopStyle::Hoodie || top == TopStyle::SafetyVest || top == TopStyle::Suit
             ? 0.016f
             : 0.004f;
}

}  // namespace

// Each row is height, half width, half depth and forward offset. Rows must rise in height, because
// CutAt searches them in order.
const std::vector<Tailor::Cut> Tailor::MaleTrunk = {
    {0.84f, 0.15f, 0.095f},  {0.92f, 0.168f, 0.112f, -0.005f}, {1, 0.158f, 0.106f},
    {1.08f, 0.152f, 0.103f}, {1.2f, 0.164f, 0.112f, 0.004f},   {1.33f, 0.182f, 0.122f, 0.008f},
    {1.43f, 0.2f, 0.1f},     {1.48f, 0.15f, 0.072f, -0.006f},  {Neckline, 0.06f, 0.055f}};
const std::vector<Tailor::Cut> Tailor::FemaleTrunk = {
    {0.84f, 0.155f, 0.095f},  {0.92f, 0.172f, 0.116f, -0.01f},   {1, 0.152f, 0.102f, -0.004f},
    {1.1f, 0.124f, 0.088f},   {1.2f, 0.136f, 0.097f, 0.004f},    {1.31f, 0.156f, 0.124f, 0.022f},
    {1.425f, 0.192f, 0.088f}, {1.475f, 0.135f, 0.062f, -0.006f}, {Neckline, 0.048f, 0.046f}};
// The slight narrowing at 1.15 is the elbow, midway through the range in which OnArm blends the
// two arm bones.
const std::vector<Tailor::Cut> Tailor::Arm = {
    {0.88f, 0.024f, 0.03f},  {0.94f, 0.027f, 0.032f}, {1.08f, 0.041f, 0.044f},  {1.15f, 0.039f, 0.042f},
    {1.22f, 0.044f, 0.048f}, {1.39f, 0.052f, 0.058f}, {1.432f, 0.044f, 0.052f}, {Shoulder, 0.016f, 0.03f}};
// The knee at 0.5 is likewise the middle of OnLeg's blend from 0.44 to 0.56.
const std::vector<Tailor::Cut> Tailor::Leg = {
    {0.07f, 0.036f, 0.04f},         {0.15f, 0.036f, 0.041f}, {0.37f, 0.053f, 0.06f, -0.008f}, {0.44f, 0.05f, 0.055f},
    {0.5f, 0.052f, 0.058f, 0.004f}, {0.57f, 0.058f, 0.064f}, {0.8f, 0.076f, 0.088f},          {0.94f, 0.066f, 0.09f}};

// Skin and Top both ask this, which keeps the end of the bare arm and the start of the sleeve in
// step.
BareArm BareArmOf(TopStyle top) {
  if (top == TopStyle::Tank) return BareArm::Whole;
  return top == TopStyle::TShirt || top == TopStyle::Uniform || top == TopStyle::SafetyVest ? BareArm::Forearm
                                                                                            : BareArm::Hand;
}

// Clears the mask too, since Flesh or HairPaint may have left one set and the cloth would then be
// recoloured with it.
MeshBuilder& Tailor::Cloth(const Color& color, Finish surface) { return m.Paint(color, surface).Mask(0); }

MeshBuilder& Tailor::Flesh(float shade) {
  // When masked, the paint is white, so only the shade is kept in it and the mask marks the area
  // as skin.
  return m.Paint((masked ? Color::White : look.Skin).Shaded(shade)).Mask(masked ? AvatarCharacter::SkinMask : 0);
}

MeshBuilder& Tailor::HairPaint(int mask) {
  return m.Paint(masked ? Color::White : look.HairColor).Mask(masked ? mask : 0);
}

Tailor::Cut Tailor::CutAt(std::span<const Cut> cuts, float y) {
  std::size_t above = 1;
  while (above + 1 < cuts.size() && cuts[above].Y < y) ++above;
  const Cut &a = cuts[above - 1], &b = cuts[above];
  const float t = InverseLerp(a.Y, b.Y, y);
  return {y, Lerp(a.HalfWidth, b.HalfWidth, t), Lerp(a.HalfDepth, b.HalfDepth, t), Lerp(a.Z, b.Z, t)};
}

std::span<const Tailor::Cut> Tailor::TrunkCuts() const { return look.Male ? MaleTrunk : FemaleTrunk; }

// Makes rings from the bottom up: one at each exact end and one for each table row in between.
void Tailor::Sleeve(std::span<const Cut> cuts, float x, float from, float to, float ease, int sides, bool caps) {
  std::vector<Ring> rings;
  const auto addRing = [&](const Cut& cut) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // A little squarer than an ellipse, so that a chest is flat enough for pockets.
      const Vec3 round = DirectionOf((static_cast<float>(i) + 0.5f) * 360 / static_cast<float>(sides));
      // A power below 1 pushes the diagonals outwards: 0.707 becomes 0.771, while 0 and 1 stay
      // where they are.
      const auto square = [](float v) { return Sign(v) * std::pow(Abs(v), 0.75f); };
      ring.push_back(
          {x + square(round.x) * (cut.HalfWidth + ease), cut.Y, cut.Z + square(round.z) * (cut.HalfDepth + ease)});
    }
  };
  addRing(CutAt(cuts, from));
  for (const Cut& cut : cuts) {
    // Rows within 5 mm of an end are left out, as the ring already made there would leave a sliver
    // or a doubled ring.
    if (cut.Y > from + 0.005f && cut.Y < to - 0.005f) addRing(cut);
  }
  addRing(CutAt(cuts, to));
  m.Loft(rings, caps);
}

void Tailor::Trunk(float from, float to, float ease, bool caps) {
  m.Bones(OnTrunk);
  // Bands around the body pass no caps, since their open ends lie against the layer beneath.
  Sleeve(TrunkCuts(), 0, from, to, ease, 10, caps);
}

void Tailor::Arms(float from, float to, float ease) {
  // Only the right arm is described; Mirrored supplies the left, and OnArm then picks its bones by
  // the sign of x.
  m.Bones(OnArm).Mirrored([&] { Sleeve(Arm, ArmX, from, to, ease - (look.Male ? 0 : 0.005f), 6); });
}

Vec3 Tailor::ChestPoint(float x, float y) const {
  const Cut cut = CutAt(TrunkCuts(), y);
  // Beyond 42% of the half width the front curves back. On the male trunk at 1.33, x = 0.085 is
  // 47% across, so the factor drops from 0.965 to about 0.934 and the point sits that much nearer
  // the body.
  const float falling = Max(0, Abs(x) / cut.HalfWidth - 0.42f) * 0.65f;
  return {x, y, cut.Z + (cut.HalfDepth + EaseOf(look.Top)) * (0.965f - falling)};
}

Vec3 Tailor::BackPoint(float y) const {
  const Cut cut = CutAt(TrunkCuts(), y);
  return {0, y, cut.Z - (cut.HalfDepth + EaseOf(look.Top)) * 0.965f};
}

/// A flat thing sewn onto the front of the top, in the current paint.
void Tailor::Patch(float x, float y, Vec2 size, float thickness) {
  std::vector<Ring> rings;
  // Cuts the height into pieces of at most 5 cm so that the patch follows the curve of the chest:
  // 0.44 m makes 9 pieces and 10 rings. The height must be above zero, as it would otherwise
  // divide by no pieces.
  const int pieces = CeilToInt(size.y / 0.05f);
  for (int i = 0; i <= pieces; ++i) {
    const float height = y + size.y * (static_cast<float>(i) / static_cast<float>(pieces) - 0.5f);
    const Vec3 left = ChestPoint(x - size.x / 2, height), right = ChestPoint(x + size.x / 2, height);
    // The back edge is sunk 12 mm below the surface, so no gap shows where the chest curves away.
    const Vec3 out = Vec3::Forward * thickness, in = Vec3::Back * 0.012f;
    rings.push_back({left + in, left + out, right + out, right + in});
  }
  // Flat shading keeps the edges crisp. Smoothing is turned on again for later shapes, but the
  // trunk weights stay in force.
  m.Bones(OnTrunk).Smooth(false).Loft(rings).Smooth();
}

void Tailor::Everything() {
  Skin();
  Hair();
  Top();
  Legs();
  // The lift is confined between Push and Pop; without Pop the glasses and the gear would rise
  // with the hat.
  m.Push().Move({0, HatLift(), 0});
  Hat();
  m.Pop();
  Glasses();
  // Compares by the order of TopStyle, so the styles from Uniform to Armour must stay next to each
  // other, and a new one put among them would get the police gear too. A balaclava rules the gear
  // out.
  if (look.Top < TopStyle::Uniform || look.Top > TopStyle::Armour || look.Hat == HatStyle::Balaclava) return;
  DutyBelt();
  // Badge and PolicePatch choose no bone themselves. The chest bone set here serves for both, so
  // they stay rigid as the trunk bends.
  m.Bone(static_cast<int>(Chest)).At(ChestPoint(-0.085f, 1.385f), {}, [&] { Badge(); });
  m.At(BackPoint(1.33f), {}, [&] { PolicePatch(); });
}

void Tailor::Skin() {
  Head();
  // Sets the paint for the arms, shoulders and hands below, none of which choose their own.
  Flesh();
  const BareArm bare = BareArmOf(look.Top);
  // The skin runs a little way up under the cloth: to 1.26 where a short sleeve starts at 1.24,
  // and to 0.94 where a long one starts at 0.935. Without the overlap a gap could open at the hem.
  Arms(0.88f, bare == BareArm::Whole ? Shoulder : (bare == BareArm::Forearm ? ShortSleeve + 0.02f : Wrist + 0.04f), 0);
  // Shoulders for a tank top, set 4 mm inside the profile so that they stay under its cloth, which
  // reaches up to 1.4.
  if (bare == BareArm::Whole) Trunk(1.33f, Neckline, -0.004f);
  Hands();
}

void Tailor::Hands() {
  // Uses whatever paint is current, so the flesh colour must be set first.
  m.Bones(OnArm).Mirrored([&] {
    m.Smooth(false).BevelBox({ArmX, 0.835f, 0.002f}, {0.036f, 0.095f, 0.078f}, 0.012f).Smooth();
    m.At({ArmX - 0.017f, 0.785f, 0.002f}, {0, 0, -50}, [&] { m.Box({}, {0.024f, 0.055f, 0.07f}); });
    m.Cone({ArmX - 0.008f, 0.86f, 0.03f}, {ArmX - 0.024f, 0.805f, 0.058f}, 0.016f, 0.011f, 4);
  });
}

void Tailor::Watch() {
  Cloth(palette::Black, finish::Satin).Bones(OnArm);
  // On the left wrist, ending at 0.93, just below the hem of a long sleeve at 0.935.
  Sleeve(Arm, -ArmX, 0.905f, 0.93f, 0.005f, 6, false);
  Cloth(palette::Chrome, finish::Gloss).Cylinder({-ArmX - 0.024f, 0.918f, 0}, {-ArmX - 0.036f, 0.918f, 0}, 0.017f, 6);
}

void Tailor::Top() {
  using enum TopStyle;
  const bool overShirt = look.Top == SafetyVest || look.Top == Armour;
  const bool tucked = look.Top == Shirt || look.Top == Uniform || look.Top == UniformLong || look.Top == FlightSuit;
  const BareArm bare = BareArmOf(look.Top);
  // A vest or armour is worn over a shirt, and that shirt, sleeves included, takes the trim
  // colour.
  Cloth(overShirt ? look.TrimColor : look.TopColor);
  if (bare != BareArm::Whole) Arms(bare == BareArm::Forearm ? ShortSleeve : Wrist + 0.035f, Shoulder, 0.008f);
  if (overShirt) Trunk(Waist - 0.01f, Neckline, 0.004f);

  Cloth(look.TopColor, look.Top == Jacket ? finish::Satin : finish::Matte);
  // A tucked top stops at 0.99, inside the trousers that reach 1.01. A loose one hangs to 0.93,
  // and a vest or armour ends higher, at 1.06.
  const float hem = overShirt ? 1.06f : (tucked ? Waist - 0.01f : 0.93f);
  // A loose top has to pass over trousers and belt, hence the extra 5 mm: a T-shirt stands off 9
  // mm and the belt 8 mm.
  Trunk(hem, look.Top == Tank ? 1.4f : (overShirt ? 1.46f : Neckline), EaseOf(look.Top) + (hem < 0.95f ? 0.005f : 0));
  TopDetails();
}

void Tailor::TopDetails() {
  const Color seam = look.TopColor.Shaded(0.72f);
  switch (look.Top) {
    case TopStyle::TShirt:
      Cloth(look.TrimColor);
      // The stripe stands 12 mm off the body, 3 mm proud of the shirt. At the same distance the
      // two surfaces would flicker through each other.
      Trunk(1.27f, 1.32f, 0.012f, false);
      break;
    case TopStyle::Tank:
      m.Mirrored([&] {
        // A strap from the chest over the shoulder to the back. BackPoint gives only the middle of
        // the back, so x is moved out to match the front end.
        m.Tube({ChestPoint(0.085f, 1.38f),
                {0.1f, 1.47f, 0.06f},
                {0.1f, 1.495f, 0},
                {0.1f, 1.47f, -0.07f},
                BackPoint(1.38f).WithX(0.085f)},
               0.02f, 4);
      });
      break;
    case TopStyle::Shirt:
      Collar(look.TopColor);
      Cloth(seam);
      Patch(0, 1.23f, {0.016f, 0.44f}, 0.004f);
      break;
    case TopStyle::Jacket:
    case TopStyle::Suit:
      Collar(look.Top == TopStyle::Suit ? palette::White : seam);
      Cloth(look.Top == TopStyle::Suit ? palette::White : look.TrimColor);
      Patch(0, look.Top == TopStyle::Suit ? 1.35f : 1.21f, {0.075f, look.Top == TopStyle::Suit ? 0.26f : 0.54f},
            0.008f);
      // The layers on the chest need different thicknesses to stack: panel 8 mm, tie 14 mm, lapels
      // 16 mm.
      Cloth(seam).Mirrored([&] { Patch(0.055f, 1.35f, {0.036f, 0.26f}, 0.016f); });
      if (look.Top == TopStyle::Suit) Tie();
      break;
    case TopStyle::Hoodie:
      Cloth(seam)
          .Bone(static_cast<int>(Chest))
          .Torus({0, 1.5f, -0.02f}, {0, 1, 0.35f}, 0.085f, 0.035f, 8, 4)
          .Ellipsoid({0, 1.45f, -0.11f}, {0.1f, 0.08f, 0.055f}, 6);
      // Patch switches from the chest bone used for the hood to the trunk weights, so the low
      // pocket bends with the waist.
      Patch(0, 1.07f, {0.17f, 0.1f}, 0.018f);
      Cloth(look.TrimColor).Mirrored([&] { Patch(0.035f, 1.38f, {0.01f, 0.13f}); });
      break;
    case TopStyle::Uniform:
    case TopStyle::UniformLong: UniformTrim(); break;
    case TopStyle::SafetyVest:
      Collar(look.TrimColor);
      Cloth(palette::Chrome, finish::NightLit);
      // At 20 mm the bands lie 4 mm outside the vest's own 16 mm.
      for (const float y : {1.1f, 1.19f}) Trunk(y, y + 0.04f, 0.02f, false);
      break;
    case TopStyle::Armour:
      Collar(look.TrimColor);
      Cloth(look.TopColor.Shaded(1.45f));
      for (const float x : {-0.085f, 0.f, 0.085f}) Patch(x, 1.16f, {0.07f, 0.1f}, 0.03f);
      // The patches before this left the trunk weights set, so the shoulder pads must ask for the
      // arm's to move with it.
      Cloth(look.TopColor).Bones(OnArm).Mirrored([&] {
        m.Ellipsoid({ArmX + 0.012f, 1.42f, 0}, {0.064f, 0.07f, 0.074f}, 6);
      });
      break;
    case TopStyle::FlightSuit:
      Collar(seam);
      Cloth(look.TrimColor).Mirrored([&] { Patch(0.075f, 1.23f, {0.035f, 0.46f}); });
      break;
  }
}

void Tailor::Collar(const Color& color) {
  // Leaves the chest bone set, so anything drawn next has to choose its own weights if it should
  // bend.
  Cloth(color.Shaded(1.06f)).Bone(static_cast<int>(Chest));
  const float neck = look.Male ? 0.066f : 0.056f;
  m.Cone({0, 1.485f, 0.004f}, {0, 1.535f, -0.002f}, neck + 0.018f, neck, 8, false);
  m.Mirrored([&] { m.At({0.034f, 1.478f, 0.074f}, {-32, 0, 32}, [&] { m.Box({}, {0.042f, 0.052f, 0.012f}); }); });
}

void Tailor::Tie() {
  Cloth(look.TrimColor);
  Patch(0, 1.325f, {0.034f, 0.3f}, 0.014f);
}

void Tailor::UniformTrim() {
  Collar(look.TopColor);
  Tie();
  Cloth(look.TopColor.Shaded(0.84f)).Mirrored([&] { Patch(0.085f, 1.285f, {0.07f, 0.075f}, 0.009f); });
  Cloth(look.TrimColor).Mirrored([&] {
    // The flap is wider and 4 mm thicker than the pocket below it, so its edge shows.
    Patch(0.085f, 1.328f, {0.076f, 0.022f}, 0.013f);
    // Still on the trunk weights from Patch, which at this height mean the chest alone.
    m.At({0.135f, 1.484f, -0.004f}, {0, 0, -21}, [&] { m.Box({}, {0.105f, 0.016f, 0.048f}); });
  });
  Cloth(palette::Gold).Bones(OnArm).Mirrored([&] {
    m.Box({ArmX + (look.Male ? 0.056f : 0.051f), 1.35f, 0}, {0.008f, 0.06f, 0.046f});
  });
}

void Tailor::Legs() {
  const bool bareShins = look.Legs == LegStyle::Shorts || look.Legs == LegStyle::Skirt;
  const float slim = look.Male ? 0 : -0.004f;
  const auto legs = [&](float from, float to, float ease) {
    // Only one leg is modelled. `slim` brings skin and cloth in by the same 4 mm for a woman, so
    // their spacing is kept.
    m.Bones(OnLeg).Mirrored([&] { Sleeve(Leg, FootSpread, from, to, ease + slim, 7); });
  };
  if (bareShins) {
    Flesh();
    // Bare skin goes up to 0.8, well under shorts that start at 0.57 or a skirt that starts at
    // 0.56.
    legs(0.07f, 0.8f, 0);
  }
  Cloth(look.LegColor);
  Trunk(0.84f, Waist + 0.01f, 0.004f);
  if (look.Legs == LegStyle::Skirt) {
    const std::array<Cut, 3> skirt = {{{0.56f, 0.2f, 0.15f}, {0.8f, 0.185f, 0.13f}, {0.93f, 0.172f, 0.116f, -0.01f}}};
    // A skirt is one tube round both legs. Raising the height to at least 0.85 keeps the shins'
    // bones out of it: the hem at 0.56 is weighted as if at 0.85, about 26% hips and 74% thigh.
    m.Bones([](const Vec3& p) { return OnLeg(p.WithY(Max(p.y, 0.85f))); });
    Sleeve(skirt, 0, 0.56f, 0.93f, 0.004f, 10);
  } else {
    legs(bareShins ? 0.57f : 0.1f, 0.94f, 0.011f);
  }
  if (look.Legs == LegStyle::Cargo || look.Legs == LegStyle::Boots) {
    Cloth(look.LegColor.Shaded(0.75f)).Mirrored([&] { m.Box({FootSpread + 0.073f, 0.69f, 0}, {0.03f, 0.13f, 0.1f}); });
  }
  if (look.Legs == LegStyle::Boots) {
    Cloth(look.ShoeColor, finish::Satin);
    // The shaft stands off 17 mm against 11 mm for the trousers, so the trousers appear tucked in.
    legs(0.08f, 0.3f, 0.017f);
    // The knee pads rely on the leg weights that the shaft has just set.
    m.Mirrored([&] { m.BevelBox({FootSpread, 0.5f, 0.058f}, {0.09f, 0.12f, 0.05f}, 0.02f); });
  }
  Cloth(palette::Black);
  // The belt covers the line where a tucked top meets the trousers, between 0.99 and 1.01.
  Trunk(0.975f, 1.015f, 0.008f, false);
  Shoes();
}

void Tailor::Shoes() {
  const auto cut = [](float z, float width, float height) {
    // Centring each ring at half its height puts every sole edge at y = 0, whatever the height of
    // the shoe there.
    return BevelRing({FootSpread, height / 2, z}, width, height, 0.018f, 0.8f);
  };
  const std::vector<Ring> rings = {cut(-0.065f, 0.07f, 0.095f), cut(0.035f, 0.095f, 0.11f), cut(0.12f, 0.1f, 0.062f),
                                   cut(0.19f, 0.066f, 0.042f)};
  Cloth(look.ShoeColor, finish::Satin).Bones(OnLeg).Mirrored([&] { m.Loft(rings); });
}

void Tailor::DutyBelt() {
  Cloth(palette::Black, finish::Satin);
  Trunk(0.955f, 1.015f, 0.026f, false);
  // The gear is placed from the measured waist, so it sits at the belt on either build. For a man
  // the half width here is about 0.16 m.
  const Cut waist = CutAt(TrunkCuts(), 0.985f);
  // From here on the gear follows the hips alone. With the trunk weights, parts above 0.99 would
  // start to bend with the spine.
  m.Bone(static_cast<int>(Hips)).Box({waist.HalfWidth + 0.032f, 0.93f, -0.02f}, {0.04f, 0.17f, 0.07f});
  m.Box({-waist.HalfWidth - 0.03f, 0.99f, -0.03f}, {0.036f, 0.1f, 0.055f});
  m.Cylinder({-waist.HalfWidth - 0.03f, 1.04f, -0.045f}, {-waist.HalfWidth - 0.03f, 1.11f, -0.045f}, 0.006f, 4);
  m.Mirrored([&] { m.Box({0.075f, 0.98f, -waist.HalfDepth - 0.03f}, {0.065f, 0.075f, 0.036f}); });
  Cloth(palette::Chrome, finish::Gloss).Box({0, 0.985f, waist.HalfDepth + 0.022f}, {0.05f, 0.042f, 0.012f});
}

void Tailor::Badge() {
  // The outline starts 1 cm behind the origin, so the badge is sunk into the cloth instead of
  // floating on the curved chest.
  Cloth(palette::Gold, finish::Gloss)
      .ExtrudeZ({{0, -0.03f}, {0.022f, -0.008f}, {0.022f, 0.02f}, {0, 0.028f}, {-0.022f, 0.02f}, {-0.022f, -0.008f}},
                -0.01f, 0.014f);
}

void Tailor::PolicePatch() {
  // The strokes of the six letters, as x, y, width and height on a grid of 3 by 5 each.
  constexpr Rect Strokes[] = {{0, 0, 1, 5},  {1, 4, 2, 1},     {2, 2, 1, 2},  {1, 2, 1, 1},  {4, 0, 1, 5},
                              {6, 0, 1, 5},  {5, 0, 1, 1},     {5, 4, 1, 1},  {8, 0, 1, 5},  {9, 0, 2, 1},
                              {12, 0, 1, 5}, {14, 0, 1, 5},    {15, 0, 2, 1}, {15, 4, 2, 1}, {18, 0, 1, 5},
                              {19, 0, 2, 1}, {19, 2, 1.6f, 1}, {19, 4, 2, 1}};
  // The lettering is 21 cells wide and 5 high, about 0.185 by 0.055 m, which leaves a margin on
  // the plate of 0.21 by 0.08.
  constexpr Vec2 Cell{0.0088f, 0.011f};
  Cloth(palette::Navy.Shaded(0.7f)).Box({0, 0, 0.012f}, {0.21f, 0.08f, 0.04f});
  Cloth(palette::White);
  for (const Rect& stroke : Strokes) {
    // Subtracting half the grid centres the word on the origin. The first stroke starts at cell
    // (-10.5, -2.5), which is about (-0.092, -0.028) in metres.
    const Vec2 low = Scaled(stroke.Low() - Vec2{10.5f, 2.5f}, Cell), high = low + Scaled(stroke.Size(), Cell);
    // The strokes are single faces looking backwards, set just outside the plate so that it does
    // not hide them. Seen from behind, x runs to the right, so the word reads the right way round.
    m.Face({{low.x, low.y, -0.011f}, {high.x, low.y, -0.011f}, {high.x, high.y, -0.011f}, {low.x, high.y, -0.011f}},
           Vec3::Back);
  }
}

}  // namespace content
