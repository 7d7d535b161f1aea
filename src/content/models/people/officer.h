#pragma once

#include "content/prelude.h"

namespace game {
class AvatarCharacter;
}

namespace content {

/// Makes `node` the player's officer with his whole wardrobe, standing idle and without physics. Until
/// `AvatarManager::SetCharacter` dresses him he wears the default outfit.
AvatarCharacter& AddOfficerModel(Node& node, bool male);

}  // namespace content
