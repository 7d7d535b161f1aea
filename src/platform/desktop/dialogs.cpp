/*
 * Runs the consent and rating flows with dialogs drawn over the game. A method that opens a dialog
 * only stores its callback; `BeginFrame` draws the dialog as long as a callback is stored, and a
 * button press clears and then calls it. Replies that need no dialog go through the main queue, so
 * they never arrive inside the call that asked.
 */
#include "platform/desktop/dialogs.h"

#include "engine/scene/background.h"
#include "engine/storage/preferences.h"
#include "platform/desktop/card.h"

namespace platform {

using namespace engine;

namespace {

// Has no dialog of its own: showing it hands the callback to the service, which draws the same
// dialog as for the privacy options.
class LocalForm : public ConsentForm {
  void Show(FormReply dismissed) override { Consent().ShowPrivacyOptionsForm(std::move(dismissed)); }
};

}  // namespace

ConsentService& Consent() { return World<LocalConsent>(); }

void LocalConsent::Update(const ConsentRequest& request, FormReply done) {
  if (NeverAnswers) return;
  // A debug geography overrides `InConsentRegion`; `Disabled` leaves it in force.
  const bool inRegion =
      request.Geography == DebugGeography::Disabled ? InConsentRegion : request.Geography == DebugGeography::Eea;
  MainQueue::Post([this, done, ask = inRegion && !request.UnderAgeOfConsent] {
    // After a failed update the earlier answer stands, or stays unknown if there was none.
    if (!UpdateError) needed = ask;
    done(UpdateError);
  });
}

ConsentStatus LocalConsent::Status() const {
  // A stored choice settles the status even before the first update. Declining stores 0 and counts
  // as obtained too, so `CanRequestAds` tells that the player has answered, not what the answer
  // was.
  if (Preferences::Has(ChoiceKey)) return ConsentStatus::Obtained;
  if (!needed) return ConsentStatus::Undetermined;
  return *needed ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool LocalConsent::CanRequestAds() const {
  return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

// Rests on `needed` alone, so it is undetermined until an update succeeds, even with a stored
// choice.
PrivacyOptions LocalConsent::PrivacyOptionsRequirement() const {
  if (!needed) return PrivacyOptions::Undetermined;
  return *needed ? PrivacyOptions::Required : PrivacyOptions::NotRequired;
}

void LocalConsent::Reset() {
  Preferences::Delete(ChoiceKey);
  needed.reset();
}

void LocalConsent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) {
  MainQueue::Post([done, error = FormLoadError] { done(error ? nullptr : std::make_shared<LocalForm>(), error); });
}

void LocalConsent::LoadAndShowFormIfRequired(FormReply done) {
  if (!FormLoadError && Status() == ConsentStatus::Required) return ShowPrivacyOptionsForm(std::move(done));
  MainQueue::Post([done, error = FormLoadError] { done(error); });
}

void LocalConsent::BeginFrame() {
  if (!dismissed) return;
  const int choice = DrawDialog("个性化广告 Personalised ads",
                                "是否允许个性化广告？你可以随时在选项中更改。\n\nMay ads be chosen for you? You can "
                                "change this at any time in the options.",
                                {"拒绝 Decline", "同意 Accept"});
  if (choice < 0) return;
  // The button index is the stored value, so Decline must stay first (0) and Accept second (1).
  Preferences::SetInt(ChoiceKey, choice);
  Preferences::Save();
  // Cleared before the call, so that the callback can open the form again without losing its new
  // request.
  std::exchange(dismissed, nullptr)(std::nullopt);
}

std::string_view NameOf(ReviewError error) {
  constexpr std::string_view Names[] = {"NoError", "RequestFailed", "LaunchFailed", "StoreNotFound"};
  // Indexed by the enum's value, so the names must keep the order of `ReviewError`.
  return Names[static_cast<int>(error)];
}

ReviewService& Reviews() { return World<LocalReviews>(); }

void LocalReviews::RequestTicket(std::function<void(ReviewError, ReviewTicket)> done) {
  // Numbers start at 1, which leaves 0 for a ticket that was never issued; `Launch` refuses that
  // one.
  MainQueue::Post([this, done] { done(TicketError, {++issued}); });
}

void LocalReviews::Launch(ReviewTicket ticket, std::function<void(ReviewError)> done) {
  const ReviewError error = ticket.Number == 0 ? ReviewError::LaunchFailed : LaunchError;
  if (error != ReviewError::None) return MainQueue::Post([done, error] { done(error); });
  closed = std::move(done);
}

void LocalReviews::BeginFrame() {
  if (!closed) return;
  const char* thanks = "<size=56><color=#ffc53d>★★★★★</color></size>\n感谢你的支持！\nThank you for playing!";
  if (DrawDialog("Bluelight", thanks, {"关闭 Close"}) == 0) std::exchange(closed, nullptr)(ReviewError::None);
}

}  // namespace platform
