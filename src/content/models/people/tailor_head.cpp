/*
 * Builds a character's head out of simple solids: neck, skull, ears, face, hair, hat and glasses.
 * The look sets the sizes and picks the branches, and the builder m collects the shapes. m also
 * carries the current paint and bone from call to call, so the order of calls matters. Head() ends
 * by calling Features(), while Hair(), Hat() and Glasses() choose the head bone themselves before
 * they draw. Skull is the shared measure: Sleeve() and Shell() both follow its outline, so hair,
 * beard and hats fit the same head.
 */
#include "content/models/people/tailor.h"
#include "engine/animation/humanoid.h"
#include "game/player/avatar.h"

namespace content {
namespace {

constexpr int HeadBone = static_cast<int>(HumanBone::Head);
constexpr int HeadSides = 12;
constexpr float Chin = 1.555f, EyeLine = 1.682f, Widest = 1.7f, Crown = 1.8f, FacePlane = 0.111f;

}  // namespace

// Each cut gives a height, a half width, a half depth and a forward offset. The offset shrinks
// from 0.058 at the chin to nothing near the crown, which pushes the jaw forward.
const std::vector<Tailor::Cut> Tailor::Skull = {{Chin, 0.03f, 0.03f, 0.058f},     {1.585f, 0.064f, 0.072f, 0.03f},
                                                {1.635f, 0.083f, 0.096f, 0.015f}, {Widest, 0.089f, 0.104f, 0.008f},
                                                {1.755f, 0.08f, 0.094f, 0.005f},  {1.787f, 0.054f, 0.064f},
                                                {Crown, 0.012f, 0.014f}};

void Tailor::Head() {
  const float neck = look.Male ? 0.05f : 0.041f;
  // The cone's lower end at 1.48 gets weight 0 and follows the chest, its upper end at 1.62 gets
  // 255 and follows the head. The neck therefore stretches between the two when the head turns.
  Flesh(0.93f).Bones([](const Vec3& p) {
    return BoneWeight{HeadBone, static_cast<uint8_t>(HumanBone::Chest), static_cast<uint8_t>(p.y > 1.55f ? 255 : 0)};
  });
  m.Cone({0, 1.48f, 0}, {0, 1.62f, 0.008f}, neck + 0.004f, neck, 8, false);
  // Ends the two-bone weighting, so the skull, ears and face below move rigidly with the head.
  Flesh().Bone(HeadBone);
  Sleeve(Skull, 0, Chin, Crown, look.Male ? 0 : -0.002f, HeadSides);
  m.Mirrored([&] { m.Ellipsoid({0.088f, 1.672f, 0}, {0.011f, 0.024f, 0.016f}, 4); });
  Features();
}

void Tailor::Features() {
  const float nose = look.Male ? 1 : 0.8f;
  Flesh(0.95f)
      .Smooth(false)
      .Taper({0, 1.642f, FacePlane}, {0.03f * nose, 0.042f * nose}, {0.012f, 0.006f}, 0.048f, {0, -0.002f})
      .Smooth();
  Cloth(look.Male ? Color::Hex(0x9c5548) : Color::Hex(0xc24a55))
      .Box({0, 1.613f, FacePlane - 0.008f}, {0.04f, look.Male ? 0.006f : 0.011f, 0.012f});
  m.Mirrored([&] {
    m.At({0.038f, EyeLine, FacePlane - 0.0035f}, {0, 13, 0}, [&] {
      // The squash to 62% of the height is confined by Push and Pop, so the round pupil isn't
      // flattened too. The pupil sits 1.5 mm further out than the white to stay visible.
      Cloth(palette::White).Push().Scale({1, 0.62f, 1}).Disc({0, 0, 0.002f}, Vec3::Forward, 0.019f, 8).Pop();
      Cloth(Color::Hex(0x24201e)).Disc({-0.002f, 0, 0.0035f}, Vec3::Forward, 0.0095f, 8);
      if (!look.Male) m.Box({0.002f, 0.011f, 0.002f}, {0.04f, 0.004f, 0.005f});
      HairPaint(AvatarCharacter::PaintedHairMask).At({0, 0.027f, 0}, {0, 0, look.Male ? 3.f : -5.f}, [&] {
        m.Box({}, {0.042f, look.Male ? 0.01f : 0.006f, 0.009f});
      });
    });
  });
  if (!look.Beard) return;
  HairPaint(AvatarCharacter::PaintedHairMask).Box({0, 1.628f, FacePlane - 0.003f}, {0.056f, 0.013f, 0.014f});
  Sleeve(Skull, 0, Chin - 0.008f, 1.604f, 0.007f, HeadSides);
}

/// A cover that follows the skull down to its hem. With `hang` it falls straight from the widest point, and flares.
void Tailor::Shell(Hem hem, float thickness, float hang) {
  std::vector<Ring> rings;
  // The first ring tucks the hem in.
  for (const float level : {-1.f, 0.f, 1.635f, Widest, 1.755f, 1.787f, Crown}) {
    Ring& ring = rings.emplace_back();
    for (int i = 0; i < HeadSides; ++i) {
      const Vec3 round = DirectionOf((static_cast<float>(i) + 0.5f) * 360 / HeadSides);
      // Four of the twelve points have z above 0.5 and take the front hem. Behind, the factor 1.3
      // brings the hem close to its back height early: at z = -0.707 the blend is already 0.92.
      const float edge = round.z > 0.5f ? hem.Front : Lerp(hem.Side, hem.Back, -round.z * 1.3f);
      // Rings whose level lies below the hem gather just above it, and the tiny term keeps them in
      // order. With a hem at 1.748, levels 0, 1.635 and 1.7 give 1.748, 1.75127 and 1.7514.
      const float y = Max(edge + level * 0.002f, level), share = InverseLerp(Widest, Crown, y);
      const Cut cut = CutAt(Skull, hang > 0 ? Max(y, Widest) : y);
      // The ring at level -1 goes 1 cm inside the surface. At the crown the sideways thickness
      // drops out and the lift in y takes its place. With hang 0.1, a hem at 1.43 flares by 0.1 *
      // 0.27 = 0.027.
      const float ease = level < 0 ? -0.01f : thickness * (share < 1 ? 1 : 0) + hang * Max(0, Widest - y);
      // The power below 1 pushes diagonal points out, 0.707 becoming 0.771, for a squarer outline.
      // Sign and Abs are needed because pow gives NaN for a negative base with this exponent.
      const auto square = [](float v) { return Sign(v) * std::pow(Abs(v), 0.75f); };
      ring.push_back({square(round.x) * (cut.HalfWidth + ease), y + thickness * share,
                      cut.Z + square(round.z) * (cut.HalfDepth + ease)});
    }
  }
  m.Bone(HeadBone).Loft(rings);
}

float Tailor::HatLift() const {
  return look.Hair == HairStyle::Curly || look.Hair == HairStyle::Spiky || look.Hair == HairStyle::Mohawk ? 0.018f : 0;
}

void Tailor::Hair() {
  constexpr Hem Cropped{1.748f, 1.695f, 1.615f};
  // A balaclava hides the hair entirely, whatever the style.
  if (look.Hair == HairStyle::Bald || look.Hat == HatStyle::Balaclava) return;
  HairPaint(AvatarCharacter::HairMask).Bone(HeadBone);
  switch (look.Hair) {
    case HairStyle::Parted:
      Shell(Cropped, 0.011f);
      m.At({0.012f, 1.772f, 0.062f}, {12, 0, -10}, [&] { m.Ellipsoid({}, {0.07f, 0.03f, 0.052f}, 8); });
      break;
    case HairStyle::Spiky:
      Shell(Cropped, 0.008f);
      for (int i = 0; i < 9; ++i) {
        // Steps of 137 degrees, close to the golden angle, with a radius growing from 0.02 to 0.06
        // scatter the spikes evenly over the crown.
        const Vec3 out = DirectionOf(static_cast<float>(i) * 137) * (0.02f + 0.005f * static_cast<float>(i));
        m.Cone(out + Vec3{0, 1.77f, 0.008f}, out * 1.15f + Vec3{0, 1.838f, 0.02f}, 0.03f, 0.003f, 4, false);
      }
      break;
    case HairStyle::Curly: Shell({1.742f, 1.68f, 1.62f}, 0.024f); break;
    case HairStyle::Mohawk:
      Shell(Cropped, 0.003f);
      m.ExtrudeX({{0.095f, 1.75f}, {0.085f, 1.825f}, {0, 1.84f}, {-0.08f, 1.815f}, {-0.11f, 1.72f}}, -0.018f, 0.018f);
      break;
    case HairStyle::Bob: Shell({1.722f, 1.585f, 1.575f}, 0.013f, 0.05f); break;
    case HairStyle::Long: Shell({1.742f, 1.53f, 1.43f}, 0.012f, 0.1f); break;
    case HairStyle::Ponytail:
      Shell({1.742f, 1.68f, 1.615f}, 0.01f);
      // Capsule and cone share the point at height 1.6 and the radius 0.036, so the tail has no
      // step; move both together.
      m.Capsule({0, 1.69f, -0.125f}, {0, 1.6f, -0.155f}, 0.026f, 0.036f, 6)
          .Cone({0, 1.6f, -0.155f}, {0, 1.47f, -0.14f}, 0.036f, 0.006f, 6);
      break;
    case HairStyle::Bun:
      Shell({1.742f, 1.68f, 1.615f}, 0.01f);
      m.Sphere({0, 1.665f, -0.13f}, 0.05f, 8);
      break;
    default: Shell(Cropped, 0.009f);
  }
}

void Tailor::Hat() {
  const auto crown = [&](const Outline& profile, const MeshBuilder::FacePainter& painter = {}) {
    m.Push().Move({0, 0, 0.007f}).Scale({0.9f, 1, 1.04f}).Lathe(profile, HeadSides, painter).Pop();
  };
  const auto visor = [&](float length, float tilt) {
    m.At({0, 1.738f, 0.085f}, {tilt, 0, 0}, [&] {
      m.ExtrudeY({{-0.085f, -0.01f},
                  {-0.07f, length * 0.7f},
                  {-0.03f, length},
                  {0.03f, length},
                  {0.07f, length * 0.7f},
                  {0.085f, -0.01f}},
                 -0.004f, 0.004f);
    });
  };
  const auto emblem = [&](float y, float z) {
    m.At({0, y, z}, {}, [&] {
      m.Scale(Vec3::One * 0.8f);
      Badge();
    });
  };
  Cloth(look.HatColor).Bone(HeadBone);
  switch (look.Hat) {
    case HatStyle::None: break;
    case HatStyle::Peaked:
      crown({{0.113f, 1.733f}, {0.115f, 1.772f}, {0.146f, 1.808f}, {0.14f, 1.826f}, {0, 1.842f}},
            [&](int band, int) { Cloth(band == 0 ? palette::Black : look.HatColor); });
      Cloth(palette::Black, finish::Gloss);
      visor(0.09f, 16);
      emblem(1.79f, 0.135f);
      break;
    case HatStyle::Baseball:
      Shell({1.735f, 1.72f, 1.705f}, 0.022f);
      Cloth(look.HatColor.Shaded(0.8f));
      visor(0.125f, 7);
      break;
    case HatStyle::Beanie: Shell({1.728f, 1.7f, 1.665f}, 0.026f); break;
    case HatStyle::Beret:
      m.At({0, 1.765f, 0}, {0, 0, -11}, [&] {
        crown({{0.108f, -0.025f}, {0.112f, 0}, {0.142f, 0.025f}, {0.11f, 0.058f}, {0, 0.068f}});
      });
      emblem(1.785f, 0.125f);
      break;
    case HatStyle::Campaign:
      // Band 3 joins the fourth and fifth points, 1.748 to 1.772, and becomes the black hat band
      // just above the brim.
      crown({{0, 1.738f},
             {0.215f, 1.736f},
             {0.215f, 1.744f},
             {0.118f, 1.748f},
             {0.113f, 1.772f},
             {0.085f, 1.85f},
             {0, 1.872f}},
            [&](int band, int) { Cloth(band == 3 ? palette::Black : look.HatColor); });
      emblem(1.8f, 0.108f);
      break;
    case HatStyle::Helmet:
      Cloth(look.HatColor, finish::Satin);
      Shell({1.726f, 1.64f, 1.625f}, 0.03f, 0.04f);
      break;
    case HatStyle::Balaclava:
      // The shell stops at 1.718 in front and the sleeve below reaches 1.662, leaving a slit
      // around the eye line at 1.682.
      Shell({1.718f, 1.63f, 1.58f}, 0.008f);
      Sleeve(Skull, 0, Chin - 0.006f, 1.662f, 0.012f, HeadSides);
      m.Box({0, 1.648f, FacePlane + 0.012f}, {0.036f, 0.028f, 0.024f})
          .Cone({0, 1.49f, 0}, {0, 1.6f, 0.008f}, 0.064f, 0.058f, 8, false);
      break;
    case HatStyle::Headset:
      m.Tube({{-0.106f, 1.69f, 0}, {-0.09f, 1.785f, 0}, {0, 1.825f, 0}, {0.09f, 1.785f, 0}, {0.106f, 1.69f, 0}}, 0.011f,
             4);
      m.Mirrored([&] { m.Cylinder({0.09f, 1.672f, 0}, {0.126f, 1.672f, 0}, 0.04f, 8); });
      Cloth(palette::Black)
          .Tube({{-0.115f, 1.66f, 0.02f}, {-0.09f, 1.615f, 0.11f}, {-0.02f, 1.61f, 0.135f}}, 0.006f, 4);
      break;
  }
}

void Tailor::Glasses() {
  if (look.Glasses == GlassesStyle::None) return;
  const float front = FacePlane + 0.011f;
  const Color frame = look.Glasses == GlassesStyle::Aviator ? palette::Gold : palette::Black;
  Cloth(frame, finish::Satin).Bone(HeadBone).Box({0, EyeLine + 0.009f, front}, {0.03f, 0.005f, 0.005f});
  m.Mirrored([&] {
    const float arm = look.Glasses == GlassesStyle::Goggles ? 0.022f : 0.006f;
    // Sets the frame paint inside the callback, since the lens branches may leave a tinted one
    // behind.
    Cloth(frame, finish::Satin)
        .Beam({0.066f, EyeLine + 0.008f, front - 0.008f}, {0.093f, EyeLine + 0.008f, 0.06f}, 0.005f, arm)
        .Beam({0.093f, EyeLine + 0.008f, 0.06f}, {0.095f, EyeLine + 0.004f, -0.01f}, 0.005f, arm);
    m.At({0.039f, EyeLine, front - 0.003f}, {0, 12, 0}, [&] {
      if (look.Glasses == GlassesStyle::Reading) {
        m.Torus({}, Vec3::Forward, 0.024f, 0.003f, 8, 3);
      } else if (look.Glasses == GlassesStyle::Aviator) {
        Cloth(Color::Hex(0x1d2a2a), finish::Glass)
            .ExtrudeZ({{-0.026f, 0.015f}, {0.028f, 0.015f}, {0.028f, -0.01f}, {0.012f, -0.025f}, {-0.012f, -0.018f}},
                      -0.002f, 0.003f);
      } else if (look.Glasses == GlassesStyle::Wraparound) {
        Cloth(palette::Black, finish::Glass).Box({}, {0.072f, 0.03f, 0.007f});
      } else {
        m.Box({}, {0.078f, 0.052f, 0.014f});
        Cloth(palette::Orange, finish::Glass).Box({-0.003f, 0, 0.004f}, {0.068f, 0.038f, 0.012f});
      }
    });
  });
}

}  // namespace content
