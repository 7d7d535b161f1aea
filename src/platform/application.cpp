/*
 * Holds the program's facts in one shared object, filters links before the device opens them, and
 * builds random identifiers.
 */
#include "platform/application.h"

#include <random>

#include "engine/math/text.h"
#include "engine/scene/system.h"
#include "engine/storage/device.h"

namespace platform {

using namespace engine;

ApplicationFacts& Application() { return World<ApplicationFacts>(); }

bool OpenLink(const std::string& link) {
  constexpr std::string_view Schemes[] = {"https://", "http://", "market://", "amzn://", "itms-apps://"};
  const std::string lower = LowerCase(link);
  if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); })) return false;
  if (std::ranges::any_of(link, [](unsigned char c) { return c <= ' '; })) return false;
  Device().OpenLink(link);
  return true;
}

std::string NewUuid() {
  std::random_device source;
  const auto bits = [&](int count) { return static_cast<std::uint32_t>(source()) >> (32 - count); };
  // The fixed 4 is the UUID version, and `0x8000 | bits(14)` keeps the fourth group between 8000
  // and bfff.
  return Format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14), bits(16),
                bits(32));
}

}  // namespace platform
