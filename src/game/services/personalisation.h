#pragma once

#include "game/prelude.h"
#include "platform/consent.h"

namespace game {

/// Asks for consent to personalised ads. Every outcome ends by starting the ad manager.
class PersonalisationManager : public Component {
 public:
  static inline Ref<PersonalisationManager> instance;
  /// For whoever owns the screen that explains the request.
  static inline Event<> OnRequestPersonalisationScreenShow, OnRequestPersonalisationScreenHide;

  bool showInAppPersonalisationAndroid = true, showInAppPersonalisationiOS = true;
  Ref<Node> privacyOptions;
  bool isActiveAuthFlowPending = false, didAuthRequestTimeout = false, isMonitoringTimeout = false;

  /// `onCompleteCallback` runs a frame after the flow has ended. With `forceSkipInAppPersonalisation` one level of the
  /// click lock may be left for it to hide.
  void DoAuthFlow(std::function<void()> onCompleteCallback, bool forceSkipInAppPersonalisation,
                  const std::string& clickLockString);
  void OnContinueButtonClicked();
  void ShowPrivacyOptionsForm(const std::string& clickLockString);
  void StartAuthRequests(const std::string& clickLockString);
  void ConsentDialogEnd();
  static bool NeedToShowAuthPrompt();
  static void ResetConsent();
  void UpdatePrivacyButton();

 private:
  void OnCreate() override;
  void OnStart() override;
  void PreloadConsentForm();
  void RequestConsent(platform::FormReply callback, bool forceRequest, bool monitorForManualTimeout);
  Routine MonitorTimeout(platform::FormReply callback);
  void Decide(const std::optional<platform::FormError>& error, bool forceSkip, const std::string& clickLockString);
  bool PlatformShowsOwnScreen() const;
  Routine ShowPrompts(std::string clickLockString);
  /// A reply that is handled in the next frame.
  platform::FormReply Posted(platform::FormReply handler);
  void AuthRequestsComplete();
  void EndPersonalisationFlow();

  std::function<void()> OnAuthRequestsComplete;
  std::shared_ptr<platform::ConsentForm> preloadedConsentForm;
  bool isConsentPreloaded = false;
};

/// Makes its object the privacy button. The menu that holds it comes and goes, while the manager stays.
class PrivacyOptionsButton : public Component {
  void OnStart() override;
};

}  // namespace game
