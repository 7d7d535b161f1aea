/*
 * Shows one officer of the collection at a time, turned by the player's drags. SwitchChar does the
 * work for opening, clicks and unlocks: it resets the view, makes the model on first use,
 * evaluates the lock and then redraws all vignettes.
 */
#include "game/menus/unlocks/character_ui.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"
#include "game/menus/menu46.h"
#include "game/menus/widgets.h"

namespace game {

void CharacterUI::OnEnable() { SwitchChar(0); }

void CharacterUI::OnStart() { TimeFirstLaunch(); }

void CharacterUI::OnFrame() {
  View.Follow();
  thisChar->Model->SetLocalAngles({0, -View.currentRotateView, 0});
  RunCountdown();
}

void CharacterUI::OnClickVignette(int position) {
  PlayClick();
  SwitchChar(position);
}

void CharacterUI::SwitchChar(int position) {
  View.goalRotateView = View.currentRotateView = 0;
  // A click passes a position and the unlock callback passes an Id, so officer n has to stand at
  // index n. Values outside the list are clamped.
  thisChar = AllChars[ClampInt(position, 0, static_cast<int>(AllChars.size()) - 1)];
  if (!thisChar->Model)
    thisChar->Model = Spawn(Resources::Load(Format("charmodel/Character{}", thisChar->Id)), modelParent);
  Restart(*TransitionEffect);
  // Officers are counted by their keys, so the free one gets his too.
  if (Evaluate(thisChar->Item(), [this, id = thisChar->Id] { SwitchChar(id); })) thisChar->Item().MarkOwned();

  // Runs after the evaluation, so that an officer just marked as owned loses his lock at once.
  for (const Ref<CharacterUIOne>& officer : AllChars) {
    officer->Vignette->Image = officer == thisChar ? imgActiveSel : imgDesactiveSel;
    if (officer->Model) officer->Model->SetActive(officer == thisChar);
    officer->Lock->SetActive(!officer->Item().IsOwned() && officer->UnlockType != Config::UnlockTypeEnum::PreUnlocked);
  }
  MyMenu->RefreshUIMenu();
}

std::string CharacterUI::SuccessText(const Unlockable&) const { return "Officer <color=orange>unlocked</color> !"; }

void CharacterUI::PlaySuccess() const { audioLink->Play(); }

}  // namespace game
