/*
 * Builds car meshes from a table of body proportions and a look made of style, livery and extras.
 * The lower body is a half cross-section sampled at stations along Z, joined into faces and
 * mirrored; windows, roof, lamps and extras are then placed from the same height and width
 * functions. Parts that can move become pieces with their own pivots, and the driver's door is cut
 * out of the shell by sorting its faces between two passes. Full detail adds a hollow cabin, seats
 * and a steering wheel. Results are cached under names made from the look, and a second route
 * merges everything but the wheels into one plain mesh.
 */
#include "content/models/vehicles/car_model.h"

namespace content {

using namespace coachwork;

namespace {

// clang-format off
constexpr CarShape Shapes[] = {
//  length width clear wheel   axles           nose   belt   tail   roof    screen roof front, rear  back
    {4.6f, 1.84f, .20f, .34f,  1.40f, -1.35f,  .76f,  .96f,  .98f, 1.45f,   0.95f,  0.25f, -0.95f, -1.55f},  // Saloon
    {3.9f, 1.76f, .20f, .32f,  1.22f, -1.28f,  .76f,  .96f, 1.00f, 1.50f,   0.85f,  0.20f, -1.40f, -1.84f},  // Hatchback
    {4.7f, 1.84f, .20f, .34f,  1.45f, -1.35f,  .76f,  .96f, 1.00f, 1.48f,   1.00f,  0.30f, -1.90f, -2.24f},  // Estate
    {5.2f, 1.94f, .22f, .35f,  1.60f, -1.40f,  .86f,  .95f,  .93f, 1.45f,   0.90f,  0.35f, -1.00f, -1.45f},  // Cruiser
    {5.0f, 1.92f, .17f, .37f,  1.58f, -1.45f,  .78f,  .98f, 1.00f, 1.43f,   0.95f,  0.15f, -1.05f, -1.90f},  // Executive
    {6.6f, 1.96f, .20f, .37f,  2.35f, -2.10f,  .88f,  .98f,  .98f, 1.48f,   1.65f,  1.05f, -1.85f, -2.35f},  // Limousine
    {4.3f, 1.82f, .17f, .34f,  1.32f, -1.28f,  .68f,  .88f,  .92f, 1.28f,   0.65f,  0.15f, -0.90f, -1.15f},  // Cabriolet
    {4.5f, 1.88f, .15f, .35f,  1.38f, -1.32f,  .72f,  .92f,  .98f, 1.34f,   0.75f,  0.05f, -0.80f, -1.55f},  // Coupe
    {4.9f, 1.98f, .18f, .38f,  1.55f, -1.40f,  .90f, 1.00f, 1.04f, 1.40f,   0.60f,  0.05f, -1.00f, -1.70f},  // Muscle
    {4.6f, 1.98f, .13f, .35f,  1.36f, -1.34f,  .56f,  .84f,  .94f, 1.22f,   0.95f,  0.10f, -0.60f, -1.75f},  // Sports
    {4.7f, 2.06f, .12f, .35f,  1.35f, -1.42f,  .46f,  .80f,  .92f, 1.17f,   1.30f,  0.20f, -0.55f, -2.00f},  // Supercar
    {4.8f, 1.96f, .30f, .41f,  1.48f, -1.42f, 1.02f, 1.18f, 1.22f, 1.76f,   1.00f,  0.40f, -1.85f, -2.28f},  // Suv
    {4.1f, 1.90f, .44f, .47f,  1.35f, -1.25f, 1.20f, 1.28f, 1.28f, 1.94f,   0.70f,  0.50f, -1.85f, -1.94f},  // Offroader
    {4.9f, 2.24f, .42f, .49f,  1.68f, -1.60f, 1.24f, 1.36f, 1.36f, 1.90f,   0.90f,  0.75f, -2.10f, -2.30f},  // Armoured
    {5.3f, 2.00f, .36f, .43f,  1.75f, -1.55f, 1.12f, 1.24f, 1.24f, 1.84f,   1.20f,  0.70f, -0.55f, -0.70f},  // Pickup
    {5.2f, 2.04f, .26f, .38f,  1.72f, -1.55f,  .98f, 1.26f, 1.26f, 2.25f,   1.70f,  0.95f, -2.44f, -2.50f},  // Van
};
// clang-format on

/// The strips of the body's cross-section, from the floor up to the middle of the bonnet.
enum Band { Floor, Sill, Flank, Waist, Shoulder, Deck, Spine, BandCount };

// Holds references to the look, its livery and a row of the shape table, so the look must outlive
// the maker. Z runs forward with the origin midway along the car, and the driver sits on the left,
// at negative X.
class CarMaker {
 public:
  // The door limits use `arch`, so that member has to stay declared before them. The door stops 6
  // cm short of each wheel arch: a Saloon's front limit is min(0.95, 1.40 - 0.40 - 0.06) = 0.94.
  CarMaker(const CarLook& look, Detail detail)
      : look(look),
        s(ShapeOf(look.Style)),
        paint(look.Paint),
        detail(detail),
        nose(s.Length / 2),
        half(s.Width / 2),
        arch(s.WheelRadius + 0.06f),
        doorFront(Min(s.ScreenBase, s.FrontAxle - arch - 0.06f)),
        doorRear(Max(s.DriverHips().z - 0.42f, s.RearAxle + arch + 0.06f)) {}

