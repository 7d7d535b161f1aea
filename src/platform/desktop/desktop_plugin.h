#pragma once

#include <map>

#include "engine/scene/system.h"
#include "platform/plugin.h"

namespace platform {

/// The maker's plug-in as a desktop can offer it. Toasts and notifications are drawn over the game; there is no motor
/// to vibrate and no settings app.
class DesktopPlugin : public NativeBridge, public engine::System {
 public:
  // How it behaves, for tests to change.
  int AttachResult = 0;
  std::vector<std::string> InstalledPackages;
  /// The arguments of the last call of each method, by "Class.Method".
  std::map<std::string, std::vector<NativeValue>> LastCalls;

  DesktopPlugin();
  int AttachThread() override { return AttachResult; }
  void DetachThread() override {}
  NativeHandle CurrentActivity() override { return {"Activity"}; }
  NativeHandle FindClass(const std::string& qualifiedName) override;
  NativeValue Call(const NativeHandle& target, const std::string& method,
                   const std::vector<NativeValue>& arguments) override;
  std::string SecureSetting(const std::string& name) override;

 private:
  struct Notification {
    std::string text;
    float secondsLeft;
  };

  void BeginFrame() override;
  void ServeNotification(const std::string& method, const std::vector<NativeValue>& arguments);
  NativeValue AppFact(const std::string& method, const std::vector<NativeValue>& arguments) const;

  Notification toast{"", 0};
  std::map<int, Notification> notifications;
};

}  // namespace platform
