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
  /// Whether the network reaches the services, as the last check found. Before any answer a network is assumed.
  bool InternetReachable = true;
  /// A check is on its way.
  bool ReachabilityPending = false;
};

ApplicationFacts& Application();

/// Finds out on a worker whether the network reaches the servers of the settings: it is enough that one of them takes
/// a connection, which is closed at once without a word. Without a server it opens no connection and asks only whether
/// the machine has a network at all. The answer reaches `Application()` on the main thread.
void CheckReachability();

/// Opens a web or store link. Any other scheme, and an empty link, is refused.
bool OpenLink(const std::string& link);
/// A random UUID in lower case, which does not draw on the game's random source.
std::string NewUuid();

}  // namespace platform