  VehicleModel Make() const {
    VehicleModel model;
    model.Add("Body", {}, [&](MeshBuilder& m) {
      Shell(m, false);
      Side(m, 1);
      // The left mirror is drawn once: here at plain detail, or with the door at full detail so
      // that it swings along.
      Mirror(m, -1, detail == Detail::Plain);
      Cabin(m);
      Ends(m);
      Extras(m);
    });
    // The pivot is at the door's front edge, where its hinges would be.
    model.Add("Door", {{-half, s.Clearance, doorFront}}, [&](MeshBuilder& m) {
      Shell(m, true);
      Side(m, -1);
      Mirror(m, -1, detail == Detail::Full);
    });
    model.Add("Mirror", {{half, s.BeltHeight, doorFront}}, [&](MeshBuilder& m) { Mirror(m, 1, true); });
    model.Add("FrontBumper", {{0, 0, nose}}, [&](MeshBuilder& m) { Bumper(m, 1); });
    model.Add("RearBumper", {{0, 0, -nose}}, [&](MeshBuilder& m) { Bumper(m, -1); });
    if (detail == Detail::Full) AddSteering(model);
    // One wheel mesh, built about the origin, is shared by all four corners. It is already
    // relative to its pivot, so the pieces are pushed directly instead of going through Add.
    MeshBuilder wheel;
    Wheel(wheel, detail, {}, s.WheelRadius, s.WheelRadius * 0.72f, palette::Chrome,
          5 + static_cast<int>(look.Style) % 3);
    const MeshPtr shape = wheel.Build();
    for (int corner = 0; corner < 4; ++corner)
      model.Pieces.push_back({Format("Wheel{}", corner), {s.WheelCentre(corner)}, shape});
    return model;
  }

 private:
  bool Has(CarExtra extra) const { return look.Extras & extra; }
  bool IsOpen() const { return look.Style == CarStyle::Cabriolet; }
  bool InDoor(float z) const { return z > doorRear && z < doorFront; }
  // The open load bed of a Pickup: with a length of 5.3 it runs from -2.45 to -0.80.
  bool InBed(float z) const { return look.Style == CarStyle::Pickup && z > 0.2f - nose && z < s.BackBase - 0.1f; }
  // Whether the body is hollow at `z`. Closed cars are hollowed at full detail, open ones at every
  // detail. The centimetre at each end leaves the door limits themselves solid, so Cap can close
  // the body there.
  bool InWell(float z) const {
    return (detail == Detail::Full || IsOpen()) && z > doorRear + 0.01f && z < doorFront - 0.01f;
  }

