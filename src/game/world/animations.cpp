/*
 * Small scenery animations, each independent of the others. The picture classes derive a sprite, a
 * sheet cell or a texture offset from elapsed time, and touch the picture only when a step is due.
 * The people queue their animator changes as delayed calls at the start, so a whole phone call is
 * laid out in advance.
 */
#include "game/world/animations.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/input/screen.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay.h"
#include "game/core/utils.h"

namespace game {
namespace {

constexpr float QuickFade = 0.03f;  // seconds

}  // namespace

void SpriteAnimator::OnEnable() {
  current = 0;
  direction = 1;
  waited = 0;
  ShowCurrent();
}

void SpriteAnimator::OnFrame() {
  const int last = static_cast<int>(allSprite.size()) - 1;
  waited += Clock::Delta();
  // With fewer than two sprites there is nowhere to go, and the index must not move.
  if (last < 1 || waited < TimeInterval) return;
  waited = 0;
  current += direction;
  // Turning on arrival shows each end once per pass: three sprites run 0, 1, 2, 1, 0.
  if (current == 0 || current == last) direction = -direction;
  ShowCurrent();
}

void SpriteAnimator::ShowCurrent() {
  if (!allSprite.empty()) myImage->Image = allSprite[current];
}

void AnimatedTextureUVs::OnCreate() {
  view = Object().Get<View>();
  if (!view) return SetEnabled(false);
  // Shows the right cell at once instead of the whole sheet until the next frame.
  OnFrame();
}

void AnimatedTextureUVs::OnFrame() {
  const int index = static_cast<int>(Clock::TimeSinceSceneLoad() * static_cast<float>(fps)) % (uvTieX * uvTieY);
  // Most frames fall within the same cell, and the material is then left alone.
  if (std::exchange(lastIndex, index) == index) return;
  Material& material = view->OwnMaterial();
  material.TextureScale = {1.f / static_cast<float>(uvTieX), 1.f / static_cast<float>(uvTieY)};
  // Offsets count from the bottom, hence the flipped row: in a 4 by 4 sheet, index 5 is column 1
  // of the second row from the top and gives (0.25, 0.5).
  material.TextureOffset = Scaled(material.TextureScale, Vec2(index % uvTieX, uvTieY - 1 - index / uvTieX));
}

void TextureAnimatorLac::OnStart() {
  // The material is shared, so everything drawn with it moves too.
  material = Object().Get<View>()->SharedMaterial();
  material->TextureOffset = {};
}

void TextureAnimatorLac::OnFrame() {
  if (++frames < frameSkip) return;
  frames = 0;
  curCount.x += Clock::Delta() * Speed.x;
  if (curCount.x > 2 * Pi) curCount.x = 0;
  material->TextureOffset = Vec2{std::cos(curCount.x), std::sin(curCount.x)} * Amplitude.x;
}

void RandomMaterials::OnCreate() {
  if (!AllMat.empty()) MyPart->SetMaterial(Utils::Looks().Pick(AllMat));
}

void StartAnimAtTime::OnStart() {
  Animator& animator = *Object().Get<Animator>();
  animator.Play(animator.State().Name, 0.5f);
}

void ManAnim::OnStart() {
  Object().Get<Animator>()->Play("phonelong");
  CallAfter(1, &ManAnim::Talk);
  CallAfter(25, &ManAnim::HangUp);
}

void ManAnim::Talk() {
  if (const auto voice = Object().Get<SoundSource>()) voice->Play();
}

void ManAnim::HangUp() { Object().Get<Animator>()->CrossFade("waiting", QuickFade); }

void ManAnimMenu::OnCreate() {
  // One chance in four, since the upper bound is never drawn.
  if (Utils::Looks().Int(0, 4) != 0) return;
  CallAfter(2, &ManAnimMenu::PickUp);
  CallAfter(27, &ManAnimMenu::HangUp);
}

void ManAnimMenu::PickUp() { Object().Get<Animator>()->CrossFade("phonelong", QuickFade); }
void ManAnimMenu::HangUp() { Object().Get<Animator>()->CrossFade("waiting", QuickFade); }

void DebugSmoke::OnFrame() {
  constexpr Vec2 Size{200, 100};
  if (Overlay::Button({Screen::Size().x / 2, 0, Size.x, Size.y}, "smoke")) smoke = !smoke;
}

}  // namespace game
