/*
 * Works out which app store the build is meant for and derives from it the store names, the page
 * links and the value sent to analytics. CrossPlatformManager and VIZODO_Manager both hold back
 * until Firebase has initialised; the first then raises the store events, the second sends a ping
 * whose reply may change Config::PubHz. RatingPopupManager does not wait for that signal: it
 * requests a review ticket at start and launches the dialog once it has both the ticket and a call
 * to show it. Where a link does not open, a toast can tell the player what to search for.
 */
#include "game/services/store.h"

#include "engine/net/web.h"
#include "engine/storage/preferences.h"
#include "game/core/config.h"
#include "game/core/toast.h"
#include "game/services/analytics.h"
#include "game/services/drovix_core.h"
#include "game/services/while_alive.h"
#include "platform/application.h"
#include "platform/settings.h"

namespace game {
namespace {

using platform::Application;
using platform::ReviewError;
using platform::Settings;

std::string NameOf(AppStore store) {
  // Indexed by the value of AppStore, so the order must match the enum in store.h, and a new store
  // needs its name at the same place.
  constexpr const char* Names[] = {"NotSpecified", "GooglePlay",    "AmazonAppStore", "UDP",
                                   "MacAppStore",  "AppleAppStore", "WinRT",          "fake"};
  return Names[static_cast<int>(store)];
}

std::string AmazonPage() { return "amzn://apps/android?p=" + Application().Identifier; }

/// Empty where the store's address is not set.
std::string RateLink() {
  // An unset store address must give an empty link, not a bare path.
  const auto on = [](const std::string& store, const std::string& path) { return store.empty() ? "" : store + path; };
  switch (CrossPlatformManager::GetActiveStore()) {
    case AppStore::MacAppStore:
    case AppStore::AppleAppStore:
      return on(Settings().AppleStore, "/app/id" + FirebaseManager::instance->iosAppStoreId);
    case AppStore::AmazonAppStore: return AmazonPage();
    case AppStore::GooglePlay: return on(Settings().PlayStore, "/store/apps/details?id=" + Application().Identifier);
    default: return "";
  }
}

}  // namespace

AppStore CrossPlatformManager::GetActiveStore() {
  // No instance yet, UDP and NotSpecified all count as Google Play.
  const bool amazon = instance && instance->targetAndroidStore == AndroidStore::AmazonAppStore;
  return amazon ? AppStore::AmazonAppStore : AppStore::GooglePlay;
}

std::string CrossPlatformManager::GetCleanStoreName(bool useGeneric) {
  switch (const AppStore store = GetActiveStore()) {
    case AppStore::GooglePlay: return "Google Play Store";
    case AppStore::AmazonAppStore: return "Amazon App Store";
    case AppStore::MacAppStore: return "Mac App Store";
    case AppStore::AppleAppStore: return "Apple App Store";
    case AppStore::WinRT: return "Windows Store";
    default:
      // toupper returns an int, so the cast is needed to put a letter in front of the string. UDP
      // would come out as Udp.
      return useGeneric ? "App Store"
                        : static_cast<char>(std::toupper(NameOf(store)[0])) + LowerCase(NameOf(store).substr(1));
  }
}

std::string CrossPlatformManager::GetUniversalPackageName() { return FirebaseManager::instance->uniqueGameIdentifier; }

void CrossPlatformManager::OnCreate() {
  if (!instance) instance = this;
  FirebaseManager::OnFirebaseInitialisationDone.Subscribe(*this, &CrossPlatformManager::Initialise);
}

void CrossPlatformManager::Initialise() {
  // Set before the events go out, so their listeners already read true.
  hasInitialized = true;
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::DrovixScripts::APP_STORE, NameOf(GetActiveStore()));
  FirebaseAnalyticsManager::SetUserProperty("app_store", NameOf(GetActiveStore()));
  OnStoreInitializeSuccessful.Raise();
  OnStoreInitializeFinished.Raise();
}

void CrossPlatformManager::OnInitializeFailed(const std::string& error) {
  Log::Error("Store Initialization Failed - " + error);
  // Finished follows Failed here just as it follows Successful in Initialise, so a listener to
  // Finished alone hears of either outcome.
  OnStoreInitializeFailed.Raise(error);
  OnStoreInitializeFinished.Raise();
}

void VIZODO_Manager::OnCreate() {
  Object().KeepAcrossScenes();
  Config::lowMemoryDevice = Config::IsLowMemoryDevice();
  FirebaseManager::OnFirebaseInitialisationDone.Subscribe(*this, &VIZODO_Manager::Begin);
}

