#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace platform {

enum class AnalyticsStatus { Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other };

struct EventParameter {
  std::string Name;
  std::variant<std::string, double, std::int64_t> Value;
};

/// Analytics and crash reporting.
class AnalyticsService {
 public:
  static constexpr const char* ScreenNameParameter = "screen_name";

  virtual ~AnalyticsService() = default;

  virtual void SetVerbose(bool verbose) = 0;
  /// Both check on a worker and reply on the main thread. Both may throw.
  virtual void CheckDependencies(std::function<void(AnalyticsStatus)> done) = 0;
  /// False, without a reply, if the service has no such ids.
  virtual bool RequestInstallationId(std::function<void(std::string)> done) = 0;

  virtual void LogEvent(const std::string& name, const std::optional<EventParameter>& parameter) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetCollecting(bool on) = 0;

  virtual void LogCrashLine(const std::string& line) = 0;
  virtual void RecordException(const std::exception& exception) = 0;
  virtual void SetCrashKey(const std::string& name, const std::string& value) = 0;
  virtual void SetCrashUserId(const std::string& id) = 0;
  virtual void SetCollectingCrashes(bool on) = 0;
};

AnalyticsService& Analytics();

}  // namespace platform
