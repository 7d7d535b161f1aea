#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Facts about the machine, and its calendar. A deterministic game has fixed ones, and a test may overwrite any.
struct DeviceFacts {
  DeviceFacts();

  int MemoryMb = 8192;
  int VideoMemoryMb = 2048;
  int ProcessorCount = 8;
  int ProcessorMhz = 0;  // 0 when it is not known
  std::string GraphicsName;
  int GraphicsTier = 3;  // 1 is the weakest
  bool SupportsInstancing = true;
  float RefreshRate = 60;  // Hz
  float Dpi = 160;
  std::string Name = "Desktop";
  std::string Model = "Desktop";
  std::string OperatingSystem = "Linux";
  /// Seconds since 1970 in UTC.
  std::function<std::int64_t()> UnixTime;
  /// Seconds since the program started, counting the time it spends in the background, when no frames run.
  std::function<double()> RealTimeSinceStart;
  /// Seconds by which local time is ahead of UTC.
  int UtcOffset = 0;
  /// Hands a link to the system's browser, without a shell.
  std::function<void(const std::string&)> OpenLink;

  /// Takes the graphics device's name. One that draws on the processor is of the weakest tier, without instancing.
  void DescribeGraphics(std::string name);
};

/// Whether a graphics device of this name draws on the processor.
bool IsSoftwareRenderer(std::string_view graphicsName);

DeviceFacts& Device();

}  // namespace engine
