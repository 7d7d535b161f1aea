/*
 * Models the rooms of the headquarters in code and puts them into the scene. Architect draws the
 * rooms into two mesh builders, one for the shell and one for the furniture, and gathers a list of
 * boxes beside them; the meshes are only seen, while the boxes become the colliders. Anything that
 * should stop a person has to be added to the boxes as well as drawn. Furnish turns the result
 * into nodes and then adds what is not part of those meshes: signs, weapons on the walls, dummies,
 * the map and the staff.
 */
#include "content/headquarters/rooms.h"

#include <mutex>

#include "content/map/map_picture.h"
#include "content/models/people/person.h"
#include "content/models/weapons.h"
#include "engine/physics/collider.h"
#include "engine/render/marks.h"

namespace content::rooms {
namespace {

using namespace palette;

constexpr float Height = 3.6f, WallThickness = 0.2f, Dado = 1.05f;  // metres
constexpr Finish LitWall{.Glow = 125}, LitCeiling{.Glow = 170};
constexpr Color Oak = Color::Hex(0xc49a68), LockerBlue = Color::Hex(0x4d7fc4);

/// The building, modelled once: the sun lights it through its shell, which casts no shadow.
struct Building {
  MeshPtr Shell, Furniture;
  std::vector<Bounds> Solids;
};

// Good for one Design call, since its list of solids only grows. The dice have a fixed seed, so
// each design comes out alike; a new roll or a changed order of rooms alters the random details
// that follow.
class Architect {
 public:
  Building Design() {
    Lobby();
    Airlock();
    ChangingRoom();
    BriefingRoom();
    Armoury();
    Range();
    // One slab under all rooms and, next, one over them: the rooms' floors and ceilings have no
    // boxes of their own. Both reach a metre past the outer rooms, as x = -16 does past the
    // changing room's -15.
    solids.push_back({{-16, -1, -11}, {18, 0, 27}});
    solids.push_back({{-16, Height, -11}, {18, Height + 1, 27}});
    return {shell.Build(), m.Build(), solids};
  }

 private:
  struct Decor {
    Color Floor, Wall, Dado;
    Pattern Flooring = Pattern::Paving;
  };

  /// A room's floor, lit ceiling and four walls, which have a doorway wherever one of `doors` lies on them.
  void Room(Rect plan, const Decor& decor, std::vector<Vec3> doors, bool north = true, bool south = true) {
    // A plan's y is the world's z.
    const Vec3 centre{plan.Centre().x, 0, plan.Centre().y};
    shell.Paint(decor.Floor, decor.Flooring).Floor(centre, plan.Size());
    // The corners run clockwise as seen from above, which keeps the room on the right of each
    // wall, where Wall draws its face. Side 1 is the north wall (high z) and side 3 the south.
    const std::array<Vec3, 4> corners = {{{plan.x, 0, plan.y},
                                          {plan.x, 0, plan.High().y},
                                          {plan.High().x, 0, plan.High().y},
                                          {plan.High().x, 0, plan.y}}};
    Overhead(centre, plan.Size(), 0, Silver, LitCeiling);
    for (float x = plan.x + 2; x < plan.High().x; x += 3.3f) {
      for (float z = plan.y + 2; z < plan.High().y; z += 4)
        Overhead({x, 0, z}, {0.5f, 1.8f}, 0.02f, Color::White, finish::Glow);
    }
    for (std::size_t side = 0; side < corners.size(); ++side) {
      if ((side == 1 && !north) || (side == 3 && !south)) continue;
      Vec3 from = corners[side];
      const Vec3 to = corners[(side + 1) % 4], along = (to - from).Normalized();
      // Doors on one wall must be listed in the order of the walk, since `from` moves past each of
      // them.
      for (const Vec3 door : doors) {
        // `along` has length 1, so this is the door's distance from the wall's line in metres. The
        // rooms on both sides of a doorway can thus be given the same door, and each finds the
        // wall that it belongs to.
        if (Cross(door - from, along).Length() > 0.01f) continue;
        const Vec3 near = door - along * DoorWidth / 2, far = door + along * DoorWidth / 2;
        Wall(from, near, 0, decor);
        Wall(near, far, DoorHeight, decor);
        DoorFrame(near, far);
        from = far;
      }
      Wall(from, to, 0, decor);
    }
  }