void VIZODO_Manager::Begin() {
  // Returning before the flag is written means a player still counts as new once an address is
  // set.
  if (Settings().StatisticsServer.empty()) return;
  const bool newPlayer = Preferences::GetInt("FirstLaunchPing") == 0;
  // Written before the request is sent, so a ping that fails is not sent as new again at the next
  // launch.
  if (newPlayer) Preferences::SetInt("FirstLaunchPing", 1);
  StartRoutine(Ping(newPlayer));
}

Routine VIZODO_Manager::Ping(bool newPlayer) {
  co_await WaitReal(1);
  const std::string url = Format("{}{}?do={}&type={}", Settings().StatisticsServer, Settings().PingPath,
                                 newPlayer ? "new" : "visit", GameId);
  const auto reply = WebGet(url, {.CertificateFile = Settings().CertificateFile});
  while (!reply->IsDone) co_await NextFrame();
  if (!reply->Error.empty()) co_return Trace("Error : " + reply->Error);
  Trace(Format("OK - NewPlayer : {}", newPlayer ? "True" : "False"));
  // Only the first line counts; without a line break find returns npos and the whole body is
  // taken. A first line of 3 gives 3, while one that does not parse gives 0, which the range test
  // below refuses, leaving both PubHz values alone.
  const int frequency = ParseInt(reply->Body.substr(0, reply->Body.find('\n'))).value_or(0);
  if (frequency < 1 || frequency > 4) co_return;
  Config::PubHz = PubHz = frequency;
  Trace(Format("VIZODO_Manager : PubHZ = {}", frequency));
}

void VIZODO_Manager::Trace(const std::string& line) const {
  if (isDebug) Log::Info("VIZODO_Manager " + line);
}

void RatingPopupManager::OnCreate() {
  if (!instance) instance = this;
}

void RatingPopupManager::OnStart() {
  hasSeenRatePrompt = Preferences::GetInt("rate_prompted") == 1;
  // No ticket is requested after an earlier prompt, so a later ShowRatePrompt only sets the
  // waiting flag.
  if (hasSeenRatePrompt) return;
  platform::Reviews().RequestTicket(WhileAlive(*this, [this](ReviewError error, platform::ReviewTicket ticket) {
    if (error != ReviewError::None) return Log::Error(NameOf(error));
    androidReviewInfo = ticket;
    // The ticket and the call to show it may come in either order; whichever is second launches
    // the dialog.
    if (isWaitingToShowAndroidRatePrompt) return LaunchReview();
    isAndroidReviewPromptReadyToShow = true;
  }));
}

void RatingPopupManager::ShowRatePrompt() {
  if (isAndroidReviewPromptReadyToShow) return LaunchReview();
  isWaitingToShowAndroidRatePrompt = true;
}

void RatingPopupManager::LaunchReview() {
  isWaitingToShowAndroidRatePrompt = false;
  platform::Reviews().Launch(androidReviewInfo, WhileAlive(*this, [this](ReviewError error) {
                               // The ticket is dropped whatever the result. Only success is
                               // recorded, so after an error the next start asks again.
                               androidReviewInfo = {};
                               isAndroidReviewPromptReadyToShow = false;
                               if (error != ReviewError::None) return Log::Error(NameOf(error));
                               hasSeenRatePrompt = true;
                               Preferences::SetInt("rate_prompted", 1);
                               Preferences::Save();
                             }));
}

void RatingPopupManager::OpenRateLinkURL() {
  if (platform::OpenLink(RateLink()) || !Config::myToast) return;
  Config::myToast->showToast(Format("Search {} on the {} to leave a rating!", Application().ProductName,
                                    CrossPlatformManager::GetCleanStoreName(true)));
}

std::string RatingPopupManager::GetMoreGamesURL() {
  switch (CrossPlatformManager::GetActiveStore()) {
    case AppStore::MacAppStore:
    case AppStore::AppleAppStore: return instance ? instance->appleDevUrl : "";
    case AppStore::AmazonAppStore: return AmazonPage() + "&showAll=1";
    case AppStore::GooglePlay: return instance ? instance->googlePlayDevUrl : "";
    default: return "";
  }
}

void RatingPopupManager::OpenMoreGamesLink() {
  if (platform::OpenLink(GetMoreGamesURL())) return;
  DrovixCore::DisplayToastMessage(Format("Search {} on the {} to find more games!", Application().CompanyName,
                                         CrossPlatformManager::GetCleanStoreName(true)),
                                  5);
}

}  // namespace game
