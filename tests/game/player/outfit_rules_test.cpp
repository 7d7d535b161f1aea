#include "engine/render/view.h"
#include "game/core/manage_dialog.h"
#include "game/menus/unlocks/avatar_ui.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

class Wardrobe : public OfficerStage {};

/// What the shown model breaks of its top's and cap's rules, read from the parts on show and the skin's material,
/// not from the editor's own account of them; empty when it keeps them all.
std::string BrokenRule(const AvatarCharacter& model) {
  const Ref<Node> top = AvatarManager::GetActivePart(model.BodyAll);
  if (!top) return "no top is shown";
  const AvatarRules& rules = *top->Get<AvatarRules>();
  const Ref<Node> hair = AvatarManager::GetActivePart(model.HairAll), cap = AvatarManager::GetActivePart(model.CapAll);
  const Ref<AvatarRules> capRules = cap ? cap->Get<AvatarRules>() : nullptr;
  const bool hairless = rules.RemoveHair || (capRules && capRules->RemoveHair);
  if (hairless && hair) return "hair shows where the clothes leave none";
  if (!hairless && !hair) return "the hair is gone though nothing removes it";
  if (rules.RemoveCap && cap) return "a cap shows with a top that takes none";
  if (hair && std::ranges::count(rules.BlacklistHair, hair) > 0 && !(cap && cap == rules.CapWhitelistHair))
    return "the top forbids the hair on show";
  constexpr int DarkestSkin = 5;
  for (const Ref<Node>& skin : {model.FaceShort, model.FaceMedium, model.FaceLong, model.Hand}) {
    if (!rules.CanBeBlack && skin && skin->IsActive() &&
        skin->Get<View>()->SharedMaterial() == model.ColorAll[DarkestSkin])
      return "the darkest skin shows with a top that forbids it";
  }
  return {};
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
      ASSERT_EQ(BrokenRule(*AvatarManager::MyAvatarCharacter), "")
          << (male ? "his" : "her") << " outfit after " << turn + 1 << " changes";
    }
  }
}

}  // namespace
}  // namespace game
