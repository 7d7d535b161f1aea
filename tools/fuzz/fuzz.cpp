// The fuzz targets of the three parsers that read what comes from outside. `tools/fuzz/run` builds and runs them.

#include <cstdlib>

#include "engine/net/codecs.h"
#include "game/services/promotion/animated_png.h"
#include "game/services/promotion/feed.h"

namespace fuzz {

// abort ends the process whatever the build flags, which assert does not, so a broken promise
// shows up as a crash.
void Require(bool holds) {
  if (!holds) std::abort();
}

void feed(const std::string& bytes) {
  for (const game::JsonSlotData& slot : game::ParseFeed(bytes).Slots) {
    game::PackageNameIn(slot.adurl.value_or(""));
    if (!game::ParseSlotId(slot.slotid).Problem.empty()) continue;
    // An id without a problem has to give a safe file name with whatever ending ExtensionIn
    // returns; ids with a problem are skipped above, as nothing is promised for them.
    Require(game::IsSafeAdvertFileName(slot.slotid + "_animated" + game::ExtensionIn(slot.imgurl.value_or(""))));
  }
}

void cache(const std::string& bytes) {
  engine::DecodeBase64(bytes);
  if (const auto data = game::ReadAdvertStream(bytes)) game::WriteAdvertStream(*data);
}

void animation(const std::string& bytes) {
  game::GetBasicPNGInfo(bytes);
  for (const auto& frame : game::RebuildAnimation(bytes).Frames) Require(game::IsPlausiblePng(frame.Png));
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
  // The length goes along, so zero bytes inside the input stay part of the string.
  fuzz::FUZZ_TARGET({bytes, size});
  return 0;
}
