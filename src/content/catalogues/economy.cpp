/*
 * Sets the unlock rule and cost of vehicles, weapons, clothing and officers, and names the gift of
 * each rank tier. Vehicles and weapons are looked up by id in constant tables, while clothing
 * parts and officers are priced by position. The chosen Price is then copied into the record by
 * Apply. A default Price means free, and so does an id that its table lacks. The gifts are chosen
 * apart from the prices and come back as preference keys.
 */
#include "content/catalogues/economy.h"

#include <span>

#include "game/combat/weapons/gun.h"
#include "game/menus/unlocks/avatar_one.h"
#include "game/menus/unlocks/character_ui.h"
#include "game/player/avatar.h"
#include "game/vehicles/vehicle_manager.h"

// A story mission gives three stars, so each of the first ten opens at least one star item, and the early coin prices
// are about one mission's pay. The rest of the star items need hidden stars; the dearest ones, call-outs and replays.
namespace content {
namespace {

using Rule = Config::UnlockTypeEnum;
using Plane = Config::AircraftEnum;
using Car = Config::CarEnum;
using Heli = Config::HeliEnum;
using Boat = Config::BoatEnum;
using Weapon = Config::WeaponEnum;

// An unlock rule with its amount, whose unit depends on the rule: stars, coins, days, videos or
// points. The defaults describe an item that is open from the start.
struct Price {
  Rule Type = Rule::PreUnlocked;
  float Value = 0;
};

constexpr Price Free;
constexpr Price Stars(float count) { return {Rule::Star, count}; }
constexpr Price Coins(float count) { return {Rule::Cash, count}; }
constexpr Price Days(float count) { return {Rule::Time, count}; }
constexpr Price Videos(float count) { return {Rule::AdsReward, count}; }
constexpr Price Score(float points) { return {Rule::ShootingScore, points}; }

// The constructor accepts an id of whatever enum and keeps only its number, which lets cars,
// helicopters, planes and boats share one table. In return, the numbers must not repeat across
// those four enums, because the lookup can no longer tell them apart.
struct Priced {
  template <class Enum>
  constexpr Priced(Enum id, Price price) : Id(static_cast<int>(id)), Cost(price) {}

