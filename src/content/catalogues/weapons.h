#pragma once

#include "content/prelude.h"

namespace game {
class GunsManager;
}

namespace content {

/// The records of bare hands, the weapons, the grenades and the skins, below the manager; and its two first weapons.
void AddWeaponCatalogue(GunsManager& manager);

}  // namespace content
