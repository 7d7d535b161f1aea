#pragma once

#include "content/prelude.h"

namespace game {
class AirplaneMaps;
class CharacterUI;
class ManageDialog;
class Menu46;
class ShopUI;
class UnlockScreen;
}  // namespace game

// The builders of the screens, for the scenes to call.
namespace content {

struct Slot;

/// The dialog shell with every screen of the world, the toasts and the call-out manager.
void BuildDialogs(Node& scene, AirplaneMaps& maps);

// Its pieces. Each adds its widgets to the shell's canvases and its components below the shell.
void BuildHud(ManageDialog& dialog, AirplaneMaps& maps);
void BuildMap(ManageDialog& dialog);
void BuildMissionHud(ManageDialog& dialog);
void BuildCallOutPhone(ManageDialog& dialog);
void BuildPauseDialogs(ManageDialog& dialog);
void BuildResultScreens(ManageDialog& dialog);
void BuildRankScreen(Node& scene, ManageDialog& dialog);
void BuildVehicleChooser(ManageDialog& dialog);
void BuildWeaponLoadout(Node& scene, ManageDialog& dialog);
void BuildAvatarEditor(ManageDialog& dialog);
void BuildDeveloperPanel(Node& scene, ManageDialog& dialog, AirplaneMaps& maps);

/// The main menu's screens, on a canvas under `menu`'s node. `officers` gets its thumbnails and its lock panel.
void BuildMenuScreens(Menu46& menu, CharacterUI& officers);
Node& AddDeveloperScreen(Node& canvas, Menu46& menu);

/// A hidden screen that holds the shop.
Node& AddShop(Node& canvas);
/// A hidden panel, 300 by 236, that tells how the selected item unlocks.
void AddLockPanel(Node& parent, const Slot& slot, UnlockScreen& screen, bool namesItem);
/// The opaque page behind a loading screen: the keys on the left, under the ad, and the returned column on the right.
Node& AddLoadingPage(Node& screen, std::string name);
void AddToasts(Node& scene);

/// "Fade" and "Achievement".
void RegisterPopups();
Template FoundStarPopup();
Template RoamingCoinsPopup();

}  // namespace content