  void Overhead(Vec3 centre, Vec2 size, float drop, Color color, Finish surface) {
    // A floor turned over, so that it faces down; `drop` keeps lamps just below the ceiling
    // instead of in its plane.
    shell.Paint(color, surface).At(centre.WithY(Height - drop), {180, 0, 0}, [&] { shell.Floor({}, size); });
  }

  /// Seen only from its right-hand side, so that a camera outside the room looks in.
  void Wall(Vec3 from, Vec3 to, float bottom, const Decor& decor) {
    // The cross product points to the right of the walk. The face lies 0.1 m inside the room's
    // line, and a neighbour's lies 0.1 m on the other side, which makes a full wall of 0.2 m.
    const Vec3 inwards = Cross(Vec3::Up, to - from).Normalized(), a = from + inwards * WallThickness / 2,
               b = to + inwards * WallThickness / 2;
    // Clips a stripe to what lies above `bottom`. Over a door the lower stripes fall away, and the
    // top one begins at the lintel instead of at 1.11 m.
    const auto band = [&](float low, float high, Color color) {
      if (high > bottom)
        shell.Paint(color, LitWall)
            .Face({a.WithY(Max(low, bottom)), b.WithY(Max(low, bottom)), b.WithY(high), a.WithY(high)}, inwards);
    };
    band(0, 0.12f, Charcoal);
    band(0.12f, Dado, decor.Dado);
    band(Dado, Dado + 0.06f, Gold);
    band(Dado + 0.06f, Height, decor.Wall);
    // `from` and `b` are opposite corners: the whole length, and the 0.1 m between the line and
    // the face. Starting at `bottom` leaves the doorway under a lintel open.
    solids.push_back({Min(from, b).WithY(bottom), Max(from, b).WithY(Height)});
  }

  // Rooms on both sides draw the same frame in the same place. Its posts are 0.26 m thick and
  // stand 3 cm proud of the 0.2 m wall; they have no boxes.
  void DoorFrame(Vec3 near, Vec3 far) {
    shell.Paint(Navy);
    for (const Vec3 post : {near, far}) shell.Block(post, {0.26f, DoorHeight, 0.26f});
    shell.Beam(near.WithY(DoorHeight), far.WithY(DoorHeight), 0.28f, 0.16f);
  }

  /// A bevelled block that stands in the way.
  void Solid(Vec3 base, Vec3 size, Color color) {
    m.Paint(color, finish::Satin).BevelBox(base + Vec3::Up * size.y / 2, size, 0.03f);
    solids.push_back({base - size.Flat() / 2, base + size.Flat() / 2 + Vec3::Up * size.y});
  }

  // `height` is the top of the oak slab, so things placed at that height stand on it. The box ends
  // 5 cm lower, with the body.
  void Counter(Vec3 base, Vec2 size, float height = 1.05f) {
    Solid(base, {size.x, height - 0.05f, size.y}, PoliceBlue);
    m.Paint(Oak, finish::Satin).BevelBox(base.WithY(height - 0.025f), {size.x + 0.14f, 0.05f, size.y + 0.14f}, 0.015f);
  }

  /// A table or a bench: a top on two steel frames.
  void Trestle(Vec3 base, Vec2 size, float height) {
    m.Paint(Oak, finish::Satin).BevelBox(base.WithY(height), {size.x, 0.06f, size.y}, 0.015f).Paint(Steel);
    const bool alongX = size.x > size.y;
    for (const float end : {-0.4f, 0.4f}) {
      m.Block(base + (alongX ? Vec3::Right * size.x : Vec3::Forward * size.y) * end,
              alongX ? Vec3{0.06f, height, size.y * 0.8f} : Vec3{size.x * 0.8f, height, 0.06f});
    }
    solids.push_back({base - Vec3{size.x, 0, size.y} / 2, base + Vec3{size.x / 2, height, size.y / 2}});
  }

