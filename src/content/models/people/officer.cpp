/*
 * Builds the player's officer with everything he can wear already attached, so that changing
 * clothes is a matter of switching nodes on and off. Tables describe each garment as a Look;
 * Dresser turns a row into a mesh through Tailor, hangs it on the skeleton and enters it in the
 * wardrobe's lists. The steps depend on each other: the skeleton comes first, the sex and the
 * colours must be set before dressing, hair goes on before tops, and the belt and badges need the
 * first top. Prices are set last, when the lists are full.
 */
#include "content/models/people/officer.h"

#include "content/catalogues/economy.h"
#include "content/models/people/figure.h"
#include "content/models/people/graphs.h"
#include "content/models/people/person.h"
#include "content/models/people/tailor.h"
#include "game/menus/unlocks/avatar_one.h"
#include "game/player/avatar.h"

namespace content {
namespace {

using namespace palette;

/// A piece of the wardrobe: its name, and a look that wears it.
struct Garment {
  // Also the node's name, its AvatarOne ID and part of the mesh cache key, so it must be unique
  // among the parts of one sex. "Curls" may appear twice because the key includes the sex.
  const char* Name;
  Look Worn;
};

constexpr Color Patrol = Color::Hex(0x6f9fdc), Denim = Color::Hex(0x3c5a85);

// The skin and the hair of each colour index.
constexpr std::pair<uint32_t, uint32_t> Complexions[] = {{0xf0c6a2, 0x4a3020}, {0xf7d9c2, 0xdab562},
                                                         {0xe6b78c, 0x201b1a}, {0xc99367, 0xb0542a},
                                                         {0xa26f48, 0xc5c8cc}, {0x70482f, 0x2f62c4}};

// In each table the first row is the one that List leaves showing, so the order of rows decides
// the default outfit. Fields that a row leaves out keep the defaults of Look.
const Garment MaleHair[] = {{"Crew Cut", {.Hair = HairStyle::Short}},
                            {"Side Part", {.Hair = HairStyle::Parted}},
                            {"Spikes", {.Hair = HairStyle::Spiky}},
                            {"Curls", {.Hair = HairStyle::Curly}},
                            {"Mohawk", {.Hair = HairStyle::Mohawk}}};
// AddTop looks up "Long Hair" by this exact name to keep it away from armour. The men's table has
// no such row, so for them the lookup finds nothing and no hair is barred.
const Garment FemaleHair[] = {{"Ponytail", {.Hair = HairStyle::Ponytail}},
                              {"Bun", {.Hair = HairStyle::Bun}},
                              {"Bob", {.Hair = HairStyle::Bob}},
                              {"Long Hair", {.Hair = HairStyle::Long}},
                              {"Curls", {.Hair = HairStyle::Curly}}};
// The first row does more than show by default: the belt, badge and police patch are hung on the
// seats made for it.
const Garment Tops[] = {{"Patrol Shirt", {.Top = TopStyle::Uniform, .TopColor = Patrol, .TrimColor = Navy}},
                        {"Night Shift", {.Top = TopStyle::UniformLong, .TopColor = Navy, .TrimColor = Black}},
                        {"Traffic Vest", {.Top = TopStyle::SafetyVest, .TopColor = Lime, .TrimColor = White}},
                        {"Sheriff Shirt", {.Top = TopStyle::Uniform, .TopColor = Khaki, .TrimColor = Brown}},
                        {"Gym Top", {.Top = TopStyle::Tank, .TopColor = Grey}},
                        {"Leather Jacket", {.Top = TopStyle::Jacket, .TopColor = Brown}},
                        {"Body Armour", {.Top = TopStyle::Armour, .TopColor = Black, .TrimColor = Charcoal}},
                        {"Dress Whites", {.Top = TopStyle::UniformLong, .TopColor = White, .TrimColor = Gold}}};
const Garment Bottoms[] = {{"Patrol Trousers", {.LegColor = Navy}},
                           {"Jeans", {.LegColor = Denim, .ShoeColor = Brown}},
                           {"Cargo Trousers", {.Legs = LegStyle::Cargo, .LegColor = Khaki, .ShoeColor = Brown}},
                           {"Riding Boots", {.Legs = LegStyle::Boots, .LegColor = Cream}},
                           {"Tactical Trousers", {.Legs = LegStyle::Boots, .LegColor = Charcoal}}};
const Garment Hats[] = {{"Peaked Cap", {.Hat = HatStyle::Peaked}},
                        {"Field Cap", {.Hat = HatStyle::Baseball}},
                        {"Beret", {.Hat = HatStyle::Beret, .HatColor = Maroon}},
                        {"Ranger Hat", {.Hat = HatStyle::Campaign, .HatColor = Brown}},
                        {"Helmet", {.Hat = HatStyle::Helmet, .HatColor = Black}}};
const Garment Eyewear[] = {{"Aviators", {.Glasses = GlassesStyle::Aviator}},
                           {"Spectacles", {.Glasses = GlassesStyle::Reading}},
                           {"Shades", {.Glasses = GlassesStyle::Wraparound}},
                           {"Goggles", {.Glasses = GlassesStyle::Goggles}}};

// The materials and textures are made once and shared by every officer, so changing one through a
// wardrobe would change it for all.
void AddColours(AvatarCharacter& wardrobe) {
  static const auto colours = [] {
    std::vector<std::pair<MaterialPtr, TexturePtr>> made;
    for (const auto& [skin, hair] : Complexions) {
      // A copy, because the standard material is shared and must not take on this officer's
      // colours.
      auto material = std::make_shared<Material>(*materials::Standard());
      // The mask constants count from 1 and the array from 0, hence the subtraction.
      material->MaskColors[AvatarCharacter::SkinMask - 1] = Color::Hex(skin);
      material->MaskColors[AvatarCharacter::HairMask - 1] = material->MaskColors[AvatarCharacter::PaintedHairMask - 1] =
          Color::Hex(hair);
      made.emplace_back(material, std::make_shared<Texture>(1, 1, Color::Hex(hair)));
    }
    return made;
  }();
  for (const auto& [material, mask] : colours) {
    // The two lists run in parallel: an index picks the material in one and the matching
    // hair-coloured texture in the other, so always add to both.
    wardrobe.ColorAll.push_back(material);
    wardrobe.ColorTexAll.push_back(mask);
  }
}

/// Hangs every part that the officer may wear on his skeleton.
class Dresser {
 public:
  Dresser(Node& person, AvatarCharacter& wardrobe)
      : person(person),
        wardrobe(wardrobe),
        head(RestSpace(HumanBone::Head)),
        chest(RestSpace(HumanBone::Chest)),
        hips(RestSpace(HumanBone::Hips)) {}

