/*
 * Answers plug-in calls on the desktop by comparing class and method names as text. `FindClass`
 * shortens a qualified name to the handle that `Call` later matches, and facts come from the
 * screen, the device, the heap and the program file. Toast and notification calls only store
 * state; `BeginFrame` counts it down and draws it. A notification that falls due takes the place
 * of the current toast.
 */
#include "platform/desktop/desktop_plugin.h"

#include <malloc.h>
#include <sys/stat.h>

#include <chrono>

#include "engine/input/screen.h"
#include "engine/scene/game.h"
#include "engine/storage/device.h"
#include "engine/ui/overlay.h"
#include "platform/application.h"
#include "platform/desktop/card.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view Package = "com.drovix.drovixcore.";
constexpr float NotificationSeconds = 6;
constexpr int ApiLevel = 33;

// The type held by the result depends on the method, for example an integer for `GetDensity` but a
// float for `GetXDPI`. An unknown method gives a default value.
NativeValue SystemFact(const std::string& method) {
  using namespace std::chrono;
  const auto heap = mallinfo2();
  if (method == "GetDensity") return RoundToInt(Device().Dpi);
  if (method == "GetXDPI" || method == "GetYDPI") return Device().Dpi;
  if (method == "GetWidth") return Screen::Width();
  if (method == "GetHeight") return Screen::Height();
  if (method == "GetSafeZone") return std::vector{0, 0, Screen::Width(), Screen::Height()};
  if (method == "HasNotchCutout") return false;
  if (method == "GetAPILevel") return ApiLevel;
  // On Linux the steady clock counts from boot, so its time since the epoch is the answer.
  if (method == "GetMillisecondsSinceBoot")
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  // Blocks mapped on their own lie outside the arena, so `hblkhd` is added to both the used and
  // the total figure. Used plus free then makes the total.
  if (method == "GetUsedMemory") return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
  if (method == "GetTotalMemory") return static_cast<std::int64_t>(heap.arena + heap.hblkhd);
  if (method == "GetFreeMemory") return static_cast<std::int64_t>(heap.fordblks);
  // Widening before the shift matters: 4096 MB is 4294967296 bytes, more than 32 bits hold.
  if (method == "GetMaxMemory") return std::int64_t{Device().MemoryMb} << 20;
  return {};
}

}  // namespace

NativeBridge& Bridge() { return World<DesktopPlugin>(); }

DesktopPlugin::DesktopPlugin() : InstalledPackages{Application().Identifier} {}

NativeHandle DesktopPlugin::FindClass(const std::string& qualifiedName) {
  // A class outside the package gets an empty name, which matches no branch of `Call`.
  return {qualifiedName.starts_with(Package) ? qualifiedName.substr(Package.size()) : ""};
}

std::string DesktopPlugin::SecureSetting(const std::string& name) { return name + "@" + Device().Name; }

NativeValue DesktopPlugin::Call(const NativeHandle& target, const std::string& method,
                                const std::vector<NativeValue>& arguments) {
  const std::string call = target.Name + "." + method;
  // Recorded before any dispatch, so calls that are otherwise ignored can be looked up too.
  LastCalls[call] = arguments;
  if (call == "Activity.getApplicationContext") return NativeHandle{"Context"};
  if (call == "Toasts.Show")
    toast = {std::get<std::string>(arguments.at(1)), static_cast<float>(std::get<int>(arguments.at(2)))};
  if (call == "Toasts.Hide") toast.secondsLeft = 0;
  if (target.Name == "LocalNotifications") ServeNotification(method, arguments);
  if (target.Name == "SystemInfo") return SystemFact(method);
  if (target.Name == "AppInfo") return AppFact(method, arguments);
  return {};
}

void DesktopPlugin::ServeNotification(const std::string& method, const std::vector<NativeValue>& arguments) {
  if (method == "CancelNotification") notifications.erase(std::get<int>(arguments.at(2)));
  if (method != "SendNotification") return;
  const std::string text =
      "<b>" + std::get<std::string>(arguments.at(4)) + "</b>\n" + std::get<std::string>(arguments.at(5));
  // Sending again under a pending id replaces its text and restarts its wait.
  notifications[std::get<int>(arguments.at(2))] = {text, static_cast<float>(std::get<int>(arguments.at(6)))};
}

NativeValue DesktopPlugin::AppFact(const std::string& method, const std::vector<NativeValue>& arguments) const {
  if (method == "GetInstallTimestamp") {
    struct stat program {};
    // The program file's modification time in milliseconds, or 0 if it can't be read.
    return stat("/proc/self/exe", &program) == 0 ? std::int64_t{program.st_mtime} * 1000 : 0;
  }
  std::string list;
  for (const std::string& name : InstalledPackages) {
    // Each match is followed by a comma, the last one too: two matches give `a,b,`, and none gives
    // an empty string.
    if (name.find(std::get<std::string>(arguments.at(1))) != std::string::npos) list += name + ",";
  }
  return list;
}

void DesktopPlugin::BeginFrame() {
  const float seconds = Game::Current().LastFrameLength();
  // Due entries are taken out before the rest are counted down, so one that reaches zero in this
  // frame appears in the next. If several are due together, the one with the highest id remains as
  // the toast.
  std::erase_if(notifications, [&](auto& entry) {
    if (entry.second.secondsLeft > 0) return false;
    toast = {entry.second.text, NotificationSeconds};
    return true;
  });
  for (auto& [id, notification] : notifications) notification.secondsLeft -= seconds;

  if (toast.secondsLeft <= 0) return;
  toast.secondsLeft -= seconds;
  // Fades out over the last third of a second: with 0.1 s left, alpha is 0.3.
  const float scale = OverlayScale(), alpha = Clamp01(toast.secondsLeft * 3);
  const Vec2 size = (LayOutText(toast.text, {.Size = 20, .WrapWidth = 800}).Size + Vec2(48, 26)) * scale;
  const Rect box{(Screen::Size().x - size.x) / 2, Screen::Size().y * 0.86f - size.y, size.x, size.y};
  Overlay::Panel(box, Color::Hex(0x20242b, 0.92f * alpha), 18);
  Overlay::Text(box, toast.text, 20 * scale, Align::Centre, Color::White.WithAlpha(alpha));
}

}  // namespace platform
