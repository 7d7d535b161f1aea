/*
 * Gathers the machine's facts once per game, when `Device()` is first called. The constructor
 * starts with clocks driven by the game, and replaces them with the system's unless the game is
 * deterministic.
 */
#include "engine/storage/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <thread>

#include "engine/scene/clock.h"
#include "engine/scene/game.h"
#include "engine/scene/log.h"
#include "engine/scene/system.h"

namespace engine {

DeviceFacts::DeviceFacts() {
  constexpr std::int64_t StartOf2026 = 1767225600;
  UnixTime = [] { return StartOf2026 + static_cast<std::int64_t>(Clock::PreciseRealTime()); };
  RealTimeSinceStart = [] { return Clock::PreciseRealTime(); };
  // A window replaces this with the real thing.
  OpenLink = [](const std::string& link) { Log::Info("link: " + link); };
  if (Game::Current().Options().Deterministic) return;

  // The product is taken before the shift: 2097152 pages of 4096 bytes make 8192 MB.
  MemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
  if (utsname system; uname(&system) == 0) {
    Name = system.nodename;
    Model = system.machine;
    OperatingSystem = Format("{} {}", system.sysname, system.release);
  }
  UnixTime = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  // Counts from the making of this object, on a clock that setting the date does not move.
  RealTimeSinceStart = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  const std::time_t now = std::time(nullptr);
  if (std::tm local; localtime_r(&now, &local)) UtcOffset = static_cast<int>(local.tm_gmtoff);
}

void DeviceFacts::DescribeGraphics(std::string name) {
  GraphicsName = std::move(name);
  // Any other name leaves the tier and instancing as they stand.
  if (!IsSoftwareRenderer(GraphicsName)) return;
  GraphicsTier = 1;
  SupportsInstancing = false;
}

bool IsSoftwareRenderer(std::string_view graphicsName) {
  // Built once, as compiling a regex is slow. It matches whole words in either case, anywhere in
  // the name.
  static const std::regex software(R"(\b(llvmpipe|softpipe|swrast|software rasterizer)\b)", std::regex::icase);
  return std::regex_search(graphicsName.begin(), graphicsName.end(), software);
}

DeviceFacts& Device() { return World<DeviceFacts>(); }

}  // namespace engine
