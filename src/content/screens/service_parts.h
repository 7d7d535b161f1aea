#pragma once

#include "content/kit/screen_kit.h"
#include "game/services/promotion/advert_data.h"

namespace content {

/// A cross-promotion banner. It is invisible, and takes no taps, until the feed has an advert for it.
Node& AddPromotionBanner(Node& parent, const Slot& slot, ZAVAdSize size, int offset = 0);
/// The button that reopens the consent form. It shows itself only where there is a choice to change.
Node& AddPrivacyButton(Node& parent, const Slot& slot);

}  // namespace content
