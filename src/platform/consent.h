/*
 * Sets out how a game asks for ad consent and learns the outcome through callbacks. An update
 * settles whether consent is needed, after which the status can be read and a form shown. An
 * absent `FormError` in a reply means that no error occurred.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FormError {
  int Code = 0;
  std::string Message;
};

enum class ConsentStatus { Undetermined, NotRequired, Required, Obtained };
enum class PrivacyOptions { Undetermined, NotRequired, Required };
enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentRequest {
  bool UnderAgeOfConsent = false;
  DebugGeography Geography = DebugGeography::Disabled;
  std::vector<std::string> TestDeviceIds;
};

using FormReply = std::function<void(std::optional<FormError>)>;

class ConsentForm {
 public:
  virtual ~ConsentForm() = default;
  virtual void Show(FormReply dismissed) = 0;
};

/// Asks for, and remembers, consent to personalised ads. Every reply comes later, on the main thread.
class ConsentService {
 public:
  virtual ~ConsentService() = default;

  virtual void Update(const ConsentRequest& request, FormReply done) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  virtual PrivacyOptions PrivacyOptionsRequirement() const = 0;
  virtual void Reset() = 0;
  // With the desktop's service the reply carries either a form or an error: on an error the
  // pointer is null, so test it before calling `Show`.
  virtual void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> done) = 0;
  virtual void LoadAndShowFormIfRequired(FormReply done) = 0;
  virtual void ShowPrivacyOptionsForm(FormReply done) = 0;
};

ConsentService& Consent();

}  // namespace platform
