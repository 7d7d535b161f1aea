/*
 * Sends events, user properties and crash records to Firebase, and holds calls back until it is
 * ready. At start FirebaseManager checks the dependencies, and if they are available it marks
 * itself initialised and raises OnFirebaseInitialised. FirebaseAnalyticsManager answers by setting
 * the user id and logging the app start, while the manager runs the queued calls one frame later.
 * A call made too early puts a copy of itself in that queue through IsFirebaseInitialised. If the
 * check fails, the queue is not run.
 */
#include "game/services/analytics.h"

#include <cwctype>
#include <locale>

#include "engine/scene/resources.h"
#include "engine/storage/device.h"
#include "engine/storage/preferences.h"
#include "game/services/while_alive.h"
#include "platform/application.h"

namespace game {
namespace {

using Category = DrovixEventCategory;
using platform::Analytics;

// Holds the user id between sessions. Its absence is also how FirebaseManager recognises a first
// session.
constexpr const char* UserIdKey = "firebase_user_id";

// A type of its own, because World finds the queue by its type.
struct FunctionQueue : std::deque<std::function<void()>> {};

bool IsDebugging() { return FirebaseManager::instance && FirebaseManager::instance->debugMode; }

// Variants that hold different types compare unequal, so a number is never taken for text here,
// not even 0.
bool IsEmptyText(const FirebaseAnalyticsManager::Value& value) { return value == FirebaseAnalyticsManager::Value(""); }

// Uses a fixed UTF-8 locale, created once, so that the result does not depend on the locale of the
// process. If it cannot be created, the current C locale decides.
char32_t ToLower(char32_t letter) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return unicode ? towlower_l(letter, unicode) : std::towlower(letter);
}

const char* ProblemOf(platform::AnalyticsStatus status) {
  using enum platform::AnalyticsStatus;
  switch (status) {
    case Disabled: return "Google Play Services is disabled!";
    case Invalid: return "Invalid Google Play Services setup!";
    case Missing: return "Google Play Services not installed!";
    case Permission: return "Google Play Services permission error!";
    case UpdateRequired: return "Google Play Services update required!";
    case Updating: return "Google Play Services is currently updating!";
    default: return "Unknown Google Play Services error!";
  }
}

}  // namespace

// Constant initialisation makes the categories usable from static initialisers in other files,
// whatever their order.
constinit const Category Category::MESSAGE_PROMPTS{"message_prompts"}, Category::ITEM_PURCHASED{"item_purchased"},
    Category::ITEM_EQUIPPED{"item_equipped"}, Category::ITEM_COLLECTED{"item_collected"},
    Category::MODE_SELECTED{"mode_selected"}, Category::MISSION_PROMPTED{"mission_prompted"},
    Category::MISSION_PROMPT_ACCEPTED{"mission_prompt_accepted"},
    Category::MISSION_PROMPT_DECLINED{"mission_prompt_declined"}, Category::MISSION_START{"mission_start"},
    Category::MISSION_COMPLETE{"mission_complete"}, Category::MISSION_FAILED{"mission_failed"},
    Category::MISSION_FAILED_REASON{"mission_failed_reason"}, Category::BUTTON_IMPRESSION{"button_impression"},
    Category::BUTTON_CLICK{"button_click"}, Category::LEVEL_UP{"level_up"}, Category::REFERRAL_SHARE{"referral_share"};
constinit const Category Category::DrovixScripts::APP_STORE{"app_store"},
    Category::DrovixScripts::ADMOB_TTL{"admob_ttl"}, Category::DrovixScripts::ADMOB_ERROR{"admob_error"},
    Category::DrovixScripts::ZAV_CLICK{"zav_click"}, Category::DrovixScripts::LOW_MEMORY_WARNING{"low_memory_warning"},
    Category::DrovixScripts::PERSONALISATION_AUTH_FLOW{"personalisation_auth_flow"};

// More than a test: when Firebase is not ready it also queues the given call. The caller must then
// return at once, or the work would be done twice.
bool FirebaseAnalyticsManager::IsFirebaseInitialised(std::function<void()> again) {
  if (FirebaseManager::IsInitialised()) return true;
  FirebaseManager::AddToInitialiseQueue(std::move(again));
  return false;
}

int FirebaseAnalyticsManager::GetCharacterLimit(FormatType type) {
  switch (type) {
    case FormatType::EventName:
    case FormatType::EventParameterName: return 40;
    case FormatType::EventParameterValue: return 100;
    case FormatType::UserPropertyValue: return 36;
    // Names of user properties get their limit here.
    default: return 24;
  }
}