  // The height of the body below the windows. The keys have to rise in Z, which limits the table:
  // BackBase must stay ahead of 0.09 - nose, and a Van clears that by 1 cm (-2.50 against -2.51).
  float Top(float z) const {
    const float brow = Lerp(s.ScreenBase, nose, 0.6f);
    // At the foot of the rear window the higher of tail and belt is used, so a low boot does not
    // pull the window line down.
    return Between({{-nose, s.TailHeight - 0.07f},
                    {0.09f - nose, s.TailHeight},
                    {s.BackBase, Max(s.TailHeight, s.BeltHeight)},
                    {s.ScreenBase, s.BeltHeight},
                    {brow, Lerp(s.NoseHeight, s.BeltHeight, 0.62f)},
                    {nose - 0.14f, s.NoseHeight + 0.02f},
                    {nose, s.NoseHeight - 0.05f}},
                   z);
  }

  /// The right half of the cross-section at `z`.
  std::array<Vec3, BandCount + 1> Section(float z) const {
    const float w = half * Between({{-nose, 0.88f},
                                    {0.09f - nose, 0.95f},
                                    {s.RearAxle - arch, 1},
                                    {s.FrontAxle + arch, 1},
                                    {nose - 0.14f, 0.93f},
                                    {nose, 0.8f}},
                                   z);
    // The floor rises by up to 10 cm over the last 0.4 m at either end.
    const float base = s.Clearance + 0.1f * InverseLerp(nose - 0.4f, nose, Abs(z));
    const float fromAxle = Min(Abs(z - s.FrontAxle), Abs(z - s.RearAxle));
    // The wheel arch is a half circle around the wheel's centre height. For a Saloon, with a
    // radius of 0.34 and an arch of 0.40, it peaks at 0.74 over the axle and is at 0.66 a distance
    // of 0.24 away. The condition also keeps the square root's argument positive.
    const float cut = fromAxle < arch - 0.01f ? s.WheelRadius + std::sqrt(Square(arch) - Square(fromAxle)) : base;
    // Keeps bodywork above the wheel on low cars: a Supercar's arch peaks at 0.76, so its edge is
    // at least 0.85 there although its belt is at 0.80.
    const float top = Top(z), edge = Max(top, cut + 0.09f);
    const float sill = Max(cut + 0.035f, base + 0.09f);
    // The height of the inner floor, with 0 standing for a closed top.
    const float hollow = InWell(z) ? s.Clearance + 0.06f : (InBed(z) ? top - 0.3f : 0);
    // When hollow, this point drops close to the side and forms an inner wall; otherwise it sits a
    // little above the edge and gives the bonnet a slight crown.
    const Vec3 deck = hollow > 0 ? Vec3{w * 0.86f, hollow, z} : Vec3{w * 0.3f, top + 0.04f, z};
    // Eight points from the floor's centre to the top's centre, with each Band value naming the
    // strip between its point and the next. The Max calls stop the upper points from sinking below
    // the sill where the arch is high.
    return {{{0, base, z},
             {w * 0.96f, cut, z},
             {w, sill, z},
             {w, Max(sill, edge - 0.21f), z},
             {w, Max(sill, edge - 0.11f), z},
             {w * 0.9f, edge, z},
             deck,
             deck.WithX(0)}};
  }

  // Everywhere along Z that the cross-section changes. Shell joins neighbours with flat faces, so
  // a step that lacks a station on each side would turn into a long slope.
  std::vector<float> Stations() const {
    std::vector<float> all{-nose, 0.09f - nose, nose - 0.14f, nose, doorFront, doorRear};
    // Tests a point inside the door to learn whether this car has a well at all. The stations lie
    // 2 cm in, past the 1 cm margin of InWell, so the end walls are steep.
    if (InWell(doorRear + 0.1f)) all.insert(all.end(), {doorRear + 0.02f, doorFront - 0.02f});
    // One centimetre on either side of both limits of InBed.
    if (look.Style == CarStyle::Pickup)
      all.insert(all.end(), {0.19f - nose, 0.21f - nose, s.BackBase - 0.11f, s.BackBase - 0.09f});
    const int steps = detail == Detail::Full ? 7 : 5;
    for (const float axle : {s.FrontAxle, s.RearAxle}) {
      // Equal angles instead of equal distances: stations crowd together at the ends of the arch,
      // where its curve is steepest.
      for (int i = 0; i <= steps; ++i) all.push_back(axle + arch * CosDeg(180.f * i / steps));
    }
    // Shell pairs neighbours, so order matters. Two equal stations do no harm, as their faces have
    // no area and are skipped.
    std::ranges::sort(all);
    return all;
  }

