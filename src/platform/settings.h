#pragma once

#include <string>
#include <vector>

namespace platform {

/// The ad unit ids of one kind of ad: for each slot, its floors in the order in which they are tried.
using AdUnits = std::vector<std::vector<std::string>>;

/// Servers, links and ad units, read from `services.json` in the data folder (see docs/services.md).
/// A server or link that is empty is never contacted or opened.
struct ServiceSettings {
  ServiceSettings();

  std::string StatisticsServer, PingPath = "/heli/version.php";
  std::string MakerServer, PublisherServer;
  /// Certificates to trust in place of the system's.
  std::string CertificateFile;
  std::string PlayStore, AppleStore, PlayDeveloperPage, AppleDeveloperPage;
  std::string Facebook, Youtube, Instagram;
  std::string TesterDeviceName;
  std::string AdAppId;
  AdUnits Interstitials{{"house-interstitial"}}, Banners{{"house-banner"}}, RewardedVideos{{"house-video"}},
      RewardedInterstitials{{"house-rewarded-interstitial"}};
};

ServiceSettings& Settings();

}  // namespace platform