  // Adds no box, so a chair stops nobody unless the caller adds one, as Lobby does for its row.
  void Chair(Vec3 base, float heading, Color color = Blue) {
    m.At(base, {0, heading, 0}, [&] {
      m.Paint(color)
          .BevelBox({0, 0.4f, 0.05f}, {0.48f, 0.07f, 0.48f}, 0.025f)
          .BevelBox({0, 0.74f, -0.21f}, {0.46f, 0.42f, 0.06f}, 0.025f);
      m.Paint(Steel).Mirrored([&] {
        m.Tube({{0.2f, 0, 0.25f}, {0.2f, 0.37f, 0.23f}, {0.2f, 0.37f, -0.2f}, {0.2f, 0, -0.24f}}, 0.015f, 4)
            .Beam({0.2f, 0.37f, -0.2f}, {0.2f, 0.6f, -0.22f}, 0.025f);
      });
    });
  }

  // `heading` is the way its user looks: the screen and the keyboard are on the -Z side.
  void Computer(Vec3 on, float heading) {
    m.At(on, {0, heading, 0}, [&] {
      m.Paint(Black)
          .BevelBox({0, 0.3f, 0}, {0.56f, 0.36f, 0.04f}, 0.01f)
          .Taper({0, 0, 0.03f}, {0.2f, 0.14f}, {0.05f, 0.03f}, 0.2f)
          .Block({0, 0, -0.22f}, {0.4f, 0.02f, 0.14f});
      m.Paint(Sky, finish::Glow).Box({0, 0.3f, -0.02f}, {0.5f, 0.3f, 0.005f});
    });
  }

  void Plant(Vec3 base) {
    m.Paint(White).Cone(base, base.WithY(0.5f), 0.2f, 0.28f, 8);
    for (int i = 0; i < 9; ++i) {
      const float share = static_cast<float>(i) / 9;
      // Each leaf is turned 1230 / 9 = 136.7 degrees from the last, close to the golden angle,
      // which spreads them evenly, while the tilt falls from 42 to 10 degrees.
      m.Paint(Leaf.Shaded(0.85f + share * 0.35f)).At(base.WithY(0.45f), {42 - 36 * share, share * 1230, 0}, [&] {
        m.Ellipsoid({0, 0.5f, 0}, {0.14f, 0.52f + 0.2f * share, 0.03f}, 5);
      });
    }
    solids.push_back({base - Vec3{0.25f, 0, 0.25f}, base + Vec3{0.25f, 1, 0.25f}});
  }

  /// A board on a wall that faces along `heading`, pinned with sheets.
  void NoticeBoard(Vec3 centre, float heading, int columns) {
    m.At(centre, {0, heading, 0}, [&] {
      const float width = 0.5f * static_cast<float>(columns);
      m.Paint(Brown).Box({}, {width + 0.3f, 1.4f, 0.04f}).Paint(Khaki, LitWall).Box({}, {width + 0.2f, 1.3f, 0.06f});
      for (int i = 0; i < columns * 2; ++i) {
        m.At({static_cast<float>(i / 2) * 0.5f + 0.25f - width / 2, i % 2 ? 0.3f : -0.3f, 0.035f},
             {0, 0, dice.Range(-6, 6)}, [&] {
               m.Paint(dice.Chance(0.25f) ? Yellow : White, LitWall).Box({}, {0.34f, 0.46f, 0.004f});
               m.Paint(dice.Chance(0.5f) ? SkinTan : Steel)
                   .Box({0, 0.06f, 0}, {0.17f, 0.19f, 0.008f})
                   .Paint(Red)
                   .Box({0, -0.13f, 0}, {0.24f, 0.035f, 0.008f});
             });
      }
    });
  }

  /// Daylight behind a blind.
  void Window(Vec3 centre, float heading) {
    shell.At(centre, {0, heading, 0}, [&] {
      shell.Paint(White, LitWall).Box({}, {2.6f, 1.6f, 0.06f}).Paint(Color::Hex(0xbfe3ff), finish::Glow).Mirrored([&] {
        shell.Box({0.62f, 0, 0}, {1.16f, 1.42f, 0.08f});
      });
      for (float y = 0.2f; y < 0.75f; y += 0.11f) shell.Paint(Cream, LitWall).Box({0, y, 0.05f}, {2.45f, 0.07f, 0.01f});
    });
  }