  void PaintBand(MeshBuilder& m, int band, float z) const {
    // Upper bands between the rear window and the windscreen lie under the roof and count as
    // interior. On an open car that holds just for the door's stretch, and the deck behind it
    // stays painted.
    const bool onTop = band >= Deck, inside = z > s.BackBase && z < s.ScreenBase && (!IsOpen() || InDoor(z));
    const bool doors = z > s.RearAxle + arch && z < s.FrontAxle - arch;
    if (band <= Sill || (onTop && (inside || InBed(z)))) {
      m.Paint(band <= Sill ? Trim : Upholstery);
    } else if (band == Waist) {
      m.Paint(paint.Stripe, finish::Gloss);
    } else {
      // The second colour covers the flank between the wheel arches with TwoTone, and the middle
      // strip with BonnetStripe.
      const bool second = (band == Flank && doors && Has(TwoTone)) || (band == Spine && Has(BonnetStripe));
      m.Paint(second ? paint.Second : paint.Main, finish::Gloss);
    }
  }

  /// The skin below the windows: either the driver's door, or all the rest.
  void Shell(MeshBuilder& m, bool door) const {
    const std::vector<float> stations = Stations();
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
      const auto back = Section(stations[i]), front = Section(stations[i + 1]);
      // Door and paint are decided at the middle of the segment, so a face belongs wholly to one
      // side of a limit.
      const float z = (stations[i] + stations[i + 1]) / 2;
      for (int band = 0; band < BandCount; ++band) {
        const Vec3 a = back[band], b = back[band + 1], c = front[band + 1], d = front[band];
        // The cross product of the diagonals points away from the body, and its length is twice
        // the face's area. The test below drops faces that have collapsed, such as shoulder strips
        // squeezed by an arch.
        const Vec3 outwards = Cross(c - a, d - b);
        if (outwards.Length() < 1e-4f) continue;
        PaintBand(m, band, z);
        // The door takes the strips from Flank to Deck within its limits; sill, floor and middle
        // strip stay with the body.
        const bool ofDoor = InDoor(z) && band > Sill && band < Spine;
        // The right half belongs wholly to the body, as no door opens there.
        if (!door) m.Face({a, b, c, d}, outwards);
        // The left half is the right one flipped. Comparing the two flags hands each of its faces
        // to exactly one of the passes, so body and door neither overlap nor leave a hole.
        if (door == ofDoor) m.Push().Scale({-1, 1, 1}).Face({a, b, c, d}, outwards).Pop();
      }
    }
    if (door) return;
    Cap(m.Paint(paint.Main, finish::Gloss), nose, 1);
    Cap(m, -nose, -1);
    if (detail == Detail::Plain) return;
    // Closes the body at both ends of the door opening, facing into it, so that an open door does
    // not show a hollow shell.
    Cap(m.Paint(Trim), doorFront, -1);
    Cap(m, doorRear, 1);
  }

  void Cap(MeshBuilder& m, float z, float facing) const {
    const auto section = Section(z);
    m.Mirrored([&] {
      // Point 3 is left out because it lies on the same upright line as 2 and 4 and adds nothing
      // to the outline.
      m.Face({section[0], section[1], section[2], section[4], section[5], section[6], section[7]}, {0, 0, facing});
    });
  }

  // One centimetre below the body's top edge, so the panes rise out of the bodywork without a gap.
  Vec3 WindowBase(float z, float side) const { return {side * half * 0.9f, Top(z) - 0.01f, z}; }
  // Roofs above 1.7 m keep 80% of the width instead of 70%, giving tall cars more upright sides.
  Vec3 WindowTop(float z, float side) const {
    return {side * half * (s.RoofHeight > 1.7f ? 0.8f : 0.7f), s.RoofHeight, z};
  }

