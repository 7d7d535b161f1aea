#pragma once

#include <string>

#include "game/core/config.h"

namespace game {

/// A short message that removes itself.
class Toast : public Component {
 public:
  Ref<Label> toastText;

 private:
  void OnCreate() override;
  Routine Expire();
};

class ToastManager : public Component {
 public:
  Template ToastPrefab, ToastBottomPrefab;

  void showToast(const std::string& text);
  void showToastBottom(const std::string& text);

 private:
  void OnCreate() override;
};

/// Shows a toast if the scene has a toast manager.
void ShowToast(const std::string& text);

}  // namespace game