  /// The force's star on a ring, lying in the XZ plane.
  void Emblem(float radius) {
    shell.Paint(Gold, LitWall)
        .Disc(Vec3::Up * 0.004f, Vec3::Up, radius, 32)
        .Paint(Navy, LitWall)
        .Disc(Vec3::Up * 0.008f, Vec3::Up, radius * 0.93f, 32);
    Outline star;
    // Ten corners 36 degrees apart, by turns at 0.8 and 0.34 of the radius, give five points.
    for (int i = 0; i < 10; ++i)
      star.push_back(DirectionOf(static_cast<float>(i) * 36).XZ() * radius * (i % 2 ? 0.34f : 0.8f));
    shell.Paint(Gold, LitWall).ExtrudeY(star, 0.004f, 0.014f);
  }

  void Lobby() {
    Room({-7, -6, 14, 14}, {Color::Hex(0xd5d9de), Color::Hex(0xe4e9f0), PoliceBlue},
         {AirlockDoor, ChangingRoomDoor, ArmouryDoor, BriefingDoor});
    shell.At({0, 0, 1}, {}, [&] { Emblem(2.1f); });
    // Tilted by -90 degrees the emblem faces -Z, into the lobby, 2 cm before the wall's face at z
    // = 7.9.
    shell.At({4.2f, 2.3f, 7.88f}, {-90, 0, 0}, [&] { Emblem(0.8f); });
    Counter({4.3f, 0, 5.4f}, {4.4f, 0.8f});
    for (const float x : {3.2f, 5.4f}) Computer({x, 1.05f, 5.4f}, 180);
    for (const float x : {-5.9f, -5.3f, -4.7f, -4.1f, -3.5f}) Chair({x, 0, 7.4f}, 180);
    solids.push_back({{-6.2f, 0, 7.1f}, {-3.2f, 0.5f, 7.9f}});
    NoticeBoard({-4.7f, 2.1f, 7.88f}, 180, 5);
    NoticeBoard({6.88f, 2, -3.2f}, -90, 4);
    for (const Vec3 spot : {Vec3{-2, 0, 7.4f}, {-6.3f, 0, -5.3f}, {6.3f, 0, -5.3f}, {-6.3f, 0, 3.2f}, {6.3f, 0, -1}})
      Plant(spot);
    for (const float x : {-4.2f, 4.2f}) Window({x, 2.1f, -5.9f}, 0);
    Trestle({4.2f, 0, -5.3f}, {2.4f, 0.5f}, 0.45f);

    Solid({-6.45f, 0, -2.4f}, {0.8f, 1.9f, 1.1f}, Red);
    m.Paint(Sky, finish::Glow).Box({-6.05f, 1.2f, -2.52f}, {0.02f, 1.1f, 0.66f});
    for (int i = 0; i < 12; ++i)
      m.Paint(dice.Chance(0.5f) ? Orange : Green)
          .Box({-6.03f, 0.8f + 0.26f * static_cast<float>(i / 3), -2.72f + 0.2f * static_cast<float>(i % 3)},
               {0.02f, 0.16f, 0.1f});
    Solid({-6.55f, 0, -3.6f}, {0.4f, 1, 0.4f}, White);
    m.Paint(Sky, finish::Gloss).Capsule({-6.55f, 1.15f, -3.6f}, {-6.55f, 1.35f, -3.6f}, 0.15f, 0.15f);
  }

  void Airlock() {
    Room({-2, -10, 4, 4}, {Steel, Silver, Navy}, {AirlockDoor});
    // The street door is only modelled onto an unbroken wall, since it isn't among the room's
    // doors; leaving works through the trigger that headquarters.cpp puts at StreetDoor.
    shell.Paint(Navy).Box(StreetDoor + Vec3{0, 1.35f, 0.1f}, {2.6f, 2.7f, 0.06f});
    shell.Paint(Color::Hex(0xe6f4ff), finish::Glow).Mirrored([&] {
      shell.Box(StreetDoor + Vec3{0.6f, 1.35f, 0.1f}, {1.08f, 2.45f, 0.1f});
    });
  }

