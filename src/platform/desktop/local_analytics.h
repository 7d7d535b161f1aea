#pragma once

#include "platform/analytics.h"

namespace platform {

/// The desktop's analytics: one line of JSON for each call, in a file in the data folder and nowhere else.
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr const char* FileName = "analytics.jsonl";
  /// At this size the file replaces the one older file that is kept.
  static constexpr std::size_t MostBytes = 256 << 10;

  /// How the start-up check ends, for tests to change.
  AnalyticsStatus CheckResult = AnalyticsStatus::Available;

  void SetVerbose(bool on) override { verbose = on; }
  void CheckDependencies(std::function<void(AnalyticsStatus)> done) override;
  bool RequestInstallationId(std::function<void(std::string)> done) override;
  void LogEvent(const std::string& name, const std::optional<EventParameter>& parameter) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& id) override;
  void SetCollecting(bool on) override { collecting = on; }
  void LogCrashLine(const std::string& line) override;
  void RecordException(const std::exception& exception) override;
  void SetCrashKey(const std::string& name, const std::string& value) override;
  void SetCrashUserId(const std::string& id) override;
  void SetCollectingCrashes(bool on) override { collectingCrashes = on; }

 private:
  void Write(bool wanted, const char* kind, const std::string& name,
             const std::optional<EventParameter>& parameter = {});

  bool verbose = false, collecting = true, collectingCrashes = true;
  std::optional<std::size_t> fileSize;
};

}  // namespace platform
