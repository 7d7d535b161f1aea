#pragma once

#include "engine/scene/system.h"
#include "platform/ads.h"

namespace platform {

/// The desktop's ad network: every ad is the game's own card. A full-screen one suspends the game until it is closed.
class HouseAds : public AdNetwork, public engine::System {
 public:
  struct Request {
    AdFormat Format;
    std::string UnitId;
    float Time;  // real seconds
  };

  static constexpr float VideoSeconds = 5;

  // How it behaves, for tests to change.
  /// The error that a load ends with; by default every load fills.
  std::function<std::optional<AdError>(const Request&)> LoadError;
  bool FailsToShow = false;
  std::shared_ptr<std::vector<AdapterStatus>> Adapters =
      std::make_shared<std::vector<AdapterStatus>>(1, AdapterStatus{"House"});

  // What it was asked, and what it shows.
  AdConfiguration Configuration;
  std::vector<Request> RecentRequests;
  bool ShowsFullScreen() const { return showing.has_value(); }
  bool ShowsBanner() const;

  void Start(const AdConfiguration& configuration, std::function<void(AdStartStatus)> done) override;
  void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadReply done) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPlacement placement) override;
  void OpenInspector(std::function<void(std::optional<AdError>)> closed) override {
    inspectorClosed = std::move(closed);
  }

 private:
  class Card;
  class Banner;
  struct Showing {
    std::shared_ptr<Card> card;
    std::function<void(std::optional<Reward>)> rewarded;
    float secondsLeft = 0;
  };

  void BeginFrame() override;
  void ServeFullScreen();
  void ServeInspector();
  std::optional<AdError> Answer(AdFormat format, const std::string& unitId);

  std::optional<Showing> showing;
  std::vector<std::weak_ptr<Banner>> banners;
  std::function<void(std::optional<AdError>)> inspectorClosed;
};

}  // namespace platform