  void Lockers(Vec3 middle, float heading, int count) {
    const Vec3 size{0.55f * static_cast<float>(count), 2, 0.5f};
    // The box is aligned with the axes, so width and depth swap for a heading of 90 or -90. Any
    // other heading must be 0 or 180.
    Solid(middle, Abs(heading) == 90 ? Vec3{size.z, size.y, size.x} : size, Navy);
    m.At(middle, {0, heading, 0}, [&] {
      for (float x = 0.275f - size.x / 2; x < size.x / 2; x += 0.55f) {
        m.Paint(LockerBlue, LitWall)
            .Box({x, 1.03f, 0.25f}, {0.49f, 1.82f, 0.03f})
            .Paint(Chrome)
            .Box({x + 0.16f, 1.05f, 0.27f}, {0.03f, 0.16f, 0.03f})
            .Paint(Navy);
        for (const float y : {1.6f, 1.68f, 1.76f}) m.Box({x, y, 0.265f}, {0.3f, 0.03f, 0.01f});
      }
    });
  }

  void ChangingRoom() {
    Room({-15, -3, 8, 8}, {Color::Hex(0xb9d3dc), Color::Hex(0xe9f1f0), Teal}, {ChangingRoomDoor});
    Lockers({-11.2f, 0, 4.62f}, 180, 12);
    Lockers({-11.2f, 0, -2.62f}, 0, 12);
    for (const float z : {-1.6f, 3.6f}) Trestle({-11.2f, 0, z}, {3.4f, 0.4f}, 0.45f);
    m.Paint(Oak)
        .Box({-14.88f, 1.4f, 1}, {0.06f, 2.3f, 1.9f})
        .Paint(Color::Hex(0xcfe6f2), Finish{.Gloss = 255, .Glow = 110})
        .Box({-14.86f, 1.4f, 1}, {0.06f, 2.14f, 1.74f});
    m.Paint(Navy).Disc({-12, 0.006f, 1}, Vec3::Up, 1.3f, 24);
    for (const float z : {-0.9f, 2.9f}) m.Paint(Steel).Cylinder({-14.2f, 0, z}, {-14.2f, 0.12f, z}, 0.45f, 14);
    // Tall enough to enclose the dummies that AddDisplays stands on these plinths, at 0.12 m; they
    // are given no colliders there.
    for (const float z : {-0.9f, 2.9f}) solids.push_back({{-14.5f, 0, z - 0.3f}, {-13.9f, 1.9f, z + 0.3f}});
  }

  void BriefingRoom() {
    Room({-5, 8, 10, 9}, {Slate, Cream, Maroon, Pattern::Grain}, {BriefingDoor});
    m.Paint(Black).BevelBox({0, 2, 16.86f}, {2.9f, 2.7f, 0.1f}, 0.02f);
    for (const float side : {-1.f, 1.f}) {
      NoticeBoard({3.15f * side, 2.05f, 16.88f}, 180, 4);
      Window({4.9f * side, 2.1f, 12.5f}, -90 * side);
      for (const float z : {10.9f, 12.9f}) {
        Trestle({2.9f * side, 0, z}, {2.6f, 0.7f}, 0.74f);
        for (const float x : {2.2f, 3.6f}) Chair({x * side, 0, z - 0.6f}, dice.Range(-12, 12), Maroon);
        m.Paint(White).Box({2.2f * side, 0.775f, z}, {0.22f, 0.01f, 0.3f});
      }
      Plant({4.3f * side, 0, 16.2f});
    }
  }

