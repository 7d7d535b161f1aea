#pragma once

#include <optional>
#include <string>

#include "content/prelude.h"
#include "game/core/config.h"

namespace game {
class AvatarCharacter;
class CharacterUIOne;
}  // namespace game

// What everything costs, and what the ranks give away.
namespace content {

/// The two weapons that the officer starts with.
inline constexpr std::array IssuedWeapons = {Config::WeaponEnum::Glock, Config::WeaponEnum::Mp5};

/// Prices every vehicle and weapon record in the scene.
void PriceCatalogues(Node& scene);
void PriceWardrobe(AvatarCharacter& wardrobe);
void PriceOfficer(CharacterUIOne& officer);

/// The preference keys that a rank's gift unlocks.
struct RankGift {
  std::string Key, SecondKey{};
};
std::optional<RankGift> GiftOfTier(int tier);

}  // namespace content
