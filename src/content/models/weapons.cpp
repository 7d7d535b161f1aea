/*
 * Models hand-held weapons from a table of short designs. WeaponMesh looks up the design, picks a
 * routine by its family and caches the result by name; the routines for guns combine shared parts
 * such as handle, stock, magazine and sight. Colour comes in two ways: fixed parts are painted
 * into the mesh, while parts that take a skin are white and masked, and get their colour from the
 * material. MuzzleOf and SupportGripOf use the same table and the same space, so a change to the
 * shapes may need one there.
 */
#include "content/models/weapons.h"

namespace content {
namespace {

using namespace palette;
using Weapon = Config::WeaponEnum;

// The order matters: SupportGripOf takes everything up to Revolver as a handgun.
enum class Family { Pistol, Revolver, LongGun, Launcher, Grenade, Canister };
enum class Stock { None, Solid, Skeleton, Bullpup };
enum class Feed { None, Straight, Curved, InGrip, Box, Tube };
enum class Sight { Iron, Handle, Dot, Scope };

/// Lengths are metres ahead of the grip.
struct Design {
  Weapon Id;
  Family Kind = Family::LongGun;
  // Reaches the weapon through SkinOf and the material, not through the mesh, so changing it
  // leaves the shape's colours alone.
  Color Finish = Steel;  // of the parts that take a skin
  Color Furniture = Charcoal;
  // For a long gun these should rise in this order, as each part begins where the one before it
  // ends.
  float Body = 0.2f, Guard = 0, Muzzle = 0.2f;  // where the receiver, the hand guard and the barrel end
  float Girth = 1;
  Stock Butt = Stock::None;
  Feed Magazine = Feed::None;
  Sight Optic = Sight::Iron;
  bool Bipod = false;
};

// Fields left out keep the defaults of Design, so a row lists just what sets its weapon apart.
// Each weapon that is to be shown needs a row; DesignOf takes the first match.
constexpr Design Designs[] = {
    {.Id = Weapon::Glock, .Kind = Family::Pistol, .Muzzle = 0.16f},
    {.Id = Weapon::Colt, .Kind = Family::Pistol, .Finish = Silver, .Furniture = Wood, .Muzzle = 0.19f, .Girth = 0.9f},
    {.Id = Weapon::Magnum, .Kind = Family::Revolver, .Finish = Chrome, .Furniture = Brown, .Muzzle = 0.25f},
    {.Id = Weapon::Deagle, .Kind = Family::Pistol, .Finish = Gold, .Furniture = Black, .Muzzle = 0.23f, .Girth = 1.3f},
    {.Id = Weapon::M24Snipe,
     .Finish = Olive,
     .Furniture = Olive,
     .Guard = 0.42f,
     .Muzzle = 0.78f,
     .Girth = 0.8f,
     .Butt = Stock::Solid,
     .Optic = Sight::Scope},
    {.Id = Weapon::Dragunov,
     .Furniture = Wood,
     .Guard = 0.46f,
     .Muzzle = 0.86f,
     .Girth = 0.85f,
     .Butt = Stock::Skeleton,
     .Magazine = Feed::Straight,
     .Optic = Sight::Scope},
    {.Id = Weapon::Awp,
     .Finish = Green,
     .Furniture = Pine,
     .Body = 0.26f,
     .Guard = 0.48f,
     .Muzzle = 0.92f,
     .Butt = Stock::Solid,
     .Magazine = Feed::Straight,
     .Optic = Sight::Scope,
     .Bipod = true},
    {.Id = Weapon::Remington,
     .Furniture = Wood,
     .Body = 0.17f,
     .Guard = 0.38f,
     .Muzzle = 0.66f,
     .Girth = 0.9f,
     .Butt = Stock::Solid,
     .Magazine = Feed::Tube},
    {.Id = Weapon::Sp12,
     .Finish = Grey,
     .Guard = 0.44f,
     .Muzzle = 0.58f,
     .Girth = 1.15f,
     .Butt = Stock::Skeleton,
     .Magazine = Feed::Tube,
     .Optic = Sight::Dot},
    {.Id = Weapon::Negev,
     .Body = 0.26f,
     .Guard = 0.44f,
     .Muzzle = 0.7f,
     .Girth = 1.3f,
     .Butt = Stock::Skeleton,
     .Magazine = Feed::Box,
     .Optic = Sight::Handle,
     .Bipod = true},
    {.Id = Weapon::Famas,
     .Finish = Slate,
     .Body = 0.12f,
     .Guard = 0.28f,
     .Muzzle = 0.44f,
     .Girth = 1.1f,
     .Butt = Stock::Bullpup,
     .Optic = Sight::Handle},
    {.Id = Weapon::Aks,
     .Furniture = Rust,
     .Guard = 0.32f,
     .Muzzle = 0.42f,
     .Butt = Stock::Skeleton,
     .Magazine = Feed::Curved},
    {.Id = Weapon::Scar,
     .Finish = Khaki,
     .Furniture = Earth,
     .Body = 0.26f,
     .Guard = 0.42f,
     .Muzzle = 0.58f,
     .Girth = 1.15f,
     .Butt = Stock::Solid,
     .Magazine = Feed::Straight,
     .Optic = Sight::Dot},
    {.Id = Weapon::M4A1,
     .Finish = Grey,
     .Guard = 0.4f,
     .Muzzle = 0.58f,
     .Butt = Stock::Solid,
     .Magazine = Feed::Straight,
     .Optic = Sight::Handle},
    {.Id = Weapon::Ak47,
     .Furniture = Wood,
     .Body = 0.22f,
     .Guard = 0.4f,
     .Muzzle = 0.62f,
     .Butt = Stock::Solid,
     .Magazine = Feed::Curved},
    {.Id = Weapon::Mac10,
     .Finish = Grey,
     .Body = 0.14f,
     .Guard = 0.3f,
     .Muzzle = 0.31f,
     .Girth = 1.1f,
     .Magazine = Feed::InGrip},
    {.Id = Weapon::Mp5,
     .Body = 0.18f,
     .Guard = 0.31f,
     .Muzzle = 0.37f,
     .Girth = 0.9f,
     .Butt = Stock::Solid,
     .Magazine = Feed::Curved,
     .Optic = Sight::Dot},
    {.Id = Weapon::Uzi,
     .Finish = Slate,
     .Body = 0.15f,
     .Guard = 0.25f,
     .Muzzle = 0.33f,
     .Butt = Stock::Skeleton,
     .Magazine = Feed::InGrip},
    {.Id = Weapon::M72, .Kind = Family::Launcher, .Finish = Olive, .Muzzle = 0.42f, .Girth = 0.8f},
    {.Id = Weapon::CarlGustav,
     .Kind = Family::Launcher,
     .Finish = Pine,
     .Furniture = Brown,
     .Muzzle = 0.52f,
     .Girth = 1.15f,
     .Optic = Sight::Scope},
    {.Id = Weapon::He1, .Kind = Family::Grenade, .Finish = Olive},
    {.Id = Weapon::Smoke1, .Kind = Family::Canister, .Finish = Silver},
};

// Shared by the routines that draw the barrel or tube and by MuzzleOf, so the muzzle stays in line
// with the mesh.
constexpr float Bore = 0.07f, TubeHeight = 0.13f;  // metres above the grip
constexpr Color Gunmetal = Color::Hex(0x2c3038);

// Precondition: the weapon has a row in Designs. The result of the search is used without a test
// for the end, and there is no design to fall back on.
const Design& DesignOf(Weapon weapon) { return *std::ranges::find(Designs, weapon, &Design::Id); }

// White leaves the mask colour unchanged. Paint and mask stay set on the builder, so each part
// must go through this or Plain before it is drawn, or it takes on the look of the last one.
MeshBuilder& Skinned(MeshBuilder& m) { return m.Paint(Color::White, finish::Satin).Mask(1); }
MeshBuilder& Plain(MeshBuilder& m, const Color& color) { return m.Paint(color, finish::Satin).Mask(0); }

/// A bevelled bar along the weapon.
void Bar(MeshBuilder& m, float from, float to, float y, Vec2 section) {
  // The box is given by its centre and full size: from -0.07 to 0.2 the centre is 0.065 and the
  // length 0.27. The bevel follows the thinner side, so slim bars keep their flat faces.
  m.BevelBox({0, y, (from + to) / 2}, {section.x, section.y, to - from}, Min(section.x, section.y) * 0.22f);
}

void AddHandle(MeshBuilder& m, const Design& d) {
  // The points are (z, y): the lower end lies further back, which gives the grip its slant.
  Plain(m, d.Furniture)
      .ExtrudeX({{-0.012f, 0.05f}, {0.035f, 0.05f}, {0.008f, -0.062f}, {-0.042f, -0.062f}}, -0.015f, 0.015f);
  Plain(m, Gunmetal).Tube({{0, 0.045f, 0.078f}, {0, 0.012f, 0.072f}, {0, 0.008f, 0.025f}}, 0.004f, 4);
}

void ModelPistol(MeshBuilder& m, const Design& d) {
  AddHandle(m, d);
  Bar(Plain(m, Gunmetal), -0.025f, d.Kind == Family::Revolver ? 0.085f : d.Muzzle - 0.02f, Bore - 0.02f,
      {0.026f, 0.022f});
  // Front and rear sight rise with the girth, as the slide does. At 1.3 the slide's top is 0.0228
  // above the bore and the front sight spans 0.0187 to 0.0307, so it stands out while its foot
  // stays sunk in.
  m.Box({0, Bore + 0.019f * d.Girth, d.Muzzle - 0.012f}, {0.005f, 0.012f, 0.012f})
      .Box({0, Bore + 0.019f * d.Girth, -0.015f}, {0.02f, 0.01f, 0.01f});
  // Ends 4 mm beyond the slide, so that the barrel shows at the muzzle.
  m.Cylinder({0, Bore, 0.1f}, {0, Bore, d.Muzzle + 0.004f}, 0.008f, 6);
  // A pistol is finished with its slide. A revolver goes on to a slimmer barrel and a six-sided
  // drum just below the bore.
  if (d.Kind == Family::Pistol) return Bar(Skinned(m), -0.03f, d.Muzzle, Bore + 0.002f, Vec2{0.03f, 0.032f} * d.Girth);
  Bar(Skinned(m), -0.02f, d.Muzzle, Bore + 0.002f, {0.02f, 0.028f});
  m.Cylinder({0, Bore - 0.008f, 0.02f}, {0, Bore - 0.008f, 0.072f}, 0.026f, 6);
}

void AddStock(MeshBuilder& m, const Design& d) {
  if (d.Butt == Stock::Solid) {
    Plain(m, d.Furniture)
        .ExtrudeX({{-0.06f, 0.09f}, {-0.06f, 0.04f}, {-0.14f, 0.025f}, {-0.28f, -0.035f}, {-0.28f, 0.082f}}, -0.018f,
                  0.018f);
  } else if (d.Butt == Stock::Skeleton) {
    Plain(m, d.Furniture)
        .Beam({0, 0.08f, -0.06f}, {0, 0.076f, -0.28f}, 0.018f)
        .Beam({0, 0.045f, -0.06f}, {0, -0.02f, -0.28f}, 0.016f);
  } else if (d.Butt == Stock::Bullpup) {
    Bar(Skinned(m), -0.28f, -0.05f, Bore - 0.012f, {0.048f, 0.09f});
    // A bullpup's magazine sits behind the grip and is drawn with the stock, so such a design
    // leaves Magazine at None.
    Plain(m, Gunmetal).Box({0, -0.03f, -0.15f}, {0.024f, 0.11f, 0.06f});
  }
  // The stocks all end at -0.28. The pad reaches from -0.295 to -0.279, overlapping them by 1 mm
  // so that no gap shows.
  if (d.Butt != Stock::None) Plain(m, Black).Box({0, 0.026f, -0.287f}, {0.04f, 0.13f, 0.016f});
}

void AddMagazine(MeshBuilder& m, const Design& d) {
  Plain(m, Gunmetal);
  switch (d.Magazine) {
    case Feed::Straight:
      // With a scope the magazine is half as long, but its top stays at 0.05, inside the receiver:
      // 0.015 + 0.035 and -0.02 + 0.07 come to the same.
      m.Box({0, d.Optic == Sight::Scope ? 0.015f : -0.02f, 0.13f},
            {0.024f, d.Optic == Sight::Scope ? 0.07f : 0.14f, 0.062f});
      break;
    case Feed::Curved:
      m.ExtrudeX({{0.1f, 0.05f}, {0.155f, 0.05f}, {0.17f, -0.03f}, {0.215f, -0.1f}, {0.172f, -0.13f}, {0.118f, -0.05f}},
                 -0.012f, 0.012f);
      break;
    case Feed::InGrip: m.Beam({0, -0.05f, -0.014f}, {0, -0.15f, -0.036f}, 0.022f, 0.032f); break;
    case Feed::Box: Plain(m, Olive).BevelBox({0, -0.025f, 0.15f}, {0.11f, 0.12f, 0.1f}, 0.012f); break;
    // Runs below the barrel from the receiver to 5 cm short of the muzzle, so the design needs a
    // Muzzle well beyond its Body.
    case Feed::Tube: m.Cylinder({0, Bore - 0.028f, d.Body}, {0, Bore - 0.028f, d.Muzzle - 0.05f}, 0.013f, 6); break;
    case Feed::None: break;
  }
}

// `top` is the height of the surface the sight stands on, which differs between a receiver and a
// launcher's tube.
void AddSight(MeshBuilder& m, const Design& d, float top) {
  Plain(m, Gunmetal);
  if (d.Optic == Sight::Scope) {
    const float y = top + 0.036f;
    m.Cone({0, y, -0.06f}, {0, y, 0}, 0.021f, 0.015f, 8)
        .Cylinder({0, y, 0}, {0, y, 0.15f}, 0.015f, 8)
        .Cone({0, y, 0.15f}, {0, y, 0.24f}, 0.015f, 0.027f, 8);
    m.Box({0, top + 0.012f, 0.07f}, {0.014f, 0.03f, 0.1f});
    // The lens lies 1 mm in front of the scope's end, since two faces in one plane would flicker.
    m.Paint(Sky, finish::Glass).Disc({0, y, 0.241f}, Vec3::Forward, 0.022f, 8);
    // A scope replaces the front post as well as the other sights.
    return;
  }
  m.Box({0, Bore + 0.03f, d.Muzzle - 0.05f}, {0.007f, 0.05f, 0.014f});
  if (d.Optic == Sight::Handle)
    m.Tube({{0, top, -0.04f}, {0, top + 0.042f, -0.025f}, {0, top + 0.042f, 0.15f}, {0, top, 0.18f}}, 0.009f, 4);
  if (d.Optic == Sight::Dot) Bar(m, 0.02f, 0.09f, top + 0.02f, {0.034f, 0.044f});
  if (d.Optic == Sight::Iron) m.Box({0, top + 0.008f, 0}, {0.02f, 0.018f, 0.012f});
}

void ModelLongGun(MeshBuilder& m, const Design& d) {
  const Vec2 section = Vec2{0.042f, 0.064f} * d.Girth;
  AddHandle(m, d);
  AddStock(m, d);
  AddMagazine(m, d);
  // The section is centred on the bore, so its top is half its height above: with a girth of 1,
  // 0.07 + 0.032 = 0.102.
  AddSight(m, d, Bore + section.y / 2);
  // Begins 1 cm behind the front of the solid and skeleton stocks, so that they join without a
  // gap.
  Bar(Skinned(m), -0.07f, d.Body, Bore, section);
  Bar(Plain(m, d.Furniture), d.Body, d.Guard, Bore - 0.008f, {section.x * 1.1f, section.y * 0.82f});
  Plain(m, Gunmetal)
      .Cylinder({0, Bore, d.Guard}, {0, Bore, d.Muzzle}, 0.011f * d.Girth, 6)
      .Cylinder({0, Bore, d.Muzzle - 0.035f}, {0, Bore, d.Muzzle}, 0.015f * d.Girth, 6);
  if (d.Bipod)
    m.Mirrored([&] { m.Beam({0.012f, Bore - 0.02f, d.Guard}, {0.05f, Bore - 0.13f, d.Guard + 0.09f}, 0.009f); });
}

void ModelLauncher(MeshBuilder& m, const Design& d) {
  const float radius = 0.052f * d.Girth;
  const auto at = [](float z) { return Vec3{0, TubeHeight, z}; };
  AddHandle(m, d);
  // Still in the gunmetal that AddHandle set last, so the handle has to come first.
  m.Box({0, 0.06f, 0.03f}, {0.03f, 0.05f, 0.12f}).Box({0, 0.04f, 0.22f}, {0.028f, 0.11f, 0.035f});
  Skinned(m).Cylinder(at(-0.42f), at(d.Muzzle), radius);
  Plain(m, Gunmetal)
      .Cone(at(-0.42f), at(-0.42f - 0.13f * Square(d.Girth)), radius * 0.85f, radius * 1.3f)
      .Cylinder(at(d.Muzzle - 0.04f), at(d.Muzzle + 0.002f), radius * 1.12f);
  // Slightly wider than the tube, or the band would be hidden inside it.
  Plain(m, Yellow).Cylinder(at(0.28f), at(0.3f), radius * 1.03f);
  AddSight(m, d, TubeHeight + radius);
}

// Unlike the guns, these are modelled around their own middle rather than a grip. The two kinds
// differ in the body and share the neck, lever and ring.
void ModelGrenade(MeshBuilder& m, const Design& d) {
  if (d.Kind == Family::Grenade) {
    Skinned(m).Ellipsoid({}, {0.038f, 0.048f, 0.038f}, 8);
  } else {
    Skinned(m).Cylinder({0, -0.06f, 0}, {0, 0.045f, 0}, 0.03f, 8);
    Plain(m, Orange).Cylinder({0, -0.01f, 0}, {0, 0.015f, 0}, 0.031f, 8);
  }
  Plain(m, Steel)
      .Cylinder({0, 0.04f, 0}, {0, 0.07f, 0}, 0.012f, 6)
      .Beam({0, 0.068f, -0.008f}, {0, -0.015f, -0.046f}, 0.012f, 0.004f)
      .Torus({0.02f, 0.058f, 0}, Vec3::Forward, 0.012f, 0.002f, 8, 3);
}

MaterialPtr SkinOf(const Color& color) {
  // Copies the standard material first, as colouring the shared one would change everything that
  // uses it. Each call makes a new material.
  auto material = std::make_shared<Material>(*materials::Standard());
  material->MaskColors[0] = color;
  return material;
}

}  // namespace

MeshPtr WeaponMesh(Weapon weapon) {
  // The skin is not part of the key, since all skins of a weapon share one mesh. The captured
  // reference leads into the constant table, so it stays valid however long the function is kept.
  return CachedMesh(Format("weapon/{}", NameOf(weapon)), [&d = DesignOf(weapon)](MeshBuilder& m) {
    switch (d.Kind) {
      case Family::Pistol:
      case Family::Revolver: return ModelPistol(m, d);
      case Family::LongGun: return ModelLongGun(m, d);
      case Family::Launcher: return ModelLauncher(m, d);
      case Family::Grenade:
      case Family::Canister: return ModelGrenade(m, d);
    }
  });
}

std::vector<MaterialPtr> WeaponSkins(Weapon weapon) {
  // The weapon's own finish comes first; the other three are the same for every weapon.
  return {SkinOf(DesignOf(weapon).Finish), SkinOf(Blue), SkinOf(Red), SkinOf(White)};
}

MeshView& WeaponModel(Node& node, Weapon weapon) {
  return Show(node, WeaponMesh(weapon), SkinOf(DesignOf(weapon).Finish));
}

Vec3 MuzzleOf(Weapon weapon) {
  const Design& design = DesignOf(weapon);
  // In the weapon's space, so callers must apply its pose. For a launcher ending at 0.42 this is
  // (0, 0.13, 0.42), the middle of the tube's mouth.
  return {0, design.Kind == Family::Launcher ? TubeHeight : Bore, design.Muzzle};
}

// Where the other hand goes, to the left of the weapon. On a handgun it closes round the grip; on
// anything else it reaches 16 cm ahead. The right-hand rotation applies first, so the hand is put
// into its gripping pose and then turned.
Pose SupportGripOf(Weapon weapon) {
  const Quat gripping = Quat::Euler(-90, 0, 0);
  if (DesignOf(weapon).Kind <= Family::Revolver) return {{-0.05f, -0.025f, -0.055f}, Quat::Yaw(15) * gripping};
  return {{-0.06f, 0, 0.16f}, Quat::Euler(0, 35, 45) * gripping};
}

MeshPtr LauncherRocketMesh() {
  return CachedMesh("weapon/rocket", [](MeshBuilder& m) {
    // Points along z, as the barrels do. The nose cone is wider at its base than the body, 0.05
    // against 0.035, which leaves a step behind the warhead.
    m.Paint(Olive)
        .Cylinder({0, 0, -0.25f}, {0, 0, 0.1f}, 0.035f, 8)
        .Cone({0, 0, 0.1f}, {0, 0, 0.26f}, 0.05f, 0.005f, 8);
    // Two thin plates crossed at the tail make four fins.
    m.Paint(Charcoal).Box({0, 0, -0.22f}, {0.18f, 0.005f, 0.08f}).Box({0, 0, -0.22f}, {0.005f, 0.18f, 0.08f});
  });
}

}  // namespace content
