/*
 * Turns typed C++ calls into calls of static Java methods. Each public wrapper names a class
 * handle, a method and its arguments, and `CallStatic` does the rest: it makes sure the set-up has
 * run, boxes the arguments, makes the call and unpacks the reply. The handles live in one shared
 * `Plugin` record, so the static methods work without a component. The component itself only
 * triggers the set-up early and has the network checked at creation and after each return to the
 * game.
 */
#include "game/services/drovix_core.h"

#include "engine/input/screen.h"
#include "platform/application.h"
#include "platform/plugin.h"

namespace game {
namespace {

using platform::NativeHandle;
using platform::NativeValue;

// `isPluginInterfaceReady` says that a component has claimed the role, `isJNISetup` that the
// handles below have been looked up. They are separate because a static call may run the set-up
// before any component exists.
struct Plugin {
  bool isPluginInterfaceReady = false, isJNISetup = false;
  NativeHandle activity, context;
  NativeHandle appInfo, localNotifications, systemInfo, toasts, vibration;
};

const Plugin& Ready() {
  DrovixCore::SetupJavaNativeInterfaceIfNotSetup();
  return World<Plugin>();
}

/// These two are read after the set-up, which `CallStatic` runs.
constexpr auto Ctx = &Plugin::context, Act = &Plugin::activity;
// Turns a pointer to a `Plugin` member into the handle it holds now, while the other overload
// passes ordinary values through. That lets a wrapper mix `Ctx` and `Act` freely with numbers and
// texts.
NativeValue Boxed(NativeHandle Plugin::*handle) { return World<Plugin>().*handle; }
NativeValue Boxed(NativeValue value) { return value; }

// Without an explicit `Result` the reply is dropped, which suits calls made for their effect. With
// one, a reply of another type gives `Result{}`, that is 0, false or an empty text or list. The
// match is exact: an int reply to a question asked as `std::int64_t` also gives 0.
template <class Result = std::monostate, class... Arguments>
Result CallStatic(NativeHandle Plugin::*javaClass, const char* method, const Arguments&... arguments) {
  // `Ready` must run before the arguments are boxed, or the first call would pass an empty
  // activity and context.
  const NativeHandle& handle = Ready().*javaClass;
  if (handle.Name.empty()) return {};
  const NativeValue reply = platform::Bridge().Call(handle, method, {Boxed(arguments)...});
  return std::holds_alternative<Result>(reply) ? std::get<Result>(reply) : Result{};
}

// Maps a strength to a whole step from 1 to `most`, so that even zero strength gives the weakest
// step and not none. With `most` 4, 0.5 gives 2, while 0.1 gives 0.4, which rounds to 0 and is
// raised to 1.
int Level(float strength, int most) { return ClampInt(RoundToInt(Clamp01(strength) * most), 1, most); }

}  // namespace

void DrovixCore::OnCreate() {
  // The exchange sets the flag and returns its old value: the first component reads false and
  // stays, a later duplicate reads true and destroys itself before doing anything else.
  if (std::exchange(World<Plugin>().isPluginInterfaceReady, true)) return Destroy();
  SetupJavaNativeInterfaceIfNotSetup();
  platform::CheckReachability();
}

// The network may have come or gone while the game was away.
void DrovixCore::OnAppPause(bool paused) {
  if (!paused) platform::CheckReachability();
}

void DrovixCore::SetupJavaNativeInterfaceIfNotSetup() {
  Plugin& plugin = World<Plugin>();
  if (plugin.isJNISetup) return;
  // A failed attach returns with `isJNISetup` still false, so the next call through `Ready` tries
  // again.
  if (int result = 0; !AttachCurrentThread(result)) {
    return Log::Error(
        Format("Failed to setup the DrovixCore JNI! Could not attach current thread to Java VM ({})", result));
  }
  platform::NativeBridge& bridge = platform::Bridge();
  const auto find = [&](const std::string& name) { return bridge.FindClass("com.drovix.drovixcore." + name); };
  plugin.activity = bridge.CurrentActivity();
  // The context is asked of the activity, so the activity has to be fetched first.
  plugin.context = std::get<NativeHandle>(bridge.Call(plugin.activity, "getApplicationContext", {}));
  plugin.appInfo = find("AppInfo");
  plugin.localNotifications = find("LocalNotifications");
  plugin.systemInfo = find("SystemInfo");
  plugin.toasts = find("Toasts");
  plugin.vibration = find("Vibration");
  // Set last, once every lookup has been made. From then on a class that was not found stays
  // missing, because nothing looks it up again.
  plugin.isJNISetup = true;
}

// A negative result means failure; zero and above count as attached. The caller gets the number
// for its error message.
bool DrovixCore::AttachCurrentThread(int& result) { return (result = platform::Bridge().AttachThread()) >= 0; }
void DrovixCore::DetachCurrentThread() { platform::Bridge().DetachThread(); }

void DrovixCore::DisplayToastMessage(const std::string& toastMessage, int secondsToShowToast, bool logAsError) {
  // Logged before the call, so the text reaches the log even where the toast class is missing.
  if (logAsError) Log::Error(toastMessage);
  CallStatic(&Plugin::toasts, "Show", Ctx, toastMessage, secondsToShowToast);
}

void DrovixCore::CancelToastMessage() { CallStatic(&Plugin::toasts, "Hide"); }
int DrovixCore::GetDensity() { return CallStatic<int>(&Plugin::systemInfo, "GetDensity", Ctx); }
float DrovixCore::GetXDPI() { return CallStatic<float>(&Plugin::systemInfo, "GetXDPI", Ctx); }
float DrovixCore::GetYDPI() { return CallStatic<float>(&Plugin::systemInfo, "GetYDPI", Ctx); }
int DrovixCore::GetScreenWidth() { return CallStatic<int>(&Plugin::systemInfo, "GetWidth", Act, Ctx); }
int DrovixCore::GetScreenHeight() { return CallStatic<int>(&Plugin::systemInfo, "GetHeight", Act, Ctx); }

Rect DrovixCore::GetScreenSafeArea(bool avoidNavigationBar) {
  const auto zone = CallStatic<std::vector<int>>(&Plugin::systemInfo, "GetSafeZone", Act, Ctx, avoidNavigationBar);
  // The reply is read as x, y, width and height. Any other length, including the empty list that a
  // missing class gives, falls back to the whole screen.
  if (zone.size() != 4) return {0, 0, Screen::Size().x, Screen::Size().y};
  const Vec2 corner(zone[0], zone[1]), size(zone[2], zone[3]);
  return {corner.x, corner.y, size.x, size.y};
}

bool DrovixCore::DeviceHasNotch() { return CallStatic<bool>(&Plugin::systemInfo, "HasNotchCutout", Act, Ctx); }
int DrovixCore::GetAndroidAPILevel() { return CallStatic<int>(&Plugin::systemInfo, "GetAPILevel"); }
std::int64_t DrovixCore::GetMillisecondsSinceBoot() {
  return CallStatic<std::int64_t>(&Plugin::systemInfo, "GetMillisecondsSinceBoot");
}
std::int64_t DrovixCore::GetUsedMemory() { return CallStatic<std::int64_t>(&Plugin::systemInfo, "GetUsedMemory"); }
std::int64_t DrovixCore::GetTotalMemory() { return CallStatic<std::int64_t>(&Plugin::systemInfo, "GetTotalMemory"); }
std::int64_t DrovixCore::GetMaxMemory() { return CallStatic<std::int64_t>(&Plugin::systemInfo, "GetMaxMemory"); }
std::int64_t DrovixCore::GetFreeMemory() { return CallStatic<std::int64_t>(&Plugin::systemInfo, "GetFreeMemory"); }
void DrovixCore::OpenSettingsApp() { CallStatic(&Plugin::systemInfo, "OpenSettingsApp", Act, Ctx); }
std::int64_t DrovixCore::GetAppInstallTimestamp() {
  return CallStatic<std::int64_t>(&Plugin::appInfo, "GetInstallTimestamp", Ctx);
}

std::string DrovixCore::GetPackageList(const std::string& searchString) {
  return CallStatic<std::string>(&Plugin::appInfo, "GetPackageList", Ctx, searchString);
}

void DrovixCore::DoHapticFeedback(float strength, bool overrideSystemSettings) {
  // Strength becomes one of four steps here, but one of 255 in `DoVibration`, so equal strengths
  // give different numbers: 0.2 is step 1 here and 51 there.
  CallStatic(&Plugin::vibration, "DoHapticFeedback", Act, Ctx, Level(strength, 4), overrideSystemSettings);
}

void DrovixCore::DoVibration(std::int64_t milliseconds, float strength) {
  CallStatic(&Plugin::vibration, "DoVibrate", Ctx, milliseconds, Level(strength, 255));
}

void DrovixCore::StopVibration() { CallStatic(&Plugin::vibration, "StopVibrate"); }

void DrovixCore::CreateNotificationGroup(const std::string& groupId, const std::string& groupName) {
  CallStatic(&Plugin::localNotifications, "CreateNotificationGroup", Ctx, groupId, groupName);
}

void DrovixCore::CreateNotificationChannel(const std::string& channelId, const std::string& groupId,
                                           const std::string& channelName, const std::string& channelDescription,
                                           bool showOnStatusBar, bool playSound, bool showHeadsUp) {
  CallStatic(&Plugin::localNotifications, "CreateNotificationChannel", Ctx, channelId, groupId, channelName,
             channelDescription, showOnStatusBar, playSound, showHeadsUp);
}

void DrovixCore::SendNotification(int notificationId, const std::string& channelId, const std::string& messageTitle,
                                  const std::string& messageBody, int sendAfterSeconds,
                                  const std::string& smallIconName, const std::string& largeIconName,
                                  bool dismissAfterTapped) {
  // Arguments go by position, and the notification calls take the context before the activity, the
  // reverse of the screen questions above.
  CallStatic(&Plugin::localNotifications, "SendNotification", Ctx, Act, notificationId, channelId, messageTitle,
             messageBody, sendAfterSeconds, smallIconName, largeIconName, dismissAfterTapped);
}

void DrovixCore::CancelNotification(int notificationId) {
  CallStatic(&Plugin::localNotifications, "CancelNotification", Ctx, Act, notificationId);
}

std::string DrovixCore::GetLaunchIntentExtras() {
  return CallStatic<std::string>(&Plugin::localNotifications, "GetLaunchIntentExtras", Act);
}

}  // namespace game