// Lowers the case, replaces spaces and brackets, and cuts to the limit. Dots survive only in
// values. "Level 1.5 (Hard)" becomes "level_1_5__hard_" as an event name and "level_1.5__hard_" as
// a parameter value.
void FirebaseAnalyticsManager::FixFormatting(std::string& text, FormatType type) {
  const bool keepsDots = type == FormatType::EventParameterValue || type == FormatType::UserPropertyValue;
  std::string fixed;
  int units = 0;  // the limits count UTF-16 units
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t c = NextCodePoint(text, offset);
    // A character above 0xffff takes two units and is kept or dropped whole. After 39 units of an
    // event name such a character would make 41, so the text ends before it.
    units += c > 0xffff ? 2 : 1;
    if (units > GetCharacterLimit(type)) break;
    fixed += ToUtf8(c == ' ' || c == '(' || c == ')' || (c == '.' && !keepsDots) ? '_' : ToLower(c));
  }
  text = fixed;
}

// Checks only in debug mode, and elsewhere lets every name through. It expects formatted text:
// "Session Start" is caught because it has become "session_start" by then.
bool FirebaseAnalyticsManager::IsReserved(const std::string& name) {
  constexpr std::string_view Reserved[] = {"app_clear_data",
                                           "app_uninstall",
                                           "app_update",
                                           "error",
                                           "first_open",
                                           "first_visit",
                                           "in_app_purchase",
                                           "notification_dismiss",
                                           "notification_foreground",
                                           "notification_open",
                                           "notification_receive",
                                           "os_update",
                                           "session_start",
                                           "user_engagement"};
  if (!IsDebugging() || std::ranges::count(Reserved, name) == 0) return false;
  Log::Error(name + " is reserved for internal use and cannot be used as an event name!");
  return true;
}

void FirebaseAnalyticsManager::Send(std::string name, std::optional<platform::EventParameter> parameter) {
  // The lambda copies the arguments before they are formatted, so a queued call goes through the
  // same steps once when it is repeated.
  if (name.empty() || !IsFirebaseInitialised([=] { Send(name, parameter); })) return;
  FixFormatting(name, FormatType::EventName);
  if (parameter) {
    FixFormatting(parameter->Name, FormatType::EventParameterName);
    if (auto* text = std::get_if<std::string>(&parameter->Value)) FixFormatting(*text, FormatType::EventParameterValue);
  }
  if (!IsReserved(name)) Analytics().LogEvent(name, parameter);
}

void FirebaseAnalyticsManager::LogEvent(const std::string& name) { Send(name, std::nullopt); }

void FirebaseAnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, const Value& value) {
  // A missing parameter name or empty text drops the whole event. It is not sent without its
  // parameter.
  if (!parameterName.empty() && !IsEmptyText(value)) Send(name, platform::EventParameter{parameterName, value});
}

void FirebaseAnalyticsManager::LogCustomEvent(const std::string& name, const Value& value) {
  // The parameter is named after the kind of value: text goes under "type", and anything else
  // under "value".
  LogEvent(name, std::holds_alternative<std::string>(value) ? "type" : "value", value);
}

void FirebaseAnalyticsManager::LogScreen(const std::string& screenName) {
  LogEvent("screen_view", platform::AnalyticsService::ScreenNameParameter, screenName);
}

void FirebaseAnalyticsManager::SetUserProperty(const std::string& name, const Value& value) {
  if (name.empty() || IsEmptyText(value) || !IsFirebaseInitialised([=] { SetUserProperty(name, value); })) return;
  // Properties are sent as text, so a number such as 7 becomes "7" first. The same pair is also
  // set as a crash key.
  std::string key = name, text = std::visit([](const auto&held) { return Format("{}", held); }, value);
  FixFormatting(key, FormatType::UserPropertyName);
  FixFormatting(text, FormatType::UserPropertyValue);
  if (IsReserved(key)) return;
  Analytics().SetUserProperty(key, text);
  Analytics().SetCrashKey(key, text);
}

void FirebaseAnalyticsManager::LogError(const std::string& message) {
  if (IsFirebaseInitialised([=] { LogError(message); })) Analytics().LogCrashLine(message);
}

void FirebaseAnalyticsManager::LogException(const std::exception& exception) {
  // The reference may be dead when the queue runs, so the message is copied into an exception that
  // can be kept. A queued exception therefore arrives as a runtime_error, while a direct one is
  // passed on as it is.
  const std::runtime_error copy(exception.what());
  if (IsFirebaseInitialised([copy] { LogException(copy); })) Analytics().RecordException(exception);
}

void FirebaseAnalyticsManager::SetUserId(const std::string& userId) {
  // Unlike the static calls, this one needs the component, which may be destroyed before the queue
  // runs.
  if (!IsFirebaseInitialised(WhileAlive(*this, [this, userId] { SetUserId(userId); }))) return;
  Analytics().SetUserId(userId);
  Analytics().SetCrashUserId(userId);
}

