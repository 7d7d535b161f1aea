#pragma once

#include <deque>

#include "game/prelude.h"
#include "platform/analytics.h"

namespace game {

/// A category of analytics events, which is also the event's name.
class DrovixEventCategory {
 public:
  explicit constexpr DrovixEventCategory(const char* category) : _category(category) {}
  std::string ToString() const { return _category; }

  static const DrovixEventCategory MESSAGE_PROMPTS, ITEM_PURCHASED, ITEM_EQUIPPED, ITEM_COLLECTED, MODE_SELECTED,
      MISSION_PROMPTED, MISSION_PROMPT_ACCEPTED, MISSION_PROMPT_DECLINED, MISSION_START, MISSION_COMPLETE,
      MISSION_FAILED, MISSION_FAILED_REASON, BUTTON_IMPRESSION, BUTTON_CLICK, LEVEL_UP, REFERRAL_SHARE;

  /// The services' own categories.
  struct DrovixScripts {
    static const DrovixEventCategory APP_STORE, ADMOB_TTL, ADMOB_ERROR, ZAV_CLICK, LOW_MEMORY_WARNING,
        PERSONALISATION_AUTH_FLOW;
  };

 private:
  const char* _category;
};

/// Everything that the game tells analytics and the crash reporter. Calls made before the service is ready wait for it.
class FirebaseAnalyticsManager : public Component {
 public:
  enum class FormatType { EventName, EventParameterName, EventParameterValue, UserPropertyName, UserPropertyValue };
  using Value = decltype(platform::EventParameter::Value);

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameterName, const Value& value);
  static void LogEvent(const DrovixEventCategory& category) { LogEvent(category.ToString()); }
  /// A lone text goes under "type", a lone number under "value".
  static void LogEvent(const DrovixEventCategory& category, const Value& value) {
    LogCustomEvent(category.ToString(), value);
  }
  static void LogCustomEvent(const std::string& name) { LogEvent(name); }
  static void LogCustomEvent(const std::string& name, const Value& value);
  static void LogCustomEvent(const std::string& name, const std::string& parameterName, const Value& value) {
    LogEvent(name, parameterName, value);
  }
  static void LogScreen(const std::string& screenName);
  static void SetUserProperty(const std::string& name, const Value& value);
  static void LogError(const std::string& message);
  static void LogException(const std::exception& exception);
  void SetUserId(const std::string& userId);
  static void ChangeUserId(const std::string& userId);
  static void SetAnalyticsEnabled(bool on);
  static void SetCrashlyticsEnabled(bool on);

  /// True if a call may go ahead; otherwise `again` is queued.
  static bool IsFirebaseInitialised(std::function<void()> again);
  static void FixFormatting(std::string& text, FormatType type);
  static bool IsReserved(const std::string& name);
  static int GetCharacterLimit(FormatType type);

 private:
  static void Send(std::string name, std::optional<platform::EventParameter> parameter);
  void OnCreate() override;
  void OnLowMemory() override;
  void OnReady();
};

/// Starts the analytics service, and with it the chain of all other services.
class FirebaseManager : public Component {
 public:
  static inline Ref<FirebaseManager> instance;
  /// Only after a successful start.
  static inline Event<> OnFirebaseInitialised;
  /// Once, when the check has ended either way.
  static inline Event<> OnFirebaseInitialisationDone;

  bool debugMode = false;
  std::string iosAppStoreId;
  std::string uniqueGameIdentifier = "unique_game_id";
  std::string persistantUserId;
  std::string instanceId;
  bool isFirstSession = false;
  bool isInitialised = false;
  Ref<FirebaseAnalyticsManager> analyticsManager;

  static bool IsInitialised() { return instance && instance->isInitialised; }
  static void AddToInitialiseQueue(std::function<void()> action);
  /// Whole seconds since 1970.
  static std::int64_t GetTimestamp();
  std::string GetPathFriendlyIdentifier() const { return ReplaceAll(uniqueGameIdentifier, ".", "_"); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnChecked(platform::AnalyticsStatus status);
  void PostInitialisationDone();
  void RequestInstanceId();
  void OnReady();
  Routine RunQueuedFunctions();

  bool hasInitCallbackBeenRan = false;
};

}  // namespace game
