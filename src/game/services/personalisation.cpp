/*
 * Runs the consent flow for ads in two stages. At start it quietly updates the consent state and
 * preloads the form; later `DoAuthFlow` covers the screen, asks for the state and lets `Decide`
 * choose between ending at once, the game's own explaining screen and the consent form. The
 * endings of that flow meet in `AuthRequestsComplete`, which initialises ads if needed, takes one
 * level off the click lock and posts the caller's callback. Replies within the flow go through
 * `Posted`, so they are handled in a later frame and not inside the call that caused them.
 */
#include "game/services/personalisation.h"

#include "game/core/config.h"
#include "game/services/ads/admob_manager.h"
#include "game/services/analytics.h"
#include "game/services/click_lock.h"
#include "game/services/while_alive.h"
#include "platform/application.h"

namespace game {
namespace {

using platform::Consent;
using Outcome = std::optional<platform::FormError>;

constexpr float ConsentTimeout = 5;  // real seconds

// Adds a level on top of whatever is already locked, opaque and with skipping offered after the
// usual wait. Each call has to be matched by an `Unlock`.
void Lock(const std::string& text) {
  if (ClickLockManager::Instance) ClickLockManager::Instance->ShowClickLock(text, true, false, false, false, true);
}

void Unlock() {
  if (ClickLockManager::Instance) ClickLockManager::Instance->HideClickLock();
}

void LogStep(const std::string& type) {
  FirebaseAnalyticsManager::LogEvent(DrovixEventCategory::DrovixScripts::PERSONALISATION_AUTH_FLOW, type);
}

/// Logs the error, if there is one, and says whether there was.
bool Failed(const char* what, const Outcome& error) {
  if (error) Log::Warning(Format("{} error: {} - {}", what, error->Code, error->Message));
  return error.has_value();
}

}  // namespace

void PersonalisationManager::OnCreate() {
  if (!instance) instance = this;
  if (privacyOptions) privacyOptions->SetActive(false);
}

void PersonalisationManager::OnStart() {
  // Without a preload `isConsentPreloaded` stays false, and `ShowPrompts` loads the form when it
  // is needed.
  if (Config::lowMemoryDevice) return;
  if (FirebaseManager::IsInitialised()) return PreloadConsentForm();
  // Waits for the event that is raised whether the start succeeded or failed, so a failed start
  // does not hold up the preload.
  FirebaseManager::OnFirebaseInitialisationDone.Subscribe(*this, &PersonalisationManager::PreloadConsentForm);
}

platform::FormReply PersonalisationManager::Posted(platform::FormReply handler) {
  return WhileAlive(*this, [this, handler](const Outcome& error) { PostFor(*this, [=] { handler(error); }); });
}

void PersonalisationManager::PreloadConsentForm() {
  const auto keepForm = [this](std::shared_ptr<platform::ConsentForm> form, const Outcome& error) {
    PostFor(*this, [this, form, error] {
      // The flag and the form are set together, so `isConsentPreloaded` implies that there is a
      // form to show. A failed load only leaves the flag false.
      isConsentPreloaded = !Failed("Consent form", error);
      if (isConsentPreloaded) preloadedConsentForm = form;
    });
  };
  const auto loadForm = [this, keepForm](const Outcome& error) {
    // A failed update still takes the common ending, so ads are initialised even if `DoAuthFlow`
    // is never called.
    if (Failed("Preload consent form", error)) return ConsentDialogEnd();
    Consent().LoadForm(WhileAlive(*this, keepForm));
  };
  RequestConsent(WhileAlive(*this, loadForm), true, false);
}

void PersonalisationManager::RequestConsent(platform::FormReply callback, bool forceRequest,
                                            bool monitorForManualTimeout) {
  // A preloaded form means that the consent state has already been updated, so the callback runs
  // at once with no error and no timeout watch. Callers that need a fresh update pass
  // `forceRequest`.
  if (!forceRequest && isConsentPreloaded) return callback(std::nullopt);
  if (monitorForManualTimeout) {
    // Set before the routine starts, because its loop tests this flag first and would end
    // immediately.
    isMonitoringTimeout = true;
    StartRoutine(MonitorTimeout(callback));
  }
  platform::ConsentRequest request{.UnderAgeOfConsent = AdMob_Manager::instance->IsTaggedForChildDirectedTreatment()};
  if (platform::Application().RunsOn == platform::Runtime::Editor || AdMob_Manager::instance->enableTestMode) {
    // Makes the consent service treat the listed test devices as being in the EEA, so the form can
    // be tried out anywhere.
    request.Geography = platform::DebugGeography::Eea;
    request.TestDeviceIds = {"SIMULATOR", AdMob_Manager::GetTestDeviceId()};
  }
  Consent().Update(request, callback);
}

// Adds up real frame time and gives up once more than `ConsentTimeout` has passed. A reply in time
// reaches `Decide`, which clears `isMonitoringTimeout` and so ends the loop.
Routine PersonalisationManager::MonitorTimeout(platform::FormReply callback) {
  for (float waited = 0; isActiveAuthFlowPending && isMonitoringTimeout; waited += Clock::RealDelta()) {
    if (waited > ConsentTimeout) {
      // Raised before the callback, which carries no error: the flag is how `Decide` tells a
      // timeout from a good reply.
      didAuthRequestTimeout = true;
      co_return callback(std::nullopt);
    }
    co_await NextFrame();
  }
}

void PersonalisationManager::DoAuthFlow(std::function<void()> onCompleteCallback, bool forceSkipInAppPersonalisation,
                                        const std::string& clickLockString) {
  Lock(clickLockString);
  OnAuthRequestsComplete = std::move(onCompleteCallback);
  // The state must be in place before `RequestConsent`, since the timeout loop runs only while a
  // flow is pending.
  isActiveAuthFlowPending = true;
  didAuthRequestTimeout = isMonitoringTimeout = false;
  LogStep("request_start");
  RequestConsent(
      Posted([=, this](const Outcome& error) { Decide(error, forceSkipInAppPersonalisation, clickLockString); }), false,
      true);
}

// False for runtimes other than Android and iOS, such as the editor, which go straight to the
// prompts.
bool PersonalisationManager::PlatformShowsOwnScreen() const {
  const platform::Runtime runtime = platform::Application().RunsOn;
  return (runtime == platform::Runtime::Android && showInAppPersonalisationAndroid) ||
         (runtime == platform::Runtime::Ios && showInAppPersonalisationiOS);
}

void PersonalisationManager::Decide(const Outcome& error, bool forceSkip, const std::string& clickLockString) {
  isMonitoringTimeout = false;
  if (Failed("Silent consent", error)) LogStep(Format("auth_error_{}", error->Code));
  if (didAuthRequestTimeout) {
    Log::Error("Auth request timeout! Force skipping prompt.");
    LogStep("auth_timeout");
  }
  if (error || didAuthRequestTimeout) return ConsentDialogEnd();

  UpdatePrivacyButton();
  if (!NeedToShowAuthPrompt()) {
    LogStep("auth_not_required");
    Log::Info("Auth not required, skipping auth request prompts");
    return AuthRequestsComplete();
  }
  // Only a caller that forces the skip expects to find a level left; the prompts put up their own.
  if (!forceSkip) Unlock();
  const bool ownScreen = !forceSkip && PlatformShowsOwnScreen();
  LogStep(ownScreen ? "ingame_screen_before_auth" : "show_auth_prompts");
  // With a listener the flow pauses here until `OnContinueButtonClicked`. Without one nobody could
  // continue it, so the prompts start directly.
  if (ownScreen && OnRequestPersonalisationScreenShow.HasListeners()) return OnRequestPersonalisationScreenShow.Raise();
  StartAuthRequests(clickLockString);
}

void PersonalisationManager::OnContinueButtonClicked() {
  OnRequestPersonalisationScreenHide.Raise();
  StartAuthRequests("Loading");
}

void PersonalisationManager::StartAuthRequests(const std::string& clickLockString) {
  StartRoutine(ShowPrompts(clickLockString));
}

// Takes the text by value, because the routine goes on in later frames, when the caller's string
// may be gone.
Routine PersonalisationManager::ShowPrompts(std::string clickLockString) {
  Lock(clickLockString);
  co_await NextFrame();
  const platform::FormReply dismissed = Posted([this](const Outcome& error) {
    Failed("Consent form", error);
    ConsentDialogEnd();
  });
  if (isConsentPreloaded) co_return preloadedConsentForm->Show(dismissed);
  // Without a preloaded form the state is updated afresh first, since the service needs that
  // before it can load a form.
  const auto showForm = [this, dismissed](const Outcome& error) {
    if (Failed("Show consent form", error)) return ConsentDialogEnd();
    Consent().LoadAndShowFormIfRequired(dismissed);
  };
  RequestConsent(Posted(showForm), true, false);
}

void PersonalisationManager::ShowPrivacyOptionsForm(const std::string& clickLockString) {
  Lock(clickLockString);
  // Stands outside the flow: it removes its own lock and leaves the pending callback alone.
  Consent().ShowPrivacyOptionsForm(Posted([](const Outcome& error) {
    Failed("Privacy form", error);
    Unlock();
  }));
}

void PersonalisationManager::ConsentDialogEnd() {
  UpdatePrivacyButton();
  AuthRequestsComplete();
}

bool PersonalisationManager::NeedToShowAuthPrompt() { return Consent().Status() == platform::ConsentStatus::Required; }

void PersonalisationManager::ResetConsent() { Consent().Reset(); }

void PersonalisationManager::UpdatePrivacyButton() {
  // Null until a `PrivacyOptionsButton` has registered its object.
  if (!privacyOptions) return;
  privacyOptions->SetActive(Consent().CanRequestAds() &&
                            Consent().PrivacyOptionsRequirement() == platform::PrivacyOptions::Required);
}

void PersonalisationManager::AuthRequestsComplete() {
  if (!AdMob_Manager::instance->hasAdMobInitializeBeenCalled) AdMob_Manager::instance->InitializeAdMob();
  Unlock();
  EndPersonalisationFlow();
}

void PersonalisationManager::EndPersonalisationFlow() {
  isActiveAuthFlowPending = false;
  if (!OnAuthRequestsComplete) return;
  PostFor(*this, [this] {
    // The callback is taken out of the field before it runs. It can therefore start a new flow and
    // store a new callback without losing it, and a second posted call finds nothing to run.
    if (const auto callback = std::exchange(OnAuthRequestsComplete, nullptr)) callback();
  });
}

void PrivacyOptionsButton::OnStart() {
  PersonalisationManager::instance->privacyOptions = Object();
  // Applied at once, since the last update may have come while this button did not exist.
  PersonalisationManager::instance->UpdatePrivacyButton();
}

}  // namespace game
