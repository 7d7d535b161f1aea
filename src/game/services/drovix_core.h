#pragma once

#include "game/prelude.h"

namespace game {

/// The way to the maker's plug-in: toasts, vibration, notifications and facts about the device. Where a class of the
/// plug-in is missing, a call does nothing and a question gives zero.
class DrovixCore : public Component {
 public:
  static void SetupJavaNativeInterfaceIfNotSetup();
  static bool AttachCurrentThread(int& result);
  static void DetachCurrentThread();

  static void DisplayToastMessage(const std::string& toastMessage, int secondsToShowToast, bool logAsError = false);
  static void CancelToastMessage();

  /// Dots per inch.
  static int GetDensity();
  static float GetXDPI();
  static float GetYDPI();
  static int GetScreenWidth();
  static int GetScreenHeight();
  static Rect GetScreenSafeArea(bool avoidNavigationBar);
  static bool DeviceHasNotch();
  static int GetAndroidAPILevel();
  static std::int64_t GetMillisecondsSinceBoot();
  /// Bytes.
  static std::int64_t GetUsedMemory();
  static std::int64_t GetTotalMemory();
  static std::int64_t GetMaxMemory();
  static std::int64_t GetFreeMemory();
  static void OpenSettingsApp();
  static std::int64_t GetAppInstallTimestamp();
  /// The installed packages that match, each followed by a comma.
  static std::string GetPackageList(const std::string& searchString);

  /// `strength` runs from 0 to 1.
  static void DoHapticFeedback(float strength, bool overrideSystemSettings);
  static void DoVibration(std::int64_t milliseconds, float strength);
  static void StopVibration();

  static void CreateNotificationGroup(const std::string& groupId, const std::string& groupName);
  static void CreateNotificationChannel(const std::string& channelId, const std::string& groupId,
                                        const std::string& channelName, const std::string& channelDescription,
                                        bool showOnStatusBar, bool playSound, bool showHeadsUp);
  static void SendNotification(int notificationId, const std::string& channelId, const std::string& messageTitle,
                               const std::string& messageBody, int sendAfterSeconds, const std::string& smallIconName,
                               const std::string& largeIconName, bool dismissAfterTapped);
  static void CancelNotification(int notificationId);
  static std::string GetLaunchIntentExtras();

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;
};

}  // namespace game
