#pragma once

#include <string_view>

namespace game {

enum class Socials { Instagram, Facebook, Youtube, None };

std::string_view NameOf(Socials network);
/// Opens the maker's page on that network. False when the settings name none.
bool OpenSocialPage(Socials network);

}  // namespace game
