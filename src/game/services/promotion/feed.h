#pragma once

#include "game/services/promotion/advert_data.h"

namespace game {

/// One advert as the server describes it. A text that is absent is not the same as an empty one.
struct JsonSlotData {
  std::string slotid;
  int adid = 0;
  std::int64_t updatetime = 0;
  bool active = false;
  std::optional<std::string> adurl, imgurl;
  std::string animated_imgurl;
};

/// A server's reply, read.
struct Feed {
  std::vector<JsonSlotData> Slots;
  /// Why there are no slots, for the crash reporter and for the log.
  std::string CrashLogText{}, LogText{};
};

Feed ParseFeed(const std::string& reply);

/// A slot id such as "1a", taken apart.
struct SlotId {
  ZAVAdSize Size = ZAVAdSize::Square;
  char16_t Letter = 0;
  /// Empty for a good id.
  std::string Problem{};
};

SlotId ParseSlotId(const std::string& slotid);

std::string ConvertToSecureProtocol(const std::string& url);
/// What follows "id=" in a store link.
std::string PackageNameIn(std::string_view link);
/// The extension, with its dot, of an image among the server's uploads. Empty if it has none that is plain.
std::string ExtensionIn(std::string_view imageUrl);

}  // namespace game
