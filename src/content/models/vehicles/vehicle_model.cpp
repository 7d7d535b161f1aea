/*
 * Collects a vehicle's meshes and supplies the parts that several kinds of vehicle share. A maker
 * calls Add for each piece, and CachedModel runs it once per level of detail: the plain pieces are
 * merged into the whole, while the full ones are kept separate so that they can move. The
 * coachwork helpers draw into whatever builder they are given, and the paint they set stays in
 * force after they return.
 */
#include "content/models/vehicles/vehicle_model.h"

#include <map>
#include <mutex>

namespace content {

// Steps apply to a point in reverse order of the calls: first minus the position, then the inverse
// rotation. With a pivot at (0, 3, 0), a corner drawn at (1, 3, 0) is stored as (1, 0, 0).
void VehicleModel::Add(std::string name, const Pose& pivot, const std::function<void(MeshBuilder&)>& model) {
  MeshBuilder m;
  m.Turn(pivot.Rotation.Inverse()).Move(-pivot.Position);
  model(m);
  // A piece without faces is dropped, so Find can return null for a name that was added.
  if (!m.Empty()) Pieces.push_back({std::move(name), pivot, m.Build()});
}

// The pointer leads into Pieces, so a later Add may invalidate it. Among equal names the first
// wins.
const VehicleModel::Piece* VehicleModel::Find(std::string_view name) const {
  const auto found = std::ranges::find(Pieces, name, &Piece::Name);
  return found == Pieces.end() ? nullptr : &*found;
}

const VehicleModel& CachedModel(const std::string& name, const std::function<VehicleModel(Detail)>& model,
                                float coarseShare) {
  static std::mutex guard;
  static std::map<std::string, VehicleModel> models;
  // Held while the model is being built, so that two threads cannot make the same one. `model`
  // must therefore not call CachedModel itself, as this mutex cannot be locked twice by one
  // thread.
  const std::lock_guard lock(guard);
  // `coarseShare` and `model` count on the first call alone. References stay valid as the map
  // grows, because its nodes do not move.
  if (const auto found = models.find(name); found != models.end()) return found->second;

  MeshBuilder whole;
  for (const auto& piece : model(Detail::Plain).Pieces) {
    // Undoes the shift made in Add, putting each piece back in its place on the vehicle. Push and
    // Pop keep one piece's pose from carrying over to the next.
    whole.Push().Move(piece.Pivot.Position).Turn(piece.Pivot.Rotation).Append(*piece.Shape).Pop();
  }
  VehicleModel& made = models[name] = model(Detail::Full);
  made.Whole = whole.Build();
  if (coarseShare > 0) {
    made.Coarse = made.Whole->Simplified(coarseShare);
    // Only the renderer reads a stand-in.
    made.Coarse->ForgetVertices();
  }
  return made;
}

namespace coachwork {
namespace {

/// A letter as strokes on a grid three wide and five high: pairs of digits, with a blank between strokes.
std::string_view StrokesOf(char letter) {
  // The first digit of a pair is the column and the second the row, counted from the bottom. L is
  // (0, 4), (0, 0), (2, 0): down the left side, then along the foot.
  switch (letter) {
    case 'A': return "00042420 0222";
    case 'C': return "24040020";
    case 'E': return "24040020 0212";
    case 'F': return "240400 0212";
    case 'I': return "1014";
    case 'L': return "040020";
    case 'N': return "00042024";
    case 'O': return "0004242000";
    case 'P': return "0004242202";
    case 'R': return "0004242202 1220";
    case 'S': return "240402222000";
    case 'T': return "0424 1410";
    case 'U': return "04002024";
    case 'V': return "041024";
    case 'W': return "0400122024";
    case 'X': return "0024 0420";
    case 'Y': return "041224 1210";
    default: return "";
  }
}

}  // namespace

// Only full detail switches to section 1; plain glass stays in the section of the body and so in
// one opaque mesh.
void PaintGlass(MeshBuilder& m, Detail detail) {
  if (detail == Detail::Full) {
    m.Section(1).Paint(palette::Glass.WithAlpha(0.42f), finish::Glass);
  } else {
    m.Paint(palette::Glass, finish::Glass);
  }
}

void Pane(MeshBuilder& m, Detail detail, const Color& paint, const std::array<Vec3, 4>& corners, Vec3 outwards,
          float frame) {
  std::vector<Vec3> glass;
  for (size_t i = 0; i < 4; ++i) {
    const Vec3 corner = corners[i];
    // Moves the corner by `frame` along both edges that meet there: (0, 0) in an upright rectangle
    // becomes (0.05, 0.05) for a frame of 0.05. Where the corner is not a right angle, the bar
    // comes out narrower.
    glass.push_back(
        corner + ((corners[(i + 1) % 4] - corner).Normalized() + (corners[(i + 3) % 4] - corner).Normalized()) * frame);
  }
  for (size_t i = 0; i < 4; ++i) {
    const std::vector<Vec3> bar{corners[i], corners[(i + 1) % 4], glass[(i + 1) % 4], glass[i]};
    m.Paint(paint, finish::Gloss).Face(bar, outwards);
    if (detail == Detail::Full) m.Paint(Trim).Face(bar, -outwards);
  }
  PaintGlass(m, detail);
  m.Face(glass, outwards).Section(0);
}

void Lettering(MeshBuilder& m, std::string_view word, float height, Vec3 outwards,
               const std::function<Vec3(Vec2)>& place) {
  const float cell = height / 4, pen = cell * 0.42f, gap = cell * 1.5f;
  const auto widthOf = [&](char letter) { return letter == 'I' ? 0 : 2 * cell; };
  // Starts at the left edge of the first letter. At a height of 0.4 the cell is 0.1 and the gap
  // 0.15, so two letters 0.2 wide span 0.55, and x = 0.075 - 0.35 = -0.275.
  float x = gap / 2;
  for (const char letter : word) x -= (widthOf(letter) + gap) / 2;
  for (const char letter : word) {
    const float left = x + widthOf(letter) / 2 - cell;
    for (const std::string& stroke : Split(StrokesOf(letter), ' ')) {
      const auto point = [&](size_t i) { return Vec2{left + (stroke[i] - '0') * cell, (stroke[i + 1] - '2') * cell}; };
      for (size_t i = 0; i + 3 < stroke.size(); i += 2) {
        const Vec2 along = (point(i + 2) - point(i)).Normalized() * pen, across{-along.y, along.x};
        // Lengthening both ends by half the pen's width fills the corners where strokes meet.
        const Vec2 from = point(i) - along, to = point(i + 2) + along;
        m.Face({place(from - across), place(to - across), place(to + across), place(from + across)}, outwards);
      }
    }
    x += widthOf(letter) + gap;
  }
}

void SideLettering(MeshBuilder& m, std::string_view word, float height, float side, Vec3 centre,
                   const std::function<float(float, float)>& halfWidth) {
  Lettering(m, word, height, {side, 0, 0}, [&](Vec2 p) {
    // Multiplying by the side turns the writing round on the left, so that it reads forwards from
    // either side. Asking for the half width at each point lets it follow a curved flank, 12 mm
    // clear of the paint.
    const float y = centre.y + p.y, z = centre.z + p.x * side;
    return Vec3{side * (halfWidth(y, z) + 0.012f), y, z};
  });
}

// The weights follow how bright each channel looks. Full yellow gives 0.9 and gets navy; full red
// gives 0.3 and gets white.
Color InkOn(const Color& ground) {
  return 0.3f * ground.r + 0.6f * ground.g + 0.1f * ground.b > 0.55f ? palette::Navy : palette::White;
}

void Wheel(MeshBuilder& m, Detail detail, Vec3 centre, float radius, float width, const Color& rim, int spokes) {
  const float half = width / 2, hub = radius * 0.64f;
  m.Push().Move(centre).Smooth().Paint(palette::Tyre);
  if (detail == Detail::Plain) {
    m.Cylinder({-half, 0, 0}, {half, 0, 0}, radius, 12);
    m.Mirrored([&] {
      // Wedges in two shades pass for spokes.
      for (int i = 0; i < 10; ++i) {
        const auto edge = [&](int k) { return Vec3{half + 0.01f, hub * SinDeg(36.f * k), hub * CosDeg(36.f * k)}; };
        m.Paint(i % 2 ? rim : rim.Shaded(0.55f), finish::Satin)
            .Face({{half + 0.01f, 0, 0}, edge(i), edge(i + 1)}, Vec3::Right);
      }
    });
    m.Smooth(false).Pop();
    return;
  }
  const float edge = radius * 0.9f, tread = half * 0.7f;
  // The profile is turned about y and then tipped onto x, the axle. Its eight points make segments
  // 0 to 6, of which the first and last are the lips of the rim.
  m.At({}, {0, 0, 90}, [&] {
    m.Lathe({{hub * 0.88f, -half},
             {hub, -half},
             {edge, -half},
             {radius, -tread},
             {radius, tread},
             {edge, half},
             {hub, half},
             {hub * 0.88f, half}},
            14, [&](int segment, int) { m.Paint(segment == 0 || segment == 6 ? rim : palette::Tyre); });
  });
  m.Smooth(false).Mirrored([&] {
    // With spokes this is the dark gap behind them, set 2 cm in; without, it is the face of the
    // rim itself.
    m.Paint(spokes > 0 ? palette::Black : rim).Disc({half - 0.02f, 0, 0}, Vec3::Right, hub, 10);
    m.Paint(rim, finish::Gloss).Disc({half + 0.006f, 0, 0}, Vec3::Right, hub * 0.3f, 6);
    for (int spoke = 0; spoke < spokes; ++spoke) {
      m.At({}, {360.f * spoke / spokes, 0, 0}, [&] {
        // Half a spoke's width, shrinking as their number grows, so that together they take up the
        // same share of the rim.
        const float w = hub * 0.7f / spokes;
        m.Face({{half, 0, -w}, {half, 0, w}, {half, hub * 0.9f, w}, {half, hub * 0.9f, -w}}, Vec3::Right);
      });
    }
  });
  m.Pop();
}

void Seat(MeshBuilder& m, Vec3 hips, const Color& color) {
  m.Paint(color).Box(hips + Vec3{0, -0.14f, 0.1f}, {0.46f, 0.1f, 0.5f});
  m.Taper(hips + Vec3{0, -0.12f, -0.2f}, {0.46f, 0.12f}, {0.38f, 0.08f}, 0.64f, {0, -0.1f});
  m.Box(hips + Vec3{0, 0.62f, -0.29f}, {0.22f, 0.16f, 0.08f});
}

void LightBar(MeshBuilder& m, Vec3 base, float width) {
  m.Paint(Trim).Block(base, {width * 0.92f, 0.05f, 0.2f});
  const auto lens = [&](float x, float share, const Color& color) {
    m.Paint(color, {.Gloss = 160, .Glow = 90});
    // The shares add up to 1 and the centres are spaced to match: from -0.5 to -0.1, to 0.1, to
    // 0.5 of the width, so the lenses meet without gaps at the foot.
    m.Taper(base + Vec3{x * width, 0.05f, 0}, {share * width, 0.26f}, {share * width - 0.03f, 0.17f}, 0.09f);
  };
  lens(-0.3f, 0.4f, Color::Hex(0xF0261E));
  lens(0, 0.2f, palette::White);
  lens(0.3f, 0.4f, Color::Hex(0x1E5CFF));
}

// Needs at least one key. Past the last key its y holds; between (0, 1) and (2, 3), an x of 1
// gives 2.
float Between(const Outline& keys, float x) {
  for (size_t i = 1; i < keys.size(); ++i) {
    if (x <= keys[i].x) return Lerp(keys[i - 1].y, keys[i].y, InverseLerp(keys[i - 1].x, keys[i].x, x));
  }
  return keys.back().y;
}

}  // namespace coachwork
}  // namespace content
