/*
 * Edits a draft outfit and mirrors it on the officer's model. A control changes an index of
 * DraftAvatar or a preference, and where the change touches a rule the checks run from body to cap
 * to hair to colour, each settling what the next one reads. The preferences remember choices that
 * a rule hides for a while. Choose then moves the sliders and looks at the locks of the worn
 * parts. The draft reaches the stored avatar in OnClickSave, provided that no worn part is locked.
 */
#include "game/menus/unlocks/avatar_ui.h"

#include "engine/storage/preferences.h"
#include "engine/ui/canvas.h"
#include "game/core/manage_dialog.h"
#include "game/core/manage_mission.h"
#include "game/core/toast.h"
#include "game/menus/unlocks/avatar_one.h"
#include "game/menus/widgets.h"
#include "game/player/camera_move.h"
#include "game/player/officer/character.h"

namespace game {
namespace {

constexpr int DarkestSkin = 5;  // some bodies cannot wear it
constexpr int MostHairSteps = 20;
constexpr Color ChosenGender = Color::Hex(0x3498FF), OtherGender = Color::Hex(0x787878);

AvatarCharacter& Model() { return *AvatarManager::MyAvatarCharacter; }

template <class List>
int Count(const List& list) {
  return static_cast<int>(list.size());
}

// An index of -1, which stands for a part left off, gives null, as does one past the end.
Ref<Node> PartAt(const AvatarParts& parts, int index) {
  return index >= 0 && index < Count(parts) ? parts[index] : nullptr;
}

Ref<AvatarRules> RulesOf(Ref<Node> part) { return part ? part->Get<AvatarRules>() : nullptr; }

/// Steps round a list that may also be left off, which is -1.
int StepOptional(int index, int sens, const AvatarParts& parts) {
  // The shift by one makes "off" a step of its own. With 3 parts, one step up from 2 gives
  // Wrapped(4, 4) - 1 = -1, and one step down from -1 gives Wrapped(-1, 4) - 1 = 2.
  return Wrapped(index + 1 + sens, Count(parts) + 1) - 1;
}

void ShowControl(Node& control, bool yes) {
  // The leader line is drawn anew just when a hidden control comes back, not on each check that
  // leaves it visible.
  if (yes && !control.IsActiveSelf()) control.GetInChildren<LineToUI>()->ShowLine(0);
  control.SetActive(yes);
}

void PassTutorial(Node& from, Node& to) {
  // A step that is not on show does not advance, so using the controls out of order leaves the
  // tutorial where it is.
  if (!from.IsActiveSelf()) return;
  from.SetActive(false);
  to.SetActive(true);
}

}  // namespace

void AvatarUI::OnCreate() {
  AvatarManager::MyAvatarUI = this;
  TimeFirstLaunch();
}

void AvatarUI::Announce(const std::string& text) const {
  if (Config::myToast) Config::myToast->showToastBottom(text);
}

void AvatarUI::showAvatarUI(bool yes) {
  if (yes) AimAtOfficer();
  TakeOver(yes);
  if (!yes) {
    // Whatever was not saved goes.
    AvatarManager::Instance->RefreshAllCharacter();
    Preferences::Save();
    return;
  }
  ChangeSex();
  ShowLines(0.5f);
  // The preference is read before it is set below, so the tutorial starts on the first opening
  // alone.
  Tuto1->SetActive(Preferences::GetInt("TutoAvatar") == 0);
  Tuto2->SetActive(false);
  Tuto3->SetActive(false);
  Preferences::SetInt("TutoAvatar", 1);
}

void AvatarUI::OnClickSave(bool yes) {
  // A draft with a locked part is not stored, yet the dialog is told to close in either case.
  if (yes && CheckLocks()) {
    AvatarManager::Instance->MyCurrrentAvatar() = DraftAvatar;
    AvatarManager::Instance->SaveAvatar();
  }
  Config::MyManageDialog->OnClickAvatar(false);
}

// Gender

void AvatarUI::OnClickSex(bool male) {
  PlayClick();
  if (male == Male) return;
  // The pose is taken before the old officer is destroyed, and the new one is put in the same
  // place. ChangeSex has to wait until the new officer exists, because it measures the draft
  // against the model's lists.
  const Pose place = Config::MyCharacter->Object().WorldPose();
  Config::MyCharacterGO->DestroyNow();
  CreateOfficer(male);
  Config::MyCharacter->ForcePositionRotation(place.Position, place.Forward());
  Config::MyCamera->ChangeCharacter();
  HideLock();
  ChangeSex();
  ShowLines(0.2f);
}

void AvatarUI::ChangeSex() {
  const AvatarCharacter& model = Model();
  const AvatarSetting& saved = AvatarManager::Instance->MyCurrrentAvatar();
  Male = AvatarManager::Instance->Male;
  // The saved indices are fitted to the lists of the current model: a saved cap 9 becomes 7 where
  // there are 8 caps. Hair, trousers, cap and glasses may also be -1, for none, while colours and
  // body start at 0.
  DraftAvatar = {.HairModel = ClampInt(saved.HairModel, -1, Count(model.HairAll) - 1),
                 .HairColor = ClampInt(saved.HairColor, 0, Count(model.ColorAll) - 1),
                 .FaceColor = ClampInt(saved.FaceColor, 0, Count(model.ColorAll) - 1),
                 .BodyModel = ClampInt(saved.BodyModel, 0, Count(model.BodyAll) - 1),
                 .BodyBottomModel = ClampInt(saved.BodyBottomModel, -1, Count(model.BodyBottomAll) - 1),
                 .CapModel = ClampInt(saved.CapModel, -1, Count(model.CapAll) - 1),
                 .GlassModel = ClampInt(saved.GlassModel, -1, Count(model.GlassAll) - 1)};
  HairPref = DraftAvatar.HairModel;
  CapPref = DraftAvatar.CapModel;
  BodyBottomPref = DraftAvatar.BodyBottomModel;
  RefreshSex();
  // This also puts the whole body, cap, hair and colour chain on the model. The step of -1 is the
  // direction in which a forbidden body or hair is left.
  CheckRulesBody(-1);
  RefreshSliders();
  CheckLocks();
}

void AvatarUI::RefreshSex() {
  MaleImg->Tint = Male ? ChosenGender : OtherGender;
  FemaleImg->Tint = Male ? OtherGender : ChosenGender;
}

void AvatarUI::ShowLines(float delay) {
  for (const Ref<Node>& control : {HairGO, ColorGO, FaceGO, BodyGO, PantGO, CapGO, GlassGO})
    control->GetInChildren<LineToUI>()->ShowLine(delay);
}

// The controls

void AvatarUI::OnClickHair(int sens) {
  // The choice goes to HairPref, from which CheckRulesCap derives the draft. If style 4 is banned,
  // a step up from 3 leaves the preference at 4 and the draft at 5, and the next step up starts
  // from 5.
  HairPref = Wrapped(DraftAvatar.HairModel + sens, Count(Model().HairAll));
  CheckRulesCap(sens);
  Choose(Part::Hair);
}

void AvatarUI::OnClickColorChange(int sens) {
  PassTutorial(*Tuto1, *Tuto2);
  DraftAvatar.HairColor = Wrapped(DraftAvatar.HairColor + sens, Count(Model().ColorAll));
  CheckRulesColor();
  Choose({});
}

void AvatarUI::OnClickFace(int sens) {
  PassTutorial(*Tuto2, *Tuto3);
  DraftAvatar.FaceColor = Wrapped(DraftAvatar.FaceColor + sens, Count(Model().ColorAll));
  // A new skin colour can push the draft on to another body. That body is then treated as the
  // chosen part, so that its lock is shown; otherwise the click counts as a free colour.
  const int body = DraftAvatar.BodyModel;
  CheckRulesBody(sens);
  Choose(body == DraftAvatar.BodyModel ? std::nullopt : std::optional(Part::Body));
}

void AvatarUI::OnClickBody(int sens) {
  DraftAvatar.BodyModel = Wrapped(DraftAvatar.BodyModel + sens, Count(Model().BodyAll));
  CheckRulesBody(sens);
  Choose(Part::Body);
}

void AvatarUI::OnClickBodyBottom(int sens) {
  // The preference follows the draft here, so that these trousers return after a body that removes
  // them.
  BodyBottomPref = DraftAvatar.BodyBottomModel =
      Wrapped(DraftAvatar.BodyBottomModel + sens, Count(Model().BodyBottomAll));
  AvatarManager::ActiveItemArray(DraftAvatar.BodyBottomModel, Model().BodyBottomAll);
  Choose(Part::Pants);
}

void AvatarUI::OnClickCap(int sens) {
  CapPref = DraftAvatar.CapModel = StepOptional(DraftAvatar.CapModel, sens, Model().CapAll);
  AvatarManager::ActiveItemArray(DraftAvatar.CapModel, Model().CapAll);
  // A cap may hide the hair, or lift or restore a ban on it, so the hair is settled again.
  CheckRulesCap(-1);
  Choose(Part::Cap);
}

void AvatarUI::OnClickGlass(int sens) {
  DraftAvatar.GlassModel = StepOptional(DraftAvatar.GlassModel, sens, Model().GlassAll);
  AvatarManager::ActiveItemArray(DraftAvatar.GlassModel, Model().GlassAll);
  Choose(Part::Glasses);
}

void AvatarUI::RefreshSliders() {
  const AvatarCharacter& model = Model();
  HairSlider->SetStep(DraftAvatar.HairModel, Count(model.HairAll));
  ColorSlider->SetStep(DraftAvatar.HairColor, Count(model.ColorAll));
  FaceSlider->SetStep(DraftAvatar.FaceColor, Count(model.ColorAll));
  BodySlider->SetStep(DraftAvatar.BodyModel, Count(model.BodyAll));
  PantSlider->SetStep(DraftAvatar.BodyBottomModel, Count(model.BodyBottomAll));
  // Caps and glasses have one step more than parts, and -1 lands on step 0.
  CapSlider->SetStep(DraftAvatar.CapModel + 1, Count(model.CapAll) + 1);
  GlassSlider->SetStep(DraftAvatar.GlassModel + 1, Count(model.GlassAll) + 1);
}

// Keeping the parts compatible

Ref<AvatarRules> AvatarUI::BodyRules() const { return RulesOf(PartAt(Model().BodyAll, DraftAvatar.BodyModel)); }

void AvatarUI::StepToBodyForSkin(int sens) {
  const int count = Count(Model().BodyAll);
  // With the darkest skin, bodies that cannot wear it are passed over in the direction of the
  // click: from body 1 a step up to an unsuitable 2 goes on to 3. One try per body ends the search
  // even when none fits.
  for (int tries = 0; tries < count && DraftAvatar.FaceColor == DarkestSkin && BodyRules() && !BodyRules()->CanBeBlack;
       ++tries) {
    DraftAvatar.BodyModel = Wrapped(DraftAvatar.BodyModel + sens, count);
  }
}

void AvatarUI::CheckRulesBody(int sens) {
  // Comes first, because it may change the body whose rules are read below.
  StepToBodyForSkin(sens);
  AvatarCharacter& model = Model();
  AvatarManager::ActiveItemArray(DraftAvatar.BodyModel, model.BodyAll);
  const Ref<AvatarRules> rules = BodyRules();

  const bool hasCap = !rules || !rules->RemoveCap, hasPants = !rules || !rules->RemovePant;
  // A rule hides the cap or the trousers by putting -1 in the draft and leaves the preference
  // alone, so the next body that allows them brings them back. Trousers that are allowed must be
  // worn, so a preference of -1 becomes 0.
  DraftAvatar.CapModel = hasCap ? CapPref : -1;
  DraftAvatar.BodyBottomModel = hasPants ? std::max(BodyBottomPref, 0) : -1;
  ShowControl(*CapGO, hasCap);
  ShowControl(*PantGO, hasPants);
  AvatarManager::ActiveItemArray(DraftAvatar.CapModel, model.CapAll);
  AvatarManager::ActiveItemArray(DraftAvatar.BodyBottomModel, model.BodyBottomAll);

  model.Hand->SetActive(!rules || !rules->RemoveHand);
  // Stays null for a body without rules, and then all three faces are hidden.
  FaceCurrent = rules ? model.FaceOf(rules->FaceSize) : nullptr;
  for (const Ref<Node>& face : {model.FaceShort, model.FaceMedium, model.FaceLong}) {
    if (face) face->SetActive(face == FaceCurrent);
  }
  if (rules) {
    AvatarManager::Seat(model.Stuff, rules->PropAdjustment);
    AvatarManager::Seat(model.Badge, rules->BadgeAdjustment);
    AvatarManager::Seat(model.Police, rules->PoliceAdjustment);
  }
  // Runs last, since it needs the body and the cap that were settled above.
  CheckRulesCap(-1);
}

void AvatarUI::CheckRulesCap(int sens) {
  const Ref<AvatarRules> body = BodyRules(), cap = RulesOf(PartAt(Model().CapAll, DraftAvatar.CapModel));
  // Either the body or the cap is enough to remove the hair, and the colour control goes with it.
  const bool hasHair = !(body && body->RemoveHair) && !(cap && cap->RemoveHair);
  ShowControl(*HairGO, hasHair);
  ShowControl(*ColorGO, hasHair);
  // Starts again from the preference each time, so a style that was replaced or hidden returns as
  // soon as the rules allow it. The ban is applied next, and the model is updated after that.
  DraftAvatar.HairModel = hasHair ? std::max(HairPref, 0) : -1;
  CheckRulesCapAtachedBody(sens);
  AvatarManager::ActiveItemArray(DraftAvatar.HairModel, Model().HairAll);
  CheckRulesHair();
  CheckRulesColor();
}

void AvatarUI::CheckRulesCapAtachedBody(int sens) {
  const AvatarCharacter& model = Model();
  const Ref<AvatarRules> body = BodyRules();
  if (DraftAvatar.HairModel < 0 || !body) return;
  // The one cap on the body's whitelist lifts its ban on hair styles, so the preferred hair stays.
  if (body->CapWhitelistHair && body->CapWhitelistHair == PartAt(model.CapAll, DraftAvatar.CapModel)) return;
  // Walks past the banned styles in the given direction. The limit on steps ends the loop when
  // every style is banned, and the draft then keeps the one it stopped on.
  for (int steps = 0;
       steps < MostHairSteps && std::ranges::count(body->BlacklistHair, model.HairAll[DraftAvatar.HairModel]);
       ++steps) {
    DraftAvatar.HairModel = Wrapped(DraftAvatar.HairModel + sens, Count(model.HairAll));
  }
}

void AvatarUI::CheckRulesHair() {
  const Ref<AvatarRules> hair = RulesOf(PartAt(Model().HairAll, DraftAvatar.HairModel));
  // The cap's seat depends on the hair beneath it, so this must follow the choice of both.
  if (hair) AvatarManager::Seat(PartAt(Model().CapAll, DraftAvatar.CapModel), hair->PropAdjustment);
}

void AvatarUI::CheckRulesColor() {
  const AvatarCharacter& model = Model();
  const Ref<Node> hair = PartAt(model.HairAll, DraftAvatar.HairModel);
  // Hair and skin draw on the same list of colours through separate indices.
  AvatarManager::SetPartMaterial(hair, model.ColorAll[DraftAvatar.HairColor]);
  for (const Ref<Node>& skin : {model.FaceShort, model.FaceMedium, model.FaceLong, model.Hand})
    AvatarManager::SetPartMaterial(skin, model.ColorAll[DraftAvatar.FaceColor]);
  // A current face is found through the body's rules, so past this point BodyRules() is not null.
  if (!FaceCurrent) return;

  const TexturePtr& mask = model.ColorTexAll[DraftAvatar.HairColor];
  if (BodyRules()->MaskTex) AvatarManager::ChangeShaderTexture(model.BodyAll[DraftAvatar.BodyModel], mask);
  // The mask of the face is passed on to the hair as well, both taking the texture of the hair
  // colour.
  if (const Ref<AvatarRules> face = RulesOf(FaceCurrent); face && face->MaskTex) {
    AvatarManager::ChangeShaderTexture(FaceCurrent, mask);
    AvatarManager::ChangeShaderTexture(hair, mask);
  }
}

// Locks

std::optional<Unlockable> AvatarUI::Worn(Part part) const {
  const AvatarCharacter& model = Model();
  // Indexed by Part, so the order must match that enum.
  const Ref<Node> worn[] = {PartAt(model.HairAll, DraftAvatar.HairModel), PartAt(model.BodyAll, DraftAvatar.BodyModel),
                            PartAt(model.BodyBottomAll, DraftAvatar.BodyBottomModel),
                            PartAt(model.CapAll, DraftAvatar.CapModel), PartAt(model.GlassAll, DraftAvatar.GlassModel)};
  const Ref<Node> node = worn[static_cast<int>(part)];
  const Ref<AvatarOne> record = node ? node->Get<AvatarOne>() : nullptr;
  if (!record) return {};
  // With an ID of 12, "avatarMale-12" and "avatarFemale-12" are unlocked separately, while a piece
  // without the prefix uses "avatar-12" for both genders.
  const std::string gendered = Format("avatar{}-{}", Male ? "Male" : "Female", record->ID);
  Unlockable item = Unlockable::Keyed(gendered, record->UnlockType, record->UnlockValue, record->ID);
  if (!record->AddPrefix) item.Key = "avatar-" + record->ID;
  return item;
}

void AvatarUI::Choose(std::optional<Part> part) {
  PlayClick();
  RefreshSliders();
  SelectItem(part);
}

void AvatarUI::SelectItem(std::optional<Part> part) {
  HideLock();
  // The callback selects the same part again, which refreshes its lock and the save warning.
  // Without a part, as for a colour, nothing is evaluated.
  if (const auto item = part ? Worn(*part) : std::nullopt) Evaluate(*item, [this, part] { SelectItem(part); });
  CheckLocks();
}

// A change of one part may bring back or step onto another, so all of them are looked at.
bool AvatarUI::CheckLocks() {
  // The loop does not stop at the first locked part, because each control must have its own mark
  // brought up to date.
  CorrectAvatar = true;
  for (const auto& [part, control] : {std::pair(Part::Hair, HairGO),
                                      {Part::Body, BodyGO},
                                      {Part::Pants, PantGO},
                                      {Part::Cap, CapGO},
                                      {Part::Glasses, GlassGO}}) {
    const auto item = Worn(part);
    const bool locked = item && !item->IsUnlocked();
    control->GetInChildren<LineToUI>()->ShowUnlock(locked);
    if (locked) CorrectAvatar = false;
  }
  SaveOkGO->SetActive(!CorrectAvatar);
  return CorrectAvatar;
}

// Compares the parts that are active on the model with the draft, so it notices a change that
// reached one and not the other. It needs an active body with AvatarRules, as it reads them
// without a check.
bool AvatarUI::ShowsDraftWithinRules() const {
  const AvatarCharacter& model = *AvatarManager::MyAvatarCharacter;
  const Ref<Node> hair = AvatarManager::GetActivePart(model.HairAll), cap = AvatarManager::GetActivePart(model.CapAll);
  const AvatarRules& top = *AvatarManager::GetActivePart(model.BodyAll)->Get<AvatarRules>();
  const Ref<AvatarRules> capRules = RulesOf(cap);
  const bool bare = top.RemoveHair || (capRules && capRules->RemoveHair);
  const bool banned = hair && std::ranges::count(top.BlacklistHair, hair) > 0 && !(cap && cap == top.CapWhitelistHair);
  // Hair must be absent from both model and draft exactly when the body or the cap removes it: a
  // bald model without such a rule fails, and so does hair under a rule that removes it.
  return &top.Object() == model.BodyAll[DraftAvatar.BodyModel].Get() && bare == !hair &&
         bare == (DraftAvatar.HairModel < 0) && !banned && !(top.RemoveCap && cap) &&
         (top.CanBeBlack || DraftAvatar.FaceColor != 5);
}

}  // namespace game