// Updates the id in memory, in the preferences for the next session, and in analytics. The manager
// must have been created, since neither pointer is checked.
void FirebaseAnalyticsManager::ChangeUserId(const std::string& userId) {
  FirebaseManager::instance->persistantUserId = userId;
  Preferences::SetString(UserIdKey, userId);
  FirebaseManager::instance->analyticsManager->SetUserId(userId);
}

void FirebaseAnalyticsManager::SetAnalyticsEnabled(bool on) {
  if (IsFirebaseInitialised([on] { SetAnalyticsEnabled(on); })) Analytics().SetCollecting(on);
}

void FirebaseAnalyticsManager::SetCrashlyticsEnabled(bool on) {
  if (IsFirebaseInitialised([on] { SetCrashlyticsEnabled(on); })) Analytics().SetCollectingCrashes(on);
}

void FirebaseAnalyticsManager::OnCreate() {
  FirebaseManager::OnFirebaseInitialised.Subscribe(*this, &FirebaseAnalyticsManager::OnReady);
}

void FirebaseAnalyticsManager::OnReady() {
  FirebaseManager::OnFirebaseInitialised.Unsubscribe(*this);
  // Set before app_open is logged, so that the event already belongs to this user. The queued
  // calls follow a frame later, so they come after the id too.
  SetUserId(FirebaseManager::instance->persistantUserId);
  LogEvent("app_open");
}

void FirebaseAnalyticsManager::OnLowMemory() {
  LogEvent(Category::DrovixScripts::LOW_MEMORY_WARNING);
  Assets::ReleaseUnused();
}

void FirebaseManager::AddToInitialiseQueue(std::function<void()> action) {
  World<FunctionQueue>().push_back(std::move(action));
}

std::int64_t FirebaseManager::GetTimestamp() { return Device().UnixTime(); }

void FirebaseManager::OnCreate() {
  if (!instance) instance = this;
  // Must be read before the next line writes the key, or no session would ever count as the first.
  isFirstSession = !Preferences::Has(UserIdKey);
  if (isFirstSession) Preferences::SetString(UserIdKey, platform::NewUuid());
  persistantUserId = Preferences::GetString(UserIdKey);
  analyticsManager = Object().Get<FirebaseAnalyticsManager>();
  if (!analyticsManager) analyticsManager = Object().Add<FirebaseAnalyticsManager>();
  OnFirebaseInitialised.Subscribe(*this, &FirebaseManager::OnReady);
}

void FirebaseManager::OnStart() {
  try {
    Analytics().SetVerbose(debugMode);
    Analytics().CheckDependencies(WhileAlive(*this, [this](platform::AnalyticsStatus status) { OnChecked(status); }));
  } catch (const std::exception& error) {
    Log::Error(Format("Failed to initialise firebase - {}", error.what()));
    // Whoever waits for the end of initialisation is told even after a failure.
    // OnFirebaseInitialised is not raised in that case.
    PostInitialisationDone();
  }
}

void FirebaseManager::OnChecked(platform::AnalyticsStatus status) {
  PostInitialisationDone();
  if (status != platform::AnalyticsStatus::Available) {
    return Log::Error(Format("{} Unable to initialise Firebase.", ProblemOf(status)));
  }
  // Set before the event is posted. Otherwise calls made by its subscribers would land in the
  // queue again instead of being sent.
  isInitialised = true;
  PostFor(*this, [] { OnFirebaseInitialised.Raise(); });
  RequestInstanceId();
}

void FirebaseManager::PostInitialisationDone() {
  // The flag is swapped in the same step that tests it, so the event is posted once even if both
  // the check and the catch branch get here.
  if (!std::exchange(hasInitCallbackBeenRan, true)) PostFor(*this, [] { OnFirebaseInitialisationDone.Raise(); });
}

void FirebaseManager::RequestInstanceId() {
  try {
    // The id arrives later through the callback. The return value only says whether the request
    // could be made.
    const bool asked = Analytics().RequestInstallationId(WhileAlive(*this, [this](const std::string& id) {
      instanceId = id;
      Log::Info("Firebase initialised successfully! Instance id: " + id);
    }));
    if (!asked) Log::Error("Firebase installations instance was null! Failed to get instance id");
  } catch (const std::exception& error) {
    Log::Error(Format("Failed to get instance id, your device may not support firebase - {}", error.what()));
  }
}

void FirebaseManager::OnReady() {
  if (debugMode) Log::Info("Firebase initialised, invoking queued functions..");
  OnFirebaseInitialised.Unsubscribe(*this);
  StartRoutine(RunQueuedFunctions());
}

Routine FirebaseManager::RunQueuedFunctions() {
  co_await NextFrame();
  // The queue is emptied before the first action runs. An action that queues another call then
  // adds to a fresh queue and does not disturb this loop.
  for (const auto& action : std::exchange(World<FunctionQueue>(), {})) action();
}

}  // namespace game
