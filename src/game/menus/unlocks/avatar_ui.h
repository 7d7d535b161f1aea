#pragma once

#include <optional>

#include "game/menus/unlocks/orbit_screen.h"
#include "game/player/avatar.h"

namespace game {

class LineToUI;
class VerticalSlider;

/// The avatar editor. It shows a draft of the officer's outfit on his model, and keeps its parts compatible.
class AvatarUI : public OrbitScreen {
 public:
  Ref<Node> HairGO, ColorGO, FaceGO, BodyGO, PantGO, CapGO, GlassGO;  // the controls, each with its leader line
  Ref<VerticalSlider> HairSlider, ColorSlider, FaceSlider, BodySlider, PantSlider, CapSlider, GlassSlider;
  Ref<Picture> MaleImg, FemaleImg;
  Ref<Node> SaveOkGO;  // warns that the draft holds a locked part
  Ref<Node> Tuto1, Tuto2, Tuto3;

  bool Male = true;
  AvatarSetting DraftAvatar;
  bool CorrectAvatar = true;  // every part of the draft is unlocked

  void showAvatarUI(bool yes);
  void OnClickHair(int sens);
  void OnClickColorChange(int sens);
  void OnClickFace(int sens);
  void OnClickBody(int sens);
  void OnClickBodyBottom(int sens);
  void OnClickCap(int sens);
  void OnClickGlass(int sens);
  void OnClickSex(bool male);
  void OnClickSave(bool yes);
  /// Whether the model shows the draft, and the draft keeps the rules of its top and its cap: what every change must
  /// leave true.
  bool ShowsDraftWithinRules() const;

 private:
  enum class Part { Hair, Body, Pants, Cap, Glasses };

  void OnCreate() override;
  void Announce(const std::string& text) const override;
  void ChangeSex();
  void RefreshSex();
  void RefreshSliders();
  void ShowLines(float delay);
  void StepToBodyForSkin(int sens);
  void CheckRulesBody(int sens);
  void CheckRulesCap(int sens);
  void CheckRulesCapAtachedBody(int sens);
  void CheckRulesHair();
  void CheckRulesColor();
  /// Colours are always free, and name no part.
  void Choose(std::optional<Part> part);
  void SelectItem(std::optional<Part> part);
  bool CheckLocks();
  std::optional<Unlockable> Worn(Part part) const;
  Ref<AvatarRules> BodyRules() const;

  int HairPref = 0, CapPref = -1, BodyBottomPref = 0;  // the player's own choices, for when a rule stops hiding them
  Ref<Node> FaceCurrent;
};

}  // namespace game
