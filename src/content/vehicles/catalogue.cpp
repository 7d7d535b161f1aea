/*
 * Holds the tables of cars, helicopters, aircraft and boats, one row for each vehicle with its id,
 * display name, handling figures and design. Each function builds its table once, on the first
 * call, and returns a view of it. RowOf searches such a view by id, and the template builders then
 * copy the row's figures into the physics component and make the model from its design. The first
 * row matters most: RowOf falls back to it when an id is not found, so no table may be empty or
 * start with anything but the default.
 */
#include "content/vehicles/catalogue.h"

namespace content {

using namespace palette;

// clang-format off
std::span<const CarRow> Cars() {
  using Id = Config::CarEnum;
  using enum CarStyle;
  // Shared by most rows, which add their own extras with a bitwise or. A car without the two-tone
  // paint has to spell out Beacons itself, as the Nightjar does.
  constexpr unsigned Patrol = Beacons | TwoTone;
  // Speeds here are in km/h, unlike the other three tables, which use m/s: the Patrol's 175 is
  // about 48.6 m/s. A row has no size columns, because BuildCar gets the dimensions from the style
  // through ShapeOf; changing a style therefore also changes the hull, wheel positions, seat and
  // camera distance. The names mix Chinese and Latin text in plain char strings, so the file's
  // encoding must be kept.
  static const CarRow Rows[] = {
      {Id::Default,     "巡逻车 Patrol",   175,  7.5f, 19, PatrolCar()},
      {Id::AudiA8,      "使节 Envoy",      195,  8.5f, 19, {Executive, {Silver, Navy, Sky, "POLICE"}, Patrol}},
      {Id::Cabriolet,   "海风 Breeze",     185,  8.5f, 20, {Cabriolet, {Sky, White, White, "POLICE"}, Patrol}},
      {Id::DSegment,    "信使 Courier",    180,  7.8f, 19, {Estate, {White, Lime, Blue, "POLICE"}, Patrol | RoofRack}},
      {Id::FerrariSF90, "烈焰 Ember",      208, 11.0f, 22, {Sports, {Red, White, White, "POLICE"}, Patrol | Spoiler}},
      {Id::FordCrown,   "警长 Marshal",    180,  7.8f, 18, {Cruiser, {Black, White, Gold, "POLICE"}, Patrol | PushBar}},
      {Id::Hummer,      "堡垒 Bastion",    165,  7.5f, 17, {Armoured, {Charcoal, Black, Grey, "SWAT"}, Patrol | PushBar | SpareWheel}},
      {Id::Lamborghini, "闪电 Bolt",       210, 11.5f, 23, {Supercar, {Yellow, Black, Black, "POLICE"}, Patrol | Spoiler | BonnetStripe}},
      {Id::Rock,        "山羊 Ibex",       165,  8.5f, 17, {Offroader, {Orange, White, Black, "POLICE"}, Patrol | PushBar | SpareWheel | RoofRack}},
      {Id::Pickup,      "牧场 Drover",     170,  7.8f, 17, {Pickup, {Green, White, Gold, "POLICE"}, Patrol | PushBar}},
      {Id::Sky,         "夜鹰 Nightjar",   202, 10.0f, 22, {Coupe, {Blue, White, Silver, "POLICE"}, Beacons | Spoiler | BonnetStripe}},
      {Id::Van,         "押运 Warden",     160,  6.8f, 16, {Van, {Navy, White, Yellow, "POLICE"}, Patrol | PushBar}},
      {Id::Zubra,       "野牛 Bison",      188,  8.5f, 18, {Suv, {White, Teal, Orange, "POLICE"}, Patrol | RoofRack | PushBar}},
      {Id::Dodge,       "雷霆 Thunder",    200, 10.5f, 19, {Muscle, {Purple, Black, White, "POLICE"}, Patrol | Spoiler | BonnetStripe}},
  };
  // The array is static, so the view and any row reference taken from it stay valid after the
  // return. The length comes from the array itself, and a new row needs no count changed.
  return Rows;
}

// The enumerators are brought in inside each function because the kinds reuse names: Bubble is a
// helicopter body here and an aircraft body in Aircraft().
std::span<const HelicopterRow> Helicopters() {
  using Id = Config::HeliEnum;
  using enum HelicopterDesign::Body;
  using enum HelicopterDesign::Extra;
  // BuildHelicopter uses the two figures as the forward and turning limits: the Lookout flies at
  // up to 42 m/s, about 151 km/h, and at 1.15 rad/s needs some 5.5 seconds for a full circle. The
  // design's measures also size the colliders, the cockpit doorway and the camera distance, so
  // they affect play and not only looks. Rows that end after the colours leave the extras at their
  // default. Winch does more than add a model part, since it also gives the helicopter a ladder.
  static const HelicopterRow Rows[] = {
      {Id::Default,       "巡空 Lookout",   42, 1.15f, {Light,     9.0f, 1.7f, 1.6f, 3, {White, PoliceBlue, Yellow, "POLICE"}, Searchlight}},
      {Id::Ecureuil,      "松鼠 Chipmunk",  45, 1.20f, {Light,     9.4f, 1.8f, 1.6f, 3, {Red, White, Gold}}},
      {Id::Eurocopter,    "天使 Seraph",    47, 1.20f, {Light,     8.6f, 1.8f, 1.8f, 4, {Yellow, Yellow, Red, "RESCUE"}, Winch | DuctedTail | TwinFins}},
      {Id::Bell412,       "消防 Brigade",   44, 1.05f, {Utility,  11.0f, 2.2f, 1.7f, 4, {White, Red, Gold, "FIRE"}, Winch | Searchlight}},
      {Id::Hughes,        "黄蜂 Gnat",      48, 1.35f, {Bubble,    7.2f, 1.5f, 1.7f, 5, {Black, Charcoal, Orange}, TwinFins}},
      {Id::Dolphin,       "海燕 Petrel",    52, 1.10f, {Sleek,    10.4f, 1.9f, 1.7f, 4, {Orange, Orange, White, "RESCUE"}, Winch | Wheels | DuctedTail | TwinFins}},
      {Id::Apache,        "猛禽 Talon",     56, 1.20f, {Attack,   12.0f, 1.3f, 2.0f, 4, {Olive, Charcoal, Olive}, Wheels | StubWings | MastDome}},
      {Id::Mi8,           "驼鹿 Moose",     42, 0.90f, {Heavy,    13.5f, 2.3f, 2.2f, 5, {Khaki, Sky, Olive}, Wheels | Sponsons}},
      {Id::SuperCobra,    "毒牙 Fang",      58, 1.25f, {Attack,   11.4f, 1.0f, 1.9f, 2, {Grey, Steel, Red, "NAVY"}, StubWings}},
      {Id::Bell206,       "游侠 Rover",     44, 1.15f, {Sleek,     9.0f, 1.5f, 1.5f, 2, {Teal, White, Navy}, TallMast}},
      {Id::SeaKing,       "海象 Walrus",    44, 0.90f, {Heavy,    13.0f, 2.1f, 2.3f, 5, {White, Navy, Red, "NAVY"}, Winch | Wheels | Sponsons | Searchlight}},
      {Id::Police1,       "夜巡 Vigil",     50, 1.25f, {Light,     9.0f, 1.8f, 1.75f, 4, {Navy, Navy, Yellow, "POLICE"}, DuctedTail | TwinFins | Searchlight}},
      {Id::R22,           "蜻蜓 Darter",    38, 1.35f, {Bubble,    6.4f, 1.3f, 1.5f, 2, {Lime, White, Green}, TallMast}},
      {Id::DolphinPolice, "蓝盾 Aegis",     54, 1.15f, {Sleek,    10.6f, 2.0f, 1.7f, 5, {Blue, White, Red, "POLICE"}, Wheels | DuctedTail | Searchlight}},
      {Id::BellUH1,       "老兵 Veteran",   42, 1.05f, {Utility,  11.0f, 2.2f, 1.7f, 2, {Olive, Olive, Khaki}, TallMast}},
      {Id::V22Osprey,     "双翼 Gemini",    62, 0.90f, {TiltRotor, 11.5f, 2.1f, 2.1f, 3, {Silver, Steel, Navy, "NAVY"}, Wheels | Sponsons | TwinFins}},
  };
  return Rows;
}

// Five enums share this scope, so no two of them may have an enumerator of the same name. An
// enumerator named like a palette colour would hide that colour in the rows below.
std::span<const AircraftRow> Aircraft() {
  using Id = Config::AircraftEnum;
  using enum AircraftDesign::Body;
  using enum AircraftDesign::Tail;
  using enum AircraftDesign::Power;
  using enum AircraftDesign::Gear;
  using enum AircraftDesign::Extra;
  // At full speed and full turn rate the radius of a turn is speed / rate: 40 / 0.55 = 73 m for
  // the Sentry, but 58 / 0.36 = 161 m for the Voyager. Keep this in mind when raising a speed
  // alone, as the circle widens with it. The zero of the Tumbler, Kestrel and Squall is a switch
  // and not a slow turn; a small rate above zero would not select the hard model.
  static const AircraftRow Rows[] = {
      {Id::Default,       "哨兵 Sentry",      40, .55f, {Cabin,       7.8f, 10.4f, 1.25f,  1, Low,    NoseProp,    Fixed,      {White, PoliceBlue, Yellow, "POLICE"}}},
      {Id::Cesna,         "云雀 Lark",        42, .55f, {Cabin,       8.2f, 11.0f, 1.25f,  2, Low,    NoseProp,    Retracting, {White, Red, Maroon}}},
      {Id::B600,          "雨燕 Swift",       48, .52f, {Twin,        9.6f, 11.4f, 1.40f,  2, Low,    WingProps,   Retracting, {Cream, Green, Gold}, TipTanks}},
      {Id::B777,          "远航 Voyager",     58, .36f, {Airliner,   29.0f, 27.0f, 3.00f, 30, Low,    TwoJets,     Retracting, {White, Blue, Sky}}},
      {Id::CanadairWater, "鹈鹕 Pelican",     40, .48f, {FlyingBoat, 13.5f, 17.0f, 2.00f,  0, High,   WingProps,   Hull,       {Yellow, Red, Red, "FIRE"}}},
      {Id::Pipper,        "金丝雀 Canary",    36, .62f, {Cabin,       7.0f, 10.2f, 1.15f,  0, Low,    NoseProp,    TailWheel,  {Yellow, Yellow, Black}}},
      {Id::Aero,          "杂技 Tumbler",     46,    0, {Bubble,      6.4f,  7.2f, 1.00f,  4, Low,    NoseProp,    TailWheel,  {Red, White, Black}, SecondWing}},
      {Id::P180,          "银梭 Shuttle",     56, .48f, {Twin,       12.5f, 12.5f, 1.70f,  3, High,   Pushers,     Retracting, {Silver, Maroon, Red}, Canard}},
      {Id::PLZ104,        "林鸮 Woodlark",    38, .62f, {Cabin,       8.0f, 11.2f, 1.30f,  0, High,   NoseProp,    TailWheel,  {Green, Cream, Orange}}},
      {Id::CL415,         "苍鹭 Heron",       44, .46f, {FlyingBoat, 14.0f, 17.5f, 2.10f,  0, Double, WingProps,   Retracting, {White, Orange, Navy, "RESCUE"}, Winglets}},
      {Id::CesnaWater,    "翠鸟 Kingfisher",  40, .55f, {Cabin,       8.2f, 11.0f, 1.25f,  2, Low,    NoseProp,    Floats,     {White, Teal, Navy}}},
      {Id::A6M2Water,     "飞鱼 Flying Fish", 48, .60f, {Bubble,      8.6f, 11.0f, 1.20f,  4, Low,    NoseProp,    Floats,     {Olive, Silver, Yellow}}},
      {Id::PipperWater,   "野鸭 Mallard",     36, .62f, {Cabin,       7.0f, 10.2f, 1.15f,  0, Low,    NoseProp,    Floats,     {Orange, White, Black}}},
      {Id::A380,          "巨鲸 Leviathan",   56, .32f, {Airliner,   31.0f, 32.0f, 3.50f, 32, Low,    FourJets,    Retracting, {White, Purple, Gold}, UpperDeck | Winglets}},
      {Id::B747,          "女王 Monarch",     58, .34f, {Airliner,   31.0f, 29.0f, 3.10f, 36, Low,    FourJets,    Retracting, {White, Red, Navy}, Hump | Winglets}},
      {Id::KingB200,      "公爵 Duke",        52, .48f, {Twin,       12.0f, 14.5f, 1.60f,  2, High,   WingProps,   Retracting, {White, Navy, Gold}, Winglets}},
      {Id::G100,          "总裁 Magnate",     64, .46f, {Twin,       15.0f, 14.0f, 1.75f, 28, High,   TailJets,    Retracting, {Charcoal, White, Gold}, Winglets}},
      {Id::Hawk,          "红隼 Kestrel",     70,    0, {Fighter,    11.0f,  9.0f, 1.35f, 24, Low,    Afterburner, Retracting, {Red, Red, White}}},
      {Id::F14,           "风暴 Squall",      80,    0, {Fighter,    15.5f, 12.5f, 1.80f, 42, Double, Afterburner, Retracting, {Grey, Steel, Yellow, "NAVY"}}},
  };
  return Rows;
}

std::span<const BoatRow> Boats() {
  using Id = Config::BoatEnum;
  using enum BoatDesign::Hull;
  using enum BoatDesign::Extra;
  // The same sum gives the handling of a boat: the Harbour turns within 26 / 1.00 = 26 m at full
  // speed, the Countess within 26 / 0.75 = 35 m.
  static const BoatRow Rows[] = {
      {Id::Default,       "水警 Harbour",    26, 1.00f, {Inflatable,  6.4f, 2.1f, .55f, {Navy, PoliceBlue, Yellow, "POLICE"}, Beacons | Arch}},
      {Id::JetskiSeadoo,  "水黾 Skater",     28, 1.35f, {JetSki,      3.2f, 1.2f, .36f, {Yellow, Black, White}}},
      {Id::JetskiRXT230,  "梭鱼 Pike",       31, 1.30f, {JetSki,      3.6f, 1.3f, .42f, {White, Blue, Red, "POLICE"}}},
      {Id::ZodiacOpen7,   "海豹 Seal",       28, 1.05f, {Inflatable,  7.0f, 2.2f, .55f, {Silver, Charcoal, Teal}, Canopy}},
      {Id::ZodiacPro6,    "救生 Lifeline",   27, 1.10f, {Inflatable,  5.8f, 2.0f, .52f, {Orange, Black, Black, "RESCUE"}, Beacons | Arch | TwinMotors}},
      {Id::ZodiacMedline, "蔚蓝 Azure",      29, 1.00f, {Inflatable,  8.0f, 2.5f, .60f, {Cream, Sky, Brown}, Canopy | TwinMotors}},
      {Id::VedetteD34,    "海防 Cutter",     27, 0.85f, {Launch,     10.5f, 3.3f, 1.05f, {White, Navy, Red, "POLICE"}, Beacons | Mast}},
      {Id::VedetteLeader, "领航 Pilot",      29, 0.90f, {Launch,      9.0f, 3.0f, .90f, {White, Teal, Gold}}},
      {Id::YachtPrestige, "女爵 Countess",   26, 0.75f, {Yacht,      13.5f, 4.0f, 1.35f, {White, White, Navy}, Mast}},
      {Id::OffshoreX12,   "火箭 Comet",      34, 0.95f, {Racer,      10.0f, 2.4f, .85f, {Red, Red, White}, TwinMotors}},
      {Id::OffshorePro,   "黑鲨 Mako",       36, 0.95f, {Racer,      11.0f, 2.6f, .90f, {Black, Charcoal, Lime, "POLICE"}, TwinMotors | Arch | Beacons}},
  };
  // RowOf returns the first match, so a second row with the same id would never be found by it.
  return Rows;
}
// clang-format on

}  // namespace content
