#pragma once

#include "content/kit/palette.h"

namespace content {

enum class HairStyle { Bald, Short, Parted, Spiky, Curly, Mohawk, Bob, Ponytail, Bun, Long };
enum class TopStyle { TShirt, Tank, Shirt, Jacket, Hoodie, Suit, Uniform, UniformLong, SafetyVest, Armour, FlightSuit };
enum class LegStyle { Trousers, Cargo, Shorts, Skirt, Boots };
enum class HatStyle { None, Peaked, Baseball, Beanie, Beret, Campaign, Helmet, Balaclava, Headset };
enum class GlassesStyle { None, Reading, Aviator, Wraparound, Goggles };

/// What a person looks like. Everybody is 1.8 m tall.
struct Look {
  bool Male = true;
  Color Skin = palette::SkinLight;
  HairStyle Hair = HairStyle::Short;
  Color HairColor = Color::Hex(0x3A2A20);
  bool Beard = false;
  TopStyle Top = TopStyle::TShirt;
  Color TopColor = palette::Blue;
  Color TrimColor = palette::White;  // the tie, the shirt under a jacket, stripes
  LegStyle Legs = LegStyle::Trousers;
  Color LegColor = palette::Navy;
  Color ShoeColor = palette::Black;
  HatStyle Hat = HatStyle::None;
  Color HatColor = palette::Navy;
  GlassesStyle Glasses = GlassesStyle::None;

  bool operator==(const Look&) const = default;
};

// Each takes any index, and repeats after a while.
Look CivilianLook(int index);
Look GangsterLook(int index);
/// Eight officers, told apart at a glance; 0 is the plain patrolman.
Look OfficerLook(int index);
Look PilotLook();
Look BossLook();

}  // namespace content