  /// What a front door carries.
  void Side(MeshBuilder& m, float side) const {
    // `waist` is the lower edge of the stripe and `sill` the top of the sill away from the arches,
    // which centres the word on the flank.
    const float middle = (doorFront + doorRear) / 2, waist = Top(middle) - 0.21f, sill = s.Clearance + 0.09f;
    if (!IsOpen()) {
      Pane(m, detail, paint.Main,
           {WindowBase(doorRear, side), WindowBase(s.ScreenBase, side), WindowTop(s.RoofFront, side),
            WindowTop(Max(doorRear, s.RoofRear), side)},
           {side, 0.3f, 0}, 0.045f);
    }
    // The ink is chosen against the colour PaintBand gives the flank.
    m.Paint(InkOn(Has(TwoTone) ? paint.Second : paint.Main));
    SideLettering(m, paint.Word, Min(0.19f, (doorFront - doorRear) / 5.6f), side, {0, (waist + sill) / 2, middle},
                  [&](float, float) { return half; });
    m.Paint(Trim).Box({side * half, waist + 0.05f, doorRear + 0.18f}, {0.04f, 0.03f, 0.16f});
  }

  void Mirror(MeshBuilder& m, float side, bool wanted) const {
    if (wanted)
      m.Paint(paint.Main.Shaded(0.85f), finish::Gloss)
          .Box({side * (half + 0.02f), s.BeltHeight + 0.07f, doorFront - 0.14f}, {0.2f, 0.11f, 0.08f});
  }

  void Cabin(MeshBuilder& m) const {
    Pane(m, detail, IsOpen() ? Trim : paint.Main,
         {WindowBase(s.ScreenBase, -1), WindowBase(s.ScreenBase, 1), WindowTop(s.RoofFront, 1),
          WindowTop(s.RoofFront, -1)},
         {0, 1, 1}, 0.05f);
    // Seats need the hollow body; in a closed car at plain detail they are left out.
    if (InWell(doorRear + 0.1f)) m.Mirrored([&] { Seat(m, s.DriverHips(), IsOpen() ? palette::Maroon : Upholstery); });
    if (IsOpen()) {
      m.Paint(paint.Second, finish::Gloss).Mirrored([&] {
        m.Taper({half * 0.4f, Top(doorRear), doorRear - 0.4f}, {0.5f, 0.8f}, {0.26f, 0.15f}, 0.24f, {0, 0.28f});
      });
      return;
    }
    Pane(m, detail, paint.Main,
         {WindowBase(s.BackBase, 1), WindowBase(s.BackBase, -1), WindowTop(s.RoofRear, -1), WindowTop(s.RoofRear, 1)},
         {0, 0.5f, -1}, look.Style == CarStyle::Van ? 0.25f : 0.08f);
    m.Mirrored([&] { RearWindows(m); });
    const float width = WindowTop(0, 1).x * 2, length = s.RoofFront - s.RoofRear;
    const Vec3 roof{0, s.RoofHeight, (s.RoofFront + s.RoofRear) / 2};
    m.Paint(Has(TwoTone) ? paint.Second : paint.Main, finish::Gloss)
        .Taper(roof, {width, length}, {width - 0.24f, length - 0.3f}, 0.045f);
    // An inner lining that faces down, for a view from inside the cabin.
    if (detail == Detail::Full)
      m.Paint(Upholstery)
          .Face({WindowTop(s.RoofFront, 1), WindowTop(s.RoofFront, -1), WindowTop(s.RoofRear, -1),
                 WindowTop(s.RoofRear, 1)},
                Vec3::Down);
  }