  void AddAll() {
    // Both tables must have the same number of rows. The span's type includes the array's length,
    // so with 5 rows in one and 6 in the other the two branches would have different types and
    // this wouldn't compile.
    for (const Garment& hair : wardrobe.Male ? std::span(MaleHair) : std::span(FemaleHair)) AddHair(hair);
    // Comes after the hair, because AddTop searches the head for a hair node.
    for (const Garment& top : Tops) AddTop(top);
    for (const Garment& legs : Bottoms) List(wardrobe.BodyBottomAll, Skinned(legs, &Tailor::Legs));
    for (const Garment& hat : Hats) {
      // List has just shown the first cap; this hides it again, so he starts bareheaded. The
      // eyewear below is treated the same way.
      Node& cap = List(wardrobe.CapAll, Rigid(head, hat, &Tailor::Hat)).SetActive(false);
      cap.Add<AvatarRules>().RemoveHair = hat.Worn.Hat == HatStyle::Helmet;
    }
    for (const Garment& glasses : Eyewear)
      List(wardrobe.GlassAll, Rigid(head, glasses, &Tailor::Glasses)).SetActive(false);

    wardrobe.FaceShort = Face({"FaceShort", {.Top = TopStyle::UniformLong}}).SetActive(false);
    // The only face left showing, because it is cut for TopStyle::Uniform, the style of the first
    // top.
    wardrobe.FaceMedium = Face({"FaceMedium", {.Top = TopStyle::Uniform}});
    wardrobe.FaceLong = Face({"FaceLong", {.Top = TopStyle::Tank}}).SetActive(false);
    wardrobe.Hand = Skinned({"Watch", {}}, &Tailor::Watch);
    // Needs at least one top in the list. The seats come from the rules that AddTop filled in, so
    // this can't move above the loop over Tops.
    const AvatarRules& first = *wardrobe.BodyAll.front()->Get<AvatarRules>();
    wardrobe.Stuff = Rigid(*first.PropAdjustment, {"DutyBelt", {}}, &Tailor::DutyBelt);
    wardrobe.Badge = Rigid(*first.BadgeAdjustment, {"Badge", {}}, &Tailor::Badge);
    wardrobe.Police = Rigid(*first.PoliceAdjustment, {"Police", {}}, &Tailor::PolicePatch);
  }

 private:
  using Part = void (Tailor::*)();

