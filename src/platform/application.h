#pragma once

#include <string>

namespace platform {

enum class Runtime { Android, Ios, Editor, Other };

/// What the program knows of itself and its surroundings. The desktop passes for an Android phone, so that the
/// services run just as they would there.
struct ApplicationFacts {
  Runtime RunsOn = Runtime::Android;
  std::string Identifier = "com.drovix.bluelight";
  std::string Version = "1.0.0";
  std::string ProductName = "Bluelight";
  std::string CompanyName = "Drovix";
  bool InternetReachable = true;
};

ApplicationFacts& Application();

/// Opens a web or store link. Any other scheme, and an empty link, is refused.
bool OpenLink(const std::string& link);
/// A random UUID in lower case, which does not draw on the game's random source.
std::string NewUuid();

}  // namespace platform
