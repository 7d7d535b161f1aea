#pragma once

#include "game/prelude.h"
#include "game/services/promotion/advert_data.h"

namespace engine {
class Button;
class Picture;
}  // namespace engine

namespace game {

/// Shows one cross-promotion advert on its object's picture, which is invisible until there is one.
class ZAV_HandlerCanvas : public Component {
 public:
  ZAVAdSize adSize = ZAVAdSize::Square;
  int adOffset = 0;

  int activeId = 0;
  bool isTextureAssigned = false, isActiveTextureAnimated = false;

  void SetupAdvert();
  void OnClicked();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnZAVReady(ZAVAdSize loadedAdSize);
  void OnZAVForced(ZAVAdSize loadedAdSize);
  void OnZAVForceReset();
  void OnZAVAnimationReady(int adTextureId);

  Ref<Picture> selfImage;
  Ref<Button> selfButton;
  int activeAdTextureId = -1;
  std::string activeUrl;
  int activeFrameIndex = 0;
  float timeSinceLastFrame = 0, timeUntilNextFrame = 0;  // real seconds
};

}  // namespace game