  // Fills the side between the door and the rear window, from the body's edge up to the roof.
  void RearWindows(MeshBuilder& m) const {
    const float topFront = Max(doorRear, s.RoofRear), run = doorRear - s.BackBase;
    const auto base = [&](float t) { return WindowBase(Lerp(s.BackBase, doorRear, t), 1); };
    const auto top = [&](float t) { return WindowTop(Lerp(s.RoofRear, topFront, t), 1); };
    if (look.Style == CarStyle::Van || topFront - s.RoofRear < 0.25f) {
      // A Van, or a car with under 0.25 m of roof behind the door, gets a painted panel instead of
      // glass. The two upper corners can fall together when the roof ends ahead of the door's rear
      // limit, and the millimetre keeps them distinct.
      m.Paint(paint.Main, finish::Gloss).Sheet({base(0), base(1), top(1), top(0) + Vec3{0, 0, -0.001f}});
      return;
    }
    // One pane for each started 1.45 m: a run of 1.2 gives one, a run of 1.6 gives two.
    const int panes = 1 + static_cast<int>(run / 1.45f);
    for (int i = 0; i < panes; ++i) {
      const float from = static_cast<float>(i) / panes, to = from + 1.f / panes;
      Pane(m, detail, paint.Main, {base(from), base(to), top(to), top(from)}, {1, 0.3f, 0}, 0.06f);
    }
  }

  void Ends(MeshBuilder& m) const {
    const float tall = s.NoseHeight > 0.85f ? 0.17f : 0.1f;
    const Vec3 head = s.Headlight(), tail = s.TailLight();
    m.Mirrored([&] {
      m.Paint(palette::Headlight, {.Gloss = 200, .Glow = 120})
          .Box(head + Vec3{0, -tall / 2 + 0.04f, -0.05f}, {half * 0.42f, tall, 0.13f});
      m.Paint(palette::TailLight, {.Gloss = 160, .Glow = 110})
          .Box(tail + Vec3{0, 0, 0.03f}, {half * 0.44f, 0.13f, 0.1f});
      m.Paint(palette::Orange, finish::Gloss)
          .Box(tail.WithX(half * 0.36f) + Vec3{0, 0, 0.03f}, {half * 0.12f, 0.13f, 0.09f});
    });
    m.Paint(Trim).Box({0, head.y - tall / 2 + 0.02f, nose}, {half * 0.68f, tall + 0.04f, 0.04f});
    m.Paint(palette::Chrome, finish::Glass)
        .Box({0, head.y - tall / 2 + 0.02f, nose + 0.01f}, {half * 0.62f, 0.025f, 0.04f});
    m.Paint(Trim, finish::Satin).Box({0, tail.y, -nose}, {half * 1.76f, 0.17f, 0.02f});
    m.Paint(palette::Cream).Box({0, tail.y, -nose}, {0.42f, 0.11f, 0.04f});
    if (detail == Detail::Plain) return;
    const auto onTail = [&](float y, float proud) {
      // Copies `y` and `proud`, since the returned function outlives the call that holds them.
      return [=, this](Vec2 p) { return Vec3{p.x, y + p.y, -nose - proud}; };
    };
    // The plate's rear face is 0.02 behind the tail, so 0.025 lets the letters stand 5 mm off it.
    Lettering(m.Paint(palette::Navy), "LX CAR", 0.055f, Vec3::Back, onTail(tail.y, 0.025f));
    // The space left between the bumper, which ends at most 0.22 above the clearance, and the dark
    // strip around the tail lights.
    const float low = s.Clearance + 0.24f, high = tail.y - 0.09f;
    Lettering(m.Paint(InkOn(paint.Main)), paint.Word, Min(0.13f, (high - low) * 0.5f), Vec3::Back,
              onTail((low + high) / 2, 0.008f));
  }

