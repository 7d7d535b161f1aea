#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AdError {
  int Code = 0;
  std::string Message;
  std::string MediationResponse{};

  std::string ToString() const { return "code " + std::to_string(Code) + ": " + Message; }
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

struct AdRequest {};

/// In density-independent pixels.
struct AdSize {
  enum class Fit { Fixed, Smart, Adaptive };

  int Width = 0, Height = 0;
  Fit Kind = Fit::Fixed;

  static const AdSize Banner, Leaderboard, MediumRectangle, IabBanner, SmartBanner, FullWidthAdaptive;
  bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize AdSize::Banner{320, 50}, AdSize::Leaderboard{728, 90}, AdSize::MediumRectangle{300, 250},
    AdSize::IabBanner{468, 60}, AdSize::SmartBanner{0, 0, Fit::Smart}, AdSize::FullWidthAdaptive{0, 0, Fit::Adaptive};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

/// An anchored position, or with `TopLeft` a point in density-independent pixels from that corner.
struct AdPlacement {
  AdPosition Anchor = AdPosition::Top;
  int X = 0, Y = 0;
};

enum class AdFormat { Interstitial, Banner, Rewarded, RewardedInterstitial };

/// A loaded full-screen ad. Letting go of it destroys it.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  /// A rewarded ad calls `rewarded` when it has been watched, or with nothing if it could not be shown.
  virtual void Show(std::function<void(std::optional<Reward>)> rewarded) = 0;

  std::function<void()> Opened, Closed;
};

/// Letting go of it destroys it.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Load(const AdRequest& request) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void MoveTo(AdPlacement placement) = 0;
  virtual float WidthInPixels() const = 0;

  std::function<void()> Loaded;
  std::function<void(const AdError&)> FailedToLoad;
};

struct AdapterStatus {
  std::string Name;
  bool IsReady = true;
};

/// The mediation adapters. Their states may still change after the start-up has reported.
using AdStartStatus = std::shared_ptr<const std::vector<AdapterStatus>>;

struct AdConfiguration {
  std::vector<std::string> TestDeviceIds;
  bool ChildDirected = false, UnderAgeOfConsent = false;
};

/// An ad network. Every callback comes later, on the main thread.
class AdNetwork {
 public:
  using LoadReply = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

  virtual ~AdNetwork() = default;
  virtual void Start(const AdConfiguration& configuration, std::function<void(AdStartStatus)> done) = 0;
  virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadReply done) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPlacement placement) = 0;
  virtual void OpenInspector(std::function<void(std::optional<AdError>)> closed) = 0;
};

AdNetwork& Ads();

}  // namespace platform
