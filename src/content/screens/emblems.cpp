/*
 * Draws the shared pictures in code from signed distances. Paint gives each pixel a fresh Brush,
 * and the picture's callback turns it into a colour, as a rule by calling Fill from the back layer
 * to the front. The public functions keep their result in a function static, so the first call
 * paints and later calls reuse it. Ranks pairs names with badges by their place in the list.
 */
#include "content/screens/emblems.h"

#include "content/kit/screen_kit.h"

namespace content::emblems {
namespace {

/// Paints with signed distances, which are negative inside a shape. Its points run from -1 to 1 across the picture.
struct Brush {
  Vec2 At;
  float Pixel;
  Color Result = Color::Clear;

  // Coverage is 1 half a pixel inside the edge, 0.5 on it and 0 half a pixel outside, which
  // smooths outlines at any picture size.
  void Fill(float distance, Color color) {
    const float cover = Clamp01(0.5f - distance / Pixel) * color.a;
    const float alpha = cover + Result.a * (1 - cover);
    // Weighting by cover / alpha keeps the clear background out of the mix: a first fill with
    // cover 0.5 gives alpha 0.5 and weight 1, so the full colour. The test avoids 0 / 0 outside
    // every shape.
    Result = Lerp(Result, color, alpha > 0 ? cover / alpha : 1).WithAlpha(alpha);
  }
};

Sprite Paint(int side, std::function<void(Brush&)> draw) {
  return Sprite::Painted(side, side, [=](Vec2 pixel) {
    Brush brush{pixel * (2.f / side) - Vec2(1, 1), 2.f / side};
    draw(brush);
    return brush.Result;
  });
}

// Projects p on the line through a and b: for a (0, 0), b (2, 0) and p (1, 1) the fraction is 2 /
// 4. The two ends must differ, or it divides by zero.
float ToSegment(Vec2 p, Vec2 a, Vec2 b) { return Distance(p, Lerp(a, b, Dot(p - a, b - a) / (b - a).LengthSquared())); }

float ToPolygon(Vec2 p, const std::vector<Vec2>& corners) {
  float nearest = Infinity;
  bool inside = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    nearest = Min(nearest, ToSegment(p, a, b));
    // Counts the edges that lie to the right of p; an odd count means inside, so winding and
    // notches don't matter. The comparison of heights comes first and rules out level edges, whose
    // division would be by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

float ToStar(Vec2 p, float radius) {
  static const std::vector<Vec2> corners = [] {
    std::vector<Vec2> list;
    // Tips at radius 1 alternate with notches at 0.47, starting with a tip at the top.
    for (int i = 0; i < 10; ++i) list.push_back(Vec2(SinDeg(i * 36.f), CosDeg(i * 36.f)) * (i % 2 ? 0.47f : 1));
    return list;
  }();
  // Scaling p down and the result back up keeps the distance in the brush's units, which Fill
  // needs for its edge width.
  return ToPolygon(p / radius, corners) * radius;
}

float ToShield(Vec2 p) {
  static const std::vector<Vec2> corners = {{0, 0.88f},     {0.3f, 0.74f},   {0.68f, 0.7f},  {0.68f, 0.05f},
                                            {0.6f, -0.3f},  {0.38f, -0.63f}, {0, -0.9f},     {-0.38f, -0.63f},
                                            {-0.6f, -0.3f}, {-0.68f, 0.05f}, {-0.68f, 0.7f}, {-0.3f, 0.74f}};
  // Subtracting moves the outline 0.05 outwards and rounds its corners.
  return ToPolygon(p, corners) - 0.05f;
}

/// A star whose points each have a lit and a shaded side.
void FacetedStar(Brush& brush, Vec2 centre, float radius, Color color) {
  const Vec2 p = brush.At - centre;
  // The angle runs clockwise from the top with a tip every 72 degrees. At 10 degrees the side is
  // shaded; at -10 it wraps to 62 and is lit.
  const bool lit = Repeat(std::atan2(p.x, p.y) * RadToDeg, 72) > 36;
  brush.Fill(ToStar(p, radius) - radius * 0.09f, color.Shaded(0.55f));
  brush.Fill(ToStar(p, radius * 0.97f), color.Shaded(lit ? 1.08f : 0.88f));
}

void Shield(Brush& brush, Color metal, Color field, float size = 1) {
  const float edge = ToShield(brush.At / size) * size;
  brush.Fill(edge - 0.025f, metal.Shaded(0.4f));
  brush.Fill(edge, metal.Shaded(0.88f + 0.22f * brush.At.y));
  brush.Fill(edge + 0.1f * size, metal.Shaded(0.45f));
  brush.Fill(edge + 0.125f * size, field.Shaded((brush.At.x < 0 ? 1.05f : 0.88f) + 0.25f * brush.At.y));
}

void Wings(Brush& brush, Color metal) {
  const Vec2 p(Abs(brush.At.x), brush.At.y);
  // Goes from the lowest feather to the highest, so upper ones overlap lower ones. The top tip
  // reaches 0.89 + 0.085 + 0.02 = 0.995, just inside the picture.
  for (int feather = 3; feather >= 0; --feather) {
    const float edge =
        ToSegment(p, {0.4f, 0.25f - feather * 0.22f}, {0.89f - feather * 0.055f, 0.58f - feather * 0.28f}) - 0.085f;
    brush.Fill(edge - 0.02f, metal.Shaded(0.4f));
    brush.Fill(edge, metal.Shaded(1 - feather * 0.08f));
  }
}

/// Each three tiers share a metal and a kind of mark, of which they carry one, two and three.
Sprite Badge(int tier) {
  constexpr Color metals[] = {Color::Hex(0xD99A5B), Color::Hex(0xDCE4EE), Color::Hex(0xFFCB45), Color::Hex(0xFFD966)};
  constexpr Color fields[] = {Color::Hex(0x27477F), Color::Hex(0x1F5FB8), Color::Hex(0x1B2F5E), Color::Hex(0x9A2033)};
  // Tier 7 gives grade 2 with two marks. Tiers must stay within 0 to 11, because grade indexes the
  // four metals and fields.
  const int grade = tier / 3, marks = tier % 3 + 1;
  return Paint(192, [=, metal = metals[grade], field = fields[grade]](Brush& brush) {
    const float size = grade == 3 ? 0.84f : 1;
    if (grade == 3) Wings(brush, metal);
    Shield(brush, metal, field, size);
    for (int mark = 0; mark < marks; ++mark) {
      // Centres the stack: three marks get -1, 0 and 1, two get -0.5 and 0.5.
      const float place = mark - (marks - 1) / 2.f;
      const Vec2 p(Abs(brush.At.x), brush.At.y - place * 0.27f);
      if (grade == 0) {
        brush.Fill(ToSegment(p, {0, 0.18f}, {0.33f, -0.04f}) - 0.07f, metal.Shaded(1.15f));
      } else if (grade == 1) {
        brush.Fill(ToSegment(p, {0, 0.08f}, {0.3f, 0.08f}) - 0.08f, metal);
      } else {
        // Several stars sit on a ring that starts at the bottom, so two stand one above the other
        // and three form a triangle pointing down. A single star is larger and has no ring offset.
        const Vec2 ring =
            marks == 1 ? Vec2() : Vec2(SinDeg(180 + mark * 360.f / marks), CosDeg(180 + mark * 360.f / marks)) * 0.26f;
        FacetedStar(brush, (ring + Vec2(0, 0.06f)) * size, (marks == 1 ? 0.42f : 0.23f) * size, metal);
      }
    }
  });
}

}  // namespace

Sprite Coin() {
  static const Sprite coin = Paint(96, [](Brush& brush) {
    const float radius = brush.At.Length();
    brush.Fill(radius - 0.95f, Color::Hex(0xB9770E));
    brush.Fill(radius - 0.87f, theme::Gold.Shaded(1 + 0.14f * brush.At.y));
    brush.Fill(radius - 0.66f, Color::Hex(0xF0A21C));
    brush.Fill(ToPolygon(brush.At, {{0, 0.42f}, {0.3f, 0}, {0, -0.42f}, {-0.3f, 0}}) - 0.04f, Color::Hex(0xFFE58F));
  });
  return coin;
}

Sprite Star() {
  // A star reaches 1 up but only 0.81 down. Lowering it by 0.07 puts its tips at about 0.85 and
  // -0.81, nearly centred.
  static const Sprite star = Paint(128, [](Brush& brush) { FacetedStar(brush, {0, -0.07f}, 0.92f, theme::Gold); });
  return star;
}

Sprite DimStar() {
  static const Sprite star = Paint(128, [](Brush& brush) {
    FacetedStar(brush, {0, -0.07f}, 0.92f, Color::Hex(0x53658A));
  });
  return star;
}

Sprite Arrow() {
  static const Sprite arrow = Paint(96, [](Brush& brush) {
    const float edge = ToPolygon(brush.At, {{0, 0.82f}, {0.58f, -0.62f}, {0, -0.28f}, {-0.58f, -0.62f}});
    brush.Fill(edge - 0.14f, theme::Night);
    brush.Fill(edge, Color::White.Shaded(brush.At.x < 0 ? 1 : 0.84f));
  });
  return arrow;
}

Sprite Helicopter() {
  static const Sprite helicopter = Paint(96, [](Brush& brush) {
    const struct {
      Vec2 from, to;
      float radius;
    } strokes[] = {{{0.05f, -0.05f}, {0.45f, -0.08f}, 0.34f}, {{-0.8f, 0.08f}, {0, 0.02f}, 0.08f},
                   {{-0.8f, 0.08f}, {-0.88f, 0.36f}, 0.07f},  {{-0.45f, 0.56f}, {0.9f, 0.56f}, 0.055f},
                   {{0.22f, 0.2f}, {0.22f, 0.56f}, 0.06f},    {{-0.15f, -0.6f}, {0.72f, -0.6f}, 0.055f},
                   {{0.08f, -0.3f}, {0.04f, -0.6f}, 0.045f},  {{0.45f, -0.3f}, {0.49f, -0.6f}, 0.045f}};
    for (const auto& stroke : strokes)
      brush.Fill(ToSegment(brush.At, stroke.from, stroke.to) - stroke.radius, Color::White);
  });
  return helicopter;
}

Sprite Rays() {
  static const Sprite rays = Paint(192, [](Brush& brush) {
    // A whole number of waves, twelve, lets the rays meet without a seam where the angle jumps.
    const float ray = Ease(0.5f + 1.6f * std::sin(std::atan2(brush.At.y, brush.At.x) * 12));
    brush.Result = Color::White.WithAlpha((0.25f + 0.75f * ray) * Ease(1 - brush.At.Length()));
  });
  return rays;
}

Sprite Crest() {
  static const Sprite crest = Paint(256, [](Brush& brush) {
    Shield(brush, theme::Gold, Color::Hex(0x1F6FE0));
    // Taking the absolute distance from radius 0.45 turns a disc into a ring 0.036 wide.
    brush.Fill(Abs(Distance(brush.At, {0, 0.06f}) - 0.45f) - 0.018f, Color::White.WithAlpha(0.6f));
    FacetedStar(brush, {0, 0.06f}, 0.38f, Color::Hex(0xF4F8FF));
  });
  return crest;
}

const std::vector<RankItem>& Ranks() {
  static const std::vector<RankItem> ranks = [] {
    std::vector<RankItem> list;
    for (const char* name :
         {"学员 Cadet", "警员 Officer", "警士 Corporal", "探员 Detective", "警长 Sergeant", "警尉 Lieutenant",
          "队长 Captain", "督察 Inspector", "警司 Major", "指挥官 Commander", "局长 Chief", "总监 Marshal"}) {
      // The size before the push is the new item's tier, so reordering the names also changes
      // which badge they get.
      list.push_back({Badge(static_cast<int>(list.size())), name});
    }
    return list;
  }();
  return ranks;
}

}  // namespace content::emblems
