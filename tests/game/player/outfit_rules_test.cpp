#include "game/core/manage_dialog.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

class Wardrobe : public OfficerStage {};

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
      ASSERT_TRUE(AvatarManager::MyAvatarUI->ShowsDraftWithinRules())
          << (male ? "his" : "her") << " outfit after " << turn + 1 << " changes";
    }
  }
}

}  // namespace
}  // namespace game
