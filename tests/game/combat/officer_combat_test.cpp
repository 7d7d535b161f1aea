#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "game/combat/health_manager.h"
#include "game/combat/weapons/guns_manager.h"
#include "game/core/manage_dialog.h"
#include "game/core/results/lost_gui.h"
#include "tests/game/officer_stage.h"

namespace game {
namespace {

using Weapon = Config::WeaponEnum;

class OfficersWeapons : public OfficerStage {};

// No control reaches this: the empty clip's own reload starting while the weapon is being put away.
TEST_F(OfficersWeapons, AReloadDuringAChangeToNoWeaponSkipsItsRefillAndEnds) {
  EnterWorld();
  Weapons().PutawayWeapon(true);
  Weapons().SetReload();
  ASSERT_TRUE(Weapons().isReloaded && Weapons().isChangeWeapon);
  Run(2.5f);
  EXPECT_FALSE(Weapons().isReloaded) << "the reload of a weapon that is gone must end";
  EXPECT_FALSE(Weapons().CurrentWeaponPhysics);
  Weapons().PutawayWeapon(false);
  Run(1);
  EXPECT_TRUE(Weapons().CurrentWeaponPhysics && !Weapons().isReloaded);
}

TEST_F(OfficersWeapons, APutAwayCalledOffDuringTheChangeTakesTheWeaponBackAfterIt) {
  EnterWorld();
  const Weapon held = Weapons().CurrentWeapon->Id;
  Weapons().PutawayWeapon(true);
  Run(0.2f);
  ASSERT_TRUE(Weapons().isChangeWeapon);
  Weapons().PutawayWeapon(false);
  Run(1.5f);
  ASSERT_TRUE(Weapons().CurrentWeapon);
  EXPECT_EQ(Weapons().CurrentWeapon->Id, held);
  EXPECT_TRUE(Weapons().CurrentWeaponPhysics && !Weapons().isChangeWeapon);
}

TEST_F(OfficersWeapons, TheStoredAimSensitivityIsKeptToThePauseSlidersRange) {
  for (const auto& [stored, read] : {std::pair{1e30f, GunsManager::MostAimSensitivity},
                                     {-4.f, GunsManager::LeastAimSensitivity},
                                     {0.f, GunsManager::LeastAimSensitivity},
                                     {1.7f, 1.7f}}) {
    Preferences::SetFloat("aimsensitivity", stored);
    EnterWorld();
    EXPECT_EQ(Weapons().AIM_Sensibility_Coef, read) << stored;
  }
}

class OfficersHealth : public OfficerStage {};

// The lost screen empties the reason when it closes, so no control brings one to the next death; the death by wounds
// still does not rely on that.
TEST_F(OfficersHealth, DeathByWoundsShowsNoEarlierReason) {
  EnterWorld();
  Config::MyAirplaneMaps->LostExplication = "an older reason";
  Config::MyHealth->SetNewInjury(Vec3::Zero, 150);
  Run(5);
  ASSERT_TRUE(Config::MyCharacter->IsDead());
  EXPECT_EQ(Config::MyManageDialog->myLostGui->txtExplication->Text, "你输了。..");
}

// What the player reads once the tip has been typed: the letters as laid out, with its tags taken in.
TEST_F(OfficersHealth, TheLowHealthTipShowsNoneOfItsTags) {
  EnterWorld();
  Config::MyHealth->SetNewInjury(Vec3::Zero, 60);
  Run(1.5f);
  const std::string typed = Config::MyHealth->InstructionText->Text;
  ASSERT_NE(typed.find("健康值低"), std::string::npos) << "the tip was not shown: " << typed;
  std::u32string read;
  for (const PlacedGlyph& glyph : LayOutText(typed, {}).Glyphs) read += glyph.CodePoint;
  EXPECT_EQ(read.find_first_of(U"</>"), std::u32string::npos) << typed;
}

}  // namespace
}  // namespace game
