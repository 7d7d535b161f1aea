/*
 * Gives each network its display name and opens its configured page, using the enum's value as the
 * index, so both tables must keep the order of Socials.
 */
#include "game/menus/social_pages.h"

#include "platform/application.h"
#include "platform/settings.h"

namespace game {

std::string_view NameOf(Socials network) {
  constexpr std::string_view names[] = {"Instagram", "Facebook", "Youtube", "None"};
  return names[static_cast<int>(network)];
}

bool OpenSocialPage(Socials network) {
  const platform::ServiceSettings& settings = platform::Settings();
  const std::string pages[] = {settings.Instagram, settings.Facebook, settings.Youtube, ""};
  return platform::OpenLink(pages[static_cast<int>(network)]);
}

}  // namespace game