  void Bumper(MeshBuilder& m, float end) const {
    const float w = half * (end > 0 ? 0.86f : 0.92f), low = s.Clearance + 0.02f,
                high = low + Min(0.2f, s.NoseHeight * 0.24f);
    // `end` is 1 for the front and -1 for the rear, and the sign carries through all three depths.
    // The root lies 0.32 inside the body, the tip 0.07 beyond it.
    const float tip = end * (nose + 0.07f), root = end * (nose - 0.32f), corner = end * (nose - 0.06f);
    m.Paint(Trim, finish::Satin)
        .ExtrudeY({{-half, root},
                   {-half * 0.98f, corner},
                   {-w * 0.9f, tip},
                   {w * 0.9f, tip},
                   {half * 0.98f, corner},
                   {half, root}},
                  low, high);
    if (end < 0 && detail == Detail::Full) {
      m.Paint(palette::Chrome, finish::Glass).Mirrored([&] {
        // At the rear `tip` is negative, so taking off 0.04 pushes the pipes out past the bumper.
        m.Cylinder({half * 0.6f, low + 0.03f, root}, {half * 0.6f, low + 0.03f, tip - 0.04f}, 0.045f, 6);
      });
    }
    if (end < 0 || !Has(PushBar)) return;
    m.Paint(palette::Black, finish::Satin).Mirrored([&] {
      m.Box({half * 0.36f, (low + s.NoseHeight) / 2, tip + 0.05f}, {0.06f, s.NoseHeight - low, 0.1f});
    });
    for (const float y : {high + 0.04f, s.NoseHeight - 0.04f}) m.Box({0, y, tip + 0.06f}, {half * 0.72f, 0.05f, 0.05f});
  }

  void Extras(MeshBuilder& m) const {
    if (Has(Beacons)) {
      // With no roof to stand on, the light bar is carried by two beams rising from the belt.
      if (IsOpen())
        m.Paint(Trim).Mirrored([&] {
          m.Beam({0.5f, s.BeltHeight, s.BeaconBase().z - 0.5f}, s.BeaconBase().WithX(0.45f), 0.05f);
        });
      LightBar(m, s.BeaconBase(), half * 1.2f);
    }
    if (Has(TaxiSign))
      m.Paint(palette::Cream, finish::NightLit).Taper(s.BeaconBase(), {0.5f, 0.2f}, {0.42f, 0.08f}, 0.16f);
    if (Has(Spoiler)) {
      const Vec3 wing{0, s.TailHeight + 0.24f, 0.2f - nose};
      m.Paint(Trim).Mirrored([&] {
        // The posts reach 2 cm below the tail's height, so they are rooted in the boot lid.
        m.Box(wing + Vec3{half * 0.5f, -0.13f, 0.03f}, {0.04f, 0.26f, 0.14f})
            .Box(wing.WithX(half * 0.88f), {0.02f, 0.14f, 0.36f});
      });
      m.Paint(paint.Second, finish::Gloss).Box(wing, {half * 1.76f, 0.035f, 0.3f});
    }
    if (Has(RoofRack)) {
      // The rack ends 0.3 behind the beacon base to leave room for a light bar or sign. Its cross
      // bars start 0.03 above the roof line, inside the roof's 0.045 thickness.
      const float x = WindowTop(0, 1).x - 0.12f, y = s.RoofHeight + 0.13f, from = s.RoofRear + 0.15f,
                  to = s.BeaconBase().z - 0.3f;
      m.Paint(Trim).Mirrored([&] { m.Beam({x, y, from}, {x, y, to}, 0.05f); });
      for (const float t : {0.05f, 0.5f, 0.95f}) m.Box({0, y - 0.05f, Lerp(from, to, t)}, {x * 2, 0.1f, 0.04f});
    }
    if (Has(SpareWheel)) {
      // A quarter turn about Y makes the wheel lie flat against the tail.
      m.At({0, s.TailHeight - 0.12f, -nose - 0.14f}, {0, 90, 0},
           [&] { Wheel(m, detail, {}, s.WheelRadius * 0.85f, 0.26f, paint.Second); });
    }
  }

  void AddSteering(VehicleModel& model) const {
    // The pivot is tilted 20 degrees with the column, so turning the wheel is a plain rotation
    // about the pivot's own Z axis.
    const Pose pivot{s.DriverHips() + Vec3{0, 0.38f, 0.45f}, Quat::Euler(20, 0, 0)};
    model.Add("Steering", pivot, [&](MeshBuilder& m) {
      m.Move(pivot.Position).Turn(pivot.Rotation).Paint(palette::Black);
      m.Torus({}, Vec3::Forward, 0.17f, 0.022f, 10, 4).Box({}, {0.33f, 0.05f, 0.03f}).Beam({}, {0, 0, 0.4f}, 0.06f);
    });
  }

