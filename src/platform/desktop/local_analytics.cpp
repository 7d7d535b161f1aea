/*
 * Turns analytics and crash calls into lines of JSON appended to one file in the data folder.
 * Nothing is written until CheckDependencies has measured that file in the background, because its
 * completion sets the size that Write needs. From then on each call passes through Write with the
 * switch that governs it, one for analytics and one for crashes.
 */
#include "platform/desktop/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/net/codecs.h"
#include "engine/scene/background.h"
#include "engine/scene/log.h"
#include "engine/scene/system.h"
#include "engine/storage/device.h"
#include "engine/storage/files.h"

namespace platform {

using namespace engine;

AnalyticsService& Analytics() { return World<LocalAnalytics>(); }

void LocalAnalytics::CheckDependencies(std::function<void(AnalyticsStatus)> done) {
  // The background job fills this shared number and only the completion copies it to the member. A
  // file that cannot be read counts as 0 bytes.
  const auto size = std::make_shared<std::size_t>();
  Background::Run([size, path = Files::InDataFolder(FileName)] { *size = Files::Read(path).value_or("").size(); },
                  [this, size, done] {
                    fileSize = *size;
                    done(CheckResult);
                  });
}

bool LocalAnalytics::RequestInstallationId(std::function<void(std::string)> done) {
  // The id is a hash of the file's path, so it stays the same for as long as the data folder does.
  MainQueue::Post([done] { done(LowerCase(Md5Hex(Files::InDataFolder(FileName)))); });
  return true;
}

void LocalAnalytics::Write(bool wanted, const char* kind, const std::string& name,
                           const std::optional<EventParameter>& parameter) {
  if (!wanted || !fileSize) return;
  nlohmann::ordered_json record{{"time", Device().UnixTime()}, {kind, name}};
  if (parameter)
    std::visit([&](const auto& value) { record["parameters"][parameter->Name] = value; }, parameter->Value);
  // An indent of -1 keeps the record on one line, and invalid UTF-8 is replaced where dump would
  // otherwise throw.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (verbose) Log::Info("analytics: " + line);

  const std::string path = Files::InDataFolder(FileName);
  // With 262,000 bytes in the file, a line of 200 would pass the limit of 262,144, so the file is
  // renamed and the line starts a new one. If the rename fails the size stands, and the next test
  // drops the line.
  if (*fileSize + line.size() >= MostBytes && Files::Rename(path, path + ".old")) fileSize = 0;
  if (*fileSize + line.size() < MostBytes && Files::Append(path, line + "\n")) *fileSize += line.size() + 1;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::optional<EventParameter>& parameter) {
  Write(collecting, "event", name, parameter);
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Write(collecting, "user_property", name, EventParameter{"value", value});
}

void LocalAnalytics::SetUserId(const std::string& id) { Write(collecting, "user_id", id); }
void LocalAnalytics::LogCrashLine(const std::string& line) { Write(collectingCrashes, "crash_log", line); }
void LocalAnalytics::RecordException(const std::exception& exception) {
  Write(collectingCrashes, "exception", exception.what());
}

void LocalAnalytics::SetCrashKey(const std::string& name, const std::string& value) {
  Write(collectingCrashes, "crash_key", name, EventParameter{"value", value});
}

void LocalAnalytics::SetCrashUserId(const std::string& id) { Write(collectingCrashes, "crash_user_id", id); }

}  // namespace platform