  void Armoury() {
    // No north wall: the room opens into the range, which leaves out its south wall and has no
    // door of its own.
    Room({7, -3, 10, 8}, {Concrete, Silver, Olive, Pattern::Grain}, {ArmouryDoor}, false);
    m.Paint(Cream, LitWall).Box({16.87f, 2.1f, 1}, {0.06f, 2, 6.6f}).Box({12, 2.1f, -2.87f}, {6.6f, 2, 0.06f});
    Counter({15.1f, 0, 1}, {0.8f, 4.6f});
    Computer({15.1f, 1.05f, -0.6f}, -90);
    for (const Vec3 spot : {Vec3{8, 0, -2.3f}, {8, 0.5f, -2.3f}, {9.2f, 0, -2.3f}, {8, 0, 3.6f}}) {
      Solid(spot, {1, 0.5f, 0.6f}, Olive);
      m.Paint(Yellow).Box(spot + Vec3::Up * 0.25f, {0.4f, 0.12f, 0.61f});
    }
    Trestle({12.4f, 0, -2.3f}, {3.6f, 0.7f}, 0.85f);
  }

  void Range() {
    Room({7, 5, RangeWidth, 21}, {Steel, Grey, Charcoal, Pattern::Grain}, {}, true, false);
    shell.Paint(Yellow, LitWall).Floor({12, 0.004f, 5.1f}, {RangeWidth, 0.2f});
    Counter(FiringLine, {RangeWidth - 0.3f, 0.5f}, 0.95f);
    for (const float x : {7.3f, 16.7f}) Solid(FiringLine.WithX(x), {0.3f, Height, 0.5f}, Navy);
    m.Paint(Navy).Box(FiringLine.WithY(3.3f), {RangeWidth, 0.6f, 0.3f});
    for (const float x : {9.5f, 12.f, 14.5f}) shell.Paint(White).Floor({x, 0.004f, 16.5f}, {0.08f, 18});
    for (const float row : TargetRows) {
      Solid(FiringLine + Vec3::Forward * (row - 0.4f), {RangeWidth - 0.3f, 0.4f, 0.25f}, Charcoal);
      for (float x = 7.6f; x < 16.6f; x += 0.8f)
        m.Paint(Yellow, LitWall).Box({x, 0.2f, FiringLine.z + row - 0.53f}, {0.4f, 0.22f, 0.01f});
    }
    m.Paint(Earth, Pattern::Grain).ExtrudeX({{23.6f, 0}, {25.9f, 0}, {25.9f, 2}}, 7.1f, 16.9f);
  }

