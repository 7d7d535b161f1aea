#pragma once

#include "engine/scene/system.h"
#include "platform/consent.h"
#include "platform/review.h"

namespace platform {

/// The desktop's consent service: a dialog of its own, with the choice kept in the preferences.
class LocalConsent : public ConsentService, public engine::System {
 public:
  /// Absent until the player has chosen; then 1 for yes and 0 for no.
  static constexpr const char* ChoiceKey = "consent_choice";

  // How it behaves, for tests to change.
  bool InConsentRegion = true;
  bool NeverAnswers = false;
  std::optional<FormError> UpdateError, FormLoadError;

  void Update(const ConsentRequest& request, FormReply done) override;
  ConsentStatus Status() const override;
  bool CanRequestAds() const override;
  PrivacyOptions PrivacyOptionsRequirement() const override;
  void Reset() override;
  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) override;
  void LoadAndShowFormIfRequired(FormReply done) override;
  void ShowPrivacyOptionsForm(FormReply done) override { dismissed = std::move(done); }

 private:
  void BeginFrame() override;

  /// Unknown until the first update.
  std::optional<bool> needed;
  FormReply dismissed;
};

/// The desktop's review service. There is no store to send a rating to, so its dialog only says thank you.
class LocalReviews : public ReviewService, public engine::System {
 public:
  // How it behaves, for tests to change.
  ReviewError TicketError = ReviewError::None, LaunchError = ReviewError::None;

  void RequestTicket(std::function<void(ReviewError, ReviewTicket)> done) override;
  void Launch(ReviewTicket ticket, std::function<void(ReviewError)> done) override;

 private:
  void BeginFrame() override;

  int issued = 0;
  std::function<void(ReviewError)> closed;
};

}  // namespace platform
