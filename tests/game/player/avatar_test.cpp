/*
 * Dresses an officer through AvatarManager from the record stored in the preferences and checks
 * what he wears and what is written back. The tests store a record first where they need one,
 * since Dress applies it as soon as it hands the model to the manager.
 */
#include "game/player/avatar.h"

#include <gtest/gtest.h>

#include "content/models/people/officer.h"
#include "engine/scene/game.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

AvatarCharacter& Dress(bool male, const std::function<void(AvatarCharacter&)>& alter = {}) {
  Node::Create("AvatarManager").Add<AvatarManager>();
  auto& model = *Spawn({"Officer", [&](Node& node) { content::AddOfficerModel(node, male); }}).Get<AvatarCharacter>();
  // Runs before SetCharacter, so rules changed here are already in force when the stored record is
  // put on.
  if (alter) alter(model);
  AvatarManager::Instance->SetCharacter(model);
  return model;
}

TEST(AvatarTest, AFirstLaunchStoresTheDefaultsAndAWomanIsRemembered) {
  Game game;
  Dress(false);
  EXPECT_EQ(
      Preferences::GetString("AvatarMale"),
      R"({"HairModel":0,"HairColor":0,"FaceColor":0,"BodyModel":0,"BodyBottomModel":0,"CapModel":-1,"GlassModel":-1})");
  // The fallback of 1 shows that the 0 was really stored.
  EXPECT_EQ(Preferences::GetInt("IsMale", 1), 0);
}

TEST(AvatarTest, ADamagedRecordStillDressesHim) {
  // Text that is no JSON object gives the defaults. Fields missing from an object read as 0, so
  // the third record puts on cap 0 rather than none. Values out of range fall back one by one:
  // hair 99 becomes 0 and cap 50 becomes -1, while the valid BodyBottomModel of 1 is kept.
  const std::pair<const char*, AvatarSetting> cases[] = {
      {"{not json", {}},
      {"[1]", {}},
      {R"({"HairModel":-1,"BodyModel":2})", {.HairModel = -1, .BodyModel = 2, .CapModel = 0, .GlassModel = 0}},
      {R"({"HairModel":99,"HairColor":-1,"FaceColor":"x","BodyModel":-1,"BodyBottomModel":1,"CapModel":50,"GlassModel":-7})",
       {.BodyBottomModel = 1}}};
  for (const auto& [stored, worn] : cases) {
    Game game;
    Preferences::SetString("AvatarMale", stored);
    const AvatarCharacter& model = Dress(true);
    EXPECT_EQ(AvatarManager::Instance->MyCurrrentAvatar(), worn) << stored;
    EXPECT_TRUE(model.BodyAll[worn.BodyModel]->IsActive() && model.FaceMedium->IsActive()) << stored;
    if (worn.CapModel == 0) {
      EXPECT_TRUE(model.CapAll[0]->IsActive()) << stored;
    }
  }
}

TEST(AvatarTest, ABodyThatForbidsCapsTakesHisOffForGood) {
  Game game;
  // BodyModel is missing and so reads as 0, the very body whose rules are changed below.
  Preferences::SetString("AvatarMale", R"({"CapModel":1})");
  const AvatarCharacter& model =
      Dress(true, [](AvatarCharacter& wardrobe) { wardrobe.BodyAll[0]->Get<AvatarRules>()->RemoveCap = true; });
  EXPECT_FALSE(AvatarManager::GetActivePart(model.CapAll));
  // Saving must write -1 over the stored cap 1, or the cap would come back with the next body that
  // allows one.
  AvatarManager::Instance->SaveAvatar();
  EXPECT_NE(Preferences::GetString("AvatarMale").find(R"("CapModel":-1)"), std::string::npos);
}

}  // namespace
}  // namespace game
