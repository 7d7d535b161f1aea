#include "game/core/manage_dialog.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

class Wardrobe : public OfficerStage {};

/// Whether what the model shows is the draft, and the draft keeps the rules of its top and its cap.
bool IsWellDressed() {
  const AvatarCharacter& model = *AvatarManager::MyAvatarCharacter;
  const AvatarSetting& draft = AvatarManager::MyAvatarUI->DraftAvatar;
  const Ref<Node> hair = AvatarManager::GetActivePart(model.HairAll), cap = AvatarManager::GetActivePart(model.CapAll);
  const AvatarRules& top = *AvatarManager::GetActivePart(model.BodyAll)->Get<AvatarRules>();
  const Ref<AvatarRules> capRules = cap ? cap->Get<AvatarRules>() : nullptr;
  const bool bare = top.RemoveHair || (capRules && capRules->RemoveHair);
  const bool banned = hair && std::ranges::count(top.BlacklistHair, hair) > 0 && !(cap && cap == top.CapWhitelistHair);
  return &top.Object() == model.BodyAll[draft.BodyModel].Get() && bare == !hair && bare == (draft.HairModel < 0) &&
         !banned && !(top.RemoveCap && cap) && (top.CanBeBlack || draft.FaceColor != 5);
}

// The authored wardrobe has no use for some rules, so the man's tops are given a few more before he changes: one
// leaves no hair, one no cap, and two forbid the darkest skin. Only the controls on show are used, as a player would.
TEST_F(Wardrobe, EveryChangeKeepsTheRulesOfTheTopAndTheCap) {
  EnterWorld();
  const AvatarParts& tops = AvatarManager::MyAvatarCharacter->BodyAll;
  ASSERT_GE(tops.size(), 5u);
  tops[1]->Get<AvatarRules>()->RemoveHair = tops[2]->Get<AvatarRules>()->RemoveCap = true;
  tops[3]->Get<AvatarRules>()->CanBeBlack = tops[4]->Get<AvatarRules>()->CanBeBlack = false;
  AvatarUI& editor = *AvatarManager::MyAvatarUI;
  Config::MyManageDialog->OnClickAvatar(true);
  Run(0.5f);
  struct Click {
    Ref<Node> AvatarUI::*Control;
    void (AvatarUI::*Handler)(int);
    int Sens;
  };
  const std::array clicks = {
      Click{&AvatarUI::BodyGO, &AvatarUI::OnClickBody, 1},      Click{&AvatarUI::BodyGO, &AvatarUI::OnClickBody, -1},
      Click{&AvatarUI::HairGO, &AvatarUI::OnClickHair, 1},      Click{&AvatarUI::CapGO, &AvatarUI::OnClickCap, 1},
      Click{&AvatarUI::CapGO, &AvatarUI::OnClickCap, -1},       Click{&AvatarUI::FaceGO, &AvatarUI::OnClickFace, 1},
      Click{&AvatarUI::PantGO, &AvatarUI::OnClickBodyBottom, 1}};
  Dice dice(3);
  for (const bool male : {true, false}) {
    editor.OnClickSex(male);
    for (int turn = 0; turn < 300; ++turn) {
      const Click& click = dice.Pick(clicks);
      if ((editor.*click.Control)->IsActive()) (editor.*click.Handler)(click.Sens);
      ASSERT_TRUE(IsWellDressed()) << (male ? "his" : "her") << " outfit after " << turn + 1 << " changes";
    }
  }
}

}  // namespace
}  // namespace game