  const CarLook& look;
  const CarShape& s;
  const Livery& paint;
  Detail detail;
  float nose, half, arch, doorFront, doorRear;
};

// The cache key. Whatever in a look changes the mesh has to appear here, or two different cars
// would share one model.
std::string NameOf(const CarLook& look) {
  const Livery& paint = look.Paint;
  return Format("car {} {} {:x} {:x} {:x} {}", static_cast<int>(look.Style), look.Extras, paint.Main.Packed(),
                paint.Second.Packed(), paint.Stripe.Packed(), paint.Word);
}

}  // namespace

// The stripe has the body's own colour and so disappears, while spoiler and bonnet stripe take the
// second colour, Trim.
CarLook CivilianCar(CarStyle style, const Color& paint) {
  const unsigned extras = style == CarStyle::Sports || style == CarStyle::Supercar ? Spoiler
                          : style == CarStyle::Muscle                              ? BonnetStripe
                          : style == CarStyle::Offroader                           ? SpareWheel
                                                                                   : 0u;
  return {style, {paint, Trim, paint}, extras};
}

CarLook Taxi() { return {CarStyle::Cruiser, {palette::Yellow, palette::Yellow, palette::Black, "TAXI"}, TaxiSign}; }

CarLook PatrolCar() {
  return {CarStyle::Saloon,
          {palette::White, palette::PoliceBlue, palette::PoliceBlue, "POLICE"},
          Beacons | PushBar | TwoTone | BonnetStripe};
}

CarLook EverydayCar(int index) {
  using enum CarStyle;
  static constexpr std::pair<CarStyle, Color> Cars[] = {
      {Saloon, palette::Red},         {Hatchback, palette::Teal}, {Suv, palette::Silver},   {Van, palette::White},
      {Estate, palette::Green},       {Pickup, palette::Orange},  {Coupe, palette::Purple}, {Hatchback, palette::Lime},
      {Executive, palette::Charcoal}, {Saloon, palette::Cream},   {Suv, palette::Maroon}};
  // One slot more than the table has stands for the taxi: with 11 cars, index 11 is the taxi and
  // 12 is the red Saloon again. A negative index becomes a large unsigned number and still lands
  // in range.
  const size_t slot = static_cast<size_t>(index) % (std::size(Cars) + 1);
  return slot == std::size(Cars) ? Taxi() : CivilianCar(Cars[slot].first, Cars[slot].second);
}

// The style's number is the row, so the table must keep the order of CarStyle. The row lives as
// long as the program, which lets CarMaker hold a reference to it.
const CarShape& ShapeOf(CarStyle style) { return Shapes[static_cast<size_t>(style)]; }

const VehicleModel& CarModel(const CarLook& look) {
  // A car far off is a few pixels of paint: a fifth of its faces show it as well.
  return CachedModel(
      NameOf(look), [&](Detail detail) { return CarMaker(look, detail).Make(); }, 0.2f);
}

MeshPtr CarBodyMesh(const CarLook& look) {
  return CachedMesh(NameOf(look), [&](MeshBuilder& m) {
    for (const auto& piece : CarMaker(look, Detail::Plain).Make().Pieces) {
      // Pieces are stored relative to their pivots, so each is moved back to its place. Position
      // is enough, because the one tilted piece, the steering wheel, is absent at plain detail.
      // Wheels are left to CarWheelMesh.
      if (!piece.Name.starts_with("Wheel")) m.Push().Move(piece.Pivot.Position).Append(*piece.Shape).Pop();
    }
  });
}

MeshPtr CarWheelMesh(CarStyle style) {
  const float radius = ShapeOf(style).WheelRadius;
  // Keyed by radius, not by style, so a Saloon and an Estate, both at 0.34, share a mesh.
  return CachedMesh(Format("car wheel {}", radius),
                    [&](MeshBuilder& m) { Wheel(m, Detail::Plain, {}, radius, radius * 0.72f, palette::Chrome); });
}

}  // namespace content
