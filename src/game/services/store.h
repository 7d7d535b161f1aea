#pragma once

#include "game/prelude.h"
#include "platform/review.h"

namespace game {

enum class AppStore { NotSpecified, GooglePlay, AmazonAppStore, UDP, MacAppStore, AppleAppStore, WinRT, fake };

/// Says which store the build is for, and tells the other services when they may start.
class CrossPlatformManager : public Component {
 public:
  enum class AndroidStore { GooglePlay, AmazonAppStore, UDP, NotSpecified };

  static inline Ref<CrossPlatformManager> instance;
  static inline Event<> OnStoreInitializeSuccessful, OnStoreInitializeFinished;
  static inline Event<std::string> OnStoreInitializeFailed;

  AndroidStore targetAndroidStore = AndroidStore::GooglePlay;
  bool hasInitialized = false;

  static AppStore GetActiveStore();
  static std::string GetCleanStoreName(bool useGeneric);
  static std::string GetUniversalPackageName();
  void OnInitializeFailed(const std::string& error);

 private:
  void OnCreate() override;
  void Initialise();
};

/// The statistics ping: one request per launch, whose reply may set how often interstitials show.
class VIZODO_Manager : public Component {
 public:
  std::string GameId = "tolbranvik";
  int PubHz = -1;
  bool isDebug = false;

 private:
  void OnCreate() override;
  void Begin();
  Routine Ping(bool newPlayer);
  void Trace(const std::string& line) const;
};

/// The store's review dialog, and the links to the game's and the maker's store pages.
class RatingPopupManager : public Component {
 public:
  static inline Ref<RatingPopupManager> instance;

  bool hasSeenRatePrompt = false;
  std::string googlePlayDevUrl, appleDevUrl;

  /// Now if the store is ready for it, else as soon as it is.
  void ShowRatePrompt();
  static void OpenRateLinkURL();
  static void OpenMoreGamesLink();
  static std::string GetMoreGamesURL();

 private:
  void OnCreate() override;
  void OnStart() override;
  void LaunchReview();

  platform::ReviewTicket androidReviewInfo;
  bool isAndroidReviewPromptReadyToShow = false;
  bool isWaitingToShowAndroidRatePrompt = false;
};

}  // namespace game
