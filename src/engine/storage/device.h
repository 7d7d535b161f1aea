#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Facts about the machine, and its calendar. A deterministic game has fixed ones, and a test may overwrite any.
struct DeviceFacts {
  DeviceFacts();

  int MemoryMb = 8192;
  int VideoMemoryMb = 2048;
  int ProcessorCount = 8;
  float Dpi = 160;
  std::string Name = "Desktop";
  std::string Model = "Desktop";
  std::string OperatingSystem = "Linux";
  /// Seconds since 1970 in UTC.
  std::function<std::int64_t()> UnixTime;
  /// Seconds by which local time is ahead of UTC.
  int UtcOffset = 0;
  /// Hands a link to the system's browser, without a shell.
  std::function<void(const std::string&)> OpenLink;
};

DeviceFacts& Device();

}  // namespace engine
