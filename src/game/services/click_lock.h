/*
 * Declares a component that holds a stack of cover requests and the nodes that display them.
 * Frames and app events reach it through the overridden hooks, and other code goes through the
 * shared instance.
 */
#pragma once

#include "game/prelude.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// Covers the screen while a service waits for something outside the game. Requests stack.
class ClickLockManager : public Component {
 public:
  static inline Ref<ClickLockManager> Instance;

  Ref<Node> container, skipOverlay;
  Ref<Label> centerText;
  Ref<Picture> background;
  bool isVisible = false;

  void ShowClickLock(const std::string& message, bool showSkipAfterTime, bool closeAllPrevious, bool instantlyShowSkip,
                     bool silentSkip, bool opaqueBackground);
  void HideClickLock();
  void SkipClickLock();
  void ResetTimer();
  void ManagedUpdate();
  int activeClickLockCount() const { return static_cast<int>(activeClickLocks.size()); }

 private:
  struct ActiveClickLockStorage {
    std::string centerTextString;
    bool showSkipAfterTime = false, silentSkip = false;
    // Grows only for levels with `showSkipAfterTime`, while the cover is visible and the app is in
    // focus and not paused. A focus or pause change sets it back to zero.
    float visibleTime = 0;  // real seconds

    bool MayBeSkipped() const;
  };

  void OnCreate() override;
  void OnFrame() override { ManagedUpdate(); }
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;

  std::vector<ActiveClickLockStorage> activeClickLocks;
  bool appInFocus = true, appIsPaused = false;
};

}  // namespace game
