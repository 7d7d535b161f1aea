#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/core/engine_types.h"

namespace game {

class AvatarUI;

using AvatarParts = std::vector<Ref<Node>>;

/// An outfit: indices into an `AvatarCharacter`'s lists. -1 wears no hair, trousers, cap or glasses.
struct AvatarSetting {
  int HairModel = 0;
  int HairColor = 0;
  int FaceColor = 0;
  int BodyModel = 0;
  int BodyBottomModel = 0;
  int CapModel = -1;
  int GlassModel = -1;

  bool operator==(const AvatarSetting&) const = default;
};

/// What a part of an outfit asks of the others.
class AvatarRules : public Component {
 public:
  bool RemoveCap = false, RemoveHair = false, RemoveHand = false, RemovePant = false;
  std::string FaceSize;  // "long", "short" or "medium": the face that goes with a body
  Ref<Node> PropAdjustment, BadgeAdjustment, PoliceAdjustment;
  bool MaskTex = false;  // it takes the hair colour's mask
  AvatarParts BlacklistHair;
  Ref<Node> CapWhitelistHair;
  bool CanBeBlack = true;
};

/// The wardrobe of an officer's model. Every part carries a view, and one of each list is active.
class AvatarCharacter : public Component {
 public:
  // The colour masks of its meshes.
  static constexpr int SkinMask = 1, HairMask = 2, PaintedHairMask = 3;

  bool Male = true;
  std::vector<MaterialPtr> ColorAll;    // for hair and for skin
  std::vector<TexturePtr> ColorTexAll;  // the hair colours' masks
  AvatarParts HairAll, BodyAll, BodyBottomAll, CapAll, GlassAll;
  Ref<Node> FaceShort, FaceLong, FaceMedium;
  Ref<Node> Hand;
  Ref<Node> Stuff, Badge, Police;  // attachments that a body may seat elsewhere

  /// The face of a `FaceSize`; empty for any other word.
  Ref<Node> FaceOf(std::string_view size) const;
};

/// Keeps an outfit per gender in the preferences, and dresses the officer. It lives for the whole process.
class AvatarManager : public Component {
 public:
  static inline Ref<AvatarManager> Instance;
  static inline Ref<AvatarCharacter> MyAvatarCharacter;
  static inline Ref<AvatarUI> MyAvatarUI;

  bool Male = true;
  AvatarSetting MyAvatarMale, MyAvatarFemale;

  /// The record of the gender in use.
  AvatarSetting& MyCurrrentAvatar() { return Male ? MyAvatarMale : MyAvatarFemale; }

  /// Takes the model's gender and dresses it.
  void SetCharacter(AvatarCharacter& model);
  void RefreshAllCharacter();
  void SaveAvatar();
  void CheckRules();

  /// Shows only that part; none for -1.
  static void ActiveItemArray(int select, const AvatarParts& parts);
  static Ref<Node> GetActivePart(const AvatarParts& parts);
  /// These three skip a part that is absent.
  static void SetPartMaterial(Ref<Node> part, const MaterialPtr& material);
  /// Recolours the hair that is painted on a part, such as brows and stubble.
  static void ChangeShaderTexture(Ref<Node> part, const TexturePtr& mask);
  /// Puts an attachment exactly on its seat.
  static void Seat(Ref<Node> part, Ref<Node> seat);

 private:
  void OnCreate() override;
};

}  // namespace game
