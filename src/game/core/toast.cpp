/*
 * Spawns toasts that destroy their own node after 3.5 seconds of real time, so one shown over a
 * frozen game still goes away. ShowToast reaches the manager that registered last, and drops the
 * text when there is none.
 */
#include "game/core/toast.h"

#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr float ToastSeconds = 3.5f;

void Show(const Template& prefab, const std::string& text) { Spawn(prefab).Get<Toast>()->toastText->Text = text; }

}  // namespace

void Toast::OnCreate() { StartRoutine(Expire()); }

Routine Toast::Expire() {
  co_await WaitReal(ToastSeconds);
  Object().Destroy();
}

void ToastManager::OnCreate() { Config::myToast = this; }

void ToastManager::showToast(const std::string& text) { Show(ToastPrefab, text); }

void ToastManager::showToastBottom(const std::string& text) { Show(ToastBottomPrefab, text); }

void ShowToast(const std::string& text) {
  if (Config::myToast) Config::myToast->showToast(text);
}

}  // namespace game
