/*
 * Fills the service settings from a JSON file in the data folder while the object is constructed.
 * Each key is read by itself over the default from the header, so a missing file, a missing key or
 * a value of the wrong type leaves that default in place.
 */
#include "platform/settings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "engine/scene/system.h"
#include "engine/storage/files.h"

namespace platform {

using namespace engine;

ServiceSettings::ServiceSettings() {
  const std::string path = Files::InDataFolder("services.json");
  const auto text = Files::Read(path);
  if (!text) return;
  // Parsing does not throw: malformed text gives a discarded value, which is no object and so ends
  // in the warning below. The last argument allows comments in the file.
  const auto file = nlohmann::json::parse(*text, nullptr, false, true);
  if (!file.is_object()) {
    Log::Warning(path + " is not a JSON object and is ignored");
    return;
  }
  const auto read = [&]<class T>(const char* key, T& setting) {
    try {
      // A missing key returns the setting's present value. A wrong type throws before the
      // assignment, so the setting is left whole.
      setting = file.value(key, setting);
    } catch (const nlohmann::json::exception&) {
      Log::Warning(Format("\"{}\" in {} has the wrong type and is ignored", key, path));
    }
  };
  read("statistics_server", StatisticsServer);
  read("ping_path", PingPath);
  read("maker_server", MakerServer);
  read("publisher_server", PublisherServer);
  read("certificate_file", CertificateFile);
  read("play_store", PlayStore);
  read("apple_store", AppleStore);
  read("play_developer_page", PlayDeveloperPage);
  read("apple_developer_page", AppleDeveloperPage);
  read("facebook", Facebook);
  read("youtube", Youtube);
  read("instagram", Instagram);
  read("tester_device_name", TesterDeviceName);
  read("ad_app_id", AdAppId);
  read("interstitials", Interstitials);
  read("banners", Banners);
  read("rewarded_videos", RewardedVideos);
  read("rewarded_interstitials", RewardedInterstitials);
}

ServiceSettings& Settings() { return World<ServiceSettings>(); }

}  // namespace platform