  int Id;
  Price Cost;
};

// clang-format off
constexpr Priced Vehicles[] = {
    {Car::DSegment, Stars(3)},         {Car::FordCrown, Coins(1500)},    {Car::Cabriolet, Videos(1)},
    {Car::Pickup, Stars(12)},          {Car::Van, Coins(3000)},          {Car::AudiA8, Coins(5000)},
    {Car::Rock, Days(1)},              {Car::Dodge, Stars(30)},          {Car::Hummer, Coins(9000)},
    {Car::Sky, Videos(3)},             {Car::Zubra, Stars(75)},          {Car::Lamborghini, Coins(20000)},
    {Car::FerrariSF90, Stars(120)},

    {Heli::R22, Stars(6)},             {Heli::Hughes, Coins(2500)},      {Heli::Bell206, Videos(1)},
    {Heli::Ecureuil, Stars(18)},       {Heli::Police1, Coins(4000)},     {Heli::Eurocopter, Coins(6000)},
    {Heli::Dolphin, Days(2)},          {Heli::DolphinPolice, Stars(42)}, {Heli::Bell412, Videos(2)},
    {Heli::BellUH1, Coins(8000)},      {Heli::SeaKing, Stars(60)},       {Heli::Mi8, Coins(12000)},
    {Heli::SuperCobra, Stars(100)},    {Heli::Apache, Coins(24000)},     {Heli::V22Osprey, Stars(135)},

    {Plane::Cesna, Stars(9)},          {Plane::Pipper, Coins(2000)},     {Plane::PLZ104, Videos(1)},
    {Plane::Aero, Coins(4000)},        {Plane::CesnaWater, Stars(24)},   {Plane::PipperWater, Coins(3500)},
    {Plane::A6M2Water, Days(3)},       {Plane::KingB200, Stars(36)},     {Plane::P180, Videos(2)},
    {Plane::CanadairWater, Stars(54)}, {Plane::CL415, Coins(9000)},      {Plane::G100, Coins(11000)},
    {Plane::B600, Stars(68)},          {Plane::B777, Days(5)},           {Plane::B747, Coins(16000)},
    {Plane::Hawk, Stars(90)},          {Plane::A380, Videos(4)},         {Plane::F14, Stars(150)},

    {Boat::JetskiSeadoo, Coins(1500)}, {Boat::ZodiacOpen7, Stars(15)},   {Boat::JetskiRXT230, Videos(1)},
    {Boat::ZodiacPro6, Coins(3500)},   {Boat::ZodiacMedline, Stars(33)}, {Boat::VedetteD34, Days(1)},
    {Boat::VedetteLeader, Coins(7000)},{Boat::OffshoreX12, Stars(82)},   {Boat::OffshorePro, Videos(3)},
    {Boat::YachtPrestige, Coins(18000)}};

// The two weapons that the officer starts with are free, whatever stands here.
constexpr Priced Weapons[] = {
    {Weapon::Glock, Coins(1000)},      {Weapon::Colt, Coins(2000)},      {Weapon::Magnum, Stars(21)},
    {Weapon::Deagle, Score(60)},       {Weapon::Remington, Coins(3000)}, {Weapon::Sp12, Stars(48)},
    {Weapon::Mac10, Videos(1)},        {Weapon::Uzi, Stars(6)},          {Weapon::Mp5, Coins(4000)},
    {Weapon::Famas, Days(1)},          {Weapon::Aks, Stars(27)},         {Weapon::M4A1, Coins(7000)},
    {Weapon::Ak47, Videos(2)},         {Weapon::Scar, Score(120)},        {Weapon::M24Snipe, Coins(6000)},
    {Weapon::Dragunov, Stars(57)},     {Weapon::Awp, Score(200)},         {Weapon::Negev, Coins(15000)},
    {Weapon::M72, Coins(20000)},       {Weapon::CarlGustav, Stars(110)},
    {Weapon::ColorBlue, Coins(1000)},  {Weapon::ColorRed, Coins(2000)},  {Weapon::ColorWhite, Coins(3000)}};
// clang-format on

constexpr Price Officers[] = {Free, Stars(9), Coins(3000), Videos(2), Days(2), Stars(45), Coins(10000), Stars(105)};

// Works on whatever record has UnlockType and UnlockValue, so vehicles, guns, clothing parts and
// officers need no common base for their prices.
template <class Record>
void Apply(Record& record, Price price) {
  record.UnlockType = price.Type;
  record.UnlockValue = price.Value;
}

// Searches from the front, so the first of two entries with the same id wins. A missing id gives
// Free without a message: an item left out of its table is given away.
Price PriceOf(std::span<const Priced> list, int id) {
  const auto found = std::ranges::find(list, id, &Priced::Id);
  return found == list.end() ? Free : found->Cost;
}

/// The first `free` parts cost nothing, and the others take these prices in turn.
void PriceParts(const AvatarParts& parts, std::size_t free, const std::vector<Price>& prices) {
  // The price list repeats when it runs out, and it must not be empty, since its size is the
  // divisor. With 2 free parts and 7 prices, part 2 takes the first price, part 8 the seventh, and
  // part 9 the first again. A wardrobe with no more than `free` parts is left as it is.
  for (std::size_t i = free; i < parts.size(); ++i) {
    // A part without an AvatarOne is skipped but still uses up its place in the price list,
    // because the index counts parts and not records.
    if (const Ref<AvatarOne> part = parts[i]->Get<AvatarOne>()) Apply(*part, prices[(i - free) % prices.size()]);
  }
}

// The cast to a plain number lets the gifts below name a vehicle from any of the four enums with
// one call.
template <class Enum>
std::string KeyOf(Enum vehicle) {
  return VehicleKey(static_cast<int>(vehicle));
}

}  // namespace

// Reaches only the records that stand below the scene at the time of the call, so the catalogues
// have to be built first.
void PriceCatalogues(Node& scene) {
  for (const Ref<VehicleOne>& vehicle : scene.GetAllInChildren<VehicleOne>())
    Apply(*vehicle, PriceOf(Vehicles, vehicle->GetID()));
  for (const Ref<GunOne>& gun : scene.GetAllInChildren<GunOne>()) {
    // The issued weapons are tested before the table, so Glock is free in spite of its 1000 coins
    // and Mp5 in spite of its 4000. Bare hands, the grenades and the default colour have no entry
    // in the table and come out free as well.
    Apply(*gun, std::ranges::count(IssuedWeapons, gun->Id) ? Free : PriceOf(Weapons, static_cast<int>(gun->Id)));
  }
}

// The number after each list says how many leading parts stay free. Cost follows a part's place in
// its list, so inserting a part shifts the prices of those behind it.
void PriceWardrobe(AvatarCharacter& wardrobe) {
  PriceParts(wardrobe.HairAll, 3, {Coins(500), Stars(6), Videos(1), Coins(1200)});
  PriceParts(wardrobe.BodyAll, 2, {Coins(1000), Stars(12), Videos(1), Coins(3000), Days(1), Stars(39), Coins(6000)});
  PriceParts(wardrobe.BodyBottomAll, 2, {Coins(800), Stars(15), Coins(1500)});
  PriceParts(wardrobe.CapAll, 1, {Coins(600), Stars(3), Videos(1), Coins(2000), Stars(51), Days(2)});
  PriceParts(wardrobe.GlassAll, 1, {Coins(700), Stars(18), Videos(1)});
}

// The id is used directly as the index, so it must lie between 0 and 7. Officer 0 is free and
// officer 3 costs two videos. A new officer needs a new entry at the end of the table.
void PriceOfficer(CharacterUIOne& officer) { Apply(officer, Officers[officer.Id]); }

// Tiers 1 to 11 have a gift, and any other number, 0 included, gives an empty optional. Tiers 5, 8
// and 11 give two items; for the others SecondKey stays empty. Each gift is an item that the
// tables above also sell for coins.
std::optional<RankGift> GiftOfTier(int tier) {
  switch (tier) {
    case 1: return RankGift{KeyOf(Car::Van)};
    case 2: return RankGift{WeaponKey(Weapon::Remington)};
    case 3: return RankGift{KeyOf(Heli::Eurocopter)};
    case 4: return RankGift{KeyOf(Boat::VedetteLeader)};
    case 5: return RankGift{WeaponKey(Weapon::M24Snipe), WeaponKey(Weapon::ColorBlue)};
    case 6: return RankGift{KeyOf(Car::Hummer)};
    case 7: return RankGift{KeyOf(Plane::G100)};
    case 8: return RankGift{WeaponKey(Weapon::Negev), WeaponKey(Weapon::ColorRed)};
    case 9: return RankGift{KeyOf(Boat::YachtPrestige)};
    case 10: return RankGift{KeyOf(Car::Lamborghini)};
    case 11: return RankGift{KeyOf(Heli::Apache), WeaponKey(Weapon::M72)};
    default: return {};
  }
}

}  // namespace content
