/*
 * Covers the screen for as long as at least one request is on a stack: showing pushes a level and
 * hiding pops one, so each show needs its own hide unless a later one clears the stack. The frame
 * update ages the levels that allow skipping, and the skip overlay appears once one of them has
 * waited long enough.
 */
#include "game/services/click_lock.h"

#include "engine/ui/canvas.h"

namespace game {

bool ClickLockManager::ActiveClickLockStorage::MayBeSkipped() const {
  constexpr float SkipAfter = 20;  // real seconds
  return showSkipAfterTime && visibleTime >= SkipAfter;
}

void ClickLockManager::OnCreate() {
  if (!Instance) Instance = this;
}

void ClickLockManager::ShowClickLock(const std::string& message, bool showSkipAfterTime, bool closeAllPrevious,
                                     bool instantlyShowSkip, bool silentSkip, bool opaqueBackground) {
  if (closeAllPrevious) activeClickLocks.clear();
  activeClickLocks.push_back({message, showSkipAfterTime, silentSkip});
  centerText->Text = message;
  background->Tint = Color::Black.WithAlpha(opaqueBackground ? 1 : 0.8f);
  skipOverlay->SetActive(instantlyShowSkip);
  container->SetActive(isVisible = true);
}

void ClickLockManager::HideClickLock() {
  if (!activeClickLocks.empty()) activeClickLocks.pop_back();
  isVisible = !activeClickLocks.empty();
  // The level that is uncovered decides alone whether skipping is still offered, since the popped
  // one may have been the reason for it.
  skipOverlay->SetActive(isVisible && activeClickLocks.back().MayBeSkipped());
  container->SetActive(isVisible);
}

void ClickLockManager::SkipClickLock() {
  if (!activeClickLocks.empty()) HideClickLock();
}

void ClickLockManager::ResetTimer() {
  // Focus and pause changes both land here, so only unbroken time counts: 15 seconds, a switch
  // away and 10 more do not reach 20.
  for (auto& level : activeClickLocks) level.visibleTime = 0;
  skipOverlay->SetActive(false);
}

void ClickLockManager::ManagedUpdate() {
  if (!isVisible || !appInFocus || appIsPaused) return;
  for (auto& level : activeClickLocks) {
    if (level.showSkipAfterTime) level.visibleTime += Clock::RealDelta();
    if (level.MayBeSkipped()) skipOverlay->SetActive(true);
  }
}

void ClickLockManager::OnAppFocus(bool focused) {
  appInFocus = focused;
  ResetTimer();
}

void ClickLockManager::OnAppPause(bool paused) {
  appIsPaused = paused;
  ResetTimer();
}

}  // namespace game
