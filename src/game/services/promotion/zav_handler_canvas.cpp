/*
 * Fills one banner with the advert that ZAV_Manager gives for its size and position, and plays the
 * frames if the advert is animated. While enabled it listens to the manager's events, which lead
 * to SetupAdvert, to a reset or to the first animation frame. OnFrame then moves the animation on,
 * and a click is reported before the link opens.
 */
#include "game/services/promotion/zav_handler_canvas.h"

#include "engine/ui/controls.h"
#include "game/services/promotion/zav_manager.h"

namespace game {

void ZAV_HandlerCanvas::OnCreate() {
  selfImage = Object().Get<Picture>();
  if (!selfImage) return Log::Error("Raw Image component missing on ZAV handler object!");
  selfButton = Object().Add<Button>();
  selfButton->Clicked.Subscribe(*this, &ZAV_HandlerCanvas::OnClicked);
  OnZAVForceReset();
}

void ZAV_HandlerCanvas::OnEnable() {
  if (!selfImage) return;
  ZAV_Manager::OnZAVImageDownloaded.Subscribe(*this, &ZAV_HandlerCanvas::OnZAVReady);
  ZAV_Manager::OnForceChangeWanted.Subscribe(*this, &ZAV_HandlerCanvas::OnZAVForced);
  ZAV_Manager::OnZAVForceReset.Subscribe(*this, &ZAV_HandlerCanvas::OnZAVForceReset);
  ZAV_Manager::OnAnimatedTexturesReady.Subscribe(*this, &ZAV_HandlerCanvas::OnZAVAnimationReady);
  SetupAdvert();
}

void ZAV_HandlerCanvas::OnDisable() {
  ZAV_Manager::OnZAVImageDownloaded.Unsubscribe(*this);
  ZAV_Manager::OnForceChangeWanted.Unsubscribe(*this);
  ZAV_Manager::OnZAVForceReset.Unsubscribe(*this);
  ZAV_Manager::OnAnimatedTexturesReady.Unsubscribe(*this);
  // Lets the next OnEnable fetch whatever advert the position holds by then, as SetupAdvert does
  // nothing while this is set.
  isTextureAssigned = false;
}

void ZAV_HandlerCanvas::SetupAdvert() {
  if (isTextureAssigned || !ZAV_Manager::IsAdReady(adSize, adOffset)) return;
  isActiveTextureAnimated = false;
  const auto texture = ZAV_Manager::GetAdTexture(adSize, adOffset);
  if (!texture) return;
  selfImage->Image = texture;
  selfImage->Tint = Color::White;
  selfButton->SetEnabled(true);
  isTextureAssigned = true;
  const AdData& advert = *ZAV_Manager::GetAdData(adSize, adOffset);
  activeId = advert.adUniqueId;
  activeAdTextureId = advert.adTextureId;
  activeUrl = advert.adUrl;
  ZAV_Manager::instance->OnImpression(activeId);
  // Comes last because LoadAnimatedTextures may raise OnAnimatedTexturesReady at once, and that
  // handler compares with activeAdTextureId.
  if (ZAV_Manager::IsAnimatedAdTexture(adSize, adOffset))
    ZAV_Manager::instance->LoadAnimatedTextures(activeAdTextureId, adSize, adOffset);
}

void ZAV_HandlerCanvas::OnZAVReady(ZAVAdSize loadedAdSize) {
  if (loadedAdSize == adSize) SetupAdvert();
}

void ZAV_HandlerCanvas::OnZAVForced(ZAVAdSize loadedAdSize) {
  if (loadedAdSize != adSize) return;
  isTextureAssigned = isActiveTextureAnimated = false;
  // An animation of the old advert that finishes late no longer matches. If no new advert is
  // ready, the old picture and its link stay.
  activeAdTextureId = -1;
  SetupAdvert();
}

void ZAV_HandlerCanvas::OnZAVForceReset() {
  isTextureAssigned = isActiveTextureAnimated = false;
  activeAdTextureId = -1;
  activeUrl.clear();
  selfImage->Image = {};
  selfImage->Tint = Color::White.WithAlpha(0);
  selfButton->SetEnabled(false);
}

void ZAV_HandlerCanvas::OnZAVAnimationReady(int adTextureId) {
  const auto* entry = ZAV_Manager::instance->FindTexture(adTextureId);
  // The event goes to all enabled banners, so each one picks out its own texture.
  if (adTextureId != activeAdTextureId || !entry || entry->animatedTextureFrames.empty()) return;
  isActiveTextureAnimated = true;
  activeFrameIndex = 0;
  timeSinceLastFrame = 0;
  selfImage->Image = entry->animatedTextureFrames[0].texture;
}

void ZAV_HandlerCanvas::OnFrame() {
  if (!isActiveTextureAnimated) return;
  timeSinceLastFrame += Clock::RealDelta();
  // The textures may have been dropped while this banner was hidden.
  const auto* entry = ZAV_Manager::instance->FindTexture(activeAdTextureId);
  // With animationFrames at 0 this also leaves before the modulo below could divide by zero.
  if (!entry || activeFrameIndex >= entry->animationFrames) return OnZAVForceReset();
  if (timeUntilNextFrame > timeSinceLastFrame) return;
  const auto& frame = entry->animatedTextureFrames[activeFrameIndex];
  selfImage->Image = frame.texture;
  timeSinceLastFrame = 0;
  timeUntilNextFrame = frame.timeUntilFrameChange;
  // Index of the frame to show next: with 3 frames it runs 0, 1, 2, 0.
  activeFrameIndex = (activeFrameIndex + 1) % entry->animationFrames;
}

void ZAV_HandlerCanvas::OnClicked() {
  if (!selfImage || activeUrl.empty()) return;
  // The ping starts first so that OpenURL finds it in flight and waits for it.
  ZAV_Manager::instance->OnClick(activeId);
  ZAV_Manager::instance->OpenURL(activeUrl);
}

}  // namespace game
