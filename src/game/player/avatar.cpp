/*
 * Keeps two outfits as JSON records in the preferences and applies the one in use to a model.
 * SetCharacter picks the gender, then RefreshAllCharacter fits the indices to the model's lists,
 * shows the chosen parts and colours them, and CheckRules lets the rules of the body, hair and
 * face adjust the result. The parts' active flags carry the choice between these steps, since
 * GetActivePart reads it back from them. Changes to an outfit stay in memory until SaveAvatar.
 */
#include "game/player/avatar.h"

#include <nlohmann/json.hpp>

#include "engine/render/view.h"
#include "engine/storage/preferences.h"

namespace game {
namespace {

// These names are the keys of the saved records, so renaming one loses the saved choices for it.
constexpr std::pair<const char*, int AvatarSetting::*> Members[] = {
    {"HairModel", &AvatarSetting::HairModel},
    {"HairColor", &AvatarSetting::HairColor},
    {"FaceColor", &AvatarSetting::FaceColor},
    {"BodyModel", &AvatarSetting::BodyModel},
    {"BodyBottomModel", &AvatarSetting::BodyBottomModel},
    {"CapModel", &AvatarSetting::CapModel},
    {"GlassModel", &AvatarSetting::GlassModel}};

const char* KeyOf(bool male) { return male ? "AvatarMale" : "AvatarFemale"; }

void Store(bool male, const AvatarSetting& outfit) {
  nlohmann::ordered_json record;
  for (const auto& [name, member] : Members) record[name] = outfit.*member;
  Preferences::SetString(KeyOf(male), record.dump());
  Preferences::Save();
}

AvatarSetting Load(bool male) {
  AvatarSetting outfit;
  // Text that does not parse gives a discarded value instead of an exception. That is no object,
  // so the defaults are stored and returned.
  const auto record = nlohmann::ordered_json::parse(Preferences::GetString(KeyOf(male)), nullptr, false);
  if (!record.is_object()) {
    Store(male, outfit);
    return outfit;
  }
  for (const auto& [name, member] : Members) {
    const auto value = record.find(name);
    if (value == record.end()) {
      // A missing key gives 0, so a record without CapModel wears the first cap, whereas a value
      // that is no integer leaves the default of -1.
      outfit.*member = 0;
    } else if (value->is_number_integer()) {
      outfit.*member = value->get<int>();
    }
  }
  return outfit;
}

/// Gives its default to every member that names nothing in this wardrobe.
void FitTo(const AvatarCharacter& model, AvatarSetting& outfit) {
  const auto fit = [&](int AvatarSetting::*member, int lowest, std::size_t count) {
    // The cast keeps the comparison signed; otherwise -1 would become a huge number. With five
    // caps an index of 5 falls back to -1, with five hair models to 0.
    if (outfit.*member < lowest || outfit.*member >= static_cast<int>(count)) outfit.*member = AvatarSetting{}.*member;
  };
  fit(&AvatarSetting::HairModel, -1, model.HairAll.size());
  fit(&AvatarSetting::HairColor, 0, model.ColorAll.size());
  fit(&AvatarSetting::FaceColor, 0, model.ColorAll.size());
  fit(&AvatarSetting::BodyModel, 0, model.BodyAll.size());
  fit(&AvatarSetting::BodyBottomModel, -1, model.BodyBottomAll.size());
  fit(&AvatarSetting::CapModel, -1, model.CapAll.size());
  fit(&AvatarSetting::GlassModel, -1, model.GlassAll.size());
}

Ref<AvatarRules> RulesOf(Ref<Node> part) { return part ? part->Get<AvatarRules>() : nullptr; }

}  // namespace

Ref<Node> AvatarCharacter::FaceOf(std::string_view size) const {
  if (size == "long") return FaceLong;
  if (size == "short") return FaceShort;
  return size == "medium" ? FaceMedium : nullptr;
}

void AvatarManager::OnCreate() {
  if (Instance) return Object().Destroy();
  Instance = this;
  Object().KeepAcrossScenes();
  Male = Preferences::GetInt("IsMale", 1) == 1;
  MyAvatarMale = Load(true);
  MyAvatarFemale = Load(false);
}

void AvatarManager::SetCharacter(AvatarCharacter& model) {
  MyAvatarCharacter = model;
  // Must come before the refresh, because MyCurrrentAvatar chooses the record by Male.
  Male = model.Male;
  Preferences::SetInt("IsMale", Male ? 1 : 0);
  RefreshAllCharacter();
}

void AvatarManager::RefreshAllCharacter() {
  const AvatarCharacter& model = *MyAvatarCharacter;
  AvatarSetting& outfit = MyCurrrentAvatar();
  FitTo(model, outfit);
  ActiveItemArray(outfit.HairModel, model.HairAll);
  ActiveItemArray(outfit.BodyModel, model.BodyAll);
  ActiveItemArray(outfit.BodyBottomModel, model.BodyBottomAll);
  ActiveItemArray(outfit.CapModel, model.CapAll);
  ActiveItemArray(outfit.GlassModel, model.GlassAll);
  SetPartMaterial(GetActivePart(model.HairAll), model.ColorAll[outfit.HairColor]);
  for (const Ref<Node>& face : {model.FaceShort, model.FaceMedium, model.FaceLong}) {
    SetPartMaterial(face, model.ColorAll[outfit.FaceColor]);
  }
  // The hand takes the material of the active body. FitTo does not let BodyModel stay at -1, so
  // there is one as long as BodyAll is not empty.
  SetPartMaterial(model.Hand, GetActivePart(model.BodyAll)->Get<View>()->SharedMaterial());
  CheckRules();
}

void AvatarManager::CheckRules() {
  const AvatarCharacter& model = *MyAvatarCharacter;
  AvatarSetting& outfit = MyCurrrentAvatar();
  const Ref<Node> body = GetActivePart(model.BodyAll);
  const Ref<AvatarRules> rules = RulesOf(body);
  if (model.Hand) model.Hand->SetActive(!rules || !rules->RemoveHand);
  if (const Ref<AvatarRules> hair = RulesOf(GetActivePart(model.HairAll)))
    Seat(GetActivePart(model.CapAll), hair->PropAdjustment);
  // A body without rules, or with an unknown FaceSize, leaves this empty, and the loop then hides
  // all three faces.
  const Ref<Node> face = rules ? model.FaceOf(rules->FaceSize) : nullptr;
  for (const Ref<Node>& each : {model.FaceShort, model.FaceMedium, model.FaceLong}) {
    if (each) each->SetActive(each == face);
  }
  if (!rules) return;

  Seat(model.Stuff, rules->PropAdjustment);
  Seat(model.Badge, rules->BadgeAdjustment);
  Seat(model.Police, rules->PoliceAdjustment);
  // The -1 goes into the record too, so SaveAvatar stores it and changing to another body does not
  // bring the trousers back by itself.
  if (rules->RemovePant) ActiveItemArray(outfit.BodyBottomModel = -1, model.BodyBottomAll);
  if (rules->RemoveCap) ActiveItemArray(outfit.CapModel = -1, model.CapAll);
  if (rules->RemoveHair) ActiveItemArray(outfit.HairModel = -1, model.HairAll);

  // FitTo checks HairColor against ColorAll, so ColorTexAll must be at least as long.
  const TexturePtr& mask = model.ColorTexAll[outfit.HairColor];
  if (rules->MaskTex) ChangeShaderTexture(body, mask);
  if (const Ref<AvatarRules> faceRules = RulesOf(face); faceRules && faceRules->MaskTex) {
    ChangeShaderTexture(face, mask);
    ChangeShaderTexture(GetActivePart(model.HairAll), mask);
  }
}

void AvatarManager::SaveAvatar() { Store(Male, MyCurrrentAvatar()); }

void AvatarManager::ActiveItemArray(int select, const AvatarParts& parts) {
  for (int i = 0; i < std::ssize(parts); ++i) parts[i]->SetActive(i == select);
}

Ref<Node> AvatarManager::GetActivePart(const AvatarParts& parts) {
  const auto active = std::ranges::find_if(parts, [](const Ref<Node>& part) { return part->IsActiveSelf(); });
  return active == parts.end() ? nullptr : *active;
}

void AvatarManager::SetPartMaterial(Ref<Node> part, const MaterialPtr& material) {
  if (part) part->Get<View>()->SetMaterial(material);
}

void AvatarManager::ChangeShaderTexture(Ref<Node> part, const TexturePtr& mask) {
  // One texel of the mask supplies the colour. Masks count from 1, so PaintedHairMask, 3, is entry
  // 2.
  if (part)
    part->Get<View>()->OwnMaterial().MaskColors[AvatarCharacter::PaintedHairMask - 1] = mask->At(0, 0).ToColor();
}

void AvatarManager::Seat(Ref<Node> part, Ref<Node> seat) {
  // Without a seat the part stays where it was last put.
  if (!part || !seat) return;
  part->SetParent(seat, false);
  part->SetLocalPose({}).SetLocalScale(Vec3::One);
}

}  // namespace game