  MeshBuilder shell, m;
  std::vector<Bounds> solids;
  Dice dice{5};
};

/// Read by someone who looks along `heading`.
void AddSign(Node& parent, Vec3 place, float heading, std::string text, Color tint = White) {
  Node& sign = parent.AddChild("Sign", place, Quat::Yaw(heading));
  Show(sign, CachedMesh("headquarters/sign",
                        [](MeshBuilder& m) {
                          m.Paint(Navy, LitWall).BevelBox({}, {3, 0.5f, 0.08f}, 0.02f);
                        }))
      .CastsShadow = false;
  // The panel is 8 cm thick, so its front is at 4 cm and the words float 2 cm before it, on the
  // reader's side.
  auto& words = sign.AddChild("Text", Vec3::Back * 0.06f).Add<WorldText>();
  words.Text = std::move(text);
  words.Size = 0.28f;
  words.Tint = tint;
  words.Outline = false;
}

void AddSigns(Node& parent) {
  const auto over = [&](Vec3 door, float heading, const char* text, Color tint = White) {
    // The wall's face is 0.1 m from the door's line and half the panel is 0.04 m, so 0.15 m leaves
    // it 1 cm clear of the wall.
    AddSign(parent, door + Vec3::Up * 3.05f - DirectionOf(heading) * 0.15f, heading, text, tint);
  };
  over(ChangingRoomDoor, -90, "更衣室 Lockers");
  over(ArmouryDoor, 90, "军械库 Armoury");
  over(BriefingDoor, 0, "任务室 Briefing");
  over(AirlockDoor, 180, "出口 Exit", Lime);
  AddSign(parent, FiringLine + Vec3{0, 3.3f, -0.2f}, 0, "射击场 Range");
}

void AddStaff(Node& parent, const Look& look, Vec3 place, float heading, const char* doing) {
  Node& person = parent.AddChild("Staff", place, Quat::Yaw(heading));
  AddPerson(person, look, ExtraGraph()).Play(doing);
  person.Tag = Tag::Pedestrian;
  person.Add<CapsuleCollider>(0.28f, 1.8f, Vec3::Up * 0.9f);
}

void AddDisplays(Node& parent) {
  // Value 0 of the enum gets no hook, as the model is i + 1, and CarlGustav is the last one shown.
  // The first ten hang on the south wall and the rest on the east one, which has places for ten
  // more.
  for (int i = 0; i < static_cast<int>(Config::WeaponEnum::CarlGustav); ++i) {
    // For i = 13: 13 % 10 / 2 = 1, so 1.25 - 2.7 = -1.45 m along, in the lower row because 13 is
    // odd.
    const float along = static_cast<float>(i % 10 / 2) * 1.25f - 2.7f, height = i % 2 ? 1.7f : 2.5f;
    Node& hook = i < 10 ? parent.AddChild("Rack", {12 + along, height, -2.78f}, Quat::Yaw(90))
                        : parent.AddChild("Rack", {16.75f, height, 1 + along});
    WeaponModel(hook.SetLocalScale(Vec3::One * (i < 4 ? 1.6f : 1.1f)), static_cast<Config::WeaponEnum>(i + 1))
        .CastsShadow = false;
  }
  Show(parent.AddChild("Dummy", {-14.2f, 0.12f, -0.9f}, Quat::Yaw(70)), StillPerson(OfficerLook(4), Stance::Standing));
  Show(parent.AddChild("Dummy", {-14.2f, 0.12f, 2.9f}, Quat::Yaw(110)), StillPerson(OfficerLook(7), Stance::Standing));

  const MeshPtr screen = CachedMesh("headquarters/screen", [](MeshBuilder& m) {
    m.Paint(Color::White).Quad({-1.3f, -1.25f, 0}, {-1.3f, 1.25f, 0}, {1.3f, 1.25f, 0}, {1.3f, -1.25f, 0}, {1, 1});
  });
  Show(parent.AddChild("Map", {0, 2, 16.8f}), screen,
       std::make_shared<Material>(Material{.MainTexture = MapPicture(), .Shade = Shading::Unlit}))
      .CastsShadow = false;
}

}  // namespace

void Furnish(Node& headquarters) {
  // The building is kept while a headquarters shows it, and modelled again after the city has had it alone.
  static std::mutex guard;
  static std::weak_ptr<const Building> kept;
  std::shared_ptr<const Building> building;
  {
    const std::scoped_lock lock(guard);
    building = kept.lock();
    if (!building) {
      auto designed = std::make_shared<Building>(Architect().Design());
      // Nothing reads its vertices once the renderer has them: its solids are boxes of their own.
      designed->Shell->ForgetVertices();
      designed->Furniture->ForgetVertices();
      kept = building = std::move(designed);
    }
  }
  Node& inside = headquarters.AddChild("Building").SetLayer(GroundLayer);
  Show(inside.AddChild("Shell"), building->Shell).CastsShadow = false;
  Show(inside.AddChild("Furniture"), building->Furniture);
  // All boxes sit on the Building node and so on GroundLayer: tables and walls are on the same
  // layer as the floor.
  for (const Bounds& solid : building->Solids) inside.Add<BoxCollider>(solid.Size(), solid.Centre());

  Node& fittings = headquarters.AddChild("Fittings");
  AddSigns(fittings);
  AddDisplays(fittings);
  // Staff places depend on the furniture: this one stands behind the lobby counter at z = 5.4, the
  // fourth behind the armoury's at x = 15.1.
  AddStaff(fittings, OfficerLook(1), {4.3f, 0, 6.5f}, 190, "phonelong");
  AddStaff(fittings, OfficerLook(2), {-4.6f, 0, 4.6f}, 120, "Talk");
  AddStaff(fittings, OfficerLook(5), {-3.6f, 0, 4}, -60, "waiting");
  AddStaff(fittings, OfficerLook(6), {16.1f, 0, 1.4f}, -90, "waiting");
  AddStaff(fittings, OfficerLook(7), {2.1f, 0, 15.8f}, 205, "Talk");
}

}  // namespace content::rooms