  /// A node on a bone in which a part modelled on the person at rest sits right.
  Node& RestSpace(HumanBone bone) { return BoneOf(person, bone).AddChild("Worn", -RestPosition(bone)); }

  // The tables don't state the sex, so a row must pass through here before it is tailored;
  // otherwise it would keep the default of Look, which is male.
  Look LookOf(const Garment& garment) const {
    Look look = garment.Worn;
    look.Male = wardrobe.Male;
    return look;
  }

  MeshPtr MeshOf(const Garment& garment, Part part) const {
    // The key holds only the sex and the name. Two parts with the same name would get the same
    // mesh, even if their looks or Tailor methods differ.
    return CachedMesh(Format("officer/{}/{}", wardrobe.Male, garment.Name), [&](MeshBuilder& m) {
      const Look look = LookOf(garment);
      (Tailor(m, look, true).*part)();
    });
  }

  // For parts that bend with the joints, such as tops, trousers and skin. Rigid is for parts that
  // follow a single bone, such as hats and hair.
  Node& Skinned(const Garment& garment, Part part) {
    return AddSkinnedPart(person, garment.Name, MeshOf(garment, part)).Object();
  }
  Node& Rigid(Node& seat, const Garment& garment, Part part) {
    return Show(seat.AddChild(garment.Name), MeshOf(garment, part)).Object();
  }

  /// Only the first of a list shows.
  static Node& List(AvatarParts& parts, Node& part) {
    part.Add<AvatarOne>().ID = part.Name;
    // The list is still empty when the argument is worked out, so only the first part gets true.
    parts.push_back(part.SetActive(parts.empty()));
    return part;
  }

  Node& Face(const Garment& garment) {
    Node& face = Skinned(garment, &Tailor::Skin);
    // Takes the first colour as a start, which is why AddColours has to run before the Dresser.
    face.Get<View>()->SetMaterial(wardrobe.ColorAll.front());
    face.Add<AvatarRules>().MaskTex = true;
    return face;
  }

  void AddHair(const Garment& garment) {
    Node& hair = List(wardrobe.HairAll, Rigid(head, garment, &Tailor::Hair));
    hair.Get<View>()->SetMaterial(wardrobe.ColorAll.front());
    // Tailor needs a builder even when it is only asked for a measurement; nothing is built into
    // this one.
    MeshBuilder unused;
    // Each hairstyle has its own seat for a cap, raised by the height of that hair. All the seats
    // are named "CapSeat", so reach them through these rules and not by name.
    hair.Add<AvatarRules>().PropAdjustment =
        head.AddChild("CapSeat", Vec3::Up * Tailor(unused, garment.Worn).HatLift());
  }

  void AddTop(const Garment& garment) {
    // Indexed by the value of BareArm, so the order here must follow that enum.
    constexpr std::array FaceSizes = {"short", "medium", "long"};
    const Look look = LookOf(garment);
    MeshBuilder unused;
    const Tailor tailor(unused, look);
    auto& rules = List(wardrobe.BodyAll, Skinned(garment, &Tailor::Top)).Add<AvatarRules>();
    rules.FaceSize = FaceSizes[static_cast<std::size_t>(BareArmOf(look.Top))];
    rules.RemoveHand = BareArmOf(look.Top) == BareArm::Hand;
    // Hair worn down would hang through the armour's back plate.
    if (const Ref<Node> loose = head.Find("Long Hair"); loose && look.Top == TopStyle::Armour)
      rules.BlacklistHair = {loose};
    rules.PropAdjustment = hips;
    // The seat lies on the surface of this very top, so a badge rests on thick armour as well as
    // on a thin shirt. The coordinates are those of the person at rest, which works because chest
    // is a rest-space node.
    rules.BadgeAdjustment = chest.AddChild("BadgeSeat", tailor.ChestPoint(-0.085f, 1.385f));
    rules.PoliceAdjustment = chest.AddChild("PoliceSeat", tailor.BackPoint(1.33f));
  }

  // Must stay declared before head, chest and hips: members are initialised in order of
  // declaration, and RestSpace reads person while making those three.
  Node& person;
  AvatarCharacter& wardrobe;
  Node &head, &chest, &hips;
};

}  // namespace

AvatarCharacter& AddOfficerModel(Node& node, bool male) {
  AddSkeleton(node, OfficerGraph());
  auto& wardrobe = node.Add<AvatarCharacter>();
  // Set before dressing, since the choice of hair, the looks and the mesh names all depend on it.
  wardrobe.Male = male;
  AddColours(wardrobe);
  Dresser(node, wardrobe).AddAll();
  PriceWardrobe(wardrobe);
  return wardrobe;
}

}  // namespace content
